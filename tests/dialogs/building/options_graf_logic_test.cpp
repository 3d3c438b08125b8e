// The shape editor's settings on the project: the inner-mass class an OK stores, the leakage
// variation worked out from the two leakages, the bodies pulled back onto a smaller plot, the
// project marked changed only when something changed, and the boxes' refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogs/building/options_graf_logic.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/language_number_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class OptionsGrafLogic : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    std::string dir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Language().Detached.LanguageDir = dir;
    popt().Adress().Language().Dir = dir;
    std::string file = "svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
};

TEST_F(OptionsGrafLogic, AnOkWithoutChangesStoresTheValueOfTheClassShown) {
  struct Case {
    Single stored, afterOk;
  };
  // The class limits 300 000 and 1 250 000 both belong to medium.
  const Case cases[] = {{1250000, 500000}, {1250001, 2000000}, {300000, 500000}, {299999, 100000},
                        {0, 100000},       {800000, 500000},   {3000000, 2000000}, {500000, 500000}};
  for (const Case& c : cases) {
    Lv().Lv_MaxStoreEffekt = c.stored;
    StoreOptionsGrafValues(LoadOptionsGrafValues());
    EXPECT_EQ(Lv().Lv_MaxStoreEffekt, c.afterOk) << c.stored;
  }
}

TEST_F(OptionsGrafLogic, TheVariationMakesTheLeakageReachItsValueAt20K) {
  struct Case {
    Single leaking, at20K;
    double variation;  // 100 (n20 / n0 - 1) / sqrt(20), worked by hand
  };
  const Case cases[] = {{0.01f, 0.6f, 0.0}, {0.5f, 0.6f, 4.4721}, {2.0f, 3.0f, 11.1803}, {-0.005f, 1.0f, 0.0}};
  for (const Case& c : cases) {
    OptionsGrafValues v = LoadOptionsGrafValues();
    v.Leaking = c.leaking;
    v.LeakingRef = c.at20K;
    StoreOptionsGrafValues(v);
    EXPECT_NEAR(Bv().Bv_Leakfakt, c.variation, 1e-3) << c.leaking;
    EXPECT_EQ(Bv().Bv_Leaking, c.leaking);
    EXPECT_EQ(Bv().Bv_Leaking2, c.at20K);
    // The balance multiplies the leakage by 1 + k sqrt(dT) / 100: at 20 K it gives the value at 20 K.
    if (c.variation > 0) {
      EXPECT_NEAR(c.leaking * (1 + Bv().Bv_Leakfakt * std::sqrt(20.0) / 100), c.at20K, 1e-5);
    }
  }
}

TEST_F(OptionsGrafLogic, BodiesBeyondTheNewPlotArePulledBackAndTheOthersStay) {
  QN7ArchFile& arch = ProjectArchFile();
  struct Body {
    Single xo, yo, xl, yl, maxX, maxY;
    Single wantXo, wantYo;
  };
  // Plot 25 m wide (x), 40 m long (y).
  const Body bodies[] = {
      {25, 20, 10, 10, 30, 25, 15, 20},   // beyond in x: 25 - 10
      {20, 20, 10, 10, 25, 25, 20, 20},   // exactly at the edge: stays
      {28, 44, 10, 8, 33, 48, 15, 32},    // beyond in both: 25 - 10, 40 - 8
      {20, 10, 30, 10, 35, 15, -5, 10},   // longer than the plot: a negative position
  };
  arch.CubeNr = 4;
  for (int i = 0; i < 4; ++i) {
    CubeClass& c = arch.Cube(i + 1);
    c.Xo = bodies[i].xo, c.Yo = bodies[i].yo, c.XL = bodies[i].xl, c.YL = bodies[i].yl;
    c.MaxX = bodies[i].maxX, c.MaxY = bodies[i].maxY;
  }
  OptionsGrafValues v = LoadOptionsGrafValues();
  v.LotWidth = 25;
  v.LotLength = 40;
  StoreOptionsGrafValues(v);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(arch.Cube(i + 1).Xo, bodies[i].wantXo) << i + 1;
    EXPECT_EQ(arch.Cube(i + 1).Yo, bodies[i].wantYo) << i + 1;
  }
  EXPECT_EQ(arch.Lot_Width, 25);
  EXPECT_EQ(arch.Lot_Length, 40);
}

TEST_F(OptionsGrafLogic, OnlyAStoredChangeMarksTheProjectChanged) {
  Lv().Lv_MaxStoreEffekt = 500000;
  const double stamp = Pv().Pv_ChangeTime;
  EXPECT_FALSE(StoreOptionsGrafValues(LoadOptionsGrafValues()));
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  OptionsGrafValues v = LoadOptionsGrafValues();
  v.GridDrawThick = v.GridDrawThick + 1;
  EXPECT_TRUE(StoreOptionsGrafValues(v));
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(ProjectArchFile().Lot_GridDrawThick, v.GridDrawThick);
}

// The boxes are read as the regional format writes numbers: a text with the other decimal sign is
// refused, and its message says which sign the system reads.
TEST_F(OptionsGrafLogic, TheGridAndPlotBoxesRefuseWhatIsNoLengthOrCount) {
  struct Case {
    const char* text;  // its comma the language's sign, its point the other one
    bool length;       // CheckPlotLength, else CheckThickLineCount
    bool ok;
    double value;
  };
  const Case cases[] = {{"12,5", true, true, 12.5}, {"0,1", true, true, 0.1},  {"1 000", true, true, 1000},
                        {"0.1", true, false, 0},     {"0", true, false, 0},     {"-3", true, false, 0},
                        {"abc", true, false, 0},     {"", true, false, 0},      {"5 m", true, false, 0},
                        {"2,5", false, true, 2},     {"3,5", false, true, 4},   {"2.5", false, false, 0},
                        {"0", false, false, 0},      {"40000", false, false, 0}, {"x", false, false, 0}};
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "english" : "svenska");
    std::string file = english ? "english.cod" : "svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    const test::LanguageNumberSigns signs(english);
    const char other = signs.Other();
    MapFormAccess form("OptionsGraf");
    form.Add("Grid", "TextBox");
    for (const Case& c : cases) {
      std::string text = signs.Written(c.text);
      // The group blank of the regional format.
      if (text == "1 000") text = "1" + popt().STHOUSAND + "000";
      form.At("Grid").text = text;
      const FieldCheck r = c.length ? CheckPlotLength(form, "Grid", "Grid") : CheckThickLineCount(form, "Grid", "Thick");
      EXPECT_EQ(r.ok, c.ok) << text;
      if (c.ok) {
        EXPECT_DOUBLE_EQ(r.value, c.value) << text;
      } else {
        EXPECT_EQ(r.message.rfind(c.length ? "Grid: " : "Thick: ", 0), 0u) << r.message;
        EXPECT_NE(r.message.find(english ? "Nothing was changed." : "Ingenting ändrades."), std::string::npos)
            << r.message;
        const std::string hint = english ? "The system's decimal sign is '.'." : "Systemets decimaltecken är ','.";
        const bool otherSign = text.find(other) != std::string::npos;
        EXPECT_EQ(r.message.find(hint) != std::string::npos, otherSign) << r.message;
      }
    }
  }
}

}  // namespace
}  // namespace qn7
