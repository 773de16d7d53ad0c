// Hostile and malformed input: nesting past the parser's depth limit,
// declared lengths far beyond the input, lengths that make the runtime
// reserve memory, cut-off varints, ten-byte negative numbers, text that is
// not UTF-8 and floods of empty list elements.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "device.pb.h"
#include "log_capture.h"
#include "wire_case.h"

namespace vorn {
namespace {

using google::protobuf::Message;
using testing::Allocations;
using testing::AllocationsBy;
using testing::Hex;
using testing::LogCapture;
using testing::NewMessage;
using testing::ResidentBytes;
using testing::Unhex;

constexpr int kVarint = 0;
constexpr int kDelimited = 2;
constexpr int kStartGroup = 3;
constexpr int kEndGroup = 4;

std::string Varint(uint64_t v) {
  std::string out;
  while (v >= 0x80) {
    out += static_cast<char>(v | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
  return out;
}

std::string Tag(int field, int wire_type) {
  return Varint(static_cast<uint64_t>(field) << 3 | wire_type);
}

std::string Delimited(int field, std::string_view body) {
  return Tag(field, kDelimited) + Varint(body.size()) + std::string(body);
}

// `depth` unknown groups of field 9, each inside the one before.
std::string NestedGroups(int depth) {
  std::string out;
  for (int i = 0; i < depth; ++i) out += Tag(9, kStartGroup);
  out += Tag(9, kVarint) + Varint(1);
  for (int i = 0; i < depth; ++i) out += Tag(9, kEndGroup);
  return out;
}

// The deepest path of known messages in the schema: a control-plan load,
// its plan, the plan's time slot and the slot's start time (three levels
// below the top), holding `body`.
std::string DeepestKnownPath(std::string_view body) {
  return Delimited(65, Delimited(65, Delimited(2, body)));
}

struct InputCase {
  std::string name;
  std::string type;
  std::string bytes;
  bool parses;  // what ParsePartialFromString says
  // For input that fails: the bytes that a parse from the bytes, and one
  // from a coded stream over them, reserve for the one field whose length
  // the input only claims (the largest single allocation); 0 for none.
  std::size_t array_reserves = 0;
  std::size_t stream_reserves = 0;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

// A parse that fails stops early and allocates little beyond the one field
// it may reserve, however much the input claims to carry.
constexpr std::size_t kFailedParseAllocationBound = 64 << 10;

// The runtime reserves a field for a claimed length of up to 50,000,000
// bytes; the allocation holds one byte more, for the terminating zero.
constexpr std::size_t kLargestReservation = 50000000 + 1;

void ExpectFailedParseBound(const Allocations& a, std::size_t reserves) {
  if (reserves == 0) {
    EXPECT_LT(a.bytes, kFailedParseAllocationBound);
  } else {
    EXPECT_EQ(a.largest, reserves);
    EXPECT_LT(a.bytes - a.largest, kFailedParseAllocationBound);
  }
}

std::vector<InputCase> Cases() {
  const std::string huge_length = Varint(0x7FFFFFF0);
  return {
      // The runtime allows 100 levels below the top-level message; known
      // sub-messages and unknown groups count alike.
      {"UnknownGroups100Deep", "Cmd", NestedGroups(100), true},
      {"UnknownGroups101Deep", "Cmd", NestedGroups(101), false},
      {"UnknownGroups99UnderHeader", "ServerHbReq",
       Delimited(1, NestedGroups(99)), true},
      {"UnknownGroups100UnderHeader", "ServerHbReq",
       Delimited(1, NestedGroups(100)), false},
      {"UnknownGroups97UnderDeepestKnownPath", "InputControlPlanListReq",
       DeepestKnownPath(NestedGroups(97)), true},
      {"UnknownGroups98UnderDeepestKnownPath", "InputControlPlanListReq",
       DeepestKnownPath(NestedGroups(98)), false},
      {"GroupClosedByAnotherField", "Cmd",
       Tag(9, kStartGroup) + Tag(10, kEndGroup), false},
      {"GroupNeverClosed", "Cmd",
       Tag(9, kStartGroup) + Tag(9, kVarint) + "\x01", false},
      // An unknown length-delimited field is kept as opaque bytes, never
      // parsed, so any nesting inside it is harmless.
      {"UnknownDelimited1000Deep", "Cmd",
       [] {
         std::string s = "x";
         for (int i = 0; i < 1000; ++i) s = Delimited(9, s);
         return s;
       }(),
       true},

      // Declared lengths beyond the input.
      {"StringLengthPastInput", "Cmd", Tag(2, kDelimited) + huge_length + "abc",
       false},
      {"StringLengthOnePastInput", "Cmd", Unhex("12 04 61 62 63"), false},
      {"BytesLengthPastInput", "DevInfo",
       Tag(3, kDelimited) + huge_length + "ab", false},
      {"MessageLengthPastInput", "Cmd",
       Tag(5, kDelimited) + huge_length + "\x08\x01", false},
      {"PackedLengthPastInput", "RecordDayInfo",
       Tag(65, kDelimited) + huge_length + "\x01\x02", false},
      {"UnknownFieldLengthPastInput", "Cmd",
       Tag(9, kDelimited) + huge_length + "abc", false},
      {"ListElementLengthPastInput", "QueryDeviceListRsp",
       Delimited(65, "") + Tag(65, kDelimited) + huge_length, false},
      // 2^32 + 3: a reader that kept only the low 32 bits would take "abc".
      {"LengthAbove32Bits", "Cmd", Unhex("12 83 80 80 80 10 61 62 63"), false},
      {"LengthOf2To63", "Cmd",
       Tag(2, kDelimited) + Varint(uint64_t{1} << 63) + "abc", false},

      // Varints cut short or too long.
      {"ValueMissing", "Cmd", Unhex("18"), false},
      {"ValueCutAfterOneByte", "Cmd", Unhex("18 FF"), false},
      {"ValueCutAfterNineBytes", "Cmd", Unhex("18 FF FF FF FF FF FF FF FF FF"),
       false},
      {"ValueOfElevenBytes", "Cmd",
       Unhex("18 FF FF FF FF FF FF FF FF FF FF 01"), false},
      {"Int64CutAfterNineBytes", "DoControlExReq",
       Unhex("20 80 80 80 80 80 80 80 80 80"), false},
      {"TwoByteTagCut", "DevTime", Unhex("88"), false},
      {"TagOfSixBytes", "Cmd", Unhex("80 80 80 80 80 01 00"), false},
      {"LengthCut", "Cmd", Unhex("12 80"), false},
      {"UnknownVarintCut", "Cmd", Unhex("48 FF"), false},
      {"PackedValueCutAtItsLength", "RecordDayInfo", Unhex("8A 04 02 01 80"),
       false},
      // The value runs over the end of its sub-message into the bytes after.
      {"ValueCrossesSubMessageEnd", "Cmd", Unhex("2A 02 08 FF 01 10"), false},

      // Length claims that make the runtime reserve the field for the
      // claim, up to 50 MB, before the input runs out. From an array, a
      // claim that fits inside a sub-message's claim that the input cannot
      // back; from a stream, any claim. The header claims 179,326,990
      // bytes, an unknown field in it 55,998,939.
      {"UnknownFieldClaimInUnbackedHeader", "SetServLogCBReq",
       Unhex("0A 8E A0 C1 55 B2 76 DB F3 D9 1A"), false, kLargestReservation,
       kLargestReservation},
      // The header claims 100,000,000 bytes, its cmd_string 60,000,000 or
      // 1,000,000.
      {"StringClaimInUnbackedHeader", "ServerHbReq",
       Unhex("0A 80 C2 D7 2F 12 80 8E CE 1C"), false, kLargestReservation,
       kLargestReservation},
      {"SmallerStringClaimInUnbackedHeader", "ServerHbReq",
       Unhex("0A 80 C2 D7 2F 12 C0 84 3D"), false, 1000000 + 1, 1000000 + 1},
      {"StringClaimInUnbackedListElement", "QueryDeviceListRsp",
       Unhex("8A 04 80 C2 D7 2F 0A 80 8E CE 1C"), false, kLargestReservation,
       kLargestReservation},
      // A claim beyond its enclosing claim is refused before any reserving.
      {"StringClaimPastItsHeader", "ServerHbReq", Unhex("0A 14 12 80 8E CE 1C"),
       false},
      // Five bytes, a field claiming 60,000,000.
      {"StringClaim", "ServerRegReq", Unhex("12 80 8E CE 1C"), false, 0,
       kLargestReservation},
      {"BytesClaim", "DevInfo", Unhex("1A 80 8E CE 1C"), false, 0,
       kLargestReservation},
      {"UnknownFieldClaim", "Cmd", Unhex("4A 80 8E CE 1C"), false, 0,
       kLargestReservation},
  };
}

class BadInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(BadInput, ParsesOrFailsSafely) {
  const InputCase& c = GetParam();
  auto m = NewMessage(c.type);
  ASSERT_NE(m, nullptr);
  bool parsed = false;
  const Allocations from_array =
      AllocationsBy([&] { parsed = m->ParsePartialFromString(c.bytes); });
  ASSERT_EQ(parsed, c.parses) << Hex(c.bytes.substr(0, 64));
  if (c.parses) {
    // What was kept is written back as it came.
    EXPECT_EQ(m->SerializePartialAsString(), c.bytes);
    auto again = NewMessage(c.type);
    EXPECT_TRUE(again->ParsePartialFromString(m->SerializePartialAsString()));
  } else {
    ExpectFailedParseBound(from_array, c.array_reserves);
    // The complete-only entry point and a coded stream refuse it too.
    EXPECT_FALSE(NewMessage(c.type)->ParseFromString(c.bytes));
    google::protobuf::io::CodedInputStream in(
        reinterpret_cast<const uint8_t*>(c.bytes.data()),
        static_cast<int>(c.bytes.size()));
    auto streamed = NewMessage(c.type);
    const Allocations from_stream = AllocationsBy(
        [&] { EXPECT_FALSE(streamed->MergePartialFromCodedStream(&in)); });
    ExpectFailedParseBound(from_stream, c.stream_reserves);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(Cases()),
                         testing::CaseName());

TEST(BadInput, LowerRecursionLimitAppliesToKnownLevels) {
  // A slot's start time sits three levels below the top.
  const std::string bytes = Delimited(1, Unhex("08 01")) + Unhex("10 01") +
                            DeepestKnownPath(Unhex("08 01"));
  for (const int limit : {2, 3}) {
    google::protobuf::io::CodedInputStream in(
        reinterpret_cast<const uint8_t*>(bytes.data()),
        static_cast<int>(bytes.size()));
    in.SetRecursionLimit(limit);
    InputControlPlanListReq m;
    EXPECT_EQ(m.MergePartialFromCodedStream(&in), limit == 3) << limit;
  }
}

// Numbers: every negative int32 and int64 takes ten bytes on the wire.
const testing::WireCase kNegativeNumbers[] = {
    {"Int32Min", "ErrInfo", "error_code: -2147483648",
     "08 80 80 80 80 F8 FF FF FF FF 01", true},
    {"Int32MinusOneWithTwoByteTag", "DevTime",
     "tm_usec: 0 tm_sec: 0 tm_min: 0 tm_hour: 0 tm_mday: 1 tm_mon: 0 "
     "tm_year: 0 tm_gmtoff: -1",
     "08 00 10 00 18 00 20 00 28 01 30 00 38 00 "
     "90 02 FF FF FF FF FF FF FF FF FF 01",
     true},
    {"Int64MinusOne", "DoControlExReq",
     "cmd { cmd_id: DEVICE_DOCONTROLEX_REQ } ctrl_type: 0 ctrl_value: 0 "
     "ctrl_serial: -1",
     "0A 04 08 ED 9D 01 10 00 18 00 20 FF FF FF FF FF FF FF FF FF 01", true},
    {"Int64Min", "EventInfoToSendMsg", "extDesc: -9223372036854775808",
     "88 02 80 80 80 80 80 80 80 80 80 01", false},
    {"ListOfNegatives", "RecordDayInfo",
     "all_day_record: -1 record_type: 1 sched_record: -1 sched_record: -2",
     "08 FF FF FF FF FF FF FF FF FF 01 10 01 "
     "88 04 FF FF FF FF FF FF FF FF FF 01 88 04 FE FF FF FF FF FF FF FF FF 01",
     true},
};
VORN_WIRE_CASE_SUITE(NegativeNumbers, kNegativeNumbers);

// Forms that no writer of this library produces but that the parser takes:
// the value read, and the canonical bytes it is written back as.
TEST(NegativeNumbers, OtherVarintFormsAreReadAndWrittenCanonically) {
  struct Form {
    const char* name;
    const char* hex;
    int64_t value;
    const char* canonical;
  };
  // int32 keeps the low 32 bits of whatever varint it reads.
  const Form int32_forms[] = {
      {"five-byte minus one", "18 FF FF FF FF 0F", -1,
       "18 FF FF FF FF FF FF FF FF FF 01"},
      {"bits above 64 dropped", "18 FF FF FF FF FF FF FF FF FF 7F", -1,
       "18 FF FF FF FF FF FF FF FF FF 01"},
      {"2^63 keeps low zero bits", "18 80 80 80 80 80 80 80 80 80 01", 0,
       "18 00"},
      {"2^32 + 7", "18 87 80 80 80 10", 7, "18 07"},
      {"zero padded to ten bytes", "18 80 80 80 80 80 80 80 80 80 00", 0,
       "18 00"},
  };
  for (const Form& f : int32_forms) {
    Cmd m;
    ASSERT_TRUE(m.ParsePartialFromString(Unhex(f.hex))) << f.name;
    EXPECT_TRUE(m.has_result_code()) << f.name;
    EXPECT_EQ(m.result_code(), f.value) << f.name;
    EXPECT_EQ(Hex(m.SerializePartialAsString()), f.canonical) << f.name;
  }
  // int64 takes all 64 bits: a five-byte varint is not sign-extended.
  const Form int64_forms[] = {
      {"five bytes of ones", "20 FF FF FF FF 0F", 4294967295,
       "20 FF FF FF FF 0F"},
      {"bits above 64 dropped", "20 FF FF FF FF FF FF FF FF FF 7F", -1,
       "20 FF FF FF FF FF FF FF FF FF 01"},
  };
  for (const Form& f : int64_forms) {
    DoControlExReq m;
    ASSERT_TRUE(m.ParsePartialFromString(Unhex(f.hex))) << f.name;
    EXPECT_EQ(m.ctrl_serial(), f.value) << f.name;
    EXPECT_EQ(Hex(m.SerializePartialAsString()), f.canonical) << f.name;
  }
}

// A five-byte tag keeps only its low 32 bits: 2^32 reads as tag 0, which
// ends the message (the whole-input parse then fails, because input is
// left), and 2^32 + 8 reads as tag 8, field 1. Written back, the tag is
// canonical.
TEST(Tags, FiveByteTagKeepsItsLow32Bits) {
  const std::string zero = Unhex("80 80 80 80 10 08 EB 07");
  Cmd m;
  EXPECT_FALSE(m.ParsePartialFromString(zero));
  google::protobuf::io::CodedInputStream in(
      reinterpret_cast<const uint8_t*>(zero.data()),
      static_cast<int>(zero.size()));
  EXPECT_TRUE(m.MergePartialFromCodedStream(&in));
  EXPECT_FALSE(m.has_cmd_id());
  EXPECT_EQ(in.CurrentPosition(), 5);

  ASSERT_TRUE(m.ParsePartialFromString(Unhex("88 80 80 80 10 EB 07")));
  EXPECT_EQ(m.cmd_id(), COMMON_SERVERHB_REQ);
  EXPECT_EQ(Hex(m.SerializePartialAsString()), "08 EB 07");
  // The largest field number is an unknown field like any other.
  ASSERT_TRUE(m.ParsePartialFromString(Unhex("F8 FF FF FF 0F 05")));
  EXPECT_EQ(Hex(m.SerializePartialAsString()), "F8 FF FF FF 0F 05");
}

// Text that is not UTF-8, in any of its malformed shapes, is kept as it
// came; the runtime logs the field and goes on, on serialise and on parse,
// also for a complete message through the complete-only calls. Valid text
// is not logged, whatever its length of sequence.
TEST(InvalidUtf8, IsKeptAndLoggedNeverFatal) {
  struct Text {
    const char* bytes;
    bool valid;
  };
  const Text kTexts[] = {
      {"\x80", false},              // continuation byte alone
      {"\xC0\x80", false},          // overlong NUL
      {"\xE0\x80\xAF", false},      // overlong slash
      {"\xE2\x82", false},          // sequence cut short
      {"\xED\xA0\x80", false},      // surrogate half
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xFF\xFE", false},          // bytes never used
      {"ok\xC3", false},            // cut at the end of valid text
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xB7", true},
      {"", true},
  };
  for (const Text& t : kTexts) {
    SCOPED_TRACE(Hex(t.bytes));
    const int logged = t.valid ? 0 : 1;
    ServerRegReq request;
    request.mutable_cmd()->set_cmd_id(COMMON_SERVERREG_REQ);
    request.set_server_index_code(t.bytes);
    request.set_local_addr("10.0.0.5");
    request.set_local_port(7100);
    request.set_version("1.0");

    LogCapture capture;
    std::string wire;
    ASSERT_TRUE(request.SerializeToString(&wire));
    EXPECT_EQ(capture.Count({"'vorn.ServerRegReq.server_index_code'",
                             "invalid UTF-8", "serializing"}),
              logged);
    ServerRegReq parsed;
    ASSERT_TRUE(parsed.ParseFromString(wire));
    EXPECT_EQ(parsed.server_index_code(), t.bytes);
    EXPECT_EQ(capture.Count({"'vorn.ServerRegReq.server_index_code'",
                             "invalid UTF-8", "parsing"}),
              logged);

    // A list element is checked under the list's name.
    capture.Clear();
    DoControlExReq control;
    control.add_res_index_list("r1");
    control.add_res_index_list(t.bytes);
    DoControlExReq control_parsed;
    ASSERT_TRUE(control_parsed.ParsePartialFromString(
        control.SerializePartialAsString()));
    EXPECT_EQ(control_parsed.res_index_list(1), t.bytes);
    EXPECT_EQ(capture.Count({"'vorn.DoControlExReq.res_index_list'"}),
              2 * logged);
    EXPECT_EQ(capture.lines().size(), 2u * logged);
  }
}

// A reserved field stays with the message after the failed parse and after
// Clear(), and a later parse into the message keeps it too; an unknown
// field's goes with Clear(). Only a new message gives it back.
TEST(Reservation, StaysWithAReusedMessage) {
  // A stream limited to the frame's size reserves all the same.
  const auto parse_from_stream = [](const std::string& bytes, Message& m) {
    google::protobuf::io::CodedInputStream in(
        reinterpret_cast<const uint8_t*>(bytes.data()),
        static_cast<int>(bytes.size()));
    in.SetTotalBytesLimit(static_cast<int>(bytes.size()));
    return m.ParseFromCodedStream(&in);
  };
  // server_index_code, local_addr and version, each claiming 60,000,000.
  ServerRegReq m;
  for (const char* claim : {"12", "1A", "3A"}) {
    EXPECT_FALSE(parse_from_stream(Unhex(claim) + Unhex("80 8E CE 1C"), m));
    m.Clear();
  }
  const std::size_t three = 3 * (kLargestReservation - 1);
  EXPECT_GE(m.SpaceUsedLong(), three);
  EXPECT_LT(m.SpaceUsedLong(), three + 1024);

  ServerRegReq valid;
  valid.mutable_cmd()->set_cmd_id(COMMON_SERVERREG_REQ);
  valid.set_server_index_code("dvs-0001");
  valid.set_local_addr("10.0.0.5");
  valid.set_local_port(7100);
  valid.set_version("1.0.0");
  ASSERT_TRUE(m.ParseFromString(valid.SerializeAsString()));
  EXPECT_GE(m.SpaceUsedLong(), three);

  m = ServerRegReq();
  EXPECT_EQ(m.SpaceUsedLong(), ServerRegReq().SpaceUsedLong());

  SetServLogCBReq unknown;
  EXPECT_FALSE(
      unknown.ParseFromString(Unhex("0A 8E A0 C1 55 B2 76 DB F3 D9 1A")));
  EXPECT_GE(unknown.SpaceUsedLong(), kLargestReservation);
  unknown.Clear();
  EXPECT_LT(unknown.SpaceUsedLong(), 1024u);
}

// Every failed frame into a message that is only cleared can add a
// reservation, without bound: each of these claims a string in a new
// element of the header's error list, after as many complete elements as
// the frames before it (a cleared list keeps its elements, a cleared string
// its storage).
TEST(Reservation, GrowsWithEveryFailedFrame) {
  ServerHbReq m;
  std::string complete_elements;
  for (std::size_t frames = 1; frames <= 4; ++frames) {
    SCOPED_TRACE(frames);
    // The header claims 268,435,455 bytes, the new element 179,326,990 and
    // its error_string 55,998,939.
    EXPECT_FALSE(m.ParseFromString(Unhex("0A FF FF FF 0F") + complete_elements +
                                   Unhex("2A 8E A0 C1 55 12 DB F3 D9 1A")));
    m.Clear();
    EXPECT_GE(m.SpaceUsedLong(), frames * (kLargestReservation - 1));
    EXPECT_LT(m.SpaceUsedLong(), frames * (kLargestReservation - 1) + 1024);
    complete_elements += Unhex("2A 02 08 01");
  }
}

// The reservation is address space: the runtime does not touch it. (Under
// AddressSanitizer a few pages more are touched than with the C library's
// allocator.)
TEST(Reservation, IsAddressSpaceNotResidentMemory) {
  const std::string from_array = Unhex("0A 80 C2 D7 2F 12 80 8E CE 1C");
  const std::string from_stream = Unhex("12 80 8E CE 1C");
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    ServerHbReq header;
    ServerRegReq request;
    const std::size_t before = ResidentBytes();
    EXPECT_FALSE(header.ParseFromString(from_array));
    google::protobuf::io::CodedInputStream in(
        reinterpret_cast<const uint8_t*>(from_stream.data()),
        static_cast<int>(from_stream.size()));
    EXPECT_FALSE(request.ParseFromCodedStream(&in));
    const std::size_t after = ResidentBytes();
    ASSERT_GT(before, 0u);
    EXPECT_GE(header.SpaceUsedLong() + request.SpaceUsedLong(),
              2 * kLargestReservation);
    // The first round touches code and data of the parse for the first time.
    // After it, each reservation touches one page (4 KiB); a sanitizer's
    // shadow memory adds to that.
#ifdef VORN_SANITIZED
    const std::size_t bound = std::size_t{128} << 10;
#else
    const std::size_t bound = std::size_t{16} << 10;
#endif
    if (round > 0) EXPECT_LE(after - before, bound);
  }
}

// A flood of empty list elements is a valid message that costs far more
// memory than wire bytes: each element takes its own size plus 16 to 32
// bytes for the list's pointer arrays as they grow. 65,536 elements is a
// point of the largest growth cost.
TEST(Floods, EmptyListElementsCostUpTo48TimesTheirWireSize) {
  static constexpr int kElements = 65536;
  const auto cost = [](const google::protobuf::FieldDescriptor* f) {
    const bool delimited =
        f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE ||
        f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_STRING;
    const std::string element =
        Tag(f->number(), delimited ? kDelimited : kVarint) + Varint(0);
    std::string flood;
    for (int i = 0; i < kElements; ++i) flood += element;
    auto m = NewMessage(f->containing_type()->name());
    const Allocations a =
        AllocationsBy([&] { EXPECT_TRUE(m->ParsePartialFromString(flood)); });
    EXPECT_EQ(m->GetReflection()->FieldSize(*m, f), kElements);
    return static_cast<double>(a.bytes) / static_cast<double>(flood.size());
  };

  // Bytes allocated per wire byte, by element type.
  const struct {
    const char* type;
    const char* field;
    double ratio;
  } kFloods[] = {
      // DevInfo_Ex: 112 bytes, the largest element.
      {"QueryDeviceListExRsp", "dev_list", 48.0},
      {"QueryDeviceListRsp", "dev_list", 37.33},  // DevInfo: 80 bytes
      // ErrInfo, 40 bytes like the smallest, under a one-byte tag.
      {"Cmd", "error_list", 36.0},
      {"PtzCfgInfo", "ptzPresets", 24.0},  // PtzPresetInfo: 40 bytes
      {"DoControlExReq", "res_index_list", 21.33},  // strings: 32 bytes
      {"RecordDayInfo", "sched_record", 5.33},      // int32 values
  };
  const auto* file = ServerRegReq::descriptor()->file();
  for (const auto& row : kFloods) {
    SCOPED_TRACE(std::string(row.type) + "." + row.field);
    const auto* type = file->pool()->FindMessageTypeByName(
        std::string("vorn.") + row.type);
    ASSERT_NE(type, nullptr);
    const auto* field = type->FindFieldByName(row.field);
    ASSERT_NE(field, nullptr);
    EXPECT_NEAR(cost(field), row.ratio, 0.01);
  }
  // No list of the schema costs more.
  for (int i = 0; i < file->message_type_count(); ++i) {
    const auto* type = file->message_type(i);
    for (int j = 0; j < type->field_count(); ++j) {
      const auto* field = type->field(j);
      if (!field->is_repeated()) continue;
      SCOPED_TRACE(field->full_name());
      EXPECT_LE(cost(field), 48.01);
    }
  }
}

}  // namespace
}  // namespace vorn
