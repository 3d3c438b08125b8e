#pragma once
// What the construction window ConstructSpec does with the constructions of the current
// architecture document, free of widgets: the working copy of one construction loaded, compared
// and stored, constructions added and deleted, the construction types and heaviness options, the
// leakage choice kept across a refill of the leakage lists, the solar-protection parameters handed
// to the solar-protection dialog's slot -1, and the position the facade-description window's
// construction list is given back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class ConstructData;
class LeakageData;

inline constexpr Integer kConstructTypeRoof = 0;
inline constexpr Integer kConstructTypeWall = 1;
inline constexpr Integer kConstructTypeBase = 2;
inline constexpr Integer kConstructTypeWindow = 3;
inline constexpr Integer kConstructTypeDoor = 4;
inline constexpr Integer kConstructTypeAdvanced = 5;
inline constexpr int kConstructTypes = 6;

// The message shown when the document already holds the most constructions it can.
inline constexpr Integer kConstructListFullText = 9219;

// Construction `index` (1..ConstructNr) copied into the working copy and back; the working copy
// is a record of its own, never one of the document.
void LoadConstructData(Integer index, ConstructData& work);
void StoreConstructData(Integer index, ConstructData& work);
// True when the working copy equals construction `index` in all seventeen values.
bool ConstructDataUnchanged(Integer index, const ConstructData& work);

// The names of constructions 1..ConstructNr; entry i - 1 is construction i.
std::vector<std::string> ConstructNames();
// The names of leakage records 1..LeakageNr.
std::vector<std::string> LeakageNames();

// Appends a construction (named after language text 76 and its number) and marks the project
// changed. A full document is refused with a message; false then, nothing changed.
bool AddConstruct();
// Deletes construction `index` (the facade data's references follow) and marks the project changed
// when it went; the only construction stays. Returns the list entry to choose afterwards: the
// construction that moved into the place, or entry 0 when none did.
Integer DeleteConstruct(Integer index);

// Choosing type `type` (0..5): roof, wall, base slab and door take no glass.
void ApplyConstructType(ConstructData& work, Integer type);
// The heaviness (0 light, 1 medium, 2 heavy) of option 10·panel + h.
Integer HeavinessOfOption(Integer optionIndex);

// The working LeakageRef after the leakage lists were refilled: the position of the record the
// working copy chose before (`chosen`, null when none) while that record is still in the document,
// else 0 when the document holds records, else `ref` unchanged (an empty list chooses nothing).
Integer LeakageRefAfterRefill(const std::shared_ptr<LeakageData>& chosen, Integer ref);
// The record the working LeakageRef chooses; null outside 1..LeakageNr.
std::shared_ptr<LeakageData> ChosenLeakage(Integer ref);

// The six solar-protection parameters put into slot -1 of the working shading tables (the
// solar-protection dialog then edits that slot alone), and taken back from it.
void PutSolarParametersIntoSlot(const ConstructData& work);
void TakeSolarParametersFromSlot(ConstructData& work);

// A typed number as the window stores it (decimal comma or point).
Single ConstructNumber(std::string_view text);

// The construction the facade-description window's list selects when the window closes:
// `returnPosition` (the construction it was opened on), or the one chosen in the window's own
// list when it was opened on none (-1); `selectedEntry` is that list's entry, -1 for none.
Integer ConstructSpecReturnPosition(Integer returnPosition, Integer selectedEntry);

}  // namespace qn7
