#pragma once
// What the chosen climate site gives the regulation check: the geographic adjustment factor of
// the primary-energy requirement and the climate zone of a standard site, or, without one, the
// 2008 rules' climate zone of a site of the older lists.
#include "runtime/types.h"

namespace qn7 {

// With a standard site (SVEBY16 > 0) sets the regulation check's Primärenergifaktor_Ort and zon
// from the site table. Without one and with keep 0, derives Pv_BBRZoneSel from the site code
// Kv_ProjectSiteNr and codes it into BBRMinne(6); with keep not 0 (the project reader passes the
// zone it read) nothing changes.
void ApplySvebySiteFactors(Integer keep);

}  // namespace qn7
