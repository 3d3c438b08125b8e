/*
 * Simulates the heating cycles of one heat pump at a chosen outdoor temperature and draws them,
 * for radiators, ventilation and hot water by day and by night. A new temperature goes through
 * FictitiousTemperature, which fills in the needs, then calcPowerneed, which works out COP, output
 * and utilisation, and then drawCycleChart, which runs TestUnit once per selected case. The
 * numbered cells of the form are the working store: each step writes formatted texts and the next
 * reads them back, so the order of the steps matters. With Autos off, changes still update the
 * tables but do not recalculate the COP or redraw.
 */
#include "dialogs/supply/heat_pump_test_form.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/app_state.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

// The position in this list also picks the English text in Start and the frame in kHptFrames, so
// all three must keep the same order.
const char* const kHeatPumpTestDisplayTexts[kHeatPumpTestDisplays] = {
    "24 timmars visning 3 cykler", "24 timmars visning 24 cykler", "24 timmars visning styrd cykel",
    "1 timmes visning styrd cykel", "1 timmes visning 1 timmes cykel"};

// One shared set of links, created at the first call and handed out by reference, so what one
// caller sets the others see.
HeatPumpTestLinks& heatPumpTestLinks() {
  static HeatPumpTestLinks links;
  return links;
}

namespace {

constexpr char kHptCell[] = "Powerneed";
constexpr char kHptResult[] = "Energyneed";
constexpr char kHptRadiatorCaption[] = "          Radiator";
constexpr char kHptTogetherCaption[] = "Radiator och ventilation";

// One simulated case: the use k, the part of day and the cells it reads.
struct HptCase {
  int draw;  // "rita" box and swatch
  int use;
  int dayPart;
  int outdoorCell, carrierCell, needCell;
};
// Simulation order: radiators day and night, ventilation, hot water.
constexpr HptCase kHptCases[6] = {{0, 1, 1, 40, 6, 0}, {3, 1, 2, 41, 31, 3}, {1, 2, 1, 40, 7, 1},
                                  {4, 2, 2, 41, 32, 4}, {2, 3, 1, 40, 8, 2}, {5, 3, 2, 41, 33, 5}};

// The nine result cells of "rita" box d (0..2 day, 3..5 night): start, mean and stop
// temperature, run time, cycle time, utilisation, COP, energy in and out.
constexpr int kHptResultCells[6][9] = {
    {18, 0, 24, 1, 36, 2, 30, 42, 48},   {19, 3, 25, 8, 37, 13, 31, 43, 49},
    {20, 4, 26, 9, 38, 14, 32, 44, 50},  {21, 5, 27, 10, 39, 15, 33, 45, 51},
    {22, 6, 28, 11, 40, 16, 34, 46, 52}, {23, 7, 29, 12, 41, 17, 35, 47, 53}};

constexpr int kHptRadiatorHeadings[7] = {3, 15, 19, 7, 14, 25, 20};
constexpr int kHptVentHeadings[8] = {1, 4, 10, 18, 8, 13, 24, 21};
// The ventilation cells of each group: needs 1 and 4, carrier 7 and 32, brine 10 and 35, COP 13
// and 38, output 16 and 19, utilisation 24 and 27, tank volume 43.
constexpr int kHptVentCells[13] = {1, 4, 7, 10, 13, 16, 19, 24, 27, 32, 35, 38, 43};

// The scale reaches a little beyond the plot on both sides, which leaves a margin: -1 to 25 around
// 0 to 24 hours, or -0.05 to 1.05 around one hour.
struct HptFrame {
  int cycles;
  double left, right;  // scale
  double plotRight;
};
constexpr HptFrame kHptFrames[kHeatPumpTestDisplays] = {
    {3, -1, 25, 24}, {24, -1, 25, 24}, {24, -1, 25, 24}, {24, -1, 25, 24}, {1, -0.05, 1.05, 1}};

constexpr Long kHptFrameGrey = 0xE0E0E0;
constexpr Long kHptWhite = 0xFFFFFF;
constexpr Long kHptRed = 0x0000FF;

// The class of a fictitious outdoor temperature: twice the degrees, halves to even, kept to
// the classes the climate and power tables have (-50..50 degC).
Integer HptClassOf(double temp) {
  // Examples: 1.25 degrees doubles to 2.5 and gives class 2, 1.75 doubles to 3.5 and gives class
  // 4, and 60 is held at 50 and gives class 100. Without the limit, a typed temperature could
  // index outside the tables.
  const double doubled = std::nearbyint(std::clamp(temp, -50.0, 50.0) * 2.0);
  return static_cast<Integer>(doubled);
}

}  // namespace

// Neither index is checked: draw must be 0 to 5 and slot 0 to 8.
int HeatPumpTestResultCell(int draw, int slot) { return kHptResultCells[draw][slot]; }

// Registers itself as the current test window and remembers the one before, which the destructor
// puts back. Forms must therefore be destroyed in the reverse order of their creation.
HeatPumpTestForm::HeatPumpTestForm(FormAccess& form, Canvas& graf, std::function<void()> doEvents)
    : HeatPumpTestWindow(form), graf_(&graf), doEvents_(std::move(doEvents)), previous_(SetHeatPumpTestWindow(this)) {}

HeatPumpTestForm::~HeatPumpTestForm() { SetHeatPumpTestWindow(previous_); }

void HeatPumpTestForm::DoEvents() {
  if (doEvents_) doEvents_();
}

double HeatPumpTestForm::Number(const std::string& name, int index) const {
  return NumValue(Form().Text(ControlId(name, index))).ToDouble();
}

// Sets up TestUnit in layers, later ones winning: the given unit, then the texts of the supply
// form, then the heat pump texts, then the fixed heater settings. starting_ keeps the selection of
// the first display entry from drawing by itself; the drawing comes once at the end.
void HeatPumpTestForm::Start(const HeatPumpTestOpening& opening) {
  FormAccess& form = Form();
  starting_ = true;
  if (opening.unit != nullptr) TestUnit.CopyOf(*opening.unit);
  if (FormAccess* supply = opening.supplyForm) {
    const auto typed = [&](const char* box) { return CSng(NumValue(supply->Text(box))); };
    TestUnit.LimitedPower = typed("LimetedPower");
    TestUnit.LimitedPowerTypeData = typed("LimetedPowerInputTypeData");
    // With option 0 the limit is taken as typed. With option 1 it is divided by the type data: 6
    // over 0.5 gives 12. The tiny addend turns division by an empty or zero box into a huge limit
    // instead of an error.
    if (supply->Value(ControlId("LimetedPowerInputType", 0)) != 0)
      TestUnit.LimitedPowerTemp = TestUnit.LimitedPower;
    else if (supply->Value(ControlId("LimetedPowerInputType", 1)) != 0)
      TestUnit.LimitedPowerTemp = CSng(TestUnit.LimitedPower / (TestUnit.LimitedPowerTypeData + 1e-12));
    else
      TestUnit.LimitedPowerTemp = 0.0f;
    if (opening.readHeatPumpTexts) opening.readHeatPumpTexts(TestUnit);
    // Set after readHeatPumpTexts on purpose of order: whatever that call stores in these two
    // fields is replaced here.
    TestUnit.Heater_TypeNr = 2;
    TestUnit.Limited = 1;
    TestUnit.Fuel.Name = supply->Text("PropertySimple_FuelName");
    TestUnit.Fuel.NameShort = supply->Text("PropertySimple_FuelNameShort");
    TestUnit.Sort = supply->Text("PropertySimple_FuelSort");
    // Read with the system's decimal sign; a text that is no number keeps the unit's own value.
    const std::string energy = supply->Text("PropertySimple_FuelEnergy");
    if (IsNumeric(energy)) TestUnit.Energy = CSng(Variant(energy));
    const std::string price = supply->Text("PropertySimple_FuelPrice");
    if (IsNumeric(price)) TestUnit.Fuel.SetPrice(CSng(Variant(price)));
  } else if (opening.readHeatPumpTexts) {
    opening.readHeatPumpTexts(TestUnit);
  }
  // RadVentRule writes Connect back from this box as 12 or 0, so a unit that arrives with another
  // value leaves here with 0.
  form.SetValue("RadVent", TestUnit.Connect == 12 ? 1 : 0);
  RadVentRule();
  form.Clear("Displaytype");
  static constexpr const char* kEnglish[kHeatPumpTestDisplays] = {
      "24 hours shown, 3 cycles", "24 hours shown, 24 cycles", "24 hours shown, controlled cycle",
      "1 hour shown, controlled cycle", "1 hour shown, cycle of 1 hour"};
  for (int k = 0; k < kHeatPumpTestDisplays; ++k)
    form.AddItem("Displaytype", CaptionByLanguage(kHeatPumpTestDisplayTexts[k], kEnglish[k]));
  form.SetListIndex("Displaytype", 0);
  starting_ = false;
  drawCycleChart();
}

void HeatPumpTestForm::OnEvent(const std::string& name, int index, const std::string& event) {
  const bool autos = Form().Value("Autos") != 0;
  if (event == "Change") {
    if (name == "Temp" || name == "Kompressoreffekt") {
      FictitiousTemperature();
    } else if (name == "DeadTime" || name == "DeTemp") {
      calcPowerneed(autos);
    } else if (name == kHptCell) {
      // Cells 42 to 44 are tank volumes. Cells 0 to 5 are needs, which the user types but
      // FictitiousTemperature also writes; NeedEditsRecalc tells the two apart.
      if (index >= 42 && index <= 44) calcPowerneed(autos);
      else if (index >= 0 && index <= 5 && NeedEditsRecalc == 1) calcPowerneed(autos);
    }
    return;
  }
  if (event == "MouseUp") {
    if (name == "RadVent") RadVentRule();
    else if (name == "Draw") seviwvv();
    return;
  }
  if (event != "Click") return;
  if (name == "Calc") calcPowerneed(true);
  else if (name == "Graf") drawCycleChart();
  else if (name == "Displaytype" && !starting_) drawCycleChart();
  else if (name == "Colorch") Colorch_Click(index);
  else if (name == "Stopp") RUNNING = 0;
}

// The two day-part temperatures are always refreshed, but the needs are taken from the run only
// with Autos on, so typed needs survive otherwise. With radiators and ventilation together, their
// powers are added: 3 and 1.5 appear as 4.5 in the radiator cell.
void HeatPumpTestForm::FictitiousTemperature() {
  FormAccess& form = Form();
  TempClass = HptClassOf(Number("Temp"));
  const RunTables& rt = runTables();
  form.SetText(ControlId(kHptCell, 40), Format(rt.Kv_DayPartTemp.at(1, TempClass), "0.00"));
  form.SetText(ControlId(kHptCell, 41), Format(rt.Kv_DayPartTemp.at(2, TempClass), "0.00"));
  if (form.Value("Autos") == 0) return;
  const bool together = form.Value("RadVent") != 0;
  for (int d = 0; d < 2; ++d) {
    const Single radiator = rt.Lv_RadiatorPowerClass.at(d + 1, TempClass);
    const Single vent = rt.Lv_VentHeatPowerClass.at(d + 1, TempClass);
    if (together) {
      RadNeed[d] = radiator + vent;
    } else {
      RadNeed[d] = radiator;
      VentNeed[d] = vent;
    }
    WaterNeed[d] = rt.Lv_HotWaterPowerClass.at(d + 1, TempClass);
  }
  // calcPowerneed reads all six cells back into the need arrays. Run after the first SetText, it
  // would replace the values not yet written with the old texts, so recalculation is held off
  // until every cell is in place.
  NeedEditsRecalc = 0;
  for (int d = 0; d < 2; ++d) {
    form.SetText(ControlId(kHptCell, 3 * d), Format(RadNeed[d], "0.000"));
    form.SetText(ControlId(kHptCell, 3 * d + 1), Format(VentNeed[d], "0.000"));
    form.SetText(ControlId(kHptCell, 3 * d + 2), Format(WaterNeed[d], "0.000"));
  }
  NeedEditsRecalc = 1;
  calcPowerneed(true);
}

// Takes needs, dead time, temperature difference and tank volumes from the cells and fills in the
// tables that depend on them. autoCalc adds the new COP calculation and the redraw; without it the
// COPs already held by TestUnit are used again.
void HeatPumpTestForm::calcPowerneed(bool autoCalc) {
  FormAccess& form = Form();
  for (int d = 0; d < 2; ++d) {
    RadNeed[d] = static_cast<Single>(Number(kHptCell, 3 * d));
    VentNeed[d] = static_cast<Single>(Number(kHptCell, 3 * d + 1));
    WaterNeed[d] = static_cast<Single>(Number(kHptCell, 3 * d + 2));
  }
  TestUnit.Right();
  TestUnit.DeadTime = static_cast<Single>(Number("DeadTime"));
  TestUnit.DeTemp = static_cast<Single>(Number("DeTemp"));
  TestUnit.StorageTankVolume.at(-1) = 0.0f;
  for (int k = 1; k <= 3; ++k) TestUnit.StorageTankVolume.at(k) = static_cast<Single>(Number(kHptCell, 41 + k));
  const double compressor = Number("Kompressoreffekt");
  // Day rows, then night rows: carrier, brine, COP and largest-output cells per use.
  constexpr int kRows[2][4] = {{6, 9, 12, 15}, {31, 34, 37, 18}};
  // HeatCircTemp and BrineTemp have no index for the part of day, so the day's cells are written
  // before the night is calculated.
  for (int d = 0; d < 2; ++d) {
    if (autoCalc) TestUnit.CalcHeatPumpCOPone(d + 1, 0, TempClass);
    for (int k = 1; k <= 3; ++k) {
      const Single cop = TestUnit.COPResAll.at(d + 1, k);
      form.SetText(ControlId(kHptCell, kRows[d][0] + k - 1), Format(TestUnit.HeatCircTemp.at(k), "0.00"));
      form.SetText(ControlId(kHptCell, kRows[d][1] + k - 1), Format(TestUnit.BrineTemp, "0.00"));
      form.SetText(ControlId(kHptCell, kRows[d][2] + k - 1), Format(cop, "0.000"));
      // Largest output is compressor power times COP: 3 times 3.5 shows as "10.500".
      form.SetText(ControlId(kHptCell, kRows[d][3] + k - 1), Format(compressor * cop, "0.000"));
    }
  }
  form.SetText(ControlId(kHptCell, 21), Format(Number(kHptCell, 0) + Number(kHptCell, 1) + Number(kHptCell, 2), "0.000"));
  form.SetText(ControlId(kHptCell, 22), Format(Number(kHptCell, 3) + Number(kHptCell, 4) + Number(kHptCell, 5), "0.000"));
  // Divides each need by the largest output 15 cells further on, for example cell 23 = cell 0 /
  // cell 15. The two day-part sums after this read cells 23 to 28 and so must come last.
  for (int i = 0; i < 6; ++i) setUtilisationCell(0, 23 + i, i, 15 + i);
  setUtilisationCell(1, 29, 23, 0);
  setUtilisationCell(1, 30, 26, 0);
  if (autoCalc) drawCycleChart();
}

// Mode 0 divides cell first by cell second; mode 1 adds three cells from first on and ignores
// second. The small addend avoids division by zero: no need and no output gives 0, while a need
// without output gives a huge, red value.
void HeatPumpTestForm::setUtilisationCell(int mode, int target, int first, int second) {
  FormAccess& form = Form();
  const double value = mode == 0 ? Number(kHptCell, first) / (Number(kHptCell, second) + 1e-8)
                                 : Number(kHptCell, first) + Number(kHptCell, first + 1) + Number(kHptCell, first + 2);
  const ControlId cell(kHptCell, target);
  form.SetText(cell, Format(value, "0.000"));
  // Tests the unrounded value, so 1.0004 shows as "1.000" but is still marked as over the limit.
  const bool over = value > 1.0;
  form.SetBackColor(cell, over ? kHptRed : kHptWhite);
  if (auto* layout = dynamic_cast<FormLayout*>(&form)) layout->SetForeColor(cell, over ? kHptWhite : 0);
}

// Hiding a cell also sets it to "0", so it adds nothing to the sums that read it. Showing it again
// does not bring the old value back.
void HeatPumpTestForm::setswix(const std::string& name, int index, bool visible) {
  const ControlId id(name, index);
  Form().SetVisible(id, visible);
  if (!visible) Form().SetText(id, "0");
}

void HeatPumpTestForm::seviwvv() {
  FormAccess& form = Form();
  for (int d = 0; d < 6; ++d) {
    const bool shown = form.Value(ControlId("Draw", d)) != 0;
    for (int cell : kHptResultCells[d]) form.SetVisible(ControlId(kHptResult, cell), shown);
  }
}

// Switches the form between separate and combined radiators and ventilation. Combined, the
// ventilation cases 1 and 4 are unticked, hidden and zeroed, and their power moves into the
// radiator need when FictitiousTemperature runs with Autos on.
void HeatPumpTestForm::RadVentRule() {
  FormAccess& form = Form();
  const bool separate = form.Value("RadVent") == 0;
  form.SetCaption(ControlId("Label2", 0), separate ? CaptionByLanguage(kHptRadiatorCaption, "          Radiator")
                                                   : CaptionByLanguage(kHptTogetherCaption, "Radiator and ventilation"));
  TestUnit.Connect = separate ? 0 : 12;
  for (int d : {1, 4}) {
    if (!separate) form.SetValue(ControlId("Draw", d), 0);
    form.SetVisible(ControlId("Draw", d), separate);
    form.SetVisible(ControlId("Colorch", d), separate);
  }
  const std::string caption = form.Caption(ControlId("Label2", 0));
  for (int i : kHptRadiatorHeadings) form.SetCaption(ControlId("Label2", i), caption);
  for (int i : kHptVentHeadings) form.SetVisible(ControlId("Label2", i), separate);
  for (int i : kHptVentCells) setswix(kHptCell, i, separate);
  // The ventilation cases' result cells but their energies.
  for (int d : {1, 4})
    for (int n = 0; n < 7; ++n) setswix(kHptResult, kHptResultCells[d][n], separate);
  // Hiding zeroed the ventilation's tank volume, so on return it starts from the radiators' volume
  // in cell 42.
  if (separate) form.SetText(ControlId(kHptCell, 43), form.Text(ControlId(kHptCell, 42)));
  // Must follow the setswix calls: those show the ventilation result cells whatever their Draw box
  // says, and this applies the boxes again.
  seviwvv();
  FictitiousTemperature();
}

void HeatPumpTestForm::drawCycleChart() {
  FormAccess& form = Form();
  // Start can get here through RadVentRule before the display list is filled. The clamp turns a
  // missing selection, -1, into entry 0, so the frame lookup stays in range.
  const int entry = std::clamp(form.ListIndex("Displaytype"), 0, kHeatPumpTestDisplays - 1);
  const HptFrame& f = kHptFrames[entry];
  Canvas& g = *graf_;
  // The top is 80 and the bottom -30, so temperatures rise upwards. The scale has to be set before
  // any line, since all coordinates below are hours and degrees.
  g.Scale(f.left, 80, f.right, -30);
  g.Line(f.left, 80, f.right, -30, kHptFrameGrey, LineForm::FilledBox);
  g.Line(0, 70, f.plotRight, -20, kHptWhite, LineForm::FilledBox);
  for (int h = 0; h <= f.cycles; ++h) g.Line(h, 70, h, -20, kHptFrameGrey);
  for (int t = -20; t <= 70; t += 10) g.Line(0, t, 24, t, kHptFrameGrey);
  g.Line(0, -20, 24, -20, 0);
  g.Line(0, -20, 0, 70, 0);

  RUNNING = 1;
  // DoEvents can let a click start another drawing inside this one. The depth count makes
  // RunFinished come only from the outermost.
  ++runDepth_;
  const bool together = form.Value("RadVent") != 0;
  const Single compressor = static_cast<Single>(Number("Kompressoreffekt"));
  bool refused = false;
  bool first = true;
  for (const HptCase& c : kHptCases) {
    // The ventilation need is already part of the radiator case here, so running this one would
    // count it twice.
    if (together && c.use == 2) continue;
    DoEvents();
    if (first) TestUnit.mPicW = graf_;
    first = false;
    // Each case is drawn in the colour its swatch has now, so a changed colour shows from the next
    // drawing on.
    TestUnit.PicWc = form.BackColor(ControlId("Colorch", c.draw));
    if (form.Value(ControlId("Draw", c.draw)) == 0) continue;
    try {
      TestUnit.TempIncrease(c.use, static_cast<Single>(Number(kHptCell, c.outdoorCell)), c.dayPart,
                            static_cast<Single>(Number(kHptCell, c.carrierCell)), -2, -3, compressor,
                            static_cast<Single>(Number(kHptCell, c.needCell)));
    } catch (const RuntimeError& e) {
      // A case the simulation cannot run (no water in the circuit, a carrier temperature at or
      // below the load's base): the others still run; one message names the refusal.
      if (e.Number() != static_cast<Long>(Err::InvalidCall)) {
        // Any other error leaves the function, so the count is taken back first; otherwise it
        // would never reach 0 again and RunFinished would stay silent.
        --runDepth_;
        throw;
      }
      refused = true;
    }
  }
  --runDepth_;
  // Shown after the loop, so several refused cases give a single message and the others are
  // already drawn.
  if (refused) MsgBox(popt().Language().Strings(kHeatPumpTestCaseRefusedText), vbExclamation);
  if (runDepth_ == 0 && RunFinished) RunFinished();
}

// Cancelling puts the old colour back. Nothing is redrawn here.
void HeatPumpTestForm::Colorch_Click(int index) {
  const ControlId swatch("Colorch", index);
  ColorDialogRequest request;
  request.color = Form().BackColor(swatch);
  const ColorDialogResult chosen = ShowColor(request);
  Form().SetBackColor(swatch, chosen.cancelled ? request.color : chosen.color);
}

}  // namespace qn7
