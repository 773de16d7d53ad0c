// SHA-256 (FIPS 180-4) of a byte string, for pinning generated data that a
// test cannot spell out.
#ifndef VORN_TESTS_SCHEMA_SHA256_H_
#define VORN_TESTS_SCHEMA_SHA256_H_

#include <string>
#include <string_view>

namespace vorn::testing {

// The digest as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace vorn::testing

#endif  // VORN_TESTS_SCHEMA_SHA256_H_
