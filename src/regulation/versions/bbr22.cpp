/*
 * Answers the limits and additions of one regulation version from a constant table of twelve
 * building codes and four zones. Each lookup goes through Find, which splits the code and gives
 * the row, and then takes the zone's column or the row's single value; a miss is handed to
 * old_bbr::NoValue. The decisions on electric heating and zone are written into the owner, and the
 * result window is left to old_frame. The tables are constant, so the limit methods keep no state
 * between calls and can be called in any order.
 */
#include "regulation/versions/bbr22.h"

#include <array>
#include <string_view>

#include "runtime/convert.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "regulation/verdict.h"
#include "regulation/versions/old_version_frame.h"

namespace qn7 {

namespace bbr22_tables {

constexpr std::array<std::string_view, 4> kZones = {"I", "II", "III", "IV"};
constexpr std::array<std::string_view, 3> kTypes = {"Småhus", "Flerbostadshus", "Lokal"};

// Returned like any other limit for the energy and power of codes 100 and 101, so the receiver has
// to test for it before comparing or adding.
constexpr Single N = 9999.0f;  // no requirement

// Limits by zone I..IV.
struct Row {
  // The index is the zone minus 1: code 210 in zone 2 reads energy[1], which is 100.
  Single energy[4];  // kWh/m² year
  Single u;          // W/m² K, every zone
  Single power[4];   // kW
  Single area[4];    // kW/m² above 130 m²
  Single dvut[4];    // kW per m² and l/s,m²
  Single flow[4];    // kWh/m² per l/s,m²
  Single leakage;    // l/s,m², every zone
};
// Fills two fields of Row at once, power and then area, so these two must stay next to each other
// and in this order.
#define QN7_BBR22_POWER {5.5f, 5.0f, 4.5f, 4.5f}, {0.035f, 0.030f, 0.025f, 0.025f}
#define QN7_BBR22_DVUT {0.030f, 0.026f, 0.022f, 0.022f}
// Codes 100, 101, 110, 111, 200, ..., 311 in that order.
constexpr Row kRows[12] = {
    {{N, N, N, N}, 0.33f, {N, N, N, N}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.6f},
    {{N, N, N, N}, 0.33f, {N, N, N, N}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.6f},
    {{130, 110, 90, 80}, 0.4f, QN7_BBR22_POWER, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.6f},
    {{95, 75, 55, 50}, 0.4f, QN7_BBR22_POWER, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.6f},
    {{125, 110, 90, 80}, 0.4f, QN7_BBR22_POWER, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.6f},
    {{90, 70, 55, 50}, 0.4f, QN7_BBR22_POWER, {0, 0, 0, 0}, {0, 0, 0, 0}, 9.25f},
    {{115, 100, 80, 75}, 0.4f, QN7_BBR22_POWER, {0, 0, 0, 0}, {0, 0, 0, 0}, 9.25f},
    {{85, 65, 50, 45}, 0.4f, QN7_BBR22_POWER, {0, 0, 0, 0}, {0, 0, 0, 0}, 9.25f},
    {{125, 110, 90, 80}, 0.4f, QN7_BBR22_POWER, QN7_BBR22_DVUT, {110, 90, 70, 70}, 9.25f},
    {{95, 75, 55, 50}, 0.4f, QN7_BBR22_POWER, QN7_BBR22_DVUT, {65, 55, 45, 45}, 9.25f},
    {{105, 90, 70, 65}, 0.6f, QN7_BBR22_POWER, QN7_BBR22_DVUT, {110, 90, 70, 70}, 9.25f},
    {{85, 65, 50, 45}, 0.6f, QN7_BBR22_POWER, QN7_BBR22_DVUT, {65, 55, 45, 45}, 9.25f},
};
#undef QN7_BBR22_POWER
#undef QN7_BBR22_DVUT

// The row of a case, or nullptr when the tables do not hold it.
const Row* Find(Integer code, Integer zone) {
  old_bbr::CodeDigits d;
  // SplitCode is tested first because d is read only after a successful split. Type is 1-based
  // here. Only type and zone are range checked, so size and electric have to come out of SplitCode
  // as 0 or 1 to stay within the type's group of four rows.
  if (!old_bbr::SplitCode(code, d) || d.type < 1 || d.type > 3 || zone < 1 || zone > 4) return nullptr;
  // Four rows per type, two per size, one per heating flag: code 311 gives (3 - 1) * 4 + 1 * 2 + 1
  // = 11, the last row.
  return &kRows[(d.type - 1) * 4 + d.size * 2 + d.electric];
}

// Handed to NoValue on a miss: the energy lookup uses this offset, the six other lookups use the
// next one.
constexpr Integer kEnergyOffset = 1000;
constexpr Integer kOtherOffset = 2000;

}  // namespace bbr22_tables

// MaxZon has to agree with the four zone names and with the zone bound in Find.
BBR22::BBR22() : OldBBRVersion(bbr22_tables::kZones, bbr22_tables::kTypes) {
  Namn = "SVERIGE BBR 22(2015)";
  Version = 22;
  BBRTEXTEXIST = false;
  MaxZon = 4;
  MinZon = 1;
}

std::unique_ptr<BBRVersionData> BBR22::Clone() const { return std::make_unique<BBR22>(*this); }

Single BBR22::Get_ÖverArea(Single area) const { return old_bbr::ÖverArea(area); }
Single BBR22::Get_ÖverLuftflöde(Single flow) const { return old_bbr::ÖverLuftflöde(flow); }

Single BBR22::MaxSpecifikaEnergianvändning_X(Integer type, Integer size, Integer zone, Integer electric) const {
  // Integer arithmetic: a code that does not fit raises error 6.
  const Integer hundreds = CInt(100.0 * CInt(static_cast<double>(type) + 1));
  // The type is 0-based and raised by one to give the hundreds: type 1, size 1, electric 0 makes
  // 200 + 10 + 0 = 210. Type 327 would make 32800, which is above the 16-bit range.
  const Integer code = CInt(CInt(static_cast<double>(hundreds) + CInt(10.0 * size)) + static_cast<double>(electric));
  return MaxSpecifikaEnergianvändning(code, zone);
}

Single BBR22::MaxSpecifikaEnergianvändning(Integer code, Integer zone) const {
  using namespace bbr22_tables;
  // The using-directive stays inside each function, so that short names such as Row and N do not
  // reach the rest of the namespace, where another source has a Row of its own.
  if (const Row* r = Find(code, zone)) return r->energy[zone - 1];
  return old_bbr::NoValue(code, kEnergyOffset, zone);
}

Single BBR22::U_medel(Integer code, Integer zone) {
  using namespace bbr22_tables;
  if (const Row* r = Find(code, zone)) return r->u;
  return old_bbr::NoValue(code, kOtherOffset, zone);
}

Single BBR22::MaxInstalleradEffekt(Integer code, Integer zone) const {
  using namespace bbr22_tables;
  if (const Row* r = Find(code, zone)) return r->power[zone - 1];
  return old_bbr::NoValue(code, kOtherOffset, zone);
}

Single BBR22::TilläggFörStorArea(Integer code, Integer zone) const {
  using namespace bbr22_tables;
  if (const Row* r = Find(code, zone)) return r->area[zone - 1];
  return old_bbr::NoValue(code, kOtherOffset, zone);
}

Single BBR22::TilläggFörHögtLuftflöde_DVUT(Integer code, Integer zone) const {
  using namespace bbr22_tables;
  if (const Row* r = Find(code, zone)) return r->dvut[zone - 1];
  return old_bbr::NoValue(code, kOtherOffset, zone);
}

Single BBR22::TilläggFörHögtLuftflöde(Integer code, Integer zone) const {
  using namespace bbr22_tables;
  if (const Row* r = Find(code, zone)) return r->flow[zone - 1];
  return old_bbr::NoValue(code, kOtherOffset, zone);
}

Single BBR22::Luftläckage(Integer code, Integer zone) const {
  using namespace bbr22_tables;
  if (const Row* r = Find(code, zone)) return r->leakage;
  return old_bbr::NoValue(code, kOtherOffset, zone);
}

void BBR22::DecideElectricHeating(BBR_Class& owner) const {
  // No automatic switch is tested here, unlike in DecideZone, so a call replaces whatever
  // ElUppvärmt held.
  owner.ElUppvärmt = ElectricallyHeated(owner.Effekt_ÄrVärde, Bv().Bv_Totalyta) ? 1 : 0;
}

void BBR22::DecideZone(BBR_Class& owner) const {
  const int site = projectInput().SVEBY16;
  // With the switch off, or a site number of 0 or less, the owner's zone stays as it was. The
  // climate data's zone is not range checked here; Find treats one outside 1..4 as a miss.
  if (owner.Zon_Auto == 1 && site > 0) owner.zon = CInt(MyClimate().D().BBR(site));
}

void BBR22::FillForm(FormAccess& window) { old_frame::FillForm(window, Owner(), old_frame::kNumbersAlways); }

void BBR22::MoveInForm_Actual(FormAccess& window, Integer Index) {
  old_frame::MoveInForm_Actual(window, Owner(), Index);
}

void BBR22::MoveInForm_Demand(FormAccess& window, Integer Index) {
  old_frame::MoveInForm_Demand(window, Owner(), Index);
}

std::unique_ptr<BBRVersionData> MakeBBR22() { return std::make_unique<BBR22>(); }

}  // namespace qn7
