// The layer U-value: surface resistances, conducting and fixed-resistance layers, air-gap runs
// (their rules at the faces, with empty slots between members, the built-in gap, the 20 mm
// limit, no air conductivity), the shown text; and the construction-layer file: the hand-made
// 206-byte file of a fresh list, a round trip, a cut file, slot 0 made again from row 0.
#include "model/envelope/layer_u_value.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "model/envelope/lager_material_typ.h"
#include "model/envelope/material_library.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Library entries of the fixture.
constexpr Integer kFixed1 = 0;      // kind 2, R 1.0
constexpr Integer kGap = 1;         // kind 1
constexpr Integer kBuiltInGap = -1; // kind -1
constexpr Integer kConcrete = 2;    // kind 0, lambda 0.6, 120 mm
constexpr Integer kWool = 3;        // kind 0, lambda 0.04, 100 mm
constexpr Integer kOddKind = 4;     // kind 5
constexpr Integer kNoLambda = 5;    // kind 0, lambda 0

class LayerUValue : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    MaterialLibrary& m = Material();
    Set(kBuiltInGap, "Luftspalt", kMaterialPlaceholder, 0, 0);
    Set(kFixed1, "Fast skikt", kMaterialFixedResistance, 1.0f, 0);
    Set(kGap, "Luftspalt 15", kMaterialAirGap, 0, 15);
    Set(kConcrete, "Betong", kMaterialConducting, 0.6f, 120);
    Set(kWool, "Mineralull 0.04", kMaterialConducting, 0.04f, 100);
    Set(kOddKind, "Okänd", 5, 1.0f, 10);
    Set(kNoLambda, "Utan lambda", kMaterialConducting, 0.0f, 10);
    m.NrOfMaterial = 6;
    for (int i = 0; i < kLayerSlots; ++i) popt().LagerMaterial_T(i).Initialize();
    Surfaces(true, true);
  }
  static void Set(Integer p, const char* name, Integer kind, Single lambda, Single thickness) {
    MaterialSpec& s = Material().Lists(p);
    s.Name = name;
    s.Types = kind;
    s.Lambda = lambda;
    s.Thickness = thickness;
  }
  static void Surfaces(bool outer, bool inner) {
    popt().LagerMaterial_T(-1).Exist = outer;
    popt().LagerMaterial_T(-1).Tjocklek = 0.04f;
    popt().LagerMaterial_T(12).Exist = inner;
    popt().LagerMaterial_T(12).Tjocklek = 0.13f;
  }
  static void Layer(int slot, Integer nr, Single mm) {
    LagerMaterialTyp& l = popt().LagerMaterial_T(slot);
    l.nr = nr;
    l.Tjocklek = mm;
    l.Exist = true;
  }
  ScopedLocaleSigns comma_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes_;
};

// The shown text is what the calculator hands to the building, so an exact U keeps every digit:
// R = 1 / U gives back the Single nearest U, and the cut (three decimals below 1, two below 10,
// one from 10 up) leaves it as it is. A U truly between two steps is still cut down.
TEST_F(LayerUValue, AnExactUValueKeepsItsDigits) {
  struct Case {
    double resistance;
    const char* shown;
  };
  const Case cases[] = {
      {1.0 / 0.32, "0,32"},    // R = 3.125
      {1.0 / 0.29, "0,29"},    // R = 3.448276
      {1.0 / 0.57, "0,57"},    // R = 1.754386
      {1.0 / 0.02, "0,02"},    // R = 50
      {1.0 / 1.15, "1,15"},    // R = 0.869565, two decimals
      {1.0 / 100.2, "100,2"},  // R = 0.00998004, one decimal
      {1.0 / 0.3199, "0,319"}, // U = 0.3199 lies below 0.320
      {1.0 / 1.159, "1,15"},   // U = 1.159 lies below 1.16
  };
  for (const Case& c : cases) EXPECT_EQ(LayerUValueText(c.resistance), c.shown) << c.resistance;
}

TEST_F(LayerUValue, ShownResultsOfTheWorkedConstructions) {
  // Fresh surfaces only: R = 0.04 + 0.13 = 0.17, U = 5.882, cut to two decimals.
  EXPECT_EQ(LayerUValueText(LayerListResistance(0.026f)), "5,88");
  // 200 mm of lambda 0.04: R = 0.17 + 0.2/0.04 = 5.17, U = 0.19342, cut to three decimals.
  Layer(0, kWool, 200);
  EXPECT_EQ(LayerUValueText(LayerListResistance(0.026f)), "0,193");
  // 120 mm lambda 0.6, 15 mm air gap, 100 mm lambda 0.04:
  // R = 0.17 + 0.2 + 15/0.026/1000 + 2.5 = 0.17 + 0.2 + 0.576923 + 2.5 = 3.446923,
  // U = 0.29011, cut to 0.290 and shown "0,29".
  Layer(0, kConcrete, 120);
  Layer(1, kGap, 15);
  Layer(2, kWool, 100);
  const double r = LayerListResistance(0.026f);
  EXPECT_NEAR(r, 3.446923, 1e-5);
  EXPECT_EQ(LayerUValueText(r), "0,29");
  // No lambda: the total becomes 1e20 and the U-value shows 0.
  Layer(3, kNoLambda, 10);
  EXPECT_EQ(LayerUValueText(LayerListResistance(0.026f)), "0");
  // Both surfaces off and no layers: no resistance at all.
  for (int i = 0; i < kLayerSlots; ++i) popt().LagerMaterial_T(i).Initialize();
  Surfaces(false, false);
  EXPECT_EQ(LayerListResistance(0.026f), 0.0);
  EXPECT_EQ(LayerUValueText(0), "-*-");
  // U of 10 and more keeps one decimal: R 0.08 gives 12.5.
  EXPECT_EQ(LayerUValueText(0.08), "12,5");
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(LayerUValue, AirGapRuns) {
  Surfaces(false, false);
  struct Slot {
    int slot;
    Integer nr;
    Single mm;
  };
  struct Case {
    const char* what;
    std::vector<Slot> slots;
    Single air;
    double r;
  };
  // Solid layers are the fixed 1.0; a 10 mm gap adds 10/0.026/1000 = 0.384615.
  const Case cases[] = {
      {"one gap between solids", {{0, kFixed1, 0}, {1, kGap, 10}, {2, kFixed1, 0}}, 0.026f, 2.384615},
      {"two gaps with an empty slot between form one 20 mm run",
       {{0, kFixed1, 0}, {1, kGap, 10}, {3, kGap, 10}, {4, kFixed1, 0}}, 0.026f, 2.769231},
      {"a 30 mm run counts 20 mm", {{0, kFixed1, 0}, {1, kGap, 15}, {2, kGap, 15}, {3, kFixed1, 0}}, 0.026f, 2.769231},
      {"a 21 mm gap counts 20 mm", {{0, kFixed1, 0}, {1, kGap, 21}, {2, kFixed1, 0}}, 0.026f, 2.769231},
      {"a gap in slot 0", {{0, kGap, 10}, {1, kFixed1, 0}}, 0.026f, 1.0},
      {"a gap in slot 11", {{10, kFixed1, 0}, {11, kGap, 10}}, 0.026f, 1.0},
      {"a gap with no layer before it", {{2, kGap, 10}, {3, kFixed1, 0}}, 0.026f, 1.0},
      {"a gap followed only by empty slots", {{0, kFixed1, 0}, {5, kGap, 10}}, 0.026f, 1.0},
      {"a run whose last member is slot 11", {{0, kFixed1, 0}, {10, kGap, 10}, {11, kGap, 10}}, 0.026f, 1.0},
      {"two built-in gaps are two runs",
       {{0, kFixed1, 0}, {1, kBuiltInGap, 10}, {2, kBuiltInGap, 10}, {3, kFixed1, 0}}, 0.026f, 2.769231},
      {"a built-in gap after an ordinary one adds nothing",
       {{0, kFixed1, 0}, {1, kGap, 10}, {2, kBuiltInGap, 10}, {3, kFixed1, 0}}, 0.026f, 2.384615},
      {"an ordinary gap after a built-in one extends its run",
       {{0, kFixed1, 0}, {1, kBuiltInGap, 10}, {2, kGap, 10}, {3, kFixed1, 0}}, 0.026f, 2.769231},
      {"no air conductivity: the gap adds nothing", {{0, kFixed1, 0}, {1, kGap, 10}, {2, kFixed1, 0}}, 0.0f, 2.0},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < kLayerSlots; ++i) popt().LagerMaterial_T(i).Initialize();
    for (const Slot& s : c.slots) Layer(s.slot, s.nr, s.mm);
    EXPECT_NEAR(LayerListResistance(c.air), c.r, 1e-5) << c.what;
  }
}

TEST_F(LayerUValue, AnUnknownKindIsReportedAndAddsNothing) {
  Surfaces(false, false);
  Layer(0, kFixed1, 0);
  Layer(1, kOddKind, 10);
  // A material number beyond the library adds nothing either.
  Layer(2, 300, 10);
  EXPECT_NEAR(LayerListResistance(0.026f), 1.0, 1e-9);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "Unknown index 5");
}

// ---- construction-layer files ----------------------------------------------------------------

std::string LayerFileTestBytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

// A fresh list: both surfaces 1 with 0.04 (0x3D23D70A) and 0.13 (0x3E051EB8), twelve rows "-"
// (coded 0x8C, then 0), thickness 0, fields of entries 1..11 empty; row 11 carries entry 12, the
// inner surface: nr 0, Exist -1, Editerad 0, 0.13. 14 + 12 x (2 + 4 + 2 + 2 + 2 + 4) = 206.
std::string LayerFileTestFresh() {
  std::string s = LayerFileTestBytes({1, 0, 0x0A, 0xD7, 0x23, 0x3D, 1, 0, 0xB8, 0x1E, 0x05, 0x3E, 12, 0});
  for (int r = 0; r < 11; ++r) s += LayerFileTestBytes({0x8C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  s += LayerFileTestBytes({0x8C, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xB8, 0x1E, 0x05, 0x3E});
  return s;
}

LayerFileContent LayerFileTestContent() {
  LayerFileContent c;
  c.rows[11].Exist = true;
  c.rows[11].Tjocklek = 0.13f;
  return c;
}

TEST_F(LayerUValue, TheFileOfAFreshListIsTheHandMade206Bytes) {
  const std::string bytes = LayerFileBytes(LayerFileTestContent());
  ASSERT_EQ(bytes.size(), 206u);
  EXPECT_EQ(bytes, LayerFileTestFresh());
  LayerFileContent read;
  read.outerChecked = 0;
  ASSERT_TRUE(ParseLayerFile(LayerFileTestFresh(), read));
  EXPECT_EQ(read.outerChecked, 1);
  EXPECT_EQ(read.outerValue, 0.04f);
  EXPECT_EQ(read.innerValue, 0.13f);
  EXPECT_EQ(read.rowCount, 12);
  EXPECT_EQ(read.rows[0].name, "-");
  EXPECT_TRUE(read.rows[11].Exist);
  EXPECT_EQ(read.rows[11].Tjocklek, 0.13f);
}

TEST_F(LayerUValue, AFileRoundTripsAndACutFileChangesNothing) {
  test::ScratchFolder folder;
  LayerFileContent c = LayerFileTestContent();
  c.outerChecked = 0;
  c.outerValue = 0.05f;
  c.rows[0] = {"Betong", 120, 3, true, true, 100};
  c.rows[4] = {"Mineralull 0.04 är grå", 12.5f, -1, true, false, 12.5f};
  const auto path = folder.path() / "vägg.qnm";
  std::string why;
  ASSERT_TRUE(SaveLayerFile(path, c, why)) << why;
  LayerFileContent back;
  ASSERT_TRUE(LoadLayerFile(path, back));
  EXPECT_EQ(back.outerChecked, 0);
  EXPECT_EQ(back.outerValue, 0.05f);
  EXPECT_EQ(back.rows[0].name, "Betong");
  EXPECT_EQ(back.rows[0].thickness, 120.0f);
  EXPECT_EQ(back.rows[0].nr, 3);
  EXPECT_TRUE(back.rows[0].Editerad);
  EXPECT_EQ(back.rows[4].name, "Mineralull 0.04 är grå");
  EXPECT_EQ(back.rows[4].nr, -1);
  EXPECT_EQ(back.rows[4].Tjocklek, 12.5f);
  EXPECT_EQ(LayerFileBytes(back), LayerFileBytes(c));

  // Cut inside the last row's thickness, and inside a name: refused, content as it was.
  for (std::size_t keep : {std::size_t{204}, std::size_t{15}, std::size_t{3}}) {
    LayerFileContent untouched = LayerFileTestContent();
    untouched.outerValue = 0.5f;
    EXPECT_FALSE(ParseLayerFile(LayerFileTestFresh().substr(0, keep), untouched)) << keep;
    EXPECT_EQ(untouched.outerValue, 0.5f) << keep;
  }
  // A value that is not finite (a damaged file held a NaN thickness) is refused the same way.
  for (const Single bad : {std::numeric_limits<Single>::quiet_NaN(), std::numeric_limits<Single>::infinity()}) {
    LayerFileContent damaged = LayerFileTestContent();
    damaged.rows[3].thickness = bad;
    LayerFileContent untouched = LayerFileTestContent();
    untouched.outerValue = 0.5f;
    EXPECT_FALSE(ParseLayerFile(LayerFileBytes(damaged), untouched)) << bad;
    EXPECT_EQ(untouched.outerValue, 0.5f);
  }
  // A surface resistance outside its box's range, or so small that U = 1/R is no number (the
  // 14 bytes of a header whose outer resistance is 1e-39 once passed, and the U-value text then
  // raised Overflow), is refused the same way; so is 1e-38, whose U of 1e38 has no room for the
  // decimal its text shows (1e38 * 10 is beyond a Single's 3.4e38).
  for (const Single bad : {1e-39f, 1e-38f, -0.04f, 11.0f}) {
    for (const bool outer : {true, false}) {
      LayerFileContent damaged = LayerFileTestContent();
      (outer ? damaged.outerValue : damaged.innerValue) = bad;
      LayerFileContent untouched = LayerFileTestContent();
      untouched.outerValue = 0.5f;
      // The two surfaces and a row count of 0.
      const std::string header = LayerFileBytes(damaged).substr(0, 12) + std::string("\0\0", 2);
      EXPECT_FALSE(ParseLayerFile(header, untouched)) << bad << outer;
      EXPECT_EQ(untouched.outerValue, 0.5f);
    }
  }
  // A thickness outside 0..10,000 mm in either of a row's two places: a tiny negative one once
  // passed, cancelled the surface resistances and the U-value text raised Overflow.
  for (const Single bad : {-1e-30f, -0.001f, 10001.0f}) {
    for (const bool nameRow : {true, false}) {
      LayerFileContent damaged = LayerFileTestContent();
      (nameRow ? damaged.rows[5].thickness : damaged.rows[5].Tjocklek) = bad;
      LayerFileContent untouched = LayerFileTestContent();
      untouched.outerValue = 0.5f;
      EXPECT_FALSE(ParseLayerFile(LayerFileBytes(damaged), untouched)) << bad << nameRow;
      EXPECT_EQ(untouched.outerValue, 0.5f);
    }
  }
  LayerFileContent edges = LayerFileTestContent();
  edges.rows[5].thickness = 0.0f;
  edges.rows[5].Tjocklek = 10000.0f;
  EXPECT_TRUE(ParseLayerFile(LayerFileBytes(edges), edges));
  LayerFileContent sound;
  EXPECT_TRUE(ParseLayerFile(LayerFileBytes(LayerFileTestContent()).substr(0, 12) + std::string("\0\0", 2), sound));
  EXPECT_EQ(LayerUValueText(1e-39), "-*-");
  EXPECT_EQ(LayerUValueText(1e-38), "-*-");
  // 1e-37 is the smallest tenth power still shown: U = 1e37, one decimal.
  EXPECT_NE(LayerUValueText(1e-37), "-*-");
  EXPECT_EQ(LayerUValueText(0.25), "4");
  LayerFileContent none;
  EXPECT_FALSE(LoadLayerFile(folder.path() / "saknas.qnm", none));
  // A failed write reports why and leaves no file.
  EXPECT_FALSE(SaveLayerFile(folder.path() / "ingen mapp" / "x.qnm", c, why));
  EXPECT_FALSE(why.empty());
}

TEST_F(LayerUValue, LoadingRebuildsSlotZeroFromRowZero) {
  LayerFileContent c = LayerFileTestContent();
  c.outerChecked = 0;
  c.rows[0] = {"Betong", 150, kWool, true, true, 100};  // slot 1's fields, slot 0's texts
  c.rows[1] = {"Mineralull 0.04", 100, kConcrete, true, false, 120};
  Layer(0, kFixed1, 0);  // what an earlier construction left in slot 0
  PutLayerFileIntoWorkingList(c);
  const LagerMaterialTyp& s0 = popt().LagerMaterial_T(0);
  EXPECT_TRUE(s0.Exist);
  EXPECT_EQ(s0.nr, kConcrete);
  EXPECT_EQ(s0.Tjocklek, 150.0f);
  EXPECT_FALSE(s0.Editerad);
  EXPECT_EQ(popt().LagerMaterial_T(1).nr, kWool);
  EXPECT_TRUE(popt().LagerMaterial_T(1).Editerad);
  EXPECT_EQ(popt().LagerMaterial_T(2).nr, kConcrete);
  // The outer flag 0 takes the outer surface out; row 11 gave the inner one.
  EXPECT_FALSE(popt().LagerMaterial_T(-1).Exist);
  EXPECT_EQ(popt().LagerMaterial_T(-1).Tjocklek, 0.0f);
  EXPECT_TRUE(popt().LagerMaterial_T(12).Exist);
  EXPECT_EQ(popt().LagerMaterial_T(12).Tjocklek, 0.13f);
  // 0.13 + 150/0.6/1000 + 100/0.04/1000 + 120/0.6/1000 = 0.13 + 0.25 + 2.5 + 0.2
  EXPECT_NEAR(LayerListResistance(0.026f), 3.08, 1e-5);

  // A row 0 that names no library material leaves slot 0 empty.
  c.rows[0].name = "Något annat";
  PutLayerFileIntoWorkingList(c);
  EXPECT_FALSE(popt().LagerMaterial_T(0).Exist);
  c.rows[0].name = "-";
  Layer(0, kFixed1, 0);
  PutLayerFileIntoWorkingList(c);
  EXPECT_FALSE(popt().LagerMaterial_T(0).Exist);
}

}  // namespace
}  // namespace qn7
