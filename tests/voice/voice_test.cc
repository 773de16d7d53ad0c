// Two-way voice: open, voice data both ways, close.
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
    {"StartVoiceComReq_Resource", "StartVoiceComReq",
     R"(cmd { cmd_id: DEVICE_STARTVOICECOM_REQ } res_index_code: "R")",
     "0A 04 08 F9 A0 01 12 01 52", true},
    {"StartVoiceComReq_EmptyResource", "StartVoiceComReq",
     R"(cmd { cmd_id: DEVICE_STARTVOICECOM_REQ } res_index_code: "")",
     "0A 04 08 F9 A0 01 12 00", true},
    {"StartVoiceComReq_NoResource", "StartVoiceComReq",
     "cmd { cmd_id: DEVICE_STARTVOICECOM_REQ }", "0A 04 08 F9 A0 01", false},
    {"StartVoiceComRsp_HeaderOnly", "StartVoiceComRsp",
     "cmd { cmd_id: DEVICE_STARTVOICECOM_RSP }", "0A 04 08 FA A0 01", true},
    // Empty data and a zero size are present and written.
    {"SendVoiceDataReq_EmptyData", "SendVoiceDataReq",
     R"(cmd { cmd_id: DEVICE_SENDVOICEDATA_REQ } res_index_code: "R"
        voice_data: "" data_size: 0)",
     "0A 04 08 FB A0 01 12 01 52 1A 00 20 00", true},
    // Any bytes, and a size that is not their length.
    {"SendVoiceDataReq_RawBytesOtherSize", "SendVoiceDataReq",
     R"(cmd { cmd_id: DEVICE_SENDVOICEDATA_REQ } res_index_code: "R"
        voice_data: "\000\377\376" data_size: 99)",
     "0A 04 08 FB A0 01 12 01 52 1A 03 00 FF FE 20 63", true},
    {"SendVoiceDataReq_NegativeSize", "SendVoiceDataReq",
     R"(cmd { cmd_id: DEVICE_SENDVOICEDATA_REQ } res_index_code: "R"
        voice_data: "a" data_size: -1)",
     "0A 04 08 FB A0 01 12 01 52 1A 01 61 20 FF FF FF FF FF FF FF FF FF 01",
     true},
    {"SendVoiceDataReq_NoData", "SendVoiceDataReq",
     R"(cmd { cmd_id: DEVICE_SENDVOICEDATA_REQ } res_index_code: "R"
        data_size: 0)",
     "0A 04 08 FB A0 01 12 01 52 20 00", false},
    {"SendVoiceDataRsp_HeaderOnly", "SendVoiceDataRsp",
     "cmd { cmd_id: DEVICE_SENDVOICEDATA_RSP }", "0A 04 08 FC A0 01", true},
    {"StopVoiceComReq_Resource", "StopVoiceComReq",
     R"(cmd { cmd_id: DEVICE_STOPVOICECOM_REQ } res_index_code: "R")",
     "0A 04 08 FD A0 01 12 01 52", true},
    {"StopVoiceComRsp_HeaderOnly", "StopVoiceComRsp",
     "cmd { cmd_id: DEVICE_STOPVOICECOM_RSP }", "0A 04 08 FE A0 01", true},
    {"VoiceDataCBReq_NegativeType", "VoiceDataCBReq",
     R"(cmd { cmd_id: DEVICE_VOICEDATACB_REQ } res_index_code: "R"
        voice_data: "\001" data_size: 0 voice_type: -1)",
     "0A 04 08 8D FA 01 12 01 52 1A 01 01 20 00 28 FF FF FF FF FF FF FF FF FF "
     "01",
     true},
    {"VoiceDataCBReq_NoType", "VoiceDataCBReq",
     R"(cmd { cmd_id: DEVICE_VOICEDATACB_REQ } res_index_code: "R"
        voice_data: "" data_size: 0)",
     "0A 04 08 8D FA 01 12 01 52 1A 00 20 00", false},
    {"VoiceDataCBRsp_HeaderOnly", "VoiceDataCBRsp",
     "cmd { cmd_id: DEVICE_VOICEDATACB_RSP }", "0A 04 08 8E FA 01", true},
    {"VoiceDataCBRsp_EmptyHeader", "VoiceDataCBRsp", "cmd {}", "0A 00", false},
};

VORN_WIRE_CASE_SUITE(VoiceWire, kCases);

TEST(Voice, ResponsesShareOneEncoding) {
  const std::string bytes = Unhex("0A 04 08 FA A0 01");
  for (const char* type : {"StartVoiceComRsp", "SendVoiceDataRsp",
                           "StopVoiceComRsp", "VoiceDataCBRsp"}) {
    vorn::testing::ExpectReadsAsComplete(bytes, type);
  }
}

// The callback is the send request plus voice_type at 5.
TEST(Voice, CallbackAndSendRequestShareTheirFirstFourFields) {
  const std::string callback =
      Unhex("0A 04 08 8D FA 01 12 01 52 1A 02 00 FF 20 02 28 01");
  vorn::SendVoiceDataReq send;
  ASSERT_TRUE(send.ParseFromString(callback));
  EXPECT_EQ(send.voice_data(), std::string("\0\xFF", 2));
  EXPECT_EQ(send.data_size(), 2);
  ASSERT_EQ(send.unknown_fields().field_count(), 1);
  EXPECT_EQ(send.unknown_fields().field(0).number(), 5);
  EXPECT_EQ(Hex(send.SerializeAsString()), Hex(callback));

  vorn::VoiceDataCBReq back;
  ASSERT_TRUE(back.ParsePartialFromString(
      Unhex("0A 04 08 FB A0 01 12 01 52 1A 00 20 00")));
  EXPECT_FALSE(back.has_voice_type());
  EXPECT_FALSE(back.IsInitialized());
}

TEST(Voice, DataIsReplacedNeverJoined) {
  // Out of number order, voice_data twice: the later block wins.
  vorn::SendVoiceDataReq m;
  ASSERT_TRUE(m.ParseFromString(
      Unhex("0A 04 08 FB A0 01 20 02 1A 01 41 12 01 52 1A 02 42 43")));
  EXPECT_EQ(m.voice_data(), "BC");
  EXPECT_EQ(Hex(m.SerializeAsString()),
            "0A 04 08 FB A0 01 12 01 52 1A 02 42 43 20 02");

  vorn::SendVoiceDataReq source;
  source.set_voice_data("D");
  source.set_data_size(1);
  m.MergeFrom(source);
  EXPECT_EQ(m.voice_data(), "D");
  EXPECT_EQ(m.data_size(), 1);
  EXPECT_EQ(m.res_index_code(), "R");
}

TEST(Voice, SizeSentLengthDelimitedStaysUnset) {
  vorn::SendVoiceDataReq m;
  ASSERT_TRUE(m.ParsePartialFromString(
      Unhex("0A 04 08 FB A0 01 12 01 52 22 01 05 1A 00")));
  EXPECT_FALSE(m.has_data_size());
  EXPECT_FALSE(m.IsInitialized());
  EXPECT_EQ(Hex(m.SerializePartialAsString()),
            "0A 04 08 FB A0 01 12 01 52 1A 00 22 01 05");
}

TEST(Voice, TruncatedInputFailsAndKeepsWhatWasRead) {
  vorn::SendVoiceDataReq m;
  EXPECT_FALSE(m.ParsePartialFromString(
      Unhex("0A 04 08 FB A0 01 12 01 52 1A 05 00 01")));
  EXPECT_EQ(m.res_index_code(), "R");
  EXPECT_FALSE(m.has_data_size());
}

}  // namespace
