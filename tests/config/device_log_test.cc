// Fetching a device's log, and the device-log callback.
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::Hex;
using vorn::testing::Unhex;
using vorn::testing::WireCase;

const WireCase kCases[] = {
    {"GetDevLogReq_EmptyQuery", "GetDevLogReq",
     R"(cmd { cmd_id: DEVICE_GETDEVLOG_REQ } dev_index: "d" input_info_xml: "")",
     "0A 04 08 E5 A1 01 12 01 64 1A 00", true},
    {"GetDevLogReq_NoQuery", "GetDevLogReq",
     R"(cmd { cmd_id: DEVICE_GETDEVLOG_REQ } dev_index: "d")",
     "0A 04 08 E5 A1 01 12 01 64", false},
    {"GetDevLogRsp_NoLog", "GetDevLogRsp",
     "cmd { cmd_id: DEVICE_GETDEVLOG_RSP }", "0A 04 08 E6 A1 01", true},
    {"GetDevLogRsp_EmptyLog", "GetDevLogRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVLOG_RSP } log_info_xml: "")",
     "0A 04 08 E6 A1 01 8A 02 00", true},
    {"GetDevLogRsp_EmptyHeader", "GetDevLogRsp", "cmd {}", "0A 00", false},
    {"DevLogCBReq_Log", "DevLogCBReq",
     R"(cmd { cmd_id: DEVICE_DEVLOGCB_REQ } index_code: "d" log_xml: "<l/>")",
     "0A 04 08 93 FA 01 12 01 64 1A 04 3C 6C 2F 3E", true},
    {"DevLogCBReq_NoLog", "DevLogCBReq",
     R"(cmd { cmd_id: DEVICE_DEVLOGCB_REQ } index_code: "d")",
     "0A 04 08 93 FA 01 12 01 64", false},
    {"DevLogCBRsp_HeaderOnly", "DevLogCBRsp",
     "cmd { cmd_id: DEVICE_DEVLOGCB_RSP }", "0A 04 08 94 FA 01", true},
};

VORN_WIRE_CASE_SUITE(DeviceLogWire, kCases);

// The request and the callback both carry two required strings at 2 and 3.
TEST(DeviceLog, RequestAndCallbackShareOneEncoding) {
  const std::string request = Unhex("0A 04 08 E5 A1 01 12 01 64 1A 01 71");
  vorn::testing::ExpectReadsAsComplete(request, "DevLogCBReq");
  vorn::DevLogCBReq callback;
  ASSERT_TRUE(callback.ParseFromString(request));
  EXPECT_EQ(callback.index_code(), "d");
  EXPECT_EQ(callback.log_xml(), "q");
  vorn::testing::ExpectReadsAsComplete(
      Unhex("0A 04 08 93 FA 01 12 01 64 1A 01 6C"), "GetDevLogReq");
}

TEST(DeviceLog, AnswersReadAsEachOther) {
  const std::string with_log = Unhex("0A 04 08 E6 A1 01 8A 02 01 6C");
  vorn::DevLogCBRsp answer;
  ASSERT_TRUE(answer.ParseFromString(with_log));
  ASSERT_EQ(answer.unknown_fields().field_count(), 1);
  EXPECT_EQ(answer.unknown_fields().field(0).number(), 33);
  EXPECT_EQ(Hex(answer.SerializeAsString()), Hex(with_log));

  vorn::GetDevLogRsp rsp;
  ASSERT_TRUE(rsp.ParseFromString(Unhex("0A 04 08 94 FA 01")));
  EXPECT_FALSE(rsp.has_log_info_xml());
}

TEST(DeviceLog, LogSentAsNumberLeavesTheCallbackIncomplete) {
  vorn::DevLogCBReq m;
  ASSERT_TRUE(
      m.ParsePartialFromString(Unhex("0A 04 08 93 FA 01 12 01 64 18 01")));
  EXPECT_FALSE(m.has_log_xml());
  EXPECT_FALSE(m.IsInitialized());
  EXPECT_EQ(m.unknown_fields().field_count(), 1);
}

}  // namespace
