/*
 * Builds and prints two pages on how the year's energy is divided: a summary with a table, stacked
 * bars and a pie, and a detailed one with a longer table and bars. Each page is a form layout in
 * twips made from a list of elements. DrawAll reads the results, fills the table cells and
 * GraphValues together through FillColumn, arranges the columns and then hands GraphValues to the
 * bar chart. After that the panel is replayed as a picture and the charts are printed over it,
 * placed in centimetres. DrawAll must run before the page is opened, because the heading depends
 * on Absolute, which it sets. The last function hooks the pages into the print job and the energy
 * distribution window's print links.
 */
#include "printing/energy_distribution_pages.h"

#include <array>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

#include "model/geometry/qn7_arch_file.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "platform/designed_control.h"
#include "platform/printer.h"
#include "printing/energy_distribution_print.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "results/charts/energy_distribution.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// At or below this size the one-per-cent divisor counts as zero, and no share is calculated from
// it.
constexpr double kDistPageNoTotal = 1e-20;
constexpr double kDistPagePanelLeftCm = 1.6;
constexpr double kDistPagePanelTopCm = 5.0;
// The shifts are added to a chart's left edge after that has been turned from twips into
// centimetres; the top uses the panel's own offset of 5 cm.
constexpr double kDistPageChartShiftCm = 2.0;  // the bar chart prints this far right of its place
constexpr double kDistPagePieShiftCm = 2.8;
constexpr double kDistPageArchTopCm = 4.5;
constexpr double kDistPageArchLineTwips = 255;
// Chart pictures are drawn at twice the screen's density, so that they stay sharp on paper.
constexpr double kDistPageChartTwipsPerPixel = 7.5;
constexpr double kDistPageListWidth = 10095, kDistPageListHeight = 735;

// Red sits in the lowest byte: (255, 128, 0) gives 255 + 256 * 128 = 33023, which is 0x0080FF.
constexpr Long DistributionRgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr Long kDistPageBlue = DistributionRgb(0, 0, 255), kDistPageYellow = DistributionRgb(255, 255, 0), kDistPageOrange = DistributionRgb(255, 128, 0),
               kDistPageBrown = DistributionRgb(128, 64, 0), kDistPageGreen = DistributionRgb(0, 255, 0), kDistPageGrey = DistributionRgb(128, 128, 128),
               kDistPagePink = DistributionRgb(255, 192, 192), kDistPageDarkRed = DistributionRgb(192, 0, 0), kDistPageNavy = DistributionRgb(0, 0, 192),
               kDistPageRed = DistributionRgb(255, 0, 0), kDistPageCyan = DistributionRgb(128, 255, 255);

DistributionPageElement DistributionElement(const char* kind, std::string name, int index, double left, double top, double width,
                                    double height) {
  DistributionPageElement e;
  e.kind = kind;
  e.name = std::move(name);
  e.index = index;
  e.left = left;
  e.top = top;
  e.width = width;
  e.height = height;
  return e;
}

// The height is fixed at 255 twips; a caller that needs another sets it on the returned element.
// Value cells pass an empty tag, since their captions are written by FillColumn.
DistributionPageElement DistributionLabel(std::string name, int index, double left, double top, double width, std::string caption,
                                  std::string tag, bool centred) {
  DistributionPageElement e = DistributionElement("Label", std::move(name), index, left, top, width, 255);
  e.caption = std::move(caption);
  e.tag = std::move(tag);
  e.centred = centred;
  return e;
}

// A legend box has two colours. OutScreenPicture paints the back colour first and the fill pattern
// over it, so with a solid fill the fill colour is what shows: the summary's box 2 is orange
// underneath but prints brown.
DistributionPageElement DistributionLegendShape(int index, double left, double top, double width, double height, Long back,
                                Integer fillStyle = fill_style::Transparent, Long fill = 0) {
  DistributionPageElement e = DistributionElement("Shape", "Shape", index, left, top, width, height);
  e.backColour = back;
  e.fillStyle = fillStyle;
  e.fillColour = fill;
  return e;
}

std::string DistributionText(Integer n) { return popt().Language().Strings(n); }

// ---- The summary page's design -------------------------------------------------------------

constexpr double kDistSummaryRowTops[8] = {1020, 1320, 1620, 1920, 2700, 3100, 3500, 3900};
// The first four boxes start 60 twips above their text rows (960 against 1020); the last four
// start level with them.
constexpr double kDistSummaryBoxTops[8] = {960, 1260, 1560, 1860, 2700, 3100, 3500, 3900};
constexpr double kDistSummaryColumns[3] = {2700, 3660, 4620};  // day, night, total
// LayOutColumns moves the total column here from its design place of 4620 when the day and night
// columns are shown.
constexpr double kDistSummaryDayPartsTotalLeft = 4860;

// Index i ties together a row's legend box, name label and three value cells. The order is walls,
// windows and doors, floor, roof, all transmission, leakage, ventilation, waste water. ada1,
// ställgraf, the pie's name table and the hiding of row 6 all rely on it, so a new or moved row
// must be changed there too.
std::vector<DistributionPageElement> DistributionSummaryDesign() {
  std::vector<DistributionPageElement> d;
  d.push_back(DistributionLegendShape(0, 0, kDistSummaryBoxTops[0], 315, 315, kDistPageBlue, fill_style::HorizontalLine));
  d.push_back(DistributionLegendShape(1, 0, kDistSummaryBoxTops[1], 315, 315, kDistPageYellow, fill_style::Cross));
  d.push_back(DistributionLegendShape(2, 0, kDistSummaryBoxTops[2], 315, 315, kDistPageOrange, fill_style::Solid, kDistPageBrown));
  d.push_back(DistributionLegendShape(3, 0, kDistSummaryBoxTops[3], 315, 315, kDistPageGreen));
  d.push_back(DistributionLegendShape(4, 0, kDistSummaryBoxTops[4], 315, 315, kDistPageGrey, fill_style::Solid, kDistPageGrey));
  d.push_back(DistributionLegendShape(5, 0, kDistSummaryBoxTops[5], 315, 315, kDistPagePink, fill_style::DownwardDiagonal, kDistPageDarkRed));
  d.push_back(DistributionLegendShape(6, 0, kDistSummaryBoxTops[6], 315, 315, kDistPageNavy, fill_style::Solid, kDistPageRed));
  d.push_back(DistributionLegendShape(7, 0, kDistSummaryBoxTops[7], 315, 315, kDistPageNavy, fill_style::Solid, kDistPageCyan));
  const char* heads[3] = {"DagValueL", "NattValueL", "TotValueL"};
  const char* headCaptions[3] = {"Dag", "Natt", "Totalt"};
  const char* headTags[3] = {"481", "480", "479"};
  // Headings stand alone and so have no index; LayOutColumns finds them by these names plus a
  // suffix, empty for this page and "2" for the detailed one.
  for (int c = 0; c < 3; ++c) d.push_back(DistributionLabel(heads[c], kNoIndex, kDistSummaryColumns[c], 660, 855, headCaptions[c], headTags[c], true));
  const char* names[8] = {"Transmission väggar", "Transmission fönster/portar", "Transmission golv", "Transmission tak",
                          "Transmission totalt", "Luftläckage", "Ventilation", "Avloppsförluster"};
  const char* nameTags[8] = {"7303", "7304", "7305", "7306", "7307", "7308", "7309", "9792"};
  const char* cells[3] = {"Dagvarde", "Nattvarde", "Totvarde"};
  for (int i = 0; i < 8; ++i) {
    d.push_back(DistributionLabel("Benamning", i, 480, kDistSummaryRowTops[i], 2115, names[i], nameTags[i], false));
    for (int c = 0; c < 3; ++c) d.push_back(DistributionLabel(cells[c], i, kDistSummaryColumns[c], kDistSummaryRowTops[i], 855, "0", "", true));
  }
  return d;
}

// ---- The detailed page's design ------------------------------------------------------------

// A value row: its cells' index, top, the name label beside it and that label's caption and text.
struct DistributionDetailRow {
  // The cell index and the name index are kept apart because they differ for east and west: the
  // east wall's values are in cell 15 but its label is number 16. Looking up a label by its cell
  // index would swap the two.
  int cell;
  double top;
  int name;
  const char* caption;
  const char* tag;
};
// The 23 rows use the cell indexes 6 to 28 once each, in the order they stand on the page.
// FillColumn and LayOutColumns walk that range, so a gap would address a control that was not
// added.
constexpr DistributionDetailRow kDistributionDetailRows[] = {
    {14, 420, 14, "söder", "620"},
    {15, 720, 16, "öster", "618"},
    {16, 1020, 15, "väster", "619"},
    {17, 1320, 17, "norr", "617"},
    {13, 1620, 13, "Transmission väggar totalt", "7320"},
    {18, 2160, 18, "söder", "620"},
    {19, 2460, 20, "öster", "618"},
    {20, 2760, 19, "väster", "619"},
    {21, 3060, 21, "norr", "617"},
    {12, 3360, 12, "Transmission fönster totalt", "7321"},
    {24, 3900, 24, "söder", "620"},
    {25, 4200, 26, "öster", "618"},
    {26, 4500, 25, "väster", "619"},
    {27, 4800, 27, "norr", "617"},
    {23, 5100, 23, "Transmission portar totalt", "7322"},
    {11, 5460, 11, "Transmission golv", "7305"},
    {22, 6000, 22, "takkonstruktion", "7323"},
    {28, 6300, 28, "takfönster", "7324"},
    {10, 6600, 10, "Transmission tak totalt", "7325"},
    {9, 7080, 9, "Transmission totalt", "7307"},
    {8, 7560, 8, "Luftläckage", "7308"},
    {7, 8040, 7, "Ventilation", "7309"},
    {6, 8520, 6, "Avloppsförluster", "9792"},
};
constexpr double kDistDetailColumns[3] = {2880, 3840, 4800};
constexpr double kDistDetailDayPartsTotalLeft = 4860;
// The short end is for the table without day and night. The total then stands in the day column,
// which ends at 2880 + 855 = 3735, and the lines stop at 3840.
constexpr double kDistributionDetailLineEnd = 5700, kDistDetailShortLineEnd = 3840;
constexpr double kDistDetailStripWidth = 5535, kDistDetailShortStripWidth = 3675;
constexpr double kDistDetailHeadingLeft = 540;  // clear of the legend bars (180 to 495)
struct DistributionDetailLine {
  const char* name;
  double x, y;
};
// Only the left end and the height are given; the width is the line end minus x, so Line1 is 5700
// - 480 = 5220 twips long in the full layout.
constexpr DistributionDetailLine kDistributionDetailLines[5] = {{"Line1", 480, 1560}, {"Line2", 480, 3300}, {"Line3", 480, 5040},
                                        {"Line4", 540, 6540}, {"Line5", 420, 5400}};
// One strip stands above each of the four single rows at the bottom. Strip 2, at 7920, belongs to
// the ventilation row at 8040 and is hidden with it.
constexpr double kDistDetailStripTops[4] = {6960, 7440, 7920, 8400};

// A legend box mostly carries the cell index of its group's total row, as 13 for the walls. The
// exceptions are the doors, box 14 against cell 23, and waste water, box 0 against cell 6. DrawAll
// hides box 7 with the ventilation row, so that number must stay in step with the cell.
std::vector<DistributionPageElement> DistributionDetailDesign() {
  std::vector<DistributionPageElement> d;
  d.push_back(DistributionLegendShape(13, 180, 240, 315, 1575, kDistPageBlue, fill_style::HorizontalLine));
  d.push_back(DistributionLegendShape(12, 180, 1920, 315, 1635, kDistPageYellow, fill_style::Cross));
  d.push_back(DistributionLegendShape(14, 180, 3660, 315, 1635, kDistPageOrange, fill_style::VerticalLine));
  d.push_back(DistributionLegendShape(11, 180, 5400, 315, 315, kDistPageBrown));
  d.push_back(DistributionLegendShape(10, 180, 5820, 315, 1035, kDistPageGreen));
  d.push_back(DistributionLegendShape(9, 180, 7020, 315, 315, kDistPageGrey, fill_style::Solid, kDistPageGrey));
  d.push_back(DistributionLegendShape(8, 180, 7500, 315, 315, kDistPagePink, fill_style::DownwardDiagonal, kDistPageDarkRed));
  d.push_back(DistributionLegendShape(7, 180, 7980, 315, 315, kDistPageNavy, fill_style::Solid, kDistPageRed));
  d.push_back(DistributionLegendShape(0, 180, 8460, 315, 315, kDistPageNavy, fill_style::Solid, kDistPageCyan));
  for (int s = 0; s < 4; ++s) {
    DistributionPageElement strip = DistributionElement("Shape", "Shape1", s, 180, kDistDetailStripTops[s], kDistDetailStripWidth, 75);
    // Without an opaque back OutScreenPicture skips the filled backing and draws just the strip's
    // outline.
    strip.opaque = false;
    d.push_back(strip);
  }
  for (const DistributionDetailLine& l : kDistributionDetailLines) d.push_back(DistributionElement("Line", l.name, kNoIndex, l.x, l.y, kDistributionDetailLineEnd - l.x, 0));
  const char* heads[3] = {"DagValueL2", "NattValueL2", "TotValueL2"};
  const char* headCaptions[3] = {"Dag", "Natt", "Totalt"};
  const char* headTags[3] = {"481", "480", "479"};
  for (int c = 0; c < 3; ++c) d.push_back(DistributionLabel(heads[c], kNoIndex, kDistDetailColumns[c], 60, 855, headCaptions[c], headTags[c], true));
  const double headingTops[4] = {180, 1920, 3660, 5760};
  const char* headings[4] = {"Transmission väggar", "Transmission fönster", "Transmission portar", "Transmission tak"};
  const char* headingTags[4] = {"7303", "7318", "7319", "7306"};
  // These headings also serve as the names of four chart series: ställgraf reads their captions
  // back, so a change of wording shows in the chart data as well.
  for (int g = 0; g < 4; ++g) {
    DistributionPageElement h = DistributionLabel("ub1", g, kDistDetailHeadingLeft, headingTops[g], g == 0 ? 5175 : 1695, headings[g], headingTags[g], false);
    h.height = 195;
    d.push_back(h);
  }
  const char* cells[3] = {"Dagvarde", "Nattvarde", "Totvarde"};
  // The name label takes r.name and the three cells take r.cell; all four share the row's top.
  for (const DistributionDetailRow& r : kDistributionDetailRows) {
    d.push_back(DistributionLabel("Benamning", r.name, 660, r.top, 2115, r.caption, r.tag, false));
    for (int c = 0; c < 3; ++c) d.push_back(DistributionLabel(cells[c], r.cell, kDistDetailColumns[c], r.top, 855, "0", "", true));
  }
  return d;
}

// The quotient is twips per centimetre only while the print target is scaled in centimetres. Paper
// 11907 twips wide on a scale of 21 gives 567.
double DistributionTwipsPerCmX() {
  Printer& p = PrintTarget();
  return p.PaperWidthTwips() / p.ScaleWidth();
}
double DistributionTwipsPerCmY() {
  Printer& p = PrintTarget();
  return p.PaperHeightTwips() / p.ScaleHeight();
}

void DistributionPictureAt(const Picture& picture, double xCm, double yCm) {
  double width = 0;
  double height = 0;
  PrintPictureBox(picture, xCm, yCm, 1, width, height);
}

// The page end of a page of its own: all pages in one document, or each its own.
void EndDistributionPage() {
  // Nothing is ended unless the output goes to paper. Then NewPage keeps the document open for the
  // pages still to come, while EndDoc closes it after this one.
  if (!PrintingToPaper()) return;
  Printer& printer = CurrentPrinter();
  if (printState().AllsidesValue != 0) {
    printer.NewPage();
  } else {
    printer.EndDoc();
  }
}

// No check for zero is made here; callers compare the divisor with kDistPageNoTotal first. With a
// whole of 5000 the divisor is 50, and an energy of 250 becomes 5 per cent.
Variant DistributionShareOf(double energy, double onePerCent) { return Variant(energy / onePerCent); }

// The data row and the value cells of a table column: the total alone (mode 1) in row 1, else
// the day in row 1, the night in row 2 and the total in row 3.
struct DistributionColumnChoice {
  int row;
  const char* cells;
};
// Mode 1 wins over the index. Otherwise index 1 is the day, 2 the night, and anything else, in
// practice 0, the total in row 3; row 0 is left for the series names.
DistributionColumnChoice DistributionColumn(Integer index, Integer mode) {
  if (mode == 1) return {1, "Totvarde"};
  if (index == 1) return {1, "Dagvarde"};
  if (index == 2) return {2, "Nattvarde"};
  return {3, "Totvarde"};
}

// The stacked bars of the shares on a fixed axis of 0 to 100 %; absolute figures on an axis of
// their own.
void SetUpDistributionShares(ChartControl& chart, const ChartGrid& values, Integer dayParts, bool absolute) {
  chart.SetChartData(values);
  // The count covers the value rows alone: GraphValues has four rows with day parts and two
  // without, the first of them being the names.
  chart.SetRowCount(dayParts == 1 ? 3 : 1);
  chart.SetChartType(chart_type::Bar2d);
  chart.SetShowLegend(false);
  chart.SetStacking(true);
  // The scale is read from the chart, changed and written back, so fields not named here keep
  // their values.
  ValueScale scale = chart.Scale(ChartAxis::Y);
  if (absolute) {
    scale.automatic = true;
    chart.SetScale(ChartAxis::Y, scale);
    return;
  }
  // Both ends are fixed so that bars of different pages can be compared by eye; five major
  // divisions put a mark at every 20 per cent.
  scale.automatic = false;
  scale.maximum = 100;
  scale.majorDivision = 5;
  scale.minorDivision = 2;
  scale.minimum = 0;
  chart.SetScale(ChartAxis::Y, scale);
}

}  // namespace

// The place to plug in the maker of real charts. It starts empty, and Chart then falls back to a
// RecordingChart. A maker set later is used for the charts created after that, not for those a
// page already holds.
std::function<std::unique_ptr<ChartControl>()>& printedPageCharts() {
  static std::function<std::unique_ptr<ChartControl>()> maker;
  return maker;
}

// Formats as a share whatever the page's Absolute says, unlike the member ResV.
std::string DistributionPageShare(double value) { return qn7::ResV(Variant(value), false); }

// ---- The form ------------------------------------------------------------------------------

class DistributionPageForm::PageForm : public MapFormLayout {
 public:
  using MapFormLayout::MapFormLayout;
  // Looks up by name alone, ignoring the index, and returns null for a chart not yet made or
  // already released; it never creates one.
  ChartControl* Chart(const ControlId& id) override {
    const auto it = charts.find(id.name);
    return it == charts.end() ? nullptr : it->second.get();
  }
  // Owns the charts. Clearing it destroys them while their controls stay in the layout, so
  // references returned by Chart end there.
  std::map<std::string, std::unique_ptr<ChartControl>, std::less<>> charts;
};

// The design is both turned into controls and kept. The controls hold what changes from print to
// print (captions, places, visibility), while the stored list gives OutScreenPicture the drawing
// order, the kind and the fill style.
DistributionPageForm::DistributionPageForm(const char* formName, double panelWidth, double panelHeight,
                                           const std::vector<DistributionPageElement>& design)
    : form_(std::make_unique<PageForm>(formName)), design_(design), panelWidth_(panelWidth), panelHeight_(panelHeight) {
  PageForm& f = *form_;
  f.Add("OutScreen", "PictureBox").backColor = kColourWhite;
  f.LookOf("OutScreen").width = panelWidth;
  f.LookOf("OutScreen").height = panelHeight;
  f.Add("ListElement", "PictureBox").backColor = kColourWhite;
  f.LookOf("ListElement").width = kDistPageListWidth;
  f.LookOf("ListElement").height = kDistPageListHeight;
  f.Add("MyText", "Label");
  f.LookOf("MyText").width = kDistPageListWidth;
  f.LookOf("MyText").height = 255;
  f.Add("Close", "CommandButton");
  for (const DistributionPageElement& e : design_) {
    MapFormAccess::Control& c = AddDesignedControl(f, e, e.fillColour, e.opaque ? kBackOpaque : kBackTransparent);
    // Tag and back colour are set on the control returned by AddDesignedControl, since that call
    // is given just the fill colour and the back style.
    c.tag = e.tag;
    c.backColor = e.backColour;
  }
}

// Defined here, where PageForm is a complete type, because the unique_ptr holding it cannot delete
// an incomplete one.
DistributionPageForm::~DistributionPageForm() = default;

MapFormLayout& DistributionPageForm::Form() { return *form_; }

// Call it after DrawAll, which settles Absolute for the heading. On false the charts are already
// released and no heading has been printed, so the caller can simply return.
bool DistributionPageForm::OpenPrintedPage(Integer titleText) {
  if (!PreparePrinter()) {
    ReleaseCharts();
    return false;
  }
  // Absolute figures carry the window's mark, "*", whose unit the subtitle gives.
  PrintBlankett(DistributionText(titleText), 1, Absolute ? CaptionByLanguage("* = Wh/m²,år", "* = Wh/m²,year") : std::string(),
                false);
  return true;
}

// Adds the control on the first use of a name and makes a chart whenever the slot is empty, so a
// call after ReleaseCharts gives a new chart without the old data and looks. The reference lasts
// until the next ReleaseCharts.
ChartControl& DistributionPageForm::Chart(const char* name) {
  PageForm& f = *form_;
  if (!f.HasControl(name)) f.Add(name, "MSChart");
  auto& slot = f.charts[name];
  if (!slot) {
    if (printedPageCharts()) slot = printedPageCharts()();
    // Covers both an unset maker and one that returns null, so the dereference below always has a
    // chart.
    if (!slot) slot = std::make_unique<RecordingChart>();
  }
  return *slot;
}

void DistributionPageForm::ReleaseCharts() { form_->charts.clear(); }

// Sizes the chart and renders it at 7.5 twips per pixel: 4335 by 2535 twips become 578 by 338
// pixels. Every pure white pixel then turns clear, also inside the drawing, and any other shade,
// however pale, stays as it is.
Picture DistributionPageForm::ChartPicture(const char* chart, double widthTwips, double heightTwips) {
  ChartControl& c = Chart(chart);
  c.Move(c.Left(), c.Top(), widthTwips, heightTwips);
  ImageData image = c.Picture(static_cast<int>(std::lround(widthTwips / kDistPageChartTwipsPerPixel)),
                              static_cast<int>(std::lround(heightTwips / kDistPageChartTwipsPerPixel)));
  // The picture lies over the panel and the other chart as the copied chart did, without a
  // background of its own.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.Pixel(x, y) == 0xFFFFFFFFu) image.SetPixel(x, y, 0xFFFFFF00u);
  // The same density goes with the picture so that it keeps its size in twips: 578 pixels * 7.5 =
  // 4335.
  return Picture::FromImage(std::move(image), kDistPageChartTwipsPerPixel);
}

// Replays the design onto a canvas in twips, in list order, so later elements cover earlier ones.
// Places and texts come from the form and not from the design, because LayOutColumns and
// FillColumn have changed them since. The charts' boxes are not in the design and so are not drawn
// here.
Picture DistributionPageForm::OutScreenPicture() const {
  RecordingCanvas canvas(panelWidth_, panelHeight_);
  PageForm& f = *form_;
  for (const DistributionPageElement& e : design_) {
    const ControlId id(e.name, e.index);
    if (!f.Visible(id)) continue;
    const double left = f.Left(id);
    const double top = f.Top(id);
    const double width = f.Width(id);
    const std::string_view kind = e.kind;
    if (kind == "Line") {
      // Lines are horizontal: the top serves for both ends and the element's height is not used.
      canvas.Line(left, top, left + width, top, Long{0});
      continue;
    }
    if (kind == "Shape") {
      const double bottom = top + f.Height(id);
      if (f.BackStyle(id) == kBackOpaque) {
        canvas.SetFillStyle(fill_style::Solid);
        canvas.Line(left, top, left + width, bottom, static_cast<Long>(f.BackColor(id)), LineForm::FilledBox);
      }
      // The back, if any, is already painted; the same rectangle is now drawn as an outlined box,
      // with the pattern in the fill colour inside it.
      canvas.SetFillStyle(e.fillStyle);
      canvas.SetFillColor(static_cast<Long>(f.FillColor(id)));
      canvas.Line(left, top, left + width, bottom, Long{0}, LineForm::Box);
      // Put back so that the fill pattern does not carry over to what is drawn next.
      canvas.SetFillStyle(fill_style::Transparent);
      continue;
    }
    const std::string text = f.Caption(id);
    // A text 355 wide in a cell of 855 moves 250 to the right. One wider than its cell gets a
    // negative shift and sticks out equally on both sides.
    const double shift = f.Alignment(id) == kAlignCenter ? (width - canvas.TextWidth(text)) / 2 : 0.0;
    canvas.SetCurrentX(left + shift);
    canvas.SetCurrentY(top);
    canvas.Print(text, PrintEnd::SameLine);
  }
  return canvas.Snapshot();
}

// Period 0 is the whole, 1 the day and 2 the night. Part 0 is all transmission; the other numbers
// pick building parts, as listed in ada1 and ada2.
Single DistributionPageForm::Energy(int part, Integer period) const {
  return YearResult().Transmission(TypeData, part).Ene(period);
}

std::string DistributionPageForm::ResV(double value) const { return qn7::ResV(Variant(value), Absolute); }

// Called first in both DrawAll methods, since the shares and the chart axis depend on Absolute.
// The type chosen in an open window replaces the TypeData that SelfPrint has just set; without a
// window, or with nothing selected, the caller's type stays.
void DistributionPageForm::FollowTheWindow() {
  // Without the window (a page inside a larger printout) the page shows its shares: the window's
  // Wh/m² choice goes with the window, never on to a later printout or project.
  FormAccess* window = Forms().Find("EnergyDistribution");
  Absolute = window != nullptr && window->HasControl("ABS_CH") && window->Value("ABS_CH") == 1;
  if (window == nullptr) return;
  if (window->HasControl("TypeD")) {
    const int index = window->ListIndex("TypeD");
    // A negative index means that nothing is selected, and it must not reach the result lookups as
    // a type.
    if (index >= 0) TypeData = static_cast<Integer>(index);
  }
}

double DistributionPageForm::OnePerCent(Integer vent) const {
  // A divisor of 1 lets the energies pass unchanged through the same division, so the callers need
  // no separate path for absolute figures.
  if (Absolute) return 1;
  ResultatClass& r = YearResult();
  // The whole is taken from period 0 for every column, so the day and night columns are parts of
  // the full total and do not each add up to 100. For example, transmission 6000, leakage 1000,
  // waste water 1500 and ventilation 1500 give 100 with ventilation counted and 85 without.
  double total = static_cast<double>(Energy(0, 0)) + static_cast<double>(r.OfriVent(TypeData).Ene(0)) +
                 static_cast<double>(r.HeatWaterWaist().Ene(0));
  if (vent == 1) total += static_cast<double>(r.Vent(TypeData).Ene(0));
  return total / 100;
}

// Shows or hides the day and night columns and moves the total. Without day parts the total takes
// the day column's place. The day column itself never moves, so a reused page can switch between
// the layouts in either direction.
void DistributionPageForm::LayOutColumns(bool dayParts, const std::string& headSuffix, int firstCell, int lastCell,
                                         int ventCell, bool vent, double dayPartsTotalLeft) {
  MapFormLayout& f = Form();
  const std::string day = "DagValueL" + headSuffix, night = "NattValueL" + headSuffix, total = "TotValueL" + headSuffix;
  f.SetVisible(day, dayParts);
  f.SetVisible(night, dayParts);
  f.SetLeft(total, dayParts ? dayPartsTotalLeft : f.Left(day));
  for (int i = firstCell; i <= lastCell; ++i) {
    // With ventilation left out its day and night cells stay hidden even in the wide layout. The
    // row's total cell, name and legend box are hidden by DrawAll, not here.
    const bool shown = dayParts && (vent || i != ventCell);
    f.SetVisible(ControlId("Dagvarde", i), shown);
    f.SetVisible(ControlId("Nattvarde", i), shown);
    f.SetLeft(ControlId("Totvarde", i), dayParts ? dayPartsTotalLeft : f.Left(ControlId("Dagvarde", i)));
  }
}

// Writes one table column and the matching chart row from the same shares, so that the two agree,
// and returns the row. GraphValues must already have its size. A share's column 0 means table
// only, as column 0 of the grid holds the row's name.
int DistributionPageForm::FillColumn(const std::string& name, Integer index, Integer mode, Integer vent, int firstCell,
                                     int lastCell, int ventCell, std::span<const PageShareRow> shares) {
  const auto [row, cells] = DistributionColumn(index, mode);
  MapFormLayout& f = Form();
  // Each cell starts as "*", so a cell that no share reaches is not left with the figure of an
  // earlier print.
  for (int i = firstCell; i <= lastCell; ++i) f.SetCaption(ControlId(cells, i), "*");
  const double onePerCent = OnePerCent(vent);
  GraphValues.At(row, 0) = Variant(name);
  // Written as a negated comparison so that a NaN total also ends here. The cells then show "0"
  // and no share is put into the chart row.
  if (!(std::abs(onePerCent) > kDistPageNoTotal)) {
    for (int i = firstCell; i <= lastCell; ++i)
      if (vent == 1 || i != ventCell) f.SetCaption(ControlId(cells, i), "0");
    return row;
  }
  for (const PageShareRow& s : shares) {
    const Variant share = DistributionShareOf(s.energy, onePerCent);
    // The chart takes the unrounded share while the table takes the text from ResV.
    if (s.column != 0) GraphValues.At(row, s.column) = share;
    f.SetCaption(ControlId(cells, s.cell), ResV(share.ToDouble()));
  }
  return row;
}

// ---- The summary page ----------------------------------------------------------------------

PrintEnergyDistrub1::PrintEnergyDistrub1() : DistributionPageForm("PrintEnergyDistrub1", 10095, 5055, DistributionSummaryDesign()) {
  // The two boxes serve as places and sizes for the chart pictures. They overlap in height, the
  // bars ending at 2655 and the pie starting at 2040, and also in width, which is why ChartPicture
  // clears the white background.
  MapFormLayout& f = Form();
  for (const auto& [name, left, top, width, height] :
       {std::tuple{"ChartPic", 5640.0, 120.0, 4335.0, 2535.0}, std::tuple{"ChartPic1", 6120.0, 2040.0, 2655.0, 2415.0}}) {
    f.Add(name, "PictureBox");
    MapFormLayout::Look& look = f.LookOf(name);
    look.left = left;
    look.top = top;
    look.width = width;
    look.height = height;
  }
}

void PrintEnergyDistrub1::SetGraphPart(ChartControl& Objekt, Integer nr, Integer Brush_Style, Integer Brush_Index, Long FillColor) {
  // Starting from the series' present look keeps the fields that are not set below.
  SeriesLook look = Objekt.Look(nr);
  look.brushStyle = Brush_Style;
  look.brushPattern = Brush_Index;
  look.patternColour = 0;
  look.fillColour = FillColor;
  look.edgeColour = 0;
  Objekt.SetLook(nr, look);
}

// Fills the row for one period. The stack runs from waste water in column 1 up to the walls in the
// highest column. Without ventilation the series above it move down one: leakage goes from 3 to 2
// and the walls from 8 to 7. ställgraf must number names and looks in the same way.
void PrintEnergyDistrub1::ada1(const std::string& Namn, Integer Index, Integer Mode, Integer Vent) {
  const bool vent = Vent == 1;
  ResultatClass& r = YearResult();
  const PageShareRow shares[] = {
      {0, vent ? 8 : 7, Energy(6, Index)},
      {1, vent ? 7 : 6, static_cast<double>(Energy(11, Index)) + static_cast<double>(Energy(16, Index))},
      {2, vent ? 6 : 5, Energy(1, Index)},
      {3, vent ? 5 : 4, Energy(24, Index)},
      // All transmission stands in the table; its bar column holds 0 so that the stack counts it once.
      {4, 0, Energy(0, Index)},
      {5, vent ? 3 : 2, r.OfriVent(TypeData).Ene(Index)},
      {7, 1, r.HeatWaterWaist().Ene(Index)},
      {6, 2, r.Vent(TypeData).Ene(Index)},
  };
  // Ventilation is the last entry so that taking the first seven drops it without touching the
  // others.
  const int row = FillColumn(Namn, Index, Mode, Vent, 0, 7, 6, std::span(shares).first(vent ? 8 : 7));
  // FillColumn leaves the chart row empty when there is no total. The empty first value tells
  // this, and the zero below is then not written either.
  if (GraphValues.At(row, 1).IsEmpty()) return;  // nothing divided
  GraphValues.At(row, vent ? 4 : 3) = Variant(0.0);
}

// Runs after the ada1 calls, because it hands the filled GraphValues to the chart. Row 0 gets the
// series names from the table's labels: with ventilation label i goes to column 8 - i, so the
// walls, label 0, stand in column 8.
void PrintEnergyDistrub1::ställgraf(ChartControl& Objekt, Integer Vent, Integer DayP) {
  MapFormLayout& f = Form();
  const bool vent = Vent == 1;
  if (vent) {
    for (int i = 0; i <= 7; ++i) GraphValues.At(0, 8 - i) = Variant(f.Caption(ControlId("Benamning", i)));
  } else {
    // Label 6, ventilation, is skipped: labels 0 to 5 go to columns 7 to 2 and waste water, label
    // 7, to column 1.
    for (int i = 0; i <= 5; ++i) GraphValues.At(0, 7 - i) = Variant(f.Caption(ControlId("Benamning", i)));
    GraphValues.At(0, 1) = Variant(f.Caption(ControlId("Benamning", 7)));
  }
  GraphValues.At(0, 0) = Variant(std::string("+"));
  SetUpDistributionShares(Objekt, GraphValues, DayP, Absolute);
  // With seven series every number above waste water is one lower, so the walls' look goes to
  // series 7.
  const int shift = vent ? 0 : 1;
  SetGraphPart(Objekt, static_cast<Integer>(8 - shift), 1, 11, kDistPageBlue);
  SetGraphPart(Objekt, static_cast<Integer>(7 - shift), 2, vent ? 15 : 11, kDistPageYellow);
  SetGraphPart(Objekt, static_cast<Integer>(6 - shift), 1, 15, kDistPageBrown);
  SetGraphPart(Objekt, static_cast<Integer>(5 - shift), 1, 13, kDistPageGreen);
  SetGraphPart(Objekt, static_cast<Integer>(4 - shift), 1, 13, kDistPageGrey);
  SetGraphPart(Objekt, static_cast<Integer>(3 - shift), 2, 14, kDistPagePink);
  if (vent) SetGraphPart(Objekt, 2, 1, 13, kDistPageRed);
  SetGraphPart(Objekt, 1, 1, 13, kDistPageCyan);
}

// The order matters: the window's choices first, then the size of GraphValues, then the rows, and
// the bar chart last. The captions used as row names must already be translated, which SelfPrint
// sees to.
void PrintEnergyDistrub1::DrawAll(Integer Vent, Integer DayP) {
  // What the energy distribution window shows; no window is opened for it.
  FollowTheWindow();
  const bool vent = Vent == 1;
  ResultatClass& r = YearResult();
  // The pie of the four groups, from the whole day's shares.
  pie_.Resize(1, 5);
  pie_.At(0, 0) = Variant(std::string(" - "));
  const double onePerCent = OnePerCent(Vent);
  if (std::abs(onePerCent) > kDistPageNoTotal) {
    pie_.At(0, 1) = DistributionShareOf(Energy(0, 0), onePerCent);
    // Ventilation not counted keeps its slot with 0, so that the names and colours of the other
    // slices stay in place.
    pie_.At(0, 2) = vent ? DistributionShareOf(r.Vent(TypeData).Ene(0), onePerCent) : Variant(0.0);
    pie_.At(0, 3) = DistributionShareOf(r.OfriVent(TypeData).Ene(0), onePerCent);
    pie_.At(0, 4) = DistributionShareOf(r.HeatWaterWaist().Ene(0), onePerCent);
  }
  const Variant& leak = pie_.At(0, 3);
  // One per cent is 3.6 degrees, and half of the leakage slice is added to the turn: a share of 10
  // gives -180 - 18 = -198. An empty share counts as 0.
  pieStartAngle_ = -180 - 3.6 * (leak.IsEmpty() ? 0.0 : leak.ToDouble()) / 2;
  ChartControl& pie = Chart("Chart2");
  // The chart takes its slice names from a row of their own above the values.
  ChartGrid slices(2, 5);
  MapFormLayout& f = Form();
  // Maps a pie column to the table row that names it: transmission 4, ventilation 6, leakage 5,
  // waste water 7. Column 0 has no label, hence -1, which is never looked up.
  const int nameOf[5] = {-1, 4, 6, 5, 7};
  for (int c = 0; c < 5; ++c) {
    slices.At(0, c) = Variant(c == 0 ? std::string(" - ") : f.Caption(ControlId("Benamning", nameOf[c])));
    if (c > 0) slices.At(1, c) = pie_.At(0, c);
  }
  pie.SetChartType(chart_type::Pie2d);
  pie.SetShowLegend(false);
  pie.SetPieStartAngle(pieStartAngle_);
  pie.SetChartData(slices);
  // The colours follow the same order as the columns and match those the legend boxes show for
  // these four groups.
  const Long sliceColours[5] = {0, kDistPageGrey, kDistPageRed, kDistPagePink, kDistPageCyan};
  for (int c = 1; c <= 4; ++c) {
    SeriesLook look = pie.Look(c);
    look.brushStyle = brush_style::Solid;
    look.fillColour = sliceColours[c];
    look.edgeColour = 0;
    pie.SetLook(c, look);
  }

  // One row of names plus three or one of values, and one column of row names plus eight or seven
  // series. It must come before ada1, which writes by these positions.
  GraphValues.Resize(DayP == 1 ? 4 : 2, vent ? 9 : 8);
  for (const char* name : {"Benamning", "Totvarde", "Shape"}) f.SetVisible(ControlId(name, 6), vent);
  if (DayP == 1) {
    // The index is the period as well as the choice of column: 1 day, 2 night, 0 total.
    ada1(f.Caption("DagValueL"), 1, 0, Vent);
    ada1(f.Caption("NattValueL"), 2, 0, Vent);
    ada1(f.Caption("TotValueL"), 0, 0, Vent);
  } else {
    ada1("Total", 0, 1, Vent);
  }
  LayOutColumns(DayP == 1, "", 0, 7, 6, vent, kDistSummaryDayPartsTotalLeft);
  ställgraf(Chart("Chart"), Vent, DayP);
}

void PrintEnergyDistrub1::SelfPrint(Integer& Vent, Integer& DayP, Integer& TypeDataIn) {
  TypeData = TypeDataIn;
  TranslateForm(Form(), "en");
  // Comes after the translation, since it copies captions into the chart data, and before the page
  // is opened, since it sets Absolute.
  DrawAll(Vent, DayP);
  if (!OpenPrintedPage(kDistributionSummaryTitleText)) return;
  // The panel goes down first; printed later, its white ground could cover the charts.
  DistributionPictureAt(OutScreenPicture(), kDistPagePanelLeftCm, kDistPagePanelTopCm);
  MapFormLayout& f = Form();
  const double perCmX = DistributionTwipsPerCmX();
  const double perCmY = DistributionTwipsPerCmY();
  // The box's place on the form is turned into centimetres and moved to the page. At 567 twips per
  // cm the pie's left edge is 6120 / 567 + 2.8, about 13.6 cm, and its top 2040 / 567 + 5, about
  // 8.6 cm.
  DistributionPictureAt(ChartPicture("Chart2", f.Width("ChartPic1"), f.Height("ChartPic1")), f.Left("ChartPic1") / perCmX + kDistPagePieShiftCm,
              f.Top("ChartPic1") / perCmY + kDistPagePanelTopCm);
  DistributionPictureAt(ChartPicture("Chart", f.Width("ChartPic"), f.Height("ChartPic")), f.Left("ChartPic") / perCmX + kDistPageChartShiftCm,
              f.Top("ChartPic") / perCmY + kDistPagePanelTopCm);
  // The charts are needed no longer once their pictures are printed; the next DrawAll makes new
  // ones.
  ReleaseCharts();
  EndDistributionPage();
}

// ---- The detailed page ---------------------------------------------------------------------

PrintEnergyDistrub2::PrintEnergyDistrub2() : DistributionPageForm("PrintEnergyDistrub2", 10095, 9555, DistributionDetailDesign()) {
  // The chart's place starts at 5760, just right of the strips, which end at 180 + 5535 = 5715.
  MapFormLayout& f = Form();
  f.Add("ChartPic", "PictureBox");
  MapFormLayout::Look& look = f.LookOf("ChartPic");
  look.left = 5760;
  look.top = 0;
  look.width = 4215;
  look.height = 8415;
}

// Fills all 23 rows for one period. Eight shares have a chart column; the rest, such as the single
// compass directions and the sum of all transmission, have 0 and stand in the table alone, since
// their energy is already in the stack through the group totals. Series numbers do not shift here:
// without ventilation column 2 is left empty.
void PrintEnergyDistrub2::ada2(const std::string& Namn, Integer Index, Integer Mode, Integer Vent) {
  ResultatClass& r = YearResult();
  // Widens to double, which the braces of the share list below need no further cast for.
  const auto t = [&](int part) { return static_cast<double>(Energy(part, Index)); };
  const PageShareRow shares[] = {
      {13, 8, t(6)},  {14, 0, t(2)},  {15, 0, t(3)},  {16, 0, t(4)},  {17, 0, t(5)},  {12, 7, t(11)},
      {18, 0, t(7)},  {19, 0, t(8)},  {20, 0, t(9)},  {21, 0, t(10)}, {23, 6, t(16)}, {24, 0, t(12)},
      {25, 0, t(13)}, {26, 0, t(14)}, {27, 0, t(15)}, {11, 5, t(1)},  {22, 0, t(22)}, {28, 0, t(23)},
      {10, 4, t(24)}, {9, 0, t(0)},   {8, 3, r.OfriVent(TypeData).Ene(Index)},
      {6, 1, r.HeatWaterWaist().Ene(Index)}, {7, 2, r.Vent(TypeData).Ene(Index)},
  };
  // Ventilation not counted stays out of the stack and the table, so that the bar ends at 100 %.
  FillColumn(Namn, Index, Mode, Vent, 6, 28, 7, std::span(shares).first(Vent == 1 ? 23 : 22));
}

// The series numbers are the same with and without ventilation, so Vent is not used. Headings ub1
// name walls, windows, doors and roof, and row labels name the others.
void PrintEnergyDistrub2::ställgraf(ChartControl& Objekt, Integer /*Vent*/, Integer DayP) {
  MapFormLayout& f = Form();
  GraphValues.At(0, 8) = Variant(f.Caption(ControlId("ub1", 0)));
  GraphValues.At(0, 7) = Variant(f.Caption(ControlId("ub1", 1)));
  GraphValues.At(0, 6) = Variant(f.Caption(ControlId("ub1", 2)));
  GraphValues.At(0, 5) = Variant(f.Caption(ControlId("Benamning", 11)));
  GraphValues.At(0, 4) = Variant(f.Caption(ControlId("ub1", 3)));
  GraphValues.At(0, 3) = Variant(f.Caption(ControlId("Benamning", 8)));
  GraphValues.At(0, 2) = Variant(f.Caption(ControlId("Benamning", 7)));
  GraphValues.At(0, 1) = Variant(f.Caption(ControlId("Benamning", 6)));
  GraphValues.At(0, 0) = Variant(std::string("+"));
  SetUpDistributionShares(Objekt, GraphValues, DayP, Absolute);
  struct Brush {
    int series, style, pattern;
    Long patternColour, fill;
  };
  // Each entry belongs to the series of the same number in ada2's columns; a column moved there
  // must be moved here as well.
  constexpr Brush brushes[] = {{8, 2, 11, 0, kDistPageBlue},   {7, 2, 15, 0, kDistPageYellow},          {6, 2, 12, 0, kDistPageOrange},
                               {5, 1, 12, 0, kDistPageBrown},  {4, 1, 13, 0, kDistPageGreen},           {3, 2, 14, kDistPageDarkRed, kDistPagePink},
                               {2, 1, 13, 0, kDistPageRed},    {1, 1, 11, 0, kDistPageCyan}};
  for (const Brush& b : brushes) {
    SeriesLook look = Objekt.Look(b.series);
    look.brushStyle = b.style;
    look.brushPattern = b.pattern;
    look.patternColour = b.patternColour;
    look.fillColour = b.fill;
    look.edgeColour = 0;
    Objekt.SetLook(b.series, look);
  }
}

void PrintEnergyDistrub2::DrawAll(Integer Vent, Integer DayP) {
  FollowTheWindow();
  MapFormLayout& f = Form();
  // Always nine columns, a name and eight series, as ventilation keeps its column even when it is
  // not counted.
  GraphValues.Resize(DayP == 1 ? 4 : 2, 9);
  const bool vent = Vent == 1;
  if (DayP == 1) {
    ada2(f.Caption("DagValueL2"), 1, 0, Vent);
    ada2(f.Caption("NattValueL2"), 2, 0, Vent);
    ada2(f.Caption("TotValueL2"), 0, 0, Vent);
  } else {
    ada2("Total", 0, 1, Vent);
  }
  LayOutColumns(DayP == 1, "2", 6, 28, 7, vent, kDistDetailDayPartsTotalLeft);
  const double lineEnd = DayP == 1 ? kDistributionDetailLineEnd : kDistDetailShortLineEnd;
  // The width is worked out from each line's own left end, so all end at the same x: in the short
  // layout Line1 becomes 3840 - 480 = 3360.
  for (const DistributionDetailLine& l : kDistributionDetailLines) f.SetWidth(l.name, lineEnd - f.Left(l.name));
  for (int s = 0; s < 4; ++s) f.SetWidth(ControlId("Shape1", s), DayP == 1 ? kDistDetailStripWidth : kDistDetailShortStripWidth);
  // The ventilation row shows only while ventilation counts, in both layouts.
  for (const char* name : {"Benamning", "Totvarde", "Shape"}) f.SetVisible(ControlId(name, 7), vent);
  f.SetVisible(ControlId("Shape1", 2), vent);
  ställgraf(Chart("Chart"), Vent, DayP);
}

// Shared by both ways of printing this page. It expects a finished DrawAll and an opened page, and
// it releases the charts, so a second call would print a chart without data.
void PrintEnergyDistrub2::PrintPanelAndChart() {
  DistributionPictureAt(OutScreenPicture(), kDistPagePanelLeftCm, kDistPagePanelTopCm);
  MapFormLayout& f = Form();
  const double x = f.Left("ChartPic") / DistributionTwipsPerCmX() + kDistPageChartShiftCm;
  const double y = f.Top("ChartPic") / DistributionTwipsPerCmY() + kDistPagePanelTopCm;
  DistributionPictureAt(ChartPicture("Chart", f.Width("ChartPic"), f.Height("ChartPic")), x, y);
  ReleaseCharts();
}

void PrintEnergyDistrub2::SelfPrint(Integer& Vent, Integer& DayP, Integer& TypeDataIn) {
  TypeData = TypeDataIn;
  TranslateForm(Form(), "en");
  DrawAll(Vent, DayP);
  if (!OpenPrintedPage(kDistributionDetailTitleText)) return;
  PrintPanelAndChart();
  EndDistributionPage();
}

// For a page inside a larger printout: the caller prints the frame before and ends the page after.
// TypeData is not set here, so it keeps its last value unless an open window gives another.
void PrintEnergyDistrub2::printall(Integer Vent, Integer DayP) {
  TranslateForm(Form(), "en");
  DrawAll(Vent, DayP);
  PrintPanelAndChart();
}

PrintEnergyDistrub1& EnergyDistributionSummaryPage() {
  // Kept for the run; never destroyed, so that a chart of the window toolkit is never deleted
  // after the toolkit.
  static auto* page = new PrintEnergyDistrub1;
  // The same page object serves every print, so captions, places and visibility carry over from
  // the last one; DrawAll sets anew those that depend on ventilation and day parts.
  return *page;
}

PrintEnergyDistrub2& EnergyDistributionDetailPage() {
  // Made on first use and kept in the same way as the summary page, for both the print job and the
  // window's link.
  static auto* page = new PrintEnergyDistrub2;
  return *page;
}

void InstallEnergyDistributionPages() {
  // The print job's energy distribution sheet: the detailed page in its frame, ventilation
  // counted, the total column alone; the job ends the page.
  SheetPrintout& sheet = sheetPrintouts()[kEnergyDistributionSheet];
  // The sheet counts as one page whatever the argument.
  sheet.pageCount = [](Integer) { return 1.0; };
  sheet.print = [](Integer, Integer) {
    PrintBlankett(CaptionByLanguage(kEnergyDistributionSheetTitle, "Energy distribution"), 1, std::string(), false);
    EnergyDistributionDetailPage().printall(1, 0);
  };
  EnergyDistributionPrintLinks& links = energyDistributionPrintLinks();
  // The links call SelfPrint, which opens and ends its own page, while the sheet above uses
  // printall inside the job's page.
  links.PrintEnergyDistrub1 = [](Integer& vent, Integer& dayParts, Integer& typeData) {
    EnergyDistributionSummaryPage().SelfPrint(vent, dayParts, typeData);
  };
  links.PrintEnergyDistrub2 = [](Integer& vent, Integer& dayParts, Integer& typeData) {
    EnergyDistributionDetailPage().SelfPrint(vent, dayParts, typeData);
  };
}

}  // namespace qn7
