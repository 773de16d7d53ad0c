// Device time and restart: GetDevTime, SetDevTime and Restart requests and
// responses, with the DevTime and OperateResult values they carry.
#include <gtest/gtest.h>

#include "device.pb.h"
#include "received_cases.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace {

using vorn::testing::ReceivedCase;
using vorn::testing::Utf8Case;
using vorn::testing::WireCase;

// Completeness is checked all the way down: an error entry without its code, or one operate_result
// without its index or result, makes the whole message incomplete. An absent optional dev_time
// does no harm, but an empty one does, since its own required fields are missing. In the row with
// every field the length 1F is 31: eight fields of 2 bytes, 3 for tm_isdst and 12 for tm_gmtoff.
// Tag 8A 04 is 522, or 65 * 8 + 2, so the lists are field 65 and repeat that tag for each entry.
const WireCase kTimeRestartCases[] = {
    {"GetDevTimeReq", "GetDevTimeReq",
     R"(cmd { cmd_id: DEVICE_GETDEVTIME_REQ } index_code: "d")",
     "0A 04 08 95 A0 01 12 01 64", true},
    {"GetDevTimeReqWithoutIndexCode", "GetDevTimeReq",
     "cmd { cmd_id: DEVICE_GETDEVTIME_REQ }", "0A 04 08 95 A0 01", false},
    {"GetDevTimeReqHeaderWithoutCmdId", "GetDevTimeReq",
     R"(cmd {} index_code: "d")", "0A 00 12 01 64", false},
    {"GetDevTimeReqErrorEntryWithoutCode", "GetDevTimeReq",
     R"(cmd { cmd_id: DEVICE_GETDEVTIME_REQ error_list { error_string: "e" } }
        index_code: "d")",
     "0A 09 08 95 A0 01 2A 03 12 01 65 12 01 64", false},

    {"GetDevTimeRspWithoutDevTime", "GetDevTimeRsp",
     "cmd { cmd_id: DEVICE_GETDEVTIME_RSP }", "0A 04 08 96 A0 01", true},
    // Fields 33 and 34 take two tag bytes; -3600 takes ten value bytes.
    {"GetDevTimeRspEveryField", "GetDevTimeRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVTIME_RSP }
        dev_time { tm_usec: 0 tm_sec: 1 tm_min: 2 tm_hour: 3 tm_mday: 4
                   tm_mon: 5 tm_year: 6 tm_wday: 7 tm_isdst: 0
                   tm_gmtoff: -3600 })",
     "0A 04 08 96 A0 01 8A 02 1F 08 00 10 01 18 02 20 03 28 04 30 05 38 06 "
     "40 07 88 02 00 90 02 F0 E3 FF FF FF FF FF FF FF 01",
     true},
    {"GetDevTimeRspDevTimeWithoutUsec", "GetDevTimeRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVTIME_RSP }
        dev_time { tm_sec: 0 tm_min: 0 tm_hour: 0 tm_mday: 1 tm_mon: 0
                   tm_year: 100 })",
     "0A 04 08 96 A0 01 8A 02 0C 10 00 18 00 20 00 28 01 30 00 38 64", false},
    {"GetDevTimeRspEmptyDevTime", "GetDevTimeRsp",
     "cmd { cmd_id: DEVICE_GETDEVTIME_RSP } dev_time {}",
     "0A 04 08 96 A0 01 8A 02 00", false},

    // Fields set to 0 are written.
    {"SetDevTimeReq", "SetDevTimeReq",
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_REQ }
        dev_time { tm_usec: 0 tm_sec: 0 tm_min: 0 tm_hour: 0 tm_mday: 1
                   tm_mon: 0 tm_year: 100 }
        index_code_list: "d")",
     "0A 04 08 97 A0 01 12 0E 08 00 10 00 18 00 20 00 28 01 30 00 38 64 "
     "8A 04 01 64",
     true},
    {"SetDevTimeReqEmptyDevTime", "SetDevTimeReq",
     "cmd { cmd_id: DEVICE_SETDEVTIME_REQ } dev_time {}",
     "0A 04 08 97 A0 01 12 00", false},
    {"SetDevTimeReqWithoutDevTime", "SetDevTimeReq",
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_REQ } index_code_list: "d")",
     "0A 04 08 97 A0 01 8A 04 01 64", false},

    {"SetDevTimeRsp", "SetDevTimeRsp",
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_RSP }
        operate_result { operate_index: "a" operate_result: 0 })",
     "0A 04 08 98 A0 01 8A 04 05 0A 01 61 10 00", true},
    // The three responses share one declaration and so one encoding.
    {"SetDevTimeRspBytesAsRestartRsp", "RestartRsp",
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_RSP }
        operate_result { operate_index: "a" operate_result: 0 })",
     "0A 04 08 98 A0 01 8A 04 05 0A 01 61 10 00", true},
    {"SetDevTimeRspBytesAsStartUpgradeRsp", "StartUpgradeRsp",
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_RSP }
        operate_result { operate_index: "a" operate_result: 0 })",
     "0A 04 08 98 A0 01 8A 04 05 0A 01 61 10 00", true},
    {"SetDevTimeRspElementWithoutResult", "SetDevTimeRsp",
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_RSP }
        operate_result { operate_index: "a" })",
     "0A 04 08 98 A0 01 8A 04 03 0A 01 61", false},
    {"SetDevTimeRspElementWithoutIndex", "SetDevTimeRsp",
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_RSP }
        operate_result { operate_result: 0 })",
     "0A 04 08 98 A0 01 8A 04 02 10 00", false},
    {"SetDevTimeRspSecondElementIncomplete", "SetDevTimeRsp",
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_RSP }
        operate_result { operate_index: "a" operate_result: 0 }
        operate_result { operate_index: "b" })",
     "0A 04 08 98 A0 01 8A 04 05 0A 01 61 10 00 8A 04 03 0A 01 62", false},

    {"RestartReq", "RestartReq",
     R"(cmd { cmd_id: DEVICE_RESTART_REQ } dev_index_list: "a")",
     "0A 04 08 99 A0 01 8A 04 01 61", true},
    {"RestartReqEmptyList", "RestartReq", "cmd { cmd_id: DEVICE_RESTART_REQ }",
     "0A 04 08 99 A0 01", true},
    {"RestartReqEmptyEntryAndOrder", "RestartReq",
     R"(cmd { cmd_id: DEVICE_RESTART_REQ }
        dev_index_list: "b" dev_index_list: "" dev_index_list: "a")",
     "0A 04 08 99 A0 01 8A 04 01 62 8A 04 00 8A 04 01 61", true},
    {"RestartRspEmptyList", "RestartRsp", "cmd { cmd_id: DEVICE_RESTART_RSP }",
     "0A 04 08 9A A0 01", true},
    {"RestartRspNegativeResult", "RestartRsp",
     R"(cmd { cmd_id: DEVICE_RESTART_RSP }
        operate_result { operate_index: "a" operate_result: -1 })",
     "0A 04 08 9A A0 01 8A 04 0E 0A 01 61 10 FF FF FF FF FF FF FF FF FF 01",
     true},
};
// The rows with a false last value are still written out, so their bytes must be kept up to date
// as well.
VORN_WIRE_CASE_SUITE(TimeRestartWire, kTimeRestartCases);

// When a single embedded message arrives twice, fields set in the later one replace the earlier
// values and the others stay: 08 05 10 07 followed by 08 09 gives tm_usec 9 and tm_sec 7, written
// as one dev_time. Unknown fields stay in the message that held them, so 18 01 is written inside
// its operate_result and counts in the length 07, while 10 05 at the top level moves behind the
// list. In the malformed rows 0F is field 1 with wire type 7, which does not exist.
const ReceivedCase kTimeRestartReceived[] = {
    // A second dev_time is merged into the first.
    {"SetDevTimeReqDevTimeTwice", "SetDevTimeReq",
     "0A 04 08 97 A0 01 12 02 08 05 12 02 10 07", true,
     "cmd { cmd_id: DEVICE_SETDEVTIME_REQ } dev_time { tm_usec: 5 tm_sec: 7 }",
     "0A 04 08 97 A0 01 12 04 08 05 10 07", false},
    {"SetDevTimeReqDevTimeOverwritten", "SetDevTimeReq",
     "0A 04 08 97 A0 01 12 04 08 05 10 07 12 02 08 09", true,
     "cmd { cmd_id: DEVICE_SETDEVTIME_REQ } dev_time { tm_usec: 9 tm_sec: 7 }",
     "0A 04 08 97 A0 01 12 04 08 09 10 07", false},
    // dev_time as a varint: kept unknown, written after the list.
    {"SetDevTimeReqDevTimeAsVarint", "SetDevTimeReq",
     "0A 04 08 97 A0 01 10 05 8A 04 01 64", true,
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_REQ } index_code_list: "d")",
     "0A 04 08 97 A0 01 8A 04 01 64 10 05", false},
    {"RestartReqEntriesAroundHeader", "RestartReq",
     "8A 04 01 61 0A 04 08 99 A0 01 8A 04 01 62", true,
     R"(cmd { cmd_id: DEVICE_RESTART_REQ }
        dev_index_list: "a" dev_index_list: "b")",
     "0A 04 08 99 A0 01 8A 04 01 61 8A 04 01 62", true},
    {"RestartReqEntryAsVarint", "RestartReq", "0A 04 08 99 A0 01 88 04 01",
     true, "cmd { cmd_id: DEVICE_RESTART_REQ }", "0A 04 08 99 A0 01 88 04 01",
     true},
    // 999 is no CmdId: the header keeps it unknown and is incomplete.
    {"GetDevTimeReqUndefinedCmdId", "GetDevTimeReq", "0A 03 08 E7 07 12 01 64",
     true, R"(cmd {} index_code: "d")", "0A 03 08 E7 07 12 01 64", false},
    {"SetDevTimeRspElementUnknownField", "SetDevTimeRsp",
     "0A 04 08 98 A0 01 8A 04 07 0A 01 61 10 00 18 01", true,
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_RSP }
        operate_result { operate_index: "a" operate_result: 0 })",
     "0A 04 08 98 A0 01 8A 04 07 0A 01 61 10 00 18 01", true},
    {"GetDevTimeRspDevTimeUnknownField", "GetDevTimeRsp",
     "0A 04 08 96 A0 01 8A 02 02 48 01", true,
     "cmd { cmd_id: DEVICE_GETDEVTIME_RSP } dev_time {}",
     "0A 04 08 96 A0 01 8A 02 02 48 01", false},

    // Malformed inside an embedded value: the parse fails and what was read
    // before stays. The element being read stays in the list too.
    {"SetDevTimeRspBadWireTypeInElement", "SetDevTimeRsp",
     "0A 04 08 98 A0 01 8A 04 05 0A 01 61 10 00 8A 04 03 0A 01 62 "
     "8A 04 03 0F 01 61",
     false,
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_RSP }
        operate_result { operate_index: "a" operate_result: 0 }
        operate_result { operate_index: "b" } operate_result {})",
     "", false},
    {"SetDevTimeReqBadSecondDevTime", "SetDevTimeReq",
     "0A 04 08 97 A0 01 8A 04 01 64 12 02 08 01 12 02 0F 01", false,
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_REQ } dev_time { tm_usec: 1 }
        index_code_list: "d")",
     "", false},
    // The runtime stores what it read past the limit before it fails: the
    // varint of tm_sec runs on into the byte after dev_time (FF, then the
    // zero padding after the input), and the text of operate_index takes
    // zero bytes from past the end.
    {"GetDevTimeRspVarintPastDevTime", "GetDevTimeRsp",
     "0A 04 08 96 A0 01 8A 02 03 08 01 10 FF", false,
     R"(cmd { cmd_id: DEVICE_GETDEVTIME_RSP }
        dev_time { tm_usec: 1 tm_sec: 127 })",
     "", false},
    {"SetDevTimeRspTextPastTheEnd", "SetDevTimeRsp",
     "0A 04 08 98 A0 01 8A 04 05 0A 04 61", false,
     R"(cmd { cmd_id: DEVICE_SETDEVTIME_RSP }
        operate_result { operate_index: "a\000\000\000" })",
     "", false},
};
// In the rows that fail to parse, the empty output and the final false are only fillers:
// ExpectReceivedCase returns before it reads them. Their known fields are compared, and those
// depend on how far the runtime reads before it gives up, so another runtime version may leave
// different values there.
VORN_RECEIVED_CASE_SUITE(TimeRestartReceived, kTimeRestartReceived);

// Exactly one line is expected for each direction, so a row may hold only one bad text. In
// IndexCodeList the first entry is valid and adds no line. OperateIndex parses a RestartRsp, but
// the name in the log is that of the message declaring the field, hence vorn.OperateResult.
const Utf8Case kTimeRestartUtf8[] = {
    {"IndexCode", "GetDevTimeReq", R"(index_code: "a\377b")",
     "vorn.GetDevTimeReq.index_code"},
    {"IndexCodeList", "SetDevTimeReq",
     R"(index_code_list: "ok" index_code_list: "a\377b")",
     "vorn.SetDevTimeReq.index_code_list"},
    {"DevIndexList", "RestartReq", R"(dev_index_list: "a\377b")",
     "vorn.RestartReq.dev_index_list"},
    {"OperateIndex", "RestartRsp",
     R"(operate_result { operate_index: "a\377b" operate_result: 1 })",
     "vorn.OperateResult.operate_index"},
};
VORN_UTF8_CASE_SUITE(TimeRestartUtf8, kTimeRestartUtf8);

// Reading an unset embedded message must not create it, while asking for a mutable one creates it
// and marks it as present.
TEST(DevTimeField, ReadsAsTheDefaultUntilCreated) {
  vorn::GetDevTimeRsp rsp;
  EXPECT_FALSE(rsp.has_dev_time());
  // Comparing addresses shows that the getter returned the shared default instance and not a new
  // object with equal values.
  EXPECT_EQ(&rsp.dev_time(), &vorn::DevTime::default_instance());
  EXPECT_EQ(rsp.dev_time().tm_year(), 0);
  // The 0 read above is only the default; has_tm_year tells it from a 0 that was set.
  EXPECT_FALSE(rsp.dev_time().has_tm_year());

  vorn::SetDevTimeReq req;
  req.mutable_cmd()->set_cmd_id(vorn::DEVICE_SETDEVTIME_REQ);
  // The returned pointer is not used: the call alone makes dev_time present, although none of its
  // fields is set.
  req.mutable_dev_time();
  EXPECT_TRUE(req.has_dev_time());
  EXPECT_NE(&req.dev_time(), &vorn::DevTime::default_instance());
  // The partial form is needed because the required fields of dev_time are missing. The present
  // but empty message is written as tag 12 with length 0.
  EXPECT_EQ(vorn::testing::Hex(req.SerializePartialAsString()),
            "0A 04 08 97 A0 01 12 00");
  // Only dev_time is to blame here, since the header is complete and the list may be empty.
  EXPECT_FALSE(req.IsInitialized());
  EXPECT_FALSE(vorn::DevTime::default_instance().IsInitialized());
}

// The list of results and the element's own result share a name.
TEST(OperateResultList, ElementsKeepTheirOrderThroughMerge) {
  // Both elements carry the index "d1" on purpose, to show that merging appends to the list and
  // does not join elements by their index.
  vorn::RestartRsp a;
  a.mutable_cmd()->set_cmd_id(vorn::DEVICE_RESTART_RSP);
  auto* first = a.add_operate_result();
  first->set_operate_index("d1");
  first->set_operate_result(7);

  // b has no header. Merging an unset field changes nothing, so a keeps its own cmd.
  vorn::RestartRsp b;
  auto* second = b.add_operate_result();
  second->set_operate_index("d1");
  second->set_operate_result(-2);
  a.MergeFrom(b);

  // Stops the test before the element reads below could go out of range.
  ASSERT_EQ(a.operate_result_size(), 2);
  EXPECT_EQ(a.operate_result(0).operate_result(), 7);
  EXPECT_EQ(a.operate_result(1).operate_index(), "d1");
  EXPECT_EQ(a.operate_result(1).operate_result(), -2);
  EXPECT_TRUE(a.IsInitialized());

  // One incomplete element, even the last in the list, makes the whole response incomplete.
  a.mutable_operate_result(1)->clear_operate_result();
  EXPECT_FALSE(a.IsInitialized());
  vorn::RestartRsp parsed;
  // The partial parse accepts the missing result and returns true, so completeness has to be asked
  // for separately.
  ASSERT_TRUE(parsed.ParsePartialFromString(a.SerializePartialAsString()));
  EXPECT_FALSE(parsed.IsInitialized());
  // The same bytes fail in the strict parse, which also checks required fields.
  EXPECT_FALSE(parsed.ParseFromString(a.SerializePartialAsString()));
  // The strict parse clears the message first and keeps what it read although it returns false, so
  // there are 2 elements and not 4.
  EXPECT_EQ(parsed.operate_result_size(), 2);
}

}  // namespace
