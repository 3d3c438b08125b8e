// The print-selection window on a map form after a real run of the office type building: the
// page total of each choice, the set-up of its captions and run choosers, the printout scale,
// and the print job's documents, pages, restored values and error answers.
#include "dialogs/printing/print_view.h"

#include <array>
#include <filesystem>
#include <set>
#include <utility>
#include <variant>

#include "dialogs/printing/pre_print_form.h"
#include "dialogs/printing/print_view2.h"
#include "export/input_export_output.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/envelope/um_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/arch_print.h"
#include "printing/diagram_routines.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/diagrams/install_diagram_routines.h"
#include "printing/extra_el_print.h"
#include "printing/print_cells.h"
#include "printing/print_job.h"
#include "printing/printer_preparation.h"
#include "printing/printing_links.h"
#include "printing/printout_fixture.h"
#include "printing/print_target.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/heat_supply_units.h"
#include "support/two_stored_runs.h"
#include "support/source_tree_language.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

class PrintViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(office_.loaded());
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    InstallDiagramRoutines();
    InstallPrintingLinks();
    SetPrinterList({{"Testskrivare"}, "Testskrivare"});
    auto owned = std::make_unique<RecordingPrinter>();
    printer_ = owned.get();
    SetCurrentPrinter(std::move(owned));
    ResetPrintState();
  }
  void TearDown() override {
    diagramRoutineHooks() = hooks_;
    printSelectionPages() = pages_;
    SetCurrentPrinter(nullptr);
    SetPrinterListProvider(nullptr);
    ResetPrintState();
  }
  // A fresh window: loaded, activated, its changes routed to the logic.
  MapFormLayout& Open() {
    form_ = MakePrintViewForm();
    MapFormLayout* f = form_.get();
    f->SetEventHandler([this, f](const std::string& n, int i, const std::string& e) { view_.OnEvent(*f, n, i, e); });
    view_.Unload = [this] { ++unloads_; };
    view_.Form_Load(*f);
    return *f;
  }
  static void Tick(FormAccess& f, const char* name, int i, bool on = true) { f.SetValue(ControlId(name, i), on ? 1 : 0); }
  static std::string S(Integer n) { return popt().Language().Strings(n); }
  size_t PagesPrinted() const {
    size_t pages = 0;
    for (const CanvasDocument& d : printer_->Documents()) pages += d.pages.size();
    return pages;
  }

  test::StartedProgram office_{"Kontor.QN7"};
  DiagramRoutineHooks hooks_ = diagramRoutineHooks();
  PrintSelectionPages pages_ = printSelectionPages();
  ScriptedMessageBoxes boxes;
  RecordingPrinter* printer_ = nullptr;
  std::unique_ptr<MapFormLayout> form_;
  PrintView view_;
  int unloads_ = 0;
};

// Each choice adds the pages its printout gives; the cases of the count, worked out from the
// model's own figures: users 0 give no extra-electricity page with Auto ticked and one without.
TEST_F(PrintViewTest, ThePageTotalCountsEveryChoiceAsItsPrintoutWouldGiveIt) {
  Bv().Bv_Antal_ExtraEl = 0;
  Bv().EffDim.Fixed = 0;
  MapFormLayout& f = Open();
  EXPECT_EQ(f.Caption("ToBeWr"), "0");
  EXPECT_FALSE(f.Enabled("Ok_button"));

  struct Case {
    const char* what;
    std::function<void(FormAccess&)> choose;
    const char* total;
  };
  const Case cases[] = {
      {"diagram boxes 0, 5 and 13", [](FormAccess& g) { Tick(g, "DurationCheck", 0), Tick(g, "DurationCheck", 5), Tick(g, "DurationCheck", 13); }, "3"},
      {"extra electricity, Auto ticked, no users", [](FormAccess& g) { Tick(g, "Qption", 3); }, "0"},
      {"extra electricity, Auto cleared, no users", [](FormAccess& g) { Tick(g, "AutoPrint", 3, false), Tick(g, "Qption", 3); }, "1"},
      {"sheet 5 adds nothing", [](FormAccess& g) { Tick(g, "Qption", 5); }, "0"},
      {"dimensioning, Auto ticked, not locked", [](FormAccess& g) { Tick(g, "Qption", 8); }, "0"},
      // Unlocked, the dimensioning section prints nothing, Auto or not.
      {"dimensioning, Auto cleared, not locked", [](FormAccess& g) { Tick(g, "AutoPrint", 8, false), Tick(g, "Qption", 8); }, "0"},
      // The bridge groups, as many as they are, print on the one page of the U-value summary.
      {"three bridge groups, Auto ticked",
       [](FormAccess& g) {
         Um().SetLength_Bridge_Nr(3);
         Tick(g, "Qption", 14);
       },
       "1"},
      {"no bridge groups, Auto ticked", [](FormAccess& g) { Um().SetLength_Bridge_Nr(0), Tick(g, "Qption", 14); }, "0"},
      {"no bridge groups, Auto cleared", [](FormAccess& g) { Tick(g, "AutoPrint", 14, false), Tick(g, "Qption", 14); }, "1"},
      // Sheet 11 prints its frame alone, sheet 15 nothing.
      {"simplified graphic input", [](FormAccess& g) { Tick(g, "Qption", 11); }, "1"},
      {"complete graphic input", [](FormAccess& g) { Tick(g, "Qption", 15); }, "0"},
      {"construction and energy distribution", [](FormAccess& g) { Tick(g, "Qption", 0), Tick(g, "Qption", 16); }, "2"},
      {"collectors' horizon entered, no unit uses it",
       [](FormAccess& g) {
         CollectorHorizon().EditData = 1;
         Tick(g, "Qption", 22);
       },
       "0"},
      {"result table 0 with one stored run", [](FormAccess& g) { Tick(g, "Qption", 4); }, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapFormLayout& g = Open();
    c.choose(g);
    EXPECT_EQ(g.Caption("ToBeWr"), c.total);
    EXPECT_EQ(g.Text("totpage"), c.total);
    EXPECT_EQ(g.Enabled("Ok_button"), std::string(c.total) != "0");
  }

  // 75 users print Int(75 / 70) + 1 = 2 pages, with Auto ticked or not.
  Bv().Bv_Antal_ExtraEl = 75;
  ASSERT_EQ(ExtraElPageCount(), 2);
  MapFormLayout& g = Open();
  Tick(g, "Qption", 3);
  EXPECT_EQ(g.Caption("ToBeWr"), "2");

  // Ventilation losses: one page for equal user days, two when the second day's fans differ.
  runTables().Bl_TwoUserDays = true;
  BvInput& bv = Bv();
  for (int i = 1; i <= 5; ++i)
    for (int k = 1; k <= 4; ++k) bv.Bv_Details(2, i, k) = bv.Bv_Details(1, i, k);
  bv.Bv_SupplyAirTemp_low[2] = bv.Bv_SupplyAirTemp_low[1];
  bv.Bv_InAirProtected[2] = bv.Bv_InAirProtected[1];
  bv.Bv_Verkningsgrad[2] = bv.Bv_Verkningsgrad[1];
  bv.Bv_Systemval[2] = bv.Bv_Systemval[1];
  for (const auto& [fans, total] : {std::pair{0, "1"}, std::pair{1, "2"}}) {
    Bv().Bv_Fantal[2] = Bv().Bv_Fantal[1] + static_cast<Single>(fans);
    MapFormLayout& h = Open();
    Tick(h, "Qption", 20);
    EXPECT_EQ(h.Caption("ToBeWr"), total) << fans;
  }
}

// Three stored runs in presentation mode 1: the choosers list all runs, the named ones by name
// and the unnamed by "Bar no:" and its number; on all runs a table counts 3 pages, on one run 1.
// In mode 3 the choosers stay hidden and the stored choices go back to 0.
TEST_F(PrintViewTest, TheRunChoosersOfferTheStoredRunsAndATableCountsItsRuns) {
  ProgramSettings& ps = popt();
  ps.StaplesPropNrOfCol = 3;
  ps.Precentation_Mode_G = 1;
  ResultBars().SetStaplename(1, "Bas");
  ResultBars().SetStaplename(2, "  ");
  ResultBars().SetStaplename(3, "Tilläggsisolering");
  ps.StaplesprintX(1) = 2;
  ps.StaplesprintX(2) = 7;  // beyond the runs there are
  MapFormLayout& f = Open();
  ASSERT_TRUE(f.Visible(ControlId("SelectUnit", 0)));
  ASSERT_EQ(f.ListCount(ControlId("SelectUnit", 0)), 4);
  EXPECT_EQ(f.List(ControlId("SelectUnit", 0), 0), S(3622));
  EXPECT_EQ(f.List(ControlId("SelectUnit", 0), 1), "Bas");
  EXPECT_EQ(f.List(ControlId("SelectUnit", 0), 2), S(3623) + "2");
  EXPECT_EQ(f.List(ControlId("SelectUnit", 0), 3), "Tilläggsisolering");
  EXPECT_EQ(f.ListIndex(ControlId("SelectUnit", 1)), 2);
  EXPECT_EQ(f.ListIndex(ControlId("SelectUnit", 2)), 0);
  Tick(f, "Qption", 4);
  EXPECT_EQ(f.Caption("ToBeWr"), "3");
  Tick(f, "Qption", 6);
  EXPECT_EQ(f.Caption("ToBeWr"), "4");

  ps.Precentation_Mode_G = 3;
  MapFormLayout& g = Open();
  EXPECT_FALSE(g.Visible(ControlId("SelectUnit", 0)));
  EXPECT_FALSE(g.Visible("SelectUnitLabel"));
  EXPECT_EQ(ps.StaplesprintX(1), 0);
}

// The weekday and holiday splits of the project decide what the window offers.
TEST_F(PrintViewTest, TheSplitsOfTheProjectDecideWhatIsOffered) {
  struct Case {
    bool twoDays;
    Integer climateSplit, loadSplit;
  };
  for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 1}, Case{true, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.twoDays) + std::to_string(c.climateSplit) + std::to_string(c.loadSplit));
    runTables().Bl_TwoUserDays = c.twoDays;
    Bl().HVACDAY = c.climateSplit;
    Bl().Bl_TwoZone = c.loadSplit;
    MapFormLayout& f = Open();
    for (int i = 14; i < kPrintViewDiagramBoxes; ++i) EXPECT_EQ(f.Visible(ControlId("DurationCheck", i)), c.twoDays) << i;
    for (const char* label : {"Label2", "Label14", "MLo"}) EXPECT_EQ(f.Visible(label), c.twoDays) << label;
    EXPECT_EQ(f.Visible(ControlId("Qption", 18)), c.climateSplit == 1);
    EXPECT_EQ(f.Visible(ControlId("Qption", 19)), c.loadSplit == 1);
    EXPECT_EQ(f.Caption(ControlId("Qption", 2)), S(c.climateSplit == 1 ? 7565 : 3336));
    if (c.loadSplit == 0) {
      EXPECT_EQ(f.Caption(ControlId("Qption", 1)), S(823));
    }
  }
  Bv().EffDim.Fixed = 0;
  Bv().Bv_Systemval[1] = 0;
  MapFormLayout& g = Open();
  EXPECT_FALSE(g.Enabled(ControlId("Qption", 8)));
  EXPECT_FALSE(g.Enabled(ControlId("AutoPrint", 8)));
  EXPECT_FALSE(g.Enabled(ControlId("Qption", 2)));
}

// The millimetre box shows the stored choice when the window opens, and its click stores it.
TEST_F(PrintViewTest, TheMillimetreBoxShowsAndStoresTheChoice) {
  popt().prints().mm_scale = 1;
  MapFormLayout& f = Open();
  EXPECT_EQ(f.Value("mm_scale"), 1);
  EXPECT_EQ(popt().prints().Scale_X1, 1);
  f.SetValue("mm_scale", 0);
  EXPECT_EQ(popt().prints().mm_scale, 0);
  EXPECT_FLOAT_EQ(popt().prints().Max_X, 19.7f);
}

// The extra-electricity caption names the pages from 31 users on, 60 users a page.
TEST_F(PrintViewTest, TheExtraElectricityCaptionNamesItsPages) {
  for (const auto& [users, pages] : {std::pair{30, 1}, std::pair{31, 2}, std::pair{92, 3}}) {
    Bv().Bv_Antal_ExtraEl = static_cast<Integer>(users);
    MapFormLayout& f = Open();
    const std::string expected = pages == 1 ? S(817) : S(2760) + std::to_string(pages) + S(2759);
    EXPECT_EQ(f.Caption(ControlId("Qption", 3)), expected) << users;
  }
}

// The printout scale: true scale takes the page less the offsets and 0.2 cm; the fixed area
// shrinks only for negative offsets; a page that leaves no width gives the scale 1.
TEST(PrintoutScale, TrueScaleTheFixedAreaAndAZeroDivisor) {
  PrinterProp p;
  p.mm_scale = 1;
  p.Xo = 0.5f;
  p.Yo = 0.4f;
  PrintoutScaleSetUp(p, 20.3, 28.7);
  EXPECT_FLOAT_EQ(p.Max_X, 19.6f);  // 20.3 - 0.5 - 0.2
  EXPECT_FLOAT_EQ(p.Max_Y, 28.1f);  // 28.7 - 0.4 - 0.2
  EXPECT_EQ(p.Scale_X1, 1);
  EXPECT_EQ(p.Scale_Y1, 1);
  EXPECT_FLOAT_EQ(p.Min_X, 1.4f);
  EXPECT_EQ(p.Min_Y, 0);
  EXPECT_FLOAT_EQ(p.Scale_X0, 0.5f);
  EXPECT_FLOAT_EQ(p.Scale_Y0, 0.4f);

  PrinterProp q;
  PrintoutScaleSetUp(q, 15, 20);
  EXPECT_EQ(q.Scale_X1, 1);
  EXPECT_FLOAT_EQ(q.Max_X, 19.7f);
  q.Xo = -0.5f;
  PrintoutScaleSetUp(q, 20.0, 28.0);
  EXPECT_FLOAT_EQ(q.Scale_X1, 19.7f / 19.5f);  // 19.7 / (20.0 - 0.5 + 0)
  q.Xo = -20;
  PrintoutScaleSetUp(q, 20.0, 28.0);
  EXPECT_EQ(q.Scale_X1, 1);
}

// The job prints every ticked diagram and sheet: with "all pages in one document" one document,
// otherwise one per page; the diagram type and results per area come back, and the window closes.
TEST_F(PrintViewTest, TheJobPrintsOneDocumentOrOnePerPageAndRestoresWhatItChanged) {
  appState().DiagramType = -2;
  popt().ResPer_m2 = 0;
  Bv().EffDim.Fixed = 1;
  for (bool together : {true, false}) {
    SCOPED_TRACE(together);
    printer_->KillDoc();
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    printer_ = static_cast<RecordingPrinter*>(&CurrentPrinter());
    MapFormLayout& f = Open();
    f.SetValue("Allsides", together ? 1 : 0);
    for (int i : {0, 5}) Tick(f, "DurationCheck", i);
    Tick(f, "Qption", 0);
    Tick(f, "Qption", 8);  // sets results per area to 1 while it prints
    ASSERT_EQ(f.Text("totpage"), "4");
    unloads_ = 0;
    view_.Ok_Button_Click(f);
    EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.MsgBoxCount() ? boxes.Prompts()[0] : "");
    EXPECT_EQ(PagesPrinted(), 4u);
    EXPECT_EQ(printer_->Documents().size(), together ? 1u : 4u);
    EXPECT_EQ(f.Text("nowpage"), "4");
    EXPECT_TRUE(f.Visible(ControlId("klar", 0)));
    EXPECT_TRUE(f.Visible(ControlId("klar", 8)));
    EXPECT_EQ(appState().DiagramType, -2);
    EXPECT_EQ(popt().ResPer_m2, 0);
    EXPECT_EQ(popt().prints().ActivePrint, 0);
    EXPECT_EQ(unloads_, 1);
  }
}

// Each diagram page draws its kind for its user day and day part: a holiday page with user day 2,
// a day-and-night page twice, day above (place 2) and night below (place 3); the diagram type
// is the kind's while it draws and the one before the job afterwards.
TEST_F(PrintViewTest, EachDiagramPageDrawsItsKindForItsUserDayAndDayParts) {
  struct Drawn {
    const char* kind;
    Integer type, userDay, dayPart;
    Single place;
    bool operator==(const Drawn&) const = default;
  };
  std::vector<Drawn> drawn;
  DiagramRoutineHooks& hooks = diagramRoutineHooks();
  const DiagramRoutineHooks built = hooks;
  auto record = [&drawn](const char* kind) {
    const AppState& a = appState();
    drawn.push_back({kind, a.DiagramType, runTables().USERDAY_I, a.Pv_DayPart, a.DiagramPrintPlace});
  };
  hooks.DrawBuilding = [&, built](Long v, Integer flag) { record("power"), built.DrawBuilding(v, flag); };
  hooks.Draw_Build_Temp = [&, built](Long v, Integer flag) { record("balance"), built.Draw_Build_Temp(v, flag); };
  hooks.Draw_Klimat_FTemp = [&, built](Long v, Integer flag) { record("climate"), built.Draw_Klimat_FTemp(v, flag); };
  appState().DiagramType = -2;
  MapFormLayout& f = Open();
  ASSERT_TRUE(f.Visible(ControlId("DurationCheck", 14))) << "the office calculates two user days";
  // 5: balance temperature, weekdays, day and night; 14: power demand, holidays, day;
  // 25: climate-control system, holidays, day and night ((25 - 14) mod 4 = 3, (25 - 14) div 4 = 2).
  for (int i : {5, 14, 25}) Tick(f, "DurationCheck", i);
  view_.Ok_Button_Click(f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.MsgBoxCount() ? boxes.Prompts()[0] : "");
  const std::vector<Drawn> expected = {{"balance", -1, 1, 1, 2}, {"balance", -1, 1, 2, 3}, {"power", 1, 2, 1, 1},
                                       {"climate", 0, 2, 1, 2},  {"climate", 0, 2, 2, 3}};
  ASSERT_EQ(drawn.size(), expected.size());
  for (size_t k = 0; k < drawn.size(); ++k) {
    EXPECT_STREQ(drawn[k].kind, expected[k].kind) << k;
    EXPECT_EQ(drawn[k].type, expected[k].type) << k;
    EXPECT_EQ(drawn[k].userDay, expected[k].userDay) << k;
    EXPECT_EQ(drawn[k].dayPart, expected[k].dayPart) << k;
    EXPECT_EQ(drawn[k].place, expected[k].place) << k;
  }
  EXPECT_EQ(appState().DiagramType, -2);
  ASSERT_EQ(printer_->Documents().size(), 1u);
  EXPECT_EQ(printer_->Documents()[0].pages.size(), 3u);
  hooks = built;
}

// The text the input-data export delivers, and the project file the writer writes.
struct ExportAndSave {
  std::string exported, saved;
};
ExportAndSave ExportAndSaveNow(const std::filesystem::path& file) {
  struct Kept : InputExportSink {
    std::string text;
    void Deliver(const std::string& exportText) override { text = exportText; }
  } sink;
  EXPECT_TRUE(DeliverInputExport(InputExportChoices{}, sink));
  WriteSystemFile(file.string(), [](int n) { WriteProjectFields(n); });
  return {sink.text, test::ReadFile(file)};
}

// A print of the input pages of both user days and of a holiday's diagram leaves the user day in
// use as it found it: the input-data export and the save made after the print are those made
// before it (not the holiday's lighting, temperatures and air flows written as the building's).
TEST_F(PrintViewTest, APrintLeavesTheInputExportAndTheSaveAsTheyWere) {
  const test::ScratchFolder folder;
  const ExportAndSave before = ExportAndSaveNow(folder.path() / "before.qn7");
  ASSERT_FALSE(before.exported.empty());
  MapFormLayout& f = Open();
  ASSERT_TRUE(f.Visible(ControlId("Qption", 19))) << "the office calculates two user days";
  for (int n : {1, 19, 2, 18}) Tick(f, "Qption", n);
  Tick(f, "DurationCheck", 14);
  view_.Ok_Button_Click(f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.MsgBoxCount() ? boxes.Prompts()[0] : "");
  ASSERT_FALSE(printer_->Documents().empty());
  const ExportAndSave after = ExportAndSaveNow(folder.path() / "before.qn7");
  EXPECT_EQ(after.exported, before.exported);
  EXPECT_TRUE(after.saved == before.saved) << "the project file after the print differs";
}

// A ticked choice that counts no page prints nothing; without a printer the window says so.
TEST_F(PrintViewTest, NothingToPrintAndNoPrinterPrintNothing) {
  MapFormLayout& f = Open();
  Tick(f, "Qption", 5);
  view_.Ok_Button_Click(f);
  EXPECT_TRUE(printer_->Documents().empty());
  EXPECT_EQ(unloads_, 1);

  SetPrinterList({{}, ""});
  MapFormLayout& g = Open();
  Tick(g, "Qption", 0);
  view_.Ok_Button_Click(g);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], S(2762));
  EXPECT_TRUE(printer_->Documents().empty());
}

// An error in a sheet asks Abort, Retry or Ignore. Retry prints the sheet again; Ignore and
// Abort end the job and abandon its document (nothing of it comes out with the next job) and
// put back the diagram type; Abort closes the window, Ignore keeps it open.
TEST_F(PrintViewTest, AnErrorAsksAndEachAnswerEndsOrResumesTheJobSoundly) {
  int failures = 0;
  printSelectionPages().PrintUValueSummary = [&] {
    if (failures-- > 0) throw RuntimeError(Err::DivisionByZero);
  };
  appState().DiagramType = 1;
  for (int answer : {vbRetry, vbIgnore, vbAbort}) {
    SCOPED_TRACE(answer);
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    printer_ = static_cast<RecordingPrinter*>(&CurrentPrinter());
    boxes.Clear();
    MapFormLayout& f = Open();
    f.SetValue("Allsides", 1);
    Tick(f, "Qption", 0);
    Tick(f, "Qption", 17);
    failures = 1;
    unloads_ = 0;
    boxes.QueueAnswer(answer);
    view_.Ok_Button_Click(f);
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes.Prompts()[0].rfind(S(2773) + "\n", 0), 0u);
    EXPECT_EQ(appState().DiagramType, 1);
    EXPECT_EQ(popt().prints().ActivePrint, 0);
    if (answer == vbRetry) {
      EXPECT_EQ(printer_->Documents().size(), 1u);
      EXPECT_EQ(PagesPrinted(), 2u);
      EXPECT_EQ(unloads_, 1);
    } else {
      EXPECT_TRUE(printer_->Documents().empty());
      EXPECT_TRUE(printer_->CurrentPage().ops.empty());
      EXPECT_EQ(unloads_, answer == vbAbort ? 1 : 0);
    }
  }
}

// Stored, changed and applied: the boxes, the Auto boxes and the combo choices come back; No to
// the question stores nothing; a stored selection without pages prints nothing.
TEST_F(PrintViewTest, TheStandardSelectionIsStoredAndApplied) {
  MapFormLayout& f = Open();
  Tick(f, "DurationCheck", 2);
  Tick(f, "Qption", 0);
  Tick(f, "AutoPrint", 3, false);
  Tick(f, "Qption", 3);
  f.SetListIndex("EneVal1", 3);
  boxes.QueueAnswer(vbYes);
  view_.Standardutskrift_Click(f, 1);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], S(7336));

  MapFormLayout& g = Open();
  Tick(g, "Qption", 7);
  boxes.QueueAnswer(vbNo);
  view_.Standardutskrift_Click(g, 1);  // nothing stored
  MapFormLayout& h = Open();
  view_.Standardutskrift_Click(h, 0);
  EXPECT_EQ(h.Value(ControlId("DurationCheck", 2)), 1);
  EXPECT_EQ(h.Value(ControlId("Qption", 0)), 1);
  EXPECT_EQ(h.Value(ControlId("Qption", 3)), 1);
  EXPECT_EQ(h.Value(ControlId("Qption", 7)), 0);
  EXPECT_EQ(h.Value(ControlId("AutoPrint", 3)), 0);
  EXPECT_EQ(h.ListIndex("EneVal1"), 3);
  // diagram 2 + construction + one extra-electricity page (Auto cleared)
  EXPECT_EQ(h.Caption("ToBeWr"), "3");

  for (int i = 0; i <= 40; ++i) popt().StdPr1(i) = popt().StdPr2(i) = 0;
  UnloadPrintView();
  mnuStandardPrint_Click();
  EXPECT_TRUE(printer_->Documents().empty());
  EXPECT_FALSE(PrintViewLoaded());
}

// With the screen print on, every diagram page waits on the check page until "Next page" is
// pressed, nothing reaches the printer, and Cancel during a wait ends the job.
TEST_F(PrintViewTest, TheScreenPrintWaitsOnEachDiagramPageAndCancelEndsIt) {
  MainWindowServices& services = mainWindowServices();
  const MainWindowServices saved = services;
  MapFormLayout& f = Open();
  for (int i : {0, 4}) Tick(f, "DurationCheck", i);
  Tick(f, "Qption", 0);
  f.SetValue("preprint", 1);
  ASSERT_TRUE(popt().prints().preview);
  std::vector<std::string> pages;
  services.WaitForEvents = [&] {
    pages.push_back(f.Caption(ControlId("DiagramText", 1)) + "|" + f.Caption("nextpagebutt"));
    view_.nextpagebutt_Click(f);
  };
  unloads_ = 0;
  view_.Ok_Button_Click(f);
  EXPECT_EQ(pages, (std::vector<std::string>{S(2763) + "1|" + S(2739), S(2763) + "2|" + S(2739)}));
  EXPECT_TRUE(printer_->Documents().empty());
  EXPECT_TRUE(printer_->CurrentPage().ops.empty());
  EXPECT_EQ(unloads_, 1);

  MapFormLayout& g = Open();
  Tick(g, "DurationCheck", 0);
  Tick(g, "Qption", 0);
  g.SetValue("preprint", 1);
  int waits = 0;
  services.WaitForEvents = [&] {
    ++waits;
    view_.Chancel_button_Click(g);
  };
  unloads_ = 0;
  view_.Ok_Button_Click(g);
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(unloads_, 1);
  EXPECT_FALSE(g.Visible(ControlId("klar", 0)));  // the construction page never came
  services = saved;
  popt().prints().preview = false;
}

// The office's architecture text on paper: a frame a page and every line 1..n once, in one
// document while all pages go together.
TEST_F(PrintViewTest, TheArchitectureTextPrintsEveryLineUnderItsFrames) {
  PrintArch& arch = ArchTextPrintout();
  const Integer pages = arch.NrOfPage();
  ASSERT_GT(arch.LineCount, 0);
  EXPECT_EQ(pages, arch.LineCount / 70 + 1);
  printState().AllsidesValue = 1;
  ASSERT_TRUE(PreparePrinter());
  arch.PrintData();
  printer_->EndDoc();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  const auto& printed = printer_->Documents()[0].pages;
  ASSERT_EQ(printed.size(), static_cast<size_t>(pages));
  std::size_t found = 0;
  for (Integer line = 1; line <= arch.LineCount; ++line) {
    const std::string& text = arch.TextLines[static_cast<size_t>(line)];
    if (text.empty()) continue;
    const CanvasPage& page = printed[static_cast<size_t>((line - 1) / 70)];
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text) {
        ++found;
        break;
      }
  }
  std::size_t nonEmpty = 0;
  for (Integer line = 1; line <= arch.LineCount; ++line) nonEmpty += !arch.TextLines[static_cast<size_t>(line)].empty();
  EXPECT_EQ(found, nonEmpty);
}

// The same text as sheet 27 of the sheet job: counted by the pages it prints, one job page each,
// numbered on; with Auto and no text the sheet is left out.
TEST_F(PrintViewTest, TheArchitectureSheetPrintsItsPagesInTheJobNumberedInTheOneDocument) {
  PrintArch& arch = ArchTextPrintout();
  const Integer pages = arch.NrOfPage();
  ASSERT_GT(pages, 0);
  // Asked for without Auto: the building here was never drawn, and Auto would leave it out.
  EXPECT_DOUBLE_EQ(SheetPageCount(27, 0), static_cast<double>(pages));
  EXPECT_DOUBLE_EQ(SheetPageCount(27, 1), 0.0);
  SetSheetSelected(14, 1);
  SetSheetSelected(27, 1);
  SetSheetAuto(27, 0);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  const auto& printed = printer_->Documents()[0].pages;
  ASSERT_EQ(printed.size(), static_cast<size_t>(pages + 1));
  const std::string last = "sida " + std::to_string(pages + 1) + " (" + std::to_string(pages + 1) + ")";
  bool numbered = false;
  for (const CanvasOp& op : printed.back().ops)
    if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text.find(last) != std::string::npos) numbered = true;
  EXPECT_TRUE(numbered) << last;
}

// Sheets 20..22 of the second window print the runs its chooser chose, in the row's units. Two
// stored runs whose heating powers differ (917 and 643 W/m² day, night and year): the chosen run's
// figure is on the page and the other's is not; "all" gives a page per run in run order, counted
// so; row 1 in watts over 1000 m² shows 917 x 1000 = 917000; with the choosers not offered the
// row prints the current calculation, neither stored figure. Without the window the row follows
// the stored choice.
TEST_F(PrintViewTest, TheSecondWindowsResultSheetsPrintTheRunsItsChooserChose) {
  test::StoreTwoRunsOfDifferentHeating();
  ProgramSettings& ps = popt();
  Bv().Bv_Totalyta = 1000;
  const ResultSheetLinks links = resultSheetLinks();
  InstallPrintView2Links();
  struct Case {
    Long mode;
    int sheet;
    int entry;
    int powerUnit;  // the row's unit box; row 0 takes the result window's
    std::vector<std::vector<std::string>> pages;  // figures per page
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {1, 20, 2, 0, {{"643"}}, {"917"}},
      {1, 20, 1, 0, {{"917"}}, {"643"}},
      {6, 20, 0, 0, {{"917"}, {"643"}}, {}},
      {1, 21, 1, 2, {{"917000"}}, {"917", "643", "643000"}},
      {3, 20, 2, 0, {{}}, {"917", "643"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("sheet " + std::to_string(c.sheet) + " entry " + std::to_string(c.entry) + " mode " + std::to_string(c.mode));
    ps.Precentation_Mode_G = c.mode;
    auto form = MakePrintView2Form();
    MapFormLayout* f = form.get();
    PrintView2& view = PrintView2Logic();
    f->SetEventHandler([&view, f](const std::string& n, int i, const std::string& e) { view.OnEvent(*f, n, i, e); });
    view.Unload = [] {};
    view.Form_Load(*f);
    const int row = c.sheet - 20;
    EXPECT_EQ(f->Visible(ControlId("SelectUnit", row)), c.mode != 3);
    f->SetListIndex(ControlId("SelectUnit", row), c.entry);
    if (row == 1) f->SetListIndex("EffVal1", c.powerUnit);
    f->SetValue(ControlId("Selections", c.sheet), 1);
    EXPECT_EQ(f->Caption("ToBeWr"), std::to_string(c.pages.size()));
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    printer_ = static_cast<RecordingPrinter*>(&CurrentPrinter());
    view.Ok_button_Click(*f);
    view.Form_Unload(*f);
    ASSERT_EQ(printer_->Documents().size(), 1u);
    const auto& printed = printer_->Documents()[0].pages;
    ASSERT_EQ(printed.size(), c.pages.size());
    for (std::size_t k = 0; k < printed.size(); ++k) {
      std::set<std::string> texts;
      for (const TextOp& t : test::TextsWithPictures(printed[k])) texts.insert(t.text);
      EXPECT_EQ(texts.count("Resultat"), 1u) << k;
      for (const std::string& figure : c.pages[k]) EXPECT_EQ(texts.count(figure), 1u) << "page " << k << " lacks " << figure;
      for (const std::string& figure : c.absent) EXPECT_EQ(texts.count(figure), 0u) << "page " << k << " shows " << figure;
      if (c.pages.size() == 2) {
        EXPECT_EQ(texts.count(k == 0 ? "643" : "917"), 0u) << k;
      }
    }
  }
  // Without the window the sheet follows the stored choice: run 2 of row 0.
  ps.Precentation_Mode_G = 1;
  ps.StaplesprintX(0) = 2;
  SetCurrentPrinter(std::make_unique<RecordingPrinter>());
  printer_ = static_cast<RecordingPrinter*>(&CurrentPrinter());
  for (Integer n = 0; n < kPrintSheetCount; ++n) SetSheetSelected(n, n == 20 ? 1 : 0);
  EXPECT_DOUBLE_EQ(SheetPageCount(20, 0), 1.0);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  ASSERT_EQ(printer_->Documents()[0].pages.size(), 1u);
  std::set<std::string> texts;
  for (const TextOp& t : test::TextsWithPictures(printer_->Documents()[0].pages[0])) texts.insert(t.text);
  EXPECT_EQ(texts.count("643"), 1u);
  EXPECT_EQ(texts.count("917"), 0u);
  resultSheetLinks() = links;
}

// The print-settings button shows the printer choice: the chosen printer becomes the program's
// and names the window; a cancelled choice changes nothing.
TEST_F(PrintViewTest, TheSecondWindowsPrintSettingsButtonChoosesTheProgramsPrinter) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  auto form = MakePrintView2Form();
  MapFormLayout* f = form.get();
  PrintView2 view;
  f->SetEventHandler([&view, f](const std::string& n, int i, const std::string& e) { view.OnEvent(*f, n, i, e); });
  view.Form_Load(*f);
  EXPECT_TRUE(f->Visible("sbkr"));
  CurrentPrinter().SelectDevice("Testskrivare");
  PrintDialogResult chosen;
  chosen.cancelled = false;
  chosen.printerName = "Kontorsskrivaren";
  chosen.copies = 2;
  dialogs.QueuePrint(chosen);
  view.sbkr_Click(*f);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].print.printerName, "Testskrivare");
  EXPECT_EQ(CurrentPrinter().DeviceName(), "Kontorsskrivaren");
  EXPECT_EQ(CurrentPrinter().Copies(), 2);
  EXPECT_EQ(f->Caption(ControlId("")), S(2761) + "Kontorsskrivaren");
  dialogs.QueueCancel(ScriptedDialogs::Kind::Print);
  view.sbkr_Click(*f);
  EXPECT_EQ(CurrentPrinter().DeviceName(), "Kontorsskrivaren");
  EXPECT_EQ(f->Caption(ControlId("")), S(2761) + "Kontorsskrivaren");
}

// The second window counts by the printing's own page counts: nothing right after opening, the
// extra-electricity sheet by its Auto box; its standard selection ticks the same sheets in the
// first window.
TEST_F(PrintViewTest, TheSecondWindowCountsByTheSheetsAndSharesItsStandardSelection) {
  Bv().Bv_Antal_ExtraEl = 0;
  auto form = MakePrintView2Form();
  MapFormLayout* f = form.get();
  PrintView2 second;
  f->SetEventHandler([&second, f](const std::string& n, int i, const std::string& e) { second.OnEvent(*f, n, i, e); });
  second.Form_Load(*f);
  EXPECT_EQ(f->Caption("ToBeWr"), "0");
  EXPECT_FALSE(f->Enabled("Ok_button"));
  EXPECT_FALSE(f->Visible(ControlId("SelectUnit", 0)));
  f->SetValue(ControlId("Selections", 19), 1);
  EXPECT_EQ(f->Caption("ToBeWr"), "0");  // no users, Auto set
  f->SetValue(ControlId("AutoPrint", 19), 0);
  EXPECT_EQ(f->Caption("ToBeWr"), "1");
  f->SetValue(ControlId("Selections", 14), 1);
  f->SetValue(ControlId("Selections", 2), 1);
  EXPECT_EQ(f->Caption("ToBeWr"), "3");
  EXPECT_TRUE(f->Enabled("Ok_button"));
  boxes.QueueAnswer(vbYes);
  second.Standardutskrift_Click(*f, 1);
  EXPECT_EQ(popt().StdPr2(0), 1);   // construction
  EXPECT_EQ(popt().StdPr2(3), 1);   // extra electricity
  EXPECT_EQ(popt().StdPr2a(3), 0);  // its Auto cleared
  EXPECT_EQ(popt().StdPr1(2), 1);   // power demand, day and night

  MapFormLayout& first = Open();
  view_.Standardutskrift_Click(first, 0);
  EXPECT_EQ(first.Value(ControlId("Qption", 0)), 1);
  EXPECT_EQ(first.Value(ControlId("Qption", 3)), 1);
  EXPECT_EQ(first.Value(ControlId("AutoPrint", 3)), 0);
  EXPECT_EQ(first.Value(ControlId("DurationCheck", 2)), 1);
  EXPECT_EQ(first.Value(ControlId("Qption", 14)), 0);
}

// The sections that print more than one page or depend on the model: two ventilation-loss pages
// titled by their user day when the days differ; a heat-generation page per unit under its
// frame; the building's horizon only once it is entered (Auto), under its printed name.
TEST_F(PrintViewTest, TheSectionsPrintTheirPagesByTheModel) {
  std::vector<Integer> units;
  std::vector<Integer> horizons;
  printSelectionPages().PrintHeatGenerationUnit = [&](Integer u) { units.push_back(u); };
  printSelectionPages().PrintHorizon = [&](Integer which) { horizons.push_back(which); };
  runTables().Bl_TwoUserDays = true;
  Bv().Bv_Fantal[2] = Bv().Bv_Fantal[1] + 1;
  BuildingHorizon().EditData = 0;
  const Integer unitCount = MyPrimEnergy()->UnitNr;
  ASSERT_GT(unitCount, 0);
  MapFormLayout& f = Open();
  f.SetValue("Allsides", 1);
  for (int n : {20, 10, 21}) Tick(f, "Qption", n);
  // 2 ventilation pages + a page per unit; the horizon, not entered, counts none
  EXPECT_EQ(f.Caption("ToBeWr"), std::to_string(2 + unitCount));
  view_.Ok_Button_Click(f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.MsgBoxCount() ? boxes.Prompts()[0] : "");
  ASSERT_EQ(printer_->Documents().size(), 1u);
  const auto& pages = printer_->Documents()[0].pages;
  ASSERT_EQ(pages.size(), static_cast<size_t>(2 + unitCount));
  auto shows = [](const CanvasPage& page, const std::string& text) {
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text.find(text) != std::string::npos) return true;
    return false;
  };
  // The heat generation (box 10) comes before the ventilation losses (box 20) in the job.
  for (Integer u = 0; u < unitCount; ++u) EXPECT_TRUE(shows(pages[static_cast<size_t>(u)], S(3611))) << u;
  EXPECT_TRUE(shows(pages[static_cast<size_t>(unitCount)], S(7335) + " " + S(7578)));
  EXPECT_TRUE(shows(pages[static_cast<size_t>(unitCount) + 1], S(7335) + " " + S(7579)));
  std::vector<Integer> expected;
  for (Integer u = 1; u <= unitCount; ++u) expected.push_back(u);
  EXPECT_EQ(units, expected);
  EXPECT_TRUE(horizons.empty());

  BuildingHorizon().EditData = 1;
  MapFormLayout& g = Open();
  Tick(g, "Qption", 21);
  EXPECT_EQ(g.Caption("ToBeWr"), "1");
  view_.Ok_Button_Click(g);
  EXPECT_EQ(horizons, (std::vector<Integer>{0}));
  EXPECT_EQ(BuildingHorizon().Name, "Horisont för byggnad");
}

// The page forms' sheets are offered and print under the window's own frame: the heat
// generation's summary and its units (a page each), the thermal bridges with the mean U-value
// table, the U-value summary, and the energy and power bar charts 2 cm below the usual 4.5 cm.
TEST_F(PrintViewTest, ThePageFormSheetsAreOfferedAndPrintTheirBodiesUnderTheFrame) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  const Integer unitCount = MyPrimEnergy()->UnitNr;
  ASSERT_GT(unitCount, 0);
  const std::string firstUnit = MyPrimEnergy()->Unit(1).Name;
  constexpr double kCm = 1440.0 / 2.54;
  struct Case {
    const char* box;
    int index;
    size_t pages;
    std::string frame;  // on every page
    std::string body;   // in the page's pictures; empty: the chart's 10035 x 9000 twips at 6.5 cm (within
                        // the printout scale's 0.15 % and the frame's offset)
  };
  const Case cases[] = {
      {"Qption", 9, 1, S(3610), S(4340)},
      {"Qption", 10, static_cast<size_t>(unitCount), S(3611), firstUnit},
      {"Qption", 14, 1, S(3604), S(4380)},
      {"Qption", 17, 1, S(3614), S(4380)},
      {"DurationCheck", 12, 1, "Stapeldiagram Energi", ""},
      {"DurationCheck", 13, 1, "Stapeldiagram Effekt", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.index));
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    printer_ = static_cast<RecordingPrinter*>(&CurrentPrinter());
    MapFormLayout& f = Open();
    EXPECT_TRUE(f.Enabled(ControlId(c.box, c.index)));
    EXPECT_NE(f.ToolTipText(ControlId(c.box, c.index)), S(9780));
    f.SetValue("Allsides", 1);
    if (std::string(c.box) == "Qption") Tick(f, "AutoPrint", c.index, false);
    Tick(f, c.box, c.index);
    view_.Ok_Button_Click(f);
    EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.MsgBoxCount() ? boxes.Prompts()[0] : "");
    ASSERT_EQ(printer_->Documents().size(), 1u);
    const auto& pages = printer_->Documents()[0].pages;
    ASSERT_EQ(pages.size(), c.pages);
    bool body = false;
    for (const CanvasPage& page : pages) {
      bool framed = false;
      for (const TextOp& t : test::TextsWithPictures(page)) {
        framed |= t.text.find(c.frame) != std::string::npos;
        body |= !c.body.empty() && t.text.find(c.body) != std::string::npos;
      }
      EXPECT_TRUE(framed);
      if (c.body.empty()) {
        for (const CanvasOp& op : page.ops)
          if (const auto* p = std::get_if<PictureOp>(&op))
            body |= std::abs(p->at.y - 6.5 * kCm) < 0.1 * kCm && std::abs(p->widthTwips / 10035 - 1) < 0.005 &&
                    std::abs(p->heightTwips / 9000 - 1) < 0.005;
      }
    }
    EXPECT_TRUE(body);
  }
}

// Typing a heat pump's number in a window's unit box prints that unit's page, one document,
// under the window's title (the first window's text 5291, the second's "Värmepump"); a unit of
// another kind or a number outside the units prints nothing.
TEST_F(PrintViewTest, TheUnitBoxPrintsOneHeatPumpUnderItsWindowsTitle) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  Primärenergi& supply = *MyPrimEnergy();
  test::AddDefaultUnits(supply, 2);
  const Integer pump = supply.UnitNr - 1;
  const Integer boiler = supply.UnitNr;
  supply.Unit(pump).TypeNr = 2;
  supply.Unit(pump).Heater_TypeNr = 2;
  supply.Unit(pump).Name = "Bergvärme";
  supply.Unit(boiler).TypeNr = 1;
  supply.Unit(boiler).Heater_TypeNr = 1;
  auto second = MakePrintView2Form();
  PrintView2 view2;
  MapFormLayout* g = second.get();
  g->SetEventHandler([&view2, g](const std::string& n, int i, const std::string& e) { view2.OnEvent(*g, n, i, e); });
  view2.Form_Load(*g);
  MapFormLayout& f = Open();
  struct Case {
    MapFormLayout* form;
    Integer unit;
    std::string title;  // empty: nothing printed
  };
  const Case cases[] = {
      {&f, pump, S(5291)},     {g, pump, "Värmepump"}, {&f, boiler, ""},
      {g, boiler, ""},         {&f, 0, ""},           {g, static_cast<Integer>(supply.UnitNr + 1), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unit) + " " + c.title);
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    printer_ = static_cast<RecordingPrinter*>(&CurrentPrinter());
    c.form->SetText("unitsk", "");
    c.form->SetText("unitsk", std::to_string(c.unit));
    if (c.title.empty()) {
      EXPECT_TRUE(printer_->Documents().empty());
      EXPECT_TRUE(printer_->CurrentPage().ops.empty());
      continue;
    }
    ASSERT_EQ(printer_->Documents().size(), 1u);
    ASSERT_EQ(printer_->Documents()[0].pages.size(), 1u);
    bool titled = false, named = false;
    for (const TextOp& t : test::TextsWithPictures(printer_->Documents()[0].pages[0])) {
      titled |= t.text == c.title;
      named |= t.text.find("Bergvärme") != std::string::npos;
    }
    EXPECT_TRUE(titled);
    EXPECT_TRUE(named);
  }
}

// "Sätt alla" ticks the shown input sheets only; "Avmarkera alla" clears the hidden ones too.
TEST_F(PrintViewTest, SetAllTicksTheShownSheetsAndResetAllClearsAll) {
  MapFormLayout& f = Open();
  Tick(f, "Qption", 5);
  view_.SetAll_Click(f);
  EXPECT_EQ(f.Value(ControlId("Qption", 0)), 1);
  EXPECT_EQ(f.Value(ControlId("Qption", 11)), 0);  // never shown
  EXPECT_EQ(f.Value(ControlId("Qption", 4)), 0);   // the result tab is not touched
  view_.ResetAll_Click(f);
  EXPECT_EQ(f.Value(ControlId("Qption", 5)), 0);
  EXPECT_EQ(f.Value(ControlId("Qption", 0)), 0);
  EXPECT_EQ(f.Caption("ToBeWr"), "0");
}

// The architecture text: 70 lines a page counted as the whole quotient plus one.
TEST(ArchTextPrintout, PageTextsOfOneAndOfSeveralPages) {
  for (const auto& [lines, pages] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{69, 1}, std::pair{70, 2},
                                     std::pair{140, 3}, std::pair{150, 3}})
    EXPECT_EQ(PrintArch::PagesOf(static_cast<Integer>(lines)), pages) << lines;
  EXPECT_EQ(PrintArch::PageText(1, 1), "En sida");
  EXPECT_EQ(PrintArch::PageText(2, 3), "Sida 2 av totalt 3");
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

// The preview's button row and page: the five buttons share the width until one would be
// narrower than its design width; the page keeps 211 : 294 and is centred in the room left.
TEST(PrePrintLayoutTest, ButtonsAndPageForEachLayout) {
  const std::array<double, 5> none{};
  const PrePrintLayout wide = LayOutPrePrint(10000, 9315, 0, none);
  for (int b = 0; b < 5; ++b) EXPECT_DOUBLE_EQ(wide.widths[static_cast<size_t>(b)], 2000) << b;
  EXPECT_DOUBLE_EQ(wide.lefts[4], 8000);
  const PrePrintLayout narrow = LayOutPrePrint(5000, 9315, 0, none);
  EXPECT_EQ(narrow.widths, (std::array<double, 5>{1335, 975, 975, 1215, 615}));
  EXPECT_EQ(narrow.lefts, (std::array<double, 5>{0, 1335, 2310, 3285, 4500}));
  const PrePrintLayout two = LayOutPrePrint(1000, 9315, 1, none);
  EXPECT_EQ(two.widths, (std::array<double, 5>{0, 0, 975, 0, 615}));
  EXPECT_DOUBLE_EQ(two.lefts[4], 975);
  // 10245 x (9315 - 375): wider than 211 : 294, so 8940 / 294 * 211 = 6416.1 wide, centred.
  const PrePrintLayout design = LayOutPrePrint(10245, 9315, 1, none);
  EXPECT_NEAR(design.pageWidth, 6416.12, 0.01);
  EXPECT_DOUBLE_EQ(design.pageHeight, 8940);
  EXPECT_DOUBLE_EQ(design.pageTop, 375);
  EXPECT_NEAR(design.pageLeft, (10245 - 6416.12) / 2, 0.01);
  // 3000 wide: 3000 / 211 * 294 = 4180.1 high, centred below the buttons.
  const PrePrintLayout tall = LayOutPrePrint(3000, 9315, 1, none);
  EXPECT_NEAR(tall.pageHeight, 4180.09, 0.01);
  EXPECT_NEAR(tall.pageTop, (8940 - 4180.09) / 2 + 375, 0.01);
  EXPECT_DOUBLE_EQ(tall.pageLeft, 0);
  const std::array<double, 5> kept{1, 2, 3, 4, 5};
  const PrePrintLayout bad = LayOutPrePrint(10000, 9315, 5, kept);
  EXPECT_TRUE(bad.badKeyType);
  EXPECT_EQ(bad.widths, kept);
}

// The second window's standard selection lands in the first window's boxes of the same sheets.
TEST(PrintView2Numbering, EverySheetHasItsOwnBoxInTheFirstWindow) {
  std::set<std::pair<bool, int>> boxes;
  for (int n = 0; n < kPrintView2Sheets; ++n) {
    const FirstWindowBox b = FirstWindowBoxOf(n);
    EXPECT_TRUE(boxes.insert({b.diagram, b.index}).second) << n;
  }
  EXPECT_EQ(FirstWindowBoxOf(14).index, 0);   // construction
  EXPECT_EQ(FirstWindowBoxOf(15).index, 14);  // thermal bridges
  EXPECT_EQ(FirstWindowBoxOf(31).index, 16);  // energy distribution
  EXPECT_TRUE(FirstWindowBoxOf(13).diagram);
}

// The preview draws the sheet on the preview page; "Print the page" prints the same page through
// the same sheet printer: the printed page equals the previewed one op for op.
TEST_F(PrintViewTest, ThePreviewPrintsThePageItShowsOpForOp) {
  for (Integer sheet : {14, 2}) {
    SCOPED_TRACE(sheet);
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    printer_ = static_cast<RecordingPrinter*>(&CurrentPrinter());
    MapFormLayout form("PrePrintForm", 10245, 9315);
    for (const char* b : {"PreviusPage", "NextPage", "Cancel", "Page"}) form.Add(b, "CommandButton");
    for (int i = 0; i < 2; ++i) form.Add("Ok", "CommandButton", i);
    PrePrintForm preview;
    int closed = 0;
    preview.Unload = [&] { ++closed; };
    preview.PageNr = sheet;
    preview.Form_Resize(form);
    EXPECT_TRUE(popt().prints().preview);
    EXPECT_FALSE(form.Visible("NextPage"));
    const CanvasPage shown = PrePrintForm::ShownPage();
    EXPECT_GT(shown.ops.size(), 50u);
    const Integer type = appState().DiagramType;
    preview.Ok_Click(form, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popt().prints().preview);
    EXPECT_EQ(appState().DiagramType, type);
    ASSERT_EQ(printer_->Documents().size(), 1u);
    ASSERT_EQ(printer_->Documents()[0].pages.size(), 1u);
    const CanvasPage& printed = printer_->Documents()[0].pages[0];
    ASSERT_EQ(printed.ops.size(), shown.ops.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < printed.ops.size(); ++i) differing += !(printed.ops[i] == shown.ops[i]);
    EXPECT_EQ(differing, 0u);
  }
}

// Sheet 29 with three heat-production units: five buttons, one sub-page per unit from the
// first; stepping stops at the ends; a redraw goes back to the first; "Print the page" prints
// the unit shown, "Print all pages" every unit.
TEST_F(PrintViewTest, ThePreviewStepsThroughTheHeatUnitsAndPrintsTheOneShownOrAll) {
  SheetPrintout& units = sheetPrintouts()[29];
  const SheetPrintout saved = units;
  units.pageCount = [](Integer) { return 3.0; };
  units.print = [](Integer sub, Integer) {
    double x = 2, y = 5;
    PrintPlainCell("unit " + std::to_string(sub), x, y, 5, 1, 10, false, false, 1, 2);
  };
  Primärenergi& supply = *MyPrimEnergy();
  if (supply.UnitNr < 3) test::AddDefaultUnits(supply, 3 - supply.UnitNr);
  supply.UnitNr = 3;
  auto shows = [](const CanvasPage& page, const std::string& text) {
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text) return true;
    return false;
  };
  MapFormLayout form("PrePrintForm", 10245, 9315);
  for (const char* b : {"PreviusPage", "NextPage", "Cancel", "Page"}) form.Add(b, "CommandButton");
  for (int i = 0; i < 2; ++i) form.Add("Ok", "CommandButton", i);
  PrePrintForm preview;
  preview.Unload = [] {};
  preview.PageNr = 29;
  preview.Form_Resize(form);
  preview.Form_Resize(form);  // the layout chosen by the first redraw
  EXPECT_EQ(preview.KeyType, 0);
  EXPECT_EQ(preview.SubPageNr, 3);
  EXPECT_EQ(preview.ActPageNr, 1);
  EXPECT_TRUE(shows(PrePrintForm::ShownPage(), "unit 1"));
  EXPECT_FALSE(form.Enabled("PreviusPage"));
  EXPECT_TRUE(form.Enabled("NextPage"));
  EXPECT_DOUBLE_EQ(form.Width(ControlId("Ok", 1)), 10245.0 / 5);
  preview.NextPage_Click(form);
  preview.NextPage_Click(form);
  EXPECT_EQ(preview.ActPageNr, 3);
  EXPECT_TRUE(shows(PrePrintForm::ShownPage(), "unit 3"));
  EXPECT_FALSE(form.Enabled("NextPage"));
  const size_t pagesDrawn = PreviewPage().FinishedPages().size();
  preview.NextPage_Click(form);
  EXPECT_EQ(PreviewPage().FinishedPages().size(), pagesDrawn);  // nothing drawn beyond the last
  preview.Form_Resize(form);
  EXPECT_EQ(preview.ActPageNr, 1);
  preview.NextPage_Click(form);
  preview.Ok_Click(form, 0);
  ASSERT_EQ(printer_->Documents().size(), 1u);
  ASSERT_EQ(printer_->Documents()[0].pages.size(), 1u);
  EXPECT_TRUE(shows(printer_->Documents()[0].pages[0], "unit 2"));
  preview.Form_Resize(form);
  preview.Ok_Click(form, 1);
  ASSERT_EQ(printer_->Documents().size(), 2u);
  ASSERT_EQ(printer_->Documents()[1].pages.size(), 3u);
  for (int u = 1; u <= 3; ++u) EXPECT_TRUE(shows(printer_->Documents()[1].pages[static_cast<size_t>(u - 1)], "unit " + std::to_string(u)));
  units = saved;
}

}  // namespace
}  // namespace qn7
