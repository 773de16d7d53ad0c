// Speed of the generated message classes, against the peers a user could
// take instead: google::protobuf::DynamicMessageFactory (the same schema
// without generated code) and memcpy of the same bytes (the floor).
//
// Built twice: vorn_bench against the shipped library, vorn_bench_ndebug
// against a copy of it compiled with NDEBUG (for comparison only). Run
// vorn_bench; it also runs the NDEBUG copy and the load probe and ends with
// a table of ratios.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include "device.pb.h"

namespace {

using google::protobuf::Message;

// A device server's answer to "query device list": 1,000 devices of 8
// resources each.
std::string DeviceListWire() {
  vorn::QueryDeviceListRsp list;
  list.mutable_cmd()->set_cmd_id(vorn::DEVICE_QUERYDEVICELIST_RSP);
  list.mutable_cmd()->set_result_code(0);
  char buf[128];
  for (int d = 0; d < 1000; ++d) {
    vorn::DevInfo* device = list.add_dev_list();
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
      std::snprintf(buf, sizeof buf, "3301060000131%07d", d * 8 + r);
      res->set_res_index(buf);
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
  return list.SerializeAsString();
}

std::string HeartbeatWire() {
  vorn::ServerHbReq hb;
  hb.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERHB_REQ);
  return hb.SerializeAsString();
}

std::string RegistrationWire() {
  vorn::ServerRegReq reg;
  reg.mutable_cmd()->set_cmd_id(vorn::COMMON_SERVERREG_REQ);
  reg.set_server_index_code("33010600002000000001");
  reg.set_local_addr("10.20.30.40");
  reg.set_local_port(7100);
  reg.set_version("2.4.1 build 20231115");
  return reg.SerializeAsString();
}

// The two ways to a message of a type: the generated class, or a dynamic
// message made from the same descriptor.
enum Path { kGenerated, kDynamic };

const Message& Prototype(const Message& generated, Path path) {
  if (path == kGenerated) return generated;
  static auto* factory = new google::protobuf::DynamicMessageFactory();
  return *factory->GetPrototype(generated.GetDescriptor());
}

const char* PathName(Path path) {
  return path == kGenerated ? "generated" : "dynamic";
}

const std::string& DeviceList() {
  static const std::string wire = DeviceListWire();
  return wire;
}

// Parses into one message, reused (the parse clears it first).
void ParseReused(benchmark::State& state, Path path) {
  const std::string& wire = DeviceList();
  std::unique_ptr<Message> m(
      Prototype(vorn::QueryDeviceListRsp::default_instance(), path).New());
  for (auto _ : state) {
    if (!m->ParseFromArray(wire.data(), static_cast<int>(wire.size()))) {
      state.SkipWithError("parse failed");
    }
    benchmark::DoNotOptimize(m.get());
  }
  state.SetBytesProcessed(state.iterations() * wire.size());
}

// Parses into a new message each time, freed afterwards.
void ParseFresh(benchmark::State& state, Path path) {
  const std::string& wire = DeviceList();
  const Message& prototype =
      Prototype(vorn::QueryDeviceListRsp::default_instance(), path);
  for (auto _ : state) {
    std::unique_ptr<Message> m(prototype.New());
    if (!m->ParseFromArray(wire.data(), static_cast<int>(wire.size()))) {
      state.SkipWithError("parse failed");
    }
    benchmark::DoNotOptimize(m.get());
  }
  state.SetBytesProcessed(state.iterations() * wire.size());
}

// Parses into a new message in an arena, freed with the arena.
void ParseArena(benchmark::State& state) {
  const std::string& wire = DeviceList();
  for (auto _ : state) {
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

std::unique_ptr<Message> ParsedList(Path path) {
  std::unique_ptr<Message> m(
      Prototype(vorn::QueryDeviceListRsp::default_instance(), path).New());
  m->ParseFromString(DeviceList());
  return m;
}

void Serialise(benchmark::State& state, Path path) {
  const auto m = ParsedList(path);
  std::string out(DeviceList().size(), '\0');
  for (auto _ : state) {
    if (!m->SerializeToArray(out.data(), static_cast<int>(out.size()))) {
      state.SkipWithError("serialise failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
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
  std::unique_ptr<Message> copy(m->New());
  for (auto _ : state) {
    copy->CopyFrom(*m);
    benchmark::DoNotOptimize(copy.get());
  }
  state.SetBytesProcessed(state.iterations() * DeviceList().size());
}

void Complete(benchmark::State& state, Path path) {
  const auto m = ParsedList(path);
  for (auto _ : state) benchmark::DoNotOptimize(m->IsInitialized());
  state.SetBytesProcessed(state.iterations() * DeviceList().size());
}

void Memcpy(benchmark::State& state) {
  const std::string& wire = DeviceList();
  std::string out(wire.size(), '\0');
  for (auto _ : state) {
    std::memcpy(out.data(), wire.data(), wire.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * wire.size());
}

// A small message written and read back, as a peer does per request.
void RoundTrip(benchmark::State& state, const Message* generated,
               const std::string* wire, Path path) {
  const Message& prototype = Prototype(*generated, path);
  std::unique_ptr<Message> out(prototype.New());
  std::unique_ptr<Message> in(prototype.New());
  out->ParseFromString(*wire);
  std::string bytes;
  for (auto _ : state) {
    out->SerializeToString(&bytes);
    if (!in->ParseFromString(bytes)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(in.get());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * wire->size());
}

void Register() {
  for (const Path path : {kGenerated, kDynamic}) {
    const std::string p = PathName(path);
    benchmark::RegisterBenchmark(("DeviceList/parse_reused/" + p).c_str(),
                                 ParseReused, path);
    benchmark::RegisterBenchmark(("DeviceList/parse_fresh/" + p).c_str(),
                                 ParseFresh, path);
    if (path == kGenerated) {
      benchmark::RegisterBenchmark("DeviceList/parse_arena/generated",
                                   ParseArena);
    }
    benchmark::RegisterBenchmark(("DeviceList/serialise/" + p).c_str(),
                                 Serialise, path);
    benchmark::RegisterBenchmark(("DeviceList/byte_size/" + p).c_str(),
                                 ByteSize, path);
    benchmark::RegisterBenchmark(("DeviceList/copy/" + p).c_str(), Copy, path);
    benchmark::RegisterBenchmark(("DeviceList/is_initialized/" + p).c_str(),
                                 Complete, path);
  }
  benchmark::RegisterBenchmark("DeviceList/memcpy", Memcpy);
  static const std::string hb = HeartbeatWire();
  static const std::string reg = RegistrationWire();
  for (const Path path : {kGenerated, kDynamic}) {
    const std::string p = PathName(path);
    benchmark::RegisterBenchmark(
        ("ServerHbReq/round_trip/" + p).c_str(), RoundTrip,
        &vorn::ServerHbReq::default_instance(), &hb, path);
    benchmark::RegisterBenchmark(
        ("ServerRegReq/round_trip/" + p).c_str(), RoundTrip,
        &vorn::ServerRegReq::default_instance(), &reg, path);
  }
}

// Keeps the time per iteration of every benchmark, in nanoseconds: the
// median of the repetitions, or the one run.
class Collector : public benchmark::ConsoleReporter {
 public:
  explicit Collector(bool quiet)
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
        quiet_(quiet) {}
  bool ReportContext(const Context& context) override {
    return quiet_ || ConsoleReporter::ReportContext(context);
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median =
          run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const std::string name = run.run_name.str();
      if (!median &&
          (run.run_type != Run::RT_Iteration || medians_.count(name))) {
        continue;
      }
      if (median) medians_.insert(name);
      ns_[name] = run.GetAdjustedRealTime() *
                  benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                  benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    if (!quiet_) ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>& ns() const { return ns_; }

 private:
  bool quiet_;
  std::map<std::string, double> ns_;
  std::set<std::string> medians_;
};

#ifndef VORN_BENCH_NDEBUG

// Runs a command and returns what it printed.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    if (pclose(p) != 0) out.clear();
  }
  return out;
}

// The NDEBUG build's times for the same workloads.
std::map<std::string, double> NdebugTimes(const std::string& timing) {
  std::map<std::string, double> ns;
  const std::string out =
      Output(std::string(VORN_BENCH_NDEBUG_EXE) +
             " --vorn_quiet --benchmark_filter='/(parse_reused|parse_fresh|"
             "serialise|round_trip)/generated'" +
             timing);
  size_t pos = 0;
  while (pos < out.size()) {
    const size_t end = out.find('\n', pos);
    const std::string line = out.substr(pos, end - pos);
    const size_t space = line.rfind(' ');
    if (space != std::string::npos) {
      ns[line.substr(0, space)] = std::stod(line.substr(space + 1));
    }
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return ns;
}

// Median of several fresh processes: loading the library, then the first
// descriptor(), in milliseconds.
bool LoadTimes(double* load_ms, double* descriptor_ms) {
  std::vector<double> loads, descriptors;
  for (int i = 0; i < 31; ++i) {
    const std::string out =
        Output(std::string(VORN_LOAD_PROBE_EXE) + " " + VORN_LIBRARY_FILE);
    long long load = 0, described = 0;
    if (std::sscanf(out.c_str(), "%lld %lld", &load, &described) != 2) {
      return false;
    }
    loads.push_back(load / 1e6);
    descriptors.push_back(described / 1e6);
  }
  std::sort(loads.begin(), loads.end());
  std::sort(descriptors.begin(), descriptors.end());
  *load_ms = loads[loads.size() / 2];
  *descriptor_ms = descriptors[descriptors.size() / 2];
  return true;
}

std::string CpuModel() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("model name", 0) == 0) {
      return line.substr(line.find(':') + 2);
    }
  }
  return "unknown processor";
}

void PrintRatios(const std::map<std::string, double>& ns,
                 const std::map<std::string, double>& ndebug,
                 const std::string& timing) {
  auto at = [](const std::map<std::string, double>& m, const std::string& k) {
    const auto it = m.find(k);
    return it == m.end() ? 0.0 : it->second;
  };
  auto ratio = [&](const std::map<std::string, double>& a, const std::string& x,
                   const std::map<std::string, double>& b,
                   const std::string& y) {
    const double den = at(b, y);
    return den > 0 ? at(a, x) / den : 0.0;
  };
  struct Line {
    std::string what;
    double value;
    const char* unit;
    const char* target;
    bool met;
  };
  std::vector<Line> lines;
  auto add = [&](const std::string& what, double value, const char* unit,
                 const char* target, bool met) {
    if (value > 0) lines.push_back({what, value, unit, target, met});
  };
  const std::string L = "DeviceList/";
  double v;
  v = ratio(ns, L + "parse_reused/dynamic", ns, L + "parse_reused/generated");
  add("parse, reused message: dynamic / generated", v, "x", ">= 15", v >= 15);
  v = ratio(ns, L + "parse_reused/generated", ns, L + "memcpy");
  add("parse, reused message / memcpy", v, "x", "<= 30", v <= 30);
  v = ratio(ns, L + "serialise/generated", ns, L + "memcpy");
  add("serialise / memcpy", v, "x", "<= 25", v <= 25);
  for (const char* type : {"ServerHbReq", "ServerRegReq"}) {
    const std::string t = std::string(type) + "/round_trip/";
    v = ratio(ns, t + "dynamic", ns, t + "generated");
    add(std::string(type) + " round trip: dynamic / generated", v, "x", ">= 8",
        v >= 8);
  }
  v = ratio(ns, L + "parse_fresh/generated", ns, L + "parse_reused/generated");
  add("parse: fresh message / reused message", v, "x", "", true);
  v = ratio(ns, L + "parse_fresh/generated", ns, L + "parse_arena/generated");
  add("parse: fresh message / arena", v, "x", "", true);
  for (const char* op : {"parse_reused", "parse_fresh", "serialise"}) {
    const std::string k = L + op + "/generated";
    v = ratio(ns, k, ndebug, k);
    add(std::string("debug checks, ") + op + ": shipped / NDEBUG", v, "x", "",
        true);
  }
  for (const char* type : {"ServerHbReq", "ServerRegReq"}) {
    const std::string k = std::string(type) + "/round_trip/generated";
    v = ratio(ns, k, ndebug, k);
    add(std::string("debug checks, ") + type + " round trip: shipped / NDEBUG",
        v, "x", "", true);
  }
  double load_ms = 0, descriptor_ms = 0;
  if (LoadTimes(&load_ms, &descriptor_ms)) {
    add("load the library", load_ms, "ms", "", true);
    add("first descriptor()", descriptor_ms, "ms", "", true);
    add("load + first descriptor()", load_ms + descriptor_ms, "ms", "< 3",
        load_ms + descriptor_ms < 3);
  }

  const double wire_mb = DeviceList().size() / 1e6;
  std::printf("\nDevice list: %.2f MB of wire bytes; %s\n", wire_mb,
              CpuModel().c_str());
  std::printf("%-56s %10s %8s  %s\n", "", "", "target", "");
  for (const Line& l : lines) {
    std::printf("%-56s %9.2f%-2s %7s  %s\n", l.what.c_str(), l.value, l.unit,
                l.target,
                *l.target == '\0' ? ""
                : l.met           ? "met"
                                  : "MISSED");
  }
  std::printf("\nper message (ns) and MB/s, this run (%s):\n",
              timing.c_str() + 1);
  for (const auto& [name, t] : ns) {
    const bool list = name.rfind(L, 0) == 0;
    std::printf(
        "  %-40s %14.0f ns  %9.1f MB/s\n", name.c_str(), t,
        (list                                ? DeviceList().size()
         : name.rfind("ServerHbReq", 0) == 0 ? HeartbeatWire().size()
                                             : RegistrationWire().size()) /
            (t / 1e9) / 1e6);
  }
}

#endif  // VORN_BENCH_NDEBUG

}  // namespace

int main(int argc, char** argv) {
  bool quiet = false;
  bool repetitions = false;
  std::string timing;  // the timing flags, handed on to the NDEBUG run
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--vorn_quiet") == 0) {
      quiet = true;
      continue;
    }
    for (const char* flag :
         {"--benchmark_min_time=", "--benchmark_repetitions="}) {
      if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) {
        timing += std::string(" ") + argv[i];
      }
    }
    if (std::strncmp(argv[i], "--benchmark_repetitions=", 24) == 0) {
      repetitions = true;
    }
    args.push_back(argv[i]);
  }
  // The median of three runs unless told otherwise: the heap's history
  // moves single runs, the dynamic path's most.
  static char kRepetitions[] = "--benchmark_repetitions=3";
  static char kAggregatesOnly[] = "--benchmark_display_aggregates_only=true";
  if (!repetitions) {
    args.push_back(kRepetitions);
    args.push_back(kAggregatesOnly);
    timing += std::string(" ") + kRepetitions;
  }
  int n = static_cast<int>(args.size());
  Register();
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  Collector collector(quiet);
  benchmark::RunSpecifiedBenchmarks(&collector);
  if (quiet) {
    for (const auto& [name, t] : collector.ns()) {
      std::printf("%s %.1f\n", name.c_str(), t);
    }
    return 0;
  }
#ifndef VORN_BENCH_NDEBUG
  PrintRatios(collector.ns(), NdebugTimes(timing), timing);
#endif
  return 0;
}
