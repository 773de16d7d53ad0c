// Reflection-heavy use of every message type, then the runtime's shutdown.
// Run under a leak checker, it proves that nothing the library or the
// runtime allocated for the schema outlives
// google::protobuf::ShutdownProtobufLibrary(). It uses no test framework,
// whose own singletons would stay allocated.
#include <cstdio>
#include <memory>
#include <string>

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>

#include "device.pb.h"
#include "device_init.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

int g_failures = 0;

void Check(bool ok, const std::string& what) {
  if (!ok) {
    std::fprintf(stderr, "lifetime: %s\n", what.c_str());
    ++g_failures;
  }
}

// Sets every field of `m` through reflection, lists to two elements, strings
// long enough to live on the heap.
void Fill(Message* m, int seed) {
  const Descriptor* d = m->GetDescriptor();
  const auto* r = m->GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    const int count = f->is_repeated() ? 2 : 1;
    for (int k = 0; k < count; ++k) {
      const int v = seed * 31 + i * 7 + k - 50;
      switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
          f->is_repeated() ? r->AddInt32(m, f, v) : r->SetInt32(m, f, v);
          break;
        case FieldDescriptor::CPPTYPE_INT64:
          r->SetInt64(m, f, int64_t{v} << 40);
          break;
        case FieldDescriptor::CPPTYPE_ENUM:
          r->SetEnum(m, f, f->enum_type()->value(v & 127));
          break;
        case FieldDescriptor::CPPTYPE_STRING: {
          const std::string s =
              f->full_name() + "/" + std::to_string(v) + " with heap storage";
          f->is_repeated() ? r->AddString(m, f, s) : r->SetString(m, f, s);
          break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
          Fill(f->is_repeated() ? r->AddMessage(m, f) : r->MutableMessage(m, f),
               v);
          break;
        default:
          Check(false, "field kind not in the schema: " + f->full_name());
      }
    }
  }
}

void Exercise(const Descriptor* d,
              google::protobuf::DynamicMessageFactory* dynamic) {
  const Message* prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
  std::unique_ptr<Message> full(prototype->New());
  Fill(full.get(), d->index());
  Check(full->IsInitialized(), d->full_name() + " filled but incomplete");
  full->GetReflection()->MutableUnknownFields(full.get())->AddVarint(9000, 1);
  full->GetReflection()
      ->MutableUnknownFields(full.get())
      ->AddLengthDelimited(9001, std::string(100, 'u'));
  const std::string wire = full->SerializeAsString();

  std::unique_ptr<Message> parsed(prototype->New());
  Check(parsed->ParseFromString(wire), d->full_name() + " parse");
  Check(google::protobuf::util::MessageDifferencer::Equals(*full, *parsed),
        d->full_name() + " round trip");

  // Copies, merges, swaps and clears, with the generated and the reflective
  // paths.
  std::unique_ptr<Message> other(prototype->New());
  other->CopyFrom(*parsed);
  other->MergeFrom(*full);
  other->GetReflection()->Swap(other.get(), parsed.get());
  other->Clear();
  other->MergeFrom(*parsed);
  other->DiscardUnknownFields();
  Check(other->SpaceUsedLong() > 0, d->full_name() + " space");

  // Text form both ways.
  std::string text;
  google::protobuf::TextFormat::PrintToString(*other, &text);
  std::unique_ptr<Message> from_text(prototype->New());
  Check(google::protobuf::TextFormat::ParseFromString(text, from_text.get()) &&
            google::protobuf::util::MessageDifferencer::Equals(*from_text,
                                                               *other),
        d->full_name() + " text");

  // The same bytes through a dynamic message of the same type.
  std::unique_ptr<Message> dyn(dynamic->GetPrototype(d)->New());
  Check(dyn->ParseFromString(wire), d->full_name() + " dynamic parse");
  Check(dyn->SerializeAsString() == wire, d->full_name() + " dynamic bytes");

  // And into an arena.
  google::protobuf::Arena arena;
  Message* on_arena = prototype->New(&arena);
  Check(on_arena->ParseFromString(wire), d->full_name() + " arena parse");
  on_arena->MergeFrom(*dyn);
}

}  // namespace

int main() {
  // The older file-level entry points, called as an older caller would.
  vorn::protobuf_AddDesc_device_2eproto();
  vorn::protobuf_AssignDesc_device_2eproto();

  const auto* file =
      google::protobuf::DescriptorPool::generated_pool()->FindFileByName(
          "device.proto");
  Check(file != nullptr && file->message_type_count() == 280, "the file");
  {
    google::protobuf::DynamicMessageFactory dynamic;
    for (int i = 0; file != nullptr && i < file->message_type_count(); ++i) {
      Exercise(file->message_type(i), &dynamic);
    }
  }

  // The UTF-8 check's log line, and a parse failure.
  {
    google::protobuf::LogSilencer quiet;
    vorn::PBPluginLog log;
    log.set_dev_indexcode("\xC0\x80");
    vorn::PBPluginLog parsed;
    Check(parsed.ParsePartialFromString(log.SerializePartialAsString()),
          "invalid UTF-8 parse");
    Check(!parsed.ParseFromString("\x0a\x05"), "truncated parse");
  }

  vorn::protobuf_ShutdownFile_device_2eproto();
  google::protobuf::ShutdownProtobufLibrary();
  if (g_failures == 0)
    std::puts("lifetime: 280 types exercised, runtime shut down");
  return g_failures == 0 ? 0 : 1;
}
