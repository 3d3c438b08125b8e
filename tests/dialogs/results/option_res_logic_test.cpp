// The bar-diagram options' logic: how the bar-count list rebuilds the receiving-bar and name
// lists, the help texts of the number format, the ranges of the boxes, what opening shows and
// what OK stores.
#include "dialogs/results/option_res_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "model/results/result_bar_store.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class OptionResLogic : public test::StateTest {
 protected:
  static std::string T(Integer n) { return popt().Language().Strings(n); }
};

TEST_F(OptionResLogic, TheBarCountKeepsOrPullsInTheReceivingBarAndKeepsTypedNames) {
  std::array<std::string, kOptionResNames> table{};
  for (int k = 0; k < kOptionResNames; ++k) table[static_cast<std::size_t>(k)] = "T" + std::to_string(k + 1);
  struct Case {
    int oldAuto, count, selected;
    bool ticks;
  };
  // Lowering 5 to 3 with bar 4 receiving selects bar 3 (item 2); raising 3 to 5 with bar 2 keeps
  // it (item 1); one bar always receives (item 0); nothing chosen before stays unchosen.
  for (const Case c : {Case{4, 3, 2, false}, Case{2, 5, 1, false}, Case{0, 1, 0, true}, Case{3, 1, 0, true},
                       Case{0, 4, -1, false}, Case{4, 4, 3, false}}) {
    const BarCountLists lists = BarCountChosen(c.oldAuto, c.count, {"a", "b"}, table);
    EXPECT_EQ(lists.autoSelected, c.selected) << c.oldAuto << " -> " << c.count;
    EXPECT_EQ(lists.tickAutoStore, c.ticks) << c.oldAuto << " -> " << c.count;
    ASSERT_EQ(lists.autoItems.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(lists.autoItems.back(), std::to_string(c.count));
  }
  // A name typed for bar 2 survives lowering the count to 1 and raising it to 2 again: the one
  // shown name and the table's second, which the window keeps up to date as names are typed.
  table[1] = "typed";
  const BarCountLists one = BarCountChosen(2, 1, {"a", "typed"}, table);
  ASSERT_EQ(one.names.size(), 1u);
  const BarCountLists two = BarCountChosen(1, 2, one.names, table);
  EXPECT_EQ(two.names, (std::vector<std::string>{"a", "typed"}));
  // More bars than were shown take the table's names for the new ones.
  EXPECT_EQ(BarCountChosen(1, 4, {"a", "b"}, table).names, (std::vector<std::string>{"a", "b", "T3", "T4"}));
}

TEST_F(OptionResLogic, TheNumberFormatHelpShowsTheChosenFormatOnTheWorkedNumbers) {
  const std::string head = T(7287) + "\r\r";
  struct Case {
    ResNumberFormat format;
    const char* decimals;
    const char* digits;
    int option;
    std::string example;
  };
  for (const Case& c : std::vector<Case>{
           // 1.2143... to two decimals is 1.21 and 129.33 keeps its two.
           {ResNumberFormat::FixedDecimals, "2", "1", 7296, "2-> 1.214323123231331 => 1.21 och 129.33 =>129.33"},
           {ResNumberFormat::FixedDecimals, "0", "1", 7296, "0-> 1.214323123231331 => 1 , 124.33 =>124"},
           {ResNumberFormat::NoDecimals, "2", "3", 7295, " 1.214323123231331 => 1 , 124.33 =>124"},
           // Three significant digits: 1.21 and 124.
           {ResNumberFormat::SignificantDigits, "2", "3", 7297, "3-> 1.214323123231331 => 1.21 ,  124.33 =>124"},
           // Six digits: the first seven characters of each worked number.
           {ResNumberFormat::SignificantDigits, "2", "6", 7297, "6-> 1.214323123231331 => 1.21432 och 129.33 =>129.330"},
           {ResNumberFormat::SignificantDigits, "2", "15", 7297, ""},
       }) {
    EXPECT_EQ(OptionResHelpBody(9, c.format, c.decimals, c.digits), head + T(c.option) + "\r" + c.example)
        << c.decimals << "/" << c.digits;
  }
  EXPECT_EQ(OptionResHelpHeading(9), T(7046) + "[9]");
  EXPECT_EQ(OptionResHelpBody(18, ResNumberFormat::NoDecimals, "", ""), T(302));
  EXPECT_EQ(OptionResHelpBody(16, ResNumberFormat::NoDecimals, "", ""), T(7294));
  EXPECT_EQ(OptionResHelpBody(12, ResNumberFormat::NoDecimals, "", ""), "");
}

TEST_F(OptionResLogic, BoxesRefuseWhatIsNoNumberOrOutOfRangeAndReadAnEmptyBoxAsZero) {
  struct Case {
    OptionResField field;
    const char* text;
    bool ok;
    double value;
  };
  for (const Case& c : std::vector<Case>{{OptionResField::AxisValue, "", true, 0},
                                         {OptionResField::AxisValue, "2,5", true, 2.5},
                                         // The bars are uses: none lies below 0.
                                         {OptionResField::AxisValue, "-600", false, 0},
                                         {OptionResField::AxisValue, "-0,5", false, 0},
                                         {OptionResField::AxisValue, "0", true, 0},
                                         {OptionResField::AxisValue, "1000000000", true, 1e9},
                                         {OptionResField::AxisValue, "1e10", false, 0},
                                         {OptionResField::AxisValue, "abc", false, 0},
                                         {OptionResField::Divisions, "-1", false, 0},
                                         {OptionResField::Divisions, "1000", true, 1000},
                                         {OptionResField::Decimals, "14", true, 14},
                                         {OptionResField::Decimals, "15", false, 0},
                                         {OptionResField::Digits, "3x", false, 0}}) {
    const FieldCheck check = CheckOptionResText(c.field, c.text, "Energy staples max value");
    EXPECT_EQ(check.ok, c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(check.value, c.value) << c.text;
    } else {
      EXPECT_NE(check.message.find("Energy staples max value"), std::string::npos) << check.message;
    }
  }
}

TEST_F(OptionResLogic, OpeningShowsTheStoredFormatAndOkStoresWholeNumbersHalfToEven) {
  ProgramSettings& s = popt();
  s.ResDecimals = -4;
  OptionResValues v = LoadOptionResValues();
  EXPECT_EQ(v.format, ResNumberFormat::SignificantDigits);
  EXPECT_EQ(v.nrOfDigit, "4");
  EXPECT_EQ(v.primEnergySort, 2);
  // Three bars shown while bar 5 was to receive: both become 3.
  v.nrOfColItem = 2;
  v.autoStoreInColItem = 4;
  v.energy = {"250", "2.5", "10.5", "20", false};
  v.power = {"100", "2.5", "4.5", "5.5", false};
  v.autoStore = false;
  StoreOptionResValues(v);
  EXPECT_EQ(s.StaplesPropNrOfCol, 3);
  EXPECT_EQ(s.StaplesPropAutoStoreInCol, 3);
  EXPECT_FLOAT_EQ(s.StaplesPropEMin, 2.5f);
  EXPECT_FLOAT_EQ(s.StaplesPropEMax, 250.0f);
  EXPECT_EQ(s.StaplesPropPMin, 2);   // 2.5 to even
  EXPECT_EQ(s.StaplesPropELab, 10);  // 10.5 to even
  EXPECT_EQ(s.StaplesPropPLab, 4);   // 4.5 to even
  EXPECT_EQ(s.StaplesPropPTic, 6);   // 5.5 to even
  EXPECT_EQ(s.StaplesPropEAuto, 0);
  EXPECT_EQ(s.ResDecimals, -4);
  EXPECT_EQ(s.StaplesDigs, 4);
  v.power.min = "3.5";
  v.format = ResNumberFormat::FixedDecimals;
  v.nrOfDecimal = "2";
  StoreOptionResValues(v);
  EXPECT_EQ(s.StaplesPropPMin, 4);
  EXPECT_EQ(s.ResDecimals, 2);
  EXPECT_EQ(s.StaplesDigs, 2);
}

TEST_F(OptionResLogic, ANewBarNameChangesTheProjectAndTheReceivingBarTakesTheAutomaticName) {
  ProgramSettings& s = popt();
  s.StaplesPropAutoStoreName = "Senaste";
  OptionResValues v = LoadOptionResValues();
  v.nrOfColItem = 2;
  v.names[0] = "Före";
  v.names[1] = "typed";
  v.names[2] = "Efter";
  v.autoStore = true;
  v.autoStoreInColItem = 1;
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime = 5;
  EXPECT_TRUE(StoreOptionResValues(v));
  EXPECT_EQ(ResultBars().GetStaplename(1).ToString(), "Före");
  EXPECT_EQ(ResultBars().GetStaplename(2).ToString(), "Senaste");
  EXPECT_EQ(ResultBars().GetStaplename(3).ToString(), "Efter");
  EXPECT_NE(Pv().Pv_ChangeTime, appState().Pv_SavedChangeTime);
  // The same names again change nothing.
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime = 5;
  EXPECT_FALSE(StoreOptionResValues(v));
  EXPECT_EQ(Pv().Pv_ChangeTime, 5);
}

}  // namespace
}  // namespace qn7
