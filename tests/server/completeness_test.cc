// Completeness of every server-management message, down to the header, the
// times, the server figures and every log record.
#include <set>
#include <sstream>
#include <string>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "field_paths.h"
#include "fixtures.h"
#include "wire_case.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using vorn::testing::ClearFieldPath;
using vorn::testing::FixtureOf;
using vorn::testing::Hex;
using vorn::testing::kFixtures;
using vorn::testing::MessageAt;
using vorn::testing::NewMessage;
using vorn::testing::Unhex;

std::set<std::string> Words(const char* text) {
  std::set<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.insert(w);
  return out;
}

bool IsSet(const Message& m, const FieldDescriptor* f) {
  return f->is_repeated() ? m.GetReflection()->FieldSize(m, f) > 0
                          : m.GetReflection()->HasField(m, f);
}

// Clears each field of the sub-message at `path` of a complete `type` in
// turn: the whole stays complete exactly when the field is in `optional`,
// and otherwise names the missing field by its path.
void ExpectEachFieldCounts(std::string_view type, std::string_view path,
                           const std::set<std::string>& optional) {
  const auto fixture = FixtureOf(type);
  ASSERT_NE(fixture, nullptr);
  ASSERT_TRUE(fixture->IsInitialized()) << fixture->InitializationErrorString();
  const Message* sub = MessageAt(*fixture, path);
  ASSERT_NE(sub, nullptr);
  const auto* d = sub->GetDescriptor();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    SCOPED_TRACE(std::string(type) + " " + std::string(path) + " " + f->name());
    ASSERT_TRUE(IsSet(*sub, f)) << "the fixture leaves it unset";
    const auto m = FixtureOf(type);
    const std::string name =
        path.empty() ? f->name() : std::string(path) + "." + f->name();
    ClearFieldPath(*m, name);
    if (optional.count(f->name()) > 0) {
      EXPECT_TRUE(m->IsInitialized()) << m->InitializationErrorString();
    } else {
      EXPECT_FALSE(m->IsInitialized());
      EXPECT_EQ(m->InitializationErrorString(), name);
    }
  }
}

// Every fixture is complete and survives the trip through its bytes.
TEST(Completeness, FixturesAreCompleteAndRoundTrip) {
  for (const auto& fx : kFixtures) {
    SCOPED_TRACE(fx.type);
    const auto m = FixtureOf(fx.type);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsInitialized()) << m->InitializationErrorString();
    const std::string bytes = m->SerializeAsString();
    const auto back = NewMessage(fx.type);
    ASSERT_TRUE(back->ParseFromString(bytes));
    EXPECT_EQ(Hex(back->SerializeAsString()), Hex(bytes));
  }
}

TEST(Completeness, EveryFieldOfEveryMessageCounts) {
  for (const auto& fx : kFixtures) {
    ExpectEachFieldCounts(fx.type, "", Words(fx.optional));
  }
}

// The header of every request and response, and its error entries.
TEST(Completeness, TheHeaderAndItsErrorEntriesCount) {
  for (const auto& fx : kFixtures) {
    if (NewMessage(fx.type)->GetDescriptor()->FindFieldByName("cmd") ==
        nullptr) {
      continue;
    }
    ExpectEachFieldCounts(
        fx.type, "cmd",
        Words("cmd_string result_code result_string error_list"));
    ExpectEachFieldCounts(fx.type, "cmd.error_list[0]", Words("error_string"));
  }
}

// The seven calendar fields of every time these messages carry, the
// server figures and every field of the log records are required wherever
// they travel, under optional carriers and in list elements too.
TEST(Completeness, NestedValuesCount) {
  const std::set<std::string> kTimeOptional =
      Words("tm_wday tm_isdst tm_gmtoff");
  const struct {
    const char* type;
    const char* path;
  } kTimes[] = {
      {"PBBaseSvrInfo", "start_time"},
      {"PBServLog", "log_time"},
      {"PBPluginLog", "log_time"},
      {"ServStatusRsp", "basesvr_info.start_time"},
      {"CBDataServStatusReq", "basesvr_info.start_time"},
      {"CBDataServLogReq", "serv_log_list[1].log_time"},
      {"QueryServLogRsp", "serv_log_list[0].log_time"},
      {"CBDataPluginLogReq", "plugin_log_list[1].log_time"},
      {"QueryPluginLogRsp", "plugin_log_list[0].log_time"},
      {"QueryServLogReq", "start_time"},
      {"QueryServLogReq", "end_time"},
      {"QueryPluginLogReq", "start_time"},
      {"QueryPluginLogReq", "end_time"},
      {"SynSvrTimeReq", "syn_time"},
  };
  for (const auto& t : kTimes)
    ExpectEachFieldCounts(t.type, t.path, kTimeOptional);

  const struct {
    const char* type;
    const char* path;
  } kValues[] = {
      {"ServStatusRsp", "basesvr_info"},
      {"ServStatusRsp", "svr_ability"},
      {"CBDataServStatusReq", "basesvr_info"},
      {"CBDataServStatusReq", "svr_ability"},
      {"CBDataServLogReq", "serv_log_list[1]"},
      {"QueryServLogRsp", "serv_log_list[0]"},
      {"CBDataPluginLogReq", "plugin_log_list[1]"},
      {"QueryPluginLogRsp", "plugin_log_list[0]"},
  };
  for (const auto& v : kValues) ExpectEachFieldCounts(v.type, v.path, {});
}

// The library ties no identifier to a message: any valid one completes the
// header, an undefined one leaves it incomplete.
TEST(Completeness, AnyValidCommandIdentifierCompletesTheHeader) {
  for (const auto& fx : kFixtures) {
    auto m = FixtureOf(fx.type);
    if (m->GetDescriptor()->FindFieldByName("cmd") == nullptr) continue;
    SCOPED_TRACE(fx.type);
    auto* cmd = dynamic_cast<vorn::Cmd*>(MessageAt(*m, "cmd"));
    ASSERT_NE(cmd, nullptr);
    for (vorn::CmdId id :
         {vorn::MEDIA_MESSAGE_MGR_MAIN_TYPE, vorn::DEVICE_GETPTZCRUISE_RSP,
          vorn::COMMON_SERVER_MGR_MAIN_TYPE}) {
      cmd->set_cmd_id(id);
      EXPECT_TRUE(m->IsInitialized()) << id;
    }
    // 1037, one past the block, arriving from the wire.
    vorn::Cmd undefined;
    ASSERT_TRUE(undefined.ParsePartialFromString(Unhex("08 8D 08")));
    cmd->clear_cmd_id();
    cmd->MergeFrom(undefined);
    EXPECT_FALSE(cmd->has_cmd_id());
    EXPECT_FALSE(m->IsInitialized());
  }
}

// No input and an empty header: every type parses them, none is complete.
TEST(Completeness, EmptyInputAndEmptyHeaderAreIncomplete) {
  for (const auto& fx : kFixtures) {
    SCOPED_TRACE(fx.type);
    auto m = NewMessage(fx.type);
    ASSERT_TRUE(m->ParsePartialFromString(""));
    EXPECT_FALSE(m->IsInitialized());
    EXPECT_EQ(m->SerializePartialAsString(), "");
    if (m->GetDescriptor()->FindFieldByName("cmd") == nullptr) continue;
    ASSERT_TRUE(m->ParsePartialFromString(Unhex("0A 00")));
    EXPECT_FALSE(m->IsInitialized());
    EXPECT_NE(m->InitializationErrorString().find("cmd.cmd_id"),
              std::string::npos)
        << m->InitializationErrorString();
    EXPECT_EQ(Hex(m->SerializePartialAsString()), "0A 00");
  }
}

}  // namespace
