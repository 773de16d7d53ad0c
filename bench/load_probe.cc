// Loads the library named on the command line into a process that already
// holds the protobuf runtime, then makes the first descriptor() call, and
// prints both times in nanoseconds: "<load> <first descriptor()>".
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/common.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  GOOGLE_PROTOBUF_VERIFY_VERSION;  // the runtime is loaded before the clock
                                   // starts
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  void* library = dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL);
  const auto loaded = Clock::now();
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  // vorn::ServerRegReq::default_instance(), as ServerRegReq::descriptor()
  // reaches it.
  const void* instance =
      dlsym(library, "_ZN4vorn31_ServerRegReq_default_instance_E");
  if (instance == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  const auto* descriptor =
      static_cast<const google::protobuf::Message*>(instance)->GetDescriptor();
  const auto described = Clock::now();
  if (descriptor->full_name() != "vorn.ServerRegReq") return 1;
  std::printf("%lld %lld\n", static_cast<long long>((loaded - start).count()),
              static_cast<long long>((described - loaded).count()));
  return 0;
}
