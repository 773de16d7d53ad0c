// Received bytes that text form cannot express (unknown fields, wrong wire
// types, repeated or reordered fields, malformed input) and what a message
// makes of them.
#ifndef VORN_TESTS_RECEIVED_CASES_H_
#define VORN_TESTS_RECEIVED_CASES_H_

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "wire_case.h"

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

// A row as a failure shows it: its name, type and the bytes received.
inline void PrintTo(const ReceivedCase& c, std::ostream* os) {
  *os << c.name << " (" << c.type << ": " << c.in << ")";
}

// Bytes read as `type` that are written back as `out`, which may differ in
// order (unknown fields last, repeated sub-messages merged).
struct ReparseCase {
  const char* type;
  const char* in;
  const char* out;
  bool complete;
};

// Checks the bytes written back and completeness, which the complete-only
// parse agrees with.
void ExpectReparse(const ReparseCase& c);

}  // namespace vorn::testing

// A parameterised suite over a table of received cases.
#define VORN_RECEIVED_CASE_SUITE(suite, cases)                             \
  class suite                                                              \
      : public ::testing::TestWithParam<::vorn::testing::ReceivedCase> {}; \
  TEST_P(suite, Parses) {                                                  \
    ::vorn::testing::ExpectReceivedCase(GetParam());                       \
  }                                                                        \
  INSTANTIATE_TEST_SUITE_P(Table, suite, ::testing::ValuesIn(cases),       \
                           ::vorn::testing::CaseName())

#endif  // VORN_TESTS_RECEIVED_CASES_H_
