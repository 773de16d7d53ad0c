// Order transfer to a device.
#include <gtest/gtest.h>

#include "device.pb.h"
#include "received_cases.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace {

using vorn::testing::ReceivedCase;
using vorn::testing::Utf8Case;
using vorn::testing::WireCase;

// Checks the message that hands an order to a device and its response. The request needs its
// header, dev_index and trans_info, while the response needs only its header, as trans_rslt_desc
// is optional. Tables cover the encoding, input with unknown or wrongly typed fields, and invalid
// text. The final test merges responses to show which values a merge replaces and which it leaves
// alone.
const WireCase kOrderCases[] = {
    {"OrderTransReq", "OrderTransReq",
     R"(cmd { cmd_id: DEVICE_ORDERTRANS_REQ } dev_index: "d" trans_info: "o")",
     "0A 04 08 D1 A5 01 12 01 64 1A 01 6F", true},
    {"OrderTransReqEmptyTransInfo", "OrderTransReq",
     R"(cmd { cmd_id: DEVICE_ORDERTRANS_REQ } dev_index: "d" trans_info: "")",
     "0A 04 08 D1 A5 01 12 01 64 1A 00", true},
    {"OrderTransReqWithoutTransInfo", "OrderTransReq",
     R"(cmd { cmd_id: DEVICE_ORDERTRANS_REQ } dev_index: "d")",
     "0A 04 08 D1 A5 01 12 01 64", false},
    {"OrderTransReqWithoutDevIndex", "OrderTransReq",
     R"(cmd { cmd_id: DEVICE_ORDERTRANS_REQ } trans_info: "o")",
     "0A 04 08 D1 A5 01 1A 01 6F", false},
    {"OrderTransReqWithoutHeader", "OrderTransReq",
     R"(dev_index: "d" trans_info: "o")", "12 01 64 1A 01 6F", false},
    {"OrderTransRsp", "OrderTransRsp",
     R"(cmd { cmd_id: DEVICE_ORDERTRANS_RSP } trans_rslt_desc: "ok")",
     "0A 04 08 D2 A5 01 8A 02 02 6F 6B", true},
    {"OrderTransRspHeaderOnly", "OrderTransRsp",
     "cmd { cmd_id: DEVICE_ORDERTRANS_RSP }", "0A 04 08 D2 A5 01", true},
};
// The request's cmd_id is written as D1 A5 01, which is 81 + 37 * 128 + 1 * 16384 = 21201. With
// its tag 08 that makes 4 bytes, the length after 0A. An empty trans_info takes 1A 00 and is
// complete, unlike one that is absent.
VORN_WIRE_CASE_SUITE(OrderWire, kOrderCases);

// The same mistake, a string sent as a varint, has two outcomes. The description is optional, so
// the response stays complete without it, while trans_info is required and its request does not.
// The stray bytes are kept in both cases.
const ReceivedCase kOrderReceived[] = {
    // OrderTransRsp has no field 2: kept, written after trans_rslt_desc.
    {"OrderTransRspField2", "OrderTransRsp",
     "0A 04 08 D2 A5 01 12 01 7A 8A 02 02 6F 6B", true,
     R"(cmd { cmd_id: DEVICE_ORDERTRANS_RSP } trans_rslt_desc: "ok")",
     "0A 04 08 D2 A5 01 8A 02 02 6F 6B 12 01 7A", true},
    {"OrderTransRspDescAsVarint", "OrderTransRsp", "0A 04 08 D2 A5 01 88 02 01",
     true, "cmd { cmd_id: DEVICE_ORDERTRANS_RSP }",
     "0A 04 08 D2 A5 01 88 02 01", true},
    {"OrderTransReqTransInfoAsVarint", "OrderTransReq",
     "0A 04 08 D1 A5 01 12 01 64 18 01", true,
     R"(cmd { cmd_id: DEVICE_ORDERTRANS_REQ } dev_index: "d")",
     "0A 04 08 D1 A5 01 12 01 64 18 01", false},
};
VORN_RECEIVED_CASE_SUITE(OrderReceived, kOrderReceived);

const Utf8Case kOrderUtf8[] = {
    {"DevIndex", "OrderTransReq", R"(dev_index: "a\377b")",
     "vorn.OrderTransReq.dev_index"},
    {"TransInfo", "OrderTransReq", R"(trans_info: "a\377b")",
     "vorn.OrderTransReq.trans_info"},
    {"TransRsltDesc", "OrderTransRsp", R"(trans_rslt_desc: "a\377b")",
     "vorn.OrderTransRsp.trans_rslt_desc"},
};
VORN_UTF8_CASE_SUITE(OrderUtf8, kOrderUtf8);

// Merges two partial responses into a complete one, first without a description and then with an
// empty one. Each merge works on the result of the one before, so the order of the steps matters.
TEST(OrderTransRsp, MergeReplacesASetDescriptionOnly) {
  vorn::OrderTransRsp target;
  target.mutable_cmd()->set_cmd_id(vorn::DEVICE_ORDERTRANS_RSP);
  target.set_trans_rslt_desc("first");

  vorn::OrderTransRsp without;
  // Only result_code is set in this header. The source is incomplete without a cmd_id, which
  // MergeFrom does not mind.
  without.mutable_cmd()->set_result_code(-1);
  // A nested message is merged field by field and not replaced, so the target takes over the
  // result_code of -1 and keeps its own cmd_id.
  target.MergeFrom(without);
  EXPECT_EQ(target.trans_rslt_desc(), "first");
  EXPECT_EQ(target.cmd().cmd_id(), vorn::DEVICE_ORDERTRANS_RSP);
  EXPECT_EQ(target.cmd().result_code(), -1);

  vorn::OrderTransRsp with;
  // Setting an empty string marks the field as present, so the merge overwrites "first" with it.
  // Left unset, it would have kept "first", as in the merge above.
  with.set_trans_rslt_desc("");
  target.MergeFrom(with);
  EXPECT_TRUE(target.has_trans_rslt_desc());
  EXPECT_EQ(target.trans_rslt_desc(), "");
  // The last source had no header, so the target is still complete through the cmd_id set at the
  // start.
  EXPECT_TRUE(target.IsInitialized());
}

}  // namespace
