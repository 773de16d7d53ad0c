// What the protobuf runtime reports: the lines it logs (the UTF-8 check
// logs through it) and the text of its fatal checks.
#ifndef VORN_TESTS_LOG_CAPTURE_H_
#define VORN_TESTS_LOG_CAPTURE_H_

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/stubs/logging.h>

namespace vorn::testing {

// Collects the runtime's log lines while it lives, in place of stderr, then
// puts the previous handler back. A capture made inside another collects
// until it ends; the outer one gets nothing meanwhile.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The lines captured so far.
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines captured so far, forgetting them.
  std::vector<std::string> Take();
  // Forgets the lines captured so far.
  void Clear();
  // How many captured lines contain every one of `parts`.
  int Count(std::initializer_list<std::string_view> parts) const;

 private:
  static void Record(google::protobuf::LogLevel level, const char* file,
                     int line, const std::string& message);

  std::vector<std::string> lines_;
  LogCapture* outer_;
  google::protobuf::LogHandler* previous_;
};

// The message of the fatal check that `f` runs into (a FatalException in
// this build); "" when `f` returns. The runtime's own report of the check
// is kept off the test output.
std::string FatalText(const std::function<void()>& f);

}  // namespace vorn::testing

#endif  // VORN_TESTS_LOG_CAPTURE_H_
