// Receiving one frame of untrusted bytes. The README quotes this file from
// its first #include to the end of ReceiveFrame; a test checks that the two
// stay the same.
#ifndef VORN_EXAMPLES_RECEIVE_FRAME_H_
#define VORN_EXAMPLES_RECEIVE_FRAME_H_

#include <climits>
#include <cstddef>
#include <string_view>

// Parses one received frame into `message`, a message of the generated type
// that the frame should hold, on the heap (not on an arena); it may be one
// that an earlier frame parsed into. Returns false for a frame of more than
// `max_size` bytes, a malformed one, one that ends inside the message, one
// with bytes after the message's end (a zero or end-group tag) and one that
// lacks a required field; the message is then a new empty one. Where the
// address space is limited (ulimit -v), the parse can throw std::bad_alloc.
template <typename Message>
bool ReceiveFrame(std::string_view frame, std::size_t max_size,
                  Message& message) {
  // The size is checked before parsing: a stream's byte limit would end the
  // message silently wherever it fell on a field boundary. Unlike a parse
  // from a stream, a parse from an array fails on bytes after a zero tag.
  // Completeness is checked apart: ParseFromArray would log an error line
  // for every frame that lacks a required field.
  if (frame.size() <= max_size && frame.size() <= INT_MAX &&
      message.ParsePartialFromArray(frame.data(),
                                    static_cast<int>(frame.size())) &&
      message.IsInitialized()) {
    return true;
  }
  // A failed parse can leave fields set and up to 50 MB reserved for a
  // length that the input only claimed; Clear() would keep the reservation.
  message = Message();
  return false;
}

#endif  // VORN_EXAMPLES_RECEIVE_FRAME_H_
