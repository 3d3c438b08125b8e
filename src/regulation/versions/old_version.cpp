#include "regulation/versions/old_version.h"

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "regulation/verdict.h"

namespace qn7 {

namespace old_bbr {

Single NoValue(Integer code, Integer offset, Integer zone) {
  // Each step is an Integer operation of its own, so each may overflow.
  const Integer tens = CInt(10.0 * code);
  const Integer withOffset = CInt(static_cast<double>(tens) + offset);
  const Integer sum = CInt(static_cast<double>(withOffset) + zone);
  return static_cast<Single>(CInt(-static_cast<double>(sum)));
}

bool SplitCode(Integer code, CodeDigits& digits) {
  if (code < 0) return false;
  digits.type = static_cast<Integer>(code / 100);
  digits.size = static_cast<Integer>(code / 10 % 10);
  digits.electric = static_cast<Integer>(code % 10);
  return (digits.size == 0 || digits.size == 1) && (digits.electric == 0 || digits.electric == 1);
}

Single ÖverArea(Single area) { return area > 130.0f ? area - 130.0f : 0.0f; }

Single ÖverLuftflöde(Single flow) {
  const Single excess = flow > 0.35f ? flow - 0.35f : 0.0f;
  return excess > 0.65f ? 0.65f : excess;
}

// Single-precision steps that raise error 6 beyond the Single range, as the classic arithmetic
// did; a product or sum of two Singles rounded once from double equals the Single operation.
Single Mul(Single a, Single b) { return CSng(static_cast<double>(a) * b); }
Single Add(Single a, Single b) { return CSng(static_cast<double>(a) + b); }

constexpr Single kNormalSizeArea = 50.0f;        // m²
constexpr Single kCoolingElectricHeated = 1.0f;
constexpr Single kCoolingNotElectricHeated = 3.0f;

}  // namespace old_bbr

Integer OldBBRVersion::ZonNr(const std::string& /*name*/) { return static_cast<Integer>(zones_.size()); }

std::string OldBBRVersion::ZonNamn(Integer n) {
  if (n >= 1 && n <= static_cast<Integer>(zones_.size())) return std::string(zones_[n - 1]);
  return "klimatzon:" + CStr(n);
}

Integer OldBBRVersion::BuildNr() { return static_cast<Integer>(types_.size()); }

std::string OldBBRVersion::BuildNamn(Integer n) {
  if (n >= 1 && n <= static_cast<Integer>(types_.size())) return std::string(types_[n - 1]);
  return "Byggnadstyp:" + CStr(n);
}

Single OldBBRVersion::Primärenergifaktor(const std::string& /*name*/, Integer /*own*/) { return 1.0f; }

BBR_Class& OldBBRVersion::Owner() const {
  if (Mother == nullptr) Raise(Err::ObjectNotSet);
  return *Mother;
}

void OldBBRVersion::Calc() {
  using old_bbr::Add;
  using old_bbr::Mul;
  BBR_Class& m = Owner();
  const Single area = Bv().Bv_Totalyta;
  // Code and zone are read afresh for every limit: nothing here changes them before the
  // automatic choices at the end.
  m.SpecifikEnergi_Max_UtanTillägg = MaxSpecifikaEnergianvändning(m.Byggnads_Kod, m.zon);
  m.UM_Max = U_medel(m.Byggnads_Kod, m.zon);
  m.UM_Godkänd = m.UM_Ärvärde <= m.UM_Max;
  m.Effekt_MaxInstallerad_UtanTillägg = MaxInstalleradEffekt(m.Byggnads_Kod, m.zon);
  m.Luftläckage_Max = Luftläckage(m.Byggnads_Kod, m.zon);
  // The rates first; the excess flows multiply them below.
  m.Luftflöde_Tillskott = TilläggFörHögtLuftflöde(m.Byggnads_Kod, m.zon);
  m.Luftflöde_DVUT_tillskott = TilläggFörHögtLuftflöde_DVUT(m.Byggnads_Kod, m.zon);
  m.A_Temp_ÖverGräns = BBR_Class::Get_A_Temp_ÖverGräns(area);
  m.TillLägg_Area_Effekt = Mul(TilläggFörStorArea(m.Byggnads_Kod, m.zon), m.A_Temp_ÖverGräns);
  // The energy addition counts at most 0.65 l/s,m² of excess; the power addition all of it.
  m.Luftflöde_Övergräns = BBR_Class::Get_ÖverLuftflöde(m.Luftflöde_ÄrVärde, kTrue16);
  m.Luftflöde_Tillskott = Mul(m.Luftflöde_Tillskott, m.Luftflöde_Övergräns);
  m.Luftflöde_DVUT_Övergräns = BBR_Class::Get_ÖverLuftflöde(m.Luftflöde_DVUT_ÄrVärde, kFalse16);
  m.Luftflöde_DVUT_tillskott = Mul(Mul(m.Luftflöde_DVUT_tillskott, m.Luftflöde_DVUT_Övergräns), area);
  m.Effekt_MaxInstallerad =
      Add(Add(m.TillLägg_Area_Effekt, m.Effekt_MaxInstallerad_UtanTillägg), m.Luftflöde_DVUT_tillskott);
  m.Effekt_MaxInstallerad_Godkänd = m.Effekt_ÄrVärde <= m.Effekt_MaxInstallerad ? -1.0f : 0.0f;
  m.SpecifikEnergi_Max = Add(m.Luftflöde_Tillskott, m.SpecifikEnergi_Max_UtanTillägg);
  m.Energi_Ok = m.SpecifikEnergi_ÄrVärde <= m.SpecifikEnergi_Max;
  AutoRules();
}

void OldBBRVersion::AutoRules() {
  BBR_Class& m = Owner();
  if (m.ElUppvärmt_Auto == 1) DecideElectricHeating(m);
  if (m.NormalStorlek_Auto == 1) m.NormalStorlek = Bv().Bv_Totalyta > old_bbr::kNormalSizeArea ? 1 : 0;
  DecideZone(m);
  m.Kylmultiplikator_Eluppvärmd = old_bbr::kCoolingElectricHeated;
  m.Kylmultiplikator_EjEluppvärmd = old_bbr::kCoolingNotElectricHeated;
}

void OldBBRVersion::DecideElectricHeating(BBR_Class& owner) const {
  // The power judged, the one the user typed where one is typed, by the rule of every version. No
  // floor area is the division's error in these versions.
  const Single area = Bv().Bv_Totalyta;
  if (area == 0.0f) RaiseDivisionError(owner.Effekt_ÄrVärde, true);
  owner.ElUppvärmt = ElectricallyHeated(owner.Effekt_ÄrVärde, area) ? 1 : 0;
}

void OldBBRVersion::DecideZone(BBR_Class& owner) const { owner.Zon_Auto = 0; }

namespace {
constexpr Integer kEnergyOffset = 100, kUOffset = 200, kPowerOffset = 300, kAreaOffset = 400, kDvutOffset = 500,
                  kFlowOffset = 600;
constexpr Single kNoLeakageLimit = -9999.0f;
}  // namespace

Single ZoneTableVersion::MaxSpecifikaEnergianvändning(Integer code, Integer zone) const {
  if (const Row* r = Find(code, zone)) return r->energy[zone - 1];
  return old_bbr::NoValue(code, kEnergyOffset, zone);
}

Single ZoneTableVersion::U_medel(Integer code, Integer zone) {
  if (const Row* r = Find(code, zone)) return r->u;
  return old_bbr::NoValue(code, kUOffset, zone);
}

Single ZoneTableVersion::MaxInstalleradEffekt(Integer code, Integer zone) const {
  if (const Row* r = Find(code, zone)) return r->power[zone - 1];
  return old_bbr::NoValue(code, kPowerOffset, zone);
}

Single ZoneTableVersion::TilläggFörStorArea(Integer code, Integer zone) const {
  if (const Row* r = Find(code, zone)) return r->area[zone - 1];
  return old_bbr::NoValue(code, kAreaOffset, zone);
}

Single ZoneTableVersion::TilläggFörHögtLuftflöde_DVUT(Integer code, Integer zone) const {
  if (const Row* r = Find(code, zone)) return r->dvut[zone - 1];
  return old_bbr::NoValue(code, kDvutOffset, zone);
}

Single ZoneTableVersion::TilläggFörHögtLuftflöde(Integer code, Integer zone) const {
  if (const Row* r = Find(code, zone)) return r->flow[zone - 1];
  return old_bbr::NoValue(code, kFlowOffset, zone);
}

Single ZoneTableVersion::Luftläckage(Integer /*code*/, Integer /*zone*/) const { return kNoLeakageLimit; }

}  // namespace qn7
