// The result window's numbered texts as the shipped language files give them: a number a file
// lacks shows its placeholder "<n>" on screen.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "model/run/run_tables.h"
#include "results/window/headings.h"
#include "results/window/presentation_modes.h"
#include "results/window/res_form_fixture.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_rows.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "support/shipped_text_numbers.h"

namespace qn7 {
namespace {

bool ShowsPlaceholder(const std::string& text) { return std::regex_search(text, std::regex("<[0-9]+>")); }

class ShippedResultTexts : public test::ResFormTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ResFormTest::SetUp();
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = GetParam();
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }

  void ExpectWords(const ControlId& id, const std::string& when) {
    const std::string text = res.Caption(id);
    EXPECT_FALSE(text.empty()) << when;
    EXPECT_FALSE(ShowsPlaceholder(text)) << when << ": " << text;
  }
};

TEST_P(ShippedResultTexts, RowAndNetNeedHelpHaveWords) {
  const Integer rows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 36, 37, 38, 40};
  for (Integer row : rows) {
    ShowRowHelp(res, row);
    ExpectWords({"HelpText", 0}, "row " + std::to_string(row));
    ExpectWords({"HelpText", 1}, "heading of row " + std::to_string(row));
  }
  for (Integer need : {0, 1}) {
    Help_N_Click(res, need);
    ExpectWords({"HelpText", 0}, "net need " + std::to_string(need));
  }
}

TEST_P(ShippedResultTexts, DurationChoicesAndHeadingsHaveWords) {
  runTables().Bl_TwoUserDays = true;
  ViewDurationSelect_Click(res);
  for (Integer i = 0; i <= 4; ++i) {
    ExpectWords({"TypeOfDurSelV", i}, "weekday choice " + std::to_string(i));
    ExpectWords({"TypeOfDurSelH", i}, "holiday choice " + std::to_string(i));
  }
  for (Long cost : {0, 1}) {
    ProgramSettings& s = popt();
    s.UseEnergyCost = s.UseEnergyCostTable = s.UsePowerCost = s.UsePowerCostTable = cost;
    for (Integer mode : {1, 2})
      for (Integer table : {0, 1}) {
        const std::string heading = HeadWithSort(mode, table);
        EXPECT_FALSE(ShowsPlaceholder(heading)) << cost << mode << table << ": " << heading;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedResultTexts, ::testing::Values("svenska.cod", "english.cod"));

class TranslatedResultWindow : public test::ResFormTest {
 protected:
  void Translate(std::string file) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    TranslateForm(res);
  }
};

// The view buttons, the stored-heat box and the regulation frame's button are designed with
// Swedish captions; the language file puts them into the language shown.
TEST_F(TranslatedResultWindow, TheEnglishFileGivesEnglishCaptionsToTheSwedishDesignedControls) {
  Translate("english.cod");
  EXPECT_EQ(res.Caption("ViewEnergyStapleSelect"), "ENERGY BAR CHART");
  EXPECT_EQ(res.Caption("ViewPowerStapleSelect"), "POWER BAR CHART");
  EXPECT_EQ(res.Caption("ViewDurationSelect"), "DURATION DIAGRAM");
  EXPECT_EQ(res.Caption("ViewSystemSelect"), "ENERGY SUPPLY");
  EXPECT_EQ(res.Caption("ViewInput"), "Show stored heat");
  EXPECT_EQ(res.Caption("BBR_Options_Button"), "Properties");
  EXPECT_EQ(res.Caption({"PerM2", 1}), "per square meter");
  EXPECT_EQ(res.Caption({"PerM2", 0}), "Whole building");
  EXPECT_EQ(res.Caption("Export"), "Export data");
}

TEST_F(TranslatedResultWindow, TheSwedishFileKeepsTheDesignCaptions) {
  Translate("svenska.cod");
  EXPECT_EQ(res.Caption("ViewEnergyStapleSelect"), "ENERGI STAPELDIAGRAM");
  EXPECT_EQ(res.Caption("ViewSystemSelect"), "ENERGITILLFÖRSEL");
  EXPECT_EQ(res.Caption("ViewInput"), "Visa lagrad värme");
  EXPECT_EQ(res.Caption("BBR_Options_Button"), "Egenskaper");
  EXPECT_EQ(res.Caption({"PerM2", 1}), "per kvadratmeter");
}

TEST(ResultWindowDesignTexts, EveryTranslatedControlHasALineInBothFiles) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    for (const res::ControlDesign& c : res::ResultWindowDesign()) {
      if (c.textNumber != 0) {
        EXPECT_TRUE(numbers.count(c.textNumber)) << file << " " << c.name << " " << c.textNumber;
      }
    }
  }
}

}  // namespace
}  // namespace qn7
