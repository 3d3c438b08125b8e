/*
 * Checks the text lines that explain a regulation calculation, one for each pair of heat sink and
 * energy group with a positive share. CalculationBasisLines takes energy and share from a check
 * object and the weighting factor from that object's version, then joins them with the lower-case
 * names from GetSinkName and GetFuelName. ShowCalculationBasis puts finished lines in a list box.
 * The check objects here are small stand-alone structs, so a test sets just the cells it needs and
 * the rest stay 0. Decimal signs and language are shared state, so tests set them for a limited
 * time.
 */
#include "dialogs/regulation/calculation_basis.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "runtime/locale_signs.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/sheet_regulation_version.h"

namespace qn7 {
namespace {

// A check after a regulation calculation: energy per m² and share per heat sink and group.
struct SharesCheck {
  // Both tables are indexed by sink first (0 to 4) and group second (0 to 6). Sink 0 is the sum
  // over all heat users. Reading through at() makes an index outside these ranges throw instead of
  // returning stray memory.
  std::array<std::array<Single, 7>, 5> energy{};
  std::array<std::array<Single, 7>, 5> share{};
  // The struct does not own the version, so the object pointed to has to outlive it. Null is a
  // valid state and shows a dash for the weighting factor.
  BBRVersionData* version = nullptr;
  Single Andelar(Integer s, Integer g) { return energy.at(s).at(g); }
  Single AndelarPart(Integer s, Integer g) { return share.at(s).at(g); }
  BBRVersionData* VERSIONSDATA() { return version; }
};

// Has a version but neither Andelar nor AndelarPart. CalculationBasisLines still compiles for it
// and reports the lack when it runs.
struct NoSharesCheck {
  BBRVersionData* VERSIONSDATA() { return nullptr; }
};

// The second argument picks the spelling: 0 gives the name as stored and -1 gives it in lower
// case, the form used inside a sentence. A number outside the list gives "Error:" and the number,
// not an exception.
TEST(CalculationBasisNames, SinksAndGroupsByNumberAndInLowerCase) {
  struct Case {
    bool sink;
    Integer n;
    const char* name;
    const char* lower;
  };
  const Case cases[] = {
      {true, 0, "Alla värmeanvändare", "alla värmeanvändare"},
      {true, 1, "Värme", "värme"},
      {true, 2, "Ventilation", "ventilation"},
      {true, 3, "Varmvatten", "varmvatten"},
      {true, 4, "Värme och Ventilation", "värme och ventilation"},
      {true, 5, "Error:5", "error:5"},
      {true, -1, "Error:-1", "error:-1"},
      {false, 0, "Solceller/Solfångare", "solceller/solfångare"},
      {false, 1, "El", "el"},
      {false, 2, "Fjärrvärme", "fjärrvärme"},
      {false, 3, "Fjärrkyla", "fjärrkyla"},
      {false, 4, "Biobränslen", "biobränslen"},
      {false, 5, "Olja", "olja"},
      {false, 6, "Gas", "gas"},
      {false, 7, "Error:7", "error:7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.sink ? GetSinkName(c.n, 0) : GetFuelName(c.n, 0), c.name);
    EXPECT_EQ(c.sink ? GetSinkName(c.n, -1) : GetFuelName(c.n, -1), c.lower);
  }
}

// The version is declared before the check, so it is destroyed after the check that may point to
// it.
class CalculationBasis : public ::testing::Test {
 protected:
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  test::SheetRegulationVersion version;
  SharesCheck check;
};

TEST_F(CalculationBasis, OneLinePerPositiveShareSinksOneToFourFirstAllHeatUsersLast) {
  // The map has no entry for group 0, which therefore shows 0.00. That differs from a version with
  // no weights set, which shows a dash.
  version.weights = std::map<Integer, Single>{{1, 1.8f}, {2, 0.7f}};
  check.version = &version;
  // Radiators: district heating alone; hot water: electricity and solar; all users: the sum.
  check.energy[1][2] = 50;
  // Shares are fractions of the sink's own total and are shown as percentages. Hot water has 15 +
  // 5 = 20, so solar is 5 / 20 = 25.00%. All users have 50 + 15 + 5 = 70, so district heating is
  // 50 / 70 = 71.43%.
  check.share[1][2] = 1;
  check.energy[3][1] = 15;
  check.share[3][1] = 0.75f;
  check.energy[3][0] = 5;
  check.share[3][0] = 0.25f;
  check.energy[0][2] = 50;
  check.share[0][2] = 0.7142857f;
  check.energy[0][1] = 15;
  check.share[0][1] = 0.2142857f;
  check.energy[0][0] = 5;
  check.share[0][0] = 0.0714286f;
  // Nothing for a share that is 0 or below.
  check.energy[2][4] = -1;
  // Within a sink the groups come in rising number, so solar (0) stands before electricity (1).
  // Sink 0 is moved to the end although its number is the lowest.
  const std::vector<std::string> expected = {
      "Andelar för värme och fjärrvärme = 50.00kWh/m2 eller 100.00% viktningsfaktor = 0.70",
      "Andelar för varmvatten och solceller/solfångare = 5.00kWh/m2 eller 25.00% viktningsfaktor = 0.00",
      "Andelar för varmvatten och el = 15.00kWh/m2 eller 75.00% viktningsfaktor = 1.80",
      "Andelar för alla värmeanvändare och solceller/solfångare = 5.00kWh/m2 eller 7.14% viktningsfaktor = 0.00",
      "Andelar för alla värmeanvändare och el = 15.00kWh/m2 eller 21.43% viktningsfaktor = 1.80",
      "Andelar för alla värmeanvändare och fjärrvärme = 50.00kWh/m2 eller 71.43% viktningsfaktor = 0.70",
  };
  EXPECT_EQ(CalculationBasisLines(check), expected);
}

// The English program writes the lines in English; the stored names of sinks and groups stay Swedish.
TEST_F(CalculationBasis, TheEnglishProgramShowsTheLinesInEnglish) {
  std::string& language = popt().Language().LanguageName;
  // This has to be a copy. The name above is a reference to the setting itself, so it would
  // already read "english" when the old value is put back.
  const std::string before = language;
  language = "english";
  version.weights = std::map<Integer, Single>{{1, 1.8f}, {2, 0.7f}};
  check.version = &version;
  check.energy[3][1] = 15;
  check.share[3][1] = 0.75f;
  check.energy[0][2] = 50;
  check.share[0][2] = 0.7142857f;
  EXPECT_EQ(CalculationBasisLines(check),
            (std::vector<std::string>{
                "Shares for hot water and electricity = 15.00 kWh/m2 or 75.00% weighting factor = 1.80",
                "Shares for all heat users and district heating = 50.00 kWh/m2 or 71.43% weighting factor = 0.70"}));
  EXPECT_EQ(GetFuelName(2, 0), "Fjärrvärme");
  // The fixture has no base class that resets the settings, so the language is restored by hand.
  // The checks above are EXPECT, which carry on after a failure and let this run; an ASSERT would
  // return before it.
  language = before;
}

TEST_F(CalculationBasis, NoPositiveShareGivesNoLine) {
  check.version = &version;
  EXPECT_TRUE(CalculationBasisLines(check).empty());
}

TEST_F(CalculationBasis, VersionWithoutWeightsPerCarrierShowsADash) {
  check.energy[4][1] = 12.345f;
  check.share[4][1] = 1;
  // Versions 25 to 28 have no weighting factor per carrier.
  check.version = &version;
  EXPECT_EQ(CalculationBasisLines(check),
            std::vector<std::string>{
                "Andelar för värme och ventilation och el = 12.35kWh/m2 eller 100.00% viktningsfaktor = -"});
  // Without any version the energy and share are still written, and the factor ends in the same
  // dash.
  check.version = nullptr;
  EXPECT_TRUE(CalculationBasisLines(check).at(0).ends_with("100.00% viktningsfaktor = -"));
}

TEST_F(CalculationBasis, NumbersTakeTheLocalesDecimalSign) {
  version.weights = std::map<Integer, Single>{{2, 0.7f}};
  check.version = &version;
  check.energy[1][2] = 50;
  check.share[1][2] = 1;
  // All three numbers in the line follow the signs in force when it is built: 50,00 and 100,00 and
  // 0,70.
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  EXPECT_EQ(CalculationBasisLines(check).at(0),
            "Andelar för värme och fjärrvärme = 50,00kWh/m2 eller 100,00% viktningsfaktor = 0,70");
}

TEST_F(CalculationBasis, CheckWithoutSharesRaises438) {
  NoSharesCheck none;
  // The lambda delays the call, so the error is raised inside ErrorNumberOf, which returns its
  // number for the comparison.
  EXPECT_EQ(test::ErrorNumberOf([&] { CalculationBasisLines(none); }), 438);
}

TEST_F(CalculationBasis, ListShowsTheLinesInPlaceOfWhatItHeld) {
  MapFormAccess form(kCalculationBasisFormName);
  form.Add("List1", "ListBox");
  // One line is put in beforehand. If the list were only added to, the count would be 3 and "old
  // line" would stand first.
  form.AddItem("List1", "old line");
  ShowCalculationBasis(form, {"a", "b"});
  ASSERT_EQ(form.ListCount("List1"), 2);
  EXPECT_EQ(form.List("List1", 0), "a");
  EXPECT_EQ(form.List("List1", 1), "b");
}

}  // namespace
}  // namespace qn7
