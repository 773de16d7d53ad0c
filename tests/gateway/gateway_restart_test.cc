// Media gateway restart: the request's list at number 32 and the results.
#include <gtest/gtest.h>

#include "device.pb.h"
#include "received_cases.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace {

using vorn::testing::ReceivedCase;
using vorn::testing::Utf8Case;
using vorn::testing::WireCase;

// Covers the two repeated fields of a gateway restart: the plain strings of the request and the
// result entries of the response. A repeated field has no presence of its own, so an empty list
// leaves a message complete, but a result entry without its required operate_result makes the
// whole response incomplete. The tables check encoding, then reading and rewriting of unusual
// input, then invalid text.
const WireCase kGatewayRestartCases[] = {
    // Each entry of the list at 32 takes the tag 82 02.
    {"RestartMediaGateReq", "RestartMediaGateReq",
     R"(cmd { cmd_id: MEDIA_RESTART_REQ } media_index: "g1" media_index: "g2")",
     "0A 04 08 9B 83 19 82 02 02 67 31 82 02 02 67 32", true},
    {"RestartMediaGateReqEmptyList", "RestartMediaGateReq",
     "cmd { cmd_id: MEDIA_RESTART_REQ }", "0A 04 08 9B 83 19", true},
    {"RestartMediaGateReqEmptyEntry", "RestartMediaGateReq",
     R"(cmd { cmd_id: MEDIA_RESTART_REQ } media_index: "" media_index: "g1")",
     "0A 04 08 9B 83 19 82 02 00 82 02 02 67 31", true},
    {"RestartMediaGateReqWithoutHeader", "RestartMediaGateReq",
     R"(media_index: "g1")", "82 02 02 67 31", false},

    {"RestartMediaGateRsp", "RestartMediaGateRsp",
     R"(cmd { cmd_id: MEDIA_RESTART_RSP }
        opt_rslt { operate_index: "g1" operate_result: 0 })",
     "0A 04 08 9C 83 19 8A 04 06 0A 02 67 31 10 00", true},
    {"RestartMediaGateRspEntryWithoutResult", "RestartMediaGateRsp",
     R"(cmd { cmd_id: MEDIA_RESTART_RSP } opt_rslt { operate_index: "g1" })",
     "0A 04 08 9C 83 19 8A 04 04 0A 02 67 31", false},
    // The library does not relate the results to the request's list.
    {"RestartMediaGateRspEntriesAnyOrder", "RestartMediaGateRsp",
     R"(cmd { cmd_id: MEDIA_RESTART_RSP }
        opt_rslt { operate_index: "g2" operate_result: 1 }
        opt_rslt { operate_index: "g1" operate_result: 0 }
        opt_rslt { operate_index: "g9" operate_result: -1 })",
     "0A 04 08 9C 83 19 8A 04 06 0A 02 67 32 10 01 8A 04 06 0A 02 67 31 10 00 "
     "8A 04 0F 0A 02 67 39 10 FF FF FF FF FF FF FF FF FF 01",
     true},
};
// The length before a result entry counts its own bytes only. The entry for g9 has 4 bytes of
// operate_index, 1 tag byte and 10 bytes for -1, so its length is 15, or 0F, where the entries
// with a one-byte result have 06.
VORN_WIRE_CASE_SUITE(GatewayRestartWire, kGatewayRestartCases);

// List entries keep the order of arrival even when the header comes between them: g2, header, g1
// is written back as header, g2, g1. Only the position of the header changes, because known fields
// go out by number.
const ReceivedCase kGatewayRestartReceived[] = {
    {"RestartMediaGateReqHeaderMidList", "RestartMediaGateReq",
     "82 02 02 67 32 0A 04 08 9B 83 19 82 02 02 67 31", true,
     R"(cmd { cmd_id: MEDIA_RESTART_REQ } media_index: "g2" media_index: "g1")",
     "0A 04 08 9B 83 19 82 02 02 67 32 82 02 02 67 31", true},
    // Numbers 2 to 31 are not declared; an entry as a varint adds nothing.
    {"RestartMediaGateReqField2And31", "RestartMediaGateReq",
     "0A 04 08 9B 83 19 12 01 78 FA 01 01 79 82 02 02 67 31", true,
     R"(cmd { cmd_id: MEDIA_RESTART_REQ } media_index: "g1")",
     "0A 04 08 9B 83 19 82 02 02 67 31 12 01 78 FA 01 01 79", true},
    {"RestartMediaGateReqEntryAsVarint", "RestartMediaGateReq",
     "0A 04 08 9B 83 19 80 02 01", true, "cmd { cmd_id: MEDIA_RESTART_REQ }",
     "0A 04 08 9B 83 19 80 02 01", true},
    {"RestartMediaGateRspField32", "RestartMediaGateRsp",
     "0A 04 08 9C 83 19 82 02 02 67 31", true,
     "cmd { cmd_id: MEDIA_RESTART_RSP }", "0A 04 08 9C 83 19 82 02 02 67 31",
     true},
};
// The tag FA 01 is 122 + 128 = 250, which is 31 * 8 + 2, the last number before the list. The
// response does not declare 32, so the bytes that are a list entry in the request are only an
// unknown field there.
VORN_RECEIVED_CASE_SUITE(GatewayRestartReceived, kGatewayRestartReceived);

// The first list entry is valid and the second is not, so a check that stopped after one entry
// would miss it. The expected name has no index, and for a nested entry it starts with the entry's
// own type, OperateResult, not with the response.
const Utf8Case kGatewayRestartUtf8[] = {
    {"MediaIndex", "RestartMediaGateReq",
     R"(media_index: "g1" media_index: "a\377b")",
     "vorn.RestartMediaGateReq.media_index"},
    {"OperateIndex", "RestartMediaGateRsp",
     R"(opt_rslt { operate_index: "a\377b" operate_result: 0 })",
     "vorn.OperateResult.operate_index"},
};
VORN_UTF8_CASE_SUITE(GatewayRestartUtf8, kGatewayRestartUtf8);

}  // namespace
