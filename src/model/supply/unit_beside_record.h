#pragma once
// What a production unit holds beside its unit record: the values the supply windows let the
// user type or choose, and the ones reading takes from the unit's catalogue heater, for which the
// record has no place. The project file keeps them in an extension record; a file without it
// gives a unit read the heater's (the uses it serves, a collector's pump) and a new unit's values.
#include "runtime/types.h"

namespace qn7 {

class PrimärEnergiUnits;

// The bytes one unit's values take in a file.
inline constexpr Long kBesideRecordBytes = 8 * 2 + 20 * 4;

// `to` takes `from`'s values beside the record.
void CopyWhatTheRecordLacks(PrimärEnergiUnits& to, const PrimärEnergiUnits& from);

// Whether the unit holds other values than its record alone would give it back.
bool HoldsMoreThanItsRecord(const PrimärEnergiUnits& u);

// The unit's values at the current position, kBesideRecordBytes of them.
void PutWhatTheRecordLacks(int fileNumber, const PrimärEnergiUnits& u);

// Reads kBesideRecordBytes into `u`; false (and `u` as it was) when a value is outside what the
// windows can set.
bool GetWhatTheRecordLacks(int fileNumber, PrimärEnergiUnits& u);

}  // namespace qn7
