#pragma once
// The printed page of the life-cycle economy: the page frame and the present object's block at
// 6 cm; when the window compares with the reference, the reference's block at 6 cm, the present
// object's at 13 cm and the result, reference minus present, at 20 cm. The blocks are drawn on
// pictures of their own (17.6 cm wide) and painted on the page at x = 2 cm; the document ends.
#include <string>

#include "model/input/bv_input.h"
#include "runtime/variant.h"

namespace qn7 {

class Printer;

// The figures of one object as the window shows them (texts in the system's number format).
struct LifeCycleObjectTexts {
  std::string energy[3], price[3], cost[3], change[4];
  std::string maintenance, running, present, investment, rate, period, total, comment;
};

struct LifeCyclePrintInput {
  LifeCycleObjectTexts present;
  // The window's working copy of the reference and its reference cells as shown.
  RefKalkylRecord reference;
  std::string referenceCost[3], referenceRunning, referencePresent, referenceTotal;
  std::string referenceComment;
  // Copied from the window: the investment difference, the result and the payback time.
  std::string investmentDifference, result, payback;
  bool compare = false;           // "Jämför med referensobjekt"
  bool colour = false;            // "Färgutskrift"
  bool presentCooling = false;    // the cooling factor of the current user day is 1
  bool referenceCooling = false;  // the reference was taken with cooling
  bool resultCooling = false;     // the window shows its own cooling row
};

// The colours of the bands with colour printing on (0x00BBGGRR).
inline constexpr Long kLifeCycleHeatBand = 255 + 256 * 192 + 65536 * 128;
inline constexpr Long kLifeCycleElectricityBand = 128 + 256 * 255 + 65536 * 128;
inline constexpr Long kLifeCycleCoolingBand = 128 + 256 * 255 + 65536 * 255;
inline constexpr Long kLifeCycleCostBand = 255 + 256 * 255 + 65536 * 192;

// The text of first minus second with the larger count of decimals of the two: an Integer or Long
// has none, another number `decimals`, a text `decimals` when it holds the system's decimal
// sign, else none. A text is read with the shared reader; a first operand that is a text and no
// number counts 0. More than 6 decimals give an empty text.
std::string SubString(const Variant& first, const Variant& second, int decimals);

// Prepares the printer (a cancelled dialog prints nothing), prints the page and ends the job.
void PrintLifeCycleEconomy(const LifeCyclePrintInput& in);

}  // namespace qn7
