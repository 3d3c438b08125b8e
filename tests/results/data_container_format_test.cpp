/*
 * Checks how DataContainer turns a report variable into text: the value, its decimals, its unit
 * and a description. The tests first put values into the shared input, result, bar and free-text
 * stores, then read them by explicit options, by a short status string or by a code that packs
 * number and options together. All three routes use the same options in the same order, so they
 * must agree. The last tests write every printable variable to a file and make sure that a failing
 * value does not damage a file already there.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/results/report_free_texts.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "results/data_container.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class ReportFormatTest : public test::StateTest {
 protected:
  // Fixes the decimal sign, so the expected texts do not depend on the computer's regional
  // settings.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  DataContainer dc;
};

TEST_F(ReportFormatTest, StatusTexts) {
  // An empty status: night, whole building, energy, no prefix, one decimal, with unit.
  YearResult().TotalHeat().SetEne(2, 12.25);
  // Energy and power both go into slot 2, the night value, with different numbers, so the text
  // shows which one a status picked.
  YearResult().TotalHeat().SetEff(2, 7.6);
  // Stored values are per m²: for the whole building 12.25 x 100 = 1225.
  Bv().Bv_Totalyta = 100.0f;
  EXPECT_EQ(dc.FormatedValueStatus(1004, ""), "1225.0 Wh/Year");
  // A short status fills the rest with zeros: night power per m², no decimals, no unit.
  EXPECT_EQ(dc.FormatedValueStatus(1004, "1"), "8");
  // "x" counts as 0: night power per m²; 7.6 keeps its second decimal.
  EXPECT_EQ(dc.FormatedValueStatus(1004, "1x0021"), "7.60 W/m²");
  // Changed only now, because the first check above needs the default word "Year" in its unit.
  YearWord() = "År";
  // The six digits are, in order: night, whole building, energy, the kilo step, one decimal and
  // unit shown.
  EXPECT_EQ(dc.FormatedValueStatus(1004, "111111"), "1.2 kWh/År");  // 1225 Wh / 1000, cut to one decimal
}

TEST_F(ReportFormatTest, ValueSourcesOfTheFormatting) {
  // Project texts sit one place below their variable number: slot 4 is variable 5.
  Bs().Bs_beskriv.at(4) = "Anna Berg";
  ResultBars().SetStaplename(1, "Alt A");
  ResultBars().SetStoredData(1, 7, 480.0f);
  // Free text n is read as number 1500 + n, so 1 is 1501 and 999 is 2499.
  ReportFreeTextStore().SetFreeText(1, "fritext ett");
  ReportFreeTextStore().SetFreeText(999, "sista");
  EXPECT_EQ(dc.FormatedValue(5, 0, 0, 0, 0, 0, 1), "Anna Berg ");  // unit code 0: one blank
  EXPECT_EQ(dc.FormatedValue(5, 0, 0, 0, 0, 0, 0), "Anna Berg");
  EXPECT_EQ(dc.FormatedValue(201, 0, 0, 1, 0, 0, 1), "Alt A ");
  EXPECT_EQ(dc.FormatedValue(213, 0, 0, 1, 0, 0, 1), "480 Wh/m²,Year");
  EXPECT_EQ(dc.FormatedValue(1501, 0, 0, 0, 0, 0, 0), "fritext ett");
  EXPECT_EQ(dc.FormatedValue(2499, 0, 0, 0, 0, 0, 0), "sista");
  // Beyond the free texts, and the unit of a number beyond the catalogue.
  EXPECT_EQ(ErrorNumberOf([&] { dc.FormatedValue(2500, 0, 0, 0, 0, 0, 0); }), 9);
  // Without the unit such a number is still a readable free text, as 2499 shows; asking for the
  // unit looks it up in the catalogue, which ends at 2000.
  EXPECT_EQ(ErrorNumberOf([&] { dc.FormatedValue(2001, 0, 0, 0, 0, 0, 1); }), 9);
  EXPECT_EQ(dc.FormatedValue(200, 0, 0, 1, 0, 0, 1), " ");  // the value lookup: nothing, a blank and no unit
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ReportFormatTest, SpecialValueTexts) {
  // Variable 26 is a flag, shown as a word whatever number of decimals is asked for.
  Bv().Bv_NightOnlyLowFlow.at(1) = 1;
  EXPECT_EQ(dc.FormatedValue(26, 0, 0, 0, 0, 0, 1), "True");
  Bv().Bv_NightOnlyLowFlow.at(1) = 0;
  EXPECT_EQ(dc.FormatedValue(26, 0, 0, 0, 0, 2, 1), "False");  // "0.00" reads as false

  Language& lang = popt().Language();
  lang.SetStrings(369, "Tung");
  lang.SetStrings(370, "Medel");
  lang.SetStrings(371, "Lätt");
  struct Case {
    Single heaviness;
    // The class is chosen from the formatted text, so the decimals must be enough to tell a value
    // from a limit. At the limits themselves, "0.035" and "0.01375", the class is the middle one;
    // "0.0137" falls below and is light.
    Integer decimals;
    const char* text;
  };
  // The value text against "0.01375" and "0.035", as texts.
  const Case cases[] = {{0.05f, 2, "Tung"},   {0.035f, 3, "Medel"}, {0.036f, 3, "Tung"},
                        {0.02f, 2, "Medel"},  {0.0075f, 4, "Lätt"}, {0.01375f, 5, "Medel"},
                        {0.0137f, 4, "Lätt"}};
  for (const Case& c : cases) {
    Bv().Bv_Wall.at(0, 1) = c.heaviness;
    EXPECT_EQ(dc.FormatedValue(13, 0, 0, 0, 0, c.decimals, 1), c.text) << c.heaviness;
  }
  // The roof has its own table but uses the same limits and texts as the wall.
  Bv().Bv_Roof.at(1) = 0.05f;
  EXPECT_EQ(dc.FormatedValue(61, 0, 0, 0, 0, 2, 1), "Tung");
  // The limits follow the decimal sign of the value texts.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  // Without the unit option the number itself is shown; with it, the class word replaces the
  // number.
  EXPECT_EQ(dc.FormatedValue(61, 0, 0, 0, 0, 2, 0), "0,05");
  // The value text is now "0,05", so limits written with a point would no longer compare
  // correctly.
  EXPECT_EQ(dc.FormatedValue(61, 0, 0, 0, 0, 2, 1), "Tung");
  Bv().Bv_Roof.at(1) = 0.02f;
  EXPECT_EQ(dc.FormatedValue(61, 0, 0, 0, 0, 2, 1), "Medel");
}

TEST_F(ReportFormatTest, UnitTexts) {
  struct Case {
    Integer number;
    Integer perSqM;
    Integer pe;
    Integer sortIndex;
    const char* unit;
  };
  // For 1004 a perSqM of 0 gives a unit per m² and other values the whole building; pe 0 is power
  // and the others energy; sortIndex 0 to 3 gives no prefix, k, M or G, and anything else an empty
  // unit. The later rows have units of their own.
  const Case cases[] = {
      {1004, 0, 0, 0, "W/m²"},       {1004, 1, 0, 1, "kW"},       {1004, 0, 1, 2, "MWh/m²,Year"},
      {1004, 5, 1, 3, "GWh/Year"},   {1004, 0, 2, 0, "Wh/m²,Year"}, {1004, 1, 3, 0, "Wh/Year"},
      {1004, 0, 0, 4, ""},           {1004, 0, 1, -1, ""},
      {102, 0, 0, 0, "kr/m²"},       {102, 1, 0, 0, "kr"},        {22, 0, 0, 0, "l/s,m²"},
      {22, 2, 0, 0, "l/s"},          {18, 0, 0, 0, "%"},          {12, 0, 0, 0, "m²"},
      {55, 0, 0, 0, "m³"},           {27, 0, 0, 0, "°C"},         {14, 0, 0, 0, "W/°C,m²"},
      {113, 0, 0, 0, "Year"},        {100, 0, 0, 0, "kr/kWh"},    {26, 0, 0, 0, ""},
      {1, 0, 0, 0, ""},              {21, 0, 0, 0, ""},
  };
  // The 9s fill the time part, the decimals and the unit option, which must not influence the unit
  // text.
  for (const Case& c : cases)
    EXPECT_EQ(dc.FSort(c.number, 9, c.perSqM, c.pe, c.sortIndex, 9, 9), c.unit) << c.number << " " << c.pe;
  EXPECT_EQ(ErrorNumberOf([&] { dc.FSort(2001, 0, 0, 0, 0, 0, 0); }), 9);
}

TEST_F(ReportFormatTest, StatusDescriptionAndRelationForms) {
  // The digits are time part, building and quantity: 0 is daytime, 1 the building, 1 energy.
  // Digits that stand for the defaults add no word, so "3" alone gives just the sum.
  EXPECT_EQ(dc.Statusdescription(1004, "011", ""), " Daytime building Energy");
  EXPECT_EQ(dc.Statusdescription(1004, "3", ""), " Sum");
  EXPECT_EQ(dc.Statusdescription(1004, "9", ""), "");
  // The x reads as 0 and adds no word; the 3 in third place names the price.
  EXPECT_EQ(dc.Statusdescription(1004, "2x3", ""), " Max Price");
  EXPECT_EQ(dc.Statusdescription(22, "01", ""), " building");
  EXPECT_EQ(dc.Statusdescription(12, "5", ""), " Average");
  // For a facade value 5 is the average, the last time part with a name; 6 adds nothing.
  EXPECT_EQ(dc.Statusdescription(12, "6", ""), "");
  EXPECT_EQ(dc.Statusdescription(50, "011", ""), "");
  EXPECT_EQ(ErrorNumberOf([&] { dc.Statusdescription(-1, "0", ""); }), 9);
}

TEST_F(ReportFormatTest, VariableCodes) {
  Bs().Bs_beskriv.at(4) = "Anna Berg";
  const std::string code5 = DataContainer::VariableName(5, 0, 0, 0, 0, 0, 0);
  // The mark is followed by the number in four digits and then the six options, one character each
  // here.
  EXPECT_EQ(code5, "QN7¤¤0005000000");
  EXPECT_EQ(dc.VariableValue(code5), "Anna Berg");

  // Slot 0 stays zero while day and night differ, so the expected total can come only from adding
  // slots 1 and 2.
  YearResult().TotalHeat().SetEne(0, 0.0);
  YearResult().TotalHeat().SetEne(1, 10.0);
  YearResult().TotalHeat().SetEne(2, 2.5);
  const std::string code = DataContainer::VariableName(1004, 3, 1, 1, 0, 2, 1);
  EXPECT_EQ(code, "QN7¤¤1004311021");
  Bv().Bv_Totalyta = 4.0f;
  EXPECT_EQ(dc.VariableValue(code), "50.00 Wh/Year");  // (10 + 2.5) × 4
  // A code and the direct call with the same options must give the same text.
  EXPECT_EQ(dc.VariableValue(code), dc.FormatedValue(1004, 3, 1, 1, 0, 2, 1));

  // Wide options make a longer code, read back from shifted positions.
  EXPECT_EQ(DataContainer::VariableName(12, 10, 0, 0, 0, 0, 1), "QN7¤¤00121000001");
  // The sign takes a place of its own: -1 and five zeros make seven characters after the number.
  EXPECT_EQ(DataContainer::VariableName(5, -1, 0, 0, 0, 0, 0), "QN7¤¤0005-100000");
  // A short code reads its missing options as 0; non-digits read as 0.
  EXPECT_EQ(dc.VariableValue("QN7¤¤0005"), "Anna Berg");
  // The sixth option is the unit; variable 5 has none, so only the separating blank is added.
  EXPECT_EQ(dc.VariableValue("QN7¤¤0005xxxxx1"), "Anna Berg ");
}

TEST_F(ReportFormatTest, TimePartNames) {
  EXPECT_EQ(DataContainer::TimepartString(0, 3), "Day");
  EXPECT_EQ(DataContainer::TimepartString(3, 3), "Total");
  // Time kinds name parts 0 to 3; beyond them the text itself reports the error with both numbers,
  // and nothing is thrown.
  EXPECT_EQ(DataContainer::TimepartString(4, 3), "Error in DC.TimepartString Tp=4TypeOfVar=3");
  EXPECT_EQ(DataContainer::TimepartString(7, 3), "Error in DC.TimepartString Tp=7TypeOfVar=3");
  EXPECT_EQ(DataContainer::TimepartString(5, 4), "Average Facade");
  EXPECT_EQ(DataContainer::TimepartString(-1, 4), "Error in DC.TimepartString Tp=-1TypeOfVar=4");
  EXPECT_EQ(DataContainer::TimepartString(2, 1), "usign");
  // The kind is decided first: one without time parts gives the same word even for a part as far
  // out as 99.
  EXPECT_EQ(DataContainer::TimepartString(99, 0), "usign");
}

class VariableDumpTest : public ReportFormatTest {
 protected:
  // The lines of the dump whose third tab field (with second-level groups) is `name`.
  static int CountLines(const std::string& dump, const std::string& piece) {
    int n = 0;
    // The search resumes one character after each hit, so two matches sharing a tab are both
    // counted.
    for (std::size_t at = dump.find(piece); at != std::string::npos; at = dump.find(piece, at + 1)) ++n;
    return n;
  }
  test::ScratchFolder folder;
};

TEST_F(VariableDumpTest, LinesByValueKindInWindowsCodePage) {
  // Two known values among otherwise empty inputs, so that their lines can be compared in full.
  Bs().Bs_beskriv.at(0) = "K-17";
  Bv().Bv_Wall.at(0, 0) = 12.5f;
  const std::string path = (folder.path() / "variabler.txt").string();
  dc.PrinttofileAllVariables(path);
  const std::string dump = test::ReadFile(path);
  const std::string tab = "\t";
  // "¤" and "ä" are single bytes in the file.
  EXPECT_EQ(dump.rfind("Indata\r\nQN7\xA4\xA4" "0001000021\tIndata\tInformation\tCommission number\ttext = K-17 \r\n", 0),
            0u);
  EXPECT_NE(dump.find("\r\nFunctions\r\nMulti Staplesdata\r\n"), std::string::npos);  // group 4: heading only
  EXPECT_EQ(CountLines(dump, "\tTotal Heat\t"), 16);
  // The literal is split after the escapes because a hex escape takes in the hex digits that
  // follow and would swallow the variable number.
  EXPECT_NE(dump.find("QN7\xA4\xA4" "1004310021\tResults\tTotal Heat\tTotal power value(tot) = 0.00 W\r\n"),
            std::string::npos);
  // One line for each of the time parts 0 to 5, the last being the average of the facades.
  EXPECT_EQ(CountLines(dump, "\tWall Facade Area\t"), 6);
  EXPECT_NE(dump.find("QN7\xA4\xA4" "0012010021\tIndata\tDesign\tWall Facade Area\tSouth Facade value = 12.50 m\xB2\r\n"),
            std::string::npos);
  // Options carry over: after the facade variables time part 6 and whole building, after an air
  // flow whole building.
  EXPECT_NE(dump.find("QN7\xA4\xA4" "0050610021\tIndata\tDesign\tArea per floor\tv\xE4rde = 0.00 m\xB2\r\n"),
            std::string::npos);
  EXPECT_NE(dump.find("QN7\xA4\xA4" "0022600021\tIndata\tClimate control\tMax flow\tv\xE4rde(/m2) = 0.00 l/s,m\xB2"
                      "\tv\xE4rde(tot) = 0.00 l/s\r\n"),
            std::string::npos);
  EXPECT_NE(dump.find("\tMulti Staplesdata\tStaple nr 12\tCool\t"), std::string::npos);
  EXPECT_EQ(CountLines(dump, "Tobeset"), 0);
  EXPECT_EQ(dump.substr(dump.size() - 2), "\r\n");
  // The dump reads the first-level names as it goes, so it leaves the last group selected in the
  // caller's container.
  EXPECT_EQ(dc.ActType1Nr, 5);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(VariableDumpTest, AFailingValueLeavesTheFileAsItWas) {
  const std::string path = (folder.path() / "variabler.txt").string();
  test::WriteFile(path, "old");
  popt();                     // made first: making the settings starts at user day 1
  runTables().USERDAY_I = 3;  // the climate-control variables cannot be read
  // The error has to come before the target file is touched: opening it for writing first would
  // already have emptied it.
  EXPECT_EQ(ErrorNumberOf([&] { dc.PrinttofileAllVariables(path); }), 9);
  EXPECT_EQ(test::ReadFile(path), "old");
}

}  // namespace
}  // namespace qn7
