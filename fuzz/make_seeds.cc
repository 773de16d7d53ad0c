// Turns the seed table (one message a line: its type name and its bytes in
// hex) into fuzz inputs: two bytes of the type's index, then the bytes.
// Every entry must parse into its type and write back the same bytes.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include "device.pb.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SEEDS.txt OUTDIR\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  google::protobuf::SetLogHandler(nullptr);  // seeds may hold invalid UTF-8
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  std::map<std::string, int> per_type;
  std::string line;
  int line_no = 0, written = 0, bad = 0;
  while (std::getline(in, line)) {
    ++line_no;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string type, pair, bytes;
    fields >> type;
    while (fields >> pair) {
      bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
    const auto* d = pool->FindMessageTypeByName("vorn." + type);
    if (d == nullptr) {
      std::fprintf(stderr, "line %d: no type %s\n", line_no, type.c_str());
      ++bad;
      continue;
    }
    std::unique_ptr<google::protobuf::Message> m(
        google::protobuf::MessageFactory::generated_factory()
            ->GetPrototype(d)
            ->New());
    if (!m->ParsePartialFromString(bytes) ||
        m->SerializePartialAsString() != bytes) {
      std::fprintf(stderr, "line %d: not a canonical %s\n", line_no,
                   type.c_str());
      ++bad;
      continue;
    }
    const std::string path = std::string(argv[2]) + "/" + type + "-" +
                             std::to_string(per_type[type]++);
    std::ofstream out(path, std::ios::binary);
    out.put(static_cast<char>(d->index() & 0xFF));
    out.put(static_cast<char>(d->index() >> 8));
    out << bytes;
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 2;
    }
    ++written;
  }
  std::printf("%d seeds written\n", written);
  return bad == 0 ? 0 : 1;
}
