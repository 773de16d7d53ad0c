// Record searches: the search by find handle (open, fetch, close) and the
// camera record search with its lists of types and segments.
#include <gtest/gtest.h>

#include <string>

#include "dev_time.h"
#include "device.pb.h"
#include "log_capture.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::LogCapture;
using vorn::testing::ParseHex;
using vorn::testing::Unhex;
using vorn::testing::UnknownSummary;
using vorn::testing::Wire;

const vorn::testing::WireCase kFindCases[] = {
    {"FilesReq", "FindRecordFilesReq",
     R"(cmd { cmd_id: DEVICE_FINDRECORDFILES_REQ } res_index: "r1"
        query_type: 1 query_condition: "q")",
     "0A 04 08 F1 A4 01 12 02 72 31 18 01 22 01 71", true},
    {"FilesReqWithoutCondition", "FindRecordFilesReq",
     R"(cmd { cmd_id: DEVICE_FINDRECORDFILES_REQ } res_index: "r1"
        query_type: 1)",
     "0A 04 08 F1 A4 01 12 02 72 31 18 01", false},
    {"FilesRspHandle7", "FindRecordFilesRsp",
     "cmd { cmd_id: DEVICE_FINDRECORDFILES_RSP } find_handle: 7",
     "0A 04 08 F2 A4 01 10 07", true},
    {"FilesRspNegativeHandle", "FindRecordFilesRsp",
     "cmd { cmd_id: DEVICE_FINDRECORDFILES_RSP } find_handle: -1",
     "0A 04 08 F2 A4 01 10 FF FF FF FF FF FF FF FF FF 01", true},
    // A failure answer needs a handle too.
    {"FilesRspHeaderOnly", "FindRecordFilesRsp",
     "cmd { cmd_id: DEVICE_FINDRECORDFILES_RSP result_code: -1 }",
     "0A 0F 08 F2 A4 01 18 FF FF FF FF FF FF FF FF FF 01", false},
    {"NextReqHandle7", "FindNextRecordReq",
     "cmd { cmd_id: DEVICE_FINDNEXTRECORD_REQ } find_handle: 7",
     "0A 04 08 F3 A4 01 10 07", true},
    {"NextRspHeaderOnly", "FindNextRecordRsp",
     "cmd { cmd_id: DEVICE_FINDNEXTRECORD_RSP }", "0A 04 08 F4 A4 01", true},
    {"NextRspNameAndSize", "FindNextRecordRsp",
     R"(cmd { cmd_id: DEVICE_FINDNEXTRECORD_RSP } file_name: "a"
        file_size: 300)",
     "0A 04 08 F4 A4 01 8A 02 01 61 98 02 AC 02", true},
    {"NextRspAllFields", "FindNextRecordRsp",
     "cmd { cmd_id: DEVICE_FINDNEXTRECORD_RSP } file_name: \"a\""
     " playback_url: \"u\" file_size: 1 record_type: 2 is_lock: 3"
     " card_no: \"c\" start_time { " DEV_TIME_ONES_TEXT " }"
     " end_time { " DEV_TIME_ONES_TEXT " }",
     "0A 04 08 F4 A4 01 8A 02 01 61 92 02 01 75 98 02 01 A0 02 02 A8 02 03"
     " B2 02 01 63 BA 02 0E " DEV_TIME_ONES_HEX " C2 02 0E " DEV_TIME_ONES_HEX,
     true},
    {"NextRspStartTime", "FindNextRecordRsp",
     R"(cmd { cmd_id: DEVICE_FINDNEXTRECORD_RSP }
        start_time { tm_usec: 0 tm_sec: 0 tm_min: 0 tm_hour: 8 tm_mday: 1
                     tm_mon: 0 tm_year: 126 })",
     "0A 04 08 F4 A4 01 BA 02 0E 08 00 10 00 18 00 20 08 28 01 30 00 38 7E",
     true},
    // An optional time that is present must be complete.
    {"NextRspStartTimeWithoutYear", "FindNextRecordRsp",
     R"(cmd { cmd_id: DEVICE_FINDNEXTRECORD_RSP }
        start_time { tm_usec: 0 tm_sec: 0 tm_min: 0 tm_hour: 8 tm_mday: 1
                     tm_mon: 0 })",
     "0A 04 08 F4 A4 01 BA 02 0C 08 00 10 00 18 00 20 08 28 01 30 00", false},
    {"NextRspEndTimeWithoutUsec", "FindNextRecordRsp",
     R"(cmd { cmd_id: DEVICE_FINDNEXTRECORD_RSP }
        end_time { tm_sec: 0 tm_min: 0 tm_hour: 8 tm_mday: 1 tm_mon: 0
                   tm_year: 126 })",
     "0A 04 08 F4 A4 01 C2 02 0C 10 00 18 00 20 08 28 01 30 00 38 7E", false},
    {"NextRspWithoutHeader", "FindNextRecordRsp", R"(file_name: "a")",
     "8A 02 01 61", false},
    {"NextRspEmpty", "FindNextRecordRsp", "", "", false},
    {"CloseReqHandle7", "CloseFindRecordReq",
     "cmd { cmd_id: DEVICE_CLOSEFINDRECORD_REQ } find_handle: 7",
     "0A 04 08 F5 A4 01 10 07", true},
    {"CloseReqUnderNextId", "CloseFindRecordReq",
     "cmd { cmd_id: DEVICE_FINDNEXTRECORD_REQ } find_handle: 7",
     "0A 04 08 F3 A4 01 10 07", true},
    {"CloseRsp", "CloseFindRecordRsp",
     "cmd { cmd_id: DEVICE_CLOSEFINDRECORD_RSP }", "0A 04 08 F6 A4 01", true},
};
VORN_WIRE_CASE_SUITE(RecordFindWire, kFindCases);

// The three messages that carry the handle share one wire form.
TEST(FindHandle, SameWireFormInAllThreeMessages) {
  const std::string wire = Unhex("0A 04 08 F3 A4 01 10 07");
  vorn::FindRecordFilesRsp files;
  vorn::FindNextRecordReq next;
  vorn::CloseFindRecordReq close;
  ASSERT_TRUE(files.ParseFromString(wire));
  ASSERT_TRUE(next.ParseFromString(wire));
  ASSERT_TRUE(close.ParseFromString(wire));
  EXPECT_EQ(files.find_handle(), 7);
  EXPECT_EQ(next.find_handle(), 7);
  EXPECT_EQ(close.find_handle(), 7);
  EXPECT_EQ(files.SerializeAsString(), wire);
  EXPECT_EQ(close.SerializeAsString(), wire);
}

TEST(FindHandle, UnknownFieldsAreWrittenAfterKnownOnes) {
  const auto next =
      ParseHex<vorn::FindNextRecordReq>("0A 04 08 F3 A4 01 18 05 10 07");
  EXPECT_EQ(next.find_handle(), 7);
  EXPECT_EQ(UnknownSummary(next), "3=5");
  EXPECT_EQ(Wire(next), "0A 04 08 F3 A4 01 10 07 18 05");

  const char* const kDelimited = "0A 04 08 F2 A4 01 12 01 07";
  const auto files = ParseHex<vorn::FindRecordFilesRsp>(kDelimited);
  EXPECT_FALSE(files.has_find_handle());
  EXPECT_EQ(UnknownSummary(files), "2=[07]");
  EXPECT_FALSE(files.IsInitialized());
  EXPECT_EQ(Wire(files), kDelimited);
}

// S: a segment with empty texts, record_type 1, file_size 2, is_lock 0
// (13 bytes); without its url it ends after ten bytes.
#define SEGMENT_NO_URL "0A 00 12 00 18 01 20 02 28 00"
#define SEGMENT SEGMENT_NO_URL " 8A 02 00"
#define SEGMENT_NO_URL_TEXT \
  R"(start_time: "" end_time: "" record_type: 1 file_size: 2 is_lock: 0)"
#define SEGMENT_TEXT SEGMENT_NO_URL_TEXT R"( url: "")"

const vorn::testing::WireCase kCameraCases[] = {
    {"Segment", "SegmentInfo", SEGMENT_TEXT, SEGMENT, true},
    // url is required although it stands at 33.
    {"SegmentWithoutUrl", "SegmentInfo", SEGMENT_NO_URL_TEXT, SEGMENT_NO_URL,
     false},
    {"SegmentNegativeSize", "SegmentInfo",
     R"(start_time: "" end_time: "" record_type: 1 file_size: -1 is_lock: 0
        url: "")",
     "0A 00 12 00 18 01 20 FF FF FF FF FF FF FF FF FF 01 28 00 8A 02 00", true},
    {"SegmentEmpty", "SegmentInfo", "", "", false},
    {"RspOneSegment", "SearchCameraRecordRsp",
     "cmd { cmd_id: DEVICE_SEARCHCAMERARECORD_RSP } segment_count: 1"
     " segment_info_list { " SEGMENT_TEXT " }",
     "0A 04 08 F8 A4 01 10 01 8A 04 0D " SEGMENT, true},
    {"RspSegmentWithoutUrl", "SearchCameraRecordRsp",
     "cmd { cmd_id: DEVICE_SEARCHCAMERARECORD_RSP } segment_count: 1"
     " segment_info_list { " SEGMENT_NO_URL_TEXT " }",
     "0A 04 08 F8 A4 01 10 01 8A 04 0A " SEGMENT_NO_URL, false},
    {"RspNoSegments", "SearchCameraRecordRsp",
     "cmd { cmd_id: DEVICE_SEARCHCAMERARECORD_RSP } segment_count: 0",
     "0A 04 08 F8 A4 01 10 00", true},
    {"RspHeaderOnly", "SearchCameraRecordRsp",
     "cmd { cmd_id: DEVICE_SEARCHCAMERARECORD_RSP }", "0A 04 08 F8 A4 01",
     false},
    // The count is not compared with the list.
    {"RspCountFiveOneSegment", "SearchCameraRecordRsp",
     "cmd { cmd_id: DEVICE_SEARCHCAMERARECORD_RSP } segment_count: 5"
     " segment_info_list { " SEGMENT_TEXT " }",
     "0A 04 08 F8 A4 01 10 05 8A 04 0D " SEGMENT, true},
    {"ReqWithTypes", "SearchCameraRecordReq",
     R"(cmd { cmd_id: DEVICE_SEARCHCAMERARECORD_REQ } res_index: "A"
        start_time: "" end_time: "" record_type_list: "B"
        record_type_list: "")",
     "0A 04 08 F7 A4 01 12 01 41 1A 00 22 00 8A 04 01 42 8A 04 00", true},
    {"ReqWithoutTypes", "SearchCameraRecordReq",
     R"(cmd { cmd_id: DEVICE_SEARCHCAMERARECORD_REQ } res_index: "A"
        start_time: "" end_time: "")",
     "0A 04 08 F7 A4 01 12 01 41 1A 00 22 00", true},
    {"ReqWithoutEndTime", "SearchCameraRecordReq",
     R"(cmd { cmd_id: DEVICE_SEARCHCAMERARECORD_REQ } res_index: "A"
        start_time: "" record_type_list: "B")",
     "0A 04 08 F7 A4 01 12 01 41 1A 00 8A 04 01 42", false},
};
VORN_WIRE_CASE_SUITE(CameraRecordWire, kCameraCases);

TEST(CameraRecordLists, VarintFieldSixtyFiveIsNoEntry) {
  const auto req = ParseHex<vorn::SearchCameraRecordReq>(
      "0A 04 08 F7 A4 01 88 04 05 12 01 41 1A 00 22 00");
  EXPECT_EQ(req.record_type_list_size(), 0);
  EXPECT_EQ(UnknownSummary(req), "65=5");
  EXPECT_EQ(Wire(req), "0A 04 08 F7 A4 01 12 01 41 1A 00 22 00 88 04 05");

  const auto rsp =
      ParseHex<vorn::SearchCameraRecordRsp>("0A 04 08 F8 A4 01 10 00 88 04 01");
  EXPECT_EQ(rsp.segment_info_list_size(), 0);
  EXPECT_EQ(UnknownSummary(rsp), "65=1");
  EXPECT_TRUE(rsp.IsInitialized());
}

TEST(CameraRecordLists, UrlAsVarintLeavesSegmentIncomplete) {
  const auto m = ParseHex<vorn::SegmentInfo>(SEGMENT_NO_URL " 88 02 07");
  EXPECT_FALSE(m.has_url());
  EXPECT_EQ(UnknownSummary(m), "33=7");
  EXPECT_FALSE(m.IsInitialized());

  const auto rsp = ParseHex<vorn::SearchCameraRecordRsp>(
      "0A 04 08 F8 A4 01 10 01 8A 04 0D " SEGMENT " 8A 04 0D " SEGMENT_NO_URL
      " 88 02 07");
  EXPECT_EQ(rsp.InitializationErrorString(), "segment_info_list[1].url");
}

// Segments are written after the count wherever they arrived, in the order
// of arrival.
TEST(CameraRecordLists, SegmentsKeepArrivalOrderAfterTheCount) {
  const auto m = ParseHex<vorn::SearchCameraRecordRsp>(
      "0A 04 08 F8 A4 01 8A 04 0D " SEGMENT
      " 10 02 8A 04 0D 0A 00 12 00 18 09 20 02 28 00 8A 02 00");
  ASSERT_EQ(m.segment_info_list_size(), 2);
  EXPECT_EQ(m.segment_info_list(0).record_type(), 1);
  EXPECT_EQ(m.segment_info_list(1).record_type(), 9);
  EXPECT_EQ(Wire(m), vorn::testing::Hex(Unhex(
                         "0A 04 08 F8 A4 01 10 02 8A 04 0D " SEGMENT
                         " 8A 04 0D 0A 00 12 00 18 09 20 02 28 00 8A 02 00")));
}

TEST(CameraRecordLists, MergeAppendsEntries) {
  vorn::SearchCameraRecordReq req_to, req_from;
  req_to.add_record_type_list("A");
  req_from.add_record_type_list("B");
  req_to.MergeFrom(req_from);
  ASSERT_EQ(req_to.record_type_list_size(), 2);
  EXPECT_EQ(req_to.record_type_list(0), "A");
  EXPECT_EQ(req_to.record_type_list(1), "B");

  vorn::SearchCameraRecordRsp rsp_to, rsp_from;
  rsp_to.add_segment_info_list()->set_url("a");
  rsp_from.add_segment_info_list()->set_url("b");
  rsp_from.add_segment_info_list()->set_url("c");
  rsp_to.MergeFrom(rsp_from);
  ASSERT_EQ(rsp_to.segment_info_list_size(), 3);
  EXPECT_EQ(rsp_to.segment_info_list(0).url(), "a");
  EXPECT_EQ(rsp_to.segment_info_list(2).url(), "c");
}

// Each list entry and each text of a segment passes the check under its
// full name; the text is kept as it came.
TEST(CameraRecordUtf8, ListEntriesAndSegmentTextsAreLoggedAndKept) {
  LogCapture log;
  vorn::SearchCameraRecordReq req;
  req.add_record_type_list("ok");
  req.add_record_type_list("\xFF");
  vorn::SearchCameraRecordReq req_back;
  ASSERT_TRUE(req_back.ParsePartialFromString(req.SerializePartialAsString()));
  EXPECT_EQ(req_back.record_type_list(1), "\xFF");

  vorn::SearchCameraRecordRsp rsp;
  rsp.add_segment_info_list()->set_url("\xFE");
  vorn::SearchCameraRecordRsp rsp_back;
  ASSERT_TRUE(rsp_back.ParsePartialFromString(rsp.SerializePartialAsString()));
  EXPECT_EQ(rsp_back.segment_info_list(0).url(), "\xFE");

  std::string text;
  for (const std::string& line : log.lines()) text += line + '\n';
  for (const char* name : {"'vorn.SearchCameraRecordReq.record_type_list'",
                           "'vorn.SegmentInfo.url'"}) {
    // Once when written, once when read.
    size_t count = 0;
    for (size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, 2u) << name << " in\n" << text;
  }
}

#undef SEGMENT_TEXT
#undef SEGMENT_NO_URL_TEXT
#undef SEGMENT
#undef SEGMENT_NO_URL

}  // namespace
