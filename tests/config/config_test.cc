// Reading and writing device configuration, singly and in lists, and the
// on-screen-display text.
#include <string>

#include <gmock/gmock.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "log_capture.h"
#include "wire_case.h"

namespace {

using ::testing::HasSubstr;
using vorn::testing::FatalText;
using vorn::testing::Hex;
using vorn::testing::Unhex;
using vorn::testing::WireCase;

const WireCase kCases[] = {
    // config_xml is required at 2 in the requests, optional at 35 in the
    // single read's response.
    {"GetDevConfigReq_EmptyConfig", "GetDevConfigReq",
     R"(cmd { cmd_id: DEVICE_GETDEVCONFIG_REQ } config_xml: "")",
     "0A 04 08 DD A1 01 12 00", true},
    {"GetDevConfigReq_NoConfig", "GetDevConfigReq",
     "cmd { cmd_id: DEVICE_GETDEVCONFIG_REQ }", "0A 04 08 DD A1 01", false},
    {"GetDevConfigReq_Target", "GetDevConfigReq",
     R"(cmd { cmd_id: DEVICE_GETDEVCONFIG_REQ } config_xml: "<c/>"
        index_code: "i1" sub_info: "s")",
     "0A 04 08 DD A1 01 12 04 3C 63 2F 3E 8A 02 02 69 31 92 02 01 73", true},
    {"GetDevConfigRsp_HeaderOnly", "GetDevConfigRsp",
     "cmd { cmd_id: DEVICE_GETDEVCONFIG_RSP }", "0A 04 08 DE A1 01", true},
    {"GetDevConfigRsp_Config", "GetDevConfigRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVCONFIG_RSP } index_code: "i1"
        sub_info: "s" config_xml: "<c/>")",
     "0A 04 08 DE A1 01 8A 02 02 69 31 92 02 01 73 9A 02 04 3C 63 2F 3E", true},
    {"GetDevConfigRsp_EmptyConfig", "GetDevConfigRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVCONFIG_RSP } config_xml: "")",
     "0A 04 08 DE A1 01 9A 02 00", true},
    {"SetDevConfigReq_Target", "SetDevConfigReq",
     R"(cmd { cmd_id: DEVICE_SETDEVCONFIG_REQ } config_xml: "" index_code: "i1")",
     "0A 04 08 E1 A1 01 12 00 8A 02 02 69 31", true},
    {"SetDevConfigReq_NoConfig", "SetDevConfigReq",
     R"(cmd { cmd_id: DEVICE_SETDEVCONFIG_REQ } sub_info: "s")",
     "0A 04 08 E1 A1 01 92 02 01 73", false},
    // Every element of 65 before those of 66, whatever the order of adding.
    {"GetDevListConfigReq_TwoLists", "GetDevListConfigReq",
     R"(cmd { cmd_id: DEVICE_GETDEVLISTCONFIG_REQ } config_xml: ""
        sub_info_list: "x" index_code_list: "a" index_code_list: "b")",
     "0A 04 08 DF A1 01 12 00 8A 04 01 61 8A 04 01 62 92 04 01 78", true},
    {"GetDevListConfigReq_EmptyLists", "GetDevListConfigReq",
     R"(cmd { cmd_id: DEVICE_GETDEVLISTCONFIG_REQ } config_xml: "")",
     "0A 04 08 DF A1 01 12 00", true},
    {"GetDevListConfigReq_EmptyElement", "GetDevListConfigReq",
     R"(cmd { cmd_id: DEVICE_GETDEVLISTCONFIG_REQ } config_xml: ""
        index_code_list: "" sub_info_list: "")",
     "0A 04 08 DF A1 01 12 00 8A 04 00 92 04 00", true},
    {"SetDevListConfigReq_TwoLists", "SetDevListConfigReq",
     R"(cmd { cmd_id: DEVICE_SETDEVLISTCONFIG_REQ } config_xml: "<c/>"
        index_code_list: "a" sub_info_list: "x" sub_info_list: "y")",
     "0A 04 08 E3 A1 01 12 04 3C 63 2F 3E 8A 04 01 61 92 04 01 78 92 04 01 79",
     true},
    {"SetDevListConfigReq_NoConfig", "SetDevListConfigReq",
     R"(cmd { cmd_id: DEVICE_SETDEVLISTCONFIG_REQ } index_code_list: "a")",
     "0A 04 08 E3 A1 01 8A 04 01 61", false},
    {"GetDevListConfigRsp_HeaderOnly", "GetDevListConfigRsp",
     "cmd { cmd_id: DEVICE_GETDEVLISTCONFIG_RSP }", "0A 04 08 E0 A1 01", true},
    {"GetDevListConfigRsp_EmptyHeader", "GetDevListConfigRsp", "cmd {}",
     "0A 00", false},
    {"SetDevConfigRsp_HeaderOnly", "SetDevConfigRsp",
     "cmd { cmd_id: DEVICE_SETDEVCONFIG_RSP }", "0A 04 08 E2 A1 01", true},
    // The outcome travels in the header; an error entry needs its code.
    {"SetDevConfigRsp_ErrorWithCode", "SetDevConfigRsp",
     R"(cmd { cmd_id: DEVICE_SETDEVCONFIG_RSP result_code: -1
              error_list { error_code: 5 error_string: "e" } })",
     "0A 16 08 E2 A1 01 18 FF FF FF FF FF FF FF FF FF 01 2A 05 08 05 12 01 65",
     true},
    {"SetDevConfigRsp_ErrorWithoutCode", "SetDevConfigRsp",
     R"(cmd { cmd_id: DEVICE_SETDEVCONFIG_RSP result_code: -1
              error_list { error_string: "e" } })",
     "0A 14 08 E2 A1 01 18 FF FF FF FF FF FF FF FF FF 01 2A 03 12 01 65",
     false},
    {"SetDevListConfigRsp_HeaderOnly", "SetDevListConfigRsp",
     "cmd { cmd_id: DEVICE_SETDEVLISTCONFIG_RSP }", "0A 04 08 E4 A1 01", true},
    // The display exchange has no identifier of its own; any defined value
    // is accepted in its header.
    {"SetOSDConfigReq_ZeroX", "SetOSDConfigReq",
     R"(cmd { cmd_id: DEVICE_SETDEVCONFIG_REQ } res_index_code: "r"
        OSD_msg: "hi" x: 0 y: 5)",
     "0A 04 08 E1 A1 01 12 01 72 1A 02 68 69 20 00 28 05", true},
    {"SetOSDConfigReq_NegativeX", "SetOSDConfigReq",
     R"(cmd { cmd_id: DEVICE_SETDEVCONFIG_REQ } res_index_code: "r"
        OSD_msg: "" x: -1 y: 0)",
     "0A 04 08 E1 A1 01 12 01 72 1A 00 20 FF FF FF FF FF FF FF FF FF 01 28 00",
     true},
    {"SetOSDConfigReq_NoY", "SetOSDConfigReq",
     R"(cmd { cmd_id: DEVICE_SETDEVCONFIG_REQ } res_index_code: "r"
        OSD_msg: "hi" x: 0)",
     "0A 04 08 E1 A1 01 12 01 72 1A 02 68 69 20 00", false},
    {"SetOSDConfigReq_NoText", "SetOSDConfigReq",
     R"(cmd { cmd_id: DEVICE_SETDEVCONFIG_REQ } res_index_code: "r" x: 1 y: 2)",
     "0A 04 08 E1 A1 01 12 01 72 20 01 28 02", false},
    {"SetOSDConfigRsp_HeaderOnly", "SetOSDConfigRsp",
     "cmd { cmd_id: DEVICE_SETDEVCONFIG_RSP }", "0A 04 08 E2 A1 01", true},
};

VORN_WIRE_CASE_SUITE(ConfigReadWriteWire, kCases);

// The same name under another number: the request's config_xml (2) is an
// unknown field to the response (35), and the other way about; index_code
// and sub_info are 33 and 34 in both.
TEST(ConfigReadWrite, SingleReadRequestAndResponseSwapBytes) {
  vorn::GetDevConfigRsp rsp;
  ASSERT_TRUE(rsp.ParseFromString(
      Unhex("0A 04 08 DD A1 01 12 04 3C 63 2F 3E 8A 02 02 69 31 92 02 01 73")));
  EXPECT_FALSE(rsp.has_config_xml());
  EXPECT_EQ(rsp.index_code(), "i1");
  EXPECT_EQ(rsp.sub_info(), "s");
  ASSERT_EQ(rsp.unknown_fields().field_count(), 1);
  EXPECT_EQ(rsp.unknown_fields().field(0).number(), 2);
  // Known fields first, the kept field after them.
  EXPECT_EQ(Hex(rsp.SerializeAsString()),
            "0A 04 08 DD A1 01 8A 02 02 69 31 92 02 01 73 12 04 3C 63 2F 3E");

  const std::string rsp_bytes = Unhex("0A 04 08 DE A1 01 9A 02 01 63");
  vorn::GetDevConfigReq req;
  EXPECT_FALSE(req.ParseFromString(rsp_bytes));
  ASSERT_TRUE(req.ParsePartialFromString(rsp_bytes));
  EXPECT_FALSE(req.has_config_xml());
  EXPECT_FALSE(req.IsInitialized());
  ASSERT_EQ(req.unknown_fields().field_count(), 1);
  EXPECT_EQ(req.unknown_fields().field(0).number(), 35);
  EXPECT_EQ(Hex(req.SerializePartialAsString()), Hex(rsp_bytes));
}

TEST(ConfigReadWrite, InterleavedListElementsKeepTheirOwnOrder) {
  vorn::SetDevListConfigReq m;
  ASSERT_TRUE(m.ParseFromString(
      Unhex("0A 04 08 E3 A1 01 92 04 01 78 8A 04 01 61 12 00 92 04 01 79 "
            "8A 04 01 62")));
  ASSERT_EQ(m.index_code_list_size(), 2);
  EXPECT_EQ(m.index_code_list(0), "a");
  EXPECT_EQ(m.index_code_list(1), "b");
  ASSERT_EQ(m.sub_info_list_size(), 2);
  EXPECT_EQ(m.sub_info_list(0), "x");
  EXPECT_EQ(m.sub_info_list(1), "y");
  EXPECT_EQ(Hex(m.SerializeAsString()),
            "0A 04 08 E3 A1 01 12 00 8A 04 01 61 8A 04 01 62 92 04 01 78 "
            "92 04 01 79");

  // Merging appends both lists, the target's elements first.
  vorn::SetDevListConfigReq target;
  target.add_index_code_list("t");
  target.MergeFrom(m);
  ASSERT_EQ(target.index_code_list_size(), 3);
  EXPECT_EQ(target.index_code_list(0), "t");
  EXPECT_EQ(target.index_code_list(2), "b");
  EXPECT_EQ(target.sub_info_list_size(), 2);
  EXPECT_TRUE(target.has_config_xml());
}

TEST(ConfigReadWrite, MistypedAndUndeclaredFieldsAreKeptAndWrittenLast) {
  // x as a length-delimited field 4: x stays unset.
  vorn::SetOSDConfigReq osd;
  ASSERT_TRUE(osd.ParsePartialFromString(
      Unhex("0A 04 08 E1 A1 01 12 01 72 22 01 00 1A 02 68 69 28 05")));
  EXPECT_FALSE(osd.has_x());
  EXPECT_TRUE(osd.has_y());
  EXPECT_FALSE(osd.IsInitialized());
  EXPECT_EQ(Hex(osd.SerializePartialAsString()),
            "0A 04 08 E1 A1 01 12 01 72 1A 02 68 69 28 05 22 01 00");

  // A second list at 66 is declared only by the two list requests.
  vorn::GetDevConfigReq req;
  ASSERT_TRUE(
      req.ParseFromString(Unhex("0A 04 08 DD A1 01 92 04 01 78 12 00")));
  ASSERT_EQ(req.unknown_fields().field_count(), 1);
  EXPECT_EQ(req.unknown_fields().field(0).number(), 66);
  EXPECT_EQ(Hex(req.SerializeAsString()),
            "0A 04 08 DD A1 01 12 00 92 04 01 78");
}

TEST(ConfigReadWrite, TruncatedInputFailsAndKeepsWhatWasRead) {
  vorn::GetDevConfigReq m;
  EXPECT_FALSE(m.ParsePartialFromString(Unhex("0A 04 08 DD A1 01 12 05 61")));
  EXPECT_EQ(m.cmd().cmd_id(), vorn::DEVICE_GETDEVCONFIG_REQ);
}

TEST(ConfigReadWrite, ListIndexOutsideTheListIsFatal) {
  vorn::GetDevListConfigReq m;
  m.add_index_code_list("a");
  EXPECT_THAT(FatalText([&] { (void)m.index_code_list(1); }),
              HasSubstr("CHECK failed: (index) < ("));
  EXPECT_THAT(FatalText([&] { (void)m.sub_info_list(-1); }),
              HasSubstr("CHECK failed: (index) >= (0)"));
  EXPECT_THAT(FatalText([&] { (void)m.sub_info_list(0); }),
              HasSubstr("CHECK failed: (index)"));
}

TEST(ConfigReadWrite, MergingIntoItselfIsFatalCopyingIsANoOp) {
  vorn::SetDevListConfigReq m;
  m.mutable_cmd()->set_cmd_id(vorn::DEVICE_SETDEVLISTCONFIG_REQ);
  m.add_index_code_list("a");
  EXPECT_THAT(FatalText([&] { m.MergeFrom(m); }),
              HasSubstr("CHECK failed: (&from) != ("));
  google::protobuf::Message& as_message = m;
  EXPECT_THAT(FatalText([&] { as_message.MergeFrom(as_message); }),
              HasSubstr("CHECK failed: (&from) != ("));
  m.CopyFrom(m);
  EXPECT_EQ(m.index_code_list_size(), 1);
  EXPECT_EQ(m.cmd().cmd_id(), vorn::DEVICE_SETDEVLISTCONFIG_REQ);
}

}  // namespace
