/*
 * Works out the limits a building is checked against (primary-energy number, installed electric
 * power, mean U-value, air leakage) and stores them with the verdicts in the owning BBR_Class.
 * Calc is the entry: it takes Fgeo from the owner into fgeo_, looks up base limits by
 * building-case code, adds the area and air-flow additions, compares, and ends with AutoRules. The
 * addition methods read fgeo_, so it has to be set before they are called. Factor lookups by
 * carrier are separate from this path and choose between the object's own tables and the user's
 * shared factor object.
 */
#include "regulation/versions/bbr29.h"

#include <cmath>
#include <iterator>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "platform/message_box.h"
#include "regulation/verdict.h"
#include "model/regulation/energy_carriers.h"

namespace qn7 {

namespace bbr29_detail {

// Compared with an upper-cased name, so this text has to stay in capitals.
constexpr const char* kNoFuel = "INGET BRÄNSLE";

// Standard factors of the carriers 0..6; the others are 1.0 and 1.8.
constexpr Single kStandardPrimary[] = {1.0f, 1.8f, 0.7f, 0.3f, 1.1f, 1.1f, 1.1f};
// Must have as many entries as kStandardPrimary: the constructor copies both in one loop that
// counts by the primary table.
constexpr Single kStandardWeight[] = {0.0f, 1.8f, 0.7f, 0.6f, 0.6f, 1.8f, 1.8f};

constexpr Single kAreaThreshold = 130.0f;    // m² Atemp
constexpr Single kFlowThreshold = 0.35f;     // l/s per m²
constexpr Single kFlowExcessCap = 0.65f;
constexpr Single kEnergyFlowCap = 1.0f;      // the mean flow counts up to this
constexpr Single kFlowMinArea = 50.0f;       // m² (reason value when too small)
constexpr Single kFlatAreaLimit = 35.0f;     // m², largest flat
constexpr Single kEnergyPerFlow = 40.0f;     // kWh/m² per l/s,m²
constexpr Single kNormalSizeArea = 50.0f;

// The noreturn promise holds only while Raise leaves by an exception or the like. The callers
// depend on it, since they carry on with the value after the test.
[[noreturn]] void Overflow() { Raise(Err::Overflow); }

// 16-bit sums and products as the markers are formed; error 6 outside the Integer range.
Integer Add16(Integer a, Integer b) {
  // The sum is formed in int, so the range test sees the true result before it is narrowed.
  const int r = int{a} + int{b};
  if (r < -32768 || r > 32767) Overflow();
  return static_cast<Integer>(r);
}
Integer Mul16(Integer a, Integer b) {
  const int r = int{a} * int{b};
  if (r < -32768 || r > 32767) Overflow();
  return static_cast<Integer>(r);
}
// The one input that fails is -32768, because 32768 does not fit an Integer.
Integer Neg16(Integer a) { return Mul16(a, -1); }

// -(10 × code + 2000 + zone).
Single TableMarker(Integer code, Integer zone) {
  // Code 400 in zone 4 gives -(4000 + 2000 + 4) = -6004. Codes from 3277 upward already fail in
  // the product, since 32770 is past 32767.
  return static_cast<Single>(Neg16(Add16(Add16(Mul16(10, code), 2000), zone)));
}

// A floating-point overflow in the sums and products of the check is the runtime's error.
Single Finite(Single x) {
  // Also stops NaN, which would otherwise make the later <= comparisons false without any error.
  if (!std::isfinite(x)) Overflow();
  return x;
}

// Decides who can get the flow additions together with IsNormalPremises. Codes 300 and 301 are in
// neither group, so small premises get no flow addition.
bool IsMultiDwelling(Integer code) { return code == 200 || code == 201 || code == 210 || code == 211; }
bool IsNormalPremises(Integer code) { return code == 310 || code == 311; }

// The part of Fgeo above 1, never negative: 1.3 gives 0.3 and 0.8 gives 0. A low Fgeo therefore
// cannot push an addition below its base rate.
Single FgeoExcess(Single fgeo) {
  const Single f = fgeo - 1.0f;
  return f > 0.0f ? f : 0.0f;
}

// One object shared by the lookups, not a copy held here, so a change of the user's factors shows
// at the next lookup.
PE_Faktorer_Class& OwnFactors() { return PrimaryEnergyFactors(); }

// A non-zero `own` forces this version's table, whatever the user has chosen. With `own` 0 the
// user's UseStandard setting decides.
bool UsesStandard(Integer own) { return own != 0 || OwnFactors().UseStandard == 1; }

}  // namespace bbr29_detail

namespace b29 = bbr29_detail;

BBR29::BBR29() {
  Namn = "SVERIGE BBR 29(2020)";
  Version = 29;
  MaxZon = 0;
  MinZon = 0;
  BBRTEXTEXIST = true;
  // Every carrier first gets the general values; the loop then overwrites the leading ones that
  // have their own figures.
  primärenergifaktor_.fill(1.0f);
  viktningsfaktor_.fill(1.8f);
  for (std::size_t n = 0; n < std::size(b29::kStandardPrimary); ++n) {
    primärenergifaktor_[n] = b29::kStandardPrimary[n];
    viktningsfaktor_[n] = b29::kStandardWeight[n];
  }
  SetBBRTable();
}

// Copies the whole object, so factors changed through SetPrimärenergifaktor and the current fgeo_
// go along, unlike in a new object from MakeBBR29.
std::unique_ptr<BBRVersionData> BBR29::Clone() const { return std::make_unique<BBR29>(*this); }

std::unique_ptr<BBRVersionData> MakeBBR29(Integer /*version*/) { return std::make_unique<BBR29>(); }

// ---- Names -----------------------------------------------------------------------------------

Integer BBR29::ZonNr(const std::string& /*name*/) { return 4; }

std::string BBR29::ZonNamn(Integer n) {
  switch (n) {
    case 1: return "I";
    case 2: return "II";
    case 3: return "III";
    case 4: return "IV";
    default: return "klimatzon:" + CStr(n);
  }
}

Integer BBR29::BuildNr() { return 3; }

std::string BBR29::BuildNamn(Integer n) {
  switch (n) {
    case 1: return "Småhus";
    case 2: return "Flerbostadshus";
    case 3: return "Lokal";
    default: return "Byggnadstyp:" + CStr(n);
  }
}

// ---- Factors per carrier ---------------------------------------------------------------------

int BBR29::CarrierOf(const std::string& name) {
  // The carrier table is searched with the upper-cased name. A negative answer means not found and
  // becomes 0, which keeps the result usable as an array index.
  const std::string upper = UCase(name);
  const int n = RegulationCarrierNumber(upper);
  return n < 0 ? 0 : n;
}

Single BBR29::Primärenergifaktor(const std::string& name, Integer own) {
  const int n = CarrierOf(name);
  return b29::UsesStandard(own) ? primärenergifaktor_[n] : b29::OwnFactors().TAL(n);
}

Single BBR29::Viktningsfaktor(const std::string& name, Integer own) {
  const int n = CarrierOf(name);
  return b29::UsesStandard(own) ? viktningsfaktor_[n] : b29::OwnFactors().Vikt(n);
}

void BBR29::SetPrimärenergifaktor(const std::string& name, Single value) {
  // Without this test the name would resolve to carrier 0 and change the factor that unknown names
  // share.
  if (UCase(name) == b29::kNoFuel) return;
  primärenergifaktor_[CarrierOf(name)] = value;
}

Single BBR29::PrimärenergifaktorNr(Integer n, Integer own) {
  // Carrier 0 can be reached by name but not by number: here it yields 0, not the factor stored
  // for unknown names.
  if (n < 1 || n > kNamedCarriers) return 0.0f;
  return b29::UsesStandard(own) ? primärenergifaktor_[n] : b29::OwnFactors().TAL(n);
}

Single BBR29::ViktningsfaktorNr(Integer n, bool own) {
  if (n < 1 || n > kNamedCarriers) return 0.0f;
  return b29::UsesStandard(own ? 1 : 0) ? viktningsfaktor_[n] : b29::OwnFactors().Vikt(n);
}

// ---- Limits ----------------------------------------------------------------------------------

Single BBR29::GetMaxPrimärenergital(Integer code) {
  switch (code) {
    case 100:
    case 101:
    case 300:
    case 301: return kNoRequirement;
    case 110:
    case 111: return 90.0f;
    case 200:
    case 201:
    case 210:
    case 211: return 75.0f;
    case 310:
    case 311: return 70.0f;
    // Code 400 gives -1400. A negative limit cannot be met by a value of zero or more, so an
    // unknown code shows up as a failed check and not as a pass.
    default: return static_cast<Single>(b29::Neg16(b29::Add16(code, 1000)));
  }
}

Single BBR29::GetMaxInstalleradEffekt(Integer code, Single fgeo) {
  switch (code) {
    case 100:
    case 101:
    case 300:
    case 301: return kNoRequirement;
    case 110:
    case 111:
    case 200:
    case 201:
    case 210:
    case 211:
    case 310:
    case 311: {
      // Below 1 Fgeo counts as 1.
      const Single f = (fgeo > 1.0f ? fgeo : 1.0f) - 1.0f;
      // Fgeo 1.3 gives 4.5 + 1.7 × 0.3 = 5.01 kW; Fgeo 0.8 gives 4.5 kW.
      return 4.5f + 1.7f * f;
    }
    default: return 0.0f;
  }
}

Single BBR29::U_medel(Integer code, Integer zone) {
  switch (code) {
    case 100:
    case 101:
    case 110:
    case 111: return 0.3f;
    case 200:
    case 201:
    case 210:
    case 211:
    case 300:
    case 301: return 0.4f;
    case 310:
    case 311: return 0.5f;
    // The zone matters only here; for the known codes the limit is the same in all zones.
    default: return b29::TableMarker(code, zone);
  }
}

Single BBR29::Luftläckage(Integer code, Integer zone) {
  switch (code) {
    case 100:
    case 101:
    case 110:
    case 111:
    case 200:
    // Premises of 50 m² Atemp or less, as the requirement text says.
    case 300:
    case 301: return 0.6f;
    case 201:
    case 210:
    case 211:
    case 310:
    case 311: return 9.25f;
    default: return b29::TableMarker(code, zone);
  }
}

// ---- Additions -------------------------------------------------------------------------------

Single BBR29::Get_ÖverArea(Single area) { return area > b29::kAreaThreshold ? area - b29::kAreaThreshold : 0.0f; }

Single BBR29::Get_ÖverLuftflöde(Single q, Integer flag) {
  const Single e = q > b29::kFlowThreshold ? q - b29::kFlowThreshold : 0.0f;
  // A flow of 1.2 leaves 0.85 over the threshold, cut to 0.65 when `flag` is 1 and returned whole
  // otherwise.
  return flag == 1 && e > b29::kFlowExcessCap ? b29::kFlowExcessCap : e;
}

// This version grants no energy addition for area; the call only records its arguments.
Single BBR29::Get_TillLägg_Area_Energi(Integer code, Single /*unused*/, Single atemp) {
  Begräns_Area_Energi_Value_ATemp = atemp;
  Begräns_Area_Energi_Value_Byggnads_Kod = code;
  return 0.0f;
}

Single BBR29::Get_TillLägg_Area_Effekt(Integer code, Single atemp) {
  Begräns_Area_Effekt_Value_ATemp = atemp;
  Begräns_Area_Effekt_Value_Byggnads_Kod = code;
  Begräns_Area_Effekt_Atemp = 0.0f;
  // Atemp 200 m² with Fgeo 1.5 gives (0.025 + 0.02 × 0.5) × 70 = 2.45 kW. The reason field stays 0
  // when the addition is granted.
  if (atemp > b29::kAreaThreshold) return b29::Finite((0.025f + 0.02f * b29::FgeoExcess(fgeo_)) * (atemp - b29::kAreaThreshold));
  Begräns_Area_Effekt_Atemp = -b29::kAreaThreshold;
  return 0.0f;
}

Single BBR29::Get_TillLägg_Flöde_Energi(Integer code, Single q, Single area, Single flatArea) {
  Begräns_Flöde_Energi_Value_Byggnads_Kod = code;
  Begräns_Flöde_Energi_Value_Flöde = q;
  Begräns_Flöde_Energi_Value_ATemp = area;
  Begräns_Flöde_Energi_Value_Lägenhet = flatArea;
  // The reason fields start as if only the building kind stood in the way: 1 here means the code
  // does not qualify, and it is cleared once the code matches a group.
  Begräns_Flöde_Energi_Hustyp = 1.0f;
  Begräns_Flöde_Energi_Atemp = 0.0f;
  Begräns_Flöde_Energi_Flöde = 0.0f;
  Begräns_Flöde_Energi_Lägenhet = 0.0f;

  // The flow is capped before the threshold is taken off, so the addition tops out at 40 × 0.65 =
  // 26 kWh/m². A flow of 0.6 gives 40 × 0.25 = 10.
  const Single counted = q > b29::kEnergyFlowCap ? b29::kEnergyFlowCap : q;
  const Single e = counted > b29::kFlowThreshold ? counted - b29::kFlowThreshold : 0.0f;
  if (b29::IsMultiDwelling(code)) {
    Begräns_Flöde_Energi_Hustyp = 0.0f;
    if (e > 0.0f && area > b29::kFlowMinArea && flatArea < b29::kFlatAreaLimit) return b29::kEnergyPerFlow * e;
    // Each condition is tested by itself, so several reasons can stand at once. A positive reason
    // is a value to be exceeded, a negative one a value to stay below: area 40, flow 0.3 and flat
    // 50 record 50, 0.35 and -35.
    if (area <= b29::kFlowMinArea) Begräns_Flöde_Energi_Atemp = b29::kFlowMinArea;
    if (e <= 0.0f) Begräns_Flöde_Energi_Flöde = b29::kFlowThreshold;
    if (flatArea >= b29::kFlatAreaLimit) Begräns_Flöde_Energi_Lägenhet = -b29::kFlatAreaLimit;
    return 0.0f;
  }
  if (b29::IsNormalPremises(code)) {
    Begräns_Flöde_Energi_Hustyp = 0.0f;
    if (e > 0.0f) return b29::kEnergyPerFlow * e;
    Begräns_Flöde_Energi_Flöde = b29::kFlowThreshold;
  }
  return 0.0f;
}

Single BBR29::Get_TillLägg_Flöde_Effekt(Integer code, Single q, Single atemp, Single flatArea) {
  Begräns_Flöde_Effekt_Value_Byggnads_Kod = code;
  Begräns_Flöde_Effekt_Value_Flöde = q;
  Begräns_Flöde_Effekt_Value_ATemp = atemp;
  Begräns_Flöde_Effekt_Value_Lägenhet = flatArea;
  Begräns_Flöde_Effekt_Hustyp = 1.0f;
  Begräns_Flöde_Effekt_Atemp = 0.0f;
  Begräns_Flöde_Effekt_Flöde = 0.0f;
  Begräns_Flöde_Effekt_Lägenhet = 0.0f;

  // The flow at the design outdoor temperature counts whole.
  const Single e = q > b29::kFlowThreshold ? q - b29::kFlowThreshold : 0.0f;
  // Uses fgeo_ from the last Calc or SetFgeo. With Fgeo 1, flow 0.6 and Atemp 1000 m² the addition
  // is 0.022 × 0.25 × 1000 = 5.5 kW.
  const Single perFlowAndArea = 0.022f + 0.02f * b29::FgeoExcess(fgeo_);
  if (b29::IsMultiDwelling(code)) {
    Begräns_Flöde_Effekt_Hustyp = 0.0f;
    if (e > 0.0f && atemp > b29::kFlowMinArea && flatArea < b29::kFlatAreaLimit) return b29::Finite(perFlowAndArea * e * atemp);
    if (atemp <= b29::kFlowMinArea) Begräns_Flöde_Effekt_Atemp = b29::kFlowMinArea;
    if (e <= 0.0f) Begräns_Flöde_Effekt_Flöde = b29::kFlowThreshold;
    if (flatArea >= b29::kFlatAreaLimit) Begräns_Flöde_Effekt_Lägenhet = -b29::kFlatAreaLimit;
    return 0.0f;
  }
  if (b29::IsNormalPremises(code)) {
    Begräns_Flöde_Effekt_Hustyp = 0.0f;
    if (e > 0.0f) return b29::Finite(perFlowAndArea * e * atemp);
    Begräns_Flöde_Effekt_Flöde = b29::kFlowThreshold;
  }
  return 0.0f;
}

// ---- The check -------------------------------------------------------------------------------

void BBR29::Calc() {
  if (Mother == nullptr) {
    MsgBox("I have no parent!", vbOKOnly);
    return;
  }
  BBR_Class& m = *Mother;
  const Single atemp = Bv().Bv_Totalyta;

  // Has to come before the power limit and both power additions, which depend on it.
  fgeo_ = m.Fgeo();
  m.SpecifikEnergi_Max_UtanTillägg = GetMaxPrimärenergital(m.Byggnads_Kod);
  m.UM_Max = U_medel(m.Byggnads_Kod, m.zon);
  m.UM_Godkänd = m.UM_Ärvärde <= m.UM_Max;
  m.Effekt_MaxInstallerad_UtanTillägg = GetMaxInstalleradEffekt(m.Byggnads_Kod, fgeo_);
  m.Luftläckage_Max = Luftläckage(m.Byggnads_Kod, m.zon);
  m.A_Temp_ÖverGräns = m.Get_A_Temp_ÖverGräns(atemp);
  m.Luftflöde_Övergräns = m.Get_ÖverLuftflöde(m.Luftflöde_ÄrVärde, kTrue16);
  m.Luftflöde_DVUT_Övergräns = m.Get_ÖverLuftflöde(m.Luftflöde_DVUT_ÄrVärde, kFalse16);

  // The area condition of the energy addition is on the whole Atemp, as the regulation words it.
  m.TillLägg_Flöde_Energi = Get_TillLägg_Flöde_Energi(m.Byggnads_Kod, m.Luftflöde_ÄrVärde, atemp, m.Atemp_LägenhetMax);
  m.TillLägg_Area_Energi = 0.0f;
  m.TillLägg_Flöde_Effekt = Get_TillLägg_Flöde_Effekt(m.Byggnads_Kod, m.Luftflöde_DVUT_ÄrVärde, atemp, m.Atemp_LägenhetMax);
  m.TillLägg_Area_Effekt = Get_TillLägg_Area_Effekt(m.Byggnads_Kod, atemp);

  // Where the version sets no requirement there is nothing to add to.
  if (m.SpecifikEnergi_Max_UtanTillägg == kNoRequirement) {
    // Clearing the additions keeps the sum below at exactly 9999, the value that DemandText and
    // the help box compare with to recognise a missing requirement.
    m.TillLägg_Flöde_Energi = 0.0f;
    m.TillLägg_Area_Energi = 0.0f;
  }
  if (m.Effekt_MaxInstallerad_UtanTillägg == kNoRequirement) {
    m.TillLägg_Flöde_Effekt = 0.0f;
    m.TillLägg_Area_Effekt = 0.0f;
  }
  // The owner's air-flow additions are this call's, never grown from the last check's.
  m.Luftflöde_Tillskott = m.TillLägg_Flöde_Energi;
  m.Luftflöde_DVUT_tillskott = m.TillLägg_Flöde_Effekt;

  // Code 210 with Atemp 1000 m², Fgeo 1, a design flow of 0.6 and a largest flat of 30 m²: 21.75 +
  // 4.5 + 5.5 = 31.75 kW.
  m.Effekt_MaxInstallerad = b29::Finite(m.TillLägg_Area_Effekt + m.Effekt_MaxInstallerad_UtanTillägg + m.TillLägg_Flöde_Effekt);
  // This verdict is kept as a number, -1 for met and 0 for not met, while the energy and U-value
  // verdicts are plain truth values.
  m.Effekt_MaxInstallerad_Godkänd = m.Effekt_ÄrVärde <= m.Effekt_MaxInstallerad ? -1.0f : 0.0f;
  m.SpecifikEnergi_Max = b29::Finite(m.TillLägg_Area_Energi + m.SpecifikEnergi_Max_UtanTillägg + m.TillLägg_Flöde_Energi);
  m.Energi_Ok = m.SpecifikEnergi_ÄrVärde <= m.SpecifikEnergi_Max;

  AutoRules();
}

void BBR29::AutoRules() {
  // Returns silently without an owner, whereas Calc shows a message.
  if (Mother == nullptr) return;
  BBR_Class& m = *Mother;
  if (m.ElUppvärmt_Auto == 1) m.ElUppvärmt = ElectricallyHeated(m.Effekt_ÄrVärde, Bv().Bv_Totalyta) ? 1 : 0;
  // Exactly 50 m² does not count as normal size.
  if (m.NormalStorlek_Auto == 1) m.NormalStorlek = Bv().Bv_Totalyta > b29::kNormalSizeArea ? 1 : 0;
  const Integer site = projectInput().SVEBY16;
  // The zone is replaced only when a site is chosen; with site 0 or less the owner's zone stays.
  if (m.Zon_Auto == 1 && site > 0) m.zon = CInt(static_cast<double>(MyClimate().D().BBR(site)));
  // The multipliers are set on each call, with no switch to leave them to the owner.
  m.Kylmultiplikator_Eluppvärmd = 1.0f;
  m.Kylmultiplikator_EjEluppvärmd = 1.875f;
}

}  // namespace qn7
