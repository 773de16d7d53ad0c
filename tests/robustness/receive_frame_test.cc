// The receive recipe of examples/receive_frame.h against the inputs it must
// refuse and the one it must accept, and the runtime behaviour it is built
// around: a stream's byte limit ends a message silently at a field boundary,
// a stream parse stops with success at a zero tag, and a reused message
// keeps the end of an older, longer password.
#include <string.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <google/protobuf/io/coded_stream.h>
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "device.pb.h"
#include "log_capture.h"
#include "receive_frame.h"
#include "wire_case.h"

namespace vorn {
namespace {

using testing::AllocationsBy;
using testing::Hex;
using testing::LogCapture;
using testing::Unhex;

// A complete device list; every device takes the same number of bytes.
QueryDeviceListRsp Devices(int count) {
  QueryDeviceListRsp list;
  list.mutable_cmd()->set_cmd_id(DEVICE_QUERYDEVICELIST_RSP);
  for (int i = 0; i < count; ++i) {
    char index[16];
    std::snprintf(index, sizeof index, "dev-%06d", i);
    DevInfo* device = list.add_dev_list();
    device->set_dev_index(index);
    device->set_dev_type("camera");
    device->set_conn_url(std::string("rtsp://10.0.0.7/") + index);
  }
  return list;
}

// 200 devices; the first 100 end at byte kFirstHalf.
const std::string& Whole() {
  static const std::string wire = Devices(200).SerializeAsString();
  return wire;
}
const std::size_t kFirstHalf = Devices(100).ByteSizeLong();

struct FrameCase {
  std::string name;
  std::string frame;
  std::size_t max_size;
  bool accepted;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

std::vector<FrameCase> FrameCases() {
  const std::string valid = Devices(3).SerializeAsString();
  QueryDeviceListRsp lacking = Devices(3);
  lacking.mutable_dev_list(1)->clear_conn_url();
  return {
      {"Valid", valid, 4 << 20, true},
      {"ValidAtTheCap", valid, valid.size(), true},
      // Complete, with byte max_size at the end of a list element: a
      // stream's byte limit would give the first 100 devices as a success.
      {"OverTheCapAtAnElementEnd", Whole(), kFirstHalf, false},
      {"OverTheCapInsideAnElement", Whole(), kFirstHalf + 1, false},
      {"OverTheCapByOneByte", valid, valid.size() - 1, false},
      // A zero or end-group tag, then anything: a stream parse stops at
      // the tag.
      {"BytesAfterTheMessage", valid + Unhex("00 12 01 67"), 4 << 20, false},
      {"BytesAfterAnEndGroupTag", valid + Unhex("0C 12 01 67"), 4 << 20,
       false},
      {"EndsInsideTheMessage", valid.substr(0, valid.size() - 1), 4 << 20,
       false},
      {"LacksARequiredField", lacking.SerializePartialAsString(), 4 << 20,
       false},
  };
}

class ReceiveFrameCase : public ::testing::TestWithParam<FrameCase> {};

// Only a complete message within the cap is accepted: into a new message
// and into one that a valid frame parsed into before. None of these frames
// makes the runtime log.
TEST_P(ReceiveFrameCase, Verdict) {
  const FrameCase& c = GetParam();
  QueryDeviceListRsp fresh;
  QueryDeviceListRsp reused = Devices(5);
  for (QueryDeviceListRsp* m : {&fresh, &reused}) {
    SCOPED_TRACE(m == &fresh ? "new message" : "reused message");
    LogCapture capture;
    ASSERT_EQ(ReceiveFrame(c.frame, c.max_size, *m), c.accepted);
    EXPECT_EQ(capture.lines(), std::vector<std::string>());
    if (c.accepted) {
      EXPECT_EQ(m->SerializeAsString(), c.frame);
    } else {
      EXPECT_EQ(m->ByteSizeLong(), 0u);
      EXPECT_EQ(m->SpaceUsedLong(), QueryDeviceListRsp().SpaceUsedLong());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ReceiveFrameCase,
                         ::testing::ValuesIn(FrameCases()),
                         testing::CaseName());

TEST(ReceiveFrame, RefusesAnOverSizeFrameWithoutParsingIt) {
  QueryDeviceListRsp m;
  const auto allocated = AllocationsBy(
      [&] { EXPECT_FALSE(ReceiveFrame(Whole(), kFirstHalf, m)); });
  EXPECT_EQ(allocated.bytes, 0u);
}

// A failed parse into a reused message reserves 50 MB for a string that
// the frame only claims; the recipe gives the message up with it.
TEST(ReceiveFrame, LeavesNothingOfAFailedParse) {
  // The header claims 100,000,000 bytes, its cmd_string 60,000,000.
  const std::string frame = Unhex("0A 80 C2 D7 2F 12 80 8E CE 1C");
  ServerHbReq m;
  m.mutable_cmd()->set_cmd_id(COMMON_SERVERHB_REQ);
  ServerHbReq reused = m;
  const auto allocated =
      AllocationsBy([&] { EXPECT_FALSE(ReceiveFrame(frame, 64, reused)); });
  EXPECT_EQ(allocated.largest, 50000001u);
  EXPECT_EQ(reused.SpaceUsedLong(), ServerHbReq().SpaceUsedLong());
  // The next valid frame parses into it as into any message.
  ASSERT_TRUE(ReceiveFrame(m.SerializeAsString(), 64, reused));
  EXPECT_EQ(Hex(reused.SerializeAsString()), "0A 03 08 EB 07");
}

// Where the address space is limited, the reservation fails like any
// allocation: the parse throws std::bad_alloc.
TEST(ReceiveFrame, ThrowsBadAllocWhereAddressSpaceIsLimited) {
#ifdef VORN_SANITIZED
  GTEST_SKIP() << "a sanitizer's shadow memory needs more address space "
                  "than the limit would leave";
#else
  // A child started afresh: one forked from this process could find the
  // 50 MB free in a heap that earlier tests grew, and need no new mapping.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string frame = Unhex("0A 80 C2 D7 2F 12 80 8E CE 1C");
  EXPECT_EXIT(
      {
        // 16 MiB more than the process has mapped, 50 MB less than the
        // parse reserves.
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = testing::MappedBytes() + (16 << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
        ServerHbReq m;
        try {
          static_cast<void>(ReceiveFrame(frame, 64, m));
        } catch (const std::bad_alloc&) {
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), "");
#endif
}

// A parse into a reused message writes a shorter password into the storage
// of the one before it, whose end stays there until the storage is
// overwritten as a whole.
TEST(ReusedMessage, KeepsTheEndOfALongerPasswordUntilOverwritten) {
  GetDevBaseInfoReq longer, shorter;
  longer.set_password("an-older-and-longer-password");
  shorter.set_password("new");
  GetDevBaseInfoReq message;
  ASSERT_TRUE(message.ParsePartialFromString(longer.SerializePartialAsString()));
  const char* storage = message.password().data();
  ASSERT_TRUE(message.ParsePartialFromString(shorter.SerializePartialAsString()));
  ASSERT_EQ(message.password().data(), storage);
  EXPECT_EQ(std::string(storage + 4), "lder-and-longer-password");

  std::string& password = *message.mutable_password();
  password.resize(password.capacity());
  explicit_bzero(&password[0], password.size());
  EXPECT_EQ(message.password().data(), storage);
  EXPECT_EQ(message.password(), std::string(password.capacity(), '\0'));
}

// Why the recipe checks the size itself and parses from an array.
TEST(StreamParse, ByteLimitEndsTheMessageSilentlyAtAFieldBoundary) {
  google::protobuf::io::CodedInputStream in(
      reinterpret_cast<const uint8_t*>(Whole().data()),
      static_cast<int>(Whole().size()));
  in.SetTotalBytesLimit(static_cast<int>(kFirstHalf));
  QueryDeviceListRsp m;
  LogCapture capture;
  EXPECT_TRUE(m.ParseFromCodedStream(&in));
  EXPECT_TRUE(in.ConsumedEntireMessage());
  EXPECT_TRUE(m.IsInitialized());
  EXPECT_EQ(m.dev_list_size(), 100);
  // The runtime only logs.
  EXPECT_EQ(capture.Count({"rejected because it was too big"}), 1);
}

TEST(StreamParse, StopsWithSuccessAtAZeroTag) {
  const std::string frame =
      Devices(3).SerializeAsString() + Unhex("00 12 01 67");
  google::protobuf::io::CodedInputStream in(
      reinterpret_cast<const uint8_t*>(frame.data()),
      static_cast<int>(frame.size()));
  QueryDeviceListRsp m;
  EXPECT_TRUE(m.ParseFromCodedStream(&in));
  EXPECT_FALSE(in.ConsumedEntireMessage());
  EXPECT_EQ(m.dev_list_size(), 3);
  EXPECT_FALSE(QueryDeviceListRsp().ParseFromArray(
      frame.data(), static_cast<int>(frame.size())));
}

}  // namespace
}  // namespace vorn
