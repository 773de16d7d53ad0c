// Checks used by this suite beside the wire-case tables: which fields a
// complete message needs, bytes that come back in another order, and the
// text of a fatal check.
#ifndef VORN_TESTS_PTZ_FIELD_CHECKS_H_
#define VORN_TESTS_PTZ_FIELD_CHECKS_H_

#include <functional>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>

namespace vorn::testing {

// Clears the field at `path`, e.g. "a.b[1].c": field names as declared, [i]
// picks a list element. Returns whether the field was present; fails the
// test when the path leads nowhere.
bool ClearFieldPath(google::protobuf::Message* m, std::string_view path);

// A complete message and the fields it can and cannot do without.
struct RequiredCase {
  const char* type;
  const char* text;      // complete, in text form
  const char* needed;    // blank-separated paths; clearing one makes the
                         // message incomplete and is named by the runtime
  const char* optional;  // blank-separated paths that completeness ignores
};
void ExpectRequiredFields(const RequiredCase& c);

// Bytes read as `type` that are written back as `out`, which may differ in
// order (unknown fields last, repeated sub-messages merged).
struct ReparseCase {
  const char* type;
  const char* in;
  const char* out;
  bool complete;
};
void ExpectReparse(const ReparseCase& c);

// The message of the FatalException that `f` throws; empty when it throws
// none.
std::string FatalText(const std::function<void()>& f);

}  // namespace vorn::testing

#endif  // VORN_TESTS_PTZ_FIELD_CHECKS_H_
