// Switching the configuration callback on, and the configuration and list
// configuration callbacks with their answers.
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::FromText;
using vorn::testing::Hex;
using vorn::testing::Unhex;
using vorn::testing::WireCase;

const WireCase kCases[] = {
    {"SetDevConfigCallBackReq_HeaderOnly", "SetDevConfigCallBackReq",
     "cmd { cmd_id: DEVICE_SETDEVCONFIGCALLBACK_REQ }", "0A 04 08 E7 A1 01",
     true},
    {"SetDevConfigCallBackReq_Nothing", "SetDevConfigCallBackReq", "", "",
     false},
    {"SetDevConfigCallBackRsp_HeaderOnly", "SetDevConfigCallBackRsp",
     "cmd { cmd_id: DEVICE_SETDEVCONFIGCALLBACK_RSP }", "0A 04 08 E8 A1 01",
     true},
    {"DevConfigCBReq_EmptyInfo", "DevConfigCBReq",
     R"(cmd { cmd_id: DEVICE_DEVCONFIGCB_REQ } index_code: "a" ret_info_xml: "")",
     "0A 04 08 87 FA 01 12 01 61 1A 00", true},
    {"DevConfigCBReq_NoInfo", "DevConfigCBReq",
     R"(cmd { cmd_id: DEVICE_DEVCONFIGCB_REQ } index_code: "a")",
     "0A 04 08 87 FA 01 12 01 61", false},
    {"DevConfigCBRsp_HeaderOnly", "DevConfigCBRsp",
     "cmd { cmd_id: DEVICE_DEVCONFIGCB_RSP }", "0A 04 08 88 FA 01", true},
    {"DevConfigCBRsp_EmptyHeader", "DevConfigCBRsp", "cmd {}", "0A 00", false},
    {"GetDevListConfigCBReq_Config", "GetDevListConfigCBReq",
     R"(cmd { cmd_id: DEVICE_GETDEVLISTCONFIGCB_REQ } index_code: "a"
        sub_info: "b" config_info_xml: "")",
     "0A 04 08 89 FA 01 12 01 61 1A 01 62 22 00", true},
    {"GetDevListConfigCBReq_NoSubInfo", "GetDevListConfigCBReq",
     R"(cmd { cmd_id: DEVICE_GETDEVLISTCONFIGCB_REQ } index_code: "a"
        config_info_xml: "c")",
     "0A 04 08 89 FA 01 12 01 61 22 01 63", false},
    {"GetDevListConfigCBRsp_HeaderOnly", "GetDevListConfigCBRsp",
     "cmd { cmd_id: DEVICE_GETDEVLISTCONFIGCB_RSP }", "0A 04 08 8A FA 01",
     true},
    // set_ret stands between the strings 3 and 5 and is written when 0.
    {"SetDevListConfigCBReq_ZeroResult", "SetDevListConfigCBReq",
     R"(cmd { cmd_id: DEVICE_SETDEVLISTCONFIGCB_REQ } index_code: "a"
        sub_info: "b" set_ret: 0 ret_desc: "")",
     "0A 04 08 8B FA 01 12 01 61 1A 01 62 20 00 2A 00", true},
    {"SetDevListConfigCBReq_NegativeResult", "SetDevListConfigCBReq",
     R"(cmd { cmd_id: DEVICE_SETDEVLISTCONFIGCB_REQ } index_code: "a"
        sub_info: "b" set_ret: -1 ret_desc: "")",
     "0A 04 08 8B FA 01 12 01 61 1A 01 62 20 FF FF FF FF FF FF FF FF FF 01 "
     "2A 00",
     true},
    {"SetDevListConfigCBReq_NoResult", "SetDevListConfigCBReq",
     R"(cmd { cmd_id: DEVICE_SETDEVLISTCONFIGCB_REQ } index_code: "a"
        sub_info: "b" ret_desc: "")",
     "0A 04 08 8B FA 01 12 01 61 1A 01 62 2A 00", false},
    {"SetDevListConfigCBReq_NoDescription", "SetDevListConfigCBReq",
     R"(cmd { cmd_id: DEVICE_SETDEVLISTCONFIGCB_REQ } index_code: "a"
        sub_info: "b" set_ret: 1)",
     "0A 04 08 8B FA 01 12 01 61 1A 01 62 20 01", false},
    {"SetDevListConfigCBRsp_HeaderOnly", "SetDevListConfigCBRsp",
     "cmd { cmd_id: DEVICE_SETDEVLISTCONFIGCB_RSP }", "0A 04 08 8C FA 01",
     true},
};

VORN_WIRE_CASE_SUITE(ConfigCallbackWire, kCases);

// The switch-on request and the four answers carry the header alone: only
// its cmd_id tells them apart.
TEST(ConfigCallbacks, HeaderOnlyMessagesReadAsOneAnother) {
  const struct {
    const char* type;
    const char* cmd_id;
  } kHeaderOnly[] = {
      {"SetDevConfigCallBackReq", "DEVICE_SETDEVCONFIGCALLBACK_REQ"},
      {"SetDevConfigCallBackRsp", "DEVICE_SETDEVCONFIGCALLBACK_RSP"},
      {"DevConfigCBRsp", "DEVICE_DEVCONFIGCB_RSP"},
      {"GetDevListConfigCBRsp", "DEVICE_GETDEVLISTCONFIGCB_RSP"},
      {"SetDevListConfigCBRsp", "DEVICE_SETDEVLISTCONFIGCB_RSP"},
  };
  for (const auto& from : kHeaderOnly) {
    const auto m =
        FromText(from.type, std::string("cmd { cmd_id: ") + from.cmd_id + " }");
    ASSERT_NE(m, nullptr);
    const std::string bytes = m->SerializeAsString();
    for (const auto& to : kHeaderOnly) {
      vorn::testing::ExpectReadsAsComplete(bytes, to.type);
    }
  }
}

// Field 4 is a string in the read callback and a number in the write
// callback: each lands among the other's unknown fields.
TEST(ConfigCallbacks, ListCallbacksDoNotReadAsEachOther) {
  const std::string get_bytes =
      Unhex("0A 04 08 89 FA 01 12 01 61 1A 01 62 22 01 63");
  vorn::SetDevListConfigCBReq set;
  EXPECT_FALSE(set.ParseFromString(get_bytes));
  ASSERT_TRUE(set.ParsePartialFromString(get_bytes));
  EXPECT_EQ(set.index_code(), "a");
  EXPECT_EQ(set.sub_info(), "b");
  EXPECT_FALSE(set.has_set_ret());
  EXPECT_FALSE(set.has_ret_desc());
  EXPECT_FALSE(set.IsInitialized());
  ASSERT_EQ(set.unknown_fields().field_count(), 1);
  EXPECT_EQ(set.unknown_fields().field(0).number(), 4);
  EXPECT_EQ(set.unknown_fields().field(0).type(),
            google::protobuf::UnknownField::TYPE_LENGTH_DELIMITED);
  EXPECT_EQ(Hex(set.SerializePartialAsString()), Hex(get_bytes));

  const std::string set_bytes =
      Unhex("0A 04 08 8B FA 01 12 01 61 1A 01 62 20 00 2A 00");
  vorn::GetDevListConfigCBReq get;
  ASSERT_TRUE(get.ParsePartialFromString(set_bytes));
  EXPECT_FALSE(get.has_config_info_xml());
  EXPECT_FALSE(get.IsInitialized());
  ASSERT_EQ(get.unknown_fields().field_count(), 2);
  EXPECT_EQ(get.unknown_fields().field(0).type(),
            google::protobuf::UnknownField::TYPE_VARINT);
  EXPECT_EQ(get.unknown_fields().field(1).number(), 5);
  EXPECT_EQ(Hex(get.SerializePartialAsString()), Hex(set_bytes));

  // set_ret sent length-delimited stays unset and is written after the
  // known fields.
  ASSERT_TRUE(set.ParsePartialFromString(
      Unhex("0A 04 08 8B FA 01 12 01 61 1A 01 62 22 01 00 2A 00")));
  EXPECT_FALSE(set.has_set_ret());
  EXPECT_FALSE(set.IsInitialized());
  EXPECT_EQ(Hex(set.SerializePartialAsString()),
            "0A 04 08 8B FA 01 12 01 61 1A 01 62 2A 00 22 01 00");
}

}  // namespace
