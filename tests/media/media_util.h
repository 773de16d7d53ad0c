// Helpers of the media suites: partial parses from hex, a readable form of
// unknown fields, the runtime's log lines and the text of fatal checks.
#ifndef VORN_TESTS_MEDIA_MEDIA_UTIL_H_
#define VORN_TESTS_MEDIA_MEDIA_UTIL_H_

#include <functional>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "wire_case.h"

// A time whose seven required fields are all 1, as hex and as text form.
#define MEDIA_TIME_ONES "08 01 10 01 18 01 20 01 28 01 30 01 38 01"
#define MEDIA_TIME_ONES_TEXT \
  "tm_usec: 1 tm_sec: 1 tm_min: 1 tm_hour: 1 tm_mday: 1 tm_mon: 1 tm_year: 1"

namespace media_test {

// A T parsed from hex bytes, incomplete messages allowed; the test fails
// when the bytes do not parse.
template <typename T>
T Parsed(std::string_view hex) {
  T m;
  EXPECT_TRUE(m.ParsePartialFromString(vorn::testing::Unhex(hex))) << hex;
  return m;
}

// The hex bytes of a partial serialisation.
inline std::string HexOf(const google::protobuf::Message& m) {
  return vorn::testing::Hex(m.SerializePartialAsString());
}

// The unknown fields of `m` in the order kept: "2=7" for a varint,
// "33=[07]" for a length-delimited field, "65=f32:1" and "65=f64:1" for
// fixed ones, separated by blanks.
std::string Unknowns(const google::protobuf::Message& m);

// The text of the fatal check that `f` runs into; "" when `f` returns.
std::string FatalText(const std::function<void()>& f);

// Collects the lines the protobuf runtime logs while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // All lines logged so far, each ended by a newline.
  std::string Text() const;
  void Reset();
};

}  // namespace media_test

#endif  // VORN_TESTS_MEDIA_MEDIA_UTIL_H_
