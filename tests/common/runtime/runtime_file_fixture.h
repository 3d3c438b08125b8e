/*
 * Gives tests that touch the disk a folder of their own and helpers to build, write and read exact
 * bytes. SetUp makes the folder and stores its path, At and PathText build names under that path,
 * and TearDown deletes the whole tree. ErrorNumberOf turns a raised RuntimeError into a plain
 * number that a test can compare.
 */
#pragma once
// A fresh temporary folder per test, every file number closed before and after, and byte helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "common/runtime/file_io.h"
#include "common/runtime/runtime_error.h"

namespace qn7::test {

class RuntimeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CloseAll();
    std::string pattern = (std::filesystem::temp_directory_path() / "qn7-runtime-file-XXXXXX").string();
    // mkdtemp overwrites the six X's in pattern itself, so pattern holds the real folder name only
    // after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // An exception from CloseAll must not skip the removal below.
    try {
      CloseAll();
    } catch (...) {
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path At(const std::string& name) const { return dir_ / name; }
  std::string PathText(const std::string& name) const { return At(name).string(); }

  static std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
  }
  static std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

 private:
  std::filesystem::path dir_;
};

// The classic error number a call raises, or 0 when it raises none.
template <class F>
int ErrorNumberOf(F&& f) {
  // Only RuntimeError is translated; another exception type passes through to the test.
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace qn7::test
