// Worked encodings of the header, the shared values and the shared wire
// rules, checked in both directions.
#include "device.pb.h"
#include "fixtures.h"
#include "wire_case.h"

namespace {

// Each row gives a case name, a message type, its text form, its bytes in hex and whether all
// required fields are set. Presence decides the last column, not the value: error_code 0 is
// written as 08 00 and counts. cmd_id is required in the header and error_code in each entry, so
// one entry without a code spoils a header that has its id. MINUS_ONE is glued on as a string
// literal: a negative int32 is extended to 64 bits and takes ten bytes.
const vorn::testing::WireCase kHeaderCases[] = {
    {"EmptyCmd", "Cmd", "", "", false},
    {"CmdServerReg", "Cmd", "cmd_id: COMMON_SERVERREG_REQ", "08 E9 07", true},
    {"CmdNegativeResult", "Cmd", "cmd_id: COMMON_SERVERREG_RSP result_code: -1",
     "08 EA 07 18" MINUS_ONE, true},
    {"CmdHbRspNegativeResult", "Cmd",
     "cmd_id: COMMON_SERVERHB_RSP result_code: -1", "08 EC 07 18" MINUS_ONE,
     true},
    {"CmdWithErrorEntry", "Cmd",
     "cmd_id: COMMON_SERVERREG_RSP result_code: -1 "
     "error_list { error_code: 5 error_string: \"abc\" }",
     "08 EA 07 18" MINUS_ONE " 2A 07 08 05 12 03 61 62 63", true},
    {"CmdErrorEntryWithoutCode", "Cmd",
     "cmd_id: COMMON_SERVERREG_REQ error_list { error_string: \"x\" }",
     "08 E9 07 2A 03 12 01 78", false},
    {"CmdTextsWithoutId", "Cmd", "cmd_string: \"go\" result_string: \"ok\"",
     "12 02 67 6F 22 02 6F 6B", false},
    {"CmdAllFields", "Cmd",
     "cmd_id: COMMON_SERVERREG_REQ cmd_string: \"c\" result_code: 0 "
     "result_string: \"\" error_list { error_code: 1 } "
     "error_list { error_code: 2 }",
     "08 E9 07 12 01 63 18 00 22 00 2A 02 08 01 2A 02 08 02", true},
    {"ErrInfoCodeZero", "ErrInfo", "error_code: 0", "08 00", true},
    {"ErrInfoTextOnly", "ErrInfo", "error_string: \"e\"", "12 01 65", false},
    // Every CmdId number takes two varint bytes up to 16383, three above.
    {"IdLastTwoByteBlock", "Cmd", "cmd_id: DEVICE_INPUTEVENTSUBLIST_EX_RSP",
     "08 E0 4F", true},
    {"IdLastServerValue", "Cmd", "cmd_id: COMMON_SETSERVERCONFIG_RSP",
     "08 8C 08", true},
    {"IdCtrlMainType", "Cmd", "cmd_id: DEVICE_CTRL_MGR_MAIN_TYPE",
     "08 A0 9C 01", true},
    {"IdDoControl", "Cmd", "cmd_id: DEVICE_DOCONTROL_REQ", "08 E9 9D 01", true},
    {"IdOutOfBlock", "Cmd", "cmd_id: DEVICE_GETPTZCRUISE_RSP", "08 EA B9 0C",
     true},
    {"IdLargest", "Cmd", "cmd_id: MEDIA_RESTART_RSP", "08 9C 83 19", true},
    {"IdDeclaredLast", "Cmd", "cmd_id: MEDIA_REPORTMEDIACONNSTATUS_RSP",
     "08 EA 81 02", true},
};
// The id rows can be checked by hand, seven bits per byte with the lowest first. E0 4F is 96 + 79
// * 128 = 10208, and 9C 83 19 is 28 + 3 * 128 + 25 * 16384 = 410012. EA 81 02 in IdDeclaredLast is
// 106 + 128 + 2 * 16384 = 33002, well below the largest, so the place of an id in the enum says
// nothing about its size.
VORN_WIRE_CASE_SUITE(HeaderEncoding, kHeaderCases);

// The header is field 1 of these requests and is required, and so is the id inside it. An empty
// header is still written, as 0A 00, but does not make the request complete; HeaderWithoutId shows
// the same with every other required field filled. The length byte counts the header alone: 0A 03
// covers 08 E9 07. The port 7100 is written as BC 37, which is 60 + 55 * 128.
const vorn::testing::WireCase kRequestCases[] = {
    {"NoHeader", "ServerHbReq", "", "", false},
    {"HeaderCreatedOnly", "ServerRegReq", "cmd {}", "0A 00", false},
    {"HeaderOnly", "ServerHbReq", "cmd { cmd_id: COMMON_SERVERHB_REQ }",
     "0A 03 08 EB 07", true},
    {"ServerRegistration", "ServerRegReq",
     "cmd { cmd_id: COMMON_SERVERREG_REQ } server_index_code: \"dvs-0001\" "
     "local_addr: \"10.0.0.5\" local_port: 7100 version: \"1.0.0\"",
     "0A 03 08 E9 07 12 08 64 76 73 2D 30 30 30 31 "
     "1A 08 31 30 2E 30 2E 30 2E 35 20 BC 37 3A 05 31 2E 30 2E 30",
     true},
    {"HeaderWithoutId", "ServerRegReq",
     "cmd { result_code: 0 } server_index_code: \"s\" local_addr: \"a\" "
     "local_port: 1 version: \"v\"",
     "0A 02 18 00 12 01 73 1A 01 61 20 01 3A 01 76", false},
    // Field 3 is written before the list 65 that is declared before it.
    {"OutOfOrderDeclaration", "StartUpgradeReq",
     "cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: \"a\" "
     "dev_index_list: \"x\" dev_index_list: \"y\" file_data: \"\\001\"",
     "0A 04 08 9B A0 01 12 01 61 1A 01 01 8A 04 01 78 8A 04 01 79", true},
    {"NegativeInt64", "DoControlExReq", "ctrl_serial: -1", "20" MINUS_ONE,
     false},
    {"LargeInt64", "DoControlExReq", "ctrl_serial: 1099511627776",
     "20 80 80 80 80 80 20", false},
    // A list is written one tag per value, never packed.
    {"SchedRecordUnpacked", "RecordDayInfo",
     "sched_record: 1 sched_record: 2 sched_record: 300",
     "88 04 01 88 04 02 88 04 AC 02", false},
    {"RecordDayComplete", "RecordDayInfo",
     "all_day_record: 1 record_type: 2 sched_record: 1", "08 01 10 02 88 04 01",
     true},
};
// In LargeInt64 five bytes 80 stand for 35 zero bits and the final 20 adds 32 above them, 2 to the
// power of 40. The tag 88 04 is 65 * 8 + 0 = 520, and it is repeated for each list value; a packed
// list would have one tag of wire type 2 and a length instead. 300 is AC 02, or 44 + 2 * 128.
VORN_WIRE_CASE_SUITE(RequestEncoding, kRequestCases);

// Completeness is about presence alone: second 75, month 13 and year -1 are accepted, because
// nothing here checks a range. The first seven DevTime fields are required; tm_wday, tm_isdst and
// tm_gmtoff are not, so setting one of them alone leaves the value incomplete. The last two have
// the numbers 33 and 34, which is why their tags 88 02 and 90 02 take two bytes.
const vorn::testing::WireCase kValueCases[] = {
    {"DevTimeRequiredSet", "DevTime",
     "tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 tm_mday: 5 tm_mon: 6 "
     "tm_year: 7",
     "08 01 10 02 18 03 20 04 28 05 30 06 38 07", true},
    {"DevTimeNegativeOffset", "DevTime",
     "tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 tm_mday: 5 tm_mon: 6 "
     "tm_year: 7 tm_gmtoff: -1",
     "08 01 10 02 18 03 20 04 28 05 30 06 38 07 90 02" MINUS_ONE, true},
    {"DevTimeAllNegative", "DevTime",
     "tm_usec: -1 tm_sec: -1 tm_min: -1 tm_hour: -1 tm_mday: -1 tm_mon: -1 "
     "tm_year: -1 tm_wday: -1 tm_isdst: -1 tm_gmtoff: -1",
     "08" MINUS_ONE " 10" MINUS_ONE " 18" MINUS_ONE " 20" MINUS_ONE
     " 28" MINUS_ONE " 30" MINUS_ONE " 38" MINUS_ONE " 40" MINUS_ONE
     " 88 02" MINUS_ONE " 90 02" MINUS_ONE,
     true},
    {"DevTimeOutOfRangeValues", "DevTime",
     "tm_usec: 0 tm_sec: 75 tm_min: 0 tm_hour: 0 tm_mday: 0 tm_mon: 13 "
     "tm_year: -1",
     "08 00 10 4B 18 00 20 00 28 00 30 0D 38" MINUS_ONE, true},
    {"DevTimeWeekdayZero", "DevTime", "tm_wday: 0", "40 00", false},
    {"DevTimeDstZero", "DevTime", "tm_isdst: 0", "88 02 00", false},
    {"OperateResultZero", "OperateResult",
     "operate_index: \"abc\" operate_result: 0", "0A 03 61 62 63 10 00", true},
    {"OperateResultNegative", "OperateResult",
     "operate_index: \"abc\" operate_result: -1", "0A 03 61 62 63 10" MINUS_ONE,
     true},
    {"OperateResultEmptyIndex", "OperateResult",
     "operate_index: \"\" operate_result: 0", "0A 00 10 00", true},
    {"OperateResultInt32Max", "OperateResult",
     "operate_index: \"\" operate_result: 2147483647",
     "0A 00 10 FF FF FF FF 07", true},
    {"OperateResultInt32Min", "OperateResult",
     "operate_index: \"\" operate_result: -2147483648",
     "0A 00 10 80 80 80 80 F8 FF FF FF FF 01", true},
    {"OperateResultIndexOnly", "OperateResult", "operate_index: \"abc\"",
     "0A 03 61 62 63", false},
    {"TimeSyncWithTime", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 1 syn_time { tm_usec: 1 "
     "tm_sec: 2 tm_min: 3 tm_hour: 4 tm_mday: 5 tm_mon: 6 tm_year: 7 }",
     "0A 03 08 87 08 10 01 8A 02 0E 08 01 10 02 18 03 20 04 28 05 30 06 38 07",
     true},
    {"TimeSyncWithoutTime", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 1",
     "0A 03 08 87 08 10 01", true},
    // An optional sub-message, once present, must be complete.
    {"TimeSyncEmptyTime", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 1 syn_time {}",
     "0A 03 08 87 08 10 01 8A 02 00", false},
    {"TimeResults", "SetDevTimeRsp",
     "cmd { cmd_id: DEVICE_SETDEVTIME_RSP } "
     "operate_result { operate_index: \"abc\" operate_result: 0 }",
     "0A 04 08 98 A0 01 8A 04 07 0A 03 61 62 63 10 00", true},
    {"RestartResultIncomplete", "RestartRsp",
     "cmd { cmd_id: DEVICE_RESTART_RSP } operate_result { operate_index: "
     "\"d1\" }",
     "0A 04 08 9A A0 01 8A 04 04 0A 02 64 31", false},
    {"LogListSecondIncomplete", "CBDataServLogReq",
     "cmd { cmd_id: COMMON_CBDATASERVLOG_REQ } "
     "serv_log_list { log_time { tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 "
     "tm_mday: 5 tm_mon: 6 tm_year: 7 } log_level: 1 log_module: \"m\" "
     "log_cont: \"c\" } "
     "serv_log_list { log_time { tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 "
     "tm_mday: 5 tm_mon: 6 tm_year: 7 } log_level: 1 log_module: \"m\" }",
     "0A 03 08 F7 07 8A 04 18 0A 0E 08 01 10 02 18 03 20 04 28 05 30 06 38 07 "
     "10 01 1A 01 6D 22 01 63 8A 04 15 0A 0E 08 01 10 02 18 03 20 04 28 05 30 "
     "06 38 07 10 01 1A 01 6D",
     false},
    // Elements of a type without required fields never make it incomplete.
    {"ExtraInfoEmptyElements", "SetDevResExtraInfoReq",
     "cmd { cmd_id: DEVICE_SETDEVRES_EXTRAINFO_REQ } opt_type: 0 "
     "extra_info {} extra_info {}",
     "0A 04 08 ED A1 01 10 00 8A 04 00 8A 04 00", true},
    {"PlanSlotStopTimeIncomplete", "PlanTime",
     "nPeriodicKey: 1 stStartTime { Hour: 1 Minute: 2 Second: 3 } "
     "stStopTime { Hour: 4 Minute: 5 } nStatusValue: 0",
     "08 01 12 06 08 01 10 02 18 03 1A 04 08 04 10 05 20 00", false},
};
// The largest int32 fits in five bytes, four times seven bits and three more, while the smallest
// needs ten because of its sign. Nested lengths must match their content: a time of seven two-byte
// fields is 0E, or 14. In LogListSecondIncomplete the first entry has 24 bytes and the second 21,
// three fewer because log_cont is left out, and that one entry makes the whole request incomplete.
VORN_WIRE_CASE_SUITE(ValueEncoding, kValueCases);

}  // namespace
