// Device upgrade: the start and stop requests, the progress reports and
// callbacks, and their responses.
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

// Fields are written by number, so file_data (tag 1A) comes before the list (tag 8A 04) whatever
// the order in the text. Only presence matters for completeness: file_data set to "" is written as
// 1A 00 and is enough, while leaving it out is not. The header's cmd_id is not tied to the message
// type, which is why a type can read bytes carrying another's id. Progress 50 is the single byte
// 32, but -1 is extended to 64 bits and takes ten bytes. A response with no bytes at all lacks its
// required header.
const WireCase kUpgradeCases[] = {
    // file_data (3) is declared after the list (65) but written before it.
    {"StartUpgradeReq", "StartUpgradeReq",
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: "A"
        dev_index_list: "B" dev_index_list: "D" file_data: "\001\002")",
     "0A 04 08 9B A0 01 12 01 41 1A 02 01 02 8A 04 01 42 8A 04 01 44", true},
    {"StartUpgradeReqEmptyFileData", "StartUpgradeReq",
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: "A" file_data: "")",
     "0A 04 08 9B A0 01 12 01 41 1A 00", true},
    {"StartUpgradeReqWithoutFileData", "StartUpgradeReq",
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: "A"
        dev_index_list: "B")",
     "0A 04 08 9B A0 01 12 01 41 8A 04 01 42", false},
    {"StartUpgradeReqWithoutFileName", "StartUpgradeReq",
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_data: "\001")",
     "0A 04 08 9B A0 01 1A 01 01", false},
    {"StartUpgradeReqNotUtf8FileData", "StartUpgradeReq",
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: ""
        file_data: "\377\376")",
     "0A 04 08 9B A0 01 12 00 1A 02 FF FE", true},
    {"StartUpgradeReqEqualIndexCodes", "StartUpgradeReq",
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: "A" file_data: ""
        dev_index_list: "B" dev_index_list: "B")",
     "0A 04 08 9B A0 01 12 01 41 1A 00 8A 04 01 42 8A 04 01 42", true},

    {"StartUpgradeRsp", "StartUpgradeRsp",
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_RSP }
        operate_result { operate_index: "A" operate_result: 0 })",
     "0A 04 08 9C A0 01 8A 04 05 0A 01 41 10 00", true},
    {"StartUpgradeRspElementWithoutResult", "StartUpgradeRsp",
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_RSP }
        operate_result { operate_index: "A" })",
     "0A 04 08 9C A0 01 8A 04 03 0A 01 41", false},

    {"StopUpgradeReq", "StopUpgradeReq",
     R"(cmd { cmd_id: DEVICE_STOPUPGRADE_REQ } index_code: "A")",
     "0A 04 08 9D A0 01 12 01 41", true},
    {"StopUpgradeReqEmptyIndexCode", "StopUpgradeReq",
     R"(cmd { cmd_id: DEVICE_STOPUPGRADE_REQ } index_code: "")",
     "0A 04 08 9D A0 01 12 00", true},
    {"StopUpgradeReqWithoutIndexCode", "StopUpgradeReq",
     "cmd { cmd_id: DEVICE_STOPUPGRADE_REQ }", "0A 04 08 9D A0 01", false},

    // The three header-only responses read one another's bytes.
    {"StopUpgradeRsp", "StopUpgradeRsp",
     "cmd { cmd_id: DEVICE_STOPUPGRADE_RSP }", "0A 04 08 9E A0 01", true},
    {"StopUpgradeRspBytesAsReportUpgradeRsp", "ReportUpgradeRsp",
     "cmd { cmd_id: DEVICE_STOPUPGRADE_RSP }", "0A 04 08 9E A0 01", true},
    {"StopUpgradeRspBytesAsDevUpragdeCBRsp", "DevUpragdeCBRsp",
     "cmd { cmd_id: DEVICE_STOPUPGRADE_RSP }", "0A 04 08 9E A0 01", true},
    {"ReportUpgradeRsp", "ReportUpgradeRsp",
     "cmd { cmd_id: DEVICE_REPORTUPGRADE_RSP }", "0A 04 08 96 FA 01", true},
    {"DevUpragdeCBRspWithoutHeader", "DevUpragdeCBRsp", "", "", false},

    // The report and the callback read one another's bytes.
    {"ReportUpgradeReq", "ReportUpgradeReq",
     R"(cmd { cmd_id: DEVICE_REPORTUPGRADE_REQ } index_code: "A" progress: 50)",
     "0A 04 08 95 FA 01 12 01 41 18 32", true},
    {"ReportUpgradeReqBytesAsDevUpgradeCBReq", "DevUpgradeCBReq",
     R"(cmd { cmd_id: DEVICE_REPORTUPGRADE_REQ } index_code: "A" progress: 50)",
     "0A 04 08 95 FA 01 12 01 41 18 32", true},
    {"ReportUpgradeReqNegativeProgress", "ReportUpgradeReq",
     R"(cmd { cmd_id: DEVICE_REPORTUPGRADE_REQ } index_code: "A" progress: -1)",
     "0A 04 08 95 FA 01 12 01 41 18 FF FF FF FF FF FF FF FF FF 01", true},
    {"ReportUpgradeReqWithoutProgress", "ReportUpgradeReq",
     R"(cmd { cmd_id: DEVICE_REPORTUPGRADE_REQ } index_code: "A")",
     "0A 04 08 95 FA 01 12 01 41", false},
    {"DevUpgradeCBReqZeroProgress", "DevUpgradeCBReq",
     R"(cmd { cmd_id: DEVICE_REPORTUPGRADE_REQ } index_code: "A" progress: 0)",
     "0A 04 08 95 FA 01 12 01 41 18 00", true},
    {"DevUpgradeCBReqWithoutIndexCode", "DevUpgradeCBReq",
     "cmd { cmd_id: DEVICE_REPORTUPGRADE_REQ } progress: 1",
     "0A 04 08 95 FA 01 18 01", false},
};
// Text values in the table use octal escapes, so "\377\376" stands for the bytes FF FE in the hex
// column.
VORN_WIRE_CASE_SUITE(UpgradeWire, kUpgradeCases);

// List entries are collected in the order they arrive, even with other fields between them, and
// are written together at the end: 42 before the header and 44 after it come out as 42, 44. Field
// 3 must have a length in StartUpgradeReq (1A) and be a varint in ReportUpgradeReq (18). Swapping
// the two leaves the required field unset and the bytes unknown, so both rows are incomplete. In
// the last row the length 40 announces 64 bytes where only 3 follow.
const ReceivedCase kUpgradeReceived[] = {
    {"StartUpgradeReqListFirst", "StartUpgradeReq",
     "0A 04 08 9B A0 01 8A 04 01 42 12 01 41 1A 00", true,
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: "A" file_data: ""
        dev_index_list: "B")",
     "0A 04 08 9B A0 01 12 01 41 1A 00 8A 04 01 42", true},
    {"StartUpgradeReqListAroundFields", "StartUpgradeReq",
     "8A 04 01 42 1A 01 00 0A 04 08 9B A0 01 8A 04 01 44 12 01 41", true,
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: "A"
        file_data: "\000" dev_index_list: "B" dev_index_list: "D")",
     "0A 04 08 9B A0 01 12 01 41 1A 01 00 8A 04 01 42 8A 04 01 44", true},
    // file_data as a varint: unknown, written after the known fields.
    {"StartUpgradeReqFileDataAsVarint", "StartUpgradeReq",
     "0A 04 08 9B A0 01 18 05 12 01 41 8A 04 01 42", true,
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: "A"
        dev_index_list: "B")",
     "0A 04 08 9B A0 01 12 01 41 8A 04 01 42 18 05", false},
    {"StartUpgradeReqListEntryAsVarint", "StartUpgradeReq",
     "0A 04 08 9B A0 01 12 01 41 1A 00 88 04 01", true,
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: "A" file_data: "")",
     "0A 04 08 9B A0 01 12 01 41 1A 00 88 04 01", true},
    // The last file_data wins.
    {"StartUpgradeReqFileDataTwice", "StartUpgradeReq",
     "0A 04 08 9B A0 01 12 01 41 1A 02 01 02 1A 01 03", true,
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_REQ } file_name: "A"
        file_data: "\003")",
     "0A 04 08 9B A0 01 12 01 41 1A 01 03", true},
    {"ReportUpgradeReqProgressDelimited", "ReportUpgradeReq",
     "0A 04 08 95 FA 01 12 01 41 1A 01 32", true,
     R"(cmd { cmd_id: DEVICE_REPORTUPGRADE_REQ } index_code: "A")",
     "0A 04 08 95 FA 01 12 01 41 1A 01 32", false},
    // The second element's length runs past the end: the parse fails and
    // keeps what it read of it.
    {"StartUpgradeRspElementPastTheEnd", "StartUpgradeRsp",
     "0A 04 08 9C A0 01 8A 04 05 0A 01 41 10 00 8A 04 40 0A 01 42", false,
     R"(cmd { cmd_id: DEVICE_STARTUPGRADE_RSP }
        operate_result { operate_index: "A" operate_result: 0 }
        operate_result { operate_index: "B" })",
     "", false},
};
// The row whose parse fails is compared by its known fields alone; its empty output is never read.
VORN_RECEIVED_CASE_SUITE(UpgradeReceived, kUpgradeReceived);

// An empty last value means that no line may be logged in either direction. That is the case for
// file_data, a bytes field, whose FF FE must pass without a check. Its row sets file_name to a
// valid empty string, so the name cannot cause a line either.
const Utf8Case kUpgradeUtf8[] = {
    {"FileName", "StartUpgradeReq", R"(file_name: "a\377b")",
     "vorn.StartUpgradeReq.file_name"},
    {"FileDataIsNotChecked", "StartUpgradeReq",
     R"(file_name: "" file_data: "\377\376")", ""},
    {"DevIndexList", "StartUpgradeReq", R"(dev_index_list: "a\377b")",
     "vorn.StartUpgradeReq.dev_index_list"},
    {"StopIndexCode", "StopUpgradeReq", R"(index_code: "a\377b")",
     "vorn.StopUpgradeReq.index_code"},
    {"ReportIndexCode", "ReportUpgradeReq", R"(index_code: "a\377b")",
     "vorn.ReportUpgradeReq.index_code"},
    {"CallbackIndexCode", "DevUpgradeCBReq", R"(index_code: "a\377b")",
     "vorn.DevUpgradeCBReq.index_code"},
};
VORN_UTF8_CASE_SUITE(UpgradeUtf8, kUpgradeUtf8);

// Reflection indexes follow the declaration (file_data after the list),
// the wire follows the numbers.
TEST(StartUpgradeReq, ReflectionByDeclarationWireByNumber) {
  // Indexes 0, 1, 2 and 3 stand for field numbers 1, 2, 65 and 3. Index and number agree only for
  // file_data, so the two are easily mixed up when fields are added or moved.
  vorn::StartUpgradeReq req;
  const auto* d = req.GetDescriptor();
  const auto* r = req.GetReflection();
  // Must hold before the calls to field(2) and field(3), which need an index below the count.
  ASSERT_EQ(d->field_count(), 4);
  EXPECT_EQ(d->field(2), d->FindFieldByName("dev_index_list"));
  EXPECT_EQ(d->field(3), d->FindFieldByName("file_data"));
  EXPECT_EQ(d->field(3)->type(), FieldDescriptor::TYPE_BYTES);

  // Creates the header inside req, which keeps ownership, so the pointer must not be deleted. The
  // cast relies on field 0 being declared as a Cmd.
  vorn::Cmd* cmd =
      static_cast<vorn::Cmd*>(r->MutableMessage(&req, d->field(0)));
  cmd->set_cmd_id(vorn::DEVICE_STARTUPGRADE_REQ);
  r->SetString(&req, d->field(1), "A");
  // A repeated field needs AddString; SetString is for single fields and here serves both string
  // and bytes.
  r->AddString(&req, d->field(2), "B");
  r->SetString(&req, d->field(3), std::string("\x01\x02", 2));
  EXPECT_EQ(req.file_data(), std::string("\x01\x02", 2));
  EXPECT_EQ(req.dev_index_list(0), "B");
  EXPECT_TRUE(req.IsInitialized());
  // The list entry was added before file_data, yet its bytes come after it.
  EXPECT_EQ(Hex(req.SerializeAsString()),
            "0A 04 08 9B A0 01 12 01 41 1A 02 01 02 8A 04 01 42");

  // The set fields as reflection lists them: by number.
  std::vector<const FieldDescriptor*> set;
  // Only fields that are set are listed, and a repeated field counts once it has an entry. By
  // declaration the last two names would be the other way round.
  r->ListFields(req, &set);
  std::vector<std::string> names;
  for (const auto* f : set) names.push_back(f->name());
  EXPECT_EQ(names, (std::vector<std::string>{"cmd", "file_name", "file_data",
                                             "dev_index_list"}));

  // The argument is a descriptor found by index, here file_data. Clearing it leaves the list alone
  // but makes the request incomplete, because the field is required.
  r->ClearField(&req, d->field(3));
  EXPECT_FALSE(req.has_file_data());
  EXPECT_EQ(req.dev_index_list_size(), 1);
  EXPECT_FALSE(req.IsInitialized());
}

TEST(StartUpgradeReq, MergeAppendsTheListAndKeepsEqualEntries) {
  // Neither message is complete on its own: the target lacks the header and file_data, the source
  // lacks file_name.
  vorn::StartUpgradeReq target;
  target.set_file_name("old");
  target.add_dev_index_list("B");

  vorn::StartUpgradeReq source;
  source.mutable_cmd()->set_cmd_id(vorn::DEVICE_STARTUPGRADE_REQ);
  // The length is given because the text starts with a zero byte; without it the string would end
  // there and be empty.
  source.set_file_data(std::string("\0\xFF", 2));
  source.add_dev_index_list("B");
  source.add_dev_index_list("A");
  target.MergeFrom(source);

  // The source never set file_name, so the merge leaves the old value in place.
  EXPECT_EQ(target.file_name(), "old");
  EXPECT_EQ(target.file_data(), std::string("\0\xFF", 2));
  // One entry of the target plus two of the source: the merge appends and does not remove the
  // second "B".
  ASSERT_EQ(target.dev_index_list_size(), 3);
  EXPECT_EQ(target.dev_index_list(0), "B");
  EXPECT_EQ(target.dev_index_list(1), "B");
  EXPECT_EQ(target.dev_index_list(2), "A");
  // Complete only through the merge, which lets the strict SerializeAsString be used below.
  EXPECT_TRUE(target.IsInitialized());
  EXPECT_EQ(Hex(target.SerializeAsString()),
            "0A 04 08 9B A0 01 12 03 6F 6C 64 1A 02 00 FF "
            "8A 04 01 42 8A 04 01 42 8A 04 01 41");
}

// An upgrade file of any size and content travels whole.
TEST(StartUpgradeReq, FileDataOfEveryByteValue) {
  // 64 rounds of 256 values make 16384 bytes, or 2^14, the smallest size whose length needs three
  // bytes. The data includes zero bytes and bytes that are not UTF-8.
  std::string data;
  for (int round = 0; round < 64; ++round) {
    for (int b = 0; b < 256; ++b) data.push_back(static_cast<char>(b));
  }
  vorn::StartUpgradeReq req;
  req.mutable_cmd()->set_cmd_id(vorn::DEVICE_STARTUPGRADE_REQ);
  req.set_file_name("fw.bin");
  req.set_file_data(data);
  // The 18 bytes before the data are 6 for the header, 8 for file_name (tag, length and the six
  // letters of "fw.bin") and 4 for the tag and length of file_data, which gives 16402 in all.
  const std::string bytes = req.SerializeAsString();
  // Tag 1A and a three-byte length (16384) before the data.
  EXPECT_EQ(bytes.size(), 6u + 8u + 4u + data.size());
  // Offset 14 is the end of the header and file_name, 6 + 8. In 80 80 01 the first two bytes add
  // nothing and the third gives 1 * 16384. A longer file name would move this offset.
  EXPECT_EQ(Hex(bytes.substr(14, 4)), "1A 80 80 01");

  vorn::StartUpgradeReq parsed;
  // The strict parse also requires all three required fields to have arrived.
  ASSERT_TRUE(parsed.ParseFromString(bytes));
  EXPECT_EQ(parsed.file_data(), data);
}

}  // namespace
