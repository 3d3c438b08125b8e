#pragma once
// Small helpers of the ventilation-model tests: the bytes of little-endian values; the scratch
// folder, whole-file bytes and error numbers of tests/support.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

#include "runtime/runtime_error.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::test {

inline std::string LeInt16(int v) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

inline std::string LeInt32(std::int32_t v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}

inline std::string LeSingle(float v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}

}  // namespace qn7::test
