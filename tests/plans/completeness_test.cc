// Which fields a complete plan, subscription or report needs, down to the
// times of every slot and the fields of every list element, and which it
// does not.
#include <gtest/gtest.h>

#include "field_paths.h"

namespace {

using vorn::testing::ExpectRequiredFields;
using vorn::testing::RequiredCase;

#define SLOT_FIELDS(key)                          \
  "nPeriodicKey: " #key                           \
  " stStartTime { Hour: 8 Minute: 0 Second: 0 } " \
  "stStopTime { Hour: 18 Minute: 30 Second: 0 } nStatusValue: 1"
#define SLOT(key) "{ " SLOT_FIELDS(key) " }"
#define PLAN                                                                \
  "{ res_index_code: 'R1' RunStatusType: 0 nDefaultValue: 0 nCycleType: 1 " \
  "plantime_list " SLOT(1) " plantime_list " SLOT(2) " }"
#define SUB                                                           \
  "{ dev_drive: 'drv' dev_index: 'D1' res_index: 'R1' event_type: 3 " \
  "sub_target_url: 'u' }"
#define SUB_EX                                                        \
  "{ dev_drive: 'drv' dev_index: 'D1' res_index: 'R1' event_type: 3 " \
  "sub_target_url: 'u' sub_rule: 'r' res_s: 's' res_n: 7 }"

const RequiredCase kCases[] = {
    {"PlanTime", SLOT_FIELDS(1),
     "nPeriodicKey stStartTime stStartTime.Hour stStartTime.Minute "
     "stStartTime.Second stStopTime stStopTime.Hour stStopTime.Minute "
     "stStopTime.Second nStatusValue",
     ""},
    {"InputControlPlanListReq",
     "cmd { cmd_id: DEVICE_INPUTCONTROLPLANLIST_REQ } input_type: 1 "
     "control_plan_list " PLAN,
     "cmd cmd.cmd_id input_type control_plan_list[0].res_index_code "
     "control_plan_list[0].RunStatusType control_plan_list[0].nDefaultValue "
     "control_plan_list[0].nCycleType "
     "control_plan_list[0].plantime_list[1].nPeriodicKey "
     "control_plan_list[0].plantime_list[1].stStopTime.Minute "
     "control_plan_list[0].plantime_list[0].stStartTime.Second "
     "control_plan_list[0].plantime_list[0].nStatusValue",
     "control_plan_list control_plan_list[0].plantime_list"},
    {"UpdateResControlPlanListReq",
     "cmd { cmd_id: DEVICE_UPDATERESCONTROLPLANLIST_REQ } res_index: 'R1' "
     "control_plan_list " PLAN,
     "cmd res_index control_plan_list[0].plantime_list[1].stStartTime.Hour",
     "control_plan_list"},
    {"UpdateDevResControlPlanListReq",
     "cmd { cmd_id: DEVICE_UPDATEDEVCONTROLPLANLIST_REQ } dev_index: 'D1' "
     "control_plan_list " PLAN,
     "cmd dev_index control_plan_list[0].plantime_list[0].stStopTime",
     "control_plan_list"},
    {"QueryControlPlanListRsp",
     "cmd { cmd_id: DEVICE_QUERYCONTROLPLANLIST_RSP } control_plan_list " PLAN
     " control_plan_list " PLAN,
     "cmd.cmd_id control_plan_list[1].nCycleType "
     "control_plan_list[1].plantime_list[1].stStopTime.Second",
     "control_plan_list"},
    // The same names as in ControlPlan under other numbers, plus play_type.
    {"ControlPlanReq",
     "cmd { cmd_id: DEVICE_CTRLPLAN_MGR_MAIN_TYPE } res_index_code: 'R1' "
     "RunStatusType: 0 nDefaultValue: 0 nCycleType: 1 play_type: 2 "
     "plantime_list " SLOT(1),
     "cmd cmd.cmd_id res_index_code RunStatusType nDefaultValue nCycleType "
     "play_type plantime_list[0].stStartTime.Minute",
     "plantime_list"},
    {"ControlPlanRsp", "cmd { cmd_id: DEVICE_CTRLPLAN_MGR_MAIN_TYPE }", "cmd",
     ""},
    {"InputEventSubListReq",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_REQ } input_type: 1 "
     "event_sub_list " SUB,
     "cmd input_type event_sub_list[0].dev_drive event_sub_list[0].dev_index "
     "event_sub_list[0].res_index event_sub_list[0].event_type "
     "event_sub_list[0].sub_target_url",
     "event_sub_list"},
    {"InputEventSubListRsp",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_RSP } svr_event_list " SUB
     " svr_event_list " SUB,
     "cmd.cmd_id svr_event_list[1].sub_target_url svr_event_list[0].dev_drive",
     "svr_event_list"},
    {"UpdateDevEventSubListReq",
     "cmd { cmd_id: DEVICE_UPDATEDEVEVENTSUBLIST_REQ } dev_index: 'D1' "
     "event_sub_list " SUB,
     "dev_index event_sub_list[0].res_index", "event_sub_list"},
    {"UpdateDevEventSubListRsp",
     "cmd { cmd_id: DEVICE_UPDATEDEVEVENTSUBLIST_RSP } svr_event_list " SUB,
     "svr_event_list[0].event_type", "svr_event_list"},
    {"QueryEventSubListRsp",
     "cmd { cmd_id: DEVICE_QUERYEVENTSUBLIST_RSP } event_sub_list " SUB,
     "cmd event_sub_list[0].dev_index", "event_sub_list"},
    {"InputEventSubListExReq",
     "cmd { cmd_id: DEVICE_INPUTEVENTSUBLIST_EX_REQ } input_type: 1 "
     "event_sub_list " SUB_EX,
     "cmd input_type event_sub_list[0].dev_drive event_sub_list[0].dev_index "
     "event_sub_list[0].res_index event_sub_list[0].event_type "
     "event_sub_list[0].sub_target_url event_sub_list[0].sub_rule",
     "event_sub_list[0].res_s event_sub_list[0].res_n event_sub_list"},
    {"ReportEventInfoReq",
     "cmd { cmd_id: DEVICE_REPORTEVENTINFO_REQ } event_info { guid: 'g' "
     "event_type: 1 event_state: 1 out_time: 0 dev_index_code: 'd' "
     "index_code: 'i' dev_type: 't' time: 'm' desc: 's' mq_url: 'u' "
     "extDesc: 1099511627776 }",
     "cmd cmd.cmd_id event_info event_info.guid event_info.event_type "
     "event_info.event_state event_info.out_time event_info.dev_index_code "
     "event_info.index_code event_info.dev_type event_info.time "
     "event_info.desc event_info.mq_url",
     "event_info.extDesc"},
    {"ReportEventInfoRsp",
     "cmd { cmd_id: DEVICE_REPORTEVENTINFO_RSP result_code: -1 "
     "result_string: 'no' error_list { error_code: 2 } }",
     "cmd cmd.error_list[0].error_code", "cmd.result_code cmd.result_string"},
};

TEST(PlanCompleteness, RequiredFieldsAtEveryDepth) {
  for (const RequiredCase& c : kCases) ExpectRequiredFields(c);
}

}  // namespace
