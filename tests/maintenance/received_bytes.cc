/*
 * Runs one table row, of received bytes or of text that is not UTF-8, through a message made from
 * its type name and compares fields, written bytes and log lines with the row. Log lines reach the
 * checks through one static list: the runtime calls Collect, which appends to Captured(), and
 * LogCapture empties the list when it is built and on Take(). Two captures alive at once would
 * share and clear that same list.
 */
#include "received_bytes.h"

#include <memory>

#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include "wire_case.h"

namespace vorn::testing {

void ExpectReceivedCase(const ReceivedCase& c) {
  const auto parsed = NewMessage(c.type);
  ASSERT_NE(parsed, nullptr);
  ASSERT_EQ(parsed->ParsePartialFromString(Unhex(c.in)), c.parses);

  const auto known = FromText(c.type, c.known);
  ASSERT_NE(known, nullptr);
  // Unknown fields are dropped from a copy, because parsed must still hold them when it is written
  // back below.
  std::unique_ptr<google::protobuf::Message> stripped(parsed->New());
  stripped->CopyFrom(*parsed);
  stripped->DiscardUnknownFields();
  EXPECT_TRUE(
      google::protobuf::util::MessageDifferencer::Equals(*known, *stripped))
      << "parsed: " << stripped->ShortDebugString();
  // The fields left by a failed parse have been compared by now; out and complete are not read for
  // such a row.
  if (!c.parses) return;

  EXPECT_EQ(parsed->IsInitialized(), c.complete);
  EXPECT_EQ(Hex(parsed->SerializePartialAsString()), Hex(Unhex(c.out)));
  EXPECT_EQ(static_cast<size_t>(parsed->ByteSizeLong()), Unhex(c.out).size());
}

std::string ReceivedCaseName(
    const ::testing::TestParamInfo<ReceivedCase>& info) {
  return info.param.name;
}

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
    // ASSERT leaves only this lambda, but it keeps lines[0] from being read when nothing was
    // logged.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'" + field + "'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(operation), std::string::npos) << lines[0];
    // The text itself stays out of the log.
    EXPECT_EQ(lines[0].find('\xFF'), std::string::npos) << lines[0];
  };

  // Starts after FromText, so lines logged while building the message are not counted.
  LogCapture log;
  const std::string bytes = built->SerializePartialAsString();
  expect_logged(log.Take(), "serializing");

  const auto parsed = NewMessage(c.type);
  ASSERT_TRUE(parsed->ParsePartialFromString(bytes));
  expect_logged(log.Take(), "parsing");
  EXPECT_TRUE(
      google::protobuf::util::MessageDifferencer::Equals(*built, *parsed));
  EXPECT_EQ(Hex(parsed->SerializePartialAsString()), Hex(bytes));
  // Writing parsed again may log the same field again; those lines are dropped unchecked.
  log.Take();
}

std::string Utf8CaseName(const ::testing::TestParamInfo<Utf8Case>& info) {
  return info.param.name;
}

namespace {

std::vector<std::string>& Captured() {
  static std::vector<std::string> lines;
  return lines;
}

void Collect(google::protobuf::LogLevel, const char*, int,
             const std::string& message) {
  Captured().push_back(message);
}

}  // namespace

// SetLogHandler returns the handler it replaces, which the destructor puts back.
LogCapture::LogCapture() : previous_(google::protobuf::SetLogHandler(Collect)) {
  Captured().clear();
}

LogCapture::~LogCapture() { google::protobuf::SetLogHandler(previous_); }

std::vector<std::string> LogCapture::Take() {
  std::vector<std::string> out;
  out.swap(Captured());
  return out;
}

}  // namespace vorn::testing
