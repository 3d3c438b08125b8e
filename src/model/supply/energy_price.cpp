/*
 * Creates, copies and stores the price of an energy carrier. Both tariffs point back at the price
 * that owns them, so construction, copying and resetting set Mother to this object last. Save and
 * load must keep the same field order, as nothing in the record marks its fields.
 */
#include "model/supply/energy_price.h"

#include "runtime/file_io.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

PriceAdvanced::PriceAdvanced() {
  SetTaxesystem();
  SetTaxesystem_man();
}

// With this declared the class has no implicit move, so moving a price copies it and Mother stays
// right. A new field must be added here and in the assignment by hand.
PriceAdvanced::PriceAdvanced(const PriceAdvanced& o)
    : Taxa_man(o.Taxa_man),
      Taxa(o.Taxa),
      Billing(o.Billing),
      TaxeSystem(o.TaxeSystem),
      Types(o.Types),
      PriceValues(o.PriceValues),
      PriceValuesLast1(o.PriceValuesLast1),
      PriceValuesLast2(o.PriceValuesLast2) {
  Taxa.Mother = this;
  Taxa_man.Mother = this;
}

PriceAdvanced& PriceAdvanced::operator=(const PriceAdvanced& o) {
  if (this != &o) {
    Taxa_man = o.Taxa_man;
    Taxa = o.Taxa;
    Billing = o.Billing;
    TaxeSystem = o.TaxeSystem;
    Types = o.Types;
    PriceValues = o.PriceValues;
    PriceValuesLast1 = o.PriceValuesLast1;
    PriceValuesLast2 = o.PriceValuesLast2;
    Taxa.Mother = this;
    Taxa_man.Mother = this;
  }
  return *this;
}

void PriceAdvanced::SetTaxesystem() {
  TaxeSystem = 0;
  Taxa = Taxesystem_Class();
  Taxa.Mother = this;
}

// Also drops a choice of the seasonal tariff, so TaxeSystem must be set after this call.
void PriceAdvanced::SetTaxesystem_man() {
  TaxeSystem = 0;
  Taxa_man = Taxesystem_man_Class();
  Taxa_man.Mother = this;
}

void PriceAdvanced::CopyOf(const PriceAdvanced& other) {
  Types = other.Types;
  SetValue(0, other.Value(0));
  TaxeSystem = other.TaxeSystem;
  Taxa.CopyOf(other.Taxa);
  Taxa_man.CopyOf(other.Taxa_man);
}

void PriceAdvanced::CopyValuesOf(const PriceAdvanced& other) {
  PriceValues = other.PriceValues;
  PriceValuesLast1 = other.PriceValuesLast1;
  PriceValuesLast2 = other.PriceValuesLast2;
}

void PriceAdvanced::Save(int fileNumber) const {
  Put(fileNumber, Types);
  Put(fileNumber, PriceValuesLast1);
  Put(fileNumber, PriceValuesLast2);
  for (Integer i = 0; i <= PriceValuesLast1; ++i)
    for (Integer j = 0; j <= PriceValuesLast2; ++j) Put(fileNumber, PriceValues.at(i, j));
  // Written whichever tariff is chosen and without a version gate, unlike the reading in load.
  Put(fileNumber, TaxeSystem);
  Taxa.StoreBin(fileNumber);
  Taxa_man.StoreBin(fileNumber);
}

void PriceAdvanced::load(int fileNumber) {
  // Read into a copy: a damaged record leaves this price as it was.
  PriceAdvanced read(*this);
  Get(fileNumber, read.Types);
  Get(fileNumber, read.PriceValuesLast1);
  Get(fileNumber, read.PriceValuesLast2);
  const Integer last1 = read.PriceValuesLast1;
  const Integer last2 = read.PriceValuesLast2;
  // No writer stores a last index beyond the table's 99: such a record is damaged, and even with
  // the other dimension empty its loop would count past the Integer range and never end.
  if (last1 > kMaxPriceIndex || last2 > kMaxPriceIndex) Raise(Err::SubscriptOutOfRange);
  // The first write gives read its own cells, so this price's shared ones stay untouched. Elements
  // past the last indices keep their old values; a negative last index reads none.
  for (Integer i = 0; i <= last1; ++i)
    for (Integer j = 0; j <= last2; ++j) Get(fileNumber, read.PriceValues(i, j));
  const Long version = popt().FileVersion;
  // An older record leaves the choice and the tariffs as they were. Version 201650 would read the
  // seasonal tariff but not the manual one.
  if (version > kTariffSinceVersion) {
    Get(fileNumber, read.TaxeSystem);
    read.Taxa.LoadBin(fileNumber);
  }
  if (version > kManualTariffSinceVersion) read.Taxa_man.LoadBin(fileNumber);
  *this = read;
}

void PriceAdvanced::FileIt(int fileNumber, std::string_view mode) {
  if (mode == "Read")
    load(fileNumber);
  else
    Save(fileNumber);
}

}  // namespace qn7
