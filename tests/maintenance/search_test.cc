// Device search with its callback, device modification and device base
// information.
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "received_cases.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace {

using vorn::testing::ReceivedCase;
using vorn::testing::Utf8Case;
using vorn::testing::WireCase;

// The bytes are tag, length, value. In the first row 0A is field 1 (cmd) with 4 bytes, 08 is
// cmd_id, and 89 A4 01 is 9 + 36 * 128 + 16384 = 21001. Then 12 03 starts the three bytes of
// dev_type. A field number above 15 needs a two-byte tag: 8A 02 is 266, or 33 * 8 + 2, so field 33
// with a length. The last value is false on the rows that lack a required field; a field set to ""
// counts as present and is written with length 0.
const WireCase kSearchCases[] = {
    {"StartSearchDeviceReq", "StartSearchDeviceReq",
     R"(cmd { cmd_id: DEVICE_STARTSEARCHDEVICE_REQ } dev_type: "abc")",
     "0A 04 08 89 A4 01 12 03 61 62 63", true},
    {"StartSearchDeviceReqExtInfo", "StartSearchDeviceReq",
     R"(cmd { cmd_id: DEVICE_STARTSEARCHDEVICE_REQ } dev_type: "abc"
        ext_info: "x")",
     "0A 04 08 89 A4 01 12 03 61 62 63 8A 02 01 78", true},
    {"StartSearchDeviceReqWithoutDevType", "StartSearchDeviceReq",
     R"(cmd { cmd_id: DEVICE_STARTSEARCHDEVICE_REQ } ext_info: "")",
     "0A 04 08 89 A4 01 8A 02 00", false},
    {"StartSearchDeviceRsp", "StartSearchDeviceRsp",
     "cmd { cmd_id: DEVICE_STARTSEARCHDEVICE_RSP }", "0A 04 08 8A A4 01", true},

    {"StopSearchDeviceReq", "StopSearchDeviceReq",
     R"(cmd { cmd_id: DEVICE_STOPSEARCHDEVICE_REQ } dev_type: "abc")",
     "0A 04 08 8B A4 01 12 03 61 62 63", true},
    {"StopSearchDeviceRsp", "StopSearchDeviceRsp",
     "cmd { cmd_id: DEVICE_STOPSEARCHDEVICE_RSP }", "0A 04 08 8C A4 01", true},

    {"ModifyDeviceReq", "ModifyDeviceReq",
     R"(cmd { cmd_id: DEVICE_MODIFYDEVICE_REQ } dev_type: "a"
        modify_xml: "<m/>")",
     "0A 04 08 8D A4 01 12 01 61 1A 04 3C 6D 2F 3E", true},
    {"ModifyDeviceReqWithoutModifyXml", "ModifyDeviceReq",
     R"(cmd { cmd_id: DEVICE_MODIFYDEVICE_REQ } dev_type: "a")",
     "0A 04 08 8D A4 01 12 01 61", false},
    {"ModifyDeviceRsp", "ModifyDeviceRsp",
     "cmd { cmd_id: DEVICE_MODIFYDEVICE_RSP }", "0A 04 08 8E A4 01", true},

    // usrname and password are optional although numbered 4 and 5.
    {"GetDevBaseInfoReq", "GetDevBaseInfoReq",
     R"(cmd { cmd_id: DEVICE_GETDEVBASEINFO_REQ } dev_type: "a" conn_url: "u")",
     "0A 04 08 8F A4 01 12 01 61 1A 01 75", true},
    {"GetDevBaseInfoReqEmptyCredentials", "GetDevBaseInfoReq",
     R"(cmd { cmd_id: DEVICE_GETDEVBASEINFO_REQ } dev_type: "a" conn_url: "u"
        usrname: "" password: "")",
     "0A 04 08 8F A4 01 12 01 61 1A 01 75 22 00 2A 00", true},
    {"GetDevBaseInfoReqWithoutConnUrl", "GetDevBaseInfoReq",
     R"(cmd { cmd_id: DEVICE_GETDEVBASEINFO_REQ } dev_type: "a"
        usrname: "n" password: "p")",
     "0A 04 08 8F A4 01 12 01 61 22 01 6E 2A 01 70", false},
    {"GetDevBaseInfoRsp", "GetDevBaseInfoRsp",
     "cmd { cmd_id: DEVICE_GETDEVBASEINFO_RSP }", "0A 04 08 90 A4 01", true},
    {"GetDevBaseInfoRspEmptyBaseinfo", "GetDevBaseInfoRsp",
     R"(cmd { cmd_id: DEVICE_GETDEVBASEINFO_RSP } baseinfo_xml: "")",
     "0A 04 08 90 A4 01 8A 02 00", true},

    {"DeviceSearchCBReq", "DeviceSearchCBReq",
     R"(cmd { cmd_id: DEVICE_DEVICESEARCHCB_REQ } dev_type: "a" dev_info: "i")",
     "0A 04 08 91 FA 01 12 01 61 1A 01 69", true},
    {"DeviceSearchCBReqWithoutDevInfo", "DeviceSearchCBReq",
     R"(cmd { cmd_id: DEVICE_DEVICESEARCHCB_REQ } dev_type: "a")",
     "0A 04 08 91 FA 01 12 01 61", false},
    {"DeviceSearchCBRsp", "DeviceSearchCBRsp",
     "cmd { cmd_id: DEVICE_DEVICESEARCHCB_RSP }", "0A 04 08 92 FA 01", true},
};
VORN_WIRE_CASE_SUITE(SearchWire, kSearchCases);

// The low three bits of a tag are the wire type, and a known number with the wrong one is kept as
// an unknown field. 10 01 is field 2 as a varint, so dev_type stays unset and the request is
// incomplete. 88 02 is 264, field 33 as a varint, but baseinfo_xml is optional and that response
// stays complete. E7 07 is 103 + 7 * 128 = 999, which the enum does not define: cmd is present,
// its cmd_id is not, and the bytes still come back unchanged.
const ReceivedCase kSearchReceived[] = {
    // StartSearchDeviceReq has no field 3: kept, written after ext_info.
    {"StartSearchDeviceReqField3", "StartSearchDeviceReq",
     "0A 04 08 89 A4 01 1A 01 7A 12 01 61 8A 02 01 78", true,
     R"(cmd { cmd_id: DEVICE_STARTSEARCHDEVICE_REQ } dev_type: "a"
        ext_info: "x")",
     "0A 04 08 89 A4 01 12 01 61 8A 02 01 78 1A 01 7A", true},
    {"StopSearchDeviceReqDevTypeAsVarint", "StopSearchDeviceReq",
     "0A 04 08 8B A4 01 10 01", true,
     "cmd { cmd_id: DEVICE_STOPSEARCHDEVICE_REQ }", "0A 04 08 8B A4 01 10 01",
     false},
    {"GetDevBaseInfoRspBaseinfoAsVarint", "GetDevBaseInfoRsp",
     "0A 04 08 90 A4 01 88 02 01", true,
     "cmd { cmd_id: DEVICE_GETDEVBASEINFO_RSP }", "0A 04 08 90 A4 01 88 02 01",
     true},
    {"GetDevBaseInfoReqUndefinedCmdId", "GetDevBaseInfoReq",
     "0A 03 08 E7 07 12 01 61 1A 01 75", true,
     R"(cmd {} dev_type: "a" conn_url: "u")",
     "0A 03 08 E7 07 12 01 61 1A 01 75", false},
};
// Each row becomes its own test, named by its first value, so a name may appear only once in the
// table.
VORN_RECEIVED_CASE_SUITE(SearchReceived, kSearchReceived);

// conn_url, usrname and password are strings here, unlike the bytes fields
// of the same names in the device entries.
const Utf8Case kSearchUtf8[] = {
    {"ConnUrl", "GetDevBaseInfoReq", R"(conn_url: "a\377b")",
     "vorn.GetDevBaseInfoReq.conn_url"},
    {"Usrname", "GetDevBaseInfoReq", R"(usrname: "a\377b")",
     "vorn.GetDevBaseInfoReq.usrname"},
    {"Password", "GetDevBaseInfoReq", R"(password: "a\377b")",
     "vorn.GetDevBaseInfoReq.password"},
    {"DevType", "StopSearchDeviceReq", R"(dev_type: "a\377b")",
     "vorn.StopSearchDeviceReq.dev_type"},
    {"ModifyXml", "ModifyDeviceReq", R"(modify_xml: "a\377b")",
     "vorn.ModifyDeviceReq.modify_xml"},
    {"BaseinfoXml", "GetDevBaseInfoRsp", R"(baseinfo_xml: "a\377b")",
     "vorn.GetDevBaseInfoRsp.baseinfo_xml"},
    {"DevInfo", "DeviceSearchCBReq", R"(dev_info: "a\377b")",
     "vorn.DeviceSearchCBReq.dev_info"},
};
// \377 is the byte FF, which never occurs in UTF-8. The rows set one field and leave required ones
// out, which works because the check writes and parses partially.
VORN_UTF8_CASE_SUITE(SearchUtf8, kSearchUtf8);

// ext_info costs two tag bytes, the length and the text.
TEST(StartSearchDeviceReq, ExtInfoSize) {
  vorn::StartSearchDeviceReq req;
  req.mutable_cmd()->set_cmd_id(vorn::DEVICE_STARTSEARCHDEVICE_REQ);
  req.set_dev_type("abc");
  // 11 bytes: 6 for the header and 5 for dev_type.
  const size_t base = req.ByteSizeLong();
  // Lengths up to 127 fit in one byte, so the overhead is 2 + 1 = 3. An empty ext_info still
  // counts as set and costs those 3 bytes: 14 in all for n = 0, 141 for n = 127.
  for (size_t n : {0, 1, 127}) {
    req.set_ext_info(std::string(n, 'x'));
    EXPECT_EQ(req.ByteSizeLong(), base + n + 3) << n;
  }
  // 128 is the first length that needs two bytes (80 01), so the overhead grows to 4 and the total
  // is 143.
  req.set_ext_info(std::string(128, 'x'));
  EXPECT_EQ(req.ByteSizeLong(), base + 128 + 4);
  EXPECT_EQ(req.SerializeAsString().size(), base + 128 + 4);
  // Clearing removes the field itself, unlike setting it to "", so the 3 bytes of overhead go too.
  req.clear_ext_info();
  EXPECT_EQ(req.ByteSizeLong(), base);
}

}  // namespace
