#include "dialogs/results/co_run.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "model/input/field_ranges.h"
#include "common/program_context.h"
#include "economy/measures/case_copies.h"
#include "model/climate/climat_id_class.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/atomic_file.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/system_values.h"
#include "regulation/regulation_zones.h"
#include "results/figures/results_in_figures.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

using CoRunPart = ResultPart;

constexpr std::array<CoRunQuantity, kCoRunQuantities> kCoRunTable = {{
    {CoRunPart::HeatRad, 12, 11},        {CoRunPart::HeatBatt, 6, 26},  {CoRunPart::HotWater, 31, 35},   {CoRunPart::TotalHeat, 0, 20},
    {CoRunPart::HeatHX, 8, 28},          {CoRunPart::CoolMachWaterEl, 16, 15}, {CoRunPart::CoolMachEl, 5, 25}, {CoRunPart::LightPart, 9, 29},
    {CoRunPart::AuxPart, 4, 24},         {CoRunPart::FanPart, 10, 30},  {CoRunPart::ExtraEl, 32, 34},    {CoRunPart::ElTotal, 2, 22},
    {CoRunPart::CoolMachWater, 17, 18},  {CoRunPart::CoolBatt, 7, 27},  {CoRunPart::CoolTotal, 19, 33},  {CoRunPart::CoolHX, 3, 23},
}};

std::string CoRunText(int n) { return popt().Language().Strings(n); }

constexpr char kCoRunTab = '\t';
constexpr char kCoRunCrLf[] = "\r\n";
// The edit stamp of a project that has none.
constexpr double kCoRunNoEditStamp = 999999999999.0;
constexpr Integer kCoRunNoHelpText = 302;
constexpr Integer kCoRunDeliveredNote = 3230;

bool coRunCalculating = false;

class CoRunBusy {
 public:
  CoRunBusy() { coRunCalculating = true; }
  ~CoRunBusy() { coRunCalculating = false; }
  CoRunBusy(const CoRunBusy&) = delete;
  CoRunBusy& operator=(const CoRunBusy&) = delete;
};

std::string CoRunStampText(double stamp) { return Format(stamp, "0"); }

// "yyyymmdd-hhnnss" of the local time now.
std::string CoRunClockText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// One zone project read into a copy of its own.
struct CoRunZone {
  Integer t = 0;
  Integer a = 0;
  std::string file;
  std::unique_ptr<SideRunCopy> copy;
};

}  // namespace

const std::array<CoRunQuantity, kCoRunQuantities>& CoRunQuantities() { return kCoRunTable; }

std::string CoRunHelpText(Integer row) {
  struct Help {
    Integer row;
    Integer text;
    bool delivered;
  };
  // Rows that count delivered heat or cooling carry the note that efficiencies are left out.
  static constexpr Help kHelp[] = {
      {12, 2907, true}, {11, 2907, true}, {6, 2901, true},  {26, 2901, true}, {31, 2912, false}, {35, 2912, false},
      {0, 2895, true},  {20, 2895, true}, {8, 2903, true},  {28, 2903, true}, {16, 2908, false}, {5, 2899, false},
      {25, 2899, false}, {9, 2897, false}, {29, 2897, false}, {4, 2898, false}, {24, 2898, false}, {10, 2900, false},
      {30, 2900, false}, {32, 2911, false}, {34, 2911, false}, {2, 2896, false}, {22, 2896, false}, {17, 2909, false},
      {7, 2902, true},  {27, 2902, true}, {19, 2910, false}, {33, 2910, false}, {3, 2904, false}, {23, 2904, false}};
  for (const Help& h : kHelp) {
    if (h.row != row) continue;
    std::string text = CoRunText(h.text);
    if (h.delivered) text += "\r" + CoRunText(kCoRunDeliveredNote);
    return text;
  }
  return CoRunText(kCoRunNoHelpText);
}

CoRunUnits CoRunUnitsFor(bool wholeBuilding, bool autoPrefix, const std::string& yearWord) {
  CoRunUnits u;
  if (wholeBuilding) {
    u.powerHeader = autoPrefix ? "[?W]" : "[kW]";
    u.energyHeader = (autoPrefix ? "[?Wh/" : "[MWh/") + yearWord + "]";
    u.mode = 2;
    u.powerExponent = 3;
    u.energyExponent = 6;
  } else {
    u.powerHeader = autoPrefix ? "[?W/m²," + yearWord + "]" : "[W/m²]";
    u.energyHeader = (autoPrefix ? "[?Wh/m²," : "[kWh/m²,") + yearWord + "]";
    u.mode = 1;
    u.powerExponent = 0;
    u.energyExponent = 3;
  }
  return u;
}

std::optional<Single> CoRunTypedArea(const std::string& text) {
  const std::optional<double> value = StrictNumber(text);
  // Above the floor area any building has, the figures per m² would be nonsense too.
  if (!value || *value <= 0.001 || *value > RangeOf(RangedField::FloorArea).max) return std::nullopt;
  return static_cast<Single>(*value);
}

void FillCoRunFigures(FormAccess& window, ResultatClass& result, const CoRunUnits& units, bool autoPrefix,
                      Integer nrOfDecimals) {
  const auto scaled = [&units](Single v) -> double {
    return units.mode == 2 ? static_cast<double>(static_cast<Single>(v * Bv().Bv_Totalyta)) : static_cast<double>(v);
  };
  static constexpr Integer kPeriods[3] = {1, 2, 0};
  static constexpr const char* kColumns[3] = {"Resdag", "Resnatt", "Restot"};
  for (const CoRunQuantity& q : kCoRunTable) {
    const FysikalClass& record = result.Part(q.part);
    for (int k = 0; k < 3; ++k) {
      const double power = scaled(record.MaxEff(kPeriods[k]));
      const double energy = scaled(record.Ene(kPeriods[k]));
      // With the prefix each figure is in base units with its own letter.
      window.SetCaption(ControlId(kColumns[k], q.powerRow),
                        autoPrefix ? SiPrefixedFigure(nrOfDecimals, power)
                                   : FormatSignificant(nrOfDecimals, power, units.powerExponent, kFormatSignificantMode));
      window.SetCaption(ControlId(kColumns[k], q.energyRow),
                        autoPrefix
                            ? SiPrefixedFigure(nrOfDecimals, energy)
                            : FormatSignificant(nrOfDecimals, energy, units.energyExponent, kFormatSignificantMode));
    }
  }
}

std::string CoRunCopyText(const FormAccess& window) {
  const auto line = [&window](Integer row) {
    return window.Caption(ControlId("besk", row)) + kCoRunTab + window.Caption(ControlId("Resdag", row)) + kCoRunTab +
           window.Caption(ControlId("Resnatt", row)) + kCoRunTab + window.Caption(ControlId("Restot", row)) + kCoRunCrLf;
  };
  std::string text = std::string("Samkörning av filer  ") + kCoRunTab + CoRunText(2914) +
                     ChangeStampText(Pv().Pv_ChangeTime) + kCoRunCrLf;
  text += std::string("Energier") + kCoRunCrLf;
  text += std::string("Typ") + kCoRunTab + CoRunText(481) + kCoRunTab + CoRunText(480) + kCoRunTab + "Totalt" + kCoRunCrLf;
  for (const CoRunQuantity& q : kCoRunTable) text += line(q.energyRow);
  text += CoRunText(2875) + kCoRunCrLf;
  text += std::string("Typ") + kCoRunTab + CoRunText(481) + kCoRunTab + CoRunText(480) + kCoRunTab + CoRunText(2876) + kCoRunCrLf;
  for (const CoRunQuantity& q : kCoRunTable) text += line(q.powerRow);
  return text;
}

void WriteCoRunSheet(Worksheet& sheet, const FormAccess& window) {
  const auto put = [&sheet](Long row, Long column, const std::string& s) { sheet.SetFormula(row, column, Variant(s)); };
  // A figure as the number the window shows: its text under a decimal comma or with digit groups
  // would stay a text the reader cannot count with. A prefixed figure ("12.3 k") stays its text.
  const auto figure = [&sheet, &put](Long row, Long column, const std::string& s) {
    if (const std::optional<double> value = StrictNumber(s)) sheet.SetFormula(row, column, Variant(*value));
    else put(row, column, s);
  };
  const auto heads = [&](Long row, Integer title) {
    put(row - 1, 1, CoRunText(title));
    put(row, 1, CoRunText(684));
    put(row, 2, CoRunText(481));
    put(row, 3, CoRunText(480));
    put(row, 4, CoRunText(2745));
    sheet.SetBold(CellRange{row, 2, row, 4}, true);
  };
  const auto block = [&](Long first, bool power) {
    Long r = first;
    for (const CoRunQuantity& q : kCoRunTable) {
      const Integer row = power ? q.powerRow : q.energyRow;
      put(r, 1, window.Caption(ControlId("besk", row)));
      figure(r, 2, window.Caption(ControlId("Resdag", row)));
      figure(r, 3, window.Caption(ControlId("Resnatt", row)));
      figure(r, 4, window.Caption(ControlId("Restot", row)));
      ++r;
    }
    sheet.SetBold(CellRange{first, 2, first + kCoRunQuantities - 1, 4}, true);
  };
  put(1, 1, CoRunText(2456));
  put(1, 2, CoRunText(2914) + ChangeStampText(Pv().Pv_ChangeTime));
  heads(3, 2871);
  block(4, false);
  heads(23, 2875);
  block(24, true);
  sheet.SetColumnWidth(1, 1, 15);
}

Long& CoRunPauseMs() {
  static Long ms = 5000;
  return ms;
}

std::string& CoRunId() {
  static std::string id;
  return id;
}

std::array<Single, 11>& CoRunZoneAreas() {
  static std::array<Single, 11> areas{};
  return areas;
}

bool CoRunUnderWay() { return coRunCalculating; }

namespace {

// Every zone of the layout read into a copy of its own before anything changes; false, with a
// message, when a file cannot be read (the co-run then stops with nothing changed).
bool ReadZoneCopies(Integer Nt, Integer Na, const SideRunner& runner, std::vector<CoRunZone>& zones) {
  auto& table = Bv().Bv_BatchFiler;
  const Long climateSite = MyClimate().SiteNr;
  for (Integer t = 1; t <= Nt; ++t) {
    for (Integer a = 1; a <= Na; ++a) {
      CoRunZone z{t, a, table(t, a).Filname, nullptr};
      std::error_code ec;
      if (z.file.empty() || !std::filesystem::is_regular_file(z.file, ec)) {
        MsgBox(CoRunText(kCoRunNoZoneFileText) + " " + z.file + " (" + std::to_string(t) + ", " + std::to_string(a) + ")",
               vbOKOnly | vbExclamation);
        return false;
      }
      z.copy = runner.ReadCopy(z.file);
      if (!z.copy) {
        MsgBox(CoRunText(kCoRunUnreadableZoneText) + " " + z.file, vbOKOnly | vbExclamation);
        return false;
      }
      // A zone at another site is calculated on its own climate, read into its copy here, where
      // files may be read; the combination then warns that the climates differ.
      const ContextScope scope(z.copy->Context());
      const Long site = projectInput().Kv_ProjectSiteNr;
      if (site != climateSite) {
        LoadClimateFile(site);
        if (MyClimate().SiteNr != site) {
          MsgBox(CoRunText(kCoRunOtherSiteText) + " " + z.file, vbOKOnly | vbExclamation);
          return false;
        }
      }
      zones.push_back(std::move(z));
    }
  }
  return true;
}

// Every zone calculated side by side, as the program calculates a project after an edit; false,
// with a message, when a zone's run failed.
bool RunZoneCopies(const std::vector<CoRunZone>& zones, const CoRunPace& pace) {
  std::vector<SideRunCopy*> copies;
  copies.reserve(zones.size());
  for (const CoRunZone& z : zones) copies.push_back(z.copy.get());
  if (pace.Yield) pace.Yield();
  RunCaseCopies(copies, 0, "Result CoCo2");
  for (const CoRunZone& z : zones) {
    ShowCaseMessages(*z.copy);
    if (!CaseRanCleanly(*z.copy)) {
      MsgBox(CoRunText(kCoRunZoneFailedText) + " " + z.file, vbOKOnly | vbExclamation);
      return false;
    }
  }
  return true;
}

// The co-run's identity, its empty log and the regulation grid's size.
void StartCoRunRecord(Integer Nt, Integer Na) {
  popt().Batch_minne = true;
  ClimatID().reset();
  const std::string& folder = settingsStartupState().Ps_TempFolder;
  const std::filesystem::path log = (folder.empty() ? TempFolder() : std::filesystem::path(folder)) / "QN7_Multi.log";
  WriteFileAtomically(log, std::string());
  CoRunId() = CoRunText(3236) + ":" + CoRunClockText();
  BBR_Zoner_Class& grid = RegulationZones();
  grid.AREAS = static_cast<Single>(Na);
  grid.TimeS = static_cast<Single>(Nt);
}

// A zone's weight in its time zone by the table's area entry, its area in the building into
// `areas`, and the zone project's floor area as the combination counts it.
Single AreaWeightOfZone(Integer Na, Integer a, Single total, const BvInput::BatchFileEntry& e, BvInput& zoneBv,
                        std::array<Single, 11>& areas) {
  Single& area = areas[static_cast<std::size_t>(a)];
  if (Na == 1) return 1;
  if (e.AreaSort != 0) {
    area = e.Area;
    zoneBv.Bv_Totalyta = total;
    return e.Area / total;
  }
  if (e.Area == 100) {
    area = zoneBv.Bv_Totalyta;
    return zoneBv.Bv_Totalyta / total;
  }
  area = e.Area * total / 100;
  zoneBv.Bv_Totalyta = area;
  return e.Area / 100;
}

// One time zone's result: its area zones' results, supply energies and mean flows, each weighed
// by the zone's area.
struct TimeZoneSum {
  std::unique_ptr<ResultatClass> result = std::make_unique<ResultatClass>();
  Primärenergi supply;
  std::array<Single, 4> flows{};
};

// The time zone's area zones combined; the table's areas in `areas` (element 0 their sum when
// there are several), the last zone's floor area in `lastFloorArea`.
void CombineAreaZones(Integer t, Integer Na, Single total, const std::vector<CoRunZone>& zones, const CoRunPace& pace,
                      TimeZoneSum& sum, std::array<Single, 11>& areas, Single& areaSum, Single& lastFloorArea) {
  auto& table = Bv().Bv_BatchFiler;
  ClimatID_Class& climate = ClimatID();
  const auto sameClimate = [&climate](const CoRunZone& z) {
    const ContextScope scope(z.copy->Context());
    if (!climate.SameClimate()) MsgBox("Inte samma klimatfil!", vbOKOnly);
  };
  ResultatClass& scratch = CoRunResult();
  scratch.SetNew();
  sum.supply.Zero();
  sum.result->AddArea(scratch, YearResult(), 0.0f);
  sum.flows = {};
  // The area pass: the zones' areas as the table gives them.
  if (Na > 1) {
    areaSum = 0;
    for (const CoRunZone& z : zones) {
      if (z.t != t) continue;
      if (pace.Yield) pace.Yield();
      sameClimate(z);
      const auto& e = table(0, z.a);
      areaSum += e.AreaSort != 0 ? e.Area : e.Area == 100 ? e.TotArea : e.Area * total / 100;
    }
    areas[0] = areaSum;
  }
  BBR_Zoner_Class& grid = RegulationZones();
  for (const CoRunZone& z : zones) {
    if (z.t != t) continue;
    if (pace.Yield) pace.Yield();
    sameClimate(z);
    const Integer a = z.a;
    std::shared_ptr<BBR_Zon_Class> captured = std::make_shared<BBR_Zon_Class>();
    std::array<Single, 4> flows{};
    Single w = 1;
    {
      const ContextScope scope(z.copy->Context());
      BvInput& zoneBv = Bv();
      const Single ownFloor = zoneBv.Bv_Totalyta;
      const double stamp = Pv().Pv_ChangeTime;
      table(t, a).FileId = stamp == kCoRunNoEditStamp ? CoRunText(2470) : CoRunStampText(stamp);
      // The layout is the open project's, not the zone file's own.
      w = AreaWeightOfZone(Na, a, total, table(0, a), zoneBv, areas);
      lastFloorArea = zoneBv.Bv_Totalyta;
      BBR_Class& check = RegulationCheck();
      check.Calc();
      captured->SetZone(check);
      sum.result->AddArea(*sum.result, YearResult(), w);
      for (int k = 0; k < 4; ++k) flows[static_cast<std::size_t>(k)] = runTables().BBRMeanFlows.at(3 * k);
      // The supply's energies are for the zone project's whole floor: scaled to the zone's area
      // in the building, as its results are by their weight.
      const Single zoneArea = areas[static_cast<std::size_t>(a)];
      const Single production = Na == 1 || !(ownFloor > 0) ? 1.0f : zoneArea / ownFloor;
      sum.supply.AddArea(*MyPrimEnergy(), production);
    }
    if (pace.Pause && CoRunPauseMs() > 0) pace.Pause(CoRunPauseMs());
    grid.zone(t, a, captured);
    for (std::size_t k = 0; k < 4; ++k) sum.flows[k] += w * flows[k];
  }
}

// The time zones combined by their shares of the week into the open project's result, its
// supply's energies and its mean flows. A share of an unknown kind keeps the one before it.
void CombineTimeZones(Integer Nt, const std::vector<TimeZoneSum>& sums, const CoRunPace& pace) {
  auto& table = Bv().Bv_BatchFiler;
  ResultatClass& scratch = CoRunResult();
  ResultatClass& current = YearResult();
  scratch.SetNew();
  Primärenergi H;
  H.Zero();
  ResultatClass R;
  R.AddArea(scratch, current, 0.0f);
  std::array<Single, 4> X{};
  Single s = 0;
  BBR_Zoner_Class& grid = RegulationZones();
  for (Integer t = 1; t <= Nt; ++t) {
    const TimeZoneSum& sum = sums[static_cast<std::size_t>(t)];
    if (pace.Yield) pace.Yield();
    const auto& e = table(t, 0);
    if (Nt == 1) {
      s = 1;
    } else if (e.TimeSort == 0) {
      s = e.Time / 7;
    } else if (e.TimeSort == 1) {
      s = e.Time / 100;
    }
    grid.SetTimes(t, s);
    R.AddTime(R, *sum.result, s);
    for (std::size_t k = 0; k < 4; ++k) X[k] += s * sum.flows[k];
    H.AddTime(sum.supply, s);
  }
  for (int k = 0; k < 4; ++k) runTables().BBRMeanFlows.at(3 * k) = X[static_cast<std::size_t>(k)];
  Primärenergi*& supply = MyPrimEnergy();
  const Integer units = supply->NrOfUnits;
  supply->SetEnergy(H);
  // The combined energies keep the units they belong to, so the unit views still list them.
  supply->NrOfUnits = units;
  current.SetResultat(R);
  grid.Distrubute();
}

}  // namespace

CoRunOutcome CombineZoneProjects(const CoRunPace& pace) {
  CoRunOutcome outcome;
  if (coRunCalculating) {
    MsgBox(CoRunText(kCoRunUnderWayText), vbOKOnly | vbExclamation);
    return outcome;
  }
  const CoRunBusy busy;
  BvInput& bv = Bv();
  const Integer Nt = static_cast<Integer>(std::clamp<Single>(bv.Bv_ZonAntalTime, 1, 7));
  const Integer Na = CInt(std::clamp<Single>(bv.Bv_ZonAntalArea, 1, 10));
  const Single total = bv.Bv_BatchFiler(0, 0).TotArea;
  if (Na > 1 && !(total > 0)) {
    MsgBox(CoRunText(kCoRunNoTotalAreaText), vbOKOnly | vbExclamation);
    return outcome;
  }
  const SideRunner& runner = sideRunner();
  if (!runner.ReadCopy || !runner.Run) Raise(Err::ObjectNotSet);

  std::vector<CoRunZone> zones;
  if (!ReadZoneCopies(Nt, Na, runner, zones) || !RunZoneCopies(zones, pace)) return outcome;

  StartCoRunRecord(Nt, Na);
  Single areaSum = 0;
  std::array<Single, 11> zoneAreas{};
  Single lastFloorArea = bv.Bv_Totalyta;
  std::vector<TimeZoneSum> sums(static_cast<std::size_t>(Nt) + 1);
  for (Integer t = 1; t <= Nt; ++t)
    CombineAreaZones(t, Na, total, zones, pace, sums[static_cast<std::size_t>(t)], zoneAreas, areaSum, lastFloorArea);
  CombineTimeZones(Nt, sums, pace);
  bv.Bv_Totalyta = lastFloorArea;
  CoRunZoneAreas() = zoneAreas;
  outcome.combined = true;
  outcome.areaSum = areaSum;
  return outcome;
}

CoRunLinks& coRunLinks() {
  static CoRunLinks links;
  return links;
}

}  // namespace qn7
