/*
 * Prints the air-handling status for a chosen part of the week, part of the day and temperature.
 * PrintClimateStatus settles the choice in `sel`, finds the class and its weight, and hands them
 * to ShowData_Print::SetData. SetData stores texts by label name together with the heights of the
 * bars and ends in Draw, which paints the pictures from that stored state. Only after SetData do
 * the snapshots hold anything to print. The system number decides which of the pictures go on the
 * page.
 */
#include "printing/climate_status_print.h"

#include <algorithm>
#include <exception>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/collector_print_page.h"
#include "results/output/result_output_links.h"
#include "results/status/status_pictures.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"

namespace qn7 {

namespace {

constexpr Long kStatusPrintDarkGrey = 0x404040;
// Colours have red in the lowest byte, so 0x0000FF is red and 0xFF0000 blue.
constexpr Long kStatusPrintRed = 0x0000FF;
constexpr Long kStatusPrintBlue = 0xFF0000;
constexpr Long kStatusPrintLightGrey = 0xE0E0E0;
// The bar frames of the print form (Shape4(0) is the one the bars are scaled in).
constexpr double kStatusPrintFrameTop = 9480;
constexpr double kStatusPrintFrameHeight = 1095;
constexpr double kStatusPrintColumnLefts[6] = {2280, 3120, 3960, 4800, 5640, 6480};
constexpr double kStatusPrintValueLefts[6] = {2040, 3000, 3840, 4680, 5520, 6360};

std::string StatusPrintKey(const std::string& key) { return StdLang().S_FirstLarge(key, "ShowData"); }

// Builds the key under which Write stores a text and Caption finds it: "Temp_" with 3 gives
// "Temp_(3)", and a negative index gives the bare name.
std::string StatusPrintId(const std::string& name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

struct StatusPrintLabel {
  const char* name;
  int index;
  double left, top, width;
  int align;  // 0 left, 1 right, 2 centre
};

// Every label of HOLDER that SetData fills, at its design place (all 255 high but the headings).
constexpr StatusPrintLabel kStatusPrintLabels[] = {
    {"Temp_", 0, 360, 3360, 975, 2},    {"Temp_", 1, 1800, 3600, 975, 2},   {"Temp_", 2, 2880, 3600, 975, 2},
    {"Temp_", 3, 3600, 3240, 975, 2},   {"Temp_", 4, 4680, 3240, 975, 2},   {"Temp_", 5, 4680, 1080, 975, 2},
    {"Temp_", 6, 3120, 960, 975, 2},    {"Temp_", 7, 1680, 960, 975, 2},    {"Temp_", 8, 360, 1080, 975, 2},
    {"Label3", 0, 360, 10680, 1695, 1}, {"Label3", 1, 360, 11040, 1695, 1},
    {"EfficencyValue", 2, 0, 11400, 3735, 1}, {"EfficencyValue", 3, 0, 11760, 3735, 1},
};

// Where the no-air-treatment picture lies on HOLDER (it prints 1.5 cm below it, 567 twips a cm):
// a label under it would be text that no reader sees, covered in white.
constexpr double kStatusNoAirTop = 1.5 * 567, kStatusNoAirWidth = 4575, kStatusNoAirHeight = 3015;

// Only a label that lies wholly inside counts. Temp_(3) does, as 3600 + 975 = 4575 just meets the
// width and its rows 3240 to 3495 lie between 850.5 and 3865.5. Temp_(4) ends at 5655 and is still
// printed.
bool UnderTheNoAirPicture(const StatusPrintLabel& l) {
  return l.left + l.width <= kStatusNoAirWidth && l.top >= kStatusNoAirTop &&
         l.top + 255 <= kStatusNoAirTop + kStatusNoAirHeight;
}

constexpr const char* kStatusPrintValueNames[6] = {"AirflowValue", "EfficencyValue", "HeatingValue",
                                                   "RadiatorValue", "CoolingValue", "CoolingCoilValue"};

// Measures with the canvas's current font, so the font has to be set before the call. A text wider
// than its box is not cut: it runs out to the right, to the left or on both sides, depending on
// `align`.
void StatusPrintText(Canvas& c, const std::string& text, double left, double top, double width, int align) {
  const double w = c.TextWidth(text);
  double x = left;
  if (align == 1) x = left + width - w;
  if (align == 2) x = left + (width - w) / 2;
  c.SetCurrentX(x);
  c.SetCurrentY(top);
  c.Print(text);
}

// Records the symbol on a canvas of exactly its size, so DrawStatusSymbol can draw from 0,0
// without knowing where the symbol will lie.
void StatusPrintSymbol(Canvas& on, double x, double y, double w, double h, int kind) {
  RecordingCanvas symbol(w, h);
  DrawStatusSymbol(symbol, kind);
  on.PaintPicture(symbol.Snapshot(), x, y, w, h);
}

}  // namespace

// The no-air canvas takes the constants that UnderTheNoAirPicture tests with, so a new size
// changes the picture and the choice of hidden labels together.
ShowData_Print::ShowData_Print()
    : holder_(kStatusHolderWidth, kStatusHolderHeight),
      noAir_(kStatusNoAirWidth, kStatusNoAirHeight),
      unit_(1960, 1370),
      frames_{RecordingCanvas(4000, 2175), RecordingCanvas(4000, 2175), RecordingCanvas(4000, 2175),
              RecordingCanvas(4000, 2175)} {}

// An unknown label gives an empty text and adds no entry. Draw relies on this for duct losses that
// were not written. The static string is there because a reference is returned and must outlive
// the call.
const std::string& ShowData_Print::Caption(const std::string& name, int index) const {
  static const std::string none;
  const auto it = captions_.find(StatusPrintId(name, index));
  return it == captions_.end() ? none : it->second;
}

void ShowData_Print::Write(const std::string& name, int index, const std::string& text) {
  captions_[StatusPrintId(name, index)] = text;
}

void ShowData_Print::SetData(Integer wk, Integer p, Integer k, Single w) {
  // The loss lines are written only for the kinds that are on, so a line from an earlier call
  // would stay if the texts were not cleared first.
  captions_.clear();
  supplyLosses_ = SupplyDuctLosses{};
  const Integer system = Bv().Bv_Systemval[1];
  noAirVisible_ = system == 4 || system == 5;
  const BlInput& bl = Bl();
  // The week text is stored in either case; this flag only decides whether Draw prints it.
  weekInfoVisible_ = bl.HVACDAY == 1 || bl.Bl_TwoZone == 1 || bl.Bl_HotWaterWeekSplit == 1;
  Write("Week_Info", -1, StatusPrintKey(wk == 1 ? "workday" : "weekend"));
  Write("DayType_Info", -1, StatusPrintKey(p == 1 ? "daytime" : "nighttime"));
  // The word is looked up in the language texts and the unit added unchanged. Draw parts them
  // again at " [", so a unit has to begin that way.
  const char* columns[6][2] = {{"Airflow", " [l/s,m²]"},       {"Efficency", " [%]"},      {"Heating battery", " [kW]"},
                               {"Radiators", " [kW]"},         {"Cooling battery", " [kW]"}, {"Cooling coil", " [kW]"}};
  for (int i = 0; i < 6; ++i) Write("Label2", i, StatusPrintKey(columns[i][0]) + columns[i][1]);
  Write("Label3", 0, StatusPrintKey("Actual value"));
  Write("Label3", 1, StatusPrintKey("Portion of max") + " [%]");

  // Classes from -99 to 99 go on to the calculation. Outside that range the value labels all read
  // "no data", the bars get no height, and the pictures are still drawn.
  if (k <= -100 || k >= 100) {
    const std::string none = StatusPrintKey("no data");
    for (const char* name : kStatusPrintValueNames)
      for (int i = 0; i < 2; ++i) Write(name, i, none);
    Write("EfficencyValue", 2, none);
    Write("EfficencyValue", 3, none);
    for (int i = 0; i < 9; ++i) Write("Temp_", i, none);
    for (int b = 0; b < 6; ++b) {
      barHeight_[static_cast<std::size_t>(b)] = 0;
      barTop_[static_cast<std::size_t>(b)] = kStatusPrintFrameTop - kStatusPrintFrameHeight;
    }
    Draw();
    return;
  }
  const AirHandlingStatus s = AirHandlingStatusAt(wk, p, k, w);
  showAirFlow_ = s.airFlow;
  for (int i = 0; i < 9; ++i) Write("Temp_", i, Format(s.temps[static_cast<std::size_t>(i)], "0.0") + " °C");
  Write("AirflowValue", 0, Format(s.airFlow, "0.0") + " l/s,m²");
  // The percent sign in the format multiplies by 100, so the efficiency and the shares are
  // fractions: 0.734 prints as 73.4 %.
  Write("EfficencyValue", 0, Format(s.efficiency, "0.0 %"));
  Write("EfficencyValue", 2, StatusPrintKey("recovered heating") + " " + Format(s.recoveredHeat, "0.0") + " kW");
  Write("EfficencyValue", 3, StatusPrintKey("recovered cooling") + " " + Format(s.recoveredCool, "0.0") + " kW");
  Write("HeatingValue", 0, Format(s.heating, "0.0") + " kW");
  Write("RadiatorValue", 0, Format(s.radiators, "0.0") + " kW");
  Write("CoolingValue", 0, Format(s.cooling, "0.0") + " kW");
  Write("CoolingCoilValue", 0, Format(s.coolingCoil, "0.0") + " kW");
  // Needs the finished status `s`, and its result also feeds the test for which duct panels have
  // something to show.
  supplyLosses_ = SupplyDuctLossesAt(wk, s);
  for (int kind = 0; kind < 3; ++kind)
    if (supplyLosses_.on[kind])
      Write(kSupplyDuctLossLines[kind], -1,
            StatusPrintKey(kSupplyDuctLossKeys[kind]) + " = " + Format(supplyLosses_.cooling[kind], "0.0") + " °C");
  const Single shares[6] = {s.airFlowShare, s.efficiencyShare, s.heatingShare,
                            s.radiatorsShare, s.coolingShare, s.coolingCoilShare};
  // The shares stand in the order of kStatusPrintValueNames, which is also the order of the
  // columns in Draw; the three must be changed together.
  for (int i = 0; i < 6; ++i) {
    const Single r = shares[i];
    Write(kStatusPrintValueNames[i], 1, Format(r, "0.0 %"));
    // A negative portion (a negative blended value) prints an empty bar.
    const double bar = std::max(0.0, static_cast<double>(r));
    // Top and height are set so that the bar stands on the frame's lower edge. A share of 0.25
    // gives a top of 9480 + 0.75 * 1095 = 10301.25 and a height of 273.75, ending at 10575.
    barTop_[static_cast<std::size_t>(i)] = kStatusPrintFrameTop + (1 - bar) * kStatusPrintFrameHeight;
    barHeight_[static_cast<std::size_t>(i)] = kStatusPrintFrameHeight * bar;
  }
  Draw();
}

void ShowData_Print::Draw() {
  RecordingCanvas& c = holder_;
  c.SetBackColor(kColourWhite);
  c.Cls();
  CanvasFont heading = c.Font();
  heading.size = 18;
  // Both fonts are copied from the canvas before either is set, so they differ in size alone.
  CanvasFont normal = c.Font();
  normal.size = 8.25;
  c.SetFont(heading);
  StatusPrintText(c, Caption("DayType_Info"), 360, 0, 2415, 0);
  if (weekInfoVisible_) StatusPrintText(c, Caption("Week_Info"), 3120, 0, 2415, 0);
  CanvasFont room = normal;
  room.size = 13.5;
  c.SetFont(room);
  StatusPrintText(c, CaptionByLanguage("Rum", "Room"), 6480, 840, 1215, 2);
  c.SetFont(normal);
  c.Line(5760, 600, 5760 + 2535, 600 + 3375, 0, LineForm::Box);
  // The two grey bands come before the symbols, which are painted over their ends.
  c.Line(600, 1920, 600 + 5175, 1920 + 255, kStatusPrintLightGrey, LineForm::FilledBox);
  c.Line(600, 2520, 600 + 5175, 2520 + 255, kStatusPrintLightGrey, LineForm::FilledBox);
  const double icons[4][2] = {{5880, 2400}, {0, 2400}, {0, 1800}, {5880, 1800}};
  for (int i = 0; i < 4; ++i) StatusPrintSymbol(c, icons[i][0], icons[i][1], 480, 480, i % 2 == 0 ? 1 : 2);
  const double fans[9][2] = {{3120, 1200}, {5400, 1440}, {2400, 1200}, {720, 1440}, {3120, 2880},
                             {2400, 2880}, {5400, 2640}, {720, 2640}, {3960, 2640}};
  for (const auto& f : fans) StatusPrintSymbol(c, f[0], f[1], 195, 600, 0);
  for (const StatusPrintLabel& l : kStatusPrintLabels)
    if (!(noAirVisible_ && UnderTheNoAirPicture(l)))
      StatusPrintText(c, Caption(l.name, l.index), l.left, l.top, l.width, l.align);
  const Long colours[6] = {kStatusPrintDarkGrey, kStatusPrintDarkGrey, kStatusPrintRed,
                           kStatusPrintRed,      kStatusPrintBlue,     kStatusPrintBlue};
  for (int i = 0; i < 6; ++i) {
    const double left = kStatusPrintColumnLefts[i];
    // Column captions: the keyed word above its unit.
    // A caption wider than the columns' pitch (840) gets a smaller font, so that it stays off
    // its neighbours.
    const std::string caption = Caption("Label2", i);
    // "Heating battery [kW]" becomes the word "Heating battery" and the unit "[kW]"; cut + 1 skips
    // the blank. Without a bracket the whole caption is the word and no unit is printed.
    const std::size_t cut = caption.rfind(" [");
    const std::string word = caption.substr(0, cut);
    const std::string unit = cut != std::string::npos ? caption.substr(cut + 1) : std::string();
    CanvasFont fitted = normal;
    c.SetFont(fitted);
    // Shrinks in steps of 0.25 from 8.25 down to 5 at the least, where it stops even if the text
    // is still wider than 780. The font is set at each step because TextWidth measures with the
    // font in force.
    while (std::max(c.TextWidth(word), c.TextWidth(unit)) > 780 && fitted.size > 5) {
      fitted.size = std::max(5.0, fitted.size - 0.25);
      c.SetFont(fitted);
    }
    StatusPrintText(c, word, left - 120, 8880, 735, 2);
    if (cut != std::string::npos) StatusPrintText(c, unit, left - 120, 9120, 735, 2);
    // Back to the normal size, or the two values under this column would print in the shrunken
    // font.
    c.SetFont(normal);
    c.Line(left, kStatusPrintFrameTop, left + 495, kStatusPrintFrameTop + kStatusPrintFrameHeight, 0, LineForm::Box);
    const double h = barHeight_[static_cast<std::size_t>(i)];
    // A bar without height is left out, so only its frame shows.
    if (h > 0) {
      const double top = barTop_[static_cast<std::size_t>(i)];
      c.Line(left, top, left + 495, top + h, colours[i], LineForm::FilledBox);
    }
    const double width = i == 0 ? 975 : 855;
    StatusPrintText(c, Caption(kStatusPrintValueNames[i], 0), kStatusPrintValueLefts[i], 10680, width, 2);
    StatusPrintText(c, Caption(kStatusPrintValueNames[i], 1), kStatusPrintValueLefts[i], 11040, width, 2);
  }

  unit_.Cls();
  DrawStatusUnit(unit_);
  noAir_.SetBackColor(kColourWhite);
  noAir_.Cls();
  StatusPrintSymbol(noAir_, 120, 1200, 480, 480, 1);
  StatusPrintSymbol(noAir_, 1560, 1200, 480, 480, 2);
  // A duct panel with no figure of the run would print as an empty box under its title: only the
  // panels that hold one are drawn, their lines under the title.
  const char* titles[4] = {"Supply duct before aggregate", "Supply duct after aggregate", "Exhaust duct before aggregate",
                           "Exhaust duct after aggregate"};
  for (int i = 0; i < 4; ++i) {
    RecordingCanvas& f = frames_[static_cast<std::size_t>(i)];
    f.SetBackColor(kColourWhite);
    f.Cls();
    // The canvas is cleared before this test, so a panel that is not shown is blank and does not
    // keep an earlier drawing.
    if (!SeePartShown(i)) continue;
    f.Line(0, 0, 4000 - 15, 2175 - 15, 0, LineForm::Box);
    StatusPrintText(f, StatusPrintKey(titles[i]), 120, 120, 3615, 0);
    // Each kind has its fixed row, 600, 840 or 1080. A kind that is off prints an empty text
    // there, and the others do not move up.
    for (int kind = 0; kind < 3; ++kind)
      StatusPrintText(f, Caption(kSupplyDuctLossLines[kind]), 120, 600 + 240.0 * kind, 3720, 0);
  }
}

void PrintClimateStatus(bool weekVisible, bool weekendChosen, bool daytimeChosen, const std::string& tempText,
                        ClimateStatusSelection& sel) {
  const ResultOutputLinks& links = resultOutputLinks();
  // Without both printing services the call ends before the printer or `sel` is touched.
  if (!links.PreparePrinter || !links.PrintBlankett) return;
  Printer& printer = CurrentPrinter();
  try {
    links.PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF);
    links.PrintBlankett(StatusPrintKey(kStatusPrintTitleKey), 1, "", 0);
    // A weekend choice counts only while the week options show; when they are hidden, the workday
    // is used whatever the button holds.
    sel.week = weekVisible && weekendChosen ? 2 : 1;
    sel.dayPart = daytimeChosen ? 1 : 2;
    sel.temp = static_cast<Single>(CDbl(NumValue(std::string_view(tempText))));
    sel.klass = StatusClassBelow(sel.dayPart, sel.temp, sel.klass);
    // A class outside the tables becomes 0 before it is weighed or looked up. `sel` belongs to the
    // caller, who sees this class afterwards.
    if (sel.klass < kClassMin || sel.klass > kClassMax) sel.klass = 0;
    // The warmest class has no class above it to blend with: it stands alone.
    if (sel.klass < kClassMax) {
      StatusWeigh(sel);
    } else {
      sel.weight = 1.0f;
    }
    ShowData_Print form;
    // Has to precede the snapshots below, since it is what draws the pictures.
    form.SetData(sel.week, sel.dayPart, sel.klass, sel.weight);
    const Integer system = Bv().Bv_Systemval[1];
    const bool noAir = system == 4 || system == 5;
    const bool ducts = system >= 1 && system <= 3;
    // The page's base picture goes first, as the next ones are laid over it. The no-air picture at
    // 6.5 cm lies 1.5 cm below this one's top, the distance in kStatusNoAirTop, so these numbers
    // must change together.
    PrintPictureBoxAt(printer, form.HOLDER().Snapshot(), 2.0, 5.0);
    if (noAir) PrintPictureBoxAt(printer, form.NoAirTreatment().Snapshot(), 2.0, 6.5);
    if (!noAir) PrintPictureBoxAt(printer, form.Picture1().Snapshot(), 5.3, 8.0);
    // Printed only for systems 1 to 3, and then only if the panel holds a figure.
    if (ducts && form.SeePartShown(1)) PrintPictureBoxAt(printer, form.SeePart_Frame(1).Snapshot(), 12.0, 12.5);
    printer.EndDoc();
  } catch (const std::exception& e) {
    // Gives up the document begun above before the message is shown. The exception goes no
    // further, and `sel` keeps whatever was set before the failure.
    printer.KillDoc();
    MsgBox(popt().Language().Strings(kStatusPrintFailedText) + e.what(), vbExclamation, StatusPrintKey(kStatusPrintTitleKey));
  }
}

}  // namespace qn7
