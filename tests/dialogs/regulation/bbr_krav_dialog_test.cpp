// The requirement list: the value or formula per requirement and building type, the lists and
// texts from the version's requirement table, and the inputs preset from the building and the
// check.
#include "dialogs/regulation/bbr_krav_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_version_data.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "regulation/regulation_texts.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Calls the function behind the dialog directly, with requirement and building type counted from 0
// as in its two lists. Numbers outside 0 to 3 and 0 to 4 give no text at all, which differs from
// the "Inget krav" and "-" of valid pairs.
TEST(BBRKravValueTest, ValuesAndFormulasPerRequirementAndBuildingType) {
  // The decimal sign comes from the locale signs in force, so the commas expected below need this.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  struct Case {
    Integer r, b;
    double atemp, fgeo, qmedel;
    const char* want;  // nullptr: nothing shown
  };
  // An addition never turns negative: a mean flow of 0.30 is below 0.35 and adds 0,00. For
  // premises the flow counts up to 1.00, as (1.00 - 0.35) × 70 = 45.50, so 1.50 gives the same
  // sum. Area 130 and factor 1.0 lie exactly on their limits and still add nothing.
  const Case cases[] = {
      {0, 0, 0, 0, 0, "90 [kWh/m² Atemp och år]"},
      {0, 1, 0, 0, 5, "Inget krav"},
      {0, 2, 0, 0, 0.30, "85 + 0,00 = 85,00 [kWh/m² Atemp och år]"},
      {0, 2, 0, 0, 0.50, "85 + 10,50 = 95,50 [kWh/m² Atemp och år]"},
      {0, 2, 0, 0, 1.50, "85 + 80,50 = 165,50 [kWh/m² Atemp och år]"},  // no cap for dwellings
      {0, 3, 0, 0, 1.50, "80 + 45,50 = 125,50 [kWh/m² Atemp och år]"},
      {0, 3, 0, 0, 0.45, "80 + 7,00 = 87,00 [kWh/m² Atemp och år]"},
      {0, 4, 0, 0, 0.45, "Inget krav"},
      {1, 0, 100, 0.9, 0, "4,5 + 0,00 + 0,00 = 4,50 [kW]"},
      {1, 2, 200, 1.2, 0, "4,5 + 0,34 + 2,03 = 6,87 [kW]"},
      {1, 3, 130, 1.0, 0, "4,5 + 0,00 + 0,00 = 4,50 [kW]"},
      {1, 1, 200, 1.2, 0, "Inget krav"},
      {1, 4, 200, 1.2, 0, "Inget krav"},
      {2, 0, 0, 0, 0, "0,4 [W/m² K]"},
      {2, 1, 0, 0, 0, "0,33 [W/m² K]"},
      {2, 3, 0, 0, 0, "0,6 [W/m² K]"},
      {2, 4, 0, 0, 0, "0,33 [W/m² K]"},
      {3, 0, 0, 0, 0, "-"},
      {3, 1, 0, 0, 0, "0,6 [l/s m²]"},
      {3, 4, 0, 0, 0, "0,6 [l/s m²]"},
      {-1, 0, 0, 0, 0, nullptr},
      {4, 0, 0, 0, 0, nullptr},
      {0, -1, 0, 0, 0, nullptr},
      {0, 5, 0, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    const auto got = BBRKravValueText(c.r, c.b, c.atemp, c.fgeo, c.qmedel);
    if (c.want == nullptr) {
      EXPECT_FALSE(got.has_value()) << c.r << "," << c.b;
    } else {
      // Must stop the test before the value is read, since reading an empty optional is undefined.
      ASSERT_TRUE(got.has_value()) << c.r << "," << c.b;
      EXPECT_EQ(*got, c.want) << c.r << "," << c.b;
    }
  }
}

// The English program writes the same values and formulas in English with a decimal point.
class BBRKravInEnglish : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The language chooses the words and the signs below the decimal point. They are separate
    // settings, so a test that changes one has to change the other as well.
    popt().Language().LanguageName = "english";
  }
  ScopedLocaleSigns english{defaultLocaleSigns()};
};

TEST_F(BBRKravInEnglish, ValuesAndFormulasReadInEnglishWithADecimalPoint) {
  struct Case {
    Integer r, b;
    double atemp, fgeo, qmedel;
    const char* want;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, "90 [kWh/m² Atemp a year]"},
      {0, 1, 0, 0, 0, "No requirement"},
      // (0.50 - 0.35) × 70 = 10.50; 85 + 10.50 = 95.50.
      {0, 2, 0, 0, 0.50, "85 + 10.50 = 95.50 [kWh/m² Atemp a year]"},
      // (1.50 - 0.35) × 70 = 80.5, capped at 45.5 for premises.
      {0, 3, 0, 0, 1.50, "80 + 45.50 = 125.50 [kWh/m² Atemp a year]"},
      // a = 1.7 × 0.2 = 0.34; c = (0.025 + 0.02 × 0.2) × (200 - 130) = 0.029 × 70 = 2.03.
      {1, 2, 200, 1.2, 0, "4.5 + 0.34 + 2.03 = 6.87 [kW]"},
      {1, 4, 200, 1.2, 0, "No requirement"},
      {2, 1, 0, 0, 0, "0.33 [W/m² K]"},
      {2, 3, 0, 0, 0, "0.6 [W/m² K]"},
      {3, 1, 0, 0, 0, "0.6 [l/s m²]"},
      {3, 0, 0, 0, 0, "-"},
  };
  for (const Case& c : cases) {
    const auto got = BBRKravValueText(c.r, c.b, c.atemp, c.fgeo, c.qmedel);
    ASSERT_TRUE(got.has_value()) << c.r << "," << c.b;
    EXPECT_EQ(*got, c.want) << c.r << "," << c.b;
  }
}

// Every part of every cell of the versions' requirement tables has its English: a Swedish
// passage left out would show in the English window. Figures and bare units need none.
TEST_F(BBRKravInEnglish, EveryPartOfEveryVersionsTableHasItsEnglish) {
  // Parts that read the same in both languages. Without this list they would be reported as
  // untranslated, because the check below takes an unchanged text for a missing one.
  const std::string neutral[] = {"", "[kW]", "[W/m² K]", "[l/s m²]"};
  // Just versions that carry a text table; 26, for one, has none.
  for (const Integer version : {25, 27, 28, 29}) {
    // The version has to be set before its data is fetched.
    RegulationCheck().SetVersion(version);
    BBRVersionData* v = RegulationCheck().VERSIONSDATA();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->BBRTEXTEXIST) << version;
    for (Integer row = 1; row <= 7; ++row)
      for (Integer column = 0; column <= 4; ++column) {
        const std::string cell = v->BBRTEXT(row, column);
        std::size_t from = 0;
        for (;;) {
          // A double carriage return divides a cell into parts that are translated one by one. A
          // single one belongs to the part it stands in.
          const std::size_t at = cell.find("\r\r", from);
          std::string part = cell.substr(from, at == std::string::npos ? std::string::npos : at - from);
          while (!part.empty() && part.back() == ' ') part.pop_back();
          // The footnote mark is cut off because the text is looked up without it. Blanks must go
          // first, or a part ending in "(3)  " would keep its mark and not be found.
          if (part.ends_with(" (3)")) part.resize(part.size() - 4);
          // Digits and commas alone, such as "0,4", count as a figure; an empty part is left to
          // the list of neutral ones.
          const bool figure = !part.empty() && part.find_first_not_of("0123456789,") == std::string::npos;
          const bool bare = std::find(std::begin(neutral), std::end(neutral), part) != std::end(neutral);
          if (!figure && !bare) {
            EXPECT_NE(RegulationTextInEnglish(part), part) << version << " " << row << "," << column;
          }
          if (at == std::string::npos) break;
          // Steps over both characters of the divider.
          from = at + 2;
        }
      }
  }
}

TEST_F(BBRKravInEnglish, ACellShowsEachPartInEnglishAndItsFiguresWithAPoint) {
  RegulationCheck().SetVersion(25);
  BBRVersionData* v = RegulationCheck().VERSIONSDATA();
  ASSERT_NE(v, nullptr);
  // The heading loses the blanks that pad it; the mean U-value's figure takes a point.
  EXPECT_EQ(BBRKravShownCell(v->BBRTEXT(1, 2)), "Installed electric power for heating");
  EXPECT_EQ(BBRKravShownCell(v->BBRTEXT(3, 3)), "0.4");
  EXPECT_EQ(BBRKravShownCell(v->BBRTEXT(2, 1)), "[kWh/m² Atemp a year]");
  EXPECT_EQ(BBRKravShownCell(v->BBRTEXT(4, 0)), "One- or two-dwelling building, Atemp below 50 m²");
  // Premises' installed power: three parts, the footnote mark kept after the second.
  const std::string power = BBRKravShownCell(v->BBRTEXT(6, 2));
  EXPECT_TRUE(power.starts_with("4.5 + 1.7 * (Fgeo - 1)\r\rAn addition of (0.025 + 0.02(Fgeo - 1)) * (Atemp - 130)"))
      << power;
  // The searched text runs across the divider, so it checks the mark, its place at the end of the
  // second part and the start of the third in one go.
  EXPECT_NE(power.find("is calculated. (3)\r\rAn addition of (0.022 + 0.02(Fgeo - 1)) * (q - 0.35)Atemp"),
            std::string::npos)
      << power;
  // The Swedish program shows the table as it stands.
  popt().Language().LanguageName = "svenska";
  // Replaces the fixture's English signs until the end of the test; with the language alone
  // changed the figures could still be shown with a point.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  EXPECT_EQ(BBRKravShownCell(v->BBRTEXT(6, 2)), v->BBRTEXT(6, 2));
  // The heading that lost its padding in English keeps it here.
  EXPECT_EQ(BBRKravShownCell(v->BBRTEXT(1, 2)), v->BBRTEXT(1, 2));
}

// Plays the window's part: a test sets a control in the form and then calls the handler the window
// would have called. The dialog holds no form of its own; each call is given one.
class BBRKravDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (const char* list : {"Krav_List", "Byggnadstyp_List"}) form.Add(list, "ListBox");
    for (const char* label : {"Label3", "Label4", "Label5", "Label8"}) form.Add(label, "Label");
    // Label6 and Text1 are control arrays, reached by name and index.
    for (int i = 0; i <= 1; ++i) form.Add("Label6", "Label", i);
    for (int i = 0; i <= 3; ++i) form.Add("Text1", "TextBox", i);
  }
  // Setting the text does not reach the dialog by itself, so the change handler is called
  // afterwards, as typing would do.
  void Type(int box, const std::string& text) {
    form.SetText(ControlId("Text1", box), text);
    dialog.Text1_Change(form, static_cast<Integer>(box));
  }
  std::string Shown() { return form.Caption("Label8"); }

  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormAccess form{kBBRKravFormName};
  BBR_Krav_Dialog dialog;
};

TEST_F(BBRKravDialogTest, LoadsTheVersionsTableAndPresetsAreaAndFactorFromBuildingAndCheck) {
  BBR_Class& check = RegulationCheck();
  // Version, factor, flow and area must all be in place before Form_Load, which copies them into
  // the boxes.
  check.SetVersion(25);
  check.Primärenergifaktor_Ort = 1.2f;
  check.Luftflöde_DVUT_Eget = 0.7f;
  Bv().Bv_Totalyta = 200;
  BBRVersionData* v = check.VERSIONSDATA();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->BBRTEXTEXIST);

  dialog.Form_Load(form);
  ASSERT_EQ(form.ListCount("Krav_List"), 4);
  ASSERT_EQ(form.ListCount("Byggnadstyp_List"), 5);
  // The table has its headings in the first rows and column: requirement r is read from column r +
  // 1 and building type b from row b + 3. Requirement 1 is thus cell (1, 2) and type 4 cell (7,
  // 0).
  EXPECT_EQ(form.List("Krav_List", 1), v->BBRTEXT(1, 2));
  EXPECT_EQ(form.List("Byggnadstyp_List", 0), "Småhus");
  EXPECT_EQ(form.List("Byggnadstyp_List", 4), v->BBRTEXT(7, 0));
  EXPECT_EQ(form.ListIndex("Krav_List"), 0);
  EXPECT_EQ(form.ListIndex("Byggnadstyp_List"), 0);
  EXPECT_EQ(form.Caption("Label5"), v->BBRTEXT(1, 1));
  EXPECT_EQ(form.Caption("Label4"), v->BBRTEXT(2, 1));
  EXPECT_EQ(form.Caption("Label3"), v->BBRTEXT(3, 1));
  EXPECT_EQ(form.Text(ControlId("Text1", 0)), "200");
  // The factor is stored as a float, yet the box must show it short and with the Swedish comma,
  // without the digits a conversion to double would bring.
  EXPECT_EQ(form.Text(ControlId("Text1", 1)), "1,2");
  EXPECT_EQ(form.Text(ControlId("Text1", 3)), "0,7");
  EXPECT_EQ(form.Caption(ControlId("Label6", 0)),
            "Energibärare Primärenergifaktor(PEi)\rEl(PEel)\rFjärrvärme(PEfjv)\rFjärrkyla(PEkyl)\r"
            "Biobränsle(PEbio)\rOlja(PEolja)\rGas(PEgas)");
  // Starts with an empty line beside the heading in the other label, so that the six factors stand
  // level with the six energy carriers.
  EXPECT_EQ(form.Caption(ControlId("Label6", 1)), "\r1,6\r1,0\r1,0\r1,0\r1,0\r1,0");
  // Loading selects the first row in both lists and shows the value without a click.
  EXPECT_EQ(Shown(), "90 [kWh/m² Atemp och år]");

  // Installed power for blocks of flats: the preset area and factor give the case.
  form.SetListIndex("Krav_List", 1);
  dialog.Krav_List_Click(form);
  form.SetListIndex("Byggnadstyp_List", 2);
  dialog.Byggnadstyp_List_Click(form);
  EXPECT_EQ(Shown(), "4,5 + 0,34 + 2,03 = 6,87 [kW]");
  // Type 2 and requirement 1 lead to row 5, column 2.
  EXPECT_EQ(form.Caption("Label3"), v->BBRTEXT(5, 2));
  Type(3, "3,5");  // q is used by no formula
  EXPECT_EQ(Shown(), "4,5 + 0,34 + 2,03 = 6,87 [kW]");
  Type(0, "100");
  Type(1, "0.9");
  EXPECT_EQ(Shown(), "4,5 + 0,00 + 0,00 = 4,50 [kW]");
  // Area 0 is below 130, so the sum stays as it was.
  Type(0, "abc");  // no number: 0
  EXPECT_EQ(Shown(), "4,5 + 0,00 + 0,00 = 4,50 [kW]");

  form.SetListIndex("Krav_List", 0);
  dialog.Krav_List_Click(form);
  Type(2, "0,5");
  // Type 2 is still selected from before, and box 2 holds the mean flow: (0.50 - 0.35) × 70 =
  // 10.50.
  EXPECT_EQ(Shown(), "85 + 10,50 = 95,50 [kWh/m² Atemp och år]");
  // The text that was no number must not have led to a message either.
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(BBRKravDialogTest, WithoutATextTableTheListsHoldADashAndTheFirstValueStillShows) {
  BBR_Class& check = RegulationCheck();
  check.SetVersion(26);
  // Version 26 has version data but no text table, which is the case to be tested.
  ASSERT_FALSE(check.VERSIONSDATA()->BBRTEXTEXIST);
  dialog.Form_Load(form);
  EXPECT_EQ(form.ListCount("Krav_List"), 1);
  EXPECT_EQ(form.List("Byggnadstyp_List", 0), "-");
  for (const char* label : {"Label3", "Label4", "Label5"}) EXPECT_EQ(form.Caption(label), "-") << label;
  // The value follows from the two selected rows, both 0, and not from the table's texts, so it
  // shows even though the lists hold nothing but a dash.
  EXPECT_EQ(Shown(), "90 [kWh/m² Atemp och år]");
}

TEST_F(BBRKravDialogTest, ABuildingTypeClickedFirstSelectsTheFirstRequirement) {
  RegulationCheck().SetVersion(25);
  dialog.Form_Load(form);
  // Loading has already selected row 0, so it is cleared to -1, no selection, to let the building
  // type be clicked first.
  form.SetListIndex("Krav_List", -1);
  form.SetListIndex("Byggnadstyp_List", 3);
  dialog.Byggnadstyp_List_Click(form);
  EXPECT_EQ(form.ListIndex("Krav_List"), 0);
  EXPECT_EQ(form.ListIndex("Byggnadstyp_List"), 3);
  // Type 3 with requirement 0 is row 6, column 1, which shows that the handler used the
  // requirement it had just selected.
  EXPECT_EQ(form.Caption("Label3"), RegulationCheck().VERSIONSDATA()->BBRTEXT(6, 1));
  // Compares the base value alone, since the addition depends on the mean flow, which this test
  // does not set.
  EXPECT_EQ(Shown().substr(0, 5), "80 + ");
}

}  // namespace
}  // namespace qn7
