// Worked encodings of the pan-tilt-zoom messages, checked both ways.
#include "fixtures.h"
#include "wire_case.h"

namespace {

using vorn::testing::WireCase;

// The operation of fixtures.h without `bottom`: 32 bytes.
#define ZERO_OPERATION_NO_BOTTOM_HEX                                         \
  "12 00 18 00 20 00 28 00 30 00 3A 00 40 00 48 00 50 00 58 00 60 00 68 00 " \
  "72 06 08 00 10 00 18 00"

// Commands: Rect, PtzControlInfo, PtzControlReq/Rsp, PtzCtrlNotifyReq.
const WireCase kCommandCases[] = {
    {"ZeroOperationRequest", "PtzControlReq",
     "cmd { cmd_id: DEVICE_PTZCONTROL_REQ } ptz_control_info { " ZERO_OPERATION
     " }",
     "0A 04 08 B1 9F 01 12 22 " ZERO_OPERATION_HEX, true},
    {"RequestWithoutBottomEdge", "PtzControlReq",
     "cmd { cmd_id: DEVICE_PTZCONTROL_REQ } ptz_control_info { "
     "res_index_code: '' ptz_command: 0 action: 0 index: 0 speed: 0 "
     "user_name: '' right_id: 0 matrix_camera_id: 0 monitor_id: 0 "
     "lock_time: 0 ptz_cruise_point: 0 ptz_cruise_input: 0 "
     "sel_zoom { left: 0 top: 0 right: 0 } }",
     "0A 04 08 B1 9F 01 12 20 " ZERO_OPERATION_NO_BOTTOM_HEX, false},
    {"OperationWithoutBottomEdge", "PtzControlInfo",
     "res_index_code: '' ptz_command: 0 action: 0 index: 0 speed: 0 "
     "user_name: '' right_id: 0 matrix_camera_id: 0 monitor_id: 0 "
     "lock_time: 0 ptz_cruise_point: 0 ptz_cruise_input: 0 "
     "sel_zoom { left: 0 top: 0 right: 0 }",
     ZERO_OPERATION_NO_BOTTOM_HEX, false},
    {"RectWithoutBottomEdge", "Rect", "left: 0 top: 0 right: 0",
     "08 00 10 00 18 00", false},
    {"Rect", "Rect", "left: 10 top: 20 right: 300 bottom: 400",
     "08 0A 10 14 18 AC 02 20 90 03", true},
    {"NegativeSpeedTakesTenBytes", "PtzControlInfo", "speed: -1",
     "30 FF FF FF FF FF FF FF FF FF 01", false},
    {"EmptyOperationPresent", "PtzControlReq", "ptz_control_info {}", "12 00",
     false},
    {"EmptyRequest", "PtzControlReq", "", "", false},
    {"ResponseWithLockHolder", "PtzControlRsp",
     "cmd { cmd_id: DEVICE_PTZCONTROL_RSP } username_locked: 'a' "
     "rightid_locked: 5 ptz_command: 2",
     "0A 04 08 B2 9F 01 8A 02 01 61 90 02 05 98 02 02", true},
    {"ResponseHeaderOnly", "PtzControlRsp",
     "cmd { cmd_id: DEVICE_PTZCONTROL_RSP }", "0A 04 08 B2 9F 01", true},
    {"NoticeWithoutHeader", "PtzCtrlNotifyReq",
     "res_index_code: '7' ptz_cmd: 1 user_name: 'op' right_id: 3",
     "12 01 37 18 01 22 02 6F 70 28 03", false},
    {"Notice", "PtzCtrlNotifyReq",
     "cmd { cmd_id: DEVICE_PTZCONTROL_REQ } res_index_code: '7' ptz_cmd: 1 "
     "user_name: 'op' right_id: 3",
     "0A 04 08 B1 9F 01 12 01 37 18 01 22 02 6F 70 28 03", true},
    {"NoticeWithEmptyHeader", "PtzCtrlNotifyReq",
     "cmd {} res_index_code: '7' ptz_cmd: 1 user_name: 'op' right_id: 3",
     "0A 00 12 01 37 18 01 22 02 6F 70 28 03", false},
};
VORN_WIRE_CASE_SUITE(PtzCommandWire, kCommandCases);

// Configuration: PtzPresetInfo, PtzCfgInfo, PtzGetCfgReq/Rsp,
// PtzSetCfgReq/Rsp.
const WireCase kConfigCases[] = {
    {"Preset", "PtzPresetInfo", "ptz_preset_index: 1 dwell: 5 speed: 4",
     "08 01 10 05 18 04", true},
    {"PresetWithCruisePoint", "PtzPresetInfo",
     "ptz_preset_index: 1 dwell: 5 speed: 4 cruise_point: 2",
     "08 01 10 05 18 04 88 02 02", true},
    {"PresetWithNegativeDwell", "PtzPresetInfo",
     "ptz_preset_index: 1 dwell: -1 speed: 4",
     "08 01 10 FF FF FF FF FF FF FF FF FF 01 18 04", true},
    {"TwoPresets", "PtzCfgInfo",
     "ptz_preset_count: 2 "
     "ptzPresets { ptz_preset_index: 1 dwell: 5 speed: 4 } "
     "ptzPresets { ptz_preset_index: 2 dwell: 0 speed: 1 }",
     "08 02 8A 04 06 08 01 10 05 18 04 8A 04 06 08 02 10 00 18 01", true},
    {"CountWithoutPresets", "PtzCfgInfo", "ptz_preset_count: 5", "08 05", true},
    {"ZeroCountWithThreePresets", "PtzCfgInfo",
     "ptz_preset_count: 0 "
     "ptzPresets { ptz_preset_index: 1 dwell: 0 speed: 0 } "
     "ptzPresets { ptz_preset_index: 2 dwell: 0 speed: 0 } "
     "ptzPresets { ptz_preset_index: 3 dwell: 0 speed: 0 }",
     "08 00 8A 04 06 08 01 10 00 18 00 8A 04 06 08 02 10 00 18 00 "
     "8A 04 06 08 03 10 00 18 00",
     true},
    {"PresetWithoutSpeed", "PtzCfgInfo",
     "ptz_preset_count: 1 ptzPresets { ptz_preset_index: 1 dwell: 5 }",
     "08 01 8A 04 04 08 01 10 05", false},
    {"PresetsWithoutCount", "PtzCfgInfo",
     "ptzPresets { ptz_preset_index: 1 dwell: 5 speed: 4 }",
     "8A 04 06 08 01 10 05 18 04", false},
    {"GetResponse", "PtzGetCfgRsp",
     "cmd { cmd_id: DEVICE_PTZGETCFG_RSP } ptz_cfg_info { ptz_preset_count: 0 "
     "}",
     "0A 04 08 BE 9F 01 12 02 08 00", true},
    {"GetResponseWithoutConfiguration", "PtzGetCfgRsp",
     "cmd { cmd_id: DEVICE_PTZGETCFG_RSP }", "0A 04 08 BE 9F 01", false},
    {"GetRequest", "PtzGetCfgReq",
     "cmd { cmd_id: DEVICE_PTZGETCFG_REQ } ptz_control_info { " ZERO_OPERATION
     " }",
     "0A 04 08 BD 9F 01 12 22 " ZERO_OPERATION_HEX, true},
    {"GetRequestNamingOnlyTheResource", "PtzGetCfgReq",
     "cmd { cmd_id: DEVICE_PTZGETCFG_REQ } ptz_control_info { "
     "res_index_code: 'r1' }",
     "0A 04 08 BD 9F 01 12 04 12 02 72 31", false},
    {"SetRequest", "PtzSetCfgReq",
     "cmd { cmd_id: DEVICE_PTZSETCFG_REQ } ptz_control_info { " ZERO_OPERATION
     " } ptz_cfg_info { ptz_preset_count: 0 }",
     "0A 04 08 BF 9F 01 12 22 " ZERO_OPERATION_HEX " 1A 02 08 00", true},
    {"SetRequestWithoutConfiguration", "PtzSetCfgReq",
     "cmd { cmd_id: DEVICE_PTZSETCFG_REQ } ptz_control_info { " ZERO_OPERATION
     " }",
     "0A 04 08 BF 9F 01 12 22 " ZERO_OPERATION_HEX, false},
    {"SetResponse", "PtzSetCfgRsp", "cmd { cmd_id: DEVICE_PTZSETCFG_RSP }",
     "0A 04 08 C0 9F 01", true},
};
VORN_WIRE_CASE_SUITE(PtzConfigWire, kConfigCases);

// Locks and cruise paths: CruisePathInfo, PtzGetLockReq/Rsp,
// GetPTZCruiseReq/Rsp.
const WireCase kLockCruiseCases[] = {
    {"LockRequest", "PtzGetLockReq",
     "cmd { cmd_id: DEVICE_PTZGETLOCK_REQ } res_index_code: 'r1'",
     "0A 04 08 C5 9F 01 12 02 72 31", true},
    {"LockResponse", "PtzGetLockRsp",
     "cmd { cmd_id: DEVICE_PTZGETLOCK_RSP } lock_or_not: 1 user_name: 'u' "
     "right_id: 3 lock_time: 60",
     "0A 04 08 C6 9F 01 10 01 1A 01 75 20 03 28 3C", true},
    {"UnlockedResponse", "PtzGetLockRsp",
     "cmd { cmd_id: DEVICE_PTZGETLOCK_RSP } lock_or_not: 0",
     "0A 04 08 C6 9F 01 10 00", true},
    {"LockResponseWithoutLockState", "PtzGetLockRsp",
     "cmd { cmd_id: DEVICE_PTZGETLOCK_RSP } user_name: 'u'",
     "0A 04 08 C6 9F 01 1A 01 75", false},
    {"NegativeLockTime", "PtzGetLockRsp",
     "cmd { cmd_id: DEVICE_PTZGETLOCK_RSP } lock_or_not: 0 lock_time: -1",
     "0A 04 08 C6 9F 01 10 00 28 FF FF FF FF FF FF FF FF FF 01", true},
    {"CruiseRequest", "GetPTZCruiseReq",
     "cmd { cmd_id: DEVICE_GETPTZCRUISE_REQ } res_index: 'r1' curise_route: 2",
     "0A 04 08 B9 9F 01 12 02 72 31 18 02", true},
    {"CruiseResponseWithTwoPoints", "GetPTZCruiseRsp",
     "cmd { cmd_id: DEVICE_GETPTZCRUISE_RSP } "
     "curisepath_info { preset_num: 1 dwell: 10 speed: 5 } "
     "curisepath_info { preset_num: 2 dwell: 10 speed: 5 }",
     "0A 04 08 EA B9 0C 8A 04 06 08 01 10 0A 18 05 "
     "8A 04 06 08 02 10 0A 18 05",
     true},
    {"CruiseResponseWithoutPoints", "GetPTZCruiseRsp",
     "cmd { cmd_id: DEVICE_GETPTZCRUISE_RSP }", "0A 04 08 EA B9 0C", true},
    {"CruisePointWithoutSpeed", "GetPTZCruiseRsp",
     "cmd { cmd_id: DEVICE_GETPTZCRUISE_RSP } "
     "curisepath_info { preset_num: 1 dwell: 10 }",
     "0A 04 08 EA B9 0C 8A 04 04 08 01 10 0A", false},
    {"CruiseResponseCarryingTheRequestId", "GetPTZCruiseRsp",
     "cmd { cmd_id: DEVICE_GETPTZCRUISE_REQ }", "0A 04 08 B9 9F 01", true},
    {"CruisePoint", "CruisePathInfo", "preset_num: 1 dwell: 10 speed: 5",
     "08 01 10 0A 18 05", true},
    {"CruisePointWithReserve", "CruisePathInfo",
     "preset_num: 1 dwell: 10 speed: 5 reserve: 0",
     "08 01 10 0A 18 05 88 02 00", true},
    {"EmptyCruisePoint", "CruisePathInfo", "", "", false},
    {"EmptyLockRequest", "PtzGetLockReq", "", "", false},
    {"EmptyLockResponse", "PtzGetLockRsp", "", "", false},
    {"EmptyCruiseRequest", "GetPTZCruiseReq", "", "", false},
    {"EmptyCruiseResponse", "GetPTZCruiseRsp", "", "", false},
};
VORN_WIRE_CASE_SUITE(PtzLockCruiseWire, kLockCruiseCases);

}  // namespace
