// The first reflective use of the library in a process, made by 32 threads
// at the same moment through descriptor(), the generated pool's look-up by
// name and the generated factory. This executable holds nothing else, so
// every run of it is a fresh process.
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "device.pb.h"

namespace vorn {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::Message;
using google::protobuf::MessageFactory;

struct Type {
  const char* name;
  const Descriptor* (*descriptor)();
  const Message* default_instance;
};

#define VORN_TYPE(T) \
  Type { #T, &T::descriptor, &T::default_instance() }

TEST(FirstUse, ThirtyTwoThreadsAtOnce) {
  // Taking the default instances is not reflective.
  const Type types[] = {
      VORN_TYPE(ErrInfo),
      VORN_TYPE(Cmd),
      VORN_TYPE(DevTime),
      VORN_TYPE(ServerRegReq),
      VORN_TYPE(ServerHbReq),
      VORN_TYPE(PBPluginLog),
      VORN_TYPE(DevInfo),
      VORN_TYPE(QueryDeviceListRsp),
      VORN_TYPE(DoControlExReq),
      VORN_TYPE(EventInfoToSendMsg),
      VORN_TYPE(RecordDayInfo),
      VORN_TYPE(StartUpgradeReq),
      VORN_TYPE(CapturePictureRsp),
      VORN_TYPE(QueryMediaStatusRsp),
      VORN_TYPE(InputControlPlanListReq),
      VORN_TYPE(ControlPlan),
  };
  constexpr int kTypes = sizeof(types) / sizeof(types[0]);
  constexpr int kThreads = 32;

  struct Seen {
    const Descriptor* descriptor = nullptr;
    const Message* prototype = nullptr;
    const google::protobuf::Reflection* reflection = nullptr;
  };
  std::vector<Seen> seen(kThreads);
  std::atomic<int> waiting{kThreads};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const Type& type = types[t % kTypes];
      const std::string full_name = std::string("vorn.") + type.name;
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      Seen& s = seen[t];
      switch (t % 4) {
        case 0:  // the class's own descriptor()
          s.descriptor = type.descriptor();
          break;
        case 1:  // the pool, then the factory
          s.descriptor =
              DescriptorPool::generated_pool()->FindMessageTypeByName(
                  full_name);
          break;
        case 2:  // the factory first
          s.prototype = MessageFactory::generated_factory()->GetPrototype(
              DescriptorPool::generated_pool()->FindMessageTypeByName(
                  full_name));
          break;
        case 3:  // reflection of an object
          s.reflection = type.default_instance->GetReflection();
          break;
      }
      if (s.descriptor == nullptr && s.prototype != nullptr) {
        s.descriptor = s.prototype->GetDescriptor();
      }
      if (s.descriptor == nullptr) s.descriptor = type.descriptor();
      if (s.prototype == nullptr) {
        s.prototype =
            MessageFactory::generated_factory()->GetPrototype(s.descriptor);
      }
      if (s.reflection == nullptr) s.reflection = s.prototype->GetReflection();
    });
  }
  for (auto& t : threads) t.join();

  for (int t = 0; t < kThreads; ++t) {
    const Type& type = types[t % kTypes];
    SCOPED_TRACE(type.name);
    EXPECT_EQ(seen[t].descriptor, type.descriptor());
    EXPECT_EQ(seen[t].descriptor->full_name(),
              std::string("vorn.") + type.name);
    EXPECT_EQ(seen[t].prototype, type.default_instance);
    EXPECT_EQ(seen[t].reflection, type.default_instance->GetReflection());
  }

  // Every type of the file is set up once: one descriptor, one prototype
  // (its default instance) and one reflection object each.
  const auto* file = Cmd::descriptor()->file();
  ASSERT_EQ(file->message_type_count(), 280);
  std::set<const google::protobuf::Reflection*> reflections;
  for (int i = 0; i < file->message_type_count(); ++i) {
    const Descriptor* d = file->message_type(i);
    EXPECT_EQ(
        DescriptorPool::generated_pool()->FindMessageTypeByName(d->full_name()),
        d);
    const Message* prototype =
        MessageFactory::generated_factory()->GetPrototype(d);
    ASSERT_NE(prototype, nullptr) << d->full_name();
    EXPECT_EQ(prototype->GetDescriptor(), d);
    reflections.insert(prototype->GetReflection());
  }
  EXPECT_EQ(reflections.size(), 280u);
}

}  // namespace
}  // namespace vorn
