#pragma once
// Shared helpers of the envelope record tests: a reset program state, a scratch folder, and files
// written from or read into byte strings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/program.h"
#include "runtime/file_io.h"
#include "platform/platform_test_folder.h"

namespace qn7::test {

inline std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

inline std::string SingleBytes(float v) {
  char b[4];
  std::memcpy(b, &v, 4);  // the build hosts are little-endian, as the files are
  return std::string(b, 4);
}

class EnvelopeFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  // Opens a file holding `bytes` (Binary, or Input for text) and gives its number.
  int OpenBytes(const std::string& bytes, OpenMode mode = OpenMode::Binary, const std::string& name = "in.bin") {
    WriteFile(folder_ / name, bytes);
    const int fn = FreeFile();
    Open(PathOf(name), mode, fn);
    return fn;
  }

  // What `write` puts into a new file opened in `mode`.
  template <class F>
  std::string Written(F&& write, OpenMode mode = OpenMode::Binary, const std::string& name = "out.bin") {
    std::filesystem::remove(folder_ / name);
    const int fn = FreeFile();
    Open(PathOf(name), mode, fn);
    write(fn);
    Close(fn);
    return ReadFile(folder_ / name);
  }

  ScratchFolder folder_;
};

}  // namespace qn7::test
