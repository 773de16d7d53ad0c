// The headers as callers written before <vorn/...> include them.
#include <string>

#include "device.pb.h"
#include "device_init.h"

bool parses_as_heartbeat(const std::string& wire) {
  vorn::protobuf_AssignDesc_device_2eproto();
  vorn::ServerHbReq hb;
  return hb.ParseFromString(wire) &&
         hb.cmd().cmd_id() == vorn::COMMON_SERVERHB_REQ;
}
