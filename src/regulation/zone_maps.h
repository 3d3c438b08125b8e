#pragma once
// The pictures of the older specific-energy sheet: the three maps of the regulation climate zones
// (the two zones of 2006, the three of 2008 and the four of 2015), drawn as the standard climate
// sites at their positions in the colour of their zone, and the two information pages with the
// BBR 19 requirements of dwellings and premises.
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
struct Sveby16SiteRow;

// The divisions in the order of the sheet's map pictures Image3(0..2).
enum class ZoneDivision { Two2006 = 0, Three2008 = 1, Four2015 = 2 };

// The site's zone in a division: by county for 2006 and 2008 (the climate-link table's counties;
// a county it does not name lies in the south), the site table's own zone for 2015.
Integer SiteZone(const Sveby16SiteRow& site, ZoneDivision division);
// Number of zones of a division (2, 3, 4).
int ZoneCount(ZoneDivision division);
// The colour of a zone as the sheet's zone bars show it (yellow IV, red III and the south of
// 2006, green II, blue I and the north of 2006); white for a zone the division lacks.
Long ZoneColour(ZoneDivision division, Integer zone);

// Draws the map of a division over the whole canvas (it is cleared first): a title, a legend and
// every standard site as a dot in its zone's colour. Nothing is drawn on a canvas without size.
void DrawZoneMap(Canvas& canvas, ZoneDivision division);

// Draws the information page of the sheet's "Information BBR19" for dwellings or premises over
// the whole canvas: the requirements by zone III, II and I with and without electric heating, the
// allowed installed power with its additions, and the mean U-value.
void DrawRequirementInfoPage(Canvas& canvas, bool dwellings);

}  // namespace qn7
