/*
 * Works out the limits and additions of four closely related regulation versions and judges a
 * building's figures against them. One class serves them all: the differences sit in a constant
 * table searched by Version, while the limits are switches on the building code. Calc reads the
 * owner's inputs, fetches the base limits, adds the flow and area additions and writes sums and
 * verdicts back into the owner. The addition methods also record in members why they gave nothing.
 * The power additions read the geographic factor from fgeo_, so it has to be set before they are
 * called.
 */
#include "regulation/versions/bbr25_28.h"

#include "model/regulation/energy_carriers.h"

#include <algorithm>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "regulation/verdict.h"

namespace qn7 {

// Named rather than anonymous: the folder's sources are compiled as one unit.
namespace bbr25_28_detail {

// What differs between the four versions.
struct VersionTraits {
  Integer version;
  const char* namn;
  bool textExists;
  bool zonesByName;              // ZonNr reads I..IV and ZonNamn(0) says there are none
  // Shows only in the marker for an unknown code, since the tabled limits do not depend on the
  // zone: code 400 in zone 3 gives -6001 in version 25 and -6003 in version 26.
  bool meanUZoneForced;          // U_medel takes zone 1 whatever it is given
  bool leakageZoneForced;        // Luftläckage likewise
  bool smallFlatsEnergyAddition;  // codes 200/201 get the energy air-flow addition
  bool energyFlowCapped;          // the energy air-flow addition counts at most 0.25 l/s per m²
};

// The rows are positional, so a new field needs its value at the same place in each of them.
// Version 26 stands apart: it alone caps the energy flow and refuses codes 200 and 201 the energy
// addition.
constexpr VersionTraits kTraits[] = {
    {25, "SVERIGE BBR 25(2017)", true, false, true, true, true, false},
    {26, "SVERIGE BBR 26(2018)", false, false, false, true, false, true},
    {27, "SVERIGE BBR 27(2018)", true, false, false, true, true, false},
    {28, "SVERIGE BBR 28(2019)", true, true, false, false, true, false},
};

const VersionTraits& TraitsOf(Integer version) {
  for (const VersionTraits& t : kTraits)
    if (t.version == version) return t;
  // Raise must not come back, as there is no row to return. The constructor passes through here
  // first, so no object is built for a version outside the table.
  Raise(Err::InvalidCall);
}

// Carrier 10 is read with a comma and written with a point.
constexpr int kPelletsCarrier = 10;
constexpr const char* kPelletsWrittenName = "PELLETS (LUFTTORKAD, 1TON=1.5M³)";
constexpr const char* kNoFuel = "INGET BRÄNSLE";
constexpr int kLastNumberedCarrier = 22;

// -1 for a name that is no carrier.
int CarrierOf(const std::string& upper) { return RegulationCarrierNumber(upper); }

constexpr Single kElFactor = 1.6f;
constexpr int kElCarrier = 1;

// Limits and markers are 16-bit numbers in the stored check: a marker that does not fit is an
// overflow, not a wrapped number.
Integer Checked16(long value) {
  // Tested on the long, before the narrowing cast, because the excess can no longer be seen
  // afterwards.
  if (value < -32768 || value > 32767) Raise(Err::Overflow);
  return static_cast<Integer>(value);
}

// -(10 k + 2000 + zone), each step in 16 bits.
Single CodeZoneMarker(Integer code, Integer zone) {
  // Code 400 and zone 3 go through 4000, 6000 and 6003 to -6003. Code 3277 stops at this first
  // step, as 32770 is above 32767.
  const Integer tenfold = Checked16(10L * code);
  const Integer plus = Checked16(tenfold + 2000L);
  const Integer sum = Checked16(static_cast<long>(plus) + zone);
  return static_cast<Single>(Checked16(-static_cast<long>(sum)));
}

// The geographic factor's excess over 1; a factor below 1 counts as 1.
double GeoExcess(Single Fgeo) { return std::max(static_cast<double>(Fgeo), 1.0) - 1.0; }

// Takes in the small sizes 200 and 201, whereas IsPremises leaves out 300 and 301; small premises
// therefore get no flow addition.
bool IsMultiDwelling(Integer code) { return code == 200 || code == 201 || code == 210 || code == 211; }
bool IsPremises(Integer code) { return code == 310 || code == 311; }

// Held as double for the addition formulas and as Single for the markers and Get_ÖverLuftflöde;
// the two must change together. A Single flow of 0.35 widens to just under this double, so its
// excess is clamped to 0.
constexpr double kFlowLimit = 0.35;
constexpr Single kFlowLimitSingle = 0.35f;
constexpr Single kFlowCapSingle = 0.65f;
constexpr double kAreaLimit = 130.0;
constexpr double kSmallArea = 50.0;
constexpr double kSmallFlat = 35.0;

}  // namespace bbr25_28_detail

using namespace bbr25_28_detail;

BBR25_28::BBR25_28(Integer version) {
  const VersionTraits& t = TraitsOf(version);
  Namn = t.namn;
  Version = t.version;
  BBRTEXTEXIST = t.textExists;
  MaxZon = 0;
  MinZon = 0;
  // Slot 0 gets a factor too, because names that are no carrier are read from it. Only the slot of
  // kElCarrier then differs from 1.
  factors_.fill(1.0f);
  factors_[kElCarrier] = kElFactor;
  // Reads Version to choose the texts, so it has to come after the assignment above.
  SetBBRTable();
}

// The copy carries along the factors changed through SetPrimärenergifaktor, the geographic factor
// and the text table.
std::unique_ptr<BBRVersionData> BBR25_28::Clone() const { return std::make_unique<BBR25_28>(*this); }

BBR_Class& BBR25_28::Owner() const {
  if (Mother == nullptr) Raise(Err::ObjectNotSet);
  return *Mother;
}

// ---- Names -------------------------------------------------------------------------------------

Integer BBR25_28::ZonNr(const std::string& name) {
  if (!TraitsOf(Version).zonesByName) return 4;
  // Case does not matter: "iii" gives 3. A name that is none of the four gives 0, which is no
  // zone.
  const std::string upper = UCase(name);
  if (upper == "I") return 1;
  if (upper == "II") return 2;
  if (upper == "III") return 3;
  if (upper == "IV") return 4;
  return 0;
}

std::string BBR25_28::ZonNamn(Integer n) {
  switch (n) {
    case 1: return "I";
    case 2: return "II";
    case 3: return "III";
    case 4: return "IV";
    case 0:
      if (TraitsOf(Version).zonesByName) return "Inga zoner i denna bbr!";
      break;
    default: break;
  }
  return "klimatzon:" + CStr(n);
}

std::string BBR25_28::BuildNamn(Integer n) {
  // n is 1-based and equals the hundreds digit of a building code, so 210 belongs to 2.
  switch (n) {
    case 1: return "Småhus";
    case 2: return "Flerbostadshus";
    case 3: return "Lokal";
    default: return "Byggnadstyp:" + CStr(n);
  }
}

std::string BBR25_28::BBRTEXT(Integer row, Integer column) {
  // Row 0 exists in table_ but is left empty so that rows count from 1; it is refused like any row
  // outside the table.
  if (row < 1 || row > 7 || column < 0 || column > 4) Raise(Err::SubscriptOutOfRange);
  return table_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// ---- Carrier factors ---------------------------------------------------------------------------

Single BBR25_28::Primärenergifaktor(const std::string& name, Integer own) {
  // CarrierOf answers -1 for an unknown name; max turns that into slot 0 before it is used as an
  // index.
  const int carrier = std::max(CarrierOf(UCase(name)), 0);
  if (own != 0) return factors_[static_cast<std::size_t>(carrier)];
  const PE_Faktorer_Class& user = PrimaryEnergyFactors();
  // UseStandard is one switch for all carriers. While it is not 1 and own is 0, factors written
  // through SetPrimärenergifaktor have no effect on the answer.
  return user.UseStandard == 1 ? factors_[static_cast<std::size_t>(carrier)] : user.TAL(carrier);
}

void BBR25_28::SetPrimärenergifaktor(const std::string& name, Single value) {
  const std::string upper = UCase(name);
  // Leaves before the lookup, so that the text for no fuel does not change slot 0, the factor that
  // unknown names are read with.
  if (upper == kNoFuel) return;
  int carrier = upper == kPelletsWrittenName ? kPelletsCarrier : CarrierOf(upper);
  if (carrier == kPelletsCarrier && upper != kPelletsWrittenName) carrier = -1;
  factors_[static_cast<std::size_t>(std::max(carrier, 0))] = value;
}

Single BBR25_28::PrimärenergifaktorNr(Integer nr, Integer own) {
  // Unlike the lookup by name, a number outside the range gives 0 and not the factor of slot 0.
  // The test also keeps nr within factors_.
  if (nr <= 0 || nr > kLastNumberedCarrier) return 0.0f;
  if (own != 0) return factors_[static_cast<std::size_t>(nr)];
  const PE_Faktorer_Class& user = PrimaryEnergyFactors();
  return user.UseStandard == 1 ? factors_[static_cast<std::size_t>(nr)] : user.TAL(nr);
}

// ---- Limits ------------------------------------------------------------------------------------

Single BBR25_28::GetMaxPrimärenergital(Integer code) {
  switch (code) {
    case 100: case 101: case 300: case 301: return kNoRequirement;
    case 110: case 111: return 90.0f;
    case 200: case 201: case 210: case 211: return 85.0f;
    case 310: case 311: return 80.0f;
    // Code 400 gives -1400. Real limits are positive, so the sign tells the two apart; no zone
    // goes into this marker.
    default: return -static_cast<Single>(Checked16(code + 1000L));
  }
}

Single BBR25_28::GetMaxInstalleradEffekt(Integer code, Single Fgeo) {
  switch (code) {
    case 100: case 101: case 300: case 301: return kNoRequirement;
    case 110: case 111: case 200: case 201: case 210: case 211: case 310: case 311:
      // Fgeo 1.2 gives 4.5 + 1.7 * 0.2 = 4.84 kW; Fgeo 0.9 has no excess and leaves 4.5 kW.
      return static_cast<Single>(4.5 + 1.7 * GeoExcess(Fgeo));
    default: return 0.0f;
  }
}

Single BBR25_28::U_medel(Integer code, Integer zone) {
  if (TraitsOf(Version).meanUZoneForced) zone = 1;
  switch (code) {
    case 100: case 101: return 0.33f;
    case 110: case 111: case 200: case 201: case 210: case 211: case 300: case 301: return 0.4f;
    case 310: case 311: return 0.6f;
    default: return CodeZoneMarker(code, zone);
  }
}

Single BBR25_28::Luftläckage(Integer code, Integer zone) {
  if (TraitsOf(Version).leakageZoneForced) zone = 1;
  switch (code) {
    // Premises of 50 m² Atemp or less (300, 301) as the requirement text says.
    case 100: case 101: case 110: case 111: case 200: case 300: case 301: return 0.6f;
    case 201: case 210: case 211: case 310: case 311: return 9.25f;
    default: return CodeZoneMarker(code, zone);
  }
}

// ---- Additions ---------------------------------------------------------------------------------

Single BBR25_28::Get_TillLägg_Flöde_Energi(Integer code, Single flow, Single area, Single flatArea) {
  const VersionTraits& t = TraitsOf(Version);
  // Inputs and markers are overwritten by each call, so they describe the latest one only.
  Begräns_Flöde_Energi_Value_Byggnads_Kod = code;
  Begräns_Flöde_Energi_Value_Flöde = flow;
  Begräns_Flöde_Energi_Value_ATemp = area;
  Begräns_Flöde_Energi_Value_Lägenhet = flatArea;
  // The mean flow counts up to 1.0 l/s per m².
  const double x = std::max(std::min(static_cast<double>(flow), 1.0) - kFlowLimit, 0.0);
  // The building type counts as the obstacle until a branch below accepts it. The three other
  // markers stay 0 unless their own condition fails.
  Begräns_Flöde_Energi_Hustyp = 1.0f;
  Begräns_Flöde_Energi_Atemp = 0.0f;
  Begräns_Flöde_Energi_Flöde = 0.0f;
  Begräns_Flöde_Energi_Lägenhet = 0.0f;
  const bool smallFlats = code == 200 || code == 201;
  // In version 26 codes 200 and 201 do not enter here and reach the last return with Hustyp still
  // 1.
  if (IsMultiDwelling(code) && (!smallFlats || t.smallFlatsEnergyAddition)) {
    Begräns_Flöde_Energi_Hustyp = 0.0f;
    // All three conditions must hold. Flow 0.55 gives 70 * 0.20 = 14 kWh/m². Flow 1.2 counts as
    // 1.0 and gives 70 * 0.65 = 45.5, or 70 * 0.25 = 17.5 in the version that caps it.
    if (x > 0.0 && area > kSmallArea && flatArea < kSmallFlat)
      return static_cast<Single>(70.0 * (t.energyFlowCapped ? std::min(x, 0.25) : x));
    // Separate tests, not a chain, so that several obstacles can be reported together: area 40
    // with flow 0.3 sets both the Atemp and the Flöde marker.
    if (area <= kSmallArea) Begräns_Flöde_Energi_Atemp = 50.0f;
    if (x <= 0.0) Begräns_Flöde_Energi_Flöde = kFlowLimitSingle;
    if (flatArea >= kSmallFlat) Begräns_Flöde_Energi_Lägenhet = -35.0f;
    return 0.0f;
  }
  if (IsPremises(code)) {
    Begräns_Flöde_Energi_Hustyp = 0.0f;
    // Premises have no condition on area or flat size, and the cap of 0.25 is not applied to them.
    if (x > 0.0) return static_cast<Single>(70.0 * x);
    Begräns_Flöde_Energi_Flöde = kFlowLimitSingle;
  }
  return 0.0f;
}

Single BBR25_28::Get_TillLägg_Area_Effekt(Integer code, Single area) {
  Begräns_Area_Effekt_Value_ATemp = area;
  // The code is only recorded. The addition depends on area and fgeo_ alone, and Calc drops it for
  // categories without a power requirement.
  Begräns_Area_Effekt_Value_Byggnads_Kod = code;
  if (area > kAreaLimit) {
    Begräns_Area_Effekt_Atemp = 0.0f;
    // Area 180 and Fgeo 1.2 give (0.025 + 0.004) * 50 = 1.45 kW. An fgeo_ still at its initial 0
    // counts as 1.
    return static_cast<Single>((0.025 + 0.02 * GeoExcess(fgeo_)) * (area - kAreaLimit));
  }
  Begräns_Area_Effekt_Atemp = -130.0f;
  return 0.0f;
}

Single BBR25_28::Get_TillLägg_Flöde_Effekt(Integer code, Single flow, Single area, Single flatArea) {
  Begräns_Flöde_Effekt_Value_Byggnads_Kod = code;
  Begräns_Flöde_Effekt_Value_Flöde = flow;
  Begräns_Flöde_Effekt_Value_ATemp = area;
  Begräns_Flöde_Effekt_Value_Lägenhet = flatArea;
  Begräns_Flöde_Effekt_Hustyp = 1.0f;
  Begräns_Flöde_Effekt_Atemp = 0.0f;
  Begräns_Flöde_Effekt_Flöde = 0.0f;
  Begräns_Flöde_Effekt_Lägenhet = 0.0f;
  const double f = GeoExcess(fgeo_);
  // The flow at the design outdoor temperature is not capped.
  const double x = std::max(static_cast<double>(flow) - kFlowLimit, 0.0);
  // A total in kW, hence the factor area, which the energy addition per m² does not have. Flow
  // 0.55, area 200 and Fgeo 1.2 give 0.026 * 0.20 * 200 = 1.04 kW.
  const double addition = (0.022 + 0.02 * f) * x * static_cast<double>(area);
  // No version trait is asked here: codes 200 and 201 can get the power addition in all four
  // versions.
  if (IsMultiDwelling(code)) {
    Begräns_Flöde_Effekt_Hustyp = 0.0f;
    if (x > 0.0 && area > kSmallArea && flatArea < kSmallFlat) return static_cast<Single>(addition);
    if (area <= kSmallArea) Begräns_Flöde_Effekt_Atemp = 50.0f;
    if (x <= 0.0) Begräns_Flöde_Effekt_Flöde = kFlowLimitSingle;
    if (flatArea >= kSmallFlat) Begräns_Flöde_Effekt_Lägenhet = -35.0f;
    return 0.0f;
  }
  if (IsPremises(code)) {
    Begräns_Flöde_Effekt_Hustyp = 0.0f;
    if (x > 0.0) return static_cast<Single>(addition);
    Begräns_Flöde_Effekt_Flöde = kFlowLimitSingle;
  }
  return 0.0f;
}

Single BBR25_28::Get_ÖverArea(Single area) { return area > 130.0f ? area - 130.0f : 0.0f; }

Single BBR25_28::Get_ÖverLuftflöde(Single flow, Integer cap) {
  const Single x = flow > kFlowLimitSingle ? flow - kFlowLimitSingle : 0.0f;
  // Flow 1.2 has an excess of 0.85, cut to 0.65 when cap is 1; with another cap value it stays
  // 0.85.
  return cap == 1 && x > kFlowCapSingle ? kFlowCapSingle : x;
}

// ---- The check ---------------------------------------------------------------------------------

void BBR25_28::Calc() {
  BBR_Class& m = Owner();
  // Code and zone are taken before ApplyAutomaticInputs runs at the end, so a zone it changes does
  // not affect the limits of this call.
  const Integer code = m.Byggnads_Kod;
  const Integer zone = m.zon;
  const Single area = Bv().Bv_Totalyta;
  // Must be stored before the additions are asked for: both power additions read fgeo_ and not a
  // parameter.
  fgeo_ = m.Fgeo();

  m.SpecifikEnergi_Max_UtanTillägg = GetMaxPrimärenergital(code);
  m.UM_Max = U_medel(code, zone);
  m.UM_Godkänd = m.UM_Ärvärde <= m.UM_Max;
  m.Effekt_MaxInstallerad_UtanTillägg = GetMaxInstalleradEffekt(code, fgeo_);
  m.Luftläckage_Max = Luftläckage(code, zone);
  m.A_Temp_ÖverGräns = BBR_Class::Get_A_Temp_ÖverGräns(area);
  m.Luftflöde_Övergräns = BBR_Class::Get_ÖverLuftflöde(m.Luftflöde_ÄrVärde, kTrue16);
  m.Luftflöde_DVUT_Övergräns = BBR_Class::Get_ÖverLuftflöde(m.Luftflöde_DVUT_ÄrVärde, 0);

  // The additions are asked for in every case, so that their markers explain the limit; a
  // category without the requirement (9999) keeps it without additions.
  const bool energyRequired = m.SpecifikEnergi_Max_UtanTillägg != kNoRequirement;
  const bool powerRequired = m.Effekt_MaxInstallerad_UtanTillägg != kNoRequirement;
  const Single flowEnergy = Get_TillLägg_Flöde_Energi(code, m.Luftflöde_ÄrVärde, area, m.Atemp_LägenhetMax);
  m.TillLägg_Flöde_Energi = energyRequired ? flowEnergy : 0.0f;
  m.TillLägg_Area_Energi = 0.0f;
  const Single flowPower = Get_TillLägg_Flöde_Effekt(code, m.Luftflöde_DVUT_ÄrVärde, area, m.Atemp_LägenhetMax);
  m.TillLägg_Flöde_Effekt = powerRequired ? flowPower : 0.0f;
  const Single areaPower = Get_TillLägg_Area_Effekt(code, area);
  // Code 100 with area 180 does get an area addition from the method. Added to 9999 it would give
  // a limit that no longer equals kNoRequirement, and the result window would show it as a real
  // one.
  m.TillLägg_Area_Effekt = powerRequired ? areaPower : 0.0f;

  // Code 310, area 200, design flow 0.55 and Fgeo 1.2 give 2.03 + 4.84 + 1.04 = 7.91 kW.
  m.Effekt_MaxInstallerad = m.TillLägg_Area_Effekt + m.Effekt_MaxInstallerad_UtanTillägg + m.TillLägg_Flöde_Effekt;
  // Met is stored as -1 and not met as 0, so readers should compare with 0 and not with 1.
  m.Effekt_MaxInstallerad_Godkänd = m.Effekt_ÄrVärde <= m.Effekt_MaxInstallerad ? -1.0f : 0.0f;
  m.SpecifikEnergi_Max = m.TillLägg_Area_Energi + m.SpecifikEnergi_Max_UtanTillägg + m.TillLägg_Flöde_Energi;
  m.Energi_Ok = m.SpecifikEnergi_ÄrVärde <= m.SpecifikEnergi_Max;

  ApplyAutomaticInputs();
}

void BBR25_28::ApplyAutomaticInputs() {
  BBR_Class& m = Owner();
  // Each switch is tested by itself; an input whose switch is not 1 keeps its present value.
  if (m.ElUppvärmt_Auto == 1) m.ElUppvärmt = ElectricallyHeated(m.Effekt_ÄrVärde, Bv().Bv_Totalyta) ? 1 : 0;
  if (m.NormalStorlek_Auto == 1) m.NormalStorlek = Bv().Bv_Totalyta > 50.0f ? 1 : 0;
  const Integer site = projectInput().SVEBY16;
  // A site number of 0 or less is not looked up and leaves the zone alone.
  if (m.Zon_Auto == 1 && site > 0) m.zon = CInt(static_cast<double>(MyClimate().D().BBR(site)));
  // The two multipliers are written on every run, whatever the switches say.
  m.Kylmultiplikator_Eluppvärmd = 1.0f;
  m.Kylmultiplikator_EjEluppvärmd = 1.875f;
}

// ---- Factories ---------------------------------------------------------------------------------

std::unique_ptr<BBRVersionData> MakeBBR25_28(Integer version) { return std::make_unique<BBR25_28>(version); }

}  // namespace qn7
