// Parsing: repeated occurrences, unknown fields, wrong wire types, ending
// tags, rejected command identifiers and the two forms of sched_record.
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "device.pb.h"
#include "fixtures.h"
#include "wire_case.h"

namespace {

using google::protobuf::Message;
using google::protobuf::UnknownField;
using google::protobuf::util::MessageDifferencer;
using vorn::testing::FromText;
using vorn::testing::Hex;
using vorn::testing::NewMessage;
using vorn::testing::Unhex;

// Bytes that are not what the serialiser writes: parsed, the message holds
// `known` in its declared fields and writes `written` again.
struct ParseCase {
  const char* name;
  const char* type;
  const char* input;
  const char* known;    // text form of the declared fields after the parse
  const char* written;  // what the parsed message serialises to
  bool complete;
};

const ParseCase kParseCases[] = {
    {"EmptyInput", "Cmd", "", "", "", false},
    // Repeated singular fields: the last occurrence wins.
    {"LastNumberWins", "Cmd", "08 E9 07 18 01 18 02",
     "cmd_id: COMMON_SERVERREG_REQ result_code: 2", "08 E9 07 18 02", true},
    {"LastStringWins", "Cmd", "08 E9 07 12 01 61 12 01 62",
     "cmd_id: COMMON_SERVERREG_REQ cmd_string: \"b\"", "08 E9 07 12 01 62",
     true},
    {"LastEnumWins", "Cmd", "08 E9 07 08 EA 07", "cmd_id: COMMON_SERVERREG_RSP",
     "08 EA 07", true},
    {"NegativeFromFiveBytes", "Cmd", "08 E9 07 18 FF FF FF FF 0F",
     "cmd_id: COMMON_SERVERREG_REQ result_code: -1", "08 E9 07 18" MINUS_ONE,
     true},
    // A singular sub-message that occurs twice is merged.
    {"HeaderSentTwice", "ServerHbReq", "0A 03 08 EB 07 0A 02 18 05",
     "cmd { cmd_id: COMMON_SERVERHB_REQ result_code: 5 }",
     "0A 05 08 EB 07 18 05", true},
    {"HeaderSecondOccurrenceWins", "ServerHbReq",
     "0A 03 08 EB 07 0A 03 08 EC 07", "cmd { cmd_id: COMMON_SERVERHB_RSP }",
     "0A 03 08 EC 07", true},
    // Lists append in input order, also when other fields come between.
    {"MessageListAppends", "Cmd", "2A 02 08 01 08 E9 07 2A 02 08 02",
     "cmd_id: COMMON_SERVERREG_REQ error_list { error_code: 1 } "
     "error_list { error_code: 2 }",
     "08 E9 07 2A 02 08 01 2A 02 08 02", true},
    {"StringListAppends", "RestartReq",
     "8A 04 01 61 0A 04 08 99 A0 01 8A 04 01 62",
     "cmd { cmd_id: DEVICE_RESTART_REQ } dev_index_list: \"a\" "
     "dev_index_list: \"b\"",
     "0A 04 08 99 A0 01 8A 04 01 61 8A 04 01 62", true},
    // Any field order reads alike; writing restores number order.
    {"DevTimeReversed", "DevTime",
     "90 02" MINUS_ONE " 88 02 01 38 07 30 06 28 05 20 04 18 03 10 02 08 01",
     "tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 tm_mday: 5 tm_mon: 6 "
     "tm_year: 7 tm_isdst: 1 tm_gmtoff: -1",
     "08 01 10 02 18 03 20 04 28 05 30 06 38 07 88 02 01 90 02" MINUS_ONE,
     true},
    // Unknown numbers are kept and written after every known field.
    {"UndeclaredNumbers", "ServerRegReq", "0A 03 08 E9 07 28 01 3A 01 76 30 02",
     "cmd { cmd_id: COMMON_SERVERREG_REQ } version: \"v\"",
     "0A 03 08 E9 07 3A 01 76 28 01 30 02", false},
    {"NumberInDevTimeGap", "DevTime", "48 09 08 01", "tm_usec: 1",
     "08 01 48 09", false},
    {"ThreeByteTag", "OperateResult", "80 80 01 07 0A 01 61 10 00",
     "operate_index: \"a\" operate_result: 0", "0A 01 61 10 00 80 80 01 07",
     true},
    {"UnusedWireTypes", "OperateResult",
     "19 01 02 03 04 05 06 07 08 25 AA BB CC DD 10 00", "operate_result: 0",
     "10 00 19 01 02 03 04 05 06 07 08 25 AA BB CC DD", false},
    {"UnknownInsideHeader", "ServerHbReq", "0A 05 30 01 08 EB 07",
     "cmd { cmd_id: COMMON_SERVERHB_REQ }", "0A 05 08 EB 07 30 01", true},
    // A declared number with another wire type is an unknown field.
    {"StringTagOnNumber", "Cmd", "1A 01 41", "", "1A 01 41", false},
    {"Fixed32OnCmdId", "Cmd", "0D 01 02 03 04", "", "0D 01 02 03 04", false},
    {"VarintOnHeader", "ServerHbReq", "08 01", "", "08 01", false},
    {"VarintOnString", "OperateResult", "08 05 10 00", "operate_result: 0",
     "10 00 08 05", false},
    // A rejected cmd_id is kept as an unknown field 1 as it was read.
    {"CmdIdZero", "Cmd", "08 00", "", "08 00", false},
    {"CmdIdFive", "Cmd", "08 05", "", "08 05", false},
    {"CmdIdInGap", "Cmd", "08 BA 9F 01", "", "08 BA 9F 01", false},
    {"CmdIdFiveByteMinusOne", "Cmd", "08 FF FF FF FF 0F", "",
     "08 FF FF FF FF 0F", false},
    {"CmdIdTenByteNegative", "Cmd", "08 FB FF FF FF FF FF FF FF FF 01", "",
     "08 FB FF FF FF FF FF FF FF FF 01", false},
    {"CmdIdAbove32Bits", "Cmd", "08 80 80 80 80 10", "", "08 80 80 80 80 10",
     false},
    {"CmdIdValidLow32Bits", "Cmd", "08 E9 87 80 80 10",
     "cmd_id: COMMON_SERVERREG_REQ", "08 E9 07", true},
    // Kept as the value, not the bytes: a padded varint comes back short.
    {"CmdIdPadded", "Cmd", "08 85 80 00", "", "08 05", false},
    {"CmdIdValidPadded", "Cmd", "08 E9 87 00", "cmd_id: COMMON_SERVERREG_REQ",
     "08 E9 07", true},
    {"CmdIdRejectedAfterValid", "Cmd", "08 E9 07 08 00",
     "cmd_id: COMMON_SERVERREG_REQ", "08 E9 07 08 00", true},
    {"CmdIdValidAfterRejected", "Cmd", "08 00 08 E9 07",
     "cmd_id: COMMON_SERVERREG_REQ", "08 E9 07 08 00", true},
    {"CmdIdRejectedBeforeResult", "Cmd", "08 05 18 01", "result_code: 1",
     "18 01 08 05", false},
    {"RequestWithRejectedCmdId", "ServerHbReq", "0A 02 08 05", "cmd {}",
     "0A 02 08 05", false},
    // sched_record: one value per tag, packed, and both mixed.
    {"SchedRecordOnePerTag", "RecordDayInfo", "08 01 10 00 88 04 01 88 04 02",
     "all_day_record: 1 record_type: 0 sched_record: 1 sched_record: 2",
     "08 01 10 00 88 04 01 88 04 02", true},
    {"SchedRecordPacked", "RecordDayInfo", "08 01 10 00 8A 04 02 01 02",
     "all_day_record: 1 record_type: 0 sched_record: 1 sched_record: 2",
     "08 01 10 00 88 04 01 88 04 02", true},
    {"SchedRecordMixed", "RecordDayInfo", "88 04 01 8A 04 02 02 03 88 04 04",
     "sched_record: 1 sched_record: 2 sched_record: 3 sched_record: 4",
     "88 04 01 88 04 02 88 04 03 88 04 04", false},
    {"SchedRecordPackedNegative", "RecordDayInfo", "8A 04 0A" MINUS_ONE,
     "sched_record: -1", "88 04" MINUS_ONE, false},
    {"SchedRecordPackedEmpty", "RecordDayInfo", "8A 04 00", "", "", false},
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name << " (" << c.type << ": " << c.input << ")";
}

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, KeepsWhatTheBytesSay) {
  const ParseCase& c = GetParam();
  const auto parsed = NewMessage(c.type);
  ASSERT_TRUE(parsed->ParsePartialFromString(Unhex(c.input)));
  EXPECT_EQ(Hex(parsed->SerializePartialAsString()), Hex(Unhex(c.written)));
  EXPECT_EQ(parsed->IsInitialized(), c.complete);

  std::unique_ptr<Message> known(parsed->New());
  known->CopyFrom(*parsed);
  known->DiscardUnknownFields();
  const auto expected = FromText(c.type, c.known);
  ASSERT_NE(expected, nullptr);
  EXPECT_TRUE(MessageDifferencer::Equals(*known, *expected))
      << "parsed: " << parsed->ShortDebugString();

  // Parsing the written bytes again gives the same message.
  const auto again = NewMessage(c.type);
  ASSERT_TRUE(again->ParsePartialFromString(Unhex(c.written)));
  EXPECT_EQ(Hex(again->SerializePartialAsString()), Hex(Unhex(c.written)));
}

INSTANTIATE_TEST_SUITE_P(Table, Parse, ::testing::ValuesIn(kParseCases),
                         vorn::testing::CaseName());

// The unknown field that a rejected cmd_id leaves: number 1, a varint with
// the 64-bit value read (not the low 32 bits widened with their sign).
TEST(RejectedCmdId, IsKeptAsTheValueRead) {
  const struct {
    const char* input;
    uint64_t value;
  } kCases[] = {
      {"08 00", 0},
      {"08 05", 5},
      {"08 BA 9F 01", 20410},
      {"08 FF FF FF FF 0F", 0xFFFFFFFFu},
      {"08 FB FF FF FF FF FF FF FF FF 01", 0xFFFFFFFFFFFFFFFBu},
      {"08 80 80 80 80 10", 0x100000000u},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    vorn::Cmd cmd;
    ASSERT_TRUE(cmd.ParsePartialFromString(Unhex(c.input)));
    EXPECT_FALSE(cmd.has_cmd_id());
    EXPECT_EQ(cmd.cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);
    ASSERT_EQ(cmd.unknown_fields().field_count(), 1);
    const UnknownField& f = cmd.unknown_fields().field(0);
    EXPECT_EQ(f.number(), 1);
    ASSERT_EQ(f.type(), UnknownField::TYPE_VARINT);
    EXPECT_EQ(f.varint(), c.value);
    EXPECT_FALSE(vorn::Cmd().ParseFromString(Unhex(c.input)));
  }
}

// Tag 0 and end-group tags end the message they stand in. At top level the
// stream parse succeeds with the rest unread, but the string and array
// entry points fail because the input was not consumed; inside an embedded
// message every entry point fails.
TEST(EndingTags, StopTheMessageTheyStandIn) {
  const struct {
    const char* name;
    const char* type;
    const char* input;
    bool stream_partial;  // MergePartialFromCodedStream
    bool stream_full;     // ParseFromCodedStream
    int consumed;         // bytes the stream parse read
    const char* known;    // what the stream parse left
  } kCases[] = {
      {"TagZero", "Cmd", "08 E9 07 00 18 05", true, true, 4,
       "cmd_id: COMMON_SERVERREG_REQ"},
      {"EndGroup", "Cmd", "08 E9 07 0C 18 05", true, true, 4,
       "cmd_id: COMMON_SERVERREG_REQ"},
      {"EndGroupOfOtherNumber", "Cmd", "08 E9 07 1C 18 05", true, true, 4,
       "cmd_id: COMMON_SERVERREG_REQ"},
      {"EndGroupFirst", "Cmd", "0C 08 E9 07", true, false, 1, ""},
      {"EndGroupInElement", "Cmd", "08 E9 07 2A 03 08 07 0C", false, false, 8,
       "cmd_id: COMMON_SERVERREG_REQ error_list { error_code: 7 }"},
      {"TagZeroInElement", "Cmd", "08 E9 07 2A 03 08 07 00", false, false, 8,
       "cmd_id: COMMON_SERVERREG_REQ error_list { error_code: 7 }"},
      {"EndGroupInHeader", "ServerHbReq", "0A 04 08 EB 07 0C", false, false, 6,
       "cmd { cmd_id: COMMON_SERVERHB_REQ }"},
      {"WireType6", "Cmd", "0E", false, false, 1, ""},
      {"WireType7", "Cmd", "0F", false, false, 1, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Unhex(c.input);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const int size = static_cast<int>(bytes.size());

    const auto m = NewMessage(c.type);
    google::protobuf::io::CodedInputStream partial(data, size);
    EXPECT_EQ(m->MergePartialFromCodedStream(&partial), c.stream_partial);
    EXPECT_EQ(partial.CurrentPosition(), c.consumed);
    const auto expected = FromText(c.type, c.known);
    ASSERT_NE(expected, nullptr);
    EXPECT_TRUE(MessageDifferencer::Equals(*m, *expected))
        << m->ShortDebugString();

    google::protobuf::io::CodedInputStream full(data, size);
    EXPECT_EQ(NewMessage(c.type)->ParseFromCodedStream(&full), c.stream_full);
    EXPECT_FALSE(NewMessage(c.type)->ParsePartialFromString(bytes));
    EXPECT_FALSE(NewMessage(c.type)->ParsePartialFromArray(data, size));
  }
}

// Parsing into a message that holds fields merges into them.
TEST(ParseMerge, AddsToWhatTheMessageHolds) {
  vorn::Cmd cmd;
  cmd.set_cmd_id(vorn::COMMON_SERVERREG_REQ);
  cmd.set_cmd_string("kept");
  cmd.add_error_list()->set_error_code(1);
  ASSERT_TRUE(cmd.MergeFromString(Unhex("18 07 2A 02 08 02 08 05")));
  const auto expected = FromText(
      "Cmd",
      "cmd_id: COMMON_SERVERREG_REQ cmd_string: \"kept\" result_code: 7 "
      "error_list { error_code: 1 } error_list { error_code: 2 }");
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(Hex(cmd.SerializePartialAsString()),
            Hex(expected->SerializePartialAsString() + Unhex("08 05")));
  // A rejected value never clears an earlier valid one.
  EXPECT_TRUE(cmd.has_cmd_id());
  EXPECT_TRUE(cmd.IsInitialized());

  // ParseFrom... clears first.
  ASSERT_TRUE(cmd.ParsePartialFromString(Unhex("18 01")));
  EXPECT_EQ(Hex(cmd.SerializePartialAsString()), "18 01");
}

}  // namespace
