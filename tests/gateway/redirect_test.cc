// Stream address redirection.
#include <gtest/gtest.h>

#include "device.pb.h"
#include "received_cases.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace {

using vorn::testing::ReceivedCase;
using vorn::testing::Utf8Case;
using vorn::testing::WireCase;

// Checks the request that asks for a redirected stream address and the response that returns it.
// In the request the header and fields 2 to 7 are required and only ext_info is optional; in the
// response both the header and redirect_url are required. Required means set, so empty strings and
// zeros satisfy it, and the rows show both sides of that line. Further tables cover input with
// wrong types or unknown numbers, and invalid text in each string field.
const WireCase kRedirectCases[] = {
    // Complete without ext_info: the bytes end with field 7.
    {"RedirectUrlReq", "RedirectUrlReq",
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_REQ } res_index: "r" stream_info: "s"
        token: "t" cuid: 1 user_right: 2 opt_type: 3)",
     "0A 04 08 95 83 19 12 01 72 1A 01 73 22 01 74 28 01 30 02 38 03", true},
    {"RedirectUrlReqEmptyExtInfo", "RedirectUrlReq",
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_REQ } res_index: "r" stream_info: "s"
        token: "t" cuid: 1 user_right: 2 opt_type: 3 ext_info: "")",
     "0A 04 08 95 83 19 12 01 72 1A 01 73 22 01 74 28 01 30 02 38 03 8A 02 00",
     true},
    {"RedirectUrlReqEmptyTokenZeroNumbers", "RedirectUrlReq",
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_REQ } res_index: "" stream_info: ""
        token: "" cuid: 0 user_right: 0 opt_type: 0)",
     "0A 04 08 95 83 19 12 00 1A 00 22 00 28 00 30 00 38 00", true},
    {"RedirectUrlReqWithoutToken", "RedirectUrlReq",
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_REQ } res_index: "r" stream_info: "s"
        cuid: 1 user_right: 2 opt_type: 3 ext_info: "e")",
     "0A 04 08 95 83 19 12 01 72 1A 01 73 28 01 30 02 38 03 8A 02 01 65",
     false},
    {"RedirectUrlReqWithoutOptType", "RedirectUrlReq",
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_REQ } res_index: "r" stream_info: "s"
        token: "t" cuid: 1 user_right: 2)",
     "0A 04 08 95 83 19 12 01 72 1A 01 73 22 01 74 28 01 30 02", false},
    {"RedirectUrlReqNegativeCuid", "RedirectUrlReq",
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_REQ } res_index: "r" stream_info: "s"
        token: "t" cuid: -1 user_right: 2 opt_type: 3)",
     "0A 04 08 95 83 19 12 01 72 1A 01 73 22 01 74 "
     "28 FF FF FF FF FF FF FF FF FF 01 30 02 38 03",
     true},

    {"RedirectUrlRsp", "RedirectUrlRsp",
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_RSP } redirect_url: "u")",
     "0A 04 08 96 83 19 12 01 75", true},
    {"RedirectUrlRspEmptyUrl", "RedirectUrlRsp",
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_RSP } redirect_url: "")",
     "0A 04 08 96 83 19 12 00", true},
    {"RedirectUrlRspHeaderOnly", "RedirectUrlRsp",
     "cmd { cmd_id: MEDIA_REDIRECTURL_RSP }", "0A 04 08 96 83 19", false},
};
// A missing field leaves no gap or marker in the bytes: without the token, 1A 01 73 is followed
// directly by 28 01. The reader can tell only from the tags, which is why these rows differ from
// complete ones in the flag. An empty token still writes 22 00 and counts as present.
VORN_WIRE_CASE_SUITE(RedirectWire, kRedirectCases);

// The tag 2A is number 5 with a length, where cuid is expected as a varint under 28. The content
// 31 is the character 1, but it is not turned into a number, so the required cuid stays unset and
// the bytes move to the end.
const ReceivedCase kRedirectReceived[] = {
    {"RedirectUrlReqCuidDelimited", "RedirectUrlReq",
     "0A 04 08 95 83 19 12 01 72 1A 01 73 22 01 74 2A 01 31 30 02 38 03", true,
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_REQ } res_index: "r" stream_info: "s"
        token: "t" user_right: 2 opt_type: 3)",
     "0A 04 08 95 83 19 12 01 72 1A 01 73 22 01 74 30 02 38 03 2A 01 31",
     false},
    // Numbers 8 to 32 are not declared.
    {"RedirectUrlReqField8", "RedirectUrlReq",
     "0A 04 08 95 83 19 40 09 12 01 72 1A 01 73 22 01 74 28 01 30 02 38 03",
     true,
     R"(cmd { cmd_id: MEDIA_REDIRECTURL_REQ } res_index: "r" stream_info: "s"
        token: "t" cuid: 1 user_right: 2 opt_type: 3)",
     "0A 04 08 95 83 19 12 01 72 1A 01 73 22 01 74 28 01 30 02 38 03 40 09",
     true},
    {"RedirectUrlRspUndefinedCmdId", "RedirectUrlRsp",
     "0A 03 08 E7 07 12 01 75", true, R"(cmd {} redirect_url: "u")",
     "0A 03 08 E7 07 12 01 75", false},
};
// The bytes E7 07 are 103 + 7 * 128 = 999, which the enum does not define. Such a value is not
// stored in cmd_id but kept among the unknown fields of the header, so the header prints as empty,
// the message is incomplete, and the original bytes are still written back inside the header.
VORN_RECEIVED_CASE_SUITE(RedirectReceived, kRedirectReceived);

// The token, like any string, is logged by name only.
const Utf8Case kRedirectUtf8[] = {
    {"ResIndex", "RedirectUrlReq", R"(res_index: "a\377b")",
     "vorn.RedirectUrlReq.res_index"},
    {"StreamInfo", "RedirectUrlReq", R"(stream_info: "a\377b")",
     "vorn.RedirectUrlReq.stream_info"},
    {"Token", "RedirectUrlReq", R"(token: "a\377b")",
     "vorn.RedirectUrlReq.token"},
    {"ExtInfo", "RedirectUrlReq", R"(ext_info: "a\377b")",
     "vorn.RedirectUrlReq.ext_info"},
    {"RedirectUrl", "RedirectUrlRsp", R"(redirect_url: "a\377b")",
     "vorn.RedirectUrlRsp.redirect_url"},
};
// Each string field of the two messages has its own row. The escape \377 becomes the byte FF when
// the text is parsed, and a row sets just that one field, leaving the required ones out.
VORN_UTF8_CASE_SUITE(RedirectUtf8, kRedirectUtf8);

}  // namespace
