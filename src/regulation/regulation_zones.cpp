/*
 * Reduces a grid of captured regulation results to one result in cell (0, 0). A caller fills a
 * zone with SetZone, places it in the grid, sets AREAS, TimeS and the time shares, and then calls
 * Distrubute. That call adds up the area zones of a time zone in cell (t, 0), puts their mean in
 * (t, 1) and adds the mean by its share to (0, 0). Tables of member pointers decide which fields
 * are cleared and which are added up, so a new result field needs an entry there as well as an
 * assignment in SetZone.
 */
#include "regulation/regulation_zones.h"

#include <cmath>
#include <iterator>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

using Field = Single BBR_Zon_Class::*;

// The fields the combination adds up, tid, Area and TotalTid among them (nothing writes those).
constexpr Field kCombined[] = {
    &BBR_Zon_Class::tid,
    &BBR_Zon_Class::Area,
    &BBR_Zon_Class::TotalTid,
    &BBR_Zon_Class::Primärenergifaktor_Ort,
    &BBR_Zon_Class::Primärenergifaktor_Värme_PE_,
    &BBR_Zon_Class::Primärenergifaktor_Värme_TOT_,
    &BBR_Zon_Class::Värme_Radiator_ÄrVärde,
    &BBR_Zon_Class::Värme_Ventilation_ÄrVärde,
    &BBR_Zon_Class::Värme_Varmvatten_ÄrVärde,
    &BBR_Zon_Class::Solfångare_ÄrVärde,
    &BBR_Zon_Class::Värme_FrånSolceller_ÄrVärde,
    &BBR_Zon_Class::Värme_ÄrVärde,
    &BBR_Zon_Class::Värme_ÄrVärde_Korr,
    &BBR_Zon_Class::Fjärrkyla_ÄrVärde,
    &BBR_Zon_Class::Frikyla_ÄrVärde,
    &BBR_Zon_Class::Kyla_Kylmask_Water_ÄrVärde_Komp,
    &BBR_Zon_Class::Kyla_Kylmask_Air_ÄrVärde_Komp,
    &BBR_Zon_Class::Kyla_Kylmask_Water_ÄrVärde,
    &BBR_Zon_Class::Kyla_Kylmask_Air_ÄrVärde,
    &BBR_Zon_Class::ElUppvärmt,
    &BBR_Zon_Class::Kyla_Solceller_ÄrVärde,
    &BBR_Zon_Class::Kylenergi_ÄrVärde_Korr,
    &BBR_Zon_Class::Kylenergi_ÄrVärde_SubKorr,
    &BBR_Zon_Class::Primärenergifaktor_Kyla,
    &BBR_Zon_Class::Fastighetsel_Belysning_ÄrVärde,
    &BBR_Zon_Class::Fastighetsel_Maskiner_ÄrVärde,
    &BBR_Zon_Class::Fastighetsel_Fläktar_ÄrVärde,
    &BBR_Zon_Class::Fastighetsel_Extra_ÄrVärde,
    &BBR_Zon_Class::Fastighetsel_ÄrVärde,
    &BBR_Zon_Class::Fastighetsel_ÄrVärde_Korr,
    &BBR_Zon_Class::Fastighetsel_Solceller_ÄrVärde,
    &BBR_Zon_Class::Byggnadens_primärenergital,
    &BBR_Zon_Class::SpecifikEnergi_Max,
    &BBR_Zon_Class::UM_Ärvärde,
    &BBR_Zon_Class::UM_Max,
    &BBR_Zon_Class::Effekt_ÄrVärde,
    &BBR_Zon_Class::Effekt_MaxInstallerad,
    &BBR_Zon_Class::Brukarel_Maskiner_ÄrVärde,
    &BBR_Zon_Class::Brukarel_Belysning_ÄrVärde,
    &BBR_Zon_Class::Brukarel_Extra_ÄrVärde,
    &BBR_Zon_Class::Brukarel_Solceller_ÄrVärde,
    &BBR_Zon_Class::Brukarel_ÄrVärde,
    &BBR_Zon_Class::Solceller_Tot_ÄrVärde,
    &BBR_Zon_Class::Solceller_Export_ÄrVärde,
    &BBR_Zon_Class::Primärenergifaktor_Kyla_Disp,
};
// Catches an entry dropped or added by accident, but not a field listed twice, which would be
// added twice.
static_assert(std::size(kCombined) == 45);

// Captured but not combined: with TotalArea, they and the combined fields are what ReSetZone clears.
constexpr Field kCapturedOnly[] = {
    &BBR_Zon_Class::TotalArea,
    &BBR_Zon_Class::Brukarel_Solceller_ÄrVärde_Tot,
    &BBR_Zon_Class::Brukarel_Solceller_ÄrVärde_Bel,
    &BBR_Zon_Class::Brukarel_Solceller_ÄrVärde_Aux,
    &BBR_Zon_Class::Brukarel_Solceller_ÄrVärde_Ext,
    &BBR_Zon_Class::Fastighetsel_Solceller_ÄrVärde_Tot,
    &BBR_Zon_Class::Fastighetsel_Solceller_ÄrVärde_Bel,
    &BBR_Zon_Class::Fastighetsel_Solceller_ÄrVärde_Aux,
    &BBR_Zon_Class::Fastighetsel_Solceller_ÄrVärde_Ext,
    &BBR_Zon_Class::Fastighetsel_Solceller_ÄrVärde_Fan,
};
// TotalArea has to stay out of the combined table: it is the weight, and weighting it by itself
// would add up squares (100 and 300 m² would give 100 000).
static_assert(std::size(kCombined) + std::size(kCapturedOnly) == 55);

}  // namespace

Integer BBR_Zon_Class::BenVersion() const { return CInt(RegulationCheck().BenVersion); }

// May be null when the check has no active version object, so callers test it before use.
BBRVersionData* BBR_Zon_Class::VERSIONSDATA() const { return RegulationCheck().VERSIONSDATA(); }

// Has to run before a zone is used as a target of the combination, since the adding methods build
// on what is already there. TotalArea is cleared too, so a reset zone has no weight until it is
// captured again.
void BBR_Zon_Class::ReSetZone() {
  for (Field f : kCombined) this->*f = 0.0f;
  for (Field f : kCapturedOnly) this->*f = 0.0f;
}

void BBR_Zon_Class::SetZone(const BBR_Class& d) {
  // Read from the project input at the moment of the call, not from d, so the capture has to
  // happen while the input of this zone's project is still in place.
  TotalArea = Bv().Bv_Totalyta;
  Primärenergifaktor_Ort = d.Fgeo();
  Primärenergifaktor_Värme_PE_ = d.Primärenergifaktor_Värme_PE(0);
  Primärenergifaktor_Värme_TOT_ = d.Primärenergifaktor_Värme_TOT(0);
  Värme_Radiator_ÄrVärde = d.Värme_Radiator_ÄrVärde;
  Värme_Ventilation_ÄrVärde = d.Värme_Ventilation_ÄrVärde;
  Värme_Varmvatten_ÄrVärde = d.Värme_Varmvatten_ÄrVärde;
  Solfångare_ÄrVärde = d.Solfångare_ÄrVärde;
  Värme_FrånSolceller_ÄrVärde = d.Värme_FrånSolceller_ÄrVärde;
  Värme_ÄrVärde = d.Värme_ÄrVärde;
  Värme_ÄrVärde_Korr = d.Värme_ÄrVärde_Korr;
  Fjärrkyla_ÄrVärde = d.Fjärrkyla_ÄrVärde;
  Frikyla_ÄrVärde = d.Frikyla_ÄrVärde;
  Kyla_Kylmask_Water_ÄrVärde_Komp = d.Kyla_Kylmask_Water_ÄrVärde_Komp;
  Kyla_Kylmask_Air_ÄrVärde_Komp = d.Kyla_Kylmask_Air_ÄrVärde_Komp;
  Kyla_Kylmask_Water_ÄrVärde = d.Kyla_Kylmask_Water_ÄrVärde;
  Kyla_Kylmask_Air_ÄrVärde = d.Kyla_Kylmask_Air_ÄrVärde;
  // Held as a number so that it goes through the table like the others: 1 over 100 m² and 0 over
  // 300 m² combine to 0.25.
  ElUppvärmt = static_cast<Single>(d.ElUppvärmt);
  Kyla_Solceller_ÄrVärde = d.Kyla_Solceller_ÄrVärde;
  Kylenergi_ÄrVärde_Korr = d.Kylenergi_ÄrVärde_Korr;
  Kylenergi_ÄrVärde_SubKorr = d.Kylenergi_ÄrVärde_SubKorr;
  Primärenergifaktor_Kyla = d.Primärenergifaktor_Kyla;
  Fastighetsel_Belysning_ÄrVärde = d.Fastighetsel_Belysning_ÄrVärde;
  Fastighetsel_Maskiner_ÄrVärde = d.Fastighetsel_Maskiner_ÄrVärde;
  Fastighetsel_Fläktar_ÄrVärde = d.Fastighetsel_Fläktar_ÄrVärde;
  Fastighetsel_Extra_ÄrVärde = d.Fastighetsel_Extra_ÄrVärde;
  Fastighetsel_ÄrVärde = d.Fastighetsel_ÄrVärde;
  Fastighetsel_ÄrVärde_Korr = d.Fastighetsel_ÄrVärde_Korr;
  // The same source fills two fields: this one is combined, while the one ending in _Tot below
  // keeps the zone's own value and is left out of the combination.
  Fastighetsel_Solceller_ÄrVärde = d.Fastighetsel_Solceller_ÄrVärde_Tot;
  Byggnadens_primärenergital = d.Byggnadens_primärenergital;
  // Limits are weighted just as the results are, so the combined zone sets a mean value against a
  // mean limit.
  SpecifikEnergi_Max = d.SpecifikEnergi_Max;
  UM_Ärvärde = d.UM_Ärvärde;
  UM_Max = d.UM_Max;
  Effekt_ÄrVärde = d.Effekt_ÄrVärde;
  Effekt_MaxInstallerad = d.Effekt_MaxInstallerad;
  Brukarel_Maskiner_ÄrVärde = d.Brukarel_Maskiner_ÄrVärde;
  Brukarel_Belysning_ÄrVärde = d.Brukarel_Belysning_ÄrVärde;
  Brukarel_Extra_ÄrVärde = d.Brukarel_Extra_ÄrVärde;
  Brukarel_Solceller_ÄrVärde = d.Brukarel_Solceller_ÄrVärde_Tot;
  Brukarel_ÄrVärde = d.Brukarel_ÄrVärde;
  Solceller_Tot_ÄrVärde = d.Solceller_Tot_ÄrVärde;
  Solceller_Export_ÄrVärde = d.Solceller_Export_ÄrVärde;
  Brukarel_Solceller_ÄrVärde_Tot = d.Brukarel_Solceller_ÄrVärde_Tot;
  Brukarel_Solceller_ÄrVärde_Bel = d.Brukarel_Solceller_ÄrVärde_Bel;
  Brukarel_Solceller_ÄrVärde_Aux = d.Brukarel_Solceller_ÄrVärde_Aux;
  Brukarel_Solceller_ÄrVärde_Ext = d.Brukarel_Solceller_ÄrVärde_Ext;
  Fastighetsel_Solceller_ÄrVärde_Tot = d.Fastighetsel_Solceller_ÄrVärde_Tot;
  Fastighetsel_Solceller_ÄrVärde_Bel = d.Fastighetsel_Solceller_ÄrVärde_Bel;
  Fastighetsel_Solceller_ÄrVärde_Aux = d.Fastighetsel_Solceller_ÄrVärde_Aux;
  Fastighetsel_Solceller_ÄrVärde_Ext = d.Fastighetsel_Solceller_ÄrVärde_Ext;
  Fastighetsel_Solceller_ÄrVärde_Fan = d.Fastighetsel_Solceller_ÄrVärde_Fan;
  Primärenergifaktor_Kyla_Disp = d.Primärenergifaktor_Kyla_Disp;
}

// The factor need not be a fraction: Distrubute passes a floor area, then the inverse of the total
// area, then a time share.
void BBR_Zon_Class::TimePartOfData(Single TimePart, const BBR_Zon_Class& Data) {
  for (Field f : kCombined) this->*f = this->*f + Data.*f * TimePart;
}

void BBR_Zon_Class::AreaPartOfData(Single AreaPart, const BBR_Zon_Class& Data) { TimePartOfData(AreaPart, Data); }

// The range is tested while the index is still signed; after the cast to the unsigned Slot a
// negative index could no longer be told by its sign. 25 passes, 26 raises.
BBR_Zoner_Class::Slot BBR_Zoner_Class::Checked(Integer i) {
  if (i < 0 || i > kLast) Raise(Err::SubscriptOutOfRange);
  return static_cast<Slot>(i);
}

// Shares ownership with the grid and gives null for a cell that was never set or made.
std::shared_ptr<BBR_Zon_Class> BBR_Zoner_Class::zone(Integer time, Integer area) const {
  return grid_[Checked(time)][Checked(area)];
}

// Replaces the cell's object; a null pointer empties the cell, and Made then creates a zeroed zone
// there when it is next needed.
void BBR_Zoner_Class::zone(Integer time, Integer area, std::shared_ptr<BBR_Zon_Class> z) {
  grid_[Checked(time)][Checked(area)] = std::move(z);
}

Single BBR_Zoner_Class::TimePart(Integer t) const { return timePart_[Checked(t)]; }

// A cell without a capture becomes a zone of zeros, which adds neither area nor results to a mean.
// An existing object is kept, so pointers handed out earlier see the new values.
BBR_Zon_Class& BBR_Zoner_Class::Made(Integer time, Integer area) {
  std::shared_ptr<BBR_Zon_Class>& z = grid_[Checked(time)][Checked(area)];
  if (!z) z = std::make_shared<BBR_Zon_Class>();
  return *z;
}

// Shares are stored as given and not scaled to add up to 1.
void BBR_Zoner_Class::SetTimes(Integer Timezoner, Single Fördelning) { timePart_[Checked(Timezoner)] = Fördelning; }

void BBR_Zoner_Class::Distrubute() {
  // A single time zone counts in full, whatever share was set for it.
  if (TimeS == 1.0f) timePart_[1] = 1.0f;
  BBR_Zon_Class& all = Made(0, 0);
  all.ReSetZone();
  // Halves round to even, so 2.5 gives 2 zones. A count of 0 leaves the combined result at zero,
  // and one above 25 ends in error 9 when the first cell outside is reached.
  const Integer times = CInt(TimeS);
  const Integer areas = CInt(AREAS);
  for (Integer t = 1; t <= times; ++t) {
    BBR_Zon_Class& sum = Made(t, 0);
    sum.ReSetZone();
    Single areaTotal = 0.0f;
    for (Integer a = 1; a <= areas; ++a) {
      const BBR_Zon_Class& part = Made(t, a);
      // Weighted sum first, division later: 100 m² at 80 and 300 m² at 60 give 8000 + 18000 =
      // 26000.
      sum.AreaPartOfData(part.TotalArea, part);
      areaTotal += part.TotalArea;
    }
    // The mean takes the place of area zone 1's capture, which is why it is made only after the
    // loop has read that cell. Area zone 1 has to be captured again before another call.
    BBR_Zon_Class& mean = Made(t, 1);
    mean.ReSetZone();
    if (areaTotal == 0.0f) {
      // 1 / 0 would fill the combined result with infinities and NaNs.
      MsgBox(popt().Language().Strings(kTimeZoneWithoutAreaText) + " " + CStr(t), vbOKOnly | vbExclamation);
    } else {
      // Continuing the example, 26000 times 1/400 gives 65.
      mean.AreaPartOfData(1.0f / areaTotal, sum);
    }
    // Means of 65 and 85 with shares 0.25 and 0.75 give 16.25 + 63.75 = 80. A time zone without
    // area adds zeros, and its share is not spread over the others.
    all.TimePartOfData(timePart_[Checked(t)], mean);
  }
}

// One grid serves all callers, and captures of area zones 2 and up as well as the shares stay in
// it until they are overwritten.
BBR_Zoner_Class& RegulationZones() { return appState().regulationZones.get(); }

}  // namespace qn7
