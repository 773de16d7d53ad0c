// File-level entry points of device.proto for callers written against the
// older generated interface. The message classes themselves are in
// device.pb.h; this header adds only what that header no longer declares.
#ifndef VORN_DEVICE_INIT_H_
#define VORN_DEVICE_INIT_H_

namespace vorn {

// Registers device.proto with the runtime's generated pool and factory.
// Runs at load time already; every later call returns at once.
void protobuf_AddDesc_device_2eproto();

// Builds the reflection objects of every message of the file, once however
// often and from however many threads it is reached.
void protobuf_AssignDesc_device_2eproto();

// Kept for link compatibility. The runtime frees the file's default
// instances, descriptors and reflection objects itself in
// google::protobuf::ShutdownProtobufLibrary(), so this frees nothing.
void protobuf_ShutdownFile_device_2eproto();

// The type of the one load-time object that registers the file.
struct StaticDescriptorInitializer_device_2eproto {
  StaticDescriptorInitializer_device_2eproto() {
    protobuf_AddDesc_device_2eproto();
  }
};

extern StaticDescriptorInitializer_device_2eproto
    static_descriptor_initializer_device_2eproto_;

}  // namespace vorn

#endif  // VORN_DEVICE_INIT_H_
