// Bytes shared by the core suites.
#ifndef VORN_TESTS_CORE_FIXTURES_H_
#define VORN_TESTS_CORE_FIXTURES_H_

// The ten-byte varint of -1.
#define MINUS_ONE " FF FF FF FF FF FF FF FF FF 01"

#endif  // VORN_TESTS_CORE_FIXTURES_H_
