// Recording query: the worked encodings, completeness down to the times of
// each listed segment, and the order and merging of the segment list.
#include <gtest/gtest.h>

#include "dev_time.h"
#include "device.pb.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::ParseHex;
using vorn::testing::UnknownSummary;
using vorn::testing::Wire;

// A segment with two all-ones times, record_type 1, data_len 0 and an empty
// file name (38 bytes).
#define SEGMENT \
  "0A 0E " DEV_TIME_ONES_HEX " 12 0E " DEV_TIME_ONES_HEX " 18 01 20 00 2A 00"
// The text twin of SEGMENT: the cases pair the two, so they must change together. The length 26
// before an embedded SEGMENT is hex for its 38 bytes, two times of 2 + 14 bytes and three two-byte
// fields, and has to follow any change in size.
#define SEGMENT_TEXT                                                     \
  "begin_time { " DEV_TIME_ONES_TEXT " } end_time { " DEV_TIME_ONES_TEXT \
  " } record_type: 1 data_len: 0 file_name: \"\""

// Tag 8A 04 is 10 + 4 * 128 = 522 = 65 * 8 + 2, one list entry, and 90 02 is segment_count at
// field 34. Leaving out the empty name (2A 00) or tm_usec (08 01) shortens an entry from 38 to 36
// bytes, hence length 24. An empty file_name still counts as set; an absent one does not.
// Completeness looks neither at the header's id nor at the count: an answer under the request's id
// is complete, and so is one with two segments and no segment_count.
const vorn::testing::WireCase kQueryCases[] = {
    {"Segment", "RecordSegment", SEGMENT_TEXT, SEGMENT, true},
    {"SegmentWithoutName", "RecordSegment",
     "begin_time { " DEV_TIME_ONES_TEXT " } end_time { " DEV_TIME_ONES_TEXT
     " } record_type: 1 data_len: 0",
     "0A 0E " DEV_TIME_ONES_HEX " 12 0E " DEV_TIME_ONES_HEX " 18 01 20 00",
     false},
    {"RspOneSegment", "QueryRecordFileRsp",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_RSP } segment_count: 1"
     " record_segment { " SEGMENT_TEXT " }",
     "0A 04 08 CC A2 01 90 02 01 8A 04 26 " SEGMENT, true},
    {"RspNoSegments", "QueryRecordFileRsp",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_RSP } segment_count: 0",
     "0A 04 08 CC A2 01 90 02 00", true},
    {"RspEmpty", "QueryRecordFileRsp", "", "", false},
    {"RspUnderRequestId", "QueryRecordFileRsp",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_REQ }", "0A 04 08 CB A2 01", true},
    {"RspTwoSegments", "QueryRecordFileRsp",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_RSP } record_segment { " SEGMENT_TEXT
     " } record_segment { " SEGMENT_TEXT " }",
     "0A 04 08 CC A2 01 8A 04 26 " SEGMENT " 8A 04 26 " SEGMENT, true},
    {"RspSecondSegmentWithoutName", "QueryRecordFileRsp",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_RSP } record_segment { " SEGMENT_TEXT
     " } record_segment { begin_time { " DEV_TIME_ONES_TEXT
     " } end_time { " DEV_TIME_ONES_TEXT " } record_type: 1 data_len: 0 }",
     "0A 04 08 CC A2 01 8A 04 26 " SEGMENT " 8A 04 24 0A 0E " DEV_TIME_ONES_HEX
     " 12 0E " DEV_TIME_ONES_HEX " 18 01 20 00",
     false},
    // A listed segment whose begin time lacks tm_usec.
    {"RspSegmentTimeWithoutUsec", "QueryRecordFileRsp",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_RSP } record_segment {"
     " begin_time { tm_sec: 1 tm_min: 1 tm_hour: 1 tm_mday: 1 tm_mon: 1"
     " tm_year: 1 } end_time { " DEV_TIME_ONES_TEXT " } record_type: 1"
     " data_len: 0 file_name: \"\" }",
     "0A 04 08 CC A2 01 8A 04 24 0A 0C 10 01 18 01 20 01 28 01 30 01 38 01"
     " 12 0E " DEV_TIME_ONES_HEX " 18 01 20 00 2A 00",
     false},
    {"Req", "QueryRecordFileReq",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_REQ } res_index: \"1\""
     " start_time { " DEV_TIME_ONES_TEXT " } stop_time { " DEV_TIME_ONES_TEXT
     " }"
     " record_type: 0 query_num: 10",
     "0A 04 08 CB A2 01 12 01 31 1A 0E " DEV_TIME_ONES_HEX
     " 22 0E " DEV_TIME_ONES_HEX " 28 00 30 0A",
     true},
    {"ReqExtInfo", "QueryRecordFileReq",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_REQ } res_index: \"1\""
     " start_time { " DEV_TIME_ONES_TEXT " } stop_time { " DEV_TIME_ONES_TEXT
     " }"
     " record_type: 0 query_num: 10 ext_info: \"x\"",
     "0A 04 08 CB A2 01 12 01 31 1A 0E " DEV_TIME_ONES_HEX
     " 22 0E " DEV_TIME_ONES_HEX " 28 00 30 0A 8A 02 01 78",
     true},
    {"ReqNegativeQueryNum", "QueryRecordFileReq",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_REQ } res_index: \"1\""
     " start_time { " DEV_TIME_ONES_TEXT " } stop_time { " DEV_TIME_ONES_TEXT
     " }"
     " record_type: 0 query_num: -1",
     "0A 04 08 CB A2 01 12 01 31 1A 0E " DEV_TIME_ONES_HEX
     " 22 0E " DEV_TIME_ONES_HEX " 28 00 30 FF FF FF FF FF FF FF FF FF 01",
     true},
    {"ReqStartWithoutYear", "QueryRecordFileReq",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_REQ } res_index: \"1\""
     " start_time { tm_usec: 1 tm_sec: 1 tm_min: 1 tm_hour: 1 tm_mday: 1"
     " tm_mon: 1 } stop_time { " DEV_TIME_ONES_TEXT " }"
     " record_type: 0 query_num: 10",
     "0A 04 08 CB A2 01 12 01 31 1A 0C 08 01 10 01 18 01 20 01 28 01 30 01"
     " 22 0E " DEV_TIME_ONES_HEX " 28 00 30 0A",
     false},
    // The optional time fields do not stand in for a missing tm_usec.
    {"ReqStartOptionalFieldsWithoutUsec", "QueryRecordFileReq",
     "cmd { cmd_id: DEVICE_QUERYRECORDFILE_REQ } res_index: \"1\""
     " start_time { tm_sec: 1 tm_min: 1 tm_hour: 1 tm_mday: 1 tm_mon: 1"
     " tm_year: 1 tm_wday: 1 tm_isdst: 1 tm_gmtoff: 1 }"
     " stop_time { " DEV_TIME_ONES_TEXT " } record_type: 0 query_num: 10",
     "0A 04 08 CB A2 01 12 01 31 1A 14 10 01 18 01 20 01 28 01 30 01 38 01"
     " 40 01 88 02 01 90 02 01 22 0E " DEV_TIME_ONES_HEX " 28 00 30 0A",
     false},
};
VORN_WIRE_CASE_SUITE(RecordQueryWire, kQueryCases);

TEST(RecordQueryCompleteness, NamesTheMissingFieldInsideTheList) {
  // The first entry is whole; the second has a begin time of 0C (12) bytes that starts at tm_sec,
  // so only its tm_usec is missing. The reported path counts entries from zero, so the second is
  // record_segment[1].
  auto m = ParseHex<vorn::QueryRecordFileRsp>(
      "0A 04 08 CC A2 01 8A 04 26 " SEGMENT
      " 8A 04 24 0A 0C 10 01 18 01 20 01"
      " 28 01 30 01 38 01 12 0E " DEV_TIME_ONES_HEX " 18 01 20 00 2A 00");
  EXPECT_EQ(m.InitializationErrorString(),
            "record_segment[1].begin_time.tm_usec");
  // Presence is what counts, not the value: setting the field to 0 completes the whole answer.
  m.mutable_record_segment(1)->mutable_begin_time()->set_tm_usec(0);
  EXPECT_TRUE(m.IsInitialized());
}

// Entries are written after fields 33 and 34 wherever they arrived; an
// undeclared field goes last.
TEST(RecordQueryWireOrder, SegmentsAfterSingularFieldsUnknownLast) {
  // Field 33 (88 02) comes before the entry and field 34 (90 02) after it, and both are written
  // ahead of field 65. Passing the expected bytes through Unhex and Hex keeps the comparison
  // independent of the blanks in the SEGMENT macros.
  EXPECT_EQ(Wire(ParseHex<vorn::QueryRecordFileRsp>(
                "0A 04 08 CC A2 01 88 02 01 8A 04 26 " SEGMENT " 90 02 01")),
            vorn::testing::Hex(vorn::testing::Unhex(
                "0A 04 08 CC A2 01 88 02 01 90 02 01 8A 04 26 " SEGMENT)));

  // The stray field 2 (10 05) has a lower number than segment_count, yet moves behind it, because
  // unknown fields are not sorted in among the declared ones.
  const auto m =
      ParseHex<vorn::QueryRecordFileRsp>("0A 04 08 CC A2 01 10 05 90 02 00");
  EXPECT_TRUE(m.IsInitialized());
  EXPECT_EQ(Wire(m), "0A 04 08 CC A2 01 90 02 00 10 05");
}

TEST(RecordQueryWireOrder, VarintFieldSixtyFiveIsNoSegment) {
  // Tag 88 04 is 8 + 4 * 128 = 520 = 65 * 8, field 65 as a varint. An entry needs wire type 2, so
  // the value goes to the unknown fields and the list stays empty.
  const char* const kHex = "0A 04 08 CC A2 01 88 04 01";
  const auto m = ParseHex<vorn::QueryRecordFileRsp>(kHex);
  EXPECT_EQ(m.record_segment_size(), 0);
  EXPECT_EQ(UnknownSummary(m), "65=1");
  EXPECT_EQ(Wire(m), kHex);
}

// A time that arrives twice is merged: fields absent from the second keep
// their first values, so a split time is complete.
TEST(RecordQueryRequest, RepeatedTimeIsMerged) {
  // The first start_time holds fields 1 to 6 in 12 bytes, and the second holds only tm_year (38
  // 09). Completeness is checked on the time alone, since the request itself has no header or
  // other required fields.
  const auto m = ParseHex<vorn::QueryRecordFileReq>(
      "1A 0C 08 01 10 01 18 01 20 01 28 01 30 01 1A 02 38 09");
  EXPECT_TRUE(m.start_time().IsInitialized());
  EXPECT_EQ(m.start_time().tm_usec(), 1);
  EXPECT_EQ(m.start_time().tm_year(), 9);
}

TEST(RecordQueryResponse, MergeAppendsSegmentsInOrder) {
  vorn::QueryRecordFileRsp to, from;
  // The segments hold nothing but a name, which is enough here: merging and copying do not ask for
  // complete messages.
  to.add_record_segment()->set_file_name("a");
  from.add_record_segment()->set_file_name("b");
  from.add_record_segment()->set_file_name("c");
  to.MergeFrom(from);
  ASSERT_EQ(to.record_segment_size(), 3);
  EXPECT_EQ(to.record_segment(0).file_name(), "a");
  EXPECT_EQ(to.record_segment(1).file_name(), "b");
  EXPECT_EQ(to.record_segment(2).file_name(), "c");
  // Unlike merging, copying clears the target first, so two segments remain and not five.
  to.CopyFrom(from);
  EXPECT_EQ(to.record_segment_size(), 2);
}

#undef SEGMENT_TEXT
#undef SEGMENT

}  // namespace
