// The figures table of the results-in-figures window: which rows each system choice and cooling
// factor shows, the unit headers of the four display choices, figures with their own prefix
// letter read back, and the two copies byte for byte on a window held in maps.
#include "results/figures/results_in_figures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/form_access.h"
#include "platform/spreadsheet.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The tests drive the figures table through a stand-alone window of named controls, so no real
// form is opened. Each test gets a fresh fixture: SetUp loads the Swedish texts and adds the rows,
// and the test then sets visibility or captions and calls the function under test. What is
// expected is read back from the control states, the copied text or the worksheet cells. The copy
// tests call NameEveryRow first, because a caption that carries its own row number shows which row
// each copied figure came from.
class ResultsInFigures : public test::StateTest {
 protected:
  // The base SetUp runs first, then the language, since the expected texts such as "Dag" and
  // "Projekt" are Swedish. If the language does not load, the assertion ends SetUp and the test
  // body is not run.
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    // Five controls per row under one row index; the test on the first letter makes "ask" the only
    // button among them.
    for (Integer row = 0; row < kFigureRows; ++row)
      for (const char* name : {"besk", "ask", "Resdag", "Resnatt", "Restot"})
        window.Add(name, name[0] == 'a' ? "CommandButton" : "Label", row);
    for (int s = 0; s < 4; ++s) window.Add("Sort", "Label", s);
    window.Add("Text1", "TextBox");
    window.Add("Text2", "TextBox");
  }
  // The quantities whose five labels of both rows are visible.
  std::set<ResultPart> Shown() const {
    // A quantity owns two rows, so ten controls must be visible before it counts. One hidden
    // control is enough to leave it out of the set.
    std::set<ResultPart> shown;
    for (const FigureQuantity& q : FigureQuantities()) {
      bool all = true;
      for (Integer row : {q.powerRow, q.energyRow})
        for (const char* name : {"besk", "ask", "Resdag", "Resnatt", "Restot"})
          all = all && window.Visible(ControlId(name, row));
      if (all) shown.insert(q.part);
    }
    return shown;
  }
  // Each row's captions name it: "N12", "D12", "E12", "T12".
  void NameEveryRow() {
    for (Integer row = 0; row < kFigureRows; ++row) {
      const std::string r = std::to_string(row);
      window.SetCaption(ControlId("besk", row), "N" + r);
      window.SetCaption(ControlId("Resdag", row), "D" + r);
      window.SetCaption(ControlId("Resnatt", row), "E" + r);
      window.SetCaption(ControlId("Restot", row), "T" + r);
    }
    // The header texts differ from each other, "[W]" against "[W2]" and so on, so a copy that
    // takes the wrong header control fails the comparison.
    window.SetText("Text1", "/p/kontor.QN7");
    window.SetText("Text2", "261228185100");
    window.SetCaption(ControlId("Sort", 0), "[W]");
    window.SetCaption(ControlId("Sort", 1), "[Wh/År]");
    window.SetCaption(ControlId("Sort", 2), "[W2]");
    window.SetCaption(ControlId("Sort", 3), "[Wh2]");
  }
  MapFormAccess window{"ResSiff"};
};

using P = ResultPart;

// A case passes only when the set of shown quantities matches exactly, so both a row too many and
// a row too few fail.
TEST_F(ResultsInFigures, SystemChoiceAndCoolingFactorChooseTheRows) {
  const std::set<P> all = {P::HeatRad,   P::HeatBatt, P::HotWater,      P::TotalHeat, P::HeatHX,     P::CoolMachWaterEl,
                           P::CoolMachEl, P::LightPart, P::AuxPart,      P::FanPart,   P::ExtraEl,    P::ElTotal,
                           P::CoolMachWater, P::CoolBatt, P::CoolTotal,  P::CoolHX,    P::BuildingHeat, P::BuildingCool};
  const std::set<P> none = {P::HeatRad, P::HotWater,  P::TotalHeat, P::LightPart,    P::AuxPart,
                            P::ExtraEl, P::ElTotal,   P::CoolTotal, P::BuildingHeat, P::BuildingCool};
  // Choices 1 and 2 share this set: everything except the two CoolMachWater quantities.
  std::set<P> air = all;
  air.erase(P::CoolMachWaterEl);
  air.erase(P::CoolMachWater);
  // A cooling factor of exactly 1 takes away the two electricity quantities, while CoolMachWater
  // itself stays. 0.99 and 1.01 both leave the full set, so the rule is equality and not a
  // threshold.
  std::set<P> waterNoMachine = all;
  waterNoMachine.erase(P::CoolMachWaterEl);
  waterNoMachine.erase(P::CoolMachEl);
  std::set<P> airNoMachine = air;
  airNoMachine.erase(P::CoolMachEl);
  struct Case {
    Integer choice;
    Single coolFactor;
    std::set<P> shown;
  };
  const Case cases[] = {{0, 3.0f, none},           {1, 3.0f, air},   {2, 3.0f, air},
                        {3, 3.0f, all},            {3, 1.0f, waterNoMachine},
                        {3, 0.99f, all},           {3, 1.01f, all},  {1, 1.0f, airNoMachine},
                        {0, 1.0f, none}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.choice) + " " + std::to_string(c.coolFactor));
    // Every row is switched on before each case. Otherwise rows hidden by the case before could
    // make a missing hide look right.
    for (Integer row = 0; row < kFigureRows; ++row) set_rad(window, row, true);
    SetFigureRowVisibility(window, c.choice, c.coolFactor);
    EXPECT_EQ(Shown(), c.shown);
  }
  // A choice outside 0..3 keeps what the last fill showed.
  SetFigureRowVisibility(window, 0, 3.0f);
  // Choice 5 follows choice 0, so the small set must remain; further down -1 follows choice 3, so
  // the full set must remain. Testing after both extremes shows that nothing is switched either
  // way.
  SetFigureRowVisibility(window, 5, 3.0f);
  EXPECT_EQ(Shown(), none);
  // No reset comes before this call, so choice 3 must itself show again the rows that choice 0
  // hid.
  SetFigureRowVisibility(window, 3, 3.0f);
  SetFigureRowVisibility(window, -1, 3.0f);
  EXPECT_EQ(Shown(), all);
}

// The prefix choice changes only the header texts; mode and both scales follow the whole flag
// alone. Per square metre the power header is the same either way.
TEST_F(ResultsInFigures, UnitHeadersAndScalesOfTheFourChoices) {
  struct Case {
    bool whole, autoPrefix;
    const char* power;
    const char* energy;
    Integer mode;
    double powerScale, energyScale;
  };
  const Case cases[] = {{false, true, "[W/m²]", "[Wh/m²,år]", 1, 1, 1000},
                        {false, false, "[W/m²]", "[kWh/m²,år]", 1, 1, 1000},
                        {true, true, "[W]", "[Wh/år]", 2, 1000, 1e6},
                        {true, false, "[kW]", "[MWh/år]", 2, 1000, 1e6}};
  for (const Case& c : cases) {
    const FigureUnits u = FigureUnitsFor(c.whole, c.autoPrefix, "år");
    EXPECT_EQ(u.powerHeader, c.power);
    EXPECT_EQ(u.energyHeader, c.energy);
    EXPECT_EQ(u.mode, c.mode);
    EXPECT_EQ(u.powerScale, c.powerScale);
    EXPECT_EQ(u.energyScale, c.energyScale);
  }
}

TEST_F(ResultsInFigures, FiguresCarryTheirPrefixLetterAndReadBack) {
  struct Case {
    double value;
    const char* shown;  // with a point; the system's sign may be a comma
    // The value read back is the rounded one: 45.26 is shown as 45.3 and returns 45.3, not 45.26.
    Single back;
  };
  // One decimal: 2500 = 2.5 * 10^3; 0.0042 = 4.2 * 10^-3; 1.5e6 = 1.5 * 10^6; 45.26 rounds to 45.3.
  const Case cases[] = {{2500, "2.5k", 2500.0f},  {-3200, "-3.2k", -3200.0f}, {0.0042, "4.2m", 0.0042f},
                        {1.5e6, "1.5M", 1.5e6f},  {45.26, "45.3", 45.3f},    {7.2e-7, "720.0n", 7.2e-7f},
                        {3.4e9, "3.4G", 3.4e9f}};
  for (const Case& c : cases) {
    // Prefixes go in steps of a thousand, so 7.2e-7 becomes 720.0n, that is 720 * 10^-9, and not
    // 0.7 of the next larger prefix.
    std::string text = SiPrefixedFigure(1, c.value);
    for (char& ch : text)
      if (ch == ',') ch = '.';
    EXPECT_EQ(text, c.shown) << c.value;
    // The text is formatted anew here, so the reading is tested with the system's own decimal sign
    // and not the point put in above.
    EXPECT_FLOAT_EQ(ShownFigureValue(SiPrefixedFigure(1, c.value)), c.back) << c.value;
  }
  // Fixed texts with a comma must read the same whatever the system's sign is; "38" covers a
  // figure with neither decimals nor prefix.
  EXPECT_FLOAT_EQ(ShownFigureValue("2,5k"), 2500.0f);
  EXPECT_FLOAT_EQ(ShownFigureValue("12,5m"), 0.0125f);
  EXPECT_FLOAT_EQ(ShownFigureValue("38"), 38.0f);
}

TEST_F(ResultsInFigures, TheTextCopyByteForByte) {
  NameEveryRow();
  const auto L = [](int row) {
    const std::string r = std::to_string(row);
    return "N" + r + "\tD" + r + "\tE" + r + "\tT" + r + "\r\n";
  };
  const std::string head = "Projekt: /p/kontor.QN7\tÄndrad: 261228185100\r\n";
  const std::string powerHeads = "\tDag\tNatt\tTotalt\r\n";
  const std::string energyHeads = "\tDag\tNatt\tTotalt\r\n";
  // The net block takes its units from the third and fourth header controls, and has no space
  // before the bracket, unlike the "Effekter [W]" line.
  const std::string net = "\tByggnadens nettobehov, effekt[W2]\r\n" + powerHeads + L(14) + L(1) +
                          "\tByggnadens nettobehov, energi[Wh2]\r\n" + energyHeads + L(13) + L(21);
  // The power rows HeatRad 12, HeatBatt 6, TotalHeat 0, HeatHX 8, CoolMachWaterEl 16, CoolMachEl 5,
  // LightPart 9, AuxPart 4, FanPart 10, ElTotal 2, CoolMachWater 17, CoolBatt 7, CoolHX 3; the
  // energy rows 11, 26, 20, 28, 15, 25, 29, 24, 30, 22, 18, 27, 23.
  const auto text = [&](const std::string& water1, const std::string& water2, const std::string& water3,
                        const std::string& water4) {
    // The four parameters stand where the lines of rows 16, 17, 15 and 18 go, the only places
    // where the copies differ.
    return head + "\tEffekter [W]\r\n" + powerHeads + L(12) + L(6) + L(0) + L(8) + water1 + L(5) + L(9) + L(4) +
           L(10) + L(2) + water2 + L(7) + L(3) + "\tEnergier [Wh/År]\r\n" + energyHeads + L(11) + L(26) + L(20) +
           L(28) + water3 + L(25) + L(29) + L(24) + L(30) + L(22) + water4 + L(27) + L(23) + net;
  };
  // With choice 3 the flag makes no difference. When the four lines are left out, false leaves
  // nothing in their place, and true leaves a bare line feed without a carriage return.
  EXPECT_EQ(FiguresCopyText(window, 3, false), text(L(16), L(17), L(15), L(18)));
  EXPECT_EQ(FiguresCopyText(window, 3, true), text(L(16), L(17), L(15), L(18)));
  EXPECT_EQ(FiguresCopyText(window, 1, false), text("", "", "", ""));
  EXPECT_EQ(FiguresCopyText(window, 0, true), text("\n", "\n", "\n", "\n"));
}

TEST_F(ResultsInFigures, TheSpreadsheetCopyHoldsNumbersOfThirteenQuantities) {
  NameEveryRow();
  // TotalHeat: power rows 0, energy row 20, as shown with prefix letters and either sign.
  window.SetCaption(ControlId("Resdag", 0), "2,5k");
  // Points and commas are mixed on purpose: "1.2k" must give 1200 just as "2,5k" gives 2500.
  window.SetCaption(ControlId("Resnatt", 0), "1.2k");
  window.SetCaption(ControlId("Restot", 0), "3k");
  window.SetCaption(ControlId("Resdag", 20), "41,5M");
  window.SetCaption(ControlId("Resnatt", 20), "12M");
  window.SetCaption(ControlId("Restot", 20), "53,5M");
  window.SetCaption(ControlId("Resdag", 14), "880");
  Workbook book;
  MemoryWorksheet& sheet = book.AddSheet("Blad1");
  WriteFiguresSheet(sheet, window);
  EXPECT_EQ(sheet.Formula(1, 1).ToString(), "Projekt: /p/kontor.QN7");
  EXPECT_EQ(sheet.Formula(2, 1).ToString(), "Ändrad: 261228185100");
  EXPECT_EQ(sheet.Formula(1, 2).ToString(), "Effekter [W]");
  EXPECT_EQ(sheet.Formula(1, 5).ToString(), "Energier[Wh/År]");
  const char* heads[6] = {"Dag", "Natt", "Totalt", "Dag", "Natt", "Totalt"};
  for (Long c = 0; c < 6; ++c) EXPECT_EQ(sheet.Formula(2, c + 2).ToString(), heads[c]);
  EXPECT_EQ(sheet.Formula(3, 1).ToString(), "N0");
  const double total[6] = {2500, 1200, 3000, 41.5e6, 12e6, 53.5e6};
  // Columns 2 to 4 hold the power figures and 5 to 7 the energy figures, as plain numbers with the
  // prefix worked in: "41,5M" is 41500000.
  for (Long c = 0; c < 6; ++c) EXPECT_DOUBLE_EQ(sheet.Formula(3, c + 2).ToDouble(), total[c]) << c;
  // Rows 4..15: ElTotal 2/22, LightPart 9, AuxPart 4, CoolMachEl 5, FanPart 10, HeatBatt 6, CoolBatt 7,
  // HeatHX 8, CoolHX 3, HeatRad 12, BuildingCool 1, BuildingHeat 14/13.
  const Integer names[12] = {2, 9, 4, 5, 10, 6, 7, 8, 3, 12, 1, 14};
  // The name in column 1 comes from the power row, so BuildingHeat reads N14 and not N13.
  for (Long r = 4; r <= 15; ++r) EXPECT_EQ(sheet.Formula(r, 1).ToString(), "N" + std::to_string(names[r - 4])) << r;
  EXPECT_DOUBLE_EQ(sheet.Formula(15, 2).ToDouble(), 880);
  // "D2" reads no number: the cell holds 0.
  EXPECT_DOUBLE_EQ(sheet.Formula(4, 2).ToDouble(), 0);
  // Row 16 and column 8 lie just outside the table, so a quantity or column too many would show
  // here.
  EXPECT_EQ(sheet.Formula(16, 1).IsEmpty(), true);
  EXPECT_EQ(sheet.Formula(3, 8).IsEmpty(), true);
}

}  // namespace
}  // namespace qn7
