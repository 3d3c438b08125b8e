#pragma once
// Shared set-up of the schedule tests: a reset program, a Swedish system (decimal comma, so the
// named lines must write "." themselves), scripted message boxes and a scratch folder, with
// helpers to make and read the bytes of binary records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/program.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/program_settings.h"

namespace qn7::test {

class LoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    popt().SDECIMAL = ",";
  }
  void TearDown() override { ResetAllState(); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  int OpenBinary(const std::string& name) {
    const int fn = FreeFile();
    Open(PathOf(name), OpenMode::Binary, fn);
    return fn;
  }
  int OpenBytes(const std::string& name, const std::string& bytes) {
    WriteFile(folder_ / name, bytes);
    return OpenBinary(name);
  }
  std::string Bytes(const std::string& name) const { return ReadFile(folder_ / name); }

  // A text file written through the named lines, opened for writing; read back with Lines().
  int OpenOutput(const std::string& name) {
    const int fn = FreeFile();
    Open(PathOf(name), OpenMode::Output, fn);
    return fn;
  }
  int OpenInput(const std::string& name, const std::string& bytes) {
    WriteFile(folder_ / name, bytes);
    const int fn = FreeFile();
    Open(PathOf(name), OpenMode::Input, fn);
    return fn;
  }
  // The lines of a file, without their CR LF.
  std::vector<std::string> Lines(const std::string& name) const {
    const std::string bytes = Bytes(name);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) end = bytes.size();
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  ScratchFolder folder_;
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes_;
};

// Little-endian fields of a hand-made binary record.
inline std::string I16(int v) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}
inline std::string F32(float v) {
  std::uint32_t u = 0;
  std::memcpy(&u, &v, 4);
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return s;
}
// A code string of plain ASCII characters: one 16-bit code each, then 0.
inline std::string Code(const std::string& ascii) {
  std::string s;
  for (unsigned char c : ascii) s += I16(c);
  return s + I16(0);
}

}  // namespace qn7::test
