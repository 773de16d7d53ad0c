// A time whose seven required fields are all 1, as hex and as text form.
#ifndef VORN_TESTS_MEDIA_TIME_ONES_H_
#define VORN_TESTS_MEDIA_TIME_ONES_H_

#define MEDIA_TIME_ONES "08 01 10 01 18 01 20 01 28 01 30 01 38 01"
#define MEDIA_TIME_ONES_TEXT \
  "tm_usec: 1 tm_sec: 1 tm_min: 1 tm_hour: 1 tm_mday: 1 tm_mon: 1 tm_year: 1"

#endif  // VORN_TESTS_MEDIA_TIME_ONES_H_
