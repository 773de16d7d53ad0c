// Fuzz target over all message types of the schema. The first two input
// bytes choose the type (little-endian, modulo the number of types); the
// rest is parsed into it. Whatever parses must serialise to bytes that parse
// back to the same bytes and the same completeness, and must survive the
// usual operations. Any fatal check other than the complete-only
// serialisation of an incomplete message is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/common.h>
#include <google/protobuf/stubs/logging.h>

#include "device.pb.h"

namespace {

using google::protobuf::Message;

[[noreturn]] void Finding(const char* what, const Message& m) {
  std::fprintf(stderr, "finding in %s: %s\n", m.GetTypeName().c_str(), what);
  std::abort();
}

#define FUZZ_CHECK(cond, m)           \
  do {                                \
    if (!(cond)) Finding(#cond, (m)); \
  } while (false)

const google::protobuf::FileDescriptor* File() {
  static const auto* file = vorn::Cmd::descriptor()->file();
  return file;
}

std::string Reparsed(const Message& prototype, const std::string& bytes,
                     bool* initialized) {
  std::unique_ptr<Message> m(prototype.New());
  FUZZ_CHECK(m->ParsePartialFromString(bytes), prototype);
  *initialized = m->IsInitialized();
  return m->SerializePartialAsString();
}

void Exercise(const Message& prototype, const uint8_t* data, size_t size) {
  std::unique_ptr<Message> m(prototype.New());
  if (!m->ParsePartialFromArray(data, static_cast<int>(size))) return;

  // Canonical stability and completeness.
  const std::string bytes = m->SerializePartialAsString();
  FUZZ_CHECK(bytes.size() == m->ByteSizeLong(), *m);
  const bool complete = m->IsInitialized();
  bool reparsed_complete = false;
  FUZZ_CHECK(Reparsed(prototype, bytes, &reparsed_complete) == bytes, *m);
  FUZZ_CHECK(reparsed_complete == complete, *m);

  // The complete-only calls agree with IsInitialized().
  std::unique_ptr<Message> strict(prototype.New());
  FUZZ_CHECK(strict->ParseFromString(bytes) == complete, *m);
  if (complete) {
    FUZZ_CHECK(m->SerializeAsString() == bytes, *m);
  } else {
    bool refused = false;
    try {
      static_cast<void>(m->SerializeAsString());
    } catch (const google::protobuf::FatalException&) {
      refused = true;
    }
    FUZZ_CHECK(refused, *m);
  }

  // Copy and merge: a merge is the parse of the concatenated bytes.
  std::unique_ptr<Message> copy(prototype.New());
  copy->CopyFrom(*m);
  FUZZ_CHECK(copy->SerializePartialAsString() == bytes, *m);
  copy->MergeFrom(*m);
  bool merged_complete = false;
  FUZZ_CHECK(copy->SerializePartialAsString() ==
                 Reparsed(prototype, bytes + bytes, &merged_complete),
             *m);
  FUZZ_CHECK(merged_complete == complete, *m);

  // Swap, then clear.
  std::unique_ptr<Message> other(prototype.New());
  m->GetReflection()->Swap(m.get(), other.get());
  FUZZ_CHECK(m->ByteSizeLong() == 0, *m);
  FUZZ_CHECK(other->SerializePartialAsString() == bytes, *m);
  other->Clear();
  FUZZ_CHECK(
      other->ByteSizeLong() == 0 && other->SerializePartialAsString().empty(),
      *m);

  // Text forms walk the whole message through reflection.
  static_cast<void>(copy->DebugString());
  static_cast<void>(copy->ShortDebugString());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The first two input bytes choose among all the file's types: a file of
  // another size would fuzz other types under the same inputs. libFuzzer
  // ignores the return value, so stop here.
  constexpr int kTypes = 280;
  if (File()->message_type_count() != kTypes) {
    std::fprintf(stderr, "device.proto has %d message types, not %d\n",
                 File()->message_type_count(), kTypes);
    std::abort();
  }
  // The UTF-8 check and the complete-only serialiser log; keep quiet.
  google::protobuf::SetLogHandler(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto* file = File();
  const int index = (data[0] | data[1] << 8) % file->message_type_count();
  const Message* prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(
          file->message_type(index));
  try {
    Exercise(*prototype, data + 2, size - 2);
  } catch (const google::protobuf::FatalException& e) {
    std::fprintf(stderr, "finding in %s: fatal check %s\n",
                 prototype->GetTypeName().c_str(), e.what());
    std::abort();
  }
  return 0;
}
