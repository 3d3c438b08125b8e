/*
 * Prints heat production units from one form that is used only for drawing: a summary of all units
 * in three tables with a chart, and a description block for a single unit. One design list gives
 * the controls their block, place, caption and look, and the constructor builds the form from it.
 * PrintData and PrintDataEnhet then set captions, marks and heights on the form, and DrawPageBlock
 * turns a block into a picture for PrintPictureBox. The form keeps its state between calls, so
 * whatever a block shows has to be set before that block is drawn.
 */
#include "printing/pages/heat_generation_pages.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "model/supply/fuel_names_shown.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/chart_control.h"
#include "printing/energy_distribution_pages.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "results/output/bar_charts.h"
#include "results/output/number_formatters.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kUnitIdentityText = 5378;
constexpr Integer kUnitMaxPowerText = 1820;
constexpr Integer kUnitUnlimitedText = 5429;
constexpr Integer kUnitEnergyText = 5375;
constexpr Integer kDayAccRadiatorsText = 5367;
constexpr Integer kDayAccVentilationText = 5369;
constexpr Integer kDayAccHotWaterText = 5366;
constexpr Integer kDayAccJointText = 5368;
constexpr Integer kDayAccAllText = 5502;
constexpr Integer kPriorRadiatorsText = 5431;
constexpr Integer kPriorJointText = 5432;

// The name carries the priority level and the control index the need: 1 radiators, 2 ventilation,
// 3 tap water. Level 2 for tap water is therefore the box Prior2 with index 3.
constexpr std::array<const char*, 3> kPriorBoxes = {"Prior1", "Prior2", "Prior3"};
constexpr char kUnitDayAcc[] = "DayAcc";
constexpr char kUnitPriorFrame[] = "PriorSimFrame";
constexpr char kUnitWorkMode[] = "WorkMode";

std::string UnitPageText(Integer n) { return popt().Language().Strings(n); }

PageFormElement UnitElement(const char* kind, std::string name, int index, double left, double top, double width,
                            double height, std::string caption, std::string tag, int align = kPageAlignLeft) {
  return MakePageElement(kind, kUnitDiscripBlock, std::move(name), index, left, top, width, height, std::move(caption),
                         std::move(tag), align);
}

// The summary's blocks: colour bands behind the value columns (radiators, ventilation, tap
// water, total), the header's heading, warning and column titles, a unit row, the sum row.
constexpr std::array<double, 4> kSummaryBandLeft = {1800, 3840, 5880, 7920};
constexpr std::array<std::int32_t, 4> kSummaryBandColour = {0x0080FFFF, 0x0080C0FF, 0x0080FF80, 0x00E0E0E0};
constexpr std::array<const char*, 4> kSummaryRowCells = {"Rdata", "Vdata", "Tdata", "SumData"};
constexpr std::array<const char*, 4> kSummarySumCells = {"RdataSum", "VdataSum", "TdataSum", "SumDataSum"};
// Maps a column to its use in the energy figures. The total is printed last but has use 0, so
// column 3 reads use 0 and columns 0 to 2 read uses 1 to 3.
constexpr std::array<Integer, 4> kSummaryCellUse = {1, 2, 3, 0};
constexpr std::array<Integer, 3> kSummaryHeadingText = {4340, 4341, 4342};
constexpr Integer kSummarySumText = 4387;
constexpr double kSummaryOverlap = 75;  // twips the blocks overlap
constexpr double kSummaryTableGapCm = 0.4;
constexpr double kSummaryChartTwipsPerPixel = 15;
// Gives 1620 twips: a label starting at 120 ends at 1740, 60 short of the band at 1800. The 1800
// repeats the first entry of kSummaryBandLeft, so the two must be changed together.
constexpr double kSummaryNameWidth = 1800 - 120 - 60;  // up to a gap before the first band
constexpr double kSummaryNameHeight = 255;              // one line

void AddSummaryDesign(std::vector<PageFormElement>& d) {
  // The returned reference holds only until the next element is added, because the vector may move
  // its elements when it grows. Finish setting one element before creating another.
  const auto element = [&](const char* kind, const char* block, std::string name, int index, double l, double t,
                           double w, double h, std::string caption, std::string tag) -> PageFormElement& {
    PageFormElement& e = d.emplace_back(UnitElement(kind, std::move(name), index, l, t, w, h, std::move(caption),
                                                    std::move(tag)));
    // UnitElement files every element under the unit description block. Without this assignment
    // the summary's controls would belong to that picture.
    e.block = block;
    return e;
  };
  // The bands are 2355 twips high in every block, and a negative top shifts them so that they run
  // on from block to block. In a unit row they reach from -120 to 2235, which leaves colour behind
  // a row made taller by a wrapped name; in the sum row they end at 435.
  const struct {
    const char* block;
    double top;
  } bands[] = {{kSummaryMajorBlock, 480}, {kSummaryRowBlock, -120}, {kSummarySumBlock, -1920}};
  for (const auto& b : bands)
    for (int c = 0; c < 4; ++c) {
      PageFormElement& band = element("Shape", b.block, std::string(b.block) + "Band", c, kSummaryBandLeft[c], b.top, 1995,
                                      2355, "", "");
      band.backColour = kSummaryBandColour[c];
    }
  PageFormElement& heading = element("Label", kSummaryMajorBlock, "HeadLableT", kNoIndex, 120, 120, 12015, 375,
                                     "Producerad värme  ", "");
  heading.transparent = true;
  heading.fontSize = 12;
  heading.bold = true;
  PageFormElement& warning = element("Label", kSummaryMajorBlock, "Underprod", kNoIndex, 5520, 120, 4455, 375,
                                     "OBS Underskott i värmeproduktion!", "4350");
  warning.fontSize = 12;
  warning.bold = true;
  warning.backColour = 0x000000FF;
  warning.transparent = false;
  // Hidden in the design; PrintData shows it when the supply's OkCalc is false.
  warning.visible = false;
  const std::array<double, 4> titleLeft = {1440, 3600, 5520, 7560};
  const std::array<const char*, 4> titles = {"Radiatorer", "Ventilation", "Tappvatten", "Totalt"};
  for (int c = 0; c < 4; ++c) {
    PageFormElement& t = element("Label", kSummaryMajorBlock, "PartLab", c, titleLeft[c], 480, 2535, 255, titles[c],
                                 std::to_string(4346 + c));
    t.align = kPageAlignCentre;
    t.transparent = true;
  }
  // A unit's name keeps to the column left of the first band, wrapping onto more lines there.
  element("Label", kSummaryRowBlock, "SystemName", kNoIndex, 120, 0, kSummaryNameWidth, kSummaryNameHeight, "", "")
      .transparent = true;
  element("Label", kSummarySumBlock, "SumLabel", kNoIndex, 120, 120, kSummaryNameWidth, kSummaryNameHeight, "", "")
      .transparent = true;
  for (int c = 0; c < 4; ++c) {
    PageFormElement& row = element("Label", kSummaryRowBlock, kSummaryRowCells[c], kNoIndex, kSummaryBandLeft[c], 0, 1935,
                                   255, "", "");
    row.align = kPageAlignCentre;
    row.transparent = true;
    PageFormElement& sum = element("Label", kSummarySumBlock, kSummarySumCells[c], kNoIndex, kSummaryBandLeft[c], 120,
                                   1935, 255, "", "");
    sum.align = kPageAlignCentre;
    sum.transparent = true;
  }
}

// The catalogue's common quantity unit (sort row -1); none when the catalogue lacks the row.
std::string SummaryDefaultSort() {
  try {
    return HeatCatalogue().Sorts.Unit(-1).Name;
  } catch (const RuntimeError&) {
    return {};
  }
}

// Lefts and tops are twips inside the block, or inside the frame for an element that names one.
// The summary's elements are appended to the same list and told apart by their block.
std::vector<PageFormElement> BuildPrintPrimEnergyDesign() {
  std::vector<PageFormElement> d;
  const auto label = [&](std::string name, int index, double l, double t, double w, double h, std::string caption,
                         std::string tag, int align = kPageAlignLeft) -> PageFormElement& {
    return d.emplace_back(UnitElement("Label", std::move(name), index, l, t, w, h, std::move(caption), std::move(tag), align));
  };
  label("Label1", 1, 120, 120, 1695, 255, "Enhetsidentitet:", "7337", kPageAlignRight);
  label("Identitet", kNoIndex, 1920, 120, 8295, 255, "", "");
  PageFormElement& name = label("NameX", kNoIndex, 240, 360, 10095, 615, "", "");
  name.transparent = true;
  name.fontSize = 18;
  label("LimetedPowerCap", kNoIndex, 0, 720, 5535, 255, "", "", kPageAlignRight);
  label("LimetedPower", kNoIndex, 5640, 720, 1335, 255, "", "", kPageAlignCentre);
  label("LimetedPowerSort", kNoIndex, 6960, 720, 3135, 255, "", "");
  label("FuelNameLabel1", 0, 0, 960, 5535, 255, "Bränsle", "5355", kPageAlignRight);
  label("PropertySimple_FuelName", kNoIndex, 5760, 960, 4455, 255, "", "");
  label("FuelSortLabel", kNoIndex, 0, 1200, 5535, 255, "sort", "5443", kPageAlignRight);
  label("PropertySimple_FuelSort", kNoIndex, 5640, 1200, 1335, 255, "", "", kPageAlignCentre);
  label("FuelEnergyLabel", kNoIndex, 0, 1440, 5535, 255, "", "", kPageAlignRight);
  label("PropertySimple_FuelEnergy", kNoIndex, 5640, 1440, 1335, 255, "", "", kPageAlignCentre);
  label("FuelEnergySort", kNoIndex, 6960, 1440, 3135, 255, "", "");
  label("PropertySimple_FuelPriceLabel", kNoIndex, 0, 1680, 5535, 255, "Energi-Pris", "5377", kPageAlignRight);
  label("PropertySimple_FuelPrice", kNoIndex, 5640, 1680, 1335, 255, "", "", kPageAlignCentre);
  label("PropertySimple_FuelPriceSort", kNoIndex, 6960, 1680, 3135, 255, "", "");
  d.push_back(UnitElement("CheckBox", kUnitDayAcc, 0, 120, 2400, 6495, 255, "Dygnsackumulering på radiatorer", "5367"));
  d.push_back(UnitElement("CheckBox", kUnitDayAcc, 1, 3360, 2400, 3135, 255, "Dygnsackumulering på ventilation", "5369"));
  d.push_back(UnitElement("CheckBox", kUnitDayAcc, 2, 6600, 2400, 3375, 255, "Dygnsackumulering för varmvatten", "5493"));
  d.push_back(UnitElement("Frame", "ModeFrame", kNoIndex, 120, 2640, 9855, 615, "Arbetssätt", "5341"));
  // The order is that of WorkModeIndex: 0 shut off, 1 each need separately, 2 radiators together
  // with ventilation, 3 everything together. PrintDataEnhet marks the option by this position, so
  // the entries cannot be reordered alone.
  const struct {
    double left, top, width, height;
    const char* caption;
    const char* tag;
  } modes[] = {{120, 240, 2500, 200, "Enheten är avstängd", "5382"},
               {2640, 120, 2500, 400, "Enheten värmer varje typ separat ", "5381"},
               {5160, 120, 2500, 380, "Enheten värmer radiator och ventilation samtidigt", "5380"},
               {7680, 120, 2145, 380, "Enheten värmer alla       enheter samtidigt", "5379"}};
  for (int k = 0; k < 4; ++k) {
    PageFormElement& m = d.emplace_back(UnitElement("OptionButton", kUnitWorkMode, k, modes[k].left, modes[k].top,
                                                    modes[k].width, modes[k].height, modes[k].caption, modes[k].tag));
    m.frame = "ModeFrame";
  }
  const struct {
    double left, width;
    const char* caption;
    const char* tag;
  } frames[] = {{120, 3135, "Uppvärmning med 1'a prioritet", "5462"},
                {3360, 3255, "Uppvärmning med 2'a prioritet", "5463"},
                {6720, 3255, "Uppvärmning med 3'e prioritet", "5464"}};
  const struct {
    const char* caption;
    const char* tag;
  } needs[] = {{"Radiatorer", "5431"}, {"Ventilation", "5470"}, {"Tappvarmvatten", "5452"}};
  for (int k = 0; k < 3; ++k) {
    d.push_back(UnitElement("Frame", kUnitPriorFrame, k, frames[k].left, 3240, frames[k].width, 1095, frames[k].caption,
                            frames[k].tag));
    for (int n = 1; n <= 3; ++n) {
      PageFormElement& b = d.emplace_back(UnitElement("CheckBox", kPriorBoxes[k], n, 360, 240.0 * n, 2655, 255,
                                                      needs[n - 1].caption, needs[n - 1].tag));
      b.frame = kUnitPriorFrame;
      // The three priority frames share one name, so the index is what ties a box to its own
      // frame.
      b.frameIndex = k;
    }
  }
  AddSummaryDesign(d);
  return d;
}

// A box of the unit page: the control's state as the page marks it.
bool UnitBoxTicked(const MapFormLayout& f, const ControlId& id) { return f.Value(id) != 0; }

}  // namespace

// Built on the first call and then shared. Changes made while printing go to the form and never to
// this list, which is why PrintDataEnhet can restore a control's design state from it.
const std::vector<PageFormElement>& PrintPrimEnergyDesign() {
  static const std::vector<PageFormElement> design = BuildPrintPrimEnergyDesign();
  return design;
}

// The picture boxes are added before the controls that stand in them. ChartHolder starts with
// height 0 and gets its real height in SummaryChartPicture, when the room left on the page is
// known.
PrintPrimEnergy::PrintPrimEnergy() : form_(kPrintPrimEnergyFormName) {
  const struct {
    const char* name;
    double width, height;
  } blocks[] = {{kUnitDiscripBlock, kUnitDiscripWidth, kUnitDiscripHeight},
                {kSummaryMajorBlock, kSummaryBlockWidth, kSummaryMajorHeight},
                {kSummaryRowBlock, kSummaryBlockWidth, kSummaryRowHeight},
                {kSummarySumBlock, kSummaryBlockWidth, kSummarySumHeight},
                {"ChartHolder", kSummaryChartWidth, 0}};
  for (const auto& b : blocks) {
    form_.Add(b.name, "PictureBox");
    form_.LookOf(b.name).width = b.width;
    form_.LookOf(b.name).height = b.height;
  }
  AddPageFormControls(form_, PrintPrimEnergyDesign());
  // The result window's quantity options that the chart routine reads (1 produced heat, 2 bought
  // fuel, 3 cost, 4 CO2), never shown.
  for (int i = 1; i <= 4; ++i) form_.Add("Graf", "OptionButton", i).visible = false;
}

Picture PrintPrimEnergy::SummaryBlockPicture(const char* block) const {
  // The block's size is read from the form, so a caller that changes the height of a row must
  // store it there before asking for the picture.
  return DrawPageBlock(form_, PrintPrimEnergyDesign(), block, form_.Width(block), form_.Height(block));
}

Picture PrintPrimEnergy::SummaryChartPicture(double heightTwips) {
  std::unique_ptr<ChartControl> chart;
  if (printedPageCharts()) chart = printedPageCharts()();
  // Covers both cases, no chart factory set and a factory that returned nothing, so the code below
  // can use the pointer without a test.
  if (!chart) chart = std::make_unique<RecordingChart>();
  form_.SetHeight("ChartHolder", heightTwips);
  chart->Move(0, 0, kSummaryChartWidth, heightTwips);
  const ProgramSettings& ps = popt();
  Integer type = static_cast<Integer>(ps.Precentation_Mode_PE);
  // Marks the option that matches the presentation mode, with -1 for on, before DrawPrimEnergy
  // reads the form. A mode outside 1 to 4 leaves all four off.
  for (int i = 1; i <= 4; ++i) form_.SetValue(ControlId("Graf", i), i == type ? -1 : 0);
  DrawPrimEnergy(form_, *chart, static_cast<Integer>(ps.StaplesPropEAuto), static_cast<Integer>(ps.StaplesPropESort), type);
  // The image is made at 15 twips a pixel and handed on with the same factor, so the picture keeps
  // its size in twips: a height of 9000 becomes 600 pixels and is 9000 twips again.
  ImageData image = chart->Picture(static_cast<int>(std::lround(kSummaryChartWidth / kSummaryChartTwipsPerPixel)),
                                   static_cast<int>(std::lround(heightTwips / kSummaryChartTwipsPerPixel)));
  return Picture::FromImage(std::move(image), kSummaryChartTwipsPerPixel);
}

// The extra height (twips) a name label needs for the lines its caption wraps onto; the label
// grows by it, and so does its block.
double PrintPrimEnergy::FitNameLabel(const char* label) {
  // Back to one line first, since the label may still have the height of an earlier, longer name
  // and the extra would then be measured from the wrong start.
  form_.SetHeight(label, kSummaryNameHeight);
  const double extra = PageCaptionExtraHeight(form_, label);
  form_.SetHeight(label, kSummaryNameHeight + extra);
  return extra;
}

// A block at the running top; one that would pass 27 cm goes on a new framed page. The preview
// slots are handed out in turn, the last one kept once they run out.
void PrintPrimEnergy::PrintSummaryBlock(const char* block, double heightTwips, double& yCm, double advanceTwips) {
  // The test uses the full height, while the running top moves by advanceTwips: 75 twips less for
  // headers and unit rows, so that the next block overlaps the seam, and the whole height for a
  // sum row. After a page break yCm restarts at the new page's top, and the caller continues from
  // there through the reference.
  if (yCm + heightTwips / twipsPerCm_ > kSummaryTableBottomCm) {
    SheetPageBreak();
    PrintBlankett(UnitPageText(kSummaryFrameText), 1, std::string(), false);
    yCm = kSummaryTopCm;
  }
  double w = 0;
  double h = 0;
  PrintPictureBox(SummaryBlockPicture(block), kUnitPageLeftCm, yCm, slot_, w, h);
  if (slot_ < kPictureSlotCount - 1) ++slot_;
  yCm += advanceTwips / twipsPerCm_;
}

// Makes one pass for each table: 1 heat in kWh, 2 bought fuel in its own unit, 3 cost in kr. The
// passes reuse the same controls, so captions are set just before the block that shows them is
// drawn. With a single unit the unit rows are left out and the sum row carries that unit's name
// and figures.
void PrintPrimEnergy::PrintData(Integer grap) {
  MapFormLayout& f = form_;
  TranslateForm(f, "en");
  const Primärenergi& supply = *MyPrimEnergy();
  const Integer units = supply.UnitNr;
  std::array<std::array<double, 4>, 4> sums{};  // use 0..3, table 1..3
  // The bought-fuel sums share a unit when every unit off the common one buys in one and the same.
  const std::string defaultSort = SummaryDefaultSort();
  bool sortsAgree = false;
  Integer commonSortUnit = -99;
  // This marker stands until a sort other than the common one turns up. With A as the common sort,
  // units A, B, A agree and commonSortUnit is 2; with A, B, C the third clears the flag, and
  // nothing sets it again. If all units use A, commonSortUnit stays -99, which the range test
  // before the sum's unit text catches.
  std::string remembered = "XXX";
  for (Integer i = 1; i <= units; ++i) {
    const std::string& sort = supply.Unit(i).Sort;
    if (remembered == "XXX") {
      if (sort != defaultSort) {
        remembered = sort;
        commonSortUnit = i;
      }
      sortsAgree = true;
    } else if (sort != defaultSort && sort != remembered) {
      sortsAgree = false;
    }
  }
  f.SetVisible("Underprod", !supply.OkCalc);
  slot_ = 1;
  Printer& target = PrintTarget();
  // PrintSummaryBlock divides by this, so it is set before the first block. The target must be
  // scaled in centimetres by now: a page of 16838 twips and 29.7 cm gives about 567.
  twipsPerCm_ = std::nearbyint(target.HeightTwips()) / target.ScaleHeight();
  double y = kSummaryTopCm;
  const auto energy = [&](Integer use, Integer kind, Integer unit) {
    return static_cast<double>(supply.Energy(0, use, kind, unit));
  };
  for (Integer table = 1; table <= 3; ++table) {
    f.SetCaption("HeadLableT", UnitPageText(kSummaryHeadingText[static_cast<std::size_t>(table - 1)]));
    PrintSummaryBlock(kSummaryMajorBlock, kSummaryMajorHeight, y, kSummaryMajorHeight - kSummaryOverlap);
    // Table 1 passes two kinds of figure to its formatter. Tables 2 and 3 both start from kind 3,
    // the bought amount.
    const auto cellText = [&](Integer unit, Integer use) -> std::string {
      switch (table) {
        case 1: return AFstr(unit, energy(use, 2, unit), energy(use, 1, unit));
        case 2: return BFstr(unit, energy(use, 3, unit));
        default: return CFstr(unit, energy(use, 3, unit));
      }
    };
    if (units > 1) {
      for (Integer i = 1; i <= units; ++i) {
        f.SetCaption("SystemName", ShownUnitName(supply.Unit(i)));
        for (std::size_t c = 0; c < 4; ++c) {
          const Integer use = kSummaryCellUse[c];
          f.SetCaption(kSummaryRowCells[c], cellText(i, use));
          // Table 1 sums kind 2 and the others kind 3. For the cost table the amount is multiplied
          // by the unit's price before it is added, so 1000 at a price of 0.8 adds 800.
          const double amount = energy(use, table == 1 ? 2 : 3, i);
          sums[static_cast<std::size_t>(use)][static_cast<std::size_t>(table)] +=
              table == 3 ? amount * supply.Unit(i).Price.Value() : amount;
        }
        // The order matters: the name's caption is already set, the label is fitted to it, the
        // block takes the new height, and only then is the picture drawn at that height.
        const double rowHeight = kSummaryRowHeight + FitNameLabel("SystemName");
        form_.SetHeight(kSummaryRowBlock, rowHeight);
        PrintSummaryBlock(kSummaryRowBlock, rowHeight, y, rowHeight - kSummaryOverlap);
      }
      // Heat no unit delivered is bought as direct electricity: the cost sum pays for it.
      if (table == 3)
        for (std::size_t c = 0; c < 4; ++c) {
          // This part is in the sum only, not in a row of its own, so the sum can exceed the rows
          // above it. Rows of 800 and 200 with 500 uncovered at a price of 1.5 give 1750.
          const Integer use = kSummaryCellUse[c];
          sums[static_cast<std::size_t>(use)][3] +=
              static_cast<double>(supply.UncoveredHeatEnergy.at(0, use)) * popt().EnergyCostElectr;
        }
      f.SetCaption("SumLabel", UnitPageText(kSummarySumText));
      for (std::size_t c = 0; c < 4; ++c) {
        const double sum = sums[static_cast<std::size_t>(kSummaryCellUse[c])][static_cast<std::size_t>(table)];
        // Stays empty for table 2 when the fuels are bought in different units, because such
        // amounts have no common sum. The label is emptied as well, but the block is still printed
        // and closes the table.
        std::string text;
        if (table == 1) text = Fstr(sum, 0) + " kWh";
        if (table == 2 && sortsAgree)
          text = Fstr(sum, 0) +
                 (commonSortUnit >= 1 && commonSortUnit <= units ? " " + ShownFuelSort(supply.Unit(commonSortUnit)) : "");
        if (table == 3) text = FstrKr(sum, 0) + " kr";
        f.SetCaption(kSummarySumCells[c], text);
      }
      if (table == 2 && !sortsAgree) f.SetCaption("SumLabel", "");
    } else if (units == 1) {
      f.SetCaption("SumLabel", ShownUnitName(supply.Unit(1)));
      for (std::size_t c = 0; c < 4; ++c) f.SetCaption(kSummarySumCells[c], cellText(1, kSummaryCellUse[c]));
    } else {
      // No unit: the header and an empty sum row.
      f.SetCaption("SumLabel", UnitPageText(kSummarySumText));
      for (const char* cell : kSummarySumCells) f.SetCaption(cell, "");
    }
    // The sum label is fitted in all three cases, as it may hold a unit's long name or a short
    // text after one.
    const double sumHeight = kSummarySumHeight + FitNameLabel("SumLabel");
    form_.SetHeight(kSummarySumBlock, sumHeight);
    PrintSummaryBlock(kSummarySumBlock, sumHeight, y, sumHeight);
    y += kSummaryTableGapCm;
  }
  // Only this combination goes without the chart; the tables are already printed by then. With no
  // units at all the chart is still drawn.
  if (grap == 1 && units == 1 && supply.Unit(1).Heater_TypeNr == 1) return;
  if (kSummaryChartBottomCm - y < kSummaryChartLeastCm) {
    SheetPageBreak();
    PrintBlankett(UnitPageText(kSummaryFrameText), 1, std::string(), false);
    y = kSummaryTopCm;
  }
  // The chart takes all the room down to its bottom limit, so its height depends on how far the
  // tables reached: 10 cm left gives about 5669 twips.
  const double chartHeight = twipsPerCm_ * (kSummaryChartBottomCm - y);
  double w = 0;
  double h = 0;
  PrintPictureBox(SummaryChartPicture(chartHeight), kUnitPageLeftCm, y, slot_, w, h);
}

// One form serves every print, so captions, marks and heights from one call are still there at the
// next.
PrintPrimEnergy& PrintPrimEnergyForm() {
  static PrintPrimEnergy form;
  return form;
}

Picture PrintPrimEnergy::UnitDiscripPicture() const {
  return DrawPageBlock(form_, PrintPrimEnergyDesign(), kUnitDiscripBlock, kUnitDiscripWidth, kUnitDiscripHeight);
}

// Fills the description block for one unit and prints it with its top at xPlace centimetres. The
// steps build on each other: design state restored, captions and marks set from the unit, PriorSet
// run on those marks, and the picture drawn last.
void PrintPrimEnergy::PrintDataEnhet(const PrimärEnergiUnits& unit, Integer nr, Single xPlace, Integer) {
  MapFormLayout& f = form_;
  // In the program's language, also where no summary page was printed before it.
  TranslateForm(f, "en");
  // Each unit starts from the design's marks: the boxes, frames and captions the priority
  // marking changes for one unit would otherwise print with the next.
  for (const PageFormElement& e : PrintPrimEnergyDesign()) {
    const std::string_view kind(e.kind);
    // Check boxes and frames are the kinds PriorSet alters. The labels need no reset, as the lines
    // below set those that vary by unit.
    if (kind != "CheckBox" && kind != "Frame") continue;
    const ControlId id(e.name, e.index);
    f.SetVisible(id, e.visible);
    f.SetEnabled(id, true);
    // The tag is read as a text number, and std::stoi throws on a text without digits, so a check
    // box added to the design needs a numeric tag.
    if (kind == "CheckBox") f.SetCaption(id, UnitPageText(static_cast<Integer>(std::stoi(e.tag))));
  }
  f.SetCaption("Identitet", UnitPageText(kUnitIdentityText) + CStr(nr));
  f.SetCaption("NameX", ShownUnitName(unit));
  if (unit.Limited == 1) {
    f.SetCaption("LimetedPowerCap", UnitPageText(kUnitMaxPowerText));
    f.SetCaption("LimetedPower", CStr(unit.LimitedPower));
    f.SetCaption("LimetedPowerSort", "[kW]");
  } else {
    f.SetCaption("LimetedPowerCap", UnitPageText(kUnitUnlimitedText));
    // Emptied explicitly, because the form would otherwise still show the limit of the unit
    // printed before.
    f.SetCaption("LimetedPower", "");
    f.SetCaption("LimetedPowerSort", "");
  }
  f.SetCaption("PropertySimple_FuelName", ShownFuelName(unit));
  f.SetCaption("PropertySimple_FuelSort", ShownFuelSort(unit));
  if (unit.FuelNr >= 1 && unit.FuelNr <= 3) {
    // For fuels 1 to 3 the whole energy line is blank, its label included, so no figure from an
    // earlier unit remains.
    f.SetCaption("FuelEnergyLabel", "");
    f.SetCaption("PropertySimple_FuelEnergy", "");
    f.SetCaption("FuelEnergySort", "");
  } else {
    f.SetCaption("FuelEnergyLabel", UnitPageText(kUnitEnergyText));
    f.SetCaption("PropertySimple_FuelEnergy", CStr(unit.Energy));
    f.SetCaption("FuelEnergySort", "[kWh/" + ShownFuelUnit(unit) + "]");
  }
  // The price the run costs the unit's bought energy at, not the fuel record's own copy.
  f.SetCaption("PropertySimple_FuelPrice", CStr(unit.Price.Value()));
  f.SetCaption("PropertySimple_FuelPriceSort", "[kr/" + ShownFuelUnit(unit) + "]");
  for (int k = 0; k < 3; ++k)
    f.SetValue(ControlId(kUnitDayAcc, k), std::nearbyint(static_cast<double>(unit.DayAcc(static_cast<Integer>(k + 1)))));
  // Connect lists the joined needs as digits: 12 is radiators with ventilation and 123 all three,
  // while 0 is shut off. Any other value counts as separate heating. This must be set before
  // PriorSet, which chooses its branch by it.
  WorkModeIndex = unit.Connect == 0 ? 0 : unit.Connect == 12 ? 2 : unit.Connect == 123 ? 3 : 1;
  for (int k = 0; k < 4; ++k) f.SetValue(ControlId(kUnitWorkMode, k), k == WorkModeIndex ? -1 : 0);
  // The marks go into the boxes before PriorSet runs, since it reads the priorities from the form
  // and not from the unit.
  for (Integer n = 1; n <= 3; ++n)
    for (Integer level = 1; level <= 3; ++level)
      f.SetValue(ControlId(kPriorBoxes[static_cast<std::size_t>(level - 1)], n), unit.Prior(level, n));
  PriorSet(unit);
  // The preview has image slots 0..10: a unit numbered above them shows in the last.
  const Integer slot = nr >= 0 && nr < kPictureSlotCount ? nr : static_cast<Integer>(kPictureSlotCount - 1);
  // Paper and preview both take the height the block's proportions give (on paper a height of 0
  // kept the block's own and stretched it against the preview).
  double width = kUnitPageWidthCm;
  double height = kUnitPageWidthCm * kUnitDiscripHeight / kUnitDiscripWidth;
  PrintPictureBox(UnitDiscripPicture(), kUnitPageLeftCm, xPlace, slot, width, height);
}

// Decides which boxes and frames show, and which are greyed, from WorkModeIndex and the marks
// already on the form; from the unit it reads only Heater_TypeNr. Modes 0 and 3 return early with
// every priority frame hidden, mode 2 stops after the first frame, and mode 1 runs through the
// whole chain.
void PrintPrimEnergy::PriorSet(const PrimärEnergiUnits& unit) {
  MapFormLayout& f = form_;
  const auto box = [](int level, int n) { return ControlId(kPriorBoxes[static_cast<std::size_t>(level - 1)], n); };
  const auto dayAcc = [](int k) { return ControlId(kUnitDayAcc, k); };
  const auto frame = [](int k) { return ControlId(kUnitPriorFrame, k); };
  // Turns any nonzero mark into 1, because the sums further down count ticks and compute a need's
  // number from them.
  const auto state = [&](int level, int n) { return UnitBoxTicked(f, box(level, n)) ? 1 : 0; };
  // Separately (ventilation apart) or radiators with ventilation: the day-accumulation boxes and
  // the first-priority frame under their captions.
  const auto markSeparateOrJoint = [&](Integer firstDayAccText, bool ventilationApart, Integer firstBoxText) {
    f.SetVisible(dayAcc(0), true);
    f.SetCaption(dayAcc(0), UnitPageText(firstDayAccText));
    f.SetVisible(dayAcc(1), ventilationApart);
    if (ventilationApart) f.SetCaption(dayAcc(1), UnitPageText(kDayAccVentilationText));
    f.SetVisible(dayAcc(2), true);
    f.SetCaption(dayAcc(2), UnitPageText(kDayAccHotWaterText));
    f.SetVisible(frame(0), true);
    f.SetVisible(frame(1), false);
    f.SetVisible(frame(2), false);
    for (int level = 1; level <= 3; ++level) {
      // Box 1 carries the radiators alone or radiators with ventilation, depending on the mode. In
      // the joint mode box 2 is hidden, as box 1 speaks for both.
      f.SetCaption(box(level, 1), UnitPageText(firstBoxText));
      f.SetVisible(box(level, 2), ventilationApart);
    }
  };
  for (int k = 0; k < 3; ++k) f.SetEnabled(frame(k), true);
  switch (WorkModeIndex) {
    case 0:
      for (int k = 0; k < 3; ++k) {
        f.SetVisible(dayAcc(k), false);
        f.SetVisible(frame(k), false);
      }
      // Clears the marks on the form only; the unit itself is const and keeps its priorities.
      for (int n = 1; n <= 3; ++n) f.SetValue(box(1, n), 0);
      return;
    case 3:
      f.SetVisible(dayAcc(0), true);
      f.SetCaption(dayAcc(0), UnitPageText(kDayAccAllText));
      f.SetVisible(dayAcc(1), false);
      f.SetVisible(dayAcc(2), false);
      for (int k = 0; k < 3; ++k) f.SetVisible(frame(k), false);
      for (int n = 1; n <= 3; ++n) f.SetValue(box(1, n), 1);
      return;
    case 1:
      markSeparateOrJoint(kDayAccRadiatorsText, true, kPriorRadiatorsText);
      break;
    case 2:
      // The ventilation box is hidden in this mode and has to follow the radiator box: with
      // radiators ticked and ventilation not, ventilation is ticked too.
      if (state(1, 1) != state(1, 2)) f.SetValue(box(1, 2), state(1, 1));
      markSeparateOrJoint(kDayAccJointText, false, kPriorJointText);
      break;
    default:
      return;
  }
  // For heater type 3 the three day-accumulation boxes are ticked and greyed whatever the unit's
  // own values were, so this has to come after PrintDataEnhet has filled them in.
  const bool storage = unit.Heater_TypeNr == 3;
  for (int k = 0; k < 3; ++k) {
    if (storage) f.SetValue(dayAcc(k), 1);
    f.SetEnabled(dayAcc(k), !storage);
  }
  for (int level = 1; level <= 3; ++level)
    for (int n = 1; n <= 3; ++n) f.SetEnabled(box(level, n), true);
  f.SetVisible(frame(1), false);
  f.SetVisible(frame(2), false);
  if (WorkModeIndex == 2) return;

  // The priority chain: the first-priority need is greyed in the first two frames; the third
  // frame offers only the needs neither of them covers. Without exactly one first-priority need
  // no box names it, and nothing is greyed.
  const int firstCount = state(1, 1) + state(1, 2) + state(1, 3);
  // Gives the need's number when exactly one box is ticked: tap water alone gives 3. Radiators and
  // ventilation together also give 1 + 2 = 3, which is why the count is tested before the number
  // is used.
  const int firstPriorityUse = state(1, 1) + 2 * state(1, 2) + 3 * state(1, 3);
  if (firstCount == 1) {
    f.SetEnabled(box(1, firstPriorityUse), false);
    f.SetEnabled(box(2, firstPriorityUse), false);
  }
  f.SetVisible(frame(1), true);
  bool covered = true;
  // A need is covered when it is ticked in the second frame or greyed there as the first priority.
  // With radiators first and both other needs ticked second, nothing is left and the third frame
  // stays hidden.
  for (int n = 1; n <= 3; ++n) covered = covered && (state(2, n) == 1 || !f.Enabled(box(2, n)));
  if (covered) {
    f.SetVisible(frame(2), false);
    return;
  }
  // A need placed in exactly one of the first two frames loses its third-priority mark, and the
  // next loop greys every need placed in either. With radiators first and ventilation second, only
  // tap water remains open in the third frame.
  for (int n = 1; n <= 3; ++n)
    if (state(1, n) + state(2, n) == 1) f.SetValue(box(3, n), 0);
  for (int n = 1; n <= 3; ++n) f.SetEnabled(box(3, n), state(1, n) + state(2, n) == 0);
  f.SetVisible(frame(2), true);
}

}  // namespace qn7
