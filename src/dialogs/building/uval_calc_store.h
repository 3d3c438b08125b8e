#pragma once
// What the layer U-value calculator's OK does with its result: hands it to the construction
// window ConstructSpec that opened it, or puts it into the roof, facades and ground slab the user
// ticked: into the open envelope dialog's boxes or the construction summary's pending set, or,
// with no envelope dialog open, into the building input, which then is stamped and run. The
// layer list is stored in every case; it goes with the project file, so a changed list stamps
// the project too (without a run).
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kUvalCalcFormName[] = "Uval_calc";
inline constexpr char kUvalCalcOperation[] = "U-värdesberäkning";
inline constexpr char kConstructSpecFormName[] = "ConstructSpec";
inline constexpr Integer kUvalNoValueText = 9100;

// The building-part boxes Var(0..5): roof, south, east, west, north, ground slab.
inline constexpr int kUvalRoof = 0;
inline constexpr int kUvalSouth = 1;
inline constexpr int kUvalEast = 2;
inline constexpr int kUvalWest = 3;
inline constexpr int kUvalNorth = 4;
inline constexpr int kUvalSlab = 5;
using UvalParts = std::array<bool, 6>;

// ConstructSpec's SetUVal, which takes the result text; empty until that
// window exists.
struct UvalCalcLinks {
  std::function<void(const std::string& resultText)> ConstructSpecSetUVal;
};
UvalCalcLinks& uvalCalcLinks();

// The boxes ticked when the calculator opens, by the envelope dialog in front: the wall
// dialog's U-value row by its way of giving the value and the name of the control that had the
// focus last ("vns0", "vs0", ...), the roof, the ground slab, or none.
UvalParts UvalPreselection(Integer envelopeDialog, FormAccess* wallDialog, const std::string& wallActiveControl);

enum class UvalApplied {
  Refused,   // a result without a value would have reached a part: message, nothing done
  Stored,    // handed over (or nothing to hand over); the list is stored
  Run,       // written into the building input, which was stamped and run
};

// The OK. `senderName` is the opener's window name, empty without one. The open envelope
// dialogs are found by name among the open forms.
UvalApplied ApplyUvalCalcResult(const UvalParts& parts, const std::string& resultText, const std::string& senderName);

// The facade rule on the four facades' U-values (0 south, 1 east, 2 west, 3 north) and the flag
// of how they are given (1 alike, 2 opposite facades alike, 4 per facade). False when no facade
// box is ticked (nothing changed).
bool UvalFacadeRule(const UvalParts& parts, Single u, std::array<Single, 4>& wallU, Integer& way);

// Copies the working layer list -1..12 into the stored list; true when that changed it.
bool StoreLayerList();

}  // namespace qn7
