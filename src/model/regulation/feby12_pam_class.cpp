// The passive and mini-energy house criteria: start values, the site's automatic values, the
// copy and the record in the project file.
#include "model/regulation/feby12_pam_class.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/regulation/feby12_class.h"

namespace qn7 {

namespace {

// The longest time constant in the locality table, hence its last column.
constexpr Integer kDesignDays = 12;

struct SiteValues {
  Integer locality = 0;
  Integer zone = 0;
  bool found = false;
};

// Asks the link for the project's locality and zone. With no function installed, or when it
// reports nothing found, both numbers come back as 0, even if the function had already written to
// them.
SiteValues ProjectSite() {
  SiteValues v;
  if (const auto find = feby12SiteLink().Find) v.found = find(v.locality, v.zone);
  if (!v.found) v = SiteValues{};
  return v;
}

}  // namespace

// One link shared by the whole program, created on first use, so it can be set during start-up in
// any order.
Feby12SiteLink& feby12SiteLink() {
  static Feby12SiteLink link;
  return link;
}

// While the flag is 1, each read fetches the site again and stores the result. Save writes the
// stored variable, so the file holds the value of the last read.
Integer FEBY12_PAM_Class::Ort() {
  if (Ort_Auto == 1) Ort_ = ProjectSite().locality;
  return Ort_;
}

// Setting a value switches the automatic off; otherwise the next read would replace it with the
// site's.
void FEBY12_PAM_Class::Ort(Integer value) {
  Ort_ = value;
  Ort_Auto = 0;
}

Integer FEBY12_PAM_Class::Klimatzon() {
  if (Klimatzon_Auto == 1) Klimatzon_ = ProjectSite().zone;
  return Klimatzon_;
}

void FEBY12_PAM_Class::Klimatzon(Integer value) {
  Klimatzon_ = value;
  Klimatzon_Auto = 0;
}

// Without a site the temperature is 0; a locality outside the table gives -9999. Locality 12 gives
// -12.7.
Single FEBY12_PAM_Class::DVUT_12() {
  if (DVUT_12_Auto == 1) {
    const SiteValues site = ProjectSite();
    DVUT_12_ = site.found ? FEBY12_class::BuiltInDUT(site.locality, kDesignDays) : 0.0f;
  }
  return DVUT_12_;
}

void FEBY12_PAM_Class::DVUT_12(Single value) {
  DVUT_12_ = value;
  DVUT_12_Auto = 0;
}

void FEBY12_PAM_Class::VentilationsFlöde(Single value) {
  VentilationsFlöde_ = value;
  VentilationsFlöde_Auto = 0;
}

void FEBY12_PAM_Class::VentilationsEfficiency(Single value) {
  VentilationsEfficiency_ = value;
  VentilationsEfficiency_Auto = 0;
}

void FEBY12_PAM_Class::UM(Single value) {
  UM_ = value;
  UM_Auto = 0;
}

// The automatic area is worked out anew on each call and is not stored in AOMSLUT_, unlike the
// site's values above.
Single FEBY12_PAM_Class::Aomslut() {
  if (AOMSLUT_Auto != 1) return AOMSLUT_;
  const BvInput& bv = Bv();
  Single area = 0.0f;
  // Adds the walls of the four directions; the roof and the base follow below.
  for (int d = 0; d <= 3; ++d) area += bv.Bv_Wall(d, 0);
  return area + bv.Bv_Roof.at(0) + bv.Bv_Base.at(0);
}

void FEBY12_PAM_Class::Aomslut(Single value) {
  AOMSLUT_ = value;
  AOMSLUT_Auto = 0;
}

// A volume of 500 m³ with 0.5 air changes per hour gives 500 * 0.5 / 3.6 = 69.4 l/s. The product
// is formed in double and rounded once at the end.
Single FEBY12_PAM_Class::LäckageFlöde() {
  if (LäckageFlöde_Auto != 1) return LäckageFlöde_;
  // Air changes per hour of the volume in m³/h, as l/s.
  return static_cast<Single>(static_cast<double>(Bv().Bv_VOLYM) * Bv().Bv_Leaking / 3.6);
}

void FEBY12_PAM_Class::LäckageFlöde(Single value) {
  LäckageFlöde_ = value;
  LäckageFlöde_Auto = 0;
}

Single FEBY12_PAM_Class::QLäck_Energy() {
  const Single q = QLäck();
  // A marker stands for a missing result, so it is passed on unscaled for the caller to recognise.
  if (IsFeby12Marker(q)) return q;
  // Heat capacity of air per litre, J/(l K).
  return static_cast<Single>(q * 1.01 * 1.293);
}

void FEBY12_PAM_Class::Clear() {
  DataChecked = 0;
  CalcMethod_I = 0;
  Ort_Auto = 1;
  Klimatzon_Auto = 1;
  DVUT_12_Auto = 1;
  // These reads are made for their side effect of refreshing the stored values. The flags must be
  // 1 by then, or the old values would remain.
  Ort();
  Klimatzon();
  DVUT_12();
  Verksamhetstid = 40.0f;
  El_värmd = 0;
  Blandade = 0;
  UM_ = 0.0f;
  UM_Auto = 1;
  AOMSLUT_ = 0.0f;
  AOMSLUT_Auto = 1;
  VentilationsFlöde_ = 0.0f;
  VentilationsFlöde_Auto = 1;
  VentilationsEfficiency_ = 0.0f;
  VentilationsEfficiency_Auto = 1;
  LäckageFlöde_ = 0.0f;
  LäckageFlöde_Auto = 1;
  OBalans_LäckageFlöde = 0.0f;
  Koefficient_E = 0.07f;
  Koefficient_F = 20.0f;
  E_el_ = 0.0f;
  E_ö_ = 0.0f;
  E_fjv_ = 0.0f;
  E_kyla_ = 0.0f;
  E_el_Auto = 1;
  E_ö_Auto = 1;
  E_fjv_Auto = 1;
  E_kyla_Auto = 1;
}

// The source is not const because these reads refresh its stored site values before everything is
// copied.
void FEBY12_PAM_Class::CopyOf(FEBY12_PAM_Class& source) {
  // The copy keeps the flags, so a confirmed dialog does not freeze the site's values.
  source.Ort();
  source.Klimatzon();
  source.DVUT_12();
  *this = source;
}

namespace {

// The 96-byte record: the stored variables, not the property values.
template <class Criteria, class F>
void EachStoredField(Criteria& c, F&& f) {
  // Save and load both go through this list, so they cannot differ in order. Moving, adding or
  // removing a field changes the file format.
  f(c.DataChecked);
  f(c.CalcMethod_I);
  f(c.Ort_);
  f(c.Ort_Auto);
  f(c.Klimatzon_);
  f(c.Klimatzon_Auto);
  f(c.DVUT_12_);
  f(c.DVUT_12_Auto);
  f(c.Verksamhetstid);
  f(c.El_värmd);
  f(c.Blandade);
  f(c.UM_);
  f(c.UM_Auto);
  f(c.AOMSLUT_);
  f(c.AOMSLUT_Auto);
  f(c.VentilationsFlöde_);
  f(c.VentilationsFlöde_Auto);
  f(c.VentilationsEfficiency_);
  f(c.VentilationsEfficiency_Auto);
  f(c.LäckageFlöde_);
  f(c.LäckageFlöde_Auto);
  f(c.OBalans_LäckageFlöde);
  f(c.Koefficient_E);
  f(c.Koefficient_F);
  f(c.E_sum_);
  f(c.E_el_);
  f(c.E_ö_);
  f(c.E_fjv_);
  f(c.E_kyla_);
  f(c.E_el_Auto);
  f(c.E_ö_Auto);
  f(c.E_fjv_Auto);
  f(c.E_kyla_Auto);
}

}  // namespace

void FEBY12_PAM_Class::Save(int FN) const {
  EachStoredField(*this, [&](const auto& field) { Put(FN, field); });
}

// Fields outside the record keep their current values, because the copy starts from this object.
void FEBY12_PAM_Class::load(int FN) {
  FEBY12_PAM_Class r = *this;
  EachStoredField(r, [&](auto& field) { Get(FN, field); });
  if (Eof(FN)) Raise(Err::InputPastEndOfFile);
  *this = r;
}

}  // namespace qn7
