// Device and resource entries, first and extended forms: their encodings,
// completeness, the bytes fields and the odd inputs a registry must survive.
#include <string>

#include <google/protobuf/io/coded_stream.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "log_capture.h"
#include "messages.h"
#include "wire_case.h"

namespace vorn {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::vorn::testing::LogCapture;
using ::vorn::testing::ParseHex;
using ::vorn::testing::Unhex;
using ::vorn::testing::Wire;

const vorn::testing::WireCase kEntryCases[] = {
    {"ResInfoWithName", "ResInfo",
     R"(res_index: "r1" dev_index: "d1" physical_id: "p1" res_name: "cam1")",
     "0A 02 72 31 12 02 64 31 1A 02 70 31 8A 02 04 63 61 6D 31", true},
    {"DevInfoWithRawUrlAndResource", "DevInfo",
     R"(dev_index: "d1" dev_type: "ipc" conn_url: "\377\000"
        res_list { res_index: "r1" dev_index: "d1" physical_id: "p1"
                   res_name: "cam1" })",
     "0A 02 64 31 12 03 69 70 63 1A 02 FF 00 8A 04 13 0A 02 72 31 12 02 64 31 "
     "1A 02 70 31 8A 02 04 63 61 6D 31",
     true},
    {"DevInfoEmptyUrl", "DevInfo",
     R"(dev_index: "d1" dev_type: "ipc" conn_url: "")",
     "0A 02 64 31 12 03 69 70 63 1A 00", true},
    {"ResInfoRequiredEmpty", "ResInfo",
     R"(res_index: "" dev_index: "" physical_id: "")", "0A 00 12 00 1A 00",
     true},
    {"ResInfoOptionalEmpty", "ResInfo",
     R"(res_index: "" dev_index: "" physical_id: "" res_name: ""
        res_ext_info: "")",
     "0A 00 12 00 1A 00 8A 02 00 92 02 00", true},
    {"ResInfoNoPhysicalId", "ResInfo",
     R"(res_index: "r1" dev_index: "d1" res_name: "cam1")",
     "0A 02 72 31 12 02 64 31 8A 02 04 63 61 6D 31", false},
    {"DevInfoNoUrl", "DevInfo", R"(dev_index: "d1" dev_type: "ipc" name: "n")",
     "0A 02 64 31 12 03 69 70 63 8A 02 01 6E", false},
    {"DevInfoResourceNoPhysicalId", "DevInfo",
     R"(dev_index: "d1" dev_type: "ipc" conn_url: "u"
        res_list { res_index: "r1" dev_index: "d1" })",
     "0A 02 64 31 12 03 69 70 63 1A 01 75 8A 04 08 0A 02 72 31 12 02 64 31",
     false},
    {"DevInfoResourcesAfterName", "DevInfo",
     R"(dev_index: "d1" dev_type: "ipc" conn_url: "u" name: "n"
        res_list { res_index: "r1" dev_index: "d1" physical_id: "p" }
        res_list { res_index: "r2" dev_index: "d1" physical_id: "p" })",
     "0A 02 64 31 12 03 69 70 63 1A 01 75 8A 02 01 6E "
     "8A 04 0B 0A 02 72 31 12 02 64 31 1A 01 70 "
     "8A 04 0B 0A 02 72 32 12 02 64 31 1A 01 70",
     true},
};
VORN_WIRE_CASE_SUITE(EntryWire, kEntryCases);

const vorn::testing::WireCase kExtendedEntryCases[] = {
    {"ResInfoExNegativeType", "ResInfo_Ex",
     R"(res_index: "r1" dev_index: "d1" extra_info: "x" extra_type: -1)",
     "0A 02 72 31 12 02 64 31 92 02 01 78 98 02 FF FF FF FF FF FF FF FF FF 01",
     true},
    {"DevInfoExWithResource", "DevInfo_Ex",
     R"(dev_index: "d1" conn_url: "\377\001" name: "n"
        res_list { res_index: "r1" dev_index: "d1" physical_id: "p" })",
     "0A 02 64 31 1A 02 FF 01 8A 02 01 6E 8A 04 0B 0A 02 72 31 12 02 64 31 "
     "1A 01 70",
     true},
    {"ResInfoExIndexCodesOnly", "ResInfo_Ex",
     R"(res_index: "r1" dev_index: "d1")", "0A 02 72 31 12 02 64 31", true},
    {"ResInfoExNoDevIndex", "ResInfo_Ex", R"(res_index: "r1")", "0A 02 72 31",
     false},
    {"ResInfoExEmptyExtraInfo", "ResInfo_Ex",
     R"(res_index: "r1" dev_index: "d1" extra_info: "")",
     "0A 02 72 31 12 02 64 31 92 02 00", true},
    {"DevInfoExIndexCodeOnly", "DevInfo_Ex", R"(dev_index: "d1")",
     "0A 02 64 31", true},
    {"DevInfoExRawCredentials", "DevInfo_Ex",
     R"(dev_index: "d1" dev_type: "ipc" conn_url: "\377\001"
        usrname: "\377\000" password: "\000\377" extra_info: ""
        extra_type: 0)",
     "0A 02 64 31 12 03 69 70 63 1A 02 FF 01 22 02 FF 00 2A 02 00 FF "
     "92 02 00 98 02 00",
     true},
    {"DevInfoExSecondResourceNoResIndex", "DevInfo_Ex",
     R"(dev_index: "d1" res_list { res_index: "r1" dev_index: "d1" }
        res_list { dev_index: "d1" })",
     "0A 02 64 31 8A 04 08 0A 02 72 31 12 02 64 31 8A 04 04 12 02 64 31",
     false},
};
VORN_WIRE_CASE_SUITE(ExtendedEntryWire, kExtendedEntryCases);

// Key 18 is field 3 as a varint: it must not become conn_url.
TEST(DevInfo, ForeignWireTypesAndNumbersStayUnknownAndGoLast) {
  const auto d = ParseHex<DevInfo>(
      "0A 02 64 31 12 03 69 70 63 18 05 "
      "8A 04 0B 0A 02 72 31 12 02 64 31 1A 01 70 C8 3E 07");
  EXPECT_FALSE(d.has_conn_url());
  EXPECT_FALSE(d.IsInitialized());
  ASSERT_EQ(d.res_list_size(), 1);
  EXPECT_EQ(d.GetReflection()->GetUnknownFields(d).field_count(), 2);
  EXPECT_EQ(Wire(d),
            "0A 02 64 31 12 03 69 70 63 8A 04 0B 0A 02 72 31 12 02 64 31 "
            "1A 01 70 18 05 C8 3E 07");
}

TEST(DevInfo, ResourcesAroundTheNameKeepInputOrderAndAreWrittenAfterIt) {
  const auto d = ParseHex<DevInfo>(
      "0A 02 64 31 12 03 69 70 63 1A 01 75 "
      "8A 04 0B 0A 02 72 31 12 02 64 31 1A 01 70 8A 02 01 6E "
      "8A 04 0B 0A 02 72 32 12 02 64 31 1A 01 70");
  ASSERT_EQ(d.res_list_size(), 2);
  EXPECT_EQ(d.res_list(0).res_index(), "r1");
  EXPECT_EQ(d.res_list(1).res_index(), "r2");
  EXPECT_EQ(d.name(), "n");
  EXPECT_EQ(Wire(d),
            "0A 02 64 31 12 03 69 70 63 1A 01 75 8A 02 01 6E "
            "8A 04 0B 0A 02 72 31 12 02 64 31 1A 01 70 "
            "8A 04 0B 0A 02 72 32 12 02 64 31 1A 01 70");
}

TEST(DevInfo, BrokenResourceFailsTheParse) {
  DevInfo d;
  // The element claims 12 bytes and has 11: the fields before it stay set.
  EXPECT_FALSE(d.ParsePartialFromString(
      Unhex("0A 02 64 31 8A 04 0C 0A 02 72 31 12 02 64 31 1A 01 70")));
  EXPECT_EQ(d.dev_index(), "d1");
  // A key 0 inside an element fails it, whatever follows.
  EXPECT_FALSE(DevInfo().ParsePartialFromString(
      Unhex("0A 02 64 31 8A 04 04 0A 00 00 00")));
  // An end-group key inside an element fails it too.
  EXPECT_FALSE(
      DevInfo().ParsePartialFromString(Unhex("0A 02 64 31 8A 04 03 0A 00 0C")));
}

// At the top level a key 0 stops the reader; the whole-input parsers then
// fail because the input was not used up.
TEST(DevInfo, KeyZeroAtTopLevelStopsTheReader) {
  const std::string bytes = Unhex("0A 02 64 31 00 12 03 69 70 63");
  DevInfo d;
  EXPECT_FALSE(d.ParsePartialFromString(bytes));
  EXPECT_EQ(d.dev_index(), "d1");
  EXPECT_FALSE(d.has_dev_type());

  DevInfo streamed;
  google::protobuf::io::CodedInputStream in(
      reinterpret_cast<const uint8_t*>(bytes.data()),
      static_cast<int>(bytes.size()));
  EXPECT_TRUE(streamed.MergePartialFromCodedStream(&in));
  EXPECT_EQ(streamed.dev_index(), "d1");
  EXPECT_FALSE(streamed.has_dev_type());
}

TEST(DevInfo, MergeAppendsResourcesAfterOwnAndOverwritesSetFields) {
  auto target =
      ParseHex<DevInfo>("0A 02 64 31 12 03 69 70 63 8A 04 04 0A 02 72 31");
  const auto source = ParseHex<DevInfo>(
      "12 03 6E 76 72 8A 04 04 0A 02 72 32 8A 04 04 0A 02 72 33");
  target.MergeFrom(source);
  ASSERT_EQ(target.res_list_size(), 3);
  EXPECT_EQ(target.res_list(0).res_index(), "r1");
  EXPECT_EQ(target.res_list(1).res_index(), "r2");
  EXPECT_EQ(target.res_list(2).res_index(), "r3");
  EXPECT_EQ(target.dev_index(), "d1");
  EXPECT_EQ(target.dev_type(), "nvr");
  EXPECT_FALSE(target.has_conn_url());

  target.CopyFrom(source);
  EXPECT_EQ(target.res_list_size(), 2);
  EXPECT_FALSE(target.has_dev_index());

  target.Clear();
  EXPECT_EQ(target.res_list_size(), 0);
  EXPECT_EQ(Wire(target), "");
}

TEST(DevInfo, MisuseIsFatal) {
  DevInfo d;
  d.add_res_list()->set_res_index("r1");
  EXPECT_THROW(d.MergeFrom(d), google::protobuf::FatalException);
  EXPECT_THROW(d.MergeFrom(static_cast<const google::protobuf::Message&>(d)),
               google::protobuf::FatalException);
  d.CopyFrom(d);
  EXPECT_EQ(d.res_list_size(), 1);
  try {
    (void)d.res_list(1);
    ADD_FAILURE() << "index past the end was accepted";
  } catch (const google::protobuf::FatalException& e) {
    EXPECT_THAT(e.message(), HasSubstr("(index) < (current_size_)"));
  }
  try {
    (void)d.res_list(-1);
    ADD_FAILURE() << "negative index was accepted";
  } catch (const google::protobuf::FatalException& e) {
    EXPECT_THAT(e.message(), HasSubstr("(index) >= (0)"));
  }
}

// conn_url, usrname and password are bytes: raw values pass silently. The
// same bytes in a string field are kept too, but logged on each parse and
// each serialisation under the field's full name.
TEST(EntryUtf8, BytesFieldsPassSilentlyStringFieldsAreKeptAndLogged) {
  LogCapture log;

  const auto d = ParseHex<DevInfo>("0A 02 64 31 12 03 69 70 63 1A 02 FF 00");
  EXPECT_EQ(d.conn_url(), std::string("\xFF\0", 2));
  EXPECT_EQ(Wire(d), "0A 02 64 31 12 03 69 70 63 1A 02 FF 00");
  const auto ex =
      ParseHex<DevInfo_Ex>("0A 02 64 31 1A 01 FF 22 01 FE 2A 02 00 FF");
  EXPECT_EQ(ex.password(), std::string("\0\xFF", 2));
  EXPECT_EQ(Wire(ex), "0A 02 64 31 1A 01 FF 22 01 FE 2A 02 00 FF");
  EXPECT_THAT(log.Take(), IsEmpty());

  const auto named = ParseHex<DevInfo>("0A 02 64 31 8A 02 02 FF 00");
  EXPECT_EQ(named.name(), std::string("\xFF\0", 2));
  auto lines = log.Take();
  ASSERT_THAT(lines, SizeIs(1));
  EXPECT_THAT(lines[0], HasSubstr("'vorn.DevInfo.name'"));
  EXPECT_THAT(lines[0], HasSubstr("parsing"));

  EXPECT_EQ(Wire(named), "0A 02 64 31 8A 02 02 FF 00");
  lines = log.Take();
  ASSERT_THAT(lines, SizeIs(1));
  EXPECT_THAT(lines[0], HasSubstr("'vorn.DevInfo.name'"));
  EXPECT_THAT(lines[0], HasSubstr("serializing"));

  // The base-information request has the same three numbers as strings.
  const std::string raw = "1A 01 FF 22 01 FE 2A 01 C0";
  EXPECT_EQ(Wire(ParseHex<DevInfo_Ex>(raw)), raw);
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_EQ(Wire(ParseHex<GetDevBaseInfoReq>(raw)), raw);
  lines = log.Take();
  ASSERT_THAT(lines, SizeIs(6));
  EXPECT_THAT(lines[0], HasSubstr("'vorn.GetDevBaseInfoReq.conn_url'"));
  EXPECT_THAT(lines[1], HasSubstr("'vorn.GetDevBaseInfoReq.usrname'"));
  EXPECT_THAT(lines[2], HasSubstr("'vorn.GetDevBaseInfoReq.password'"));

  // Inside a resource of an extended entry the resource's own name shows.
  const auto res =
      ParseHex<DevInfo_Ex>("0A 02 64 31 8A 04 06 0A 01 72 1A 01 C0");
  EXPECT_EQ(res.res_list(0).physical_id(), "\xC0");
  lines = log.Take();
  ASSERT_THAT(lines, SizeIs(1));
  EXPECT_THAT(lines[0], HasSubstr("'vorn.ResInfo_Ex.physical_id'"));
}

TEST(ResInfoEx, ExtraTypeAsLengthDelimitedStaysUnknown) {
  const auto r =
      ParseHex<ResInfo_Ex>("0A 02 72 31 12 02 64 31 9A 02 01 05 92 02 01 78");
  EXPECT_FALSE(r.has_extra_type());
  EXPECT_EQ(r.extra_info(), "x");
  EXPECT_TRUE(r.IsInitialized());
  EXPECT_EQ(Wire(r), "0A 02 72 31 12 02 64 31 92 02 01 78 9A 02 01 05");
}

// The first and extended forms share numbers 1 to 3, 33, 34 and 65: each
// reads the other, keeping what it does not declare.
TEST(EntryForms, FirstAndExtendedFormsReadEachOther) {
  const std::string res_info =
      "0A 02 72 31 12 02 64 31 1A 02 70 31 8A 02 01 6E 92 02 01 65";
  const auto as_ex = ParseHex<ResInfo_Ex>(res_info);
  EXPECT_EQ(as_ex.physical_id(), "p1");
  EXPECT_EQ(as_ex.extra_info(), "e");
  EXPECT_TRUE(as_ex.IsInitialized());
  EXPECT_EQ(Wire(as_ex), res_info);

  // extra_type (35) is foreign to ResInfo, and physical_id was never sent.
  const auto as_first =
      ParseHex<ResInfo>("0A 02 72 31 12 02 64 31 92 02 01 65 98 02 03");
  EXPECT_EQ(as_first.res_ext_info(), "e");
  EXPECT_FALSE(as_first.IsInitialized());
  EXPECT_EQ(as_first.GetReflection()->GetUnknownFields(as_first).field_count(),
            1);
  EXPECT_EQ(Wire(as_first), "0A 02 72 31 12 02 64 31 92 02 01 65 98 02 03");

  const std::string dev_ex =
      "0A 02 64 31 12 03 69 70 63 1A 01 75 22 01 61 2A 01 62 8A 02 01 6E "
      "92 02 01 78 98 02 07 8A 04 0A 0A 02 72 31 12 02 64 31 1A 00";
  const auto dev = ParseHex<DevInfo>(dev_ex);
  EXPECT_EQ(dev.conn_url(), "u");
  EXPECT_EQ(dev.name(), "n");
  ASSERT_EQ(dev.res_list_size(), 1);
  EXPECT_EQ(dev.res_list(0).physical_id(), "");
  EXPECT_TRUE(dev.IsInitialized());
  EXPECT_EQ(dev.GetReflection()->GetUnknownFields(dev).field_count(), 4);
  EXPECT_EQ(Wire(dev),
            "0A 02 64 31 12 03 69 70 63 1A 01 75 8A 02 01 6E "
            "8A 04 0A 0A 02 72 31 12 02 64 31 1A 00 "
            "22 01 61 2A 01 62 92 02 01 78 98 02 07");

  // Without dev_type and conn_url the same device is no complete DevInfo.
  EXPECT_FALSE(ParseHex<DevInfo>("0A 02 64 31 22 01 61").IsInitialized());
}

}  // namespace
}  // namespace vorn
