#pragma once
// The building-type dialog's load and OK: the kind of building (Bv_Byggnad_Typ(0)), the number
// of flats of a residential building (Bv_Byggnad_Typ(1)) and the regulation climate zone
// (Pv_BBRZoneSel, with its old-format code in BBRMinne(6)).
#include <span>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// The building types in list order; the stored type is the entry's index.
std::span<const char* const> BuildingTypeEntries();
// The climate zones in list order; the stored zone is the entry's index (0 not given).
std::span<const char* const> ClimateZoneEntries();
// The type whose number of flats the dialog asks for ("Bostad").
inline constexpr Integer kResidentialBuildingType = 2;

// What the dialog shows at load: a stored type or zone outside its list shows entry 0.
struct BuildingTypeShown {
  int type = 0;
  int zone = 0;
  std::string flats;  // the stored number of flats as a whole number
};
BuildingTypeShown LoadBuildingType();

// True when the number of flats is asked for with this type chosen.
bool FlatsAsked(int type);

// OK: stores the chosen type and zone, the zone's old-format code (zone 0 leaves it), and the
// typed number of flats rounded to a whole number (halves to the even one), also when the box is
// hidden. Marks the project changed when a value changed. A number of flats beyond 16 bits is
// refused with a message and nothing is stored; the result says whether it stored.
bool StoreBuildingType(int type, int zone, std::string_view flats);

}  // namespace qn7
