#pragma once
// Hand-made bytes of the heat-supply records, and a binary file to write them to or read them
// from, for the record tests of the heat supply and its units.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/file_io.h"
#include "settings/binary_primitives.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::test {

// Little-endian fields back to back, as the records store them.
class SupplyBytes {
 public:
  SupplyBytes& I16(int v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    bytes_ += static_cast<char>(u & 0xFF);
    bytes_ += static_cast<char>(u >> 8);
    return *this;
  }
  SupplyBytes& I32(long v) {
    const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
    return *this;
  }
  SupplyBytes& F32(float v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
    return *this;
  }
  // A code string: one 16-bit code per character, then the 0 code.
  SupplyBytes& Text(std::string_view text) {
    bytes_ += CodeStringBytes(text);
    return *this;
  }
  SupplyBytes& I16s(int count, int v) {
    for (int i = 0; i < count; ++i) I16(v);
    return *this;
  }
  SupplyBytes& F32s(int count, float v) {
    for (int i = 0; i < count; ++i) F32(v);
    return *this;
  }
  SupplyBytes& Raw(std::string_view raw) {
    bytes_ += raw;
    return *this;
  }
  const std::string& str() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

inline float F32At(const std::string& bytes, std::size_t offset) {
  float v = 0;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}
inline int I16At(const std::string& bytes, std::size_t offset) {
  std::int16_t v = 0;
  std::memcpy(&v, bytes.data() + offset, 2);
  return v;
}
inline long I32At(const std::string& bytes, std::size_t offset) {
  std::int32_t v = 0;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

// A binary file open under a number of its own for the life of the object.
class OpenBinaryFile {
 public:
  // Opens the file with the bytes as its content; an empty file without them (opening for Binary
  // would keep an older file's tail).
  OpenBinaryFile(const std::filesystem::path& path, const std::string* bytes = nullptr) : path_(path) {
    WriteFile(path, bytes != nullptr ? *bytes : std::string());
    number_ = FreeFile();
    Open(path.string(), OpenMode::Binary, number_);
  }
  ~OpenBinaryFile() { Close(number_); }
  OpenBinaryFile(const OpenBinaryFile&) = delete;
  OpenBinaryFile& operator=(const OpenBinaryFile&) = delete;

  int number() const { return number_; }
  // The bytes written so far (closes and reopens the file to flush it).
  std::string Bytes() {
    const Long at = Seek(number_);
    Close(number_);
    std::string b = ReadFile(path_);
    Open(path_.string(), OpenMode::Binary, number_);
    Seek(number_, at);
    return b;
  }

 private:
  std::filesystem::path path_;
  int number_ = 0;
};

}  // namespace qn7::test
