// Finds the types named on the command line through the generated pool and
// factory only, as a gateway that dispatches on configured type names does:
// it names no symbol of the library and includes none of its headers.
#include <iostream>
#include <memory>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

int main(int argc, char** argv) {
  using google::protobuf::DescriptorPool;
  using google::protobuf::MessageFactory;
  // A header that carries COMMON_SERVERREG_REQ (1001).
  const std::string header("\x0a\x03\x08\xe9\x07", 5);
  for (int i = 1; i < argc; ++i) {
    const auto* type = DescriptorPool::generated_pool()->FindMessageTypeByName(argv[i]);
    if (type == nullptr) {
      std::cout << "not found: " << argv[i] << "\n";
      return 1;
    }
    std::unique_ptr<google::protobuf::Message> message(
        MessageFactory::generated_factory()->GetPrototype(type)->New());
    if (!message->ParsePartialFromString(header)) return 1;
    std::cout << type->full_name() << ": " << message->ShortDebugString() << "\n";
  }
  return 0;
}
