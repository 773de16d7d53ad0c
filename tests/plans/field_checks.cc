#include "field_checks.h"

#include <memory>
#include <sstream>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/common.h>
#include <gtest/gtest.h>

#include "wire_case.h"

namespace vorn::testing {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

bool ClearFieldPath(Message* m, std::string_view path) {
  while (true) {
    const size_t dot = path.find('.');
    std::string_view step = path.substr(0, dot);
    int index = -1;
    if (const size_t open = step.find('['); open != std::string_view::npos) {
      index = std::stoi(std::string(step.substr(open + 1)));
      step = step.substr(0, open);
    }
    const FieldDescriptor* f =
        m->GetDescriptor()->FindFieldByName(std::string(step));
    if (f == nullptr) {
      ADD_FAILURE() << m->GetTypeName() << " has no field " << step;
      return false;
    }
    const auto* r = m->GetReflection();
    if (dot == std::string_view::npos) {
      const bool present =
          f->is_repeated() ? r->FieldSize(*m, f) > 0 : r->HasField(*m, f);
      r->ClearField(m, f);
      return present;
    }
    if (f->is_repeated()) {
      if (index < 0 || index >= r->FieldSize(*m, f)) {
        ADD_FAILURE() << "no element " << index << " in " << f->full_name();
        return false;
      }
      m = r->MutableRepeatedMessage(m, f, index);
    } else {
      if (!r->HasField(*m, f)) return false;
      m = r->MutableMessage(m, f);
    }
    path = path.substr(dot + 1);
  }
}

void ExpectRequiredFields(const RequiredCase& c) {
  SCOPED_TRACE(c.type);
  const auto full = FromText(c.type, c.text);
  ASSERT_NE(full, nullptr);
  ASSERT_TRUE(full->IsInitialized()) << full->InitializationErrorString();
  for (const std::string& path : Words(c.needed)) {
    SCOPED_TRACE(path);
    std::unique_ptr<Message> m(full->New());
    m->CopyFrom(*full);
    EXPECT_TRUE(ClearFieldPath(m.get(), path)) << "not set in the text";
    EXPECT_FALSE(m->IsInitialized());
    EXPECT_EQ(m->InitializationErrorString(), path);
    const std::string bytes = m->SerializePartialAsString();
    EXPECT_FALSE(NewMessage(c.type)->ParseFromString(bytes));
    EXPECT_TRUE(NewMessage(c.type)->ParsePartialFromString(bytes));
  }
  for (const std::string& path : Words(c.optional)) {
    SCOPED_TRACE(path);
    std::unique_ptr<Message> m(full->New());
    m->CopyFrom(*full);
    EXPECT_TRUE(ClearFieldPath(m.get(), path)) << "not set in the text";
    EXPECT_TRUE(m->IsInitialized()) << m->InitializationErrorString();
  }
}

void ExpectReparse(const ReparseCase& c) {
  SCOPED_TRACE(std::string(c.type) + " from " + c.in);
  const auto m = NewMessage(c.type);
  ASSERT_NE(m, nullptr);
  const std::string in = Unhex(c.in);
  ASSERT_TRUE(m->ParsePartialFromString(in));
  EXPECT_EQ(m->IsInitialized(), c.complete);
  EXPECT_EQ(Hex(m->SerializePartialAsString()), Hex(Unhex(c.out)));
  EXPECT_EQ(NewMessage(c.type)->ParseFromString(in), c.complete);
}

std::string FatalText(const std::function<void()>& f) {
  try {
    f();
  } catch (const google::protobuf::FatalException& e) {
    return e.message();
  }
  return "";
}

}  // namespace vorn::testing
