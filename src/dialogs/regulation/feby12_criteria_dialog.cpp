/*
 * Lays out and runs the FEBY12 criteria window in two styles, passive house and mini-energy house,
 * and draws its chart. Form_Load takes a working copy of the project's criteria. The handlers
 * change that copy and then call SkrivKrav, which recomputes the sum, rewrites the result lines
 * and redraws the chart. Ok_Click alone copies the work back into the project. The loaded_ flag is
 * false during load and while the program writes texts itself, so that a handler does not take
 * such a write for the user's typing. Form_Load must therefore run before any handler can store a
 * value.
 */
#include "dialogs/regulation/feby12_criteria_dialog.h"

#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "dialogs/regulation/feby12_printout.h"
#include "model/regulation/feby12_class.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "regulation/verdict.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// Twelve names serve thirteen rows, because the sum row has its caption in a separate control.
// Rows past the sum use the index one lower: row 9 (coefficient e) takes entry 8.
constexpr const char* kFebyRowNames[] = {"El",
                                     "Övrig bränsle",
                                     "Fjärrvärme",
                                     "Fjärrkyla",
                                     "Medel-U-värde",
                                     "Omslutningsarea",
                                     "Läckageflöde 50 Pa",
                                     "Obalanserat flöde",
                                     "Koefficient e",
                                     "Koefficient f",
                                     "Ventilationsflöde",
                                     "Medelverkningsgrad"};
// Must keep the order and length of the Swedish names, since one index reads both.
constexpr const char* kFebyRowNamesEnglish[] = {"Electricity",  "Other fuel",   "District heating",  "District cooling",
                                               "Mean U-value", "Envelope area", "Leakage flow 50 Pa", "Unbalanced flow",
                                               "Coefficient e", "Coefficient f", "Ventilation flow",  "Mean efficiency"};
// Indexed by row number, unlike the names, so the sum row has an entry here that the layout loop
// passes over.
constexpr const char* kFebyRowUnits[kFeby12Rows] = {"kWh/m².ATemp", "kWh/m².ATemp", "kWh/m².ATemp", "kWh/m².ATemp",
                                                "kWh/m².ATemp", "kWh/m².C",     "m²",           "l/s",
                                                "l/s",          "-",            "-",            "l/s",
                                                "-"};
// The 0 stands at the sum row, which the layout loop skips and places on its own.
constexpr int kFebyRowTop[kFeby12Rows] = {1920, 2280, 2640, 3000, 0, 3840, 4200, 4680, 5160, 5520, 5880, 6360, 6720};
// Same indexing as the row tops; rows 5 and 6 have their Auto box 120 twips lower than their text
// box.
constexpr int kFebyAutoTop[kFeby12Rows] = {1920, 2280, 2640, 3000, 0, 3960, 4320, 4680, 5160, 5520, 5880, 6360, 6720};
// The sum printed as one more row under district cooling.
constexpr int kFebySumRowDrop = 360;

// List position plus one is the zone number stored in the criteria, so the order must not change.
constexpr const char* kFebyZones[] = {"I - Norra Sverige", "II - Mellansverige", "III - Södra Sverige"};
constexpr const char* kFebyZonesEnglish[] = {"I - Northern Sweden", "II - Central Sweden", "III - Southern Sweden"};
// The hours a week stay last: the list's choice is read from them.
constexpr const char* kFebyOperatingTimes[] = {"Skolor exkl. motion, kök - 50", "Förskolor - 60", "Serviceboende - 168",
                                           "Kontor - 45", "Lunchrestauranger - 21"};
// The hours must stay the last word here too, because the choice is read from the text in
// whichever language is shown.
constexpr const char* kFebyOperatingTimesEnglish[] = {"Schools excl. sports, kitchen - 50", "Preschools - 60",
                                                  "Sheltered housing - 168", "Offices - 45", "Lunch restaurants - 21"};
// Wind-shielding coefficients e per class (rows) and exposure (several sides, one side), and f.
constexpr std::array<std::array<Single, 2>, 3> kFebyCoefficientE = {{{0.10f, 0.03f}, {0.07f, 0.02f}, {0.04f, 0.01f}}};
// The e values the panel recognises, compared exactly with the number typed.
constexpr double kFebyPresetE[3][2] = {{0.10, 0.03}, {0.07, 0.02}, {0.04, 0.01}};
// Indexed by exposure like the columns of e: 15 with several sides exposed, 20 with one.
constexpr std::array<Single, 2> kFebyCoefficientF = {15.0f, 20.0f};
// The texts of the Koeffs labels by index: e stands at class * 2 + side for 0 to 5, and f at 6 +
// side. MarkKoeffs relies on this order when it colours the chosen pair.
constexpr const char* kFebyKoeffTexts[] = {"0.10", "0.03", "0.07", "0.02", "0.04", "0.01", "15", "20"};

// The system colours of button faces and button text.
constexpr std::int32_t kFebyButtonFace = static_cast<std::int32_t>(0x8000000Fu);
// The red component is in the low byte of the colour number.
constexpr std::int32_t kFebyMarkedRed = 0x000000FF;

// The passive-house window leaves out a heat-loss bar this large.
constexpr Single kFebyPassiveBarLimit = 1000000.0f;

// Full conversion without a fixed number of decimals, so an input row shows the stored figure and
// not a rounded one.
std::string FebyNumber(Single v) { return CStr(v); }

Single FebyTyped(const std::string& text) { return CSng(NumValue(text)); }

// The chosen list item, or the text standing in the box when nothing is chosen (index -1).
std::string FebyComboText(FormAccess& form, const ControlId& id) {
  const int item = form.ListIndex(id);
  return item >= 0 ? form.List(id, item) : form.Text(id);
}

// Exact comparison of the stored fields, with no tolerance. Ok_Click uses it to decide whether the
// project has changed, so a field added to the criteria has to be added here as well, or an edit
// to that field alone goes unnoticed. Style is not compared, since Ok_Click puts it back. A NaN in
// a compared figure makes two equal copies count as different.
bool FebySamePam(const FEBY12_PAM_Class& a, const FEBY12_PAM_Class& b) {
  return a.DataChecked == b.DataChecked && a.CalcMethod_I == b.CalcMethod_I && a.Ort_ == b.Ort_ &&
         a.Ort_Auto == b.Ort_Auto && a.Klimatzon_ == b.Klimatzon_ && a.Klimatzon_Auto == b.Klimatzon_Auto &&
         a.DVUT_12_ == b.DVUT_12_ && a.DVUT_12_Auto == b.DVUT_12_Auto && a.Verksamhetstid == b.Verksamhetstid &&
         a.El_värmd == b.El_värmd && a.Blandade == b.Blandade && a.UM_ == b.UM_ && a.UM_Auto == b.UM_Auto &&
         a.AOMSLUT_ == b.AOMSLUT_ && a.AOMSLUT_Auto == b.AOMSLUT_Auto && a.VentilationsFlöde_ == b.VentilationsFlöde_ &&
         a.VentilationsFlöde_Auto == b.VentilationsFlöde_Auto &&
         a.VentilationsEfficiency_ == b.VentilationsEfficiency_ &&
         a.VentilationsEfficiency_Auto == b.VentilationsEfficiency_Auto && a.LäckageFlöde_ == b.LäckageFlöde_ &&
         a.LäckageFlöde_Auto == b.LäckageFlöde_Auto && a.OBalans_LäckageFlöde == b.OBalans_LäckageFlöde &&
         a.Koefficient_E == b.Koefficient_E && a.Koefficient_F == b.Koefficient_F && a.E_sum_ == b.E_sum_ &&
         a.E_el_ == b.E_el_ && a.E_ö_ == b.E_ö_ && a.E_fjv_ == b.E_fjv_ && a.E_kyla_ == b.E_kyla_ &&
         a.E_el_Auto == b.E_el_Auto && a.E_ö_Auto == b.E_ö_Auto && a.E_fjv_Auto == b.E_fjv_Auto &&
         a.E_kyla_Auto == b.E_kyla_Auto;
}

// The printout's guard around the program's own writes: a text the window writes is no typing.
class FebyLoadGuard {
 public:
  // Remembers the earlier state instead of setting true at the end: during Form_Load the flag is
  // already false, and it must stay false after an inner guard has ended.
  explicit FebyLoadGuard(bool& loaded) : loaded_(loaded), was_(loaded) { loaded_ = false; }
  ~FebyLoadGuard() { loaded_ = was_; }
  FebyLoadGuard(const FebyLoadGuard&) = delete;
  FebyLoadGuard& operator=(const FebyLoadGuard&) = delete;

 private:
  bool& loaded_;
  bool was_;
};

}  // namespace

// Builds the list of controls in the order they are made. Print_Click calls it again to find where
// each text stands, so a moved control moves on the printout too. The style changes the tops of
// the result lines and the buttons, and the size of the panel. Index -1 marks a control that is
// not part of an array.
std::vector<Feby12Control> Feby12CriteriaControls(Feby12Style style) {
  const bool passive = style == Feby12Style::Passivhus;
  std::vector<Feby12Control> c;
  const auto T = [](const char* swedish, const char* english) { return CaptionByLanguage(swedish, english); };
  auto add = [&c](std::string name, int index, std::string kind, std::string caption, int left, int top, int width,
                  int height, bool panel = false) {
    c.push_back(Feby12Control{std::move(name), index, std::move(kind), std::move(caption), left, top, width, height,
                              panel});
  };
  add("CalcMethod_I", 0, "OptionButton", T("Använd krav byggt på klimatzon", "Use requirements by climate zone"), 360, 0, 3855, 255);
  add("CalcMethod_I", 1, "OptionButton", T("Använd krav byggt på DVUT", "Use requirements by DVUT"), 4440, 120, 3855, 255);
  add("Label1", -1, "Label", T("Klimatzon", "Climate zone"), 360, 360, 1815, 255);
  add("Klimatzon", -1, "ComboBox", "", 2280, 360, 2655, 315);
  add("Label2", -1, "Label", T("Ortens DVUT", "The place's DVUT"), 360, 840, 1815, 255);
  add("DVUT_12", -1, "TextBox", "", 2280, 840, 1815, 315);
  add("Label3", -1, "Label", "C", 4320, 840, 495, 255);
  add("DVUT_12_Lista", -1, "ComboBox", "", 5400, 840, 3615, 315);
  add("Label4", -1, "Label", T("Verksamhetstid", "Operating time"), 360, 1200, 1815, 255);
  add("Verksamhetstid", -1, "TextBox", "", 2280, 1200, 1815, 315);
  add("Label5", -1, "Label", T("timmar/vecka", "hours/week"), 4320, 1200, 1335, 255);
  // This button covers the same strip as the reference list and its cancel button: it starts at
  // 6120, and 6120 + 3015 = 9135 is where the cancel button begins. Hiding or showing the button
  // is what switches between the two states.
  add("Verksamhetstid_Referensvärde", -1, "CommandButton", T("Referensvärde för verksamhetstid ", "Reference value of the operating time"), 6120, 1200, 3855,
      315);
  add("Verksamhetstid_RefLista", -1, "ComboBox", "", 6120, 1200, 3015, 315);
  add("Verksamhetstid_Avbryt", -1, "CommandButton", T("Avbryt", "Cancel"), 9135, 1200, 855, 315);
  add("Label7", -1, "Label", T("Levererad årsenergi till byggnaden", "Annual energy delivered to the building"), 360, 1560, 3855, 255);
  add("El_värmd", -1, "CheckBox", T("Elvärmd byggnad", "Electrically heated building"), 8640, 1800, 2415, 255);
  add("Blandade", -1, "CheckBox", T("Blandade bränslen", "Mixed fuels"), 8640, 2160, 2415, 255);
  for (int n = 0; n < kFeby12Rows; ++n) {
    if (n == kFeby12SumRow) continue;
    // Closes the gap the sum row leaves in the names, while ET, Sort and AT keep the row number as
    // their index.
    const int name = n < kFeby12SumRow ? n : n - 1;
    add("Names", name, "Label", T(kFebyRowNames[name], kFebyRowNamesEnglish[name]), 360, kFebyRowTop[n], 1815, 255);
    add("ET", n, "TextBox", "", 2280, kFebyRowTop[n], 1935, 315);
    add("Sort", n, "Label", kFebyRowUnits[n], 4320, kFebyRowTop[n], 1335, 255);
    add("AT", n, "CheckBox", "Auto", 6120, kFebyAutoTop[n], 855, 255);
  }
  add("Name_x", -1, "Label", T("Summa", "Sum"), 8640, 2640, 1335, 255);
  add("ET", kFeby12SumRow, "TextBox", "", 8640, 2940, 1335, 315);
  add("Sort_x", -1, "Label", "kWh/m².ATemp", 10080, 2940, 1335, 255);
  add("AT", kFeby12SumRow, "CheckBox", "Auto", 11520, 2940, 855, 255);
  add("Select_E_and_F", -1, "CommandButton", T("Välj", "Choose"), 6120, 5520, 855, 315);
  add("ResPic", -1, "PictureBox", "", 8640, 3480, 4200, 3600);
  const int lines = passive ? 7200 : 7320;
  // The four result lines start empty; SkrivKrav gives them their text.
  for (int i = 0; i < 4; ++i) add("Label6", i, "Label", "", 360, lines + 360 * i, 7815, 255);
  const int buttons = passive ? 8280 : 8400;
  add("Print", -1, "CommandButton", T("Skriv ut", "Print"), 8280, buttons, 1335, 375);
  add("Ok", -1, "CommandButton", T("Ok", "OK"), 9840, buttons, 1335, 375);
  add("Cancel", -1, "CommandButton", T("Avbryt", "Cancel"), 11400, buttons, 1335, 375);
  // The wind-shielding panel, hidden until "Välj".
  add("PCQLÄCK_Picture", -1, "PictureBox", "", 0, 0, Feby12CriteriaWidth(style), Feby12CriteriaHeight(style), true);
  add("CheckKoeff_1", 0, "CheckBox", T("Flera sidor exponerade", "Several sides exposed"), 6600, 600, 2295, 255, true);
  add("CheckKoeff_1", 1, "CheckBox", T("En sida exponerad", "One side exposed"), 9000, 600, 2295, 255, true);
  const std::string shielding[] = {
      T("Ingen avskärmning. Öppet landskap eller höga byggnader", "No shielding. Open country or tall buildings"),
      T("Måttlig avskärmning. Förortsmiljö, landskap med träd och andra byggnader.",
        "Moderate shielding. Suburbs, country with trees and other buildings."),
      T("Kraftig avskärmning. Byggnad i skog eller med genomsnittshöjd i city",
        "Heavy shielding. A building in a forest or of mean height in a city")};
  for (int i = 0; i < 3; ++i) {
    add("CheckKoeff_2", i, "CheckBox", "", 360, 1320 + 600 * i, 255, 255, true);
    add("Skydd", i, "Label", shielding[i], 720, 1320 + 600 * i, 5655, 495, true);
  }
  add("Label8", -1, "Label", T("Koefficient e", "Coefficient e"), 6600, 960, 2295, 255, true);
  // Even indexes go to the left column and odd to the right, one line per class, in line with the
  // two exposure boxes above. Index 3 lands at left 9000 and top 1920.
  for (int i = 0; i < 6; ++i)
    add("Koeffs", i, "Label", kFebyKoeffTexts[i], i % 2 == 0 ? 6600 : 9000, 1320 + 600 * (i / 2), 975, 255, true);
  add("Label9", -1, "Label", T("Koefficient f", "Coefficient f"), 360, 3240, 2295, 255, true);
  add("Koeffs", 6, "Label", kFebyKoeffTexts[6], 6600, 3240, 975, 255, true);
  add("Koeffs", 7, "Label", kFebyKoeffTexts[7], 9000, 3240, 975, 255, true);
  add("Ok_1", -1, "CommandButton", "&OK", 6600, 4080, 1215, 375, true);
  add("Cancel_1", -1, "CommandButton", T("&Avbryt", "&Cancel"), 9000, 4080, 1215, 375, true);
  return c;
}

int Feby12CriteriaWidth(Feby12Style style) { return style == Feby12Style::Passivhus ? 13305 : 13080; }
int Feby12CriteriaHeight(Feby12Style style) { return style == Feby12Style::Passivhus ? 8790 : 8910; }

std::string Feby12CriteriaDialog::FormName() const {
  return style_ == Feby12Style::Passivhus ? kFeby12PassivFormName : kFeby12MiniFormName;
}
std::string Feby12CriteriaDialog::WindowCaption() const {
  return style_ == Feby12Style::Passivhus ? CaptionByLanguage("FEBY12 Passivhus", "FEBY12 Passive house")
                                          : CaptionByLanguage("FEBY12 Minienergihus", "FEBY12 Mini-energy house");
}
std::string Feby12CriteriaDialog::PrintTitle() const {
  return style_ == Feby12Style::Passivhus ? "Passivhus FEBY12" : "Minienergihus FEBY12";
}

// A reference into the shared FEBY12 data, not a copy: writing through it changes the project's
// criteria.
FEBY12_PAM_Class& Feby12CriteriaDialog::Project() const {
  return style_ == Feby12Style::Passivhus ? Feby12Data().Passivhus : Feby12Data().Minienergihus;
}

// Points at the working copy's Auto flag for a row, so a caller can both read and set it. Null
// means the row has no automatic value: the sum (4), the unbalanced flow (8) and the coefficients
// e and f (9 and 10). Callers must test for null.
Integer* Feby12CriteriaDialog::RowFlag(Integer n) {
  switch (n) {
    case 0: return &copy_.E_el_Auto;
    case 1: return &copy_.E_ö_Auto;
    case 2: return &copy_.E_fjv_Auto;
    case 3: return &copy_.E_kyla_Auto;
    case 5: return &copy_.UM_Auto;
    case 6: return &copy_.AOMSLUT_Auto;
    case 7: return &copy_.LäckageFlöde_Auto;
    case 11: return &copy_.VentilationsFlöde_Auto;
    case 12: return &copy_.VentilationsEfficiency_Auto;
    default: return nullptr;
  }
}

// Reads a row from the working copy. Where the class has an accessor that is used and not the
// field behind it; an unknown row gives 0.
Single Feby12CriteriaDialog::RowValue(Integer n) {
  switch (n) {
    case 0: return copy_.E_el();
    case 1: return copy_.E_ö();
    case 2: return copy_.E_fjv();
    case 3: return copy_.E_kyla();
    case 4: return copy_.E_sum_;
    case 5: return copy_.UM();
    case 6: return copy_.Aomslut();
    case 7: return copy_.LäckageFlöde();
    case 8: return copy_.OBalans_LäckageFlöde;
    case 9: return copy_.Koefficient_E;
    case 10: return copy_.Koefficient_F;
    case 11: return copy_.VentilationsFlöde();
    case 12: return copy_.VentilationsEfficiency();
    default: return 0.0f;
  }
}

// The counterpart of RowValue for a typed figure. It has no case for row 4, because the sum is
// computed by SetSumEnergy and never typed.
void Feby12CriteriaDialog::StoreRow(Integer n, Single value) {
  switch (n) {
    case 0: copy_.E_el(value); break;
    case 1: copy_.E_ö(value); break;
    case 2: copy_.E_fjv(value); break;
    case 3: copy_.E_kyla(value); break;
    case 5: copy_.UM(value); break;
    case 6: copy_.Aomslut(value); break;
    case 7: copy_.LäckageFlöde(value); break;
    case 8: copy_.OBalans_LäckageFlöde = value; break;
    case 9: copy_.Koefficient_E = value; break;
    case 10: copy_.Koefficient_F = value; break;
    case 11: copy_.VentilationsFlöde(value); break;
    case 12: copy_.VentilationsEfficiency(value); break;
    default: break;
  }
}

// Writes under the guard, so that a change event raised by SetText does not store the text back
// into the copy.
void Feby12CriteriaDialog::WriteRow(FormAccess& form, Integer n) {
  FebyLoadGuard guard(loaded_);
  form.SetText(ControlId("ET", n), FebyNumber(RowValue(n)));
}

// Stays unloaded from the first line to the last, because filling the lists and boxes may raise
// the same events as a user's click. The copy is reset and filled first, since all that follows
// reads from it.
void Feby12CriteriaDialog::Form_Load(FormAccess& form, Canvas& chart) {
  loaded_ = false;
  copy_ = FEBY12_PAM_Class{};
  copy_.CopyOf(Project());
  FEBY12_class& data = Feby12Data();

  form.SetValue(ControlId("CalcMethod_I", 0), copy_.CalcMethod_I == 0 ? -1 : 0);
  form.SetValue(ControlId("CalcMethod_I", 1), copy_.CalcMethod_I != 0 ? -1 : 0);
  form.Clear("Klimatzon");
  for (std::size_t z = 0; z < std::size(kFebyZones); ++z)
    form.AddItem("Klimatzon", CaptionByLanguage(kFebyZones[z], kFebyZonesEnglish[z]));
  const Integer zone = copy_.Klimatzon();
  // The criteria count zones from 1 and the list from 0: zone 2 selects item 1. A number outside 1
  // to 3 leaves the list without a choice.
  form.SetListIndex("Klimatzon", zone >= 1 && zone <= 3 ? zone - 1 : -1);
  form.Clear("DVUT_12_Lista");
  for (Integer n = 1; n <= data.DUT_Antal; ++n)
    form.AddItem("DVUT_12_Lista", data.DUT_ORT(n) + " - " + FebyNumber(data.DUT_DUT(n, 12)));
  const Integer ort = copy_.Ort();
  // The place number is one above the list position, as the loop above added the places in order
  // from 1. A number outside the table selects nothing.
  form.SetListIndex("DVUT_12_Lista", ort >= 1 && ort <= data.DUT_Antal ? ort - 1 : -1);
  form.SetText("DVUT_12", FebyNumber(copy_.DVUT_12()));
  form.Clear("Verksamhetstid_RefLista");
  for (std::size_t t = 0; t < std::size(kFebyOperatingTimes); ++t)
    form.AddItem("Verksamhetstid_RefLista", CaptionByLanguage(kFebyOperatingTimes[t], kFebyOperatingTimesEnglish[t]));
  form.SetText("Verksamhetstid_RefLista", CaptionByLanguage("Välj lämplig byggnadstyp", "Choose a suitable type of building"));
  form.SetText("Verksamhetstid", FebyNumber(copy_.Verksamhetstid));
  form.SetVisible("Verksamhetstid_Referensvärde", true);

  for (Integer n = 0; n < kFeby12Rows; ++n) {
    if (n == kFeby12SumRow) continue;
    // Every input row is written here, because SkrivKrav later refreshes just those on Auto.
    form.SetText(ControlId("ET", n), FebyNumber(RowValue(n)));
    const Integer* flag = RowFlag(n);
    form.SetVisible(ControlId("AT", n), flag != nullptr);
    form.SetValue(ControlId("AT", n), flag != nullptr && *flag == 1 ? 1 : 0);
    // A row can be typed in unless it is on Auto; rows without a flag are always open.
    form.SetEnabled(ControlId("ET", n), flag == nullptr || *flag != 1);
  }
  form.SetVisible(ControlId("AT", kFeby12SumRow), false);
  form.SetVisible("Select_E_and_F", true);

  // The heating kind opens as the criteria hold it, the partner box locked as a click leaves it.
  form.SetValue("El_värmd", copy_.El_värmd == 1 ? 1 : 0);
  // Electric heating takes precedence if the criteria hold both marks, so the two boxes never open
  // ticked together.
  form.SetValue("Blandade", copy_.Blandade == 1 && copy_.El_värmd != 1 ? 1 : 0);
  form.SetEnabled("Blandade", form.Value("El_värmd") != 1);
  form.SetEnabled("El_värmd", form.Value("Blandade") != 1);
  form.SetVisible("PCQLÄCK_Picture", false);

  SkrivKrav(form, chart);
  loaded_ = true;
}

// Turns a figure into text with the special values taken first: no requirement in words, a marker
// or a non-finite number as "-". The no-requirement test stands first so that its words appear
// whatever the marker test says of that value. A null pattern gives the plain conversion.
std::string Feby12FigureText(Single value, const char* pattern) {
  if (value == kNoRequirement) return "Inget krav";
  if (IsFeby12Marker(value) || !std::isfinite(value)) return "-";
  return pattern == nullptr ? CStr(value) : Format(value, pattern);
}

// Every change of the criteria ends here. It reads the working copy for the figures but the two
// heating boxes for which rows to show, so a handler must have updated both before calling it.
void Feby12CriteriaDialog::SkrivKrav(FormAccess& form, Canvas& chart) {
  // The rows shown automatically take the values the sum is computed from now (a run may have
  // finished since they were written).
  for (Integer n = 0; n < kFeby12Rows; ++n) {
    const Integer* flag = RowFlag(n);
    if (flag != nullptr && *flag == 1) WriteRow(form, n);
  }
  // Has to come before E_sum_ is read below, or the line, the sum box and the chart would show the
  // sum of the previous state.
  copy_.SetSumEnergy();

  const Single R1 = copy_.Krav_Värmeförlusttal();
  const Single V1 = copy_.VFTdvut();
  const Single R2 = copy_.Krav_MaxElFörbrukning();
  const Single V2 = copy_.E_sum_;
  // A negative requirement is shown as "-" before the common text rule is asked.
  const auto requirement = [](Single r) { return r < 0.0f ? std::string("-") : Feby12FigureText(r, nullptr); };
  form.SetCaption(ControlId("Label6", 0), CaptionByLanguage("Max värmeförlusttal är ", "The highest heat-loss figure is ") + requirement(R1));
  form.SetCaption(ControlId("Label6", 1), CaptionByLanguage("Max energiförbrukning är ", "The highest energy use is ") + requirement(R2));
  // The ventilation term comes from the run's flow at its coldest class: without a flow there (no
  // run yet, or a building without mechanical ventilation) the figure holds no ventilation, and
  // says so.
  const bool noVentilation = copy_.VentilationsFlöde_Auto == 1 && !(copy_.VentilationsFlöde() > 0.0f) &&
                             !IsFeby12Marker(V1) && std::isfinite(V1);
  const std::string ventilationWord =
      noVentilation ? CaptionByLanguage(" (ventilationsflöde 0 l/s i beräkningen)", " (ventilation flow 0 l/s in the calculation)")
                    : std::string();
  form.SetCaption(ControlId("Label6", 2), CaptionByLanguage("Byggnadens värmeförlusttal är ", "The building's heat-loss figure is ") +
                                               Feby12FigureText(V1, "0.00") + ventilationWord);
  form.SetCaption(ControlId("Label6", 3), CaptionByLanguage("Byggnadens energiförbrukning är ", "The building's energy use is ") + Feby12FigureText(V2, "0.0"));

  const double el = form.Value("El_värmd");
  const double mixed = form.Value("Blandade");
  // The rows the sum is made of: a building heated by neither electricity nor a mix sums every
  // fuel it buys for heat, district heating and other fuels.
  const bool shown[4] = {el == 1 || mixed == 1, mixed == 1 || el == 0, el == 0, mixed == 1};
  for (Integer i = 0; i < 4; ++i) {
    form.SetVisible(ControlId("Names", i), shown[i]);
    form.SetVisible(ControlId("ET", i), shown[i]);
    form.SetVisible(ControlId("Sort", i), shown[i]);
    form.SetVisible(ControlId("AT", i), shown[i]);
  }
  {
    FebyLoadGuard guard(loaded_);
    // The sum box shows a rounded figure or a word, so it is locked below and not a source of
    // data: the computing uses E_sum_.
    form.SetText(ControlId("ET", kFeby12SumRow), Feby12FigureText(V2, "0.0"));
  }
  form.SetEnabled(ControlId("ET", kFeby12SumRow), false);

  DrawFeby12Chart(chart, R1, V1, R2, V2, style_ == Feby12Style::Passivhus);
}

namespace {

// Draws one requirement with its bar in a field that starts at x0 and where 100 is the top of the
// axis. The axis ends at M, 1.5 times the requirement rounded to a whole number. With R = 16 and V
// = 12, M is 24, the bar reaches 12 / 24 * 100 = 50 and the limit line stands at 66.7. The
// parameter t is one text height, used to lift texts above their line.
void FebyDrawGroup(Canvas& chart, double x0, Single R, Single V, const std::string& caption, int step, bool drawBar, double t) {
  chart.Line(x0, 0, x0 + 1, 0);
  chart.Line(x0, 0, x0, 100);
  chart.SetCurrentX(x0);
  chart.SetCurrentY(0);
  chart.Print(caption);
  // An axis needs a requirement it can be scaled by; a marker or an axis of 0 has none.
  const double scaled = 1.5 * static_cast<double>(R);
  // Checked before the conversion to Integer, so that a huge requirement never reaches CInt; the
  // upper bound shuts out requirements from about 21845. The lower bound shuts out those whose
  // axis would round to 0, such as 0.3 with 0.45.
  const bool hasAxis = R >= 0.0f && R != kNoRequirement && scaled >= 0.5 && scaled < 32767.0;
  if (!hasAxis) {
    chart.SetCurrentX(x0 + 0.2);
    chart.SetCurrentY(t);
    chart.Print("-");
    return;
  }
  const Integer M = CInt(static_cast<Single>(1.5f * R));
  // The divisions below need M above 0, so an axis that still rounds to 0 is shown as "-" as well.
  if (M <= 0) {
    chart.SetCurrentX(x0 + 0.2);
    chart.SetCurrentY(t);
    chart.Print("-");
    return;
  }
  const double m = M;
  // Tick marks at each step-th whole unit, converted to the 0 to 100 height of the axis.
  for (int k = 0; k <= M; k += step) chart.Line(x0, k / m * 100.0, x0 - 0.05, k / m * 100.0);
  const Verdict verdict = Judge(V, R);
  // A bar needs a real, finite value and a verdict; without them the group shows "-" but still
  // gets its limit line.
  const bool figure = !IsFeby12Marker(V) && std::isfinite(V) && verdict != Verdict::NoVerdict;
  if (drawBar) {
    if (figure) {
      const bool met = verdict == Verdict::Met;
      // A bar that misses the requirement and passes the axis is cut at the top: with M = 24 and V
      // = 30 it would reach 125 and is drawn at 100, while its text still gives 30.0. A met value
      // needs no cut, since M is never below R.
      const double h = !met && V > M ? 100.0 : V / m * 100.0;
      const Long colour = met ? MakeColour(0, 255, 0) : MakeColour(255, 0, 0);
      // The filled box goes first, so that the black outline is drawn on top of it.
      chart.Line(x0 + 0.1, 0, x0 + 0.9, h, colour, LineForm::FilledBox);
      chart.Line(x0 + 0.1, 0, x0 + 0.9, h, kColourBlack, LineForm::Box);
      chart.SetCurrentX(x0 + 0.2);
      chart.SetCurrentY(h + t);
      chart.Print(Format(V, "0.0"));
    } else {
      chart.SetCurrentX(x0 + 0.2);
      chart.SetCurrentY(t);
      chart.Print("-");
    }
  }
  const double yR = R / m * 100.0;
  chart.Line(x0 + 1, yR, x0 - 0.1, yR);
  chart.SetCurrentX(x0 + 1.2);
  chart.SetCurrentY(yR + t);
  chart.Print("Max");
  chart.SetCurrentX(x0 + 1.2);
  chart.SetCurrentY(yR);
  chart.Print(Format(R, "0.0"));
}

}  // namespace

void DrawFeby12Chart(Canvas& chart, Single R1, Single V1, Single R2, Single V2, bool passiveHouse) {
  chart.Cls();
  // Left -1, top 110, right 4, bottom -10: heights grow upwards, with 10 units of room above the
  // axis and below it for texts. The groups at x 0 and 2 both fit with their limit texts to the
  // right.
  chart.Scale(-1, 110, 4, -10);
  // One text height in the chart's units, upwards whatever way the scale runs.
  const double t = std::fabs(chart.TextHeight("O"));
  // When this is false the heat-loss group has neither bar nor "-", just its axis and limit. A NaN
  // also fails the comparison and leaves the bar out in the passive-house window.
  const bool heatBar = !passiveHouse || std::fabs(V1) < kFebyPassiveBarLimit;
  FebyDrawGroup(chart, 0, R1, V1, CaptionByLanguage("Värmeförlusttal", "Heat-loss figure"), 1, heatBar, t);
  FebyDrawGroup(chart, 2, R2, V2, CaptionByLanguage("Energiförbrukning", "Energy use"), 5, true, t);
}

// Stores the text when the row has no Auto flag or the flag is off. While the program itself is
// writing, the storing is skipped but the results are still refreshed.
void Feby12CriteriaDialog::ET_Change(FormAccess& form, Canvas& chart, Integer n) {
  if (loaded_ && n >= 0 && n < kFeby12Rows && n != kFeby12SumRow) {
    const Integer* flag = RowFlag(n);
    if (flag == nullptr || *flag == 0) StoreRow(n, FebyTyped(form.Text(ControlId("ET", n))));
  }
  SkrivKrav(form, chart);
}

void Feby12CriteriaDialog::AT_Click(FormAccess& form, Canvas& chart, Integer n) {
  Integer* flag = RowFlag(n);
  if (loaded_ && flag != nullptr) {
    *flag = form.Value(ControlId("AT", n)) == 1 ? 1 : 0;
    // The flag is set first, so the row is read back under its new mode.
    WriteRow(form, n);
  }
  // Follows the box even when nothing was stored, so the text box is open exactly when Auto is
  // unticked.
  form.SetEnabled(ControlId("ET", n), form.Value(ControlId("AT", n)) == 0);
  SkrivKrav(form, chart);
}

void Feby12CriteriaDialog::DVUT_12_Lista_Click(FormAccess& form, Canvas& chart) {
  if (!loaded_) return;
  const int item = form.ListIndex("DVUT_12_Lista");
  if (item < 0) return;
  // List items count from 0 and places from 1. The figure is fetched with the same arguments that
  // made the item's text, so the box gets the number the user saw in the list.
  copy_.Ort(static_cast<Integer>(item + 1));
  const Single dvut = Feby12Data().DUT_DUT(static_cast<Integer>(item + 1), 12);
  {
    FebyLoadGuard guard(loaded_);
    // Under the guard DVUT_12_Change returns at once, so choosing a place gives no beep and no
    // extra refresh. The value is therefore stored explicitly just below.
    form.SetText("DVUT_12", FebyNumber(dvut));
  }
  copy_.DVUT_12(dvut);
  SkrivKrav(form, chart);
}

// Returns whether the typed figure was stored. The passive-house style first compares it with the
// value held: an equal one is left alone, a different one is stored with a beep. The other style
// stores without comparing. The results are refreshed in both cases.
bool Feby12CriteriaDialog::DVUT_12_Change(FormAccess& form, Canvas& chart) {
  if (!loaded_) return false;
  const double typed = CDbl(NumValue(form.Text("DVUT_12")));
  bool stored = true;
  if (style_ == Feby12Style::Passivhus) {
    stored = static_cast<double>(copy_.DVUT_12()) != typed;
    if (stored) {
      copy_.DVUT_12(static_cast<Single>(typed));
      Beep();
    }
  } else {
    copy_.DVUT_12(static_cast<Single>(typed));
  }
  SkrivKrav(form, chart);
  return stored;
}

void Feby12CriteriaDialog::Klimatzon_Click(FormAccess& form, Canvas& chart) {
  if (!loaded_) return;
  const int item = form.ListIndex("Klimatzon");
  if (item < 0) return;
  copy_.Klimatzon(static_cast<Integer>(item + 1));
  SkrivKrav(form, chart);
}

void Feby12CriteriaDialog::CalcMethod_I_Click(FormAccess& form, Canvas& chart) {
  if (!loaded_) return;
  // An option button counts as chosen at any value other than 0; Form_Load sets it to -1, unlike
  // the check boxes, which use 1.
  copy_.CalcMethod_I = form.Value(ControlId("CalcMethod_I", 1)) != 0 ? 1 : 0;
  SkrivKrav(form, chart);
}

void Feby12CriteriaDialog::Verksamhetstid_Change(FormAccess& form, Canvas& chart) {
  if (!loaded_) return;
  copy_.Verksamhetstid = FebyTyped(form.Text("Verksamhetstid"));
  SkrivKrav(form, chart);
}

void Feby12CriteriaDialog::Verksamhetstid_Referensvärde_Click(FormAccess& form) {
  form.SetVisible("Verksamhetstid_Referensvärde", false);
}

void Feby12CriteriaDialog::Verksamhetstid_Avbryt_Click(FormAccess& form) {
  form.SetVisible("Verksamhetstid_Referensvärde", true);
}

// Takes the hours from the end of the chosen text: "Kontor - 45" is cut at its last space and
// gives 45. Without a choice the text is empty, the loop does not run, and the button simply comes
// back.
void Feby12CriteriaDialog::Verksamhetstid_RefLista_Click(FormAccess& form, Canvas& chart) {
  const int item = form.ListIndex("Verksamhetstid_RefLista");
  const std::string text = item >= 0 ? form.List("Verksamhetstid_RefLista", item) : std::string{};
  // Goes backwards through the spaces and stops at the first tail that reads as a number other
  // than 0. Counting with i-- in the condition lets the unsigned index end at 0 without wrapping.
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] != ' ') continue;
    const std::string tail = text.substr(i + 1);
    if (FebyTyped(tail) != 0.0f) {
      form.SetText("Verksamhetstid", tail);
      // Called directly, so the hours are stored whether or not SetText raises a change event.
      Verksamhetstid_Change(form, chart);
      break;
    }
  }
  form.SetVisible("Verksamhetstid_Referensvärde", true);
}

// Electric heating and mixed fuels exclude each other. Ticking this box clears the other in both
// the window and the copy, and the other stays locked until this one is unticked.
void Feby12CriteriaDialog::El_värmd_Click(FormAccess& form, Canvas& chart) {
  if (!loaded_) return;
  copy_.El_värmd = form.Value("El_värmd") == 1 ? 1 : 0;
  if (copy_.El_värmd == 1 && form.Value("Blandade") != 0) {
    // Keeps the clearing of the partner box from running Blandade_Click, which returns while the
    // flag is false.
    FebyLoadGuard guard(loaded_);
    form.SetValue("Blandade", 0);
    copy_.Blandade = 0;
    form.SetEnabled("El_värmd", true);
  }
  form.SetEnabled("Blandade", form.Value("El_värmd") == 0);
  SkrivKrav(form, chart);
}

// The mirror of El_värmd_Click; a change to the exclusion rule has to be made in both.
void Feby12CriteriaDialog::Blandade_Click(FormAccess& form, Canvas& chart) {
  if (!loaded_) return;
  copy_.Blandade = form.Value("Blandade") == 1 ? 1 : 0;
  if (copy_.Blandade == 1 && form.Value("El_värmd") != 0) {
    FebyLoadGuard guard(loaded_);
    form.SetValue("El_värmd", 0);
    copy_.El_värmd = 0;
    form.SetEnabled("Blandade", true);
  }
  form.SetEnabled("El_värmd", form.Value("Blandade") == 0);
  SkrivKrav(form, chart);
}

void Feby12CriteriaDialog::Select_E_and_F_Click(FormAccess& form) {
  // Read from the text and not from the copy: the text 0.07 converts to the same double as the
  // preset, while a Single 0.07 widened to double would not equal it.
  const double e = CDbl(NumValue(form.Text(ControlId("ET", 9))));
  int exposure = -1;
  int shielding = -1;
  for (int cls = 0; cls < 3; ++cls)
    for (int side = 0; side < 2; ++side)
      if (e == kFebyPresetE[cls][side]) {
        exposure = side;
        shielding = cls;
      }
  // Ticks the boxes that match the typed e: 0.07 gives class 1 with several sides exposed. A
  // figure such as 0.05 matches nothing, so all boxes open clear and MarkKoeffs hides OK.
  for (int i = 0; i < 2; ++i) form.SetValue(ControlId("CheckKoeff_1", i), i == exposure ? 1 : 0);
  for (int i = 0; i < 3; ++i) form.SetValue(ControlId("CheckKoeff_2", i), i == shielding ? 1 : 0);
  MarkKoeffs(form);
  form.SetVisible("PCQLÄCK_Picture", true);
}

// Clears the other box before marking, so the box just clicked wins. MarkKoeffs itself would keep
// the first of two ticked boxes.
void Feby12CriteriaDialog::CheckKoeff_1_MouseUp(FormAccess& form, Integer index) {
  form.SetValue(ControlId("CheckKoeff_1", 1 - index), 0);
  MarkKoeffs(form);
}

void Feby12CriteriaDialog::CheckKoeff_2_MouseUp(FormAccess& form, Integer index) {
  for (int i = 0; i < 3; ++i)
    if (i != index) form.SetValue(ControlId("CheckKoeff_2", i), 0);
  MarkKoeffs(form);
}

// Brings the panel in line with its boxes: resets all colours, leaves at most one exposure and one
// class ticked (the lowest index wins), and marks the chosen e and f. Class 1 with one side
// exposed marks labels 3 and 7, which are 0.02 and 20.
void Feby12CriteriaDialog::MarkKoeffs(FormAccess& form) {
  for (int i = 0; i < 8; ++i) form.SetBackColor(ControlId("Koeffs", i), kFebyButtonFace);
  if (form.Value(ControlId("CheckKoeff_1", 0)) == 1)
    form.SetValue(ControlId("CheckKoeff_1", 1), 0);
  else if (form.Value(ControlId("CheckKoeff_1", 1)) == 1)
    form.SetValue(ControlId("CheckKoeff_1", 0), 0);
  int side = -1;
  if (form.Value(ControlId("CheckKoeff_1", 0)) == 1) side = 0;
  if (form.Value(ControlId("CheckKoeff_1", 1)) == 1) side = 1;
  int cls = -1;
  for (int i = 0; i < 3 && cls < 0; ++i)
    if (form.Value(ControlId("CheckKoeff_2", i)) == 1) cls = i;
  if (cls >= 0) {
    for (int i = 0; i < 3; ++i)
      if (i != cls) form.SetValue(ControlId("CheckKoeff_2", i), 0);
    if (side >= 0) {
      form.SetBackColor(ControlId("Koeffs", cls * 2 + side), kFebyMarkedRed);
      form.SetBackColor(ControlId("Koeffs", 6 + side), kFebyMarkedRed);
    }
  }
  // OK appears only with both an exposure and a class chosen, since either alone does not
  // determine e.
  form.SetVisible("Ok_1", side >= 0 && cls >= 0);
}

void Feby12CriteriaDialog::Ok_1_Click(FormAccess& form, Canvas& chart) {
  int side = -1;
  int cls = -1;
  for (int i = 0; i < 2; ++i)
    if (form.Value(ControlId("CheckKoeff_1", i)) == 1) side = i;
  for (int i = 0; i < 3; ++i)
    if (cls < 0 && form.Value(ControlId("CheckKoeff_2", i)) == 1) cls = i;
  if (side >= 0 && cls >= 0) {
    copy_.Koefficient_E = kFebyCoefficientE[cls][side];
    copy_.Koefficient_F = kFebyCoefficientF[side];
    // Rows 9 and 10 have no Auto flag, so SkrivKrav would not rewrite them; their boxes must be
    // updated here.
    WriteRow(form, 9);
    WriteRow(form, 10);
    SkrivKrav(form, chart);
  }
  // The panel closes in either case, also when no complete choice was found.
  Cancel_1_Click(form);
}

void Feby12CriteriaDialog::Cancel_1_Click(FormAccess& form) { form.SetVisible("PCQLÄCK_Picture", false); }

// Copies the work into the project and returns whether that changed anything; the project is
// stamped as changed only then. DataChecked is set before the comparison, so the first OK on
// criteria that did not hold -1 counts as a change even if no figure was touched.
bool Feby12CriteriaDialog::Ok_Click(FormAccess& /*form*/) {
  copy_.DataChecked = -1;
  FEBY12_PAM_Class& project = Project();
  const FEBY12_PAM_Class before = project;
  project.CopyOf(copy_);
  // The project's own Style is put back, so the copy cannot alter it.
  project.Style = before.Style;
  const bool changed = !FebySamePam(before, project);
  if (changed) MarkProjectChanged();
  return changed;
}

// Collects the texts to print from the window's present state and the positions from the design.
// Controls on the panel are left out, as are buttons, pictures and the reference list, which have
// no branch below. What the user has not ticked as heating kind is not printed, while a visible
// Auto box prints its mode as a word.
bool Feby12CriteriaDialog::Print_Click(FormAccess& form) {
  const std::vector<Feby12Control> controls = Feby12CriteriaControls(style_);
  // Finds a control of the design by name and index. The lookups below ask for row 3, which the
  // design contains in both styles, so their result is used without a null test.
  auto place = [&controls](const char* name, int index) -> const Feby12Control* {
    for (const Feby12Control& c : controls)
      if (c.name == name && c.index == index) return &c;
    return nullptr;
  };
  std::vector<Feby12PrintedItem> items;
  for (const Feby12Control& c : controls) {
    if (c.onPanel) continue;
    const ControlId id(c.name, c.index);
    auto at = [&items, &c](std::string text) { items.push_back({double(c.left), double(c.top), std::move(text)}); };
    if (c.kind == "OptionButton") {
      if (form.Value(id) != 0) at(form.Caption(id));
    } else if (c.kind == "CheckBox") {
      if (c.name.find("El_värmd") != std::string::npos && form.Value(id) == 1) at("Elvärmd byggnad");
      if (c.name.find("Blandade") != std::string::npos && form.Value(id) == 1) at("Blandade bränslen");
      if (c.name.find("AT") != std::string::npos && form.Visible(id)) at(form.Value(id) == 1 ? "Auto" : "Manuell");
    } else if (c.kind == "ComboBox") {
      if (c.name == "DVUT_12_Lista" || c.name == "Klimatzon") at(FebyComboText(form, id));
    } else if (c.kind == "TextBox") {
      if (c.name == "ET" && c.index == kFeby12SumRow) {
        // The sum stands to the right in the window but is printed in the columns of the rows, at
        // 3000 + 360 = 3360 twips from the top. It is printed whether or not the district cooling
        // row is visible.
        const Feby12Control* row = place("ET", 3);
        items.push_back({double(row->left), double(row->top + kFebySumRowDrop), form.Text(id)});
      } else if (form.Visible(id)) {
        at(form.Text(id));
      }
    } else if (c.kind == "Label") {
      if (c.name == "Name_x" || c.name == "Sort_x") {
        // Caption and unit of the sum move to the name and unit columns in the same way, so all
        // three parts land on one printed line.
        const Feby12Control* row = place(c.name == "Name_x" ? "Names" : "Sort", 3);
        items.push_back({double(row->left), double(row->top + kFebySumRowDrop), form.Caption(id)});
      } else if (c.name.find("Koeffs") == std::string::npos && form.Visible(id)) {
        at(form.Caption(id));
      }
    }
  }
  // Horizontal dialog twips per printed centimetre, and vertical.
  return PrintFormPage(PrintTitle(), items, 500.0, 600.0);
}

}  // namespace qn7
