// Resource status reads and writes, status and work-status callbacks and
// their subscriptions.
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace vorn {
namespace {

using ::vorn::testing::ParseHex;
using ::vorn::testing::Wire;

const vorn::testing::WireCase kResourceStatusCases[] = {
    {"GetTwoResources", "GetStatusReq",
     R"(cmd { cmd_id: DEVICE_GETSTATUS_REQ } status_type: 1
        res_index_list: "r1" res_index_list: "r2")",
     "0A 04 08 CD 9E 01 10 01 8A 04 02 72 31 8A 04 02 72 32", true},
    {"GetNoResources", "GetStatusReq",
     "cmd { cmd_id: DEVICE_GETSTATUS_REQ } status_type: 1",
     "0A 04 08 CD 9E 01 10 01", true},
    {"GetOfDevice", "GetDevResStatusReq",
     R"(cmd { cmd_id: DEVICE_GETDEVRESSTATUS_REQ } status_type: 1
        dev_index: "d1")",
     "0A 04 08 D5 9E 01 10 01 1A 02 64 31", true},
    {"GetOfDeviceWithoutDevIndex", "GetDevResStatusReq",
     "cmd { cmd_id: DEVICE_GETDEVRESSTATUS_REQ } status_type: 1",
     "0A 04 08 D5 9E 01 10 01", false},
    {"DeviceAnswerTwoEntries", "GetDevResStatusRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVRESSTATUS_RSP }
        res_status_list { res_index: "r1" status_type: 1 status_value: -1
                          status_desc: "ok" }
        res_status_list { res_index: "r2" status_type: 1 status_value: 0 })",
     "0A 04 08 D6 9E 01 8A 04 16 0A 02 72 31 10 01 "
     "18 FF FF FF FF FF FF FF FF FF 01 8A 02 02 6F 6B "
     "8A 04 08 0A 02 72 32 10 01 18 00",
     true},
    {"AnswerTwoEntries", "GetStatusRsp",
     R"(cmd { cmd_id: DEVICE_GETSTATUS_RSP }
        res_status_list { res_index: "r1" status_type: 1 status_value: -1
                          status_desc: "ok" }
        res_status_list { res_index: "r2" status_type: 1 status_value: 0 })",
     "0A 04 08 CE 9E 01 8A 04 16 0A 02 72 31 10 01 "
     "18 FF FF FF FF FF FF FF FF FF 01 8A 02 02 6F 6B "
     "8A 04 08 0A 02 72 32 10 01 18 00",
     true},
    {"AnswerSecondEntryWithoutValue", "GetStatusRsp",
     R"(cmd { cmd_id: DEVICE_GETSTATUS_RSP }
        res_status_list { res_index: "r1" status_type: 1 status_value: 2 }
        res_status_list { res_index: "r2" status_type: 1 })",
     "0A 04 08 CE 9E 01 8A 04 08 0A 02 72 31 10 01 18 02 "
     "8A 04 06 0A 02 72 32 10 01",
     false},
    {"EntryZeros", "ResStatus",
     R"(res_index: "" status_type: 0 status_value: 0)", "0A 00 10 00 18 00",
     true},
    {"SetWithoutExtra", "SetStatusReq",
     R"(cmd { cmd_id: DEVICE_SETSTATUS_REQ } res_index_code: "r1"
        status_type: 1 status_val: 2 user_name: "op" right_id: 5
        lock_time: 300)",
     "0A 04 08 CF 9E 01 12 02 72 31 18 01 20 02 2A 02 6F 70 30 05 38 AC 02",
     true},
    {"SetEmptyExtra", "SetStatusReq",
     R"(cmd { cmd_id: DEVICE_SETSTATUS_REQ } res_index_code: "r1"
        status_type: 1 status_val: 2 user_name: "op" right_id: 5
        lock_time: 300 ext_val_xml: "")",
     "0A 04 08 CF 9E 01 12 02 72 31 18 01 20 02 2A 02 6F 70 30 05 38 AC 02 "
     "8A 02 00",
     true},
    {"SetZeroRightAndLock", "SetStatusReq",
     R"(cmd { cmd_id: DEVICE_SETSTATUS_REQ } res_index_code: "r1"
        status_type: 1 status_val: 2 user_name: "" right_id: 0
        lock_time: 0)",
     "0A 04 08 CF 9E 01 12 02 72 31 18 01 20 02 2A 00 30 00 38 00", true},
    {"SetWithoutLockTime", "SetStatusReq",
     R"(cmd { cmd_id: DEVICE_SETSTATUS_REQ } res_index_code: "r1"
        status_type: 1 status_val: 2 user_name: "op" right_id: 0)",
     "0A 04 08 CF 9E 01 12 02 72 31 18 01 20 02 2A 02 6F 70 30 00", false},
    {"SetAnswerWithLock", "SetStatusRsp",
     R"(cmd { cmd_id: DEVICE_SETSTATUS_RSP } username_locked: "op"
        rightid_locked: 5)",
     "0A 04 08 D0 9E 01 12 02 6F 70 18 05", true},
    {"SetAnswerHeaderOnly", "SetStatusRsp",
     "cmd { cmd_id: DEVICE_SETSTATUS_RSP }", "0A 04 08 D0 9E 01", true},
};
VORN_WIRE_CASE_SUITE(ResourceStatusWire, kResourceStatusCases);

const vorn::testing::WireCase kStatusCallbackCases[] = {
    {"SetCallback", "SetStatusCallBackReq",
     R"(cmd { cmd_id: DEVICE_SETSTATUSCALLBACK_REQ } index_code: "cam1"
        cancel_or_set: 1)",
     "0A 04 08 D7 9E 01 12 04 63 61 6D 31 18 01", true},
    {"SetCallbackZero", "SetStatusCallBackReq",
     R"(cmd { cmd_id: DEVICE_SETSTATUSCALLBACK_REQ } index_code: "cam1"
        cancel_or_set: 0)",
     "0A 04 08 D7 9E 01 12 04 63 61 6D 31 18 00", true},
    {"SetCallbackWithoutSwitch", "SetStatusCallBackReq",
     R"(cmd { cmd_id: DEVICE_SETSTATUSCALLBACK_REQ } index_code: "cam1")",
     "0A 04 08 D7 9E 01 12 04 63 61 6D 31", false},
    {"SetCallbackAnswer", "SetStatusCallBackRsp",
     "cmd { cmd_id: DEVICE_SETSTATUSCALLBACK_RSP }", "0A 04 08 D8 9E 01", true},
    {"CallbackNegativeValue", "DevStatusCBReq",
     R"(cmd { cmd_id: DEVICE_DEVSTATUSCB_REQ } res_index: "cam1"
        status_type: 1 status_value: -1 status_info: "")",
     "0A 04 08 83 FA 01 12 04 63 61 6D 31 18 01 "
     "20 FF FF FF FF FF FF FF FF FF 01 2A 00",
     true},
    {"CallbackWithoutInfo", "DevStatusCBReq",
     R"(cmd { cmd_id: DEVICE_DEVSTATUSCB_REQ } res_index: "cam1"
        status_type: 1 status_value: 0)",
     "0A 04 08 83 FA 01 12 04 63 61 6D 31 18 01 20 00", false},
    {"CallbackAnswer", "DevStatusCBRsp",
     "cmd { cmd_id: DEVICE_DEVSTATUSCB_RSP }", "0A 04 08 84 FA 01", true},
    {"SubscribeWithUrl", "SubDevStatusExReq",
     R"(cmd { cmd_id: DEVICE_SUBDEVSTATUS_EX_REQ } index_code: "cam1"
        cancel_or_set: 1 sub_type: 2 sub_url: "abc" res_n: 300)",
     "0A 04 08 D9 9E 01 12 04 63 61 6D 31 18 01 20 02 8A 02 03 61 62 63 "
     "A0 02 AC 02",
     true},
    {"SubscribeWithoutUrl", "SubDevStatusExReq",
     R"(cmd { cmd_id: DEVICE_SUBDEVSTATUS_EX_REQ } index_code: "cam1"
        cancel_or_set: 1 sub_type: 2 res_n: 300)",
     "0A 04 08 D9 9E 01 12 04 63 61 6D 31 18 01 20 02 A0 02 AC 02", true},
    {"SubscribeEmptyUrl", "SubDevStatusExReq",
     R"(cmd { cmd_id: DEVICE_SUBDEVSTATUS_EX_REQ } index_code: "cam1"
        cancel_or_set: 1 sub_type: 2 sub_url: "")",
     "0A 04 08 D9 9E 01 12 04 63 61 6D 31 18 01 20 02 8A 02 00", true},
    {"SubscribeWithoutType", "SubDevStatusExReq",
     R"(cmd { cmd_id: DEVICE_SUBDEVSTATUS_EX_REQ } index_code: "cam1"
        cancel_or_set: 1 sub_rule: "x" res_s: "")",
     "0A 04 08 D9 9E 01 12 04 63 61 6D 31 18 01 92 02 01 78 9A 02 00", false},
    {"SubscribeAnswer", "SubDevStatusExRsp",
     "cmd { cmd_id: DEVICE_SUBDEVSTATUS_EX_RSP }", "0A 04 08 DA 9E 01", true},
};
VORN_WIRE_CASE_SUITE(StatusCallbackWire, kStatusCallbackCases);

const vorn::testing::WireCase kWorkStatusCases[] = {
    {"Get", "GetDevWorkStatusReq",
     R"(cmd { cmd_id: DEVICE_GETDEVWORKSTATUS_REQ } index_code: "cam1")",
     "0A 04 08 D3 9E 01 12 04 63 61 6D 31", true},
    {"GetWithoutIndexCode", "GetDevWorkStatusReq",
     "cmd { cmd_id: DEVICE_GETDEVWORKSTATUS_REQ }", "0A 04 08 D3 9E 01", false},
    {"AnswerWithDocument", "GetDevWorkStatusRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVWORKSTATUS_RSP } status_xml: "abc")",
     "0A 04 08 D4 9E 01 8A 02 03 61 62 63", true},
    {"AnswerEmptyDocument", "GetDevWorkStatusRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVWORKSTATUS_RSP } status_xml: "")",
     "0A 04 08 D4 9E 01 8A 02 00", true},
    {"AnswerWithoutDocument", "GetDevWorkStatusRsp",
     "cmd { cmd_id: DEVICE_GETDEVWORKSTATUS_RSP }", "0A 04 08 D4 9E 01", true},
    {"SetCallbackZero", "SetDevWorkStatusCallBackReq",
     R"(cmd { cmd_id: DEVICE_SETDEVWORKSTATUSCALLBACK_REQ }
        index_code: "cam1" cancel_or_set: 0)",
     "0A 04 08 D1 9E 01 12 04 63 61 6D 31 18 00", true},
    {"SetCallbackWithoutSwitch", "SetDevWorkStatusCallBackReq",
     R"(cmd { cmd_id: DEVICE_SETDEVWORKSTATUSCALLBACK_REQ }
        index_code: "cam1")",
     "0A 04 08 D1 9E 01 12 04 63 61 6D 31", false},
    {"SetCallbackAnswer", "SetDevWorkStatusCallBackRsp",
     "cmd { cmd_id: DEVICE_SETDEVWORKSTATUSCALLBACK_RSP }", "0A 04 08 D2 9E 01",
     true},
    {"Callback", "DevWorkStatusCBReq",
     R"(cmd { cmd_id: DEVICE_DEVWORKSTATUSCB_REQ } index_code: "cam1"
        status_info_xml: "abc")",
     "0A 04 08 85 FA 01 12 04 63 61 6D 31 1A 03 61 62 63", true},
    {"CallbackEmptyDocument", "DevWorkStatusCBReq",
     R"(cmd { cmd_id: DEVICE_DEVWORKSTATUSCB_REQ } index_code: "cam1"
        status_info_xml: "")",
     "0A 04 08 85 FA 01 12 04 63 61 6D 31 1A 00", true},
    {"CallbackWithoutDocument", "DevWorkStatusCBReq",
     R"(cmd { cmd_id: DEVICE_DEVWORKSTATUSCB_REQ } index_code: "cam1")",
     "0A 04 08 85 FA 01 12 04 63 61 6D 31", false},
    {"CallbackAnswer", "DevWorkStatusCBRsp",
     "cmd { cmd_id: DEVICE_DEVWORKSTATUSCB_RSP }", "0A 04 08 86 FA 01", true},
    {"NoHeader", "DevWorkStatusCBRsp", "", "", false},
};
VORN_WIRE_CASE_SUITE(WorkStatusWire, kWorkStatusCases);

TEST(ResourceStatus, ForeignWireTypesAndNumbersStayUnknown) {
  // status_type length-delimited; list entries under 33 and as varints.
  const auto get = ParseHex<GetStatusReq>(
      "0A 04 08 CD 9E 01 12 01 01 8A 02 02 72 31 88 04 05");
  EXPECT_FALSE(get.has_status_type());
  EXPECT_EQ(get.res_index_list_size(), 0);
  EXPECT_FALSE(get.IsInitialized());
  EXPECT_EQ(Wire(get), "0A 04 08 CD 9E 01 12 01 01 8A 02 02 72 31 88 04 05");

  // The list of a GetStatusReq is foreign to the per-device request.
  const auto of_device = ParseHex<GetDevResStatusReq>(
      "0A 04 08 CD 9E 01 10 01 8A 04 02 72 31 8A 04 02 72 32");
  EXPECT_EQ(of_device.status_type(), 1);
  EXPECT_FALSE(of_device.has_dev_index());
  EXPECT_FALSE(of_device.IsInitialized());
  EXPECT_EQ(
      of_device.GetReflection()->GetUnknownFields(of_device).field_count(), 2);

  // Work-status document as a varint.
  const auto answer =
      ParseHex<GetDevWorkStatusRsp>("88 02 01 0A 04 08 D4 9E 01");
  EXPECT_FALSE(answer.has_status_xml());
  EXPECT_TRUE(answer.IsInitialized());
  EXPECT_EQ(Wire(answer), "0A 04 08 D4 9E 01 88 02 01");

  // cancel_or_set length-delimited.
  const auto set = ParseHex<SetStatusCallBackReq>(
      "0A 04 08 D7 9E 01 12 04 63 61 6D 31 1A 01 01");
  EXPECT_FALSE(set.has_cancel_or_set());
  EXPECT_FALSE(set.IsInitialized());
}

TEST(ResourceStatus, AnswersShareTheirBytes) {
  const std::string answer =
      "0A 04 08 CE 9E 01 8A 04 08 0A 02 72 31 10 01 18 02 "
      "8A 04 0B 0A 02 72 32 10 01 18 00 8A 02 00";
  const auto by_device = ParseHex<GetDevResStatusRsp>(answer);
  EXPECT_TRUE(by_device.IsInitialized());
  ASSERT_EQ(by_device.res_status_list_size(), 2);
  EXPECT_EQ(by_device.res_status_list(1).res_index(), "r2");
  EXPECT_TRUE(by_device.res_status_list(1).has_status_desc());
  EXPECT_EQ(Wire(by_device), answer);
  const auto back = ParseHex<GetStatusRsp>(Wire(by_device));
  EXPECT_TRUE(back.IsInitialized());
  EXPECT_EQ(Wire(back), answer);
}

// The two callback switches share every field; the extended subscription
// adds sub_type and four optional fields, which the plain switch keeps as
// unknown fields in the order they came.
TEST(StatusCallback, SwitchesAndSubscriptionReadEachOther) {
  const std::string set = "0A 04 08 D7 9E 01 12 04 63 61 6D 31 18 01";
  const auto as_work = ParseHex<SetDevWorkStatusCallBackReq>(set);
  EXPECT_TRUE(as_work.IsInitialized());
  EXPECT_EQ(Wire(as_work), set);

  const auto as_sub = ParseHex<SubDevStatusExReq>(set);
  EXPECT_EQ(as_sub.cancel_or_set(), 1);
  EXPECT_FALSE(as_sub.IsInitialized());

  const std::string sub =
      "0A 04 08 D9 9E 01 12 04 63 61 6D 31 18 01 A0 02 AC 02 9A 02 01 73 "
      "20 02 8A 02 03 61 62 63 92 02 00";
  const auto as_set = ParseHex<SetStatusCallBackReq>(sub);
  EXPECT_TRUE(as_set.IsInitialized());
  EXPECT_EQ(as_set.GetReflection()->GetUnknownFields(as_set).field_count(), 5);
  EXPECT_EQ(Wire(as_set), sub);
  // The subscription itself writes them in number order.
  EXPECT_EQ(Wire(ParseHex<SubDevStatusExReq>(sub)),
            "0A 04 08 D9 9E 01 12 04 63 61 6D 31 18 01 20 02 8A 02 03 61 62 63 "
            "92 02 00 9A 02 01 73 A0 02 AC 02");
}

// Field 3 is a varint in the work-status switch and text in the callback.
TEST(WorkStatus, SwitchAndCallbackDoNotReadEachOther) {
  const auto as_switch = ParseHex<SetDevWorkStatusCallBackReq>(
      "0A 04 08 85 FA 01 12 04 63 61 6D 31 1A 03 61 62 63");
  EXPECT_EQ(as_switch.index_code(), "cam1");
  EXPECT_FALSE(as_switch.has_cancel_or_set());
  EXPECT_FALSE(as_switch.IsInitialized());

  const auto as_callback =
      ParseHex<DevWorkStatusCBReq>("0A 04 08 D1 9E 01 12 04 63 61 6D 31 18 00");
  EXPECT_FALSE(as_callback.has_status_info_xml());
  EXPECT_FALSE(as_callback.IsInitialized());
  EXPECT_EQ(Wire(as_callback), "0A 04 08 D1 9E 01 12 04 63 61 6D 31 18 00");
}

TEST(StatusMessages, LaterValuesReplaceAndHeadersMerge) {
  const auto set = ParseHex<SetStatusCallBackReq>(
      "0A 04 08 D7 9E 01 12 01 61 18 01 12 01 62 18 00 0A 02 18 07");
  EXPECT_EQ(set.index_code(), "b");
  EXPECT_EQ(set.cancel_or_set(), 0);
  EXPECT_EQ(set.cmd().cmd_id(), DEVICE_SETSTATUSCALLBACK_REQ);
  EXPECT_EQ(set.cmd().result_code(), 7);

  const auto write = ParseHex<SetStatusReq>(
      "0A 04 08 CF 9E 01 12 02 72 31 18 01 20 02 2A 00 30 00 38 00 "
      "12 02 72 32");
  EXPECT_EQ(write.res_index_code(), "r2");
  EXPECT_TRUE(write.IsInitialized());

  const auto callback = ParseHex<DevWorkStatusCBReq>(
      "0A 04 08 85 FA 01 12 01 61 1A 01 78 1A 01 79");
  EXPECT_EQ(callback.status_info_xml(), "y");
  EXPECT_EQ(Wire(callback), "0A 04 08 85 FA 01 12 01 61 1A 01 79");
}

const vorn::testing::ReceivedUtf8Case kStatusUtf8Cases[] = {
    {"GetStatusReq", "GetStatusReq", "0A 04 08 CD 9E 01 10 01 8A 04 01 FF",
     "vorn.GetStatusReq.res_index_list"},
    {"SetStatusReq", "SetStatusReq", "2A 02 C3 28",
     "vorn.SetStatusReq.user_name"},
    {"DevStatusCBReq", "DevStatusCBReq", "12 01 80",
     "vorn.DevStatusCBReq.res_index"},
    {"SubDevStatusExReq", "SubDevStatusExReq", "92 02 01 FE",
     "vorn.SubDevStatusExReq.sub_rule"},
    {"GetDevWorkStatusRsp", "GetDevWorkStatusRsp", "8A 02 01 FF",
     "vorn.GetDevWorkStatusRsp.status_xml"},
    {"DevWorkStatusCBReq", "DevWorkStatusCBReq", "1A 02 ED A0",
     "vorn.DevWorkStatusCBReq.status_info_xml"},
};

VORN_RECEIVED_UTF8_CASE_SUITE(StatusUtf8, kStatusUtf8Cases);

}  // namespace
}  // namespace vorn
