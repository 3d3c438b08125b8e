/*
 * Gives a heat production unit its starting values, maps one running index onto its solar-cell use
 * settings, maintains its power maxima and copies units. Copying has two depths: CopyOf takes the
 * settings together with the plane's sun worked out from them, and CopyRecordOf builds on it with
 * the rest of what a project stores. Both name their fields one by one, so a newly added field is
 * not copied until it is listed. The index mapping is shared by reading, writing and copying,
 * which keeps the three in step.
 */
#include "model/supply/production_unit.h"
#include "model/supply/unit_beside_record.h"

#include "common/program_context.h"
#include "runtime/convert.h"

namespace qn7 {

// Sets only what the member initialisers in the class cannot: single places of tables that
// otherwise start at zero. Places not named here therefore stay 0.
PrimärEnergiUnits::PrimärEnergiUnits() {
  for (Integer p = 1; p <= 2; ++p) {
    // Two points of a line: outdoor temperatures -10 and 10, with the value 5 at both, so the
    // default limit is the same at every temperature. Part 0 is left at zero.
    LimetedSourceHeatPowerValue_Def_n(p, 1) = -10.0f;
    LimetedSourceHeatPowerValue_Def_n(p, 2) = 10.0f;
    LimetedSourceHeatPowerValue_Def_n(p, 3) = 5.0f;
    LimetedSourceHeatPowerValue_Def_n(p, 4) = 5.0f;
  }
  // Place 0 is the whole year and equals the sum of the twelve months, with February at 28 days;
  // change them together.
  constexpr Integer kDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (Integer m = 0; m <= 12; ++m) MonthDays(m) = kDays[m];
  Solceller_UseForRad.Fill(2);
  Solceller_UseForVent.Fill(2);
  Solceller_UseForHotWater.Fill(2);
  SysTempHeatCircLow(1) = 1.0f;
  SysTempHeatCircLow(2) = 1.0f;
  SysTempHeatCircHigh.Fill(1.0f);
  // Of the three demand kinds only hot water starts with its demand accumulated over the day.
  DayAcc(3) = 1;
  // The unit serves all three kinds at the first priority level and none at levels 2 and 3.
  for (Integer k = 1; k <= 3; ++k) Prior(1, k) = 1;
  constexpr Single kPower[6] = {0.76f, 6.0f, 60.0f, 1.0f, 1.0f, 0.75f};
  // The list starts at place 2: POwer(2) is 0.76 and POwer(7) is 0.75, while POwer(1) stays 0.
  for (Integer i = 2; i <= 7; ++i) POwer(i) = kPower[i - 2];
  DtSet(-2) = 5.0f;
  DtSet(-1) = -2.0f;
  StorageTankVolume(-3) = 10.0f;
  StorageTankVolume(-2) = 500.0f;
  StorageTankVolume(-1) = -3.0f;
  Fuel.Name = "Värme";
  Fuel.NameShort = "Värme";
  Fuel.SetPrice(1.0f);
  MontUsage.Fill(1.0f);
  constexpr Single kAdvancedCOP[8] = {4.0f, 55.0f, 5.0f, 4.0f, 55.0f, 5.0f, 35.0f, 35.0f};
  for (Integer i = 1; i <= 8; ++i) AdvancedCOP(i) = kAdvancedCOP[i - 1];
  // The parameter texts come from the language; a bare unit outside the program has none.
  if (HasProgramContext() && CurrentContext().settings != nullptr) SetPreText();
}

// Reads two single fields, separate from the table LimetedSourceHeatPowerValue_Def_n despite the
// shared name: a change to one does not show in the other.
Single PrimärEnergiUnits::LimetedSourceHeatPowerValue_Def(Integer kind) const {
  if (kind == 3) return LimetedSourcePowerValue_v;
  if (kind == 4) return LimetedSourcePowerValue_s;
  return 0.0f;
}

void PrimärEnergiUnits::SetLimetedSourceHeatPowerValue_Def(Integer kind, Single value) {
  if (kind == 3) LimetedSourcePowerValue_v = value;
  if (kind == 4) LimetedSourcePowerValue_s = value;
}

namespace {

// The field a solar-cell use index 0..11 stands for.
template <class Unit>
auto* SolcellerUseField(Unit& u, Integer index) {
  // Works for a const unit, giving a read-only pointer, and for a writable one. Anything outside
  // 0..10 lands on Solceller_UseAllHeater, so callers must check the range first or they would
  // silently hit that setting.
  switch (index) {
    case 0: return &u.Solceller_Export;
    case 1: return &u.Solceller_YearAcumulate;
    case 2: return &u.Solceller_UseForLight_U;
    case 3: return &u.Solceller_UseForLight_B;
    case 4: return &u.Solceller_UseForAux_U;
    case 5: return &u.Solceller_UseForAux_B;
    case 6: return &u.Solceller_UseForExtra_U;
    case 7: return &u.Solceller_UseForExtra_B;
    case 8: return &u.Solceller_UseForCool_A;
    case 9: return &u.Solceller_UseForCool_W;
    case 10: return &u.Solceller_UseForFan;
    default: return &u.Solceller_UseAllHeater;
  }
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
Integer RoundToInteger(Single value) { return CInt(static_cast<double>(value)); }

}  // namespace

// Each of the three tables takes 25 indexes, counted from its place 1: 12 is
// Solceller_UseForRad(1), 36 its place 25, 37 Solceller_UseForVent(1), 61 its place 25, 62
// Solceller_UseForHotWater(1) and 86 its place 25. Place 0 of these tables cannot be reached
// through the index.
Integer PrimärEnergiUnits::Solceller_Use(Integer index) const {
  if (index < 0) Raise(Err::SubscriptOutOfRange);
  if (index <= 11) return *SolcellerUseField(*this, index);
  if (index <= 36) return Solceller_UseForRad(index - 11);
  if (index <= 61) return Solceller_UseForVent(index - 36);
  if (index <= kMaxSolcellerUse) return Solceller_UseForHotWater(index - 61);
  return -1;
}

void PrimärEnergiUnits::Solceller_Use_(Integer index, Single value) {
  if (index < 0) Raise(Err::SubscriptOutOfRange);
  // Comes before the rounding, so an index that is ignored raises no error even when its value
  // would not fit an Integer.
  if (index > kMaxSolcellerUse) return;
  const Integer v = RoundToInteger(value);
  if (index <= 11)
    *SolcellerUseField(*this, index) = v;
  else if (index <= 36)
    Solceller_UseForRad(index - 11) = v;
  else if (index <= 61)
    Solceller_UseForVent(index - 36) = v;
  else
    Solceller_UseForHotWater(index - 61) = v;
}

Single PrimärEnergiUnits::SolCellMonthEnergy(Integer part, Integer month) const {
  // The months the results book, not the class's hour shares of its year: a class's sunny April
  // and its dark November yield and use differently, and the window shows the months' figures.
  return SolCellMonthCounted.at(part, month);
}

// A value that does not fit or a place outside the table raises an error and leaves the entry as
// it was.
void PrimärEnergiUnits::SetUseTime(Integer part, Integer kind, Single value) {
  UseTime.at(part, kind) = RoundToInteger(value);
}
void PrimärEnergiUnits::SetDayAcc(Integer kind, Single value) { DayAcc.at(kind) = RoundToInteger(value); }

// Leaves PowerMax alone; that table has its own reset, PowerMaxZero.
void PrimärEnergiUnits::MaxPower_Electric_Zero() {
  MaxPower_Electric.Fill(0.0f);
  MaxPower_Tot.Fill(0.0f);
}

// Replaces whatever part 0 and kind 0 held. These are maxima, not sums: with day and night values
// 4 and 6 for kind 1, 5 and 3 for kind 2, and 2 and 2 for kind 3, part 0 becomes 6, 5 and 2, and
// kind 0 becomes 5 by day, 6 by night and 6 overall.
void PrimärEnergiUnits::PowerMaxSet() {
  // The first of two equal values is never taken: the larger, else the second.
  auto larger = [](Single a, Single b) { return a > b ? a : b; };
  for (Integer q = 1; q <= 3; ++q)
    for (Integer k = 1; k <= 3; ++k) PowerMax(q, 0, k) = larger(PowerMax(q, 1, k), PowerMax(q, 2, k));
  // Must follow the loop above, as for part 0 it reads the values just formed there.
  for (Integer q = 1; q <= 3; ++q)
    for (Integer p = 0; p <= 2; ++p)
      PowerMax(q, p, 0) = larger(PowerMax(q, p, 1), larger(PowerMax(q, p, 2), PowerMax(q, p, 3)));
}

// Kind 0 gets the same value as kinds 1 to 3 and part 0 the same as day and night, so adding up
// kinds or parts here would count the power several times.
void PrimärEnergiUnits::SetSolarCellPower(Single value, Integer T) {
  // Called only for its bounds check: a class outside the table fails here, before the unchecked
  // writes below.
  DayPower.at(2, 0, 0, T);
  for (Integer k = 0; k <= 3; ++k)
    for (Integer p = 0; p <= 2; ++p) DayPower(2, p, k, T) = value;
}

// A null source or the unit itself changes nothing. Fields left out keep this unit's own values,
// so the result is a mix of both units and not a full duplicate.
void PrimärEnergiUnits::CopyOf(const PrimärEnergiUnits* source) {
  if (source == nullptr || source == this) return;
  const PrimärEnergiUnits& s = *source;
  // A count beyond its table fails before anything changes.
  if (s.NrOfOptions > kMaxCatalogueData || s.NrOfCOP > kMaxCatalogueData || s.NrOfSysTemp > kMaxCatalogueData)
    Raise(Err::SubscriptOutOfRange);
  NoLimitSolarCell = s.NoLimitSolarCell;
  UseHorisont = s.UseHorisont;
  Name = s.Name;
  ID = s.ID;
  TypeNr = s.TypeNr;
  FuelCO2 = s.FuelCO2;
  BrineLowLimit = s.BrineLowLimit;
  BrineHighLimit = s.BrineHighLimit;
  HeatCircLowLimit = s.HeatCircLowLimit;
  HeatCircHighLimit = s.HeatCircHighLimit;
  BrineLow = s.BrineLow;
  BrineHigh = s.BrineHigh;
  HeatCircLow = s.HeatCircLow;
  HeatCircHigh = s.HeatCircHigh;
  COPBrineHighHeatCircHigh = s.COPBrineHighHeatCircHigh;
  COPBrineLowHeatCircHigh = s.COPBrineLowHeatCircHigh;
  COPBrineHighHeatCircLow = s.COPBrineHighHeatCircLow;
  COPBrineLowHeatCircLow = s.COPBrineLowHeatCircLow;
  BrineTemp = s.BrineTemp;
  OutdoorTempMin = s.OutdoorTempMin;
  OutdoorTempMax = s.OutdoorTempMax;
  OutdoorTempLow = s.OutdoorTempLow;
  OutdoorTempHigh = s.OutdoorTempHigh;
  SysTempBrineHigh = s.SysTempBrineHigh;
  SysTempBrineLow = s.SysTempBrineLow;
  FuelsMenyNr = s.FuelsMenyNr;
  FuelNr = s.FuelNr;
  SortNr = s.SortNr;
  Sort = s.Sort;
  OptionsMenyNr = s.OptionsMenyNr;
  IStartOptions = s.IStartOptions;
  IStopOptions = s.IStopOptions;
  NrOfOptions = s.NrOfOptions;
  OptionVALUE = s.OptionVALUE;
  COPMenyNr = s.COPMenyNr;
  IStartCOP = s.IStartCOP;
  IStopCOP = s.IStopCOP;
  NrOfCOP = s.NrOfCOP;
  COPVALUE = s.COPVALUE;
  SysTempMenyNr = s.SysTempMenyNr;
  SysTempNr = s.SysTempNr;
  IStartSysTemp = s.IStartSysTemp;
  IStopSysTemp = s.IStopSysTemp;
  NrOfSysTemp = s.NrOfSysTemp;
  SysTempVALUE = s.SysTempVALUE;
  ShowAllSort = s.ShowAllSort;
  UseEnergy = s.UseEnergy;
  Energy = s.Energy;
  Advance = s.Advance;
  Efficiency = s.Efficiency;
  AckTank = s.AckTank;
  Limited = s.Limited;
  LimitedPower = s.LimitedPower;
  LimitedPowerType = s.LimitedPowerType;
  LimitedPowerTypeData = s.LimitedPowerTypeData;
  CapitalCost = s.CapitalCost;
  LifeTime = s.LifeTime;
  Heater_Nr = s.Heater_Nr;
  Heater_FuelNr = s.Heater_FuelNr;
  Heater_TypeNr = s.Heater_TypeNr;
  TestFlag = s.TestFlag;
  SolarEfficiencyDiffuse = s.SolarEfficiencyDiffuse;
  SolarEfficiencyDirect = s.SolarEfficiencyDirect;
  SolarMediaTemp = s.SolarMediaTemp;
  SolarUValue = s.SolarUValue;
  SolarMediaMass = s.SolarMediaMass;
  SolarOptimation = s.SolarOptimation;
  SolarArea = s.SolarArea;
  SolarDirection = s.SolarDirection;
  SolarInClin = s.SolarInClin;
  SolarVariation = s.SolarVariation;
  SolarModes = s.SolarModes;
  SolarOutTempLowLimit = s.SolarOutTempLowLimit;
  UseOwnHeater = s.UseOwnHeater;
  UseOwnFuel = s.UseOwnFuel;
  UseOwnSort = s.UseOwnSort;
  Use = s.Use;
  UseDispName = s.UseDispName;
  DispName = s.DispName;
  Complexity = s.Complexity;
  PowerType = s.PowerType;
  EffiType = s.EffiType;
  MaxPowerCH = s.MaxPowerCH;
  MaxPower = s.MaxPower;
  MaxXPower = s.MaxXPower;
  MinPowerCH = s.MinPowerCH;
  MinPower = s.MinPower;
  MaxPowerTempCH = s.MaxPowerTempCH;
  MinPowerTempCH = s.MinPowerTempCH;
  MaxEffiCH = s.MaxEffiCH;
  MaxEffi = s.MaxEffi;
  MinEffiCH = s.MinEffiCH;
  MinEffi = s.MinEffi;
  MaxEffiTempCH = s.MaxEffiTempCH;
  MinEffiTempCH = s.MinEffiTempCH;
  SPower = s.SPower;
  SEffi = s.SEffi;
  NrOfSetPointP = s.NrOfSetPointP;
  NrOfSetPointE = s.NrOfSetPointE;
  NrOfSetPointV = s.NrOfSetPointV;
  NrOfSetPointPW = s.NrOfSetPointPW;
  NrOfSetPointEf = s.NrOfSetPointEf;
  MaxTempP = s.MaxTempP;
  MaxTempE = s.MaxTempE;
  MinTempP = s.MinTempP;
  MinTempE = s.MinTempE;
  MaxTempPP = s.MaxTempPP;
  MaxTempEE = s.MaxTempEE;
  MinTempPP = s.MinTempPP;
  MinTempEE = s.MinTempEE;
  Connect = s.Connect;
  HighPointOfPowerCurve = s.HighPointOfPowerCurve;
  LowPointOfPowerCurve = s.LowPointOfPowerCurve;
  NrPointsOfPowerCurve = s.NrPointsOfPowerCurve;
  HighPointOfEffiCurve = s.HighPointOfEffiCurve;
  LowPointOfEffiCurve = s.LowPointOfEffiCurve;
  NrPointsOfEffiCurve = s.NrPointsOfEffiCurve;
  AcumulatedEnergyLimit = s.AcumulatedEnergyLimit;
  AcumulatedEnergy = s.AcumulatedEnergy;
  // From here to FieldKept the plane's sun travels as one set: the angles, the tables, and
  // PlaneSunFrom and PlaneSunYear, which tell what they were worked out from. A run keeps the sun
  // when those match, so copying them without the tables would pass off another plane's sun as
  // this one's.
  InclinationPart2 = s.InclinationPart2;
  InclinationPart3 = s.InclinationPart3;
  InclinationFak5s = s.InclinationFak5s;
  InclinationWork = s.InclinationWork;
  PlaneDirectSun = s.PlaneDirectSun;
  PlaneDiffuseSun = s.PlaneDiffuseSun;
  PlaneSunSet = s.PlaneSunSet;
  PlaneSunOfPart = s.PlaneSunOfPart;
  PlaneSunFit = s.PlaneSunFit;
  PlaneMonthDirect = s.PlaneMonthDirect;
  PlaneMonthDiffuse = s.PlaneMonthDiffuse;
  HorizonMonthSun = s.HorizonMonthSun;
  OwnSunLevelled = s.OwnSunLevelled;
  OwnSunLevel = s.OwnSunLevel;
  PlaneSunFrom = s.PlaneSunFrom;
  PlaneSunYear = s.PlaneSunYear;
  // Both units then share one block of hours. It is read-only through this pointer and lives until
  // its last holder lets go.
  PlaneHours = s.PlaneHours;
  // Each kept table carries the inputs it was formed from, so a copy whose settings are changed
  // later forms it anew instead of using the old figures.
  FieldKept = s.FieldKept;
  DirectionWork = s.DirectionWork;
  ReadMax = s.ReadMax;
  DPSt = s.DPSt;
  NDPSt = s.NDPSt;
  PreTextNr = s.PreTextNr;
  UMinDt = s.UMinDt;
  NoLoEff = s.NoLoEff;
  DoRad = s.DoRad;
  DoVent = s.DoVent;
  DoWater = s.DoWater;
  DoEl = s.DoEl;
  // Goes through the same mapping as Solceller_Use, so a setting moved there is still copied; the
  // three per-unit tables follow further down.
  for (Integer i = 0; i <= 11; ++i) *SolcellerUseField(*this, i) = *SolcellerUseField(s, i);
  LimetedSourcePower = s.LimetedSourcePower;
  LimetedSourcePowerValue_v = s.LimetedSourcePowerValue_v;
  LimetedSourcePowerValue_s = s.LimetedSourcePowerValue_s;
  EfficencyMode = s.EfficencyMode;
  CompressorPower = s.CompressorPower;

  HeatCircTemp = s.HeatCircTemp;
  SysTempHeatCircLow = s.SysTempHeatCircLow;
  SysTempHeatCircHigh = s.SysTempHeatCircHigh;
  COPres = s.COPres;
  COPResAll = s.COPResAll;
  DayAcc = s.DayAcc;
  // The catalogue data up to the counts just copied.
  for (Integer i = -3; i <= NrOfOptions; ++i) OptionData(i) = s.OptionData(i);
  // Places above the count keep this unit's earlier data: with a count of 2, places -3 to 2 are
  // copied and 3 to 50 are not. The count, not the table size, tells which data are valid.
  for (Integer i = -3; i <= NrOfCOP; ++i) COPData(i) = s.COPData(i);
  for (Integer i = -3; i <= NrOfSysTemp; ++i) SysTempData(i) = s.SysTempData(i);
  Prior = s.Prior;
  TempP = s.TempP;
  TempE = s.TempE;
  TempV = s.TempV;
  POwer = s.POwer;
  Effi = s.Effi;
  TempPR = s.TempPR;
  POwerR = s.POwerR;
  Effir = s.Effir;
  ReadM = s.ReadM;
  PreText = s.PreText;
  PostText = s.PostText;
  Solceller_UseForRad = s.Solceller_UseForRad;
  Solceller_UseForVent = s.Solceller_UseForVent;
  Solceller_UseForHotWater = s.Solceller_UseForHotWater;
  // Place 0 is not copied, matching the constructor, which also fills places 1 to 8 only.
  for (Integer i = 1; i <= 8; ++i) AdvancedCOP(i) = s.AdvancedCOP(i);
  Price.CopyOf(s.Price);
  Fuel.CopyOf(s.Fuel);
}

// Since CopyOf checks the catalogue counts before it writes, a source with a count too large
// leaves this unit unchanged here too.
void PrimärEnergiUnits::CopyRecordOf(const PrimärEnergiUnits& source) {
  // CopyOf would itself return quietly for the same unit, but the assignments after it would still
  // run, so the case is stopped here.
  if (&source == this) return;
  CopyOf(source);
  const PrimärEnergiUnits& s = source;
  // What the record stores beyond CopyOf: left out, a window's OK would put defaults in the project.
  HeatCircTempMaxCOPRes = s.HeatCircTempMaxCOPRes;
  HeatCircTempMinCOPRes = s.HeatCircTempMinCOPRes;
  LimitedPowerTemp = s.LimitedPowerTemp;
  TempER = s.TempER;
  HeatPartKind = s.HeatPartKind;
  ReserveTableA = s.ReserveTableA;
  ReserveTableB = s.ReserveTableB;
  ReserveRowA = s.ReserveRowA;
  ReserveRowB = s.ReserveRowB;
  ReserveRowC = s.ReserveRowC;
  // A result of the last run, which CopyOf leaves alone; it is taken here because the stored
  // record includes it.
  PowerMax = s.PowerMax;
  ReserveFlags = s.ReserveFlags;
  StorageTankVolume = s.StorageTankVolume;
  DtSet = s.DtSet;
  MaxTempHP = s.MaxTempHP;
  DeadTime = s.DeadTime;
  // CopyOf has already copied the price and fuel; this and the next line add the price values that
  // step does not bring over.
  Price.CopyValuesOf(s.Price);
  Fuel.PriceA.CopyValuesOf(s.Fuel.PriceA);
  // Takes the destination first and the source second.
  CopyWhatTheRecordLacks(*this, s);
}

// Cuts the proposal's word, number and following space, and returns any name not built exactly
// that way unchanged. The match is case-sensitive and only at the start of the name.
std::string WithoutProposedNumber(const std::string& name) {
  // Both languages are tried whatever language is shown, since a stored name keeps the word it was
  // proposed with.
  for (const char* word : {"Enhet:", "Unit:"}) {
    const std::string w(word);
    if (name.compare(0, w.size(), w) != 0) continue;
    std::size_t end = w.size();
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    // All three parts are required: "Unit: Panna" has no number and "Unit:12" has nothing after
    // it, so both stay whole.
    if (end == w.size() || end >= name.size() || name[end] != ' ') return name;
    // "Enhet:2 Panna" becomes "Panna". Only one space is dropped, and a name ending right after
    // that space gives an empty text, which callers should expect.
    return name.substr(end + 1);
  }
  return name;
}

}  // namespace qn7
