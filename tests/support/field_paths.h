// Paths into a message and the checks of which fields a complete message
// needs. A path is field names as declared, split by dots, where [i] picks
// a list element: "serv_log_list[1].log_time", "cmd.error_list[0].error_code".
#ifndef VORN_TESTS_FIELD_PATHS_H_
#define VORN_TESTS_FIELD_PATHS_H_

#include <string_view>

#include <google/protobuf/message.h>

namespace vorn::testing {

// The sub-message at `path` below `root` (`root` itself for an empty path);
// an unset singular sub-message on the way is created. Fails the test and
// returns null when a step names no message field or no list element.
google::protobuf::Message* MessageAt(google::protobuf::Message& root,
                                     std::string_view path);

// Clears the field at `path`. Returns whether it was set; it was not when a
// singular sub-message on the way is unset. Fails the test when the path
// leads nowhere.
bool ClearFieldPath(google::protobuf::Message& root, std::string_view path);

// A complete message and the fields it can and cannot do without.
struct RequiredCase {
  const char* type;
  const char* text;      // complete, in text form
  const char* needed;    // blank-separated paths; clearing one makes the
                         // message incomplete and is named by the runtime
  const char* optional;  // blank-separated paths that completeness ignores
};

// Clears each path of the case in turn from the complete message: a needed
// one leaves it incomplete, named by its path, and refused by the
// complete-only parse; an optional one leaves it complete.
void ExpectRequiredFields(const RequiredCase& c);

}  // namespace vorn::testing

#endif  // VORN_TESTS_FIELD_PATHS_H_
