// Voice broadcast: start with a handle, send in two forms, stop.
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
    {"BroadcastStartReq_NoList", "BroadcastStartReq",
     "cmd { cmd_id: DEVICE_BROADCASTSTART_REQ } dev_num: 2",
     "0A 04 08 86 A1 01 10 02", true},
    {"BroadcastStartReq_ZeroDevicesEmptyEntry", "BroadcastStartReq",
     R"(cmd { cmd_id: DEVICE_BROADCASTSTART_REQ } dev_num: 0
        res_index_code_list: "")",
     "0A 04 08 86 A1 01 10 00 8A 04 00", true},
    {"BroadcastStartReq_TwoResources", "BroadcastStartReq",
     R"(cmd { cmd_id: DEVICE_BROADCASTSTART_REQ } dev_num: 1
        res_index_code_list: "r1" res_index_code_list: "r2")",
     "0A 04 08 86 A1 01 10 01 8A 04 02 72 31 8A 04 02 72 32", true},
    {"BroadcastStartReq_NoDeviceCount", "BroadcastStartReq",
     R"(cmd { cmd_id: DEVICE_BROADCASTSTART_REQ } res_index_code_list: "r1")",
     "0A 04 08 86 A1 01 8A 04 02 72 31", false},
    // The failed list is field 33, not 65.
    {"BroadcastStartRsp_OneFailed", "BroadcastStartRsp",
     R"(cmd { cmd_id: DEVICE_BROADCASTSTART_RSP } broadcast_handle: 7
        faild_res_list: "r1")",
     "0A 04 08 87 A1 01 10 07 8A 02 02 72 31", true},
    {"BroadcastStartRsp_ThreeFailed", "BroadcastStartRsp",
     R"(cmd { cmd_id: DEVICE_BROADCASTSTART_RSP } broadcast_handle: 7
        faild_res_list: "c" faild_res_list: "a" faild_res_list: "b")",
     "0A 04 08 87 A1 01 10 07 8A 02 01 63 8A 02 01 61 8A 02 01 62", true},
    {"BroadcastStartRsp_NoHandle", "BroadcastStartRsp",
     R"(cmd { cmd_id: DEVICE_BROADCASTSTART_RSP } faild_res_list: "r1")",
     "0A 04 08 87 A1 01 8A 02 02 72 31", false},
    // An error entry of the header needs its code.
    {"BroadcastStartRsp_ErrorWithoutCode", "BroadcastStartRsp",
     R"(cmd { cmd_id: DEVICE_BROADCASTSTART_RSP error_list {} }
        broadcast_handle: 7)",
     "0A 06 08 87 A1 01 2A 00 10 07", false},
    {"BroadcastSendReq_EmptyData", "BroadcastSendReq",
     R"(cmd { cmd_id: DEVICE_BROADCASTSEND_REQ } broadcast_data: ""
        voice_data_size: 0 broadcast_handle: 1)",
     "0A 04 08 88 A1 01 12 00 18 00 20 01", true},
    {"BroadcastSendReq_RawBytes", "BroadcastSendReq",
     R"(cmd { cmd_id: DEVICE_BROADCASTSEND_REQ } broadcast_data: "\377\376"
        voice_data_size: 5 broadcast_handle: 1)",
     "0A 04 08 88 A1 01 12 02 FF FE 18 05 20 01", true},
    {"BroadcastSendReq_NoData", "BroadcastSendReq",
     R"(cmd { cmd_id: DEVICE_BROADCASTSEND_REQ } voice_data_size: 0
        broadcast_handle: 1)",
     "0A 04 08 88 A1 01 18 00 20 01", false},
    {"BroadcastSendReq_NoHandle", "BroadcastSendReq",
     R"(cmd { cmd_id: DEVICE_BROADCASTSEND_REQ } broadcast_data: "a"
        voice_data_size: 1)",
     "0A 04 08 88 A1 01 12 01 61 18 01", false},
    {"BroadcastSendRsp_HeaderOnly", "BroadcastSendRsp",
     "cmd { cmd_id: DEVICE_BROADCASTSEND_RSP }", "0A 04 08 89 A1 01", true},
    {"BroadcastStopReq_Handle", "BroadcastStopReq",
     "cmd { cmd_id: DEVICE_BROADCASTSTOP_REQ } broadcast_handle: 1",
     "0A 04 08 8A A1 01 10 01", true},
    {"BroadcastStopReq_NegativeHandle", "BroadcastStopReq",
     "cmd { cmd_id: DEVICE_BROADCASTSTOP_REQ } broadcast_handle: -1",
     "0A 04 08 8A A1 01 10 FF FF FF FF FF FF FF FF FF 01", true},
    {"BroadcastStopRsp_HeaderOnly", "BroadcastStopRsp",
     "cmd { cmd_id: DEVICE_BROADCASTSTOP_RSP }", "0A 04 08 8B A1 01", true},
    // The extended pair has no identifier of its own; any defined value is
    // accepted in its header.
    {"BroadcastSendExReq_AllFields", "BroadcastSendExReq",
     R"(cmd { cmd_id: DEVICE_BROADCASTSEND_REQ } broadcast_type: 1
        broadcast_data: "\253" voice_data_size: 5 data_type: 2
        broadcast_handle: 3)",
     "0A 04 08 88 A1 01 10 01 1A 01 AB 20 05 28 02 30 03", true},
    {"BroadcastSendExReq_NoDataType", "BroadcastSendExReq",
     R"(cmd { cmd_id: DEVICE_BROADCASTSEND_REQ } broadcast_type: 1
        broadcast_data: "" voice_data_size: 0 broadcast_handle: 3)",
     "0A 04 08 88 A1 01 10 01 1A 00 20 00 30 03", false},
    {"BroadcastSendExRsp_HeaderOnly", "BroadcastSendExRsp",
     "cmd { cmd_id: DEVICE_BROADCASTSEND_RSP }", "0A 04 08 89 A1 01", true},
};

VORN_WIRE_CASE_SUITE(BroadcastWire, kCases);

TEST(Broadcast, ResponsesShareOneEncoding) {
  const std::string bytes = Unhex("0A 04 08 89 A1 01");
  for (const char* type :
       {"BroadcastSendRsp", "BroadcastStopRsp", "BroadcastSendExRsp"}) {
    vorn::testing::ExpectReadsAsComplete(bytes, type);
  }
}

// The fields the two send forms share have other numbers in each: neither
// reads as the other, and what does not fit is written back after the
// known fields.
TEST(Broadcast, SendFormsDoNotReadAsEachOther) {
  vorn::BroadcastSendReq plain;
  ASSERT_TRUE(plain.ParsePartialFromString(
      Unhex("0A 04 08 88 A1 01 10 01 1A 01 AB 20 05 28 02 30 03")));
  EXPECT_FALSE(plain.has_broadcast_data());
  EXPECT_FALSE(plain.has_voice_data_size());
  EXPECT_EQ(plain.broadcast_handle(), 5);
  EXPECT_FALSE(plain.IsInitialized());
  EXPECT_EQ(plain.unknown_fields().field_count(), 4);
  EXPECT_EQ(Hex(plain.SerializePartialAsString()),
            "0A 04 08 88 A1 01 20 05 10 01 1A 01 AB 28 02 30 03");

  vorn::BroadcastSendExReq extended;
  ASSERT_TRUE(extended.ParsePartialFromString(
      Unhex("0A 04 08 88 A1 01 12 01 AB 18 01 20 07")));
  EXPECT_FALSE(extended.has_broadcast_type());
  EXPECT_FALSE(extended.has_broadcast_data());
  EXPECT_EQ(extended.voice_data_size(), 7);
  EXPECT_FALSE(extended.has_broadcast_handle());
  EXPECT_FALSE(extended.IsInitialized());
  EXPECT_EQ(Hex(extended.SerializePartialAsString()),
            "0A 04 08 88 A1 01 20 07 12 01 AB 18 01");
}

TEST(Broadcast, MergeAppendsResourcesAndKeepsAnUnsetCount) {
  vorn::BroadcastStartReq target;
  target.set_dev_num(1);
  target.add_res_index_code_list("t");
  vorn::BroadcastStartReq source;
  source.add_res_index_code_list("s1");
  source.add_res_index_code_list("s2");

  target.MergeFrom(source);
  ASSERT_EQ(target.res_index_code_list_size(), 3);
  EXPECT_EQ(target.res_index_code_list(0), "t");
  EXPECT_EQ(target.res_index_code_list(1), "s1");
  EXPECT_EQ(target.res_index_code_list(2), "s2");
  EXPECT_EQ(target.dev_num(), 1);

  source.set_dev_num(0);
  target.MergeFrom(source);
  EXPECT_EQ(target.dev_num(), 0);
  EXPECT_EQ(target.res_index_code_list_size(), 5);
}

}  // namespace
