// Pan-tilt-zoom bytes that the tables cannot express: unknown and mistyped
// fields, fields that arrive twice, malformed input, and the objects'
// defaults, merging and fatal checks.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "fixtures.h"
#include "log_capture.h"
#include "received_cases.h"
#include "wire_case.h"

namespace {

using ::testing::HasSubstr;
using vorn::testing::ExpectReparse;
using vorn::testing::FatalText;
using vorn::testing::Hex;
using vorn::testing::LogCapture;
using vorn::testing::ReparseCase;
using vorn::testing::Unhex;

// ZERO_OPERATION_HEX from field 3 on.
#define ZERO_OPERATION_AFTER_FIELD_2_HEX                               \
  "18 00 20 00 28 00 30 00 3A 00 40 00 48 00 50 00 58 00 60 00 68 00 " \
  "72 08 08 00 10 00 18 00 20 00"

TEST(PtzParsing, UnknownAndMistypedFieldsAreKeptAndWrittenLast) {
  const ReparseCase cases[] = {
      // Field 1, which the operation does not declare.
      {"PtzControlInfo", "08 05 " ZERO_OPERATION_HEX,
       ZERO_OPERATION_HEX " 08 05", true},
      // res_index_code sent as a varint.
      {"PtzControlInfo", "10 07 " ZERO_OPERATION_AFTER_FIELD_2_HEX,
       ZERO_OPERATION_AFTER_FIELD_2_HEX " 10 07", false},
      {"PtzGetLockReq", "0A 04 08 C5 9F 01 18 01 12 02 72 31",
       "0A 04 08 C5 9F 01 12 02 72 31 18 01", true},
      // 20410 is no CmdId value: kept inside the header, cmd_id unset.
      {"GetPTZCruiseRsp", "0A 04 08 BA 9F 01", "0A 04 08 BA 9F 01", false},
      // The cruise list and the preset list sent as varints.
      {"GetPTZCruiseRsp", "0A 04 08 EA B9 0C 88 04 01",
       "0A 04 08 EA B9 0C 88 04 01", true},
      {"PtzCfgInfo", "88 04 03 08 02", "08 02 88 04 03", true},
      // lock_or_not sent length-delimited.
      {"PtzGetLockRsp", "0A 04 08 C6 9F 01 12 01 31",
       "0A 04 08 C6 9F 01 12 01 31", false},
  };
  for (const auto& c : cases) ExpectReparse(c);

  vorn::PtzControlInfo op;
  ASSERT_TRUE(op.ParsePartialFromString(
      Unhex("10 07 " ZERO_OPERATION_AFTER_FIELD_2_HEX)));
  EXPECT_FALSE(op.has_res_index_code());
  EXPECT_EQ(op.InitializationErrorString(), "res_index_code");

  vorn::GetPTZCruiseRsp rsp;
  ASSERT_TRUE(rsp.ParsePartialFromString(Unhex("0A 04 08 BA 9F 01")));
  EXPECT_FALSE(rsp.cmd().has_cmd_id());
  EXPECT_EQ(rsp.cmd().cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);
  const auto& unknown = rsp.cmd().GetReflection()->GetUnknownFields(rsp.cmd());
  ASSERT_EQ(unknown.field_count(), 1);
  EXPECT_EQ(unknown.field(0).number(), 1);
  EXPECT_EQ(unknown.field(0).varint(), 20410u);

  ASSERT_TRUE(rsp.ParsePartialFromString(Unhex("0A 04 08 EA B9 0C 88 04 01")));
  EXPECT_EQ(rsp.curisepath_info_size(), 0);
}

TEST(PtzParsing, FieldsThatArriveTwice) {
  const ReparseCase cases[] = {
      // A second operation is merged into the first, field by field.
      {"PtzControlReq", "12 04 12 02 72 31 12 02 18 07",
       "12 06 12 02 72 31 18 07", false},
      {"PtzControlInfo", "72 02 08 01 72 04 10 02 08 09", "72 04 08 09 10 02",
       false},
      // A second configuration overwrites the count and appends its presets.
      {"PtzGetCfgRsp",
       "0A 04 08 BE 9F 01 12 0B 08 01 8A 04 06 08 01 10 05 18 04 "
       "12 0B 08 02 8A 04 06 08 02 10 00 18 01",
       "0A 04 08 BE 9F 01 12 14 08 02 8A 04 06 08 01 10 05 18 04 "
       "8A 04 06 08 02 10 00 18 01",
       true},
      // Texts and numbers keep the last value; a number keeps the low 32 bits.
      {"PtzGetLockReq", "12 01 61 0A 04 08 C5 9F 01 12 01 62",
       "0A 04 08 C5 9F 01 12 01 62", true},
      {"Rect", "08 01 08 85 80 80 80 10 10 00 18 00 20 00",
       "08 05 10 00 18 00 20 00", true},
      // Each list record appends one point, in the order of arrival.
      {"GetPTZCruiseRsp",
       "8A 04 06 08 03 10 00 18 00 0A 04 08 EA B9 0C "
       "8A 04 06 08 01 10 00 18 00",
       "0A 04 08 EA B9 0C 8A 04 06 08 03 10 00 18 00 "
       "8A 04 06 08 01 10 00 18 00",
       true},
  };
  for (const auto& c : cases) ExpectReparse(c);
}

TEST(PtzParsing, MalformedInputFailsAtAnyDepth) {
  const struct {
    const char* type;
    const char* hex;
  } cases[] = {
      // Input that ends inside a record, a text or a varint.
      {"PtzControlReq", "0A 04 08 B1 9F 01 12 22 12 00 18"},
      {"PtzGetLockReq", "0A 04 08 C5 9F 01 12 02 72"},
      {"Rect", "08 FF FF FF FF FF FF FF FF FF FF 01"},  // eleven-byte varint
      {"Rect", "08 80"},                                // varint cut off
      {"PtzGetLockReq", "12 05 72 31"},        // text runs past the end
      {"PtzCfgInfo", "0E 00"},                 // wire type 6
      {"PtzCfgInfo", "08 01 8A 04 02 0F 00"},  // wire type 7 in a preset
      // A zero tag or an end-group tag inside a header, a zoom area or a
      // point ends it before its length.
      {"GetPTZCruiseRsp", "0A 02 00 00"},
      {"GetPTZCruiseRsp", "0A 04 08 EA B9 0C 8A 04 03 08 01 0C"},
      {"PtzControlInfo", "72 03 08 01 00"},
      // A length prefix longer than the enclosing record.
      {"PtzControlReq", "12 03 72 05 08 01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " from " + c.hex);
    EXPECT_FALSE(vorn::testing::NewMessage(c.type)->ParsePartialFromString(
        Unhex(c.hex)));
  }

  // What was read before the failure stays, the failing point included.
  // The field whose value was cut off is left present too: a number as 0, a
  // text padded with NULs that never arrived (the runtime reads them from its
  // zero-filled buffer past the end of the input).
  vorn::GetPTZCruiseRsp rsp;
  EXPECT_FALSE(rsp.ParsePartialFromString(
      Unhex("0A 04 08 EA B9 0C 8A 04 06 08 01 10 0A 18 05 8A 04 06 08 02 10")));
  EXPECT_EQ(rsp.cmd().cmd_id(), vorn::DEVICE_GETPTZCRUISE_RSP);
  ASSERT_EQ(rsp.curisepath_info_size(), 2);
  EXPECT_EQ(rsp.curisepath_info(0).speed(), 5);
  EXPECT_EQ(rsp.curisepath_info(1).preset_num(), 2);
  EXPECT_TRUE(rsp.curisepath_info(1).has_dwell());
  EXPECT_EQ(rsp.curisepath_info(1).dwell(), 0);
  EXPECT_FALSE(rsp.curisepath_info(1).has_speed());

  vorn::PtzGetLockReq req;
  EXPECT_FALSE(
      req.ParsePartialFromString(Unhex("0A 04 08 C5 9F 01 12 05 72 31")));
  EXPECT_TRUE(req.cmd().has_cmd_id());
  EXPECT_TRUE(req.has_res_index_code());
  EXPECT_EQ(Hex(req.res_index_code()), "72 31 00 00 00");
}

TEST(PtzParsing, TextThatIsNotUtf8IsLoggedAndKept) {
  LogCapture log;
  vorn::PtzCtrlNotifyReq notice;
  notice.set_user_name("\xFF");
  const std::string bytes = notice.SerializePartialAsString();
  vorn::PtzCtrlNotifyReq parsed;
  const bool ok = parsed.ParsePartialFromString(bytes);
  const std::vector<std::string> logged = log.Take();

  EXPECT_EQ(Hex(bytes), "22 01 FF");
  EXPECT_TRUE(ok);
  EXPECT_EQ(parsed.user_name(), "\xFF");
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_THAT(logged[0], HasSubstr("'vorn.PtzCtrlNotifyReq.user_name'"));
  EXPECT_THAT(logged[0], HasSubstr("serializing"));
  EXPECT_THAT(logged[1], HasSubstr("'vorn.PtzCtrlNotifyReq.user_name'"));
  EXPECT_THAT(logged[1], HasSubstr("parsing"));
}

TEST(PtzObjects, UnsetFieldsReadAsDefaults) {
  const vorn::PtzControlReq req;
  EXPECT_FALSE(req.has_ptz_control_info());
  EXPECT_EQ(&req.ptz_control_info(), &vorn::PtzControlInfo::default_instance());
  EXPECT_EQ(&req.ptz_control_info().sel_zoom(),
            &vorn::Rect::default_instance());
  EXPECT_EQ(req.ptz_control_info().sel_zoom().left(), 0);
  EXPECT_EQ(req.ptz_control_info().res_index_code(), "");
  EXPECT_EQ(req.cmd().cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);

  const vorn::PtzControlRsp rsp;
  EXPECT_EQ(rsp.rightid_locked(), 0);
  EXPECT_EQ(rsp.username_locked(), "");

  const vorn::PtzGetCfgRsp cfg_rsp;
  EXPECT_EQ(&cfg_rsp.ptz_cfg_info(), &vorn::PtzCfgInfo::default_instance());
  EXPECT_EQ(cfg_rsp.ptz_cfg_info().ptz_preset_count(), 0);
  EXPECT_EQ(cfg_rsp.ptz_cfg_info().ptzpresets_size(), 0);

  const vorn::PtzPresetInfo preset;
  EXPECT_FALSE(preset.has_cruise_point());
  EXPECT_EQ(preset.cruise_point(), 0);

  const vorn::PtzGetLockRsp lock;
  EXPECT_EQ(lock.user_name(), "");
  EXPECT_EQ(lock.right_id(), 0);
  EXPECT_EQ(lock.lock_time(), 0);
  EXPECT_EQ(vorn::GetPTZCruiseRsp().curisepath_info_size(), 0);

  // mutable_ makes a sub-message present even with nothing inside.
  vorn::PtzControlReq touched;
  touched.mutable_ptz_control_info()->mutable_sel_zoom();
  EXPECT_TRUE(touched.has_ptz_control_info());
  EXPECT_EQ(Hex(touched.SerializePartialAsString()), "12 02 72 00");
}

TEST(PtzObjects, MergeAppendsListsAndClearEmptiesThem) {
  vorn::PtzCfgInfo target;
  target.set_ptz_preset_count(1);
  target.add_ptzpresets()->set_ptz_preset_index(10);
  vorn::PtzCfgInfo source;
  source.set_ptz_preset_count(3);
  source.add_ptzpresets()->set_ptz_preset_index(20);
  source.add_ptzpresets()->set_ptz_preset_index(30);
  target.MergeFrom(source);
  EXPECT_EQ(target.ptz_preset_count(), 3);
  ASSERT_EQ(target.ptzpresets_size(), 3);
  EXPECT_EQ(target.ptzpresets(0).ptz_preset_index(), 10);
  EXPECT_EQ(target.ptzpresets(1).ptz_preset_index(), 20);
  EXPECT_EQ(target.ptzpresets(2).ptz_preset_index(), 30);

  // A source without a count leaves the target's.
  vorn::PtzCfgInfo no_count;
  no_count.add_ptzpresets();
  target.MergeFrom(no_count);
  EXPECT_EQ(target.ptz_preset_count(), 3);
  EXPECT_EQ(target.ptzpresets_size(), 4);

  target.Clear();
  EXPECT_EQ(target.ptzpresets_size(), 0);
  EXPECT_FALSE(target.has_ptz_preset_count());
  EXPECT_EQ(target.ptz_preset_count(), 0);
  EXPECT_EQ(target.SerializePartialAsString(), "");

  vorn::GetPTZCruiseRsp a, b;
  a.add_curisepath_info()->set_preset_num(1);
  b.add_curisepath_info()->set_preset_num(2);
  b.add_curisepath_info()->set_preset_num(3);
  a.MergeFrom(b);
  ASSERT_EQ(a.curisepath_info_size(), 3);
  EXPECT_EQ(a.curisepath_info(0).preset_num(), 1);
  EXPECT_EQ(a.curisepath_info(2).preset_num(), 3);

  const std::string before = a.SerializePartialAsString();
  a.CopyFrom(a);
  EXPECT_EQ(a.SerializePartialAsString(), before);
}

TEST(PtzObjects, MisuseIsFatal) {
  vorn::PtzControlReq req;
  req.mutable_ptz_control_info()->set_speed(1);
  EXPECT_THAT(FatalText([&] { req.MergeFrom(req); }),
              HasSubstr("CHECK failed: (&from) != ("));
  EXPECT_THAT(
      FatalText([&] {
        req.mutable_ptz_control_info()->MergeFrom(req.ptz_control_info());
      }),
      HasSubstr("CHECK failed: (&from) != ("));
  // Through the reflection form too.
  const google::protobuf::Message& as_message = req;
  EXPECT_THAT(FatalText([&] { req.MergeFrom(as_message); }),
              HasSubstr("CHECK failed: (&from) != ("));

  vorn::GetPTZCruiseRsp rsp;
  EXPECT_THAT(FatalText([&] { (void)rsp.curisepath_info(0); }),
              HasSubstr("CHECK failed: (index) < ("));
  rsp.add_curisepath_info();
  EXPECT_THAT(FatalText([&] { (void)rsp.curisepath_info(1); }),
              HasSubstr("CHECK failed: (index) < ("));
  vorn::PtzCfgInfo cfg;
  cfg.add_ptzpresets();
  EXPECT_THAT(FatalText([&] { (void)cfg.ptzpresets(-1); }),
              HasSubstr("CHECK failed: (index) >= (0)"));
}

}  // namespace
