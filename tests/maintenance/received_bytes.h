// Received bytes that text form cannot express (unknown fields, wrong wire
// types, repeated or reordered fields, malformed input), checked in a table,
// and a capture of the runtime's log lines.
#ifndef VORN_TESTS_RECEIVED_BYTES_H_
#define VORN_TESTS_RECEIVED_BYTES_H_

#include <ostream>
#include <string>
#include <vector>

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

namespace vorn::testing {

struct ReceivedCase {
  const char* name;   // test name: letters, digits and underscores
  const char* type;   // message name without the package
  const char* in;     // the bytes received, in hex
  bool parses;        // what ParsePartialFromString returns
  const char* known;  // text form of the known fields held afterwards
  const char* out;    // the bytes written back, in hex (parsed cases only)
  bool complete;      // what IsInitialized() says (parsed cases only)
};

// Parses the bytes partially and checks the result, the known fields (all
// unknown fields discarded), completeness and the bytes written back.
void ExpectReceivedCase(const ReceivedCase& c);

std::string ReceivedCaseName(
    const ::testing::TestParamInfo<ReceivedCase>& info);
inline void PrintTo(const ReceivedCase& c, std::ostream* os) { *os << c.name; }

// One string or bytes field holding text that is not UTF-8.
struct Utf8Case {
  const char* name;   // test name: letters, digits and underscores
  const char* type;   // message name without the package
  const char* text;   // the message in text form, the bad text included
  const char* field;  // full name the check logs, or "" for a bytes field
};

// Serialises and parses the message: a string field is logged once each
// way under its full name, without its content; a bytes field is not
// logged. The bytes come back unchanged.
void ExpectUtf8Case(const Utf8Case& c);

std::string Utf8CaseName(const ::testing::TestParamInfo<Utf8Case>& info);
inline void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

// Collects the runtime's log messages while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The messages logged so far; clears them.
  std::vector<std::string> Take();

 private:
  google::protobuf::LogHandler* previous_;
};

}  // namespace vorn::testing

#define VORN_RECEIVED_CASE_SUITE(suite, cases)                             \
  class suite                                                              \
      : public ::testing::TestWithParam<::vorn::testing::ReceivedCase> {}; \
  TEST_P(suite, ParsesAndWritesBack) {                                     \
    ::vorn::testing::ExpectReceivedCase(GetParam());                       \
  }                                                                        \
  INSTANTIATE_TEST_SUITE_P(Table, suite, ::testing::ValuesIn(cases),       \
                           ::vorn::testing::ReceivedCaseName)

#define VORN_UTF8_CASE_SUITE(suite, cases)                                     \
  class suite : public ::testing::TestWithParam<::vorn::testing::Utf8Case> {}; \
  TEST_P(suite, LogsStringsOnlyAndKeepsTheBytes) {                             \
    ::vorn::testing::ExpectUtf8Case(GetParam());                               \
  }                                                                            \
  INSTANTIATE_TEST_SUITE_P(Table, suite, ::testing::ValuesIn(cases),           \
                           ::vorn::testing::Utf8CaseName)

#endif  // VORN_TESTS_RECEIVED_BYTES_H_
