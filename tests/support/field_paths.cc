#include "field_paths.h"

#include <charconv>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "wire_case.h"

namespace vorn::testing {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// One step of a path: a field name and the list index after it, -1 when
// there is none.
struct Step {
  std::string_view name;
  int index = -1;
};

Step ParseStep(std::string_view text) {
  Step step{text};
  if (const size_t open = text.find('['); open != std::string_view::npos) {
    step.name = text.substr(0, open);
    const std::string_view digits = text.substr(open + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
  }
  return step;
}

// The sub-message that `text` names below `m`. Null when it names no
// message field or no list element (a failure of the test) and, unless
// `create`, when it is an unset singular field.
Message* Descend(Message& m, std::string_view text, bool create) {
  const Step step = ParseStep(text);
  const FieldDescriptor* f =
      m.GetDescriptor()->FindFieldByName(std::string(step.name));
  if (f == nullptr || f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
    ADD_FAILURE() << "no message field " << step.name << " in "
                  << m.GetTypeName();
    return nullptr;
  }
  const auto* r = m.GetReflection();
  if (f->is_repeated()) {
    if (step.index < 0 || step.index >= r->FieldSize(m, f)) {
      ADD_FAILURE() << "no element " << step.index << " of " << f->full_name();
      return nullptr;
    }
    return r->MutableRepeatedMessage(&m, f, step.index);
  }
  if (!create && !r->HasField(m, f)) return nullptr;
  return r->MutableMessage(&m, f);
}

// The sub-message at `path`, or null as Descend says.
Message* Walk(Message& root, std::string_view path, bool create) {
  Message* m = &root;
  while (m != nullptr && !path.empty()) {
    const size_t dot = path.find('.');
    m = Descend(*m, path.substr(0, dot), create);
    path = dot == std::string_view::npos ? "" : path.substr(dot + 1);
  }
  return m;
}

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

Message* MessageAt(Message& root, std::string_view path) {
  return Walk(root, path, true);
}

bool ClearFieldPath(Message& root, std::string_view path) {
  const size_t dot = path.rfind('.');
  Message* m = dot == std::string_view::npos
                   ? &root
                   : Walk(root, path.substr(0, dot), false);
  if (m == nullptr) return false;
  const Step last =
      ParseStep(dot == std::string_view::npos ? path : path.substr(dot + 1));
  const FieldDescriptor* f =
      m->GetDescriptor()->FindFieldByName(std::string(last.name));
  if (f == nullptr) {
    ADD_FAILURE() << m->GetTypeName() << " has no field " << last.name;
    return false;
  }
  const auto* r = m->GetReflection();
  const bool present =
      f->is_repeated() ? r->FieldSize(*m, f) > 0 : r->HasField(*m, f);
  r->ClearField(m, f);
  return present;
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
    EXPECT_TRUE(ClearFieldPath(*m, path)) << "not set in the text";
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
    EXPECT_TRUE(ClearFieldPath(*m, path)) << "not set in the text";
    EXPECT_TRUE(m->IsInitialized()) << m->InitializationErrorString();
  }
}

}  // namespace vorn::testing
