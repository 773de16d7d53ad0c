// Picture capture: the worked encodings, the picture settings at field 4 of
// one request and field 3 of the other, and the bytes payloads.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "log_capture.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::LogCapture;
using vorn::testing::ParseHex;
using vorn::testing::UnknownSummary;
using vorn::testing::Wire;

// A row pairs a message's text form with its bytes; the final flag is false where a required field
// is missing. In 0A 04 08 C1 A2 01 the header is field 1 with four bytes, and its varint is 65 +
// 34 * 128 + 16384 = 20801, the id. Field numbers above 15 need two tag bytes: 8A 02 is 10 + 2 *
// 128 = 266 = 33 * 8 + 2, length-delimited field 33, and 90 02 is 272, varint field 34. E8 07 is
// 104 + 7 * 128 = 1000. A negative varint is extended to 64 bits, so -1 takes ten bytes.
const vorn::testing::WireCase kPictureCases[] = {
    {"Settings", "PicInfo", "pic_format: 1 pic_quality: 2 pic_size: 3",
     "08 01 10 02 18 03", true},
    {"SettingsZero", "PicInfo", "pic_format: 0 pic_quality: 0 pic_size: 0",
     "08 00 10 00 18 00", true},
    {"SettingsWithoutSize", "PicInfo", "pic_format: 1 pic_quality: 2",
     "08 01 10 02", false},
    {"Req", "CapturePictureReq",
     R"(cmd { cmd_id: DEVICE_CAPTUREPICTURE_REQ } res_index_code: "1"
        pic_info { pic_format: 1 pic_quality: 2 pic_size: 3 })",
     "0A 04 08 C1 A2 01 12 01 31 22 06 08 01 10 02 18 03", true},
    {"ReqWithoutResIndexCode", "CapturePictureReq",
     R"(cmd { cmd_id: DEVICE_CAPTUREPICTURE_REQ }
        pic_info { pic_format: 1 pic_quality: 2 pic_size: 3 })",
     "0A 04 08 C1 A2 01 22 06 08 01 10 02 18 03", false},
    // A setting missing inside the embedded value makes the request
    // incomplete although its own fields are all there.
    {"ReqSettingsWithoutSize", "CapturePictureReq",
     R"(cmd { cmd_id: DEVICE_CAPTUREPICTURE_REQ } res_index_code: "1"
        pic_info { pic_format: 1 pic_quality: 2 })",
     "0A 04 08 C1 A2 01 12 01 31 22 04 08 01 10 02", false},
    {"ReqEmptySettings", "CapturePictureReq",
     R"(cmd { cmd_id: DEVICE_CAPTUREPICTURE_REQ } res_index_code: "1"
        pic_info {})",
     "0A 04 08 C1 A2 01 12 01 31 22 00", false},
    {"ExReqEmptyDestination", "CapturePictureExReq",
     R"(cmd { cmd_id: DEVICE_CAPTUREPICTUREEX_REQ } res_index_code: "1"
        pic_info { pic_format: 1 pic_quality: 2 pic_size: 3 } upload_dst: "")",
     "0A 04 08 CD A2 01 12 01 31 1A 06 08 01 10 02 18 03 22 00", true},
    {"ExReqWithoutDestination", "CapturePictureExReq",
     R"(cmd { cmd_id: DEVICE_CAPTUREPICTUREEX_REQ } res_index_code: "1"
        pic_info { pic_format: 1 pic_quality: 2 pic_size: 3 })",
     "0A 04 08 CD A2 01 12 01 31 1A 06 08 01 10 02 18 03", false},
    {"RspPicture", "CapturePictureRsp",
     R"(cmd { cmd_id: DEVICE_CAPTUREPICTURE_RSP } pic_buffer: "\377\330"
        pic_data_size: 2)",
     "0A 04 08 C2 A2 01 8A 02 02 FF D8 90 02 02", true},
    // Bytes may hold zero bytes; the stated size is not compared with them.
    {"RspZeroBytesOtherSize", "CapturePictureRsp",
     R"(cmd { cmd_id: DEVICE_CAPTUREPICTURE_RSP } pic_buffer: "\000\001"
        pic_data_size: 1000)",
     "0A 04 08 C2 A2 01 8A 02 02 00 01 90 02 E8 07", true},
    {"RspNegativeSize", "CapturePictureRsp",
     "cmd { cmd_id: DEVICE_CAPTUREPICTURE_RSP } pic_data_size: -1",
     "0A 04 08 C2 A2 01 90 02 FF FF FF FF FF FF FF FF FF 01", true},
    {"RspHeaderOnly", "CapturePictureRsp",
     "cmd { cmd_id: DEVICE_CAPTUREPICTURE_RSP }", "0A 04 08 C2 A2 01", true},
    {"RspUnderExId", "CapturePictureRsp",
     "cmd { cmd_id: DEVICE_CAPTUREPICTUREEX_RSP }", "0A 04 08 CE A2 01", true},
    {"RspEmpty", "CapturePictureRsp", "", "", false},
    {"ExRspEmptyUrl", "CapturePictureExRsp",
     R"(cmd { cmd_id: DEVICE_CAPTUREPICTUREEX_RSP } upload_url: "")",
     "0A 04 08 CE A2 01 8A 02 00", true},
    {"ExRspWithoutUrl", "CapturePictureExRsp",
     "cmd { cmd_id: DEVICE_CAPTUREPICTUREEX_RSP }", "0A 04 08 CE A2 01", true},
};
VORN_WIRE_CASE_SUITE(PictureWire, kPictureCases);

// CapturePictureReq declares no field 3: one that arrives is kept and
// written back after field 4.
TEST(PictureRequest, UndeclaredFieldThreeIsKeptAndWrittenLast) {
  // Tag 1A is 3 * 8 + 2, a length-delimited field 3, and its length of 0 gives the empty brackets
  // in the summary. It arrives ahead of field 2 to show that arrival order does not decide where
  // it is written.
  const auto m = ParseHex<vorn::CapturePictureReq>(
      "0A 04 08 C1 A2 01 1A 00 12 01 31 22 06 08 01 10 02 18 03");
  EXPECT_TRUE(m.IsInitialized());
  EXPECT_EQ(UnknownSummary(m), "3=[]");
  EXPECT_EQ(Wire(m),
            "0A 04 08 C1 A2 01 12 01 31 22 06 08 01 10 02 18 03 1A 00");
}

// The two requests agree on fields 1 and 2 only.
TEST(PictureRequest, ExtendedAndPlainFormsMisreadEachOther) {
  // Here field 4 is pic_info, so the empty upload_dst (22 00) is taken for settings that are
  // present but hold nothing, and the real settings at field 3 become unknown. Both fields are
  // length-delimited, so nothing in the bytes makes the parse fail.
  const auto plain = ParseHex<vorn::CapturePictureReq>(
      "0A 04 08 CD A2 01 12 01 31 1A 06 08 01 10 02 18 03 22 00");
  EXPECT_TRUE(plain.has_pic_info());
  EXPECT_FALSE(plain.pic_info().has_pic_format());
  EXPECT_EQ(UnknownSummary(plain), "3=[08 01 10 02 18 03]");
  EXPECT_FALSE(plain.IsInitialized());

  // The other way round, the six bytes of the settings at field 4 become the text of upload_dst,
  // and the required pic_info is missing.
  const auto extended = ParseHex<vorn::CapturePictureExReq>(
      "0A 04 08 C1 A2 01 12 01 31 22 06 08 01 10 02 18 03");
  EXPECT_FALSE(extended.has_pic_info());
  EXPECT_EQ(extended.upload_dst(), std::string("\x08\x01\x10\x02\x18\x03", 6));
  EXPECT_FALSE(extended.IsInitialized());
}

// A second pic_info is merged into the first, not put in its place.
TEST(PictureRequest, RepeatedSettingsAreMerged) {
  // The first pic_info carries only pic_format and the second only the other two settings, so
  // neither is complete alone and replacement would lose the format.
  const auto m = ParseHex<vorn::CapturePictureReq>(
      "0A 04 08 C1 A2 01 12 01 31 22 02 08 01 22 04 10 02 18 03");
  EXPECT_EQ(m.pic_info().pic_format(), 1);
  EXPECT_EQ(m.pic_info().pic_quality(), 2);
  EXPECT_EQ(m.pic_info().pic_size(), 3);
  EXPECT_TRUE(m.IsInitialized());
}

TEST(PictureRequest, EmptySettingsObjectCountsAsPresentButIncomplete) {
  vorn::CapturePictureReq m;
  m.mutable_cmd()->set_cmd_id(vorn::DEVICE_CAPTUREPICTURE_REQ);
  m.set_res_index_code("1");
  // Calling the mutable accessor is enough to mark the field as present, even though nothing is
  // set in it.
  m.mutable_pic_info();
  EXPECT_TRUE(m.has_pic_info());
  EXPECT_FALSE(m.IsInitialized());
  // Each missing name carries the path from the outer message, and the names follow field order.
  EXPECT_EQ(m.InitializationErrorString(),
            "pic_info.pic_format, pic_info.pic_quality, pic_info.pic_size");
}

TEST(PictureResponse, SizeUnderOtherWireTypeIsUnknown) {
  // Tag 92 02 is 18 + 2 * 128 = 274 = 34 * 8 + 2, so field 34 arrives length-delimited instead of
  // as the varint tag 90 02. The message stays complete because pic_data_size is optional.
  const char* const kHex = "0A 04 08 C2 A2 01 92 02 01 05";
  const auto m = ParseHex<vorn::CapturePictureRsp>(kHex);
  EXPECT_FALSE(m.has_pic_data_size());
  EXPECT_EQ(UnknownSummary(m), "34=[05]");
  EXPECT_TRUE(m.IsInitialized());
  EXPECT_EQ(Wire(m), kHex);
}

// pic_buffer and upload_url are bytes: no UTF-8 warning either way, while
// the string upload_dst of the request is logged and kept unchanged.
TEST(PictureUtf8, BytesFieldsSkipTheCheckAndStringsAreLogged) {
  LogCapture log;
  vorn::CapturePictureRsp rsp;
  rsp.mutable_cmd()->set_cmd_id(vorn::DEVICE_CAPTUREPICTURE_RSP);
  rsp.set_pic_buffer("\xFF\xD8");
  vorn::CapturePictureExRsp ex_rsp;
  ex_rsp.mutable_cmd()->set_cmd_id(vorn::DEVICE_CAPTUREPICTUREEX_RSP);
  // C0 AF is an overlong form and FF D8 starts with a byte that UTF-8 never uses, so a check on
  // either field would have something to report.
  ex_rsp.set_upload_url("\xC0\xAF");
  for (const google::protobuf::Message* m :
       {static_cast<const google::protobuf::Message*>(&rsp),
        static_cast<const google::protobuf::Message*>(&ex_rsp)}) {
    // New makes an empty message of the same concrete type, which lets one loop send both answers
    // through serialising and parsing.
    std::unique_ptr<google::protobuf::Message> back(m->New());
    ASSERT_TRUE(back->ParseFromString(m->SerializeAsString()));
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  // Only upload_dst is set, so the request is incomplete and has to go through the partial calls.
  vorn::CapturePictureExReq req;
  req.set_upload_dst("\xFF");
  const std::string wire = req.SerializePartialAsString();
  EXPECT_GE(log.Count({"'vorn.CapturePictureExReq.upload_dst'"}), 1);
  // Clearing here makes the next count cover the parse alone, not the lines logged while
  // serialising.
  log.Clear();
  vorn::CapturePictureExReq back;
  ASSERT_TRUE(back.ParsePartialFromString(wire));
  EXPECT_GE(log.Count({"'vorn.CapturePictureExReq.upload_dst'"}), 1);
  EXPECT_EQ(back.upload_dst(), "\xFF");
}

}  // namespace
