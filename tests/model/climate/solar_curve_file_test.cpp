/*
 * Pins down the byte layout of the climate file that SaveSolarCurveFile writes from the shared
 * climate tables. The fixture fills the tables with numbers that encode their own indexes, and the
 * tests read single values back at computed offsets, so a swapped loop or a shifted block shows up
 * as a wrong number. SolarCurveFileBytes gives the same content without a file, which serves the
 * rounding checks and the comparisons with what was saved.
 */
#include "model/climate/solar_curve_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/runtime_error.h"
#include "model/run/climate_tables.h"
#include "platform/platform_test_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SolarCurveFile : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // climateTables() hands out one shared object, so it is reset before filling and again in
    // TearDown; otherwise these numbers would reach the next test.
    resetClimateTables();
    ClimateTables& t = climateTables();
    t.Kv_ClimateHeader = {1.5f, -2.25f};
    // Part 2, column 5 of class 100 becomes 2050 + 2. The C++ remainder keeps the sign of the
    // class, so -100 % 7 is -2.
    for (int c = kClassMin; c <= kClassMax; ++c)
      for (int part = 0; part <= 2; ++part)
        for (int column = 0; column <= 12; ++column)
          t.Kv_TempHours.at(part, column, c) = static_cast<Integer>(part * 1000 + column * 10 + (c % 7));
    for (int row = 0; row <= 40; ++row)
      for (int v = 0; v <= 3; ++v) t.Kv_TempRows.at(row, v) = static_cast<Single>(row) + 0.1f * static_cast<Single>(v);
    // The digits name the place: set 3, case 2, direction 4, index 4 gives 3244.
    for (int set = 1; set <= 3; ++set)
      for (int sc = 1; sc <= 2; ++sc)
        for (int d = 0; d <= 4; ++d)
          for (int k = -4; k <= 4; ++k)
            t.Kv_SolarCoef.at(set, sc, d, k) = static_cast<Single>(set * 1000 + sc * 100 + d * 10 + k);
  }
  void TearDown() override {
    resetClimateTables();
    StateTest::TearDown();
  }

  static Integer IntegerAt(const std::string& b, std::size_t offset) {
    // The low byte comes first. Without the unsigned casts a byte above 127 could turn negative
    // where char is signed and set all the higher bits.
    return static_cast<Integer>(static_cast<std::uint8_t>(b[offset]) | (static_cast<std::uint8_t>(b[offset + 1]) << 8));
  }
  static Single SingleAt(const std::string& b, std::size_t offset) {
    std::uint32_t bits = 0;
    // Runs from the last byte to the first, so that the byte at offset ends up lowest.
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<std::uint8_t>(b[offset + static_cast<std::size_t>(i)]);
    return std::bit_cast<Single>(bits);
  }

  // Two four-byte header values come first. The 201 classes take ten two-byte values each, so the
  // rows start at 8 + 4020 = 4028, the first marker at 4356, the coefficients at 4358 and the
  // second marker at 4718. The 90 coefficients are 2 cases of 5 directions with 9 indexes.
  static constexpr std::size_t kHoursAt = 8;
  static constexpr std::size_t kRowsAt = kHoursAt + 201 * 10 * 2;
  static constexpr std::size_t kMarker1At = kRowsAt + 41 * 4 * 2;
  static constexpr std::size_t kCoefAt = kMarker1At + 2;
  static constexpr std::size_t kMarker2At = kCoefAt + 90 * 4;

  test::ScratchFolder folder;
};

TEST_F(SolarCurveFile, TheFileHoldsTheTablePartFieldByField) {
  const std::string path = (folder / "egen.klm").string();
  climateTables().Kv_SolarCoefSet = 3;
  SaveSolarCurveFile(path);
  const std::string b = test::ReadFile(path);

  ASSERT_EQ(b.size(), 4720u);
  EXPECT_EQ(kMarker2At + 2, 4720u);
  EXPECT_EQ(SingleAt(b, 0), 1.5f);
  EXPECT_EQ(SingleAt(b, 4), -2.25f);
  // Class -100: day part 1 columns 1..5, then day part 2 columns 1..5.
  const Integer c0 = static_cast<Integer>(-100 % 7);
  // 1010 - 2 = 1008. Column 5 lies four values, 8 bytes, further on, and day part 2 follows
  // directly at 10; part 0, column 0 and columns 6 to 12 of the table are not stored.
  EXPECT_EQ(IntegerAt(b, kHoursAt), 1010 + c0);
  EXPECT_EQ(IntegerAt(b, kHoursAt + 8), 1050 + c0);
  EXPECT_EQ(IntegerAt(b, kHoursAt + 10), 2010 + c0);
  EXPECT_EQ(IntegerAt(b, kHoursAt + 18), 2050 + c0);
  // Class 100, last value: day part 2, column 5.
  EXPECT_EQ(IntegerAt(b, kRowsAt - 2), 2050 + 100 % 7);
  // Row 7: values 0, 2, 1, 3 in tenths.
  const std::size_t row7 = kRowsAt + 7 * 8;
  EXPECT_EQ(IntegerAt(b, row7), 70);
  EXPECT_EQ(IntegerAt(b, row7 + 2), 72);
  EXPECT_EQ(IntegerAt(b, row7 + 4), 71);
  EXPECT_EQ(IntegerAt(b, row7 + 6), 73);
  EXPECT_EQ(IntegerAt(b, kMarker1At), 1111);
  // The coefficients of the set in use: case 1 direction 0 index -4 first, index fastest.
  EXPECT_EQ(SingleAt(b, kCoefAt), 3000.0f + 100.0f - 4.0f);
  EXPECT_EQ(SingleAt(b, kCoefAt + 4), 3000.0f + 100.0f - 3.0f);
  EXPECT_EQ(SingleAt(b, kCoefAt + 9 * 4), 3000.0f + 100.0f + 10.0f - 4.0f);
  EXPECT_EQ(SingleAt(b, kCoefAt + 45 * 4), 3000.0f + 200.0f - 4.0f);
  EXPECT_EQ(SingleAt(b, kMarker2At - 4), 3000.0f + 200.0f + 40.0f + 4.0f);
  EXPECT_EQ(IntegerAt(b, kMarker2At), 2222);
  EXPECT_EQ(SolarCurveFileBytes(), b);
}

TEST_F(SolarCurveFile, TenthsAreRoundedHalfToEven) {
  const struct {
    Single value;
    Integer stored;
  } cases[] = {{0.25f, 2}, {0.75f, 8}, {-0.25f, -2}, {-18.5f, -185}, {1.25f, 12}, {0.0f, 0}, {3276.7f, 32767}};
  // 0.25 is 2.5 tenths and goes to 2, while 0.75 is 7.5 tenths and goes to 8. 3276.7 gives 32767,
  // the largest value an Integer holds.
  for (const auto& c : cases) {
    climateTables().Kv_TempRows.at(0, 0) = c.value;
    EXPECT_EQ(IntegerAt(SolarCurveFileBytes(), kRowsAt), c.stored) << c.value;
  }
}

TEST_F(SolarCurveFile, ALongerOldFileLeavesNoTailBehind) {
  const std::string path = (folder / "lång.klm").string();
  // An older file with coefficient sets 1 and 3 and the zone block behind the table part.
  test::WriteFile(path, std::string(4720 + 2 + 360 + 2 + 360 + 2 + 6, '\x55'));
  // The old file has 5452 bytes; writing over it without cutting it would leave 732 of them behind
  // the new content.
  SaveSolarCurveFile(path);
  const std::string b = test::ReadFile(path);
  EXPECT_EQ(b.size(), 4720u);
  EXPECT_EQ(b, SolarCurveFileBytes());
}

TEST_F(SolarCurveFile, FailuresReachTheCallerAndKeepTheOldFile) {
  try {
    SaveSolarCurveFile((folder / "saknas" / "x.klm").string());
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 76);
  }

  const std::string path = (folder / "gammal.klm").string();
  test::WriteFile(path, "gammal");
  climateTables().Kv_TempRows.at(3, 1) = 5000.0f;  // 50000 tenths: no Integer holds it
  try {
    // The overflow, error 6, has to come before the file is opened for writing, or the old content
    // would be lost.
    SaveSolarCurveFile(path);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  EXPECT_EQ(test::ReadFile(path), "gammal");

  // The value that overflowed is put back first, so that the next failure can come only from set
  // 4; the fixture fills sets 1 to 3.
  climateTables().Kv_TempRows.at(3, 1) = 0.0f;
  climateTables().Kv_SolarCoefSet = 4;
  EXPECT_THROW(SaveSolarCurveFile(path), RuntimeError);
  EXPECT_EQ(test::ReadFile(path), "gammal");
}

}  // namespace
}  // namespace qn7
