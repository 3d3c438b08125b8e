// The collector panel, its capture test and printed page, and the solar-cell use panel of the heat
// supply dialog, in both windows, on a map-backed form with recording pictures and printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/supply/heat_supply_dialog.h"
#include "dialogs/supply/heat_supply_form_fixture.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "support/collector_test_climate.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

class SolarTestHost : public HeatSupplyHost {
 public:
  Canvas* PictureCanvas(const std::string& name) override {
    const auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : it->second.get();
  }
  void ShowCollectorHorizon(bool simplified) override { horizonsShown.push_back(simplified); }

  std::map<std::string, std::unique_ptr<RecordingCanvas>> pictures;
  std::vector<bool> horizonsShown;
};

void AddSolarTestControls(MapFormAccess& form) {
  test::AddHeatSupplyDialogControls(form);
  for (const int i : form.Indices("PriorForSolarCell")) form.At(ControlId("PriorForSolarCell", i)).text = "0";
  for (const int m : form.Indices("Månadsdrift")) form.At(ControlId("Månadsdrift", m)).text = "0";
  for (const char* item : {"Ingen", "Byggnadens", "Egen"}) form.AddItem("Sheild", item);
  for (int p = 0; p <= 16; ++p) form.AddItem("HeaterType", "heater " + std::to_string(p));
}

// A horizontal collector of 10 m2 with the capture table's test values (detail rows: diffuse
// 0.5, direct 0.25, medium 40 degC, loss 0.6, mass 2) at 16 degC in classes 10 and 11 with 1500
// and 2000 hours. Its power in W, as that test works it out (the cover passes 0.967 of the
// direct):
//   everything on it:  (96 x 0.967 + 48) x 10                                     = 1408.32
//   captured:          96 x 0.967 x 0.25 x 10 + 48 x 0.5 x 10                      = 472.08
//   net:               472.08 - 10 x 0.6 x (40 - 16) x 10 / 24 - (40 - 16) x 2 / 24 = 410.08
// so: peak 1408 W -> "141" W/m2 and "1.4" kW; "47"; 41.0 -> "41"; radiation over class 10 only
// 1408.32 x 1500 Wh / 10 m2 -> "211" kWh/m2; 472.08 x 3500 -> "165"; 410.08 x 3500 = 1 435 280 Wh
// -> "144" kWh/m2 and "1.4" MWh. Without a heat demand the building takes nothing: "0.0", "0.0000".
class HeatSupplySolar : public test::StateTest, public ::testing::WithParamInterface<HeatSupplyRole> {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    test::SetUpCollectorTestClimate();

    for (const char* name : {"Picture2", "Picture3", "MontUsage_Picture"})
      host.pictures[name] = std::make_unique<RecordingCanvas>(1600, 1400);
    AddSolarTestControls(form);
    dialog = std::make_unique<HeatSupplyDialog>(GetParam(), form, host);
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      dialog->OnEvent(name, index, event);
    });

    dialog->WorkSystem = std::make_unique<Primärenergi>();
    test::AddSupplyUnit(*dialog->WorkSystem, 1).Name = "Panna";
    test::AddSupplyUnit(*dialog->WorkSystem, 10).Name = "Solfångare";
    test::AddSupplyUnit(*dialog->WorkSystem, 14).Name = "Solceller";
    for (const char* name : {"Panna", "Solfångare", "Solceller"}) form.AddItem("SelectSystem", name);
    dialog->EditUnit = std::make_unique<PrimärEnergiUnits>();
    dialog->EditUnit->Heater_Nr = 14;
    dialog->SelectedUnitNr = 3;

    // The panel as the unit shows it; written by the dialog, so nothing is stored.
    form.SetText("SolarArea", "10");
    form.SetText("RiktningDegree", "0");
    form.SetText("InclinationDegree", "0");
    const char* rows[] = {"-20", "0.5", "0.25", "40", "0.6", "2", "0", "0", "1"};
    for (int r = 1; r <= 9; ++r) form.SetText(ControlId("DetailDataText", r), rows[r - 1]);
    form.SetListIndex("HeaterType", 11);
    form.SetListIndex("Sheild", 0);
    boxes.Clear();
  }
  void TearDown() override {
    resultOutputLinks() = {};
    solarFactorForDirectionHook() = nullptr;
    StateTest::TearDown();
  }

  // The user types into a box: it gets the focus, then its text changes.
  void Type(const char* box, const std::string& text, int index = kNoIndex) {
    dialog->OnEvent(box, index, "GotFocus");
    form.SetText(ControlId(box, index), text);
  }
  // The user clicks a check box: its value changes, MouseUp comes before the Click.
  void Tick(int row, bool on) {
    form.SetValue(ControlId("Solarcell", row), on ? 1 : 0);
    dialog->OnEvent("Solarcell", row, "MouseUp");
  }
  std::string Res(int i) const { return form.Caption(ControlId("TestRes", i)); }
  PrimärEnergiUnits& Edit() { return *dialog->EditUnit; }
  const CanvasPage& Drawn(const char* picture) { return host.pictures[picture]->Page(); }

  ScriptedMessageBoxes boxes;
  MapFormAccess form{"EnergiTillforsel_2"};
  SolarTestHost host;
  std::unique_ptr<HeatSupplyDialog> dialog;
};

INSTANTIATE_TEST_SUITE_P(BothWindows, HeatSupplySolar,
                         ::testing::Values(HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2));

// ---- Collector panel ------------------------------------------------------------------------

TEST_P(HeatSupplySolar, TypedAnglesInTheirRangesAreStoredRoundedAndOthersLeaveTheUnitItsAngle) {
  struct Case {
    const char* box;
    const char* typed;
    Integer direction;
    Integer tilt;
  };
  // Defaults of a new unit: direction 15, tilt 45. Halves go to the even number. A tilt runs from
  // the horizontal 0 to the vertical 90, a direction either way round from south, -360 to 360.
  const Case cases[] = {
      {"InclinationDegree", "200", 15, 45}, {"InclinationDegree", "100", 15, 45},
      {"InclinationDegree", "-5", 15, 45},  {"InclinationDegree", "90", 15, 90},
      {"InclinationDegree", "0", 15, 0},    {"InclinationDegree", "44.5", 15, 44},
      {"InclinationDegree", "45,5", 15, 46}, {"RiktningDegree", "370", 15, 45},
      {"RiktningDegree", "350", 350, 45},   {"RiktningDegree", "-90", -90, 45},
  };
  for (const Case& c : cases) {
    Edit().SolarDirection = 15;
    Edit().SolarInClin = 45;
    dialog->EditsPending = false;
    Type(c.box, c.typed);
    EXPECT_EQ(Edit().SolarDirection, c.direction) << c.box << " " << c.typed;
    EXPECT_EQ(Edit().SolarInClin, c.tilt) << c.box << " " << c.typed;
    EXPECT_EQ(form.Text(c.box), c.typed) << "the box keeps what was typed";
    EXPECT_TRUE(dialog->EditsPending) << c.typed;
  }
  // The plan view reads the typed direction: -90 is east (270), its back west.
  EXPECT_EQ(form.Caption("FrontT"), "Öster");
  EXPECT_EQ(form.Caption("BackT"), "Väster");
  Type("RiktningDegree", "370");  // 10 degrees: south, drawn though the unit does not take it
  EXPECT_EQ(form.Caption("FrontT"), "Söder");
  EXPECT_EQ(form.Caption("BackT"), "Norr");
}

TEST_P(HeatSupplySolar, TextsWrittenByTheDialogRedrawTheViewsButStoreNothing) {
  host.pictures["Picture2"]->Cls();
  host.pictures["Picture3"]->Cls();
  dialog->FocusName = "SolarArea";
  form.SetText("RiktningDegree", "-90");
  form.SetText("InclinationDegree", "200");
  EXPECT_EQ(Edit().SolarDirection, 15);
  EXPECT_EQ(Edit().SolarInClin, 45);
  EXPECT_FALSE(dialog->EditsPending);
  EXPECT_EQ(form.Caption("FrontT"), "Öster");
  EXPECT_FALSE(Drawn("Picture2").ops.empty());
  EXPECT_FALSE(Drawn("Picture3").ops.empty());
}

// An angle outside its range leaves the unit its angle without a word while it is typed (a half
// typed "1e30" passes through "1" and "1e3"); the printout, like the OK, refuses it by the
// box's name, its range and its unit, never by the machine integer's range.
TEST_P(HeatSupplySolar, AnAngleOutsideItsRangeIsRefusedByTheFieldsRangeAndUnit) {
  const struct {
    const char* box;
    const char* typed;
    const char* message;
  } cases[] = {
      {"RiktningDegree", "1e30", "Riktning [grader]:\n1e30 ligger utanför det tillåtna.\nTillåtet: från -360 till 360 °."},
      {"InclinationDegree", "100", "Höjdvinkel [grader]:\n100 ligger utanför det tillåtna.\nTillåtet: från 0 till 90 °."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    boxes.Clear();
    dialog->FocusName.clear();
    form.SetText("RiktningDegree", "15");
    form.SetText("InclinationDegree", "45");
    const std::string shown = Res(0);
    Type(c.box, c.typed);
    EXPECT_EQ(Edit().SolarDirection, 15);
    EXPECT_EQ(Edit().SolarInClin, 45);
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);
    // The figures stay as the last test left them.
    EXPECT_EQ(Res(0), shown);
    dialog->PrinSolar_Click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes.Prompts()[0].rfind(c.message, 0), 0u) << boxes.Prompts()[0];
    EXPECT_EQ(boxes.Prompts()[0].find("32767"), std::string::npos);
  }
}

TEST_P(HeatSupplySolar, TheShadingChoiceShowsItsButtonOnlyForTheCollectorsOwnHorizon) {
  for (int choice : {2, 0, 2, 1}) {
    form.SetListIndex("Sheild", choice);
    EXPECT_EQ(Edit().UseHorisont, choice);
    EXPECT_EQ(form.Visible("SheildSet"), choice == 2) << choice;
  }
  // Before the dialog has finished loading a choice marks nothing; afterwards it does.
  EXPECT_FALSE(dialog->EditsPending);
  dialog->DialogReady = true;
  form.SetListIndex("Sheild", 0);
  EXPECT_TRUE(dialog->EditsPending);

  CollectorHorizon().WorkingMode = 1;
  dialog->OnEvent("SheildSet", kNoIndex, "Click");
  CollectorHorizon().WorkingMode = 0;
  dialog->OnEvent("SheildSet", kNoIndex, "Click");
  EXPECT_EQ(host.horizonsShown, (std::vector<bool>{true, false}));
}

// ---- Capture test ---------------------------------------------------------------------------

TEST_P(HeatSupplySolar, TheCaptureTestShowsTheYearFiguresOrTheCellsOwnForTheSolarCellType) {
  dialog->TestSolarcolectorkn_Click();
  const char* year[] = {"141", "1.4", "47", "41", "211", "165", "144", "1.4", "0.0", "0.0000"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Res(i), year[i]) << i;
  EXPECT_EQ(form.Caption(ControlId("TestResLabel", 7)), "Som ovan för hela solfångaren");

  // Heater list place 15 is the solar cells: their own production, four rows put away.
  form.SetListIndex("HeaterType", 15);
  for (int i = 0; i < 10; ++i) form.SetCaption(ControlId("TestRes", i), "old");
  dialog->OnEvent("TestSolarcolectorkn", kNoIndex, "Click");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Res(i), year[i]) << i;
  EXPECT_EQ(Res(8), "old");
  // Text 2998, worded as the solar-radiation window's ratio column needs it.
  EXPECT_EQ(form.Caption(ControlId("TestResLabel", 7)), "Förhålland");
  for (int row = 0; row < 10; ++row) {
    const bool kept = row != 3 && row != 6 && row != 8 && row != 9;
    for (const char* part : {"TestResLabel", "TestRes", "TestResSort"})
      EXPECT_EQ(form.Visible(ControlId(part, row)), kept) << part << row;
  }
  // Another type brings them back at the next test.
  form.SetListIndex("HeaterType", 11);
  dialog->TestSolarcolectorkn_Click();
  EXPECT_TRUE(form.Visible(ControlId("TestRes", 9)));
  EXPECT_EQ(Res(9), "0.0000");
}

TEST_P(HeatSupplySolar, TypingTheAreaStoresItAndTestsAgainWithoutAnAreaThePerAreaRowsAreDashes) {
  Type("SolarArea", "20");
  EXPECT_EQ(Edit().SolarArea, 20.0f);
  EXPECT_TRUE(dialog->EditsPending);
  EXPECT_EQ(Res(0), "141");  // 2817 W over 20 m2
  EXPECT_EQ(Res(1), "2.8");  // (96 x 0.967 + 48) x 20 = 2816.64 W

  Type("SolarArea", "0");
  for (int i : {0, 2, 3, 4, 5, 6, 8}) EXPECT_EQ(Res(i), "-") << i;
  EXPECT_EQ(Res(1), "0.0");
  EXPECT_EQ(Res(7), "0.0");
  // The test worked on a scratch unit: the edited unit keeps its own collector values.
  EXPECT_EQ(Edit().SolarUValue, 0.0f);
  EXPECT_EQ(Edit().Heater_TypeNr, 1);
}

// ---- Printed page -----------------------------------------------------------------------------

struct SolarPrintCalls {
  std::vector<std::string> titles;
  std::vector<Long> colours;
};

void InstallSolarPrinting(SolarPrintCalls& calls) {
  ResultOutputLinks& links = resultOutputLinks();
  links.PreparePrinter = [&calls](Integer, Long frame, Integer, Long page) {
    calls.colours = {frame, page};
    CurrentPrinter().SetScaleMode(scale_mode::Centimetres);
  };
  links.PrintBlankett = [&calls](const std::string& title, Integer page, const std::string& sub, Integer) {
    calls.titles.push_back(title + "|" + std::to_string(page) + "|" + sub);
  };
}

std::vector<const PictureOp*> SolarPicturesOf(const CanvasPage& page) {
  std::vector<const PictureOp*> out;
  for (const CanvasOp& op : page.ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) out.push_back(p);
  return out;
}

std::vector<std::string> SolarTextsOf(const CanvasPage& page) {
  std::vector<std::string> out;
  for (const CanvasOp& op : page.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
  return out;
}

bool SolarHolds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_P(HeatSupplySolar, ThePrintButtonWaitsForThePrintingServices) {
  dialog->UpdateSolarPrintButton();
  EXPECT_FALSE(form.Enabled("PrinSolar"));
  EXPECT_EQ(form.ToolTipText("PrinSolar"), "Inte tillgängligt ännu");
  dialog->PrinSolar_Click();
  EXPECT_TRUE(dynamic_cast<RecordingPrinter&>(CurrentPrinter()).Documents().empty());

  SolarPrintCalls calls;
  InstallSolarPrinting(calls);
  dialog->TestSolarcolectorkn_Click();
  EXPECT_TRUE(form.Enabled("PrinSolar"));
  EXPECT_EQ(form.ToolTipText("PrinSolar"), "");
}

TEST_P(HeatSupplySolar, ThePageHoldsTheCollectorPanelWithItsViewsOverIt) {
  SolarPrintCalls calls;
  InstallSolarPrinting(calls);
  Edit().Name = "Taket";
  form.SetListIndex("HeaterType", 15);  // the printout shows the year figures whatever the type
  dialog->SelectedUnitNr = 2;
  dialog->OnEvent("PrinSolar", kNoIndex, "Click");

  EXPECT_EQ(calls.colours, (std::vector<Long>{0xE0E0E0, 0xFFFFFF}));
  EXPECT_EQ(calls.titles, (std::vector<std::string>{"Solfångare|1|"}));
  const auto& documents = dynamic_cast<RecordingPrinter&>(CurrentPrinter()).Documents();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  const std::vector<const PictureOp*> pictures = SolarPicturesOf(documents[0].pages[0]);
  ASSERT_EQ(pictures.size(), 3u);
  // 1.6 cm = 907.09 twips, 5 cm = 2834.65 twips; the views 360 and 3120 twips right of the
  // panel's edge and 4920 below its top.
  EXPECT_NEAR(pictures[0]->at.x, 907.09, 0.01);
  EXPECT_NEAR(pictures[0]->at.y, 2834.65, 0.01);
  EXPECT_NEAR(pictures[1]->at.x, 1267.09, 0.01);
  EXPECT_NEAR(pictures[1]->at.y, 7754.65, 0.01);
  EXPECT_NEAR(pictures[2]->at.x, 4027.09, 0.01);
  EXPECT_NEAR(pictures[2]->at.y, 7754.65, 0.01);

  ASSERT_TRUE(pictures[0]->picture && pictures[0]->picture->drawing);
  const std::vector<std::string> panel = SolarTextsOf(*pictures[0]->picture->drawing);
  for (const char* text : {"Solfångare Taket", "Enhet nr 2", "Ingen horisontavskärmning", "141", "144", "0.0000",
                           "Som ovan för hela solfångaren", "[kWh/m²]"})
    EXPECT_TRUE(SolarHolds(panel, text)) << text;
  const std::vector<std::string> plan = SolarTextsOf(*pictures[1]->picture->drawing);
  EXPECT_TRUE(SolarHolds(plan, "Norr"));
  EXPECT_TRUE(SolarHolds(plan, "Söder"));
}

TEST_P(HeatSupplySolar, ThePrintingServicePlacesThePicturesInCentimetres) {
  SolarPrintCalls calls;
  InstallSolarPrinting(calls);
  std::vector<std::vector<double>> placed;
  resultOutputLinks().PrintPictureBox = [&placed](const Picture&, double x, double y, Integer a, Integer b, Integer c) {
    placed.push_back({x, y, static_cast<double>(a), static_cast<double>(b), static_cast<double>(c)});
  };
  dialog->PrinSolar_Click();
  ASSERT_EQ(placed.size(), 3u);
  // 566.929 twips a centimetre: the plan view 360 / 566.929 = 0.635 cm right of the panel's
  // 1.6 cm, the side view 3120 / 566.929 = 5.5033 cm; both 4920 / 566.929 = 8.6783 cm below its 5 cm.
  const std::vector<std::vector<double>> expected = {
      {1.6, 5.0, 1, 0, 0}, {2.235, 13.6783, 1, 0, 0}, {7.1033, 13.6783, 1, 0, 0}};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(placed[i][k], expected[i][k], 0.001) << i << " " << k;
}

TEST_P(HeatSupplySolar, AFailedPrintoutIsAbandonedAndReported) {
  SolarPrintCalls calls;
  InstallSolarPrinting(calls);
  resultOutputLinks().PrintBlankett = [](const std::string&, Integer, const std::string&, Integer) {
    throw std::runtime_error("inget papper");
  };
  dialog->PrinSolar_Click();
  EXPECT_TRUE(dynamic_cast<RecordingPrinter&>(CurrentPrinter()).Documents().empty());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Utskriften kunde inte göras: inget papper");
}

// ---- Solar-cell use -------------------------------------------------------------------------

std::string SolarPriorityText(const MapFormAccess& form, int row) { return form.Text(ControlId("PriorForSolarCell", row)); }
bool SolarTicked(const MapFormAccess& form, int row) { return form.Value(ControlId("Solarcell", row)) != 0; }

TEST_P(HeatSupplySolar, FillingThePanelShowsTheUnitAndStoresNothing) {
  PrimärEnergiUnits& u = Edit();
  // A new unit's heat priorities are 2 for every unit.
  u.Solceller_UseForRad(0) = 6;
  u.Solceller_UseForRad(1) = 4;
  dialog->SetAllSolar();

  EXPECT_TRUE(SolarTicked(form, 0));   // a new unit may export ...
  EXPECT_FALSE(SolarTicked(form, 1));  // ... but not accumulate
  // New unit: property uses 1, user uses 3, cooling and fans 1.
  const std::map<int, std::string> shown = {{2, "1"}, {3, "3"}, {4, "1"}, {5, "3"}, {6, "1"}, {7, "3"},
                                            {8, "6"}, {9, "2"}, {10, "2"}, {11, "1"}, {12, "1"}, {13, "1"}};
  for (const auto& [row, text] : shown) {
    EXPECT_EQ(SolarPriorityText(form, row), text) << row;
    EXPECT_EQ(SolarTicked(form, row), text != "0") << row;
  }
  ASSERT_EQ(form.ListCount("SolarUse"), 4);
  EXPECT_EQ(form.List("SolarUse", 0), "Använd dessa värden för alla eldrivna värmeenheter");
  EXPECT_EQ(form.List("SolarUse", 2), "Använd dessa värden för enhet 2 - Solfångare");
  EXPECT_EQ(form.ListIndex("SolarUse"), 0);
  EXPECT_EQ(form.Caption("WarnSel"), "Sätt värden för alla uppvärmningsenheter");
  EXPECT_TRUE(form.Visible("SolarCells"));
  EXPECT_TRUE(dialog->SolarLoaded);
  // Unit 1 keeps its own radiator priority, the new unit its export and accumulation flags.
  EXPECT_EQ(u.Solceller_UseForRad(1), 4);
  EXPECT_EQ(u.Solceller_Export, 1);
  EXPECT_EQ(u.Solceller_YearAcumulate, 0);
  EXPECT_FALSE(dialog->EditsPending);

  u.Heater_Nr = 1;
  dialog->SetAllSolar();
  EXPECT_FALSE(form.Visible("SolarCells"));
}

// A box is ticked exactly when the priority stored for it is above 0: tick and store read the
// same number, the leading one rounded half to even.
TEST_P(HeatSupplySolar, ATypedPriorityTicksItsBoxExactlyWhenTheStoredPriorityIsAboveZero) {
  dialog->SetAllSolar();
  struct Case {
    const char* typed;
    bool ticked;
    Integer stored;
  };
  const Case cases[] = {{"3", true, 3},   {"0", false, 0},  {"0.4", false, 0}, {"0.6", true, 1},
                        {"2.5", true, 2}, {"3.5", true, 4}, {"-1", false, -1}, {"abc", false, 0},
                        {" 7 kW", true, 7}};
  for (const Case& c : cases) {
    Type("PriorForSolarCell", c.typed, 2);
    EXPECT_EQ(SolarTicked(form, 2), c.ticked) << c.typed;
    EXPECT_EQ(Edit().Solceller_UseForLight_B, c.stored) << c.typed;
  }
  EXPECT_TRUE(dialog->EditsPending);
  EXPECT_EQ(dialog->EditUnitNr, 3);
  // Storing leaves the export and accumulation flags as they are.
  EXPECT_EQ(Edit().Solceller_Export, 1);
  EXPECT_EQ(Edit().Solceller_YearAcumulate, 0);
}

TEST_P(HeatSupplySolar, TickingAUseWritesItsPriorityAndTheExportBoxCarriesTheAccumulation) {
  dialog->SetAllSolar();
  const Integer stored = dialog->WorkSystem->Solceller_Export();
  Tick(5, false);
  EXPECT_EQ(SolarPriorityText(form, 5), "0");
  EXPECT_EQ(Edit().Solceller_UseForAux_U, 0);
  Tick(5, true);
  EXPECT_EQ(SolarPriorityText(form, 5), "1");
  EXPECT_EQ(Edit().Solceller_UseForAux_U, 1);
  EXPECT_TRUE(dialog->EditsPending);

  Tick(0, false);
  EXPECT_EQ(Edit().Solceller_Export, 0);
  EXPECT_EQ(Edit().Solceller_YearAcumulate, 0);
  // The working copy's choice is its stored solar-cell unit's, not the panel's until stored.
  EXPECT_EQ(dialog->WorkSystem->Solceller_Export(), stored);
  Tick(0, true);
  EXPECT_EQ(Edit().Solceller_Export, 1);
  EXPECT_EQ(Edit().Solceller_YearAcumulate, 1);
}

TEST_P(HeatSupplySolar, HeatPrioritiesGoToTheChosenUnitOnlyOrToAllUnits) {
  PrimärEnergiUnits& u = Edit();
  u.Solceller_UseAllHeater = 0;
  u.Solceller_UseForVent(1) = 5;
  // Of the choice only "all or not" is kept: the panel opens on unit 1.
  dialog->SetAllSolar();
  EXPECT_EQ(form.ListIndex("SolarUse"), 1);
  EXPECT_EQ(SolarPriorityText(form, 9), "5");
  EXPECT_EQ(form.Caption("WarnSel"), "Sätt värden för alla enskilda uppvärmningsenheter ('alla' värden gäller ej)");

  form.SetListIndex("SolarUse", 2);
  Type("PriorForSolarCell", "8", 9);
  EXPECT_EQ(u.Solceller_UseForVent(2), 8);
  EXPECT_EQ(u.Solceller_UseForVent(1), 5);
  EXPECT_EQ(u.Solceller_UseForVent(0), 2);
  EXPECT_EQ(u.Solceller_UseAllHeater, 0);

  // The values for all units overwrite every unit's own.
  form.SetListIndex("SolarUse", 0);
  Type("PriorForSolarCell", "7", 8);
  for (Integer k = 0; k <= 3; ++k) {
    EXPECT_EQ(u.Solceller_UseForRad(k), 7) << k;
    EXPECT_EQ(u.Solceller_UseForVent(k), 2) << k;
  }
  EXPECT_EQ(u.Solceller_UseAllHeater, 1);
  dialog->SetAllSolar();
  EXPECT_EQ(form.ListIndex("SolarUse"), 0);
}

TEST_P(HeatSupplySolar, APriorityBeyondSixteenBitsStoresNothing) {
  dialog->SetAllSolar();
  Type("PriorForSolarCell", "70000", 4);
  EXPECT_EQ(Edit().Solceller_UseForAux_B, 1);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Talet ryms inte. Skriv ett heltal från -32768 till 32767.");
}

}  // namespace
}  // namespace qn7
