#pragma once
// Reads the bytes of a binary file of the program field by field (little-endian, no padding),
// independently of the code that wrote them.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace qn7::test {

class ByteCursor {
 public:
  explicit ByteCursor(std::string bytes, std::size_t start = 0) : b_(std::move(bytes)), pos_(start) {}
  int I() { return static_cast<std::int16_t>(Take<std::uint16_t>()); }
  float S() {
    const auto u = Take<std::uint32_t>();
    float f = 0;
    std::memcpy(&f, &u, 4);
    return f;
  }
  double D() {
    const auto u = Take<std::uint64_t>();
    double d = 0;
    std::memcpy(&d, &u, 8);
    return d;
  }
  // A code string of 16-bit codes, end code included: its bytes.
  std::string Str() {
    const std::size_t start = pos_;
    while (I() != 0) {
    }
    return b_.substr(start, pos_ - start);
  }
  // A code string of plain characters below 128 (each stored as its own code).
  std::string Ascii() {
    std::string out;
    for (int c = I(); c != 0; c = I()) out.push_back(static_cast<char>(c));
    return out;
  }
  std::string Bytes(std::size_t n) {
    if (pos_ + n > b_.size()) throw std::out_of_range("past the end");
    std::string out = b_.substr(pos_, n);
    pos_ += n;
    return out;
  }
  void Skip(std::size_t n) { Bytes(n); }
  std::size_t pos() const { return pos_; }
  std::size_t size() const { return b_.size(); }

 private:
  template <class U>
  U Take() {
    if (pos_ + sizeof(U) > b_.size()) throw std::out_of_range("past the end");
    U u = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
      u |= static_cast<U>(static_cast<unsigned char>(b_[pos_ + i])) << (8 * i);
    pos_ += sizeof(U);
    return u;
  }
  std::string b_;
  std::size_t pos_ = 0;
};

}  // namespace qn7::test
