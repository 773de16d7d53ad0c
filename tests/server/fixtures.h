// One complete message of each server-management type, for the suites that
// check every field of every message.
#ifndef VORN_TESTS_SERVER_FIXTURES_H_
#define VORN_TESTS_SERVER_FIXTURES_H_

#include <memory>
#include <string_view>

#include <google/protobuf/message.h>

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

}  // namespace vorn::testing

#endif  // VORN_TESTS_SERVER_FIXTURES_H_
