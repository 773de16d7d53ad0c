// The schema file as a whole: what the generated pool registers, the message
// indexes, the command identifiers and the canonical serialised descriptor.
#include <climits>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "sha256.h"

namespace {

using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// Message names of device.proto in declaration order: index i is message i.
constexpr const char* kMessageNames[] = {
    "ErrInfo", "Cmd", "DevTime", "ResInfo",
    "DevInfo", "DayTime", "PlanTime", "ControlPlan",
    "EventSub", "DevStatus", "ResStatus", "PBBaseSvrInfo",
    "PBSvrAbility", "PBServLog", "PBPluginLog", "EventInfoToSendMsg",
    "ControlErrorInfo", "PicInfo", "CruisePathInfo", "OperateResult",
    "DevRegInfo", "RecordSegment", "RecordDayInfo", "RecordPlanInfo",
    "MediaInfo", "ResInfo_Ex", "DevInfo_Ex", "DevResExtInfo",
    "EventSubEx", "ServerConnectReq", "ServerConnectRsp", "ServerRegReq",
    "ServerRegRsp", "ServerHbReq", "ServerHbRsp", "PluseCheckResultReq",
    "PluseCheckResultRsp", "ServerControlReq", "ServerControlRsp", "ServStatusReq",
    "ServStatusRsp", "SubscribeServStatusReq", "SubscribeServStatusRsp", "CBDataServStatusReq",
    "CBDataServStatusRsp", "SetServLogCBReq", "SetServLogCBRsp", "CBDataServLogReq",
    "CBDataServLogRsp", "QueryServLogReq", "QueryServLogRsp", "SetPluginLogCBReq",
    "SetPluginLogCBRsp", "CBDataPluginLogReq", "CBDataPluginLogRsp", "QueryPluginLogReq",
    "QueryPluginLogRsp", "RemoteConfigureSvrReq", "RemoteConfigureSvrRsp", "SynSvrTimeReq",
    "SynSvrTimeRsp", "RemoteConfigSvrExReq", "RemoteConfigSvrExRsp", "InputDeviceListReq",
    "InputDeviceListRsp", "UpdateDevResListReq", "UpdateDevResListRsp", "QueryDeviceListReq",
    "QueryDeviceListRsp", "InputControlPlanListReq", "InputControlPlanListRsp", "UpdateResControlPlanListReq",
    "UpdateResControlPlanListRsp", "UpdateDevResControlPlanListReq", "UpdateDevResControlPlanListRsp", "QueryControlPlanListReq",
    "QueryControlPlanListRsp", "InputEventSubListReq", "InputEventSubListRsp", "UpdateDevEventSubListReq",
    "UpdateDevEventSubListRsp", "QueryEventSubListReq", "QueryEventSubListRsp", "DeviceConnectReq",
    "DeviceConnectRsp", "GetConnectStatusReq", "GetConnectStatusRsp", "DoControlReq",
    "DoControlRsp", "GetDevTimeReq", "GetDevTimeRsp", "SetDevTimeReq",
    "SetDevTimeRsp", "RestartReq", "RestartRsp", "StartUpgradeReq",
    "StartUpgradeRsp", "StopUpgradeReq", "StopUpgradeRsp", "ReportUpgradeReq",
    "ReportUpgradeRsp", "GetStatusReq", "GetStatusRsp", "GetDevResStatusReq",
    "GetDevResStatusRsp", "ControlPlanReq", "ControlPlanRsp", "GetDevWorkStatusReq",
    "GetDevWorkStatusRsp", "SetDevWorkStatusCallBackReq", "SetDevWorkStatusCallBackRsp", "Rect",
    "PtzControlInfo", "PtzPresetInfo", "PtzCfgInfo", "PtzControlReq",
    "PtzControlRsp", "PtzGetCfgReq", "PtzGetCfgRsp", "PtzGetLockReq",
    "PtzGetLockRsp", "PtzSetCfgReq", "PtzSetCfgRsp", "PtzCtrlNotifyReq",
    "SetStatusCallBackReq", "SetStatusCallBackRsp", "SetStatusReq", "SetStatusRsp",
    "SetDevConfigCallBackReq", "SetDevConfigCallBackRsp", "GetDevConfigReq", "GetDevConfigRsp",
    "GetDevListConfigReq", "GetDevListConfigRsp", "SetDevConfigReq", "SetDevConfigRsp",
    "SetDevListConfigReq", "SetDevListConfigRsp", "SetOSDConfigReq", "SetOSDConfigRsp",
    "GetDevLogReq", "GetDevLogRsp", "FindConfigInfosReq", "FindConfigInfosRsp",
    "FindNextConfigInfoReq", "FindNextConfigInfoRsp", "CloseFindConfigInfoReq", "CloseFindConfigInfoRsp",
    "CapturePictureReq", "CapturePictureRsp", "StartVoiceComReq", "StartVoiceComRsp",
    "SendVoiceDataReq", "SendVoiceDataRsp", "StopVoiceComReq", "StopVoiceComRsp",
    "StartTransChanReq", "StartTransChanRsp", "SendTransDataReq", "SendTransDataRsp",
    "StopTransChanReq", "StopTransChanRsp", "BroadcastStartReq", "BroadcastStartRsp",
    "BroadcastSendReq", "BroadcastSendRsp", "BroadcastStopReq", "BroadcastStopRsp",
    "StartSearchDeviceReq", "StartSearchDeviceRsp", "StopSearchDeviceReq", "StopSearchDeviceRsp",
    "ModifyDeviceReq", "ModifyDeviceRsp", "GetDevBaseInfoReq", "GetDevBaseInfoRsp",
    "ReportEventInfoReq", "ReportEventInfoRsp", "DevUpgradeCBReq", "DevUpragdeCBRsp",
    "ConnStatusCBReq", "ConnStatusCBRsp", "DevStatusCBReq", "DevStatusCBRsp",
    "DevWorkStatusCBReq", "DevWorkStatusCBRsp", "DevConfigCBReq", "DevConfigCBRsp",
    "GetDevListConfigCBReq", "GetDevListConfigCBRsp", "SetDevListConfigCBReq", "SetDevListConfigCBRsp",
    "VoiceDataCBReq", "VoiceDataCBRsp", "TransDataCBReq", "TransDataCBRsp",
    "DeviceSearchCBReq", "DeviceSearchCBRsp", "GetPTZCruiseReq", "GetPTZCruiseRsp",
    "DevLogCBReq", "DevLogCBRsp", "CheckControlReq", "CheckControlRsp",
    "SetDevRegCallBackReq", "SetDevRegCallBackRsp", "ReportDevRegInfoReq", "ReportDevRegInfoRsp",
    "StartStreamReq", "StartStreamRsp", "StopStreamReq", "StopStreamRsp",
    "StartPlayBackReq", "StartPlayBackRsp", "StopPlayBackReq", "StopPlayBackRsp",
    "QueryRecordFileReq", "QueryRecordFileRsp", "SetReportBussCallBackReq", "SetReportBussCallBackRsp",
    "ReportBussReq", "ReportBussRsp", "VerifyBussReq", "VerifyBussRsp",
    "BroadcastSendExReq", "BroadcastSendExRsp", "DoControlExReq", "DoControlExRsp",
    "SetRecordPlanReq", "SetRecordPlanRsp", "GetRecordPlanReq", "GetRecordPlanRsp",
    "FindRecordFilesReq", "FindRecordFilesRsp", "FindNextRecordReq", "FindNextRecordRsp",
    "CloseFindRecordReq", "CloseFindRecordRsp", "SearchCameraRecordReq", "SegmentInfo",
    "SearchCameraRecordRsp", "CapturePictureExReq", "CapturePictureExRsp", "OrderTransReq",
    "OrderTransRsp", "InputDeviceListExReq", "InputDeviceListExRsp", "ModifyDevInfoReq",
    "ModifyDevInfoRsp", "ModifyResInfoReq", "ModifyResInfoRsp", "QueryDeviceListExReq",
    "QueryDeviceListExRsp", "SetDevResExtraInfoReq", "SetDevResExtraInfoRsp", "GetDevResExtraInfoReq",
    "GetDevResExtraInfoRsp", "SetDevResExtraInfoSingleReq", "SetDevResExtraInfoSingleRsp", "SubDevStatusExReq",
    "SubDevStatusExRsp", "InputEventSubListExReq", "InputEventSubListExRsp", "InputMediaListReq",
    "InputMediaListRsp", "QueryMediaListReq", "QueryMediaListRsp", "RedirectUrlReq",
    "RedirectUrlRsp", "QueryMediaStatusReq", "NetFlow", "QueryMediaStatusRsp",
    "SubMediaConnStatusReq", "SubMediaConnStatusRsp", "ReportMediaConnStatusReq", "ReportMediaConnStatusRsp",
    "RestartMediaGateReq", "RestartMediaGateRsp", "SetServerConfigReq", "SetServerConfigRsp",
};

// CmdId values in declaration order: index i is value i.
constexpr struct {
  // The short name, as value(i)->name() returns it. The package prefix is left out: the descriptor
  // gives it only in full_name(), so a row written as "vorn.COMMON_SERVERREG_REQ" would not match.
  const char* name;
  // The numbers do not rise with the index, so the rows must not be sorted: index 7 is 40000 and
  // index 8 is 1001. A value added in the middle of the enum needs its row at the same place here,
  // or each later row is compared with the wrong value.
  int number;
} kCmdIds[] = {
    {"COMMON_SERVER_MGR_MAIN_TYPE", 1000},
    {"DEVICE_DEVRES_MGR_MAIN_TYPE", 10000},
    {"DEVICE_CTRLPLAN_MGR_MAIN_TYPE", 10100},
    {"DEVICE_EVENT_MGR_MAIN_TYPE", 10200},
    {"DEVICE_CTRL_MGR_MAIN_TYPE", 20000},
    {"DEVICE_MESSAGE_EVENT_MAIN_TYPE", 31000},
    {"DEVICE_MESSAGE_CTRL_MAIN_TYPE", 32000},
    {"MEDIA_MESSAGE_MGR_MAIN_TYPE", 40000},
    {"COMMON_SERVERREG_REQ", 1001},
    {"COMMON_SERVERREG_RSP", 1002},
    {"COMMON_SERVERHB_REQ", 1003},
    {"COMMON_SERVERHB_RSP", 1004},
    {"COMMON_SERVERCONTROL_REQ", 1005},
    {"COMMON_SERVERCONTROL_RSP", 1006},
    {"COMMON_SERVSTATUS_REQ", 1007},
    {"COMMON_SERVSTATUS_RSP", 1008},
    {"COMMON_SUBSCRIBESERVSTATUS_REQ", 1009},
    {"COMMON_SUBSCRIBESERVSTATUS_RSP", 1010},
    {"COMMON_CBDATASERVSTATUS_REQ", 1011},
    {"COMMON_CBDATASERVSTATUS_RSP", 1012},
    {"COMMON_SETSERVLOGCB_REQ", 1013},
    {"COMMON_SETSERVLOGCB_RSP", 1014},
    {"COMMON_CBDATASERVLOG_REQ", 1015},
    {"COMMON_CBDATASERVLOG_RSP", 1016},
    {"COMMON_QUERYSERVLOG_REQ", 1017},
    {"COMMON_QUERYSERVLOG_RSP", 1018},
    {"COMMON_SETPLUGINLOGCB_REQ", 1019},
    {"COMMON_SETPLUGINLOGCB_RSP", 1020},
    {"COMMON_CBDATAPLUGINLOG_REQ", 1021},
    {"COMMON_CBDATAPLUGINLOG_RSP", 1022},
    {"COMMON_QUERYPLUGINLOG_REQ", 1023},
    {"COMMON_QUERYPLUGINLOG_RSP", 1024},
    {"COMMON_SERVERCONNECT_REQ", 1025},
    {"COMMON_SERVERCONNECT_RSP", 1026},
    {"COMMON_PLUSECHECKRESULT_REQ", 1027},
    {"COMMON_PLUSECHECKRESULT_RSP", 1028},
    {"COMMON_REMOTECONFIGURESVR_REQ", 1029},
    {"COMMON_REMOTECONFIGURESVR_RSP", 1030},
    {"COMMON_SYNSVRTIME_REQ", 1031},
    {"COMMON_SYNSVRTIME_RSP", 1032},
    {"COMMON_REMOTECONFIGSVR_EX_REQ", 1033},
    {"COMMON_REMOTECONFIGSVR_EX_RSP", 1034},
    {"COMMON_SETSERVERCONFIG_REQ", 1035},
    {"COMMON_SETSERVERCONFIG_RSP", 1036},
    {"DEVICE_INPUTDEVICELIST_REQ", 10001},
    {"DEVICE_INPUTDEVICELIST_RSP", 10002},
    {"DEVICE_UPDATEDEVRESLIST_REQ", 10003},
    {"DEVICE_UPDATEDEVRESLIST_RSP", 10004},
    {"DEVICE_QUERYDEVICELIST_REQ", 10005},
    {"DEVICE_QUERYDEVICELIST_RSP", 10006},
    {"DEVICE_INPUTDEVICELISTEX_REQ", 10007},
    {"DEVICE_INPUTDEVICELISTEX_RSP", 10008},
    {"DEVICE_QUERYDEVICELISTEX_REQ", 10009},
    {"DEVICE_QUERYDEVICELISTEX_RSP", 10010},
    {"DEVICE_MODIFYDEVRESLIST_REQ", 10011},
    {"DEVICE_MODIFYDEVRESLIST_RSP", 10012},
    {"DEVICE_MODIFYRESLIST_REQ", 10013},
    {"DEVICE_MODIFYRESLIST_RSP", 10014},
    {"DEVICE_SETDEVRESEXTIFNO_REQ", 10015},
    {"DEVICE_SETDEVRESEXTIFNO_RSP", 10016},
    {"DEVICE_GETDEVRESEXTIFNO_REQ", 10017},
    {"DEVICE_GETDEVRESEXTIFNO_RSP", 10018},
    {"DEVICE_INPUTCONTROLPLANLIST_REQ", 10101},
    {"DEVICE_INPUTCONTROLPLANLIST_RSP", 10102},
    {"DEVICE_UPDATERESCONTROLPLANLIST_REQ", 10103},
    {"DEVICE_UPDATERESCONTROLPLANLIST_RSP", 10104},
    {"DEVICE_UPDATEDEVCONTROLPLANLIST_REQ", 10105},
    {"DEVICE_UPDATEDEVCONTROLPLANLIST_RSP", 10106},
    {"DEVICE_QUERYCONTROLPLANLIST_REQ", 10107},
    {"DEVICE_QUERYCONTROLPLANLIST_RSP", 10108},
    {"DEVICE_INPUTEVENTSUBLIST_REQ", 10201},
    {"DEVICE_INPUTEVENTSUBLIST_RSP", 10202},
    {"DEVICE_UPDATEDEVEVENTSUBLIST_REQ", 10203},
    {"DEVICE_UPDATEDEVEVENTSUBLIST_RSP", 10204},
    {"DEVICE_QUERYEVENTSUBLIST_REQ", 10205},
    {"DEVICE_QUERYEVENTSUBLIST_RSP", 10206},
    {"DEVICE_INPUTEVENTSUBLIST_EX_REQ", 10207},
    {"DEVICE_INPUTEVENTSUBLIST_EX_RSP", 10208},
    {"DEVICE_GETCONNSTATUS_REQ", 20101},
    {"DEVICE_GETCONNSTATUS_RSP", 20102},
    {"DEVICE_SETDEVREGCB_REQ", 20103},
    {"DEVICE_SETDEVREGCB_RSP", 20104},
    {"DEVICE_DOCONTROL_REQ", 20201},
    {"DEVICE_DOCONTROL_RSP", 20202},
    {"DEVICE_CHECKCONTROL_REQ", 20203},
    {"DEVICE_CHECKCONTROL_RSP", 20204},
    {"DEVICE_DOCONTROLEX_REQ", 20205},
    {"DEVICE_DOCONTROLEX_RSP", 20206},
    {"DEVICE_GETSTATUS_REQ", 20301},
    {"DEVICE_GETSTATUS_RSP", 20302},
    {"DEVICE_SETSTATUS_REQ", 20303},
    {"DEVICE_SETSTATUS_RSP", 20304},
    {"DEVICE_SETDEVWORKSTATUSCALLBACK_REQ", 20305},
    {"DEVICE_SETDEVWORKSTATUSCALLBACK_RSP", 20306},
    {"DEVICE_GETDEVWORKSTATUS_REQ", 20307},
    {"DEVICE_GETDEVWORKSTATUS_RSP", 20308},
    {"DEVICE_GETDEVRESSTATUS_REQ", 20309},
    {"DEVICE_GETDEVRESSTATUS_RSP", 20310},
    {"DEVICE_SETSTATUSCALLBACK_REQ", 20311},
    {"DEVICE_SETSTATUSCALLBACK_RSP", 20312},
    {"DEVICE_SUBDEVSTATUS_EX_REQ", 20313},
    {"DEVICE_SUBDEVSTATUS_EX_RSP", 20314},
    {"DEVICE_PTZCONTROL_REQ", 20401},
    {"DEVICE_PTZCONTROL_RSP", 20402},
    {"DEVICE_PTZPRESET_REQ", 20403},
    {"DEVICE_PTZPRESET_RSP", 20404},
    {"DEVICE_PTZCRUISE_REQ", 20405},
    {"DEVICE_PTZCRUISE_RSP", 20406},
    {"DEVICE_PTZTRACK_REQ", 20407},
    {"DEVICE_PTZTRACK_RSP", 20408},
    {"DEVICE_GETPTZCRUISE_REQ", 20409},
    {"DEVICE_GETPTZCRUISE_RSP", 204010},
    {"DEVICE_LOCKPTZCONTROL_REQ", 20411},
    {"DEVICE_LOCKPTZCONTROL_RSP", 20412},
    {"DEVICE_PTZGETCFG_REQ", 20413},
    {"DEVICE_PTZGETCFG_RSP", 20414},
    {"DEVICE_PTZSETCFG_REQ", 20415},
    {"DEVICE_PTZSETCFG_RSP", 20416},
    {"DEVICE_PTZCTRLGRAB_REQ", 20417},
    {"DEVICE_PTZCTRLGRAB_RSP", 20418},
    {"DEVICE_PTZLOCKTIMEOUT_REQ", 20419},
    {"DEVICE_PTZLOCKTIMEOUT_RSP", 20420},
    {"DEVICE_PTZGETLOCK_REQ", 20421},
    {"DEVICE_PTZGETLOCK_RSP", 20422},
    {"DEVICE_GETDEVTIME_REQ", 20501},
    {"DEVICE_GETDEVTIME_RSP", 20502},
    {"DEVICE_SETDEVTIME_REQ", 20503},
    {"DEVICE_SETDEVTIME_RSP", 20504},
    {"DEVICE_RESTART_REQ", 20505},
    {"DEVICE_RESTART_RSP", 20506},
    {"DEVICE_STARTUPGRADE_REQ", 20507},
    {"DEVICE_STARTUPGRADE_RSP", 20508},
    {"DEVICE_STOPUPGRADE_REQ", 20509},
    {"DEVICE_STOPUPGRADE_RSP", 20510},
    {"DEVICE_STARTVOICECOM_REQ", 20601},
    {"DEVICE_STARTVOICECOM_RSP", 20602},
    {"DEVICE_SENDVOICEDATA_REQ", 20603},
    {"DEVICE_SENDVOICEDATA_RSP", 20604},
    {"DEVICE_STOPVOICECOM_REQ", 20605},
    {"DEVICE_STOPVOICECOM_RSP", 20606},
    {"DEVICE_STARTTRANSCHAN_REQ", 20607},
    {"DEVICE_STARTTRANSCHAN_RSP", 20608},
    {"DEVICE_SENDTRANSDATA_REQ", 20609},
    {"DEVICE_SENDTRANSDATA_RSP", 20611},
    {"DEVICE_STOPTRANSCHAN_REQ", 20612},
    {"DEVICE_STOPTRANSCHAN_RSP", 20613},
    {"DEVICE_BROADCASTSTART_REQ", 20614},
    {"DEVICE_BROADCASTSTART_RSP", 20615},
    {"DEVICE_BROADCASTSEND_REQ", 20616},
    {"DEVICE_BROADCASTSEND_RSP", 20617},
    {"DEVICE_BROADCASTSTOP_REQ", 20618},
    {"DEVICE_BROADCASTSTOP_RSP", 20619},
    {"DEVICE_GETDEVCONFIG_REQ", 20701},
    {"DEVICE_GETDEVCONFIG_RSP", 20702},
    {"DEVICE_GETDEVLISTCONFIG_REQ", 20703},
    {"DEVICE_GETDEVLISTCONFIG_RSP", 20704},
    {"DEVICE_SETDEVCONFIG_REQ", 20705},
    {"DEVICE_SETDEVCONFIG_RSP", 20706},
    {"DEVICE_SETDEVLISTCONFIG_REQ", 20707},
    {"DEVICE_SETDEVLISTCONFIG_RSP", 20708},
    {"DEVICE_GETDEVLOG_REQ", 20709},
    {"DEVICE_GETDEVLOG_RSP", 20710},
    {"DEVICE_SETDEVCONFIGCALLBACK_REQ", 20711},
    {"DEVICE_SETDEVCONFIGCALLBACK_RSP", 20712},
    {"DEVICE_SETDEVRES_EXTRAINFO_REQ", 20717},
    {"DEVICE_SETDEVRES_EXTRAINFO_RSP", 20718},
    {"DEVICE_FINDCONFIGINFOS_REQ", 20719},
    {"DEVICE_FINDCONFIGINFOS_RSP", 20720},
    {"DEVICE_FINDNEXTCONFIGINFO_REQ", 20721},
    {"DEVICE_FINDNEXTCONFIGINFO_RSP", 20722},
    {"DEVICE_CLOSEFINDCONFIGINFO_REQ", 20723},
    {"DEVICE_CLOSEFINDCONFIGINFO_RSP", 20724},
    {"DEVICE_CAPTUREPICTURE_REQ", 20801},
    {"DEVICE_CAPTUREPICTURE_RSP", 20802},
    {"DEVICE_STARTSTREAM_REQ", 20803},
    {"DEVICE_STARTSTREAM_RSP", 20804},
    {"DEVICE_STOPSTREAM_REQ", 20805},
    {"DEVICE_STOPSTREAM_RSP", 20806},
    {"DEVICE_STARTPLAYBACK_REQ", 20807},
    {"DEVICE_STARTPLAYBACK_RSP", 20808},
    {"DEVICE_STOPPLAYBACK_REQ", 20809},
    {"DEVICE_STOPPLAYBACK_RSP", 20810},
    {"DEVICE_QUERYRECORDFILE_REQ", 20811},
    {"DEVICE_QUERYRECORDFILE_RSP", 20812},
    {"DEVICE_CAPTUREPICTUREEX_REQ", 20813},
    {"DEVICE_CAPTUREPICTUREEX_RSP", 20814},
    {"DEVICE_SETREPORTBUSSCALLBACK_REQ", 20901},
    {"DEVICE_SETREPORTBUSSCALLBACK_RSP", 20902},
    {"DEVICE_VERIFYBUSS_REQ", 20903},
    {"DEVICE_VERIFYBUSS_RSP", 20904},
    {"DEVICE_STARTSEARCHDEVICE_REQ", 21001},
    {"DEVICE_STARTSEARCHDEVICE_RSP", 21002},
    {"DEVICE_STOPSEARCHDEVICE_REQ", 21003},
    {"DEVICE_STOPSEARCHDEVICE_RSP", 21004},
    {"DEVICE_MODIFYDEVICE_REQ", 21005},
    {"DEVICE_MODIFYDEVICE_RSP", 21006},
    {"DEVICE_GETDEVBASEINFO_REQ", 21007},
    {"DEVICE_GETDEVBASEINFO_RSP", 21008},
    {"DEVICE_SETRECORDPLAN_REQ", 21101},
    {"DEVICE_SETRECORDPLAN_RSP", 21102},
    {"DEVICE_GETRECORDPLAN_REQ", 21103},
    {"DEVICE_GETRECORDPLAN_RSP", 21104},
    {"DEVICE_FINDRECORDFILES_REQ", 21105},
    {"DEVICE_FINDRECORDFILES_RSP", 21106},
    {"DEVICE_FINDNEXTRECORD_REQ", 21107},
    {"DEVICE_FINDNEXTRECORD_RSP", 21108},
    {"DEVICE_CLOSEFINDRECORD_REQ", 21109},
    {"DEVICE_CLOSEFINDRECORD_RSP", 21110},
    {"DEVICE_SEARCHCAMERARECORD_REQ", 21111},
    {"DEVICE_SEARCHCAMERARECORD_RSP", 21112},
    {"DEVICE_ORDERTRANS_REQ", 21201},
    {"DEVICE_ORDERTRANS_RSP", 21202},
    {"MEDIA_INPUTMEDIALIST_REQ", 410001},
    {"MEDIA_INPUTMEDIALIST_RSP", 410002},
    {"MEDIA_QUERYMEDIALIST_REQ", 410003},
    {"MEDIA_QUERYMEDIALIST_RSP", 410004},
    {"MEDIA_REDIRECTURL_REQ", 410005},
    {"MEDIA_REDIRECTURL_RSP", 410006},
    {"MEDIA_QUERYMEDIASTATUS_REQ", 410007},
    {"MEDIA_QUERYMEDIASTATUS_RSP", 410008},
    {"MEDIA_SUBMEDIACONNSTATUS_REQ", 410009},
    {"MEDIA_SUBMEDIACONNSTATUS_RSP", 410010},
    {"MEDIA_RESTART_REQ", 410011},
    {"MEDIA_RESTART_RSP", 410012},
    {"DEVICE_REPORTEVENTINFO_REQ", 31001},
    {"DEVICE_REPORTEVENTINFO_RSP", 31002},
    {"DEVICE_CONNSTATUSCB_REQ", 32001},
    {"DEVICE_CONNSTATUSCB_RSP", 32002},
    {"DEVICE_DEVSTATUSCB_REQ", 32003},
    {"DEVICE_DEVSTATUSCB_RSP", 32004},
    {"DEVICE_DEVWORKSTATUSCB_REQ", 32005},
    {"DEVICE_DEVWORKSTATUSCB_RSP", 32006},
    {"DEVICE_DEVCONFIGCB_REQ", 32007},
    {"DEVICE_DEVCONFIGCB_RSP", 32008},
    {"DEVICE_GETDEVLISTCONFIGCB_REQ", 32009},
    {"DEVICE_GETDEVLISTCONFIGCB_RSP", 32010},
    {"DEVICE_SETDEVLISTCONFIGCB_REQ", 32011},
    {"DEVICE_SETDEVLISTCONFIGCB_RSP", 32012},
    {"DEVICE_VOICEDATACB_REQ", 32013},
    {"DEVICE_VOICEDATACB_RSP", 32014},
    {"DEVICE_TRANSDATACB_REQ", 32015},
    {"DEVICE_TRANSDATACB_RSP", 32016},
    {"DEVICE_DEVICESEARCHCB_REQ", 32017},
    {"DEVICE_DEVICESEARCHCB_RSP", 32018},
    {"DEVICE_DEVLOGCB_REQ", 32019},
    {"DEVICE_DEVLOGCB_RSP", 32020},
    {"DEVICE_REPORTUPGRADE_REQ", 32021},
    {"DEVICE_REPORTUPGRADE_RSP", 32022},
    {"DEVICE_REPORTBUSS_REQ", 32023},
    {"DEVICE_REPORTBUSS_RSP", 32024},
    {"DEVICE_REPORTDEVREGINFO_REQ", 32025},
    {"DEVICE_REPORTDEVREGINFO_RSP", 32026},
    {"MEDIA_REPORTMEDIACONNSTATUS_REQ", 33001},
    {"MEDIA_REPORTMEDIACONNSTATUS_RSP", 33002},
};

// Looks the file up by the name it was registered under, which has to match in full, any directory
// part included. An unknown name gives null, so each test that calls this asserts on the pointer
// before using it. The descriptor belongs to the pool and must not be deleted.
const FileDescriptor* File() {
  // The generated pool holds the schemas compiled into the program, so the tests look at what the
  // binary was really built with and need no .proto file on disk when they run.
  return DescriptorPool::generated_pool()->FindFileByName("device.proto");
}

// Pins the outline of the file: package, syntax and the number of each kind of top-level
// declaration. The assertion on the pointer ends the test when the lookup fails, since the lines
// after it would dereference null. The other checks are EXPECTs, so one run reports all the counts
// that differ.
TEST(Schema, FileIsRegisteredWithItsMessagesAndEnums) {
  const FileDescriptor* file = File();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->package(), "vorn");
  EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO2);
  // Counts top-level messages only. It is also the total for the file because
  // EveryMessageStandsAtItsIndex finds no nested type in any of them.
  EXPECT_EQ(file->message_type_count(), 280);
  EXPECT_EQ(file->enum_type_count(), 2);
  // With no imports, each message or enum type used by a field has to be declared in device.proto
  // itself, so the descriptor digest further down covers those types too.
  EXPECT_EQ(file->dependency_count(), 0);
  EXPECT_EQ(file->service_count(), 0);
  EXPECT_EQ(file->extension_count(), 0);
  // The index is the place in the file, so swapping the two enums would fail here although the
  // count stays 2.
  EXPECT_EQ(file->enum_type(0)->full_name(), "vorn.CmdId");
  EXPECT_EQ(file->enum_type(1)->full_name(), "vorn.ResultCode");
}

// Compares the name table with the descriptor position by position. A message inserted or moved in
// the schema shifts all the ones after it, so one such change shows up as a run of failures; the
// first failing index is the place to look.
TEST(Schema, EveryMessageStandsAtItsIndex) {
  const FileDescriptor* file = File();
  ASSERT_NE(file, nullptr);
  // Has to stop the test, not just report: the loop below indexes the table up to 279 and would
  // read past its end if a row were dropped.
  ASSERT_EQ(std::size(kMessageNames), 280u);
  for (int i = 0; i < 280; ++i) {
    // Adds the expected name to any failure in this turn of the loop; without it the two
    // nested-type checks would print only numbers and not say which message they concern.
    SCOPED_TRACE(kMessageNames[i]);
    // For index 0 this expects "vorn.ErrInfo". The std::string around the prefix is needed because
    // two C strings cannot be joined with +.
    EXPECT_EQ(file->message_type(i)->full_name(),
              std::string("vorn.") + kMessageNames[i]);
    // Zero nested types also rules out map fields and groups, since protobuf represents both with
    // a message type nested in the one that holds the field.
    EXPECT_EQ(file->message_type(i)->nested_type_count(), 0);
    EXPECT_EQ(file->message_type(i)->enum_type_count(), 0);
  }
}

// Walks the fields of all messages once and tallies them by label and by type. Each field adds one
// to the total and one to each map, so both maps must sum to 782: 617 + 103 + 62 for the labels,
// and 209 + 233 + 11 + 3 + 325 + 1 for the types. When the schema gains a field, the total, one
// label and one type have to change together.
TEST(Schema, FieldTotals) {
  const FileDescriptor* file = File();
  ASSERT_NE(file, nullptr);
  std::map<std::string, int> by_label, by_type;
  int fields = 0;
  // Runs to the descriptor's own count and not to a fixed 280, so the tallies cover the messages
  // that are really there.
  for (int i = 0; i < file->message_type_count(); ++i) {
    const auto* m = file->message_type(i);
    for (int j = 0; j < m->field_count(); ++j) {
      const FieldDescriptor* f = m->field(j);
      ++fields;
      // The three labels exclude one another, so testing for required and then repeated leaves
      // optional as the rest. The map starts a new key at zero, which is why nothing has to be set
      // up first.
      ++by_label[f->is_required()   ? "required"
                 : f->is_repeated() ? "repeated"
                                    : "optional"];
      // Uses the type as declared in the schema, not the C++ type. The C++ type is the same for
      // string and bytes, so with cpp_type_name() the 233 and the 11 would merge into one entry of
      // 244, and a field changed from one to the other would go unnoticed.
      ++by_type[f->type_name()];
      // No field declares a default of its own, so an unset one reads as the default of its type:
      // zero, empty, or for an enum the first value listed. Cmd's cmd_id shows the last case,
      // reading as 1000 when unset.
      EXPECT_FALSE(f->has_default_value()) << f->full_name();
      // Unpacked means that a repeated numeric field writes a tag before each element. Turning
      // packing on would change the bytes sent for the same values.
      EXPECT_FALSE(f->is_packed()) << f->full_name();
    }
  }
  EXPECT_EQ(fields, 782);
  // Map equality compares keys as well as counts, so a label or type that is not listed fails the
  // test even if the listed counts still match.
  EXPECT_EQ(by_label, (std::map<std::string, int>{
                          {"required", 617}, {"optional", 103}, {"repeated", 62}}));
  // The single enum field is cmd_id in Cmd: it reads as 1000 when unset, while a plain int32 with
  // no declared default would read as 0. It follows that no field has the type ResultCode;
  // result_code is set from a plain int.
  EXPECT_EQ(by_type, (std::map<std::string, int>{{"int32", 209},
                                                 {"string", 233},
                                                 {"bytes", 11},
                                                 {"int64", 3},
                                                 {"message", 325},
                                                 {"enum", 1}}));
}

// The canonical encoding of the file's descriptor (what CopyTo() gives,
// serialised), pinned by its length and its SHA-256. It holds every name,
// number, label, type and default of the file and their order, but not the
// comments: a change to any of those gives another digest.
TEST(Schema, CanonicalDescriptorLengthAndDigest) {
  const FileDescriptor* file = File();
  ASSERT_NE(file, nullptr);
  google::protobuf::FileDescriptorProto proto;
  // CopyTo() rebuilds the descriptor message from the pool. It leaves out the JSON names and the
  // source locations, each of which has a copy call of its own, so moving lines or editing
  // comments in the schema does not alter the result.
  file->CopyTo(&proto);
  // The bytes can be compared between runs because fields are written in order of number, repeated
  // entries keep their order, and the descriptor message has no map field whose entries could come
  // out in varying order.
  const std::string canonical = proto.SerializeAsString();
  // Streamed into both expectations below, so it is printed whichever of them fails. Length and
  // digest are to be updated as a pair, and only after the schema has been compared with the
  // protocol.
  constexpr const char* kRecheck =
      "device.proto means something else now: check it again field by field "
      "(name, number, label, type, default) against the protocol's tables "
      "before taking the new length and digest";
  // The length alone cannot prove equality. Changing a field number from 1 to 2, for instance,
  // still takes one byte, so the size stays 32299 and only the digest differs. A different length
  // does tell that something was added, removed or resized.
  EXPECT_EQ(canonical.size(), 32299u) << kRecheck;
  // A comparison of text, so the helper has to return the digest in lower-case hex.
  // Sha256OfKnownInputs checks that same helper; if both tests fail, look at the helper before the
  // schema.
  EXPECT_EQ(vorn::testing::Sha256Hex(canonical),
            "849a1a6a5f66c7880181484f6f3d99137588bdc4fc97c9c378ada333a35439dc")
      << kRecheck;
  // CopyTo() writes options only when the file has some, so a file-level option such as a Java
  // package or an optimisation mode would show here, besides altering the digest.
  EXPECT_FALSE(proto.has_options());
  // For a proto2 file CopyTo() leaves the syntax field unset, although syntax() reports proto2 in
  // the first test. The pinned length relies on that: writing "proto2" would add a tag byte, a
  // length byte and six characters, making 32307 in place of 32299.
  EXPECT_FALSE(proto.has_syntax());
}

// Checks the hash helper against published digests, independently of the schema. Without it a
// failing descriptor digest would not tell whether the schema or the helper had changed.
TEST(Schema, Sha256OfKnownInputs) {
  using vorn::testing::Sha256Hex;
  EXPECT_EQ(Sha256Hex(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // Fits one 64-byte block: 3 bytes of text, 1 marker byte and 8 bytes for the length make 12. The
  // 56-byte input below needs 56 + 1 + 8 = 65, one more than a block holds, so it makes the helper
  // carry its padding over into a second block.
  EXPECT_EQ(Sha256Hex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Two blocks: the padding does not fit after 56 bytes.
  EXPECT_EQ(
      Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
      "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// Finds the messages whose fields are not declared in ascending number. field(j) follows the
// declaration, while serialisation in C++ follows the number, so for the messages listed here the
// two orders differ. Code that walks fields by index must not take field(j) to be number j + 1.
TEST(Schema, OnlyTwoMessagesDeclareFieldsOutOfNumberOrder) {
  const FileDescriptor* file = File();
  ASSERT_NE(file, nullptr);
  std::vector<std::string> out_of_order;
  for (int i = 0; i < file->message_type_count(); ++i) {
    const auto* m = file->message_type(i);
    // Comparing neighbours is enough: a sequence that is not ascending has at least one place
    // where a number is lower than the one before it. Starting at 1 gives field j a predecessor
    // and passes over messages with fewer than two fields.
    for (int j = 1; j < m->field_count(); ++j) {
      if (m->field(j)->number() < m->field(j - 1)->number()) {
        out_of_order.push_back(m->name());
        // Leaves after the first descent, so a message with several of them is still listed once.
        break;
      }
    }
  }
  // The vector is compared in order, and the outer loop goes by message index, so the names must
  // be given in the order of kMessageNames. They are short names without the package, since name()
  // was stored.
  EXPECT_EQ(out_of_order,
            (std::vector<std::string>{"StartUpgradeReq", "QueryMediaStatusRsp"}));
}

// Compares each CmdId value with its row in kCmdIds by position, name and number, and asks the
// generated validity function about the same number. The two sources are separate entry points of
// the generated code, so both are checked against one table.
TEST(CmdId, EveryValueStandsAtItsIndexWithItsNumber) {
  const auto* e = vorn::CmdId_descriptor();
  ASSERT_NE(e, nullptr);
  // Asking twice must give the same object: descriptors are compared by address, so code may tell
  // enum types apart by pointer.
  EXPECT_EQ(e, vorn::CmdId_descriptor());
  EXPECT_EQ(e->full_name(), "vorn.CmdId");
  // Both sizes are asserted because the loop indexes the descriptor and the table with the same i;
  // if either were shorter than 254, it would read past the end.
  ASSERT_EQ(e->value_count(), 254);
  ASSERT_EQ(std::size(kCmdIds), 254u);
  for (int i = 0; i < 254; ++i) {
    SCOPED_TRACE(kCmdIds[i].name);
    EXPECT_EQ(e->value(i)->name(), kCmdIds[i].name);
    // Position and number are checked separately since neither follows from the other:
    // MEDIA_INPUTMEDIALIST_REQ with 410001 stands before DEVICE_REPORTEVENTINFO_REQ with 31001.
    EXPECT_EQ(e->value(i)->number(), kCmdIds[i].number);
    EXPECT_TRUE(vorn::CmdId_IsValid(kCmdIds[i].number));
  }
  // The numbers around it are taken, 20409 by DEVICE_GETPTZCRUISE_REQ and 20411 by
  // DEVICE_LOCKPTZCONTROL_REQ, but the matching response has 204010. So 20410 belongs to no value
  // and the lookup gives null. Code that works out a response as request + 1 does not get the
  // right number for this pair.
  EXPECT_EQ(e->FindValueByNumber(20410), nullptr);
  // A new Cmd has no command set, and the getter gives the first value declared, 1000. Reordering
  // the enum would therefore change what an unset cmd_id reads as. To tell an unset command from a
  // real 1000, has_cmd_id() is needed.
  EXPECT_EQ(vorn::Cmd().cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);
}

// Tries numbers just outside the assigned runs, such as 999 and 1037 around 1000 to 1036, holes
// inside a run, such as 20610 between 20609 and 20611, and both limits of int. A check by range
// from 1000 to 410012 would accept every listed command and still be wrong, which only the holes
// reveal. It matters when parsing: proto2 keeps an enum number it does not know among the unknown
// fields and leaves the field itself unset.
TEST(CmdId, IsValidRejectsTheGapsAndEnds) {
  for (int v : {0, -1, 999, 1037, 9999, 10019, 10099, 10109, 10199, 10209,
                19999, 20001, 20100, 20105, 20200, 20207, 20315, 20400, 20410,
                20423, 20511, 20610, 20620, 20713, 20716, 20725, 20815, 20905,
                21009, 21113, 21203, 30999, 31003, 32027, 33000, 33003, 39999,
                40001, 204009, 204011, 410000, 410013, INT_MIN, INT_MAX}) {
    // Prints the number on failure, since the expression in the message names only the variable v.
    // When a new command takes one of these numbers, it has to leave this list and enter kCmdIds,
    // with the count of 254 raised.
    EXPECT_FALSE(vorn::CmdId_IsValid(v)) << v;
  }
}

// Pins both values by index, name and number, then the edges of the valid range. RESULT_ERROR is
// declared first although its number is negative, so index 0 is -1 and index 1 is 0; the index
// must not be used as the number.
TEST(ResultCode, ValuesAndValidity) {
  const auto* e = vorn::ResultCode_descriptor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->full_name(), "vorn.ResultCode");
  // Asserted, because value(1) below may only be asked for when the enum has at least two values.
  ASSERT_EQ(e->value_count(), 2);
  EXPECT_EQ(e->value(0)->name(), "RESULT_ERROR");
  EXPECT_EQ(e->value(0)->number(), -1);
  EXPECT_EQ(e->value(1)->name(), "RESULT_OK");
  EXPECT_EQ(e->value(1)->number(), 0);
  for (int v : {-1, 0}) EXPECT_TRUE(vorn::ResultCode_IsValid(v)) << v;
  // Takes the neighbour on each side, -2 and 1, and both limits of int. Success is 0, so 1 is not
  // a result code here. The check concerns the enum only: result_code in Cmd is a plain integer
  // and can carry other numbers, as the thread test does with its round numbers.
  for (int v : {-2, 1, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(vorn::ResultCode_IsValid(v)) << v;
  }
}

}  // namespace
