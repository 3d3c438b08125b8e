#pragma once
// The logic of the window "BEN_Show": what the standard use prescribes for the building as it is
// entered, in plain sentences (type and floor area, flats, persons, use parts, indoor
// temperatures and occupancy). It reads the standard-use object it is given and changes nothing;
// its texts are composed once, when it loads.
#include "runtime/types.h"

namespace qn7 {

class BEN_Class;
class FormAccess;

inline constexpr char kBenShowFormName[] = "BEN_Show";

// Writes the labels Minbyggnad, AntalLägenheter, Uppdelning, Innomhustemperatur,
// Innomhustemperatur_Of and AntalPeroner from `ben`, for a building of `totalArea` m², and
// shows or hides them by the building type. (The weighted temperature queries leave their share
// sum in `ben`'s AndelArea(0), as they always do.)
void FillBenShow(FormAccess& form, BEN_Class& ben, Single totalArea);

}  // namespace qn7
