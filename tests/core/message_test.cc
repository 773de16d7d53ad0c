// Completeness, merge, copy, swap, clear and the accessors, shown on the
// header, the shared values and a few requests.
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/stubs/common.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dev_time.h"
#include "device.pb.h"
#include "wire_case.h"

namespace {

using google::protobuf::FatalException;
using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;
using vorn::testing::FromText;
using vorn::testing::Hex;
using vorn::testing::Unhex;

// What InitializationErrorString() names, by path; empty when complete.
TEST(Completeness, NamesEveryMissingRequiredField) {
  const struct {
    const char* type;
    const char* text;
    const char* missing;
  } kCases[] = {
      {"Cmd", "", "cmd_id"},
      {"Cmd", "cmd_id: COMMON_SERVERREG_REQ", ""},
      {"Cmd",
       "cmd_id: COMMON_SERVERREG_REQ error_list { error_code: 1 } "
       "error_list { error_string: \"x\" }",
       "error_list[1].error_code"},
      {"ServerRegReq", "",
       "cmd, server_index_code, local_addr, local_port, version"},
      {"ServerRegReq",
       "cmd {} server_index_code: \"s\" local_addr: \"a\" local_port: 1 "
       "version: \"v\"",
       "cmd.cmd_id"},
      {"SynSvrTimeReq",
       "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 1 syn_time { "
       "tm_usec: 1 tm_wday: 2 tm_isdst: 3 tm_gmtoff: 4 }",
       "syn_time.tm_sec, syn_time.tm_min, syn_time.tm_hour, syn_time.tm_mday, "
       "syn_time.tm_mon, syn_time.tm_year"},
      {"CBDataServLogReq",
       "cmd { cmd_id: COMMON_CBDATASERVLOG_REQ } "
       "serv_log_list { log_level: 1 log_module: \"m\" log_cont: \"c\" } "
       "serv_log_list { log_time { " DEV_TIME_TEXT " } log_level: 1 "
       "log_module: \"m\" log_cont: \"c\" }",
       "serv_log_list[0].log_time"},
      {"ServStatusRsp",
       "cmd { cmd_id: COMMON_SERVSTATUS_RSP } basesvr_info { conn_amount: 1 "
       "run_status: 1 start_time { tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 "
       "tm_mday: 5 tm_mon: 6 } } svr_ability { cpu_percent: 1 memory_used: 2 "
       "bandwidth_percent: 3 event_received: 4 event_sent: 5 dev_count: 6 "
       "online_devcount: 7 }",
       "basesvr_info.start_time.tm_year"},
      // Paths use the names as declared.
      {"PBPluginLog",
       "log_time { " DEV_TIME_TEXT " } log_level: 1 log_module: \"m\" "
       "Source_IndexCode: \"s\" Log_Content: \"c\"",
       "Dev_IndexCode"},
      {"PlanTime",
       "nPeriodicKey: 1 stStartTime { Hour: 1 Minute: 2 Second: 3 } "
       "stStopTime { Hour: 4 Minute: 5 } nStatusValue: 0",
       "stStopTime.Second"},
      {"RestartRsp",
       "cmd { cmd_id: DEVICE_RESTART_RSP } operate_result { operate_index: "
       "\"d\" operate_result: 0 } operate_result { operate_index: \"e\" }",
       "operate_result[1].operate_result"},
      {"SetDevResExtraInfoReq",
       "cmd { cmd_id: DEVICE_SETDEVRES_EXTRAINFO_REQ } opt_type: 1 "
       "extra_info {}",
       ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.type) + " { " + c.text + " }");
    const auto m = FromText(c.type, c.text);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->IsInitialized(), *c.missing == '\0');
    EXPECT_EQ(m->InitializationErrorString(), c.missing);
  }
}

TEST(Completeness, SettingTheMissingFieldCompletes) {
  vorn::Cmd cmd;
  cmd.set_cmd_id(vorn::COMMON_SERVERREG_REQ);
  vorn::ErrInfo* entry = cmd.add_error_list();
  EXPECT_FALSE(cmd.IsInitialized());
  entry->set_error_code(0);
  EXPECT_TRUE(cmd.IsInitialized());
  cmd.Clear();
  EXPECT_FALSE(cmd.IsInitialized());

  vorn::SynSvrTimeReq sync;
  sync.mutable_cmd()->set_cmd_id(vorn::COMMON_SYNSVRTIME_REQ);
  sync.set_syn_type(1);
  EXPECT_TRUE(sync.IsInitialized());
  sync.mutable_syn_time();
  EXPECT_FALSE(sync.IsInitialized());
}

// The complete-only serialisers refuse an incomplete message; the partial
// ones write it without the missing fields.
TEST(Completeness, CompleteOnlySerialisersAreFatalOnIncompleteMessages) {
  vorn::ServerRegReq req;
  req.mutable_cmd();
  req.set_version("v");
  EXPECT_EQ(Hex(req.SerializePartialAsString()), "0A 00 3A 01 76");
  std::string out;
  EXPECT_THROW(req.SerializeToString(&out), FatalException);
  EXPECT_THROW(static_cast<void>(req.SerializeAsString()), FatalException);
  char buffer[16];
  EXPECT_THROW(req.SerializeToArray(buffer, sizeof buffer), FatalException);
}

// Merge: target, source and the result, each in text form. Every case is
// also merged from a dynamic message of the same type, which goes through
// reflection, and must give the same result.
TEST(Merge, FollowsTheFieldRules) {
  const struct {
    const char* type;
    const char* into;
    const char* from;
    const char* result;
  } kCases[] = {
      {"Cmd", "cmd_id: COMMON_SERVERREG_RSP result_code: 5",
       "cmd_id: COMMON_SERVERREG_REQ",
       "cmd_id: COMMON_SERVERREG_REQ result_code: 5"},
      {"Cmd", "cmd_string: \"a\" error_list { error_code: 1 }",
       "cmd_string: \"b\" result_string: \"r\" error_list { error_code: 2 } "
       "error_list { error_code: 3 }",
       "cmd_string: \"b\" result_string: \"r\" error_list { error_code: 1 } "
       "error_list { error_code: 2 } error_list { error_code: 3 }"},
      {"Cmd", "cmd_string: \"a\" result_code: 4", "cmd_string: \"\"",
       "cmd_string: \"\" result_code: 4"},
      {"DevTime", "tm_wday: 3 tm_sec: 1", "tm_wday: 0", "tm_wday: 0 tm_sec: 1"},
      {"DevTime", "tm_sec: 1", "", "tm_sec: 1"},
      {"SynSvrTimeReq", "syn_time { tm_sec: 5 }", "syn_time { tm_min: 7 }",
       "syn_time { tm_sec: 5 tm_min: 7 }"},
      {"SynSvrTimeReq", "syn_type: 1", "syn_time {}",
       "syn_type: 1 syn_time {}"},
      {"ServerHbReq", "cmd { error_list { error_code: 1 } }",
       "cmd { cmd_id: COMMON_SERVERHB_REQ error_list { error_code: 2 } }",
       "cmd { cmd_id: COMMON_SERVERHB_REQ error_list { error_code: 1 } "
       "error_list { error_code: 2 } }"},
      {"RestartReq", "dev_index_list: \"a\"", "dev_index_list: \"b\"",
       "dev_index_list: \"a\" dev_index_list: \"b\""},
      {"RecordDayInfo", "sched_record: 1", "sched_record: 2 sched_record: 3",
       "sched_record: 1 sched_record: 2 sched_record: 3"},
      {"OperateResult", "operate_index: \"a\"", "operate_result: -1",
       "operate_index: \"a\" operate_result: -1"},
  };
  google::protobuf::DynamicMessageFactory dynamic_factory;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.type) + " { " + c.into + " } <- { " + c.from +
                 " }");
    const auto from = FromText(c.type, c.from);
    const auto expected = FromText(c.type, c.result);
    auto into = FromText(c.type, c.into);
    ASSERT_TRUE(from && expected && into);
    std::unique_ptr<Message> reflective(into->New());
    reflective->CopyFrom(*into);

    into->MergeFrom(*from);
    EXPECT_TRUE(MessageDifferencer::Equals(*into, *expected))
        << into->ShortDebugString();

    std::unique_ptr<Message> dynamic(
        dynamic_factory.GetPrototype(from->GetDescriptor())->New());
    ASSERT_TRUE(
        dynamic->ParsePartialFromString(from->SerializePartialAsString()));
    reflective->MergeFrom(*dynamic);
    EXPECT_EQ(Hex(reflective->SerializePartialAsString()),
              Hex(expected->SerializePartialAsString()));
  }
}

TEST(Merge, AppendsUnknownFields) {
  vorn::ServerRegReq into;
  ASSERT_TRUE(into.ParsePartialFromString(Unhex("3A 01 76 28 01")));
  vorn::ServerRegReq from;
  ASSERT_TRUE(from.ParsePartialFromString(Unhex("30 02 28 03")));
  into.MergeFrom(from);
  EXPECT_EQ(Hex(into.SerializePartialAsString()), "3A 01 76 28 01 30 02 28 03");
  EXPECT_TRUE(into.has_version());
  EXPECT_FALSE(into.has_cmd());
}

// A source of another class with the same descriptor merges through
// reflection; one of another type is fatal even when its fields match.
TEST(Merge, FromAnotherClass) {
  google::protobuf::DynamicMessageFactory dynamic_factory;
  std::unique_ptr<Message> dynamic(
      dynamic_factory.GetPrototype(vorn::Cmd::descriptor())->New());
  ASSERT_TRUE(
      dynamic->ParsePartialFromString(Unhex("08 E9 07 08 05 2A 02 08 01")));
  vorn::Cmd cmd;
  cmd.set_result_code(2);
  cmd.MergeFrom(*dynamic);
  EXPECT_EQ(Hex(cmd.SerializePartialAsString()),
            "08 E9 07 18 02 2A 02 08 01 08 05");

  // And back: a generated source merged into a dynamic message.
  std::unique_ptr<Message> back(dynamic->New());
  back->MergeFrom(cmd);
  EXPECT_EQ(Hex(back->SerializePartialAsString()),
            Hex(cmd.SerializePartialAsString()));

  vorn::ServerHbReq hb;
  hb.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERHB_REQ);
  vorn::CBDataServLogRsp same_fields;
  try {
    static_cast<Message&>(same_fields).MergeFrom(hb);
    ADD_FAILURE() << "merge across types did not fail";
  } catch (const FatalException& e) {
    EXPECT_NE(std::string(e.what()).find("different types"), std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(same_fields.has_cmd());
}

TEST(Merge, IntoItselfIsFatalAndChangesNothing) {
  vorn::Cmd cmd;
  cmd.set_cmd_id(vorn::COMMON_SERVERREG_REQ);
  cmd.add_error_list()->set_error_code(1);
  const std::string before = cmd.SerializePartialAsString();
  for (const auto& merge : std::initializer_list<std::function<void()>>{
           [&] { cmd.MergeFrom(cmd); },
           [&] {
             static_cast<Message&>(cmd).MergeFrom(
                 static_cast<const Message&>(cmd));
           },
       }) {
    try {
      merge();
      ADD_FAILURE() << "self-merge did not fail";
    } catch (const FatalException& e) {
      EXPECT_NE(std::string(e.what()).find("CHECK failed: (&from) != (_this)"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(Hex(cmd.SerializePartialAsString()), Hex(before));
  }

  vorn::ServerRegReq req;
  req.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERREG_REQ);
  EXPECT_THROW(req.MergeFrom(req), FatalException);
  EXPECT_EQ(Hex(req.SerializePartialAsString()), "0A 03 08 E9 07");
}

TEST(Copy, ReplacesEverythingButKeepsItselfAlone) {
  vorn::Cmd source;
  ASSERT_TRUE(
      source.ParsePartialFromString(Unhex("08 E9 07 2A 02 08 02 30 01")));

  vorn::Cmd target;
  ASSERT_TRUE(target.ParsePartialFromString(
      Unhex("12 01 61 18 04 2A 02 08 01 2A 02 08 03 38 09")));
  target.CopyFrom(source);
  EXPECT_EQ(Hex(target.SerializePartialAsString()),
            "08 E9 07 2A 02 08 02 30 01");
  static_cast<Message&>(target).CopyFrom(static_cast<const Message&>(source));
  EXPECT_EQ(Hex(target.SerializePartialAsString()),
            "08 E9 07 2A 02 08 02 30 01");

  const vorn::Cmd constructed(source);
  EXPECT_EQ(Hex(constructed.SerializePartialAsString()),
            "08 E9 07 2A 02 08 02 30 01");

  target.CopyFrom(target);
  static_cast<Message&>(target).CopyFrom(static_cast<const Message&>(target));
  EXPECT_EQ(Hex(target.SerializePartialAsString()),
            "08 E9 07 2A 02 08 02 30 01");
}

// Clear returns every field to its default and keeps the storage: strings,
// sub-messages and list elements are emptied in place and reused.
TEST(Clear, EmptiesInPlace) {
  vorn::Cmd cmd;
  ASSERT_TRUE(cmd.ParsePartialFromString(
      Unhex("08 E9 07 12 01 63 18 05 22 01 72 2A 04 08 01 12 00 38 01")));
  const std::string* cmd_string = cmd.mutable_cmd_string();
  const std::string* result_string = cmd.mutable_result_string();
  const vorn::ErrInfo* entry = &cmd.error_list(0);

  cmd.Clear();
  EXPECT_FALSE(cmd.has_cmd_id());
  EXPECT_EQ(cmd.cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);
  EXPECT_FALSE(cmd.has_cmd_string());
  EXPECT_FALSE(cmd.has_result_code());
  EXPECT_EQ(cmd.result_code(), 0);
  EXPECT_FALSE(cmd.has_result_string());
  EXPECT_EQ(cmd.error_list_size(), 0);
  EXPECT_EQ(cmd.unknown_fields().field_count(), 0);
  EXPECT_EQ(cmd.ByteSizeLong(), 0u);
  EXPECT_EQ(&cmd.cmd_string(), cmd_string);
  EXPECT_EQ(cmd.cmd_string(), "");
  EXPECT_EQ(cmd.mutable_result_string(), result_string);
  vorn::ErrInfo* reused = cmd.add_error_list();
  EXPECT_EQ(reused, entry);
  EXPECT_FALSE(reused->has_error_code());
  EXPECT_FALSE(reused->has_error_string());

  vorn::ServerRegReq req;
  vorn::Cmd* header = req.mutable_cmd();
  header->set_cmd_id(vorn::COMMON_SERVERREG_REQ);
  req.set_local_port(7);
  req.Clear();
  EXPECT_FALSE(req.has_cmd());
  EXPECT_FALSE(req.has_local_port());
  // The cleared header is still the message's own and is read from there.
  EXPECT_EQ(&req.cmd(), header);
  EXPECT_FALSE(req.cmd().has_cmd_id());
  EXPECT_EQ(req.mutable_cmd(), header);
  EXPECT_EQ(Hex(req.SerializePartialAsString()), "0A 00");

  req.Clear();
  req.Clear();
  EXPECT_EQ(req.ByteSizeLong(), 0u);
  EXPECT_EQ(&req.cmd(), header);
}

TEST(Swap, ExchangesEverythingAndMovesStorage) {
  vorn::Cmd a;
  ASSERT_TRUE(a.ParsePartialFromString(Unhex("08 E9 07 12 01 61 30 01")));
  vorn::Cmd b;
  ASSERT_TRUE(b.ParsePartialFromString(Unhex("18 03 2A 02 08 01 2A 02 08 02")));
  const std::string* a_string = &a.cmd_string();
  const vorn::ErrInfo* b_entry = &b.error_list(0);

  a.Swap(&b);
  EXPECT_EQ(Hex(a.SerializePartialAsString()), "18 03 2A 02 08 01 2A 02 08 02");
  EXPECT_EQ(Hex(b.SerializePartialAsString()), "08 E9 07 12 01 61 30 01");
  EXPECT_TRUE(b.has_cmd_id());
  EXPECT_FALSE(a.has_cmd_id());
  EXPECT_EQ(&b.cmd_string(), a_string);
  EXPECT_EQ(&a.error_list(0), b_entry);

  a.Swap(&a);
  EXPECT_EQ(Hex(a.SerializePartialAsString()), "18 03 2A 02 08 01 2A 02 08 02");

  vorn::ServerRegReq x;
  vorn::Cmd* header = x.mutable_cmd();
  vorn::ServerRegReq y;
  y.set_version("v");
  x.Swap(&y);
  EXPECT_FALSE(x.has_cmd());
  EXPECT_EQ(&y.cmd(), header);
  EXPECT_EQ(x.version(), "v");
}

TEST(New, GivesAnEmptyMessageOfTheSameClass) {
  vorn::Cmd cmd;
  cmd.set_cmd_id(vorn::COMMON_SERVERREG_REQ);
  std::unique_ptr<vorn::Cmd> fresh(cmd.New());
  EXPECT_FALSE(fresh->has_cmd_id());
  EXPECT_EQ(fresh->ByteSizeLong(), 0u);
  std::unique_ptr<Message> generic(static_cast<const Message&>(cmd).New());
  EXPECT_NE(dynamic_cast<vorn::Cmd*>(generic.get()), nullptr);
}

TEST(Accessors, UnsetFieldsReadAsDefaults) {
  const vorn::Cmd cmd;
  EXPECT_FALSE(cmd.has_cmd_id());
  EXPECT_EQ(cmd.cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);
  EXPECT_EQ(cmd.result_code(), 0);
  EXPECT_EQ(cmd.error_list_size(), 0);
  EXPECT_EQ(cmd.unknown_fields().field_count(), 0);
  // Every unset string is the one shared empty string.
  const vorn::OperateResult result;
  EXPECT_EQ(&cmd.cmd_string(), &cmd.result_string());
  EXPECT_EQ(&cmd.cmd_string(), &result.operate_index());

  const vorn::DevTime time;
  EXPECT_FALSE(time.has_tm_wday());
  EXPECT_EQ(time.tm_wday(), 0);

  // An unset sub-message reads as the default instance of its type.
  const vorn::ServerRegReq req;
  EXPECT_FALSE(req.has_cmd());
  EXPECT_EQ(&req.cmd(), &vorn::Cmd::default_instance());
  EXPECT_EQ(req.cmd().cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);
  const vorn::PlanTime slot;
  EXPECT_EQ(&slot.ststarttime(), &vorn::DayTime::default_instance());
  EXPECT_EQ(&slot.ststoptime(), &vorn::DayTime::default_instance());
  EXPECT_EQ(&vorn::SynSvrTimeReq().syn_time(),
            &vorn::DevTime::default_instance());
}

TEST(Accessors, FirstWriteGivesTheFieldItsOwnStorage) {
  vorn::OperateResult result;
  const std::string* shared = &result.operate_index();
  result.set_operate_index("");
  EXPECT_TRUE(result.has_operate_index());
  EXPECT_NE(&result.operate_index(), shared);
  vorn::OperateResult other;
  std::string* own = other.mutable_operate_index();
  EXPECT_TRUE(other.has_operate_index());
  EXPECT_NE(own, shared);
  EXPECT_EQ(other.mutable_operate_index(), own);

  vorn::ServerRegReq req;
  vorn::Cmd* header = req.mutable_cmd();
  EXPECT_TRUE(req.has_cmd());
  EXPECT_NE(header, &vorn::Cmd::default_instance());
  EXPECT_EQ(req.mutable_cmd(), header);
  EXPECT_EQ(&req.cmd(), header);
  EXPECT_FALSE(req.IsInitialized());

  vorn::Cmd cmd;
  cmd.add_error_list()->set_error_code(1);
  cmd.add_error_list()->set_error_code(2);
  vorn::ErrInfo* third = cmd.add_error_list();
  EXPECT_EQ(cmd.error_list_size(), 3);
  EXPECT_EQ(&cmd.error_list(2), third);
  EXPECT_FALSE(third->has_error_code());
  cmd.set_cmd_id(vorn::COMMON_SERVERREG_REQ);
  EXPECT_TRUE(cmd.has_cmd_id());
  EXPECT_EQ(cmd.cmd_id(), 1001);
}

// Field-number constants: the name without underscores, its first letter
// and every letter after an underscore in upper case, the rest unchanged.
static_assert(vorn::ServerRegReq::kCmdFieldNumber == 1);
static_assert(vorn::Cmd::kCmdIdFieldNumber == 1);
static_assert(vorn::DevTime::kTmIsdstFieldNumber == 33);
static_assert(vorn::DevTime::kTmGmtoffFieldNumber == 34);
static_assert(vorn::OperateResult::kOperateIndexFieldNumber == 1);
static_assert(vorn::RecordDayInfo::kSchedRecordFieldNumber == 65);
static_assert(vorn::PlanTime::kNPeriodicKeyFieldNumber == 1);
static_assert(vorn::PlanTime::kStStartTimeFieldNumber == 2);
static_assert(vorn::DayTime::kHourFieldNumber == 1);
static_assert(vorn::ControlPlan::kRunStatusTypeFieldNumber == 2);
static_assert(vorn::SetOSDConfigReq::kOSDMsgFieldNumber == 3);
static_assert(vorn::PBPluginLog::kDevIndexCodeFieldNumber == 4);
static_assert(vorn::PBPluginLog::kSourceIndexCodeFieldNumber == 5);
static_assert(vorn::PBPluginLog::kLogContentFieldNumber == 6);
static_assert(vorn::PtzCfgInfo::kPtzPresetsFieldNumber == 65);
static_assert(vorn::ServerControlReq::kSrvCmdTypeFieldNumber == 2);
static_assert(vorn::EventInfoToSendMsg::kExtDescFieldNumber == 33);
static_assert(vorn::SetDevListConfigCBReq::kSetRetFieldNumber == 4);

// Fields with odd names have lower-case accessors; each one writes the
// field of that declared name and nothing else.
TEST(Accessors, OddNamesAreLowerCase) {
  const struct {
    const char* field;
    std::function<std::unique_ptr<Message>()> set;
  } kCases[] = {
      {"vorn.PBPluginLog.Dev_IndexCode",
       [] {
         auto m = std::make_unique<vorn::PBPluginLog>();
         m->set_dev_indexcode("d");
         EXPECT_EQ(m->dev_indexcode(), "d");
         EXPECT_TRUE(m->has_dev_indexcode());
         return m;
       }},
      {"vorn.PBPluginLog.Source_IndexCode",
       [] {
         auto m = std::make_unique<vorn::PBPluginLog>();
         *m->mutable_source_indexcode() = "s";
         EXPECT_EQ(m->source_indexcode(), "s");
         return m;
       }},
      {"vorn.PBPluginLog.Log_Content",
       [] {
         auto m = std::make_unique<vorn::PBPluginLog>();
         m->set_log_content("c");
         EXPECT_EQ(m->log_content(), "c");
         return m;
       }},
      {"vorn.SetOSDConfigReq.OSD_msg",
       [] {
         auto m = std::make_unique<vorn::SetOSDConfigReq>();
         m->set_osd_msg("o");
         EXPECT_EQ(m->osd_msg(), "o");
         EXPECT_TRUE(m->has_osd_msg());
         return m;
       }},
      {"vorn.PlanTime.nPeriodicKey",
       [] {
         auto m = std::make_unique<vorn::PlanTime>();
         m->set_nperiodickey(9);
         EXPECT_EQ(m->nperiodickey(), 9);
         return m;
       }},
      {"vorn.PlanTime.stStartTime",
       [] {
         auto m = std::make_unique<vorn::PlanTime>();
         m->mutable_ststarttime()->set_hour(1);
         EXPECT_TRUE(m->has_ststarttime());
         EXPECT_EQ(m->ststarttime().hour(), 1);
         return m;
       }},
      {"vorn.ControlPlan.RunStatusType",
       [] {
         auto m = std::make_unique<vorn::ControlPlan>();
         m->set_runstatustype(2);
         EXPECT_EQ(m->runstatustype(), 2);
         return m;
       }},
      {"vorn.PtzCfgInfo.ptzPresets",
       [] {
         auto m = std::make_unique<vorn::PtzCfgInfo>();
         m->add_ptzpresets();
         EXPECT_EQ(m->ptzpresets_size(), 1);
         return m;
       }},
      {"vorn.ServerControlReq.srvCmdType",
       [] {
         auto m = std::make_unique<vorn::ServerControlReq>();
         m->set_srvcmdtype(3);
         EXPECT_EQ(m->srvcmdtype(), 3);
         return m;
       }},
      {"vorn.EventInfoToSendMsg.extDesc",
       [] {
         auto m = std::make_unique<vorn::EventInfoToSendMsg>();
         m->set_extdesc(-5);
         EXPECT_EQ(m->extdesc(), -5);
         return m;
       }},
      {"vorn.SetDevListConfigCBReq.set_ret",
       [] {
         auto m = std::make_unique<vorn::SetDevListConfigCBReq>();
         m->set_set_ret(1);
         EXPECT_EQ(m->set_ret(), 1);
         EXPECT_TRUE(m->has_set_ret());
         return m;
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    const std::unique_ptr<Message> m = c.set();
    std::vector<const google::protobuf::FieldDescriptor*> set;
    m->GetReflection()->ListFields(*m, &set);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0]->full_name(), c.field);
  }
}

// Element getters check the index: fatal below 0 and at the size.
TEST(Accessors, ListIndexOutOfRangeIsFatal) {
  vorn::Cmd cmd;
  cmd.add_error_list();
  vorn::RestartReq restart;
  restart.add_dev_index_list();
  vorn::RecordDayInfo day;
  day.mutable_sched_record()->Add(1);
  const std::function<void(int)> kGetters[] = {
      [&](int i) { static_cast<void>(cmd.error_list(i)); },
      [&](int i) { static_cast<void>(restart.dev_index_list(i)); },
      [&](int i) { static_cast<void>(day.sched_record(i)); },
  };
  const struct {
    int index;
    const char* text;
  } kIndexes[] = {
      {-1, "CHECK failed: (index) >= (0): "},
      {1, "CHECK failed: (index) < (current_size_): "},
  };
  for (const auto& get : kGetters) {
    get(0);
    for (const auto& c : kIndexes) {
      SCOPED_TRACE(c.index);
      try {
        get(c.index);
        ADD_FAILURE() << "index " << c.index << " was accepted";
      } catch (const FatalException& e) {
        EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos)
            << e.what();
      }
    }
  }
}

TEST(AccessorsDeathTest, SetCmdIdAssertsTheValue) {
  for (int value : {0, 5, 20410, -1}) {
    SCOPED_TRACE(value);
    EXPECT_DEATH(vorn::Cmd().set_cmd_id(static_cast<vorn::CmdId>(value)),
                 "CmdId_IsValid\\(value\\)");
  }
}

}  // namespace
