// Helpers of this suite: a record of what the protobuf runtime logs, the
// UTF-8 check seen through it, fatal checks, and a check that one encoding
// reads as another message type.
#ifndef VORN_TESTS_HELPERS_H_
#define VORN_TESTS_HELPERS_H_

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/common.h>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include "wire_case.h"

namespace vorn::testing {

// Collects the runtime's log lines while it lives (the UTF-8 check logs
// through it), then puts the previous handler back.
class LogCapture {
 public:
  LogCapture() : previous_(google::protobuf::SetLogHandler(&Record)) {
    Lines().clear();
  }
  ~LogCapture() { google::protobuf::SetLogHandler(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return Lines(); }
  void Clear() { Lines().clear(); }
  // How many lines contain `text`.
  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : Lines()) n += line.find(text) != std::string::npos;
    return n;
  }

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

// An encoding whose one text or bytes field holds a value that is not
// UTF-8, and the field's full name as the check logs it (nullptr for a
// bytes field, which the check skips).
struct Utf8Case {
  const char* name;
  const char* type;
  const char* hex;
  const char* logged;
};

// Parsing and writing back keep the bytes unchanged; each logs the field
// once when it is a text field, nothing when it is a bytes field.
inline void ExpectUtf8Case(const Utf8Case& c) {
  const std::string bytes = Unhex(c.hex);
  const auto m = NewMessage(c.type);
  ASSERT_NE(m, nullptr);
  const std::string quoted =
      c.logged == nullptr ? "" : "'" + std::string(c.logged) + "'";
  const auto expect_logged = [&](const LogCapture& log, const char* when) {
    if (c.logged == nullptr) {
      EXPECT_TRUE(log.lines().empty()) << log.lines().front();
      return;
    }
    ASSERT_EQ(log.lines().size(), 1u) << when;
    EXPECT_EQ(log.Count(quoted), 1) << log.lines().front();
    EXPECT_EQ(log.Count(std::string("invalid UTF-8 data when ") + when), 1)
        << log.lines().front();
  };
  LogCapture log;
  ASSERT_TRUE(m->ParsePartialFromString(bytes));
  expect_logged(log, "parsing");
  log.Clear();
  EXPECT_EQ(Hex(m->SerializePartialAsString()), Hex(bytes));
  expect_logged(log, "serializing");
}

inline void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

inline std::string Utf8CaseName(
    const ::testing::TestParamInfo<Utf8Case>& info) {
  return info.param.name;
}

// Whether `f` runs into a fatal check whose text contains `text`. The
// runtime's own report of it is kept off the test output.
template <typename F>
::testing::AssertionResult FailsCheck(F&& f, std::string_view text) {
  google::protobuf::LogHandler* previous =
      google::protobuf::SetLogHandler(nullptr);
  std::string got;
  bool failed = false;
  try {
    f();
  } catch (const google::protobuf::FatalException& e) {
    got = e.what();
    failed = true;
  }
  google::protobuf::SetLogHandler(previous);
  if (!failed) return ::testing::AssertionFailure() << "no fatal check";
  if (got.find(text) == std::string::npos) {
    return ::testing::AssertionFailure() << "fatal text: " << got;
  }
  return ::testing::AssertionSuccess();
}

// `bytes` parse as a complete `type` that keeps no unknown field and writes
// the same bytes back.
inline void ExpectReadsAsComplete(const std::string& bytes,
                                  std::string_view type) {
  SCOPED_TRACE(std::string(type));
  const auto m = NewMessage(type);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->ParseFromString(bytes));
  EXPECT_EQ(m->GetReflection()->GetUnknownFields(*m).field_count(), 0);
  EXPECT_EQ(Hex(m->SerializeAsString()), Hex(bytes));
}

}  // namespace vorn::testing

#endif  // VORN_TESTS_HELPERS_H_
