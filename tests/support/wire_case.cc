#include "wire_case.h"

#include <cctype>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

namespace vorn::testing {

using google::protobuf::Message;

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

std::string Unhex(std::string_view hex) {
  std::string out;
  int high = -1;
  for (char ch : hex) {
    if (std::isspace(static_cast<unsigned char>(ch))) continue;
    const int v = std::isdigit(static_cast<unsigned char>(ch))
                      ? ch - '0'
                      : std::toupper(static_cast<unsigned char>(ch)) - 'A' + 10;
    if (v < 0 || v > 15) {
      ADD_FAILURE() << "not a hex digit: " << ch;
      return out;
    }
    if (high < 0) {
      high = v;
    } else {
      out += static_cast<char>(high << 4 | v);
      high = -1;
    }
  }
  if (high >= 0) ADD_FAILURE() << "odd number of hex digits in " << hex;
  return out;
}

std::unique_ptr<Message> NewMessage(std::string_view type) {
  const std::string full = "vorn." + std::string(type);
  const auto* d =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
          full);
  if (d == nullptr) {
    ADD_FAILURE() << "no message type " << full;
    return nullptr;
  }
  return std::unique_ptr<Message>(
      google::protobuf::MessageFactory::generated_factory()
          ->GetPrototype(d)
          ->New());
}

std::unique_ptr<Message> FromText(std::string_view type, std::string_view text) {
  auto m = NewMessage(type);
  if (m == nullptr) return nullptr;
  google::protobuf::TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  if (!parser.ParseFromString(std::string(text), m.get())) {
    ADD_FAILURE() << "bad text form for " << type << ": " << text;
    return nullptr;
  }
  return m;
}

void ExpectWireCase(const WireCase& c) {
  const auto built = FromText(c.type, c.text);
  ASSERT_NE(built, nullptr);
  const std::string bytes = Unhex(c.hex);

  EXPECT_EQ(Hex(built->SerializePartialAsString()), Hex(bytes));
  EXPECT_EQ(built->IsInitialized(), c.complete);
  EXPECT_EQ(static_cast<size_t>(built->ByteSizeLong()), bytes.size());

  const auto parsed = NewMessage(c.type);
  ASSERT_TRUE(parsed->ParsePartialFromString(bytes));
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*built, *parsed))
      << "parsed: " << parsed->ShortDebugString();
  EXPECT_EQ(parsed->IsInitialized(), c.complete);
  EXPECT_EQ(parsed->GetReflection()->GetUnknownFields(*parsed).field_count(), 0);
  EXPECT_EQ(Hex(parsed->SerializePartialAsString()), Hex(bytes));

  // The complete-only entry point refuses an incomplete message.
  EXPECT_EQ(NewMessage(c.type)->ParseFromString(bytes), c.complete);
}

void PrintTo(const WireCase& c, std::ostream* os) {
  *os << c.name << " (" << c.type << ": " << c.hex << ")";
}

}  // namespace vorn::testing
