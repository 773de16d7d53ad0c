#include "utf8_cases.h"

#include <vector>

#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include "log_capture.h"
#include "wire_case.h"

namespace vorn::testing {

void ExpectUtf8Case(const Utf8Case& c) {
  const auto built = FromText(c.type, c.text);
  ASSERT_NE(built, nullptr);
  const std::string field(c.field);
  const auto expect_logged = [&](const std::vector<std::string>& lines,
                                 const char* operation) {
    if (field.empty()) {
      EXPECT_TRUE(lines.empty()) << lines.front();
      return;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'" + field + "'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(operation), std::string::npos) << lines[0];
    // The text itself stays out of the log.
    EXPECT_EQ(lines[0].find('\xFF'), std::string::npos) << lines[0];
  };

  LogCapture log;
  const std::string bytes = built->SerializePartialAsString();
  expect_logged(log.Take(), "serializing");

  const auto parsed = NewMessage(c.type);
  ASSERT_TRUE(parsed->ParsePartialFromString(bytes));
  expect_logged(log.Take(), "parsing");
  EXPECT_TRUE(
      google::protobuf::util::MessageDifferencer::Equals(*built, *parsed));
  EXPECT_EQ(Hex(parsed->SerializePartialAsString()), Hex(bytes));
}

void ExpectReceivedUtf8Case(const ReceivedUtf8Case& c) {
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
    EXPECT_EQ(log.Count({quoted}), 1) << log.lines().front();
    EXPECT_EQ(log.Count({std::string("invalid UTF-8 data when ") + when}), 1)
        << log.lines().front();
  };
  LogCapture log;
  ASSERT_TRUE(m->ParsePartialFromString(bytes));
  expect_logged(log, "parsing");
  log.Clear();
  EXPECT_EQ(Hex(m->SerializePartialAsString()), Hex(bytes));
  expect_logged(log, "serializing");
}

}  // namespace vorn::testing
