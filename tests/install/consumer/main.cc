// Builds, serialises and parses a heartbeat through an installed library,
// and finds a type by name through the generated pool.
#include <iostream>

#include <google/protobuf/descriptor.h>

#include "device.pb.h"
#include "device_init.h"

int main() {
  vorn::protobuf_AddDesc_device_2eproto();
  vorn::ServerHbReq hb;
  hb.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERHB_REQ);
  vorn::ServerHbReq back;
  if (!back.ParseFromString(hb.SerializeAsString())) return 1;
  const auto* type =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
          "vorn.ServerHbReq");
  if (type != vorn::ServerHbReq::descriptor()) return 1;
  std::cout << "consumer ok " << back.cmd().cmd_id() << "\n";
  return 0;
}
