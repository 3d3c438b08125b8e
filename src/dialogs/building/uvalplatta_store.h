#pragma once
// What the slab-on-ground calculator Uvalplatta does without widgets: its boxes read as numbers
// (a box whose text is no number keeps its last number, so that an emptied box while typing or
// the "-" of an undefined Uf neither breaks the result nor reaches the record), the texts of its
// outputs, the slab record's load and store, and where the result goes on "Lägg detta värde i
// indata för bottenplattans U-värde".
#include <string>
#include <string_view>

#include "model/envelope/slab_on_ground.h"
#include "runtime/types.h"

namespace qn7 {

class UvalBaseType;

inline constexpr char kSlabCalculatorFormName[] = "Uvalplatta";
// The message of a result without a value; nothing is handed on.
inline constexpr Integer kSlabNoValueText = 9110;
inline constexpr char kSlabRunOperation[] = "U-värdesberäkning";

// The numbers of the seven number boxes, as last read.
struct SlabBoxNumbers {
  Single golvyta = 0, golvomkrets = 0, ri = 0, ry = 0, rf = 0, lamdaval = 0, u = 0;
};

// The number of a box's text read with the system's decimal sign; a text that is none (or is
// beyond the Single range) leaves `last` as it was. Returns `last`.
Single SlabBoxNumber(std::string_view text, Single& last);

// The record's numbers for the boxes, and each as the box's text.
SlabBoxNumbers SlabRecordNumbers(const UvalBaseType& record);
std::string SlabBoxText(Single value);

// The chosen options: an index 0..3 or 1, or -1 when none of the array is chosen.
struct SlabChoices {
  Integer lamda = -1, Rfval = -1, Rfinval = -1;
};

struct SlabOutputTexts {
  std::string bPrime;  // "0.00"
  std::string dv;      // "0.00"
  std::string Uval;    // "0.00000"
  // With resistances given, the Uf box gets this text ("0.00", or "-" when they sum to 0).
  bool writeU = false;
  std::string u;
  SlabOnGroundResult result;
};

SlabOutputTexts SlabRecalculate(const SlabBoxNumbers& boxes, const SlabChoices& choices);

// Every close: the boxes' numbers and the chosen options into the record; an array with none
// chosen leaves its field as it was.
void SlabStoreInputs(UvalBaseType& record, const SlabBoxNumbers& boxes, const SlabChoices& choices);

// The result box's text as a U-value: false for a text that is no number or is 0 (a relation
// without a value), which is refused.
bool SlabResultValue(std::string_view text, Single& u);

enum class SlabTarget {
  Nothing,        // a sender of another name, or one closed since
  ConstructSpec,  // its SetUVal with the text
  KonBase,        // the sender's bvarde(2)
  KonBase2,       // the sender's bvarde(2) and bvarde(8)
  OpenKonBase,    // the open ground dialog's bvarde(2)
  PendingSet,     // the construction summary's pending slab U-value
  Project,        // the building input, marked changed and run
};

// hasSender: the window was opened by a dialog for this showing; senderName is that dialog's
// name, empty when it has closed since. mode is ProgramSettings.UvalBase.Mode. A ground dialog's
// bit without that dialog open (a stale bit) counts as not set.
SlabTarget SlabHandOverTarget(bool hasSender, std::string_view senderName, Integer mode, bool konBaseOpen);

// The pending set's slab U-value; the input is touched.
void SlabStoreIntoPendingSet(Single u);
// The building input's slab U-value; the project is marked changed and calculated.
void SlabStoreIntoProject(Single u);

}  // namespace qn7
