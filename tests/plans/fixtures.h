// A slot, a plan, a subscription and an event record shared by the plan
// suites, each in text form and as its bytes.
#ifndef VORN_TESTS_PLANS_FIXTURES_H_
#define VORN_TESTS_PLANS_FIXTURES_H_

// The slot from 08:00:00 to 18:30:00 and its 20 bytes.
#define SLOT                                                     \
  "nPeriodicKey: 1 stStartTime { Hour: 8 Minute: 0 Second: 0 } " \
  "stStopTime { Hour: 18 Minute: 30 Second: 0 } nStatusValue: 1"
#define SLOT_HEX "08 01 12 06 08 08 10 00 18 00 1A 06 08 12 10 1E 18 00 20 01"

// The plan of R1 with codes 0, 0, 1 and that slot: 33 bytes.
#define PLAN \
  "res_index_code: 'R1' RunStatusType: 0 nDefaultValue: 0 nCycleType: 1 "
#define PLAN_HEX "0A 02 52 31 10 00 18 00 20 01"
#define PLAN_WITH_SLOT PLAN "plantime_list { " SLOT " }"
#define PLAN_WITH_SLOT_HEX PLAN_HEX " 8A 04 14 " SLOT_HEX

// One subscription: drv, D1, R1, event type 3, target u. 18 bytes.
#define SUB                                                         \
  "dev_drive: 'drv' dev_index: 'D1' res_index: 'R1' event_type: 3 " \
  "sub_target_url: 'u'"
#define SUB_HEX "0A 03 64 72 76 12 02 44 31 1A 02 52 31 20 03 2A 01 75"

// One event record with one-letter texts, out_time 0: 27 bytes.
#define EVENT                                                               \
  "guid: 'g' event_type: 1 event_state: 1 out_time: 0 dev_index_code: 'd' " \
  "index_code: 'i' dev_type: 't' time: 'm' desc: 's' mq_url: 'u'"
#define EVENT_HEX                                                            \
  "0A 01 67 10 01 18 01 20 00 2A 01 64 32 01 69 3A 01 74 42 01 6D 4A 01 73 " \
  "52 01 75"

#endif  // VORN_TESTS_PLANS_FIXTURES_H_
