/*
 * Runs the second print-selection window on a form that the caller passes to each handler. A
 * static design table creates the controls, and activation then fills lists, captions and enabled
 * states from the settings and the model. A tick goes through OnEvent to Totalpage, which recounts
 * the pages and decides whether OK is enabled. OK copies the ticks and auto flags to the printing
 * module and starts the job. While that job prints result sheets, it comes back through the
 * installed links to read this window's run choosers and unit boxes, so the window is unloaded
 * after the printing call returns.
 */
#include "dialogs/printing/print_view2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/results_table_print.h"
#include "platform/dialogs.h"
#include "printing/printer_preparation.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

using Pv2Place = PrintViewPlace;

// Number of the language text used as tooltip where activation disables a sheet box for lack of a
// printout, or a preview button for lack of a preview.
constexpr Integer kPreviewNotBuiltText = 9780;

std::string Pv2Text(Integer n) { return popt().Language().Strings(n); }

// One sheet row below the diagram grid. shown and autoShown set the visibility of its two boxes,
// while autoSet is the starting value of the auto box. That value counts even when the box is
// hidden: sheet 25 shows neither box but starts with its auto flag set.
struct PrintView2Sheet {
  const char* caption;
  const char* tag;
  bool shown;
  bool autoShown;
  bool autoSet;
};
// Sheets 12..31; 0..11 are the cells of the diagram grid.
constexpr PrintView2Sheet kPrintView2SheetRows[20] = {
    {"Energi", "5249", true, false, false},                     // 12
    {"Effekt", "989", true, false, false},                      // 13
    {"Konstruktion", "821", true, false, false},                // 14
    {"Köldbryggor", "3604", true, true, true},                  // 15
    {"Sammanställning U-värden", "3614", true, false, false},   // 16
    {"Intern värmegenerering", "3452", true, false, false},     // 17
    {"Klimathållningssystem", "3336", true, false, false},      // 18
    {"Extra elförbrukare", "817", true, true, true},            // 19
    {"Resultat", "3608", true, false, false},                   // 20
    {"Resultat", "3608", true, false, false},                   // 21
    {"Resultat", "3608", true, false, false},                   // 22
    {"Schema", "3448", true, true, true},                       // 23
    {"Värmedimensionering", "3618", true, true, true},          // 24
    {"Extra el-användare", "817", false, false, true},          // 25
    {"Grafisk indata förenklad", "3619", false, false, true},   // 26
    {"Grafisk indata", "3620", true, true, true},               // 27
    {"Värmegenerering resultat", "3610", true, false, false},   // 28
    {"Värmegenerering indata", "3611", true, false, false},     // 29
    {"Grafisk indata komplett", "3612", false, false, false},   // 30
    {"Energifördelning", "9221", true, false, false},           // 31
};

// The controls come out in design order. Hidden sheets still get all their controls, so loops over
// 0..31 can address any Selections, AutoPrint or Look index without checking that it exists.
std::vector<PrintViewElement> BuildPrintView2Design() {
  std::vector<PrintViewElement> d;
  d.push_back({"DurationFrame", kNoIndex, "Frame", "Varaktighetsdiagram", "5209", Pv2Place::Window, true});
  d.push_back({"Label4", 0, "Label", "Byggnadens behov", "2756", Pv2Place::Window, true});
  d.push_back({"Label3", 0, "Label", "Effektbehov", "989", Pv2Place::Window, true});
  d.push_back({"Label_Balanstemperatur", 1, "Label", "Balanstemperatur", "544", Pv2Place::Window, true});
  d.push_back({"Label10", 0, "Label", "Inomhus-", "2755", Pv2Place::Window, true});
  d.push_back({"Label11", 2, "Label", "temperatur", "544", Pv2Place::Window, true});
  d.push_back({"Label12", 0, "Label", "Klimathåll-", "2754", Pv2Place::Window, true});
  d.push_back({"Label12", 1, "Label", "ningssystem", "2752", Pv2Place::Window, true});
  const char* rows[3][2] = {{"Dag", "2749"}, {"Natt", "2748"}, {"Dag o.Natt", "2747"}};
  for (int v = 0; v < 3; ++v) d.push_back({"Label7", v, "Label", rows[v][0], rows[v][1], Pv2Place::Window, true});
  d.push_back({"Frame1", kNoIndex, "Frame", "Stapeldiagram", "5210", Pv2Place::Window, true});
  d.push_back({"text", 0, "Label", "TABELLER", "2750", Pv2Place::Window, true});
  for (int n = 0; n < kPrintView2Sheets; ++n) {
    const bool grid = n < 12;
    // Sheets 0..11 have no row in the table, hence the null pointer and the empty caption. From 12
    // on the row is n - 12, so sheet 15 reads row 3, "Köldbryggor".
    const PrintView2Sheet* s = grid ? nullptr : &kPrintView2SheetRows[n - 12];
    d.push_back({"Look", n, "CommandButton", "...", "", Pv2Place::Window, HasLookButton(n)});
    d.push_back({"Selections", n, "CheckBox", grid ? "" : s->caption, grid ? "" : s->tag, Pv2Place::Window, grid || s->shown});
    d.push_back({"AutoPrint", n, "CheckBox", "Auto", "3605", Pv2Place::Window, !grid && s->autoShown});
  }
  d.push_back({"SelectUnitLabel", kNoIndex, "Label", "Vald körning", "3621", Pv2Place::Window, true});
  for (int c = 0; c < kPrintViewRunChoosers; ++c) d.push_back({"SelectUnit", c, "ComboBox", "", "", Pv2Place::Window, true});
  d.push_back({"Label8", kNoIndex, "Label", "Energienhet", "3606", Pv2Place::Window, true});
  d.push_back({"Label9", 0, "Label", "Effektenhet", "3607", Pv2Place::Window, true});
  d.push_back({"EneVal0", kNoIndex, "Label", "---", "", Pv2Place::Window, true});
  d.push_back({"EffVal0", kNoIndex, "Label", "----", "", Pv2Place::Window, true});
  for (const char* box : {"EneVal1", "EffVal1", "EneVal2", "EffVal2"}) d.push_back({box, kNoIndex, "ComboBox", "", "", Pv2Place::Window, true});
  d.push_back({"Hela_huset", 0, "OptionButton", "per m2", "2744", Pv2Place::Window, true});
  d.push_back({"Hela_huset", 1, "OptionButton", "totalt", "2745", Pv2Place::Window, true});
  d.push_back({"mm_scale", kNoIndex, "CheckBox", "mm-skala i diagram", "3453", Pv2Place::Window, false});
  d.push_back({"Label1", kNoIndex, "Label", "Sidor att skriva ut.", "3617", Pv2Place::Window, true});
  d.push_back({"ToBeWr", kNoIndex, "Label", "0", "", Pv2Place::Window, true});
  d.push_back({"Standardutskrift", 0, "CommandButton", "Standardutskrift", "3615", Pv2Place::Window, true});
  d.push_back({"Standardutskrift", 1, "CommandButton", "Gör detta till standardutskrift", "3616", Pv2Place::Window, true});
  d.push_back({"sbkr", kNoIndex, "CommandButton", "Inställningar av utskrift", "2746", Pv2Place::Window, true});
  d.push_back({"Ok_button", kNoIndex, "CommandButton", "&OK", "286", Pv2Place::Window, true});
  d.push_back({"Chancel_button", kNoIndex, "CommandButton", "&Avbryt", "287", Pv2Place::Window, true});
  AddPrintProgressDesign(d);
  // Hidden text box that works as an input: a change of its text reaches unitsk_Change through
  // OnEvent.
  d.push_back({"unitsk", kNoIndex, "TextBox", "0", "", Pv2Place::Window, false});
  return d;
}

// Halves go to the even neighbour under the default rounding mode: 1.5 and 2.5 both give 2.
Integer PrintView2Round(double v) { return static_cast<Integer>(std::nearbyint(v)); }

}  // namespace

// Sheets 0..13 map straight to the diagram box of the same number. Sheets 14..31 look up their box
// in an 18-entry table, for example sheet 20 at position 6 gives 4 and sheet 31 gives 16. The
// argument must lie in 0..31, since the table is read without a range check. Stored standard
// selections depend on these numbers, so changing the table changes what they restore.
FirstWindowBox FirstWindowBoxOf(int sheet) {
  if (sheet <= 13) return {true, sheet};
  static constexpr int kQption[18] = {0, 14, 17, 1, 2, 3, 4, 6, 13, 7, 8, 5, 11, 12, 9, 10, 15, 16};
  return {false, kQption[sheet - 14]};
}

// Sheets 1..11 and 13 have no preview button. The design uses this for visibility and activation
// uses it to choose which buttons to disable.
bool HasLookButton(int sheet) { return sheet == 0 || sheet == 12 || sheet >= 14; }

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<PrintViewElement>& PrintView2Design() {
  static const std::vector<PrintViewElement> design = BuildPrintView2Design();
  return design;
}

// The design elements carry no starting value, so the auto defaults of sheets 12..31 are written
// to the finished form here.
std::unique_ptr<MapFormLayout> MakePrintView2Form() {
  auto form = MakePrintSelectionForm(kPrintView2FormName, PrintView2Design());
  for (int n = 12; n < kPrintView2Sheets; ++n) form->At(ControlId("AutoPrint", n)).value = kPrintView2SheetRows[n - 12].autoSet ? 1 : 0;
  return form;
}

// Also run by Form_Load. The order matters for captions: translation writes the general texts
// first, and the unit, page-count and printer captions set further down replace them.
void PrintView2::Form_Activate(FormAccess& f) {
  ProgramSettings& ps = popt();
  TranslateForm(f, "en");
  ps.prints().preview = false;
  PlacePrintProgressPanel(f);
  FillPrintRunChoosers(f);
  FillPrintUnitBoxes(f);
  f.SetCaption("EneVal0", EnergyUnitText(static_cast<double>(ps.StaplesPropESort)));
  f.SetCaption("EffVal0", PowerUnitText(static_cast<double>(ps.StaplesPropPSort)));
  f.SetValue(ControlId("Hela_huset", ps.ResPer_m2 != 0 ? 1 : 0), -1);
  SetMainWindowPointer(kPointerDefault);
  // A user day outside 1..2 falls back to day 1, which keeps the index into Bv_Systemval within
  // the two days.
  const Integer day = runTables().USERDAY_I >= 1 && runTables().USERDAY_I <= 2 ? runTables().USERDAY_I : Integer{1};
  // With no system value for that day the box is disabled, and the standard selection then passes
  // over it as well.
  if (Bv().Bv_Systemval[day] == 0) f.SetEnabled(ControlId("Selections", 18), false);
  // Four to a page, with at least one page: a count of 1 gives 1, 5 gives 2 and 9 gives 3. A count
  // of 0 gives 0.75, which rounds to 1.
  InternalPages = PrintView2Round((Lv().Ll_Max_rumstyper - 1) / 4.0 + 1);
  f.SetCaption(ControlId("Selections", 17),
               InternalPages == 1 ? Pv2Text(823) : Pv2Text(2758) + std::to_string(InternalPages) + Pv2Text(2759));
  // The same calculation with sixty to a page: 61 gives 2, and 0 gives 0.98, rounded to 1. With
  // more than one page the caption is put together from two texts around the number.
  ExtraElPages = PrintView2Round((Bv().Bv_Antal_ExtraEl - 1) / 60.0 + 1);
  f.SetCaption(ControlId("Selections", 19),
               ExtraElPages == 1 ? Pv2Text(817) : Pv2Text(2760) + std::to_string(ExtraElPages) + Pv2Text(2759));
  f.SetCaption(ControlId(""), Pv2Text(2761) + CurrentPrinter().DeviceName());
  SetUpPrintoutScale(f);
  // A sheet the printing module has no printout for, or no preview window, stays disabled.
  for (int n = 0; n < kPrintView2Sheets; ++n) {
    // Sheets 16 and 30 are exempt from this test and keep their boxes enabled even when no print
    // function is registered for them.
    if (!sheetPrintouts()[static_cast<size_t>(n)].print && n != 16 && n != 30) {
      f.SetEnabled(ControlId("Selections", n), false);
      f.SetToolTipText(ControlId("Selections", n), Pv2Text(kPreviewNotBuiltText));
    }
    // The host must set OpenPreview before activation, otherwise the preview buttons are disabled
    // here.
    if (HasLookButton(n) && !OpenPreview) {
      f.SetEnabled(ControlId("Look", n), false);
      f.SetToolTipText(ControlId("Look", n), Pv2Text(kPreviewNotBuiltText));
    }
  }
}

// Adds up the module's page counts of the ticked sheets, passing each one's auto flag. It also
// updates the OK button and the visible count, so a caller gets those side effects along with the
// text.
std::string PrintView2::Totalpage(FormAccess& f) {
  double total = 0;
  for (int n = 0; n < kPrintView2Sheets; ++n)
    if (f.Value(ControlId("Selections", n)) != 0)
      total += SheetPageCount(static_cast<Integer>(n), static_cast<Integer>(f.Value(ControlId("AutoPrint", n))));
  // The test is on pages, not on ticks: a ticked sheet that counts 0 pages does not enable OK.
  f.SetEnabled("Ok_button", total > 0);
  const std::string text = CStr(static_cast<Single>(total));
  f.SetCaption("ToBeWr", text);
  return text;
}

// The index is not needed because the whole total is recounted. The text put in totpage is what
// nowpage_Change later divides by.
void PrintView2::Selections_Click(FormAccess& f, int /*n*/) { f.SetText("totpage", Totalpage(f)); }
void PrintView2::AutoPrint_Click(FormAccess& f, int /*n*/) { f.SetText("totpage", Totalpage(f)); }

// Does nothing but process pending events when the host has given no preview.
void PrintView2::Look_Click(FormAccess& /*f*/, int n) {
  if (OpenPreview) OpenPreview(static_cast<Integer>(n));
  ProcessPendingEvents();
}

// The setting is stored as 1 or 0 before the scale is set up again.
void PrintView2::mm_scale_Click(FormAccess& f) {
  popt().prints().mm_scale = f.Value("mm_scale") != 0 ? 1 : 0;
  SetUpPrintoutScale(f);
}

// Stores the list position, where 0 stands for all runs and k for stored run k. ResultRowRuns
// reads the chooser itself rather than this stored value.
void PrintView2::SelectUnit_Change(FormAccess& f, int n) {
  popt().StaplesprintX(n) = f.ListIndex(ControlId("SelectUnit", n));
}

// Button 0 restores the stored standard selection; the other button stores the present one after a
// question.
void PrintView2::Standardutskrift_Click(FormAccess& f, Integer n) {
  ProgramSettings& ps = popt();
  static const char* const kCombos[4] = {"EneVal1", "EneVal2", "EffVal1", "EffVal2"};
  // Positions 0..3 are the unit boxes and 4..6 the run choosers, so 5 is SelectUnit 1. Restoring
  // and storing share this order, and changing it would give old settings to the wrong lists.
  auto combo = [](int k) { return k < 4 ? ControlId(kCombos[k]) : ControlId("SelectUnit", k - 4); };
  if (n == 0) {
    // Stored under the first window's numbering, so both windows restore the same sheets.
    for (int i = 0; i < kPrintView2Sheets; ++i) {
      const FirstWindowBox b = FirstWindowBoxOf(i);
      if (!b.diagram) f.SetValue(ControlId("AutoPrint", i), ps.StdPr2a(b.index) != 0 ? 1 : 0);
      const ControlId box("Selections", i);
      // A disabled box keeps its value, so a stored selection cannot tick a sheet that is
      // unavailable now.
      if (f.Enabled(box)) f.SetValue(box, (b.diagram ? ps.StdPr1(b.index) : ps.StdPr2(b.index)) != 0 ? 1 : 0);
    }
    for (int k = 0; k < 7; ++k) {
      // The run list may be shorter than when the choice was stored. With entries for all runs and
      // two stored runs, a stored 3 is passed over and the list keeps its present choice, as it
      // does for a negative value.
      const int item = ps.StdPr3(k);
      if (item >= 0 && item < f.ListCount(combo(k))) f.SetListIndex(combo(k), item);
    }
    return;
  }
  // Any answer but Yes returns before a setting has been written.
  if (MsgBox("Vill du sätta dessa val som standardutskrift?", vbYesNo, "SET") != vbYes) return;
  for (int i = 0; i < kPrintView2Sheets; ++i) {
    const FirstWindowBox b = FirstWindowBoxOf(i);
    const auto value = static_cast<Integer>(f.Value(ControlId("Selections", i)));
    if (b.diagram) {
      ps.StdPr1(b.index) = value;
    } else {
      ps.StdPr2(b.index) = value;
      ps.StdPr2a(b.index) = static_cast<Integer>(f.Value(ControlId("AutoPrint", i)));
    }
  }
  for (int k = 0; k < 7; ++k) ps.StdPr3(k) = static_cast<Integer>(f.ListIndex(combo(k)));
}

// The document is discarded before the host closes the window. Unload comes last so that nothing
// here touches the form afterwards.
void PrintView2::Chancel_button_Click(FormAccess& /*f*/) {
  SetMainWindowPointer(kPointerDefault);
  CurrentPrinter().KillDoc();
  if (Unload) Unload();
}

// Draws progress by making bar 3 a share of the width of bar 2: page 3 of 12 with a width of 4000
// gives 1000. A total of 0 would divide by zero, and a form that is not a FormLayout has no widths
// to set, so both return early.
void PrintView2::nowpage_Change(FormAccess& f) {
  const double total = CDbl(NumValue(std::string_view(f.Text("totpage"))));
  FormLayout* layout = dynamic_cast<FormLayout*>(&f);
  if (total <= 0 || layout == nullptr) return;
  const double now = CDbl(NumValue(std::string_view(f.Text("nowpage"))));
  layout->SetWidth(ControlId("vier", 3), layout->Width(ControlId("vier", 2)) * now / total);
}

void PrintView2::Ok_button_Click(FormAccess& f) {
  if (AvailablePrinters().names.empty()) {
    MsgBox(Pv2Text(2762), vbOKOnly);
  } else {
    SetMainWindowPointer(kPointerHourglass);
    PrinterProp& p = popt().prints();
    // A scale of 0 is replaced by 1, so the job does not start with a zero factor.
    if (p.Scale_X1 == 0) p.Scale_X1 = 1;
    if (p.Scale_Y1 == 0) p.Scale_Y1 = 1;
    // The loop covers the module's full sheet range, not just this window's 32. Sheets without a
    // box here are cleared, so a choice left from earlier does not print along.
    for (Integer n = 0; n < kPrintSheetCount; ++n) {
      const bool shown = n < kPrintView2Sheets;
      SetSheetAuto(n, shown ? static_cast<Integer>(f.Value(ControlId("AutoPrint", n))) : Integer{0});
      SetSheetSelected(n, shown ? static_cast<Integer>(f.Value(ControlId("Selections", n))) : Integer{0});
    }
    PrintSelectedSheets();
  }
  SetMainWindowPointer(kPointerDefault);
  // Reached with or without a printer, so the window closes after the message too. It must stay
  // after PrintSelectedSheets, because the result links need the loaded form.
  if (Unload) Unload();
}

void PrintView2::unitsk_Change(FormAccess& f) {
  const Integer n = CInt(NumValue(std::string_view(f.Text("unitsk"))));
  Primärenergi* supply = MyPrimEnergy();
  // The null test must come first, as the later ones read through supply. Unit numbers start at 1,
  // so an empty or zero entry ends here.
  if (supply == nullptr || n < 1 || n > supply->UnitNr || supply->Unit(n).TypeNr != 2) return;
  if (!printSelectionPages().PrintHeatGenerationUnit) return;
  // On paper a failed preparation stops before anything is drawn. For another target both the
  // preparation and the closing EndDoc are left out.
  if (PrintingToPaper() && !PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF)) return;
  PrintBlankett(CaptionByLanguage("Värmepump", "Heat pump"), 1, std::string(), false);
  printSelectionPages().PrintHeatGenerationUnit(n);
  if (PrintingToPaper()) CurrentPrinter().EndDoc();
}

std::vector<Integer> PrintView2::ResultRowRuns(FormAccess& f, Integer n) {
  const ControlId chooser("SelectUnit", n);
  if (!f.Visible(chooser)) return {0};
  const int entry = f.ListIndex(chooser);
  if (entry > 0) return {static_cast<Integer>(entry)};
  // Entry 0 or no choice means all runs: three stored runs give 1, 2, 3. With none stored the list
  // is empty, so the row counts 0 pages and prints nothing.
  std::vector<Integer> runs;
  for (Integer c = 1; c <= popt().StaplesPropNrOfCol; ++c) runs.push_back(c);
  return runs;
}

// Outside a job no page break is needed, since PrintResultatTab ends the document after each run
// on paper.
void PrintView2::PrintResultatTabAll(FormAccess& f, Integer n, Integer p, Integer e) {
  const std::vector<Integer> runs = ResultRowRuns(f, n);
  for (std::size_t k = 0; k < runs.size(); ++k) {
    // Inside a job each run's page is a page of the job's document; the sheet ends the last.
    if (k > 0 && InPrintJob()) SheetPageBreak();
    PrintResultatTab(f, p, e, runs[k]);
  }
}

void PrintView2::PrintResultatTab(FormAccess& f, Integer p, Integer e, Integer c) {
  ProcessPendingEvents();
  PrintResultPage(popt().prints().preview, p, e, c);
  ProcessPendingEvents();
  // Setting the text raises the change that redraws the progress bar.
  f.SetText("nowpage", "1");
  const PrintState& s = printState();
  popt().Count_Form_Max(s.PrintProgressSheet) = s.PrintProgressCount;
  ProcessPendingEvents();
  // Inside a job the document must stay open, or the remaining sheets would land in a new one.
  if (!InPrintJob() && PrintingToPaper()) CurrentPrinter().EndDoc();
}

void PrintView2::PrintResultRow(FormAccess& f, Integer n, Integer subPage) {
  const ProgramSettings& ps = popt();
  Integer p = static_cast<Integer>(ps.StaplesPropPSort);
  Integer e = static_cast<Integer>(ps.StaplesPropESort);
  if (n == 1 || n == 2) {
    // An empty choice gives a negative list index, which is raised to 0, the first unit.
    p = static_cast<Integer>(std::max(0, f.ListIndex(ControlId(n == 1 ? "EffVal1" : "EffVal2"))));
    e = static_cast<Integer>(std::max(0, f.ListIndex(ControlId(n == 1 ? "EneVal1" : "EneVal2"))));
  }
  if (subPage < 1) return PrintResultatTabAll(f, n, p, e);
  const std::vector<Integer> runs = ResultRowRuns(f, n);
  // Sub-pages count from 1: with runs 1, 2, 3, sub-page 2 prints run 2. A number past the last run
  // prints nothing.
  if (static_cast<std::size_t>(subPage) <= runs.size()) PrintResultatTab(f, p, e, runs[static_cast<std::size_t>(subPage - 1)]);
}

// Cancelling changes nothing, and an empty name in the answer keeps the present printer. The
// caption is read back from the printer after the selection.
void PrintView2::sbkr_Click(FormAccess& f) {
  Printer& printer = CurrentPrinter();
  PrintDialogRequest request;
  request.printerName = printer.DeviceName();
  request.copies = printer.Copies();
  const PrintDialogResult chosen = ShowPrinter(request);
  if (chosen.cancelled) return;
  if (!chosen.printerName.empty()) printer.SelectDevice(chosen.printerName);
  printer.SetCopies(static_cast<Integer>(chosen.copies));
  f.SetCaption(ControlId(""), Pv2Text(2761) + printer.DeviceName());
}

// Names must match the design strings exactly; others are ignored. SelectUnit is handled on Click
// despite its handler's name, and the unit boxes have no handler because they are read when a row
// prints.
void PrintView2::OnEvent(FormAccess& f, const std::string& name, int index, const std::string& event) {
  if (event == "Change") {
    if (name == "nowpage") nowpage_Change(f);
    if (name == "unitsk") unitsk_Change(f);
    return;
  }
  if (event != "Click") return;
  if (name == "Selections") return Selections_Click(f, index);
  if (name == "AutoPrint") return AutoPrint_Click(f, index);
  if (name == "Look") return Look_Click(f, index);
  if (name == "mm_scale") return mm_scale_Click(f);
  if (name == "SelectUnit") return SelectUnit_Change(f, index);
  if (name == "Standardutskrift") return Standardutskrift_Click(f, static_cast<Integer>(index));
  if (name == "Chancel_button") return Chancel_button_Click(f);
  if (name == "Ok_button") return Ok_button_Click(f);
  if (name == "sbkr") return sbkr_Click(f);
}

// One shared object holds the window pointer and the host's callbacks, so the links and the window
// see the same state.
PrintView2& PrintView2Logic() {
  static PrintView2 view;
  return view;
}

// The functions look up the window at each call instead of keeping a form, so they remain valid
// when windows open and close. With no window loaded they return false and leave the page count
// untouched.
void InstallPrintView2Links() {
  ResultSheetLinks& links = resultSheetLinks();
  links.Pages = [](Integer row, double& pages) {
    FormAccess* f = PrintView2Logic().Window();
    if (f == nullptr) return false;
    pages = static_cast<double>(PrintView2Logic().ResultRowRuns(*f, row).size());
    return true;
  };
  links.Print = [](Integer row, Integer subPage) {
    FormAccess* f = PrintView2Logic().Window();
    if (f == nullptr) return false;
    PrintView2Logic().PrintResultRow(*f, row, subPage);
    return true;
  };
}

}  // namespace qn7
