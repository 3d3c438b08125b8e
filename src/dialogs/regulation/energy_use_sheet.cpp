/*
 * Lays out and fills the sheet that shows how a building's specific energy use is composed and
 * judged against the regulation. The layout is a list of control descriptions, built once from top
 * to bottom with a running height, and the control names tie it to the code that fills it. When
 * the window is activated the check is calculated first, and the fill then formats its stored
 * results. Limits go through one shared routine, which writes the limit and the approval line and
 * tells the caller whether explaining texts belong with them.
 */
#include "dialogs/regulation/energy_use_sheet.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_version_data.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "regulation/regulation_texts.h"
#include "regulation/verdict.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

// Helpers of this file only; named apart from the other windows of the folder, which share a
// unity build with it.
namespace sheet13 {

using res::ControlDesign;

constexpr std::int32_t kBlack = 0x000000;
// Colours hold red in the lowest byte and blue in the highest, so this is red and not blue.
constexpr std::int32_t kRed = 0x0000FF;  // RGB(255, 0, 0)
constexpr char kMissing[] = "-";

// Columns of the value rows: cells of 1250 twips, the operators between them.
constexpr double kCellWidth = 1250;
// A step of 1600 leaves 350 between two cells of 1250, just enough for the operator label of 330
// placed there.
constexpr double kCellStep = 1600;
constexpr double kFirstCell = 200;
constexpr double kRowHeight = 285;
constexpr double kSheetLeft = 120;
constexpr double kSheetWidth = 10335;
constexpr double kSheetHeight = 10335;
constexpr double kButtonHeight = 375;
// Approval lines and the texts around them: right-aligned, ending under the value column.
constexpr double kLineLeft = 1680;
constexpr double kLineWidth = 7215;

// Left edge of a column counted from 0: Cell(0) is 200 and Cell(4) is 200 + 4 * 1600 = 6600.
double Cell(int column) { return kFirstCell + column * kCellStep; }

// Adds the sheet's kinds of labels with their sizes and parent fixed, so that BuildDesign mainly
// gives content and position. Headings, captions, operators and units are control arrays; the two
// counters number the operators and units in the order they are added, so a new one in the middle
// shifts the indexes after it.
class DesignBuilder : public SheetDesignBuilder {
 public:
  // A group heading.
  void Group(int index, double top, std::string caption, int textNumber) {
    Add("Label", "PicBox", "Dayc", index, kFirstCell, top, 5000, kRowHeight, std::move(caption), textNumber);
  }
  // A caption of the sheet, `SheetText`(index).
  void SheetText(int index, double left, double top, double width, std::string caption, int textNumber = 0,
            double height = 2 * kRowHeight) {
    // The caller chooses the index, which has to be unique among the captions, as the index and
    // not the order identifies the label. The default height of two rows leaves room for a heading
    // that wraps.
    Add("Label", "PicBox", "SheetText", index, left, top, width, height, std::move(caption), textNumber);
  }
  void ColumnHeading(int index, int column, double top, std::string caption, int textNumber = 0) {
    SheetText(index, Cell(column), top, kCellWidth + 150, std::move(caption), textNumber);
  }
  // A value in a cell, shown "+-" until the first fill.
  void Value(const char* name, int column, double top) {
    Add("Label", "PicBox", name, kNoIndex, Cell(column), top, kCellWidth, kRowHeight, "+-").Right();
  }
  void Operator(const char* sign, int column, double top, const char* name = "Label1") {
    // The names are compared as text, because comparing the two pointers would not compare their
    // contents. A sign with a name of its own gets no index and uses up no number, so the Label1
    // array is counted without a gap.
    const bool own = std::string_view(name) != "Label1";
    Add("Label", "PicBox", name, own ? kNoIndex : signs_++, Cell(column) - 340, top, 330, kRowHeight, sign);
  }
  void Unit(const char* unit, int column, double top) {
    Add("Label", "PicBox", "Sort", units_++, Cell(column) + 60, top, 1400, kRowHeight, unit);
  }
  // A right-aligned line of text over the value columns.
  void Line(const char* name, double top) {
    Add("Label", "PicBox", name, kNoIndex, kLineLeft, top, kLineWidth, kRowHeight, {}).Right();
  }
  void Grey(int index, double top, double height) {
    // The band starts at 140, a little left of the text, and is 10335 - 400 + 120 = 10055 wide,
    // which leaves 140 on the right side as well.
    Add("Shape", "PicBox", "Shape1", index, kFirstCell - 60, top, kSheetWidth - 2 * kFirstCell + 120, height, {});
  }

 private:
  int signs_ = 0;
  int units_ = 0;
};

// Rows are placed relative to the running height y, so adding a row moves those that follow.
// Column headings take two row heights before their values, and 200 separates one block from the
// next.
std::vector<ControlDesign> BuildDesign() {
  DesignBuilder d;
  d.Add("PictureBox", {}, "PicBox", kNoIndex, kSheetLeft, 0, kSheetWidth, kSheetHeight, {});
  // The scroll bar takes what is left of the window width to the right of 10800, so the width
  // constant must stay above that.
  d.Add("VScrollBar", {}, "VScroll1", kNoIndex, 10800, 0, kSpecificEnergySheetWidth - 10800, 10695, {});
  // The buttons stand under the sheet and move with it; "BBR Krav" keeps its place.
  const double buttons = kSheetHeight + 100;
  d.Add("CommandButton", {}, "ViewInfo_BBR", kNoIndex, 240, buttons, 2655, kButtonHeight,
        "Gå till Boverkets hemsida om BBR");
  d.Add("CommandButton", {}, "CmdPrint", kNoIndex, 3000, buttons, 1335, kButtonHeight, "Skriv ut", 38);
  d.Add("CommandButton", {}, "ShowSetting", kNoIndex, 4440, buttons, 1335, kButtonHeight, "Settings", 314);
  d.Add("CommandButton", {}, "BBRKrav", kNoIndex, 6000, 10440, 2295, kButtonHeight, "BBR Krav");
  d.Add("CommandButton", {}, "ok", kNoIndex, 9000, buttons, 1335, kButtonHeight, "Ok", 286);
  d.Add("CommandButton", {}, "ViewInfo", kNoIndex, -3000, buttons, 1335, kButtonHeight, "Information BBR19").Hide();
  d.Add("Label", {}, "Label2", kNoIndex, kSheetLeft, 10880, 9000, kRowHeight,
        "Tidigare version av denna meny finns under Hjälp,Programhantering");

  d.Add("Label", "PicBox", "HEADER", kNoIndex, kFirstCell, 120, 10000, 330, "Specifik energianvändning", 7450);
  d.Add("Label", "PicBox", "SEC_HEADER", kNoIndex, kFirstCell, 450, 10000, 300, {});
  d.Add("Label", "PicBox", "BENINFO", kNoIndex, 1680, 720, 7815, 375, {}).Right();

  // Heating.
  double y = 120 + 600 + 375 + 150;
  // The first block starts at 1245, which is 150 below the end of the BENINFO line at 720 + 375 =
  // 1095.
  d.Group(11, y, "Värmeenergi", 7411);
  y += kRowHeight;
  d.ColumnHeading(11, 0, y, "Radiatorvärme", 2892);
  d.ColumnHeading(12, 1, y, "Värmning av tilluft", 2889);
  d.ColumnHeading(10, 2, y, "Varmvatten", 2882);
  d.ColumnHeading(26, 3, y, "Solceller", 2538);
  d.ColumnHeading(14, 4, y, "Summa", 7415);
  y += 2 * kRowHeight;
  d.Value("Värme_Radiator", 0, y);
  d.Operator("+", 1, y);
  d.Value("Värme_Ventilation", 1, y);
  d.Operator("+", 2, y);
  d.Value("Värme_Varmvatten", 2, y);
  d.Operator("-", 3, y);
  d.Value("SolcellerVärme", 3, y);
  d.Operator("=>", 4, y);
  d.Value("Värme_Köpt", 4, y);
  d.Unit("[kWh/m²]", 5, y);

  // Cooling.
  y += kRowHeight + 200;
  d.Group(5, y, "Kylenergi", 7416);
  y += kRowHeight;
  d.ColumnHeading(17, 0, y, "Fjärrkyla", 7417);
  d.ColumnHeading(23, 1, y, "Egenproducerad kyla");
  d.ColumnHeading(18, 2, y, "Summa");
  y += 2 * kRowHeight;
  d.Value("Fjärrkyla", 0, y);
  d.Operator("-", 1, y);
  d.Value("FriKyla", 1, y);
  d.Operator("=>", 2, y);
  d.Value("Kylenergi", 2, y);
  d.Unit("[kWh/m²]", 3, y);

  // Property electricity, two rows.
  y += kRowHeight + 200;
  d.Group(4, y, "Fastighetsel", 7418);
  y += kRowHeight;
  d.ColumnHeading(0, 0, y, "Kylmaskin vattenkrets", 7419);
  d.ColumnHeading(1, 1, y, "Kylmaskin luftkyla", 7420);
  d.ColumnHeading(2, 2, y, "Belysning", 879);
  y += 2 * kRowHeight;
  d.Value("KlylMaskWater", 0, y);
  d.Operator("+", 1, y);
  d.Value("KlylMaskAir", 1, y);
  d.Operator("+", 2, y);
  d.Value("Belysning", 2, y);
  // The row ends with an operator because the sum goes on in the next row, whose first value has
  // no sign before it.
  d.Operator("+", 3, y);
  y += kRowHeight;
  d.ColumnHeading(3, 0, y, "Maskiner", 881);
  d.ColumnHeading(4, 1, y, "Fläktar", 1476);
  d.ColumnHeading(5, 2, y, "Extra elförbrukare", 7424);
  d.ColumnHeading(22, 3, y, "Solceller", 2538);
  d.ColumnHeading(6, 4, y, "Summa");
  y += 2 * kRowHeight;
  d.Value("Maskiner", 0, y);
  d.Operator("+", 1, y);
  d.Value("Fläktar", 1, y);
  d.Operator("+", 2, y);
  d.Value("Extra", 2, y);
  d.Operator("-", 3, y);
  d.Value("Solceller", 3, y);
  d.Operator("=>", 4, y, "x");
  d.Value("Köpt_Fastighetsel", 4, y);
  d.Unit("[kWh/m²]", 5, y);

  // Specific energy and its requirement.
  y += kRowHeight + 200;
  d.SheetText(13, kFirstCell, y, Cell(4) - kFirstCell, "Specifik energianvändning", 7450, kRowHeight);
  d.Value("SpecEnergi", 4, y);
  d.Unit("[kWh/m²]", 5, y);
  y += kRowHeight;
  // Untranslated: the language's text of this row names the primary-energy number of the later
  // versions, which these versions do not have.
  d.SheetText(15, kFirstCell, y, Cell(4) - kFirstCell, "Krav på specifik energianvändning enligt BBR", 0, kRowHeight);
  const double yEnergy = y;
  d.Value("SpecEnergi_Krav", 4, y);
  d.Unit("[kWh/m²]", 5, y);
  y += kRowHeight;
  // The approval line stands between two lines for explaining texts, which are left empty when
  // there is no requirement to explain.
  d.Line("TilläggEnergi_1", y);
  y += kRowHeight;
  d.Line("SpecEnergi_Godkänd", y);
  y += kRowHeight;
  d.Line("TilläggEnergi_2", y);

  // Mean U-value.
  y += kRowHeight + 200;
  d.SheetText(20, kFirstCell, y, Cell(4) - kFirstCell, "Medel-U-värde", 0, kRowHeight);
  d.Value("UM_Ärvärde", 4, y);
  d.Unit("[W/m²·°C]", 5, y);
  y += kRowHeight;
  d.SheetText(16, kFirstCell, y, Cell(4) - kFirstCell, "Krav på medel-U-värde enligt BBR", 0, kRowHeight);
  const double yMeanU = y;
  d.Value("Um_Krav", 4, y);
  d.Unit("[W/m²·°C]", 5, y);
  y += kRowHeight;
  d.Line("UMKrav_Godkänd", y);

  // Installed electric power for heating.
  y += kRowHeight + 200;
  d.SheetText(24, kFirstCell, y, Cell(4) - kFirstCell, "Max installerad eleffekt för uppvärmning", 0, kRowHeight);
  d.Value("ElVärmeEffekt_Ärvärde", 4, y);
  d.Unit("[kW]", 5, y);
  y += kRowHeight;
  d.SheetText(21, kFirstCell, y, Cell(4) - kFirstCell, "Krav på max installerad eleffekt för värme enligt BBR", 0,
         kRowHeight);
  const double yPower = y;
  d.Value("ElVärmeEffekt_Krav", 4, y);
  d.Unit("[kW]", 5, y);
  y += kRowHeight;
  d.Line("TilläggEffekt_1", y);
  y += kRowHeight;
  d.Line("ElVärmeEffekt_Godkänd", y);
  y += kRowHeight;
  d.Line("TilläggEffekt_2", y);

  // User electricity.
  y += kRowHeight + 200;
  d.Group(7, y, "Verksamhets / Hushållsel", 7426);
  y += kRowHeight;
  d.ColumnHeading(7, 0, y, "Maskiner");
  d.ColumnHeading(8, 1, y, "Belysning");
  d.ColumnHeading(25, 2, y, "Extra elförbrukare");
  d.ColumnHeading(27, 3, y, "Solceller");
  d.ColumnHeading(9, 4, y, "Summa");
  y += 2 * kRowHeight;
  d.Value("BrukarEl_Maskiner", 0, y);
  d.Operator("+", 1, y);
  d.Value("BrukarEl_Belysning", 1, y);
  d.Operator("+", 2, y);
  d.Value("BrukarEl_Extra", 2, y);
  d.Operator("-", 3, y);
  d.Value("Solceller_User", 3, y);
  d.Operator("=>", 4, y);
  d.Value("Köpt_BrukarEl", 4, y);
  d.Unit("[kWh/m²]", 5, y);

  y += kRowHeight + 200;
  d.Add("Label", "PicBox", "TotSolEl", kNoIndex, kFirstCell, y, 9300, kRowHeight, "Totalt insamlad solel [kWh/m²]");

  // Grey behind the three requirement rows, first among the sheet's controls so that they lie
  // under the captions.
  DesignBuilder grey;
  grey.Grey(0, yEnergy, kRowHeight);
  grey.Grey(1, yMeanU, kRowHeight);
  grey.Grey(2, yPower, kRowHeight);
  // The bands go before the first child of PicBox, which is after PicBox itself, so their parent
  // is already in the list. They come from a builder of their own because their heights are known
  // only once the rows are laid out.
  const auto sheetStart = std::find_if(d.controls.begin(), d.controls.end(),
                                       [](const ControlDesign& c) { return c.parent == "PicBox"; });
  d.controls.insert(sheetStart, grey.controls.begin(), grey.controls.end());
  // A plain return would copy a member of a local object, so the move hands the whole list over
  // without copying.
  return std::move(d.controls);
}

// The captions set bold at load.
constexpr const char* kBold[] = {"HEADER",     "SEC_HEADER", "BENINFO",           "Värme_Köpt",
                                 "Kylenergi",  "Köpt_Fastighetsel", "SpecEnergi", "UM_Ärvärde",
                                 "ElVärmeEffekt_Ärvärde", "Köpt_BrukarEl"};

// The cells are rounded separately, so the shown terms need not add up to the shown sum: 1.004 and
// 1.004 appear as 1.00 and 1.00, their sum 2.008 as 2.01.
std::string Number(Single value) { return Format(value, "0.00"); }

// Colour and weight are set on every call, so a line that was red and bold for a requirement not
// met returns to plain black when a later fill asks for it.
void SetLine(FormAccess& sheet, const char* name, const std::string& text, bool bold, std::int32_t color) {
  sheet.SetCaption(name, text);
  FormLayout& look = LayoutOf(sheet);
  look.SetForeColor(name, color);
  look.SetFontBold(name, bold);
}

// Ties a requirement to its two labels and its two verdict texts. The label names have to match
// the design exactly, including the spelling Um_Krav beside UM_Ärvärde, and the texts pass through
// RegulationText before they are shown.
struct ApprovalRow {
  const char* limitLabel;
  const char* approvalLine;
  const char* met;
  const char* notMet;
};

const ApprovalRow kEnergyRow = {"SpecEnergi_Krav", "SpecEnergi_Godkänd", "Godkänd energianvändning",
                                "EJ godkänd energianvändning"};
const ApprovalRow kMeanURow = {"Um_Krav", "UMKrav_Godkänd", "Godkänt medel-U-värde", "EJ godkänt medel-U-värde"};
const ApprovalRow kPowerRow = {"ElVärmeEffekt_Krav", "ElVärmeEffekt_Godkänd",
                               "Godkänt värde på installerad eleffekt för uppvärmning",
                               "EJ godkänt värde på installerad eleffekt för uppvärmning"};

// Shows a limit and its approval line; true when the limit is a requirement (the texts that
// explain it belong under it).
bool ShowRequirement(FormAccess& sheet, const ApprovalRow& row, Single actual, Single limit) {
  switch (Judge(actual, limit)) {
    case Verdict::NoVerdict:
      sheet.SetCaption(row.limitLabel, kMissing);
      SetLine(sheet, row.approvalLine, kMissing, false, kBlack);
      return false;
    case Verdict::Met:
      // The absence of a requirement also arrives as met. It has to be caught before the limit is
      // formatted, or the marker value would be shown as if it were a limit.
      if (limit == kNoRequirement) {
        sheet.SetCaption(row.limitLabel, kMissing);
        SetLine(sheet, row.approvalLine, RegulationText(kNoRequirementVerdict), false, kBlack);
        return false;
      }
      sheet.SetCaption(row.limitLabel, Number(limit));
      SetLine(sheet, row.approvalLine, RegulationText(row.met), false, kBlack);
      return true;
    case Verdict::NotMet:
      break;
  }
  // Only a verdict of not met reaches this point. With a limit of 90 the limit label shows 90.00,
  // and the approval line turns red and bold.
  sheet.SetCaption(row.limitLabel, Number(limit));
  SetLine(sheet, row.approvalLine, RegulationText(row.notMet), true, kRed);
  return true;
}

// A machine's electricity as counted: the counted value alone when the counting factor is 1,
// otherwise the machine value, "*3=" and the counted value.
std::string Chiller(Single factor, Single machine, Single counted) {
  // With factor 3, a machine value of 5 that is counted as 15 gives the text 5.00*3=15.00.
  if (factor == 1.0f) return Number(counted);
  return Number(machine) + "*3=" + Number(counted);
}


}  // namespace sheet13

const std::vector<res::ControlDesign>& SpecificEnergySheetDesign() {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<res::ControlDesign> design = sheet13::BuildDesign();
  return design;
}

void AddSpecificEnergySheetControls(MapFormLayout& sheet) {
  AddSheetControls(sheet, SpecificEnergySheetDesign(), kSpecificEnergySheetWidth, kSpecificEnergySheetHeight);
}

// Reads values the check has stored and does not start its calculation, so Calc must have run
// first. Lines without content are emptied or hidden instead of being skipped, so that nothing
// from an earlier building remains.
void FillSpecificEnergySheet(FormAccess& sheet, BBR_Class& c) {
  using namespace sheet13;
  const bool ben = c.BenVersion > 0.0f;
  sheet.SetVisible("BENINFO", ben);
  if (ben)
    sheet.SetCaption("BENINFO", RegulationText("Vid simuleringen har indata valts enligt BEN ") + Format(c.BenVersion, "0.0"));

  // The prefix is removed before the lookup, so the text searched for is the version name without
  // it.
  sheet.SetCaption("HEADER", RegulationText("Redovisning av specifik energianvändning enligt ") +
                                 RegulationText(Replace(c.VersionsNamn(), "SVERIGE ", "")));
  sheet.SetCaption("SEC_HEADER", RegulationText(c.ByggnadsNamnet()) + RegulationText(" i zon ") + std::to_string(c.zon) +
                                     RegulationText(". Klimatdata för ") + ShownClimateName(MyClimate().Name));

  // The values follow the equation on the sheet from left to right, and the last one is the
  // check's own result; nothing is added up here.
  sheet.SetCaption("Värme_Radiator", Number(c.Värme_Radiator_ÄrVärde));
  sheet.SetCaption("Värme_Ventilation", Number(c.Värme_Ventilation_ÄrVärde));
  sheet.SetCaption("Värme_Varmvatten", Number(c.Värme_Varmvatten_ÄrVärde));
  sheet.SetCaption("SolcellerVärme", Number(c.Värme_FrånSolceller_ÄrVärde));
  sheet.SetCaption("Värme_Köpt", Number(c.Värme_ÄrVärde));

  sheet.SetCaption("Fjärrkyla", Number(c.Fjärrkyla_ÄrVärde));
  sheet.SetCaption("FriKyla", Number(c.Frikyla_ÄrVärde));
  sheet.SetCaption("Kylenergi", Number(c.Kylenergi_ÄrVärde));

  sheet.SetCaption("KlylMaskWater",
                   Chiller(c.KylUppräkning, c.Kyla_Kylmask_Water_ÄrVärde, c.Kyla_Kylmask_Water_ÄrVärde_Komp));
  sheet.SetCaption("KlylMaskAir", Chiller(c.KylUppräkning, c.Kyla_Kylmask_Air_ÄrVärde, c.Kyla_Kylmask_Air_ÄrVärde_Komp));

  sheet.SetCaption("Belysning", Number(c.Fastighetsel_Belysning_ÄrVärde));
  sheet.SetCaption("Maskiner", Number(c.Fastighetsel_Maskiner_ÄrVärde));
  sheet.SetCaption("Fläktar", Number(c.Fastighetsel_Fläktar_ÄrVärde));
  sheet.SetCaption("Extra", Number(c.Fastighetsel_Extra_ÄrVärde));
  sheet.SetCaption("Solceller", Number(c.Fastighetsel_Solceller_ÄrVärde_Tot));
  sheet.SetCaption("Köpt_Fastighetsel", Number(c.Fastighetsel_ÄrVärde));

  sheet.SetCaption("SpecEnergi", Number(c.SpecifikEnergi_ÄrVärde));
  // The return value decides about the two lines around the approval: the check is asked for
  // explaining texts only when the limit is a real requirement, otherwise both lines get an empty
  // string.
  const bool energyTexts = ShowRequirement(sheet, kEnergyRow, c.SpecifikEnergi_ÄrVärde, c.SpecifikEnergi_Max);
  sheet.SetCaption("TilläggEnergi_1", energyTexts ? c.TilläggsText_Energi_1() : std::string());
  sheet.SetCaption("TilläggEnergi_2", energyTexts ? c.TilläggsText_Energi_2() : std::string());

  sheet.SetCaption("UM_Ärvärde", Number(c.UM_Ärvärde));
  // The result is not used, as the mean U-value has no lines for explaining texts.
  ShowRequirement(sheet, kMeanURow, c.UM_Ärvärde, c.UM_Max);

  sheet.SetCaption("ElVärmeEffekt_Ärvärde", Number(c.Effekt_ÄrVärde));
  const bool powerTexts = ShowRequirement(sheet, kPowerRow, c.Effekt_ÄrVärde, c.Effekt_MaxInstallerad);
  sheet.SetCaption("TilläggEffekt_1", powerTexts ? c.TilläggsText_Effekt_1() : std::string());
  sheet.SetCaption("TilläggEffekt_2", powerTexts ? c.TilläggsText_Effekt_2() : std::string());

  sheet.SetCaption("BrukarEl_Maskiner", Number(c.Brukarel_Maskiner_ÄrVärde));
  sheet.SetCaption("BrukarEl_Belysning", Number(c.Brukarel_Belysning_ÄrVärde));
  sheet.SetCaption("BrukarEl_Extra", Number(c.Brukarel_Extra_ÄrVärde));
  sheet.SetCaption("Solceller_User", Number(c.Brukarel_Solceller_ÄrVärde_Tot));
  sheet.SetCaption("Köpt_BrukarEl", Number(c.Brukarel_ÄrVärde));

  std::string solar;
  // Without collected solar electricity the line is emptied. The check holds amounts per m², so
  // the totals are multiplied by the area: 12 kWh/m² on 150 m² gives 1800 to PS, followed by 12.00
  // kWh/m² in brackets. Export is mentioned only when it is above 0.
  if (c.Solceller_Tot_ÄrVärde > 0.0f) {
    const Single area = Bv().Bv_Totalyta;
    solar = RegulationText("Totalt insamlad solel ") + PS(c.Solceller_Tot_ÄrVärde * area) + " ( " + Number(c.Solceller_Tot_ÄrVärde) +
            " kWh/m²)";
    if (c.Solceller_Export_ÄrVärde > 0.0f) solar += RegulationText(" Export av ") + PS(c.Solceller_Export_ÄrVärde * area);
  }
  sheet.SetCaption("TotSolEl", solar);
}

void BBRText13_PrepareLoad(FormAccess& sheet) {
  FormLayout& look = LayoutOf(sheet);
  sheet.SetMax("VScroll1", static_cast<double>(CInt(look.Height(""))));
  // SetLine is not used for these labels, so the weight set here lasts through later fills.
  for (const char* name : sheet13::kBold) look.SetFontBold(name, true);
}

// If the check has no version object, the one from BBR28 is used instead, and the requirement
// button is hidden when that is missing too or has no text. The calculation must come before the
// fill, which would otherwise show the values of an earlier one.
void BBRText13_Form_Activate(FormAccess& sheet, BBR_Class& check) {
  BBRVersionData* version = check.VERSIONSDATA();
  if (version == nullptr) version = check.BBR28();
  sheet.SetVisible("BBRKrav", version != nullptr && version->BBRTEXTEXIST);
  check.Calc();
  FillSpecificEnergySheet(sheet, check);
}

// The state of the two commands follows whether their links are set at the time of the call, so
// this has to run again after the links change.
void UpdateSpecificEnergySheetCommands(FormAccess& sheet) {
  const RequirementSheetLinks& links = requirementSheetLinks();
  ShowSheetCommand(sheet, "CmdPrint", static_cast<bool>(links.PrintSheet));
  ShowSheetCommand(sheet, "BBRKrav", static_cast<bool>(links.ShowRequirementList));
}

}  // namespace qn7
