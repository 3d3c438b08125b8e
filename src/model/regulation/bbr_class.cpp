// The regulation check's copy and its record in the project file.
#include "model/regulation/bbr_class.h"

#include <cmath>

#include "common/program_context.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/climate/sveby16_site_rows.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/regulation/pe_faktorer_class.h"
#include "settings/storage_state.h"

namespace qn7 {

namespace {

// The tail (standard-use stamp and primary-energy factors) is written from this version on and
// read from the next, so that a record of version 201611 is read as the layout before it.
constexpr Single kTailWrittenSince = 201611.0f;
constexpr Single kTailReadSince = 201612.0f;
// Records of program version 2016-12-2 carry the tail but not the leading version.
constexpr Integer kReadAsTailVersion = 2;
// A site factor of 999: the site has none of its own.
constexpr Single kNoSiteFactor = 999.0f;

// Fields 2..72 of the record: present in every layout.
template <class Check, class F>
void EachFixedField(Check& c, F&& f) {
  f(c.A_Temp);
  f(c.A_Temp_ÖverGräns);
  f(c.TillLägg_Area_Effekt);
  f(c.Byggnads_Index);
  f(c.Byggnads_Kod);
  f(c.Effekt_ÄrVärde);
  f(c.Effekt_MaxInstallerad);
  f(c.Effekt_MaxInstallerad_Auto);
  f(c.Effekt_MaxInstallerad_Eget);
  f(c.Effekt_MaxInstallerad_Godkänd);
  f(c.Effekt_MaxInstallerad_UtanTillägg);
  f(c.Effekt_Ok);
  f(c.ElUppvärmt);
  f(c.ElUppvärmt_Auto);
  f(c.ElUppvärmt_Effekt);
  f(c.Energi);
  f(c.Energi_Ok);
  f(c.Fastighetsel_Maskiner);
  f(c.Fastighetsel_Maskiner_Andel);
  f(c.Fastighetsel_Maskiner_ÄrVärde);
  f(c.Fastighetsel_Belysning);
  f(c.Fastighetsel_Belysning_Andel);
  f(c.Fastighetsel_Belysning_ÄrVärde);
  f(c.Fastighetsel_Extra);
  f(c.Fastighetsel_Extra_Andel);
  f(c.Fastighetsel_Extra_ÄrVärde);
  f(c.Fastighetsel_Fläktar_ÄrVärde);
  f(c.Kyla_Kylmask_Air_ÄrVärde);
  f(c.Kyla_Kylmask_Water_ÄrVärde);
  f(c.Fastighetsel_ÄrVärde);
  f(c.Brukarel_Maskiner_ÄrVärde);
  f(c.Brukarel_Belysning_ÄrVärde);
  f(c.Brukarel_Extra_ÄrVärde);
  f(c.Brukarel_ÄrVärde);
  f(c.Fastighetsel_Sort);
  f(c.Fjärrkyla_ÄrVärde);
  f(c.Frikyla_ÄrVärde);
  f(c.Help);
  f(c.Kylenergi_ÄrVärde);
  f(c.Luftflöde_ÄrVärde);
  f(c.Luftflöde_Övergräns);
  f(c.Luftflöde_Auto);
  f(c.Luftflöde_DVUT_ÄrVärde);
  f(c.Luftflöde_DVUT_Övergräns);
  f(c.Luftflöde_DVUT_Auto);
  f(c.Luftflöde_DVUT_Eget);
  f(c.Luftflöde_DVUT_tillskott);
  f(c.Luftflöde_Eget);
  f(c.Luftflöde_Tillskott);
  f(c.Luftflöde_Typ);
  f(c.Luftläckage_Max);
  f(c.NormalStorlek);
  f(c.NormalStorlek_Auto);
  f(c.Solceller_ÄrVärde);
  f(c.Solfångare_ÄrVärde);
  f(c.SpecifikEnergi_ÄrVärde);
  f(c.SpecifikEnergi_Max);
  f(c.SpecifikEnergi_Max_UtanTillägg);
  f(c.UM_Ärvärde);
  f(c.UM_Godkänd);
  f(c.UM_Max);
  f(c.Värme_ÄrVärde);
  f(c.Värme_Köpt_ÄrVärde);
  f(c.Värme_Radiator_ÄrVärde);
  f(c.Värme_Varmvatten_ÄrVärde);
  f(c.Värme_Ventilation_ÄrVärde);
  f(c.Version);
  f(c.Version_Index);
  f(c.Version_Nr);
  f(c.zon);
  f(c.Zon_Auto);
}

// The factor of electricity of the active version object; while no version classes are linked
// in, that of the version link or the object's start value.
Single ElFactor(BBR_Class& check) {
  if (BBRVersionData* active = check.VERSIONSDATA()) return active->Primärenergifaktor("El");
  const auto source = regulationVersionLinks().ElFactor;
  return source != nullptr ? source(check.Version) : kDefaultElFactor;
}

}  // namespace

// Selecting a version may create its object; a new object must not replace the user's own
// factors (a version-29 object once set the factor of electricity on creation).
void SelectVersion(BBR_Class& check) {
  PE_Faktorer_Class& own = PrimaryEnergyFactors();
  const Single ownElectricity = own.TAL(1);
  check.SetVersion(check.Version);
  own.TAL(1) = ownElectricity;
}

namespace {

// Site `site`'s own factor, else that of the nearest site with one; none when no such site.
std::optional<Single> FactorOfSite(const SVEBY16_DataClass& sites, int site) {
  const Single f = sites.PrimEnergyFaktor(site);
  if (f != kNoSiteFactor) return f;
  const Long n = CLng(sites.NearPrimEnergyFaktorOrt(site));
  if (n < 1) return std::nullopt;
  return sites.PrimEnergyFaktor(static_cast<int>(n));
}

}  // namespace

Single SiteGeographicFactor(int site) { return FactorOfSite(MyClimate().D(), site).value_or(1.0f); }

std::optional<Single> PlaceGeographicFactor() {
  ClimateClass& climate = MyClimate();
  if (const Integer site = projectInput().SVEBY16; site > 0) return FactorOfSite(climate.D(), site);
  // A climate without a position (none loaded) names no place. The shipped rows, not the table
  // the test years are looked up for: a climate file's project never needs that table.
  if (climate.Latitude == 0.0f && climate.Longitude == 0.0f) return std::nullopt;
  std::optional<Single> nearest;
  float best = 0.0f;
  for (const Sveby16SiteRow& row : Sveby16SiteRows()) {
    if (row.NrOfFile < 1 || row.PrimEnergi == kNoSiteFactor) continue;
    const float d = std::fabs(row.Latitud - climate.Latitude) + std::fabs(row.Longitud - climate.Longitude);
    if (!nearest || d < best) nearest = row.PrimEnergi, best = d;
  }
  return nearest;
}

int BBR_Class::Use(int use) {
  if (use < 0 || use > 4) Raise(Err::SubscriptOutOfRange);
  return use;
}

void BBR_Class::CopyOf(const BBR_Class& s) {
  BenVersion = s.BenVersion;
  A_Temp = s.A_Temp;
  A_Temp_ÖverGräns = s.A_Temp_ÖverGräns;
  TillLägg_Area_Effekt = s.TillLägg_Area_Effekt;
  Byggnads_Index = s.Byggnads_Index;
  Byggnads_Kod = s.Byggnads_Kod;
  Effekt_ÄrVärde = s.Effekt_ÄrVärde;
  Effekt_MaxInstallerad = s.Effekt_MaxInstallerad;
  Effekt_MaxInstallerad_Auto = s.Effekt_MaxInstallerad_Auto;
  Effekt_MaxInstallerad_Eget = s.Effekt_MaxInstallerad_Eget;
  Effekt_MaxInstallerad_Godkänd = s.Effekt_MaxInstallerad_Godkänd;
  Effekt_MaxInstallerad_UtanTillägg = s.Effekt_MaxInstallerad_UtanTillägg;
  Effekt_Ok = s.Effekt_Ok;
  ElUppvärmt = s.ElUppvärmt;
  ElUppvärmt_Auto = s.ElUppvärmt_Auto;
  ElUppvärmt_Effekt = s.ElUppvärmt_Effekt;
  Energi = s.Energi;
  Energi_Ok = s.Energi_Ok;
  Fastighetsel_ÄrVärde = s.Fastighetsel_ÄrVärde;
  Fastighetsel_Belysning = s.Fastighetsel_Belysning;
  Fastighetsel_Belysning_ÄrVärde = s.Fastighetsel_Belysning_ÄrVärde;
  Fastighetsel_Belysning_Andel = s.Fastighetsel_Belysning_Andel;
  Fastighetsel_Extra = s.Fastighetsel_Extra;
  Fastighetsel_Extra_ÄrVärde = s.Fastighetsel_Extra_ÄrVärde;
  Fastighetsel_Extra_Andel = s.Fastighetsel_Extra_Andel;
  Fastighetsel_Fläktar_ÄrVärde = s.Fastighetsel_Fläktar_ÄrVärde;
  Kyla_Kylmask_Air_ÄrVärde = s.Kyla_Kylmask_Air_ÄrVärde;
  Kyla_Kylmask_Water_ÄrVärde = s.Kyla_Kylmask_Water_ÄrVärde;
  Fastighetsel_Maskiner = s.Fastighetsel_Maskiner;
  Fastighetsel_Maskiner_ÄrVärde = s.Fastighetsel_Maskiner_ÄrVärde;
  Fastighetsel_Maskiner_Andel = s.Fastighetsel_Maskiner_Andel;
  Fastighetsel_Sort = s.Fastighetsel_Sort;
  Fjärrkyla_ÄrVärde = s.Fjärrkyla_ÄrVärde;
  Frikyla_ÄrVärde = s.Frikyla_ÄrVärde;
  Help = s.Help;
  Kylenergi_ÄrVärde = s.Kylenergi_ÄrVärde;
  Luftflöde_ÄrVärde = s.Luftflöde_ÄrVärde;
  Luftflöde_Övergräns = s.Luftflöde_Övergräns;
  Luftflöde_Auto = s.Luftflöde_Auto;
  Luftflöde_DVUT_ÄrVärde = s.Luftflöde_DVUT_ÄrVärde;
  Luftflöde_DVUT_Övergräns = s.Luftflöde_DVUT_Övergräns;
  Luftflöde_DVUT_Auto = s.Luftflöde_DVUT_Auto;
  Luftflöde_DVUT_Eget = s.Luftflöde_DVUT_Eget;
  Luftflöde_DVUT_tillskott = s.Luftflöde_DVUT_tillskott;
  Luftflöde_Eget = s.Luftflöde_Eget;
  Luftflöde_Tillskott = s.Luftflöde_Tillskott;
  Luftflöde_Typ = s.Luftflöde_Typ;
  Luftläckage_Max = s.Luftläckage_Max;
  NormalStorlek = s.NormalStorlek;
  NormalStorlek_Auto = s.NormalStorlek_Auto;
  Solceller_ÄrVärde = s.Solceller_ÄrVärde;
  Solfångare_ÄrVärde = s.Solfångare_ÄrVärde;
  SpecifikEnergi_ÄrVärde = s.SpecifikEnergi_ÄrVärde;
  SpecifikEnergi_Max = s.SpecifikEnergi_Max;
  SpecifikEnergi_Max_UtanTillägg = s.SpecifikEnergi_Max_UtanTillägg;
  UM_Ärvärde = s.UM_Ärvärde;
  UM_Godkänd = s.UM_Godkänd;
  UM_Max = s.UM_Max;
  Värme_ÄrVärde = s.Värme_ÄrVärde;
  Värme_Köpt_ÄrVärde = s.Värme_Köpt_ÄrVärde;
  Värme_Radiator_ÄrVärde = s.Värme_Radiator_ÄrVärde;
  Värme_Varmvatten_ÄrVärde = s.Värme_Varmvatten_ÄrVärde;
  Värme_Ventilation_ÄrVärde = s.Värme_Ventilation_ÄrVärde;
  Version = s.Version;
  Version_Index = s.Version_Index;
  Version_Nr = s.Version_Nr;
  zon = s.zon;
  Zon_Auto = s.Zon_Auto;
  Primärenergifaktor_Ort = s.Primärenergifaktor_Ort;
  for (int i = 0; i <= 4; ++i) {
    Primärenergifaktor_Värme_PE(i) = s.Primärenergifaktor_Värme_PE(i);
    Primärenergifaktor_Värme_TOT(i) = s.Primärenergifaktor_Värme_TOT(i);
  }
  Primärenergifaktor_Kyla = s.Primärenergifaktor_Kyla;
  Primärenergifaktor_Kyla_Disp = s.Primärenergifaktor_Kyla_Disp;
  Primärenergifaktor_FastEl = s.Primärenergifaktor_FastEl;
  Byggnadens_primärenergital = s.Byggnadens_primärenergital;
  SelectVersion(*this);
  BEN.CopyOf(s.BEN);
}

void BBR_Class::StoreBin(int fileNumber, Single version) const {
  Put(fileNumber, Version);
  EachFixedField(*this, [&](const auto& field) { Put(fileNumber, field); });
  if (version < kTailWrittenSince) return;
  Put(fileNumber, BenVersion);
  Put(fileNumber, Primärenergifaktor_Ort);
  for (int i = 0; i <= 4; ++i) {
    Put(fileNumber, Primärenergifaktor_Värme_PE(i));
    Put(fileNumber, Primärenergifaktor_Värme_TOT(i));
  }
  Put(fileNumber, Primärenergifaktor_Kyla);
  Put(fileNumber, Primärenergifaktor_FastEl);
  Put(fileNumber, Byggnadens_primärenergital);
}

void BBR_Class::LoadBin(int fileNumber, Single version, Integer readFileAsVersion) {
  // The factor of electricity of the version selected before the read.
  const Single e = ElFactor(*this);
  BBR_Class r = *this;
  const bool current = version >= kTailReadSince;
  const bool tailAnyway =
      readFileAsVersion == kReadAsTailVersion || storageState().Pl_OldFileCompat == kReadAsTailVersion;
  // The leading version of an older record is not there; the one inside the fixed part counts.
  if (current) Get(fileNumber, r.Version);
  EachFixedField(r, [&](auto& field) { Get(fileNumber, field); });
  if (current || tailAnyway) {
    Get(fileNumber, r.BenVersion);
    Get(fileNumber, r.Primärenergifaktor_Ort);
    for (int i = 0; i <= 4; ++i) {
      Get(fileNumber, r.Primärenergifaktor_Värme_PE(i));
      Get(fileNumber, r.Primärenergifaktor_Värme_TOT(i));
    }
    Get(fileNumber, r.Primärenergifaktor_Kyla);
    r.Primärenergifaktor_Kyla_Disp = e;
    Get(fileNumber, r.Primärenergifaktor_FastEl);
    Get(fileNumber, r.Byggnadens_primärenergital);
  }
  if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
  if (!current && !tailAnyway) {
    // Into the object being read: an import's record must not change the project's factor.
    r.Primärenergifaktor_Ort = SiteGeographicFactor(projectInput().SVEBY16);
    for (int i = 0; i <= 4; ++i) {
      r.Primärenergifaktor_Värme_PE(i) = e;
      r.Primärenergifaktor_Värme_TOT(i) = 1.0f;
    }
    r.Primärenergifaktor_Kyla = e;
    r.Primärenergifaktor_Kyla_Disp = e;
    r.Primärenergifaktor_FastEl = e;
    r.Byggnadens_primärenergital = 1.0f;
    r.BenVersion = 0.0f;
  }
  if (r.BenVersion < 1.0f) r.BenVersion = 0.0f;
  *this = r;
  SelectVersion(*this);
}

RegulationVersionLinks& regulationVersionLinks() {
  static RegulationVersionLinks links;
  return links;
}

BBR_Class& RegulationCheck() { return CurrentProject().regulationCheck.get(); }

}  // namespace qn7
