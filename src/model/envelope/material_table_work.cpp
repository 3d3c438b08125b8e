/*
 * Keeps an editable copy of the library as rows, each carrying the position it was loaded from,
 * and carries the result back at the end. Load takes its own copy of the library and the layer
 * slots' numbers; the setters change rows and flag the fields they touched, while byt, Remove and
 * Sort move whole rows. WriteInto and RepointLayerSlots then work from the loaded copy and the
 * remembered numbers, so Load must come first, and both must see the same row order for the slots
 * to match the library written.
 */
#include "model/envelope/material_table_work.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/envelope/lager_material_typ.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr char kNewMaterialName[] = "Nytt material";

// A character above U+FFFF becomes a surrogate pair: U+1F600 gives v = F600 (hex) and the units
// D83D DE00. It therefore sorts before U+FF21, although its code point is higher.
std::u16string MaterialSortKey(std::string_view name) {
  const std::string upper = UCase(name);
  std::u16string key;
  key.reserve(upper.size());
  std::size_t pos = 0;
  while (pos < upper.size()) {
    const char32_t c = Utf8Next(upper, pos);
    if (c >= 0x10000) {
      const char32_t v = c - 0x10000;
      key.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      key.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      key.push_back(static_cast<char16_t>(c));
    }
  }
  return key;
}

}  // namespace

// NaN and the limits are dealt with first, so CInt gets only numbers that fit an Integer after
// rounding: 12.5 gives 12, 13.5 gives 14, 40000 gives 32767.
Integer MaterialTableThickness(double millimetres) {
  if (std::isnan(millimetres)) return 0;
  if (millimetres >= 32767.0) return 32767;
  if (millimetres <= -32768.0) return -32768;
  return CInt(millimetres);
}

bool MaterialNameBefore(std::string_view a, std::string_view b) { return MaterialSortKey(a) < MaterialSortKey(b); }

void MaterialTableWork::Load(const MaterialLibrary& library) {
  loaded_ = library;
  const int count = std::max(0, std::min<int>(library.NrOfMaterial, kMaterialTableMax));
  loadedCount_ = count;
  rows_.clear();
  rows_.reserve(static_cast<std::size_t>(count));
  for (int p = 0; p < count; ++p) {
    // Lists makes a missing entry on reading, so the rows are read from the work's own copy and
    // the caller's library is left alone.
    const MaterialSpec& m = loaded_.Lists(p);
    MaterialTableRow row;
    row.name = m.Name;
    row.value = m.Lambda;
    row.thickness = MaterialTableThickness(m.Thickness);
    // The changed kind is for display only: kindEdited stays false, so WriteInto still writes -1
    // unless SetKind is called.
    row.kind = m.Types == kMaterialPlaceholder ? kMaterialAirGap : m.Types;
    row.origin = static_cast<Integer>(p);
    rows_.push_back(std::move(row));
  }
  for (int k = 0; k < kMaterialTableSlots; ++k) {
    slotWorking_[static_cast<std::size_t>(k)] = popt().LagerMaterial_T(k).nr;
    slotStored_[static_cast<std::size_t>(k)] = popt().LagerMaterial(k).nr;
  }
}

const MaterialTableRow& MaterialTableWork::Row(int p) const {
  if (p < 0 || p >= Count()) throw RuntimeError(Err::SubscriptOutOfRange);
  return rows_[static_cast<std::size_t>(p)];
}

MaterialTableRow& MaterialTableWork::At(int p) {
  if (p < 0 || p >= Count()) throw RuntimeError(Err::SubscriptOutOfRange);
  return rows_[static_cast<std::size_t>(p)];
}

void MaterialTableWork::SetName(int p, std::string name) {
  MaterialTableRow& row = At(p);
  row.name = std::move(name);
  row.nameEdited = true;
}

void MaterialTableWork::SetValueText(int p, std::string_view text) {
  MaterialTableRow& row = At(p);
  // The negated comparison below also catches NaN. In both cases valueEdited is left as it was, so
  // a refused entry does not count as a change.
  const double v = NumValue(text).ToDouble();
  // Beyond the range of the stored number the value stays as it was.
  if (!(std::fabs(v) <= std::numeric_limits<Single>::max())) return;
  row.value = static_cast<Single>(v);
  row.valueEdited = true;
}

void MaterialTableWork::SetThicknessText(int p, std::string_view text) {
  MaterialTableRow& row = At(p);
  row.thickness = MaterialTableThickness(NumValue(text).ToDouble());
  // Set even when the typed number equals the one shown: a loaded 12.5 mm, shown as 12 and typed
  // again as 12, is written back as 12.
  row.thicknessEdited = true;
}

void MaterialTableWork::SetKind(int p, Integer kind) {
  MaterialTableRow& row = At(p);
  row.kind = kind;
  row.kindEdited = true;
}

bool MaterialTableWork::Add() {
  if (Count() >= kMaterialTableMax) return false;
  MaterialTableRow row;
  row.name = kNewMaterialName;
  row.value = 1;
  row.thickness = 1;
  row.kind = kMaterialConducting;
  row.nameEdited = row.valueEdited = row.thicknessEdited = row.kindEdited = true;
  rows_.push_back(std::move(row));
  return true;
}

bool MaterialTableWork::Remove(int p) {
  if (p < 0 || p >= Count()) return false;
  // The other rows keep their origins. The removed origin is no longer found by NewPositionOf,
  // which is how RepointLayerSlots learns that the material is gone.
  rows_.erase(rows_.begin() + p);
  return true;
}

void MaterialTableWork::byt(int p) {
  if (p < 0 || p + 1 >= Count()) return;
  // Origin and edit flags travel with the row, so a moved material is still matched to its loaded
  // entry.
  std::swap(rows_[static_cast<std::size_t>(p)], rows_[static_cast<std::size_t>(p + 1)]);
}

// Expects rows 0..p to be in order already. For B, C, A and p = 1 the first swap gives B, A, C,
// the second A, B, C, and p = -1 ends the loop. The comparison is strict, so equal names are never
// swapped, which keeps the sort stable.
void MaterialTableWork::Kolla(int p) {
  while (p >= 0 && p + 1 < Count() &&
         MaterialNameBefore(rows_[static_cast<std::size_t>(p + 1)].name, rows_[static_cast<std::size_t>(p)].name)) {
    byt(p);
    --p;
  }
}

void MaterialTableWork::Sort(const std::function<void(bool before)>& eachStep) {
  // Before step i the rows 0..i are in order, and Kolla brings in row i + 1. Lists of no or one
  // row run no step and no callback.
  for (int i = 0; i + 1 < Count(); ++i) {
    if (eachStep) eachStep(true);
    Kolla(i);
    if (eachStep) eachStep(false);
  }
}

Integer MaterialTableWork::NewPositionOf(Integer loaded) const {
  if (loaded == kMaterialPlaceholderEntry) return kMaterialPlaceholderEntry;
  if (loaded < 0 || loaded >= loadedCount_) return kMaterialNoOrigin;
  // At most one row can match: Load gives each row a different origin, and added rows have none.
  for (int p = 0; p < Count(); ++p)
    if (rows_[static_cast<std::size_t>(p)].origin == loaded) return static_cast<Integer>(p);
  return kMaterialNoOrigin;
}

void MaterialTableWork::WriteInto(MaterialLibrary& into) const {
  for (int p = 0; p < Count(); ++p) {
    const MaterialTableRow& row = rows_[static_cast<std::size_t>(p)];
    // Starting from the loaded entry keeps colours, pattern and unrounded values. Reading from
    // loaded_ rather than from `into` also matters when materials changed places: a position
    // already overwritten in `into` may be the source of a later row.
    MaterialSpec m;
    if (row.origin != kMaterialNoOrigin) {
      if (const MaterialSpec* before = loaded_.Entry(row.origin)) m = *before;
    }
    if (row.origin == kMaterialNoOrigin || row.nameEdited) m.Name = row.name;
    if (row.origin == kMaterialNoOrigin || row.valueEdited) m.Lambda = row.value;
    if (row.origin == kMaterialNoOrigin || row.kindEdited) m.Types = row.kind;
    if (row.origin == kMaterialNoOrigin || row.thicknessEdited) m.Thickness = static_cast<Single>(row.thickness);
    into.SetLists(p, m);
  }
  into.NrOfMaterial = static_cast<Integer>(Count());
}

bool MaterialTableWork::RepointLayerSlots() const {
  bool storedChanged = false;
  for (int k = 0; k < kMaterialTableSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const auto repoint = [this](LagerMaterialTyp& slot, Integer loaded) {
      // The number remembered at loading is looked up, not the slot's present one, so a second
      // call does not shift a slot twice. With material 5 now at position 3 the slot gets 3. Since
      // 0 is also the first material's position, Exist is what marks a slot as empty.
      const Integer now = NewPositionOf(loaded);
      if (now == kMaterialNoOrigin) {
        slot.nr = 0;
        slot.Exist = false;
      } else {
        slot.nr = now;
      }
    };
    repoint(popt().LagerMaterial_T(k), slotWorking_[i]);
    LagerMaterialTyp& stored = popt().LagerMaterial(k);
    const LagerMaterialTyp before = stored;
    repoint(stored, slotStored_[i]);
    // A slot without a layer keeps no material worth a change of the project.
    storedChanged = storedChanged || (before.Exist && (stored.nr != before.nr || !stored.Exist));
  }
  return storedChanged;
}

}  // namespace qn7
