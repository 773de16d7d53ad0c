// The runtime's UTF-8 check on the text fields, and inputs that end a
// message early.
#include <string>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "fixtures.h"
#include "log_capture.h"
#include "wire_case.h"

namespace {

using google::protobuf::FieldDescriptor;
using vorn::testing::FixtureOf;
using vorn::testing::kFixtures;
using vorn::testing::LogCapture;
using vorn::testing::NewMessage;
using vorn::testing::Unhex;

// Text that is not UTF-8 stops neither direction; each logs one error that
// names the field by its full name in declared case.
TEST(TextCheck, EveryStringFieldLogsInvalidTextBothWays) {
  int checked = 0;
  for (const auto& fx : kFixtures) {
    const auto* d = NewMessage(fx.type)->GetDescriptor();
    for (int i = 0; i < d->field_count(); ++i) {
      const FieldDescriptor* f = d->field(i);
      if (f->type() != FieldDescriptor::TYPE_STRING) continue;
      SCOPED_TRACE(f->full_name());
      ++checked;
      const std::string quoted = "'" + f->full_name() + "'";
      auto m = FixtureOf(fx.type);
      m->GetReflection()->SetString(m.get(), f, "\xFF");

      LogCapture log;
      const std::string bytes = m->SerializeAsString();
      EXPECT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.Count({quoted, "invalid UTF-8", "serializing"}), 1);

      log.Clear();
      auto back = NewMessage(fx.type);
      ASSERT_TRUE(back->ParseFromString(bytes));
      EXPECT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.Count({quoted, "invalid UTF-8", "parsing"}), 1);
      EXPECT_EQ(back->GetReflection()->GetString(*back, f), "\xFF");
    }
  }
  // The eighteen text fields of the server-management messages.
  EXPECT_EQ(checked, 18);
}

// Valid text, numbers and sub-messages log nothing.
TEST(TextCheck, CompleteMessagesLogNothing) {
  LogCapture log;
  for (const auto& fx : kFixtures) {
    const std::string bytes = FixtureOf(fx.type)->SerializeAsString();
    ASSERT_TRUE(NewMessage(fx.type)->ParseFromString(bytes));
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// The capitalised names of a plug-in record: the log line carries them as
// declared, never in the lower case of their accessors.
TEST(TextCheck, PluginRecordFieldsAreNamedAsDeclared) {
  vorn::PBPluginLog record;
  record.set_dev_indexcode("\xFF");
  record.set_source_indexcode("\xFF");
  record.set_log_content("\xFF");
  LogCapture log;
  const std::string bytes = record.SerializePartialAsString();
  vorn::PBPluginLog back;
  ASSERT_TRUE(back.ParsePartialFromString(bytes));
  for (const char* name :
       {"Dev_IndexCode", "Source_IndexCode", "Log_Content"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(log.Count({std::string("'vorn.PBPluginLog.") + name + "'"}), 2);
  }
  for (const char* lower :
       {"dev_indexcode", "source_indexcode", "log_content"}) {
    EXPECT_EQ(log.Count({lower}), 0) << lower;
  }
  EXPECT_EQ(back.dev_indexcode(), "\xFF");
}

// A tag 0 or an end-group tag inside the input is not taken as its end:
// the parse reports failure rather than dropping what follows.
TEST(TextCheck, StrayEndTagsFailTheParse) {
  const struct {
    const char* type;
    const char* hex;
  } kCases[] = {
      {"ServStatusReq", "0A 03 08 EF 07 00"},
      {"ServStatusReq", "0A 03 08 EF 07 00 20 01"},
      {"ServerRegRsp", "0A 03 08 EA 07 0C 10 1E"},
      {"ServerRegRsp", "0A 03 08 EA 07 14 10 1E"},
      {"ServStatusRsp", "0A 03 08 F0 07 12 03 08 05 00"},
      {"CBDataServLogReq", "0A 03 08 F7 07 8A 04 03 10 02 00"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.type) + ": " + c.hex);
    const std::string bytes = Unhex(c.hex);
    EXPECT_FALSE(NewMessage(c.type)->ParsePartialFromString(bytes));
    EXPECT_FALSE(NewMessage(c.type)->ParseFromString(bytes));
    EXPECT_FALSE(NewMessage(c.type)->ParseFromArray(
        bytes.data(), static_cast<int>(bytes.size())));
  }
}

}  // namespace
