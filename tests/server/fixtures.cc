/*
 * Holds one text-format sample per server-management message type and turns the requested one into
 * a message. The macros ahead of the table are string pieces that the compiler joins into the
 * samples, so shared parts such as a time or a log record are spelled once. FixtureOf looks a type
 * up by name and parses its text anew on each call, while the completeness tests also walk
 * kFixtures directly and use its optional column to decide which fields may be cleared.
 */
#include "fixtures.h"

#include <gtest/gtest.h>

#include "dev_time.h"
#include "wire_case.h"

namespace vorn::testing {

using google::protobuf::Message;

// DEV_TIME_TEXT with the optional fields set too.
#define FULL_TIME "{ " DEV_TIME_TEXT " tm_wday: 8 tm_isdst: 9 tm_gmtoff: 10 }"
// #id turns the argument into text, so it has to be the bare enumerator name that text format
// expects: HEADER(COMMON_SERVERHB_REQ) begins with cmd { cmd_id: COMMON_SERVERHB_REQ. The one
// error_list entry gives the tests a cmd.error_list[0] to look at. The closing blank keeps the
// next piece apart.
#define HEADER(id)                     \
  "cmd { cmd_id: " #id                 \
  " cmd_string: \"c\" result_code: 1 " \
  "result_string: \"r\" error_list { error_code: 2 error_string: \"e\" } } "
// Carries its own field name and braces, so it fits only types that have a basesvr_info field.
#define BASE_INFO \
  "basesvr_info { conn_amount: 1 run_status: 2 start_time " FULL_TIME " } "
#define ABILITY                                                       \
  "svr_ability { cpu_percent: 1 memory_used: 2 bandwidth_percent: 3 " \
  "event_received: 4 event_sent: 5 dev_count: 6 online_devcount: 7 } "
// The argument must be a string literal, since it is joined to its neighbours: SERV_LOG("x") ends
// in log_cont: "x" }. Each use adds one element, so two uses give a list with indexes 0 and 1.
#define SERV_LOG(text)                  \
  "serv_log_list { log_time " FULL_TIME \
  " log_level: 1 log_module: \"m\" "    \
  "log_cont: \"" text "\" } "
#define PLUGIN_LOG(text)                  \
  "plugin_log_list { log_time " FULL_TIME \
  " log_level: 1 log_module: \"m\" "      \
  "Dev_IndexCode: \"d\" Source_IndexCode: \"s\" Log_Content: \"" text "\" } "
// No blank follows the last value, so anything joined after this piece would have to begin with
// one.
#define QUERY \
  "start_time " FULL_TIME " end_time " FULL_TIME " log_level: 1 max_record: 2"

// The size repeats the one in the header, so both change with the number of rows; a row too few
// would leave null pointers for FixtureOf to compare with. A list counts as optional because an
// empty one is complete, yet the sample must fill it, as the tests require each field to be set
// before clearing it.
const Fixture kFixtures[40] = {
    {"PBBaseSvrInfo", "conn_amount: 1 run_status: 2 start_time " FULL_TIME, ""},
    {"PBSvrAbility",
     "cpu_percent: 1 memory_used: 2 bandwidth_percent: 3 event_received: 4 "
     "event_sent: 5 dev_count: 6 online_devcount: 7",
     ""},
    {"PBServLog",
     "log_time " FULL_TIME " log_level: 1 log_module: \"m\" log_cont: \"x\"",
     ""},
    {"PBPluginLog",
     "log_time " FULL_TIME
     " log_level: 1 log_module: \"m\" Dev_IndexCode: \"d\" "
     "Source_IndexCode: \"s\" Log_Content: \"x\"",
     ""},
    {"ServerConnectReq",
     HEADER(COMMON_SERVERCONNECT_REQ) "src_server_index_code: \"a\" "
                                      "dst_server_index_code: \"b\"",
     "src_server_index_code dst_server_index_code"},
    {"ServerConnectRsp", HEADER(COMMON_SERVERCONNECT_RSP) "hb_cycle: 30", ""},
    {"ServerRegReq",
     HEADER(COMMON_SERVERREG_REQ) "server_index_code: \"s1\" local_addr: \"a\" "
                                  "local_port: 300 version: \"v\"",
     ""},
    {"ServerRegRsp", HEADER(COMMON_SERVERREG_RSP) "hb_cycle: 30", ""},
    {"ServerHbReq", HEADER(COMMON_SERVERHB_REQ), ""},
    {"ServerHbRsp", HEADER(COMMON_SERVERHB_RSP) "timestamp: \"t\"",
     "timestamp"},
    {"PluseCheckResultReq", HEADER(COMMON_PLUSECHECKRESULT_REQ) "time_out: 5",
     ""},
    {"PluseCheckResultRsp", HEADER(COMMON_PLUSECHECKRESULT_RSP), ""},
    {"ServerControlReq", HEADER(COMMON_SERVERCONTROL_REQ) "srvCmdType: 1", ""},
    {"ServerControlRsp", HEADER(COMMON_SERVERCONTROL_RSP), ""},
    {"ServStatusReq", HEADER(COMMON_SERVSTATUS_REQ), ""},
    {"ServStatusRsp", HEADER(COMMON_SERVSTATUS_RSP) BASE_INFO ABILITY, ""},
    {"SubscribeServStatusReq",
     HEADER(COMMON_SUBSCRIBESERVSTATUS_REQ) "subscribe_type: 1 max_space: 2",
     ""},
    {"SubscribeServStatusRsp", HEADER(COMMON_SUBSCRIBESERVSTATUS_RSP), ""},
    {"CBDataServStatusReq",
     HEADER(COMMON_CBDATASERVSTATUS_REQ) BASE_INFO ABILITY, ""},
    {"CBDataServStatusRsp", HEADER(COMMON_CBDATASERVSTATUS_RSP), ""},
    {"SetServLogCBReq",
     HEADER(COMMON_SETSERVLOGCB_REQ) "subscribe_type: 1 log_level: 2", ""},
    {"SetServLogCBRsp", HEADER(COMMON_SETSERVLOGCB_RSP), ""},
    {"CBDataServLogReq",
     HEADER(COMMON_CBDATASERVLOG_REQ) SERV_LOG("x") SERV_LOG("y"),
     "serv_log_list"},
    {"CBDataServLogRsp", HEADER(COMMON_CBDATASERVLOG_RSP), ""},
    {"QueryServLogReq", HEADER(COMMON_QUERYSERVLOG_REQ) QUERY, ""},
    {"QueryServLogRsp",
     HEADER(COMMON_QUERYSERVLOG_RSP) SERV_LOG("x") SERV_LOG("y"),
     "serv_log_list"},
    {"SetPluginLogCBReq",
     HEADER(COMMON_SETPLUGINLOGCB_REQ) "subscribe_type: 1 log_level: 2", ""},
    {"SetPluginLogCBRsp", HEADER(COMMON_SETPLUGINLOGCB_RSP), ""},
    {"CBDataPluginLogReq",
     HEADER(COMMON_CBDATAPLUGINLOG_REQ) PLUGIN_LOG("x") PLUGIN_LOG("y"),
     "plugin_log_list"},
    {"CBDataPluginLogRsp", HEADER(COMMON_CBDATAPLUGINLOG_RSP), ""},
    {"QueryPluginLogReq", HEADER(COMMON_QUERYPLUGINLOG_REQ) QUERY, ""},
    {"QueryPluginLogRsp",
     HEADER(COMMON_QUERYPLUGINLOG_RSP) PLUGIN_LOG("x") PLUGIN_LOG("y"),
     "plugin_log_list"},
    {"RemoteConfigureSvrReq",
     HEADER(COMMON_REMOTECONFIGURESVR_REQ) "configure_xml: \"<a/>\"", ""},
    {"RemoteConfigureSvrRsp", HEADER(COMMON_REMOTECONFIGURESVR_RSP), ""},
    {"SynSvrTimeReq",
     HEADER(COMMON_SYNSVRTIME_REQ) "syn_type: 1 syn_time " FULL_TIME
                                   " ntp_addr: \"ntp\"",
     "syn_time ntp_addr"},
    {"SynSvrTimeRsp", HEADER(COMMON_SYNSVRTIME_RSP), ""},
    {"RemoteConfigSvrExReq",
     HEADER(
         COMMON_REMOTECONFIGSVR_EX_REQ) "key: \"k\" configure_xml: \"<a/>\" "
                                        "is_restart: 1 res_s: \"s\" res_n: 2",
     "res_s res_n"},
    {"RemoteConfigSvrExRsp", HEADER(COMMON_REMOTECONFIGSVR_EX_RSP), ""},
    {"SetServerConfigReq",
     HEADER(COMMON_SETSERVERCONFIG_REQ) "config_str: \"abc\"", ""},
    {"SetServerConfigRsp", HEADER(COMMON_SETSERVERCONFIG_RSP), ""},
};

#undef FULL_TIME
#undef HEADER
#undef BASE_INFO
#undef ABILITY
#undef SERV_LOG
#undef PLUGIN_LOG
#undef QUERY

std::unique_ptr<Message> FixtureOf(std::string_view type) {
  for (const Fixture& f : kFixtures) {
    // The comparison is by characters, not by pointer. The caller owns a fresh message and may
    // clear fields in it without touching the table.
    if (type == f.type) return FromText(f.type, f.text);
  }
  // ADD_FAILURE records the failure and carries on, since gtest's fatal assertions cannot be used
  // in a function that returns a value. Callers must check for null.
  ADD_FAILURE() << "no fixture of " << type;
  return nullptr;
}

}  // namespace vorn::testing
