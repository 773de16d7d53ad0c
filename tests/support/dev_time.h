// Times with their seven required fields set, in text form: tm_usec 1 to
// tm_year 7, and all seven 1 (with its 14 bytes).
#ifndef VORN_TESTS_DEV_TIME_H_
#define VORN_TESTS_DEV_TIME_H_

#define DEV_TIME_TEXT \
  "tm_usec: 1 tm_sec: 2 tm_min: 3 tm_hour: 4 tm_mday: 5 tm_mon: 6 tm_year: 7"

#define DEV_TIME_ONES_TEXT \
  "tm_usec: 1 tm_sec: 1 tm_min: 1 tm_hour: 1 tm_mday: 1 tm_mon: 1 tm_year: 1"
#define DEV_TIME_ONES_HEX "08 01 10 01 18 01 20 01 28 01 30 01 38 01"

#endif  // VORN_TESTS_DEV_TIME_H_
