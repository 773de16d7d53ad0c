// The road of one request: a server registers with the managing server and
// is told its heartbeat period.
#include <cstdlib>
#include <iostream>
#include <string>

#include <vorn/device.pb.h>

int main() {
  GOOGLE_PROTOBUF_VERIFY_VERSION;

  // The server builds its registration.
  vorn::ServerRegReq request;
  request.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERREG_REQ);
  request.set_server_index_code("dvs-0001");
  request.set_local_addr("10.0.0.5");
  request.set_local_port(7100);
  request.set_version("1.0.0");
  const std::string wire = request.SerializeAsString();

  // The managing server parses it; ParseFromString also checks that every
  // required field, the header's included, is there.
  vorn::ServerRegReq received;
  if (!received.ParseFromString(wire) ||
      received.cmd().cmd_id() != vorn::COMMON_SERVERREG_REQ) {
    std::cerr << "bad registration\n";
    return EXIT_FAILURE;
  }

  // It answers with the heartbeat period.
  vorn::ServerRegRsp response;
  response.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERREG_RSP);
  response.mutable_cmd()->set_result_code(vorn::RESULT_OK);
  response.set_hb_cycle(30);
  const std::string answer = response.SerializeAsString();

  vorn::ServerRegRsp reply;
  if (!reply.ParseFromString(answer) || !reply.IsInitialized()) {
    std::cerr << "bad answer\n";
    return EXIT_FAILURE;
  }
  std::cout << received.server_index_code() << " registered, heartbeat every "
            << reply.hb_cycle() << "\n";

  google::protobuf::ShutdownProtobufLibrary();
  return EXIT_SUCCESS;
}
