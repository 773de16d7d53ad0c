#include "vorn/device_init.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/generated_message_reflection.h>

#include "vorn/device.pb.h"

#ifdef NDEBUG
#error "the library keeps the runtime's debug checks: build it without NDEBUG"
#endif

namespace vorn {

void protobuf_AddDesc_device_2eproto() {
  // The runtime's registration of a generated file is idempotent: it returns
  // at once when the file's table says it is registered.
  static_cast<void>(::google::protobuf::internal::AddDescriptorsRunner{
      &descriptor_table_device_2eproto});
}

void protobuf_AssignDesc_device_2eproto() {
  protobuf_AddDesc_device_2eproto();
  const ::google::protobuf::FileDescriptor* file =
      ::google::protobuf::DescriptorPool::generated_pool()->FindFileByName(
          "device.proto");
  // Spelt with NULL so that the fatal text reads "file != NULL".
  GOOGLE_CHECK(file != NULL);
  // Reflection for the whole file is set up under the runtime's once guard
  // on the first descriptor() of any of its types.
  static_cast<void>(ErrInfo::descriptor());
}

void protobuf_ShutdownFile_device_2eproto() {}

StaticDescriptorInitializer_device_2eproto
    static_descriptor_initializer_device_2eproto_;

}  // namespace vorn
