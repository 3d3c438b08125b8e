#pragma once
// What a production unit holds beside its unit record: the values the supply windows let the
// user type or choose, and the ones reading takes from the unit's catalogue heater, for which the
// record has no place. The project file keeps them in an extension record; a file without it
// gives a unit read the heater's (the uses it serves, a collector's pump) and a new unit's values.
#include <array>
#include <memory>
#include <span>

#include "runtime/types.h"
#include "model/supply/fixed_table.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

class PrimärEnergiUnits;

// The bytes one unit's values take in a file.
inline constexpr Long kBesideRecordBytes = 8 * 2 + 20 * 4;

// `to` takes `from`'s values beside the record.
void CopyWhatTheRecordLacks(PrimärEnergiUnits& to, const PrimärEnergiUnits& from);

// Whether the unit holds other values than its record alone would give it back.
bool HoldsMoreThanItsRecord(const PrimärEnergiUnits& u);

// The values beside the records of `units`, in their order, at the current position: the count,
// the bytes of one unit (a later writer may add values after ours), then each unit's.
void PutUnitsBesideRecords(int fileNumber, std::span<PrimärEnergiUnits* const> units);

// Units 1..count of a supply's unit places, in `all`, an empty place as null (a supply's writer
// writes every unit up to its count: each has its object).
std::span<PrimärEnergiUnits* const> UnitsInPlaces(const FixedTable<std::shared_ptr<PrimärEnergiUnits>, UnitPlace>& places,
                                                  Integer count, std::array<PrimärEnergiUnits*, kMaxUnits>& all);

// Reads what PutUnitsBesideRecords wrote, in `length` bytes, into `units`; false when its count
// is not theirs, it is cut short or a value is outside what the windows can set (the units read
// before it then hold their values already: the caller reads into units it may drop).
bool GetUnitsBesideRecords(int fileNumber, Long length, std::span<PrimärEnergiUnits* const> units);

}  // namespace qn7
