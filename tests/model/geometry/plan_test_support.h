#pragma once
// A fresh shape-editor plan and architecture document per test, scripted message boxes, and small
// helpers to place plan points and file bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "../../platform/platform_test_folder.h"
#include "../../support/state_fixture.h"
#include "common/coded_byte_string.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "support/file_bytes.h"

namespace qn7::test {

class PlanTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ResetGraphMenu();
    ResetProjectArchFile();
  }
  void TearDown() override {
    CloseAll();
    ResetGraphMenu();
    ResetProjectArchFile();
    StateTest::TearDown();
  }

  static PlanModel& plan() { return Graph_Menu(); }
  static QN7ArchFile& doc() { return ProjectArchFile(); }

  // A point through the table's own find-or-create (the first one unrounded).
  static Integer AddPoint(Single x, Single y) { return plan().Punkt(0).AddNewPunktI(0, x, y); }

  // Prompts of the boxes shown so far that contain `part`.
  int CountPrompts(std::string_view part) const {
    int n = 0;
    for (const auto& p : boxes.Prompts())
      if (p.find(part) != std::string::npos) ++n;
    return n;
  }

  ScriptedMessageBoxes boxes;
};

// Expects a qn7::RuntimeError with that number from the statement.
#define EXPECT_RUNTIME_ERROR(statement, number)                 \
  do {                                                          \
    try {                                                       \
      statement;                                                \
      ADD_FAILURE() << "no error from " #statement;             \
    } catch (const ::qn7::RuntimeError& e) {                    \
      EXPECT_EQ(e.Number(), number) << #statement;              \
    }                                                           \
  } while (false)

// Bytes of a hand-made file.
class PlanBytes {
 public:
  PlanBytes& Text(std::string_view text) {
    const std::string coded = EncodeCodedString(text);
    data_.insert(data_.end(), coded.begin(), coded.end());
    return *this;
  }
  PlanBytes& I16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    data_.push_back(static_cast<char>(u & 0xFF));
    data_.push_back(static_cast<char>(u >> 8));
    return *this;
  }
  PlanBytes& F32(float v) {
    std::uint32_t u = 0;
    static_assert(sizeof u == sizeof v);
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 4; ++i) data_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    return *this;
  }
  const std::string& str() const { return data_; }

 private:
  std::string data_;
};

// Opens a file for Binary and returns its number.
inline int OpenBinary(const std::filesystem::path& path) {
  const int f = FreeFile();
  Open(path.string(), OpenMode::Binary, f);
  return f;
}

}  // namespace qn7::test
