/*
 * Base class that gives a test its own folder and paths into it, as path objects from At for
 * checks on disk and as text from PathText for the statements under test.
 */
#pragma once
// A fresh scratch folder per test, every file number closed before and after, and a byte helper.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::test {

class RuntimeFileTest : public ::testing::Test {
 protected:
  void SetUp() override { CloseAll(); }
  // This runs before folder_ is destroyed, so files are closed while their folder still exists. An
  // error from closing is dropped and does not fail the test.
  void TearDown() override {
    try {
      CloseAll();
    } catch (...) {
    }
  }

  const std::filesystem::path& dir() const { return folder_.path(); }
  std::filesystem::path At(const std::string& name) const { return folder_ / name; }
  std::string PathText(const std::string& name) const { return At(name).string(); }

  // Taking int allows values from 128 to 255 to be listed without a cast at each one.
  static std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
  }

 private:
  ScratchFolder folder_;
};

}  // namespace qn7::test
