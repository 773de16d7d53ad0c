// Builds, serialises and parses a heartbeat through an installed library,
// and finds a type by name through the generated pool.
#include <iostream>
#include <string>

#include <google/protobuf/descriptor.h>

#include <vorn/device.pb.h>
#include <vorn/device_init.h>

// In old_spelling.cc, which includes the headers as older callers do.
bool parses_as_heartbeat(const std::string& wire);

int main() {
  vorn::protobuf_AddDesc_device_2eproto();
  vorn::ServerHbReq hb;
  hb.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERHB_REQ);
  const std::string wire = hb.SerializeAsString();
  vorn::ServerHbReq back;
  if (!back.ParseFromString(wire) || !parses_as_heartbeat(wire)) return 1;
  const auto* type =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
          "vorn.ServerHbReq");
  if (type != vorn::ServerHbReq::descriptor()) return 1;
  std::cout << "consumer ok " << back.cmd().cmd_id() << "\n";
  return 0;
}
