// The result window's regulation frame and its help pop-ups as versions 15 to 24 fill them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "regulation/versions/bbr16.h"
#include "regulation/versions/bbr19.h"
#include "regulation/versions/bbr22.h"
#include "regulation/versions/old_version_frame.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_regulation.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Colours hold red in the lowest byte, so 0x0000FF is full red and 0xC0C0FF a light red. Black is
// the text colour a row keeps when it gets no verdict at all.
constexpr std::int32_t kFrameRed = 0x0000FF, kFrameGreen = 0x008000, kFrameBlack = 0;

// Stands in for the version link's creator and knows just the class versions 16, 19 and 22. Any
// other number gives null, so a test must select one that resolves to these three before it uses
// VERSIONSDATA().
std::unique_ptr<BBRVersionData> CreateOldVersion(Integer version) {
  switch (version) {
    case 16: return MakeBBR16();
    case 19: return MakeBBR19();
    case 22: return MakeBBR22();
    default: return nullptr;
  }
}

// A version-22 check of a multi-dwelling house in zone II whose three rows all just pass:
// energy 110 of 110, power 3.0 of 5.5 kW, U-value 0.4 of 0.4 (a roof of 100 m² at 0.4).
class OldVersionFrame : public test::StateTest {
 protected:
  // The links are saved before Create is replaced, and Create is in place before Use(22) selects a
  // version. The limits are then written straight into the check: no test here runs Calc, so the
  // frame shows exactly these numbers and not the version's table limits.
  void SetUp() override {
    StateTest::SetUp();
    saved = regulationVersionLinks();
    regulationVersionLinks().Create = CreateOldVersion;
    res::AddResultWindowControls(res);
    // A floor area a building has: the frame judges nothing on an area of 0.
    Bv().Bv_Totalyta = 1000.0f;
    Bv().Bv_Roof[0] = 100.0f;
    Bv().Bv_Roof[2] = 0.4f;
    // The power row takes its value from the supply, not from the check's Effekt_ÄrVärde, so tests
    // change the shown power here.
    MyPrimEnergy()->InstalledElectricPower = 3.0f;
    Use(22);
    check().zon = 2;
    check().Byggnads_Index = 1;
    check().ElUppvärmt = 1;
    check().NormalStorlek = 0;
    check().SpecifikEnergi_Max = 110.0f;
    check().SpecifikEnergi_ÄrVärde = 110.0f;
    check().Effekt_MaxInstallerad = 5.5f;
    check().UM_Max = 0.4f;
  }
  // The links are shared by the whole program; without this the next test would inherit this
  // file's creator.
  void TearDown() override {
    regulationVersionLinks() = saved;
    StateTest::TearDown();
  }

  static BBR_Class& check() { return RegulationCheck(); }
  // Switching version leaves the limits and values in the check as they are, so a test can show
  // the same figures through two versions.
  static void Use(Integer version) {
    check().Version = version;
    check().SetVersion(version);
  }
  void Fill() { check().VERSIONSDATA()->FillForm(res); }
  std::string Caption(const char* name, int i = kNoIndex) const { return res.Caption(ControlId(name, i)); }
  // These versions show a row's verdict as the text colour of its value, so the foreground is read
  // here. The pop-up shows its verdict as a background instead.
  std::int32_t ValueColour(int row) const { return res.LookOf(ControlId("BBR_Simulated", row)).foreColor; }
  std::string HelpText() const { return res.Caption("BBR_ShowHelp_Text"); }
  std::int32_t HelpColour() const { return res.BackColor("BBRShowHelp"); }

  RegulationVersionLinks saved;
  // Fixes the decimal sign, so the expected captions do not depend on the machine's regional
  // settings.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormLayout res{"Res"};
};

TEST_F(OldVersionFrame, FillsTheRowsNamesAndMarksAndEqualityPasses) {
  Fill();
  EXPECT_EQ(Caption("BBR_Variable", 0), "Energi [kWh/m²]");
  EXPECT_EQ(Caption("BBR_Variable", 1), "Eleffekt [kW]");
  EXPECT_EQ(Caption("BBR_Variable", 2), "Um [W/m²·°C]");
  EXPECT_EQ(Caption("BBR_ZON_Head"), "Klimatzon:");
  EXPECT_EQ(Caption("BBR_ElCheck"), "BBR_ElCheck");
  EXPECT_EQ(Caption("BBR_StorCheck"), "normal");
  // ElUppvärmt = 1 shows its mark and NormalStorlek = 0 hides the other one, whose caption is
  // written all the same.
  EXPECT_TRUE(res.Visible("BBR_ElCheck"));
  EXPECT_FALSE(res.Visible("BBR_StorCheck"));
  EXPECT_EQ(Caption("BBR_Version"), "SVERIGE BBR 22(2015)");
  EXPECT_EQ(Caption("BBR_Byggnad"), "Flerbostadshus");
  EXPECT_EQ(Caption("BBR_ZON"), "II");

  // Energy and power are shown with one decimal, the U-value with three. Rows 0 and 2 sit exactly
  // on their limits and must still come out green.
  EXPECT_EQ(Caption("BBR_Demand", 0), "110.0");
  EXPECT_EQ(Caption("BBR_Simulated", 0), "110.0");
  EXPECT_EQ(Caption("BBR_Demand", 1), "5.5");
  EXPECT_EQ(Caption("BBR_Simulated", 1), "3.0");
  EXPECT_EQ(Caption("BBR_Demand", 2), "0.400");
  EXPECT_EQ(Caption("BBR_Simulated", 2), "0.400");
  for (int row = 0; row <= 2; ++row) {
    EXPECT_EQ(ValueColour(row), kFrameGreen) << row;
    EXPECT_EQ(res.BackColor(ControlId("BBR_Demand", row)), 0xC0FFC0) << row;
  }
  // The frame and its two marks share one shade of green, while the requirement cells and the
  // pop-up use a lighter one.
  EXPECT_EQ(res.BackColor("BBR_Frame"), 0x80FF80);
  EXPECT_EQ(res.BackColor("BBR_StorCheck"), 0x80FF80);
  EXPECT_EQ(res.BackColor("BBR_ElCheck"), 0x80FF80);
  EXPECT_EQ(HelpColour(), 0xC0FFC0);
}

TEST_F(OldVersionFrame, OneFailedRowTurnsTheWholeFrameRed) {
  // Only the power row fails, 3.0 kW against 2.9. Each value keeps its own verdict colour, but the
  // frame, the marks and all three requirement cells turn red together, also beside rows that
  // pass.
  check().Effekt_MaxInstallerad = 2.9f;
  check().ElUppvärmt = 0;
  check().NormalStorlek = 1;
  Fill();
  EXPECT_FALSE(res.Visible("BBR_ElCheck"));
  EXPECT_TRUE(res.Visible("BBR_StorCheck"));
  EXPECT_EQ(ValueColour(0), kFrameGreen);
  EXPECT_EQ(ValueColour(1), kFrameRed);
  EXPECT_EQ(ValueColour(2), kFrameGreen);
  EXPECT_EQ(res.BackColor("BBR_Frame"), 0xB0B0FF);
  EXPECT_EQ(res.BackColor("BBR_StorCheck"), 0xB0B0FF);
  EXPECT_EQ(res.BackColor("BBR_ElCheck"), 0xB0B0FF);
  EXPECT_EQ(HelpColour(), 0xC0C0FF);
  for (int row = 0; row <= 2; ++row) EXPECT_EQ(res.BackColor(ControlId("BBR_Demand", row)), 0xC0C0FF) << row;
}

TEST_F(OldVersionFrame, NoRequirementIsTextInVersion16AndANumberInVersion22) {
  // 9999 means no requirement. The values 20000 and 12000 lie above it on purpose: a plain
  // comparison with the limit would turn both rows red, so green shows that the marker itself is
  // recognised.
  check().SpecifikEnergi_Max = 9999.0f;
  check().SpecifikEnergi_ÄrVärde = 20000.0f;
  check().Effekt_MaxInstallerad = 9999.0f;
  MyPrimEnergy()->InstalledElectricPower = 12000.0f;
  Fill();
  EXPECT_EQ(Caption("BBR_Demand", 0), "9999.0");
  EXPECT_EQ(Caption("BBR_Demand", 1), "9999.0");
  EXPECT_EQ(ValueColour(0), kFrameGreen);
  EXPECT_EQ(ValueColour(1), kFrameGreen);
  EXPECT_EQ(res.BackColor("BBR_Frame"), 0x80FF80);

  // The 9999 limits stay in the check across the switch; only their wording changes, from a number
  // to text.
  Use(16);
  check().zon = 1;
  check().Byggnads_Index = 0;
  Fill();
  EXPECT_EQ(Caption("BBR_Demand", 0), "Inget krav");
  EXPECT_EQ(Caption("BBR_Demand", 1), "Inget krav");
  EXPECT_EQ(Caption("BBR_Version"), "SVERIGE BBR 16(2010)");
  EXPECT_EQ(Caption("BBR_Byggnad"), "Bostad");
  EXPECT_EQ(Caption("BBR_ZON"), "I");
  EXPECT_EQ(ValueColour(0), kFrameGreen);
  EXPECT_EQ(ValueColour(1), kFrameGreen);
  // The building's power is shown even without a requirement, never a value left from before.
  MyPrimEnergy()->InstalledElectricPower = 4.0f;
  Fill();
  EXPECT_EQ(Caption("BBR_Simulated", 1), "4.0");
}

TEST_F(OldVersionFrame, ACaseTheTablesLackGetsNoVerdict) {
  // A negative limit marks a combination without a table value. It is shown as it stands, the row
  // stays black, and it does not count as a failure: the other two rows pass, so the frame is
  // green although 110 is greater than -2105.
  check().SpecifikEnergi_Max = -2105.0f;
  Fill();
  EXPECT_EQ(Caption("BBR_Demand", 0), "-2105.0");
  EXPECT_EQ(ValueColour(0), kFrameBlack);
  EXPECT_EQ(res.BackColor("BBR_Frame"), 0x80FF80);

  MyPrimEnergy()->InstalledElectricPower = 0.0f;
  // The pop-up also leaves out the verdict sentence here and keeps its green starting colour.
  res::BBR_Demand_MouseMove(res, 0);
  EXPECT_EQ(HelpText(), "Max specifik energi\rfår vara -2105.0 kWh / m²");
  EXPECT_EQ(HelpColour(), kFrameGreen);
}

TEST_F(OldVersionFrame, FiguresFollowTheRegionalDecimalSign) {
  // Overrides the fixture's signs until the test ends.
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  // 97.25 is exact in binary, so this is a true tie: it rounds up to 97,3, where rounding half to
  // even would give 97,2.
  check().SpecifikEnergi_ÄrVärde = 97.25f;
  Fill();
  EXPECT_EQ(Caption("BBR_Demand", 0), "110,0");
  EXPECT_EQ(Caption("BBR_Simulated", 0), "97,3");
  EXPECT_EQ(Caption("BBR_Demand", 2), "0,400");
}

TEST_F(OldVersionFrame, TheRequirementPopUpJudgesWhatTheFrameShows) {
  // The year result's regulation figure would fail the energy row; the frame's value passes it.
  YearResult().BBR().SetEne(0, 500.0);
  // Distinct positions make the move visible: the pop-up must take the top of the row it explains
  // and go to the left edge.
  res.LookOf(ControlId("BBR_Demand", 1)).top = 1230;
  res.LookOf("BBRShowHelp").left = 600;
  res::BBR_Demand_MouseMove(res, 0);
  EXPECT_EQ(HelpText(), "Max specifik energi\rfår vara 110.0 kWh / m²\rUPPFYLLER BBR KRAV!");
  EXPECT_EQ(HelpColour(), kFrameGreen);
  EXPECT_EQ(res.BackColor("BBR_ShowHelp_Text"), kFrameGreen);
  EXPECT_EQ(res.LookOf("BBR_ShowHelp_Text").foreColor, 0xFFFFFF);
  EXPECT_EQ(res.LookOf("BBR_ShowHelp_Text").alignment, kAlignLeft);
  EXPECT_EQ(res.LookOf("BBRShowHelp").left, 0);
  EXPECT_TRUE(res.Visible("BBRShowHelp"));

  // No Fill runs in this test; the pop-up judges the current state, here 6.0 kW against 5.5.
  MyPrimEnergy()->InstalledElectricPower = 6.0f;
  res::BBR_Demand_MouseMove(res, 1);
  EXPECT_EQ(HelpText(), "Max installerad effekt\rfår vara 5.50kW\rUPPFYLLER EJ BBR KRAV!");
  EXPECT_EQ(HelpColour(), kFrameRed);
  EXPECT_EQ(res.BackColor("BBR_ShowHelp_Text"), kFrameRed);
  EXPECT_EQ(res.LookOf("BBRShowHelp").top, 1230);

  res::BBR_Demand_MouseMove(res, 2);
  EXPECT_EQ(HelpText(), "Byggnadens medel uvärde\rfår vara max 0.4 W/m²,°C\rUPPFYLLER BBR KRAV!");
  EXPECT_EQ(HelpColour(), kFrameGreen);
  // The text rounds the limit to one decimal, so 0.39 still reads 0.4, but the verdict compares
  // the unrounded figures and 0.4 fails.
  check().UM_Max = 0.39f;
  res::BBR_Demand_MouseMove(res, 2);
  EXPECT_EQ(HelpText(), "Byggnadens medel uvärde\rfår vara max 0.4 W/m²,°C\rUPPFYLLER EJ BBR KRAV!");
}

TEST_F(OldVersionFrame, TheValuePopUpPutsTheBuildingsFigureIntoWords) {
  res::BBR_Simulated_MouseMove(res, 0);
  EXPECT_EQ(HelpText(), "Specifik energi = 110.00 kWh / m²\rUPPFYLLER BBR KRAV!");
  // A power of zero gets its own sentence instead of 0.00kW, and passes as 0 against 5.5.
  MyPrimEnergy()->InstalledElectricPower = 0.0f;
  res::BBR_Simulated_MouseMove(res, 1);
  EXPECT_EQ(HelpText(), "Ingen installerad eleffekt\rför uppvärmning!\rUPPFYLLER BBR KRAV!");
  MyPrimEnergy()->InstalledElectricPower = 6.0f;
  res::BBR_Simulated_MouseMove(res, 1);
  EXPECT_EQ(HelpText(), "Max effektbehov är 6.00kW\rUPPFYLLER EJ BBR KRAV!");
  EXPECT_EQ(HelpColour(), kFrameRed);
  res::BBR_Simulated_MouseMove(res, 2);
  EXPECT_EQ(HelpText(), "Byggnadens\rmedel uvärde = 0.400 W/m²,°C\rUPPFYLLER BBR KRAV!");
  EXPECT_EQ(HelpColour(), kFrameGreen);
  check().SpecifikEnergi_ÄrVärde = 110.5f;
  res::BBR_Simulated_MouseMove(res, 0);
  EXPECT_EQ(HelpText(), "Specifik energi = 110.50 kWh / m²\rUPPFYLLER EJ BBR KRAV!");
}

TEST_F(OldVersionFrame, WithHelpBoxesOffThePopUpIsFilledButHidden) {
  // The switch governs visibility alone; the text is still written.
  appState().HelpBoxSwitches.at(1) = false;
  res::BBR_Demand_MouseMove(res, 0);
  EXPECT_FALSE(res.Visible("BBRShowHelp"));
  EXPECT_EQ(HelpText(), "Max specifik energi\rfår vara 110.0 kWh / m²\rUPPFYLLER BBR KRAV!");
}

TEST_F(OldVersionFrame, ARowBeyondTheFrameOnlyResetsThePopUp) {
  // A failing row comes first so that the pop-up is red. The later return to green then proves
  // that a row outside 0 to 2 resets the colour while text and position stay.
  MyPrimEnergy()->InstalledElectricPower = 6.0f;
  res::BBR_Demand_MouseMove(res, 1);
  const std::string text = HelpText();
  const double top = res.LookOf("BBRShowHelp").top;
  res::BBR_Demand_MouseMove(res, 3);
  EXPECT_EQ(HelpText(), text);
  EXPECT_EQ(HelpColour(), kFrameGreen);
  EXPECT_EQ(res.LookOf("BBRShowHelp").top, top);
  res::BBR_Simulated_MouseMove(res, 5);
  EXPECT_EQ(HelpColour(), kFrameGreen);
  EXPECT_TRUE(res.Visible("BBRShowHelp"));
}

TEST_F(OldVersionFrame, Version16sValuePopUpJudgesAgainstANoneRequirementToo) {
  Use(16);
  check().SpecifikEnergi_Max = 9999.0f;
  check().SpecifikEnergi_ÄrVärde = 20000.0f;
  check().VERSIONSDATA()->MoveInForm_Actual(res, 0);
  EXPECT_EQ(HelpText(), "Specifik energi = 20000.00 kWh / m²\rUPPFYLLER BBR KRAV!");
  // The same 20000 against a real limit of 100 fails, so the pass above came from the 9999 marker.
  Use(19);
  check().SpecifikEnergi_Max = 100.0f;
  check().VERSIONSDATA()->MoveInForm_Actual(res, 0);
  EXPECT_EQ(HelpText(), "Specifik energi = 20000.00 kWh / m²\rUPPFYLLER EJ BBR KRAV!");
}

TEST_F(OldVersionFrame, AFormWithoutTheFramesControlsIsAnError) {
  MapFormLayout bare{"Res"};
  // Stays 0 if nothing is thrown, which fails the check at the end.
  int number = 0;
  try {
    check().VERSIONSDATA()->FillForm(bare);
  } catch (const RuntimeError& e) {
    number = e.Number();
  }
  // A missing control (730) or element of a control array (340).
  EXPECT_TRUE(number == 340 || number == 730) << number;
}

}  // namespace
}  // namespace qn7
