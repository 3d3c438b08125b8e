// The older rule sets' limits and energy figures, and the climate-link list with its file.
#include "regulation/swedish_rules.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

bool InSlots(Integer index) { return index >= 0 && index < Swedish_Roules_Class::kSlots; }

// Variant type codes a stored count may carry.
constexpr Integer kVtInteger = 2, kVtLong = 3, kVtSingle = 4, kVtDouble = 5;

// Base values of BBR 16 and BBR 19 per building type 0..1 and zone 0..2.
struct LimitRow {
  double bbr16, bbr19, electric, g, h;
};
constexpr LimitRow kLimits[2][3] = {
    {{100, 80, 55, 0.025, 0.022}, {120, 100, 75, 0.03, 0.026}, {140, 120, 95, 0.035, 0.03}},
    {{110, 90, 55, 0.025, 0.0}, {130, 110, 75, 0.03, 0.0}, {150, 130, 95, 0.035, 0.0}},
};

double MaxEnergyBBR16or19(bool bbr19, Integer zone, Integer type, bool electric, double area, double flow) {
  if (type < 0 || type > 1 || zone < 0 || zone > 2) return Swedish_Roules_Class::kNoValue;
  const LimitRow& row = kLimits[type][zone];
  if (!electric) return bbr19 ? row.bbr19 : row.bbr16;
  double limit = row.electric;
  if (area > 130) limit += (area - 130) * row.g;
  if (type == 0 && flow > 0.35) limit += (flow - 0.35) * row.h * area;
  return limit;
}

double YearValue(FysikalClass& part) { return part.Ene(0) / 1000.0; }

void Refuse(const std::string& file, const std::string& why) {
  MsgBox("Klimatlänkfilen kan inte läsas (" + why + "): " + file, vbOKOnly);
}

// Reads the count as the typed value it was stored as; false for a type a count cannot have.
bool ReadCount(int fn, Long& count) {
  Integer tag = 0;
  Get(fn, tag);
  switch (tag) {
    case kVtInteger: { Integer v = 0; Get(fn, v); count = v; return true; }
    case kVtLong: { Long v = 0; Get(fn, v); count = v; return true; }
    case kVtSingle: { Single v = 0; Get(fn, v); count = CLng(v); return true; }
    case kVtDouble: { double v = 0; Get(fn, v); count = CLng(v); return true; }
    default: return false;
  }
}

}  // namespace

Swedish_Roules_Class::Swedish_Roules_Class() {
  RouleNrOf = 8;
  viewed_ = {{{3, 0}, {4, 0}, {5, 0}, {7, 0}}};
}

FileLink_Class& Swedish_Roules_Class::FileLink(Integer Index) {
  if (!InSlots(Index)) Raise(Err::SubscriptOutOfRange);
  return links_[static_cast<std::size_t>(Index)];
}

const FileLink_Class& Swedish_Roules_Class::FileLink(Integer Index) const {
  if (!InSlots(Index)) Raise(Err::SubscriptOutOfRange);
  return links_[static_cast<std::size_t>(Index)];
}

void Swedish_Roules_Class::FileLink(Integer Index, const FileLink_Class& link) { FileLink(Index) = link; }

Integer Swedish_Roules_Class::ViewedDiagram(Integer Index, Integer Kind) const {
  if (Index < 0 || Index > 3 || Kind < 1 || Kind > 2) Raise(Err::SubscriptOutOfRange);
  return viewed_[static_cast<std::size_t>(Index)][static_cast<std::size_t>(Kind - 1)];
}

void Swedish_Roules_Class::ViewedDiagram(Integer Index, Integer Kind, Integer value) {
  if (Index < 0 || Index > 3 || Kind < 1 || Kind > 2) Raise(Err::SubscriptOutOfRange);
  viewed_[static_cast<std::size_t>(Index)][static_cast<std::size_t>(Kind - 1)] = value;
}

std::string Swedish_Roules_Class::RouleName(Integer Index) const {
  switch (Index) {
    case 0: return "SVERIGE BBR 15";
    case 1: return "SVERIGE BBR 16 (2010)";
    case 2: return "SVERIGE BBR 19 (2012)";
    case 3: return "SVERIGE BBR 20 (2013)";
    case 4: return "SVERIGE BBR 21 (2014" + PreliminärText + ")";
    case 5: return "ESTLAND";
    case 6: return "PassivhusFEBY12";
    case 7: return "Nollenergihus FEBY12";
    case 8: return "Minienergihus FEBY12";
    default: return "nr" + std::to_string(Index) + " är icke implementerat!";
  }
}

std::string Swedish_Roules_Class::RouleNameShort(Integer Index) const {
  const std::string cr = "\r";
  switch (Index) {
    case 0: return "BBR 15";
    case 1: return "BBR 16";
    case 2: return "BBR 19" + cr + "(2012)";
    case 3: return "BBR 20" + cr + "(2013)";
    case 4: return "BBR 21" + cr + "(2014)";
    case 5: return "ESTLAND";
    case 6: return "Passivhus" + cr + "FEBY12";
    case 7: return "Nollenergi" + cr + "FEBY12";
    case 8: return "Minienergi" + cr + "FEBY12";
    default: return RouleName(Index);
  }
}

double Swedish_Roules_Class::MaxAloud_Energy(Integer Index) const {
  if (Index == -1) Index = RouleIndex_;
  switch (Index) {
    case 0: return MaxEnergy_BBR15(SiteIndex_, BuildingType_);
    case 1: return MaxEnergy_BBR16(SiteIndex_, BuildingType_, ElectricHeat_, AreaATemp, OutdoorAirFlow_);
    case 2:
    case 3:
    case 4: return MaxEnergy_BBR19(SiteIndex_, BuildingType_, ElectricHeat_, AreaATemp, OutdoorAirFlow_);
    default: return kNoValue;
  }
}

void Swedish_Roules_Class::ElectricHeat(bool value) {
  ElectricHeat_ = value;
  CountUppOfCoolMashine = value ? 1 : 3;
}

void Swedish_Roules_Class::BuildingType(Integer value) {
  BuildingType_ = value;
  CountUppOfCoolMashine = ElectricHeat_ ? 1 : 3;
}

double Swedish_Roules_Class::Energy_CoolMashine(double, double) const {
  ResultatClass& r = YearResult();
  return (YearValue(r.CoolMachWaterEl()) + YearValue(r.CoolMachEl())) * CountUppOfCoolMashine;
}

double Swedish_Roules_Class::Energy_Light(double, double) const { return YearValue(YearResult().LightPart()) * LightPart; }

double Swedish_Roules_Class::Energy_Fan(double, double) const { return YearValue(YearResult().FanPart()); }

double Swedish_Roules_Class::Energy_ExtraEl(double, double) const { return YearValue(YearResult().ExtraEl()); }

double Swedish_Roules_Class::Energy_Aux(double, double) const { return YearValue(YearResult().AuxPart()) * AuxPart_; }

double Swedish_Roules_Class::Energy_Heat(double, double) const {
  double sum = 0;
  if (const Primärenergi* supply = MyPrimEnergy()) {
    for (Integer unit = 1; unit <= supply->NrOfUnits; ++unit)
      for (Integer consumer = 1; consumer <= 3; ++consumer) sum += supply->Energy(0, consumer, 3, unit);
  }
  if (AreaATemp == 0) Raise(Err::DivisionByZero);
  return sum / AreaATemp;
}

double Swedish_Roules_Class::Energy_Total(double a, double b) const {
  return Energy_CoolMashine(a, b) + Energy_Light(a, b) + Energy_Fan(a, b) + Energy_ExtraEl(a, b) + Energy_Aux(a, b) +
         Energy_Heat(a, b);
}

void Swedish_Roules_Class::Set_from_old() {
  const BvInput& bv = Bv();
  // The old record's element k is BBRMinne(k + 1); its Integer part is BBR_Text.
  ElectricHeat(bv.BBRMinne.at(8) != 0);
  BuildingType_ = bv.BBR_Text.at(0);
  LightPart = bv.BBRMinne.at(1) / 100.0;
  AuxPart_ = bv.BBRMinne.at(2) / 100.0;
  AreaATemp = bv.Bv_Totalyta;
  OutdoorAirFlow_ = bv.BBRMinne.at(12);
  SiteIndex_ = bv.BBR_Text.at(1);
  RouleIndex_ = CInt(bv.BBRMinne.at(5));
  OperationTime = 0;
  InstalledElecticalHeat_ = bv.BBRMinne.at(4);
}

double Swedish_Roules_Class::MaxEnergy_BBR15(Integer mySiteZone, Integer, bool electricHeat) {
  switch (mySiteZone) {
    case 0: return electricHeat ? 75 : 110;
    case 1: return electricHeat ? 95 : 130;
    default: return kNoValue;
  }
}

double Swedish_Roules_Class::MaxEnergy_BBR16(Integer mySiteZone, Integer myBuildingType, bool myElectricHeat,
                                             double myAreaATemp, double myOutdoorAirFlow) {
  return MaxEnergyBBR16or19(false, mySiteZone, myBuildingType, myElectricHeat, myAreaATemp, myOutdoorAirFlow);
}

double Swedish_Roules_Class::MaxEnergy_BBR19(Integer mySiteZone, Integer myBuildingType, bool myElectricHeat,
                                             double myAreaATemp, double myOutdoorAirFlow) {
  return MaxEnergyBBR16or19(true, mySiteZone, myBuildingType, myElectricHeat, myAreaATemp, myOutdoorAirFlow);
}

double Swedish_Roules_Class::MaxVFT_FEB12(Integer mySiteZone) {
  return mySiteZone >= 0 && mySiteZone <= 2 ? 0.0 : kNoValue;
}

double Swedish_Roules_Class::MaxEnergy_Passivhus_FEB12(Integer mySiteZone, Integer, bool) {
  return MaxVFT_FEB12(mySiteZone);
}

double Swedish_Roules_Class::MaxEnergyAdj_Passivhus_FEB12(Integer mySiteZone) { return MaxVFT_FEB12(mySiteZone); }

bool Swedish_Roules_Class::FEBY12_Nollenergihus(Integer mySiteZone) const {
  return Bought_Energy() < 0 && FEBY12_Passivhus(mySiteZone);
}

bool Swedish_Roules_Class::FEBY12_Passivhus(Integer) const { return false; }

// ---- The climate-link list ------------------------------------------------------------------

std::string Swedish_Roules_Class::DefaultLinkFile() { return (AppDataFolder() / "QN7" / kLinkFileName).string(); }

void Swedish_Roules_Class::LoadLinkFile() {
  namespace fs = std::filesystem;
  const std::string own = DefaultLinkFile();
  std::error_code ec;
  if (fs::is_regular_file(own, ec)) {
    LoadLinkFile_(own);
    return;
  }
  const std::string shipped = (fs::path(popt().Adress().Climate().Dir) / kLinkFileName).string();
  if (fs::is_regular_file(shipped, ec)) {
    LoadLinkFile_(shipped);
    return;
  }
  MsgBox("Kan inte hitta klimat länk fil!", vbOKOnly);
}

bool Swedish_Roules_Class::LoadLinkFile_(const std::string& FullFileName) {
  // Read into a copy: a damaged file leaves the list as it was.
  std::vector<FileLink_Class> read;
  Long count = 0;
  Integer ask = 0;
  std::string fault;
  const int fn = FreeFile();
  Open(FullFileName, OpenMode::Binary, fn, OpenAccess::Read);
  try {
    if (!ReadCount(fn, count)) {
      fault = "okänd typ av antal";
    } else if (count < 0 || count > kSlots - 1) {
      fault = "fler länkar än " + std::to_string(kSlots - 1);
    } else {
      read.resize(static_cast<std::size_t>(count) + 1);
      for (Long n = 1; n <= count && fault.empty(); ++n) {
        FileLink_Class link;
        if (link.LoadFile(fn) != n) fault = "post " + std::to_string(n) + " är skadad";
        read[static_cast<std::size_t>(n)] = std::move(link);
      }
      if (fault.empty()) Get(fn, ask);
      // Reading past the end gives zeros, not an error: a file cut short is found by its length.
      if (fault.empty() && (Eof(fn) || Seek(fn) - 1 > Lof(fn))) fault = "filen är avkortad";
    }
  } catch (const RuntimeError&) {
    fault = "filen är avkortad";
  }
  Close(fn);
  if (!fault.empty()) {
    Refuse(FullFileName, fault);
    return false;
  }
  for (Long n = 1; n <= count; ++n) links_[static_cast<std::size_t>(n)] = std::move(read[static_cast<std::size_t>(n)]);
  FileLink_NrOf = static_cast<Integer>(count);
  BBR_Ask = ask;
  return true;
}

void Swedish_Roules_Class::StoredLinkFile(std::string& FullFileName) const {
  if (FullFileName.empty()) FullFileName = DefaultLinkFile();
  MsgBox("Filen lagras i mapp " + FullFileName, vbOKOnly);
  const Integer count = std::clamp<Integer>(FileLink_NrOf, 0, kSlots - 1);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(FullFileName).parent_path(), ec);
  std::filesystem::remove(FullFileName, ec);  // a shorter list must not keep the old tail
  const int fn = FreeFile();
  Open(FullFileName, OpenMode::Binary, fn);
  Put(fn, kVtInteger);
  Put(fn, count);
  for (Integer n = 1; n <= count; ++n) links_[static_cast<std::size_t>(n)].StoreFile(fn, n);
  Put(fn, BBR_Ask);
  Close(fn);
}

Integer Swedish_Roules_Class::GetIndex(Long IdNr) const {
  if (IdNr >= kFirstUnlinkedId) return -1;
  // A count beyond the slots cannot hold more links than the slots.
  const Integer last = std::min<Integer>(FileLink_NrOf, kSlots - 1);
  for (Integer n = 1; n <= last; ++n) {
    if (links_[static_cast<std::size_t>(n)].IdNr == IdNr) return n;
  }
  return -1;
}

Swedish_Roules_Class& SwedishRoules() {
  static Swedish_Roules_Class& rules = [] () -> Swedish_Roules_Class& {
    static Swedish_Roules_Class made;
    made.LoadLinkFile();
    return made;
  }();
  return rules;
}

}  // namespace qn7
