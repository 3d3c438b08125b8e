// The scenario window's logic: a variant panel's Ok stores typed numbers into its row, the
// progress cells and the split table are laid out as worked out from the designed sizes, the
// split table's edit box starts from the key typed, and a press outside the data cells opens no
// edit.
#include "dialogs/economy/scenario_window_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ScenarioWindowLogic : public test::StateTest {};

TEST_F(ScenarioWindowLogic, PanelOkStoresTypedNumbersIntoItsRowOnly) {
  ScriptedMessageBoxes shown;
  std::vector<std::string> parts(15, "x"), trims(15, "x");
  // Panel 3 holds fields 3..5; a decimal comma and an empty field are read too.
  parts[3] = "0.3";
  parts[4] = "0,4";
  parts[5] = "";
  trims[3] = "0.9";
  trims[4] = "1";
  trims[5] = "1,1";
  StoreScenarioPanel(3, 7, parts, trims);
  const ScenarioVariantTable& t = PrimTrimData();
  EXPECT_FLOAT_EQ(t[7][1][0], 0.3f);
  EXPECT_FLOAT_EQ(t[7][2][0], 0.4f);
  EXPECT_FLOAT_EQ(t[7][3][0], 0.0f);
  EXPECT_FLOAT_EQ(t[7][1][1], 0.9f);
  EXPECT_FLOAT_EQ(t[7][3][1], 1.1f);
  EXPECT_FLOAT_EQ(t[5][1][0], 0.0f);  // other rows untouched
  // Panel 1 stores nothing.
  StoreScenarioPanel(1, 6, parts, trims);
  EXPECT_FLOAT_EQ(t[6][1][0], 0.0f);
  EXPECT_EQ(ScenarioPanelText(0.0f), "0");
  // Standard values show the system's decimal sign, and read back the same.
  {
    const ScopedLocaleSigns swedish(swedishLocaleSigns());
    EXPECT_EQ(ScenarioStandardText("0.25"), "0,25");
    EXPECT_EQ(ScenarioStandardText("1.0"), "1,0");
    StoreScenarioPanel(2, 8, {"x", "0,25", "0.75"}, {"x", "1,0", "1.2"});
    EXPECT_FLOAT_EQ(t[8][1][0], 0.25f);
    EXPECT_FLOAT_EQ(t[8][2][0], 0.75f);
    EXPECT_FLOAT_EQ(t[8][2][1], 1.2f);
  }
  EXPECT_EQ(ScenarioStandardText("0.25"), "0.25");
  EXPECT_EQ(ScenarioCountsOf({"5", "2", "1", "1", "1", "3", "1", "1", "1", "1", "1", "a"})[5], 3.0);
}

TEST_F(ScenarioWindowLogic, ProgressCellsAndSplitTableAreLaidOutAsDesigned) {
  // Picture 6735 wide, cell 0 at 120: five climates (6735 - 240) / 5 × 0.9 = 1169.1 wide at a
  // pitch of 1299: 120, 1419, 2718, 4017, 5316.
  const auto climates = ScenarioProgressCells(6735, 120, 5);
  ASSERT_EQ(climates.size(), 5u);
  const double lefts[] = {120, 1419, 2718, 4017, 5316};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(climates[i].left, lefts[i], 1e-9);
    EXPECT_NEAR(climates[i].width, 1169.1, 1e-9);
  }
  // Two types: 6495 / 2 × 0.9 = 2922.75 at 120 and 3367.5.
  const auto types = ScenarioProgressCells(6735, 120, 2);
  EXPECT_NEAR(types[1].left, 3367.5, 1e-9);
  EXPECT_NEAR(types[1].width, 2922.75, 1e-9);
  EXPECT_EQ(ScenarioProgressCells(6735, 120, 200).size(), 110u);

  // 5 climates, 2 types in 14400 × 9600: 6 rows, 3 columns; 0.99 × 13680 / 3 = 4514.4 wide,
  // rows at least 1000 (0.99 × 8380 / 6 = 1382.7).
  const ScenarioGridLayout g = ScenarioGridFor(14400, 9600, 5, 2);
  EXPECT_EQ(g.rows, 6);
  EXPECT_EQ(g.columns, 3);
  EXPECT_DOUBLE_EQ(g.width, 13680);
  EXPECT_NEAR(g.columnWidth, 4514.4, 1e-9);
  EXPECT_NEAR(g.rowHeight, 1382.7, 1e-9);
  // A narrow table keeps its minimum sizes; no number is the header only.
  const ScenarioGridLayout narrow = ScenarioGridFor(3000, 2000, 0, 4);
  EXPECT_EQ(narrow.rows, 1);
  EXPECT_DOUBLE_EQ(narrow.columnWidth, 2000);
  EXPECT_DOUBLE_EQ(narrow.rowHeight, 1000);
}

TEST_F(ScenarioWindowLogic, EditBoxStartsFromTheKeyAndPressesOutsideCellsOpenNothing) {
  const struct {
    int key;
    const char* text;
    int start, length;
  } keys[] = {{32, "12", 0, 1000}, {13, "12", 0, 1000}, {'7', "7", 1, 0}, {'.', ".", 1, 0}, {8, "12", 0, 1000},
              {'a', "0", 0, 0},    {'-', "0", 0, 0}};
  for (const auto& k : keys) {
    const ScenarioCellEdit e = ScenarioStartCellEdit(k.key, "12");
    EXPECT_EQ(e.text, k.text) << k.key;
    EXPECT_EQ(e.selectionStart, k.start) << k.key;
    EXPECT_EQ(e.selectionLength, k.length) << k.key;
  }
  for (int c : {int{'a'}, int{'-'}, int{','}, int{' '}, 13}) EXPECT_FALSE(ScenarioEditKeyTaken(c)) << c;
  for (int c : {int{'0'}, int{'9'}, int{'.'}, 8}) EXPECT_TRUE(ScenarioEditKeyTaken(c)) << c;

  // Columns 50, 100, 100 wide; three rows of at least 20, row 0 20 high.
  const std::vector<double> widths = {50, 100, 100};
  const struct {
    double x, y;
    bool outside;
  } presses[] = {{60, 30, false}, {249, 59, false}, {40, 30, true}, {60, 10, true}, {251, 30, true}, {60, 61, true}};
  for (const auto& p : presses)
    EXPECT_EQ(ScenarioClickOutsideCells(p.x, p.y, 20, 3, 20, widths, 50), p.outside) << p.x << " " << p.y;
}

// A panel whose fields are not all in range stores none of them and names the field; the counts
// are whole numbers within what the run takes; the split table takes numbers only.
TEST_F(ScenarioWindowLogic, FieldsOutOfRangeAreRefusedByNameAndNothingIsStored) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  ScenarioVariantTable& t = PrimTrimData();
  t[4][1] = {0.5f, 0.9f};
  t[4][2] = {0.5f, 1.1f};
  struct PanelCase {
    std::vector<std::string> parts, trims;
    int field;
    bool trim;
  };
  // Panel 2 holds fields 1 and 2.
  const PanelCase panels[] = {
      {{"x", "0,5", "1,5"}, {"x", "1", "1"}, 2, false},   // a share above 1
      {{"x", "-0,1", "0,5"}, {"x", "1", "1"}, 1, false},  // below 0
      {{"x", "0,5", "0,5"}, {"x", "abc", "1"}, 1, true},  // a factor that is no number
      {{"x", "0,5", "0,5"}, {"x", "1", ""}, 2, true},     // nor an empty one
      {{"x", "0,5", "0,5"}, {"x", "1", "1e30"}, 2, true},
  };
  for (const PanelCase& c : panels) {
    const auto refused = StoreScenarioPanel(2, 4, c.parts, c.trims, "Del", "Förändring");
    ASSERT_TRUE(refused.has_value()) << c.parts[2] << " " << c.trims[2];
    EXPECT_EQ(refused->field, c.field);
    EXPECT_EQ(refused->trim, c.trim);
    const std::string name = (c.trim ? "Förändring " : "Del ") + std::to_string(c.field) + ":\n";
    EXPECT_EQ(refused->message.rfind(name, 0), 0u) << refused->message;
    EXPECT_FLOAT_EQ(t[4][1][0], 0.5f);
    EXPECT_FLOAT_EQ(t[4][2][1], 1.1f);
  }
  EXPECT_FALSE(StoreScenarioPanel(2, 4, {"x", "0,25", ""}, {"x", "0,8", "1,2"}, "Del", "Förändring").has_value());
  EXPECT_FLOAT_EQ(t[4][1][0], 0.25f);
  EXPECT_FLOAT_EQ(t[4][2][0], 0.0f);

  std::array<std::string, kScenarioCountRows> counts = {"5", "2", "1", "1", "1", "3", "1", "1", "1", "1", "1", "5"};
  std::array<std::string, kScenarioCountRows> labels;
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = "Antal " + std::to_string(i);
  EXPECT_FALSE(CheckScenarioCountFields(counts, labels).has_value());
  struct CountCase {
    int index;
    const char* text;
  };
  const CountCase bad[] = {{0, "111"}, {1, "0"}, {2, "2abc"}, {5, "6"}, {7, "1,5"}, {11, ""}, {10, "-1"}};
  for (const CountCase& c : bad) {
    auto typed = counts;
    typed[static_cast<std::size_t>(c.index)] = c.text;
    const auto refused = CheckScenarioCountFields(typed, labels);
    ASSERT_TRUE(refused.has_value()) << c.text;
    EXPECT_EQ(refused->index, c.index);
    EXPECT_EQ(refused->message.rfind(labels[static_cast<std::size_t>(c.index)] + ":\n", 0), 0u) << refused->message;
  }

  EXPECT_FALSE(ScenarioCellRefusal("12.5", "Tabell").has_value());
  EXPECT_FALSE(ScenarioCellRefusal("", "Tabell").has_value());
  for (const char* text : {"1.2.3", ".", "\b"}) EXPECT_TRUE(ScenarioCellRefusal(text, "Tabell").has_value()) << text;
  EXPECT_EQ(ScenarioCellDebugText(2, 3, "7"), "Col=2 Row=3 Data=7");
}

// The energy-generation panel keeps what its Ok took for each column shown, and nothing of a
// panel with a field out of range.
TEST_F(ScenarioWindowLogic, TheGenerationSplitIsKeptPerColumnAndCheckedWhole) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  const std::array<std::string, 3> names = {"Andel", "Effektandel", "Verkningsgrad"};
  auto& split = appState().PrimTrimEGData;
  const auto refused = StoreScenarioEgPanel(2, {"0,6", "0,4"}, {"Fjärrvärme", "Bergvärme"}, {"1", "0,7"},
                                            {"0,95", "11"}, names);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->column, 1);
  EXPECT_EQ(refused->row, 3);
  EXPECT_EQ(refused->message.rfind("Verkningsgrad 2:\n", 0), 0u) << refused->message;
  EXPECT_FALSE(split[0].stored);

  ASSERT_FALSE(StoreScenarioEgPanel(2, {"0,6", ""}, {"Fjärrvärme", "Bergvärme"}, {"1", "0.7"}, {"0,95", "3,2"}, names)
                   .has_value());
  EXPECT_TRUE(split[0].stored);
  EXPECT_FLOAT_EQ(split[0].share, 0.6f);
  EXPECT_EQ(split[0].system, "Fjärrvärme");
  EXPECT_FLOAT_EQ(split[1].share, 0.0f);
  EXPECT_FLOAT_EQ(split[1].powerShare, 0.7f);
  EXPECT_FLOAT_EQ(split[1].efficiency, 3.2f);
  EXPECT_FALSE(split[2].stored);
  const auto share = StoreScenarioEgPanel(1, {"1,2"}, {""}, {"1"}, {"1"}, names);
  ASSERT_TRUE(share.has_value());
  EXPECT_EQ(share->row, 0);
  EXPECT_FLOAT_EQ(split[0].share, 0.6f);
}

}  // namespace
}  // namespace qn7
