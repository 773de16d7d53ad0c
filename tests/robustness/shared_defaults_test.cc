// Threads that parse and serialise messages of their own while all of them
// read the shared default instances: unset sub-messages, the prototypes of
// the generated factory, copies and merges from the defaults.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "device.pb.h"
#include "wire_case.h"

namespace vorn {
namespace {

using google::protobuf::Message;
using testing::Unhex;

// A device list whose entries leave most sub-messages and strings unset.
std::string DeviceListWire() {
  QueryDeviceListRsp list;
  list.mutable_cmd()->set_cmd_id(DEVICE_QUERYDEVICELIST_RSP);
  for (int d = 0; d < 20; ++d) {
    DevInfo* device = list.add_dev_list();
    device->set_dev_index("dev-" + std::to_string(d));
    device->set_dev_type("ipc");
    device->set_conn_url("rtsp://10.0.0.1/" + std::to_string(d));
    for (int r = 0; r < d % 4; ++r) {
      ResInfo* res = device->add_res_list();
      res->set_res_index("res-" + std::to_string(d) + "-" + std::to_string(r));
      res->set_dev_index(device->dev_index());
      res->set_physical_id(std::to_string(r));
    }
  }
  return list.SerializeAsString();
}

struct Work {
  std::string device_list;
  std::string registration;  // a ServerRegReq without its header
  const google::protobuf::Descriptor* plan_type;
};

// One thread's round; returns false at the first thing that is not as
// expected. Only the thread's own messages are changed.
bool Round(const Work& w, int round, google::protobuf::Arena* arena) {
  // Unset sub-messages read as the shared defaults.
  ServerRegReq reg;
  if (!reg.ParsePartialFromString(w.registration)) return false;
  if (reg.has_cmd() || &reg.cmd() != &Cmd::default_instance()) return false;
  if (reg.cmd().cmd_id() != COMMON_SERVER_MGR_MAIN_TYPE ||
      reg.cmd().error_list_size() != 0 || reg.IsInitialized()) {
    return false;
  }
  reg.mutable_cmd()->set_cmd_id(COMMON_SERVERREG_REQ);
  reg.mutable_cmd()->set_result_code(round);
  if (!reg.IsInitialized()) return false;
  ServerRegReq back;
  if (!back.ParseFromString(reg.SerializeAsString()) ||
      back.cmd().result_code() != round) {
    return false;
  }

  // A larger message, fresh and reused, on the heap and in an arena.
  auto* on_arena =
      google::protobuf::Arena::CreateMessage<QueryDeviceListRsp>(arena);
  QueryDeviceListRsp list;
  if (!list.ParseFromString(w.device_list) ||
      !on_arena->ParseFromString(w.device_list)) {
    return false;
  }
  if (list.SerializeAsString() != w.device_list ||
      on_arena->SerializeAsString() != w.device_list) {
    return false;
  }
  QueryDeviceListRsp copy(list);
  copy.MergeFrom(QueryDeviceListRsp::default_instance());
  copy.mutable_dev_list(round % copy.dev_list_size())->clear_name();
  copy.Swap(&list);
  list.Clear();
  if (!list.ParsePartialFromString(w.device_list) ||
      list.ByteSizeLong() != w.device_list.size()) {
    return false;
  }

  // Through the generated factory and reflection: the prototype is the
  // default instance, read by every thread at once.
  const Message* prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(
          w.plan_type);
  std::unique_ptr<Message> plan(prototype->New());
  const auto* reflection = plan->GetReflection();
  const auto* cmd_field = w.plan_type->FindFieldByName("cmd");
  if (&reflection->GetMessage(*plan, cmd_field) != &Cmd::default_instance()) {
    return false;
  }
  plan->CopyFrom(*prototype);
  if (plan->ByteSizeLong() != 0 || prototype->ByteSizeLong() != 0 ||
      !prototype->SerializePartialAsString().empty()) {
    return false;
  }
  reflection->SetInt32(plan.get(), w.plan_type->FindFieldByName("input_type"),
                       round);
  return plan->DebugString().find("input_type: " + std::to_string(round)) !=
         std::string::npos;
}

TEST(Threads, ParseAndSerialiseDistinctMessagesSharingDefaults) {
  const Work work{
      DeviceListWire(),
      // server_index_code "s", local_addr "a", local_port 1, version "v"
      Unhex("12 01 73 1A 01 61 20 01 3A 01 76"),
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
          "vorn.InputControlPlanListReq")};
  ASSERT_NE(work.plan_type, nullptr);

  constexpr int kThreads = 16;
  constexpr int kRounds = 150;
  std::atomic<int> waiting{kThreads};
  std::vector<int> failed_round(kThreads, -1);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      google::protobuf::Arena arena;
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      for (int round = 0; round < kRounds; ++round) {
        if (!Round(work, round, &arena)) {
          failed_round[t] = round;
          return;
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(failed_round[t], -1) << "thread " << t;
  }
  // The defaults are as they were.
  EXPECT_EQ(QueryDeviceListRsp::default_instance().ByteSizeLong(), 0u);
  EXPECT_EQ(Cmd::default_instance().cmd_id(), COMMON_SERVER_MGR_MAIN_TYPE);
}

}  // namespace
}  // namespace vorn
