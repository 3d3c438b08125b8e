// The old and new values the measure editor's panels show, worked by hand on a building whose
// roof has U = 0.5, south wall U = 0.4, south windows U = 2.0, 0.6 and 1.2 air changes an hour
// and doors of U = 2.0.
#include "economy/editor/measure_value_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/input/bv_input.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

class MeasureValueTextsTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  std::string d;

  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    BvInput& bv = Bv();
    bv.Bv_Roof[2] = 0.5f;
    bv.Bv_Wall(0, 2) = 0.4f;
    bv.Bv_Window(0, 2) = 2.0f;
    bv.Bv_Leaking = 0.6f;
    bv.Bv_Leaking2 = 1.2f;
    for (int n = 0; n < 4; ++n) bv.Bv_PortUVal[n] = 2.0f;
    d = currentLocaleSigns().decimal;
  }
  // "a.bc" with the system's decimal sign.
  std::string N(const std::string& text) const {
    std::string s = text;
    const std::size_t p = s.find('.');
    if (p != std::string::npos) s.replace(p, 1, d);
    return s;
  }
  std::string U(const std::string& oldU, const std::string& newU) const {
    return "Gammalt U-värde är " + N(oldU) + " [W/m²·°C] Nytt U-värde blir " + N(newU) + " [W/m²·°C]";
  }
};

TEST_F(MeasureValueTextsTest, EnvelopeMeasuresShowTheOldAndTheNewUValue) {
  struct Row {
    Integer type, subtype;
    const char* data1;
    std::string text;
  };
  const Row rows[] = {
      {4, 1, "0,5", U("0.50", "0.25")},                 // factor: 0.5 × 0.5
      {4, 1, "0.5", U("0.50", "0.25")},                 // either decimal sign
      {4, 2, "0,25", U("0.50", "0.17")},                // layer U 0.25 in series: 1/(2 + 4)
      {4, 3, "0,1", U("0.50", "0.10")},                 // given
      {4, 4, "20", U("0.50", "0.40")},                  // 20 % better: 0.5 × 0.8
      {2, 2, "0", U("0.40", "0.00")},                   // a zero layer U reads as 1E-5: ≈ 0
      {4, 5, "37", "Gammalt U-värde är " + N("0.50") + " [W/m²·°C] Nytt U-värde (med tillägg av " + N("1.000") + ") blir " + N("0.33") +
                       " [W/m²·°C]"},                   // 37 mm at 0.037: R = 1, 1/(2 + 1)
      {4, 6, "1", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.type) + "/" + std::to_string(r.subtype) + " " + r.data1);
    TotalAnalysÅtgärdClass m;
    m.Data(1, r.data1);
    const std::optional<std::string> text = OldNewValueText(m, r.type, r.subtype);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, r.text);
  }
  TotalAnalysÅtgärdClass window;
  window.Data(2, "1,1");  // the window's U-value is its second value
  EXPECT_EQ(OldNewValueText(window, 3, 1).value_or("-"), U("2.00", "1.10"));
  EXPECT_FALSE(OldNewValueText(window, 7, 1).has_value());  // lighting: the label stays
}

TEST_F(MeasureValueTextsTest, SealingShowsBothLeakagesOnTwoLines) {
  auto text = [&](const std::string& n1, const std::string& n2) {
    return "Gammalt läckage är " + N("0.60") + " [oms/tim] Nytt läckage blir " + N(n1) + " [oms/tim] \r" +
           "Gammalt läckage är vid stor tempdiff " + N("1.20") + " [oms/tim] Nytt läckage blir här blir " + N(n2) +
           " [oms/tim] ";
  };
  struct Row {
    Integer subtype;
    const char *a, *b;
    std::string expected;
  };
  const Row rows[] = {{1, "0,5", "0", text("0.30", "0.60")},   // half of both
                      {3, "0,4", "0,9", text("0.40", "0.90")},  // given
                      {4, "25", "0", text("0.45", "0.90")}};    // 25 % less
  for (const Row& r : rows) {
    SCOPED_TRACE(r.subtype);
    TotalAnalysÅtgärdClass m;
    m.Data(1, r.a);
    m.Data(2, r.b);
    EXPECT_EQ(OldNewValueText(m, 16, r.subtype).value_or("-"), r.expected);
  }
}

// Doors: half the south doors at U = 1.0 on the whole building give 0.5 × 1 + 0.5 × 2 = 1.5; at
// a building share of 0.5 a quarter of them, 1.75.
TEST_F(MeasureValueTextsTest, DoorsMixTheNewUValueByTheirShare) {
  const std::array<std::string, 4> whole = DoorUValueTexts({"0,5", "0", "1", "0.25"}, "1", "1,0");
  EXPECT_EQ(whole[0], "U-värde=" + N("1.50"));
  EXPECT_EQ(whole[1], "U-värde=" + N("2.00"));
  EXPECT_EQ(whole[2], "U-värde=" + N("1.00"));
  EXPECT_EQ(whole[3], "U-värde=" + N("1.75"));
  EXPECT_EQ(DoorUValueTexts({"0,5", "0", "0", "0"}, "0,5", "1")[0], "U-värde=" + N("1.75"));
  // In English.
  popt().Language().LanguageName = "english";
  EXPECT_EQ(DoorUValueTexts({"0,5", "0", "0", "0"}, "0,5", "1")[0], "U-value=" + N("1.75"));
  popt().Language().LanguageName = "svenska";
}

TEST_F(MeasureValueTextsTest, TheBuildingsCurrentValuesFillTheirPanel) {
  BvInput& bv = Bv();
  bv.Bv_Window(0, 1) = 3.5f;
  bv.Bv_Window(0, 3) = 0.7f;
  for (std::size_t i = 0; i < bv.Bv_LossisFactor.size(); ++i) bv.Bv_LossisFactor[i] = static_cast<Single>(i);
  bv.Bv_LossisChoice2 = 1;
  bv.Bv_LossisChoice3 = 0;
  bv.Bv_Roof[2] = 0.5f;
  bv.Bv_Base[2] = 0.25f;
  for (int d = 0; d < 4; ++d) bv.Bv_Wall(d, 2) = d == 3 ? 0.3f : 0.2f;
  struct Row {
    Integer type, subtype;
    std::vector<std::pair<int, std::string>> boxes;
  };
  const Row rows[] = {
      {3, 1, {{1, N("3.5")}, {2, "2"}, {3, N("0.7")}}},
      // A wall, roof or slab as it is, in the unit each way of stating the measure asks for: a
      // ratio of new to old of 1, the part's own U-value, 0 % better, 0 mm of wool added; no
      // layer leaves it as it is, so none is offered.
      {4, 1, {{1, "1"}}},
      {4, 2, {}},
      {4, 3, {{1, N("0.5")}}},
      {4, 4, {{1, "0"}}},
      {4, 5, {{1, "0"}}},
      {5, 1, {{1, "1"}}},
      {5, 3, {{1, N("0.25")}}},
      {2, 1, {{1, "1"}}},
      {2, 3, {}},  // walls of 0.2 and 0.3: no one U-value is theirs
      {2, 4, {{1, "0"}}},
      // The leakage as it is: the building's two leakages where new ones are asked (subtype 3),
      // a factor 1, a reduction of 0 changes an hour, 0 % tighter. (The leakage given as the
      // reduction of subtype 2 took it all away.)
      {16, 3, {{1, N("0.6")}, {2, N("1.2")}}},
      {16, 1, {{1, "1"}}},
      {16, 2, {{1, "0"}}},
      {16, 4, {{1, "0"}}},
      // Lighting, appliances and person heat in all eight boxes: a factor 1, nothing removed, 0 %
      // less; a new load is the user's to give.
      {7, 1, {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "1"}, {8, "1"}}},
      {9, 3, {{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "0"}}},
      {15, 4, {{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "0"}}},
      {7, 2, {}},
      // Hot water: a ratio 1, no reduction, 0 % less; a new use the user gives.
      {11, 1, {{1, "1"}}},
      {11, 2, {{1, "0"}}},
      {11, 3, {}},
      {11, 4, {{1, "0"}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.type) + "/" + std::to_string(r.subtype));
    const std::vector<PanelFill> fill = CurrentBuildingValues(r.type, r.subtype);
    ASSERT_EQ(fill.size(), r.boxes.size());
    for (std::size_t k = 0; k < fill.size(); ++k) {
      EXPECT_EQ(fill[k].box, r.boxes[k].first);
      EXPECT_EQ(fill[k].text, r.boxes[k].second);
    }
  }
  // Solar protection, whatever its subtype: the working slot's six values, direct before diffuse,
  // winter before summer, then the two temperatures.
  bv.Bv_ShadeSlotWork = 2;
  bv.Bv_ShadeFaktorDir(2, 0) = 0.25f, bv.Bv_ShadeFaktorDiff(2, 0) = 0.5f;
  bv.Bv_ShadeFaktorDir(2, 1) = 0.75f, bv.Bv_ShadeFaktorDiff(2, 1) = 0.125f;
  bv.Bv_ShadeOnTemp(2, 0) = 12.0f, bv.Bv_ShadeOnTemp(2, 1) = 20.0f;
  bv.Bv_ShadeFaktorDir(1, 0) = 0.9f;  // another slot, not taken
  for (Integer sub : {1, 3}) {
    const std::vector<PanelFill> shade = CurrentBuildingValues(12, sub);
    ASSERT_EQ(shade.size(), 6u);
    const char* const texts[6] = {"0.25", "0.5", "0.75", "0.125", "12", "20"};
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(shade[static_cast<std::size_t>(k)].box, k + 1);
      EXPECT_EQ(shade[static_cast<std::size_t>(k)].text, N(texts[k]));
    }
  }

  // The losses: box 2 is the night value of the first absolute row (element 2), box 9 the first
  // relative day value (element 4), box 16 the last relative night value (element 30).
  const std::vector<PanelFill> losses = CurrentBuildingValues(14, 1);
  ASSERT_EQ(losses.size(), 18u);
  EXPECT_EQ(losses[1].text, "2");
  EXPECT_EQ(losses[8].text, "4");
  EXPECT_EQ(losses[15].text, "30");
  EXPECT_EQ(losses[16].box, kFillCheck1);
  EXPECT_EQ(losses[16].text, "1");
  EXPECT_EQ(losses[17].text, "0");
}

}  // namespace
}  // namespace qn7
