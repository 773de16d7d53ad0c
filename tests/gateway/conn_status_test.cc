// Media gateway connection status: the subscription and the reports.
#include <gtest/gtest.h>

#include "device.pb.h"
#include "received_cases.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace {

using vorn::testing::ReceivedCase;
using vorn::testing::Utf8Case;
using vorn::testing::WireCase;

// Ties the connection status messages to their bytes through three hand-written tables, each
// passed to a suite macro. The first pairs a message's text form with its hex bytes and a flag
// that is false where a required field is absent. The second starts from bytes as a peer might
// send them and gives the text, the bytes written back and the completeness. The third puts an
// invalid byte into string fields. Types are given by name as strings, so a renamed message has to
// be renamed in the rows too.
const WireCase kConnStatusCases[] = {
    {"SubMediaConnStatusReq", "SubMediaConnStatusReq",
     "cmd { cmd_id: MEDIA_SUBMEDIACONNSTATUS_REQ } sub_type: 1",
     "0A 04 08 99 83 19 10 01", true},
    {"SubMediaConnStatusReqExtInfo", "SubMediaConnStatusReq",
     R"(cmd { cmd_id: MEDIA_SUBMEDIACONNSTATUS_REQ } sub_type: 1
        ext_info: "A")",
     "0A 04 08 99 83 19 10 01 8A 02 01 41", true},
    {"SubMediaConnStatusReqZeroAndEmpty", "SubMediaConnStatusReq",
     R"(cmd { cmd_id: MEDIA_SUBMEDIACONNSTATUS_REQ } sub_type: 0 ext_info: "")",
     "0A 04 08 99 83 19 10 00 8A 02 00", true},
    {"SubMediaConnStatusReqNegative", "SubMediaConnStatusReq",
     "cmd { cmd_id: MEDIA_SUBMEDIACONNSTATUS_REQ } sub_type: -1",
     "0A 04 08 99 83 19 10 FF FF FF FF FF FF FF FF FF 01", true},
    {"SubMediaConnStatusReqWithoutSubType", "SubMediaConnStatusReq",
     R"(cmd { cmd_id: MEDIA_SUBMEDIACONNSTATUS_REQ } ext_info: "A")",
     "0A 04 08 99 83 19 8A 02 01 41", false},

    // The two header-only responses read one another's bytes.
    {"SubMediaConnStatusRsp", "SubMediaConnStatusRsp",
     "cmd { cmd_id: MEDIA_SUBMEDIACONNSTATUS_RSP }", "0A 04 08 9A 83 19", true},
    {"SubMediaConnStatusRspBytesAsReportRsp", "ReportMediaConnStatusRsp",
     "cmd { cmd_id: MEDIA_SUBMEDIACONNSTATUS_RSP }", "0A 04 08 9A 83 19", true},
    {"ReportMediaConnStatusRsp", "ReportMediaConnStatusRsp",
     "cmd { cmd_id: MEDIA_REPORTMEDIACONNSTATUS_RSP }", "0A 04 08 EA 81 02",
     true},
    {"ReportMediaConnStatusRspBytesAsSubRsp", "SubMediaConnStatusRsp",
     "cmd { cmd_id: MEDIA_REPORTMEDIACONNSTATUS_RSP }", "0A 04 08 EA 81 02",
     true},

    {"ReportMediaConnStatusReq", "ReportMediaConnStatusReq",
     R"(cmd { cmd_id: MEDIA_REPORTMEDIACONNSTATUS_REQ } media_index: "A"
        conn_status: 1)",
     "0A 04 08 E9 81 02 12 01 41 18 01", true},
    {"ReportMediaConnStatusReqExtInfo", "ReportMediaConnStatusReq",
     R"(cmd { cmd_id: MEDIA_REPORTMEDIACONNSTATUS_REQ } media_index: "A"
        conn_status: 1 ext_info: "B")",
     "0A 04 08 E9 81 02 12 01 41 18 01 8A 02 01 42", true},
    {"ReportMediaConnStatusReqEmptyAndNegative", "ReportMediaConnStatusReq",
     R"(cmd { cmd_id: MEDIA_REPORTMEDIACONNSTATUS_REQ } media_index: ""
        conn_status: -1)",
     "0A 04 08 E9 81 02 12 00 18 FF FF FF FF FF FF FF FF FF 01", true},
    {"ReportMediaConnStatusReqWithoutConnStatus", "ReportMediaConnStatusReq",
     R"(cmd { cmd_id: MEDIA_REPORTMEDIACONNSTATUS_REQ } media_index: "A")",
     "0A 04 08 E9 81 02 12 01 41", false},
};
// A tag is the field number times 8 plus the wire type, so ext_info at 33 gives 33 * 8 + 2 = 266,
// written as 8A 02. A set field is written whatever its value, which is why sub_type 0 still takes
// 10 00 and an empty ext_info 8A 02 00. A value of -1 is sign-extended to 64 bits first and fills
// ten bytes.
VORN_WIRE_CASE_SUITE(ConnStatusWire, kConnStatusCases);

// The first flag is about reading the bytes and the last about completeness, so a row can have
// true and then false. A field with the wrong wire type is kept as unknown and written after the
// known ones: 1A 01 01 arrives before media_index and leaves after it, while the required
// conn_status stays unset.
const ReceivedCase kConnStatusReceived[] = {
    // ext_info as a varint: unknown, and the report stays complete.
    {"ReportMediaConnStatusReqExtInfoAsVarint", "ReportMediaConnStatusReq",
     "0A 04 08 E9 81 02 12 01 41 18 01 88 02 05", true,
     R"(cmd { cmd_id: MEDIA_REPORTMEDIACONNSTATUS_REQ } media_index: "A"
        conn_status: 1)",
     "0A 04 08 E9 81 02 12 01 41 18 01 88 02 05", true},
    // A report read as a subscription: field 2 has the wrong wire type there
    // and field 3 is not declared.
    {"ReportBytesAsSubMediaConnStatusReq", "SubMediaConnStatusReq",
     "0A 04 08 E9 81 02 12 01 41 18 01", true,
     "cmd { cmd_id: MEDIA_REPORTMEDIACONNSTATUS_REQ }",
     "0A 04 08 E9 81 02 12 01 41 18 01", false},
    {"SubMediaConnStatusReqSubTypeDelimited", "SubMediaConnStatusReq",
     "0A 04 08 99 83 19 12 01 01", true,
     "cmd { cmd_id: MEDIA_SUBMEDIACONNSTATUS_REQ }",
     "0A 04 08 99 83 19 12 01 01", false},
    {"ReportMediaConnStatusReqStatusDelimited", "ReportMediaConnStatusReq",
     "0A 04 08 E9 81 02 1A 01 01 12 01 41", true,
     R"(cmd { cmd_id: MEDIA_REPORTMEDIACONNSTATUS_REQ } media_index: "A")",
     "0A 04 08 E9 81 02 12 01 41 1A 01 01", false},
};
VORN_RECEIVED_CASE_SUITE(ConnStatusReceived, kConnStatusReceived);

// The raw string keeps \377 as four characters, and the text format parser turns them into the
// byte FF, which cannot occur in UTF-8. The last column is the full name of the field that holds
// it, package included.
const Utf8Case kConnStatusUtf8[] = {
    {"SubExtInfo", "SubMediaConnStatusReq", R"(ext_info: "a\377b")",
     "vorn.SubMediaConnStatusReq.ext_info"},
    {"MediaIndex", "ReportMediaConnStatusReq", R"(media_index: "a\377b")",
     "vorn.ReportMediaConnStatusReq.media_index"},
    {"ReportExtInfo", "ReportMediaConnStatusReq", R"(ext_info: "a\377b")",
     "vorn.ReportMediaConnStatusReq.ext_info"},
};
VORN_UTF8_CASE_SUITE(ConnStatusUtf8, kConnStatusUtf8);

}  // namespace
