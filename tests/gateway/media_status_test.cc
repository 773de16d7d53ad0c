// Media gateway status: the query, its response and the NetFlow entries.
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "received_cases.h"
#include "utf8_cases.h"
#include "wire_case.h"

namespace {

using google::protobuf::FieldDescriptor;
using vorn::testing::Hex;
using vorn::testing::ReceivedCase;
using vorn::testing::Utf8Case;
using vorn::testing::WireCase;

// Checks the status query, its response and the NetFlow entries listed in it. The response is the
// case to watch, because its declaration order and its number order differ: serialising goes by
// number, while descriptor indexes go by declaration. The tables fix the bytes, the handling of
// unusual input and the names reported for invalid text. The last test fills a response through
// reflection alone and expects the same bytes as the first response row.
const WireCase kMediaStatusCases[] = {
    {"QueryMediaStatusReq", "QueryMediaStatusReq",
     R"(cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_REQ } media_index: "g")",
     "0A 04 08 97 83 19 12 01 67", true},
    {"QueryMediaStatusReqWithoutMediaIndex", "QueryMediaStatusReq",
     "cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_REQ }", "0A 04 08 97 83 19", false},

    // ext_info (33) is declared after the list (65) but written before it.
    {"QueryMediaStatusRsp", "QueryMediaStatusRsp",
     R"(cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_RSP } stream_out: 1 stream_in: 2
        cpu_percent: 3 memory_used: 4 net_flow { net_flow: 100 }
        ext_info: "x")",
     "0A 04 08 98 83 19 18 01 20 02 28 03 30 04 8A 02 01 78 8A 04 02 10 64",
     true},
    {"QueryMediaStatusRspEmptyList", "QueryMediaStatusRsp",
     R"(cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_RSP } stream_out: 1 stream_in: 2
        cpu_percent: 3 memory_used: 4)",
     "0A 04 08 98 83 19 18 01 20 02 28 03 30 04", true},
    {"QueryMediaStatusRspEntryWithoutFigure", "QueryMediaStatusRsp",
     R"(cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_RSP } stream_out: 1 stream_in: 2
        cpu_percent: 3 memory_used: 4 net_flow { net_flow: 1 }
        net_flow { net_ip: "a" })",
     "0A 04 08 98 83 19 18 01 20 02 28 03 30 04 8A 04 02 10 01 "
     "8A 04 04 8A 04 01 61",
     false},
    {"QueryMediaStatusRspWithoutMemoryUsed", "QueryMediaStatusRsp",
     R"(cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_RSP } stream_out: 1 stream_in: 2
        cpu_percent: 3 ext_info: "")",
     "0A 04 08 98 83 19 18 01 20 02 28 03 8A 02 00", false},
    {"QueryMediaStatusRspNegativeCpu", "QueryMediaStatusRsp",
     R"(cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_RSP } stream_out: 0 stream_in: 0
        cpu_percent: -1 memory_used: 0)",
     "0A 04 08 98 83 19 18 00 20 00 28 FF FF FF FF FF FF FF FF FF 01 30 00",
     true},

    {"NetFlow", "NetFlow", "net_flow: 100", "10 64", true},
    {"NetFlowTwoIps", "NetFlow", R"(net_flow: 1 net_ip: "a" net_ip: "b")",
     "10 01 8A 04 01 61 8A 04 01 62", true},
    {"NetFlowWithoutFigure", "NetFlow", R"(net_ip: "a")", "8A 04 01 61", false},
};
// Number 65 is used at two levels: the response has its net_flow list there and NetFlow its net_ip
// list. In 8A 04 04 8A 04 01 61 the first tag opens an entry of 4 bytes and the second is the
// net_ip inside it. That entry has no net_flow figure, which is required, so the whole response is
// incomplete although its first entry is fine.
VORN_WIRE_CASE_SUITE(MediaStatusWire, kMediaStatusCases);

// Rewriting brings fields into number order, so a list that arrives first moves behind ext_info.
// The tag 2A is 5 * 8 + 2, cpu_percent as a delimited field. Its content is not converted to a
// number: the field stays unset and the three bytes are kept at the end.
const ReceivedCase kMediaStatusReceived[] = {
    {"QueryMediaStatusRspListBeforeExtInfo", "QueryMediaStatusRsp",
     "0A 04 08 98 83 19 8A 04 02 10 64 18 01 20 02 28 03 30 04 8A 02 01 78",
     true,
     R"(cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_RSP } stream_out: 1 stream_in: 2
        cpu_percent: 3 memory_used: 4 net_flow { net_flow: 100 }
        ext_info: "x")",
     "0A 04 08 98 83 19 18 01 20 02 28 03 30 04 8A 02 01 78 8A 04 02 10 64",
     true},
    // No field 2: kept, written after the list entries.
    {"QueryMediaStatusRspField2", "QueryMediaStatusRsp",
     "0A 04 08 98 83 19 10 07 18 01 20 02 28 03 30 04 8A 04 02 10 64", true,
     R"(cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_RSP } stream_out: 1 stream_in: 2
        cpu_percent: 3 memory_used: 4 net_flow { net_flow: 100 })",
     "0A 04 08 98 83 19 18 01 20 02 28 03 30 04 8A 04 02 10 64 10 07", true},
    {"QueryMediaStatusRspCpuDelimited", "QueryMediaStatusRsp",
     "0A 04 08 98 83 19 18 01 20 02 2A 01 33 30 04", true,
     R"(cmd { cmd_id: MEDIA_QUERYMEDIASTATUS_RSP } stream_out: 1 stream_in: 2
        memory_used: 4)",
     "0A 04 08 98 83 19 18 01 20 02 30 04 2A 01 33", false},
    // NetFlow has no field 1.
    {"NetFlowField1", "NetFlow", "08 01 10 64", true, "net_flow: 100",
     "10 64 08 01", true},
    {"NetFlowIpsAroundFigure", "NetFlow", "8A 04 01 61 10 05 8A 04 01 62", true,
     R"(net_flow: 5 net_ip: "a" net_ip: "b")", "10 05 8A 04 01 61 8A 04 01 62",
     true},
};
// Inside NetFlow the figure at 2 moves in front of the addresses at 65, and the addresses keep
// their order although the figure stood between them.
VORN_RECEIVED_CASE_SUITE(MediaStatusReceived, kMediaStatusReceived);

// An invalid net_ip sits in an entry of the response but is expected under NetFlow, the type that
// declares it.
const Utf8Case kMediaStatusUtf8[] = {
    {"MediaIndex", "QueryMediaStatusReq", R"(media_index: "a\377b")",
     "vorn.QueryMediaStatusReq.media_index"},
    {"ExtInfo", "QueryMediaStatusRsp", R"(ext_info: "a\377b")",
     "vorn.QueryMediaStatusRsp.ext_info"},
    {"NetIp", "QueryMediaStatusRsp", R"(net_flow { net_ip: "a\377b" })",
     "vorn.NetFlow.net_ip"},
};
VORN_UTF8_CASE_SUITE(MediaStatusUtf8, kMediaStatusUtf8);

// Reflection indexes follow the declaration (the list before ext_info),
// the wire follows the numbers.
TEST(QueryMediaStatusRsp, ReflectionByDeclarationWireByNumber) {
  vorn::QueryMediaStatusRsp rsp;
  const auto* d = rsp.GetDescriptor();
  const auto* r = rsp.GetReflection();
  // The indexes used below run up to 6, so a different field count has to end the test before any
  // of them is used.
  ASSERT_EQ(d->field_count(), 7);
  EXPECT_EQ(d->field(5), d->FindFieldByName("net_flow"));
  EXPECT_EQ(d->field(6), d->FindFieldByName("ext_info"));

  // MutableMessage returns the base type. The cast holds because the response is a generated class
  // whose field 0 is cmd, so the object behind it is a vorn::Cmd owned by the response.
  static_cast<vorn::Cmd*>(r->MutableMessage(&rsp, d->field(0)))
      ->set_cmd_id(vorn::MEDIA_QUERYMEDIASTATUS_RSP);
  // Indexes 1 to 4 are the four int32 fields, each given its index as value. Their wire numbers
  // are two higher, as there is no field 2: index 1 is number 3, hence 18 01, and index 4 is
  // number 6, hence 30 04.
  for (int i = 1; i <= 4; ++i) r->SetInt32(&rsp, d->field(i), i);
  // The new entry is owned by the response, so the pointer is only used to fill it in.
  auto* entry = static_cast<vorn::NetFlow*>(r->AddMessage(&rsp, d->field(5)));
  entry->set_net_flow(100);
  r->SetString(&rsp, d->field(6), "x");
  EXPECT_EQ(rsp.stream_out(), 1);
  EXPECT_EQ(rsp.memory_used(), 4);
  EXPECT_EQ(rsp.net_flow(0).net_flow(), 100);
  EXPECT_EQ(rsp.ext_info(), "x");
  EXPECT_TRUE(rsp.IsInitialized());
  EXPECT_EQ(Hex(rsp.SerializeAsString()),
            "0A 04 08 98 83 19 18 01 20 02 28 03 30 04 8A 02 01 78 "
            "8A 04 02 10 64");

  std::vector<const FieldDescriptor*> set;
  // ListFields returns the fields that are set, or non-empty for a list, sorted by number. That
  // puts ext_info at 33 before net_flow at 65, the reverse of their indexes 6 and 5.
  r->ListFields(rsp, &set);
  std::vector<std::string> names;
  for (const auto* f : set) names.push_back(f->name());
  EXPECT_EQ(names, (std::vector<std::string>{"cmd", "stream_out", "stream_in",
                                             "cpu_percent", "memory_used",
                                             "ext_info", "net_flow"}));

  // An entry without its figure makes the response incomplete until set.
  auto* second = rsp.add_net_flow();
  second->add_net_ip("10.0.0.1");
  EXPECT_FALSE(rsp.IsInitialized());
  // Setting the figure to 0 is enough, because a required field is judged by whether it was set
  // and not by its value.
  second->set_net_flow(0);
  EXPECT_TRUE(rsp.IsInitialized());
}

}  // namespace
