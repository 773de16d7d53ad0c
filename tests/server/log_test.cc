// Server and plug-in log records: subscriptions, pushes and queries.
#include <string>

#include <google/protobuf/stubs/common.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "field_paths.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using google::protobuf::FatalException;
using vorn::testing::FromText;
using vorn::testing::Hex;
using vorn::testing::MessageAt;
using vorn::testing::ParseHex;
using vorn::testing::Unhex;
using vorn::testing::UnknownSummary;

// Two record times, 9:15:30 and 10:00:00 on day 19, month 11, year 126.
#define TIME_T                                                            \
  "{ tm_usec: 0 tm_sec: 30 tm_min: 15 tm_hour: 9 tm_mday: 19 tm_mon: 11 " \
  "tm_year: 126 }"
#define TIME_U                                                           \
  "{ tm_usec: 0 tm_sec: 0 tm_min: 0 tm_hour: 10 tm_mday: 19 tm_mon: 11 " \
  "tm_year: 126 }"
// Tags 08 to 38 are numbers 1 to 7 as varints, each with a one-byte value: 1E is 30 seconds, 0F 15
// minutes, 13 day 19, 7E year 126. That makes 14 bytes, the 0E written before it wherever it is
// used. The closing blank lets the next hex piece follow.
#define T_HEX "08 00 10 1E 18 0F 20 09 28 13 30 0B 38 7E "
#define U_HEX "08 00 10 00 18 00 20 0A 28 13 30 0B 38 7E "
// Two server records of 24 bytes each.
#define RECORD_1 \
  "log_time " TIME_T " log_level: 2 log_module: \"m\" log_cont: \"x\""
#define RECORD_2 \
  "log_time " TIME_T " log_level: 3 log_module: \"m\" log_cont: \"y\""
// Time 2 + 14, log_level 2, log_module 3 and log_cont 3 bytes make 24, the 18 in front of a list
// element.
#define RECORD_1_HEX "0A 0E " T_HEX "10 02 1A 01 6D 22 01 78 "
#define RECORD_2_HEX "0A 0E " T_HEX "10 03 1A 01 6D 22 01 79 "
// A plug-in record of 32 bytes.
#define PLUGIN_RECORD                                      \
  "log_time " TIME_T                                       \
  " log_level: 2 log_module: \"m\" Dev_IndexCode: \"d1\" " \
  "Source_IndexCode: \"s1\" Log_Content: \"x\""
// Up to log_module the layout equals a server record, 21 bytes; then come 4, 4 and 3 bytes for
// numbers 4, 5 and 6, so 21 + 11 = 32, hex 20.
#define PLUGIN_RECORD_HEX \
  "0A 0E " T_HEX "10 02 1A 01 6D 22 02 64 31 2A 02 73 31 32 01 78 "

constexpr char kServerPush[] = "cmd { cmd_id: COMMON_CBDATASERVLOG_REQ } "
                               "serv_log_list { " RECORD_1 " } "
                               "serv_log_list { " RECORD_2 " }";
// 8A 04 is the tag of number 65, length-delimited: 65 * 8 + 2 = 522 = 0x0A + 4 * 128. The tag is
// repeated in front of each record.
constexpr char kServerPushHex[] =
    "0A 03 08 F7 07 8A 04 18 " RECORD_1_HEX "8A 04 18 " RECORD_2_HEX;
constexpr char kPluginPushHex[] = "0A 03 08 FD 07 8A 04 20 " PLUGIN_RECORD_HEX;

// The lengths show what an incomplete row lacks: a record without log_cont shrinks from 24 to 21
// bytes (15), one whose time has no tm_year to 22 (16) with a time of 12 (0C). In
// ServerRecordTimeOutOfBand the time takes 31 bytes (1F): 16 for numbers 1 to 8, 3 for tm_isdst
// and 12 for tm_gmtoff, whose -1 needs ten. Completeness is about presence alone, so an end before
// the start, a negative maximum and empty strings are accepted, while an empty record or end_time
// is not.
const vorn::testing::WireCase kLogCases[] = {
    {"ServerSubscription", "SetServLogCBReq",
     "cmd { cmd_id: COMMON_SETSERVLOGCB_REQ } subscribe_type: 1 log_level: 3",
     "0A 03 08 F5 07 10 01 18 03", true},
    {"ServerSubscriptionWithoutLevel", "SetServLogCBReq",
     "cmd { cmd_id: COMMON_SETSERVLOGCB_REQ } subscribe_type: 1",
     "0A 03 08 F5 07 10 01", false},
    {"PluginSubscriptionZeroType", "SetPluginLogCBReq",
     "cmd { cmd_id: COMMON_SETPLUGINLOGCB_REQ } subscribe_type: 0 log_level: 3",
     "0A 03 08 FB 07 10 00 18 03", true},
    {"ServerSubscriptionAnswer", "SetServLogCBRsp",
     "cmd { cmd_id: COMMON_SETSERVLOGCB_RSP }", "0A 03 08 F6 07", true},
    {"ServerPushAnswer", "CBDataServLogRsp",
     "cmd { cmd_id: COMMON_CBDATASERVLOG_RSP }", "0A 03 08 F8 07", true},
    {"PluginSubscriptionAnswer", "SetPluginLogCBRsp",
     "cmd { cmd_id: COMMON_SETPLUGINLOGCB_RSP }", "0A 03 08 FC 07", true},
    {"PluginPushAnswer", "CBDataPluginLogRsp",
     "cmd { cmd_id: COMMON_CBDATAPLUGINLOG_RSP }", "0A 03 08 FE 07", true},
    {"ServerRecord", "PBServLog", RECORD_1, RECORD_1_HEX, true},
    {"ServerRecordNothingSet", "PBServLog", "", "", false},
    {"ServerRecordTimeOutOfBand", "PBServLog",
     "log_time { tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 tm_mday: 5 "
     "tm_mon: 6 tm_year: 7 tm_wday: 0 tm_isdst: 1 tm_gmtoff: -1 } "
     "log_level: -1 log_module: \"\" log_cont: \"\"",
     "0A 1F 08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 00 88 02 01 "
     "90 02 FF FF FF FF FF FF FF FF FF 01 "
     "10 FF FF FF FF FF FF FF FF FF 01 1A 00 22 00",
     true},
    {"ServerPush", "CBDataServLogReq", kServerPush, kServerPushHex, true},
    {"ServerPushHeaderOnly", "CBDataServLogReq",
     "cmd { cmd_id: COMMON_CBDATASERVLOG_REQ }", "0A 03 08 F7 07", true},
    {"ServerPushRecordWithoutText", "CBDataServLogReq",
     "cmd { cmd_id: COMMON_CBDATASERVLOG_REQ } serv_log_list { " RECORD_1
     " } serv_log_list { log_time " TIME_T " log_level: 3 log_module: \"m\" }",
     "0A 03 08 F7 07 8A 04 18 " RECORD_1_HEX "8A 04 15 0A 0E " T_HEX
     "10 03 1A 01 6D",
     false},
    {"ServerPushRecordTimeWithoutYear", "CBDataServLogReq",
     "cmd { cmd_id: COMMON_CBDATASERVLOG_REQ } serv_log_list { " RECORD_1
     " } serv_log_list { log_time { tm_usec: 0 tm_sec: 30 tm_min: 15 "
     "tm_hour: 9 tm_mday: 19 tm_mon: 11 } log_level: 3 log_module: \"m\" "
     "log_cont: \"y\" }",
     "0A 03 08 F7 07 8A 04 18 " RECORD_1_HEX
     "8A 04 16 0A 0C 08 00 10 1E 18 0F 20 09 28 13 30 0B 10 03 1A 01 6D "
     "22 01 79",
     false},
    {"ServerPushEmptyRecord", "CBDataServLogReq",
     "cmd { cmd_id: COMMON_CBDATASERVLOG_REQ } serv_log_list {}",
     "0A 03 08 F7 07 8A 04 00", false},
    {"ServerQuery", "QueryServLogReq",
     "cmd { cmd_id: COMMON_QUERYSERVLOG_REQ } start_time " TIME_T
     " end_time " TIME_U " log_level: 2 max_record: 100",
     "0A 03 08 F9 07 12 0E " T_HEX "1A 0E " U_HEX "20 02 28 64", true},
    {"ServerQueryNegativeMaximum", "QueryServLogReq",
     "cmd { cmd_id: COMMON_QUERYSERVLOG_REQ } start_time " TIME_T
     " end_time " TIME_U " log_level: 2 max_record: -1",
     "0A 03 08 F9 07 12 0E " T_HEX "1A 0E " U_HEX
     "20 02 28 FF FF FF FF FF FF FF FF FF 01",
     true},
    {"ServerQueryEndBeforeStart", "QueryServLogReq",
     "cmd { cmd_id: COMMON_QUERYSERVLOG_REQ } start_time " TIME_U
     " end_time " TIME_T " log_level: 2 max_record: 100",
     "0A 03 08 F9 07 12 0E " U_HEX "1A 0E " T_HEX "20 02 28 64", true},
    {"ServerQueryWithoutEnd", "QueryServLogReq",
     "cmd { cmd_id: COMMON_QUERYSERVLOG_REQ } start_time " TIME_T
     " log_level: 2 max_record: 100",
     "0A 03 08 F9 07 12 0E " T_HEX "20 02 28 64", false},
    {"ServerQueryEmptyEnd", "QueryServLogReq",
     "cmd { cmd_id: COMMON_QUERYSERVLOG_REQ } start_time " TIME_T
     " end_time {} log_level: 2 max_record: 100",
     "0A 03 08 F9 07 12 0E " T_HEX "1A 00 20 02 28 64", false},
    {"PluginQuery", "QueryPluginLogReq",
     "cmd { cmd_id: COMMON_QUERYPLUGINLOG_REQ } start_time " TIME_T
     " end_time " TIME_U " log_level: 2 max_record: 100",
     "0A 03 08 FF 07 12 0E " T_HEX "1A 0E " U_HEX "20 02 28 64", true},
    {"ServerQueryAnswer", "QueryServLogRsp",
     "cmd { cmd_id: COMMON_QUERYSERVLOG_RSP } serv_log_list { " RECORD_1 " }",
     "0A 03 08 FA 07 8A 04 18 " RECORD_1_HEX, true},
    {"PluginRecord", "PBPluginLog", PLUGIN_RECORD, PLUGIN_RECORD_HEX, true},
    {"PluginPush", "CBDataPluginLogReq",
     "cmd { cmd_id: COMMON_CBDATAPLUGINLOG_REQ } "
     "plugin_log_list { " PLUGIN_RECORD " }",
     kPluginPushHex, true},
    {"PluginQueryAnswer", "QueryPluginLogRsp",
     "cmd { cmd_id: COMMON_QUERYPLUGINLOG_RSP } "
     "plugin_log_list { " PLUGIN_RECORD " }",
     "0A 03 08 80 08 8A 04 20 " PLUGIN_RECORD_HEX, true},
    // The server push read as a plug-in push: field 4 is the device's index
    // code there, and fields 5 and 6 are missing.
    {"ServerPushBytesAsPluginPush", "CBDataPluginLogReq",
     "cmd { cmd_id: COMMON_CBDATASERVLOG_REQ } "
     "plugin_log_list { log_time " TIME_T
     " log_level: 2 log_module: \"m\" Dev_IndexCode: \"x\" } "
     "plugin_log_list { log_time " TIME_T
     " log_level: 3 log_module: \"m\" Dev_IndexCode: \"y\" }",
     kServerPushHex, false},
};

VORN_WIRE_CASE_SUITE(LogWire, kLogCases);

TEST(Log, PushKeepsItsRecordsInOrderAndSizesEachOne) {
  auto m = FromText("CBDataServLogReq", kServerPush);
  auto& push = static_cast<vorn::CBDataServLogReq&>(*m);
  // 5 for the header plus, per record, 2 of tag, 1 of length and 24 of body: 5 + 2 * 27 = 59. The
  // call also fills the cached sizes read below, so it has to come first.
  EXPECT_EQ(push.ByteSizeLong(), 59u);
  EXPECT_EQ(push.cmd().GetCachedSize(), 3);
  for (const auto& record : push.serv_log_list()) {
    EXPECT_EQ(record.GetCachedSize(), 24);
    EXPECT_EQ(record.log_time().GetCachedSize(), 14);
  }

  vorn::CBDataServLogReq parsed;
  ASSERT_TRUE(parsed.ParseFromString(Unhex(kServerPushHex)));
  ASSERT_EQ(parsed.serv_log_list_size(), 2);
  EXPECT_EQ(parsed.serv_log_list(0).log_cont(), "x");
  EXPECT_EQ(parsed.serv_log_list(1).log_cont(), "y");
}

TEST(Log, OneIncompleteRecordMakesThePushIncomplete) {
  // The second element is 3 bytes short of a full record, 15 instead of 18, because log_cont is
  // left out. The bytes themselves are well-formed, so parsing works and only completeness
  // suffers.
  auto push =
      ParseHex("CBDataServLogReq", "0A 03 08 F7 07 8A 04 18 " RECORD_1_HEX
                                   "8A 04 15 0A 0E " T_HEX "10 03 1A 01 6D");
  const auto& list =
      static_cast<vorn::CBDataServLogReq&>(*push).serv_log_list();
  ASSERT_EQ(list.size(), 2);
  EXPECT_TRUE(list.Get(0).IsInitialized());
  EXPECT_FALSE(list.Get(1).IsInitialized());
  EXPECT_FALSE(push->IsInitialized());
  EXPECT_EQ(push->InitializationErrorString(), "serv_log_list[1].log_cont");
}

TEST(Log, LongRecordTakesATwoByteLength) {
  vorn::CBDataServLogReq push;
  push.mutable_cmd()->set_cmd_id(vorn::COMMON_CBDATASERVLOG_REQ);
  auto* record = push.add_serv_log_list();
  // The temporary message lives until the end of this statement and its values are copied, so
  // record does not depend on it.
  record->MergeFrom(*FromText("PBServLog", RECORD_1));
  record->set_log_cont(std::string(120, 'x'));
  // Time 16, log_level 2, log_module 3 and log_cont 1 + 1 + 120. The text stays below 128 and
  // keeps a one-byte length, so only the record's own length grows.
  EXPECT_EQ(record->ByteSizeLong(), 143u);
  const std::string bytes = push.SerializeAsString();
  ASSERT_EQ(bytes.size(), 5u + 4u + 143u);
  // The first 5 bytes are the header. 143 exceeds 127, so its low seven bits go first with the
  // high bit set, 0F + 80 = 8F, and the rest follows as 01.
  EXPECT_EQ(Hex(bytes.substr(5, 4)), "8A 04 8F 01");
  vorn::CBDataServLogReq parsed;
  ASSERT_TRUE(parsed.ParseFromString(bytes));
  EXPECT_EQ(parsed.serv_log_list(0).log_cont(), std::string(120, 'x'));
}

TEST(Log, FieldsOutOfPlaceAreKeptAsUnknown) {
  // Field 65 sent as a varint is no record.
  auto push = ParseHex("CBDataServLogReq", "0A 03 08 F7 07 88 04 07");
  // 88 04 is 65 * 8 + 0. The list stays empty, which is allowed, so the push is complete although
  // that field was not understood.
  EXPECT_TRUE(push->IsInitialized());
  EXPECT_EQ(static_cast<vorn::CBDataServLogReq&>(*push).serv_log_list_size(),
            0);
  EXPECT_EQ(UnknownSummary(*push), "65=7");
  EXPECT_EQ(Hex(push->SerializeAsString()), "0A 03 08 F7 07 88 04 07");

  // The plug-in push read as a server push: fields 5 and 6 of the record
  // stay with the record, after its field 4.
  auto as_server = ParseHex("CBDataServLogReq", kPluginPushHex);
  // Complete, because number 4 is a string in both kinds of record: the device's index code is
  // taken for log_cont.
  EXPECT_TRUE(as_server->IsInitialized());
  EXPECT_EQ(static_cast<vorn::CBDataServLogReq&>(*as_server)
                .serv_log_list(0)
                .log_cont(),
            "d1");
  // Unknown fields belong to the message in which they occur, hence the look inside the element
  // and not at the push.
  EXPECT_EQ(UnknownSummary(*MessageAt(*as_server, "serv_log_list[0]")),
            "5=[73 31] 6=[78]");
  EXPECT_EQ(Hex(as_server->SerializeAsString()), Hex(Unhex(kPluginPushHex)));

  // A list element number that the query does not declare.
  auto query = ParseHex("QueryServLogRsp", "0A 03 08 FA 07 92 04 00");
  EXPECT_EQ(UnknownSummary(*query), "66=[]");
}

TEST(Log, MergeAppendsRecordsAndCopyReplacesThem) {
  vorn::CBDataServLogReq first;
  first.mutable_cmd()->set_cmd_id(vorn::COMMON_CBDATASERVLOG_REQ);
  first.add_serv_log_list()->MergeFrom(*FromText("PBServLog", RECORD_1));
  vorn::CBDataServLogReq second;
  second.mutable_cmd()->set_cmd_id(vorn::COMMON_CBDATASERVLOG_REQ);
  second.add_serv_log_list()->MergeFrom(*FromText("PBServLog", RECORD_2));

  vorn::CBDataServLogReq merged(first);
  // Lists append while the singular header merges field by field: both carry the same cmd_id, so
  // one header remains and the bytes equal the two-record push.
  merged.MergeFrom(second);
  EXPECT_EQ(Hex(merged.SerializeAsString()), Hex(Unhex(kServerPushHex)));

  vorn::CBDataServLogReq copied(first);
  // CopyFrom clears the target first, so the record that came from first is gone rather than
  // joined by another.
  copied.CopyFrom(second);
  ASSERT_EQ(copied.serv_log_list_size(), 1);
  EXPECT_EQ(copied.serv_log_list(0).log_cont(), "y");

  merged.Clear();
  EXPECT_FALSE(merged.has_cmd());
  EXPECT_EQ(merged.serv_log_list_size(), 0);
  EXPECT_EQ(merged.SerializePartialAsString(), "");
  EXPECT_FALSE(merged.IsInitialized());
}

TEST(Log, SwapMovesTheRecordsWhole) {
  vorn::CBDataServLogReq push;
  ASSERT_TRUE(push.ParseFromString(Unhex(kServerPushHex)));
  // Taken before the swap; comparing addresses afterwards shows that the record was handed over
  // and not copied.
  const auto* first_record = &push.serv_log_list(0);
  vorn::CBDataServLogReq empty;
  // Both messages live outside an arena, which lets Swap exchange the internals. Between different
  // arenas protobuf copies instead, and the address would change.
  push.Swap(&empty);
  EXPECT_EQ(push.serv_log_list_size(), 0);
  EXPECT_FALSE(push.has_cmd());
  ASSERT_EQ(empty.serv_log_list_size(), 2);
  EXPECT_EQ(&empty.serv_log_list(0), first_record);
  EXPECT_EQ(Hex(empty.SerializeAsString()), Hex(Unhex(kServerPushHex)));
}

TEST(Log, TruncatedRecordStaysAtTheEndWithWhatWasRead) {
  // The second record's log_module claims five bytes, one follows.
  vorn::CBDataServLogReq push;
  // The element's 21 bytes (15) are all present, so the error lies inside it: after 1A 05 only 6D
  // is left.
  EXPECT_FALSE(push.ParsePartialFromString(
      Unhex("0A 03 08 F7 07 8A 04 18 " RECORD_1_HEX "8A 04 15 0A 0E " T_HEX
            "10 03 1A 05 6D")));
  // The element joins the list before its body is read and stays there after the failure.
  ASSERT_EQ(push.serv_log_list_size(), 2);
  const auto& partial = push.serv_log_list(1);
  EXPECT_TRUE(partial.has_log_time());
  // Fields are stored as they are read, so those ahead of log_module survive and log_cont was
  // never reached.
  EXPECT_EQ(partial.log_level(), 3);
  EXPECT_FALSE(partial.has_log_cont());
}

// The runtime's checks, which stay on in this build: an index outside the
// list and a merge of a push into itself.
TEST(Log, MisuseIsFatal) {
  vorn::CBDataServLogReq push;
  ASSERT_TRUE(push.ParseFromString(Unhex(kServerPushHex)));
  try {
    (void)push.serv_log_list(2);
    // Reached only when nothing was thrown. The failure is recorded without leaving the test, so
    // the later cases still run.
    ADD_FAILURE() << "index 2 of 2 records was read";
  } catch (const FatalException& e) {
    // The text holds the condition as protobuf spells it in its source, parentheses included, so
    // these strings are tied to the runtime in use.
    EXPECT_NE(e.message().find("CHECK failed: (index) < (current_size_)"),
              std::string::npos)
        << e.message();
  }
  try {
    (void)push.serv_log_list(-1);
    ADD_FAILURE() << "index -1 was read";
  } catch (const FatalException& e) {
    // A negative index trips a check of its own, since -1 would satisfy index < current_size_.
    EXPECT_NE(e.message().find("CHECK failed: (index) >= (0)"),
              std::string::npos)
        << e.message();
  }
  try {
    push.MergeFrom(push);
    ADD_FAILURE() << "self-merge went through";
  } catch (const FatalException& e) {
    EXPECT_NE(e.message().find("CHECK failed: (&from) != (_this)"),
              std::string::npos)
        << e.message();
  }
  // The self-merge is refused before any record is appended; otherwise the list would have grown.
  EXPECT_EQ(push.serv_log_list_size(), 2);
}

#undef TIME_T
#undef TIME_U
#undef T_HEX
#undef U_HEX
#undef RECORD_1
#undef RECORD_2
#undef RECORD_1_HEX
#undef RECORD_2_HEX
#undef PLUGIN_RECORD
#undef PLUGIN_RECORD_HEX

}  // namespace
