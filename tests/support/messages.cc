#include "messages.h"

#include <google/protobuf/unknown_field_set.h>

namespace vorn::testing {

using google::protobuf::Message;
using google::protobuf::UnknownField;

std::unique_ptr<Message> ParseHex(std::string_view type, std::string_view hex) {
  auto m = NewMessage(type);
  if (m == nullptr) return nullptr;
  EXPECT_TRUE(m->ParsePartialFromString(Unhex(hex))) << type << ": " << hex;
  return m;
}

std::string Wire(const google::protobuf::MessageLite& m) {
  return Hex(m.SerializePartialAsString());
}

std::string UnknownSummary(const Message& m) {
  const auto& set = m.GetReflection()->GetUnknownFields(m);
  std::string out;
  for (int i = 0; i < set.field_count(); ++i) {
    const UnknownField& f = set.field(i);
    if (!out.empty()) out += ' ';
    out += std::to_string(f.number()) + '=';
    switch (f.type()) {
      case UnknownField::TYPE_VARINT:
        out += std::to_string(f.varint());
        break;
      case UnknownField::TYPE_LENGTH_DELIMITED:
        out += '[' + Hex(f.length_delimited()) + ']';
        break;
      case UnknownField::TYPE_FIXED32:
        out += "f32:" + std::to_string(f.fixed32());
        break;
      case UnknownField::TYPE_FIXED64:
        out += "f64:" + std::to_string(f.fixed64());
        break;
      case UnknownField::TYPE_GROUP:
        out += "group";
        break;
    }
  }
  return out;
}

void ExpectReadsAsComplete(const std::string& bytes, std::string_view type) {
  SCOPED_TRACE(std::string(type));
  const auto m = NewMessage(type);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->ParseFromString(bytes));
  EXPECT_EQ(m->GetReflection()->GetUnknownFields(*m).field_count(), 0);
  EXPECT_EQ(Hex(m->SerializeAsString()), Hex(bytes));
}

}  // namespace vorn::testing
