// Server control, status queries, status subscriptions and status pushes.
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::FromText;
using vorn::testing::Hex;
using vorn::testing::ParseHex;
using vorn::testing::Unhex;
using vorn::testing::UnknownSummary;

// A status of a server that started at 9:15:30 on day 19, month 11, year 126.
#define BASE_INFO                                                       \
  "basesvr_info { conn_amount: 12 run_status: 1 start_time { "          \
  "tm_usec: 0 tm_sec: 30 tm_min: 15 tm_hour: 9 tm_mday: 19 tm_mon: 11 " \
  "tm_year: 126 } } "
#define ABILITY                                                           \
  "svr_ability { cpu_percent: 35 memory_used: 512 bandwidth_percent: 12 " \
  "event_received: 900 event_sent: 870 dev_count: 64 online_devcount: 60 } "
#define BASE_INFO_HEX \
  "12 14 08 0C 10 01 1A 0E 08 00 10 1E 18 0F 20 09 28 13 30 0B 38 7E "
#define ABILITY_HEX "1A 11 08 23 10 80 04 18 0C 20 84 07 28 E6 06 30 40 38 3C"

constexpr char kFullStatus[] =
    "cmd { cmd_id: COMMON_SERVSTATUS_RSP } " BASE_INFO ABILITY;
constexpr char kFullStatusHex[] = "0A 03 08 F0 07 " BASE_INFO_HEX ABILITY_HEX;

const vorn::testing::WireCase kStatusCases[] = {
    {"Control", "ServerControlReq",
     "cmd { cmd_id: COMMON_SERVERCONTROL_REQ } srvCmdType: 0",
     "0A 03 08 ED 07 10 00", true},
    {"ControlWithoutType", "ServerControlReq",
     "cmd { cmd_id: COMMON_SERVERCONTROL_REQ }", "0A 03 08 ED 07", false},
    {"ControlAnswer", "ServerControlRsp",
     "cmd { cmd_id: COMMON_SERVERCONTROL_RSP }", "0A 03 08 EE 07", true},
    {"Query", "ServStatusReq", "cmd { cmd_id: COMMON_SERVSTATUS_REQ }",
     "0A 03 08 EF 07", true},
    {"QueryEmptyHeader", "ServStatusReq", "cmd {}", "0A 00", false},
    {"QueryNothingSet", "ServStatusReq", "", "", false},
    {"FullStatus", "ServStatusRsp", kFullStatus, kFullStatusHex, true},
    {"FullStatusPushed", "CBDataServStatusReq",
     "cmd { cmd_id: COMMON_CBDATASERVSTATUS_REQ } " BASE_INFO ABILITY,
     "0A 03 08 F3 07 " BASE_INFO_HEX ABILITY_HEX, true},
    // Answer and push share their wire form: each parses the other's bytes.
    {"AnswerBytesAsPush", "CBDataServStatusReq", kFullStatus, kFullStatusHex,
     true},
    {"PushBytesAsAnswer", "ServStatusRsp",
     "cmd { cmd_id: COMMON_CBDATASERVSTATUS_REQ } " BASE_INFO ABILITY,
     "0A 03 08 F3 07 " BASE_INFO_HEX ABILITY_HEX, true},
    {"StatusWithoutStartTime", "ServStatusRsp",
     "cmd { cmd_id: COMMON_SERVSTATUS_RSP } "
     "basesvr_info { conn_amount: 12 run_status: 1 } " ABILITY,
     "0A 03 08 F0 07 12 04 08 0C 10 01 " ABILITY_HEX, false},
    {"StatusStartTimeWithoutYear", "ServStatusRsp",
     "cmd { cmd_id: COMMON_SERVSTATUS_RSP } "
     "basesvr_info { conn_amount: 12 run_status: 1 start_time { tm_usec: 0 "
     "tm_sec: 30 tm_min: 15 tm_hour: 9 tm_mday: 19 tm_mon: 11 } } " ABILITY,
     "0A 03 08 F0 07 12 12 08 0C 10 01 1A 0C 08 00 10 1E 18 0F 20 09 28 13 "
     "30 0B " ABILITY_HEX,
     false},
    {"StatusWithoutOnlineCount", "ServStatusRsp",
     "cmd { cmd_id: COMMON_SERVSTATUS_RSP } " BASE_INFO
     "svr_ability { cpu_percent: 35 memory_used: 512 bandwidth_percent: 12 "
     "event_received: 900 event_sent: 870 dev_count: 64 }",
     "0A 03 08 F0 07 " BASE_INFO_HEX
     "1A 0F 08 23 10 80 04 18 0C 20 84 07 28 E6 06 30 40",
     false},
    {"StatusEmptyBaseInfo", "ServStatusRsp",
     "cmd { cmd_id: COMMON_SERVSTATUS_RSP } basesvr_info {} " ABILITY,
     "0A 03 08 F0 07 12 00 " ABILITY_HEX, false},
    {"StatusWithoutAbility", "ServStatusRsp",
     "cmd { cmd_id: COMMON_SERVSTATUS_RSP } " BASE_INFO,
     "0A 03 08 F0 07 " BASE_INFO_HEX, false},
    {"BaseInfo", "PBBaseSvrInfo",
     "conn_amount: -1 run_status: 0 start_time { tm_usec: 1 tm_sec: 2 "
     "tm_min: 3 tm_hour: 4 tm_mday: 5 tm_mon: 6 tm_year: 7 tm_wday: 0 }",
     "08 FF FF FF FF FF FF FF FF FF 01 10 00 1A 10 08 01 10 02 18 03 20 04 "
     "28 05 30 06 38 07 40 00",
     true},
    {"AbilityAllZero", "PBSvrAbility",
     "cpu_percent: 0 memory_used: 0 bandwidth_percent: 0 event_received: 0 "
     "event_sent: 0 dev_count: 0 online_devcount: 0",
     "08 00 10 00 18 00 20 00 28 00 30 00 38 00", true},
    {"AbilityOutOfRange", "PBSvrAbility",
     "cpu_percent: 250 memory_used: -1 bandwidth_percent: 101 "
     "event_received: 0 event_sent: 0 dev_count: 0 online_devcount: 1",
     "08 FA 01 10 FF FF FF FF FF FF FF FF FF 01 18 65 20 00 28 00 30 00 38 01",
     true},
    {"Subscribe", "SubscribeServStatusReq",
     "cmd { cmd_id: COMMON_SUBSCRIBESERVSTATUS_REQ } subscribe_type: 1 "
     "max_space: 30",
     "0A 03 08 F1 07 10 01 18 1E", true},
    {"SubscribeNegativeSpace", "SubscribeServStatusReq",
     "cmd { cmd_id: COMMON_SUBSCRIBESERVSTATUS_REQ } subscribe_type: 1 "
     "max_space: -1",
     "0A 03 08 F1 07 10 01 18 FF FF FF FF FF FF FF FF FF 01", true},
    {"SubscribeWithoutSpace", "SubscribeServStatusReq",
     "cmd { cmd_id: COMMON_SUBSCRIBESERVSTATUS_REQ } subscribe_type: 1",
     "0A 03 08 F1 07 10 01", false},
    {"SubscribeAnswer", "SubscribeServStatusRsp",
     "cmd { cmd_id: COMMON_SUBSCRIBESERVSTATUS_RSP }", "0A 03 08 F2 07", true},
    {"PushAnswerWithError", "CBDataServStatusRsp",
     "cmd { cmd_id: COMMON_CBDATASERVSTATUS_RSP result_code: -1 }",
     "0A 0E 08 F4 07 18 FF FF FF FF FF FF FF FF FF 01", true},
};

VORN_WIRE_CASE_SUITE(StatusWire, kStatusCases);

TEST(Status, SizingStoresTheSizeOfEveryNestedValue) {
  auto m = FromText("ServStatusRsp", kFullStatus);
  auto& status = static_cast<vorn::ServStatusRsp&>(*m);
  EXPECT_EQ(status.ByteSizeLong(), 46u);
  EXPECT_EQ(status.cmd().GetCachedSize(), 3);
  EXPECT_EQ(status.basesvr_info().GetCachedSize(), 20);
  EXPECT_EQ(status.basesvr_info().start_time().GetCachedSize(), 14);
  EXPECT_EQ(status.svr_ability().GetCachedSize(), 17);
}

TEST(Status, AbsentStartTimeReadsAsTheDefaultTime) {
  auto status = ParseHex("ServStatusRsp",
                         "0A 03 08 F0 07 12 04 08 0C 10 01 " ABILITY_HEX);
  const auto& base = static_cast<vorn::ServStatusRsp&>(*status).basesvr_info();
  EXPECT_FALSE(base.has_start_time());
  EXPECT_EQ(&base.start_time(), &vorn::DevTime::default_instance());
  EXPECT_EQ(base.start_time().tm_year(), 0);
  EXPECT_EQ(status->InitializationErrorString(), "basesvr_info.start_time");
}

TEST(Status, SecondBaseInfoMergesIntoTheFirst) {
  auto status = ParseHex("ServStatusRsp", "12 02 08 05 12 02 10 01");
  const auto& base = static_cast<vorn::ServStatusRsp&>(*status).basesvr_info();
  EXPECT_EQ(base.conn_amount(), 5);
  EXPECT_EQ(base.run_status(), 1);
  EXPECT_EQ(Hex(status->SerializePartialAsString()), "12 04 08 05 10 01");
}

TEST(Status, FieldsOutOfPlaceAreKeptAsUnknown) {
  // subscribe_type sent length-delimited.
  auto sub =
      ParseHex("SubscribeServStatusReq", "0A 03 08 F1 07 12 01 05 18 1E");
  EXPECT_FALSE(
      static_cast<vorn::SubscribeServStatusReq&>(*sub).has_subscribe_type());
  EXPECT_EQ(UnknownSummary(*sub), "2=[05]");
  EXPECT_FALSE(sub->IsInitialized());
  EXPECT_EQ(Hex(sub->SerializePartialAsString()),
            "0A 03 08 F1 07 18 1E 12 01 05");

  // basesvr_info sent as a varint.
  auto base = ParseHex("ServStatusRsp", "0A 03 08 F0 07 10 05 " ABILITY_HEX);
  EXPECT_FALSE(static_cast<vorn::ServStatusRsp&>(*base).has_basesvr_info());
  EXPECT_EQ(UnknownSummary(*base), "2=5");

  // An undeclared field 4 after a complete status.
  const std::string bytes = Unhex(std::string(kFullStatusHex) + " 20 01");
  vorn::ServStatusRsp status;
  ASSERT_TRUE(status.ParseFromString(bytes));
  EXPECT_EQ(UnknownSummary(status), "4=1");
  EXPECT_EQ(status.SerializeAsString(), bytes);

  // Field 8 of an ability figure set.
  auto ability = ParseHex("PBSvrAbility",
                          "40 07 08 00 10 00 18 00 20 00 28 00 30 00 38 00");
  EXPECT_TRUE(ability->IsInitialized());
  EXPECT_EQ(UnknownSummary(*ability), "8=7");
  EXPECT_EQ(Hex(ability->SerializeAsString()),
            "08 00 10 00 18 00 20 00 28 00 30 00 38 00 40 07");
}

TEST(Status, MergeMergesTheValuesAndClearEmptiesThem) {
  auto full = FromText("ServStatusRsp", kFullStatus);
  auto& status = static_cast<vorn::ServStatusRsp&>(*full);

  vorn::ServStatusRsp update;
  update.mutable_svr_ability()->set_cpu_percent(90);
  EXPECT_FALSE(update.IsInitialized());

  status.MergeFrom(update);
  EXPECT_TRUE(status.IsInitialized());
  EXPECT_EQ(status.svr_ability().cpu_percent(), 90);
  EXPECT_EQ(status.svr_ability().memory_used(), 512);
  EXPECT_EQ(status.svr_ability().online_devcount(), 60);
  EXPECT_EQ(status.basesvr_info().start_time().tm_year(), 126);
  EXPECT_EQ(status.cmd().cmd_id(), vorn::COMMON_SERVSTATUS_RSP);

  status.Clear();
  EXPECT_FALSE(status.IsInitialized());
  EXPECT_FALSE(status.has_basesvr_info());
  EXPECT_EQ(status.basesvr_info().conn_amount(), 0);
  EXPECT_EQ(status.SerializePartialAsString(), "");
}

TEST(Status, SwapExchangesEverything) {
  auto full = FromText("ServStatusRsp", kFullStatus);
  auto& a = static_cast<vorn::ServStatusRsp&>(*full);
  vorn::ServStatusRsp b;
  ASSERT_TRUE(b.ParsePartialFromString(Unhex("0A 03 08 F0 07 20 01")));
  a.Swap(&b);
  EXPECT_EQ(Hex(a.SerializePartialAsString()), "0A 03 08 F0 07 20 01");
  EXPECT_EQ(Hex(b.SerializeAsString()), Hex(Unhex(kFullStatusHex)));
  EXPECT_TRUE(b.IsInitialized());
  EXPECT_FALSE(a.IsInitialized());
}

TEST(Status, TruncatedValueFailsAndKeepsWhatWasRead) {
  // basesvr_info claims 20 bytes, 4 follow.
  vorn::ServStatusRsp status;
  EXPECT_FALSE(
      status.ParsePartialFromString(Unhex("0A 03 08 F0 07 12 14 08 0C 10 01")));
  EXPECT_EQ(status.cmd().cmd_id(), vorn::COMMON_SERVSTATUS_RSP);
}

#undef BASE_INFO
#undef ABILITY
#undef BASE_INFO_HEX
#undef ABILITY_HEX

}  // namespace
