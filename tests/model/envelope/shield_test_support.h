/*
 * Builds and reads back the raw little-endian fields of test records: a record is chained together
 * field by field, and single values are then picked out by byte offset.
 */
#pragma once
// Byte builders for the building-shield and controlled-area record tests.
#include <cstdint>
#include <cstring>
#include <string>

#include "envelope_test_support.h"

namespace qn7::test {

inline std::string Int16Bytes(int v) {
  // Going through 16 bits gives negatives their two's-complement bytes: -2 becomes 0xFFFE, stored
  // as FE FF.
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

// Appends little-endian fields in order.
class RecordBytes {
 public:
  RecordBytes& F(float v) {
    bytes_ += SingleBytes(v);
    return *this;
  }
  RecordBytes& I(int v) {
    bytes_ += Int16Bytes(v);
    return *this;
  }
  RecordBytes& Raw(const std::string& b) {
    bytes_ += b;
    return *this;
  }
  const std::string& str() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

inline float SingleAt(const std::string& bytes, std::size_t offset) {
  float v = 0;
  // memcpy accepts an unaligned offset; four bytes must remain from there.
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

inline int Int16At(const std::string& bytes, std::size_t offset) {
  std::int16_t v = 0;
  std::memcpy(&v, bytes.data() + offset, 2);
  return v;
}

}  // namespace qn7::test
