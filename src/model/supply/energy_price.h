#pragma once
// The price of an energy carrier: a plain value, the seasonal district-heating tariff or the
// manual one. Every production unit and every catalogue fuel holds one; the cost figures multiply
// bought energy by Value. It stores itself inside the unit and fuel records, with version gates
// on the project file's format version (popt().FileVersion).
#include <string_view>

#include "runtime/types.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"
#include "model/supply/copied_on_write_table.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

class PriceAdvanced {
 public:
  static constexpr Integer kMaxPriceIndex = 99;
  // Files of versions up to this one end the record after the values.
  static constexpr Long kTariffSinceVersion = 201604;
  // ... and up to this one after the seasonal tariff.
  static constexpr Long kManualTariffSinceVersion = 201703;

  PriceAdvanced();
  // A copy is a price of its own: its tariffs point back at it.
  PriceAdvanced(const PriceAdvanced& o);
  PriceAdvanced& operator=(const PriceAdvanced& o);

  Taxesystem_man_Class Taxa_man;
  Taxesystem_Class Taxa;
  // The run's tally of the unit for a price without a tariff. Not stored.
  TariffBilling Billing;
  // 0 the plain Value, 1 the tariff Taxa, 2 the manual tariff Taxa_man.
  Integer TaxeSystem = 0;
  // Stored and copied; Value does not depend on it.
  Integer Types = 0;
  // Value is element (0, 0); the record holds 0..PriceValuesLast1 by 0..PriceValuesLast2. Shared
  // by copies until one writes it: a run reads only Value.
  CopiedOnWriteTable<FixedTable<Single, Bounds<0, kMaxPriceIndex>, Bounds<0, kMaxPriceIndex>>> PriceValues;
  Integer PriceValuesLast1 = 1;
  Integer PriceValuesLast2 = 1;

  // TaxeSystem 0 and a fresh tariff owned by this price.
  void SetTaxesystem();
  void SetTaxesystem_man();
  // Element (0, 0) whatever the index and Types.
  Single Value(Integer index = 0) const { return PriceValues(0, 0); }
  void SetValue(Integer index, Single value) { PriceValues(0, 0) = value; }
  // Types, Value, TaxeSystem and both tariffs (through their CopyOf); not the other values nor
  // the last-index fields.
  void CopyOf(const PriceAdvanced& other);
  // The whole table of values with its last indices, as the record holds them.
  void CopyValuesOf(const PriceAdvanced& other);
  // The price record at the current position of an open binary file. Reading follows
  // popt().FileVersion; a last index above 99 raises error 9 after the values before it.
  void load(int fileNumber);
  void Save(int fileNumber) const;
  // Mode "Read" (exact) reads, any other text writes.
  void FileIt(int fileNumber, std::string_view mode);
};

}  // namespace qn7
