// Speed of the generated message classes, against the peers a user could
// take instead: google::protobuf::DynamicMessageFactory (the same schema
// without generated code) and memcpy of the same bytes (the floor).
//
// Built twice: vorn_bench against the shipped library, vorn_bench_ndebug
// against a copy of it compiled with NDEBUG (for comparison only). Run
// vorn_bench: it measures in rounds, each in fresh processes of both
// builds, runs the load probe, and ends with a table of ratios.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include "device.pb.h"

// Times protobuf messages in short-lived child processes and prints the times and their ratios.
// main() either drives or works: Drive() starts workers through Measure() and Run(), while Work()
// runs the requested workloads under Google Benchmark, takes each time from Collector and prints a
// line that Measure() reads back through a pipe. The workload name ties these steps together, as
// benchmark filter, map key and reference in RatioTable(). Test data is built once per process, on
// first use, and shared by the workloads that need it.
extern char** environ;

namespace {

using google::protobuf::Message;

// A device server's answer to "query device list": 1,000 devices of 8
// resources each.
vorn::QueryDeviceListRsp BuildDeviceList() {
  vorn::QueryDeviceListRsp list;
  list.mutable_cmd()->set_cmd_id(vorn::DEVICE_QUERYDEVICELIST_RSP);
  list.mutable_cmd()->set_result_code(0);
  char buf[128];
  for (int d = 0; d < 1000; ++d) {
    vorn::DevInfo* device = list.add_dev_list();
    // The setters copy the text, so one buffer serves every field in turn.
    std::snprintf(buf, sizeof buf, "3301060000118%07d", d);
    device->set_dev_index(buf);
    device->set_dev_type(d % 5 == 0 ? "NVR" : "IPC");
    std::snprintf(buf, sizeof buf,
                  "rtsp://admin@10.%d.%d.%d:554/Streaming/Channels/101",
                  d / 250 + 20, d % 250, 10 + d % 7);
    device->set_conn_url(buf);
    std::snprintf(buf, sizeof buf, "Building %d, floor %d, gate camera %d",
                  d / 40 + 1, d % 40 / 8 + 1, d % 8 + 1);
    device->set_name(buf);
    for (int r = 0; r < 8; ++r) {
      vorn::ResInfo* res = device->add_res_list();
      // Numbers run on across devices, so no two resources share one: device 0 has 0 to 7, device
      // 999 has 7992 to 7999.
      std::snprintf(buf, sizeof buf, "3301060000131%07d", d * 8 + r);
      res->set_res_index(buf);
      // Read back from the device because buf has been overwritten since its index was set.
      res->set_dev_index(device->dev_index());
      std::snprintf(buf, sizeof buf, "channel-%02d", r + 1);
      res->set_physical_id(buf);
      std::snprintf(buf, sizeof buf, "Camera %d-%d, lobby east", d + 1, r + 1);
      res->set_res_name(buf);
      std::snprintf(buf, sizeof buf,
                    "rtsp://10.%d.%d.%d:554/Streaming/Channels/%d01?sub=1",
                    d / 250 + 20, d % 250, 10 + d % 7, r + 1);
      res->set_res_ext_info(buf);
    }
  }
  return list;
}

// Serialised on the first call and kept for the life of the process. The workloads first call this
// before their timed loop, so building the list is not part of a measurement.
const std::string& DeviceList() {
  static const std::string wire = BuildDeviceList().SerializeAsString();
  return wire;
}

const std::string& HeartbeatBytes() {
  static const std::string wire = [] {
    vorn::ServerHbReq hb;
    hb.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERHB_REQ);
    return hb.SerializeAsString();
  }();
  return wire;
}

const std::string& RegistrationBytes() {
  static const std::string wire = [] {
    vorn::ServerRegReq reg;
    reg.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERREG_REQ);
    reg.set_server_index_code("33010600002000000001");
    reg.set_local_addr("10.20.30.40");
    reg.set_local_port(7100);
    reg.set_version("2.4.1 build 20231115");
    return reg.SerializeAsString();
  }();
  return wire;
}

// The two ways to a message of a type: the generated class, or a dynamic
// message made from the same descriptor.
enum Path { kGenerated, kDynamic };

const Message& Prototype(const Message& generated, Path path) {
  if (path == kGenerated) return generated;
  // Never deleted: the factory owns the prototypes it hands out, and messages made from them must
  // not outlive it. Asking again for the same descriptor gives the same prototype, so callers may
  // keep the reference.
  static auto* factory = new google::protobuf::DynamicMessageFactory();
  return *factory->GetPrototype(generated.GetDescriptor());
}

// Parses into one message, reused (the parse clears it first).
void ParseReused(benchmark::State& state, Path path) {
  const std::string& wire = DeviceList();
  std::unique_ptr<Message> m(
      Prototype(vorn::QueryDeviceListRsp::default_instance(), path).New());
  for (auto _ : state) {
    if (!m->ParseFromArray(wire.data(), static_cast<int>(wire.size()))) {
      // Marks the whole run as failed, though the loop itself goes on. Collector then stores no
      // time for the workload and Work() exits with 1.
      state.SkipWithError("parse failed");
    }
    // Makes the result count as used, so that the compiler cannot drop the work that produced it.
    benchmark::DoNotOptimize(m.get());
  }
  state.SetBytesProcessed(state.iterations() * wire.size());
}

// Parses into a new message each time, freed afterwards.
void ParseFresh(benchmark::State& state, Path path) {
  const std::string& wire = DeviceList();
  // Looked up outside the loop, so that the dynamic path is not charged for the factory's lookup
  // on every message.
  const Message& prototype =
      Prototype(vorn::QueryDeviceListRsp::default_instance(), path);
  for (auto _ : state) {
    // Declared inside the loop, so each iteration pays for allocating and for freeing the whole
    // message tree.
    std::unique_ptr<Message> m(prototype.New());
    if (!m->ParseFromArray(wire.data(), static_cast<int>(wire.size()))) {
      state.SkipWithError("parse failed");
    }
    benchmark::DoNotOptimize(m.get());
  }
  state.SetBytesProcessed(state.iterations() * wire.size());
}

// Parses into a new message of the generated class in an arena, freed with
// the arena.
void ParseArena(benchmark::State& state, Path) {
  const std::string& wire = DeviceList();
  for (auto _ : state) {
    // Built and destroyed once per iteration, so the time includes getting and releasing the
    // arena's blocks. The arena owns the message, which must not be deleted.
    google::protobuf::Arena arena;
    auto* m = google::protobuf::Arena::CreateMessage<vorn::QueryDeviceListRsp>(
        &arena);
    if (!m->ParseFromArray(wire.data(), static_cast<int>(wire.size()))) {
      state.SkipWithError("parse failed");
    }
    benchmark::DoNotOptimize(m);
  }
  state.SetBytesProcessed(state.iterations() * wire.size());
}

// Gives the workloads that only read a message a filled one, parsed before their timing starts.
// The caller owns it.
std::unique_ptr<Message> ParsedList(Path path) {
  std::unique_ptr<Message> m(
      Prototype(vorn::QueryDeviceListRsp::default_instance(), path).New());
  m->ParseFromString(DeviceList());
  return m;
}

void Serialise(benchmark::State& state, Path path) {
  const auto m = ParsedList(path);
  // Exactly the size of the known encoding: SerializeToArray() fails if the message needs more
  // room than it is given.
  std::string out(DeviceList().size(), '\0');
  for (auto _ : state) {
    if (!m->SerializeToArray(out.data(), static_cast<int>(out.size()))) {
      state.SkipWithError("serialise failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
  // Both paths must write the very bytes the generated class wrote in DeviceList(). Compared once
  // after the loop, so the check costs no measured time.
  if (out != DeviceList()) state.SkipWithError("other bytes");
  state.SetBytesProcessed(state.iterations() * out.size());
}

void ByteSize(benchmark::State& state, Path path) {
  const auto m = ParsedList(path);
  for (auto _ : state) benchmark::DoNotOptimize(m->ByteSizeLong());
  state.SetBytesProcessed(state.iterations() * DeviceList().size());
}

void Copy(benchmark::State& state, Path path) {
  const auto m = ParsedList(path);
  // One target for all iterations: CopyFrom() clears it and fills it again, so after the first
  // pass the copy mostly reuses memory the target already holds.
  std::unique_ptr<Message> copy(m->New());
  for (auto _ : state) {
    copy->CopyFrom(*m);
    benchmark::DoNotOptimize(copy.get());
  }
  state.SetBytesProcessed(state.iterations() * DeviceList().size());
}

// Times the required-field check alone, which a successful ParseFromArray() also includes.
void Complete(benchmark::State& state, Path path) {
  const auto m = ParsedList(path);
  for (auto _ : state) benchmark::DoNotOptimize(m->IsInitialized());
  state.SetBytesProcessed(state.iterations() * DeviceList().size());
}

// The bytes copied, no message.
void Memcpy(benchmark::State& state, Path) {
  const std::string& wire = DeviceList();
  std::string out(wire.size(), '\0');
  for (auto _ : state) {
    std::memcpy(out.data(), wire.data(), wire.size());
    benchmark::DoNotOptimize(out.data());
    // Forces the copied bytes to count as written to memory. Without it the compiler could leave
    // out copies that the next iteration overwrites.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * wire.size());
}

// A small message written and read back, as a peer does per request.
void RoundTrip(benchmark::State& state, const Message& generated,
               const std::string& wire, Path path) {
  const Message& prototype = Prototype(generated, path);
  std::unique_ptr<Message> out(prototype.New());
  std::unique_ptr<Message> in(prototype.New());
  out->ParseFromString(wire);
  // Kept across iterations, as are both messages: SerializeToString() replaces the content but can
  // reuse the capacity, so the loop measures a peer that keeps its buffers.
  std::string bytes;
  for (auto _ : state) {
    out->SerializeToString(&bytes);
    if (!in->ParseFromString(bytes)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(in.get());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * wire.size());
}

// Binds the message type and its bytes, since a Workload can only hold a function that takes the
// state and a Path.
void HeartbeatRoundTrip(benchmark::State& state, Path path) {
  RoundTrip(state, vorn::ServerHbReq::default_instance(), HeartbeatBytes(),
            path);
}

void RegistrationRoundTrip(benchmark::State& state, Path path) {
  RoundTrip(state, vorn::ServerRegReq::default_instance(), RegistrationBytes(),
            path);
}

// Every workload, in the order a round runs them: the two sides of each
// ratio close together.
struct Workload {
  // Must hold no comma, as Work() splits its list there, and no white space, as Measure() reads
  // names with >>. It also becomes a regular expression, so avoid characters special to one.
  const char* name;
  void (*run)(benchmark::State&, Path);
  Path path;  // what ParseArena and Memcpy ignore
};
const Workload kWorkloads[] = {
    {"DeviceList/parse_reused/dynamic", ParseReused, kDynamic},
    {"DeviceList/parse_reused/generated", ParseReused, kGenerated},
    {"DeviceList/parse_fresh/generated", ParseFresh, kGenerated},
    {"DeviceList/parse_arena/generated", ParseArena, kGenerated},
    {"DeviceList/parse_fresh/dynamic", ParseFresh, kDynamic},
    {"DeviceList/serialise/dynamic", Serialise, kDynamic},
    {"DeviceList/serialise/generated", Serialise, kGenerated},
    {"DeviceList/byte_size/generated", ByteSize, kGenerated},
    {"DeviceList/byte_size/dynamic", ByteSize, kDynamic},
    {"DeviceList/copy/dynamic", Copy, kDynamic},
    {"DeviceList/copy/generated", Copy, kGenerated},
    {"DeviceList/is_initialized/generated", Complete, kGenerated},
    {"DeviceList/is_initialized/dynamic", Complete, kDynamic},
    {"DeviceList/memcpy", Memcpy, kGenerated},
    {"ServerHbReq/round_trip/dynamic", HeartbeatRoundTrip, kDynamic},
    {"ServerHbReq/round_trip/generated", HeartbeatRoundTrip, kGenerated},
    {"ServerRegReq/round_trip/generated", RegistrationRoundTrip, kGenerated},
    {"ServerRegReq/round_trip/dynamic", RegistrationRoundTrip, kDynamic},
};

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const Workload& w : kWorkloads) names.push_back(w.name);
  return names;
}

// Keeps the CPU time per iteration of each run, in nanoseconds.
class Collector : public benchmark::BenchmarkReporter {
 public:
  // Returning true lets the benchmarks run; false would stop them. Nothing is printed, which keeps
  // a worker's standard output to its result lines.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(),
                     run.error_message.c_str());
        failed_ = true;
        continue;
      }
      // The adjusted time is per iteration but in the run's own unit. Dividing by the units per
      // second gives seconds, then 1e9 gives nanoseconds: 2.5 in milliseconds is 2.5 / 1e3 * 1e9 =
      // 2,500,000.
      ns_[run.benchmark_name()] =
          run.GetAdjustedCPUTime() /
          benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    }
  }
  bool failed() const { return failed_; }
  const std::map<std::string, double>& ns() const { return ns_; }

 private:
  // Stays set once any run has failed.
  bool failed_ = false;
  std::map<std::string, double> ns_;
};

// The worker: runs the named workloads one after another, in the order
// given, and prints "<name> <ns per iteration>" for each.
int Work(const std::string& list, char* program, const char* min_time) {
  std::vector<char*> args = {program};
  // Declared out here because args keeps a pointer into it, which must stay valid through
  // Initialize().
  std::string min_time_flag;
  if (min_time != nullptr) {
    min_time_flag = std::string("--benchmark_min_time=") + min_time;
    args.push_back(min_time_flag.data());
  }
  // Initialize() removes the flags it knows from the array and lowers the count, so it needs a
  // count it can change. The worker flag is left out, being no flag of the library.
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  for (const Workload& w : kWorkloads) {
    // Registers the whole table whatever was asked for; the filter below picks from it.
    benchmark::RegisterBenchmark(w.name, w.run, w.path);
  }
  Collector collector;
  std::stringstream names(list);
  for (std::string name; std::getline(names, name, ',');) {
    // One call per name is what makes the order follow the list and not the registration. The
    // anchors make the filter match the whole name, so a known name selects exactly one benchmark
    // and an unknown one selects none.
    if (benchmark::RunSpecifiedBenchmarks(&collector, "^" + name + "$") != 1) {
      std::fprintf(stderr, "no workload named %s\n", name.c_str());
      return 1;
    }
    const auto it = collector.ns().find(name);
    // No entry means that the run reported an error. The remaining names are then not run.
    if (it == collector.ns().end()) return 1;
    std::printf("%s %.3f\n", name.c_str(), it->second);
  }
  return collector.failed() ? 1 : 0;
}

#ifndef VORN_BENCH_NDEBUG

// Runs a program, its standard output read into *out. False unless it ran
// and exited 0.
bool Run(std::vector<std::string> argv, std::string* out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the child in the order added: the pipe's write end must become standard
  // output before the original descriptor is closed. Standard error is left alone, so a child's
  // messages reach the user directly.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  // posix_spawn() finds the end of the arguments by this null pointer. The others point into argv,
  // a by-value copy that lives until the function returns.
  args.push_back(nullptr);
  pid_t pid;
  const int spawned =
      posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end: while any copy is open, read() never reports the end
  // of the output and the loop below would hang.
  close(fds[1]);
  out->clear();
  if (spawned == 0) {
    char buf[4096];
    // Read to the end before waiting. A child that filled the pipe would block in its write, and a
    // parent already in waitpid() would wait for it forever.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
      out->append(buf, static_cast<size_t>(n));
    }
  }
  close(fds[0]);
  int status = 0;
  // The order matters: pid is set only if the spawn succeeded, and status only once waitpid() has
  // returned that process. A child killed by a signal counts as failed.
  return spawned == 0 && waitpid(pid, &status, 0) == pid &&
         WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Resolved by the child as it starts, while it still runs this same executable, so the worker is
// the same build however vorn_bench was invoked.
const char kShipped[] = "/proc/self/exe";
const char kNdebug[] = VORN_BENCH_NDEBUG_EXE;

// Times of the named workloads in one fresh process of a build, added to
// *ns. False, with a message, if the worker failed.
bool Measure(const char* exe, const std::vector<std::string>& names,
             const std::string& min_time, std::map<std::string, double>* ns) {
  std::string list;
  for (const std::string& name : names) {
    // Joins the names as Work() splits them: {"DeviceList/memcpy", "DeviceList/copy/dynamic"}
    // becomes "DeviceList/memcpy,DeviceList/copy/dynamic".
    list += (list.empty() ? "" : ",") + name;
  }
  const std::vector<std::string> argv = {exe, "--vorn_worker=" + list,
                                         "--benchmark_min_time=" + min_time};
  std::string out;
  if (!Run(argv, &out)) {
    std::fprintf(stderr, "vorn_bench: %s failed on %s\n", exe, list.c_str());
    return false;
  }
  std::istringstream lines(out);
  std::string name;
  double t;
  size_t count = 0;
  while (lines >> name >> t) {
    (*ns)[name] = t;
    ++count;
  }
  // Reading stops at the first text that is not a name and a number, so output cut short or mixed
  // with other text shows up as a wrong count. *ns may then be partly filled; Drive() gives up
  // without using it.
  if (count != names.size()) {
    std::fprintf(stderr, "vorn_bench: %s printed %zu of %zu times\n", exe,
                 count, names.size());
    return false;
  }
  return true;
}

// The median and the range of some values.
struct Spread {
  double median, low, high;
};

// Takes a copy, so sorting leaves the caller's order alone. The values must not be empty: main()
// demands at least one round and the load probe runs a fixed number of times. For {3, 1, 10, 2}
// the median is (2 + 3) / 2 = 2.5, the low 1 and the high 10.
Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return {median, v.front(), v.back()};
}

// The CPU time of loading the library into a fresh process, then of the
// first descriptor(), in milliseconds, for each of several processes.
bool LoadTimes(int processes, std::vector<double>* loads,
               std::vector<double>* descriptors) {
  // A new process each time, because a library already loaded would not be loaded again.
  for (int i = 0; i < processes; ++i) {
    std::string out;
    long long load = 0, described = 0;
    if (!Run({VORN_LOAD_PROBE_EXE, VORN_LIBRARY_FILE}, &out) ||
        std::sscanf(out.c_str(), "%lld %lld", &load, &described) != 2) {
      std::fprintf(stderr, "vorn_bench: the load probe failed\n");
      return false;
    }
    // The probe prints nanoseconds; 1e6 of them make a millisecond.
    loads->push_back(load / 1e6);
    descriptors->push_back(described / 1e6);
  }
  return true;
}

std::string CpuModel() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("model name", 0) == 0) {
      // Skips the colon and the space after it, so "model name : X" gives "X". Only the first
      // processor listed is read.
      return line.substr(line.find(':') + 2);
    }
  }
  return "unknown processor";
}

size_t WireSize(const std::string& name) {
  if (name.rfind("ServerHbReq/", 0) == 0) return HeartbeatBytes().size();
  if (name.rfind("ServerRegReq/", 0) == 0) return RegistrationBytes().size();
  // Every other workload, memcpy included, works on the device list. A workload on a new message
  // needs its own prefix above, or its MB/s would be computed from the wrong size.
  return DeviceList().size();
}

// One line of the ratio table: the time of one workload over another's,
// both of the shipped library, or (across) of the shipped library over
// the NDEBUG copy.
struct Ratio {
  const char* what;
  const char* over;
  const char* under;
  // If set, Drive() looks up `over` in the shipped times and `under` in the NDEBUG times.
  // AcrossNames() collects only `over`, so `under` must name the same workload or one collected
  // from another such row.
  bool across = false;
};

// The names must be spelled as in kWorkloads: Drive() looks them up with at(), which throws for a
// name that was not measured.
const std::vector<std::pair<const char*, std::vector<Ratio>>>& RatioTable() {
  static const std::vector<std::pair<const char*, std::vector<Ratio>>> table = {
      {"generated classes",
       {{"parse into a new message / into a reused one",
         "DeviceList/parse_fresh/generated",
         "DeviceList/parse_reused/generated"},
        {"parse into new heap messages / into an arena",
         "DeviceList/parse_fresh/generated",
         "DeviceList/parse_arena/generated"}}},
      {"DynamicMessageFactory / generated classes",
       {{"parse into a reused message", "DeviceList/parse_reused/dynamic",
         "DeviceList/parse_reused/generated"},
        {"parse into a new message", "DeviceList/parse_fresh/dynamic",
         "DeviceList/parse_fresh/generated"},
        {"serialise", "DeviceList/serialise/dynamic",
         "DeviceList/serialise/generated"},
        {"ServerHbReq round trip", "ServerHbReq/round_trip/dynamic",
         "ServerHbReq/round_trip/generated"},
        {"ServerRegReq round trip", "ServerRegReq/round_trip/dynamic",
         "ServerRegReq/round_trip/generated"}}},
      {"shipped library / NDEBUG copy (the runtime's debug checks)",
       {{"parse into a reused message", "DeviceList/parse_reused/generated",
         "DeviceList/parse_reused/generated", true},
        {"parse into a new message", "DeviceList/parse_fresh/generated",
         "DeviceList/parse_fresh/generated", true},
        {"serialise", "DeviceList/serialise/generated",
         "DeviceList/serialise/generated", true},
        {"ServerHbReq round trip", "ServerHbReq/round_trip/generated",
         "ServerHbReq/round_trip/generated", true},
        {"ServerRegReq round trip", "ServerRegReq/round_trip/generated",
         "ServerRegReq/round_trip/generated", true}}},
  };
  return table;
}

// The workloads that the shipped library and the NDEBUG copy both run.
std::vector<std::string> AcrossNames() {
  std::vector<std::string> names;
  for (const auto& [title, ratios] : RatioTable()) {
    for (const Ratio& r : ratios) {
      if (r.across) names.push_back(r.over);
    }
  }
  return names;
}

int Drive(int rounds, const std::string& min_time) {
  // Each round: every workload in one fresh process of the shipped
  // library, in the order of Names() or its reverse; then each workload
  // shared with the NDEBUG copy in a fresh process of each build, back to
  // back, the build that goes first alternating. A ratio is taken within
  // a round and the rounds' ratios summarised, so a busy spell moves a
  // round, not the result.
  std::vector<std::map<std::string, double>> own(rounds), shipped(rounds),
      ndebug(rounds);
  // With the five names the table yields, a round takes 1 + 5 * 2 = 11 processes, so the default 9
  // rounds take 99, before the load probes.
  const std::vector<std::string> across = AcrossNames();
  for (int r = 0; r < rounds; ++r) {
    if (isatty(STDERR_FILENO)) {
      std::fprintf(stderr, "round %d of %d\r", r + 1, rounds);
    }
    std::vector<std::string> names = Names();
    // Reversed in odd rounds, so that neither side of a ratio always runs first in its process.
    if (r % 2) std::reverse(names.begin(), names.end());
    if (!Measure(kShipped, names, min_time, &own[r])) return 1;
    for (size_t i = 0; i < across.size(); ++i) {
      // Alternates along both the names and the rounds: in round 0 name 0 starts with the shipped
      // build and name 1 with the NDEBUG copy, and in round 1 it is the other way about.
      const bool shipped_first = (r + i) % 2 == 0;
      const char* first = shipped_first ? kShipped : kNdebug;
      const char* second = shipped_first ? kNdebug : kShipped;
      // Picked by the same flag as the executables, so each time lands in the map of the build
      // that produced it.
      auto& first_ns = shipped_first ? shipped[r] : ndebug[r];
      auto& second_ns = shipped_first ? ndebug[r] : shipped[r];
      if (!Measure(first, {across[i]}, min_time, &first_ns) ||
          !Measure(second, {across[i]}, min_time, &second_ns)) {
        return 1;
      }
    }
  }
  const int kProcesses = 31;
  std::vector<double> loads, descriptors;
  if (!LoadTimes(kProcesses, &loads, &descriptors)) return 1;

  // Blanks the progress line. The longest, "round 1000 of 1000", has 18 characters, so 20 spaces
  // cover it.
  if (isatty(STDERR_FILENO)) std::fprintf(stderr, "%20s\r", "");
  std::printf("%d rounds, --benchmark_min_time=%s per workload; CPU times\n",
              rounds, min_time.c_str());
  std::printf("%s, %ld CPUs; the device list is %.2f MB on the wire\n",
              CpuModel().c_str(), sysconf(_SC_NPROCESSORS_ONLN),
              DeviceList().size() / 1e6);

  std::printf("\nPer message, shipped library, median of the rounds:\n");
  for (const std::string& name : Names()) {
    std::vector<double> t;
    for (const auto& round : own) t.push_back(round.at(name));
    const double ns = SpreadOf(t).median;
    // Bytes per nanosecond times 1e3 is MB/s: 2,000,000 bytes in 1,000,000 ns give 2 * 1e3 = 2000
    // MB/s.
    std::printf("  %-38s %12.0f ns %10.1f MB/s\n", name.c_str(), ns,
                WireSize(name) / ns * 1e3);
  }

  const Spread load = SpreadOf(loads), descriptor = SpreadOf(descriptors);
  std::printf("\nLoad, %d fresh processes: median (lowest - highest)\n",
              kProcesses);
  std::printf("  %-38s %7.2f ms   (%.2f - %.2f)\n", "dlopen() of the library",
              load.median, load.low, load.high);
  std::printf("  %-38s %7.2f ms   (%.2f - %.2f)\n",
              "then the first descriptor()", descriptor.median, descriptor.low,
              descriptor.high);

  std::printf(
      "\nRatios of times, median of %d rounds (lowest - highest); above 1,\n"
      "the first is slower:\n",
      rounds);
  for (const auto& [title, ratios] : RatioTable()) {
    std::printf("  %s\n", title);
    for (const Ratio& ratio : ratios) {
      // One ratio per round, summarised afterwards. Dividing two of the medians printed above can
      // therefore give a slightly different figure.
      std::vector<double> v;
      for (int r = 0; r < rounds; ++r) {
        // Rows across builds use the times taken back to back, other rows those of the single
        // process that ran every workload.
        const auto& top = ratio.across ? shipped[r] : own[r];
        const auto& bottom = ratio.across ? ndebug[r] : own[r];
        v.push_back(top.at(ratio.over) / bottom.at(ratio.under));
      }
      const Spread s = SpreadOf(v);
      std::printf("    %-46s %6.2fx  (%.2f - %.2f)\n", ratio.what, s.median,
                  s.low, s.high);
    }
  }
  return 0;
}

#endif  // VORN_BENCH_NDEBUG

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--rounds=N] [--benchmark_min_time=SECONDS]\n",
               program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const char* worker = nullptr;
  const char* min_time = nullptr;
  int rounds = 9;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    char* end = nullptr;
    if (arg.rfind("--vorn_worker=", 0) == 0) {
      // Points into argv and not into arg, which is gone at the end of this pass.
      worker = argv[i] + std::strlen("--vorn_worker=");
    } else if (arg.rfind("--benchmark_min_time=", 0) == 0) {
      min_time = argv[i] + std::strlen("--benchmark_min_time=");
      // Rejects zero, negative and empty values, and trailing text such as "0.1s". The text itself
      // is kept, since it is handed on to the workers as given.
      if (std::strtod(min_time, &end) <= 0 || *end != '\0') {
        return Usage(argv[0]);
      }
    } else if (arg.rfind("--rounds=", 0) == 0) {
      const long n = std::strtol(argv[i] + std::strlen("--rounds="), &end, 10);
      // The range is checked while the value is still a long, before it is narrowed. An empty
      // value parses as 0 and fails the lower bound.
      if (n < 1 || n > 1000 || *end != '\0') return Usage(argv[0]);
      rounds = static_cast<int>(n);
    } else {
      return Usage(argv[0]);
    }
  }
  // Decided only after all arguments are read, so the worker flag and the minimum time may come in
  // either order.
  if (worker != nullptr) return Work(worker, argv[0], min_time);
#ifdef VORN_BENCH_NDEBUG
  static_cast<void>(rounds);
  std::fprintf(stderr, "%s is run by vorn_bench\n", argv[0]);
  return 2;
#else
  return Drive(rounds, min_time == nullptr ? "0.1" : min_time);
#endif
}
