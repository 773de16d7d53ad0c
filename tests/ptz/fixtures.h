// The pan-tilt-zoom operation shared by the suites, in text form and as its
// bytes.
#ifndef VORN_TESTS_PTZ_FIXTURES_H_
#define VORN_TESTS_PTZ_FIXTURES_H_

// An operation with empty strings and every number 0, and its 34 bytes.
#define ZERO_OPERATION                                             \
  "res_index_code: '' ptz_command: 0 action: 0 index: 0 speed: 0 " \
  "user_name: '' right_id: 0 matrix_camera_id: 0 monitor_id: 0 "   \
  "lock_time: 0 ptz_cruise_point: 0 ptz_cruise_input: 0 "          \
  "sel_zoom { left: 0 top: 0 right: 0 bottom: 0 }"
#define ZERO_OPERATION_HEX                                                   \
  "12 00 18 00 20 00 28 00 30 00 3A 00 40 00 48 00 50 00 58 00 60 00 68 00 " \
  "72 08 08 00 10 00 18 00 20 00"

#endif  // VORN_TESTS_PTZ_FIXTURES_H_
