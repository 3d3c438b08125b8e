// Version 2020's requirement texts and its rows of the result window's regulation frame, with the
// help box: captions, the one verdict rule's colours, "Inget krav" and the help texts.
#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "regulation/versions/bbr29.h"
#include "regulation/versions/bbr29_frame.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_regulation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace bbr29_frame_test {

using test::ErrorNumberOf;

// Colours are written 0xBBGGRR with red in the low byte, which is why 0x0000FF is red and 0xB0B0FF
// a pale red. These three serve both as text colours of the values and as back colours of the help
// box.
constexpr std::int32_t kRed = 0x0000FF, kGreen = 0x008000, kBlack = 0;
constexpr std::int32_t kFailFrame = 0xB0B0FF, kPassFrame = 0x80FF80;
constexpr std::int32_t kFailLabel = 0xC0C0FF, kPassLabel = 0xC0FFC0;

// Installed as the Create link by SetUp. A version below 29 gets a null object here, so the tests
// of this fixture work with 29 and 31.
std::unique_ptr<BBRVersionData> MakeFrom29(Integer version) {
  return version >= 29 ? MakeBBR29(version) : nullptr;
}

// Requirement and simulated value share their row index: 0 is the energy figure, 1 the electric
// power and 2 the mean U-value.
ControlId Demand(int i) { return ControlId("BBR_Demand", i); }
ControlId Simulated(int i) { return ControlId("BBR_Simulated", i); }

// A multi-dwelling building checked against version 29: 75 kWh/m², 5.5 kW, 0.4 W/m²K, with a
// mean U-value of 0.3 (one roof of 100 m²) and 3 kW of electric heating.
class BBR29FrameTest : public test::StateTest {
 protected:
  // The Create link is replaced before the check is made and given its version, so that the object
  // behind VERSIONSDATA comes from MakeFrom29. The cast to BBR29 proves that it did, and the
  // assertion stops a test before it could use a null v_.
  void SetUp() override {
    test::StateTest::SetUp();
    saved_ = regulationVersionLinks();
    regulationVersionLinks().Create = &MakeFrom29;
    res::AddResultWindowControls(res_);
    // A floor area a building has: the frame judges nothing on an area of 0.
    Bv().Bv_Totalyta = 1000.0f;
    check_ = std::make_unique<BBR_Class>();
    BBR_Class& m = *check_;
    m.Version = 29;
    m.SetVersion(29);
    v_ = dynamic_cast<BBR29*>(m.VERSIONSDATA());
    ASSERT_NE(v_, nullptr);
    m.Byggnads_Index = 1;
    m.NormalStorlek = 1;
    m.ElUppvärmt = 1;
    m.Primärenergifaktor_Ort = 1.2f;
    // Limits and energy value are written by hand, and no test of this fixture calls Calc, so the
    // frame judges exactly these figures. As set here every row passes: 60 against 75, 3 against
    // 5.5 and 0.3 against 0.4.
    m.SpecifikEnergi_Max = 75.0f;
    m.SpecifikEnergi_ÄrVärde = 60.0f;
    m.Effekt_MaxInstallerad = 5.5f;
    m.UM_Max = 0.4f;
    SetMeanU(0.3f);
    SetPower(3.0f);
  }
  // The check goes first, while the state it was built on still stands. Then the program-wide link
  // gets its saved value back, so that later tests do not create their versions through
  // MakeFrom29.
  void TearDown() override {
    check_.reset();
    regulationVersionLinks() = saved_;
    test::StateTest::TearDown();
  }

  // Element 0 of the roof array is its area and element 2 its U-value. With this as the one area
  // that counts, the weighted mean is 100 × u / 100, which is u itself.
  static void SetMeanU(Single u) {
    Bv().Bv_Roof[0] = 100.0f;
    Bv().Bv_Roof[2] = u;
  }
  // The power lives in the shared energy state and not in the check, so a test can change it
  // between two fills without touching check_.
  static void SetPower(Single kW) { MyPrimEnergy()->InstalledElectricPower = kW; }

  std::int32_t ValueColour(int row) const { return res_.LookOf(Simulated(row)).foreColor; }
  std::string Help() const { return res_.Caption("BBR_ShowHelp_Text"); }

  // The expected captions have a decimal point, so the signs are pinned for the life of each test
  // and do not depend on the machine's locale.
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  RegulationVersionLinks saved_;
  MapFormLayout res_{"Res"};
  std::unique_ptr<BBR_Class> check_;
  // A plain pointer to the object behind check_. It must not be used once TearDown has reset the
  // check.
  BBR29* v_ = nullptr;
};

// ---- Requirement texts -----------------------------------------------------------------------

TEST_F(BBR29FrameTest, RequirementTextsByCell) {
  // BBRTEXT takes the row first and then the column. Row 1 holds the headings, row 2 the units and
  // rows 3 to 7 the building types; column 0 is the name, followed by energy, power, U-value and
  // air leakage.
  EXPECT_EQ(v_->BBRTEXT(1, 0), "");
  EXPECT_EQ(v_->BBRTEXT(1, 1), "Energiprestanda uttryckt som primärenergital (EPpet)");
  // The trailing blanks belong to the stored text, four here and three in the next heading, so
  // trimming the table would fail these lines.
  EXPECT_EQ(v_->BBRTEXT(1, 2), "Installerad eleffekt för uppvärmning    ");
  EXPECT_EQ(v_->BBRTEXT(1, 3), "Genomsnittlig värmegenomgångskoefficient (Um)   ");
  EXPECT_EQ(v_->BBRTEXT(2, 1), "[kWh/m² Atemp och år]");
  EXPECT_EQ(v_->BBRTEXT(2, 4), "[l/s m²]");
  // The figures in these texts keep their decimal comma even though the fixture pins signs that
  // give the captions a decimal point: they are fixed text, not formatted numbers.
  EXPECT_EQ(v_->BBRTEXT(3, 3), "0,3");
  EXPECT_EQ(v_->BBRTEXT(4, 0), "Småhus där Atemp är mindre än 50 m²");
  EXPECT_EQ(v_->BBRTEXT(4, 1), "Inget krav");
  EXPECT_EQ(v_->BBRTEXT(7, 2), "Inget krav");
  EXPECT_EQ(v_->BBRTEXT(7, 3), "0,4");
  EXPECT_EQ(v_->BBRTEXT(7, 4), "0,6");
  EXPECT_EQ(v_->BBRTEXT(6, 0), "Lokaler");
  EXPECT_EQ(v_->BBRTEXT(6, 3), "0,5");
  EXPECT_EQ(v_->BBRTEXT(5, 4),
            "Byggnadens klimatskärm ska vara så tät att kraven på byggnadens primärenergital och installerad "
            "eleffekt för uppvärmning uppfylls.");
}

// The parts of a cell are joined by two carriage returns; the figure leads, the limit the check
// holds multi-dwelling buildings to (75).
TEST_F(BBR29FrameTest, CellsJoinTheirPartsWithTwoCarriageReturns) {
  const std::string flats = v_->BBRTEXT(5, 1);
  // Searching backwards from position 0 can match at the start only, so this is a test of the
  // prefix.
  EXPECT_EQ(flats.rfind("75\r\rTillägg får göras med 70(qmedel - 0,35) i flerbostadshus", 0), 0u);
  EXPECT_NE(flats.find("toalett och kök.\r\rEPpet = ( Energi-uppvärmning"), std::string::npos);
  EXPECT_EQ(v_->BBRTEXT(3, 1).substr(0, 9), "90\r\rEPpet");

  const std::string premisesPower = v_->BBRTEXT(6, 2);
  // The 26 counts bytes: 22 for the formula, two carriage returns and two letters. The compared
  // part is plain ASCII, so no multi-byte letter is cut in half.
  EXPECT_EQ(premisesPower.substr(0, 26), "4,5 + 1,7 * (Fgeo - 1)\r\rTi");
  EXPECT_NE(premisesPower.find("installerad eleffekt. (3)\r\rTillägg får göras med (0,022"), std::string::npos);
  EXPECT_EQ(v_->BBRTEXT(3, 2).find("(3)"), std::string::npos);
  EXPECT_EQ(BBR29::GetMaxPrimärenergital(210), 75.0f);
}

TEST_F(BBR29FrameTest, CellsOutsideTheTableRaiseTheSubscriptError) {
  // Valid rows are 1 to 7 and valid columns 0 to 4, and each pair steps just outside one of the
  // four ends. Error 9 is the subscript error. The lambda copies row and column by name because a
  // structured binding could not be captured directly in C++17.
  for (auto [row, column] : {std::pair{0, 0}, {8, 0}, {1, -1}, {1, 5}})
    EXPECT_EQ(ErrorNumberOf([&, row = row, column = column] { v_->BBRTEXT(static_cast<Integer>(row), static_cast<Integer>(column)); }), 9)
        << row << "," << column;
}

// ---- The frame -------------------------------------------------------------------------------

TEST_F(BBR29FrameTest, APassingBuildingFillsTheFrameGreen) {
  check_->SpecifikEnergi_ÄrVärde = 75.0f;  // equal to the limit: meets it
  // Power is put exactly on its limit as well, so two of the three green rows rest on equality
  // counting as a pass. 5.5 is exact in binary, so no rounding decides it.
  SetPower(5.5f);
  v_->FillForm(res_);

  EXPECT_EQ(res_.Caption(ControlId("BBR_Variable", 0)), "PE tal [kWh/m²]");
  EXPECT_EQ(res_.Caption(ControlId("BBR_Variable", 1)), "Eleffekt [kW]");
  EXPECT_EQ(res_.Caption(ControlId("BBR_Variable", 2)), "Um [W/m²·°C]");
  EXPECT_EQ(res_.Caption("BBR_ZON_Head"), "Geo.faktor:");
  // This is the Primärenergifaktor_Ort of 1.2 from SetUp, shown under the caption for the
  // geographic factor.
  EXPECT_EQ(res_.Caption("BBR_ZON"), "1.2");
  EXPECT_EQ(res_.Caption("BBR_Version"), "SVERIGE BBR 29(2020)");
  EXPECT_EQ(res_.Caption("BBR_Byggnad"), "Flerbostadshus");
  EXPECT_EQ(res_.Caption("BBR_StorCheck"), "normal");
  EXPECT_TRUE(res_.Visible("BBR_StorCheck"));
  EXPECT_FALSE(res_.Visible("BBR_ElCheck"));  // hidden although the building is electrically heated

  EXPECT_EQ(res_.Caption(Demand(0)), "75.0");
  EXPECT_EQ(res_.Caption(Simulated(0)), "75.0");
  EXPECT_EQ(res_.Caption(Demand(1)), "5.5");
  EXPECT_EQ(res_.Caption(Simulated(1)), "5.5");
  // U-values get three decimals where energy and power get one, so a small difference in U stays
  // visible.
  EXPECT_EQ(res_.Caption(Demand(2)), "0.400");
  EXPECT_EQ(res_.Caption(Simulated(2)), "0.300");
  for (int row = 0; row <= 2; ++row) {
    EXPECT_EQ(ValueColour(row), kGreen) << row;
    EXPECT_EQ(res_.BackColor(Demand(row)), kPassLabel) << row;
  }
  EXPECT_EQ(res_.BackColor("BBR_Frame"), kPassFrame);
  EXPECT_EQ(res_.BackColor("BBR_StorCheck"), kPassFrame);
  EXPECT_EQ(res_.BackColor("BBR_ElCheck"), kPassFrame);
  EXPECT_EQ(res_.BackColor("BBRShowHelp"), kPassLabel);
}

// Two scopes of colour are kept apart here. A value label takes the verdict of its own row, while
// the requirement labels, the frame and the help box take the verdict of all rows together, so one
// failure turns all of those red.
TEST_F(BBR29FrameTest, AnyFailedRowTurnsItsValueAndTheFrameRed) {
  struct Case {
    int row;
    Single energy, power, u;
  };
  // Each case goes slightly over one limit and leaves the other two rows at passing values, such
  // as 5.6 kW against 5.5 with 60 kWh/m² and a U-value of 0.3.
  const Case cases[] = {
      {0, 75.1f, 3.0f, 0.3f},
      {1, 60.0f, 5.6f, 0.3f},
      {2, 60.0f, 3.0f, 0.41f},
  };
  // All three quantities are written in every round, since the layout and the state are shared and
  // the failure of the round before would otherwise remain.
  for (const Case& c : cases) {
    check_->SpecifikEnergi_ÄrVärde = c.energy;
    SetPower(c.power);
    SetMeanU(c.u);
    v_->FillForm(res_);
    for (int row = 0; row <= 2; ++row) {
      EXPECT_EQ(ValueColour(row), row == c.row ? kRed : kGreen) << c.row << " " << row;
      EXPECT_EQ(res_.BackColor(Demand(row)), kFailLabel) << c.row;
    }
    EXPECT_EQ(res_.BackColor("BBR_Frame"), kFailFrame) << c.row;
    EXPECT_EQ(res_.BackColor("BBR_ElCheck"), kFailFrame) << c.row;
    EXPECT_EQ(res_.BackColor("BBRShowHelp"), kFailLabel) << c.row;
  }
}

TEST_F(BBR29FrameTest, NoRequirementShowsIngetKravAndPasses) {
  check_->Byggnads_Index = 0;
  // 9999 stands for no requirement and is replaced by words in the caption. The energy value of
  // 12000 is above it on purpose: a plain comparison would fail the row, so green shows that the
  // marker is recognised first.
  check_->SpecifikEnergi_Max = 9999.0f;
  check_->Effekt_MaxInstallerad = 9999.0f;
  check_->SpecifikEnergi_ÄrVärde = 12000.0f;
  SetPower(12.0f);
  v_->FillForm(res_);
  EXPECT_EQ(res_.Caption(Demand(0)), "Inget krav");
  EXPECT_EQ(res_.Caption(Demand(1)), "Inget krav");
  EXPECT_EQ(res_.Caption(Simulated(0)), "12000.0");
  EXPECT_EQ(res_.Caption(Simulated(1)), "12.0");
  EXPECT_EQ(ValueColour(0), kGreen);
  EXPECT_EQ(ValueColour(1), kGreen);
  EXPECT_EQ(res_.BackColor("BBR_Frame"), kPassFrame);
  EXPECT_EQ(res_.Caption("BBR_Byggnad"), "Småhus");
}

// The English window names the building type in English, as the printed sheets do.
TEST_F(BBR29FrameTest, TheBuildingTypeIsShownInTheProgramsLanguage) {
  // The language is a program-wide setting, so it is copied here and put back at the end. The loop
  // uses EXPECT and not ASSERT, because an ASSERT that failed would leave the test before the
  // language is restored.
  const std::string before = popt().Language().LanguageName;
  popt().Language().LanguageName = "english";
  const struct {
    Integer index;
    const char* english;
  } cases[] = {{0, "One- or two-dwelling building"}, {1, "Multi-dwelling building"}, {2, "Non-residential premises"}};
  for (const auto& c : cases) {
    check_->Byggnads_Index = c.index;
    v_->FillForm(res_);
    EXPECT_EQ(res_.Caption("BBR_Byggnad"), c.english) << c.index;
  }
  popt().Language().LanguageName = before;
}

// A limit the tables do not hold (a negative marker) gets no verdict: neither colour, no failure.
TEST_F(BBR29FrameTest, AMarkerLimitGetsNoVerdict) {
  check_->SpecifikEnergi_Max = -1400.0f;
  check_->SpecifikEnergi_ÄrVärde = 60.0f;
  v_->FillForm(res_);
  // The marker is shown as it stands, unlike 9999, which becomes text. The value of 60 is above
  // -1400, so a plain comparison would have coloured it red; the frame stays green because the two
  // other rows pass.
  EXPECT_EQ(res_.Caption(Demand(0)), "-1400.0");
  EXPECT_EQ(ValueColour(0), kBlack);
  EXPECT_EQ(res_.BackColor("BBR_Frame"), kPassFrame);
}

// The limits and values are read from the owning check. An object built directly has none, and
// both ways into the form must then raise error 91 and not follow a null pointer.
TEST_F(BBR29FrameTest, WithoutAnOwnerTheFrameRaisesObjectNotSet) {
  BBR29 orphan;
  EXPECT_EQ(ErrorNumberOf([&] { orphan.FillForm(res_); }), 91);
  EXPECT_EQ(ErrorNumberOf([&] { orphan.MoveInForm_Demand(res_, 0); }), 91);
}

// ---- The help box ----------------------------------------------------------------------------

TEST_F(BBR29FrameTest, HelpTextsAndVerdictsByRow) {
  // The flag actual chooses between the value's help text and the requirement's. The power limit
  // of 5.5 and both U-values are not in the table; they come from SetUp.
  struct Case {
    bool actual;
    int index;
    Single energy, energyLimit, power;
    const char* text;
    std::int32_t back;
  };
  // The verdict line is dropped in two cases: a value with no requirement to meet (9999), and a
  // requirement that is a negative marker. The requirement text for 9999 keeps its verdict and
  // prints the number. Without a verdict line the box stays green.
  const Case cases[] = {
      // Equal to the limit meets it, in the help box as in the frame.
      {true, 0, 75.0f, 75.0f, 3.0f, "PE tal är = 75.00 kWh / m²\rUPPFYLLER BBR KRAV!", kGreen},
      {true, 0, 75.5f, 75.0f, 3.0f, "PE tal är = 75.50 kWh / m²\rUPPFYLLER EJ BBR KRAV!", kRed},
      {true, 0, 120.0f, 9999.0f, 3.0f, "PE tal är = 120.00 kWh / m²", kGreen},
      {false, 0, 75.0f, 75.0f, 3.0f, "Max Primärenergital\rfår vara 75.0 kWh / m²\rUPPFYLLER BBR KRAV!", kGreen},
      {false, 0, 80.0f, 75.0f, 3.0f, "Max Primärenergital\rfår vara 75.0 kWh / m²\rUPPFYLLER EJ BBR KRAV!", kRed},
      {false, 0, 120.0f, 9999.0f, 3.0f, "Max Primärenergital\rfår vara 9999.0 kWh / m²\rUPPFYLLER BBR KRAV!", kGreen},
      {false, 0, 60.0f, -1400.0f, 3.0f, "Max Primärenergital\rfår vara -1400.0 kWh / m²", kGreen},
      {true, 1, 60.0f, 75.0f, 0.0f, "Ingen installerad eleffekt\rför uppvärmning!\rUPPFYLLER BBR KRAV!", kGreen},
      {true, 1, 60.0f, 75.0f, 5.5f, "Max effektbehov är 5.50kW\rUPPFYLLER BBR KRAV!", kGreen},
      {true, 1, 60.0f, 75.0f, 6.0f, "Max effektbehov är 6.00kW\rUPPFYLLER EJ BBR KRAV!", kRed},
      {false, 1, 60.0f, 75.0f, 6.0f, "Max installerad effekt\rfår vara 5.50kW\rUPPFYLLER EJ BBR KRAV!", kRed},
      {true, 2, 60.0f, 75.0f, 3.0f, "Byggnadens\rmedel uvärde = 0.300 W/m²,°C\rUPPFYLLER BBR KRAV!", kGreen},
      {false, 2, 60.0f, 75.0f, 3.0f, "Byggnadens medel uvärde\rfår vara max 0.4 W/m²,°C\rUPPFYLLER BBR KRAV!",
       kGreen},
  };
  for (const Case& c : cases) {
    check_->SpecifikEnergi_ÄrVärde = c.energy;
    check_->SpecifikEnergi_Max = c.energyLimit;
    SetPower(c.power);
    if (c.actual) {
      v_->MoveInForm_Actual(res_, static_cast<Integer>(c.index));
    } else {
      v_->MoveInForm_Demand(res_, static_cast<Integer>(c.index));
    }
    // The same box is filled again in every round, so each call has to replace the whole text and
    // both back colours.
    EXPECT_EQ(Help(), c.text);
    EXPECT_EQ(res_.BackColor("BBRShowHelp"), c.back) << c.text;
    EXPECT_EQ(res_.BackColor("BBR_ShowHelp_Text"), c.back) << c.text;
  }
}

TEST_F(BBR29FrameTest, NoPowerRequirementGivesTheValueNoVerdict) {
  // The power row follows the same rule as the energy row: against 9999 the value stands alone
  // with no verdict line, and the box is green.
  check_->Effekt_MaxInstallerad = 9999.0f;
  SetPower(12.0f);
  v_->MoveInForm_Actual(res_, 1);
  EXPECT_EQ(Help(), "Max effektbehov är 12.00kW");
  EXPECT_EQ(res_.BackColor("BBRShowHelp"), kGreen);
}

TEST_F(BBR29FrameTest, TheHelpBoxStandsBesideItsLabelAndFollowsTheHelpSwitch) {
  // Position, left edge and alignment are first set to values the call has to change, so the
  // checks below cannot pass on defaults. The box takes its top from the requirement label of the
  // same row, here 1234.
  res_.LookOf(Demand(1)).top = 1234;
  res_.LookOf("BBRShowHelp").left = 600;
  res_.LookOf("BBR_ShowHelp_Text").alignment = kAlignRight;
  appState().HelpBoxSwitches[1] = true;
  v_->MoveInForm_Demand(res_, 1);
  EXPECT_EQ(res_.LookOf("BBRShowHelp").left, 0);
  EXPECT_EQ(res_.LookOf("BBRShowHelp").top, 1234);
  EXPECT_EQ(res_.LookOf("BBR_ShowHelp_Text").foreColor, 0xFFFFFF);
  EXPECT_EQ(res_.LookOf("BBR_ShowHelp_Text").alignment, kAlignLeft);
  EXPECT_TRUE(res_.Visible("BBRShowHelp"));

  // Switched off: filled all the same, but hidden.
  appState().HelpBoxSwitches[1] = false;
  // The value's help takes its top from the simulated label of its row, not from the requirement
  // label.
  res_.LookOf(Simulated(2)).top = 777;
  v_->MoveInForm_Actual(res_, 2);
  EXPECT_FALSE(res_.Visible("BBRShowHelp"));
  EXPECT_EQ(res_.LookOf("BBRShowHelp").top, 777);
  EXPECT_EQ(Help(), "Byggnadens\rmedel uvärde = 0.300 W/m²,°C\rUPPFYLLER BBR KRAV!");
}

// An index past the rows only places and colours the box; the text stays as it was.
TEST_F(BBR29FrameTest, AnIndexPastTheRowsOnlyOpensTheBox) {
  // 80 against 75 makes the first call turn the box red. The green at the end therefore shows that
  // the later calls set the colour anew.
  check_->SpecifikEnergi_ÄrVärde = 80.0f;
  v_->MoveInForm_Demand(res_, 0);
  const std::string before = Help();
  // The rows end at 2, so index 3 has no label to take a top from, and the 55 written by hand must
  // survive both calls.
  res_.LookOf("BBRShowHelp").top = 55;
  v_->MoveInForm_Demand(res_, 3);
  v_->MoveInForm_Actual(res_, 3);
  EXPECT_EQ(Help(), before);
  EXPECT_EQ(res_.LookOf("BBRShowHelp").top, 55);
  EXPECT_EQ(res_.BackColor("BBRShowHelp"), kGreen);
}

// The result window reaches the project's active version object when the pointer moves.
TEST_F(BBR29FrameTest, TheResultWindowsPointerReachesTheActiveVersion) {
  // This is the project's own check and not check_. Its figures, 70 and 71, differ from the
  // fixture's 75 and 60, so the texts show which of the two the mouse handlers reached. The link
  // from SetUp still applies, which gives version 31 a BBR29 object.
  BBR_Class& project = RegulationCheck();
  project.Version = 31;
  project.SetVersion(31);
  project.SpecifikEnergi_Max = 70.0f;
  project.SpecifikEnergi_ÄrVärde = 71.0f;
  res::BBR_Demand_MouseMove(res_, 0);
  EXPECT_EQ(Help(), "Max Primärenergital\rfår vara 70.0 kWh / m²\rUPPFYLLER EJ BBR KRAV!");
  res::BBR_Simulated_MouseMove(res_, 0);
  EXPECT_EQ(Help(), "PE tal är = 71.00 kWh / m²\rUPPFYLLER EJ BBR KRAV!");
}

}  // namespace bbr29_frame_test
}  // namespace qn7
