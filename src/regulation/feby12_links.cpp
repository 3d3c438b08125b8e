// The project climate site is found in the climate-link list by the loaded climate's number.
#include "regulation/feby12_links.h"

#include "model/climate/climate_class.h"
#include "model/regulation/feby12_pam_class.h"
#include "regulation/swedish_rules.h"

namespace qn7 {

namespace {

bool FindProjectSite(Integer& locality, Integer& zone) {
  const Swedish_Roules_Class& rules = SwedishRoules();
  const Integer index = rules.GetIndex(MyClimate().SiteNr);
  if (index == -1) return false;
  const FileLink_Class& link = rules.FileLink(index);
  locality = link.FEBY_Index;
  zone = link.BBR19Zon;
  return true;
}

}  // namespace

void InstallFeby12Links() { feby12SiteLink().Find = FindProjectSite; }

}  // namespace qn7
