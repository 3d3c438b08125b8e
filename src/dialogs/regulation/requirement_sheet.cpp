/*
 * Builds, fills and scrolls the result sheet that sets a building's energy figures against their
 * requirements. A list of control designs is built once and copied into a form; filling then runs
 * the source's calculation, reads one set of values and writes them to the controls by name, so
 * the names in the design and in the filling code must agree. A figure or factor that the source
 * lacks is shown as "-". The drawing and verdict helpers sit in an inner namespace, and thin outer
 * functions pass some of them on to other sheets. Printing, the options and the requirement list
 * are reached through one shared set of links, and a command whose link is empty does nothing.
 */
#include "dialogs/regulation/requirement_sheet.h"

#include <string_view>

#include "common/web_address.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "regulation/regulation_texts.h"
#include "regulation/verdict.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

// Helpers of this file only; named apart from the other windows of the folder, which share a
// unity build with it.
namespace sheet25 {

using res::ControlDesign;

// Colours hold red in the lowest byte and blue in the highest, the reverse of the usual web
// notation.
constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kRed = 0x0000FF;  // RGB(255, 0, 0)
// A factor of 999 does not apply.
constexpr Single kNotApplicable = 999.0f;
// Stands for a value the source does not have, so that a missing figure can be told from a
// calculated 0.00.
constexpr char kMissing[] = "-";
// Compared with the version of the regulation check on activation; below it the button "BBRKrav"
// is hidden.
constexpr Integer kFirstVersionWithList = 25;

// Columns of the sheet's value rows: eight cells of 1200 twips, the operators between them.
constexpr double kCellWidth = 1200;
// The step leaves 300 twips between two cells, which holds an operator 280 wide with 10 free on
// each side. Column 7, the last used, starts at 200 + 7 * 1500 = 10700 and its cell ends at 11900,
// inside the sheet's 12200.
constexpr double kCellStep = 1500;
constexpr double kFirstCell = 200;
constexpr double kRowHeight = 285;
constexpr double kSheetWidth = 12200;
constexpr double kSheetHeight = 12400;
constexpr double kButtonHeight = 375;

// Left edge of a column counted from 0: column 0 is at 200, column 5 at 200 + 5 * 1500 = 7700.
double Cell(int column) { return kFirstCell + column * kCellStep; }

// Adds the sheet's recurring kinds of label, with "PicBox" as their container, so that they scroll
// with it. Captions and operators are never addressed singly when the sheet is filled, so they
// share the names "Rubrik" and "Tecken" and are told apart by a running index; values and text
// lines have names of their own.
class DesignBuilder : public SheetDesignBuilder {
 public:
  // A static caption of the sheet.
  void Heading(double left, double top, double width, std::string caption, int textNumber = 0,
               double height = kRowHeight) {
    // The index is taken and raised in the same call, which keeps it unique within "Rubrik". It
    // follows the order of the calls, so a heading inserted in the middle shifts the index of
    // those after it.
    Add("Label", "PicBox", "Rubrik", headings_++, left, top, width, height, std::move(caption), textNumber);
  }
  // A value of the sheet in a cell, shown "+-" until the first fill.
  void Value(const char* name, int column, double top) {
    // Right alignment lines up the decimals of figures that stand under each other, as all are
    // formatted with the same number of decimals in a column of results.
    Add("Label", "PicBox", name, kNoIndex, Cell(column), top, kCellWidth, kRowHeight, "+-").Right();
  }
  // An operator before the cell.
  void Operator(const char* sign, int column, double top) {
    // Starts 290 left of the cell and is 280 wide, so it ends 10 before the value. Column 0 has
    // only 200 twips to its left and therefore no room for an operator.
    Add("Label", "PicBox", "Tecken", operators_++, Cell(column) - 290, top, 280, kRowHeight, sign);
  }
  // A heading over a column, two lines high.
  void ColumnHeading(int column, double top, std::string caption, int textNumber = 0) {
    // 1400 wide, more than the value below it, yet still 100 short of the next column's heading.
    Heading(Cell(column), top, kCellWidth + 200, std::move(caption), textNumber, 2 * kRowHeight);
  }
  // Units are ordinary headings and so use up indexes of "Rubrik" too.
  void Unit(const char* unit, int column, double top) { Heading(Cell(column) + 60, top, kCellWidth, unit); }
  // A line of text across the sheet.
  void Line(const char* name, double top, std::string caption = {}) {
    // Ends 100 before column 5, at 7600, because the requirement rows show their limit in that
    // column on the same height. A text that needs more room belongs in a wide line.
    Add("Label", "PicBox", name, kNoIndex, kFirstCell, top, Cell(5) - kFirstCell - 100, kRowHeight, std::move(caption));
  }
  // Spans the sheet with a margin of 200 on both sides, 11800 in all. Nothing else may stand on
  // its row.
  void WideLine(const char* name, double top) {
    Add("Label", "PicBox", name, kNoIndex, kFirstCell, top, kSheetWidth - 2 * kFirstCell, kRowHeight, {});
  }

 private:
  // Both counters start at 0 for each builder, so one builder must make the whole sheet; a second
  // one would hand out the same indexes again.
  int headings_ = 0;
  int operators_ = 0;
};

// Lays the sheet out from top to bottom with `y` as the running position: each block moves it on
// by the rows it has used, and 1.5 rows separate most blocks. A row added in one block pushes down
// what follows, but kSheetHeight is fixed and must still hold the last line.
std::vector<ControlDesign> BuildDesign() {
  DesignBuilder d;
  // The container comes before the labels that name it as their parent.
  d.Add("PictureBox", {}, "PicBox", kNoIndex, 0, 0, kSheetWidth, kSheetHeight, {});
  d.Add("VScrollBar", {}, "VScroll1", kNoIndex, kSheetWidth, 0, kRequirementSheetWidth - kSheetWidth,
        kRequirementSheetHeight, {});
  // The buttons stand under the sheet and move with it; "BBR Krav" keeps its place.
  const double buttons = kSheetHeight + 100;
  // The start position equals what the scroll handler computes for an unscrolled sheet: 12400 +
  // 100 + 0 = 12500. The distance of 100 stands in both places and must be changed in both.
  d.Add("CommandButton", {}, "ViewInfo_BBR", kNoIndex, 120, buttons, 3600, kButtonHeight,
        "Gå till Boverkets hemsida om BBR");
  d.Add("CommandButton", {}, "CmdPrint", kNoIndex, 3840, buttons, 1500, kButtonHeight, "Skriv ut", 38);
  d.Add("CommandButton", {}, "ShowSetting", kNoIndex, 5460, buttons, 1500, kButtonHeight, "Settings", 314);
  d.Add("CommandButton", {}, "ok", kNoIndex, 10400, buttons, 1500, kButtonHeight, "Ok", 286);
  d.Add("CommandButton", {}, "BBRKrav", kNoIndex, 10400, 120, 1500, kButtonHeight, "BBR Krav");

  d.Add("Label", "PicBox", "HEADER", kNoIndex, kFirstCell, 120, 10000, 330, {});
  d.Add("Label", "PicBox", "SEC_HEADER", kNoIndex, kFirstCell, 480, 11800, kRowHeight, {});

  // Heating.
  double y = 900;
  d.Heading(kFirstCell, y, 3000, "Uppvärmning", 7411);
  y += kRowHeight;
  d.ColumnHeading(0, y, "Radiatorvärme", 2892);
  d.ColumnHeading(1, y, "Värmning av tilluft", 2889);
  d.ColumnHeading(2, y, "Varmvatten", 2882);
  d.ColumnHeading(3, y, "Solceller", 2538);
  // Has a name of its own and four rows of height because filling replaces its caption with three
  // lines that carry the factors. The step of four rows below keeps the values clear of it.
  d.Add("Label", "PicBox", "VägtPE_Värme_Head", kNoIndex, Cell(4), y, kCellWidth + 250, 4 * kRowHeight, "Vägt PE");
  d.ColumnHeading(5, y, "PE Värme");
  y += 4 * kRowHeight;
  d.Value("Värme_Radiator", 0, y);
  d.Operator("+", 1, y);
  d.Value("Värme_Ventilation", 1, y);
  d.Operator("+", 2, y);
  d.Value("Värme_Varmvatten", 2, y);
  d.Operator("-", 3, y);
  d.Value("SolcellerVärme", 3, y);
  y += kRowHeight;
  d.Heading(Cell(2), y, kCellWidth, "Summa", 7415);
  d.Value("SummaVärmenergi", 3, y);
  d.Operator("*", 4, y);
  d.Value("VägtPE_Värme", 4, y);
  d.Operator("=>", 5, y);
  d.Value("Värmeenergi", 5, y);
  d.Unit("[kWh/m²]", 6, y);
  y += kRowHeight;
  d.Heading(Cell(0), y, 2 * kCellWidth, "Solfångare producerar");
  d.Value("Solfångare", 2, y);
  d.Unit("[kWh/m²]", 3, y);

  // Comfort cooling.
  y += 1.5 * kRowHeight;
  d.Heading(kFirstCell, y, 3000, "Komfortkyla", 7416);
  y += kRowHeight;
  d.ColumnHeading(0, y, "Fjärrkyla", 7417);
  d.ColumnHeading(1, y, "Kylmaskin vattenkrets", 7419);
  d.ColumnHeading(2, y, "Kylmaskin luftkyla", 7420);
  d.ColumnHeading(3, y, "Egenprod. kyla");
  d.ColumnHeading(4, y, "Solceller", 2538);
  d.ColumnHeading(5, y, "Vägt PE");
  d.ColumnHeading(6, y, "PE Kyla");
  y += 2 * kRowHeight;
  d.Value("Fjärrkyla", 0, y);
  d.Operator("+", 1, y);
  d.Value("KlylMaskWater", 1, y);
  d.Operator("+", 2, y);
  d.Value("KlylMaskAir", 2, y);
  d.Operator("-", 3, y);
  d.Value("FriKyla", 3, y);
  d.Operator("-", 4, y);
  d.Value("Solceller_Kyla", 4, y);
  y += kRowHeight;
  // The row is reserved even when there is nothing to say about chillers; the caption is then
  // empty.
  d.Line("Kylmaskelinfo", y);
  y += kRowHeight;
  d.Heading(Cell(3), y, kCellWidth, "Summa", 7415);
  d.Value("SummaKylenergi", 4, y);
  d.Operator("*", 5, y);
  d.Value("VägtPE_Kyla", 5, y);
  d.Operator("=>", 6, y);
  d.Value("Kylenergi", 6, y);
  d.Unit("[kWh/m²]", 7, y);

  // Property electricity.
  y += 1.5 * kRowHeight;
  d.Heading(kFirstCell, y, 3000, "Fastighetsel", 7418);
  y += kRowHeight;
  d.ColumnHeading(0, y, "Belysning", 879);
  d.ColumnHeading(1, y, "Maskiner", 881);
  d.ColumnHeading(2, y, "Fläktar", 1476);
  d.ColumnHeading(3, y, "Extra elförbrukare", 7424);
  d.ColumnHeading(4, y, "Solceller", 2538);
  d.ColumnHeading(5, y, "PE för el");
  d.ColumnHeading(6, y, "PE FastighEl");
  y += 2 * kRowHeight;
  d.Value("Belysning", 0, y);
  d.Operator("+", 1, y);
  d.Value("Maskiner", 1, y);
  d.Operator("+", 2, y);
  d.Value("Fläktar", 2, y);
  d.Operator("+", 3, y);
  d.Value("Extra", 3, y);
  d.Operator("-", 4, y);
  d.Value("Solceller_Fastel", 4, y);
  y += kRowHeight;
  d.Heading(Cell(3), y, kCellWidth, "Summa", 7415);
  d.Value("SummaFastEl", 4, y);
  d.Operator("*", 5, y);
  d.Value("VägtPE_FastEl", 5, y);
  d.Operator("=>", 6, y);
  d.Value("FastEl", 6, y);
  d.Unit("[kWh/m²]", 7, y);

  // The primary-energy number and its requirement.
  y += 1.5 * kRowHeight;
  d.Heading(kFirstCell, y, Cell(5) - kFirstCell, "Byggnadens primärenergital");
  d.Value("SpecEnergi", 5, y);
  d.Unit("[kWh/m²]", 6, y);
  y += kRowHeight;
  d.Line("Krav_Energi_Text", y, "Krav på primärenergital enligt BBR");
  // Line takes no text number, so it is set afterwards on the control added last. This must
  // directly follow the Line call, or another control gets the number.
  d.controls.back().textNumber = 7425;
  d.Value("SpecEnergi_Krav", 5, y);
  d.Unit("[kWh/m²]", 6, y);
  y += kRowHeight;
  d.WideLine("GrundVärde_Energi", y);
  y += kRowHeight;
  d.WideLine("TilläggEnergi_Flöde", y);

  // Mean U-value.
  y += 1.5 * kRowHeight;
  d.Heading(kFirstCell, y, Cell(5) - kFirstCell, "Medel-U-värde");
  d.Value("UM_Ärvärde", 5, y);
  d.Unit("[W/m²·°C]", 6, y);
  y += kRowHeight;
  d.Line("Krav_Um_Text", y, "Krav på medel-U-värde enligt BBR");
  d.Value("Um_Krav", 5, y);
  d.Unit("[W/m²·°C]", 6, y);

  // Installed electric power for heating.
  y += 1.5 * kRowHeight;
  d.Heading(kFirstCell, y, Cell(5) - kFirstCell, "Max installerad eleffekt för uppvärmning");
  d.Value("ElVärmeEffekt_Ärvärde", 5, y);
  d.Unit("[kW]", 6, y);
  y += kRowHeight;
  d.Line("Krav_Effekt_Text", y, "Krav på max installerad eleffekt för värme enligt BBR");
  d.Value("ElVärmeEffekt_Krav", 5, y);
  d.Unit("[kW]", 6, y);
  y += kRowHeight;
  d.WideLine("GrundVärde_Effekt", y);
  y += kRowHeight;
  d.WideLine("TilläggEffekt_Flöde", y);
  y += kRowHeight;
  d.WideLine("TilläggEffekt_Area", y);

  y += 1.5 * kRowHeight;
  d.WideLine("BENINFO", y);

  // User electricity and solar electricity.
  y += 1.5 * kRowHeight;
  d.Heading(kFirstCell, y, 4000, "Verksamhets / Hushållsel", 7426);
  y += kRowHeight;
  d.ColumnHeading(0, y, "Maskiner", 881);
  d.ColumnHeading(1, y, "Belysning", 879);
  d.ColumnHeading(2, y, "Extra elförbrukare", 7424);
  d.ColumnHeading(3, y, "Solceller");
  y += 2 * kRowHeight;
  d.Value("BrukarEl_Maskiner", 0, y);
  d.Operator("+", 1, y);
  d.Value("BrukarEl_Belysning", 1, y);
  d.Operator("+", 2, y);
  d.Value("BrukarEl_Extra", 2, y);
  d.Operator("-", 3, y);
  d.Value("Solceller_User", 3, y);
  d.Operator("=>", 4, y);
  d.Heading(Cell(4), y, kCellWidth, "Summa", 7415);
  d.Value("Köpt_BrukarEl", 5, y);
  d.Unit("[kWh/m²]", 6, y);
  y += 1.5 * kRowHeight;
  d.WideLine("TotSolEl", y);
  // The list is a member of the local builder, which a plain return would copy; the move hands it
  // over instead.
  return std::move(d.controls);
}

// ---- Filling ---------------------------------------------------------------------------------

std::string Shown(const RequirementSheetValues::Number& value, std::string_view pattern = "0.00") {
  return value ? Format(*value, pattern) : std::string(kMissing);
}

// Overload for texts, with the same rule for a missing one. An existing but empty text stays empty
// and does not become "-".
std::string Shown(const RequirementSheetValues::Text& text) { return text ? *text : std::string(kMissing); }

// A factor, or "-" where it does not apply (`marker` 999) or the object lacks it.
std::string Factor(const RequirementSheetValues::Number& marker, const RequirementSheetValues::Number& value) {
  // The marker decides whether a factor applies, while the second argument is what is shown; the
  // two differ where the sheet displays a derived factor. A marker of 999 gives "-" even if the
  // value itself is present.
  if (!marker || *marker == kNotApplicable) return kMissing;
  return SheetFactor(value);
}

// A missing value counts as not positive, so callers need no test of their own before they read
// the number in the branch that follows.
bool Positive(const RequirementSheetValues::Number& value) { return value && *value > 0.0f; }

// Sets colour and weight along with the text each time, since the same label is reused from one
// fill to the next: a line that was red for a failed requirement must turn black again once it is
// met.
void SetLine(FormAccess& sheet, const ControlId& name, const std::string& text, std::int32_t color) {
  sheet.SetCaption(name, text);
  FormLayout& look = LayoutOf(sheet);
  look.SetForeColor(name, color);
  look.SetFontBold(name, false);
}

// Shows the limit and the verdict of one requirement; true when the texts that explain the
// limit belong under it (a limit that is a requirement).
bool ShowRequirement(FormAccess& sheet, const RequirementRow& row, const RequirementSheetValues::Number& actual,
                     const RequirementSheetValues::Number& limit) {
  // This test comes first because the later steps read the number. A missing or negative limit
  // means there is nothing to judge: limit "-", an empty verdict line and no explaining texts.
  if (!limit || *limit < 0.0f) {
    sheet.SetCaption(row.limitLabel, kMissing);
    SetLine(sheet, row.verdictLine, {}, kBlack);
    return false;
  }
  // The building type has no requirement here. The line says so, or falls back on the text for a
  // met requirement if the row has no such text, as the mean U-value row does.
  if (*limit == kNoRequirement) {
    sheet.SetCaption(row.limitLabel, kMissing);
    SetLine(sheet, row.verdictLine, RegulationText(row.noRequirement != nullptr ? row.noRequirement : row.met), kBlack);
    return false;
  }
  sheet.SetCaption(row.limitLabel, Format(*limit, "0.00"));
  // A figure no building can have (the mean U of an envelope without area is -1) gets no verdict.
  const Verdict verdict = actual ? Judge(*actual, *limit) : Verdict::NoVerdict;
  // The limit is still shown and the function still returns true, since the texts below explain
  // the limit and not the verdict. Clearing the line removes the verdict of an earlier fill.
  if (verdict == Verdict::NoVerdict) {
    SetLine(sheet, row.verdictLine, {}, kBlack);
  } else if (verdict == Verdict::Met) {
    SetLine(sheet, row.verdictLine, RegulationText(row.met), kBlack);
  } else {
    SetLine(sheet, row.verdictLine, RegulationText(row.notMet), kRed);
  }
  // True even for a requirement that is not met; the result tells whether a limit was shown, not
  // whether the building passes.
  return true;
}

// Each row names the label of the limit, the line of the verdict, and the texts for no
// requirement, met and not met, in that order. The verdict line is the one designed with a neutral
// caption, which the first fill overwrites.
const RequirementRow kEnergyRow = {"SpecEnergi_Krav", "Krav_Energi_Text",
                                   "Byggnadstypen har inget krav på primärenergital enligt BBR.",
                                   "Godkänt krav på primärenergital som enligt BBR ska vara mindre än",
                                   "Ej godkänt krav på primärenergital som enligt BBR ska vara mindre än"};
// The null pointer makes ShowRequirement use the text for a met requirement when there is no limit
// for the mean U-value.
const RequirementRow kMeanURow = {"Um_Krav", "Krav_Um_Text", nullptr,
                                  "Godkänt krav på medel-U-värde som enligt BBR ska vara mindre än",
                                  "Ej godkänt krav på medel-U-värde som enligt BBR ska vara mindre än"};
const RequirementRow kPowerRow = {
    "ElVärmeEffekt_Krav", "Krav_Effekt_Text",
    "Byggnadstypen har inget krav på max installerad eleffekt för värme enligt BBR.",
    "Godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än",
    "Ej godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än"};

std::string LanguageText(Integer n) { return popt().Language().Strings(n); }

// A disabled button gets a tool tip that gives the reason; enabling it clears the tip, so that an
// old reason does not linger.
void ShowAvailability(FormAccess& sheet, const char* button, bool available) {
  sheet.SetEnabled(button, available);
  sheet.SetToolTipText(button, available ? std::string() : LanguageText(kSheetNotAvailableText));
}

}  // namespace sheet25

std::string SheetNumber(const RequirementSheetValues::Number& value, std::string_view pattern) {
  return sheet25::Shown(value, pattern);
}

std::string SheetFactor(const RequirementSheetValues::Number& value) {
  if (!value) return std::string(sheet25::kMissing);
  std::string text = Format(*value, "0.0000");
  // Trailing zeros go, down to two decimals after the locale's decimal sign.
  const std::size_t sign = text.find_last_not_of("0123456789");
  // The last character that is no digit is the decimal sign, whether point or comma. Stopping at
  // sign + 3 characters keeps the sign and two digits.
  if (sign != std::string::npos)
    while (text.size() > sign + 3 && text.back() == '0') text.pop_back();
  return text;
}

void SetSheetLine(FormAccess& sheet, const ControlId& label, const std::string& text, std::int32_t color) {
  sheet25::SetLine(sheet, label, text, color);
}

// Gives other sheets the same verdict rules. The caller supplies the row, and with true as result
// should show its own explaining texts under the limit.
bool ShowSheetRequirement(FormAccess& sheet, const RequirementRow& row, const RequirementSheetValues::Number& actual,
                          const RequirementSheetValues::Number& limit) {
  return sheet25::ShowRequirement(sheet, row, actual, limit);
}

void ShowSheetCommand(FormAccess& sheet, const char* button, bool available) {
  sheet25::ShowAvailability(sheet, button, available);
}

// One instance for the whole program, created on the first call. Links set later take effect at
// the next click, but the buttons' enabled state follows only when it is updated again.
RequirementSheetLinks& requirementSheetLinks() {
  static RequirementSheetLinks links;
  return links;
}

// Built on the first call and then shared; callers get a reference to the constant list, which
// lives until the program ends.
const std::vector<res::ControlDesign>& RequirementSheetDesign() {
  static const std::vector<res::ControlDesign> design = sheet25::BuildDesign();
  return design;
}

// The empty name stands for the form itself, whose size and scale are set before the controls are
// added. Each control is then added in the order of the design, with its place taken over
// unchanged in twips.
void AddSheetControls(MapFormLayout& sheet, const std::vector<res::ControlDesign>& design, double width,
                      double height) {
  MapFormLayout::Look& form = sheet.LookOf("");
  form.width = width;
  form.height = height;
  sheet.SetScaleSize(width, height);
  for (const res::ControlDesign& c : design) {
    MapFormAccess::Control& control = sheet.Add(c.name, std::string(c.kind), c.index);
    control.caption = c.caption;
    control.visible = c.visible;
    // The text number travels in the tag as digits; a control without one gets an empty tag.
    control.tag = c.textNumber != 0 ? std::to_string(c.textNumber) : std::string();
    MapFormLayout::Look& look = sheet.LookOf(ControlId(c.name, c.index));
    look.left = c.left;
    look.top = c.top;
    look.width = c.width;
    look.height = c.height;
    if (c.alignRight) look.alignment = kAlignRight;
  }
}

// Works from the captions of the design and not from those on display, so it can run again without
// translating a translation. Controls with a text number are passed over here.
void ShowSheetCaptionsInLanguage(FormAccess& sheet, const std::vector<res::ControlDesign>& design) {
  for (const res::ControlDesign& c : design) {
    if (c.textNumber != 0 || c.caption.empty()) continue;
    if (c.kind != "Label" && c.kind != "CommandButton" && c.kind != "CheckBox" && c.kind != "OptionButton") continue;
    // A caption that the English lookup returns unchanged has no translation of its own, so the
    // label is left alone and keeps whatever it shows.
    if (RegulationTextInEnglish(c.caption) == c.caption) continue;
    sheet.SetCaption(ControlId(c.name, c.index), RegulationText(c.caption));
  }
}

// Appends one design and returns a reference to it, for calls such as Right() in the same
// expression. The next Add may move the list's storage, so the reference must not be kept beyond
// that.
res::ControlDesign& SheetDesignBuilder::Add(std::string_view kind, std::string_view parent, std::string name,
                                            int index, double left, double top, double width, double height,
                                            std::string caption, int textNumber) {
  res::ControlDesign c;
  c.kind = kind;
  c.parent = parent;
  c.name = std::move(name);
  c.index = index;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = std::move(caption);
  c.textNumber = textNumber;
  controls.push_back(std::move(c));
  return controls.back();
}

void AddRequirementSheetControls(MapFormLayout& sheet) {
  AddSheetControls(sheet, RequirementSheetDesign(), kRequirementSheetWidth, kRequirementSheetHeight);
}

// Prefers the zone's source while at least one co-run window is open. If the link is empty or
// yields no source, it falls back to the program's own regulation check, so the result is never
// null. The caller owns the returned object.
std::unique_ptr<RequirementSheetSource> PickRequirementSheetSource(Long openCoRunWindows) {
  if (openCoRunWindows >= 1) {
    if (const auto& zone = requirementSheetLinks().CoRunZoneSource) {
      if (auto source = zone()) return source;
    }
  }
  return std::make_unique<SheetSourceOf<BBR_Class>>(RegulationCheck());
}

// Takes kWh and picks the unit by size: 1500 gives "1.5 MWh" and 2500000 gives "2.5 GWh", with the
// locale's decimal sign. The limits are exclusive, so exactly 1000 stays "1000 kWh". Zero and
// negative amounts are shown in kWh.
std::string PS(Single energy) {
  const double e = energy;
  if (e > 1e9) return Format(e / 1e9, "0.0") + " TWh";
  if (e > 1e6) return Format(e / 1e6, "0.0") + " GWh";
  if (e > 1000.0) return Format(e / 1000.0, "0.0") + " MWh";
  return Format(e, "0") + " kWh";
}

// Writes the figures that need no verdict. It neither runs the calculation nor clears anything
// first; each label is overwritten, with "-" for a missing value, so nothing remains from an
// earlier fill.
void FillSheetFigures(FormAccess& sheet, const RequirementSheetValues& v) {
  using namespace sheet25;
  sheet.SetCaption("Värme_Radiator", Shown(v.Värme_Radiator_ÄrVärde));
  sheet.SetCaption("Värme_Ventilation", Shown(v.Värme_Ventilation_ÄrVärde));
  sheet.SetCaption("Värme_Varmvatten", Shown(v.Värme_Varmvatten_ÄrVärde));
  sheet.SetCaption("Solfångare", Shown(v.Solfångare_ÄrVärde));
  sheet.SetCaption("SolcellerVärme", Shown(v.Värme_FrånSolceller_ÄrVärde));
  sheet.SetCaption("SummaVärmenergi", Shown(v.Värme_ÄrVärde));
  sheet.SetCaption("Värmeenergi", Shown(v.Värme_ÄrVärde_Korr));
  sheet.SetCaption("Fjärrkyla", Shown(v.Fjärrkyla_ÄrVärde));
  sheet.SetCaption("FriKyla", Shown(v.Frikyla_ÄrVärde));
  sheet.SetCaption("KlylMaskWater", Shown(v.Kyla_Kylmask_Water_ÄrVärde_Komp));
  sheet.SetCaption("KlylMaskAir", Shown(v.Kyla_Kylmask_Air_ÄrVärde_Komp));
  sheet.SetCaption("Solceller_Kyla", Shown(v.Kyla_Solceller_ÄrVärde));
  sheet.SetCaption("SummaKylenergi", Shown(v.Kylenergi_ÄrVärde_SubKorr));
  sheet.SetCaption("Kylenergi", Shown(v.Kylenergi_ÄrVärde_Korr));
  sheet.SetCaption("Belysning", Shown(v.Fastighetsel_Belysning_ÄrVärde));
  sheet.SetCaption("Maskiner", Shown(v.Fastighetsel_Maskiner_ÄrVärde));
  sheet.SetCaption("Fläktar", Shown(v.Fastighetsel_Fläktar_ÄrVärde));
  sheet.SetCaption("Extra", Shown(v.Fastighetsel_Extra_ÄrVärde));
  sheet.SetCaption("Solceller_Fastel", Shown(v.Fastighetsel_Solceller_ÄrVärde_Tot));
  sheet.SetCaption("SummaFastEl", Shown(v.Fastighetsel_ÄrVärde));
  sheet.SetCaption("FastEl", Shown(v.Fastighetsel_ÄrVärde_Korr));
  sheet.SetCaption("BrukarEl_Maskiner", Shown(v.Brukarel_Maskiner_ÄrVärde));
  sheet.SetCaption("BrukarEl_Belysning", Shown(v.Brukarel_Belysning_ÄrVärde));
  sheet.SetCaption("BrukarEl_Extra", Shown(v.Brukarel_Extra_ÄrVärde));
  sheet.SetCaption("Solceller_User", Shown(v.Brukarel_Solceller_ÄrVärde_Tot));
  sheet.SetCaption("Köpt_BrukarEl", Shown(v.Brukarel_ÄrVärde));
  // Tests the plain chiller figures, whereas the two cells above show the separate values ending
  // in "_Komp".
  const bool chillers = Positive(v.Kyla_Kylmask_Water_ÄrVärde) || Positive(v.Kyla_Kylmask_Air_ÄrVärde);
  // A missing mark counts as not electrically heated, in which case the note on the factor 1.875
  // appears if there is a chiller.
  const bool electricHeating = v.ElUppvärmt && *v.ElUppvärmt != 0.0f;
  sheet.SetCaption("Kylmaskelinfo",
                   chillers && !electricHeating
                       ? RegulationText("El till kylmaskiner har multiplicerats med ") + WithDecimalSign("1.875")
                       : "");

  std::string solar;
  if (Positive(v.Solceller_Tot_ÄrVärde)) {
    // The figures are per m², so the total needs the floor area: 12.5 kWh/m² on 2000 m² is 25000
    // kWh, shown as "25.0 MWh ( 12.50 kWh/m²)". Export is mentioned only along with a positive
    // total.
    const Single area = Bv().Bv_Totalyta;
    solar = RegulationText("Totalt insamlad solel ") + PS(*v.Solceller_Tot_ÄrVärde * area) + " ( " +
            Format(*v.Solceller_Tot_ÄrVärde, "0.00") + " kWh/m²)";
    if (Positive(v.Solceller_Export_ÄrVärde)) solar += RegulationText(" Export av ") + PS(*v.Solceller_Export_ÄrVärde * area);
  }
  sheet.SetCaption("TotSolEl", solar);
}

void FillData(FormAccess& sheet, RequirementSheetSource& source) {
  using namespace sheet25;
  // The calculation must run before the values are read, or the sheet would show the results of
  // the previous run. All that follows uses the one copy read here, apart from the settings and
  // the climate name.
  source.Calc();
  const RequirementSheetValues v = source.Read();
  FillSheetFigures(sheet, v);

  // With the standard factors the line appears only if a BEN version is given. With the user's own
  // factors it is forced visible, as an earlier fill may have hidden it, and warns in red.
  if (PrimaryEnergyFactors().UseStandard != 0) {
    const bool shown = Positive(v.BenVersion);
    sheet.SetVisible("BENINFO", shown);
    if (shown)
      SetLine(sheet, "BENINFO", RegulationText("Vid simuleringen har indata valts enligt BEN ") + Format(*v.BenVersion, "0.0"),
              kBlack);
  } else {
    sheet.SetVisible("BENINFO", true);
    SetLine(sheet, "BENINFO", RegulationText("EGNA VÄRDEN PÅ PE-TAL!"), kRed);
  }

  sheet.SetCaption("HEADER", RegulationText("Redovisning av Primärenergital enligt ") +
                                 RegulationText(Replace(Shown(v.VersionsNamn), "SVERIGE ", "")));
  sheet.SetCaption("SEC_HEADER", RegulationText(Shown(v.ByggnadsNamnet)) + RegulationText(" i ") + ShownClimateName(MyClimate().Name) +
                                     RegulationText(", Geografisk justeringsfaktor är ") +
                                     Shown(v.Primärenergifaktor_Ort, "0.000"));

  // The carriage returns split the heading into three lines: its title, the weighted energy factor
  // and the geographic quotient. For the last, the geographic factor is the marker and the
  // quotient is what is shown.
  std::string weighting = RegulationText("sammanvägt korrektion\rPE vägt = ");
  weighting += Factor(v.Primärenergifaktor_Värme_PE, v.Primärenergifaktor_Värme_PE);
  weighting += RegulationText("\rFgeo vägt = ");
  weighting += Factor(v.Primärenergifaktor_Ort, v.Primärenergifaktor_OrtKvot);
  sheet.SetCaption("VägtPE_Värme_Head", weighting);
  sheet.SetCaption("VägtPE_Värme", Factor(v.Primärenergifaktor_Värme_TOT, v.Primärenergifaktor_Värme_TOT));


  // The cooling factor decides whether there is one to show; the displayed number is its separate
  // display value.
  sheet.SetCaption("VägtPE_Kyla", Factor(v.Primärenergifaktor_Kyla, v.Primärenergifaktor_Kyla_Disp));

  sheet.SetCaption("VägtPE_FastEl", Factor(v.Primärenergifaktor_El, v.Primärenergifaktor_El));

  sheet.SetCaption("SpecEnergi", Shown(v.Byggnadens_primärenergital));
  // The result governs the two lines below: without a limit they are emptied, so that no
  // explanation stands under a "-".
  const bool energyTexts = ShowRequirement(sheet, kEnergyRow, v.Byggnadens_primärenergital, v.SpecifikEnergi_Max);
  sheet.SetCaption("GrundVärde_Energi", energyTexts ? Shown(v.GrundVärdeText_Energi) : "");
  sheet.SetCaption("TilläggEnergi_Flöde", energyTexts ? Shown(v.TilläggsText_Energi_Flöde) : "");

  sheet.SetCaption("UM_Ärvärde", Shown(v.UM_Ärvärde));
  // The result is not used, as the mean U-value has no explaining lines.
  ShowRequirement(sheet, kMeanURow, v.UM_Ärvärde, v.UM_Max);

  sheet.SetCaption("ElVärmeEffekt_Ärvärde", Shown(v.Effekt_ÄrVärde));
  const bool powerTexts = ShowRequirement(sheet, kPowerRow, v.Effekt_ÄrVärde, v.Effekt_MaxInstallerad);
  sheet.SetCaption("GrundVärde_Effekt", powerTexts ? Shown(v.GrundVärdeText_Effekt) : "");
  sheet.SetCaption("TilläggEffekt_Flöde", powerTexts ? Shown(v.TilläggsText_Effekt_Flöde) : "");
  sheet.SetCaption("TilläggEffekt_Area", powerTexts ? Shown(v.TilläggsText_Effekt_Area) : "");

}

void BBRText25_PrepareLoad(FormAccess& sheet) {
  // One step of the scroll bar is one twip, and the range is the height of the form. The form must
  // have its size before this runs.
  sheet.SetMax("VScroll1", static_cast<double>(CLng(LayoutOf(sheet).Height(""))));
}

void BBRText25_Form_Activate(FormAccess& sheet, RequirementSheetSource& source) {
  FillData(sheet, source);
  // Set at each activation, since the version may have changed while the window was in the
  // background.
  sheet.SetVisible("BBRKrav", RegulationCheck().Version >= sheet25::kFirstVersionWithList);
}

void BBRText25_VScroll1_Change(FormAccess& sheet) {
  FormLayout& look = LayoutOf(sheet);
  // The sheet moves first because the buttons' place is computed from its new top. At a scroll
  // value of 1000 the top is -1000 and the buttons stand at 12400 + 100 - 1000 = 11500.
  look.SetTop("PicBox", -sheet.Value("VScroll1"));
  const double buttons = look.Height("PicBox") + 100 + look.Top("PicBox");
  for (const char* button : {"ViewInfo_BBR", "CmdPrint", "ShowSetting", "ok"}) look.SetTop(button, buttons);
}

void BBRText25_CmdPrint_Click(FormAccess& sheet) {
  // An empty link makes the click do nothing, and the same holds for the two commands below.
  if (const auto& print = requirementSheetLinks().PrintSheet) print(sheet);
}

void BBRText25_ShowSetting_Click() {
  if (const auto& show = requirementSheetLinks().ShowOptions) show();
}

void BBRText25_BBRKrav_Click() {
  if (const auto& show = requirementSheetLinks().ShowRequirementList) show();
}

// Put together on each call, so a changed host setting applies at the next click.
std::string RegulationInfoAddress() {
  return WebAddressOnHostSetting("RegulationInfoHost", kRegulationInfoDefaultHost, kRegulationInfoPath);
}

void BBRText25_ViewInfo_BBR_Click() {
  const std::string address = RegulationInfoAddress();
  const ShellResult result = OpenDocument(address);
  // The message repeats the address, so the user can open it by hand when the system could not.
  if (!result.ok) MsgBox(address + "\r" + result.error, vbOKOnly + vbExclamation);
}

// Reflects the links as they are at this moment, so it has to be called again after a link is set
// or removed.
void UpdateRequirementSheetCommands(FormAccess& sheet) {
  const RequirementSheetLinks& links = requirementSheetLinks();
  sheet25::ShowAvailability(sheet, "CmdPrint", static_cast<bool>(links.PrintSheet));
  sheet25::ShowAvailability(sheet, "ShowSetting", static_cast<bool>(links.ShowOptions));
  sheet25::ShowAvailability(sheet, "BBRKrav", static_cast<bool>(links.ShowRequirementList));
}

}  // namespace qn7
