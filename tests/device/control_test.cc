// Controls, extended controls with their 64-bit serial, control checks and
// the control error entry.
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace vorn {
namespace {

using ::vorn::testing::ParseHex;
using ::vorn::testing::Unhex;
using ::vorn::testing::Wire;

// The two requests number their fields differently. In DoControlReq the resource is 2, ctrl_type 3
// and ctrl_value 4; in DoControlExReq ctrl_type is 2, ctrl_value 3, the serial 4 and the resources
// a list under 65. Resource and header are required in the plain form, whereas the extended one is
// complete without serial or resources. The serial is 4 in the extended request but 33 in its
// answer, hence the tags 20 and 88 02.
const vorn::testing::WireCase kControlCases[] = {
    {"ControlZeroValue", "DoControlReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROL_REQ } res_index_code: "r1"
        ctrl_type: 1 ctrl_value: 0)",
     "0A 04 08 E9 9D 01 12 02 72 31 18 01 20 00", true},
    {"ControlWithExtInfo", "DoControlReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROL_REQ } res_index_code: "r1"
        ctrl_type: 1 ctrl_value: 0 ext_info: "x")",
     "0A 04 08 E9 9D 01 12 02 72 31 18 01 20 00 8A 02 01 78", true},
    {"ControlNegativeValue", "DoControlReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROL_REQ } res_index_code: "r1"
        ctrl_type: 1 ctrl_value: -1)",
     "0A 04 08 E9 9D 01 12 02 72 31 18 01 20 FF FF FF FF FF FF FF FF FF 01",
     true},
    {"ControlEmptyExtInfo", "DoControlReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROL_REQ } res_index_code: ""
        ctrl_type: 0 ctrl_value: 0 ext_info: "")",
     "0A 04 08 E9 9D 01 12 00 18 00 20 00 8A 02 00", true},
    {"ControlWithoutResource", "DoControlReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROL_REQ } ctrl_type: 1 ctrl_value: 0)",
     "0A 04 08 E9 9D 01 18 01 20 00", false},
    {"ControlWithoutHeader", "DoControlReq",
     R"(res_index_code: "r1" ctrl_type: 1 ctrl_value: 0)",
     "12 02 72 31 18 01 20 00", false},
    {"ControlAnswerWithResult", "DoControlRsp",
     "cmd { cmd_id: DEVICE_DOCONTROL_RSP result_code: 0 }",
     "0A 06 08 EA 9D 01 18 00", true},
    {"ControlAnswer", "DoControlRsp", "cmd { cmd_id: DEVICE_DOCONTROL_RSP }",
     "0A 04 08 EA 9D 01", true},
    {"CheckTwoResources", "CheckControlReq",
     R"(cmd { cmd_id: DEVICE_CHECKCONTROL_REQ } status_type: 1
        res_index_list: "r1" res_index_list: "r2")",
     "0A 04 08 EB 9D 01 10 01 8A 04 02 72 31 8A 04 02 72 32", true},
    {"CheckWithoutStatusType", "CheckControlReq",
     R"(cmd { cmd_id: DEVICE_CHECKCONTROL_REQ } res_index_list: "r1")",
     "0A 04 08 EB 9D 01 8A 04 02 72 31", false},
    {"CheckAnswerOneEntry", "CheckControlRsp",
     R"(cmd { cmd_id: DEVICE_CHECKCONTROL_RSP }
        res_status_list { res_index: "r1" status_type: 1 status_value: 0 })",
     "0A 04 08 EC 9D 01 8A 04 08 0A 02 72 31 10 01 18 00", true},
    {"CheckAnswerEntryWithoutValue", "CheckControlRsp",
     R"(cmd { cmd_id: DEVICE_CHECKCONTROL_RSP }
        res_status_list { res_index: "r1" status_type: 1 })",
     "0A 04 08 EC 9D 01 8A 04 06 0A 02 72 31 10 01", false},
    {"ExSerialTwoToThe32", "DoControlExReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROLEX_REQ } ctrl_type: 1 ctrl_value: 2
        ctrl_serial: 4294967296 res_index_list: "r1" res_index_list: "r2")",
     "0A 04 08 ED 9D 01 10 01 18 02 20 80 80 80 80 10 "
     "8A 04 02 72 31 8A 04 02 72 32",
     true},
    {"ExSerialMinusOne", "DoControlExReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROLEX_REQ } ctrl_type: 1 ctrl_value: 2
        ctrl_serial: -1 res_index_list: "r1" res_index_list: "r2")",
     "0A 04 08 ED 9D 01 10 01 18 02 20 FF FF FF FF FF FF FF FF FF 01 "
     "8A 04 02 72 31 8A 04 02 72 32",
     true},
    {"ExExtInfoWithoutSerial", "DoControlExReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROLEX_REQ } ctrl_type: 1 ctrl_value: 2
        ext_info: "x" res_index_list: "r1" res_index_list: "r2")",
     "0A 04 08 ED 9D 01 10 01 18 02 8A 02 01 78 8A 04 02 72 31 8A 04 02 72 32",
     true},
    {"ExSerialZeroNoResources", "DoControlExReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROLEX_REQ } ctrl_type: 1 ctrl_value: 2
        ctrl_serial: 0)",
     "0A 04 08 ED 9D 01 10 01 18 02 20 00", true},
    {"ExSerialLargest", "DoControlExReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROLEX_REQ } ctrl_type: 0 ctrl_value: 0
        ctrl_serial: 9223372036854775807)",
     "0A 04 08 ED 9D 01 10 00 18 00 20 FF FF FF FF FF FF FF FF 7F", true},
    {"ExSerialSmallest", "DoControlExReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROLEX_REQ } ctrl_type: 0 ctrl_value: 0
        ctrl_serial: -9223372036854775808)",
     "0A 04 08 ED 9D 01 10 00 18 00 20 80 80 80 80 80 80 80 80 80 01", true},
    {"ExWithoutValue", "DoControlExReq",
     R"(cmd { cmd_id: DEVICE_DOCONTROLEX_REQ } ctrl_type: 1 ctrl_serial: 5)",
     "0A 04 08 ED 9D 01 10 01 20 05", false},
    {"ExAnswerSerialAndDesc", "DoControlExRsp",
     R"(cmd { cmd_id: DEVICE_DOCONTROLEX_RSP } ctrl_serial: 4294967296
        rslt_desc: "ok")",
     "0A 04 08 EE 9D 01 88 02 80 80 80 80 10 92 02 02 6F 6B", true},
    {"ExAnswerSmallSerial", "DoControlExRsp",
     "cmd { cmd_id: DEVICE_DOCONTROLEX_RSP } ctrl_serial: 300",
     "0A 04 08 EE 9D 01 88 02 AC 02", true},
    {"ExAnswerSerialZero", "DoControlExRsp",
     "cmd { cmd_id: DEVICE_DOCONTROLEX_RSP } ctrl_serial: 0",
     "0A 04 08 EE 9D 01 88 02 00", true},
    {"ExAnswerSerialEveryByte", "DoControlExRsp",
     "cmd { cmd_id: DEVICE_DOCONTROLEX_RSP } ctrl_serial: 81985529216486895",
     "0A 04 08 EE 9D 01 88 02 EF 9B AF CD F8 AC D1 91 01", true},
    {"ErrorNegativeId", "ControlErrorInfo",
     R"(err_id: -1 err_info: "e" ext_info: "")",
     "08 FF FF FF FF FF FF FF FF FF 01 12 01 65 1A 00", true},
    {"ErrorBusy", "ControlErrorInfo",
     R"(err_id: 5 err_info: "busy" ext_info: "")",
     "08 05 12 04 62 75 73 79 1A 00", true},
    {"ErrorWithoutExtInfo", "ControlErrorInfo", R"(err_id: 5 err_info: "busy")",
     "08 05 12 04 62 75 73 79", false},
    {"ErrorWithoutId", "ControlErrorInfo", R"(err_info: "" ext_info: "")",
     "12 00 1A 00", false},
};
// Serials worked out: 80 80 80 80 10 is 28 zero bits and then 16, which gives 2 to the power of
// 32. The largest int64 fills 63 bits and so nine bytes; the smallest needs a tenth byte for bit
// 63. 81985529216486895 is 0x0123456789ABCDEF, eight different bytes, so a swapped or lost one
// would show.
VORN_WIRE_CASE_SUITE(ControlWire, kControlCases);

TEST(ControlSerial, KeepsAllSixtyFourBits) {
  DoControlExReq r;
  EXPECT_FALSE(r.has_ctrl_serial());
  EXPECT_EQ(r.ctrl_serial(), 0);
  r.mutable_cmd()->set_cmd_id(DEVICE_DOCONTROLEX_REQ);
  r.set_ctrl_type(1);
  r.set_ctrl_value(2);
  // The values are chosen to expose a cut to 32 bits: 2 to the power of 32 would turn into 0, and
  // the same plus 5 into 5. The limits and -1 cover the sign.
  for (const int64_t serial :
       {std::numeric_limits<int64_t>::min(), int64_t{-1}, int64_t{1} << 32,
        (int64_t{1} << 32) + 5, std::numeric_limits<int64_t>::max()}) {
    SCOPED_TRACE(serial);
    r.set_ctrl_serial(serial);
    // A new object is read from the bytes, so the comparison covers writing and parsing and not
    // just the setter.
    const auto back = ParseHex<DoControlExReq>(Wire(r));
    EXPECT_EQ(back.ctrl_serial(), serial);

    DoControlExRsp answer;
    answer.set_ctrl_serial(serial);
    DoControlExRsp merged;
    // Merging copies the serial by a path of its own, so the answer is checked after parsing and
    // merging.
    merged.MergeFrom(ParseHex<DoControlExRsp>(Wire(answer)));
    EXPECT_EQ(merged.ctrl_serial(), serial);
  }
  // The last serial of the loop is still set here. Clear() must remove both the value and its
  // presence, as 0 alone could also be a serial that was sent.
  r.Clear();
  EXPECT_FALSE(r.has_ctrl_serial());
  EXPECT_EQ(r.ctrl_serial(), 0);

  // A second serial on the wire replaces the first.
  const auto twice =
      ParseHex<DoControlExRsp>("88 02 80 80 80 80 10 88 02 85 80 80 80 10");
  // The last value of a singular field wins: 85 80 80 80 10 is 5 plus 2 to the power of 32. It
  // replaces the first and is not added to it.
  EXPECT_EQ(twice.ctrl_serial(), (int64_t{1} << 32) + 5);
}

// Each serial has the other message's wire type or number: neither leaks
// into a field of the other.
TEST(ControlSerial, RequestAndAnswerSerialsDoNotCross) {
  const auto answer = ParseHex<DoControlExRsp>(
      "0A 04 08 EE 9D 01 20 80 80 80 80 10 92 02 02 6F 6B");
  EXPECT_FALSE(answer.has_ctrl_serial());
  // 4 is not a field of the answer, so the serial is kept as unknown and written behind rslt_desc,
  // although it arrived before it.
  EXPECT_EQ(Wire(answer), "0A 04 08 EE 9D 01 92 02 02 6F 6B 20 80 80 80 80 10");

  const auto request = ParseHex<DoControlExReq>(
      "0A 04 08 ED 9D 01 10 01 18 02 88 02 AC 02 8A 04 02 72 31");
  // 33 is ext_info in the request, a text, but arrives here as a varint. A known number with the
  // wrong wire type is treated as unknown, so neither field is set and the bytes return at the
  // end.
  EXPECT_FALSE(request.has_ext_info());
  EXPECT_FALSE(request.has_ctrl_serial());
  EXPECT_TRUE(request.IsInitialized());
  EXPECT_EQ(Wire(request),
            "0A 04 08 ED 9D 01 10 01 18 02 8A 04 02 72 31 88 02 AC 02");

  // Length-delimited under 4: unknown, and the request stays complete.
  const auto framed =
      ParseHex<DoControlExReq>("0A 04 08 ED 9D 01 10 01 18 02 22 01 05");
  // The serial is optional, so a sender that frames it wrongly gets no error: a receiver sees it
  // only by asking has_ctrl_serial().
  EXPECT_FALSE(framed.has_ctrl_serial());
  EXPECT_TRUE(framed.IsInitialized());
}

TEST(ControlSerial, MalformedVarintsFailTheParse) {
  DoControlExReq r;
  // Eleven bytes of varint.
  EXPECT_FALSE(r.ParsePartialFromString(
      Unhex("0A 04 08 ED 9D 01 10 01 20 FF FF FF FF FF FF FF FF FF FF 01")));
  // A failed parse does not undo what was read before the bad bytes. The object must not be taken
  // for an empty one afterwards.
  EXPECT_EQ(r.ctrl_type(), 1);
  // Cut off inside the varint.
  EXPECT_FALSE(DoControlExReq().ParsePartialFromString(Unhex("20 80 80")));
  // The tag is whole here but no value follows it, which fails just like a value that ends on a
  // byte with its continuation bit set.
  EXPECT_FALSE(DoControlExRsp().ParsePartialFromString(Unhex("88 02")));
}

// The two control requests number their fields differently, so each reads
// the other wrongly: the test pins down how, since a receiver that picks the
// wrong class gets these values.
TEST(Control, PlainAndExtendedRequestsMisreadEachOther) {
  const auto as_ex =
      ParseHex<DoControlExReq>("0A 04 08 E9 9D 01 12 02 72 31 18 07 20 09");
  // Number 2 holds the resource text in the plain request and the varint ctrl_type in the extended
  // one, so it ends up unknown. 18 07 and 20 09 have fitting wire types and are taken as value and
  // serial without complaint.
  EXPECT_FALSE(as_ex.has_ctrl_type());
  EXPECT_EQ(as_ex.ctrl_value(), 7);
  EXPECT_EQ(as_ex.ctrl_serial(), 9);
  // Only the missing ctrl_type gives the mistake away here, because it is required.
  EXPECT_FALSE(as_ex.IsInitialized());
  EXPECT_EQ(Wire(as_ex), "0A 04 08 E9 9D 01 18 07 20 09 12 02 72 31");

  // The 64-bit serial lands in the int32 ctrl_value, low 32 bits only.
  const auto as_plain = ParseHex<DoControlReq>(
      "0A 04 08 ED 9D 01 10 01 18 02 20 85 80 80 80 10 8A 04 02 72 31");
  // This is the ctrl_value the sender wrote, 18 02, read as a type. The real type, 10 01, is lost
  // among the unknown fields.
  EXPECT_EQ(as_plain.ctrl_type(), 2);
  EXPECT_EQ(as_plain.ctrl_value(), 5);
  EXPECT_FALSE(as_plain.has_res_index_code());
  EXPECT_FALSE(as_plain.IsInitialized());
  // The two are the type under 2 and the resource entry under 65.
  EXPECT_EQ(as_plain.GetReflection()->GetUnknownFields(as_plain).field_count(),
            2);
  // With the low 32 bits all zero, the serial turns into a plain value 0 that cannot be told from
  // one that was sent.
  EXPECT_EQ(ParseHex<DoControlReq>("20 80 80 80 80 10").ctrl_value(), 0);
}

TEST(Control, CheckAndStatusMessagesShareTheirBytes) {
  const std::string check =
      "0A 04 08 EB 9D 01 10 01 8A 04 02 72 31 8A 04 02 72 32";
  // Both request types give the same numbers and wire types to their fields, so parsing cannot
  // tell them apart. The header still holds the id of the check, and IsInitialized() does not
  // compare it with the class.
  const auto as_status = ParseHex<GetStatusReq>(check);
  EXPECT_TRUE(as_status.IsInitialized());
  ASSERT_EQ(as_status.res_index_list_size(), 2);
  EXPECT_EQ(as_status.res_index_list(1), "r2");
  EXPECT_EQ(Wire(ParseHex<CheckControlReq>(Wire(as_status))), check);

  // The second entry has 4 + 2 + 2 + 5 = 13 bytes, hence 0D; the last five are the optional
  // status_desc, which must survive each of the types.
  const std::string answer =
      "0A 04 08 EC 9D 01 8A 04 08 0A 02 72 31 10 01 18 00 "
      "8A 04 0D 0A 02 72 32 10 02 18 03 8A 02 02 6F 6B";
  const auto as_get = ParseHex<GetStatusRsp>(answer);
  const auto as_device = ParseHex<GetDevResStatusRsp>(answer);
  EXPECT_TRUE(as_get.IsInitialized());
  EXPECT_TRUE(as_device.IsInitialized());
  EXPECT_EQ(as_device.res_status_list(1).status_desc(), "ok");
  EXPECT_EQ(Wire(ParseHex<CheckControlRsp>(Wire(as_get))), answer);
  EXPECT_EQ(Wire(as_device), answer);

  // status_type length-delimited leaves the check incomplete.
  EXPECT_FALSE(
      ParseHex<CheckControlReq>("0A 04 08 EB 9D 01 12 01 01").IsInitialized());
}

TEST(Control, ListsAndHeadersMergeInOrder) {
  auto target = ParseHex<CheckControlRsp>(
      "0A 04 08 EC 9D 01 8A 04 08 0A 02 72 31 10 01 18 00");
  // The header of the source has only a result_string, 22 02 6E 6F, and no id, which lets the
  // merge show that fields absent from the source are left alone in the target.
  const auto source = ParseHex<CheckControlRsp>(
      "0A 04 22 02 6E 6F 8A 04 08 0A 02 72 32 10 01 18 00 "
      "8A 04 08 0A 02 72 33 10 01 18 00");
  // The header is merged field by field, so the id stays and the text is added, while the two
  // entries are appended to the one already there.
  target.MergeFrom(source);
  ASSERT_EQ(target.res_status_list_size(), 3);
  EXPECT_EQ(target.res_status_list(0).res_index(), "r1");
  EXPECT_EQ(target.res_status_list(2).res_index(), "r3");
  EXPECT_EQ(target.cmd().cmd_id(), DEVICE_CHECKCONTROL_RSP);
  EXPECT_EQ(target.cmd().result_string(), "no");
  // Unlike the merge, this drops the old entry r1 first and leaves just the two of the source.
  target.CopyFrom(source);
  EXPECT_EQ(target.res_status_list_size(), 2);

  // A second header merges; an undeclared field stays after it.
  const auto answer =
      ParseHex<DoControlRsp>("0A 04 08 EA 9D 01 10 05 0A 02 18 01");
  EXPECT_EQ(answer.cmd().result_code(), 1);
  // The two headers of 4 and 2 bytes become one of 6, hence 0A 06. 10 05 stood between them and is
  // written after the merged header.
  EXPECT_EQ(Wire(answer), "0A 06 08 EA 9D 01 18 01 10 05");
}

// Each row has a case name, a type, the bytes received and the full name of the field they hit;
// the tag must belong to that field, as 92 02 is 34 * 8 + 2 for rslt_desc. FF and FE do not occur
// in UTF-8, 80 is a continuation byte with nothing before it, and C0 80 is an overlong zero. The
// lengths are right, so only the text is at fault and not the framing.
const vorn::testing::ReceivedUtf8Case kControlUtf8Cases[] = {
    {"DoControlReq", "DoControlReq", "12 01 FF",
     "vorn.DoControlReq.res_index_code"},
    {"DoControlExReq", "DoControlExReq", "8A 04 02 C0 80",
     "vorn.DoControlExReq.res_index_list"},
    {"DoControlExRsp", "DoControlExRsp", "92 02 01 FE",
     "vorn.DoControlExRsp.rslt_desc"},
    {"ControlErrorInfo", "ControlErrorInfo", "12 01 80",
     "vorn.ControlErrorInfo.err_info"},
    {"CheckControlReq", "CheckControlReq", "8A 04 01 FF",
     "vorn.CheckControlReq.res_index_list"},
};

VORN_RECEIVED_UTF8_CASE_SUITE(ControlUtf8, kControlUtf8Cases);

}  // namespace
}  // namespace vorn
