// Remote configuration, time synchronisation and server configuration.
#include <string>

#include <gtest/gtest.h>

#include "device.pb.h"
#include "field_paths.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::FromText;
using vorn::testing::Hex;
using vorn::testing::MessageAt;
using vorn::testing::NewMessage;
using vorn::testing::ParseHex;
using vorn::testing::Unhex;
using vorn::testing::UnknownSummary;

const vorn::testing::WireCase kConfigCases[] = {
    {"ServerConfig", "SetServerConfigReq",
     "cmd { cmd_id: COMMON_SETSERVERCONFIG_REQ } config_str: \"abc\"",
     "0A 03 08 8B 08 12 03 61 62 63", true},
    {"ServerConfigWithoutString", "SetServerConfigReq",
     "cmd { cmd_id: COMMON_SETSERVERCONFIG_REQ }", "0A 03 08 8B 08", false},
    {"ServerConfigAnswer", "SetServerConfigRsp",
     "cmd { cmd_id: COMMON_SETSERVERCONFIG_RSP }", "0A 03 08 8C 08", true},
    {"ServerConfigAnswerWithError", "SetServerConfigRsp",
     "cmd { cmd_id: COMMON_SETSERVERCONFIG_RSP result_code: -1 }",
     "0A 0E 08 8C 08 18 FF FF FF FF FF FF FF FF FF 01", true},
    {"ServerConfigAnswerEmptyHeader", "SetServerConfigRsp", "cmd {}", "0A 00",
     false},
    {"ServerConfigAnswerNothingSet", "SetServerConfigRsp", "", "", false},
    // Only the header's identifier tells these two apart.
    {"ServerConfigBytesAsRemoteConfig", "RemoteConfigureSvrReq",
     "cmd { cmd_id: COMMON_SETSERVERCONFIG_REQ } configure_xml: \"abc\"",
     "0A 03 08 8B 08 12 03 61 62 63", true},
    {"RemoteConfig", "RemoteConfigureSvrReq",
     "cmd { cmd_id: COMMON_REMOTECONFIGURESVR_REQ } configure_xml: \"<a/>\"",
     "0A 03 08 85 08 12 04 3C 61 2F 3E", true},
    {"RemoteConfigAnswer", "RemoteConfigureSvrRsp",
     "cmd { cmd_id: COMMON_REMOTECONFIGURESVR_RSP }", "0A 03 08 86 08", true},
    {"TimeSync", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 1",
     "0A 03 08 87 08 10 01", true},
    {"TimeSyncWithoutType", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ }", "0A 03 08 87 08", false},
    {"TimeSyncZeroType", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 0",
     "0A 03 08 87 08 10 00", true},
    {"TimeSyncEmptyTime", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 1 syn_time {}",
     "0A 03 08 87 08 10 01 8A 02 00", false},
    {"TimeSyncTimeWithoutYear", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 1 syn_time { "
     "tm_usec: 0 tm_sec: 0 tm_min: 0 tm_hour: 0 tm_mday: 0 tm_mon: 0 }",
     "0A 03 08 87 08 10 01 8A 02 0C 08 00 10 00 18 00 20 00 28 00 30 00",
     false},
    {"TimeSyncZeroTime", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 0 syn_time { "
     "tm_usec: 0 tm_sec: 0 tm_min: 0 tm_hour: 0 tm_mday: 0 tm_mon: 0 "
     "tm_year: 0 }",
     "0A 03 08 87 08 10 00 8A 02 0E 08 00 10 00 18 00 20 00 28 00 30 00 38 00",
     true},
    {"TimeSyncZeroTimeAndServer", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 0 syn_time { "
     "tm_usec: 0 tm_sec: 0 tm_min: 0 tm_hour: 0 tm_mday: 0 tm_mon: 0 "
     "tm_year: 0 } ntp_addr: \"ntp\"",
     "0A 03 08 87 08 10 00 8A 02 0E 08 00 10 00 18 00 20 00 28 00 30 00 38 00 "
     "92 02 03 6E 74 70",
     true},
    {"TimeSyncCountedTime", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 1 syn_time { "
     "tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 tm_mday: 5 tm_mon: 6 "
     "tm_year: 7 }",
     "0A 03 08 87 08 10 01 8A 02 0E 08 01 10 02 18 03 20 04 28 05 30 06 38 07",
     true},
    {"TimeSyncServerOnly", "SynSvrTimeReq",
     "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 2 ntp_addr: \"\"",
     "0A 03 08 87 08 10 02 92 02 00", true},
    {"TimeSyncAnswer", "SynSvrTimeRsp", "cmd { cmd_id: COMMON_SYNSVRTIME_RSP }",
     "0A 03 08 88 08", true},
    {"ExtendedConfig", "RemoteConfigSvrExReq",
     "cmd { cmd_id: COMMON_REMOTECONFIGSVR_EX_REQ } key: \"\" "
     "configure_xml: \"\" is_restart: 0 res_n: -1",
     "0A 03 08 89 08 12 00 1A 00 20 00 90 02 FF FF FF FF FF FF FF FF FF 01",
     true},
    {"ExtendedConfigWithoutRestart", "RemoteConfigSvrExReq",
     "cmd { cmd_id: COMMON_REMOTECONFIGSVR_EX_REQ } key: \"\" "
     "configure_xml: \"\" res_n: -1",
     "0A 03 08 89 08 12 00 1A 00 90 02 FF FF FF FF FF FF FF FF FF 01", false},
    {"ExtendedConfigAllFields", "RemoteConfigSvrExReq",
     "cmd { cmd_id: COMMON_REMOTECONFIGSVR_EX_REQ } key: \"k\" "
     "configure_xml: \"c\" is_restart: 1 res_s: \"s\" res_n: 2",
     "0A 03 08 89 08 12 01 6B 1A 01 63 20 01 8A 02 01 73 90 02 02", true},
    {"ExtendedConfigAnswer", "RemoteConfigSvrExRsp",
     "cmd { cmd_id: COMMON_REMOTECONFIGSVR_EX_RSP }", "0A 03 08 8A 08", true},
};

VORN_WIRE_CASE_SUITE(ConfigWire, kConfigCases);

constexpr char kCountedTimeSync[] =
    "0A 03 08 87 08 10 01 8A 02 0E 08 01 10 02 18 03 20 04 28 05 30 06 38 07 "
    "92 02 03 6E 74 70";

TEST(Config, TimeSyncIsWrittenInNumberOrderWhateverTheOrderOfSetting) {
  vorn::SynSvrTimeReq req;
  req.set_ntp_addr("ntp");
  auto* t = req.mutable_syn_time();
  t->set_tm_year(7);
  t->set_tm_mon(6);
  t->set_tm_mday(5);
  t->set_tm_hour(4);
  t->set_tm_min(3);
  t->set_tm_sec(2);
  t->set_tm_usec(1);
  req.set_syn_type(1);
  req.mutable_cmd()->set_cmd_id(vorn::COMMON_SYNSVRTIME_REQ);
  EXPECT_EQ(Hex(req.SerializeAsString()), Hex(Unhex(kCountedTimeSync)));

  // Fields arriving in reverse order, the time's own fields too.
  auto reversed = ParseHex(
      "SynSvrTimeReq",
      "92 02 03 6E 74 70 8A 02 0E 38 07 30 06 28 05 20 04 18 03 10 02 08 01 "
      "10 01 0A 03 08 87 08");
  EXPECT_TRUE(reversed->IsInitialized());
  EXPECT_EQ(Hex(reversed->SerializeAsString()), Hex(Unhex(kCountedTimeSync)));
}

TEST(Config, SecondTimeMergesIntoTheFirst) {
  // tm_usec only in the first, tm_sec in both, tm_min only in the second.
  auto req =
      ParseHex("SynSvrTimeReq", "8A 02 04 08 01 10 02 8A 02 04 10 09 18 03");
  const auto& t = static_cast<vorn::SynSvrTimeReq&>(*req).syn_time();
  EXPECT_EQ(t.tm_usec(), 1);
  EXPECT_EQ(t.tm_sec(), 9);
  EXPECT_EQ(t.tm_min(), 3);
  EXPECT_EQ(Hex(req->SerializePartialAsString()), "8A 02 06 08 01 10 09 18 03");
}

TEST(Config, FieldsOutOfPlaceAreKeptAsUnknown) {
  // syn_time sent as a varint.
  auto sync = ParseHex("SynSvrTimeReq", "0A 03 08 87 08 88 02 05 10 01");
  EXPECT_FALSE(static_cast<vorn::SynSvrTimeReq&>(*sync).has_syn_time());
  EXPECT_TRUE(sync->IsInitialized());
  EXPECT_EQ(UnknownSummary(*sync), "33=5");
  EXPECT_EQ(Hex(sync->SerializeAsString()), "0A 03 08 87 08 10 01 88 02 05");

  // 1037 lies just past the block: no command identifier.
  auto cfg = ParseHex("SetServerConfigReq", "0A 03 08 8D 08 12 01 61");
  EXPECT_FALSE(static_cast<vorn::SetServerConfigReq&>(*cfg).cmd().has_cmd_id());
  EXPECT_EQ(UnknownSummary(*MessageAt(*cfg, "cmd")), "1=1037");
  EXPECT_FALSE(cfg->IsInitialized());
  EXPECT_EQ(Hex(cfg->SerializePartialAsString()), "0A 03 08 8D 08 12 01 61");
}

// The plain and the extended configuration do not share a layout.
TEST(Config, PlainAndExtendedConfigurationReadEachOtherWrongly) {
  const std::string extended =
      Unhex("0A 03 08 89 08 12 01 6B 1A 01 63 20 01 8A 02 01 73 90 02 02");
  vorn::RemoteConfigureSvrReq plain;
  ASSERT_TRUE(plain.ParseFromString(extended));
  EXPECT_EQ(plain.configure_xml(), "k");
  EXPECT_EQ(UnknownSummary(plain), "3=[63] 4=1 33=[73] 34=2");
  EXPECT_EQ(plain.SerializeAsString(), extended);

  vorn::RemoteConfigSvrExReq ex;
  ASSERT_TRUE(
      ex.ParsePartialFromString(Unhex("0A 03 08 85 08 12 04 3C 61 2F 3E")));
  EXPECT_EQ(ex.key(), "<a/>");
  EXPECT_FALSE(ex.has_configure_xml());
  EXPECT_FALSE(ex.IsInitialized());
  EXPECT_EQ(ex.InitializationErrorString(), "configure_xml, is_restart");
}

// A request read as its answer keeps the payload and writes it back.
TEST(Config, RequestReadAsItsAnswerKeepsThePayload) {
  const struct {
    const char* request;
    const char* response;
    const char* text;
  } kCases[] = {
      {"RemoteConfigureSvrReq", "RemoteConfigureSvrRsp",
       "cmd { cmd_id: COMMON_REMOTECONFIGURESVR_REQ } configure_xml: \"<a/>\""},
      {"SynSvrTimeReq", "SynSvrTimeRsp",
       "cmd { cmd_id: COMMON_SYNSVRTIME_REQ } syn_type: 1 syn_time { "
       "tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 tm_mday: 5 tm_mon: 6 "
       "tm_year: 7 } ntp_addr: \"ntp\""},
      {"RemoteConfigSvrExReq", "RemoteConfigSvrExRsp",
       "cmd { cmd_id: COMMON_REMOTECONFIGSVR_EX_REQ } key: \"k\" "
       "configure_xml: \"c\" is_restart: 1 res_s: \"s\" res_n: 2"},
      {"SetServerConfigReq", "SetServerConfigRsp",
       "cmd { cmd_id: COMMON_SETSERVERCONFIG_REQ } config_str: \"abc\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.request);
    const std::string bytes = FromText(c.request, c.text)->SerializeAsString();
    auto rsp = NewMessage(c.response);
    ASSERT_TRUE(rsp->ParseFromString(bytes));
    EXPECT_NE(UnknownSummary(*rsp), "");
    EXPECT_EQ(Hex(rsp->SerializeAsString()), Hex(bytes));
  }
}

}  // namespace
