// Device lists in first and extended form: load, update, modify, query.
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "wire_case.h"

namespace vorn {
namespace {

using ::vorn::testing::ParseHex;
using ::vorn::testing::Wire;

const vorn::testing::WireCase kListCases[] = {
    {"QueryHeaderOnly", "QueryDeviceListReq",
     "cmd { cmd_id: DEVICE_QUERYDEVICELIST_REQ }", "0A 03 08 95 4E", true},
    {"InputOneDevice", "InputDeviceListReq",
     R"(cmd { cmd_id: DEVICE_INPUTDEVICELIST_REQ } input_type: 1
        dev_list { dev_index: "d1" dev_type: "ipc" conn_url: "u" })",
     "0A 03 08 91 4E 10 01 8A 04 0C 0A 02 64 31 12 03 69 70 63 1A 01 75", true},
    {"InputNegativeType", "InputDeviceListReq",
     R"(cmd { cmd_id: DEVICE_INPUTDEVICELIST_REQ } input_type: -1
        dev_list { dev_index: "d1" dev_type: "ipc" conn_url: "u" })",
     "0A 03 08 91 4E 10 FF FF FF FF FF FF FF FF FF 01 "
     "8A 04 0C 0A 02 64 31 12 03 69 70 63 1A 01 75",
     true},
    {"InputEmptyList", "InputDeviceListReq",
     "cmd { cmd_id: DEVICE_INPUTDEVICELIST_REQ } input_type: 0",
     "0A 03 08 91 4E 10 00", true},
    {"InputDeviceWithoutUrl", "InputDeviceListReq",
     R"(cmd { cmd_id: DEVICE_INPUTDEVICELIST_REQ } input_type: 1
        dev_list { dev_index: "d1" dev_type: "ipc" })",
     "0A 03 08 91 4E 10 01 8A 04 09 0A 02 64 31 12 03 69 70 63", false},
    {"UpdateOneResource", "UpdateDevResListReq",
     R"(cmd { cmd_id: DEVICE_UPDATEDEVRESLIST_REQ } dev_index: "d1"
        res_list { res_index: "r1" dev_index: "d1" physical_id: "p1"
                   res_name: "cam1" })",
     "0A 03 08 93 4E 12 02 64 31 8A 04 13 0A 02 72 31 12 02 64 31 1A 02 70 31 "
     "8A 02 04 63 61 6D 31",
     true},
    // The library does not tie an entry's dev_index to the request's.
    {"UpdateResourceOfOtherDevice", "UpdateDevResListReq",
     R"(cmd { cmd_id: DEVICE_UPDATEDEVRESLIST_REQ } dev_index: "d1"
        res_list { res_index: "r1" dev_index: "d9" physical_id: "" })",
     "0A 03 08 93 4E 12 02 64 31 8A 04 0A 0A 02 72 31 12 02 64 39 1A 00", true},
    {"UpdateWithoutDevIndex", "UpdateDevResListReq",
     "cmd { cmd_id: DEVICE_UPDATEDEVRESLIST_REQ }", "0A 03 08 93 4E", false},
    {"QueryAnswerTwoDevices", "QueryDeviceListRsp",
     R"(cmd { cmd_id: DEVICE_QUERYDEVICELIST_RSP }
        dev_list { dev_index: "d1" dev_type: "ipc" conn_url: "u" }
        dev_list { dev_index: "d2" dev_type: "ipc" conn_url: "u" })",
     "0A 03 08 96 4E 8A 04 0C 0A 02 64 31 12 03 69 70 63 1A 01 75 "
     "8A 04 0C 0A 02 64 32 12 03 69 70 63 1A 01 75",
     true},
    {"AnswerWithIncompleteErrorEntry", "UpdateDevResListRsp",
     R"(cmd { cmd_id: DEVICE_UPDATEDEVRESLIST_RSP
              error_list { error_string: "e" } })",
     "0A 08 08 94 4E 2A 03 12 01 65", false},
    {"NoHeader", "InputDeviceListRsp", "", "", false},
};
VORN_WIRE_CASE_SUITE(DeviceListWire, kListCases);

const vorn::testing::WireCase kExtendedListCases[] = {
    {"InputTwoDevices", "InputDeviceListExReq",
     R"(cmd { cmd_id: DEVICE_INPUTDEVICELISTEX_REQ } input_type: 1
        dev_list { dev_index: "d1" }
        dev_list { dev_index: "d2" extra_type: 3 })",
     "0A 03 08 97 4E 10 01 8A 04 04 0A 02 64 31 8A 04 07 0A 02 64 32 98 02 03",
     true},
    {"QueryHeaderOnly", "QueryDeviceListExReq",
     "cmd { cmd_id: DEVICE_QUERYDEVICELISTEX_REQ }", "0A 03 08 99 4E", true},
    {"QueryAnswerNoDevices", "QueryDeviceListExRsp",
     "cmd { cmd_id: DEVICE_QUERYDEVICELISTEX_RSP result_code: 0 }",
     "0A 05 08 9A 4E 18 00", true},
    {"InputWithoutType", "InputDeviceListExReq",
     R"(cmd { cmd_id: DEVICE_INPUTDEVICELISTEX_REQ }
        dev_list { dev_index: "d1" })",
     "0A 03 08 97 4E 8A 04 04 0A 02 64 31", false},
    {"InputZeroTypeNoDevices", "InputDeviceListExReq",
     "cmd { cmd_id: DEVICE_INPUTDEVICELISTEX_REQ } input_type: 0",
     "0A 03 08 97 4E 10 00", true},
    {"ModifyResourceWithoutDevIndex", "ModifyResInfoReq",
     R"(cmd { cmd_id: DEVICE_MODIFYRESLIST_REQ } input_type: -1
        res_list { res_index: "r1" })",
     "0A 03 08 9D 4E 10 FF FF FF FF FF FF FF FF FF 01 8A 04 04 0A 02 72 31",
     false},
    {"ModifyResource", "ModifyResInfoReq",
     R"(cmd { cmd_id: DEVICE_MODIFYRESLIST_REQ } input_type: 2
        res_list { res_index: "r1" dev_index: "d1" })",
     "0A 03 08 9D 4E 10 02 8A 04 08 0A 02 72 31 12 02 64 31", true},
    {"ModifyDevResWithoutResIndex", "ModifyDevInfoReq",
     R"(cmd { cmd_id: DEVICE_MODIFYDEVRESLIST_REQ } input_type: 2
        dev_list { dev_index: "d1" res_list { dev_index: "d1" } })",
     "0A 03 08 9B 4E 10 02 8A 04 0B 0A 02 64 31 8A 04 04 12 02 64 31", false},
    {"ModifyAnswer", "ModifyDevInfoRsp",
     R"(cmd { cmd_id: DEVICE_MODIFYDEVRESLIST_RSP result_code: -1
              result_string: "no" })",
     "0A 12 08 9C 4E 18 FF FF FF FF FF FF FF FF FF 01 22 02 6E 6F", true},
};
VORN_WIRE_CASE_SUITE(ExtendedDeviceListWire, kExtendedListCases);

TEST(DeviceList, HeaderlessMessageReadsTheDefaultHeader) {
  InputDeviceListReq r;
  EXPECT_FALSE(r.has_cmd());
  EXPECT_EQ(r.cmd().cmd_id(), COMMON_SERVER_MGR_MAIN_TYPE);
  EXPECT_EQ(&r.cmd(), &Cmd::default_instance());

  r.mutable_cmd()->set_cmd_id(DEVICE_INPUTDEVICELIST_REQ);
  r.set_input_type(1);
  EXPECT_TRUE(r.IsInitialized());
  r.add_dev_list();
  EXPECT_FALSE(r.IsInitialized());

  r.Clear();
  EXPECT_FALSE(r.has_cmd());
  EXPECT_EQ(r.cmd().cmd_id(), COMMON_SERVER_MGR_MAIN_TYPE);
  EXPECT_EQ(r.dev_list_size(), 0);
}

TEST(DeviceList, ForeignWireTypesAndNumbersStayUnknown) {
  // input_type as length-delimited (key 12).
  const auto input = ParseHex<InputDeviceListReq>("0A 03 08 91 4E 12 01 01");
  EXPECT_FALSE(input.has_input_type());
  EXPECT_FALSE(input.IsInitialized());
  EXPECT_EQ(Wire(input), "0A 03 08 91 4E 12 01 01");

  const auto input_ex = ParseHex<InputDeviceListExReq>("0A 03 08 97 4E 12 00");
  EXPECT_FALSE(input_ex.has_input_type());
  EXPECT_FALSE(input_ex.IsInitialized());

  // A list element sent to the query, which declares no list.
  const auto query =
      ParseHex<QueryDeviceListReq>("8A 04 04 0A 02 64 31 0A 03 08 95 4E");
  EXPECT_TRUE(query.IsInitialized());
  EXPECT_EQ(Wire(query), "0A 03 08 95 4E 8A 04 04 0A 02 64 31");
  const auto query_ex = ParseHex<QueryDeviceListExReq>(
      "0A 03 08 99 4E 1A 01 78 8A 04 04 0A 02 64 31");
  EXPECT_TRUE(query_ex.IsInitialized());
  EXPECT_EQ(query_ex.GetReflection()->GetUnknownFields(query_ex).field_count(),
            2);
  EXPECT_EQ(Wire(query_ex), "0A 03 08 99 4E 1A 01 78 8A 04 04 0A 02 64 31");

  // An undeclared number goes after the last element.
  const auto answer = ParseHex<QueryDeviceListRsp>(
      "0A 03 08 96 4E 18 07 8A 04 0C 0A 02 64 31 12 03 69 70 63 1A 01 75");
  EXPECT_EQ(answer.dev_list_size(), 1);
  EXPECT_EQ(Wire(answer),
            "0A 03 08 96 4E 8A 04 0C 0A 02 64 31 12 03 69 70 63 1A 01 75 "
            "18 07");
}

TEST(DeviceList, SecondHeaderMergesIntoTheFirst) {
  // cmd_id 10001 with result_code 1 and one error, then cmd_id 10003 with
  // a second error.
  const auto r = ParseHex<InputDeviceListExReq>(
      "0A 09 08 91 4E 18 01 2A 02 08 01 10 00 "
      "0A 07 08 93 4E 2A 02 08 02");
  EXPECT_EQ(r.cmd().cmd_id(), DEVICE_UPDATEDEVRESLIST_REQ);
  EXPECT_EQ(r.cmd().result_code(), 1);
  ASSERT_EQ(r.cmd().error_list_size(), 2);
  EXPECT_EQ(r.cmd().error_list(0).error_code(), 1);
  EXPECT_EQ(r.cmd().error_list(1).error_code(), 2);
  EXPECT_EQ(Wire(r), "0A 0D 08 93 4E 18 01 2A 02 08 01 2A 02 08 02 10 00");
}

// An undefined command identifier leaves cmd_id unset, so the whole list
// request is incomplete however complete its devices are.
TEST(DeviceList, UndefinedCommandMakesTheRequestIncomplete) {
  const auto r = ParseHex<InputDeviceListReq>(
      "0A 03 08 E7 07 10 01 8A 04 0C 0A 02 64 31 12 03 69 70 63 1A 01 75");
  EXPECT_FALSE(r.cmd().has_cmd_id());
  EXPECT_TRUE(r.dev_list(0).IsInitialized());
  EXPECT_FALSE(r.IsInitialized());
  EXPECT_EQ(
      Wire(r),
      "0A 03 08 E7 07 10 01 8A 04 0C 0A 02 64 31 12 03 69 70 63 1A 01 75");
}

// Messages with the same numbers read each other's bytes unchanged: the
// extended lists take first-form devices, and the two modification-like
// requests are the same on the wire.
TEST(DeviceList, SameNumbersReadEachOther) {
  const std::string input =
      "0A 03 08 91 4E 10 01 8A 04 22 0A 02 64 31 12 03 69 70 63 1A 01 75 "
      "8A 04 13 0A 02 72 31 12 02 64 31 1A 02 70 31 8A 02 04 63 61 6D 31";
  const auto as_ex = ParseHex<InputDeviceListExReq>(input);
  EXPECT_TRUE(as_ex.IsInitialized());
  ASSERT_EQ(as_ex.dev_list_size(), 1);
  EXPECT_EQ(as_ex.dev_list(0).conn_url(), "u");
  ASSERT_EQ(as_ex.dev_list(0).res_list_size(), 1);
  EXPECT_EQ(as_ex.dev_list(0).res_list(0).res_name(), "cam1");
  EXPECT_EQ(Wire(as_ex), input);

  const std::string answer =
      "0A 03 08 96 4E 8A 04 0C 0A 02 64 31 12 03 69 70 63 1A 01 75 "
      "8A 04 0C 0A 02 64 32 12 03 69 70 63 1A 01 75";
  const auto answer_ex = ParseHex<QueryDeviceListExRsp>(answer);
  EXPECT_EQ(answer_ex.dev_list_size(), 2);
  EXPECT_EQ(answer_ex.dev_list(1).dev_index(), "d2");
  EXPECT_EQ(Wire(answer_ex), answer);

  const std::string modify =
      "0A 03 08 9B 4E 10 02 8A 04 04 0A 02 64 31 8A 04 04 0A 02 64 32";
  const auto as_input = ParseHex<InputDeviceListExReq>(modify);
  EXPECT_TRUE(as_input.IsInitialized());
  EXPECT_EQ(as_input.dev_list_size(), 2);
  const auto back = ParseHex<ModifyDevInfoReq>(Wire(as_input));
  EXPECT_EQ(back.dev_list(1).dev_index(), "d2");
  EXPECT_EQ(Wire(back), modify);
}

TEST(DeviceList, MergeAndCopyKeepDeviceAndResourceOrder) {
  auto target =
      ParseHex<QueryDeviceListExRsp>("0A 03 08 9A 4E 8A 04 04 0A 02 64 31");
  const auto source = ParseHex<QueryDeviceListExRsp>(
      "0A 02 18 05 8A 04 0F 0A 02 64 32 8A 04 02 0A 00 8A 04 03 0A 01 72 "
      "8A 04 04 0A 02 64 33");
  target.MergeFrom(source);
  EXPECT_EQ(target.cmd().cmd_id(), DEVICE_QUERYDEVICELISTEX_RSP);
  EXPECT_EQ(target.cmd().result_code(), 5);
  ASSERT_EQ(target.dev_list_size(), 3);
  EXPECT_EQ(target.dev_list(0).dev_index(), "d1");
  EXPECT_EQ(target.dev_list(1).dev_index(), "d2");
  EXPECT_EQ(target.dev_list(2).dev_index(), "d3");
  ASSERT_EQ(target.dev_list(1).res_list_size(), 2);
  EXPECT_EQ(target.dev_list(1).res_list(0).res_index(), "");
  EXPECT_EQ(target.dev_list(1).res_list(1).res_index(), "r");

  QueryDeviceListExRsp copy(source);
  EXPECT_EQ(Wire(copy), Wire(source));
  copy.CopyFrom(target);
  EXPECT_EQ(Wire(copy), Wire(target));
}

}  // namespace
}  // namespace vorn
