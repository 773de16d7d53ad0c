// Device registration reports, business reports and their verification.
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace vorn {
namespace {

using ::vorn::testing::ParseHex;
using ::vorn::testing::Wire;

const vorn::testing::WireCase kRegistrationCases[] = {
    {"Info", "DevRegInfo",
     R"(dev_index: "1" dev_type: "2" dev_reg_status: 1
        dev_describe_info: "")",
     "0A 01 31 12 01 32 18 01 22 00", true},
    {"InfoWithoutDescription", "DevRegInfo",
     R"(dev_index: "1" dev_type: "2" dev_reg_status: -1)",
     "0A 01 31 12 01 32 18 FF FF FF FF FF FF FF FF FF 01", false},
    {"Report", "ReportDevRegInfoReq",
     R"(cmd { cmd_id: DEVICE_REPORTDEVREGINFO_REQ }
        dev_reg_info { dev_index: "1" dev_type: "2" dev_reg_status: 1
                       dev_describe_info: "" })",
     "0A 04 08 99 FA 01 12 0A 0A 01 31 12 01 32 18 01 22 00", true},
    {"ReportInfoWithoutDescription", "ReportDevRegInfoReq",
     R"(cmd { cmd_id: DEVICE_REPORTDEVREGINFO_REQ }
        dev_reg_info { dev_index: "1" dev_type: "2" dev_reg_status: 1 })",
     "0A 04 08 99 FA 01 12 08 0A 01 31 12 01 32 18 01", false},
    {"ReportWithoutInfo", "ReportDevRegInfoReq",
     "cmd { cmd_id: DEVICE_REPORTDEVREGINFO_REQ }", "0A 04 08 99 FA 01", false},
    {"ReportAnswer", "ReportDevRegInfoRsp",
     "cmd { cmd_id: DEVICE_REPORTDEVREGINFO_RSP }", "0A 04 08 9A FA 01", true},
    {"SetCallbackWithRule", "SetDevRegCallBackReq",
     R"(cmd { cmd_id: DEVICE_SETDEVREGCB_REQ } dev_register_rule: "ok")",
     "0A 04 08 87 9D 01 8A 02 02 6F 6B", true},
    {"SetCallbackEmptyRule", "SetDevRegCallBackReq",
     R"(cmd { cmd_id: DEVICE_SETDEVREGCB_REQ } dev_register_rule: "")",
     "0A 04 08 87 9D 01 8A 02 00", true},
    {"SetCallbackWithoutRule", "SetDevRegCallBackReq",
     "cmd { cmd_id: DEVICE_SETDEVREGCB_REQ }", "0A 04 08 87 9D 01", true},
    {"SetCallbackAnswer", "SetDevRegCallBackRsp",
     "cmd { cmd_id: DEVICE_SETDEVREGCB_RSP }", "0A 04 08 88 9D 01", true},
};
VORN_WIRE_CASE_SUITE(RegistrationReportWire, kRegistrationCases);

const vorn::testing::WireCase kBusinessCases[] = {
    {"SetCallback", "SetReportBussCallBackReq",
     "cmd { cmd_id: DEVICE_SETREPORTBUSSCALLBACK_REQ } set_flag: 1",
     "0A 04 08 A5 A3 01 10 01", true},
    {"SetCallbackZero", "SetReportBussCallBackReq",
     "cmd { cmd_id: DEVICE_SETREPORTBUSSCALLBACK_REQ } set_flag: 0",
     "0A 04 08 A5 A3 01 10 00", true},
    {"SetCallbackNegative", "SetReportBussCallBackReq",
     "cmd { cmd_id: DEVICE_SETREPORTBUSSCALLBACK_REQ } set_flag: -1",
     "0A 04 08 A5 A3 01 10 FF FF FF FF FF FF FF FF FF 01", true},
    {"SetCallbackWithoutFlag", "SetReportBussCallBackReq",
     "cmd { cmd_id: DEVICE_SETREPORTBUSSCALLBACK_REQ }", "0A 04 08 A5 A3 01",
     false},
    {"SetCallbackAnswer", "SetReportBussCallBackRsp",
     "cmd { cmd_id: DEVICE_SETREPORTBUSSCALLBACK_RSP }", "0A 04 08 A6 A3 01",
     true},
    {"Report", "ReportBussReq",
     R"(cmd { cmd_id: DEVICE_REPORTBUSS_REQ } dev_index: "d1"
        res_index: "r1" buss_type: "t" buss_serial: 300 buss_describe: "")",
     "0A 04 08 97 FA 01 12 02 64 31 1A 02 72 31 22 01 74 28 AC 02 32 00", true},
    {"ReportWithoutDescription", "ReportBussReq",
     R"(cmd { cmd_id: DEVICE_REPORTBUSS_REQ } dev_index: "d1"
        res_index: "r1" buss_type: "t" buss_serial: 300)",
     "0A 04 08 97 FA 01 12 02 64 31 1A 02 72 31 22 01 74 28 AC 02", false},
    {"ReportAnswer", "ReportBussRsp", "cmd { cmd_id: DEVICE_REPORTBUSS_RSP }",
     "0A 04 08 98 FA 01", true},
    {"VerifyNegativeResult", "VerifyBussReq",
     R"(cmd { cmd_id: DEVICE_VERIFYBUSS_REQ } dev_index: "d1"
        res_index: "r1" buss_type: "t" verify_result: -1 buss_serial: 300
        ext_info: "x")",
     "0A 04 08 A7 A3 01 12 02 64 31 1A 02 72 31 22 01 74 "
     "28 FF FF FF FF FF FF FF FF FF 01 30 AC 02 8A 02 01 78",
     true},
    {"VerifyWithoutExtInfo", "VerifyBussReq",
     R"(cmd { cmd_id: DEVICE_VERIFYBUSS_REQ } dev_index: "d1"
        res_index: "r1" buss_type: "t" verify_result: 1 buss_serial: 300)",
     "0A 04 08 A7 A3 01 12 02 64 31 1A 02 72 31 22 01 74 28 01 30 AC 02", true},
    {"VerifyEmptyExtInfo", "VerifyBussReq",
     R"(cmd { cmd_id: DEVICE_VERIFYBUSS_REQ } dev_index: "" res_index: ""
        buss_type: "" verify_result: 0 buss_serial: 0 ext_info: "")",
     "0A 04 08 A7 A3 01 12 00 1A 00 22 00 28 00 30 00 8A 02 00", true},
    {"VerifyWithoutSerial", "VerifyBussReq",
     R"(cmd { cmd_id: DEVICE_VERIFYBUSS_REQ } dev_index: "d1"
        res_index: "r1" buss_type: "t" verify_result: 1)",
     "0A 04 08 A7 A3 01 12 02 64 31 1A 02 72 31 22 01 74 28 01", false},
    {"VerifyAnswer", "VerifyBussRsp", "cmd { cmd_id: DEVICE_VERIFYBUSS_RSP }",
     "0A 04 08 A8 A3 01", true},
    {"VerifyAnswerWithoutHeader", "VerifyBussRsp", "", "", false},
};
VORN_WIRE_CASE_SUITE(BusinessReportWire, kBusinessCases);

TEST(RegistrationReport, InfoReadsTheDefaultUntilCreated) {
  ReportDevRegInfoReq r;
  r.mutable_cmd()->set_cmd_id(DEVICE_REPORTDEVREGINFO_REQ);
  EXPECT_FALSE(r.has_dev_reg_info());
  EXPECT_EQ(&r.dev_reg_info(), &DevRegInfo::default_instance());
  DevRegInfo* info = r.mutable_dev_reg_info();
  EXPECT_TRUE(r.has_dev_reg_info());
  EXPECT_FALSE(r.IsInitialized());
  info->set_dev_index("1");
  info->set_dev_type("2");
  info->set_dev_reg_status(0);
  EXPECT_FALSE(r.IsInitialized());
  info->set_dev_describe_info("");
  EXPECT_TRUE(r.IsInitialized());

  // Number 2 as a varint: unknown, and the info stays absent.
  const auto varint = ParseHex<ReportDevRegInfoReq>("10 05 0A 04 08 99 FA 01");
  EXPECT_FALSE(varint.has_dev_reg_info());
  EXPECT_FALSE(varint.IsInitialized());
  EXPECT_EQ(Wire(varint), "0A 04 08 99 FA 01 10 05");
}

TEST(RegistrationReport, MergeJoinsTheInfoFieldByField) {
  auto target = ParseHex<ReportDevRegInfoReq>(
      "0A 04 08 99 FA 01 12 0A 0A 01 31 12 01 32 18 01 22 00");
  const auto source = ParseHex<ReportDevRegInfoReq>("12 05 12 01 33 18 00");
  target.MergeFrom(source);
  EXPECT_EQ(target.dev_reg_info().dev_index(), "1");
  EXPECT_EQ(target.dev_reg_info().dev_type(), "3");
  EXPECT_EQ(target.dev_reg_info().dev_reg_status(), 0);
  EXPECT_TRUE(target.dev_reg_info().has_dev_describe_info());
  EXPECT_TRUE(target.IsInitialized());
  EXPECT_THROW(target.MergeFrom(target), google::protobuf::FatalException);
}

// Key 28 is buss_serial in a report and verify_result in a verification;
// number 6 is text in one and a number in the other.
TEST(BusinessReport, ReportAndVerificationMisreadEachOther) {
  const std::string report =
      "0A 04 08 97 FA 01 12 02 64 31 1A 02 72 31 22 01 74 28 AC 02 32 00";
  const auto as_verify = ParseHex<VerifyBussReq>(report);
  EXPECT_EQ(as_verify.verify_result(), 300);
  EXPECT_FALSE(as_verify.has_buss_serial());
  EXPECT_FALSE(as_verify.IsInitialized());
  EXPECT_EQ(Wire(as_verify), report);

  const auto as_report = ParseHex<ReportBussReq>(
      "0A 04 08 A7 A3 01 12 02 64 31 1A 02 72 31 22 01 74 28 01 30 AC 02 "
      "8A 02 01 78");
  EXPECT_EQ(as_report.buss_serial(), 1);
  EXPECT_FALSE(as_report.has_buss_describe());
  EXPECT_FALSE(as_report.IsInitialized());
  EXPECT_EQ(
      as_report.GetReflection()->GetUnknownFields(as_report).field_count(), 2);
}

TEST(BusinessReport, ForeignWireTypesStayUnknownLaterValuesReplace) {
  // buss_serial length-delimited.
  const auto framed = ParseHex<ReportBussReq>(
      "0A 04 08 97 FA 01 12 00 1A 00 22 00 2A 01 05 32 00");
  EXPECT_FALSE(framed.has_buss_serial());
  EXPECT_FALSE(framed.IsInitialized());

  // A second serial replaces the first; a second header merges; number 33
  // is foreign to the report and goes after field 6.
  const auto twice = ParseHex<ReportBussReq>(
      "0A 04 08 97 FA 01 12 00 1A 00 22 00 28 01 8A 02 01 78 32 00 28 02 "
      "0A 02 18 03");
  EXPECT_EQ(twice.buss_serial(), 2);
  EXPECT_EQ(twice.cmd().result_code(), 3);
  EXPECT_TRUE(twice.IsInitialized());
  EXPECT_EQ(
      Wire(twice),
      "0A 06 08 97 FA 01 18 03 12 00 1A 00 22 00 28 02 32 00 8A 02 01 78");
}

const vorn::testing::ReceivedUtf8Case kReportUtf8Cases[] = {
    {"DevRegInfo", "DevRegInfo", "22 01 FF",
     "vorn.DevRegInfo.dev_describe_info"},
    {"SetDevRegCallBackReq", "SetDevRegCallBackReq", "8A 02 01 C0",
     "vorn.SetDevRegCallBackReq.dev_register_rule"},
    {"ReportBussReq", "ReportBussReq", "22 02 FF FE",
     "vorn.ReportBussReq.buss_type"},
    {"VerifyBussReq", "VerifyBussReq", "8A 02 01 80",
     "vorn.VerifyBussReq.ext_info"},
};

VORN_RECEIVED_UTF8_CASE_SUITE(ReportUtf8, kReportUtf8Cases);

}  // namespace
}  // namespace vorn
