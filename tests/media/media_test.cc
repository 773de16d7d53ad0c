// What the stream, picture and recording messages share: the header's
// faults, early ends, fatal misuse and the readings of unset fields.
#include <functional>
#include <iterator>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "log_capture.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using google::protobuf::Message;
using vorn::testing::FatalText;
using vorn::testing::NewMessage;
using vorn::testing::ParseHex;
using vorn::testing::Unhex;
using vorn::testing::UnknownSummary;
using vorn::testing::Wire;

const Message& HeaderOf(const Message& m) {
  return m.GetReflection()->GetMessage(
      m, m.GetDescriptor()->FindFieldByName("cmd"));
}

// A header with cmd_id 0 keeps the value as its unknown field 1 and leaves
// the message incomplete; a zero or end-group tag inside the header fails
// the whole parse.
TEST(MediaHeader, UndefinedIdAndEarlyEndInsideHeader) {
  for (const char* type :
       {"StopStreamRsp", "StopPlayBackRsp", "CapturePictureRsp",
        "QueryRecordFileRsp", "SetRecordPlanRsp", "CloseFindRecordRsp"}) {
    SCOPED_TRACE(type);
    auto m = NewMessage(type);
    ASSERT_TRUE(m->ParsePartialFromString(Unhex("0A 02 08 00")));
    const auto& cmd = static_cast<const vorn::Cmd&>(HeaderOf(*m));
    EXPECT_FALSE(cmd.has_cmd_id());
    EXPECT_EQ(cmd.cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);
    EXPECT_EQ(UnknownSummary(cmd), "1=0");
    EXPECT_FALSE(m->IsInitialized());
    EXPECT_EQ(Wire(*m), "0A 02 08 00");

    EXPECT_FALSE(NewMessage(type)->ParsePartialFromString(Unhex("0A 01 00")));
    EXPECT_FALSE(NewMessage(type)->ParsePartialFromString(Unhex("0A 01 0C")));
  }
}

// A field the answer does not declare is kept and written back.
TEST(MediaHeader, UndeclaredFieldTwoOfHeaderOnlyAnswers) {
  for (const char* hex :
       {"0A 04 08 C6 A2 01 10 05", "0A 04 08 CA A2 01 10 05"}) {
    SCOPED_TRACE(hex);
    for (const char* type : {"StopStreamRsp", "StopPlayBackRsp"}) {
      auto m = NewMessage(type);
      ASSERT_TRUE(m->ParseFromString(Unhex(hex)));
      EXPECT_EQ(UnknownSummary(*m), "2=5");
      EXPECT_EQ(Wire(*m), hex);
    }
  }
}

// A zero tag at top level ends the message's own parse with success, but
// the string and array parse calls report failure, since input is left.
TEST(MediaHeader, ZeroTagAtTopLevel) {
  const std::string wire = Unhex("0A 04 08 C6 A2 01 00 10 05");
  EXPECT_FALSE(vorn::StopStreamRsp().ParsePartialFromString(wire));

  vorn::StopStreamRsp m;
  google::protobuf::io::CodedInputStream in(
      reinterpret_cast<const uint8_t*>(wire.data()),
      static_cast<int>(wire.size()));
  EXPECT_TRUE(m.MergePartialFromCodedStream(&in));
  EXPECT_EQ(m.cmd().cmd_id(), vorn::DEVICE_STOPSTREAM_RSP);
  EXPECT_EQ(UnknownSummary(m), "");
}

TEST(MediaMisuse, SelfMergeIsFatalInBothFormsAndSelfCopyDoesNothing) {
  auto rsp =
      ParseHex<vorn::QueryRecordFileRsp>("0A 04 08 CC A2 01 90 02 01 8A 04 00");
  auto plan = ParseHex<vorn::SetRecordPlanReq>("1A 05 8A 04 02 08 01");
  auto next = ParseHex<vorn::FindNextRecordRsp>("BA 02 02 08 01");
  for (Message* m : {static_cast<Message*>(&rsp), static_cast<Message*>(&plan),
                     static_cast<Message*>(&next)}) {
    SCOPED_TRACE(m->GetTypeName());
    const std::string before = m->SerializePartialAsString();
    const std::string fatal = FatalText([&] { m->MergeFrom(*m); });
    EXPECT_NE(fatal.find("CHECK failed: (&from) != (_this): "),
              std::string::npos)
        << fatal;
    m->CopyFrom(*m);
    EXPECT_EQ(m->SerializePartialAsString(), before);
  }
  // The generated class's own overload.
  const std::string fatal = FatalText([&] { rsp.MergeFrom(rsp); });
  EXPECT_NE(fatal.find("CHECK failed: (&from) != (_this): "), std::string::npos)
      << fatal;
  EXPECT_EQ(rsp.record_segment_size(), 1);
}

// Every list of these messages refuses an index below zero and one at or
// past its size.
TEST(MediaMisuse, ListIndexOutsideTheListIsFatal) {
  vorn::QueryRecordFileRsp query;
  query.add_record_segment();
  vorn::RecordPlanInfo plan;
  plan.add_day_record()->add_sched_record(1);
  vorn::SearchCameraRecordReq search_req;
  search_req.add_record_type_list("a");
  vorn::SearchCameraRecordRsp search_rsp;
  search_rsp.add_segment_info_list();
  const auto& day = plan.day_record(0);

  const std::function<void(int)> kReads[] = {
      [&](int i) { (void)query.record_segment(i); },
      [&](int i) { (void)plan.day_record(i); },
      [&](int i) { (void)day.sched_record(i); },
      [&](int i) { (void)search_req.record_type_list(i); },
      [&](int i) { (void)search_rsp.segment_info_list(i); },
  };
  for (size_t n = 0; n < std::size(kReads); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(FatalText([&] { kReads[n](0); }), "");
    const std::string below = FatalText([&] { kReads[n](-1); });
    EXPECT_NE(below.find("CHECK failed: (index) >= (0): "), std::string::npos)
        << below;
    const std::string past = FatalText([&] { kReads[n](1); });
    EXPECT_NE(past.find("CHECK failed: (index) < (current_size_): "),
              std::string::npos)
        << past;
  }
}

// Serialising an incomplete message through a complete-only call is fatal;
// the partial calls write it with the missing field absent.
TEST(MediaMisuse, CompleteOnlySerialiserRefusesIncompleteMessage) {
  vorn::CapturePictureReq m;
  m.mutable_cmd()->set_cmd_id(vorn::DEVICE_CAPTUREPICTURE_REQ);
  m.mutable_pic_info()->set_pic_format(1);
  m.mutable_pic_info()->set_pic_quality(2);
  m.mutable_pic_info()->set_pic_size(3);
  const std::string fatal = FatalText([&] { (void)m.SerializeAsString(); });
  EXPECT_NE(fatal.find("missing required fields: res_index_code"),
            std::string::npos)
      << fatal;
  EXPECT_EQ(Wire(m), "0A 04 08 C1 A2 01 22 06 08 01 10 02 18 03");
}

// Unset sub-messages read as the default instances, and the header's
// identifier as the first CmdId value.
TEST(MediaDefaults, UnsetSubMessagesReadDefaultInstances) {
  const vorn::StartStreamRsp stream;
  EXPECT_FALSE(stream.has_cmd());
  EXPECT_EQ(&stream.cmd(), &vorn::Cmd::default_instance());
  EXPECT_EQ(stream.cmd().cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);
  EXPECT_FALSE(stream.has_stream_handle());
  EXPECT_EQ(stream.stream_handle(), 0);

  const vorn::CapturePictureReq picture;
  EXPECT_EQ(&picture.pic_info(), &vorn::PicInfo::default_instance());

  const vorn::GetRecordPlanRsp plan;
  EXPECT_FALSE(plan.has_record_plan());
  EXPECT_EQ(&plan.record_plan(), &vorn::RecordPlanInfo::default_instance());
  EXPECT_EQ(plan.record_plan().day_record_size(), 0);

  const vorn::QueryRecordFileReq query;
  const vorn::FindNextRecordRsp next;
  for (const vorn::DevTime* t : {&query.start_time(), &query.stop_time(),
                                 &next.start_time(), &next.end_time()}) {
    EXPECT_EQ(t, &vorn::DevTime::default_instance());
  }
  EXPECT_FALSE(next.has_start_time());
}

}  // namespace
