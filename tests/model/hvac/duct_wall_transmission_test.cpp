#include "model/hvac/duct_wall_transmission.h"

#include <gtest/gtest.h>

#include "support/error_number.h"

namespace qn7 {
namespace {

// 100 m² at 1 l/s m²: C = 100 · 1 · 1215.6 / 1000 = 121.56 W/K.
DuctWallInputs DuctInputs100() {
  DuctWallInputs in;
  in.outdoorTemp = -20.0;
  in.groundTemp = 8.0;
  in.q = 1.0;
  in.floorArea = 100.0;
  in.ductTemp[0] = -20.0;
  in.ductTemp[2] = 5.0;
  in.ductTemp[5] = 16.0;
  in.ductTemp[9] = 22.0;
  return in;
}

TEST(DuctWallTransmission, RowsMixTheirStretchWithTheirSurroundings) {
  struct Case {
    Integer row;
    double UA;
    double fixed;
    double rise;
  };
  const Case cases[] = {
      // UA = C: the mixed temperature is the mean. Row 0: ground 8 against −20: +14.
      {0, 121.56, 0.0, 14.0},
      // Row 1, fixed 10 against −20, UA = 3C: (3·10 − 20)/4 = 2.5, rise 22.5.
      {1, 364.68, 10.0, 22.5},
      // Row 2, outdoor −20 against 5, UA 50: (50·(−20) + 121.56·5)/171.56 = −392.2/171.56
      // = −2.28608, rise −7.28608.
      {2, 50.0, 0.0, -7.28608},
      // Row 5 mixes towards 22 °C whatever the outdoor air: (22 + 16)/2 − 16 = 3.
      {5, 121.56, 0.0, 3.0},
      // Row 11, fixed 30 against the extract air 22, UA = 3C: (90 + 22)/4 − 22 = 6.
      {11, 364.68, 30.0, 6.0},
      // The design values: UA 0 shows 0.
      {9, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    DuctWallInputs in = DuctInputs100();
    in.UA[static_cast<std::size_t>(c.row)] = c.UA;
    in.fixedTemp[static_cast<std::size_t>(c.row)] = c.fixed;
    EXPECT_NEAR(DuctWallRowRise(c.row, in), c.rise, 1e-5) << "row " << c.row;
  }
}

TEST(DuctWallTransmission, WithoutFlowTheAirTakesTheSurroundings) {
  DuctWallInputs in = DuctInputs100();
  in.floorArea = 0.0;
  in.UA[9] = 10.0;
  // C = 0: row 9 shows Ts − Td = −20 − 22.
  EXPECT_NEAR(DuctWallRowRise(9, in), -42.0, 1e-12);
  // UA + C = 0 mixes nothing: 0.00 rather than a division by zero.
  in.UA[9] = 0.0;
  EXPECT_EQ(DuctWallRowRise(9, in), 0.0);
  EXPECT_EQ(DuctWallTemperatureRise(-5.0, 30.0, 20.0, 5.0), 0.0);
}

TEST(DuctWallTransmission, TheFlowCarriesTheAirsHeatCapacity) {
  // 250 m² at 2 l/s m²: 500 l/s × 1.2156 = 607.8 W/K.
  EXPECT_NEAR(DuctFlowHeatCapacity(250.0, 2.0), 607.8, 1e-9);
  // Half the flow against the same wall moves the air further: UA 121.56 towards 22 from 16
  // with C 60.78 gives (2·22 + 16)/3 − 16 = 4.
  DuctWallInputs in = DuctInputs100();
  in.q = 0.5;
  in.UA[5] = 121.56;
  EXPECT_NEAR(DuctWallRowRise(5, in), 4.0, 1e-9);
}

TEST(DuctWallTransmission, RowTable) {
  constexpr Integer kFirst[kDuctWallRows] = {0, 0, 2, 2, 2, 5, 5, 5, 5, 9, 9, 9};
  for (Integer r = 0; r < kDuctWallRows; ++r) {
    EXPECT_EQ(DuctRowStretchFirstRow(r), kFirst[r]) << r;
    EXPECT_EQ(IsThereTex2(r), r == 1 || r == 4 || r == 8 || r == 11) << r;
  }
  EXPECT_EQ(DuctRowSurrounding(5), DuctSurrounding::RoomAir);
  EXPECT_EQ(DuctRowSurrounding(3), DuctSurrounding::Ground);
  EXPECT_EQ(DuctRowSurrounding(9), DuctSurrounding::Outdoor);
  EXPECT_EQ(test::ErrorNumberOf([] { DuctRowSurrounding(12); }), 9);
}

TEST(DuctWallVisibility, CaptionsStandOncePerStretch) {
  std::array<bool, kDuctWallRows> ticked{};
  ticked[2] = true;
  ticked[4] = true;
  DuctWallView v = DuctWallVisibility(ticked);
  // Rows 2 and 4 of stretch 1: both show "Summa UA", only row 2 the rise caption.
  EXPECT_TRUE(v.rows[2].uaCaption);
  EXPECT_TRUE(v.rows[4].uaCaption);
  EXPECT_FALSE(v.rows[3].uaCaption);
  EXPECT_TRUE(v.rows[2].riseCaption);
  EXPECT_FALSE(v.rows[4].riseCaption);
  EXPECT_TRUE(v.rows[4].values);
  EXPECT_FALSE(v.rows[3].values);
  EXPECT_TRUE(v.stretchInputs[2]);
  EXPECT_FALSE(v.stretchInputs[0]);
  EXPECT_TRUE(v.commonInputs);

  // Every row of stretch 2: one caption each, at row 5.
  ticked = {};
  for (Integer r = 5; r <= 8; ++r) ticked[static_cast<std::size_t>(r)] = true;
  v = DuctWallVisibility(ticked);
  for (Integer r = 5; r <= 8; ++r) {
    EXPECT_EQ(v.rows[static_cast<std::size_t>(r)].uaCaption, r == 5) << r;
    EXPECT_EQ(v.rows[static_cast<std::size_t>(r)].riseCaption, r == 5) << r;
  }

  // Only the extract duct's row: its stretch and the common inputs show.
  ticked = {};
  ticked[10] = true;
  v = DuctWallVisibility(ticked);
  EXPECT_TRUE(v.rows[10].uaCaption);  // the first row's caption is not visible
  EXPECT_TRUE(v.rows[10].riseCaption);
  EXPECT_TRUE(v.stretchInputs[9]);
  EXPECT_TRUE(v.commonInputs);

  // Nothing ticked (the master box cleared): nothing but the frames.
  v = DuctWallVisibility({});
  for (const DuctWallRowView& row : v.rows) EXPECT_FALSE(row.values || row.uaCaption || row.riseCaption);
  EXPECT_FALSE(v.commonInputs);
}

}  // namespace
}  // namespace qn7
