/*
 * Renders unknown fields as text, turns a fatal protobuf check into a returned string and collects
 * the runtime's log lines. The log handler is a plain function with no object to write to, so
 * LogCapture shares the file-level string `captured` with it, creating the string in its
 * constructor and deleting it in its destructor.
 */
#include "media_util.h"

#include <google/protobuf/stubs/common.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/unknown_field_set.h>

namespace media_test {

using google::protobuf::UnknownField;

std::string Unknowns(const google::protobuf::Message& m) {
  const auto& set = m.GetReflection()->GetUnknownFields(m);
  std::string out;
  for (int i = 0; i < set.field_count(); ++i) {
    const UnknownField& f = set.field(i);
    if (!out.empty()) out += ' ';
    out += std::to_string(f.number()) + '=';
    switch (f.type()) {
      case UnknownField::TYPE_VARINT:
        out += std::to_string(f.varint());
        break;
      case UnknownField::TYPE_LENGTH_DELIMITED:
        out += '[' + vorn::testing::Hex(f.length_delimited()) + ']';
        break;
      case UnknownField::TYPE_FIXED32:
        out += "f32:" + std::to_string(f.fixed32());
        break;
      case UnknownField::TYPE_FIXED64:
        out += "f64:" + std::to_string(f.fixed64());
        break;
      case UnknownField::TYPE_GROUP:
        // The contents of a group are not expanded, so two groups with the same number read alike.
        out += "group";
        break;
    }
  }
  return out;
}

std::string FatalText(const std::function<void()>& f) {
  try {
    f();
  } catch (const google::protobuf::FatalException& e) {
    return e.what();
  }
  return "";
}

namespace {

std::string* captured = nullptr;
google::protobuf::LogHandler* previous = nullptr;

void Capture(google::protobuf::LogLevel, const char*, int,
             const std::string& message) {
  if (captured != nullptr) *captured += message + '\n';
}

}  // namespace

LogCapture::LogCapture() {
  captured = new std::string;
  previous = google::protobuf::SetLogHandler(&Capture);
}

LogCapture::~LogCapture() {
  // The earlier handler goes back before the string is deleted, so the runtime no longer calls
  // Capture by then.
  google::protobuf::SetLogHandler(previous);
  delete captured;
  captured = nullptr;
}

std::string LogCapture::Text() const { return *captured; }

void LogCapture::Reset() { captured->clear(); }

}  // namespace media_test
