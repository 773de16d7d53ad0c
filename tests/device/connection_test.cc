// Device connects, connection status and its callback.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "log_capture.h"
#include "messages.h"
#include "wire_case.h"

namespace vorn {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::vorn::testing::LogCapture;
using ::vorn::testing::ParseHex;
using ::vorn::testing::Wire;

// An empty text counts as present: error_info is required, and "" written as 1A 00 satisfies it,
// while leaving it out does not. status_desc is optional, so its empty form changes the bytes but
// not the completeness. The raw strings may run over several lines because the text format ignores
// the white space between fields.
const vorn::testing::WireCase kConnectionCases[] = {
    {"StatusNegativeValue", "DevStatus", R"(dev_index: "7" status_value: -1)",
     "0A 01 37 10 FF FF FF FF FF FF FF FF FF 01", true},
    {"StatusWithDesc", "DevStatus",
     R"(dev_index: "7" status_value: 1 status_desc: "ok")",
     "0A 01 37 10 01 8A 02 02 6F 6B", true},
    {"StatusEmptyDesc", "DevStatus",
     R"(dev_index: "7" status_value: 0 status_desc: "")",
     "0A 01 37 10 00 8A 02 00", true},
    {"StatusWithoutValue", "DevStatus", R"(dev_index: "7")", "0A 01 37", false},
    {"CallbackEmptyErrorInfo", "ConnStatusCBReq",
     R"(cmd { cmd_id: DEVICE_CONNSTATUSCB_REQ } conn_status: 1
        error_info: "")",
     "0A 04 08 81 FA 01 10 01 1A 00", true},
    {"CallbackWithoutErrorInfo", "ConnStatusCBReq",
     "cmd { cmd_id: DEVICE_CONNSTATUSCB_REQ } conn_status: 1",
     "0A 04 08 81 FA 01 10 01", false},
    {"CallbackAnswer", "ConnStatusCBRsp",
     "cmd { cmd_id: DEVICE_CONNSTATUSCB_RSP }", "0A 04 08 82 FA 01", true},
    {"AskTwoDevices", "GetConnectStatusReq",
     R"(cmd { cmd_id: DEVICE_GETCONNSTATUS_REQ } dev_index_list: "1"
        dev_index_list: "22")",
     "0A 04 08 85 9D 01 8A 02 01 31 8A 02 02 32 32", true},
    {"AnswerTwoDevices", "GetConnectStatusRsp",
     R"(cmd { cmd_id: DEVICE_GETCONNSTATUS_RSP }
        dev_status_list { dev_index: "1" status_value: 1 }
        dev_status_list { dev_index: "22" status_value: 0 })",
     "0A 04 08 86 9D 01 8A 02 05 0A 01 31 10 01 8A 02 06 0A 02 32 32 10 00",
     true},
    {"AnswerSecondEntryWithoutValue", "GetConnectStatusRsp",
     R"(cmd { cmd_id: DEVICE_GETCONNSTATUS_RSP }
        dev_status_list { dev_index: "1" status_value: 1 }
        dev_status_list { dev_index: "22" })",
     "0A 04 08 86 9D 01 8A 02 05 0A 01 31 10 01 8A 02 04 0A 02 32 32", false},
    {"ConnectOneResource", "DeviceConnectReq",
     R"(cmd { cmd_id: DEVICE_CTRL_MGR_MAIN_TYPE }
        dev_info { dev_index: "d1" dev_type: "ipc" conn_url: "\377\000"
                   res_list { res_index: "r1" dev_index: "d1"
                              physical_id: "p1" } })",
     "0A 04 08 A0 9C 01 12 1C 0A 02 64 31 12 03 69 70 63 1A 02 FF 00 "
     "8A 04 0C 0A 02 72 31 12 02 64 31 1A 02 70 31",
     true},
    {"ConnectResourceWithoutPhysicalId", "DeviceConnectReq",
     R"(cmd { cmd_id: DEVICE_CTRL_MGR_MAIN_TYPE }
        dev_info { dev_index: "d1" dev_type: "ipc" conn_url: "\377\000"
                   res_list { res_index: "r1" dev_index: "d1" } })",
     "0A 04 08 A0 9C 01 12 18 0A 02 64 31 12 03 69 70 63 1A 02 FF 00 "
     "8A 04 08 0A 02 72 31 12 02 64 31",
     false},
    {"ConnectEmptyDevice", "DeviceConnectReq",
     "cmd { cmd_id: DEVICE_CTRL_MGR_MAIN_TYPE } dev_info {}",
     "0A 04 08 A0 9C 01 12 00", false},
};
// The device in ConnectOneResource has 4 + 5 + 4 + 15 = 28 bytes, hence 12 1C. Without physical_id
// the four bytes 1A 02 70 31 go, so the inner length falls from 0C to 08 and the outer one from 1C
// to 18. Both must be changed together when a row is edited.
VORN_WIRE_CASE_SUITE(ConnectionWire, kConnectionCases);

TEST(DeviceConnect, DeviceEntryReadsTheDefaultUntilCreated) {
  DeviceConnectReq r;
  r.mutable_cmd()->set_cmd_id(DEVICE_CTRL_MGR_MAIN_TYPE);
  EXPECT_FALSE(r.has_dev_info());
  // Reading an unset device yields the shared default object and creates nothing, so
  // has_dev_info() stays false.
  EXPECT_EQ(&r.dev_info(), &DevInfo::default_instance());
  EXPECT_FALSE(r.IsInitialized());

  // Asking for the mutable device is enough to make it present, even before a field is set. The
  // request stays incomplete until the required fields of the device are there as well.
  DevInfo* d = r.mutable_dev_info();
  EXPECT_TRUE(r.has_dev_info());
  EXPECT_FALSE(r.IsInitialized());
  d->set_dev_index("d1");
  d->set_dev_type("ipc");
  d->set_conn_url("");
  EXPECT_TRUE(r.IsInitialized());
  // Adding a resource can undo completeness: the list may be empty, but an element in it needs its
  // own required fields, and this one has only res_index.
  d->add_res_list()->set_res_index("r1");
  EXPECT_FALSE(r.IsInitialized());

  r.Clear();
  EXPECT_FALSE(r.has_dev_info());
  EXPECT_EQ(r.dev_info().res_list_size(), 0);
}

TEST(ConnectionStatus, ForeignWireTypesAndNumbersStayUnknown) {
  // 33 as a varint, then entries under 65: the list stays empty.
  const auto ask = ParseHex<GetConnectStatusReq>(
      "0A 04 08 85 9D 01 88 02 07 8A 04 01 31 8A 02 01 32");
  ASSERT_EQ(ask.dev_index_list_size(), 1);
  EXPECT_EQ(ask.dev_index_list(0), "2");
  // Unknown fields are kept and written after the known ones, so the entry under 33 moves ahead of
  // the two that arrived before it.
  EXPECT_EQ(Wire(ask), "0A 04 08 85 9D 01 8A 02 01 32 88 02 07 8A 04 01 31");

  const auto answer = ParseHex<GetConnectStatusRsp>(
      "0A 04 08 86 9D 01 8A 04 05 0A 01 31 10 01");
  EXPECT_EQ(answer.dev_status_list_size(), 0);
  // The whole entry under 65 is kept as a single unknown field, its content unread. The header
  // alone completes the answer, so a lost list does not show in IsInitialized().
  EXPECT_EQ(answer.GetReflection()->GetUnknownFields(answer).field_count(), 1);
  EXPECT_TRUE(answer.IsInitialized());
}

TEST(ConnectionStatus, ListsKeepOrderThroughMergeAndCopy) {
  auto target = ParseHex<GetConnectStatusReq>("0A 04 08 85 9D 01 8A 02 01 61");
  const auto source =
      ParseHex<GetConnectStatusReq>("8A 02 01 62 8A 02 00 8A 02 01 63");
  // Merging appends to a list. The empty entry 8A 02 00 is an element like the others and keeps
  // its place.
  target.MergeFrom(source);
  ASSERT_EQ(target.dev_index_list_size(), 4);
  EXPECT_EQ(target.dev_index_list(0), "a");
  EXPECT_EQ(target.dev_index_list(1), "b");
  EXPECT_EQ(target.dev_index_list(2), "");
  EXPECT_EQ(target.dev_index_list(3), "c");
  // Copying clears the target first, so the header goes too, as the source has none.
  target.CopyFrom(source);
  EXPECT_FALSE(target.has_cmd());
  EXPECT_EQ(Wire(target), "8A 02 01 62 8A 02 00 8A 02 01 63");
}

TEST(ConnectionUtf8, ListEntriesAreLoggedTheDeviceUrlIsNot) {
  LogCapture log;
  const auto ask =
      ParseHex<GetConnectStatusReq>("0A 04 08 85 9D 01 8A 02 01 FF");
  EXPECT_EQ(ask.dev_index_list(0), "\xFF");
  EXPECT_EQ(Wire(ask), "0A 04 08 85 9D 01 8A 02 01 FF");
  auto lines = log.Take();
  // One line comes from parsing and one from writing the message again. The bad byte is reported
  // both times but neither rejected nor replaced.
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_THAT(lines[0], HasSubstr("'vorn.GetConnectStatusReq.dev_index_list'"));
  EXPECT_THAT(lines[1], HasSubstr("'vorn.GetConnectStatusReq.dev_index_list'"));

  const std::string connect =
      "0A 04 08 A0 9C 01 12 0F 0A 02 64 31 12 03 69 70 63 1A 04 FF FE 00 80";
  const auto r = ParseHex<DeviceConnectReq>(connect);
  EXPECT_TRUE(r.IsInitialized());
  // The length is given because the value holds a zero byte, at which a plain literal would end.
  EXPECT_EQ(r.dev_info().conn_url(), std::string("\xFF\xFE\0\x80", 4));
  EXPECT_EQ(Wire(r), connect);
  EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
}  // namespace vorn
