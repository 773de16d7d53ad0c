// Worked encodings of the control plans, event subscriptions and event
// reports, checked both ways.
#include "fixtures.h"
#include "wire_case.h"

namespace {

using vorn::testing::WireCase;

// The slot of fixtures.h whose start time lacks Second: 18 bytes.
#define SLOT_NO_SECOND                                 \
  "nPeriodicKey: 1 stStartTime { Hour: 8 Minute: 0 } " \
  "stStopTime { Hour: 18 Minute: 30 Second: 0 } nStatusValue: 1"
// The slot of 20 bytes loses the two bytes of Second, 18 00, so two lengths change with it. The
// start time's own length goes from 06 to 04, and whatever wraps this slot must announce 12 (18
// bytes) instead of 14 (20 bytes). The stop time keeps its Second, so the start time alone makes
// the slot incomplete.
#define SLOT_NO_SECOND_HEX \
  "08 01 12 04 08 08 10 00 1A 06 08 12 10 1E 18 00 20 01"

// Plan values: DayTime, PlanTime, ControlPlan.
const WireCase kPlanValueCases[] = {
    {"DayTime", "DayTime", "Hour: 8 Minute: 30 Second: 0", "08 08 10 1E 18 00",
     true},
    {"DayTimeWithoutSecond", "DayTime", "Hour: 8 Minute: 30", "08 08 10 1E",
     false},
    {"NegativeHourTakesTenBytes", "DayTime", "Hour: -1",
     "08 FF FF FF FF FF FF FF FF FF 01", false},
    {"Slot", "PlanTime", SLOT, SLOT_HEX, true},
    {"SlotWhoseStartLacksSecond", "PlanTime", SLOT_NO_SECOND,
     SLOT_NO_SECOND_HEX, false},
    {"SlotWithEmptyStartTime", "PlanTime", "stStartTime {}", "12 00", false},
    {"PlanWithoutSlots", "ControlPlan", PLAN, PLAN_HEX, true},
    {"PlanWithSlot", "ControlPlan", PLAN_WITH_SLOT, PLAN_WITH_SLOT_HEX, true},
    {"PlanWithIncompleteSlot", "ControlPlan",
     PLAN "plantime_list { " SLOT_NO_SECOND " }",
     PLAN_HEX " 8A 04 12 " SLOT_NO_SECOND_HEX, false},
    {"EmptyDayTime", "DayTime", "", "", false},
    {"EmptySlot", "PlanTime", "", "", false},
    {"EmptyPlan", "ControlPlan", "", "", false},
};
// The last column is false wherever a required field is unset at any depth: PlanWithIncompleteSlot
// sets every field of its own and still fails through the Second its slot lacks. A zero that was
// set is written, as 18 00 for Second, and so is an empty start time that is present, as 12 00.
// Hour -1 is sign-extended to 64 bits before it is cut into groups of seven, which gives nine
// bytes FF and a final 01.
VORN_WIRE_CASE_SUITE(PlanValueWire, kPlanValueCases);

// Plan lists: the four requests and four responses of the 10101 block.
const WireCase kPlanListCases[] = {
    {"InputWithoutPlans", "InputControlPlanListReq",
     "cmd { cmd_id: DEVICE_INPUTCONTROLPLANLIST_REQ } input_type: 1",
     "0A 03 08 F5 4E 10 01", true},
    {"InputWithOnePlan", "InputControlPlanListReq",
     "cmd { cmd_id: DEVICE_INPUTCONTROLPLANLIST_REQ } input_type: 1 "
     "control_plan_list { " PLAN_WITH_SLOT " }",
     "0A 03 08 F5 4E 10 01 8A 04 21 " PLAN_WITH_SLOT_HEX, true},
    {"InputWithIncompleteSlot", "InputControlPlanListReq",
     "cmd { cmd_id: DEVICE_INPUTCONTROLPLANLIST_REQ } input_type: 1 "
     "control_plan_list { " PLAN "plantime_list { " SLOT_NO_SECOND " } }",
     "0A 03 08 F5 4E 10 01 8A 04 1F " PLAN_HEX " 8A 04 12 " SLOT_NO_SECOND_HEX,
     false},
    {"InputWithoutInputType", "InputControlPlanListReq",
     "cmd { cmd_id: DEVICE_INPUTCONTROLPLANLIST_REQ } "
     "control_plan_list { " PLAN_WITH_SLOT " }",
     "0A 03 08 F5 4E 8A 04 21 " PLAN_WITH_SLOT_HEX, false},
    {"NegativeInputType", "InputControlPlanListReq",
     "cmd { cmd_id: DEVICE_INPUTCONTROLPLANLIST_REQ } input_type: -1",
     "0A 03 08 F5 4E 10 FF FF FF FF FF FF FF FF FF 01", true},
    {"InputResponse", "InputControlPlanListRsp",
     "cmd { cmd_id: DEVICE_INPUTCONTROLPLANLIST_RSP }", "0A 03 08 F6 4E", true},
    {"ResourceUpdate", "UpdateResControlPlanListReq",
     "cmd { cmd_id: DEVICE_UPDATERESCONTROLPLANLIST_REQ } res_index: 'R1'",
     "0A 03 08 F7 4E 12 02 52 31", true},
    {"ResourceUpdateCarryingTheQueryId", "UpdateResControlPlanListReq",
     "cmd { cmd_id: DEVICE_QUERYCONTROLPLANLIST_REQ } res_index: 'R1'",
     "0A 03 08 FB 4E 12 02 52 31", true},
    {"ResourceUpdateResponse", "UpdateResControlPlanListRsp",
     "cmd { cmd_id: DEVICE_UPDATERESCONTROLPLANLIST_RSP }", "0A 03 08 F8 4E",
     true},
    // The same bytes as the resource update: only field 2's name differs.
    {"DeviceUpdate", "UpdateDevResControlPlanListReq",
     "cmd { cmd_id: DEVICE_UPDATERESCONTROLPLANLIST_REQ } dev_index: 'R1'",
     "0A 03 08 F7 4E 12 02 52 31", true},
    {"DeviceUpdateWithoutHeader", "UpdateDevResControlPlanListReq",
     "dev_index: 'D1'", "12 02 44 31", false},
    {"DeviceUpdateWithEmptyHeader", "UpdateDevResControlPlanListReq",
     "cmd {} dev_index: 'D1'", "0A 00 12 02 44 31", false},
    {"DeviceUpdateResponse", "UpdateDevResControlPlanListRsp",
     "cmd { cmd_id: DEVICE_UPDATEDEVCONTROLPLANLIST_RSP }", "0A 03 08 FA 4E",
     true},
    {"Query", "QueryControlPlanListReq",
     "cmd { cmd_id: DEVICE_QUERYCONTROLPLANLIST_REQ }", "0A 03 08 FB 4E", true},
    {"QueryResponseWithoutPlans", "QueryControlPlanListRsp",
     "cmd { cmd_id: DEVICE_QUERYCONTROLPLANLIST_RSP }", "0A 03 08 FC 4E", true},
    {"QueryResponseWithOnePlan", "QueryControlPlanListRsp",
     "cmd { cmd_id: DEVICE_QUERYCONTROLPLANLIST_RSP } "
     "control_plan_list { " PLAN_WITH_SLOT " }",
     "0A 03 08 FC 4E 8A 04 21 " PLAN_WITH_SLOT_HEX, true},
    {"EmptyQueryResponse", "QueryControlPlanListRsp", "", "", false},
    {"EmptyInput", "InputControlPlanListReq", "", "", false},
};
// Lengths add up from the inside: a plan of 10 bytes, a list tag and length of 3 and the short
// slot of 18 make 31, hence 8A 04 1F, while the full slot gives 33, hence 21. The tag 8A 04 is
// 522, that is field 65 times 8 plus wire type 2. The id bytes F5 4E give 117 + 78 * 128 = 10101.
// An id is just a number to the message, so an update that carries the query id is complete, but a
// header without any id is not. A message without plans is complete too.
VORN_WIRE_CASE_SUITE(PlanListWire, kPlanListCases);

// The plan of one resource: ControlPlanReq and ControlPlanRsp. Its fields
// stand one number higher than in ControlPlan.
#define RESOURCE_PLAN                                                   \
  "cmd { cmd_id: DEVICE_CTRLPLAN_MGR_MAIN_TYPE } res_index_code: 'R1' " \
  "RunStatusType: 0 nDefaultValue: 0 nCycleType: 1 "
// The header occupies field 1, which moves the code from tag 0A to 12 and the three numbers from
// 10, 18 and 20 to 18, 20 and 28. The slot list does not move: it is field 65 in both messages.
// These 15 bytes leave out play_type, which is required, so a row that uses them is complete only
// after adding 30 02.
#define RESOURCE_PLAN_HEX "0A 03 08 F4 4E 12 02 52 31 18 00 20 00 28 01"
// Fields are written in order of their numbers, so play_type, field 6, must come before the slot
// list, field 65, in the expected bytes. With the full slot the row takes 15 + 2 + 3 + 20 = 40
// bytes.
const WireCase kResourcePlanCases[] = {
    {"PlanWithSlot", "ControlPlanReq",
     RESOURCE_PLAN "play_type: 2 plantime_list { " SLOT " }",
     RESOURCE_PLAN_HEX " 30 02 8A 04 14 " SLOT_HEX, true},
    {"PlanWithoutSlots", "ControlPlanReq", RESOURCE_PLAN "play_type: 2",
     RESOURCE_PLAN_HEX " 30 02", true},
    {"PlanWithoutPlayType", "ControlPlanReq",
     RESOURCE_PLAN "plantime_list { " SLOT " }",
     RESOURCE_PLAN_HEX " 8A 04 14 " SLOT_HEX, false},
    {"PlanWithIncompleteSlot", "ControlPlanReq",
     RESOURCE_PLAN "play_type: 2 plantime_list { " SLOT_NO_SECOND " }",
     RESOURCE_PLAN_HEX " 30 02 8A 04 12 " SLOT_NO_SECOND_HEX, false},
    {"NegativePlayType", "ControlPlanReq", "play_type: -1",
     "30 FF FF FF FF FF FF FF FF FF 01", false},
    {"PlanWithEmptyHeader", "ControlPlanReq",
     "cmd {} res_index_code: 'R1' RunStatusType: 0 nDefaultValue: 0 "
     "nCycleType: 1 play_type: 2",
     "0A 00 12 02 52 31 18 00 20 00 28 01 30 02", false},
    {"Response", "ControlPlanRsp",
     "cmd { cmd_id: DEVICE_CTRLPLAN_MGR_MAIN_TYPE }", "0A 03 08 F4 4E", true},
    {"EmptyPlan", "ControlPlanReq", "", "", false},
    {"EmptyResponse", "ControlPlanRsp", "", "", false},
};
// NegativePlayType is incomplete because it sets nothing but play_type, not because of the value:
// -1 is written in ten bytes like any other negative int32. PlanWithEmptyHeader has all the plan's
// own fields and a header that is present as 0A 00, yet it is incomplete because cmd_id is
// required inside the header.
VORN_WIRE_CASE_SUITE(ResourcePlanWire, kResourcePlanCases);

// Event subscriptions: EventSub and the six list messages of 10201 to 10206.
const WireCase kEventSubCases[] = {
    {"Query", "QueryEventSubListReq",
     "cmd { cmd_id: DEVICE_QUERYEVENTSUBLIST_REQ }", "0A 03 08 DD 4F", true},
    {"Subscription", "EventSub", SUB, SUB_HEX, true},
    {"SubscriptionWithoutTarget", "EventSub",
     "dev_drive: 'drv' dev_index: 'D1' res_index: 'R1' event_type: 3",
     "0A 03 64 72 76 12 02 44 31 1A 02 52 31 20 03", false},
    {"NegativeEventType", "EventSub",
     "dev_drive: 'drv' dev_index: 'D1' res_index: 'R1' event_type: -1 "
     "sub_target_url: 'u'",
     "0A 03 64 72 76 12 02 44 31 1A 02 52 31 20 FF FF FF FF FF FF FF FF FF 01 "
     "2A 01 75",
     true},
    {"SubscriptionOfEmptyTexts", "EventSub",
     "dev_drive: '' dev_index: '' res_index: '' event_type: 0 "
     "sub_target_url: ''",
     "0A 00 12 00 1A 00 20 00 2A 00", true},
    {"InputWithOneSubscription", "InputEventSubListReq",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_REQ } input_type: 1 "
     "event_sub_list { " SUB " }",
     "0A 03 08 D9 4F 10 01 8A 04 12 " SUB_HEX, true},
    {"QueryResponseWithOneSubscription", "QueryEventSubListRsp",
     "cmd { cmd_id: DEVICE_QUERYEVENTSUBLIST_RSP } event_sub_list { " SUB " }",
     "0A 03 08 DE 4F 8A 04 12 " SUB_HEX, true},
    // The same list under the other name.
    {"InputResponseWithOneSubscription", "InputEventSubListRsp",
     "cmd { cmd_id: DEVICE_QUERYEVENTSUBLIST_RSP } svr_event_list { " SUB " }",
     "0A 03 08 DE 4F 8A 04 12 " SUB_HEX, true},
    {"DeviceUpdateResponseWithOneSubscription", "UpdateDevEventSubListRsp",
     "cmd { cmd_id: DEVICE_QUERYEVENTSUBLIST_RSP } svr_event_list { " SUB " }",
     "0A 03 08 DE 4F 8A 04 12 " SUB_HEX, true},
    {"DeviceUpdate", "UpdateDevEventSubListReq",
     "cmd { cmd_id: DEVICE_UPDATEDEVEVENTSUBLIST_REQ } dev_index: 'D1'",
     "0A 03 08 DB 4F 12 02 44 31", true},
    {"DeviceUpdateWithoutDevice", "UpdateDevEventSubListReq",
     "cmd { cmd_id: DEVICE_UPDATEDEVEVENTSUBLIST_REQ }", "0A 03 08 DB 4F",
     false},
    {"InputResponse", "InputEventSubListRsp",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_RSP result_code: 0 }",
     "0A 05 08 DA 4F 18 00", true},
    {"InputResponseWithIncompleteSubscription", "InputEventSubListRsp",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_RSP result_code: 0 } "
     "svr_event_list { dev_drive: 'drv' dev_index: 'D1' res_index: 'R1' "
     "event_type: 3 }",
     "0A 05 08 DA 4F 18 00 8A 04 0F 0A 03 64 72 76 12 02 44 31 "
     "1A 02 52 31 20 03",
     false},
    {"DeviceUpdateResponse", "UpdateDevEventSubListRsp",
     "cmd { cmd_id: DEVICE_UPDATEDEVEVENTSUBLIST_RSP }", "0A 03 08 DC 4F",
     true},
    {"QueryWithEmptyHeader", "QueryEventSubListReq", "cmd {}", "0A 00", false},
    {"EmptySubscription", "EventSub", "", "", false},
    {"EmptyInput", "InputEventSubListReq", "", "", false},
};
// The ids run from D9 4F, 89 + 79 * 128 = 10201, to DE 4F, 10206. An entry without its target
// loses the three bytes 2A 01 75, so its length drops from 12 to 0F, 18 to 15 bytes, and the
// response around it becomes incomplete although its header is in order. Required means set, not
// filled: the entry of empty texts is complete, and each text still takes a tag and a zero length.
// In the same way result_code 0 is written as 18 00, which makes that header five bytes long.
VORN_WIRE_CASE_SUITE(EventSubWire, kEventSubCases);

// The extended subscription: SUB with rule r. 21 bytes.
#define SUB_EX SUB " sub_rule: 'r'"
// The rule is field 6, tag 32, and follows the target, field 5, so it can simply be appended. It
// adds three bytes, and a list entry therefore announces 15 (21 bytes) where a plain subscription
// announces 12 (18 bytes).
#define SUB_EX_HEX SUB_HEX " 32 01 72"

// Extended subscriptions: EventSubEx, InputEventSubListExReq/Rsp.
const WireCase kEventSubExCases[] = {
    {"Subscription", "EventSubEx", SUB_EX, SUB_EX_HEX, true},
    {"SubscriptionWithoutRule", "EventSubEx", SUB, SUB_HEX, false},
    {"SubscriptionWithFurtherValues", "EventSubEx",
     SUB_EX " res_s: 's' res_n: 7", SUB_EX_HEX " 8A 02 01 73 90 02 07", true},
    {"NegativeFurtherNumber", "EventSubEx", SUB_EX " res_n: -1",
     SUB_EX_HEX " 90 02 FF FF FF FF FF FF FF FF FF 01", true},
    {"Input", "InputEventSubListExReq",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_EX_REQ } input_type: 1 "
     "event_sub_list { " SUB_EX " }",
     "0A 03 08 DF 4F 10 01 8A 04 15 " SUB_EX_HEX, true},
    {"InputWithoutRule", "InputEventSubListExReq",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_EX_REQ } input_type: 1 "
     "event_sub_list { " SUB " }",
     "0A 03 08 DF 4F 10 01 8A 04 12 " SUB_HEX, false},
    {"Response", "InputEventSubListExRsp",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_EX_RSP }", "0A 03 08 E0 4F", true},
    {"FailedResponse", "InputEventSubListExRsp",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_EX_RSP result_code: -1 }",
     "0A 0E 08 E0 4F 18 FF FF FF FF FF FF FF FF FF 01", true},
    {"EmptySubscription", "EventSubEx", "", "", false},
    {"EmptyInput", "InputEventSubListExReq", "", "", false},
    {"EmptyResponse", "InputEventSubListExRsp", "", "", false},
};
// The bytes of a complete EventSub are an incomplete EventSubEx, since sub_rule is required here;
// InputWithoutRule shows the same lack one level down, in a list entry. res_s and res_n are
// optional and have the numbers 33 and 34, so their tags take two bytes: 8A 02 is 266 = 33 * 8 +
// 2, and 90 02 is 272 = 34 * 8. The failed response has a header of 0E, 14 bytes: three for the
// id, one for the tag of result_code and ten for -1.
VORN_WIRE_CASE_SUITE(EventSubExWire, kEventSubExCases);

// The trailing space keeps the text valid when a row appends event_info directly. On its own this
// header is not a complete report, as ReportWithoutEvent shows.
#define REPORT_HEADER "cmd { cmd_id: DEVICE_REPORTEVENTINFO_REQ } "
// The id is 25 + 114 * 128 + 16384 = 31001. It exceeds 16383, the largest value two varint bytes
// can hold, so it takes three bytes and the header length is 04 where the plan and subscription
// headers have 03.
#define REPORT_HEADER_HEX "0A 04 08 99 F2 01"

// Event reports: EventInfoToSendMsg, ReportEventInfoReq/Rsp. extDesc is a
// 64-bit number: values past 32 bits must keep every bit.
const WireCase kEventReportCases[] = {
    {"Report", "ReportEventInfoReq", REPORT_HEADER "event_info { " EVENT " }",
     REPORT_HEADER_HEX " 12 1B " EVENT_HEX, true},
    {"ReportWithExtDesc", "ReportEventInfoReq",
     REPORT_HEADER "event_info { " EVENT " extDesc: 5 }",
     REPORT_HEADER_HEX " 12 1E " EVENT_HEX " 88 02 05", true},
    {"NegativeExtDesc", "EventInfoToSendMsg", EVENT " extDesc: -1",
     EVENT_HEX " 88 02 FF FF FF FF FF FF FF FF FF 01", true},
    {"ExtDescTwoToTheForty", "EventInfoToSendMsg",
     EVENT " extDesc: 1099511627776", EVENT_HEX " 88 02 80 80 80 80 80 20",
     true},
    {"ExtDescJustPast32Bits", "EventInfoToSendMsg",
     EVENT " extDesc: 4294967301", EVENT_HEX " 88 02 85 80 80 80 10", true},
    {"ExtDescLargest", "EventInfoToSendMsg",
     EVENT " extDesc: 9223372036854775807",
     EVENT_HEX " 88 02 FF FF FF FF FF FF FF FF 7F", true},
    {"ExtDescSmallest", "EventInfoToSendMsg",
     EVENT " extDesc: -9223372036854775808",
     EVENT_HEX " 88 02 80 80 80 80 80 80 80 80 80 01", true},
    {"NegativeEventState", "EventInfoToSendMsg", "event_state: -1",
     "18 FF FF FF FF FF FF FF FF FF 01", false},
    {"Response", "ReportEventInfoRsp",
     "cmd { cmd_id: DEVICE_REPORTEVENTINFO_RSP }", "0A 04 08 9A F2 01", true},
    {"ReportCarryingTheResponseId", "ReportEventInfoReq",
     "cmd { cmd_id: DEVICE_REPORTEVENTINFO_RSP } event_info { " EVENT " }",
     "0A 04 08 9A F2 01 12 1B " EVENT_HEX, true},
    {"ReportWithoutQueueUrl", "ReportEventInfoReq",
     REPORT_HEADER
     "event_info { guid: 'g' event_type: 1 event_state: 1 out_time: 0 "
     "dev_index_code: 'd' index_code: 'i' dev_type: 't' time: 'm' desc: 's' }",
     REPORT_HEADER_HEX
     " 12 18 0A 01 67 10 01 18 01 20 00 2A 01 64 32 01 69 3A 01 74 42 01 6D "
     "4A 01 73",
     false},
    {"ReportWithEmptyEvent", "ReportEventInfoReq",
     REPORT_HEADER "event_info {}", REPORT_HEADER_HEX " 12 00", false},
    {"ReportWithoutEvent", "ReportEventInfoReq", REPORT_HEADER,
     REPORT_HEADER_HEX, false},
    {"EmptyEvent", "EventInfoToSendMsg", "", "", false},
    {"EmptyReport", "ReportEventInfoReq", "", "", false},
    {"EmptyResponse", "ReportEventInfoRsp", "", "", false},
};
// extDesc is field 33, tag 88 02, so the value 5 adds three bytes and the event grows from 1B to
// 1E, 27 to 30 bytes. 4294967301 is 2^32 + 5: cut to 32 bits it would read as 5, and the last
// byte, 10, is what carries the upper part. 2^40 takes five empty groups of seven bits and then
// 20, which is 2^5. The largest value fits in nine bytes, the smallest needs ten. An event that is
// present but empty, 12 00, leaves the report as incomplete as no event at all.
VORN_WIRE_CASE_SUITE(EventReportWire, kEventReportCases);

}  // namespace
