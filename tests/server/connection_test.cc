// Server connection, registration, heartbeat and pulse check.
#include <string>

#include <google/protobuf/stubs/common.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "messages.h"
#include "wire_case.h"

namespace {

using vorn::testing::Hex;
using vorn::testing::ParseHex;
using vorn::testing::Unhex;
using vorn::testing::UnknownSummary;

// A row gives a case name, a message type, its text form, its bytes in hex and whether the message
// is complete. In 0A 03 08 EB 07, 0A is field 1, length-delimited, 03 its length, and 08 EB 07 is
// cmd_id, 0x6B + 7 * 128 = 1003. From number 16 on a tag takes two bytes: timestamp is 33 * 8 + 2
// = 266, written 8A 02. A negative int32 is widened to 64 bits, so a cycle of -1 takes ten bytes.
// An empty timestamp or a zero time_out still counts as set.
const vorn::testing::WireCase kConnectionCases[] = {
    {"HeartbeatHeaderOnly", "ServerHbReq",
     "cmd { cmd_id: COMMON_SERVERHB_REQ }", "0A 03 08 EB 07", true},
    {"HeartbeatEmptyHeader", "ServerHbReq", "cmd {}", "0A 00", false},
    {"HeartbeatNothingSet", "ServerHbReq", "", "", false},
    {"HeartbeatWithResultCode", "ServerHbReq",
     "cmd { cmd_id: COMMON_SERVERHB_REQ result_code: 5 }",
     "0A 05 08 EB 07 18 05", true},
    {"HeartbeatAnswerTimestamp", "ServerHbRsp",
     "cmd { cmd_id: COMMON_SERVERHB_RSP } timestamp: \"abc\"",
     "0A 03 08 EC 07 8A 02 03 61 62 63", true},
    {"HeartbeatAnswerEmptyTimestamp", "ServerHbRsp",
     "cmd { cmd_id: COMMON_SERVERHB_RSP } timestamp: \"\"",
     "0A 03 08 EC 07 8A 02 00", true},
    {"Registration", "ServerRegReq",
     "cmd { cmd_id: COMMON_SERVERREG_REQ } server_index_code: \"s1\" "
     "local_addr: \"a\" local_port: 300 version: \"v\"",
     "0A 03 08 E9 07 12 02 73 31 1A 01 61 20 AC 02 3A 01 76", true},
    {"RegistrationWithoutVersion", "ServerRegReq",
     "cmd { cmd_id: COMMON_SERVERREG_REQ } server_index_code: \"s1\" "
     "local_addr: \"a\" local_port: 300",
     "0A 03 08 E9 07 12 02 73 31 1A 01 61 20 AC 02", false},
    {"RegistrationWithoutPort", "ServerRegReq",
     "cmd { cmd_id: COMMON_SERVERREG_REQ } server_index_code: \"s1\" "
     "local_addr: \"a\" version: \"v\"",
     "0A 03 08 E9 07 12 02 73 31 1A 01 61 3A 01 76", false},
    {"RegistrationAnswer", "ServerRegRsp",
     "cmd { cmd_id: COMMON_SERVERREG_RSP } hb_cycle: 30",
     "0A 03 08 EA 07 10 1E", true},
    {"RegistrationAnswerWithoutCycle", "ServerRegRsp",
     "cmd { cmd_id: COMMON_SERVERREG_RSP }", "0A 03 08 EA 07", false},
    {"Connect", "ServerConnectReq",
     "cmd { cmd_id: COMMON_SERVERCONNECT_REQ } src_server_index_code: \"a\" "
     "dst_server_index_code: \"b\"",
     "0A 03 08 81 08 92 02 01 61 9A 02 01 62", true},
    {"ConnectHeaderOnly", "ServerConnectReq",
     "cmd { cmd_id: COMMON_SERVERCONNECT_REQ }", "0A 03 08 81 08", true},
    {"ConnectAnswer", "ServerConnectRsp",
     "cmd { cmd_id: COMMON_SERVERCONNECT_RSP } hb_cycle: 30",
     "0A 03 08 82 08 10 1E", true},
    {"ConnectAnswerNegativeCycle", "ServerConnectRsp",
     "cmd { cmd_id: COMMON_SERVERCONNECT_RSP } hb_cycle: -1",
     "0A 03 08 82 08 10 FF FF FF FF FF FF FF FF FF 01", true},
    // The connect answer's bytes are also a complete registration answer and
    // a complete pulse-check report: the library does not look at cmd_id.
    {"ConnectAnswerBytesAsRegistrationAnswer", "ServerRegRsp",
     "cmd { cmd_id: COMMON_SERVERCONNECT_RSP } hb_cycle: 30",
     "0A 03 08 82 08 10 1E", true},
    {"ConnectAnswerBytesAsPulseCheck", "PluseCheckResultReq",
     "cmd { cmd_id: COMMON_SERVERCONNECT_RSP } time_out: 30",
     "0A 03 08 82 08 10 1E", true},
    {"PulseCheckZeroTimeOut", "PluseCheckResultReq",
     "cmd { cmd_id: COMMON_PLUSECHECKRESULT_REQ } time_out: 0",
     "0A 03 08 83 08 10 00", true},
    {"PulseCheckWithoutTimeOut", "PluseCheckResultReq",
     "cmd { cmd_id: COMMON_PLUSECHECKRESULT_REQ }", "0A 03 08 83 08", false},
    {"PulseCheckAnswer", "PluseCheckResultRsp",
     "cmd { cmd_id: COMMON_PLUSECHECKRESULT_RSP }", "0A 03 08 84 08", true},
};

VORN_WIRE_CASE_SUITE(ConnectionWire, kConnectionCases);

// A complete registration whose last three bytes, 3A 01 76, are version; the unknown-field test
// relies on that position. 20 AC 02 is local_port, 0x2C + 2 * 128 = 300.
constexpr char kRegistration[] =
    "0A 03 08 E9 07 12 02 73 31 1A 01 61 20 AC 02 3A 01 76";

TEST(Connection, HeartbeatSizesAndCachesTheHeader) {
  vorn::ServerHbReq hb;
  hb.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERHB_REQ);
  // ByteSizeLong must run before GetCachedSize, since it is the call that stores the header's
  // size. The header body is 3 bytes, a tag and a two-byte identifier; its own tag and length make
  // 5.
  EXPECT_EQ(hb.ByteSizeLong(), 5u);
  EXPECT_EQ(hb.cmd().GetCachedSize(), 3);
  EXPECT_EQ(Hex(hb.SerializeAsString()), "0A 03 08 EB 07");
  EXPECT_TRUE(ParseHex("ServerHbReq", "0A 03 08 EB 07")->IsInitialized());
}

// 999 is no command identifier: the header keeps it as an unknown field,
// stays without cmd_id and writes the value back where it was.
TEST(Connection, UndefinedCommandIdentifierStaysInTheHeader) {
  const std::string bytes = Unhex("0A 03 08 E7 07");
  vorn::ServerHbReq hb;
  ASSERT_TRUE(hb.ParsePartialFromString(bytes));
  EXPECT_TRUE(hb.has_cmd());
  EXPECT_FALSE(hb.cmd().has_cmd_id());
  // An unset enum reads as its default, so this value says nothing about what arrived; has_cmd_id
  // does.
  EXPECT_EQ(hb.cmd().cmd_id(), vorn::COMMON_SERVER_MGR_MAIN_TYPE);
  EXPECT_EQ(UnknownSummary(hb.cmd()), "1=999");
  EXPECT_FALSE(hb.IsInitialized());
  EXPECT_EQ(Hex(hb.SerializePartialAsString()), "0A 03 08 E7 07");
  // ParseFromString reads the same bytes but also demands completeness, so the missing cmd_id
  // turns into a failed parse.
  EXPECT_FALSE(vorn::ServerHbReq().ParseFromString(bytes));
}

TEST(Connection, RepeatedFieldsMergeOrTakeTheLastValue) {
  // A second header merges into the first.
  auto hb = ParseHex("ServerHbReq", "0A 03 08 EB 07 0A 02 18 05");
  EXPECT_EQ(Hex(hb->SerializePartialAsString()), "0A 05 08 EB 07 18 05");
  EXPECT_TRUE(hb->IsInitialized());

  // A number that occurs twice takes its last value.
  vorn::ServerRegRsp rsp;
  // 10 is the tag of field 2 as a varint, 2 * 8 + 0. No header is sent, hence the partial parse
  // and the incomplete result below.
  ASSERT_TRUE(rsp.ParsePartialFromString(Unhex("10 01 10 02")));
  EXPECT_EQ(rsp.hb_cycle(), 2);
  EXPECT_EQ(Hex(rsp.SerializePartialAsString()), "10 02");
  EXPECT_FALSE(rsp.IsInitialized());
}

// Numbers 5 and 6 of a registration are not declared; whatever arrives
// there is kept and written after the known fields.
TEST(Connection, SkippedRegistrationNumbersArriveAsUnknownFields) {
  // The tags cover four wire types: 28 is number 5 as a varint, 32 number 6 length-delimited, 2D
  // number 5 as 32 fixed bits and 31 number 6 as 64 fixed bits. Fixed values are little-endian, so
  // 01 00 00 00 reads as 1. The last row sends both numbers and expects their order to be kept.
  const struct {
    const char* inserted;  // before version (field 7)
    const char* unknown;
  } kCases[] = {
      {"28 01", "5=1"},
      {"32 01 7A", "6=[7A]"},
      {"2D 01 00 00 00", "5=f32:1"},
      {"31 01 00 00 00 00 00 00 00", "6=f64:1"},
      {"28 01 32 00", "5=1 6=[]"},
  };
  const std::string head = "0A 03 08 E9 07 12 02 73 31 1A 01 61 20 AC 02";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.inserted);
    // The pieces meet without a blank, as in 0228, so this relies on Unhex taking the digits in
    // pairs.
    const std::string in = Unhex(head + c.inserted + "3A 01 76");
    vorn::ServerRegReq req;
    ASSERT_TRUE(req.ParseFromString(in));
    EXPECT_EQ(req.version(), "v");
    EXPECT_EQ(UnknownSummary(req), c.unknown);
    // The inserted bytes were read before version but are expected after it, so the output differs
    // from the input in order, not in length.
    EXPECT_EQ(Hex(req.SerializeAsString()),
              Hex(Unhex(kRegistration) + Unhex(c.inserted)));
  }
}

TEST(Connection, FieldsOutOfPlaceAreKeptAsUnknown) {
  // Field 33 is not declared in a connect request; 34 is.
  auto connect =
      ParseHex("ServerConnectReq", "0A 03 08 81 08 8A 02 01 63 92 02 01 61");
  auto* req = static_cast<vorn::ServerConnectReq*>(connect.get());
  EXPECT_EQ(req->src_server_index_code(), "a");
  EXPECT_FALSE(req->has_dst_server_index_code());
  EXPECT_EQ(UnknownSummary(*req), "33=[63]");
  EXPECT_EQ(Hex(req->SerializePartialAsString()),
            "0A 03 08 81 08 92 02 01 61 8A 02 01 63");

  // hb_cycle sent length-delimited is not hb_cycle.
  auto rsp = ParseHex("ServerRegRsp", "0A 03 08 EA 07 12 01 78");
  // 12 is number 2 with wire type 2, where the integer needs type 0 (tag 10). The mismatch leaves
  // the required field unset instead of failing the parse.
  EXPECT_FALSE(static_cast<vorn::ServerRegRsp&>(*rsp).has_hb_cycle());
  EXPECT_EQ(UnknownSummary(*rsp), "2=[78]");
  EXPECT_FALSE(rsp->IsInitialized());
  EXPECT_EQ(Hex(rsp->SerializePartialAsString()), "0A 03 08 EA 07 12 01 78");

  // So is local_port sent length-delimited.
  auto reg = ParseHex("ServerRegReq",
                      "0A 03 08 E9 07 12 02 73 31 1A 01 61 22 01 00 3A 01 76");
  EXPECT_FALSE(static_cast<vorn::ServerRegReq&>(*reg).has_local_port());
  EXPECT_FALSE(reg->IsInitialized());
}

TEST(Connection, IncompleteRegistrationIsWrittenOnlyByThePartialWriters) {
  vorn::ServerRegReq req;
  ASSERT_TRUE(req.ParsePartialFromString(
      Unhex("0A 03 08 E9 07 12 02 73 31 1A 01 61 20 AC 02")));
  EXPECT_FALSE(req.IsInitialized());
  EXPECT_EQ(req.InitializationErrorString(), "version");
  EXPECT_EQ(req.local_port(), 300);
  // Header 5, server_index_code 4, local_addr 3 and local_port 3 bytes.
  EXPECT_EQ(req.SerializePartialAsString().size(), 15u);
  // SerializeAsString checks completeness first, and the failed check is thrown as FatalException.
  // In protobuf this is a debug check, so the throw needs a build that keeps it.
  EXPECT_THROW(req.SerializeAsString(), google::protobuf::FatalException);
}

TEST(Connection, TruncatedInputFailsAndKeepsWhatWasRead) {
  // server_index_code claims five bytes, two follow.
  vorn::ServerRegReq req;
  EXPECT_FALSE(req.ParsePartialFromString(Unhex("0A 03 08 E9 07 12 05 73 31")));
  // The header was stored before the failure and is not rolled back, so a caller has to look at
  // the return value before using the message.
  EXPECT_EQ(req.cmd().cmd_id(), vorn::COMMON_SERVERREG_REQ);

  // The header claims four bytes, three follow.
  vorn::ServerHbReq hb;
  EXPECT_FALSE(hb.ParsePartialFromString(Unhex("0A 04 08 EB 07")));
}

}  // namespace
