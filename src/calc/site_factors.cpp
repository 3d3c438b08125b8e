#include "calc/site_factors.h"

#include <algorithm>
#include <array>

#include "runtime/convert.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"

namespace qn7 {

namespace {

// Site codes of the older site lists by 2008 climate zone; 37443 has no zone, and the codes in
// none of the lists keep the zone the project has.
constexpr std::array<Long, 9> kZone1Sites = {37411, 37417, 37419, 37428, 37435, 37436, 37437, 37444, 37445};
constexpr std::array<Long, 7> kZone2Sites = {37403, 37410, 37434, 37438, 37439, 37440, 37441};
constexpr std::array<Long, 19> kZone3Sites = {37405, 37412, 37413, 37416, 37420, 37421, 37422,
                                              37424, 37425, 37429, 37430, 37431, 37432, 37433,
                                              37442, 37446, 37447, 37448, 37449};
constexpr Long kSiteWithoutZone = 37443;

template <std::size_t N>
bool Lists(const std::array<Long, N>& sites, Long code) {
  return std::find(sites.begin(), sites.end(), code) != sites.end();
}

void DeriveZoneFromSiteCode(Long code, Integer& zone) {
  if (Lists(kZone1Sites, code)) zone = 1;
  else if (Lists(kZone2Sites, code)) zone = 2;
  else if (Lists(kZone3Sites, code)) zone = 3;
  else if (code == kSiteWithoutZone) zone = 0;
}

}  // namespace

void ApplySvebySiteFactors(Integer keep) {
  const Integer site = projectInput().SVEBY16;
  if (site > 0) {
    BBR_Class& check = RegulationCheck();
    check.Primärenergifaktor_Ort = SiteGeographicFactor(site);
    check.zon = CInt(MyClimate().D().BBR(site));
    return;
  }
  if (keep != 0) return;
  Integer& zone = Pv().Pv_BBRZoneSel;
  DeriveZoneFromSiteCode(projectInput().Kv_ProjectSiteNr, zone);
  // The old-format record codes the zone as 3 - zone.
  if (zone >= 1 && zone <= 3) Bv().BBRMinne.at(6) = static_cast<Single>(3 - zone);
}

}  // namespace qn7
