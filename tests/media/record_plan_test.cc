// Recording plans: the worked encodings, completeness down to the listed day
// entries, and the schedule list, written one tag per value and read in
// both that form and packed.
#include <vector>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::ParseHex;
using vorn::testing::Unhex;
using vorn::testing::UnknownSummary;
using vorn::testing::Wire;

std::vector<int> Values(const vorn::RecordDayInfo& day) {
  return {day.sched_record().begin(), day.sched_record().end()};
}

// The ten settings with is_record 1 and the rest 0, and a plan of those
// settings with one entry, all_day_record 1 and record_type 0 (27 bytes).
#define SETTINGS "08 01 10 00 18 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00"
#define SETTINGS_TEXT                                                     \
  "is_record: 1 end_extend_time: 0 pre_record_time: 0 record_duration: 0" \
  " redundancy_record: 0 audio_record: 0 stream_type: 0"                  \
  " passback_record: 0 lock_duration: 0 record_backup: 0"
#define PLAN SETTINGS " 8A 04 04 08 01 10 00"
#define PLAN_TEXT \
  SETTINGS_TEXT " day_record { all_day_record: 1 record_type: 0 }"

const vorn::testing::WireCase kPlanCases[] = {
    {"DayTwoValues", "RecordDayInfo",
     "all_day_record: 0 record_type: 1 sched_record: 1 sched_record: 2",
     "08 00 10 01 88 04 01 88 04 02", true},
    {"DayNegativeValue", "RecordDayInfo",
     "all_day_record: 0 record_type: 1 sched_record: -1",
     "08 00 10 01 88 04 FF FF FF FF FF FF FF FF FF 01", true},
    {"DayNoValues", "RecordDayInfo", "all_day_record: 1 record_type: 0",
     "08 01 10 00", true},
    {"DayWithoutRecordType", "RecordDayInfo",
     "all_day_record: 0 sched_record: 1", "08 00 88 04 01", false},
    {"Plan", "RecordPlanInfo", PLAN_TEXT, PLAN, true},
    {"PlanWithoutBackup", "RecordPlanInfo",
     "is_record: 1 end_extend_time: 0 pre_record_time: 0 record_duration: 0"
     " redundancy_record: 0 audio_record: 0 stream_type: 0"
     " passback_record: 0 lock_duration: 0"
     " day_record { all_day_record: 1 record_type: 0 }",
     "08 01 10 00 18 00 20 00 28 00 30 00 38 00 40 00 48 00"
     " 8A 04 04 08 01 10 00",
     false},
    {"SetReq", "SetRecordPlanReq",
     "cmd { cmd_id: DEVICE_SETRECORDPLAN_REQ } res_index: \"A\""
     " record_plan { " PLAN_TEXT " }",
     "0A 04 08 ED A4 01 12 01 41 1A 1B " PLAN, true},
    {"SetReqEntryWithoutRecordType", "SetRecordPlanReq",
     "cmd { cmd_id: DEVICE_SETRECORDPLAN_REQ } res_index: \"A\""
     " record_plan { " SETTINGS_TEXT " day_record { all_day_record: 1 } }",
     "0A 04 08 ED A4 01 12 01 41 1A 19 " SETTINGS " 8A 04 02 08 01", false},
    {"SetReqEmptyPlan", "SetRecordPlanReq",
     "cmd { cmd_id: DEVICE_SETRECORDPLAN_REQ } res_index: \"A\""
     " record_plan {}",
     "0A 04 08 ED A4 01 12 01 41 1A 00", false},
    {"SetReqPlanWithoutEntries", "SetRecordPlanReq",
     "cmd { cmd_id: DEVICE_SETRECORDPLAN_REQ } res_index: \"A\""
     " record_plan { " SETTINGS_TEXT " }",
     "0A 04 08 ED A4 01 12 01 41 1A 14 " SETTINGS, true},
    {"SetReqWithoutPlan", "SetRecordPlanReq",
     "cmd { cmd_id: DEVICE_SETRECORDPLAN_REQ } res_index: \"A\"",
     "0A 04 08 ED A4 01 12 01 41", false},
    {"SetReqEmpty", "SetRecordPlanReq", "", "", false},
    {"SetRsp", "SetRecordPlanRsp", "cmd { cmd_id: DEVICE_SETRECORDPLAN_RSP }",
     "0A 04 08 EE A4 01", true},
    {"GetReq", "GetRecordPlanReq",
     "cmd { cmd_id: DEVICE_GETRECORDPLAN_REQ } res_index: \"A\"",
     "0A 04 08 EF A4 01 12 01 41", true},
    {"GetRspWithoutPlan", "GetRecordPlanRsp",
     "cmd { cmd_id: DEVICE_GETRECORDPLAN_RSP }", "0A 04 08 F0 A4 01", true},
    {"GetRspPlan", "GetRecordPlanRsp",
     "cmd { cmd_id: DEVICE_GETRECORDPLAN_RSP } record_plan { " PLAN_TEXT " }",
     "0A 04 08 F0 A4 01 12 1B " PLAN, true},
    // The plan is optional here, but one that is present must be complete,
    // down to its entries.
    {"GetRspEmptyPlan", "GetRecordPlanRsp",
     "cmd { cmd_id: DEVICE_GETRECORDPLAN_RSP } record_plan {}",
     "0A 04 08 F0 A4 01 12 00", false},
    {"GetRspEntryWithoutRecordType", "GetRecordPlanRsp",
     "cmd { cmd_id: DEVICE_GETRECORDPLAN_RSP }"
     " record_plan { " SETTINGS_TEXT " day_record { all_day_record: 1 } }",
     "0A 04 08 F0 A4 01 12 19 " SETTINGS " 8A 04 02 08 01", false},
};
VORN_WIRE_CASE_SUITE(RecordPlanWire, kPlanCases);

TEST(RecordPlanCompleteness, NamesTheMissingFieldOfTheEntry) {
  const auto m = ParseHex<vorn::SetRecordPlanReq>(
      "0A 04 08 ED A4 01 12 01 41 1A 19 " SETTINGS " 8A 04 02 08 01");
  EXPECT_EQ(m.InitializationErrorString(),
            "record_plan.day_record[0].record_type");
}

// The schedule list is read one tag per value and packed, in any mix and
// anywhere in the entry, and always written back one tag per value.
TEST(ScheduleList, ReadsBothFormsAndWritesUnpacked) {
  const struct {
    const char* in;
    std::vector<int> values;
    const char* out;
  } kCases[] = {
      {"08 00 10 01 8A 04 02 01 02", {1, 2}, "08 00 10 01 88 04 01 88 04 02"},
      {"88 04 01 8A 04 02 02 03 88 04 04",
       {1, 2, 3, 4},
       "88 04 01 88 04 02 88 04 03 88 04 04"},
      {"8A 04 00", {}, ""},
      {"8A 04 0A FF FF FF FF FF FF FF FF FF 01",
       {-1},
       "88 04 FF FF FF FF FF FF FF FF FF 01"},
      {"8A 04 01 05 10 01 08 00 8A 04 00", {5}, "08 00 10 01 88 04 05"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    const auto m = ParseHex<vorn::RecordDayInfo>(c.in);
    EXPECT_EQ(Values(m), c.values);
    EXPECT_EQ(UnknownSummary(m), "");
    EXPECT_EQ(Wire(m), c.out);
  }
}

TEST(ScheduleList, OtherWireTypesAreUnknown) {
  const auto m = ParseHex<vorn::RecordDayInfo>(
      "8D 04 01 00 00 00 89 04 02 00 00 00 00 00 00 00");
  EXPECT_EQ(m.sched_record_size(), 0);
  EXPECT_EQ(UnknownSummary(m), "65=f32:1 65=f64:2");
}

// A broken run fails the parse and keeps the values read before the break.
// 3.21 keeps more than arrived: a run that claims bytes past the end of the
// input is filled out with zeros, and a value cut by the run's end is read
// on across it. Only a failed parse holds such values.
TEST(ScheduleList, BrokenRunFailsAndKeepsValuesRead) {
  const struct {
    const char* in;
    std::vector<int> kept;
  } kCases[] = {
      {"08 00 8A 04 03 01 02", {1, 2, 0}},        // one byte short
      {"08 00 8A 04 05 01 02", {1, 2, 0, 0, 0}},  // three bytes short
      {"08 00 8A 04 7F 01 02", {1, 2}},           // far past the end
      {"08 00 8A 04 02 01 80 01", {1, 128}},      // value cut by the run
      {"08 00 88 04 80", {0}},                    // single value cut off
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    vorn::RecordDayInfo m;
    EXPECT_FALSE(m.ParsePartialFromString(Unhex(c.in)));
    EXPECT_TRUE(m.has_all_day_record());
    EXPECT_EQ(Values(m), c.kept);
  }
}

TEST(ScheduleList, MergeAppendsValuesAndOverwritesNumbers) {
  vorn::RecordDayInfo to, from;
  to.add_sched_record(1);
  to.add_sched_record(2);
  to.set_record_type(1);
  from.add_sched_record(3);
  from.set_record_type(7);
  to.MergeFrom(from);
  EXPECT_EQ(Values(to), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(to.record_type(), 7);
}

// In the plan, field 65 as a varint is no entry, and is_record sent
// length-delimited is no setting.
TEST(DayEntryList, OtherWireTypesAreUnknownAndWrittenLast) {
  const auto varint = ParseHex<vorn::RecordPlanInfo>("88 04 05 08 01");
  EXPECT_EQ(varint.day_record_size(), 0);
  EXPECT_EQ(UnknownSummary(varint), "65=5");
  EXPECT_EQ(Wire(varint), "08 01 88 04 05");

  const auto delimited = ParseHex<vorn::RecordPlanInfo>("0A 00");
  EXPECT_FALSE(delimited.has_is_record());
  EXPECT_EQ(UnknownSummary(delimited), "1=[]");
}

TEST(DayEntryList, EntriesAreWrittenAfterTheSettings) {
  EXPECT_EQ(Wire(ParseHex<vorn::RecordPlanInfo>(
                "08 01 8A 04 04 08 01 10 00 10 00 18 00 20 00 28 00 30 00 38 00"
                " 40 00 48 00 50 00")),
            PLAN);
}

// A plan that arrives twice is merged: settings overwrite, entries append.
TEST(DayEntryList, RepeatedPlanIsMerged) {
  const auto m = ParseHex<vorn::SetRecordPlanReq>(
      "1A 07 08 05 8A 04 02 08 01 1A 07 08 06 10 07 8A 04 00");
  EXPECT_EQ(m.record_plan().is_record(), 6);
  EXPECT_EQ(m.record_plan().end_extend_time(), 7);
  ASSERT_EQ(m.record_plan().day_record_size(), 2);
  EXPECT_TRUE(m.record_plan().day_record(0).has_all_day_record());
  EXPECT_FALSE(m.record_plan().day_record(1).has_all_day_record());
}

#undef PLAN_TEXT
#undef PLAN
#undef SETTINGS_TEXT
#undef SETTINGS

}  // namespace
