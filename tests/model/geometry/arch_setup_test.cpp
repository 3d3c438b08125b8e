// The architecture document set up from the typed-in envelope input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "arch_test_support.h"
#include "runtime/runtime_error.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/leakage_data.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::test {
namespace {

// The fixture only fills in the input. Each test first changes the values it is about and then
// calls NewSet, because NewSet reads the input at the time of the call. Texts are "t" plus their
// number, so a record's name tells which text it came from. Unchanged, the input gives four
// constructions (roof, base, wall, window) and four facade records (roof, base and one wall record
// per facing pair).
class ArchSetup : public ArchTest {
 protected:
  void SetUp() override {
    ArchTest::SetUp();
    Language& texts = popt().Language();
    for (int n : {4037, 4039, 4087, 4088, 4091, 4092, 4093, 4103, 4104, 4105, 4106, 4107, 4108, 4109}) {
      texts.SetStrings(static_cast<Integer>(n), "t" + std::to_string(n));
    }
    // The example building: walls and windows per pair of facing directions, one U-value each.
    BvInput& bv = Bv();
    BlInput& bl = Bl();
    // Position 0 selects how wall areas are given: 1 for one area, 2 per facing pair, 4 per
    // direction. Position 2 does the same for the wall U-values, and position 1 of Bl_Window for
    // the windows. The finest choice decides whether two or four wall records are needed.
    bl.Bl_Wall.at(0) = 2;
    bl.Bl_Wall.at(1) = 1;
    bl.Bl_Wall.at(2) = 1;
    bl.Bl_Window.at(0) = 2;
    bl.Bl_Window.at(1) = 1;
    bl.Bl_Window.at(2) = 1;
    const float walls[4] = {195, 108, 108, 195};
    const float windows[4] = {40.3f, 5.04f, 5.04f, 40.3f};
    for (int d = 0; d < 4; ++d) {
      bv.Bv_Wall.at(d, 0) = walls[d];
      bv.Bv_Wall.at(d, 1) = 0.02f;
      bv.Bv_Wall.at(d, 2) = 0.2f;
      bv.Bv_Window.at(d, 0) = windows[d];
      bv.Bv_Window.at(d, 1) = 0.67f;
      bv.Bv_Window.at(d, 2) = 2.0f;
      // A percentage: 100 becomes a GlasPart of 1.
      bv.Bv_Window.at(d, 3) = 100.0f;
    }
    bv.Bv_Roof.at(2) = 0.15f;
    bv.Bv_Base.at(2) = 0.25f;
    bv.Bv_Base.at(3) = 8.0f;
    bv.Bv_Floor.at(0) = 200.0f;
    bv.Bv_Floor.at(3) = 3.0f;
    bv.Bv_Leaking = 0.1f;
    bv.Bv_Leaking2 = 0.3f;
  }
};

TEST_F(ArchSetup, TheExampleBuilding) {
  QN7ArchFile& doc = Doc();
  // Set before the set-up to show that NewSet fills in its own descriptions but leaves this one
  // alone.
  doc.SetDescription(5, "kvar");
  EXPECT_EQ(doc.NewSet(), 0);
  EXPECT_EQ(Ps().Ps_ArchSetMade, 1);
  EXPECT_FLOAT_EQ(Graph_Menu().Udx, 0.1f);
  EXPECT_EQ(doc.UserRights, 1);
  EXPECT_EQ(doc.EditRights, 1);

  ASSERT_EQ(doc.ConstructNr(), 4);
  EXPECT_EQ(doc.Construct(1).Name, "t4087");
  EXPECT_EQ(doc.Construct(1).MenuType, 0);
  EXPECT_FLOAT_EQ(doc.Construct(1).Uval, 0.15f);
  EXPECT_EQ(doc.Construct(2).Name, "t4088");
  EXPECT_EQ(doc.Construct(2).MenuType, 2);
  EXPECT_FLOAT_EQ(doc.Construct(2).Uval, 0.25f);
  EXPECT_EQ(doc.Construct(3).Name, "t4091");
  EXPECT_EQ(doc.Construct(3).MenuType, 1);
  EXPECT_FLOAT_EQ(doc.Construct(3).Uval, 0.2f);
  EXPECT_EQ(doc.Construct(3).heavyness, 1);
  EXPECT_EQ(doc.Construct(4).Name, "t4092");
  EXPECT_EQ(doc.Construct(4).MenuType, 3);
  EXPECT_FLOAT_EQ(doc.Construct(4).Uval, 2.0f);
  EXPECT_FLOAT_EQ(doc.Construct(4).GlasPart, 1.0f);
  EXPECT_FLOAT_EQ(doc.Construct(4).SolarFactor, 0.67f);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(doc.Construct(i).MyNr, i);

  ASSERT_EQ(doc.FasadeDataNr(), 4);
  EXPECT_EQ(doc.FasadeData(1).Name, "t4037");
  EXPECT_EQ(doc.FasadeData(2).Name, "t4039");
  EXPECT_EQ(doc.FasadeData(2).TempType, 2);
  EXPECT_FLOAT_EQ(doc.FasadeData(2).Temp, 8.0f);
  EXPECT_EQ(doc.FasadeData(2).ConstructRef(1), 2);
  const FasadeData& south = doc.FasadeData(3);
  EXPECT_EQ(south.Name, "Wall Nr3");
  EXPECT_EQ(south.MenuType, 1);
  ASSERT_EQ(south.ConstructNr, 2);
  EXPECT_EQ(south.ConstructRef(1), 3);
  EXPECT_EQ(south.ConstructRef(2), 4);
  // Shares are taken of the whole wall area, windows included: 40.3 / 195 is about 0.207 for the
  // window, which leaves about 0.793 for the wall. The two add up to 1.
  EXPECT_NEAR(south.ConstructPart(1), (195 - 40.3) / 195, 1e-5);
  EXPECT_NEAR(south.ConstructPart(2), 40.3 / 195, 1e-5);
  const FasadeData& east = doc.FasadeData(4);
  EXPECT_NEAR(east.ConstructPart(1), (108 - 5.04) / 108, 1e-5);
  EXPECT_NEAR(east.ConstructPart(2), 5.04 / 108, 1e-5);
  EXPECT_EQ(east.ConstructRef(1), 3);
  EXPECT_EQ(east.ConstructRef(2), 4);

  ASSERT_EQ(doc.LeakageNr(), 1);
  EXPECT_FLOAT_EQ(doc.Leakage(1).Data1, 0.1f);
  EXPECT_FLOAT_EQ(doc.Leakage(1).Data2, 0.3f);

  ASSERT_EQ(doc.CubeNr, 1);
  const CubeClass& body = doc.Cube(1);
  EXPECT_EQ(body.Name, "t4093 1");
  // The size follows from three products: XL * Height = 195, YL * Height = 108 and XL * YL = 200.
  // Multiplying the first two and dividing by the third gives Height squared = 105.3, so Height is
  // about 10.26, XL = 195 / 10.26 and YL = 108 / 10.26.
  EXPECT_NEAR(body.Height, std::sqrt(108.0 * 195.0 / 200.0), 1e-4);
  EXPECT_NEAR(body.XL, 19.003, 1e-3);
  EXPECT_NEAR(body.YL, 10.525, 1e-3);
  EXPECT_FLOAT_EQ(body.Xo, body.XL);
  EXPECT_FLOAT_EQ(body.Yo, body.YL);

  EXPECT_EQ(doc.Description(9), "t4103");
  EXPECT_EQ(doc.Description(7), "t4104");
  EXPECT_EQ(doc.Description(0), "t4109");
  EXPECT_EQ(doc.Description(5), "kvar");
  // The plan was rebuilt from the new document.
  EXPECT_EQ(Graph_Menu().FasadeNr, 4);
}

TEST_F(ArchSetup, WallUValuesPerPairShareConstructionsBetweenFacingWalls) {
  Bl().Bl_Wall.at(2) = 2;
  // Only direction 1 is changed and direction 2 keeps 0.2, yet both end up with 0.3, because a
  // pair takes its values from its first direction.
  Bv().Bv_Wall.at(1, 2) = 0.3f;
  // Raising this value from 0.02 to 0.05 turns the construction's heavyness from 1 to 0.
  Bv().Bv_Wall.at(1, 1) = 0.05f;
  QN7ArchFile& doc = Doc();
  doc.NewSet();
  ASSERT_EQ(doc.ConstructNr(), 5);
  EXPECT_EQ(doc.Construct(3).Name, "t4091 Nr1");
  EXPECT_EQ(doc.Construct(4).Name, "t4091 Nr2");
  EXPECT_FLOAT_EQ(doc.Construct(4).Uval, 0.3f);
  EXPECT_EQ(doc.Construct(4).heavyness, 0);
  EXPECT_EQ(doc.FasadeData(3).ConstructRef(1), 3);  // south and north
  EXPECT_EQ(doc.FasadeData(4).ConstructRef(1), 4);  // east and west
  // The single window construction comes after all wall constructions, so a second wall moves it
  // from 4 to 5.
  EXPECT_EQ(doc.FasadeData(3).ConstructRef(2), 5);
}

TEST_F(ArchSetup, FourWallUValuesGetFourWallRecords) {
  Bl().Bl_Wall.at(2) = 4;
  for (int d = 0; d < 4; ++d) Bv().Bv_Wall.at(d, 2) = 0.1f * static_cast<float>(d + 1);
  QN7ArchFile& doc = Doc();
  doc.NewSet();
  // Roof, base, four walls and one window make 7 constructions. The facade records are 6, since
  // windows are parts of the wall records.
  ASSERT_EQ(doc.ConstructNr(), 7);
  ASSERT_EQ(doc.FasadeDataNr(), 6);
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d);
    const FasadeData& wall = doc.FasadeData(3 + d);
    EXPECT_EQ(wall.ConstructNr, 2);
    // Roof and base take numbers 1 and 2 in both lists, so direction d has facade record 3 + d and
    // wall construction 3 + d.
    EXPECT_EQ(wall.ConstructRef(1), 3 + d);
    EXPECT_FLOAT_EQ(doc.Construct(wall.ConstructRef(1)).Uval, 0.1f * static_cast<float>(d + 1));
    EXPECT_EQ(wall.ConstructRef(2), 7);
  }
}

TEST_F(ArchSetup, WindowsPerDirectionGetTheirOwnConstructionsAndShading) {
  Bl().Bl_Window.at(1) = 4;
  Bl().Bl_Avskuggning.at(2) = 1;
  Lv().Lv_InternalShade = 2.5f;
  for (int d = 0; d < 4; ++d) {
    Bv().Bv_Window.at(d, 2) = 1.0f + 0.1f * static_cast<float>(d);
    // The shading tables count directions from 1, so direction d is in row d + 1, while the window
    // table uses row d.
    Bv().Bv_ShadeFaktorDir.at(d + 1, 0) = 0.5f + static_cast<float>(d);
    Bv().Bv_ShadeOnTemp.at(d + 1, 1) = 20.0f + static_cast<float>(d);
  }
  QN7ArchFile& doc = Doc();
  doc.NewSet();
  ASSERT_EQ(doc.ConstructNr(), 7);
  // The walls still share one U-value here. The four window constructions alone are enough to
  // split the walls into four records.
  ASSERT_EQ(doc.FasadeDataNr(), 6);
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const ConstructData& w = doc.Construct(4 + j);
    EXPECT_EQ(w.Name, "t4092 Nr" + std::to_string(j + 1));
    EXPECT_FLOAT_EQ(w.Uval, 1.0f + 0.1f * static_cast<float>(j));
    EXPECT_FLOAT_EQ(w.solarParDir1, 0.5f + static_cast<float>(j));
    EXPECT_FLOAT_EQ(w.solarParTemp2, 20.0f + static_cast<float>(j));
    // Bl_Avskuggning is indexed by direction from 0, so position 2 reaches only the third window.
    EXPECT_EQ(w.Shades, j == 2 ? 1 : 0);
    // 2.5 becomes 2, whereas 3.5 would become 4. Rounding halves upwards would give 3 here.
    EXPECT_EQ(w.InternalShades, 2);  // halves to the even number
    EXPECT_EQ(w.heavyness, 0);
    EXPECT_EQ(doc.FasadeData(3 + j).ConstructRef(2), 4 + j);
    EXPECT_EQ(doc.FasadeData(3 + j).ConstructRef(1), 3);
  }
}

TEST_F(ArchSetup, WithoutStoreysTheBodyKeepsItsDefaultSize) {
  // The floor area is still 200, but with 0 here NewSet leaves the size calculation out and the
  // new body keeps its starting values.
  Bv().Bv_Floor.at(3) = 0.0f;
  QN7ArchFile& doc = Doc();
  doc.NewSet();
  const CubeClass& body = doc.Cube(1);
  EXPECT_FLOAT_EQ(body.XL, 10.0f);
  EXPECT_FLOAT_EQ(body.YL, 10.0f);
  EXPECT_FLOAT_EQ(body.Height, 10.0f);
  EXPECT_FLOAT_EQ(body.Xo, 10.0f);
  EXPECT_FLOAT_EQ(body.Yo, 10.0f);
}

TEST_F(ArchSetup, OneAreaForAllWallsAndOnePerDirection) {
  QN7ArchFile& doc = Doc();
  Bl().Bl_Wall.at(0) = 1;
  doc.NewSet();
  // With one area for all walls only direction 0 counts. The 108 still stored for direction 1 is
  // ignored, so both lengths come from 195 and the plan is square.
  EXPECT_NEAR(doc.Cube(1).Height, std::sqrt(195.0 * 195.0 / 200.0), 1e-4);
  EXPECT_FLOAT_EQ(doc.Cube(1).YL, doc.Cube(1).XL);

  Bl().Bl_Wall.at(0) = 4;
  // A second set-up on the same document replaces the first result, so nothing needs resetting in
  // between.
  doc.NewSet();
  // Each pair enters as its mean: (216 / 2) * (390 / 2) = 108 * 195, which gives the same height
  // as the example building. The lengths below are halved for the same reason.
  const double h = std::sqrt((108.0 + 108.0) * (195.0 + 195.0) / 4 / 200.0);
  EXPECT_NEAR(doc.Cube(1).Height, h, 1e-4);
  EXPECT_NEAR(doc.Cube(1).XL, 390.0 / h / 2, 1e-3);
  EXPECT_NEAR(doc.Cube(1).YL, 216.0 / h / 2, 1e-3);
  EXPECT_EQ(doc.FasadeDataNr(), 6);  // the area per direction asks for four wall records
}

TEST_F(ArchSetup, AWallWithoutAreaStopsTheSetUpAndKeepsTheDocument) {
  QN7ArchFile& doc = Doc();
  doc.CubeNr = 2;
  doc.Cube(2).Name = "befintlig";
  doc.ConstructNrInternt(1);
  doc.Construct(1).Name = "befintlig";
  // Window shares and body lengths are quotients that need a wall area above 0. Plain
  // floating-point division in C++ would not throw, so the error has to be raised explicitly.
  Bv().Bv_Wall.at(1, 0) = 0.0f;
  try {
    doc.NewSet();
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 11);
  }
  // The flag is set before the calculation, so a value of 1 does not prove that a set-up was
  // completed.
  EXPECT_EQ(Ps().Ps_ArchSetMade, 1);
  // The old bodies and constructions must survive the failure untouched. A change that clears or
  // fills the document before the last step that can fail would show up here as a lost
  // "befintlig".
  EXPECT_EQ(doc.CubeNr, 2);
  EXPECT_EQ(doc.Cube(2).Name, "befintlig");
  EXPECT_EQ(doc.Construct(1).Name, "befintlig");
}

}  // namespace
}  // namespace qn7::test
