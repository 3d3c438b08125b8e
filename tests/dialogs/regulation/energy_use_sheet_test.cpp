/*
 * Checks the sheet that accounts for a building's specific energy use. A check object holds
 * measured values and limits, FillSpecificEnergySheet turns them into captions, colours and
 * verdicts, and activating the sheet first runs the check and then fills. The controls have to be
 * added to the sheet before it is filled. The regulation versions are replaced by test ones, so a
 * test can set a limit and count the calculations. Printing and the requirement list go through
 * shared links that are cleared after each test.
 */
#include "dialogs/regulation/energy_use_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/sheet_regulation_version.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Red sits in the lowest byte of these colour numbers, as in Windows, so this is red and not the
// blue that a web colour would give.
constexpr std::int32_t kOlderSheetRed = 0x0000FF;
constexpr std::int32_t kOlderSheetBlack = 0;

// The test versions are held in an optional so that their lifetime can be placed exactly between
// the base class's set-up and tear-down.
class SpecificEnergySheet : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The versions are installed after the base set-up and before SetVersion below, which needs
    // them in place to give the check a test version.
    versions.emplace(test::SheetRegulationVersion{});
    popt().Language();
    AddSpecificEnergySheetControls(sheet);
    check.Version = 22;
    check.SetVersion(22);
    check.Byggnads_Index = 1;
    MyClimate().Name = "Kiruna";
  }
  // The links outlive a single test and may hold a lambda that refers to its local variables, so
  // they are cleared first. The versions go before the base class tears down the state they were
  // set up on.
  void TearDown() override {
    requirementSheetLinks() = {};
    versions.reset();
    StateTest::TearDown();
  }
  std::string Caption(const char* name) const { return sheet.Caption(name); }
  std::int32_t Colour(const char* name) const { return sheet.LookOf(name).foreColor; }
  bool Bold(const char* name) const { return sheet.LookOf(name).bold; }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::optional<test::ScopedSheetRegulationVersions> versions;
  MapFormLayout sheet{kSpecificEnergySheetFormName};
  BBR_Class check;
};

// One rule serves all three rows: a value up to and including the limit passes, a value above it
// fails in bold red, 9999 means no requirement and a negative limit shows a dash. For example 90
// against 90 passes, 90.5 against 90 fails, and 500 against 9999 reads "Inget krav".
TEST_F(SpecificEnergySheet, ApprovalLinesFollowTheOneVerdictRule) {
  enum Row { kEnergy, kMeanU, kPower };
  struct Case {
    Row row;
    Single actual, limit;
    const char* limitShown;
    const char* line;
    std::int32_t colour;
    bool bold;
  };
  const Case cases[] = {
      {kEnergy, 80.0f, 90.0f, "90.00", "Godkänd energianvändning", kOlderSheetBlack, false},
      // Equal to the limit meets it (the lines used to fail here).
      {kEnergy, 90.0f, 90.0f, "90.00", "Godkänd energianvändning", kOlderSheetBlack, false},
      {kEnergy, 90.5f, 90.0f, "90.00", "EJ godkänd energianvändning", kOlderSheetRed, true},
      {kEnergy, 500.0f, 9999.0f, "-", "Inget krav", kOlderSheetBlack, false},
      {kEnergy, 50.0f, -999.0f, "-", "-", kOlderSheetBlack, false},
      {kMeanU, 0.4f, 0.4f, "0.40", "Godkänt medel-U-värde", kOlderSheetBlack, false},
      {kMeanU, 0.41f, 0.4f, "0.40", "EJ godkänt medel-U-värde", kOlderSheetRed, true},
      {kMeanU, 0.3f, 9999.0f, "-", "Inget krav", kOlderSheetBlack, false},
      {kMeanU, 0.3f, -1.0f, "-", "-", kOlderSheetBlack, false},
      {kPower, 4.5f, 4.5f, "4.50", "Godkänt värde på installerad eleffekt för uppvärmning", kOlderSheetBlack, false},
      {kPower, 5.0f, 4.5f, "4.50", "EJ godkänt värde på installerad eleffekt för uppvärmning", kOlderSheetRed, true},
      {kPower, 12.0f, 9999.0f, "-", "Inget krav", kOlderSheetBlack, false},
      {kPower, 12.0f, -999.0f, "-", "-", kOlderSheetBlack, false},
  };
  // All rows use the same sheet, so a failing case followed by a passing one also shows that
  // colour and weight are set back.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", " << c.actual << " against " << c.limit);
    // The other rows are met, so that a line left over from another row would show.
    check.SpecifikEnergi_ÄrVärde = 1;
    check.SpecifikEnergi_Max = 2;
    check.UM_Ärvärde = 1;
    check.UM_Max = 2;
    check.Effekt_ÄrVärde = 1;
    check.Effekt_MaxInstallerad = 2;
    const char* limitLabel = nullptr;
    const char* line = nullptr;
    const char* value = nullptr;
    // Puts the figures in the fields of the row under test and notes which three labels show its
    // limit, verdict and value.
    switch (c.row) {
      case kEnergy:
        check.SpecifikEnergi_ÄrVärde = c.actual;
        check.SpecifikEnergi_Max = c.limit;
        limitLabel = "SpecEnergi_Krav", line = "SpecEnergi_Godkänd", value = "SpecEnergi";
        break;
      case kMeanU:
        check.UM_Ärvärde = c.actual;
        check.UM_Max = c.limit;
        limitLabel = "Um_Krav", line = "UMKrav_Godkänd", value = "UM_Ärvärde";
        break;
      case kPower:
        check.Effekt_ÄrVärde = c.actual;
        check.Effekt_MaxInstallerad = c.limit;
        limitLabel = "ElVärmeEffekt_Krav", line = "ElVärmeEffekt_Godkänd", value = "ElVärmeEffekt_Ärvärde";
        break;
    }
    FillSpecificEnergySheet(sheet, check);
    // The measured value is shown whatever the verdict, also where there is no requirement.
    EXPECT_EQ(Caption(value), Format(c.actual, "0.00"));
    EXPECT_EQ(Caption(limitLabel), c.limitShown);
    EXPECT_EQ(Caption(line), c.line);
    EXPECT_EQ(Colour(line), c.colour);
    EXPECT_EQ(Bold(line), c.bold);
    // The texts that explain a limit stand only under a limit that is a requirement.
    const bool requirement = c.limit >= 0.0f && c.limit != 9999.0f;
    // The mean U-value has no explaining texts of its own, so just the energy and power rows are
    // checked.
    if (c.row == kEnergy) {
      EXPECT_EQ(Caption("TilläggEnergi_1").empty(), !requirement);
    } else if (c.row == kPower) {
      EXPECT_EQ(Caption("TilläggEffekt_1").empty(), !requirement);
      EXPECT_EQ(Caption("TilläggEffekt_2").empty(), !requirement);
    }
    // The verdict line for the mean U-value is filled whichever row is tested; even the case
    // without a usable limit gives a dash.
    EXPECT_EQ(Caption("UMKrav_Godkänd").empty(), false);
  }
}

// The sheet copies the totals from the check and does not have to add them up. The figures are
// still chosen to agree: heating is 40.25 + 10 + 20 - 5 = 65.25, and user electricity is 30 + 8 +
// 2 - 1 = 39.
TEST_F(SpecificEnergySheet, FillShowsEveryFigureAsTheCheckHoldsIt) {
  check.zon = 3;
  check.BenVersion = 2;
  check.Värme_Radiator_ÄrVärde = 40.25f;
  check.Värme_Ventilation_ÄrVärde = 10;
  check.Värme_Varmvatten_ÄrVärde = 20;
  check.Värme_FrånSolceller_ÄrVärde = 5;
  check.Värme_ÄrVärde = 65.25f;
  check.Fjärrkyla_ÄrVärde = 4;
  check.Frikyla_ÄrVärde = 1;
  check.Kylenergi_ÄrVärde = 3;
  // The cooling machines show value, factor and counted value, as in 1.20*3=3.60. The factor
  // printed is 3 although this field is 0.5, so it is not simply this field written out.
  check.KylUppräkning = 0.5f;
  check.Kyla_Kylmask_Water_ÄrVärde = 1.2f;
  check.Kyla_Kylmask_Water_ÄrVärde_Komp = 3.6f;
  check.Kyla_Kylmask_Air_ÄrVärde = 0.5f;
  check.Kyla_Kylmask_Air_ÄrVärde_Komp = 1.5f;
  check.Fastighetsel_Belysning_ÄrVärde = 1;
  check.Fastighetsel_Maskiner_ÄrVärde = 2;
  check.Fastighetsel_Fläktar_ÄrVärde = 3;
  check.Fastighetsel_Extra_ÄrVärde = 4;
  check.Fastighetsel_Solceller_ÄrVärde_Tot = 0.5f;
  // Agrees with the parts: 1 + 2 + 3 + 4 - 0.5 = 9.5, plus the counted cooling electricity 3.6 +
  // 1.5, gives 14.6.
  check.Fastighetsel_ÄrVärde = 14.6f;
  check.Brukarel_Maskiner_ÄrVärde = 30;
  check.Brukarel_Belysning_ÄrVärde = 8;
  check.Brukarel_Extra_ÄrVärde = 2;
  check.Brukarel_Solceller_ÄrVärde_Tot = 1;
  check.Brukarel_ÄrVärde = 39;
  check.Solceller_Tot_ÄrVärde = 12.5f;
  check.Solceller_Export_ÄrVärde = 2;
  // The area turns solar electricity per m² into a total: 12.5 * 2000 / 1000 = 25.0 MWh collected
  // and 2 * 2000 / 1000 = 4.0 MWh exported.
  Bv().Bv_Totalyta = 2000;
  FillSpecificEnergySheet(sheet, check);

  const std::pair<const char*, const char*> shown[] = {
      {"HEADER", "Redovisning av specifik energianvändning enligt BBR 22(2015)"},
      {"SEC_HEADER", "Flerbostadshus i zon 3. Klimatdata för Kiruna"},
      {"BENINFO", "Vid simuleringen har indata valts enligt BEN 2.0"},
      {"Värme_Radiator", "40.25"},
      {"Värme_Ventilation", "10.00"},
      {"Värme_Varmvatten", "20.00"},
      {"SolcellerVärme", "5.00"},
      {"Värme_Köpt", "65.25"},
      {"Fjärrkyla", "4.00"},
      {"FriKyla", "1.00"},
      {"Kylenergi", "3.00"},
      {"KlylMaskWater", "1.20*3=3.60"},
      {"KlylMaskAir", "0.50*3=1.50"},
      {"Belysning", "1.00"},
      {"Maskiner", "2.00"},
      {"Fläktar", "3.00"},
      {"Extra", "4.00"},
      {"Solceller", "0.50"},
      {"Köpt_Fastighetsel", "14.60"},
      {"BrukarEl_Maskiner", "30.00"},
      {"BrukarEl_Belysning", "8.00"},
      {"BrukarEl_Extra", "2.00"},
      {"Solceller_User", "1.00"},
      {"Köpt_BrukarEl", "39.00"},
      {"TotSolEl", "Totalt insamlad solel 25.0 MWh ( 12.50 kWh/m²) Export av 4.0 MWh"},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(Caption(name), text) << name;
  EXPECT_TRUE(sheet.Visible("BENINFO"));

  // A counting factor of exactly 1 shows the counted values alone; no BEN and no solar
  // electricity leave their lines out.
  check.KylUppräkning = 1;
  check.BenVersion = 0;
  check.Solceller_Tot_ÄrVärde = 0;
  // The sheet is filled a second time without being rebuilt, so the BEN line has to be hidden and
  // the solar text emptied, not just left unset.
  FillSpecificEnergySheet(sheet, check);
  EXPECT_EQ(Caption("KlylMaskWater"), "3.60");
  EXPECT_EQ(Caption("KlylMaskAir"), "1.50");
  EXPECT_FALSE(sheet.Visible("BENINFO"));
  EXPECT_EQ(Caption("TotSolEl"), "");
}

TEST_F(SpecificEnergySheet, ActivationRunsTheCheckAndOffersTheListWhereTheVersionHasOne) {
  // Loading sets the scroll range and the bold type and leaves "+-" as the value. Real figures
  // arrive with the activation.
  BBRText13_PrepareLoad(sheet);
  EXPECT_DOUBLE_EQ(sheet.Max("VScroll1"), kSpecificEnergySheetHeight);
  EXPECT_TRUE(Bold("SpecEnergi"));
  EXPECT_EQ(Caption("SpecEnergi"), "+-");

  for (const bool table : {false, true}) {
    SCOPED_TRACE(table);
    // The check hands out its version by the base type. The cast holds because the fixture
    // installed test versions, and it gives access to the test's own limit and counter.
    auto* version = static_cast<test::SheetRegulationVersion*>(check.VERSIONSDATA());
    ASSERT_NE(version, nullptr);
    version->BBRTEXTEXIST = table;
    version->energyLimit = 95;
    // The counter runs on through both rounds, so it is read before each activation and compared
    // with one more.
    const int calcs = version->calcs;
    BBRText13_Form_Activate(sheet, check);
    EXPECT_EQ(version->calcs, calcs + 1);
    EXPECT_EQ(sheet.Visible("BBRKrav"), table);
    // The limit the check just wrote is the one shown and judged.
    EXPECT_EQ(Caption("SpecEnergi_Krav"), "95.00");
    EXPECT_EQ(Caption("SpecEnergi"), Format(check.SpecifikEnergi_ÄrVärde, "0.00"));
    // The measured value is whatever the calculation leaves in the check, so the expected verdict
    // is worked out from it with the same rule: up to and including 95 passes.
    EXPECT_EQ(Caption("SpecEnergi_Godkänd"), check.SpecifikEnergi_ÄrVärde <= 95.0f ? "Godkänd energianvändning"
                                                                                 : "EJ godkänd energianvändning");
  }
}

TEST_F(SpecificEnergySheet, CommandsWaitForTheirServicesAndPrintingPrintsThisSheet) {
  // With no links set, both buttons are disabled and their tooltip says why. Setting the links
  // changes nothing on the sheet until this update is called again, which enables the buttons and
  // empties the tooltips.
  UpdateSpecificEnergySheetCommands(sheet);
  for (const char* button : {"CmdPrint", "BBRKrav"}) {
    EXPECT_FALSE(sheet.Enabled(button)) << button;
    EXPECT_EQ(sheet.ToolTipText(button), popt().Language().Strings(kSheetNotAvailableText)) << button;
  }
  FormAccess* printed = nullptr;
  // The lambda notes the address of the form it is given, so the last check can tell that the
  // click passed on this very sheet and not a copy.
  requirementSheetLinks().PrintSheet = [&](FormAccess& f) { printed = &f; };
  requirementSheetLinks().ShowRequirementList = [] {};
  UpdateSpecificEnergySheetCommands(sheet);
  for (const char* button : {"CmdPrint", "BBRKrav"}) {
    EXPECT_TRUE(sheet.Enabled(button)) << button;
    EXPECT_EQ(sheet.ToolTipText(button), "") << button;
  }
  BBRText25_CmdPrint_Click(sheet);
  EXPECT_EQ(printed, &sheet);
}

}  // namespace
}  // namespace qn7
