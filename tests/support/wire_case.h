// Shared helpers of the test suites: hex bytes, messages by type name, and
// tables of wire cases that are checked in both directions.
#ifndef VORN_TESTS_WIRE_CASE_H_
#define VORN_TESTS_WIRE_CASE_H_

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

namespace vorn::testing {

// "0A 02 64 31" for the four bytes 0A 02 64 31.
std::string Hex(std::string_view bytes);
// The bytes of a hex text; blanks between the pairs are ignored.
std::string Unhex(std::string_view hex);

// A new, empty message of the type "vorn.<type>" from the generated pool
// and factory; fails the test when there is no such type.
std::unique_ptr<google::protobuf::Message> NewMessage(std::string_view type);

// A message of `type` read from protobuf text form, incomplete ones allowed.
std::unique_ptr<google::protobuf::Message> FromText(std::string_view type,
                                                    std::string_view text);

// One worked encoding: the message in text form, its exact bytes and
// whether it is complete.
struct WireCase {
  const char* name;  // test name: letters, digits and underscores
  const char* type;  // message name without the package
  const char* text;  // the message in protobuf text form
  const char* hex;   // its encoding
  bool complete;     // what IsInitialized() says
};

// Serialises the text form to the bytes, parses the bytes back to an equal
// message that writes the same bytes, and checks completeness both ways.
void ExpectWireCase(const WireCase& c);

// A row as a failure shows it: its name, type and bytes.
void PrintTo(const WireCase& c, std::ostream* os);

// Names the tests of a table by the rows' `name`: the last argument of
// INSTANTIATE_TEST_SUITE_P, as CaseName().
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace vorn::testing

// A parameterised suite over a table of wire cases.
#define VORN_WIRE_CASE_SUITE(suite, cases)                              \
  class suite : public ::testing::TestWithParam<::vorn::testing::WireCase> { \
  };                                                                    \
  TEST_P(suite, RoundTrips) {                                           \
    ::vorn::testing::ExpectWireCase(GetParam());                        \
  }                                                                     \
  INSTANTIATE_TEST_SUITE_P(Table, suite, ::testing::ValuesIn(cases),    \
                           ::vorn::testing::CaseName())

#endif  // VORN_TESTS_WIRE_CASE_H_
