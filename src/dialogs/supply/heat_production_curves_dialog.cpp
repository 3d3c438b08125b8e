/*
 * Runs the window that plots the heat production curves. Control events reach OnEvent, whose
 * handlers update the state and mostly end in DrawCurve. From there DrawOn sets the controls that
 * depend on the chosen quantity, Choice gathers the inputs and DrawHeatProductionCurves returns
 * the axes, which ShowHelpLines needs to place its lines and read-outs. Loaded holds drawing back
 * until Form_Load is done, drawing_ keeps one drawing from starting inside another, and Frozen
 * stops the help lines from following the pointer from a click in the diagram until the printout
 * ends or is cancelled.
 */
#include "dialogs/supply/heat_production_curves_dialog.h"

#include <exception>
#include <string>

#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/printer.h"
#include "printing/collector_print_page.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/print_end.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "settings/std_lang_class.h"

namespace qn7 {

namespace {

// The order carries meaning: list position plus one is the curve kind, so "heat ratio" at position
// 3 is kind 4, kHpcRatioKind. Moving a key means changing that constant and kHpcBoughtPower too.
constexpr const char* kHpcQuantityKeys[] = {"power need", "produced power", "bought power", "heat ratio",
                                            "power from source"};
constexpr const char* kHpcDayPartKeys[] = {"24hour value", "day-time", "night-time"};
// Positions here and in the day-part list go on unchanged as use (0 to 3) and day part (0 to 2).
// DimTemp_Change tests for just these ranges, so a longer list needs wider tests there.
constexpr const char* kHpcUseKeys[] = {"total", "heat", "ventilation", "hotwater"};
constexpr const char* kHpcUnitsBefore[] = {"W/m²", "kW/m²", "W", "kW", "MW", "GW"};
// A list position counted from 0, unlike kHpcRatioKind, which is a kind counted from 1.
constexpr int kHpcBoughtPower = 2;
constexpr Integer kHpcRatioKind = 4;

// A redraw asked for by a control that the drawing itself sets waits for the drawing in hand.
class HpcDrawingGuard {
 public:
  explicit HpcDrawingGuard(bool& flag) : flag_(flag) { flag_ = true; }
  // Clears the flag on an exception too, so a failed drawing does not block later ones. It clears
  // rather than restores, so guards must not be nested.
  ~HpcDrawingGuard() { flag_ = false; }
  HpcDrawingGuard(const HpcDrawingGuard&) = delete;
  HpcDrawingGuard& operator=(const HpcDrawingGuard&) = delete;

 private:
  bool& flag_;
};

Single HpcNumber(const FormAccess& f, const char* box) {
  return static_cast<Single>(NumValue(std::string_view(f.Text(box))).ToDouble());
}

}  // namespace

EnergyCurvesDialog::EnergyCurvesDialog(FormAccess& f, Canvas& curveHolder, const Primärenergi* supply)
    : f_(f), curveHolder_(curveHolder), supply_(supply) {}

// Resolved at each call instead of being kept, so that without a supply of its own the window
// follows whatever MyPrimEnergy returns at that moment.
const Primärenergi& EnergyCurvesDialog::Supply() const { return supply_ != nullptr ? *supply_ : *MyPrimEnergy(); }

Integer EnergyCurvesDialog::Position(const char* list) const { return f_.ListIndex(list); }

bool EnergyCurvesDialog::Checked(const char* box) const { return f_.Value(box) == 1; }

// Loaded stays 0 while the lists are filled and TempRatio is worked out, so a Click or Change
// raised by these settings draws nothing from half-filled controls. The single drawing comes at
// the end, once Loaded is 1.
void EnergyCurvesDialog::Form_Load() {
  StdLang_Class& lang = StdLang();
  std::string name;
  // The unit's capitals survive the translation's first-capital rule.
  lang.SetForm(f_, "", name, "°C");
  Loaded = 0;
  Frozen = 0;
  f_.Clear("Behov");
  for (const char* key : kHpcQuantityKeys) f_.AddItem("Behov", lang.S_FirstLarge(key, kEnergyCurvesFormName));
  f_.SetListIndex("Behov", kHpcBoughtPower);
  f_.Clear("Dagperiod");
  for (const char* key : kHpcDayPartKeys) f_.AddItem("Dagperiod", lang.S_FirstLarge(key));
  f_.SetListIndex("Dagperiod", 0);
  f_.Clear("Värme");
  for (const char* key : kHpcUseKeys) f_.AddItem("Värme", lang.S_FirstLarge(key));
  f_.SetListIndex("Värme", 0);
  if (Checked("AutoTemp")) FillTemperatureLimits();
  const BalanceTables& bt = balanceTables();
  const RunTables& rt = runTables();
  // Widths are counted in temperature classes. A run range of -40 to 40 (80) over a damped range
  // of -30 to 30 (60) gives TempRatio 80 / 60 = 1.33; the casts keep the fraction that an integer
  // division would drop.
  const Integer damped = bt.Kv_HighestUsedClass.at(0) - bt.Kv_LowestUsedClass.at(0);
  // Without a damped range there is nothing to stretch: the classes stay where they are.
  TempRatio = damped == 0 ? 1.0f
                          : static_cast<Single>(rt.Kv_HighestClass.at(0) - rt.Kv_LowestClass.at(0)) /
                                static_cast<Single>(damped);
  // The units take positions 0 to 5, temperature 6 and kWh/kWh 7. Choice passes the bare position
  // on as sortPosition, so the order must agree with the kHeatCurve constants compared with it.
  f_.Clear("Sort");
  for (const char* unit : kHpcUnitsBefore) f_.AddItem("Sort", unit);
  f_.AddItem("Sort", lang.S_FirstLarge("temperature"));
  f_.AddItem("Sort", "kWh/kWh");
  f_.SetListIndex("Sort", 0);
  Loaded = 1;
  DrawCurve();
}

// Classes are half degrees: class -41 becomes -20.5. The cast comes before the division so that
// odd classes keep their half. FTempShow selects the damped classes instead of the outdoor ones.
void EnergyCurvesDialog::FillTemperatureLimits() {
  Integer low = runTables().Kv_LowestClass.at(0), high = runTables().Kv_HighestClass.at(0);
  if (Checked("FTempShow")) {
    low = balanceTables().Kv_LowestUsedClass.at(0);
    high = balanceTables().Kv_HighestUsedClass.at(0);
  }
  f_.SetText("MinOutdoorTempToDraw", CStr(static_cast<Single>(low) / 2));
  f_.SetText("MaxOutdoorTempToDraw", CStr(static_cast<Single>(high) / 2));
}

HeatCurveChoice EnergyCurvesDialog::Choice() const {
  HeatCurveChoice c;
  c.kind = Position("Behov") + 1;
  c.use = Position("Värme");
  c.scale.sortPosition = Position("Sort");
  c.scale.dayPartPosition = Position("Dagperiod");
  c.scale.maxPowerForTemp = MaxPowerForTemp;
  c.scale.dimSupplyTemp = DimSupplyTemp;
  c.minOutdoorTemp = HpcNumber(f_, "MinOutdoorTempToDraw");
  c.maxOutdoorTemp = HpcNumber(f_, "MaxOutdoorTempToDraw");
  c.solarCell = Checked("SolarCell");
  c.staple = Checked("Staple");
  c.dampedAxis = Checked("FTempShow");
  c.tempRatio = TempRatio;
  c.unitText = f_.Text("Sort");
  return c;
}

// For the heat ratio, unit and bar choice are fixed, so both controls are locked and set before
// Choice reads them. The guard comes first because setting them may raise events that lead back to
// DrawCurve, which then returns at once.
HeatCurveFrame EnergyCurvesDialog::DrawOn(Canvas& g) {
  HpcDrawingGuard guard(drawing_);
  const bool ratio = Position("Behov") + 1 == kHpcRatioKind;
  f_.SetVisible("Sort", !ratio);
  f_.SetEnabled("Sort", !ratio);
  f_.SetEnabled("Staple", !ratio);
  if (ratio) {
    f_.SetListIndex("Sort", kHeatCurveRatio);
    f_.SetValue("Staple", 0);
  }
  return DrawHeatProductionCurves(g, Supply(), Choice());
}

void EnergyCurvesDialog::DrawCurve() {
  if (drawing_) return;
  frame_ = DrawOn(curveHolder_);
}

// Draws the whole diagram again before adding the lines, which is how the lines of the previous
// pointer position disappear. Here x is a temperature class and y a value on the axis, not pixels.
// Only a drawing on the window's own canvas updates frame_, so printing leaves it alone.
void EnergyCurvesDialog::ShowHelpLines(Canvas& g, double x, double y) {
  if (drawing_) return;
  const HeatCurveFrame frame = DrawOn(g);
  if (&g == &curveHolder_) frame_ = frame;
  g.SetDrawWidth(1);
  g.Line(frame.minClass, y, frame.maxClass, y);
  g.Line(x, 0, x, frame.yTop);
  // Class to degrees: x = -21 reads "-10.5 °C".
  const std::string temperature = Format(static_cast<Single>(x / 2), "0.0") + " °C";
  double w = g.TextWidth(temperature), h = g.TextHeight(temperature);
  const double above = 0.1 * frame.yStep;
  // The white box, 1.2 times the text width and centred on x, covers the curves behind the
  // read-out. It must be drawn before the text.
  g.Line(x - 0.6 * w, above, x + 0.6 * w, above + 1.2 * h, kColourWhite, LineForm::FilledBox);
  g.SetCurrentX(x - w / 2);
  g.SetCurrentY(above);
  g.Print(temperature, PrintEnd::SameLine);
  // One decimal more than the value axis's labels.
  std::string pattern = frame.yFormat;
  // An axis format "0" becomes "0.0", and "0.0" becomes "0.00".
  if (pattern.find('.') == std::string::npos) pattern += ".";
  pattern += "0";
  const std::string value = Format(static_cast<Single>(y), pattern) + " " + f_.Text("Sort");
  w = g.TextWidth(value);
  h = g.TextHeight(value);
  g.Line(frame.maxClass - 1.2 * w, y - 0.6 * h, frame.maxClass, y + 0.6 * h, kColourWhite, LineForm::FilledBox);
  g.SetCurrentX(frame.maxClass - w);
  g.SetCurrentY(y - h / 2);
  g.Print(value, PrintEnd::SameLine);
}

void EnergyCurvesDialog::Choice_Click() {
  if (Loaded == 1) DrawCurve();
}

void EnergyCurvesDialog::AutoTemp_Click() {
  if (Loaded != 1) return;
  if (Checked("AutoTemp")) FillTemperatureLimits();
  DrawCurve();
}

// Shows the design temperature's controls only for the temperature unit, then goes through
// DimTemp_Change for every unit, since that also does the redraw.
void EnergyCurvesDialog::Sort_Click() {
  const bool temperature = Position("Sort") == kHeatCurveSupplyTemp;
  for (int i = 0; i <= 1; ++i) f_.SetVisible(ControlId("DimTempLabel", i), temperature);
  f_.SetVisible("DimTemp", temperature);
  DimTemp_Change();
}

// The design temperature is stored even before loading ends, so the first drawing has it. The
// matching power is worked out only for the temperature unit; a list position outside its range
// gives 0 instead of a lookup with a wrong index. The qn7:: prefix is needed because the field of
// the same name hides the function.
void EnergyCurvesDialog::DimTemp_Change() {
  DimSupplyTemp = HpcNumber(f_, "DimTemp");
  if (Loaded != 1) return;
  if (Position("Sort") == kHeatCurveSupplyTemp) {
    const Integer kind = Position("Behov") + 1, dayPart = Position("Dagperiod"), use = Position("Värme");
    const bool chosen = kind >= 1 && kind <= 5 && dayPart >= 0 && dayPart <= 2 && use >= 0 && use <= 3;
    MaxPowerForTemp = chosen ? qn7::MaxPowerForTemp(Supply(), kind, dayPart, use) : 0.0f;
  }
  DrawCurve();
}

void EnergyCurvesDialog::CurveHolder_MouseMove(double x, double y) {
  if (Frozen == 0 && Loaded == 1) ShowHelpLines(curveHolder_, x, y);
}

// The right button is answered before Frozen is looked at, so it works with the print panel open
// as well. Another button freezes the lines and stores the mark; while frozen, further clicks
// change nothing and the first mark stands.
bool EnergyCurvesDialog::CurveHolder_MouseDown(int button, double x, double y) {
  if (button == 2) return true;
  if (Frozen != 0) return false;
  Frozen = -1;
  MarkX = static_cast<Single>(x);
  MarkY = static_cast<Single>(y);
  f_.SetVisible("PrintViewF", true);
  return false;
}

void EnergyCurvesDialog::Resized() {
  if (Loaded == 1) DrawCurve();
}

// The result is true only for a right click, on the diagram or on the window itself (empty name).
// Names and events without a branch are ignored.
bool EnergyCurvesDialog::OnEvent(const std::string& name, int /*index*/, const std::string& event, int button,
                                 double x, double y) {
  if (event == "MouseDown") {
    if (name == "CurveHolder") return CurveHolder_MouseDown(button, x, y);
    return name.empty() && button == 2;
  }
  if (event == "MouseMove") {
    if (name == "CurveHolder") CurveHolder_MouseMove(x, y);
    // The help lines go when the pointer leaves the diagram for the control strip.
    if (name == "Controo" && Loaded == 1) DrawCurve();
    return false;
  }
  if (event == "Click") {
    if (name == "Behov" || name == "Dagperiod" || name == "Värme" || name == "FTempShow" || name == "Staple" ||
        name == "SolarCell")
      Choice_Click();
    else if (name == "AutoTemp")
      AutoTemp_Click();
    else if (name == "Sort")
      Sort_Click();
    else if (name == "Print")
      f_.SetVisible("PrintViewF", true);
    else if (name == "PrintCancel") {
      // Unfreezing lets the next pointer movement draw the help lines again.
      f_.SetVisible("PrintViewF", false);
      Frozen = 0;
    } else if (name == "PrintOk")
      PrintOk_Click();
    return false;
  }
  if (event == "Change") {
    if (name == "MinOutdoorTempToDraw" || name == "MaxOutdoorTempToDraw")
      Choice_Click();
    else if (name == "DimTemp")
      DimTemp_Change();
  }
  return false;
}

bool EnergyCurvesDialog::CanPrint() {
  const ResultOutputLinks& links = resultOutputLinks();
  return links.PreparePrinter && links.PrintBlankett;
}

// Freezes the help lines, draws the diagram on a separate recording canvas and places that picture
// on the printed sheet. Success and failure both pass through finish, so the panel closes and the
// window becomes usable again either way.
bool EnergyCurvesDialog::PrintOk_Click() {
  if (!CanPrint()) return false;
  const ResultOutputLinks& links = resultOutputLinks();
  Frozen = -1;
  // The window's own diagram keeps its size: the page's diagram is drawn apart at the fixed size.
  auto finish = [this] {
    f_.SetVisible("PrintViewF", false);
    // Redraws before Frozen is released, which leaves the window's diagram without help lines
    // until the pointer moves again.
    DrawCurve();
    Frozen = 0;
  };
  Printer& printer = CurrentPrinter();
  try {
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    RecordingCanvas page(kEnergyCurvesPrintWidth, kEnergyCurvesPrintHeight);
    // Label boxes are sized from text measures, so the page needs the window's font before
    // anything is drawn on it.
    page.SetFont(curveHolder_.Font());
    // The mark is held in the diagram's own scale, so it points to the same temperature and value
    // on a page of another size.
    if (Checked("WithHelpLine"))
      ShowHelpLines(page, MarkX, MarkY);
    else
      DrawOn(page);
    links.PrintBlankett(f_.Caption(ControlId("")), 1, "", 0);
    PrintPictureBoxAt(printer, page.Snapshot(), 2, 5);
    printer.EndDoc();
  } catch (...) {
    // The unfinished print job is dropped first, then the window is restored, and the caller still
    // gets the exception.
    printer.KillDoc();
    finish();
    throw;
  }
  finish();
  return true;
}

}  // namespace qn7
