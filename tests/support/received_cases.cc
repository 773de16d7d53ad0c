#include "received_cases.h"

#include <memory>

#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include "wire_case.h"

namespace vorn::testing {

void ExpectReceivedCase(const ReceivedCase& c) {
  const auto parsed = NewMessage(c.type);
  ASSERT_NE(parsed, nullptr);
  ASSERT_EQ(parsed->ParsePartialFromString(Unhex(c.in)), c.parses);

  const auto known = FromText(c.type, c.known);
  ASSERT_NE(known, nullptr);
  std::unique_ptr<google::protobuf::Message> stripped(parsed->New());
  stripped->CopyFrom(*parsed);
  stripped->DiscardUnknownFields();
  EXPECT_TRUE(
      google::protobuf::util::MessageDifferencer::Equals(*known, *stripped))
      << "parsed: " << stripped->ShortDebugString();
  if (!c.parses) return;

  EXPECT_EQ(parsed->IsInitialized(), c.complete);
  EXPECT_EQ(Hex(parsed->SerializePartialAsString()), Hex(Unhex(c.out)));
  EXPECT_EQ(static_cast<size_t>(parsed->ByteSizeLong()), Unhex(c.out).size());
}

void ExpectReparse(const ReparseCase& c) {
  SCOPED_TRACE(std::string(c.type) + " from " + c.in);
  const auto m = NewMessage(c.type);
  ASSERT_NE(m, nullptr);
  const std::string in = Unhex(c.in);
  ASSERT_TRUE(m->ParsePartialFromString(in));
  EXPECT_EQ(m->IsInitialized(), c.complete);
  EXPECT_EQ(Hex(m->SerializePartialAsString()), Hex(Unhex(c.out)));
  EXPECT_EQ(NewMessage(c.type)->ParseFromString(in), c.complete);
}

}  // namespace vorn::testing
