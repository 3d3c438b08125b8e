#include "model/results/result_bar_store.h"

#include <cstddef>

#include "common/app_state.h"
#include "common/runtime/runtime_error.h"
#include "model/results/fysikal_class.h"

namespace qn7 {

namespace {

// The checked position of a bar, slot, text, row or kind index.
std::size_t BarStoreIndex(Integer index, int last) {
  CheckSubscript(index, 0, last);
  return static_cast<std::size_t>(index);
}
std::size_t BarIndex(Integer bar) { return BarStoreIndex(bar, ResultBarStore::kLastBar); }
std::size_t SlotIndex(Integer slot) { return BarStoreIndex(slot, ResultBarStore::kLastSlot); }
std::size_t RowIndex(Integer row) { return BarStoreIndex(row, ResultBarStore::kLastRow); }
std::size_t KindIndex(Integer kind) { return BarStoreIndex(kind, ResultBarStore::kLastKind); }

}  // namespace

Variant ResultBarStore::GetStoredData(Integer bar, Integer slot) const {
  const std::size_t b = BarIndex(bar);
  return Variant(StoredData[b][SlotIndex(slot)]);
}

void ResultBarStore::SetStoredData(Integer bar, Integer slot, Single value) {
  const std::size_t b = BarIndex(bar);
  StoredData[b][SlotIndex(slot)] = value;
}

Variant ResultBarStore::GetStaplename(Integer bar) const { return Variant(StoredDataId[BarIndex(bar)][kNameText]); }

void ResultBarStore::SetStaplename(Integer bar, std::string name) {
  StoredDataId[BarIndex(bar)][kNameText] = std::move(name);
}

Variant ResultBarStore::GetFilename(Integer bar) const { return Variant(StoredDataId[BarIndex(bar)][kFileText]); }

void ResultBarStore::SetFilename(Integer bar, std::string fileName) {
  StoredDataId[BarIndex(bar)][kFileText] = std::move(fileName);
}

Single ResultBarStore::StoredDataId_Pub(Integer bar, Integer text) const {
  const std::size_t b = BarIndex(bar);
  return CSng(StoredDataId[b][BarStoreIndex(text, kLastText)]);
}

Single ResultBarStore::StoredDataMem_Pub(Integer row, Integer bar, Integer kind) const {
  const std::size_t r = RowIndex(row);
  const std::size_t b = BarIndex(bar);
  return StoredDataMem[r][b][KindIndex(kind)];
}

Variant ResultBarStore::GetStoredDataMem(Integer row, Integer bar, Integer kind) const {
  return Variant(StoredDataMem_Pub(row, bar, kind));
}

void ResultBarStore::SetStoredDataMem(Integer row, Integer bar, Integer kind, Single value) {
  const std::size_t r = RowIndex(row);
  const std::size_t b = BarIndex(bar);
  StoredDataMem[r][b][KindIndex(kind)] = value;
}

const std::string& ResultBarStore::StoredRowName(Integer row) const { return StoredRowNames[RowIndex(row)]; }

void ResultBarStore::SetStoredRowName(Integer row, std::string caption) {
  StoredRowNames[RowIndex(row)] = std::move(caption);
}

void ResultBarStore::set_2_rada(Integer row, Integer bar, const FysikalClass& quantity) {
  Kinds& k = StoredDataMem[RowIndex(row)][BarIndex(bar)];
  k[1] = quantity.MaxEff(1);
  k[2] = quantity.MaxEff(2);
  k[3] = quantity.MaxEff(0);
  k[4] = quantity.Ene(1);
  k[5] = quantity.Ene(2);
  k[6] = quantity.Ene(0);
}

Single ResultBarStore::StapelValue(const Variant& bar) const {
  const Slots& s = StoredData[BarIndex(CInt(bar))];
  Single sum = 0.0f;
  for (int slot = 6; slot <= 11; ++slot) sum += s[static_cast<std::size_t>(slot)];
  return sum + s[14];
}

ResultBarStore& ResultBars() { return appState().resultBars.get(); }

}  // namespace qn7
