// Loads the library named on the command line into a process that already
// holds the protobuf runtime, then makes the first descriptor() call, and
// prints the CPU time of both in nanoseconds: "<load> <first descriptor()>".
#include <dlfcn.h>
#include <time.h>

#include <cstdio>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/common.h>

namespace {

// CPU time of this process, user and system, in nanoseconds.
long long CpuNs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  GOOGLE_PROTOBUF_VERIFY_VERSION;  // the runtime is loaded before the clock
                                   // starts
  const long long start = CpuNs();
  void* library = dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL);
  const long long loaded = CpuNs();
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
  const long long described = CpuNs();
  if (descriptor->full_name() != "vorn.ServerRegReq") return 1;
  std::printf("%lld %lld\n", loaded - start, described - loaded);
  return 0;
}
