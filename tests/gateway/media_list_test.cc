// Media gateway lists: MediaInfo and the list loading and query messages.
#include <gtest/gtest.h>

#include "device.pb.h"
#include "received_cases.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace {

using vorn::testing::Hex;
using vorn::testing::ReceivedCase;
using vorn::testing::Utf8Case;
using vorn::testing::WireCase;

// Checks MediaInfo alone and inside the two messages that carry a list of it, InputMediaListReq
// and QueryMediaListRsp. Both hold the list at the same number, so an element has the same bytes
// and tag in either, and a missing required field in one element makes the whole message
// incomplete. The tables cover encoding, unusual input and invalid text. The test at the end uses
// the generated classes to copy an element from one list to the other and to merge two lists.
const WireCase kMediaListCases[] = {
    {"MediaInfo", "MediaInfo",
     R"(media_index: "A" media_ip: "B" media_port: 554)",
     "0A 01 41 12 01 42 18 AA 04", true},
    {"MediaInfoEmptyExtInfo", "MediaInfo",
     R"(media_index: "A" media_ip: "B" media_port: 554 ext_info: "")",
     "0A 01 41 12 01 42 18 AA 04 8A 02 00", true},
    // The address is text and never looked at.
    {"MediaInfoEmptyIpZeroPort", "MediaInfo",
     R"(media_index: "" media_ip: "" media_port: 0)", "0A 00 12 00 18 00",
     true},
    {"MediaInfoNegativePort", "MediaInfo",
     R"(media_index: "A" media_ip: "not an address" media_port: -1)",
     "0A 01 41 12 0E 6E 6F 74 20 61 6E 20 61 64 64 72 65 73 73 "
     "18 FF FF FF FF FF FF FF FF FF 01",
     true},
    {"MediaInfoWithoutPort", "MediaInfo", R"(media_index: "A" media_ip: "B")",
     "0A 01 41 12 01 42", false},

    {"InputMediaListReqEmptyList", "InputMediaListReq",
     "cmd { cmd_id: MEDIA_INPUTMEDIALIST_REQ } input_type: 0",
     "0A 04 08 91 83 19 10 00", true},
    {"InputMediaListReqWithoutInputType", "InputMediaListReq",
     R"(cmd { cmd_id: MEDIA_INPUTMEDIALIST_REQ }
        media_info { media_index: "A" media_ip: "B" media_port: 554 })",
     "0A 04 08 91 83 19 8A 04 09 0A 01 41 12 01 42 18 AA 04", false},
    {"InputMediaListReqNegativeInputType", "InputMediaListReq",
     "cmd { cmd_id: MEDIA_INPUTMEDIALIST_REQ } input_type: -1",
     "0A 04 08 91 83 19 10 FF FF FF FF FF FF FF FF FF 01", true},
    // An element is encoded alike in both lists.
    {"InputMediaListReqOneElement", "InputMediaListReq",
     R"(cmd { cmd_id: MEDIA_INPUTMEDIALIST_REQ } input_type: 1
        media_info { media_index: "A" media_ip: "B" media_port: 554 })",
     "0A 04 08 91 83 19 10 01 8A 04 09 0A 01 41 12 01 42 18 AA 04", true},
    {"InputMediaListReqElementWithoutPort", "InputMediaListReq",
     R"(cmd { cmd_id: MEDIA_INPUTMEDIALIST_REQ } input_type: 1
        media_info { media_index: "A" media_ip: "B" media_port: 554 }
        media_info { media_index: "C" media_ip: "D" })",
     "0A 04 08 91 83 19 10 01 8A 04 09 0A 01 41 12 01 42 18 AA 04 "
     "8A 04 06 0A 01 43 12 01 44",
     false},
    {"InputMediaListRsp", "InputMediaListRsp",
     "cmd { cmd_id: MEDIA_INPUTMEDIALIST_RSP }", "0A 04 08 92 83 19", true},

    {"QueryMediaListReq", "QueryMediaListReq",
     "cmd { cmd_id: MEDIA_QUERYMEDIALIST_REQ }", "0A 04 08 93 83 19", true},
    {"QueryMediaListReqBytesAsInputMediaListRsp", "InputMediaListRsp",
     "cmd { cmd_id: MEDIA_QUERYMEDIALIST_REQ }", "0A 04 08 93 83 19", true},
    {"QueryMediaListRsp", "QueryMediaListRsp",
     R"(cmd { cmd_id: MEDIA_QUERYMEDIALIST_RSP }
        media_info { media_index: "A" media_ip: "B" media_port: 554 })",
     "0A 04 08 94 83 19 8A 04 09 0A 01 41 12 01 42 18 AA 04", true},
    {"QueryMediaListRspEmptyList", "QueryMediaListRsp",
     "cmd { cmd_id: MEDIA_QUERYMEDIALIST_RSP }", "0A 04 08 94 83 19", true},
    {"QueryMediaListRspEqualElements", "QueryMediaListRsp",
     R"(cmd { cmd_id: MEDIA_QUERYMEDIALIST_RSP }
        media_info { media_index: "A" media_ip: "B" media_port: 1 }
        media_info { media_index: "A" media_ip: "B" media_port: 1 })",
     "0A 04 08 94 83 19 8A 04 08 0A 01 41 12 01 42 18 01 "
     "8A 04 08 0A 01 41 12 01 42 18 01",
     true},
    {"QueryMediaListRspElementWithoutIp", "QueryMediaListRsp",
     R"(cmd { cmd_id: MEDIA_QUERYMEDIALIST_RSP }
        media_info { media_index: "A" media_port: 1 })",
     "0A 04 08 94 83 19 8A 04 05 0A 01 41 18 01", false},
};
// Port 554 becomes AA 04, since 42 + 4 * 128 = 554, and an element with one-letter strings is then
// 3 + 3 + 3 = 9 bytes long, the 09 after 8A 04. With port 1 the length drops to 08. Nothing checks
// the range of a port, so 0 and -1 pass, and equal elements are kept as two entries.
VORN_WIRE_CASE_SUITE(MediaListWire, kMediaListCases);

// Elements that arrive on both sides of the header and input_type end up in one list, in order of
// arrival, and are written together after the other fields. A sender therefore need not keep them
// adjacent.
const ReceivedCase kMediaListReceived[] = {
    {"InputMediaListReqElementsAroundFields", "InputMediaListReq",
     "8A 04 07 0A 01 41 12 00 18 01 0A 04 08 91 83 19 "
     "8A 04 07 0A 01 42 12 00 18 02 10 00",
     true,
     R"(cmd { cmd_id: MEDIA_INPUTMEDIALIST_REQ } input_type: 0
        media_info { media_index: "A" media_ip: "" media_port: 1 }
        media_info { media_index: "B" media_ip: "" media_port: 2 })",
     "0A 04 08 91 83 19 10 00 8A 04 07 0A 01 41 12 00 18 01 "
     "8A 04 07 0A 01 42 12 00 18 02",
     true},
    // A number MediaInfo does not declare stays with the element.
    {"QueryMediaListRspElementUnknownField", "QueryMediaListRsp",
     "0A 04 08 94 83 19 8A 04 09 0A 01 41 12 00 18 01 20 07", true,
     R"(cmd { cmd_id: MEDIA_QUERYMEDIALIST_RSP }
        media_info { media_index: "A" media_ip: "" media_port: 1 })",
     "0A 04 08 94 83 19 8A 04 09 0A 01 41 12 00 18 01 20 07", true},
    {"QueryMediaListRspElementAsVarint", "QueryMediaListRsp",
     "0A 04 08 94 83 19 88 04 01", true,
     "cmd { cmd_id: MEDIA_QUERYMEDIALIST_RSP }", "0A 04 08 94 83 19 88 04 01",
     true},
    {"QueryMediaListRspPortDelimited", "QueryMediaListRsp",
     "0A 04 08 94 83 19 8A 04 08 0A 01 41 12 00 1A 01 31", true,
     R"(cmd { cmd_id: MEDIA_QUERYMEDIALIST_RSP }
        media_info { media_index: "A" media_ip: "" })",
     "0A 04 08 94 83 19 8A 04 08 0A 01 41 12 00 1A 01 31", false},
    {"InputMediaListReqInputTypeDelimited", "InputMediaListReq",
     "0A 04 08 91 83 19 12 01 31", true,
     "cmd { cmd_id: MEDIA_INPUTMEDIALIST_REQ }", "0A 04 08 91 83 19 12 01 31",
     false},
    {"QueryMediaListRspElementPastTheEnd", "QueryMediaListRsp",
     "0A 04 08 94 83 19 8A 04 07 0A 01 41 12 00 18 01 8A 04 20 0A 01 42", false,
     R"(cmd { cmd_id: MEDIA_QUERYMEDIALIST_RSP }
        media_info { media_index: "A" media_ip: "" media_port: 1 }
        media_info { media_index: "B" })",
     "", false},
};
// An unknown field inside an element counts towards the element's length: 7 bytes of known fields
// and 20 07 give 09. In the row that runs past the end, the second element claims 32 bytes (20)
// but only 3 follow, so reading fails. The first element and the media_index "B" already read stay
// in the message, which means a caller has to look at the parse result and not at the contents.
VORN_RECEIVED_CASE_SUITE(MediaListReceived, kMediaListReceived);

// The name reported is that of the type which declares the field, so media_ip inside
// QueryMediaListRsp and ext_info inside InputMediaListReq both appear under MediaInfo.
const Utf8Case kMediaListUtf8[] = {
    {"MediaIndex", "MediaInfo", R"(media_index: "a\377b")",
     "vorn.MediaInfo.media_index"},
    {"MediaIp", "QueryMediaListRsp", R"(media_info { media_ip: "a\377b" })",
     "vorn.MediaInfo.media_ip"},
    {"ExtInfo", "InputMediaListReq", R"(media_info { ext_info: "a\377b" })",
     "vorn.MediaInfo.ext_info"},
};
VORN_UTF8_CASE_SUITE(MediaListUtf8, kMediaListUtf8);

// Builds one complete element in a request, copies it into a response and into a second request,
// and compares serialised bytes at each stage. The merge at the end relies on the copy made before
// it, because the target must already hold an element to show that lists are appended and not
// replaced.
TEST(MediaInfoList, ElementsMoveBetweenListsAndMergeInOrder) {
  vorn::InputMediaListReq input;
  input.mutable_cmd()->set_cmd_id(vorn::MEDIA_INPUTMEDIALIST_REQ);
  input.set_input_type(3);
  // The pointer belongs to the request and must not be deleted. All four fields are set, so the
  // comparisons below cover the optional ext_info as well as the required ones.
  auto* a = input.add_media_info();
  a->set_media_index("A");
  a->set_media_ip("10.0.0.1");
  a->set_media_port(554);
  a->set_ext_info("x");

  vorn::QueryMediaListRsp query;
  query.mutable_cmd()->set_cmd_id(vorn::MEDIA_QUERYMEDIALIST_RSP);
  // CopyFrom makes a deep copy, so the response owns its element and shares nothing with the
  // request.
  query.add_media_info()->CopyFrom(input.media_info(0));
  EXPECT_EQ(query.media_info(0).SerializeAsString(),
            input.media_info(0).SerializeAsString());
  // Each list ends with the same element bytes after its own fields.
  const std::string element = input.media_info(0).SerializeAsString();
  const std::string in_input = input.SerializeAsString();
  const std::string in_query = query.SerializeAsString();
  // The tail comparison holds because the list has the highest number of the fields set here,
  // contains one element and is followed by no unknown fields. The bytes in front differ between
  // the two messages, as only the request has input_type. A second element or a field numbered
  // above 65 would break the check.
  EXPECT_EQ(in_input.substr(in_input.size() - element.size()), element);
  EXPECT_EQ(in_query.substr(in_query.size() - element.size()), element);

  vorn::InputMediaListReq target;
  // The target starts with one element and neither cmd nor input_type, so it is incomplete until
  // the merge supplies both.
  target.add_media_info()->CopyFrom(input.media_info(0));
  // Merging copies the singular fields that are set in the source and appends its list entries to
  // those of the target, giving 1 + 1 = 2 elements with the target's own one first.
  target.MergeFrom(input);
  EXPECT_EQ(target.input_type(), 3);
  // An assertion that ends the test is needed here, since the lines below index elements 0 and 1.
  ASSERT_EQ(target.media_info_size(), 2);
  EXPECT_EQ(Hex(target.media_info(0).SerializeAsString()), Hex(element));
  EXPECT_EQ(Hex(target.media_info(1).SerializeAsString()), Hex(element));
  EXPECT_TRUE(target.IsInitialized());

  // Completeness is checked down into each element. Clearing one required field in the second
  // makes the request incomplete, while the first, a separate copy, still passes on its own.
  target.mutable_media_info(1)->clear_media_index();
  EXPECT_FALSE(target.IsInitialized());
  EXPECT_TRUE(target.media_info(0).IsInitialized());
}

}  // namespace
