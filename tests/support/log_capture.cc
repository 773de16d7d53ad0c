#include "log_capture.h"

#include <mutex>
#include <utility>

#include <google/protobuf/stubs/common.h>

namespace vorn::testing {

namespace {

// The capture that collects, and a lock for the lines of any capture: the
// runtime may log from several threads at once.
LogCapture* active = nullptr;
std::mutex lines_mutex;

}  // namespace

LogCapture::LogCapture()
    : outer_(active), previous_(google::protobuf::SetLogHandler(&Record)) {
  active = this;
}

LogCapture::~LogCapture() {
  google::protobuf::SetLogHandler(previous_);
  active = outer_;
}

std::vector<std::string> LogCapture::Take() {
  std::lock_guard<std::mutex> lock(lines_mutex);
  return std::exchange(lines_, {});
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(lines_mutex);
  lines_.clear();
}

int LogCapture::Count(std::initializer_list<std::string_view> parts) const {
  int n = 0;
  for (const std::string& line : lines_) {
    bool all = true;
    for (std::string_view part : parts) {
      if (line.find(part) == std::string::npos) all = false;
    }
    if (all) ++n;
  }
  return n;
}

void LogCapture::Record(google::protobuf::LogLevel, const char*, int,
                        const std::string& message) {
  std::lock_guard<std::mutex> lock(lines_mutex);
  if (active != nullptr) active->lines_.push_back(message);
}

std::string FatalText(const std::function<void()>& f) {
  // Quiet while `f` runs, whatever way it ends.
  struct Quiet {
    google::protobuf::LogHandler* previous =
        google::protobuf::SetLogHandler(nullptr);
    ~Quiet() { google::protobuf::SetLogHandler(previous); }
  } quiet;
  try {
    f();
  } catch (const google::protobuf::FatalException& e) {
    return e.message();
  }
  return "";
}

}  // namespace vorn::testing
