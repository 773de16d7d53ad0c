// Extra information of devices and resources, in bulk and one at a time.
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
using ::testing::SizeIs;
using ::vorn::testing::LogCapture;
using ::vorn::testing::ParseHex;
using ::vorn::testing::Wire;

const vorn::testing::WireCase kExtraInfoCases[] = {
    {"SetTwoEntries", "SetDevResExtraInfoReq",
     R"(cmd { cmd_id: DEVICE_SETDEVRES_EXTRAINFO_REQ } opt_type: 1
        extra_info { dev_index: "d1" extra_info: "abc" extra_type: 2 }
        extra_info { res_index: "r9" })",
     "0A 04 08 ED A1 01 10 01 8A 04 0B 0A 02 64 31 1A 03 61 62 63 20 02 "
     "8A 04 04 12 02 72 39",
     true},
    {"SetSingleAllFields", "SetDevResExtraInfoSingleReq",
     R"(cmd { cmd_id: DEVICE_SETDEVRES_EXTRAINFO_REQ } extra_info: "x"
        dev_index: "d1" res_index: "r1" res_s: "s" res_n: -1)",
     "0A 04 08 ED A1 01 12 01 78 8A 02 02 64 31 92 02 02 72 31 9A 02 01 73 "
     "A0 02 FF FF FF FF FF FF FF FF FF 01",
     true},
    {"SetAnswerNegativeResult", "SetDevResExtraInfoRsp",
     "cmd { cmd_id: DEVICE_SETDEVRES_EXTRAINFO_RSP result_code: -1 }",
     "0A 0F 08 EE A1 01 18 FF FF FF FF FF FF FF FF FF 01", true},
    {"EntryEmpty", "DevResExtInfo", "", "", true},
    {"EntryZeroType", "DevResExtInfo", "extra_type: 0", "20 00", true},
    {"SetEmptyEntriesNegativeType", "SetDevResExtraInfoReq",
     R"(cmd { cmd_id: DEVICE_SETDEVRES_EXTRAINFO_REQ } opt_type: -1
        extra_info {} extra_info {})",
     "0A 04 08 ED A1 01 10 FF FF FF FF FF FF FF FF FF 01 8A 04 00 8A 04 00",
     true},
    {"SetWithoutOptType", "SetDevResExtraInfoReq",
     R"(cmd { cmd_id: DEVICE_SETDEVRES_EXTRAINFO_REQ }
        extra_info { dev_index: "d1" })",
     "0A 04 08 ED A1 01 8A 04 04 0A 02 64 31", false},
    {"SetSingleEmptyText", "SetDevResExtraInfoSingleReq",
     R"(cmd { cmd_id: DEVICE_SETDEVRES_EXTRAINFO_REQ } extra_info: "")",
     "0A 04 08 ED A1 01 12 00", true},
    {"SetSingleWithoutText", "SetDevResExtraInfoSingleReq",
     R"(cmd { cmd_id: DEVICE_SETDEVRES_EXTRAINFO_REQ } dev_index: "d1")",
     "0A 04 08 ED A1 01 8A 02 02 64 31", false},
    {"GetAnswerOneEntry", "GetDevResExtraInfoRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVRESEXTIFNO_RSP }
        extra_info { dev_index: "d1" res_index: "r1" extra_info: "" })",
     "0A 03 08 A2 4E 8A 04 0A 0A 02 64 31 12 02 72 31 1A 00", true},
};
VORN_WIRE_CASE_SUITE(ExtraInfoWire, kExtraInfoCases);

TEST(ExtraInfo, ForeignWireTypesAndNumbersStayUnknown) {
  // Field 65 as a varint, and field 4 of an entry length-delimited.
  const auto set = ParseHex<SetDevResExtraInfoReq>(
      "0A 04 08 ED A1 01 88 04 01 10 01 8A 04 05 22 01 02 20 03");
  EXPECT_TRUE(set.IsInitialized());
  ASSERT_EQ(set.extra_info_size(), 1);
  EXPECT_EQ(set.extra_info(0).extra_type(), 3);
  EXPECT_EQ(Wire(set),
            "0A 04 08 ED A1 01 10 01 8A 04 05 20 03 22 01 02 88 04 01");

  const auto entry = ParseHex<DevResExtInfo>("22 01 02 28 05 0A 02 64 31");
  EXPECT_FALSE(entry.has_extra_type());
  EXPECT_EQ(Wire(entry), "0A 02 64 31 22 01 02 28 05");

  // opt_type (key 10) is foreign to the get request.
  const std::string bulk = "0A 04 08 ED A1 01 10 01 8A 04 04 12 02 72 39";
  const auto get = ParseHex<GetDevResExtraInfoReq>(bulk);
  EXPECT_EQ(get.extra_info_size(), 1);
  EXPECT_EQ(get.GetReflection()->GetUnknownFields(get).field_count(), 1);
  EXPECT_EQ(Wire(get), "0A 04 08 ED A1 01 8A 04 04 12 02 72 39 10 01");
}

TEST(ExtraInfo, GetRequestAndAnswerShareTheirBytes) {
  const std::string bytes =
      "0A 03 08 A1 4E 8A 04 04 0A 02 64 31 8A 04 00 8A 04 04 12 02 72 32";
  const auto answer = ParseHex<GetDevResExtraInfoRsp>(bytes);
  ASSERT_EQ(answer.extra_info_size(), 3);
  EXPECT_EQ(answer.extra_info(0).dev_index(), "d1");
  EXPECT_EQ(answer.extra_info(1).ByteSizeLong(), 0u);
  EXPECT_EQ(answer.extra_info(2).res_index(), "r2");
  EXPECT_EQ(Wire(answer), bytes);
  EXPECT_EQ(Wire(ParseHex<GetDevResExtraInfoReq>(Wire(answer))), bytes);
}

// An entry's extra_info, and the single request's, is text: kept as it
// arrives but logged, here under the full name of each field.
TEST(ExtraInfo, NonUtf8TextIsKeptAndLogged) {
  LogCapture log;
  const auto single =
      ParseHex<SetDevResExtraInfoSingleReq>("0A 04 08 ED A1 01 12 02 FF 00");
  EXPECT_EQ(single.extra_info(), std::string("\xFF\0", 2));
  EXPECT_EQ(Wire(single), "0A 04 08 ED A1 01 12 02 FF 00");
  auto lines = log.Take();
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_THAT(lines[0],
              HasSubstr("'vorn.SetDevResExtraInfoSingleReq.extra_info'"));
  EXPECT_THAT(lines[1],
              HasSubstr("'vorn.SetDevResExtraInfoSingleReq.extra_info'"));

  const auto entry = ParseHex<DevResExtInfo>("1A 01 C3");
  EXPECT_EQ(Wire(entry), "1A 01 C3");
  lines = log.Take();
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_THAT(lines[0], HasSubstr("'vorn.DevResExtInfo.extra_info'"));
}

}  // namespace
}  // namespace vorn
