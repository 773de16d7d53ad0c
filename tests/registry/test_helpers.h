// Small helpers of this suite: typed parsing from hex, the partial encoding
// as hex, and a capture of what the protobuf runtime logs.
#ifndef VORN_TESTS_REGISTRY_TEST_HELPERS_H_
#define VORN_TESTS_REGISTRY_TEST_HELPERS_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include "wire_case.h"

namespace vorn::testing {

// A message of type T parsed from hex, incomplete ones allowed.
template <typename T>
T Parse(std::string_view hex) {
  T m;
  EXPECT_TRUE(m.ParsePartialFromString(Unhex(hex))) << hex;
  return m;
}

// The partial encoding of a message as hex.
inline std::string Wire(const google::protobuf::MessageLite& m) {
  return Hex(m.SerializePartialAsString());
}

// While it lives, the runtime's log lines are collected here instead of
// going to stderr. Not thread-safe, like the runtime's handler itself.
class LogCapture {
 public:
  LogCapture() : previous_(google::protobuf::SetLogHandler(&Record)) {
    Lines().clear();
  }
  ~LogCapture() { google::protobuf::SetLogHandler(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The lines logged since the last call.
  std::vector<std::string> Take() { return std::exchange(Lines(), {}); }

 private:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  static void Record(google::protobuf::LogLevel, const char*, int,
                     const std::string& message) {
    Lines().push_back(message);
  }

  google::protobuf::LogHandler* previous_;
};

}  // namespace vorn::testing

#endif  // VORN_TESTS_REGISTRY_TEST_HELPERS_H_
