// The check object's own members: reset, the version named in a text, the regulation's fuel list
// and groups, the property-electricity shares and the air flows it reads from the last run.
#include <array>
#include <cmath>
#include <string>

#include "runtime/convert.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/energy_carriers.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/fuel_record.h"

namespace qn7 {

namespace {

// The regulation's fuels are its energy carriers, except that fuel 0 is no fuel where carrier 0
// is heat; fuels 0..6 also name the seven groups.
constexpr const char* kNoFuelName = "INGET BRÄNSLE";
constexpr std::array<Integer, 23> kFuelGroup = {0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 4, 4, 4, 4, 1, 5, 5, 5, 5, 5, 5, 5, 4};

constexpr Integer kVersionWhenNoneInText = 24;

std::string InvalidFuelText(Integer n) { return "Bränsle " + CStr(n) + " är ej giltligt!"; }

bool ValidFuel(Integer n) { return n >= 0 && n <= kLastRegulationCarrier; }

// Entered kWh per m² over the run's energy of the part (Wh per m²), at most 1.
Single EnteredShare(Single entered, const FysikalClass& part) {
  const Single e = part.Ene(0);
  if (std::fabs(e) <= 1e-10f) return 0.0f;
  const Single share = entered * 1000.0f / e;
  return share > 1.0f ? 1.0f : share;
}

}  // namespace

Integer BBR_Class::Get_BBR_VersionfromText(const std::string& text) {
  for (Integer v = kFirstRegulationVersion; v <= kLastRegulationVersion; ++v)
    if (text.find(" " + CStr(v) + " ") != std::string::npos) return v;
  return kVersionWhenNoneInText;
}

void BBR_Class::SET_BBR_VersionfromText(const std::string& text) {
  Version = Get_BBR_VersionfromText(text);
  SetVersion(Version);
}

std::string BBR_Class::Get_FuelName(Integer& n) {
  if (ValidFuel(n)) return n == 0 ? kNoFuelName : RegulationCarrierName(n);
  std::string text = InvalidFuelText(n);
  n = 0;
  return text;
}

std::string BBR_Class::Get_Fuel_BBR(Integer n) {
  if (!ValidFuel(n)) return InvalidFuelText(n);
  Integer group = kFuelGroup[static_cast<std::size_t>(n)];
  return Get_FuelName(group);
}

std::string BBR_Class::RegulationCarrier(const PrimEnergyDataFuel& fuel) {
  const std::string name = UCase(fuel.Name);
  if (RegulationCarrierNumber(name) >= 1) return name;
  Integer group = fuel.BBR_I();
  return Get_FuelName(group);
}

Single BBR_Class::Fastighetsel_Maskiner_Andelskvot() const {
  if (Fastighetsel_Sort != 0) return Fastighetsel_Maskiner_Andel / 100.0f;
  return EnteredShare(Fastighetsel_Maskiner, YearResult().AuxPart());
}

Single BBR_Class::Fastighetsel_Belysning_Andelskvot() const {
  if (Fastighetsel_Sort != 0) return Fastighetsel_Belysning_Andel / 100.0f;
  return EnteredShare(Fastighetsel_Belysning, YearResult().LightPart());
}

Single BBR_Class::Fastighetsel_Extra_Andelskvot() const {
  if (Fastighetsel_Sort != 0) return Fastighetsel_Extra_Andel / 100.0f;
  return EnteredShare(Fastighetsel_Extra, YearResult().ExtraEl());
}

Single BBR_Class::GetLuftflöde(Integer kind) const {
  // The run keeps each set's mean outdoor-air flow three places apart.
  if (kind >= 0 && kind <= 2) return runTables().BBRMeanFlows.at(3 * kind);
  if (kind == 3) return Luftflöde_Eget;
  return 0.0f;
}

Single BBR_Class::GetLuftflöde_DVUT() const {
  if (Luftflöde_DVUT_Auto != 1) return Luftflöde_DVUT_Eget;
  // The run's design outdoor temperature is its coldest class in use; the first user day's day
  // and night flows there.
  const BalanceTables& bt = balanceTables();
  const int c = bt.Kv_LowestUsedClass.at(0);
  const Single day = bt.Lv_SupplyAirFlow.at(1, 1, c);
  const Single night = bt.Lv_SupplyAirFlow.at(1, 2, c);
  return day > night ? day : night;
}

}  // namespace qn7
