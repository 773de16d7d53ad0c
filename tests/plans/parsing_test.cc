// Plan, subscription and report bytes that the tables cannot express:
// unknown and mistyped fields, bytes of one message read as another, fields
// that arrive twice, malformed input, and the objects' defaults, merging and
// fatal checks.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "fixtures.h"
#include "log_capture.h"
#include "received_cases.h"
#include "wire_case.h"

namespace {

using google::protobuf::util::MessageDifferencer;
using ::testing::HasSubstr;
using vorn::testing::ExpectReparse;
using vorn::testing::FatalText;
using vorn::testing::Hex;
using vorn::testing::LogCapture;
using vorn::testing::ReparseCase;
using vorn::testing::Unhex;

#define REPORT_HEX "0A 04 08 99 F2 01 12 1B " EVENT_HEX

TEST(PlanParsing, UnknownAndMistypedFieldsAreKeptAndWrittenLast) {
  const ReparseCase cases[] = {
      {"DayTime", "08 08 10 1E 18 00 28 07", "08 08 10 1E 18 00 28 07", true},
      // Hour sent length-delimited; the plan list and an entry's event_type
      // sent with the wrong wire type.
      {"DayTime", "0A 01 41", "0A 01 41", false},
      {"ControlPlan", "88 04 03", "88 04 03", false},
      {"UpdateResControlPlanListReq", "88 04 03 0A 03 08 F7 4E 12 02 52 31",
       "0A 03 08 F7 4E 12 02 52 31 88 04 03", true},
      {"ControlPlanReq", "32 01 02", "32 01 02", false},
      {"InputEventSubListReq",
       "0A 03 08 D9 4F 10 01 8A 04 13 0A 03 64 72 76 12 02 44 31 1A 02 52 31 "
       "22 01 05 2A 01 75",
       "0A 03 08 D9 4F 10 01 8A 04 13 0A 03 64 72 76 12 02 44 31 1A 02 52 31 "
       "2A 01 75 22 01 05",
       false},
      {"QueryEventSubListReq", "10 05 0A 03 08 DD 4F", "0A 03 08 DD 4F 10 05",
       true},
      {"ControlPlanRsp", "0A 03 08 F4 4E 10 05", "0A 03 08 F4 4E 10 05", true},
      // Field 7 of an extended entry is written after res_n.
      {"EventSubEx", SUB_HEX " 32 01 72 38 09 8A 02 01 73 90 02 07",
       SUB_HEX " 32 01 72 8A 02 01 73 90 02 07 38 09", true},
      {"EventInfoToSendMsg", "0A 01 67 12 01 78", "0A 01 67 12 01 78", false},
      {"ReportEventInfoReq", REPORT_HEX " 18 01", REPORT_HEX " 18 01", true},
      // The 32-bit fields keep the low 32 bits of a longer varint.
      {"DayTime", "08 88 80 80 80 10 10 1E 18 00", "08 08 10 1E 18 00", true},
  };
  for (const auto& c : cases) ExpectReparse(c);

  vorn::DayTime time;
  ASSERT_TRUE(time.ParsePartialFromString(Unhex("0A 01 41")));
  EXPECT_FALSE(time.has_hour());
  EXPECT_EQ(time.hour(), 0);
  vorn::ControlPlan plan;
  ASSERT_TRUE(plan.ParsePartialFromString(Unhex("88 04 03")));
  EXPECT_EQ(plan.plantime_list_size(), 0);
  vorn::EventInfoToSendMsg event;
  ASSERT_TRUE(event.ParsePartialFromString(Unhex("0A 01 67 12 01 78")));
  EXPECT_EQ(event.guid(), "g");
  EXPECT_FALSE(event.has_event_type());
}

TEST(PlanParsing, BytesOfOneMessageReadAsAnother) {
  const ReparseCase cases[] = {
      // The 43-byte plan load read as a query response: input_type becomes
      // an unknown field and moves behind the plan.
      {"QueryControlPlanListRsp",
       "0A 03 08 F5 4E 10 01 8A 04 21 " PLAN_WITH_SLOT_HEX,
       "0A 03 08 F5 4E 8A 04 21 " PLAN_WITH_SLOT_HEX " 10 01", true},
      {"InputControlPlanListReq", "0A 03 08 FC 4E 8A 04 21 " PLAN_WITH_SLOT_HEX,
       "0A 03 08 FC 4E 8A 04 21 " PLAN_WITH_SLOT_HEX, false},
      // The body of a ControlPlanReq is no ControlPlan: every field but two
      // lands elsewhere.
      {"ControlPlan", "12 02 52 31 18 00 20 00 28 01 30 02",
       "18 00 20 00 12 02 52 31 28 01 30 02", false},
      // The list of the extended load and of the first load share field 65.
      {"InputEventSubListExReq", "0A 03 08 D9 4F 10 01 8A 04 12 " SUB_HEX,
       "0A 03 08 D9 4F 10 01 8A 04 12 " SUB_HEX, false},
      {"InputEventSubListReq",
       "0A 03 08 DF 4F 10 01 8A 04 15 " SUB_HEX " 32 01 72",
       "0A 03 08 DF 4F 10 01 8A 04 15 " SUB_HEX " 32 01 72", true},
      {"EventSub", SUB_HEX " 32 01 72 8A 02 01 73 90 02 07",
       SUB_HEX " 32 01 72 8A 02 01 73 90 02 07", true},
      {"InputEventSubListExRsp", "0A 03 08 DA 4F 8A 04 12 " SUB_HEX,
       "0A 03 08 DA 4F 8A 04 12 " SUB_HEX, true},
      {"ReportEventInfoRsp", REPORT_HEX, REPORT_HEX, true},
      {"ReportEventInfoReq", "0A 04 08 9A F2 01", "0A 04 08 9A F2 01", false},
  };
  for (const auto& c : cases) ExpectReparse(c);

  // The ten bytes of a slot-less ControlPlan do not parse as a
  // ControlPlanReq: their index code, read as a header, runs past its end.
  EXPECT_FALSE(vorn::ControlPlanReq().ParsePartialFromString(
      Unhex("0A 02 52 31 10 00 18 00 20 01")));

  // One list, two names: the entry is the same whichever message reads it.
  const std::string query_rsp = Unhex("0A 03 08 DE 4F 8A 04 12 " SUB_HEX);
  vorn::QueryEventSubListRsp query;
  vorn::InputEventSubListRsp input;
  vorn::UpdateDevEventSubListRsp update;
  ASSERT_TRUE(query.ParseFromString(query_rsp));
  ASSERT_TRUE(input.ParseFromString(query_rsp));
  ASSERT_TRUE(update.ParseFromString(query_rsp));
  ASSERT_EQ(input.svr_event_list_size(), 1);
  ASSERT_EQ(update.svr_event_list_size(), 1);
  EXPECT_TRUE(MessageDifferencer::Equals(input.svr_event_list(0),
                                         query.event_sub_list(0)));
  EXPECT_TRUE(MessageDifferencer::Equals(update.svr_event_list(0),
                                         query.event_sub_list(0)));

  vorn::InputEventSubListExReq ex;
  ASSERT_TRUE(ex.ParsePartialFromString(
      Unhex("0A 03 08 D9 4F 10 01 8A 04 12 " SUB_HEX)));
  ASSERT_EQ(ex.event_sub_list_size(), 1);
  EXPECT_EQ(ex.event_sub_list(0).sub_target_url(), "u");
  EXPECT_FALSE(ex.event_sub_list(0).has_sub_rule());
  EXPECT_EQ(ex.InitializationErrorString(), "event_sub_list[0].sub_rule");
}

TEST(PlanParsing, FieldsThatArriveTwice) {
  const ReparseCase cases[] = {
      // A second time record merges into the first.
      {"PlanTime", "12 02 08 08 12 02 10 1E", "12 04 08 08 10 1E", false},
      // A second record merges into the first; the last text wins.
      {"ReportEventInfoReq", REPORT_HEX " 12 03 4A 01 7A",
       "0A 04 08 99 F2 01 12 1B "
       "0A 01 67 10 01 18 01 20 00 2A 01 64 32 01 69 3A 01 74 42 01 6D 4A 01 "
       "7A "
       "52 01 75",
       true},
      // A second header merges, its error entries appended.
      {"ControlPlanRsp", "0A 04 2A 02 08 01 0A 07 08 F4 4E 2A 02 08 02",
       "0A 0B 08 F4 4E 2A 02 08 01 2A 02 08 02", true},
      // Each list record appends, wherever it stands.
      {"QueryEventSubListRsp",
       "8A 04 12 " SUB_HEX
       " 0A 03 08 DE 4F 8A 04 0A 0A 00 12 00 1A 00 20 00 2A 00",
       "0A 03 08 DE 4F 8A 04 12 " SUB_HEX
       " 8A 04 0A 0A 00 12 00 1A 00 20 00 2A 00",
       true},
      // extDesc keeps the last of two values, whole.
      {"EventInfoToSendMsg", EVENT_HEX " 88 02 01 88 02 80 80 80 80 80 20",
       EVENT_HEX " 88 02 80 80 80 80 80 20", true},
  };
  for (const auto& c : cases) ExpectReparse(c);

  vorn::EventInfoToSendMsg event;
  ASSERT_TRUE(event.ParseFromString(Unhex(EVENT_HEX " 88 02 85 80 80 80 10")));
  EXPECT_EQ(event.extdesc(), int64_t{4294967301});
}

TEST(PlanParsing, MalformedInputFailsAtAnyDepth) {
  const struct {
    const char* type;
    const char* hex;
  } cases[] = {
      // The 43-byte load with only 32 of the plan's 33 bytes.
      {"InputControlPlanListReq",
       "0A 03 08 F5 4E 10 01 8A 04 21 0A 02 52 31 10 00 18 00 20 01 8A 04 14 "
       "08 01 12 06 08 08 10 00 18 00 1A 06 08 12 10 1E 18 00 20"},
      {"DayTime", "08 FF FF FF FF FF FF FF FF FF FF 01"},  // eleven bytes
      {"EventInfoToSendMsg", "88 02 80 80"},               // cut-off varint
      {"EventSub", "0A 05 64 72"},                         // text too short
      {"ControlPlan", "26"},                               // wire type 6
      {"EventSubEx", "0A 01 64 3F"},                       // wire type 7
      // A zero or end-group tag inside a time, a slot, a plan, an entry or
      // a header ends it before its length.
      {"PlanTime", "12 03 08 08 00"},
      {"ControlPlan", "8A 04 04 08 01 14 00"},
      {"QueryControlPlanListRsp", "8A 04 0A 8A 04 07 12 05 08 01 00 00 00"},
      {"InputEventSubListReq", "8A 04 03 0A 00 2C"},
      {"ReportEventInfoReq", "0A 02 00 00"},
      {"ReportEventInfoReq", "12 03 0A 01 67 0C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " from " + c.hex);
    EXPECT_FALSE(vorn::testing::NewMessage(c.type)->ParsePartialFromString(
        Unhex(c.hex)));
  }

  // The entries read before the failure stay, followed by the failing one
  // with what was read of it.
  vorn::InputEventSubListReq req;
  EXPECT_FALSE(req.ParsePartialFromString(
      Unhex("10 01 8A 04 12 " SUB_HEX " 8A 04 12 0A 03 64 72 76 12")));
  EXPECT_EQ(req.input_type(), 1);
  ASSERT_EQ(req.event_sub_list_size(), 2);
  EXPECT_TRUE(req.event_sub_list(0).IsInitialized());
  EXPECT_EQ(req.event_sub_list(1).dev_drive(), "drv");
  EXPECT_FALSE(req.event_sub_list(1).has_res_index());
}

TEST(PlanParsing, TextThatIsNotUtf8IsLoggedAndKept) {
  LogCapture log;
  vorn::ControlPlan plan;
  plan.set_res_index_code("R\xC3");
  const std::string bytes = plan.SerializePartialAsString();
  vorn::ControlPlan parsed;
  const bool ok = parsed.ParsePartialFromString(bytes);
  const std::vector<std::string> logged = log.Take();

  EXPECT_EQ(Hex(bytes), "0A 02 52 C3");
  EXPECT_TRUE(ok);
  EXPECT_EQ(parsed.res_index_code(), "R\xC3");
  ASSERT_EQ(logged.size(), 2u);
  for (const std::string& line : logged) {
    EXPECT_THAT(line, HasSubstr("'vorn.ControlPlan.res_index_code'"));
  }
}

TEST(PlanObjects, UnsetFieldsReadAsDefaults) {
  vorn::PlanTime slot;
  EXPECT_EQ(slot.nperiodickey(), 0);
  EXPECT_FALSE(slot.has_ststarttime());
  EXPECT_EQ(&slot.ststarttime(), &vorn::DayTime::default_instance());
  EXPECT_EQ(slot.ststarttime().hour(), 0);
  slot.mutable_ststarttime();
  EXPECT_TRUE(slot.has_ststarttime());
  EXPECT_EQ(Hex(slot.SerializePartialAsString()), "12 00");

  const vorn::ControlPlanReq req;
  EXPECT_EQ(req.play_type(), 0);
  EXPECT_EQ(req.res_index_code(), "");
  EXPECT_EQ(req.plantime_list_size(), 0);
  EXPECT_EQ(req.cmd().cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);

  const vorn::ReportEventInfoReq report;
  EXPECT_EQ(&report.event_info(),
            &vorn::EventInfoToSendMsg::default_instance());
  EXPECT_FALSE(report.event_info().has_extdesc());
  EXPECT_EQ(report.event_info().extdesc(), 0);
  EXPECT_EQ(report.event_info().guid(), "");

  const vorn::EventSubEx sub;
  EXPECT_EQ(sub.sub_rule(), "");
  EXPECT_EQ(sub.res_n(), 0);
  EXPECT_FALSE(sub.has_res_s());
  EXPECT_FALSE(sub.has_res_n());
}

TEST(PlanObjects, MergeAppendsListsAndCopiesSetFields) {
  vorn::ControlPlan target;
  target.set_res_index_code("R1");
  target.set_ncycletype(1);
  target.add_plantime_list()->set_nperiodickey(1);
  vorn::ControlPlan source;
  source.set_res_index_code("R2");
  source.set_runstatustype(4);
  source.add_plantime_list()->set_nperiodickey(2);
  source.add_plantime_list()->set_nperiodickey(3);
  target.MergeFrom(source);
  EXPECT_EQ(target.res_index_code(), "R2");
  EXPECT_EQ(target.runstatustype(), 4);
  EXPECT_EQ(target.ncycletype(), 1);
  ASSERT_EQ(target.plantime_list_size(), 3);
  EXPECT_EQ(target.plantime_list(0).nperiodickey(), 1);
  EXPECT_EQ(target.plantime_list(1).nperiodickey(), 2);
  EXPECT_EQ(target.plantime_list(2).nperiodickey(), 3);

  vorn::ControlPlanReq a, b;
  a.set_play_type(1);
  a.set_res_index_code("R1");
  a.add_plantime_list();
  b.set_play_type(2);
  b.add_plantime_list();
  b.add_plantime_list();
  a.MergeFrom(b);
  EXPECT_EQ(a.play_type(), 2);
  EXPECT_EQ(a.res_index_code(), "R1");
  EXPECT_EQ(a.plantime_list_size(), 3);

  vorn::UpdateResControlPlanListReq c, d;
  c.set_res_index("R1");
  c.add_control_plan_list()->set_res_index_code("P1");
  d.set_res_index("R9");
  d.add_control_plan_list()->set_res_index_code("P2");
  d.add_control_plan_list()->set_res_index_code("P3");
  c.MergeFrom(d);
  EXPECT_EQ(c.res_index(), "R9");
  ASSERT_EQ(c.control_plan_list_size(), 3);
  EXPECT_EQ(c.control_plan_list(0).res_index_code(), "P1");
  EXPECT_EQ(c.control_plan_list(2).res_index_code(), "P3");

  // The 64-bit number survives a merge and a copy.
  vorn::EventInfoToSendMsg e, f;
  f.set_extdesc(int64_t{1} << 40);
  e.MergeFrom(f);
  EXPECT_EQ(e.extdesc(), int64_t{1} << 40);

  const std::string before = c.SerializePartialAsString();
  c.CopyFrom(c);
  EXPECT_EQ(c.SerializePartialAsString(), before);
}

TEST(PlanObjects, MisuseIsFatal) {
  vorn::ControlPlan plan;
  plan.add_plantime_list();
  EXPECT_THAT(FatalText([&] { plan.MergeFrom(plan); }),
              HasSubstr("CHECK failed: (&from) != ("));
  const google::protobuf::Message& as_message = plan;
  EXPECT_THAT(FatalText([&] { plan.MergeFrom(as_message); }),
              HasSubstr("CHECK failed: (&from) != ("));
  EXPECT_THAT(FatalText([&] { (void)plan.plantime_list(1); }),
              HasSubstr("CHECK failed: (index) < ("));
  EXPECT_THAT(FatalText([&] { (void)plan.plantime_list(-1); }),
              HasSubstr("CHECK failed: (index) >= (0)"));

  vorn::QueryControlPlanListRsp rsp;
  EXPECT_THAT(FatalText([&] { (void)rsp.control_plan_list(0); }),
              HasSubstr("CHECK failed: (index) < ("));
  vorn::InputEventSubListRsp subs;
  EXPECT_THAT(FatalText([&] { (void)subs.svr_event_list(0); }),
              HasSubstr("CHECK failed: (index) < ("));
  vorn::ReportEventInfoReq report;
  report.mutable_event_info()->set_extdesc(1);
  EXPECT_THAT(FatalText([&] { report.MergeFrom(report); }),
              HasSubstr("CHECK failed: (&from) != ("));
}

}  // namespace
