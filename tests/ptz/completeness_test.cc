// Which fields a complete pan-tilt-zoom message needs, down to the edges of
// the zoom area and the fields of every list element, and which it does not.
#include <gtest/gtest.h>

#include "field_paths.h"

namespace {

using vorn::testing::ExpectRequiredFields;
using vorn::testing::RequiredCase;

// An operation with each of its own fields and all four edges of sel_zoom set. Three request rows
// share it, so a field that becomes required in this message has to be added here or all three
// texts turn incomplete. The text ends without a space, and a row that appends another field must
// start its literal with one.
#define OPERATION                                                        \
  "ptz_control_info { res_index_code: 'r1' ptz_command: 1 action: 2 "    \
  "index: 3 speed: 4 user_name: 'op' right_id: 5 matrix_camera_id: 6 "   \
  "monitor_id: 7 lock_time: 8 ptz_cruise_point: 9 ptz_cruise_input: 10 " \
  "sel_zoom { left: 1 top: 2 right: 3 bottom: 4 } }"

// Each row gives a message type, the text of a complete message, the paths it needs and the paths
// it can do without. A path names fields from the root, with a zero-based index for a list
// element: ptzPresets[1].dwell exists only because the text holds two presets. A list named
// without an index is the whole list. It may be missing, as ptzPresets is optional, but an element
// that is present needs its own required fields. PtzControlReq lists every path of the operation,
// while the other two rows that use it name a selection.
const RequiredCase kCases[] = {
    {"PtzControlReq", "cmd { cmd_id: DEVICE_PTZCONTROL_REQ } " OPERATION,
     "cmd cmd.cmd_id ptz_control_info ptz_control_info.res_index_code "
     "ptz_control_info.ptz_command ptz_control_info.action "
     "ptz_control_info.index ptz_control_info.speed ptz_control_info.user_name "
     "ptz_control_info.right_id ptz_control_info.matrix_camera_id "
     "ptz_control_info.monitor_id ptz_control_info.lock_time "
     "ptz_control_info.ptz_cruise_point ptz_control_info.ptz_cruise_input "
     "ptz_control_info.sel_zoom ptz_control_info.sel_zoom.left "
     "ptz_control_info.sel_zoom.top ptz_control_info.sel_zoom.right "
     "ptz_control_info.sel_zoom.bottom",
     ""},
    {"PtzControlRsp",
     "cmd { cmd_id: DEVICE_PTZCONTROL_RSP result_code: 0 } "
     "username_locked: 'a' rightid_locked: 5 ptz_command: 2",
     "cmd cmd.cmd_id",
     "cmd.result_code username_locked rightid_locked ptz_command"},
    {"PtzCtrlNotifyReq",
     "cmd { cmd_id: DEVICE_PTZCONTROL_REQ } res_index_code: '7' ptz_cmd: 1 "
     "user_name: 'op' right_id: 3",
     "cmd cmd.cmd_id res_index_code ptz_cmd user_name right_id", ""},
    {"PtzGetCfgReq", "cmd { cmd_id: DEVICE_PTZGETCFG_REQ } " OPERATION,
     "ptz_control_info ptz_control_info.user_name "
     "ptz_control_info.sel_zoom.top",
     ""},
    {"PtzGetCfgRsp",
     "cmd { cmd_id: DEVICE_PTZGETCFG_RSP } ptz_cfg_info { ptz_preset_count: 1 "
     "ptzPresets { ptz_preset_index: 1 dwell: 5 speed: 4 } }",
     "ptz_cfg_info ptz_cfg_info.ptz_preset_count "
     "ptz_cfg_info.ptzPresets[0].speed",
     "ptz_cfg_info.ptzPresets"},
    {"PtzSetCfgReq",
     "cmd { cmd_id: DEVICE_PTZSETCFG_REQ } " OPERATION
     " ptz_cfg_info { ptz_preset_count: 2 "
     "ptzPresets { ptz_preset_index: 1 dwell: 5 speed: 4 cruise_point: 2 } "
     "ptzPresets { ptz_preset_index: 2 dwell: 0 speed: 1 } }",
     "ptz_control_info ptz_control_info.sel_zoom.bottom ptz_cfg_info "
     "ptz_cfg_info.ptz_preset_count "
     "ptz_cfg_info.ptzPresets[1].ptz_preset_index "
     "ptz_cfg_info.ptzPresets[1].dwell ptz_cfg_info.ptzPresets[1].speed "
     "ptz_cfg_info.ptzPresets[0].speed",
     "ptz_cfg_info.ptzPresets[0].cruise_point ptz_cfg_info.ptzPresets"},
    {"PtzSetCfgRsp",
     "cmd { cmd_id: DEVICE_PTZSETCFG_RSP result_code: -1 "
     "error_list { error_code: 7 error_string: 'busy' } }",
     "cmd.cmd_id cmd.error_list[0].error_code",
     "cmd.error_list[0].error_string cmd.result_code cmd.error_list"},
    {"PtzGetLockReq",
     "cmd { cmd_id: DEVICE_PTZGETLOCK_REQ } res_index_code: 'r1'",
     "cmd res_index_code", ""},
    // The three optional fields stand in the band of required numbers.
    {"PtzGetLockRsp",
     "cmd { cmd_id: DEVICE_PTZGETLOCK_RSP result_code: -1 } lock_or_not: 1 "
     "user_name: 'u' right_id: 3 lock_time: 60",
     "cmd lock_or_not", "user_name right_id lock_time"},
    {"GetPTZCruiseReq",
     "cmd { cmd_id: DEVICE_GETPTZCRUISE_REQ } res_index: 'r1' curise_route: 2",
     "cmd res_index curise_route", ""},
    {"GetPTZCruiseRsp",
     "cmd { cmd_id: DEVICE_GETPTZCRUISE_RSP } "
     "curisepath_info { preset_num: 1 dwell: 10 speed: 5 reserve: 0 } "
     "curisepath_info { preset_num: 2 dwell: 10 speed: 5 reserve: 1 }",
     "cmd.cmd_id curisepath_info[1].preset_num curisepath_info[1].dwell "
     "curisepath_info[1].speed curisepath_info[0].speed",
     "curisepath_info[0].reserve curisepath_info[1].reserve curisepath_info"},
};

// Completeness is recursive in protobuf: one unset edge of sel_zoom, two messages below the root,
// makes the whole request incomplete. That is why the paths reach into nested messages and list
// elements instead of stopping at the top-level fields.
TEST(PtzCompleteness, RequiredFieldsAtEveryDepth) {
  // A further message type needs just a row in kCases, with text that sets every path the row
  // names.
  for (const RequiredCase& c : kCases) ExpectRequiredFields(c);
}

}  // namespace
