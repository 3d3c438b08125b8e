// The power page of the heat supply dialog: the power description worked by hand from the
// unit's limit and COPs, the typed limits and where each window keeps the source limits, the
// two exclusive source switches with what they show, and the older window's power choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "model/hvac/calculate_max_pff_class.h"
#include "dialogs/supply/heat_supply_data_fixture.h"

namespace qn7 {
namespace {

using HeatSupplyPowerTest = test::HeatSupplyDataTest;

// A unit with four distinct corner COPs: 3.0, 3.5, 4.2 and 2.8.
void PowerPageCorners(PrimärEnergiUnits& u, Single a, Single b, Single c, Single d) {
  u.COPBrineHighHeatCircHigh = a;
  u.COPBrineLowHeatCircHigh = b;
  u.COPBrineLowHeatCircLow = c;
  u.COPBrineHighHeatCircLow = d;
}

std::string PowerPageFirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

struct PowerPageCase {
  const char* what;
  bool compressorInput;
  Single limit;
  Single statedCop;
  Single corners[4];
  bool sourceLimited;
  Single winter;
  Single summer;
  const char* caption;
};

TEST_F(HeatSupplyPowerTest, TheDescriptionGivesHeatAndCompressorPowerAtTheBestCop) {
  const PowerPageCase cases[] = {
      // c = max(3, 3.0, 3.5, 4.2, 2.8) = 4.2; Ph = 5 x 4.2 = 21.0.
      {"compressor power",
       true,
       5.0f,
       3.0f,
       {3.0f, 3.5f, 4.2f, 2.8f},
       false,
       0,
       0,
       "Max värmeeffekt 21.0 kW\nKompressoreffekt 5.0 kW vid värmefaktor 4.2"},
      // Pc = 12 / 3 = 4.0; the heat power uses the best COP: 4 x 4.2 = 16.8.
      {"heat power at a COP",
       false,
       12.0f,
       3.0f,
       {3.0f, 3.5f, 4.2f, 2.8f},
       false,
       0,
       0,
       "Max värmeeffekt 16.8 kW\nKompressoreffekt 4.0 kW vid värmefaktor 4.2"},
      // A stated COP of 0 gives no compressor power; the zero source limits are not below 0.
      {"no stated COP",
       false,
       12.0f,
       0.0f,
       {3.0f, 3.5f, 4.2f, 2.8f},
       true,
       0,
       0,
       "Max värmeeffekt 0.0 kW\nKompressoreffekt 0.0 kW vid värmefaktor 4.2"},
      // c = 4: the source's 9 kW need 9 / 3 = 3 kW compressor power and give 12.0 < 20.0.
      {"one source limit below",
       true,
       5.0f,
       3.0f,
       {4.0f, 1.0f, 1.0f, 1.0f},
       true,
       9,
       9,
       "Max värmeeffekt 20.0 kW\nKompressoreffekt 5.0 kW vid värmefaktor 4.0\n"
       "Källan begränsar värmeeffekten året runt till 12.0 kW vid värmefaktor 4.0"},
      // Ph = 2 x 4 = 8.0 is below what the source allows: no line.
      {"one source limit above",
       true,
       2.0f,
       3.0f,
       {4.0f, 1.0f, 1.0f, 1.0f},
       true,
       9,
       9,
       "Max värmeeffekt 8.0 kW\nKompressoreffekt 2.0 kW vid värmefaktor 4.0"},
      // Winter 9 -> 12.0, summer 12 / 3 x 4 = 16.0, both below 20.0.
      {"two seasons below",
       true,
       5.0f,
       3.0f,
       {4.0f, 1.0f, 1.0f, 1.0f},
       true,
       9,
       12,
       "Max värmeeffekt 20.0 kW\nKompressoreffekt 5.0 kW vid värmefaktor 4.0\n"
       "Källan begränsar värmeeffekten vintertid till 12.0 kW vid värmefaktor 4.0\n"
       "Källan begränsar värmeeffekten sommartid till 16.0 kW vid värmefaktor 4.0"},
      // Ph = 3.5 x 4 = 14.0: only the winter line (12.0) is below it.
      {"winter only below",
       true,
       3.5f,
       3.0f,
       {4.0f, 1.0f, 1.0f, 1.0f},
       true,
       9,
       12,
       "Max värmeeffekt 14.0 kW\nKompressoreffekt 3.5 kW vid värmefaktor 4.0\n"
       "Källan begränsar värmeeffekten vintertid till 12.0 kW vid värmefaktor 4.0"},
      // c = 1: no compressor power can be worked out for the source, both lines show 0.0.
      {"COP of one",
       true,
       5.0f,
       0.5f,
       {1.0f, 1.0f, 1.0f, 1.0f},
       true,
       9,
       12,
       "Max värmeeffekt 5.0 kW\nKompressoreffekt 5.0 kW vid värmefaktor 1.0\n"
       "Källan begränsar värmeeffekten vintertid till 0.0 kW vid värmefaktor 1.0\n"
       "Källan begränsar värmeeffekten sommartid till 0.0 kW vid värmefaktor 1.0"},
  };
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel_2, HeatSupplyRole::EnergiTillforsel}) {
    for (const PowerPageCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (role == HeatSupplyRole::EnergiTillforsel ? " (older)" : " (newer)"));
      HeatSupplyDialog& d = Open(role);
      PrimärEnergiUnits& u = Edit();
      u.LimitedPower = c.limit;
      u.LimitedPowerTypeData = c.statedCop;
      PowerPageCorners(u, c.corners[0], c.corners[1], c.corners[2], c.corners[3]);
      // Each window keeps the seasons' source limits in its own fields.
      if (role == HeatSupplyRole::EnergiTillforsel) {
        u.LimetedSourcePowerValue_v = c.winter;
        u.LimetedSourcePowerValue_s = c.summer;
      } else {
        u.LimetedSourceHeatPowerValue_V = c.winter;
        u.LimetedSourceHeatPowerValue_S = c.summer;
      }
      form->At(ControlId("LimetedPowerInputType", c.compressorInput ? 0 : 1)).value = -1;
      form->At("LimetedSourcePower").value = c.sourceLimited ? 1 : 0;
      d.DescribePower();
      EXPECT_EQ(form->Caption("ProdHeat"), c.caption);
      // The description changes nothing in the unit.
      EXPECT_EQ(u.LimitedPower, c.limit);
    }
  }
}

// A heat pump's limit box says which power it limits, as the option beside it is chosen: the
// compressor's, or the heat at the heating factor typed (the catalogue's pumps: 3), which holds
// the compressor to the limit over that factor. Another unit's box stays "Max effekt".
TEST_F(HeatSupplyPowerTest, AHeatPumpsLimitBoxNamesThePowerItLimits) {
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel_2, HeatSupplyRole::EnergiTillforsel}) {
    SCOPED_TRACE(role == HeatSupplyRole::EnergiTillforsel ? "older" : "newer");
    HeatSupplyDialog& d = Open(role);
    PrimärEnergiUnits& u = Edit();
    u.Heater_TypeNr = 2;
    u.LimitedPower = 10.0f;
    form->SetText("LimetedPowerInputTypeData", "3");
    form->At(ControlId("LimetedPowerInputType", 0)).value = -1;
    d.DescribePower();
    EXPECT_EQ(form->Caption("LimetedPowerCap"), "Max kompressoreffekt");
    form->At(ControlId("LimetedPowerInputType", 0)).value = 0;
    form->At(ControlId("LimetedPowerInputType", 1)).value = -1;
    d.DescribePower();
    EXPECT_EQ(form->Caption("LimetedPowerCap"), "Max värmeeffekt vid värmefaktor 3");
    u.Heater_TypeNr = 1;
    d.DescribePower();
    EXPECT_EQ(form->Caption("LimetedPowerCap"), "Max effekt");
  }
}

TEST_F(HeatSupplyPowerTest, TheOlderWindowConvertsTheTypedLimitAndWarnsOnTheSummerLabel) {
  HeatSupplyDialog& d = Open(HeatSupplyRole::EnergiTillforsel);
  // The factor the unit holds, which a run divides the heat limit by. A heating factor the box
  // refuses (its range is above 0 up to 20) the unit never takes: the electric power shown is the
  // one the run holds the compressor to, 12 / 4, never 12 / 0.0001 = 120000 kW.
  Edit().LimitedPowerTypeData = 4.0f;
  struct Case {
    bool compressorInput;
    const char* power;
    const char* cop;
    const char* sort;
  } cases[] = {
      {true, "5", "3", "[kW el] => Värme ca 15.0kW"},      // 3 x 5
      {false, "12", "3", "[kW värme] => El ca 4.0kW"},     // 12 / 3
      {false, "12", "0", "[kW värme] => El ca 3.0kW"},     // refused: 12 / 4
      {false, "12", "-2", "[kW värme] => El ca 3.0kW"},    // refused: 12 / 4
      {false, "12", "20000", "[kW värme] => El ca 3.0kW"}, // refused: 12 / 4
      {false, "12", "6", "[kW värme] => El ca 2.0kW"},     // 12 / 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort);
    form->At(ControlId("LimetedPowerInputType", c.compressorInput ? 0 : 1)).value = -1;
    form->At(ControlId("LimetedPowerInputType", c.compressorInput ? 1 : 0)).value = 0;
    form->SetText("LimetedPower", c.power);
    form->SetText("LimetedPowerInputTypeData", c.cop);
    EXPECT_EQ(form->Caption("LimetedPowerSort"), c.sort);
  }
  // In English the unit and the conversion are English: 12 kW heat at COP 3 take 4 kW electricity.
  popt().Language().LanguageName = "English";
  form->SetText("LimetedPowerInputTypeData", "2");
  form->SetText("LimetedPowerInputTypeData", "3");
  EXPECT_EQ(form->Caption("LimetedPowerSort"), "[kW heat] => electricity about 4.0kW");
  form->At(ControlId("LimetedPowerInputType", 0)).value = -1;
  form->At(ControlId("LimetedPowerInputType", 1)).value = 0;
  form->SetText("LimetedPower", "5");
  EXPECT_EQ(form->Caption("LimetedPowerSort"), "[kW electricity] => heat about 15.0kW");  // 3 x 5
  popt().Language().LanguageName = "svenska";
  // Compressor input P = 2, H = 3: Pc = 6 kW heat, below both typed source powers 9 and 12.
  form->At(ControlId("LimetedPowerInputType", 0)).value = -1;
  form->At(ControlId("LimetedPowerInputType", 1)).value = 0;
  form->At("LimetedSourcePower").value = 1;
  form->SetText("LimetedSourcePowerValue_v", "9");
  form->SetText("LimetedSourcePowerValue_s", "12");
  form->SetText("LimetedPowerInputTypeData", "3");
  form->SetText("LimetedPower", "2");
  EXPECT_EQ(form->Caption(ControlId("Label30", 1)),
            "Sommar   OBS! Dessa effekter är större än värmepumpen kan utnyttja!");
  form->SetText("LimetedPower", "5");  // 15 kW is above the winter 9 kW
  EXPECT_EQ(form->Caption(ControlId("Label30", 1)), "Sommar");
  // None of these texts was typed: the unit keeps its limit.
  EXPECT_EQ(Edit().LimitedPower, 0.0f);
  EXPECT_EQ(Edit().Limited, 0);
  (void)d;
}

TEST_F(HeatSupplyPowerTest, APerTemperatureTableIsDrawnOnThePictureWhileTheSourceIsLimited) {
  HeatSupplyDialog& d = Open(HeatSupplyRole::EnergiTillforsel);
  form->At("PictureCal").visible = false;
  form->At("LimetedSourcePower").value = 1;
  SourcePowerTable().ModeNr = 1;
  d.DescribePower();
  EXPECT_FALSE(Shown("PictureCal"));
  EXPECT_TRUE(host.picture.Ops().empty());
  SourcePowerTable().ModeNr = 2;
  d.DescribePower();
  EXPECT_TRUE(Shown("PictureCal"));
  // The table has no points yet: the drawing is its grid.
  const auto& ops = host.picture.Ops();
  EXPECT_TRUE(
      std::any_of(ops.begin(), ops.end(), [](const CanvasOp& op) { return std::holds_alternative<LineOp>(op); }));
  // A click on the picture draws it again while the source is limited, and not without.
  int changes = 0;
  host.picture.SetOnChanged([&changes] { ++changes; });
  Click("PictureCal");
  EXPECT_GT(changes, 0);
  form->At("LimetedSourcePower").value = 0;
  changes = 0;
  Click("PictureCal");
  EXPECT_EQ(changes, 0);
}

TEST_F(HeatSupplyPowerTest, TypedLimitsReachTheUnitOnlyWhenTheUserTypedThem) {
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel_2, HeatSupplyRole::EnergiTillforsel}) {
    const bool oldRole = role == HeatSupplyRole::EnergiTillforsel;
    SCOPED_TRACE(oldRole ? "older" : "newer");
    Open(role);
    PrimärEnergiUnits& u = Edit();
    PowerPageCorners(u, 4.0f, 1.0f, 1.0f, 1.0f);
    form->At(ControlId("LimetedPowerInputType", 0)).value = -1;
    // Written by the dialog: the description follows, the unit does not.
    form->SetText("LimetedPower", "7");
    EXPECT_EQ(u.LimitedPower, 0.0f);
    EXPECT_EQ(u.Limited, 0);
    EXPECT_FALSE(Marked("LimetedPower"));
    EXPECT_EQ(PowerPageFirstLine(form->Caption("ProdHeat")), "Max värmeeffekt 0.0 kW");
    // Typed with a decimal comma.
    Type("LimetedPower", "12,5");
    EXPECT_EQ(u.LimitedPower, 12.5f);
    EXPECT_EQ(u.Limited, 1);
    EXPECT_TRUE(Marked("LimetedPower"));
    EXPECT_TRUE(dialog->EditsPending);
    EXPECT_EQ(PowerPageFirstLine(form->Caption("ProdHeat")), "Max värmeeffekt 50.0 kW");  // 12.5 x 4
    Type("LimetedPowerInputTypeData", "2,5");
    EXPECT_EQ(u.LimitedPowerTypeData, 2.5f);
    Type("LimetedSourcePowerValue_v", "9");
    Type("LimetedSourcePowerValue_s", "12");
    EXPECT_EQ(oldRole ? u.LimetedSourcePowerValue_v : u.LimetedSourceHeatPowerValue_V, 9.0f);
    EXPECT_EQ(oldRole ? u.LimetedSourcePowerValue_s : u.LimetedSourceHeatPowerValue_S, 12.0f);
    EXPECT_EQ(oldRole ? u.LimetedSourceHeatPowerValue_V : u.LimetedSourcePowerValue_v, 0.0f);
    // The input-type option is stored without a mark.
    ClickBox("LimetedPowerInputType", 1, -1);
    EXPECT_EQ(u.LimitedPowerType, 1);
    EXPECT_FALSE(Marked("LimetedPowerInputType", 1));
    // The exhaust-air boxes store whatever they show, also text the dialog writes.
    form->SetText("AirFlowPart_text", "40");
    form->SetText("ExhaustTempText", "");
    EXPECT_EQ(u.LimetedSourcePower_AirFlowPart, 40.0f);
    EXPECT_EQ(u.LimetedSourcePower_ExhaustTemp, 0.0f);
    EXPECT_FALSE(Marked("AirFlowPart_text"));
  }
}

// The heating factor typed beside "at the heating factor" is a COP of 0 to 20: text that is none
// leaves the unit's own, and storing the unit refuses it by the choice's caption.
TEST_F(HeatSupplyPowerTest, AHeatingFactorThatIsNoCopOfItsRangeIsRefusedAndKeepsTheUnitsOwn) {
  const char* choice = "Ange effekt som värmeeffekt vid värmefaktor";
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel_2, HeatSupplyRole::EnergiTillforsel}) {
    for (const char* text : {"abc", "-1", "20,5", "1e30"}) {
      SCOPED_TRACE(std::string(role == HeatSupplyRole::EnergiTillforsel ? "older " : "newer ") + text);
      Open(role);
      form->SetCaption(ControlId("LimetedPowerInputType", 1), choice);
      Edit().LimitedPowerTypeData = 3.0f;
      Type("LimetedPowerInputTypeData", text);
      EXPECT_EQ(Edit().LimitedPowerTypeData, 3.0f);
      const std::size_t before = boxes.MsgBoxCount();
      dialog->SaveEdits_Click();
      ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
      EXPECT_NE(boxes.Prompts().back().find(choice), std::string::npos) << boxes.Prompts().back();
      EXPECT_EQ(dialog->WorkSystem->Unit(1).LimitedPowerTypeData, 0.0f);
    }
  }
}

// A unit's power limit ("Max effekt", a heat pump's among them) of 0 kW would give no heat at
// all: it is refused as text that is no power, the unit keeps its own limit and storing it
// refuses the box; half a kilowatt is a limit.
TEST_F(HeatSupplyPowerTest, APowerLimitOfNothingOrOfNoPowerIsRefusedAndKeepsTheUnitsOwn) {
  struct Case {
    const char* text;
    bool taken;
    Single stored;
  };
  const Case cases[] = {{"abc", false, 8.0f}, {"", false, 8.0f}, {"-600", false, 8.0f},
                        {"0", false, 8.0f},   {"0,5", true, 0.5f}};
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel_2, HeatSupplyRole::EnergiTillforsel}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(role == HeatSupplyRole::EnergiTillforsel ? "older " : "newer ") + c.text);
      Open(role);
      Edit().LimitedPower = 8.0f;
      form->SetText("LimetedPower", "8");
      Type("LimetedPower", c.text);
      EXPECT_EQ(Edit().LimitedPower, c.stored);
      if (c.taken) continue;
      const std::size_t before = boxes.MsgBoxCount();
      dialog->SaveEdits_Click();
      ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
      EXPECT_NE(boxes.Prompts().back().find("kW"), std::string::npos) << boxes.Prompts().back();
    }
  }
}

TEST_F(HeatSupplyPowerTest, TheTwoSourceSwitchesExcludeEachOtherAndShowTheirOwnRows) {
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel_2, HeatSupplyRole::EnergiTillforsel}) {
    const bool oldRole = role == HeatSupplyRole::EnergiTillforsel;
    SCOPED_TRACE(oldRole ? "older" : "newer");
    Open(role);
    PrimärEnergiUnits& u = Edit();
    const std::vector<std::string> sourceRows = {"LimetedSourcePowerValue_v", "LimetedSourcePowerValue_s", "Label29"};
    const std::vector<std::string> airRows = {"AirFlowLabel",    "ExhaustTempLabel", "AirFlowPart_text",
                                              "ExhaustTempText", "AirFlowSortLabel", "ExhaustTempSortLabel"};
    ClickBox("LimetedSourcePower", kNoIndex, 1);
    EXPECT_EQ(u.LimetedSourcePower, 1);
    EXPECT_TRUE(Marked("LimetedSourcePower"));
    for (const std::string& row : sourceRows) EXPECT_TRUE(Shown(row)) << row;
    EXPECT_TRUE(Shown("Label30", 0));
    EXPECT_TRUE(Shown("Label30", 1));
    if (!oldRole) {
      EXPECT_TRUE(Shown("Command2"));
    }
    for (const std::string& row : airRows) EXPECT_FALSE(Shown(row)) << row;
    EXPECT_TRUE(Shown("ProdHeat"));

    // The exhaust air clears the source limit in the box and in the unit.
    ClickBox("ExaustAirEnergyMax", kNoIndex, 1);
    EXPECT_EQ(u.LimetedPowerOfAir, 1);
    EXPECT_FALSE(Ticked("LimetedSourcePower"));
    EXPECT_EQ(u.LimetedSourcePower, 0);
    for (const std::string& row : sourceRows) EXPECT_FALSE(Shown(row)) << row;
    EXPECT_FALSE(Shown("Label30", 1));
    for (const std::string& row : airRows) EXPECT_TRUE(Shown(row)) << row;
    // The description shows while either switch is ticked.
    EXPECT_TRUE(Shown("ProdHeat"));

    // Clearing a switch hides its own rows and leaves the other switch alone.
    form->At("LimetedSourcePower").value = 0;
    ClickBox("ExaustAirEnergyMax", kNoIndex, 0);
    EXPECT_EQ(u.LimetedPowerOfAir, 0);
    for (const std::string& row : airRows) EXPECT_FALSE(Shown(row)) << row;
    EXPECT_FALSE(Shown("ProdHeat"));
    ClickBox("LimetedSourcePower", kNoIndex, 1);
    ClickBox("LimetedSourcePower", kNoIndex, 0);
    EXPECT_FALSE(Ticked("ExaustAirEnergyMax"));
    for (const std::string& row : sourceRows) EXPECT_FALSE(Shown(row)) << row;
  }
}

TEST_F(HeatSupplyPowerTest, TheOlderPowerChoiceShowsTheControlsOfUnlimitedLimitedAndSolarPower) {
  HeatSupplyDialog& d = Open(HeatSupplyRole::EnergiTillforsel);
  PrimärEnergiUnits& u = Edit();
  u.LimitedPower = 8.0f;
  u.Heater_TypeNr = 2;
  u.LimitedPowerType = 0;
  u.LimitedPowerTypeData = 3.5f;
  u.Heater_Nr = 5;
  u.LimetedSourcePower = 1;
  u.FuelCO2 = 0.25f;

  // By the user: the first entry becomes the unlimited one.
  d.OnEvent("PowerMenyLista", kNoIndex, "GotFocus");
  form->SetListIndex("PowerMenyLista", 0);
  EXPECT_EQ(form->ListIndex("PowerMenyLista"), 1);
  EXPECT_EQ(u.TypeNr, 1);
  EXPECT_TRUE(Marked("PowerMenyLista"));
  EXPECT_EQ(form->Caption("LimetedPowerLabel"), "--      Obegränsad värmeproduktion      --");
  EXPECT_FALSE(Shown("LimetedPower"));
  EXPECT_EQ(form->Text("LimetedPowerInputTypeData"), "1");
  EXPECT_EQ(form->Text("PropertySimple_FuelCO2"), "0.25");

  // A heat pump of a heater without a source limit: the input type, no source controls; the
  // unit keeps its source limit.
  form->SetListIndex("PowerMenyLista", 2);
  EXPECT_EQ(u.TypeNr, 2);
  EXPECT_EQ(form->Text("LimetedPower"), "8");
  EXPECT_TRUE(Shown("LimetedPower"));
  EXPECT_TRUE(Shown("LimetedPowerInputTypeFrame"));
  EXPECT_TRUE(Selected("LimetedPowerInputType", 0));
  EXPECT_EQ(form->Text("LimetedPowerInputTypeData"), "3.5");
  EXPECT_FALSE(Shown("LimetedSourcePower"));
  EXPECT_FALSE(Ticked("LimetedSourcePower"));
  EXPECT_TRUE(Ticked("InputSelector_Check", 0));
  EXPECT_FALSE(Shown("ProdHeat"));
  EXPECT_EQ(u.LimetedSourcePower, 1);
  // Written by the dialog, the limit text does not set the unit's limit.
  EXPECT_EQ(u.Limited, 0);

  // Heater 12 may limit its source.
  u.Heater_Nr = 12;
  form->SetListIndex("PowerMenyLista", 1);
  form->SetListIndex("PowerMenyLista", 2);
  EXPECT_TRUE(Shown("LimetedSourcePower"));
  EXPECT_TRUE(Shown("InputSelector_Check", 1));

  // The solar entry is empty for a unit that is no collector: the user's choice goes back to 1.
  form->SetListIndex("PowerMenyLista", 3);
  EXPECT_EQ(form->ListIndex("PowerMenyLista"), 1);
  EXPECT_FALSE(Shown("Solarcollector"));
  // Set by the dialog, the same entry shows the collector panel with the unit's values.
  d.FocusName = "X";
  u.SolarArea = 12.5f;
  u.UseHorisont = 1;
  u.SolarDirection = 30;
  u.SolarInClin = 40;
  form->SetListIndex("PowerMenyLista", 3);
  EXPECT_TRUE(Shown("Solarcollector"));
  EXPECT_FALSE(Shown("LimetedPower"));
  EXPECT_EQ(form->Caption("LimetedPowerLabel"), "--      Solfångare      --");
  EXPECT_EQ(form->Caption("Solartext"), "Solfångare");
  EXPECT_EQ(form->Text("SolarArea"), "12.5");
  EXPECT_EQ(form->ListIndex("Sheild"), 1);
  EXPECT_EQ(form->Text("RiktningDegree"), "30");
  EXPECT_EQ(form->Text("InclinationDegree"), "40");
  EXPECT_EQ(u.Limited, 1);
  EXPECT_FALSE(Shown("LimetedSourcePower"));
  // Solar cells name themselves.
  u.COPMenyNr = 7;
  form->SetListIndex("PowerMenyLista", 1);
  form->SetListIndex("PowerMenyLista", 3);
  EXPECT_EQ(form->Caption("LimetedPowerLabel"), "--      Solceller      --");
  EXPECT_TRUE(Shown("SellEl"));
}

TEST_F(HeatSupplyPowerTest, AOneEntryPowerListStaysAtItsEntryWithTheUnlimitedDisplay) {
  Open(HeatSupplyRole::EnergiTillforsel);
  form->Clear("PowerMenyLista");
  form->AddItem("PowerMenyLista", "Obegränsad");
  form->At("LimetedPower").visible = true;
  form->SetListIndex("PowerMenyLista", 0);
  EXPECT_EQ(form->ListIndex("PowerMenyLista"), 0);
  EXPECT_FALSE(Shown("LimetedPower"));
  EXPECT_EQ(form->Caption("LimetedPowerLabel"), "--      Obegränsad värmeproduktion      --");
}

TEST_F(HeatSupplyPowerTest, TheNewerWindowLeavesItsPowerMenuToTheHeatPumpPage) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  dialog->OnEvent("PowerMenyLista", kNoIndex, "GotFocus");
  form->SetListIndex("PowerMenyLista", 2);
  // The heat-pump page's menu takes the choice.
  EXPECT_EQ(dialog->FocusName, "PowerMenyLista");
  EXPECT_EQ(Edit().TypeNr, 2);
  EXPECT_TRUE(Marked("PowerMenyLista"));
  EXPECT_EQ(form->Caption("LimetedPowerLabel"), "--      Begränsad värmeproduktion      --");
}

TEST_F(HeatSupplyPowerTest, TheFluidCalculationButtonsOpenTheirWindowThroughTheHost) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  Click("Command2");
  Open(HeatSupplyRole::EnergiTillforsel);
  Click("CalcHeatFromSource");
  EXPECT_EQ(host.fluidWindowShown, 2);
}

}  // namespace
}  // namespace qn7
