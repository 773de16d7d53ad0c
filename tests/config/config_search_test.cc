// The configuration search: open, next result and close, tied by a handle.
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
    {"FindConfigInfosReq_EmptyCondition", "FindConfigInfosReq",
     R"(cmd { cmd_id: DEVICE_FINDCONFIGINFOS_REQ } res_index: "r1"
        query_type: 0 query_condition: "")",
     "0A 04 08 EF A1 01 12 02 72 31 18 00 22 00", true},
    {"FindConfigInfosReq_HeaderWithoutId", "FindConfigInfosReq",
     R"(cmd {} res_index: "r1" query_type: 0 query_condition: "")",
     "0A 00 12 02 72 31 18 00 22 00", false},
    {"FindConfigInfosReq_NoType", "FindConfigInfosReq",
     R"(cmd { cmd_id: DEVICE_FINDCONFIGINFOS_REQ } res_index: "r1"
        query_condition: "q")",
     "0A 04 08 EF A1 01 12 02 72 31 22 01 71", false},
    {"FindConfigInfosRsp_NegativeHandle", "FindConfigInfosRsp",
     "cmd { cmd_id: DEVICE_FINDCONFIGINFOS_RSP } find_handle: -1",
     "0A 04 08 F0 A1 01 10 FF FF FF FF FF FF FF FF FF 01", true},
    {"FindConfigInfosRsp_ZeroHandle", "FindConfigInfosRsp",
     "cmd { cmd_id: DEVICE_FINDCONFIGINFOS_RSP } find_handle: 0",
     "0A 04 08 F0 A1 01 10 00", true},
    {"FindConfigInfosRsp_NoHandle", "FindConfigInfosRsp",
     "cmd { cmd_id: DEVICE_FINDCONFIGINFOS_RSP }", "0A 04 08 F0 A1 01", false},
    {"FindNextConfigInfoReq_Handle", "FindNextConfigInfoReq",
     "cmd { cmd_id: DEVICE_FINDNEXTCONFIGINFO_REQ } find_handle: 7",
     "0A 04 08 F1 A1 01 10 07", true},
    {"FindNextConfigInfoReq_NoHandle", "FindNextConfigInfoReq",
     "cmd { cmd_id: DEVICE_FINDNEXTCONFIGINFO_REQ }", "0A 04 08 F1 A1 01",
     false},
    {"FindNextConfigInfoRsp_NoConfig", "FindNextConfigInfoRsp",
     "cmd { cmd_id: DEVICE_FINDNEXTCONFIGINFO_RSP }", "0A 04 08 F2 A1 01",
     true},
    {"FindNextConfigInfoRsp_EmptyConfig", "FindNextConfigInfoRsp",
     R"(cmd { cmd_id: DEVICE_FINDNEXTCONFIGINFO_RSP } config_xml: "")",
     "0A 04 08 F2 A1 01 8A 02 00", true},
    {"CloseFindConfigInfoReq_Handle", "CloseFindConfigInfoReq",
     "cmd { cmd_id: DEVICE_CLOSEFINDCONFIGINFO_REQ } find_handle: 7",
     "0A 04 08 F3 A1 01 10 07", true},
    {"CloseFindConfigInfoRsp_HeaderOnly", "CloseFindConfigInfoRsp",
     "cmd { cmd_id: DEVICE_CLOSEFINDCONFIGINFO_RSP }", "0A 04 08 F4 A1 01",
     true},
};

VORN_WIRE_CASE_SUITE(ConfigSearchWire, kCases);

// The three messages that carry only the header and the handle.
TEST(ConfigSearch, HandleMessagesShareOneEncoding) {
  const std::string bytes = Unhex("0A 04 08 F1 A1 01 10 07");
  vorn::testing::ExpectReadsAsComplete(bytes, "FindConfigInfosRsp");
  vorn::testing::ExpectReadsAsComplete(bytes, "CloseFindConfigInfoReq");
  vorn::CloseFindConfigInfoReq close;
  ASSERT_TRUE(close.ParseFromString(bytes));
  EXPECT_EQ(close.cmd().cmd_id(), vorn::DEVICE_FINDNEXTCONFIGINFO_REQ);
  EXPECT_EQ(close.find_handle(), 7);
}

TEST(ConfigSearch, RepeatedFieldsKeepTheLastValueAndMergeTheHeader) {
  vorn::FindNextConfigInfoReq m;
  ASSERT_TRUE(
      m.ParseFromString(Unhex("10 07 0A 04 08 F1 A1 01 10 09 0A 02 18 05")));
  EXPECT_EQ(m.find_handle(), 9);
  EXPECT_EQ(m.cmd().cmd_id(), vorn::DEVICE_FINDNEXTCONFIGINFO_REQ);
  EXPECT_EQ(m.cmd().result_code(), 5);
  EXPECT_EQ(Hex(m.SerializeAsString()), "0A 06 08 F1 A1 01 18 05 10 09");
}

TEST(ConfigSearch, MistypedQueryTypeIsKeptAndWrittenLast) {
  vorn::FindConfigInfosReq m;
  ASSERT_TRUE(m.ParsePartialFromString(
      Unhex("0A 04 08 EF A1 01 1A 01 05 12 02 72 31 22 00")));
  EXPECT_FALSE(m.has_query_type());
  EXPECT_FALSE(m.IsInitialized());
  EXPECT_EQ(Hex(m.SerializePartialAsString()),
            "0A 04 08 EF A1 01 12 02 72 31 22 00 1A 01 05");
}

}  // namespace
