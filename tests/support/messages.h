// Messages read from and shown as hex bytes, for the checks that a table of
// wire cases cannot express.
#ifndef VORN_TESTS_MESSAGES_H_
#define VORN_TESTS_MESSAGES_H_

#include <memory>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>
#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include "wire_case.h"

namespace vorn::testing {

// A T parsed from hex bytes, incomplete ones allowed; the test fails when
// the bytes do not parse.
template <typename T>
T ParseHex(std::string_view hex) {
  T m;
  EXPECT_TRUE(m.ParsePartialFromString(Unhex(hex))) << hex;
  return m;
}

// The same for the message type "vorn.<type>"; fails the test and returns
// null when there is no such type.
std::unique_ptr<google::protobuf::Message> ParseHex(std::string_view type,
                                                    std::string_view hex);

// The partial encoding of `m` as hex.
std::string Wire(const google::protobuf::MessageLite& m);

// The unknown fields of `m` in the order kept, separated by blanks: "2=7"
// for a varint, "33=[07]" for a length-delimited field, "65=f32:1" and
// "65=f64:1" for fixed ones, "9=group" for a group.
std::string UnknownSummary(const google::protobuf::Message& m);

// `bytes` parse as a complete `type` that keeps no unknown field and writes
// the same bytes back.
void ExpectReadsAsComplete(const std::string& bytes, std::string_view type);

}  // namespace vorn::testing

#endif  // VORN_TESTS_MESSAGES_H_
