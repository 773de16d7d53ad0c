// Live streams and playback: the worked encodings, and the two handles, one
// of which changes its number between start answer and stop request.
#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::ParseHex;
using vorn::testing::Unhex;
using vorn::testing::UnknownSummary;
using vorn::testing::Wire;

const vorn::testing::WireCase kStreamCases[] = {
    {"StopReqHandle7", "StopStreamReq",
     "cmd { cmd_id: DEVICE_STOPSTREAM_REQ } stream_handle: 7",
     "0A 04 08 C5 A2 01 88 02 07", true},
    {"StopReqNegativeHandle", "StopStreamReq",
     "cmd { cmd_id: DEVICE_STOPSTREAM_REQ } stream_handle: -1",
     "0A 04 08 C5 A2 01 88 02 FF FF FF FF FF FF FF FF FF 01", true},
    {"StopReqWithoutHandle", "StopStreamReq",
     "cmd { cmd_id: DEVICE_STOPSTREAM_REQ }", "0A 04 08 C5 A2 01", false},
    // Nothing ties the identifier to the message.
    {"StopReqUnderStartId", "StopStreamReq",
     "cmd { cmd_id: DEVICE_STARTSTREAM_REQ } stream_handle: 7",
     "0A 04 08 C3 A2 01 88 02 07", true},
    {"StartRspHandle7", "StartStreamRsp",
     "cmd { cmd_id: DEVICE_STARTSTREAM_RSP } stream_handle: 7",
     "0A 04 08 C4 A2 01 10 07", true},
    {"StartRspWithoutHandle", "StartStreamRsp",
     "cmd { cmd_id: DEVICE_STARTSTREAM_RSP }", "0A 04 08 C4 A2 01", true},
    {"StartRspNegativeHandle", "StartStreamRsp",
     "cmd { cmd_id: DEVICE_STARTSTREAM_RSP } stream_handle: -1",
     "0A 04 08 C4 A2 01 10 FF FF FF FF FF FF FF FF FF 01", true},
    {"StartRspEmpty", "StartStreamRsp", "", "", false},
    {"StopRsp", "StopStreamRsp", "cmd { cmd_id: DEVICE_STOPSTREAM_RSP }",
     "0A 04 08 C6 A2 01", true},
    {"StartReq", "StartStreamReq",
     R"(cmd { cmd_id: DEVICE_STARTSTREAM_REQ } res_index: "r" sink_ip: "i"
        sink_port: 1 link_type: "l" chan_type: "c")",
     "0A 04 08 C3 A2 01 12 01 72 1A 01 69 20 01 2A 01 6C 32 01 63", true},
    {"StartReqExtInfo", "StartStreamReq",
     R"(cmd { cmd_id: DEVICE_STARTSTREAM_REQ } res_index: "r" sink_ip: "i"
        sink_port: 1 link_type: "l" chan_type: "c" ext_info: "x")",
     "0A 04 08 C3 A2 01 12 01 72 1A 01 69 20 01 2A 01 6C 32 01 63"
     " 8A 02 01 78",
     true},
    // Presence counts, not value: zeros and empty texts travel and complete.
    {"StartReqZeroAndEmpty", "StartStreamReq",
     R"(cmd { cmd_id: DEVICE_STARTSTREAM_REQ } res_index: "" sink_ip: ""
        sink_port: 0 link_type: "" chan_type: "")",
     "0A 04 08 C3 A2 01 12 00 1A 00 20 00 2A 00 32 00", true},
    {"StartReqWithoutChanType", "StartStreamReq",
     R"(cmd { cmd_id: DEVICE_STARTSTREAM_REQ } res_index: "r" sink_ip: "i"
        sink_port: 1 link_type: "l")",
     "0A 04 08 C3 A2 01 12 01 72 1A 01 69 20 01 2A 01 6C", false},
    {"StartReqEmptyHeader", "StartStreamReq",
     R"(cmd {} res_index: "r" sink_ip: "i" sink_port: 1 link_type: "l"
        chan_type: "c")",
     "0A 00 12 01 72 1A 01 69 20 01 2A 01 6C 32 01 63", false},
    {"StartReqNegativePort", "StartStreamReq",
     R"(cmd { cmd_id: DEVICE_STARTSTREAM_REQ } res_index: "r" sink_ip: "i"
        sink_port: -1 link_type: "l" chan_type: "c")",
     "0A 04 08 C3 A2 01 12 01 72 1A 01 69 20 FF FF FF FF FF FF FF FF FF 01"
     " 2A 01 6C 32 01 63",
     true},
};
VORN_WIRE_CASE_SUITE(LiveStreamWire, kStreamCases);

const vorn::testing::WireCase kPlaybackCases[] = {
    {"StopReqHandle7", "StopPlayBackReq",
     "cmd { cmd_id: DEVICE_STOPPLAYBACK_REQ } playback_handle: 7",
     "0A 04 08 C9 A2 01 88 02 07", true},
    {"StopReqWithoutHandle", "StopPlayBackReq",
     "cmd { cmd_id: DEVICE_STOPPLAYBACK_REQ }", "0A 04 08 C9 A2 01", false},
    {"StartRspHandle7", "StartPlayBackRsp",
     "cmd { cmd_id: DEVICE_STARTPLAYBACK_RSP } playback_handle: 7",
     "0A 04 08 C8 A2 01 88 02 07", true},
    {"StartRspWithoutHandle", "StartPlayBackRsp",
     "cmd { cmd_id: DEVICE_STARTPLAYBACK_RSP }", "0A 04 08 C8 A2 01", true},
    {"StartRspEmpty", "StartPlayBackRsp", "", "", false},
    {"StopRsp", "StopPlayBackRsp", "cmd { cmd_id: DEVICE_STOPPLAYBACK_RSP }",
     "0A 04 08 CA A2 01", true},
    {"StartReqZeroSeek", "StartPlayBackReq",
     R"(cmd { cmd_id: DEVICE_STARTPLAYBACK_REQ } res_index: "r" sink_ip: "i"
        sink_port: 1 file_name: "f" seek_type: 0 start_off_set: 0)",
     "0A 04 08 C7 A2 01 12 01 72 1A 01 69 20 01 2A 01 66 30 00 38 00", true},
    {"StartReqExtInfo", "StartPlayBackReq",
     R"(cmd { cmd_id: DEVICE_STARTPLAYBACK_REQ } res_index: "r" sink_ip: "i"
        sink_port: 1 file_name: "f" seek_type: 0 start_off_set: 0
        ext_info: "x")",
     "0A 04 08 C7 A2 01 12 01 72 1A 01 69 20 01 2A 01 66 30 00 38 00"
     " 8A 02 01 78",
     true},
    {"StartReqWithoutSeekType", "StartPlayBackReq",
     R"(cmd { cmd_id: DEVICE_STARTPLAYBACK_REQ } res_index: "r" sink_ip: "i"
        sink_port: 1 file_name: "f" start_off_set: 0)",
     "0A 04 08 C7 A2 01 12 01 72 1A 01 69 20 01 2A 01 66 38 00", false},
    {"StartReqWithoutStartOffSet", "StartPlayBackReq",
     R"(cmd { cmd_id: DEVICE_STARTPLAYBACK_REQ } res_index: "r" sink_ip: "i"
        sink_port: 1 file_name: "f" seek_type: 0)",
     "0A 04 08 C7 A2 01 12 01 72 1A 01 69 20 01 2A 01 66 30 00", false},
    {"StartReqNegativeOffset", "StartPlayBackReq",
     R"(cmd { cmd_id: DEVICE_STARTPLAYBACK_REQ } res_index: "r" sink_ip: "i"
        sink_port: 1 file_name: "f" seek_type: 0 start_off_set: -1)",
     "0A 04 08 C7 A2 01 12 01 72 1A 01 69 20 01 2A 01 66 30 00"
     " 38 FF FF FF FF FF FF FF FF FF 01",
     true},
};
VORN_WIRE_CASE_SUITE(PlaybackWire, kPlaybackCases);

// The stream handle is field 2 of the start answer and field 33 of the stop
// request: the encoded field never carries over, in either direction.
TEST(StreamHandle, DoesNotCarryOverBetweenStartAnswerAndStopRequest) {
  const char* const kStartRsp = "0A 04 08 C4 A2 01 10 07";
  const auto stop = ParseHex<vorn::StopStreamReq>(kStartRsp);
  EXPECT_FALSE(stop.has_stream_handle());
  EXPECT_EQ(UnknownSummary(stop), "2=7");
  EXPECT_FALSE(stop.IsInitialized());
  EXPECT_FALSE(vorn::StopStreamReq().ParseFromString(Unhex(kStartRsp)));

  const char* const kStopReq = "0A 04 08 C5 A2 01 88 02 07";
  vorn::StartStreamRsp start;
  ASSERT_TRUE(start.ParseFromString(Unhex(kStopReq)));
  EXPECT_FALSE(start.has_stream_handle());
  EXPECT_EQ(start.stream_handle(), 0);
  EXPECT_EQ(UnknownSummary(start), "33=7");
  EXPECT_EQ(Wire(start), kStopReq);
}

// The playback handle is field 33 in both, so it does carry over.
TEST(PlaybackHandle, CarriesOverBetweenStartAnswerAndStopRequest) {
  vorn::StopPlayBackReq stop;
  ASSERT_TRUE(stop.ParseFromString(Unhex("0A 04 08 C8 A2 01 88 02 07")));
  EXPECT_EQ(stop.playback_handle(), 7);
  EXPECT_EQ(stop.cmd().cmd_id(), vorn::DEVICE_STARTPLAYBACK_RSP);
  EXPECT_EQ(UnknownSummary(stop), "");
}

// A required handle sent length-delimited is not taken: the request stays
// incomplete and the field comes back unchanged.
TEST(StreamHandle, RequiredHandleUnderOtherWireTypeIsUnknown) {
  for (const char* hex :
       {"0A 04 08 C5 A2 01 8A 02 01 07", "0A 04 08 C9 A2 01 8A 02 01 07"}) {
    SCOPED_TRACE(hex);
    const auto stream = ParseHex<vorn::StopStreamReq>(hex);
    const auto playback = ParseHex<vorn::StopPlayBackReq>(hex);
    EXPECT_FALSE(stream.has_stream_handle());
    EXPECT_FALSE(playback.has_playback_handle());
    for (const google::protobuf::Message* m :
         {static_cast<const google::protobuf::Message*>(&stream),
          static_cast<const google::protobuf::Message*>(&playback)}) {
      EXPECT_EQ(UnknownSummary(*m), "33=[07]");
      EXPECT_FALSE(m->IsInitialized());
      EXPECT_EQ(Wire(*m), hex);
    }
  }
}

TEST(StreamHandle, LastOccurrenceWins) {
  EXPECT_EQ(ParseHex<vorn::StartStreamRsp>("0A 04 08 C4 A2 01 10 01 10 02")
                .stream_handle(),
            2);
}

// Five fields agree between the two start requests; field 6 does not.
TEST(PlaybackRequest, LiveStreamRequestBytesLeaveSeekFieldsUnset) {
  const auto m = ParseHex<vorn::StartPlayBackReq>(
      "0A 04 08 C3 A2 01 12 01 72 1A 01 69 20 01 2A 01 6C 32 01 63");
  EXPECT_EQ(m.res_index(), "r");
  EXPECT_EQ(m.sink_ip(), "i");
  EXPECT_EQ(m.sink_port(), 1);
  EXPECT_EQ(m.file_name(), "l");
  EXPECT_FALSE(m.has_seek_type());
  EXPECT_FALSE(m.has_start_off_set());
  EXPECT_EQ(UnknownSummary(m), "6=[63]");
  EXPECT_FALSE(m.IsInitialized());
}

}  // namespace
