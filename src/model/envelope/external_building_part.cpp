/*
 * Solves a steady heat balance for an area beside the building and keeps the answer within a
 * temperature band. GetATemp first has CalcEff mix winter and summer settings into the periods -1
 * and -2, then finds the free temperature, applies air cooling and limits the result, with GetEff
 * giving the power needed at a limit. The mixed values and powers stay in the object, so a new
 * calculation overwrites them. Save and load must keep the same field order, and load and ReadForm
 * fill a copy that replaces the object only at their end.
 */
#include "model/envelope/external_building_part.h"

#include <cmath>
#include <memory>

#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/envelope/basement_class.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/input/bv_input.h"
#include "model/project.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"
#include "settings/number_input.h"

namespace qn7 {

// Areas and flows stay 0, so a new area has no balance: GetATemp then starts from 1000 degrees,
// ends at the upper limit and reports the mixed load, 10 + 10 = 20, as cooling.
ExternalBuildingPart::ExternalBuildingPart() {
  for (Integer i = 0; i <= 4; ++i) {
    uval_.at(i) = 1.0f;
    glasPart_.at(i) = 0.5f;
    shadeWarm_.at(i) = 0.2f;
    shadeCold_.at(i) = 0.3f;
  }
  uval_.at(5) = 0.05f;
  uval_.at(6) = 0.2f;
  temp_.at(5) = 8.0f;
  temp_.at(6) = 20.0f;
  // Only the four entered periods get defaults; -1 and -2 stay 0 until CalcEff mixes them.
  for (Integer p = 0; p <= 3; ++p) {
    const bool night = p == 1 || p == 3;
    lowTemp_.at(p) = night ? 10.0f : 5.0f;
    maxTemp_.at(p) = night ? 40.0f : 30.0f;
    startAirCool_.at(p) = 20.0f;
    stopAirCool_.at(p) = 30.0f;
    airCooling_.at(p) = 0.5f;
    internalload_.at(p) = 10.0f;
    internalloadE_.at(p) = 10.0f;
  }
}

// ---- Mixing helpers ----------------------------------------------------------------------------

double ExternalBuildingPart::Mf_InterpolDel(double x, double a, double b) {
  // These two tests also cover a equal to b, so the division is reached only with a below b. With
  // a = 20 and b = 70, x = 45 gives (45 - 70) / (20 - 70) = 0.5.
  if (x <= a) return 1.0;
  if (x >= b) return 0.0;
  return (x - b) / (a - b);
}

void ExternalBuildingPart::Fix1(Integer target, Integer winter, Integer summer, double w) {
  // All three indexes are checked before the first write, so a bad one leaves every table as it
  // was.
  CheckSubscript(target, -2, 3);
  CheckSubscript(winter, -2, 3);
  CheckSubscript(summer, -2, 3);
  for (auto* table : {&flow_, &flowTemp_, &lowTemp_, &startAirCool_, &stopAirCool_, &maxTemp_, &airCooling_})
    table->at(target) = static_cast<Single>(Mf_InterpolS(w, table->at(winter), table->at(summer)));
  // The loads are summed before mixing and only internalload_ is written at the target;
  // internalloadE_ there keeps its old value. A target must therefore not be read as a source
  // period later, or its load would be counted with both parts again.
  const double loadWinter = static_cast<double>(internalloadE_.at(winter)) + internalload_.at(winter);
  const double loadSummer = static_cast<double>(internalloadE_.at(summer)) + internalload_.at(summer);
  internalload_.at(target) = static_cast<Single>(Mf_InterpolS(w, loadWinter, loadSummer));
}

void ExternalBuildingPart::CalcEff(Integer Ftempi, Integer DagIndex) {
  const RunTables& run = runTables();
  if (DagIndex == 0 || DagIndex == 1) {
    // A share of 20 or less gives pure winter settings and 70 or more pure summer ones; a share of
    // 30 gives w = 0.8, that is 80 % winter. The shading follows the same weight, with shadeCold_
    // as its winter side.
    const double w = Mf_InterpolDel(run.Kv_FikPartOfYear.at(1, Ftempi), 20.0, 70.0);
    Fix1(-1, 0, 2, w);
    for (Integer i = 0; i <= 6; ++i)
      shadeMix_.at(i, 0) = static_cast<Single>(Mf_InterpolS(w, shadeCold_.at(i), shadeWarm_.at(i)));
  }
  // The night part has its own cumulative share, so the same class can get another weight here
  // than by day. Its shading goes to column 1.
  if (DagIndex == 0 || DagIndex == 2) {
    const double w = Mf_InterpolDel(run.Kv_FikPartOfYear.at(2, Ftempi), 20.0, 70.0);
    Fix1(-2, 1, 3, w);
    for (Integer i = 0; i <= 6; ++i)
      shadeMix_.at(i, 1) = static_cast<Single>(Mf_InterpolS(w, shadeCold_.at(i), shadeWarm_.at(i)));
  }
}

// ---- Temperature and power ---------------------------------------------------------------------

double ExternalBuildingPart::GetEff(double FlowHeat, double UAWall, double UAbuild, double UAGround, double Insolation,
                                   double POwer, double FlowHeatTemp, double OutTemp, double BuildTemp,
                                   double GroundTemp, double Temp) const {
  // Each conductance is multiplied by how much warmer its far side is than the area, so the sum
  // falls as Temp rises and is 0 at the balance temperature.
  return UAWall * (OutTemp - Temp) + UAbuild * (BuildTemp - Temp) + UAGround * (GroundTemp - Temp) +
         FlowHeat * (FlowHeatTemp - Temp) + Insolation + POwer;
}

Single ExternalBuildingPart::MaxCalcTemp(Integer Index, Single InBuildinTemp, Single GuessTemp, Single OutDoorTemp) {
  // The table steps are half degrees: -7.3 degrees becomes -14.6 and so class -15. Temperatures
  // beyond about 50 degrees either way give a class that GetATemp refuses.
  const Integer ftIndex = CInt(static_cast<double>(OutDoorTemp) * 2.0);
  return GetATemp(InBuildinTemp, GuessTemp, Index, ftIndex);
}

Single ExternalBuildingPart::GetATemp(Single TempInbuilding, Single GuessIndoorTemp, Integer DagIndex,
                                      Integer FTindex) {
  // Both indexes are checked before CalcEff runs, so a refused call changes neither the mixed
  // periods nor the powers.
  CheckSubscript(DagIndex, 0, 2);
  CheckSubscript(FTindex, -100, 100);
  const RunTables& run = runTables();
  // Day parts 1 and 2 read the mixed periods -1 and -2, while day part 0 reads period 0 as it was
  // entered.
  const Integer p = static_cast<Integer>(-DagIndex);
  const double tOut = run.Kv_DayPartTemp.at(DagIndex, FTindex);

  // Must come before any read of the period tables or shadeMix_ below, which otherwise hold the
  // mix of the last class calculated.
  CalcEff(FTindex, DagIndex);

  double tb = 0.0, tg = 0.0;
  if (BuildingTempLogic == 1) {
    tb = TempInbuilding;
    tg = Bv().Bv_Base.at(3);
  } else {
    tb = temp_.at(6);
    tg = temp_.at(5);
  }

  double uaWall = 0.0;
  for (Integer i = 0; i <= 4; ++i) uaWall += static_cast<double>(uval_.at(i)) * area_.at(i);
  const double uaBuild = static_cast<double>(uval_.at(6)) * area_.at(6);
  const double uaGround = static_cast<double>(uval_.at(5)) * area_.at(5);
  // Turns the air flow into a conductance, so that it can be added to the U-value times area
  // terms; a flow of 0 takes the supply temperature out of the balance.
  const double h = flow_.at(p) * kAirHeatCapacity / 1000.0;

  const double tSupply =
      FlowTempLogic == 1 ? run.Lv_ClassIndoorTemp.at(run.USERDAY_I, DagIndex, FTindex) : flowTemp_.at(p);

  // Sun through the glass: 70 % of the day's radiation falls in the day part, 30 % in the night
  // part's hours.
  const bool day = DagIndex == 1;
  const double k = day ? 0.7 : 0.3;
  double qSol = 0.0;
  for (Integer i = 0; i <= 4; ++i) {
    const double glass = static_cast<double>(glasPart_.at(i)) * area_.at(i);
    // A part without glass adds nothing, so its two solar factor lookups are skipped.
    if (glass <= 0.0) continue;
    const double s = shadeMix_.at(i, day ? 0 : 1);
    const Single tOutSingle = static_cast<Single>(tOut);
    const double f2 = GetSolarFactorForDirection(i, 2, tOutSingle);
    const double f1 = GetSolarFactorForDirection(i, 1, tOutSingle);
    qSol += s * glass * k * (f2 + f1);
  }

  const double load = internalload_.at(p);
  const double u = uaWall + h + uaBuild + uaGround;
  double t = 1000.0;  // an area with no envelope and no air flow has no balance
  // The balance temperature is the mean of the surrounding temperatures weighted by conductance,
  // raised by the gains over u. With walls 10 at 0 degrees, building side 10 at 20 degrees and a
  // load of 100, it is (0 + 200 + 100) / 20 = 15.
  if (std::fabs(u) >= 0.0001) t = (uaWall * tOut + h * tSupply + uaBuild * tb + uaGround * tg + load + qSol) / u;

  // Cleared first, so that a class that ends inside the band reads 0 and not the power of an
  // earlier calculation.
  heat_.at(FTindex) = 0.0f;
  cool_.at(FTindex) = 0.0f;

  const double low = lowTemp_.at(p);
  if (t < low) {
    // Below the balance GetEff would be positive, but low lies above it, so the flow is negative
    // and the sign is turned. In the example above a low of 18 gives -180 + 20 + 100 = -60, thus a
    // heating power of 60.
    heat_.at(FTindex) = static_cast<Single>(-GetEff(h, uaWall, uaBuild, uaGround, qSol, load, tSupply, tOut, tb, tg, low));
    return static_cast<Single>(low);
  }

  const double start = startAirCool_.at(p);
  const double stop = stopAirCool_.at(p);
  const double a = airCooling_.at(p);
  // Above stop the full share a of outdoor air is mixed in: t = 40, outdoors 20 and a = 0.5 give
  // 30. Air that is not cooler than the area is left out, and the result is not let below start.
  if (t > stop) {
    if (t > tOut) t = (1.0 - a) * t + a * tOut;
    if (t < start) t = start;
  } else if (t > start) {
    if (t > tOut) {
      // Between the limits the share grows linearly from 0 at start to a at stop. With start 20,
      // stop 30, a = 0.5 and t = 25, s is 0.25, and 15 degrees outdoors gives 22.5. Here start < t
      // <= stop, so the divisor is above 0.
      const double s = a * (t - start) / (stop - start);
      t = (1.0 - s) * t + s * tOut;
    }
    if (t < start) t = start;
  }

  // Tested after the air cooling, so cooling power is called for only when outdoor air could not
  // bring the area down to the limit. GetEff has no air cooling term, so the power is the
  // balance's whole surplus at high.
  const double high = maxTemp_.at(p);
  if (t > high) {
    cool_.at(FTindex) = static_cast<Single>(GetEff(h, uaWall, uaBuild, uaGround, qSol, load, tSupply, tOut, tb, tg, high));
    return static_cast<Single>(high);
  }
  return static_cast<Single>(t);
}

// ---- Copy and record ---------------------------------------------------------------------------

void ExternalBuildingPart::Save(int Filnr) const {
  // Some five hundred values: they wait and go to the file a stretch at a time.
  HeldFields held(Filnr);
  // The record is 7 × 9 Singles, 8 bytes of single fields, 201 × 2 Singles and 6 × 10 Singles: 252
  // + 8 + 1608 + 240 = 2108 bytes.
  for (Integer i = 0; i <= 6; ++i) {
    // The area is stored twice; a reader keeps the second.
    for (Single v : {area_.at(i), area_.at(i), uval_.at(i), glasPart_.at(i), shadeWarm_.at(i), shadeCold_.at(i),
                     shadeMix_.at(i, 0), shadeMix_.at(i, 1), temp_.at(i)})
      held.Add(v);
  }
  held.Add(BuildingTemp);
  held.Add(BuildingTempLogic);
  held.Add(FlowTempLogic);
  for (Integer j = -100; j <= 100; ++j) {
    held.Add(heat_.at(j));
    held.Add(cool_.at(j));
  }
  for (Integer p = -2; p <= 3; ++p) {
    for (Single v : {spareValue_.at(p), flowTemp_.at(p), flow_.at(p), lowTemp_.at(p), startAirCool_.at(p),
                     stopAirCool_.at(p), maxTemp_.at(p), airCooling_.at(p), internalload_.at(p), internalloadE_.at(p)})
      held.Add(v);
  }
  held.Send();
}

void ExternalBuildingPart::load(int Filnr) {
  // Reading goes into a copy, so an error on the way leaves this area untouched.
  auto read = std::make_unique<ExternalBuildingPart>(*this);
  ExternalBuildingPart& r = *read;
  for (Integer i = 0; i <= 6; ++i) {
    // The area's address stands twice because both stored values must be consumed to keep the
    // later fields in step.
    for (Single* v : {&r.area_.at(i), &r.area_.at(i), &r.uval_.at(i), &r.glasPart_.at(i), &r.shadeWarm_.at(i),
                      &r.shadeCold_.at(i), &r.shadeMix_.at(i, 0), &r.shadeMix_.at(i, 1), &r.temp_.at(i)})
      Get(Filnr, *v);
  }
  Get(Filnr, r.BuildingTemp);
  Get(Filnr, r.BuildingTempLogic);
  Get(Filnr, r.FlowTempLogic);
  for (Integer j = -100; j <= 100; ++j) {
    Get(Filnr, r.heat_.at(j));
    Get(Filnr, r.cool_.at(j));
  }
  for (Integer p = -2; p <= 3; ++p) {
    for (Single* v : {&r.spareValue_.at(p), &r.flowTemp_.at(p), &r.flow_.at(p), &r.lowTemp_.at(p),
                      &r.startAirCool_.at(p), &r.stopAirCool_.at(p), &r.maxTemp_.at(p), &r.airCooling_.at(p),
                      &r.internalload_.at(p), &r.internalloadE_.at(p)})
      Get(Filnr, *v);
  }
  // Must stand before the assignment, since this is what stops a record cut short from replacing
  // the area.
  envelope_detail::RequireWholeRecord(Filnr);
  *this = r;
}

// ---- Window transfer ---------------------------------------------------------------------------

void ExternalBuildingPart::SetForm(FormAccess& Form) const {
  // The names are the window's control names and must match those in ReadForm.
  const std::pair<const char*, const FixedArray<Single, 0, 6>*> parts[] = {
      {"Area", &area_}, {"Uval", &uval_}, {"GlasPart", &glasPart_}, {"ShadeWarm", &shadeWarm_},
      {"ShadeCold", &shadeCold_}, {"Temp", &temp_}};
  for (const auto& [name, table] : parts)
    for (Integer i = 0; i <= 6; ++i) Form.SetText(ControlId(name, i), CStr(table->at(i)));
  // The boxes know only checked and unchecked; any value but 1 means "not used".
  Form.SetValue("BuildingtempLoc", BuildingTempLogic == 1 ? 1 : 0);
  Form.SetValue("FlowTempLoc", FlowTempLogic == 1 ? 1 : 0);
  const std::pair<const char*, const FixedArray<Single, -2, 3>*> periods[] = {
      {"Flow", &flow_},
      {"FlowTemp", &flowTemp_},
      {"LowTemp", &lowTemp_},
      {"StartAirtempcooltemp", &startAirCool_},
      {"StopAirtempcooltemp", &stopAirCool_},
      {"MaxTemp", &maxTemp_},
      {"AirCooling", &airCooling_},
      {"Internalload", &internalload_},
      {"InternalloadE", &internalloadE_}};
  // Periods -1 and -2 have no boxes, as they are calculated and not entered.
  for (const auto& [name, table] : periods)
    for (Integer p = 0; p <= 3; ++p) Form.SetText(ControlId(name, p), CStr(table->at(p)));
}

void ExternalBuildingPart::ReadForm(FormAccess& Form) {
  // The copy protects the values only: colours, corrected texts and questions from NumValue_A take
  // effect at once. A box that turns red does not stop the transfer, and the number returned for
  // it is stored.
  auto read = std::make_unique<ExternalBuildingPart>(*this);
  ExternalBuildingPart& r = *read;
  const std::pair<const char*, FixedArray<Single, 0, 6>*> parts[] = {
      {"Area", &r.area_},           {"Uval", &r.uval_},           {"GlasPart", &r.glasPart_},
      {"ShadeWarm", &r.shadeWarm_}, {"ShadeCold", &r.shadeCold_}, {"Temp", &r.temp_}};
  for (const auto& [name, table] : parts)
    for (Integer i = 0; i <= 6; ++i) table->at(i) = CSng(NumValue_A(Form, ControlId(name, i)));
  r.BuildingTempLogic = CInt(Form.Value("BuildingtempLoc"));
  r.FlowTempLogic = CInt(Form.Value("FlowTempLoc"));
  const std::pair<const char*, FixedArray<Single, -2, 3>*> periods[] = {
      {"Flow", &r.flow_},
      {"FlowTemp", &r.flowTemp_},
      {"LowTemp", &r.lowTemp_},
      {"StartAirtempcooltemp", &r.startAirCool_},
      {"StopAirtempcooltemp", &r.stopAirCool_},
      {"MaxTemp", &r.maxTemp_},
      {"AirCooling", &r.airCooling_},
      {"Internalload", &r.internalload_},
      {"InternalloadE", &r.internalloadE_}};
  for (const auto& [name, table] : periods)
    for (Integer p = 0; p <= 3; ++p) table->at(p) = CSng(NumValue_A(Form, ControlId(name, p)));
  *this = r;
}

double ExternalBuildingPart::NumValue_A(FormAccess& Form, const ControlId& box) {
  // Finds the system's decimal sign by formatting zero and taking the second character: "0,0"
  // gives a comma.
  const std::string sign = Mid(Format(0.0, "0.0"), 2, 1);
  const std::string kind = Form.Kind(box);
  if (kind != "TextBox") {
    MsgBox("TypeName = " + kind + " is undefined in the routine NumValue_A", vbOKOnly);
    return 0.0;
  }
  auto numberOf = [](const std::string& text, double& value) { return TryParseLocaleNumber(text, value); };
  auto red = [&] {
    Form.SetBackColor(box, kNumberBoxRed);
    return 0.0;
  };

  std::string text = Form.Text(box);
  if (text.empty()) return red();
  double value = 0.0;
  if (numberOf(text, value)) {
    Form.SetBackColor(box, kNumberBoxWindowBackground);
    return value;
  }

  // With a decimal sign that is neither comma nor point there is no other sign to look for, so at
  // stays 0 and the box turns red.
  const std::string other = sign == "," ? "." : sign == "." ? "," : "";
  const Long at = other.empty() ? 0 : InStr(text, other);
  double corrected = 0.0;
  // The corrected text is tried before asking, so the user is only offered a correction that gives
  // a number.
  if (at == 0 || !numberOf(Replace(text, other, sign), corrected)) return red();

  // Asked as every other window of the program asks, in its language.
  if (MsgBox(DecimalSignQuestion(sign), vbYesNo, DecimalSignTitle()) == vbYes) {
    Form.SetText(box, Replace(text, other, sign));
    // Read back from the box, so that the value returned is that of the text the control now
    // holds.
    text = Form.Text(box);
    if (numberOf(text, value)) {
      Form.SetBackColor(box, kNumberBoxWindowBackground);
      return value;
    }
    return red();
  }
  // When the correction is declined, the part before the sign counts: "12.5" with a decimal comma
  // gives 12, and the box stays red as a warning.
  double before = 0.0;
  if (!numberOf(Left(text, at - 1), before)) before = 0.0;
  Form.SetBackColor(box, kNumberBoxRed);
  return before;
}

// ---- The project's area ------------------------------------------------------------------------

namespace {

// Apart, so that the balance's calls in every class step save no registers for the first use.
[[gnu::noinline, gnu::cold]] ExternalBuildingPart& MakeControlledAreaFirst() {
  return CurrentProject().controlledArea.get();
}

}  // namespace

ExternalBuildingPart& ControlledArea() {
  // The pointer is null until the area exists, so the usual call costs one test and only the first
  // goes on to make it.
  if (ExternalBuildingPart* made = CurrentProject().controlledArea.made()) [[likely]]
    return *made;
  return MakeControlledAreaFirst();
}

// Entered settings, mixed periods and last powers all go, and the next ControlledArea call starts
// from the constructor's values.
void resetControlledArea() { CurrentProject().controlledArea.reset(); }

}  // namespace qn7
