/*
 * Runs the print selection window: it builds the controls from a table, counts the pages the
 * ticked boxes stand for and prints them as one job. MakePrintViewForm creates the form, Form_Load
 * and Form_Activate fill it, and OnEvent routes its events to the handlers. A tick calls
 * Totalpage; Ok_Button_Click turns the ticks into a list of steps and hands each to
 * PrintDiagramPage or PrintSheetSection. Those two share RunningPage and the program-wide print
 * state, which RestoreAfterJob settles when the job ends. The conditions in Totalpage and
 * PrintSheetSection mirror each other and must be changed together.
 */
#include "dialogs/printing/print_view.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "common/app_state.h"
#include "common/kept_value.h"
#include "dialogs/printing/print_view2.h"
#include "model/envelope/um_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/arch_print.h"
#include "printing/cav_loss_print.h"
#include "printing/construction_print.h"
#include "printing/diagram_routines.h"
#include "printing/energy_distribution_pages.h"
#include "printing/extra_el_print.h"
#include "printing/form_sheet.h"
#include "printing/internal_use_print.h"
#include "printing/picture_print.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "printing/result_diagrams.h"
#include "printing/results_table_print.h"
#include "printing/schedule_print.h"
#include "printing/setpoint_heat_print.h"
#include "printing/system_print.h"
#include "printing/ventilation_loss_page.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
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

using PvPlace = PrintViewPlace;

constexpr Integer kNotBuiltText = 9780;
constexpr Integer kEnergyDistributionBoxText = 9221;  // text 3613 of the language files names another sheet
constexpr Long kDoneColour = 0xFF00;

std::string PvText(Integer n) { return popt().Language().Strings(n); }

// The sheet boxes' captions and tags, by box number.
struct PrintViewSheetRow {
  const char* caption;
  const char* tag;
  bool shown;
  bool autoShown;
  bool autoTicked;
  PrintViewPlace tab;
};
// The position in this table is the box number. The same number indexes Qption, AutoPrint and
// klar, the stored standard choices StdPr2 and StdPr2a, and the cases of SheetAvailable and
// PrintSheetSection, so a row put in the middle would shift the meaning of those after it.
constexpr std::array<PrintViewSheetRow, kPrintViewSheetBoxes> kPrintViewSheetRows = {{
    {"Konstruktion", "821", true, false, false, PvPlace::InputTab},                            // 0
    {"Intern värmegenerering veckodag", "3452", true, false, false, PvPlace::InputTab},         // 1
    {"Klimathållningssystem veckodag", "3336", true, false, false, PvPlace::InputTab},          // 2
    {"Extra elförbrukare", "817", true, true, true, PvPlace::InputTab},                         // 3
    {"Resultat", "3608", true, false, false, PvPlace::ResultTab},                              // 4
    {"Extra el-användare", "817", false, false, true, PvPlace::InputTab},                       // 5
    {"Resultat", "3608", true, false, false, PvPlace::ResultTab},                              // 6
    {"Schema", "3448", true, true, true, PvPlace::InputTab},                                    // 7
    {"Värmedimensionering", "3618", true, true, true, PvPlace::InputTab},                       // 8
    {"Värmegenerering resultat", "3610", true, false, false, PvPlace::ResultTab},               // 9
    {"Värmegenerering indata", "3611", true, false, false, PvPlace::InputTab},                  // 10
    {"Grafisk indata förenklad", "3619", false, false, true, PvPlace::InputTab},                // 11
    {"Grafisk indata", "3620", true, true, true, PvPlace::InputTab},                            // 12
    {"Resultat", "3608", true, false, false, PvPlace::ResultTab},                              // 13
    {"Köldbryggor", "3604", true, true, true, PvPlace::InputTab},                               // 14
    {"Grafisk indata komplett", "3612", false, false, false, PvPlace::InputTab},                // 15
    {"Energifördelning", "9221", true, false, false, PvPlace::ResultTab},                       // 16
    {"Sammanställning U-värden", "3614", true, false, false, PvPlace::InputTab},                // 17
    {"Klimathållningssystem helg", "3336", false, false, false, PvPlace::InputTab},             // 18
    {"Intern värmegenerering helg", "3452", false, false, false, PvPlace::InputTab},            // 19
    {"Förluster i ventilationssystemet", "7335", true, false, false, PvPlace::InputTab},        // 20
    {"Horisontavskärmning för byggnad", "", true, true, true, PvPlace::InputTab},               // 21
    {"Horisontavskärmning för solfångare", "", true, true, true, PvPlace::InputTab},            // 22
}};

// Lists the controls once; PrintViewDesign keeps the result, and MakePrintSelectionForm creates
// the controls in this order. The tag is a text number written as a string, empty where the
// control has none.
std::vector<PrintViewElement> BuildPrintViewDesign() {
  std::vector<PrintViewElement> d;
  d.push_back({"SSTab1", kNoIndex, "SSTab", "", "", PvPlace::Window, true});
  // Adds the three controls that belong to one sheet box: the hidden klar label, which
  // PrintSheetSection or PrintResultatTabAll shows once certain sheets are printed, the sheet box
  // itself and its Auto box.
  auto sheetRow = [&](int n) {
    const PrintViewSheetRow& r = kPrintViewSheetRows[static_cast<size_t>(n)];
    d.push_back({"klar", n, "Label", "\xC3\x96", "", r.tab, false});
    d.push_back({"Qption", n, "CheckBox", r.caption, r.tag, r.tab, r.shown});
    const bool ownTag = n != 4 && n != 6 && n != 13;
    // The result tables' Auto boxes lie on the window beside the run choosers.
    d.push_back({"AutoPrint", n, "CheckBox", "Auto", ownTag ? "3605" : "", ownTag ? r.tab : PvPlace::Window, r.autoShown});
  };
  for (int n : kPrintViewInputSheets) sheetRow(n);
  d.push_back({"SetAll", kNoIndex, "CommandButton", "Sätt alla", "", PvPlace::InputTab, true});
  d.push_back({"ResetAll", kNoIndex, "CommandButton", "Avmarkera alla", "", PvPlace::InputTab, true});
  d.push_back({"Hela_huset", 0, "OptionButton", "per m2", "2744", PvPlace::InputTab, false});
  d.push_back({"Hela_huset", 1, "OptionButton", "totalt", "2745", PvPlace::InputTab, false});
  for (int n : kPrintViewResultSheets) sheetRow(n);
  d.push_back({"Label8", kNoIndex, "Label", "Energienhet", "3606", PvPlace::ResultTab, true});
  d.push_back({"Label9", 0, "Label", "Effektenhet", "3607", PvPlace::ResultTab, true});
  d.push_back({"EneVal0", kNoIndex, "Label", "---", "", PvPlace::ResultTab, true});
  d.push_back({"EffVal0", kNoIndex, "Label", "----", "", PvPlace::ResultTab, true});
  d.push_back({"EneVal1", kNoIndex, "ComboBox", "", "", PvPlace::ResultTab, true});
  d.push_back({"EffVal1", kNoIndex, "ComboBox", "", "", PvPlace::ResultTab, true});
  d.push_back({"EneVal2", kNoIndex, "ComboBox", "", "", PvPlace::ResultTab, true});
  d.push_back({"EffVal2", kNoIndex, "ComboBox", "", "", PvPlace::ResultTab, true});
  d.push_back({"SelectUnitLabel", kNoIndex, "Label", "Vald körning", "3621", PvPlace::Window, true});
  for (int c = 0; c < kPrintViewRunChoosers; ++c) d.push_back({"SelectUnit", c, "ComboBox", "", "", PvPlace::Window, true});

  d.push_back({"DurationFrame", kNoIndex, "Frame", "Diagram", "5209", PvPlace::DiagramTab, true});
  d.push_back({"Label4", 0, "Label", "Byggnadens behov", "2756", PvPlace::DiagramTab, true});
  d.push_back({"Label3", 0, "Label", "Effektbehov", "989", PvPlace::DiagramTab, true});
  d.push_back({"Label_Balanstemperatur", 1, "Label", "Balanstemperatur", "544", PvPlace::DiagramTab, true});
  d.push_back({"Label10", 0, "Label", "Inomhus-", "2755", PvPlace::DiagramTab, true});
  d.push_back({"Label11", 2, "Label", "temperatur", "544", PvPlace::DiagramTab, true});
  d.push_back({"Label12", 0, "Label", "Klimathåll-", "2754", PvPlace::DiagramTab, true});
  d.push_back({"Label12", 1, "Label", "ningssystem", "2752", PvPlace::DiagramTab, true});
  d.push_back({"Label2", kNoIndex, "Label", "Veckodagar", "", PvPlace::DiagramTab, true});
  d.push_back({"Label14", kNoIndex, "Label", "Helgdagar", "", PvPlace::DiagramTab, true});
  const char* rows[3][2] = {{"Dag", "2749"}, {"Natt", "2748"}, {"Dag o.Natt", "2747"}};
  // Six row labels from three texts: indexes 0 to 2 stand for the weekday rows and 3 to 5 repeat
  // the texts for the holiday rows. PrintDiagramPage picks the day part's name by the same
  // numbering.
  for (int i = 0; i < 6; ++i) d.push_back({"Label7", i, "Label", rows[i % 3][0], rows[i % 3][1], PvPlace::DiagramTab, true});
  for (int i = 0; i < kPrintViewDiagramBoxes; ++i) {
    d.push_back({"DurationCheck", i, "CheckBox", "", "", PvPlace::DiagramTab, true});
    d.push_back({"bock", i, "Label", "\xC3\x96", "", PvPlace::DiagramTab, false});
  }
  d.push_back({"Frame1", kNoIndex, "Frame", "Stapeldiagram", "5210", PvPlace::DiagramTab, true});
  d.push_back({"Label3", 1, "Label", "Energi", "5249", PvPlace::DiagramTab, true});
  d.push_back({"Label3", 2, "Label", "Effekt", "989", PvPlace::DiagramTab, true});

  d.push_back({"mm_scale", kNoIndex, "CheckBox", "mm-skala i diagram", "3453", PvPlace::SettingsTab, true});
  d.push_back({"Standardutskrift", 1, "CommandButton", "Gör detta till standardutskrift", "3616", PvPlace::SettingsTab, true});
  d.push_back({"Allsides", kNoIndex, "CheckBox", "Behåll alla sidorna i samma pdf dokument", "", PvPlace::SettingsTab, true});
  d.push_back({"sbkr", kNoIndex, "CommandButton", "Inställningar av utskrift", "2746", PvPlace::SettingsTab, false});

  d.push_back({"Standardutskrift", 0, "CommandButton", "Standardutskrift", "3615", PvPlace::Window, true});
  d.push_back({"MLo", kNoIndex, "Shape", "", "", PvPlace::Window, true});
  d.push_back({"Label1", kNoIndex, "Label", "Sidor att skriva ut.", "3617", PvPlace::Window, true});
  d.push_back({"ToBeWr", kNoIndex, "Label", "0", "", PvPlace::Window, true});
  d.push_back({"preprint", kNoIndex, "CheckBox", "Skärmutskrift", "3609", PvPlace::Window, false});
  d.push_back({"Ok_button", kNoIndex, "CommandButton", "&OK", "286", PvPlace::Window, true});
  d.push_back({"Chancel_button", kNoIndex, "CommandButton", "&Avbryt", "287", PvPlace::Window, true});
  d.push_back({"text", 0, "Label", "TABELLER", "2750", PvPlace::Window, true});

  // The progress panel's controls come from a function of their own that takes the list to extend,
  // so another window's design can include the same panel.
  AddPrintProgressDesign(d);

  d.push_back({"PrePanel", kNoIndex, "PictureBox", "", "", PvPlace::Window, false});
  d.push_back({"A4", kNoIndex, "PictureBox", "", "", PvPlace::CheckPage, true});
  d.push_back({"nextpagebutt", kNoIndex, "CommandButton", "&Nästa sida", "2739", PvPlace::CheckPage, true});
  const char* texts[5][2] = {{"KONTROLL av utskrift", "2740"}, {"SIDA 1", "2741"}, {"Byggnads diagram", "2742"},
                             {"Temperatur skala", "2743"}, {"Dag", "481"}};
  for (int i = 0; i < 5; ++i) d.push_back({"DiagramText", i, "Label", texts[i][0], texts[i][1], PvPlace::CheckPage, true});

  for (const char* box : {"unitsp", "unitsk", "unitsko"}) d.push_back({box, kNoIndex, "TextBox", "0", "", PvPlace::Window, false});
  d.push_back({"Command1", kNoIndex, "CommandButton", "Command1", "", PvPlace::Window, false});
  return d;
}

// The sheet's Auto box is clear.
bool PrintViewAutoClear(FormAccess& f, int n) { return f.Value(ControlId("AutoPrint", n)) == 0; }
bool PrintViewTicked(FormAccess& f, const char* name, int n) { return f.Value(ControlId(name, n)) != 0; }

Integer PrintViewUnitCount() {
  Primärenergi* supply = MyPrimEnergy();
  return supply != nullptr ? supply->UnitNr : Integer{0};
}

// True when at least one production unit has UseHorisont set to 2. Unit numbers start at 1 and may
// have gaps, hence the HasUnit test before Unit is read. Without a heat supply the answer is
// false.
bool PrintViewSolarHorizonInUse() {
  Primärenergi* supply = MyPrimEnergy();
  if (supply == nullptr) return false;
  for (Integer u = 1; u <= supply->UnitNr; ++u)
    if (supply->HasUnit(u) && supply->Unit(u).UseHorisont == 2) return true;
  return false;
}

// Returns 0 for a missing supply or unit. Sheet 10 accepts kinds 1 to 3 and unitsk_Change accepts
// kind 2, so 0 prints no unit page in either.
Integer PrintViewUnitKind(Integer u) {
  Primärenergi* supply = MyPrimEnergy();
  if (supply == nullptr || !supply->HasUnit(u)) return 0;
  return supply->Unit(u).Heater_TypeNr;
}

Integer PrintViewArchPages() { return ArchTextPrintout().NrOfPage(); }

// With Auto the graphical input prints only for a drawn building, as in the other selection window.
bool PrintViewArchWanted(FormAccess& f) {
  // The building is tested before the page count, so with Auto ticked and no drawn building
  // PrintViewArchPages is not called from here.
  return PrintViewAutoClear(f, 12) || (HasDrawnBuilding() && PrintViewArchPages() > 0);
}

// nearbyint follows the current rounding mode, by default to the nearest whole number with halves
// going to the even one: 1.5 becomes 2 and 2.5 also becomes 2.
Integer PrintViewRound(double v) { return static_cast<Integer>(std::nearbyint(v)); }

std::string PrintViewLower(std::string s) {
  // Lower case of the Swedish letters as well (UTF-8 Å, Ä, Ö).
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == 0xC3 && i + 1 < s.size()) {
      const unsigned char n = static_cast<unsigned char>(s[i + 1]);
      out += static_cast<char>(c);
      // In UTF-8 these capitals lie 0x20 below their small letters in the second byte, so Ä (C3
      // 84) becomes ä (C3 A4). 0x97 is the multiplication sign, which has no lower case and stays
      // as it is.
      out += static_cast<char>(n >= 0x80 && n <= 0x9E && n != 0x97 ? n + 0x20 : n);
      ++i;
      continue;
    }
    out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  return out;
}

// Holds the form used when the window is not open in Forms(). Closing only sets dropMapForm,
// because the close request can come from a handler still running on that form; the object is
// replaced by the next LoadedPrintView or freed by UnloadPrintView.
struct PrintViewHost {
  std::unique_ptr<MapFormLayout> mapForm;
  bool dropMapForm = false;
};
PrintViewHost& PrintViewHostOf() {
  static PrintViewHost host;
  return host;
}

}  // namespace

const std::vector<PrintViewElement>& PrintViewDesign() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<PrintViewElement> design = BuildPrintViewDesign();
  return design;
}

void AddPrintProgressDesign(std::vector<PrintViewElement>& d) {
  d.push_back({"gholder", kNoIndex, "PictureBox", "", "", PvPlace::Window, false});
  d.push_back({"Label5", kNoIndex, "Label", "Utskrift pågår", "2757", PvPlace::Progress, true});
  d.push_back({"Label6", 0, "Label", "Sida nr", "2738", PvPlace::Progress, true});
  d.push_back({"nowpage", kNoIndex, "TextBox", "0", "", PvPlace::Progress, true});
  d.push_back({"Label6", 1, "Label", "av totalt", "2737", PvPlace::Progress, true});
  d.push_back({"totpage", kNoIndex, "TextBox", "0", "", PvPlace::Progress, true});
  for (int i = 0; i < 4; ++i) d.push_back({"vier", i, "Shape", "", "", PvPlace::Progress, true});
  d.push_back({"Paga", kNoIndex, "PictureBox", "", "", PvPlace::Window, false});
  for (const char* shape : {"Sidas", "prbl", "Gra"}) d.push_back({shape, kNoIndex, "Shape", "", "", PvPlace::Miniature, true});
}

// Turns a design list into a form that exists without a window on the screen. Both the form and
// the list are parameters, so the result depends on nothing but these and the fixed sizes below.
std::unique_ptr<MapFormLayout> MakePrintSelectionForm(const char* name, const std::vector<PrintViewElement>& design) {
  auto form = std::make_unique<MapFormLayout>(name, 10965, 8640);
  form->SetCaption(ControlId(""), "Printing");
  form->SetTag(ControlId(""), "2736");
  for (const PrintViewElement& e : design) {
    MapFormAccess::Control& c = form->Add(e.name, e.kind, e.index);
    c.caption = e.caption;
    c.tag = e.tag;
    c.visible = e.visible;
    // A text box takes its design caption as its text as well, so page counters such as nowpage
    // and totpage start as "0" and can be read as numbers at once.
    if (std::string_view(e.kind) == "TextBox") c.text = e.caption;
  }
  // Ok starts disabled; Totalpage enables it when the ticked boxes give at least one page.
  form->At(ControlId("Ok_button")).enabled = false;
  // The miniature's sheet at its design size.
  form->LookOf(ControlId("Sidas")).width = 1260;
  // 1260 by 1770 is 60 twips for each centimetre of a 21 by 29.5 sheet, the measures
  // SetUpPrintoutScale divides by to place the printable area inside it.
  form->LookOf(ControlId("Sidas")).height = 1770;
  return form;
}

// Stretches the progress panel over the whole window from its top left corner. A form without a
// layout side is left as it is.
void PlacePrintProgressPanel(FormAccess& f) {
  if (FormLayout* layout = dynamic_cast<FormLayout*>(&f)) {
    layout->SetLeft("gholder", 0);
    layout->SetTop("gholder", 0);
    layout->SetWidth("gholder", layout->Width(""));
    layout->SetHeight("gholder", layout->Height(""));
  }
}

std::unique_ptr<MapFormLayout> MakePrintViewForm() {
  auto form = MakePrintSelectionForm(kPrintViewFormName, PrintViewDesign());
  // The Auto boxes get their starting ticks from the sheet table; Standardutskrift_Click may
  // overwrite them later with the stored standard choice.
  for (int i = 0; i < kPrintViewSheetBoxes; ++i)
    form->At(ControlId("AutoPrint", i)).value = kPrintViewSheetRows[static_cast<size_t>(i)].autoTicked ? 1 : 0;
  // The even bars are the full-width backgrounds of 6855, and the odd ones are the fills, which
  // start empty. nowpage_Change widens number 3 in proportion to number 2.
  for (int i = 0; i < 4; ++i) form->LookOf(ControlId("vier", i)).width = i % 2 == 0 ? 6855 : 0;
  return form;
}

// Works out the drawing scale and limits from the printable width W and height H in centimetres.
// The offsets Xo, Yo, Xs and Ys must be set in p beforehand.
void PrintoutScaleSetUp(PrinterProp& p, double W, double H) {
  p.Scale_Y0 = p.Yo;
  p.Scale_X0 = p.Xo;
  p.Min_Y = 0;
  p.Min_X = 1.4f;
  // With the millimetre scale a drawn centimetre stays a centimetre: the factors are 1 and the
  // limits follow the printable area, less the offset and 0.2. With W 19 and Xo 0.5, Max_X is
  // 18.3.
  if (p.mm_scale != 0) {
    p.Scale_X1 = 1;
    p.Scale_Y1 = 1;
    p.Max_X = static_cast<Single>(W - p.Xo - 0.2f);
    p.Max_Y = static_cast<Single>(H - p.Yo - 0.2f);
    return;
  }
  const Single sx = static_cast<Single>(W) + p.Xo + p.Xs;
  const Single sy = static_cast<Single>(H) + p.Yo + p.Ys;
  // The limits stay 19.7 by 28.35 here, and only a negative sum of offsets changes the factor.
  // With W 19, Xo -0.5 and Xs -0.5, sx is 18 and the factor 19.7 / 18, about 1.09. A zero sx gives
  // 1 instead of a division by zero.
  p.Scale_X1 = p.Xo + p.Xs >= 0 || sx == 0 ? 1.0f : 19.7f / sx;
  p.Scale_Y1 = p.Yo + p.Ys >= 0 || sy == 0 ? 1.0f : 28.35f / sy;
  p.Max_X = 19.7f;
  p.Max_Y = 28.35f;
}

// ---- Load and activation ------------------------------------------------------------------------

void FillPrintRunChoosers(FormAccess& f) {
  ProgramSettings& ps = popt();
  const bool multi = ResultRunChoosersOffered();
  f.SetVisible("SelectUnitLabel", multi);
  for (int n = 0; n < kPrintViewRunChoosers; ++n) {
    const ControlId chooser("SelectUnit", n);
    // The stored choice is copied before the list is touched, since SelectUnit_Change writes the
    // chooser's entry to this same setting.
    const Long stored = ps.StaplesprintX(n);
    f.Clear(chooser);
    // Entry 0 stands for all runs, so the entries after it have the same number as their run.
    // Resantal, PrintResultatTabAll and the stored setting rely on that.
    f.AddItem(chooser, PvText(3622));
    for (Integer i = 1; i <= ps.StaplesPropNrOfCol; ++i) {
      std::string name = Trim(CStr(ResultBars().GetStaplename(i)));
      // A run without a name gets the text 3623 followed by its number, so that it can still be
      // told apart in the list.
      if (name.empty()) name = PvText(3623) + std::to_string(i);
      f.AddItem(chooser, name);
    }
    if (multi) {
      f.SetVisible(chooser, true);
      // A stored choice beyond the runs there are now chooses all runs.
      Long choice = stored;
      if (choice < 0 || choice > ps.StaplesPropNrOfCol) choice = 0;
      f.SetListIndex(chooser, static_cast<int>(choice));
    } else {
      // Where no choice of run is offered the stored choice is set to 0, so an old run number does
      // not stay in the settings behind a hidden chooser.
      ps.StaplesprintX(n) = 0;
      f.SetVisible(chooser, false);
      f.SetListIndex(chooser, 0);
    }
  }
}

// The list position is the unit number itself: six power units, 0 to 5, and eight energy units, 0
// to 7. The print cases pass ListIndex on as the unit, so the items must stay in number order.
void FillPrintUnitBoxes(FormAccess& f) {
  const ProgramSettings& ps = popt();
  for (const char* box : {"EffVal1", "EffVal2"}) {
    f.Clear(box);
    for (int i = 0; i <= 5; ++i) f.AddItem(box, PowerUnitText(i));
  }
  f.SetListIndex("EffVal1", std::clamp<int>(static_cast<int>(ps.StaplesPropPSortX1), 0, 5));
  f.SetListIndex("EffVal2", std::clamp<int>(static_cast<int>(ps.StaplesPropPSortX2), 0, 5));
  for (const char* box : {"EneVal1", "EneVal2"}) {
    f.Clear(box);
    for (int i = 0; i <= 7; ++i) f.AddItem(box, EnergyUnitText(i));
  }
  // A stored number outside the list is drawn to the nearest end, so 9 selects entry 7, and an
  // entry is selected in every case.
  f.SetListIndex("EneVal1", std::clamp<int>(static_cast<int>(ps.StaplesPropESortX1), 0, 7));
  f.SetListIndex("EneVal2", std::clamp<int>(static_cast<int>(ps.StaplesPropESortX2), 0, 7));
}


// Tells whether a box's sheet can be printed at all. Sheets 9, 10 and 14 accept either the page
// function or the printout in sheetPrintouts, in the order PrintSheetSection tries them; sheets
// 17, 21 and 22 have the page function alone. Form_Activate uses the answer to disable boxes, and
// Ok_Button_Click uses it to leave steps out.
bool PrintView::SheetAvailable(int n) {
  const PrintSelectionPages& pages = printSelectionPages();
  const auto& sheets = sheetPrintouts();
  switch (n) {
    case 9: return pages.PrintHeatGenerationSummary || sheets[28].print;
    case 10: return pages.PrintHeatGenerationUnit || sheets[29].print;
    case 14: return pages.PrintThermalBridges || sheets[15].print;
    case 17: return static_cast<bool>(pages.PrintUValueSummary);
    case 21:
    case 22: return static_cast<bool>(pages.PrintHorizon);
    default: return true;
  }
}

void PrintView::Form_Load(FormAccess& f) {
  // -1 and 0 are the Basic forms of true and false; the code tests this value against 0.
  TwoUserDays = runTables().Bl_TwoUserDays ? -1 : 0;
  const bool split = Bl().HVACDAY == 1;
  // The tags of boxes 2 and 18 are set before Form_Activate runs the translation. Form_Activate
  // chooses their captions by the same HVACDAY test, so the two places must agree.
  f.SetTag(ControlId("Qption", 2), split ? "7565" : "3336");
  f.SetTag(ControlId("Qption", 18), split ? "7566" : "0");
  FillPrintUnitBoxes(f);
  if (FormLayout* layout = dynamic_cast<FormLayout*>(&f)) {
    layout->SetLeft("PrePanel", 120);
    layout->SetTop("PrePanel", 120);
  }
  const char* defaults[] = {"Köldbryggor", "Auto", "Energi Sort", "Effekt Sort", "Resultat", "Skärmutskrift",
                            "Värmegenerering resultat", "Värmegenerering indata", "Grafisk indata komplett",
                            "Energifördelning", "Sammanställning U-värden", "Standardutskrift",
                            "Gör detta till standardutskrift", "Sidor att skriva ut.", "Värmedimensionering",
                            "Grafisk indata förenklad", "Grafisk indata", "Vald körning", "Alla Staplar", "Stapel nr:"};
  // The texts 3604 to 3623 match the array entries one to one, so entry n - 3604 belongs to text
  // n: 3605 takes "Auto". The array must keep exactly twenty entries for this range.
  for (Integer n = 3604; n <= 3623; ++n) SetDefaultText(n, defaults[n - 3604], "False");
  Form_Activate(f);
}

// Brings the window in line with the present input, results and printer. It can run again while
// the window exists, so most states are set both ways rather than only switched on.
void PrintView::Form_Activate(FormAccess& f) {
  ProgramSettings& ps = popt();
  const bool two = TwoUserDays != 0;
  f.SetVisible("MLo", two);
  f.SetValue("Allsides", printState().AllsidesValue != 0 ? 1 : 0);
  for (const char* box : {"EneVal1", "EneVal2", "EffVal1", "EffVal2"}) f.SetVisible(box, true);
  // The captions set further down must come after the translation, so that they are the ones that
  // remain.
  TranslateForm(f, "en");
  if (two) {
    // The day parts by their own texts: the texts of the opening degrees would name the rows wrongly.
    const Integer day[2] = {7578, 7579};
    const Integer part[3] = {481, 480, 2765};
    // Label 3 * b + v joins day b with day part v, so label 4 is the second day with text 480.
    for (int b = 0; b < 2; ++b)
      for (int v = 0; v < 3; ++v) f.SetCaption(ControlId("Label7", 3 * b + v), PvText(day[b]) + " " + PvText(part[v]));
  }
  // Diagram boxes from 14 on are the second user day's, and labels 3 to 5 are their rows; they are
  // shown only when there are two user days.
  for (int i = 14; i < kPrintViewDiagramBoxes; ++i) f.SetVisible(ControlId("DurationCheck", i), two);
  for (int i = 3; i <= 5; ++i) f.SetVisible(ControlId("Label7", i), two);
  f.SetVisible("Label2", two);
  f.SetVisible("Label14", two);
  f.SetVisible("DurationFrame", true);
  ProcessPendingEvents();
  // Sheet 8 can be chosen only while EffDim.Fixed is 1, the same condition under which Totalpage
  // counts it and PrintSheetSection prints it.
  const bool locked = Bv().EffDim.Fixed == 1;
  f.SetEnabled(ControlId("Qption", 8), locked);
  f.SetEnabled(ControlId("AutoPrint", 8), locked);
  ps.prints().preview = false;
  PlacePrintProgressPanel(f);
  FillPrintRunChoosers(f);
  f.SetCaption("EneVal0", EnergyUnitText(static_cast<double>(ps.StaplesPropESort)));
  f.SetCaption("EffVal0", PowerUnitText(static_cast<double>(ps.StaplesPropPSort)));
  f.SetValue(ControlId("Hela_huset", ps.ResPer_m2 != 0 ? 1 : 0), -1);
  SetMainWindowPointer(kPointerDefault);
  if (Bv().Bv_Systemval[1] == 0) f.SetEnabled(ControlId("Qption", 2), false);
  // The internal use sheets, boxes 1 and 19, count as one page each. Totalpage adds this number
  // and PrintSheetSection advances by it, which keeps the promised and the running page numbers
  // together.
  InternalPages = 1;
  if (Bl().HVACDAY == 1) {
    f.SetCaption(ControlId("Qption", 2), PvText(7565));
    f.SetVisible(ControlId("Qption", 18), true);
    f.SetCaption(ControlId("Qption", 18), PvText(7566));
  } else {
    f.SetCaption(ControlId("Qption", 2), PvText(3336));
    f.SetVisible(ControlId("Qption", 18), false);
    f.SetCaption(ControlId("Qption", 18), "");
  }
  if (Bl().Bl_TwoZone == 1) {
    f.SetCaption(ControlId("Qption", 1), PrintViewLower(PvText(823) + " " + PvText(7563)));
    f.SetCaption(ControlId("Qption", 19), PrintViewLower(PvText(823) + " " + PvText(7564)));
    f.SetVisible(ControlId("Qption", 19), true);
  } else {
    f.SetCaption(ControlId("Qption", 1), PvText(823));
    f.SetVisible(ControlId("Qption", 19), false);
  }
  // Used for the caption of box 3: 30 entries give 1.48 and so 1 page, 31 give 1.5 and so 2. The
  // page total takes its number from ExtraElPageCount() instead.
  ExtraElPages = PrintViewRound((Bv().Bv_Antal_ExtraEl - 1) / 60.0 + 1);
  f.SetCaption(ControlId("Qption", 3), ExtraElPages == 1 ? PvText(817) : PvText(2760) + std::to_string(ExtraElPages) + PvText(2759));
  f.SetCaption(ControlId(""), PvText(2761) + CurrentPrinter().DeviceName());
  // Sheets whose page forms are not provided stay disabled.
  for (int n = 0; n < kPrintViewSheetBoxes; ++n) {
    if (SheetAvailable(n)) continue;
    f.SetEnabled(ControlId("Qption", n), false);
    f.SetToolTipText(ControlId("Qption", n), PvText(kNotBuiltText));
  }
  for (int i : {12, 13}) {
    // Diagram boxes 12 and 13 are the two bar charts. Each is usable when its page function or its
    // entry in sheetPrintouts exists, the same pair that PrintDiagramPage tries in turn.
    const bool provided = (i == 12 ? static_cast<bool>(printSelectionPages().PrintEnergyBars)
                                   : static_cast<bool>(printSelectionPages().PrintPowerBars)) ||
                          sheetPrintouts()[static_cast<size_t>(i)].print;
    if (provided) continue;
    f.SetEnabled(ControlId("DurationCheck", i), false);
    f.SetToolTipText(ControlId("DurationCheck", i), PvText(kNotBuiltText));
  }
  SetUpPrintoutScale(f);
}

// Recomputes the scale for the current printer and redraws the miniature of the page. Run it again
// whenever the printer, its margins or the millimetre choice change, since the results are kept in
// PrinterProp.
void SetUpPrintoutScale(FormAccess& f) {
  PrinterProp& p = popt().prints();
  // The box shows the stored choice (its click stores the box's value and comes back here).
  const double stored = p.mm_scale != 0 ? 1 : 0;
  // The value is set only when it differs. The click that follows stores the same value and calls
  // this function again, and the equal values then end the round.
  if (f.HasControl("mm_scale") && f.Value("mm_scale") != stored) f.SetValue("mm_scale", stored);
  const Printer& printer = CurrentPrinter();
  const PageMargins& m = printer.Margins();
  // 567 twips make one centimetre. Paper 11906 twips wide with margins of 567 on both sides leaves
  // 10772, about 19 cm.
  const double W = (printer.PaperWidthTwips() - m.left - m.right) / 567.0;
  const double H = (printer.PaperHeightTwips() - m.top - m.bottom) / 567.0;
  PrintoutScaleSetUp(p, W, H);
  FormLayout* layout = dynamic_cast<FormLayout*>(&f);
  if (layout == nullptr) return;
  const double sw = layout->Width("Sidas");
  const double sh = layout->Height("Sidas");
  // The printable area is drawn to the scale of the sheet Sidas: W 19 on a width of 1260 gives
  // 1140, centred with 60 on each side.
  layout->SetWidth("prbl", W * sw / 21);
  layout->SetHeight("prbl", H * sh / 29.5);
  layout->SetTop("prbl", (sh - layout->Height("prbl")) / 2 + layout->Top("Sidas"));
  layout->SetLeft("prbl", (sw - layout->Width("prbl")) / 2 + layout->Left("Sidas"));
  // The drawing area is sized and placed from prbl, so prbl must have its final size and position
  // first.
  layout->SetWidth("Gra", p.Scale_X1 * layout->Width("prbl"));
  layout->SetHeight("Gra", p.Scale_Y1 * layout->Height("prbl"));
  layout->SetTop("Gra", sh * p.Scale_Y0 / 29.5 + layout->Top("prbl"));
  layout->SetLeft("Gra", sw * p.Scale_X0 / 21 + layout->Left("prbl"));
}

void PrintView::mm_scale_Click(FormAccess& f) {
  popt().prints().mm_scale = f.Value("mm_scale") != 0 ? 1 : 0;
  SetUpPrintoutScale(f);
}

// ---- Page count -------------------------------------------------------------------------------

Integer PrintView::Resantal(FormAccess& f, Integer n) {
  const ProgramSettings& ps = popt();
  if (ps.StaplesPropNrOfCol == 1) return 1;
  return f.ListIndex(ControlId("SelectUnit", n)) == 0 ? ps.StaplesPropNrOfCol : Integer{1};
}

// Adds up the pages of the ticked boxes, shows the sum and enables Ok when it is above 0. The text
// returned goes to totpage, which the progress bar and the job read back as a number.
std::string PrintView::Totalpage(FormAccess& f, Integer& internalPages, Integer& /*extraElPages*/) {
  double total = 0;
  for (int i = 0; i < kPrintViewDiagramBoxes; ++i)
    if (f.Value(ControlId("DurationCheck", i)) == 1) total += 1;
  auto on = [&](int n) { return PrintViewTicked(f, "Qption", n); };
  if (on(0)) total += 1;
  if (on(1)) total += internalPages;
  if (on(2)) total += 1;
  if (on(3)) {
    const int pages = ExtraElPageCount();
    // A sheet printed in spite of having no data still takes one page. With Auto clear, 0 pages
    // count as 1 and 3 stay 3; with Auto ticked, 0 pages add nothing.
    if (pages > 0 || PrintViewAutoClear(f, 3)) total += std::max(1, pages);
  }
  if (on(4)) total += Resantal(f, 0);
  if (on(6)) total += Resantal(f, 1);
  if (on(7) && (SchemaPageCount() > 0 || PrintViewAutoClear(f, 7))) {
    ScheduleCounts counts;
    total += std::max<Integer>(1, CountSchemaLines(counts));
  }
  // Each sheet counts the pages its section prints, so the total is the pages that come out.
  if (on(8) && Bv().EffDim.Fixed == 1) total += 1;
  if (on(9)) total += 1;
  // One page for each production unit, whatever its kind: the section ends a page for each unit,
  // even when nothing is drawn for that kind.
  if (on(10)) total += PrintViewUnitCount();
  if (on(11)) total += 1;  // its frame alone
  // PrintViewArchWanted holds the Auto rule for this sheet, and PrintSheetSection asks it too.
  if (on(12) && PrintViewArchWanted(f)) total += std::max<Integer>(1, PrintViewArchPages());
  if (on(13)) total += Resantal(f, 2);
  // The bridge groups and the summary share one page.
  if (on(14) && (Um().TotalNrBridge() > 0 || PrintViewAutoClear(f, 14))) total += 1;
  for (int n : {16, 17, 18, 19})
    if (on(n)) total += 1;
  // The ventilation losses need a second page only when there are two user days and their values
  // differ.
  if (on(20)) total += PrintCAVLoss::Equal() || TwoUserDays == 0 ? 1 : 2;
  if (on(21) && (PrintViewAutoClear(f, 21) || BuildingHorizon().EditData == 1)) total += 1;
  // With Auto ticked the collector horizon counts only if it has edited data and a production unit
  // uses it; the building horizon needs the edited data alone.
  if (on(22) && (PrintViewAutoClear(f, 22) || (CollectorHorizon().EditData == 1 && PrintViewSolarHorizonInUse()))) total += 1;
  f.SetEnabled("Ok_button", total > 0);
  const std::string text = std::to_string(static_cast<long>(total));
  f.SetCaption("ToBeWr", text);
  return text;
}

void PrintView::DurationCheck_Click(FormAccess& f, int /*index*/) {
  f.SetText("totpage", Totalpage(f, InternalPages, ExtraElPages));
}

void PrintView::Qption_Click(FormAccess& f, int /*n*/) {
  f.SetText("totpage", Totalpage(f, InternalPages, ExtraElPages));
}

// ---- Buttons ----------------------------------------------------------------------------------

void PrintView::Allsides_Click(FormAccess& f) { printState().AllsidesValue = f.Value("Allsides") != 0 ? 1 : 0; }

// Ticks only boxes the user could tick by hand, so a sheet that is hidden or cannot be printed is
// not chosen. ResetAll_Click has no such test and clears hidden and disabled boxes too.
void PrintView::SetAll_Click(FormAccess& f) {
  for (int n : kPrintViewInputSheets) {
    const ControlId box("Qption", n);
    if (f.Visible(box) && f.Enabled(box)) f.SetValue(box, 1);
  }
}

void PrintView::ResetAll_Click(FormAccess& f) {
  for (int n : kPrintViewInputSheets) f.SetValue(ControlId("Qption", n), 0);
}

void PrintView::preprint_Click(FormAccess& f) { popt().prints().preview = f.Value("preprint") != 0; }

void PrintView::SelectUnit_Change(FormAccess& f, int n) {
  popt().StaplesprintX(n) = f.ListIndex(ControlId("SelectUnit", n));
}

namespace {
// The position here is the index into StdPr3. Changing the order would make choices already stored
// apply to other lists.
const char* const kStdCombos[7][2] = {{"EneVal1", nullptr}, {"EneVal2", nullptr}, {"EffVal1", nullptr},
                                      {"EffVal2", nullptr}, {"SelectUnit", "0"},   {"SelectUnit", "1"},
                                      {"SelectUnit", "2"}};
ControlId StdCombo(int k) {
  return kStdCombos[k][1] == nullptr ? ControlId(kStdCombos[k][0]) : ControlId(kStdCombos[k][0], kStdCombos[k][1][0] - '0');
}
}  // namespace

// With n 0 the stored standard choice is applied to the window; with another n the window's state
// is stored as the standard, after the user has confirmed it.
void PrintView::Standardutskrift_Click(FormAccess& f, Integer n) {
  ProgramSettings& ps = popt();
  if (n == 0) {
    // Store and apply cover the same boxes, so what was stored comes back.
    for (int i = 0; i < kPrintViewDiagramBoxes; ++i) {
      const ControlId box("DurationCheck", i);
      // A disabled box keeps its present value, so applying the standard does not tick a diagram
      // that cannot be chosen now.
      if (f.Enabled(box)) f.SetValue(box, ps.StdPr1(i) != 0 ? 1 : 0);
    }
    for (int i = 0; i < kPrintViewSheetBoxes; ++i) {
      // The Auto box is set before its sheet box, because the sheet box's click counts pages and
      // reads the Auto state.
      f.SetValue(ControlId("AutoPrint", i), ps.StdPr2a(i) != 0 ? 1 : 0);
      const ControlId box("Qption", i);
      if (f.Enabled(box)) f.SetValue(box, ps.StdPr2(i) != 0 ? 1 : 0);
    }
    for (int k = 0; k < 7; ++k) {
      const ControlId box = StdCombo(k);
      const int item = ps.StdPr3(k);
      // A stored entry the list no longer has is left out.
      if (item >= 0 && item < f.ListCount(box)) f.SetListIndex(box, item);
    }
    return;
  }
  if (MsgBox(PvText(7336), vbYesNo, "SET") != vbYes) return;
  for (int i = 0; i < kPrintViewDiagramBoxes; ++i) ps.StdPr1(i) = static_cast<Integer>(f.Value(ControlId("DurationCheck", i)));
  for (int i = 0; i < kPrintViewSheetBoxes; ++i) {
    ps.StdPr2(i) = static_cast<Integer>(f.Value(ControlId("Qption", i)));
    ps.StdPr2a(i) = static_cast<Integer>(f.Value(ControlId("AutoPrint", i)));
  }
  for (int k = 0; k < 7; ++k) ps.StdPr3(k) = static_cast<Integer>(f.ListIndex(StdCombo(k)));
}

// Prints the sheet of one production unit on its own when its number is entered in unitsk. It does
// nothing unless the number exists, the unit is of kind 2 and the page function is present.
void PrintView::unitsk_Change(FormAccess& f) {
  const Integer n = CInt(NumValue(std::string_view(f.Text("unitsk"))));
  if (n < 1 || n > PrintViewUnitCount() || PrintViewUnitKind(n) != 2) return;
  if (!printSelectionPages().PrintHeatGenerationUnit) return;
  // In preview PreparePrinter is not called; on paper a false answer from it ends the action
  // before anything is drawn.
  if (!popt().prints().preview && !PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF)) return;
  PrintBlankett(PvText(5291), 1, std::string(), false);
  printSelectionPages().PrintHeatGenerationUnit(n);
  if (PrintingToPaper()) CurrentPrinter().EndDoc();
}

void PrintView::nowpage_Change(FormAccess& f) {
  const double total = CDbl(NumValue(std::string_view(f.Text("totpage"))));
  // A total of 0 would make the division below meaningless, so the bar is left as it is.
  if (total <= 0) return;
  FormLayout* layout = dynamic_cast<FormLayout*>(&f);
  if (layout == nullptr) return;
  const double now = CDbl(NumValue(std::string_view(f.Text("nowpage"))));
  // With a background of 6855, page 4 of 10 gives a bar of 2742. The smaller of now and total is
  // used, so the bar cannot grow past its background.
  layout->SetWidth(ControlId("vier", 3), layout->Width(ControlId("vier", 2)) * std::min(now, total) / total);
}

void PrintView::nextpagebutt_Click(FormAccess& f) {
  // Hiding the panel is the signal: PrintDiagramPage waits until PrePanel is no longer visible and
  // then goes on with the job.
  f.SetVisible("PrePanel", false);
  ProcessPendingEvents();
}

void PrintView::Chancel_button_Click(FormAccess& f) {
  SetMainWindowPointer(kPointerDefault);
  // Cancel while the job waits on a check page ends the job.
  if (jobRunning_) {
    cancelWait_ = true;
    f.SetVisible("PrePanel", false);
    return;
  }
  CloseWindow(f);
}

void PrintView::CloseWindow(FormAccess& /*f*/) {
  if (Unload) Unload();
}

// Sends a control's event to its handler by name; names not listed are ignored. SelectUnit is
// handled for both Click and Change, so either event stores the chosen run.
void PrintView::OnEvent(FormAccess& f, const std::string& name, int index, const std::string& event) {
  if (event == "Click") {
    if (name == "Qption") return Qption_Click(f, index);
    if (name == "DurationCheck") return DurationCheck_Click(f, index);
    if (name == "AutoPrint") return;
    if (name == "Allsides") return Allsides_Click(f);
    if (name == "SetAll") return SetAll_Click(f);
    if (name == "ResetAll") return ResetAll_Click(f);
    if (name == "preprint") return preprint_Click(f);
    if (name == "Standardutskrift") return Standardutskrift_Click(f, static_cast<Integer>(index));
    if (name == "nextpagebutt") return nextpagebutt_Click(f);
    if (name == "Chancel_button") return Chancel_button_Click(f);
    if (name == "Ok_button") return Ok_Button_Click(f);
    if (name == "mm_scale") return mm_scale_Click(f);
    if (name == "SelectUnit") return SelectUnit_Change(f, index);
    return;
  }
  if (event == "Change") {
    if (name == "nowpage") return nowpage_Change(f);
    if (name == "unitsk") return unitsk_Change(f);
    if (name == "SelectUnit") return SelectUnit_Change(f, index);
  }
}

// ---- The print job ----------------------------------------------------------------------------

void PrintView::PageEnd() { PrintJobPageEnd(); }

// Moves the running page number on and shows it. A change of nowpage is handled by nowpage_Change,
// which redraws the progress bar.
void PrintView::AdvancePage(FormAccess& f, Integer pages) {
  RunningPage = static_cast<Integer>(RunningPage + pages);
  f.SetText("nowpage", std::to_string(RunningPage));
}

// Files the progress count under the sheet number now in PrintProgressSheet, so that number must
// be set before the sheet is drawn and this called before another sheet begins.
void PrintView::StoreFormCount() {
  const PrintState& s = printState();
  popt().Count_Form_Max(s.PrintProgressSheet) = s.PrintProgressCount;
}

// Puts back what Ok_Button_Click remembered and makes the window usable again. The remembered
// values must be set before it runs, and each way out of the job after PreparePrinter has to pass
// through here, or the window would stay disabled.
void PrintView::RestoreAfterJob(FormAccess& f) {
  PrinterProp& p = popt().prints();
  appState().DiagramType = rememberedDiagramType_;
  p.ActivePrint = 0;
  SetMainWindowPointer(kPointerDefault);
  f.SetEnabled(ControlId(""), true);
  popt().ResPer_m2 = rememberedPerM2_;
  if (FormLayout* layout = dynamic_cast<FormLayout*>(&f)) layout->SetWidth(ControlId("vier", 1), 0);
  jobRunning_ = false;
}

// Prints one diagram box as one page, or shows it on the check page and waits for the user. The
// page is counted before it is drawn, so that the check page can show its number.
void PrintView::PrintDiagramPage(FormAccess& f, int i) {
  PrinterProp& p = popt().prints();
  AppState& app = appState();
  const bool preview = p.preview;
  printState().PrintProgressSheet = static_cast<Integer>(i);
  AdvancePage(f, 1);
  p.ActivePrint = -1;
  if (preview) {
    f.SetCaption(ControlId("DiagramText", 1), PvText(2763) + std::to_string(RunningPage));
    f.SetCaption("nextpagebutt", PvText(RunningPage == ticks_ ? 2764 : 2739));
    f.SetVisible("PrePanel", true);
    f.SetEnabled("nextpagebutt", true);
    ProcessPendingEvents();
  }
  // The page's user day and day part are its own: the windows' diagrams keep theirs.
  const KeptValue userDay(runTables().USERDAY_I);
  const KeptValue dayPart(app.Pv_DayPart);
  const KeptValue place(app.DiagramPrintPlace);
  const bool bars = i == 12 || i == 13;
  const bool holiday = i >= 14;
  // The first twelve boxes go kind by kind with three day parts each; those from 14 on go day part
  // by day part with four kinds each. Box 7 is kind 2, variant 1; box 19 is 5 past 14, so kind 1,
  // variant 1.
  const int kind = holiday ? (i - 14) % 4 : i / 3;
  const int variant = holiday ? (i - 14) / 4 : i % 3;
  if (bars) {
    app.Pv_DayPart = 0;
    app.DiagramPrintPlace = 0;
  } else {
    // Variant 1 is day part 2, while variants 0 and 2 both use day part 1 and differ in
    // DiagramPrintPlace.
    app.Pv_DayPart = variant == 1 ? 2 : 1;
    app.DiagramPrintPlace = variant == 2 ? 2.0f : 1.0f;
  }
  std::string part;
  if (!bars) {
    if (TwoUserDays != 0)
      part = f.Caption(ControlId("Label7", holiday ? 3 + variant : variant));
    else
      part = PvText(variant == 0 ? 481 : variant == 1 ? 480 : 2765);
  }
  f.SetCaption(ControlId("DiagramText", 4), part);
  if (bars) {
    app.DiagramType = 0;
    f.SetCaption(ControlId("DiagramText", 2), i == 12 ? "Stapeldiagram Energi" : "Stapeldiagram Effekt");
    f.SetCaption(ControlId("DiagramText", 3), "");
    // The bar-chart page draws its own frame: a frame of ours under it would show through.
    const PrintSelectionPages& pages = printSelectionPages();
    const auto& draw = i == 12 ? pages.PrintEnergyBars : pages.PrintPowerBars;
    // The page function goes first, and the general sheet printout is the second choice when there
    // is none.
    if (draw) {
      draw(4.5);
    } else if (const SheetPrintout& sheet = sheetPrintouts()[static_cast<size_t>(i)]; sheet.print) {
      sheet.print(1, 0);
    }
  } else {
    // One row for each kind 0 to 3. The bar boxes would give kind 4 by the division above, so they
    // must not reach this table.
    static const Integer kTitles[4][2] = {{2766, 2767}, {2766, 2768}, {2769, 2770}, {2771, 3336}};
    f.SetCaption(ControlId("DiagramText", 2), PvText(kTitles[kind][0]));
    f.SetCaption(ControlId("DiagramText", 3), PvText(kTitles[kind][1]));
    PrintResultDiagram(static_cast<Integer>(kind), static_cast<Integer>(variant), holiday ? 2 : 1, part, !preview);
  }
  ProcessPendingEvents();
  if (preview) {
    // The window was disabled for the job and has to take clicks again, or neither the next-page
    // button nor Cancel could end the wait that follows.
    SetMainWindowPointer(kPointerDefault);
    f.SetEnabled(ControlId(""), true);
    ProcessPendingEvents();
    ProcessPendingEvents();
    while (f.Visible("PrePanel") && !cancelWait_) WaitForPendingEvents();
    // The job goes on from here also after a cancel; the job loop looks at cancelWait_ before it
    // starts the next step.
    SetMainWindowPointer(kPointerHourglass);
    f.SetEnabled(ControlId(""), false);
    ProcessPendingEvents();
  } else {
    popt().Count_Form_Max(i) = printState().PrintProgressCount;
    PageEnd();
  }
  // Only indexes 0 to 11 are coloured as done here.
  if (i <= 11) {
    if (FormLayout* layout = dynamic_cast<FormLayout*>(&f)) layout->SetForeColor(ControlId("bock", i), kDoneColour);
  }
  ProcessPendingEvents();
}

// Prints the sheet of box n. A usual case sets the progress sheet number, draws, advances the
// running page, shows the klar mark, stores the count and ends the page. The pages advanced must
// equal what Totalpage adds for the same box, or the printed page numbers would not meet the
// total.
void PrintView::PrintSheetSection(FormAccess& f, int n) {
  PrintState& s = printState();
  ProgramSettings& ps = popt();
  const bool preview = ps.prints().preview;
  // The number is where StoreFormCount files the progress count, so it is set before the drawing
  // starts.
  auto form = [&](Integer nr) { s.PrintProgressSheet = nr; };
  auto done = [&](int box) { f.SetVisible(ControlId("klar", box), true); };
  auto frame = [&](Integer text) { PrintBlankett(PvText(text), 1, std::string(), false); };
  const PrintSelectionPages& pages = printSelectionPages();
  switch (n) {
    case 0:
      form(12);
      PrintConstruction();
      AdvancePage(f, 1);
      done(0);
      StoreFormCount();
      PageEnd();
      return;
    case 1:
    case 19: {
      form(13);
      // The user day of the pages is theirs alone: the next action finds the one in use.
      const KeptValue userDay(runTables().USERDAY_I);
      // Box 1 prints user day 1 and box 19 user day 2 with the same routine, which is told the day
      // through this shared value. Boxes 2 and 18 work the same way.
      runTables().USERDAY_I = n == 1 ? 1 : 2;
      PrintInternalUse();
      AdvancePage(f, InternalPages);
      done(n);
      StoreFormCount();
      PageEnd();
      return;
    }
    case 2:
    case 18: {
      // Without a second user day there is no weekend sheet to print.
      if (n == 18 && TwoUserDays == 0) return;
      form(14);
      const KeptValue userDay(runTables().USERDAY_I);
      runTables().USERDAY_I = n == 2 ? 1 : 2;
      PrintSystem();
      AdvancePage(f, 1);
      done(n);
      StoreFormCount();
      PageEnd();
      return;
    }
    case 3: {
      const int count = ExtraElPageCount();
      if (count > 0 || PrintViewAutoClear(f, 3)) {
        form(15);
        PrintExtraElectrical(1);
        AdvancePage(f, static_cast<Integer>(std::max(1, count)));
        done(3);
        StoreFormCount();
        PageEnd();
      } else {
        // Auto is ticked and there are no consumers: the box is marked as handled, but no page is
        // drawn, advanced or ended.
        done(3);
        StoreFormCount();
      }
      return;
    }
    case 4:
      form(16);
      PrintResultatTabAll(f, 0, static_cast<Integer>(ps.StaplesPropPSort), static_cast<Integer>(ps.StaplesPropESort));
      return;
    case 6:
      form(17);
      PrintResultatTabAll(f, 1, static_cast<Integer>(f.ListIndex("EffVal1")), static_cast<Integer>(f.ListIndex("EneVal1")));
      return;
    case 13:
      form(22);
      PrintResultatTabAll(f, 2, static_cast<Integer>(f.ListIndex("EffVal2")), static_cast<Integer>(f.ListIndex("EneVal2")));
      return;
    case 7: {
      form(17);
      if (SchemaPageCount() > 0 || PrintViewAutoClear(f, 7)) {
        // RestoreAfterJob puts back the value the user had, remembered when the job began.
        ps.ResPer_m2 = 1;
        ScheduleCounts counts;
        PrintSchemas(counts);
        ScheduleCounts again;
        // The lines are counted again with a fresh ScheduleCounts, in the same way as in
        // Totalpage, so the advance matches the promised pages.
        AdvancePage(f, std::max<Integer>(1, CountSchemaLines(again)));
        done(7);
        StoreFormCount();
        PageEnd();
      } else {
        done(7);
        StoreFormCount();
      }
      return;
    }
    case 8:
      form(17);
      if (Bv().EffDim.Fixed != 1) return;
      ps.ResPer_m2 = 1;
      PrintSetpointHeat();
      AdvancePage(f, 1);
      done(8);
      StoreFormCount();
      PageEnd();
      return;
    case 9:
      form(18);
      if (pages.PrintHeatGenerationSummary) {
        frame(3610);
        pages.PrintHeatGenerationSummary();
      } else if (sheetPrintouts()[28].print) {
        sheetPrintouts()[28].print(-1, 0);
      }
      AdvancePage(f, 1);
      done(9);
      PageEnd();
      return;
    case 10:
      form(19);
      // Each unit gets its own page end, while the running number is moved once after the loop by
      // the number of units. A unit of a kind outside 1 to 3 gets the frame alone.
      for (Integer u = 1; u <= PrintViewUnitCount(); ++u) {
        if (pages.PrintHeatGenerationUnit) {
          frame(3611);
          const Integer kind = PrintViewUnitKind(u);
          if (kind >= 1 && kind <= 3) pages.PrintHeatGenerationUnit(u);
        } else if (sheetPrintouts()[29].print) {
          sheetPrintouts()[29].print(u, 0);
        }
        PageEnd();
      }
      AdvancePage(f, PrintViewUnitCount());
      return;
    case 11:
      form(20);
      frame(3619);
      AdvancePage(f, 1);
      PageEnd();
      return;
    case 12: {
      const Integer archPages = PrintViewArchPages();
      if (PrintViewArchWanted(f)) {
        form(21);
        // The page count is taken before printing and used afterwards; a printout wanted without
        // pages still advances by 1, as Totalpage counts it.
        ArchTextPrintout().PrintData();
        AdvancePage(f, std::max<Integer>(1, archPages));
      }
      return;
    }
    case 14: {
      form(23);
      const Integer bridges = Um().TotalNrBridge();
      // Without bridges and with Auto ticked nothing is printed or advanced, which agrees with the
      // count.
      if (bridges <= 0 && !PrintViewAutoClear(f, 14)) return;
      if (pages.PrintThermalBridges) {
        frame(3604);
        pages.PrintThermalBridges();
      } else if (sheetPrintouts()[15].print) {
        sheetPrintouts()[15].print(-1, 0);
      }
      AdvancePage(f, 1);
      PageEnd();
      return;
    }
    case 15:
      // Sets the sheet number and draws nothing; Totalpage adds no page for this box either.
      form(24);
      return;
    case 16:
      form(25);
      PrintBlankett(PvText(kEnergyDistributionBoxText), 1, std::string(), false);
      {
        Integer vent = 1, part = 0;
        EnergyDistributionDetailPage().printall(vent, part);
      }
      AdvancePage(f, 1);
      PageEnd();
      return;
    case 17:
      form(26);
      frame(3614);
      if (pages.PrintUValueSummary) pages.PrintUValueSummary();
      AdvancePage(f, 1);
      PageEnd();
      return;
    case 20: {
      form(27);
      PrintCAVLoss& loss = VentilationLossPage();
      const bool one = PrintCAVLoss::Equal() || TwoUserDays == 0;
      // One page with the plain title serves when the user days are equal or there is only one.
      // Otherwise the pages for days 1 and 2 carry the day's name after the title.
      for (Integer d = 1; d <= (one ? 1 : 2); ++d) {
        loss.PRI(d);
        const std::string title = one ? PvText(7335) : PvText(7335) + " " + PvText(d == 1 ? 7578 : 7579);
        PrintBlankett(title, 1, std::string(), false);
        RecordingCanvas picture(kCavLossTwinWidth, kCavLossTwinHeight);
        // The twin is drawn on a recording canvas of its own and placed on the sheet as a picture.
        // PRI must have run for day d first, because the drawing reads the loss page.
        DrawCavLossTwin(picture, loss.Page());
        double width = 0, height = 0;
        PrintPictureBox(picture.Snapshot(), 1.6, 5.0, 1, width, height);
        AdvancePage(f, 1);
        PageEnd();
      }
      return;
    }
    case 21:
    case 22: {
      const bool building = n == 21;
      const bool wanted = PrintViewAutoClear(f, n) ||
                          (building ? BuildingHorizon().EditData == 1 : CollectorHorizon().EditData == 1 && PrintViewSolarHorizonInUse());
      if (!wanted || !pages.PrintHorizon) return;
      form(building ? 28 : 29);
      // A reference, so the name set below goes into the program's own horizon before its page is
      // printed.
      ShadingFactor& horizon = building ? BuildingHorizon() : CollectorHorizon();
      horizon.Name = building ? "Horisont för byggnad" : "Horisont för solfångare";
      pages.PrintHorizon(building ? 0 : 1);
      AdvancePage(f, 1);
      PageEnd();
      return;
    }
    default:
      (void)preview;
      return;
  }
}

// Runs the whole job. It checks that there is a printer and something to print, remembers the
// shared values, builds the list of steps and takes them in order, with one handler for failures
// of a step or of the closing.
void PrintView::Ok_Button_Click(FormAccess& f) {
  PrinterProp& p = popt().prints();
  ProgramSettings& ps = popt();
  if (AvailablePrinters().names.empty()) {
    MsgBox(PvText(2762), vbOKOnly);
    CloseWindow(f);
    return;
  }
  if (!p.preview) f.SetVisible("gholder", true);
  if (p.Scale_X1 == 0) p.Scale_X1 = 1;
  if (p.Scale_Y1 == 0) p.Scale_Y1 = 1;
  printState().PrintProgressOn = 1;
  // Pending events are handled during the job, so the window is disabled to keep a click from
  // starting a second one.
  f.SetEnabled(ControlId(""), false);
  ProcessPendingEvents();
  rememberedPerM2_ = ps.ResPer_m2;
  ticks_ = 0;
  for (int i = 0; i <= 11; ++i) ticks_ = static_cast<Integer>(ticks_ + (f.Visible(ControlId("bock", i)) ? 1 : 0));
  // Nothing is chosen: the window becomes usable again, and closes unless previewing. This return
  // comes before a printer is prepared, so RestoreAfterJob is not needed.
  if (CDbl(NumValue(std::string_view(f.Text("totpage")))) == 0) {
    SetMainWindowPointer(kPointerDefault);
    f.SetEnabled(ControlId(""), true);
    f.SetVisible("gholder", false);
    if (!p.preview) CloseWindow(f);
    return;
  }
  SetMainWindowPointer(kPointerHourglass);
  rememberedDiagramType_ = appState().DiagramType;
  if (!PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF)) {
    // A cancelled printer dialog prints nothing.
    RestoreAfterJob(f);
    f.SetVisible("gholder", false);
    return;
  }
  const PrintJobScope job;
  // Every page carries its place in the job and the pages the window says it prints ("sida 3
  // (46)"). The numbers end with the job, however it ends, so that a window's own Print later
  // carries none of them.
  struct PageNumbersEnd {
    ~PageNumbersEnd() {
      printState().PrintPageNr = 0;
      printState().PrintPageTotal = 0;
    }
  } pageNumbersEnd;
  // Counted again at the start, because a change of an Auto box or of a run chooser does not
  // update totpage by itself.
  const std::string promised = Totalpage(f, InternalPages, ExtraElPages);
  f.SetText("totpage", promised);
  const double total = CDbl(NumValue(std::string_view(promised)));
  // The total is held within 0 to 32767 before it is narrowed to Integer.
  printState().PrintPageTotal = static_cast<Integer>(std::clamp(total, 0.0, 32767.0));
  printState().PrintPageNr = 1;
  RunningPage = 0;
  f.SetText("nowpage", "0");
  jobRunning_ = true;
  cancelWait_ = false;

  // The steps in order: diagram indexes 0..25, then the sheet boxes, then the closing steps.
  std::vector<std::pair<bool, int>> steps;
  for (int i = 0; i < kPrintViewDiagramBoxes; ++i)
    if (f.Value(ControlId("DurationCheck", i)) == 1) steps.emplace_back(true, i);
  // A ticked sheet that cannot be printed is left out of the steps, so the loop meets only sheets
  // with a printing routine behind them.
  for (int n : kPrintViewJobOrder)
    if (PrintViewTicked(f, "Qption", n) && SheetAvailable(n)) steps.emplace_back(false, n);
  size_t k = 0;
  // The loop takes one turn more than there are steps: with 3 steps, k 3 is the closing turn.
  // EndDoc thus lies inside the same try block, and its failure is reported like that of a sheet.
  while (k <= steps.size()) {
    try {
      // Looked at before each step and before the closing, so a cancel on the last check page also
      // drops the document instead of printing it.
      if (cancelWait_) {
        if (PrintingToPaper()) CurrentPrinter().KillDoc();
        RestoreAfterJob(f);
        CloseWindow(f);
        return;
      }
      if (k == steps.size()) {
        if (PrintingToPaper()) CurrentPrinter().EndDoc();
        RestoreAfterJob(f);
        CloseWindow(f);
        return;
      }
      const auto [diagram, index] = steps[k];
      // A step's first page follows the pages the steps before it printed; the pages within a
      // step take the next numbers at their page ends.
      printState().PrintPageNr = static_cast<Integer>(RunningPage + 1);
      if (diagram)
        PrintDiagramPage(f, index);
      else
        PrintSheetSection(f, index);
      ++k;
    } catch (const std::exception& e) {
      SetMainWindowPointer(kPointerDefault);
      const RuntimeError* runtime = dynamic_cast<const RuntimeError*>(&e);
      const std::string description = runtime != nullptr ? runtime->Description() : std::string(e.what());
      const int answer = MsgBox(PvText(2773) + "\n" + description, vbAbortRetryIgnore + vbExclamation, PvText(2774));
      const bool closing = k == steps.size();
      // Retry in the closing turn does not try again: it falls through, drops the document and
      // leaves the window open, as Ignore does. A failed sheet keeps its k and is printed anew.
      if (answer == vbRetry && !closing) {
        // A diagram is not drawn again: the job goes on with the next one, but the last is tried again.
        const bool diagram = steps[k].first;
        if (diagram && steps[k].second != kPrintViewDiagramBoxes - 1) ++k;
        continue;
      }
      // Abort and Ignore end the job; its open document is abandoned so that it does not come
      // out with the next job. Abort closes the window, Ignore keeps it open.
      if (PrintingToPaper()) CurrentPrinter().KillDoc();
      RestoreAfterJob(f);
      f.SetVisible("gholder", false);
      if (answer == vbAbort) CloseWindow(f);
      return;
    }
  }
}

// ---- Result-table pages -------------------------------------------------------------------------

void PrintView::PrintResultatTabAll(FormAccess& f, Integer n, Integer p, Integer e) {
  const ControlId chooser("SelectUnit", n);
  if (f.Visible(chooser)) {
    const int entry = f.ListIndex(chooser);
    if (entry > 0) {
      PrintResultatTab(f, p, e, static_cast<Integer>(entry));
    } else {
      for (Integer c = 1; c <= popt().StaplesPropNrOfCol; ++c) PrintResultatTab(f, p, e, c);
    }
  } else {
    PrintResultatTab(f, p, e, 0);
  }
  // The tables 0, 1 and 2 belong to the sheet boxes 4, 6 and 13.
  f.SetVisible(ControlId("klar", n == 0 ? 4 : n == 1 ? 6 : 13), true);
}

// Prints one run on one page. The count is stored before PageEnd, while the progress values still
// belong to this page.
void PrintView::PrintResultatTab(FormAccess& f, Integer p, Integer e, Integer c) {
  ProcessPendingEvents();
  PrintResultPage(popt().prints().preview, p, e, c);
  ProcessPendingEvents();
  AdvancePage(f, 1);
  StoreFormCount();
  ProcessPendingEvents();
  PageEnd();
}

// ---- The program's one window ---------------------------------------------------------------

PrintView& PrintViewLogic() {
  static PrintView view;
  return view;
}

// A form marked to be dropped counts as not loaded, although its object may still exist.
bool PrintViewLoaded() {
  return Forms().Find(kPrintViewFormName) != nullptr || (PrintViewHostOf().mapForm != nullptr && !PrintViewHostOf().dropMapForm);
}

// Returns the open window if there is one, otherwise the form kept in the host, which is made and
// loaded when missing or marked as dropped. The reference to the kept form ends with
// UnloadPrintView or with the next rebuild.
FormAccess& LoadedPrintView() {
  if (FormAccess* open = Forms().Find(kPrintViewFormName)) return *open;
  PrintViewHost& host = PrintViewHostOf();
  if (host.mapForm == nullptr || host.dropMapForm) {
    host.dropMapForm = false;
    host.mapForm = MakePrintViewForm();
    MapFormLayout* form = host.mapForm.get();
    // The handler holds a plain pointer to the form that owns it, so the two end together.
    form->SetEventHandler([form](const std::string& name, int index, const std::string& event) {
      PrintViewLogic().OnEvent(*form, name, index, event);
    });
    PrintViewLogic().Unload = [] { PrintViewHostOf().dropMapForm = true; };
    PrintViewLogic().Form_Load(*form);
  }
  // Unload is a member of the one shared PrintView, so it is set on reuse as well and then closes
  // the kept form by marking it.
  PrintViewLogic().Unload = [] { PrintViewHostOf().dropMapForm = true; };
  return *host.mapForm;
}

// Destroys the kept form at once, so it must not be called from one of the form's own handlers or
// while a reference to the form is still used.
void UnloadPrintView() {
  PrintViewHostOf().mapForm.reset();
  PrintViewHostOf().dropMapForm = false;
}

void InstallPrintViewLinks() {
  // The form is loaded on demand, because PrintResultatTabAll reads the run chooser from it even
  // when the print window has not been opened.
  resultOutputLinks().PrintResultatTabAll = [](Integer table, Long powerUnit, Long energyUnit) {
    PrintViewLogic().PrintResultatTabAll(LoadedPrintView(), table, static_cast<Integer>(powerUnit),
                                         static_cast<Integer>(energyUnit));
  };
  InstallPrintView2Links();
}

// Prints the stored standard choice without showing the selection window: the stored ticks are
// applied, which also counts the pages, and then the job runs as if Ok were pressed.
void mnuStandardPrint_Click() {
  FormAccess& f = LoadedPrintView();
  PrintView& logic = PrintViewLogic();
  logic.Standardutskrift_Click(f, 0);
  logic.Ok_Button_Click(f);
  // The job has returned and f is not used again, so the kept form can be freed here; a window the
  // user has open is left alone.
  if (Forms().Find(kPrintViewFormName) == nullptr) UnloadPrintView();
}

}  // namespace qn7
