/*
 * Lays out the life-cycle economy page from figures that are already worked out, and forms the
 * differences between the reference and the present object. PrintLifeCycleEconomy prepares the
 * printer, draws the page frame and then has ObjectBlock and ResultBlock each record a picture,
 * which Paint places at a fixed height. Inside a block all positions are twips from its own top
 * left corner, so a block can move on the page without changing its drawing. SubString supplies
 * the differences as texts, from operands that may be numbers or texts as shown in a window. Bands
 * are drawn before texts, since a filled box drawn later would cover them.
 */
#include "printing/life_cycle_print.h"

#include <string>

#include "platform/canvas.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/economy_defaults.h"

namespace qn7 {

namespace life_cycle_print_detail {

// 1440 twips to the inch and 2.54 cm to the inch make about 567 twips per cm.
constexpr double kTwipsPerCm = 1440.0 / 2.54;
constexpr double kBlockWidth = 9975, kObjectHeight = 3975, kResultHeight = 4695;
constexpr double kBlockLeftCm = 2.0, kTopCm = 6.0, kMiddleCm = 13.0, kBottomCm = 20.0;
constexpr double kRow = 360;  // 0.635 cm
// The row bands stop here, short of the comments box, which begins at about 7313 twips, and of the
// payback box at 7440.
constexpr double kTableRight = 7200;
// Columns: the row titles, then energy, price and change centred, the cost right-aligned.
constexpr double kTitleX = 120, kEnergyCentre = 1560, kEnergyUnitX = 2100, kPriceCentre = 2820;
// The cost bands and rules run from kCostLeft to kCostRight + 60, exactly where the unit begins,
// so the figure lies on the colour and its unit beside it.
constexpr double kPriceUnitX = 3300, kCostLeft = 4020, kCostRight = 5040, kCostUnitX = 5100;
constexpr double kChangeCentre = 6420, kChangeUnitX = 6900;
constexpr double kFirstRow = 840;
// The interest and the period beside the totals, right of the cost column: the totals' titles
// left of that column reach far enough left to stand on anything before it.
constexpr double kTermsX = 5820, kTermsValueRight = kChangeUnitX - 60;
// The comments box, twips of the block: 12.9 to 17.4 cm across, 0.6 to 6.6 cm down.
constexpr double kCommentLeft = 12.9 * kTwipsPerCm, kCommentRight = 17.4 * kTwipsPerCm;
constexpr double kCommentTop = 0.6 * kTwipsPerCm, kCommentBottom = 6.6 * kTwipsPerCm;
constexpr double kFontPoints = 8.25, kTitlePoints = 12;
// Texts of our own: the language files' 41 reads "Resultat till fil", 736 is the word "year".
constexpr Integer kResultRowText = 9740;
constexpr Integer kPaybackText = 9736;

std::string Text(Integer n) { return popt().Language().Strings(n); }
std::string PerYear() { return Text(-5) + "/" + Text(711); }
std::string PerKWh() { return Text(-5) + "/kWh"; }
std::string Money() { return Text(-5); }
std::string Years() { return Text(-4); }
std::string Two(Single v) { return Format(v, "0.00"); }

// One block's picture: texts in twips, regular or bold, aligned on a point.
class Block {
 public:
  // Sets the regular size once; Title puts it back after use, so the other texts can rely on it.
  explicit Block(double height) : canvas_(kBlockWidth, height) { canvas_.SetFontSize(kFontPoints); }
  void Left(double x, double y, const std::string& text, bool bold = false) { Put(x, y, text, bold); }
  void Right(double right, double y, const std::string& text, bool bold = false) {
    // Bold has to be set before measuring: bold letters have widths of their own, and a width
    // taken in regular type would put the text off its right edge. Centre does the same.
    canvas_.SetFontBold(bold);
    Put(right - canvas_.TextWidth(text), y, text, bold);
  }
  void Centre(double centre, double y, const std::string& text, bool bold = false) {
    canvas_.SetFontBold(bold);
    Put(centre - canvas_.TextWidth(text) / 2, y, text, bold);
  }
  void Title(double x, double y, const std::string& text) {
    canvas_.SetFontSize(kTitlePoints);
    Put(x, y, text, true);
    canvas_.SetFontSize(kFontPoints);
  }
  void Rule(double x1, double y, double x2) { canvas_.Line(x1, y, x2, y, kColourBlack); }
  void Band(double x1, double y1, double x2, double y2, Long colour) {
    canvas_.Line(x1, y1, x2, y2, colour, LineForm::FilledBox);
  }
  void Frame(double x1, double y1, double x2, double y2) { canvas_.Line(x1, y1, x2, y2, kColourBlack, LineForm::Box); }
  Picture Done() { return canvas_.Snapshot(); }

 private:
  // Places a text by its top left corner and leaves the font regular, so boldness does not carry
  // over to the next text.
  void Put(double x, double y, const std::string& text, bool bold) {
    canvas_.SetFontBold(bold);
    canvas_.SetCurrentX(x);
    canvas_.SetCurrentY(y);
    canvas_.Print(text, PrintEnd::SameLine);
    canvas_.SetFontBold(false);
  }
  RecordingCanvas canvas_;
};

// A title with its value and unit on the row below.
void Term(Block& b, double y, const std::string& title, const std::string& value, const std::string& unit) {
  // Takes two rows: the bold title, then the value ending at 6840 twips with its unit starting 60
  // further right.
  b.Left(kTermsX, y, title, true);
  b.Right(kTermsValueRight, y + kRow, value);
  b.Left(kTermsValueRight + 60, y + kRow, unit, true);
}

// Fill colours of the three energy rows and of the cost column.
struct Bands {
  Long heat, electricity, cooling, cost;
};
Bands BandColours(bool colour) {
  // Without colour the bands are still drawn, but white, so the blocks need no second way of
  // drawing.
  if (!colour) return {kColourWhite, kColourWhite, kColourWhite, kColourWhite};
  return {kLifeCycleHeatBand, kLifeCycleElectricityBand, kLifeCycleCoolingBand, kLifeCycleCostBand};
}

// The row bands and the cost column's two bands, behind everything else.
void DrawBands(Block& b, const Bands& bands, bool cooling, double totalsTop, double totalsBottom) {
  // Bands begin 45 twips above their row's text and are one row high, so they meet without a gap:
  // heat covers 795 to 1155, electricity 1155 to 1515.
  b.Band(0, kFirstRow - 45, kTableRight, kFirstRow + kRow - 45, bands.heat);
  b.Band(0, kFirstRow + kRow - 45, kTableRight, kFirstRow + 2 * kRow - 45, bands.electricity);
  if (cooling) b.Band(0, kFirstRow + 2 * kRow - 45, kTableRight, kFirstRow + 3 * kRow - 45, bands.cooling);
  // Drawn after the row bands, so the cost colour wins where they cross. It spans four rows, the
  // fourth being maintenance, which has no band across the table.
  b.Band(kCostLeft, kFirstRow - 45, kCostRight + 60, kFirstRow + 4 * kRow - 45, bands.cost);
  b.Band(kCostLeft, totalsTop - 45, kCostRight + 60, totalsBottom, bands.cost);
}

// Draws one object, present or reference, from finished texts; nothing is calculated here. The
// energy rows come first, then maintenance, then the totals with interest and period beside them.
Picture ObjectBlock(const std::string& title, const LifeCycleObjectTexts& t, bool cooling, const Bands& bands) {
  Block b(kObjectHeight);
  // 840 + 4 * 360 + 90 = 2370 twips: below the three energy rows and maintenance, with 90 more for
  // the rule drawn 60 above the totals.
  const double totals = kFirstRow + 4 * kRow + 90;
  DrawBands(b, bands, cooling, totals, totals + 4 * kRow);
  b.Rule(0, 0, kBlockWidth);
  b.Title(kTitleX, 90, title);
  b.Centre(kPriceCentre, 480, Text(717), true);
  b.Right(kCostRight, 480, Text(716), true);
  b.Centre(kChangeCentre, 330, Text(786), true);
  const Integer titles[3] = {722, 715, 713};
  for (int i = 0; i <= 2; ++i) {
    // Without cooling its row stays blank rather than closing up, so maintenance and the totals
    // stand at the same height in both objects and can be compared across the page.
    if (i == 2 && !cooling) continue;
    const double y = kFirstRow + kRow * i;
    b.Left(kTitleX, y, Text(titles[i]), true);
    b.Centre(kEnergyCentre, y, t.energy[i]);
    b.Left(kEnergyUnitX, y, "MWh", true);
    b.Centre(kPriceCentre, y, t.price[i]);
    b.Left(kPriceUnitX, y, PerKWh(), true);
    b.Right(kCostRight, y, t.cost[i]);
    b.Left(kCostUnitX, y, PerYear(), true);
    b.Centre(kChangeCentre, y, t.change[i]);
    b.Left(kChangeUnitX, y, "%", true);
  }
  const double maintenance = kFirstRow + 3 * kRow;
  b.Right(kCostLeft - 60, maintenance, Text(712), true);
  b.Right(kCostRight, maintenance, t.maintenance);
  b.Left(kCostUnitX, maintenance, PerYear(), true);
  // The fourth change belongs to maintenance; energy, price and cost have three entries only.
  b.Centre(kChangeCentre, maintenance, t.change[3]);
  b.Left(kChangeUnitX, maintenance, "%", true);
  b.Rule(kCostLeft, totals - 60, kCostRight + 60);
  Term(b, totals, Text(770), t.rate, "%");
  // Two rows further down, since the interest above takes a title row and a value row.
  Term(b, totals + 2 * kRow, Text(719), t.period, Years());
  const struct {
    Integer text;
    // Points into t, which outlives this table.
    const std::string* value;
    std::string unit;
  } rows[4] = {{766, &t.running, PerYear()}, {710, &t.present, Money()}, {721, &t.investment, Money()},
               {707, &t.total, Money()}};
  for (int k = 0; k < 4; ++k) {
    // The last row is a sum and moves 90 twips down to make room for the rule above it: 2370 + 3 *
    // 360 + 90 = 3540, with the rule at 3480.
    const double y = totals + kRow * k + (k == 3 ? 90 : 0);
    if (k == 3) b.Rule(kCostLeft, y - 60, kCostRight + 60);
    b.Right(kCostLeft - 60, y, Text(rows[k].text), true);
    b.Right(kCostRight, y, *rows[k].value);
    b.Left(kCostUnitX, y, rows[k].unit, true);
  }
  // The comments: only a comment of the user's own, not the default a new project got in either
  // language ("Kalkyl" of a project made in Swedish, printed in English).
  if (!t.comment.empty() && !IsDefaultEconomyComment(t.comment)) {
    b.Frame(kCommentLeft, kCommentTop, kCommentRight, kCommentBottom);
    // The heading is placed 120 twips above the top line of the frame, the comment itself 240
    // below that line.
    b.Left(kCommentLeft + 120, kCommentTop - 120, Text(787), true);
    b.Left(kCommentLeft + 120, kCommentTop + 240, t.comment);
  }
  return b.Done();
}

// Shows reference minus present, so a positive figure means that the reference is higher. Energy,
// price, cost and change come from the reference record and are set against the present object's
// texts. The investment difference, the result and the payback time are printed as they were
// handed in, not calculated again.
Picture ResultBlock(const LifeCyclePrintInput& in, const Bands& bands) {
  const RefKalkylRecord& r = in.reference;
  const LifeCycleObjectTexts& p = in.present;
  Block b(kResultHeight);
  // The headings need 120 twips more than in an object block, so the rows start at 960 and the
  // totals at 960 + 1440 + 90 = 2490.
  const double first = kFirstRow + 120;
  const double totals = first + 4 * kRow + 90;
  // The bands sit one header lower than in an object block.
  b.Band(0, first - 45, kTableRight, first + kRow - 45, bands.heat);
  b.Band(0, first + kRow - 45, kTableRight, first + 2 * kRow - 45, bands.electricity);
  if (in.resultCooling) b.Band(0, first + 2 * kRow - 45, kTableRight, first + 3 * kRow - 45, bands.cooling);
  b.Band(kCostLeft, first - 45, kCostRight + 60, first + 4 * kRow - 45, bands.cost);
  b.Band(kCostLeft, totals - 45, kCostRight + 60, totals + 4 * kRow, bands.cost);
  b.Title(kTitleX, 60, Text(741));
  b.Left(kTitleX + 2400, 90, Text(785), true);
  b.Rule(0, 480, kBlockWidth);
  b.Centre(kPriceCentre, 600, Text(779), true);
  // Left on the cost column: right-aligned, its long title met the price column's.
  b.Left(kCostLeft, 600, Text(782), true);
  b.Centre(kChangeCentre, 600, Text(780), true);
  const Integer titles[3] = {722, 715, 713};
  const Single energies[3] = {r.värmemängd, r.elmängd, r.kylmängd};
  for (int i = 0; i <= 2; ++i) {
    // Follows the result's own cooling flag, which is independent of the flags of the two objects.
    if (i == 2 && !in.resultCooling) continue;
    const double y = first + kRow * i;
    b.Left(kTitleX, y, Text(titles[i]), true);
    b.Centre(kEnergyCentre, y, SubString(energies[i], p.energy[i], 2));
    b.Left(kEnergyUnitX, y, "MWh", true);
    b.Centre(kPriceCentre, y, SubString(r.pris.at(i), p.price[i], 2));
    b.Left(kPriceUnitX, y, PerKWh(), true);
    b.Right(kCostRight, y, SubString(r.Kost.at(i), p.cost[i], 2));
    b.Left(kCostUnitX, y, PerYear(), true);
    b.Centre(kChangeCentre, y, SubString(r.ökning.at(i), p.change[i], 2));
    b.Left(kChangeUnitX, y, "%", true);
  }
  const double maintenance = first + 3 * kRow;
  b.Left(kTitleX, maintenance, Text(712), true);
  b.Right(kCostRight, maintenance, SubString(r.Underhåll, p.maintenance, 2));
  b.Left(kCostUnitX, maintenance, PerYear(), true);
  b.Centre(kChangeCentre, maintenance, SubString(r.ökning.at(3), p.change[3], 2));
  b.Left(kChangeUnitX, maintenance, "%", true);
  b.Rule(kCostLeft, totals - 60, kCostRight + 60);
  Term(b, totals, Text(777), SubString(r.Ränta, p.rate, 2), "%");
  Term(b, totals + 2 * kRow, Text(778), SubString(r.Period, p.period, 2), Years());
  const struct {
    Integer text;
    std::string value;
  } rows[4] = {{784, SubString(in.referenceRunning, p.running, 2)},
               {783, SubString(in.referencePresent, p.present, 2)},
               {781, in.investmentDifference},
               {kResultRowText, in.result}};
  for (int k = 0; k < 4; ++k) {
    const double y = totals + kRow * k + (k == 3 ? 90 : 0);
    if (k == 3) b.Rule(kCostLeft, y - 60, kCostRight + 60);
    b.Right(kCostLeft - 60, y, Text(rows[k].text), true);
    b.Right(kCostRight, y, rows[k].value);
    b.Left(kCostUnitX, y, Money(), true);
  }
  // The payback box at the right.
  const double boxLeft = 7440, boxRight = 9840, boxTop = first, boxBottom = first + 3 * kRow;
  b.Frame(boxLeft, boxTop, boxRight, boxBottom);
  const double centre = (boxLeft + boxRight) / 2;
  b.Centre(centre, boxTop + 240, Text(kPaybackText), true);
  b.Centre(centre, boxTop + 240 + kRow, in.payback + " " + Years());
  b.Left(kTitleX, kResultHeight - 360, Text(776), true);
  return b.Done();
}

// A block at its natural size; preview slot 1, as every block of this page.
void Paint(const Picture& block, double yCm) {
  double width = 0, height = 0;
  PrintPictureBox(block, kBlockLeftCm, yCm, 1, width, height);
}

}  // namespace life_cycle_print_detail

std::string SubString(const Variant& first, const Variant& second, int decimals) {
  // Formatting a known number reveals the system's decimal sign: the second character of "1.1" or
  // "1,1".
  const std::string one = Format(1.1, "0.0");
  const std::string sign = one.size() > 1 ? one.substr(1, 1) : std::string(".");
  // Only the first operand is tested for being numeric. A first text such as "-" counts as 0, so
  // with "3" as second operand the result is "-3".
  const auto value = [](const Variant& v, bool isFirst) {
    if (!v.IsString()) return v.ToDouble();
    const std::string text = v.ToString();
    if (isFirst && !IsNumeric(text)) return 0.0;
    return NumValue(std::string_view(text)).ToDouble();
  };
  // An Integer or Long shows no decimals whatever `decimals` says. A text is judged by whether it
  // holds the decimal sign, not by how many digits follow it, so "1.5" also counts as `decimals`.
  const auto decimalsOf = [&sign, decimals](const Variant& v) {
    const VbVarType type = v.Type();
    if (type == VbVarType::Integer || type == VbVarType::Long) return 0;
    if (type == VbVarType::String) return v.ToString().find(sign) != std::string::npos ? decimals : 0;
    return decimals;
  };
  // The finer operand decides: "12.50" minus "3" with 2 decimals gives "9.50", while "12" minus
  // "3" gives "9".
  const int shown = std::max(decimalsOf(first), decimalsOf(second));
  // The limit is on the count actually used, so two whole numbers still give a result when
  // `decimals` is 7.
  if (shown > 6 || shown < 0) return {};
  const std::string pattern = shown == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(shown), '0');
  return Format(value(first, true) - value(second, false), pattern);
}

// Without comparison the present object takes the top place and the job ends there. With it the
// reference takes that place, the present object moves to the middle and the result comes last.
void PrintLifeCycleEconomy(const LifeCyclePrintInput& in) {
  using namespace life_cycle_print_detail;
  const bool preview = popt().prints().preview;
  // Comes before anything is drawn, so a refused preparation leaves no job to end. A preview needs
  // neither this nor EndDoc.
  if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
  PrintBlankett(Text(740), 1, std::string(), false);
  const Bands bands = BandColours(in.colour);
  const Picture present = ObjectBlock(Text(705), in.present, in.presentCooling, bands);
  if (!in.compare) {
    Paint(present, kTopCm);
    // This early way out has to end the job itself, as the end of the method does for a
    // comparison.
    if (!preview) CurrentPrinter().EndDoc();
    return;
  }
  Paint(present, kMiddleCm);
  // Puts the reference into the same texts as the present object so that ObjectBlock can draw
  // both. Energy, price, change, maintenance, investment, interest and period are formatted from
  // the record with two decimals; costs and totals are taken over as shown in the window.
  LifeCycleObjectTexts reference;
  const RefKalkylRecord& r = in.reference;
  const Single energies[3] = {r.värmemängd, r.elmängd, r.kylmängd};
  for (int i = 0; i <= 2; ++i) {
    reference.energy[i] = Two(energies[i]);
    reference.price[i] = Two(r.pris.at(i));
    reference.cost[i] = in.referenceCost[i];
  }
  // Runs to 3, one further than the loop above, because maintenance has a change too.
  for (int i = 0; i <= 3; ++i) reference.change[i] = Two(r.ökning.at(i));
  reference.maintenance = Two(r.Underhåll);
  reference.investment = Two(r.Investering);
  reference.rate = Two(r.Ränta);
  reference.period = Two(r.Period);
  reference.running = in.referenceRunning;
  reference.present = in.referencePresent;
  reference.total = in.referenceTotal;
  reference.comment = in.referenceComment;
  Paint(ObjectBlock(Text(728), reference, in.referenceCooling, bands), kTopCm);
  Paint(ResultBlock(in, bands), kBottomCm);
  if (!preview) CurrentPrinter().EndDoc();
}

}  // namespace qn7
