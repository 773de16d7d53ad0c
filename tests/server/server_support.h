// Helpers of the server-management suites: the message set, paths into a
// message, captured runtime log lines and a few parse checks.
#ifndef VORN_TESTS_SERVER_SERVER_SUPPORT_H_
#define VORN_TESTS_SERVER_SERVER_SUPPORT_H_

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

namespace vorn::testing {

// One complete message of each server-management type with every field
// set (lists with two elements where the type has one), value types first,
// then the requests and responses in declaration order. `optional` names
// the fields that may be absent from a complete message, blank-separated.
struct Fixture {
  const char* type;
  const char* text;
  const char* optional;
};
extern const Fixture kFixtures[40];

// The fixture of `type` as a message; fails the test when there is none.
std::unique_ptr<google::protobuf::Message> FixtureOf(std::string_view type);

// The sub-message at `path` below `root`: field names split by dots, a list
// element as name[index] ("serv_log_list[1].log_time"). Empty path: `root`.
// Fails the test and returns null when a step does not exist.
google::protobuf::Message* At(google::protobuf::Message& root,
                              std::string_view path);

// Clears the field `field` of the sub-message at `path`.
void ClearAt(google::protobuf::Message& root, std::string_view path,
             std::string_view field);

// A message of `type` parsed (partial) from `hex`; fails the test when the
// parse reports failure.
std::unique_ptr<google::protobuf::Message> ParseHex(std::string_view type,
                                                    std::string_view hex);

// The unknown fields of the sub-message at `path` in stored order, each as
// number:kind with its value ("5:varint=1 6:length=7A").
std::string UnknownSummary(google::protobuf::Message& root,
                           std::string_view path = "");

// Collects the runtime's log lines while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The captured lines, and forgetting them.
  const std::vector<std::string>& lines() const;
  void Reset();
  // How many captured lines hold every one of `parts`.
  int Count(std::initializer_list<std::string_view> parts) const;

 private:
  google::protobuf::LogHandler* previous_;
};

}  // namespace vorn::testing

#endif  // VORN_TESTS_SERVER_SERVER_SUPPORT_H_
