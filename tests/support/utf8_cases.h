// Tables of text and bytes fields holding values that are not UTF-8: the
// runtime's check logs a text field under its full name, without its
// content, skips a bytes field, and lets both through unchanged.
#ifndef VORN_TESTS_UTF8_CASES_H_
#define VORN_TESTS_UTF8_CASES_H_

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "wire_case.h"

namespace vorn::testing {

// A message built from text form, sent and then received.
struct Utf8Case {
  const char* name;   // test name: letters, digits and underscores
  const char* type;   // message name without the package
  const char* text;   // the message in text form, the bad text included
  const char* field;  // full name the check logs, or "" for a bytes field
};

// Serialises and parses the message: a text field is logged once each way
// under its full name, without the byte FF of its content; a bytes field is
// not logged. The bytes come back unchanged.
void ExpectUtf8Case(const Utf8Case& c);

inline void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

// Bytes received and then written back.
struct ReceivedUtf8Case {
  const char* name;    // test name: letters, digits and underscores
  const char* type;    // message name without the package
  const char* hex;     // the bytes received
  const char* logged;  // full name the check logs, nullptr for a bytes field
};

// Parses the bytes and writes them back unchanged; each direction logs the
// field once as "invalid UTF-8 data when parsing" (or serializing) when it
// is a text field, nothing when it is a bytes field.
void ExpectReceivedUtf8Case(const ReceivedUtf8Case& c);

// A row as a failure shows it: its name, type and the bytes received.
inline void PrintTo(const ReceivedUtf8Case& c, std::ostream* os) {
  *os << c.name << " (" << c.type << ": " << c.hex << ")";
}

}  // namespace vorn::testing

// A parameterised suite over a table of Utf8Case.
#define VORN_UTF8_CASE_SUITE(suite, cases)                                     \
  class suite : public ::testing::TestWithParam<::vorn::testing::Utf8Case> {}; \
  TEST_P(suite, LogsStringsOnlyAndKeepsTheBytes) {                             \
    ::vorn::testing::ExpectUtf8Case(GetParam());                               \
  }                                                                            \
  INSTANTIATE_TEST_SUITE_P(Table, suite, ::testing::ValuesIn(cases),           \
                           ::vorn::testing::CaseName())

// A parameterised suite over a table of ReceivedUtf8Case.
#define VORN_RECEIVED_UTF8_CASE_SUITE(suite, cases)                   \
  class suite                                                         \
      : public ::testing::TestWithParam<::vorn::testing::ReceivedUtf8Case> { \
  };                                                                  \
  TEST_P(suite, KeptAndLoggedUnderItsName) {                          \
    ::vorn::testing::ExpectReceivedUtf8Case(GetParam());              \
  }                                                                   \
  INSTANTIATE_TEST_SUITE_P(Table, suite, ::testing::ValuesIn(cases),  \
                           ::vorn::testing::CaseName())

#endif  // VORN_TESTS_UTF8_CASES_H_
