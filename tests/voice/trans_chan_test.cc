// The transparent serial channel: open, send, close, and the data callback.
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
    {"StartTransChanReq_NegativePort", "StartTransChanReq",
     R"(cmd { cmd_id: DEVICE_STARTTRANSCHAN_REQ } index_code: "d1"
        serial_port: -1)",
     "0A 04 08 FF A0 01 12 02 64 31 18 FF FF FF FF FF FF FF FF FF 01", true},
    {"StartTransChanReq_NoPort", "StartTransChanReq",
     R"(cmd { cmd_id: DEVICE_STARTTRANSCHAN_REQ } index_code: "d1")",
     "0A 04 08 FF A0 01 12 02 64 31", false},
    {"StartTransChanRsp_HeaderOnly", "StartTransChanRsp",
     "cmd { cmd_id: DEVICE_STARTTRANSCHAN_RSP }", "0A 04 08 80 A1 01", true},
    {"SendTransDataReq_EmptyData", "SendTransDataReq",
     R"(cmd { cmd_id: DEVICE_SENDTRANSDATA_REQ } res_index_code: "r"
        send_data: "")",
     "0A 04 08 81 A1 01 12 01 72 1A 00", true},
    {"SendTransDataReq_NoData", "SendTransDataReq",
     R"(cmd { cmd_id: DEVICE_SENDTRANSDATA_REQ } res_index_code: "r")",
     "0A 04 08 81 A1 01 12 01 72", false},
    // Two above its request.
    {"SendTransDataRsp_HeaderOnly", "SendTransDataRsp",
     "cmd { cmd_id: DEVICE_SENDTRANSDATA_RSP }", "0A 04 08 83 A1 01", true},
    {"StopTransChanReq_Target", "StopTransChanReq",
     R"(cmd { cmd_id: DEVICE_STOPTRANSCHAN_REQ } index_code: "d1")",
     "0A 04 08 84 A1 01 12 02 64 31", true},
    {"StopTransChanRsp_HeaderOnly", "StopTransChanRsp",
     "cmd { cmd_id: DEVICE_STOPTRANSCHAN_RSP }", "0A 04 08 85 A1 01", true},
    {"TransDataCBReq_OtherSize", "TransDataCBReq",
     R"(cmd { cmd_id: DEVICE_TRANSDATACB_REQ } index_code: "d1"
        trans_data: "abc" data_size: 10)",
     "0A 04 08 8F FA 01 12 02 64 31 1A 03 61 62 63 20 0A", true},
    {"TransDataCBReq_NoSize", "TransDataCBReq",
     R"(cmd { cmd_id: DEVICE_TRANSDATACB_REQ } index_code: "d1"
        trans_data: "abc")",
     "0A 04 08 8F FA 01 12 02 64 31 1A 03 61 62 63", false},
    {"TransDataCBRsp_HeaderOnly", "TransDataCBRsp",
     "cmd { cmd_id: DEVICE_TRANSDATACB_RSP }", "0A 04 08 90 FA 01", true},
};

VORN_WIRE_CASE_SUITE(TransChanWire, kCases);

// 20610, between the send request and its response, is no command
// identifier: the header keeps it as an unknown field and is incomplete.
TEST(TransChan, UndefinedIdentifierIsKeptInTheHeader) {
  const std::string bytes = Unhex("0A 04 08 82 A1 01");
  vorn::SendTransDataRsp m;
  EXPECT_FALSE(m.ParseFromString(bytes));
  ASSERT_TRUE(m.ParsePartialFromString(bytes));
  EXPECT_TRUE(m.has_cmd());
  EXPECT_FALSE(m.cmd().has_cmd_id());
  EXPECT_FALSE(m.IsInitialized());
  const auto& unknown = m.cmd().unknown_fields();
  ASSERT_EQ(unknown.field_count(), 1);
  EXPECT_EQ(unknown.field(0).number(), 1);
  EXPECT_EQ(unknown.field(0).varint(), 20610u);
  EXPECT_EQ(Hex(m.SerializePartialAsString()), Hex(bytes));
}

TEST(TransChan, PortSentLengthDelimitedIsKeptAside) {
  vorn::StartTransChanReq m;
  const std::string mistyped = "0A 04 08 FF A0 01 12 02 64 31 1A 01 03";
  ASSERT_TRUE(m.ParsePartialFromString(Unhex(mistyped)));
  EXPECT_FALSE(m.has_serial_port());
  EXPECT_FALSE(m.IsInitialized());

  // Arriving with its own wire type as well, it is set.
  ASSERT_TRUE(m.ParseFromString(Unhex(mistyped + " 18 03")));
  EXPECT_EQ(m.serial_port(), 3);
  EXPECT_EQ(m.unknown_fields().field_count(), 1);
  EXPECT_EQ(Hex(m.SerializeAsString()),
            "0A 04 08 FF A0 01 12 02 64 31 18 03 1A 01 03");
}

}  // namespace
