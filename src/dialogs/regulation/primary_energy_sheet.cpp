/*
 * Builds the layout of the primary-energy sheet, fills it from a requirement source and works its
 * heating detail, scrolling and commands. The layout is laid out once by a builder that walks down
 * the sheet and is then kept as a shared design list. Activating the form recalculates the source,
 * reads the values and writes captions, after which the commands that apply are shown. The detail
 * panel takes its numbers from the regulation check and the heat supply instead of the source, so
 * it must use the same factors as the check. Layout and fill meet through control names and
 * indices alone, so a changed index has to be changed on both sides.
 */
#include "dialogs/regulation/primary_energy_sheet.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "model/supply/fuel_names_shown.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "regulation/regulation_texts.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

// Helpers of this file only; named apart from the other windows of the folder, which share a
// unity build with it.
namespace sheet29 {

using res::ControlDesign;

// Colours hold red in the lowest byte, then green, then blue, so 0x0000FF is red while 0xFF0000
// would be blue.
constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kRed = 0x0000FF;  // RGB(255, 0, 0)
// Marks a factor that does not apply. It is an ordinary number to arithmetic, so it must be tested
// for before a factor, or a product made with it, is shown.
constexpr Single kNotApplicable = 999.0f;
constexpr char kMissing[] = "-";
// The regulation version from which the button BBRKrav is shown when the form is activated.
constexpr Integer kFirstVersionWithList = 25;

// Positions and sizes are in twips. The sheet ends at 120 + 11295 = 11415, and the buttons start
// 105 below it at 11520.
constexpr double kSheetLeft = 240, kSheetTop = 120, kSheetWidth = 9975, kSheetHeight = 11295;
constexpr double kButtonsTop = 11520, kButtonHeight = 280;
// The height of one text line and the unit of the vertical steps; a control given 2 * kRow has
// room for two lines.
constexpr double kRow = 240;
constexpr double kValueWidth = 1005;
// The detail's values stop short of the sign after them.
constexpr double kPanelValueWidth = 860;
// Term columns of the sheet: a value of 1005 twips every 1560, the sign between them.
constexpr double Column(int c) { return 240 + c * 1560; }

// Adds the sheet's labels with PicBox as parent, so their coordinates count from the corner of
// that box and they move with it when it scrolls. The running indices depend on the order of the
// calls.
class Builder : public SheetDesignBuilder {
 public:
  // Returns the added control so that a caller can go on setting it in the same statement, as
  // Value does with Right().
  ControlDesign& Label(std::string name, int index, double left, double top, double width, std::string caption,
                       int textNumber = 0, double height = kRow) {
    return Add("Label", "PicBox", std::move(name), index, left, top, width, height, std::move(caption), textNumber);
  }
  // A value in a term column, "+-" until the first fill.
  void Value(const char* name, int column, double top, double width = kValueWidth) {
    // Right-aligned, so numbers of different length end at the same edge. Column 1 runs from 1800
    // to 2805; the sign for column 2 then fills 2940 to 3300, and column 2 starts at 3360.
    Label(name, kNoIndex, Column(column), top, width, "+-").Right();
  }
  // The sign written before a term column.
  void Sign(const char* sign, int column, double top) { Label("Label1", label1_++, Column(column) - 420, top, 360, sign); }
  // A column heading `SheetText`(index), two rows high.
  void Heading(int index, int column, double top, std::string caption, int textNumber = 0) {
    // A width of 1450 stays within the column step of 1560 and leaves 110 free before the next
    // heading.
    Label("SheetText", index, Column(column), top, 1450, std::move(caption), textNumber, 2 * kRow);
  }
  // Takes a fixed index, for units that other code addresses, such as 13 and 14, which
  // BBRText29_ShowOrHide hides.
  void Unit(int index, int column, double top, const char* unit) { Label("Sort", index, Column(column), top, 1200, unit); }
  // Takes the next running index, for units that are not addressed one by one.
  void Unit(int column, double top, const char* unit) { Unit(sort_++, column, top, unit); }

 private:
  int label1_ = 0;
  // Starts at 40, clear of the indices 9, 11, 13 and 14 that BuildDesign gives out by hand.
  int sort_ = 40;
};

// Lays the sheet out from top to bottom: y is the top of the current line, and each section
// advances it past what it has placed. Changing one step therefore moves everything below it, and
// adding a sign or a running unit renumbers the later ones.
std::vector<ControlDesign> BuildDesign() {
  Builder d;
  d.Add("PictureBox", {}, "PicBox", kNoIndex, kSheetLeft, kSheetTop, kSheetWidth, kSheetHeight, {});
  d.Add("VScrollBar", {}, "VScroll1", kNoIndex, 10200, 120, 255, kSheetHeight, {});
  d.Add("CommandButton", {}, "ViewInfo_BBR", kNoIndex, 120, kButtonsTop, 2655, kButtonHeight,
        "Gå till Boverkets hemsida om BBR");
  d.Add("CommandButton", {}, "CmdPrint", kNoIndex, 2880, kButtonsTop, 1335, kButtonHeight, "Skriv ut", 38);
  d.Add("CommandButton", {}, "ShowSetting", kNoIndex, 4320, kButtonsTop, 1335, kButtonHeight, "Settings", 314);
  d.Add("CommandButton", {}, "BBRKrav", kNoIndex, 5760, kButtonsTop, 1335, kButtonHeight, "BBR Krav");
  d.Add("CommandButton", {}, "Command1", kNoIndex, 7200, kButtonsTop, 1335, kButtonHeight, "Beräkn.underlag");
  d.Add("CommandButton", {}, "ok", kNoIndex, 8640, kButtonsTop, 1335, kButtonHeight, "Ok", 286);
  d.Add("Label", {}, "Label2", kNoIndex, 240, kButtonsTop + 330, 9000, kRow,
        "Tidigare version av denna meny finns under Hjälp,Programhantering");

  d.Label("HEADER", kNoIndex, 240, 120, 9500, "Primärenergital", 7450, 330);
  d.Label("SEC_HEADER", kNoIndex, 240, 480, 9500, {}, 7450, 330);

  // Heating.
  double y = 960;
  // A Dayc label heads a section. Its index is set by hand and is independent of the order on the
  // sheet: 11, 5, 4 and then 7.
  d.Label("Dayc", 11, 240, y, 3000, "Uppvärmning", 7411);
  y += kRow;
  d.Heading(11, 0, y, "Radiatorvärme", 2892);
  d.Heading(12, 1, y, "Värmning av tilluft", 2889);
  d.Heading(10, 2, y, "Varmvatten", 2882);
  d.Heading(26, 3, y, "Solceller", 2538);
  y += 2 * kRow;
  d.Value("Värme_Radiator", 0, y);
  d.Sign("+", 1, y);
  d.Value("Värme_Ventilation", 1, y);
  d.Sign("+", 2, y);
  d.Value("Värme_Varmvatten", 2, y);
  d.Sign("-", 3, y);
  d.Value("SolcellerVärme", 3, y);
  y += kRow + 60;
  // The value one column on: the caption ran into it ("produce0.00").
  d.Label("SheetText", 34, Column(0), y, 2400, "Solfångare producerar");
  d.Value("Solfångare", 2, y);
  d.Unit(3, y, "[kWh/m²]");
  y += kRow + 60;
  // Three rows high because the fill writes three lines here, parted by carriage returns: a
  // heading, the weighting factor and the geographical factor.
  d.Label("SheetText", 19, Column(2), y, 2700, "Vikt.fakt.*", 0, 3 * kRow);
  d.Heading(14, 4, y, "PE Värme");
  y += 3 * kRow;
  d.Label("SheetText", 28, Column(0), y, 1000, "Summa", 7415);
  d.Sign("=", 1, y);
  d.Value("SummaVärmenergi", 1, y);
  d.Sign("*", 2, y);
  d.Value("VägtPE_Värme", 2, y);
  d.Sign("=>", 4, y);
  // The result is wider than a term: 1545 from column 4 at 6480 ends at 8025, just short of the
  // unit in column 5 at 8040.
  d.Value("Värmeenergi", 4, y, 1545);
  // Index 14 is fixed because BBRText29_ShowOrHide hides this unit by it.
  d.Unit(14, 5, y, "[kWh/m²]");

  // Comfort cooling.
  y += 2 * kRow;
  d.Label("Dayc", 5, 240, y, 3000, "Komfortkyla", 7416);
  y += kRow;
  d.Heading(17, 0, y, "Fjärrkyla", 7417);
  d.Heading(0, 1, y, "Kylmaskin vattenkrets", 7419);
  d.Heading(1, 2, y, "Kylmaskin luftkyla", 7420);
  d.Heading(23, 3, y, "Egenprod. kyla");
  d.Heading(29, 4, y, "Solceller", 2538);
  y += 2 * kRow;
  d.Value("Fjärrkyla", 0, y);
  d.Sign("+", 1, y);
  d.Value("KlylMaskWater", 1, y);
  d.Sign("+", 2, y);
  d.Value("KlylMaskAir", 2, y);
  d.Sign("-", 3, y);
  d.Value("FriKyla", 3, y);
  d.Sign("-", 4, y);
  d.Value("Solceller_Kyla", 4, y);
  y += kRow + 60;
  // Two rows high and ending before the next column's heading, which it stood over.
  d.Label("Kylmaskelinfo", kNoIndex, 240, y, Column(2) - 120 - 240, {}, 0, 2 * kRow);
  d.Heading(30, 2, y, "Vikt.fakt.*");
  d.Heading(18, 4, y, "PE Kyla");
  y += 2 * kRow;
  d.Label("SheetText", 31, Column(0), y, 1000, "Summa", 7415);
  d.Sign("=", 1, y);
  d.Value("SummaKylenergi", 1, y);
  d.Sign("*", 2, y);
  d.Value("VägtPE_Kyla", 2, y);
  d.Sign("=>", 4, y);
  d.Value("Kylenergi", 4, y, 1545);
  d.Unit(5, y, "[kWh/m²]");

  // Property electricity.
  y += 2 * kRow;
  d.Label("Dayc", 4, 240, y, 3000, "Fastighetsel", 7418);
  y += kRow;
  d.Heading(2, 0, y, "Belysning", 879);
  d.Heading(3, 1, y, "Maskiner", 881);
  d.Heading(4, 2, y, "Fläktar", 1476);
  d.Heading(5, 3, y, "Extra elförbrukare", 7424);
  d.Heading(22, 4, y, "Solceller", 2538);
  y += 2 * kRow;
  d.Value("Belysning", 0, y);
  d.Sign("+", 1, y);
  d.Value("Maskiner", 1, y);
  d.Sign("+", 2, y);
  d.Value("Fläktar", 2, y);
  d.Sign("+", 3, y);
  d.Value("Extra", 3, y);
  d.Sign("-", 4, y);
  d.Value("Solceller_Fastel", 4, y);
  y += kRow + 60;
  d.Heading(32, 2, y, "Vikt.fakt.el");
  d.Heading(6, 4, y, "PE FastighEl");
  y += 2 * kRow;
  d.Label("SheetText", 33, Column(0), y, 1000, "Summa", 7415);
  d.Sign("=", 1, y);
  d.Value("SummaFastEl", 1, y);
  d.Sign("*", 2, y);
  d.Value("VägtPE_FastEl", 2, y);
  d.Sign("=>", 4, y);
  d.Value("FastEl", 4, y, 1545);
  d.Unit(5, y, "[kWh/m²]");

  // The primary-energy number and its requirement.
  y += 2 * kRow;
  d.Label("Label3", kNoIndex, 240, y, 5000, "Primärenergital");
  d.Value("SpecEnergi", 4, y);
  // Index 13 is fixed for the same reason as 14 above: the unit is hidden by its index along with
  // detail block 3.
  d.Unit(13, 5, y, "[kWh/m²]");
  y += kRow + 30;
  // The fill passes this label to ShowSheetRequirement together with longer verdict texts, hence
  // two rows. It ends at 240 + 6180 = 6420, 60 short of the value in column 4.
  d.Label("SheetText", 15, 240, y, Column(4) - 300, "Krav på primärenergital enligt BBR", 7425, 2 * kRow);
  d.Value("SpecEnergi_Krav", 4, y);
  d.Unit(5, y, "[kWh/m²]");
  y += 2 * kRow;
  d.Label("GrundVärde_Energi", kNoIndex, 240, y, 9015, {});
  y += kRow;
  d.Label("TilläggEnergi_Flöde", kNoIndex, 240, y, 9015, {});

  // Mean U-value.
  y += 1.5 * kRow;
  d.Label("SheetText", 20, 240, y, 5000, "Medel-U-värde");
  d.Value("UM_Ärvärde", 4, y);
  d.Unit(5, y, "[W/m²·°C]");
  y += kRow + 30;
  d.Label("SheetText", 16, 240, y, Column(4) - 300, "Krav på medel-U-värde enligt BBR", 0, 2 * kRow);
  d.Value("Um_Krav", 4, y);
  d.Unit(5, y, "[W/m²·°C]");

  // Installed electric power for heating.
  y += 2.5 * kRow;
  d.Label("SheetText", 24, 240, y, 5000, "Max installerad eleffekt för uppvärmning");
  d.Value("ElVärmeEffekt_Ärvärde", 4, y);
  d.Unit(5, y, "[kW]");
  y += kRow + 30;
  d.Label("SheetText", 21, 240, y, Column(4) - 300, "Krav på max installerad eleffekt för värme enligt BBR", 0,
          2 * kRow);
  d.Value("ElVärmeEffekt_Krav", 4, y);
  d.Unit(5, y, "[kW]");
  y += 2 * kRow;
  d.Label("GrundVärde_Effekt", kNoIndex, 240, y, 9015, {});
  y += kRow;
  // The Area label stands above the Flöde label. The fill relies on this order when it places the
  // two addition texts.
  d.Label("TilläggEffekt_Area", kNoIndex, 240, y, 9015, {});
  y += kRow;
  d.Label("TilläggEffekt_Flöde", kNoIndex, 240, y, 9015, {});

  y += 1.2 * kRow;
  // One label serves two messages, the warning about own factors and the BEN version. Its height
  // of 735 is added to y again before the next section.
  d.Label("BENINFO", kNoIndex, 120, y, 9615, {}, 0, 735).Right();

  // User electricity and the solar electricity.
  y += 735 + 60;
  d.Label("Dayc", 7, 240, y, 4000, "Verksamhets / Hushållsel", 7426);
  y += kRow;
  d.Heading(7, 0, y, "Maskiner", 881);
  d.Heading(8, 1, y, "Belysning", 879);
  d.Heading(25, 2, y, "Extra elförbrukare", 7424);
  d.Heading(27, 3, y, "Solceller");
  d.Heading(9, 4, y, "Summa", 7415);
  y += 2 * kRow;
  d.Value("BrukarEl_Maskiner", 0, y);
  d.Sign("+", 1, y);
  d.Value("BrukarEl_Belysning", 1, y);
  d.Sign("+", 2, y);
  d.Value("BrukarEl_Extra", 2, y);
  d.Sign("-", 3, y);
  d.Value("Solceller_User", 3, y);
  d.Sign("=>", 4, y);
  d.Value("Köpt_BrukarEl", 4, y);
  d.Unit(9, 5, y, "[kWh/m²]");
  y += 1.5 * kRow;
  d.Label("TotSolEl", kNoIndex, 240, y, 9300, "Totalt insamlad solel [kWh/m²]");
  y += 1.5 * kRow;
  d.Label("Label4", kNoIndex, 240, y, 9300, "* vägt för olika aggregat om sådana finns.");

  // The heating detail over the sheet, hidden until the mouse comes over "PE Värme".
  d.Add("PictureBox", {}, "Detalij_1", kNoIndex, 120, 2640, 9975, 4935, {}).Hide();
  // Adds a label to the detail panel, with coordinates counted from the panel's corner and not
  // from the sheet's.
  const auto panel = [&](const char* name, int index, double left, double top, double width, std::string caption,
                         int textNumber = 0) -> ControlDesign& {
    return d.Add("Label", "Detalij_1", name, index, left, top, width, kRow, std::move(caption), textNumber);
  };
  // One block per fuel, 1320 apart: a heading line and four rows take 5 * 240 = 1200 and leave a
  // gap of 120. Block 3 ends at 2640 + 1200 = 3840, where the total below the blocks begins.
  for (int k = 1; k <= 3; ++k) {
    const double top = (k - 1) * 1320.0;
    panel("SpecH", 10 * k, 120, top, 1300, "Olja", 2892);
    panel("PriLab", 10 * k + 1, 1560, top, 1000, "[kWh/m²]");
    panel("SpecH", 10 * k + 2, 2640, top, 1000, "Solceller");
    // Block 1 uses the indices 5 and 6 where the pattern would give 14 and 16. BlockControls
    // follows the pattern, so it fits blocks 2 and 3 but would name controls that do not exist for
    // block 1.
    panel("SpecH", k == 1 ? 5 : 10 * k + 4, 5160, top, 1100, "Geofaktor");
    panel("PriLab", 10 * k + 5, 6360, top, 1000, "[kWh/m²]");
    panel("SpecH", k == 1 ? 6 : 10 * k + 6, 7560, top, 1000, "Vikt faktor");
    panel("PriLab", 10 * k + 7, 8640, top, 1000, "[kWh/m²]");
    static const char* const kUses[] = {"Radiatorvärme", "Värmning av tilluft", "Varmvatten"};
    static const int kUseTexts[] = {2892, 2889, 2882};
    for (int r = 1; r <= 4; ++r) {
      const double row = top + r * kRow;
      // Numbers the rows through the blocks, four to a block: block 2 has 5 to 8, and row 4 of
      // block 3 is 12.
      const int i = 4 * (k - 1) + r;
      // Row 4 holds the sum of the three uses and so has no use name.
      if (r <= 3) panel("SpecH", 100 * k + r, 120, row, 1300, kUses[r - 1], kUseTexts[r - 1]);
      panel("Pri1", i, 1440, row, kPanelValueWidth, "0.0").Right();
      panel("Pri2", i, 2640, row, kPanelValueWidth, "0.0").Right();
      panel("Pri3", i, 3840, row, kPanelValueWidth, "0.0").Right();
      // The geographical factor stands in the first two rows only, since ComputeHeatingDetail
      // leaves hot water undivided.
      if (r <= 2) panel("Pri4", i, 5040, row, kPanelValueWidth, "0.0").Right();
      panel("Pri5", i, 6240, row, kPanelValueWidth, "0.0").Right();
      panel("Pri6", i, 7440, row, kPanelValueWidth, "0.0").Right();
      panel("Pri7", i, 8520, row, kPanelValueWidth, "0.0").Right();
      if (r == 1) {
        panel("Dic", 1000 * k + 1, 2460, row, 180, "-");
        panel("Dic", 1000 * k + 2, 3660, row, 180, "=");
      }
      // With the two signs above, a block's Dic offsets run without gaps: 1 and 2, then 3 and 4, 5
      // to 8, 9 to 12 and 13 to 16. BlockControls counts on that when it loops from 1 to 16.
      if (r <= 2) panel("Dic", 1000 * k + 2 + r, 4860, row, 180, "/");
      panel("Dic", 1000 * k + 4 + r, 6060, row, 180, "=");
      panel("Dic", 1000 * k + 8 + r, 7260, row, 180, "*");
      panel("Dic", 1000 * k + 12 + r, 8340, row, 180, "=");
    }
  }
  // Index 0 lies outside the row indices 1 to 12, so hiding a block leaves this total alone.
  panel("Pri7", 0, 8280, 3840, 1485, "0.0").Right();
  panel("Sort", 11, 8280, 4080, 1485, "[kWh/m²]");
  d.Add("CommandButton", "Detalij_1", "Cancel", kNoIndex, 8280, 4440, 1095, 255, "Avbryt");
  // A member of a local object is not moved implicitly on return; without the move the whole list
  // would be copied.
  return std::move(d.controls);
}

// A factor, or "-" where it is 999 or the data object lacks it.
std::string Factor(const RequirementSheetValues::Number& value) {
  // The empty test comes first, because reading an empty optional is undefined. An empty value and
  // 999 both give "-".
  if (!value || *value == kNotApplicable) return kMissing;
  return SheetFactor(value);
}

// The geographical factor of the site's table, two decimals.
std::string GeoFactor(const RequirementSheetValues::Number& value) {
  if (!value || *value == kNotApplicable) return kMissing;
  return Format(*value, "0.00");
}

// False for an empty value as well as for zero, so a true result also means that the value may be
// read.
bool Positive(const RequirementSheetValues::Number& value) { return value && *value > 0.0f; }

// Shortens the control ids of the indexed SheetText labels used by the fill.
ControlId SheetText(int index) { return {"SheetText", index}; }

// Every control of block k of the heating detail, as its panel shows or hides it.
std::vector<ControlId> BlockControls(int k) {
  std::vector<ControlId> ids;
  // For block 2 this gives SpecH 20, 22, 24 and 26, PriLab 21, 25 and 27, SpecH 201 to 203, the
  // Pri rows 5 to 8 and Dic 2001 to 2016. The numbers repeat those of BuildDesign and have to
  // change with them.
  for (int i : {0, 2, 4, 6}) ids.emplace_back("SpecH", 10 * k + i);
  for (int i : {1, 5, 7}) ids.emplace_back("PriLab", 10 * k + i);
  for (int r = 1; r <= 3; ++r) ids.emplace_back("SpecH", 100 * k + r);
  for (int r = 1; r <= 4; ++r) {
    const int i = 4 * (k - 1) + r;
    for (const char* name : {"Pri1", "Pri2", "Pri3", "Pri5", "Pri6", "Pri7"}) ids.emplace_back(name, i);
    // Pri4 exists in the first two rows of a block only.
    if (r <= 2) ids.emplace_back("Pri4", i);
  }
  for (int i = 1; i <= 16; ++i) ids.emplace_back("Dic", 1000 * k + i);
  return ids;
}

}  // namespace sheet29

const std::vector<res::ControlDesign>& PrimaryEnergySheetDesign() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<res::ControlDesign> design = sheet29::BuildDesign();
  return design;
}

void AddPrimaryEnergySheetControls(MapFormLayout& sheet) {
  AddSheetControls(sheet, PrimaryEnergySheetDesign(), kPrimaryEnergySheetWidth, kPrimaryEnergySheetHeight);
}

// Recalculates and rewrites the sheet. Lines that do not apply are set to empty text or "-"
// instead of being skipped, so nothing from an earlier fill stays behind.
void FillPrimaryEnergySheet(FormAccess& sheet, RequirementSheetSource& source) {
  using namespace sheet29;
  // Must come before Read, so that the values copied into v belong to the current project data.
  source.Calc();
  const RequirementSheetValues v = source.Read();
  FillSheetFigures(sheet, v);

  // Own factors take precedence over the BEN line: the warning is shown in red even when a BEN
  // version is present.
  if (PrimaryEnergyFactors().UseStandard == 0) {
    sheet.SetVisible("BENINFO", true);
    SetSheetLine(sheet, "BENINFO", RegulationText("EGNA VÄRDEN PÅ Viktningsfaktorer!"), kRed);
  } else {
    // Also guards the read of BenVersion below: when it is empty or zero, the line is hidden and
    // its text cleared.
    const bool shown = Positive(v.BenVersion);
    sheet.SetVisible("BENINFO", shown);
    SetSheetLine(sheet, "BENINFO",
                 shown ? RegulationText("Vid simuleringen har indata valts enligt BEN ") + Format(*v.BenVersion, "0.0")
                       : "",
                 kBlack);
  }

  // The trailing space is removed along with the word, so the rest of the version name joins the
  // heading without a double space. A missing name becomes "-".
  sheet.SetCaption("HEADER", RegulationText("Redovisning av Primärenergital enligt ") +
                                 RegulationText(Replace(v.VersionsNamn.value_or(kMissing), "SVERIGE ", "")));
  sheet.SetCaption("SEC_HEADER", RegulationText(v.ByggnadsNamnet.value_or(kMissing)) + RegulationText(" i ") +
                                     ShownClimateName(MyClimate().Name) + RegulationText(", Geografisk justeringsfaktor är ") +
                                     SheetNumber(v.Primärenergifaktor_Ort, "0.000"));

  sheet.SetCaption(SheetText(19), RegulationText("sammanvägt korrektion\rVikt.vägt = ") +
                                      Factor(v.Viktningsfaktor_Värme_PE) +
                                 "\rFgeo = " + GeoFactor(v.Primärenergifaktor_Ort));
  sheet.SetCaption("VägtPE_Värme", Factor(v.Viktningsfaktor_Värme_TOT));


  // Whether a factor applies is decided by Viktningsfaktor_Kyla, but the number shown is
  // Viktningsfaktor_Kyla_Disp. The first must therefore be tested even though it is not printed.
  sheet.SetCaption("VägtPE_Kyla", !v.Viktningsfaktor_Kyla || *v.Viktningsfaktor_Kyla == kNotApplicable
                                      ? std::string(kMissing)
                                      : SheetNumber(v.Viktningsfaktor_Kyla_Disp));

  sheet.SetCaption("VägtPE_FastEl", Factor(v.Viktningsfaktor_El));

  // The fields are the value's control, the text's control, and then the texts for no requirement,
  // requirement met and requirement not met.
  static const RequirementRow kEnergy = {
      "SpecEnergi_Krav", {"SheetText", 15}, "Byggnadstypen har inget krav på primärenergital enligt BBR.",
      "Godkänt krav på primärenergital som enligt BBR ska vara mindre än",
      "Ej godkänt krav på primärenergital som enligt BBR ska vara mindre än"};
  // The null stands where the other two rows have a text for a building type without a
  // requirement.
  static const RequirementRow kMeanU = {"Um_Krav", {"SheetText", 16}, nullptr,
                                        "Godkänt krav på medel-U-värde som enligt BBR ska vara mindre än",
                                        "Ej godkänt krav på medel-U-värde som enligt BBR ska vara mindre än"};
  static const RequirementRow kPower = {
      "ElVärmeEffekt_Krav", {"SheetText", 21},
      "Byggnadstypen har inget krav på max installerad eleffekt för värme enligt BBR.",
      "Godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än",
      "Ej godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än"};

  sheet.SetCaption("SpecEnergi", SheetNumber(v.Byggnadens_primärenergital));
  // The result decides whether the explanatory lines below are filled; when it is false they are
  // emptied.
  const bool energyTexts = ShowSheetRequirement(sheet, kEnergy, v.Byggnadens_primärenergital, v.SpecifikEnergi_Max);
  sheet.SetCaption("GrundVärde_Energi", energyTexts ? v.GrundVärdeText_Energi.value_or(kMissing) : "");
  sheet.SetCaption("TilläggEnergi_Flöde", energyTexts ? v.TilläggsText_Energi_Flöde.value_or(kMissing) : "");

  sheet.SetCaption("UM_Ärvärde", SheetNumber(v.UM_Ärvärde));
  // The result is not needed here, as the mean U-value has no explanatory lines under it.
  ShowSheetRequirement(sheet, kMeanU, v.UM_Ärvärde, v.UM_Max);

  sheet.SetCaption("ElVärmeEffekt_Ärvärde", SheetNumber(v.Effekt_ÄrVärde));
  const bool powerTexts = ShowSheetRequirement(sheet, kPower, v.Effekt_ÄrVärde, v.Effekt_MaxInstallerad);
  sheet.SetCaption("GrundVärde_Effekt", powerTexts ? v.GrundVärdeText_Effekt.value_or(kMissing) : "");
  // The upper addition line carries the flow text and the lower one the area text, whatever the
  // labels are called.
  sheet.SetCaption("TilläggEffekt_Area", powerTexts ? v.TilläggsText_Effekt_Flöde.value_or(kMissing) : "");
  sheet.SetCaption("TilläggEffekt_Flöde", powerTexts ? v.TilläggsText_Effekt_Area.value_or(kMissing) : "");

}

// Works out block 1 of the detail from the first supply unit and counts the different fuels. It
// can return early, so callers must look at computable before they use the energy figures and at
// weighting before they use the weighted ones.
HeatingDetail ComputeHeatingDetail() {
  HeatingDetail d;
  BBR_Class& check = RegulationCheck();
  // The factor the check divided by, so that the detail adds up to the sheet's figure.
  d.geoFactor = check.Fgeo() > 0.0f ? check.Fgeo() : 1.0f;
  d.area = Bv().Bv_Totalyta;
  // Set before the first return, so that a project without a supply shows "-" and not a weighting
  // of zero.
  d.weighting = sheet29::kNotApplicable;
  const Primärenergi* supply = MyPrimEnergy();
  if (supply == nullptr || !supply->HasUnit(1)) return d;

  const PrimärEnergiUnits& unit = supply->Unit(1);
  d.fuelName = ShownFuelName(unit);
  // Weighed by the fuel's regulation carrier, as the check weighs it: a catalogue fuel's own name
  // ("El, nordisk elmix") is no carrier's.
  try {
    // Without a version object the weighting stays 999, the same outcome as when the lookup raises
    // an error.
    if (BBRVersionData* version = check.VERSIONSDATA())
      d.weighting = version->Viktningsfaktor(BBR_Class::RegulationCarrier(unit.Fuel));
  } catch (const RuntimeError&) {
    d.weighting = sheet29::kNotApplicable;
  }

  // The further fuels only count: block 2 and 3 show from a second and a third fuel.
  std::vector<std::string> fuels{d.fuelName};
  // Looks at no more than 25 units and stops at four different names, which is enough because the
  // panel asks only whether there are more than one or more than two.
  const Integer last = std::min<Integer>(supply->UnitNr, 25);
  for (Integer u = 2; u <= last && fuels.size() < 4; ++u) {
    if (!supply->HasUnit(u)) continue;
    const std::string name = ShownFuelName(supply->Unit(u));
    // Compares the shown names, so units with the same fuel count once: oil, electricity and oil
    // again give 2, which shows block 2 and hides block 3.
    if (std::find(fuels.begin(), fuels.end(), name) == fuels.end()) fuels.push_back(name);
  }
  d.fuels = static_cast<Integer>(fuels.size());

  // The fuel in kWh as the check counts it, by the unit's own energy per unit of measure.
  d.computable = d.area > 0.0f && d.geoFactor > 0.0f && std::isfinite(d.geoFactor) && unit.Energy > 0.0f;
  if (!d.computable) return d;

  // Index 0 is unused, so that r matches the panel's rows: 1 radiators, 2 supply air, 3 hot water.
  Single e[4] = {};
  for (int r = 1; r <= 3; ++r) e[r] = unit.BoughtKWh(supply->Energy(0, r, 3, 1) / d.area);
  for (int r = 1; r <= 3; ++r) d.energy[r] = e[r];
  d.energy[4] = e[1] + e[2] + e[3];
  // Space heating is divided by the geographical factor and hot water is not. With 40, 10 and 20
  // kWh/m² and a factor of 1.25 the rows become 32, 8 and 20, and the sum row is 50 / 1.25 + 20 =
  // 60.
  d.corrected[1] = e[1] / d.geoFactor;
  d.corrected[2] = e[2] / d.geoFactor;
  d.corrected[3] = e[3];
  d.corrected[4] = (e[1] + e[2]) / d.geoFactor + e[3];
  // With a weighting of 999 these products mean nothing; BBRText29_Show_Detalij_1 tests the
  // weighting first and shows "-" instead.
  for (int r = 1; r <= 4; ++r) d.weighted[r] = d.corrected[r] * d.weighting;
  return d;
}

// Meant for blocks 2 and 3, whose indices BlockControls matches. Block 3 has a lasting side effect
// whichever way it is switched.
void BBRText29_ShowOrHide(FormAccess& sheet, int block, bool visible) {
  for (const ControlId& id : sheet29::BlockControls(block)) sheet.SetVisible(id, visible);
  if (block == 3) {
    // Once the panel has shown, the units beside the number and the weighted heating stay hidden.
    sheet.SetVisible(ControlId("Sort", 13), false);
    sheet.SetVisible(ControlId("Sort", 14), false);
  }
}

// Computes the detail afresh each time the panel is shown, so it follows changes in the supply or
// the check since the last time.
void BBRText29_Show_Detalij_1(FormAccess& sheet) {
  const HeatingDetail d = ComputeHeatingDetail();
  sheet.SetVisible("Detalij_1", true);
  BBRText29_ShowOrHide(sheet, 2, d.fuels > 1);
  BBRText29_ShowOrHide(sheet, 3, d.fuels > 2);
  sheet.SetCaption(ControlId("SpecH", 10), d.fuelName);
  // Gives "-" when the energy could not be computed, so that unfilled figures do not pass for real
  // zeros.
  const auto one = [&](Single value) { return d.computable ? Format(value, "0.0") : std::string(sheet29::kMissing); };
  for (int r = 1; r <= 4; ++r) {
    sheet.SetCaption(ControlId("Pri1", r), one(d.energy[r]));
    sheet.SetCaption(ControlId("Pri3", r), one(d.energy[r]));
    sheet.SetCaption(ControlId("Pri5", r), one(d.corrected[r]));
    sheet.SetCaption(ControlId("Pri6", r),
                     d.weighting == sheet29::kNotApplicable ? std::string(sheet29::kMissing) : Format(d.weighting, "0.0"));
    // Needs both conditions: a known weighting, tested here, and computable energy, tested inside
    // one().
    sheet.SetCaption(ControlId("Pri7", r), d.weighting == sheet29::kNotApplicable ? std::string(sheet29::kMissing)
                                                                                   : one(d.weighted[r]));
  }
  const std::string geo = d.geoFactor > 0.0f ? Format(d.geoFactor, "0.00") : std::string(sheet29::kMissing);
  sheet.SetCaption(ControlId("Pri4", 1), geo);
  sheet.SetCaption(ControlId("Pri4", 2), geo);
}

void BBRText29_Hide_Detalij_1(FormAccess& sheet) { sheet.SetVisible("Detalij_1", false); }

void BBRText29_PrepareLoad(FormAccess& sheet) {
  sheet.SetMax("VScroll1", static_cast<double>(CInt(LayoutOf(sheet).Height(""))));
}

// The fill runs first because it recalculates the source; the version that decides on the
// requirement list button is read after that.
void BBRText29_Form_Activate(FormAccess& sheet, RequirementSheetSource& source) {
  FillPrimaryEnergySheet(sheet, source);
  sheet.SetVisible("BBRKrav", RegulationCheck().Version >= sheet29::kFirstVersionWithList);
}

void BBRText29_VScroll1_Change(FormAccess& sheet) {
  FormLayout& look = LayoutOf(sheet);
  // Moves the sheet up by the scroll value. The next line reads the new top back, so the order
  // matters: at 3000 the top is -3000 and the buttons go to 11295 + 100 - 3000 = 8395.
  look.SetTop("PicBox", -sheet.Value("VScroll1"));
  const double buttons = look.Height("PicBox") + 100 + look.Top("PicBox");
  for (const char* button : {"ViewInfo_BBR", "CmdPrint", "ShowSetting", "ok"}) look.SetTop(button, buttons);
}

void BBRText29_CmdPrint_Click(FormAccess& sheet) {
  // Does nothing when no print function has been linked.
  if (const auto& print = requirementSheetLinks().PrintSheet) print(sheet);
}

// Shows a command only when something is linked behind it. Command1 goes by the caller's flag,
// while the other three go by the shared links. BBRKrav is also set on activation by version, so
// the later of the two calls decides.
void UpdatePrimaryEnergySheetCommands(FormAccess& sheet, bool calculationBasisLinked) {
  const RequirementSheetLinks& links = requirementSheetLinks();
  ShowSheetCommand(sheet, "CmdPrint", static_cast<bool>(links.PrintSheet));
  ShowSheetCommand(sheet, "ShowSetting", static_cast<bool>(links.ShowOptions));
  ShowSheetCommand(sheet, "BBRKrav", static_cast<bool>(links.ShowRequirementList));
  ShowSheetCommand(sheet, "Command1", calculationBasisLinked);
}

}  // namespace qn7
