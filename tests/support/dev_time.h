// A time with its seven required fields set, tm_usec 1 to tm_year 7, in
// text form and as its 14 bytes.
#ifndef VORN_TESTS_DEV_TIME_H_
#define VORN_TESTS_DEV_TIME_H_

#define DEV_TIME_TEXT \
  "tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 tm_mday: 5 tm_mon: 6 tm_year: 7"
#define DEV_TIME_HEX "08 01 10 02 18 03 20 04 28 05 30 06 38 07"

#endif  // VORN_TESTS_DEV_TIME_H_
