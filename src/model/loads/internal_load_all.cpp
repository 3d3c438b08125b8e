// The store of all internal-load items and its working list.
#include <memory>

#include "runtime/runtime_error.h"
#include "common/shared_copies.h"
#include "model/loads/internal_load.h"
#include "model/project.h"

namespace qn7 {

// Checks all four subscripts before computing, so a bad address cannot alias another cell. Kind 1,
// year 2, week 0, zone 3 gives ((1 * 3 + 2) * 3 + 0) * 256 + 3 = 3843.
std::size_t InternalLoad_All_Class::CellIndex(int kind, int yearPart, int weekPart, int zone) {
  CheckSubscript(kind, 0, kLastKind);
  CheckSubscript(yearPart, 0, kLastPart);
  CheckSubscript(weekPart, 0, kLastPart);
  CheckSubscript(zone, 0, kLastZone);
  return ((static_cast<std::size_t>(kind) * kParts + static_cast<std::size_t>(yearPart)) * kParts +
          static_cast<std::size_t>(weekPart)) * kZones + static_cast<std::size_t>(zone);
}

// Gives each cell a block of 256 keys, so no two addresses share one: item 5 of cell 3843 has key
// 983813.
std::size_t InternalLoad_All_Class::SlotKey(int kind, int yearPart, int weekPart, int zone, int item) {
  const std::size_t cell = CellIndex(kind, yearPart, weekPart, zone);
  CheckItem(item);
  return cell * (kLastItem + 1) + static_cast<std::size_t>(item);
}

void InternalLoad_All_Class::CheckItem(int item) { CheckSubscript(item, 0, kLastItem); }
void InternalLoad_All_Class::CheckWorkingSlot(int i) { CheckSubscript(i, 0, kLastItem); }

std::unique_ptr<InternalLoad_All_Class> InternalLoad_All_Class::Clone() const {
  std::unique_ptr<InternalLoad_All_Class> made(new InternalLoad_All_Class(*this));
  // One SharedCopies serves both loops. With one for each, an item held by the store and the
  // working list would become two separate copies.
  SharedCopies copies;
  for (auto& slot : made->items_) slot.second = copies.Of(slot.second);
  for (auto& item : made->temp_) item = copies.Of(item);
  return made;
}

// Makes 6 * 3 * 3 * 2 = 108 items, each in a cell with count 1. The cells of kind 0 and of zones
// above 1 start with count 0 and no item.
InternalLoad_All_Class::InternalLoad_All_Class()
    : counts_(static_cast<std::size_t>(kLastKind + 1) * kParts * kParts * kZones, 0) {
  for (int kind = 1; kind <= kLastKind; ++kind)
    for (int y = 0; y <= kLastPart; ++y)
      for (int w = 0; w <= kLastPart; ++w)
        for (int zone = 0; zone <= 1; ++zone) {
          items_[SlotKey(kind, y, w, zone, 0)] = std::make_shared<InternalLoad_OneClass>();
          counts_[CellIndex(kind, y, w, zone)] = 1;
        }
  NrOfZone = 1;
  SimplifiedMenu = 1;
}

// Only ever raises the highest zone; NrOfZone is lowered nowhere but by CopyOf.
void InternalLoad_All_Class::RaiseZone(int zone) {
  if (NrOfZone < zone) NrOfZone = static_cast<Integer>(zone);
}

// Changes the store even when the caller only wants to read: it may add an item, resets the kind
// and may raise NrOfZone. Peek is the way to look without these effects.
InternalLoad_All_Class::Item InternalLoad_All_Class::Data(int kind, int yearPart, int weekPart, int zone,
                                                          int item) {
  Item& slot = SlotRef(SlotKey(kind, yearPart, weekPart, zone, item));
  if (!slot) slot = std::make_shared<InternalLoad_OneClass>();
  slot->EnergyType = static_cast<Integer>(kind);
  RaiseZone(zone);
  return slot;
}

InternalLoad_All_Class::Item InternalLoad_All_Class::Peek(int kind, int yearPart, int weekPart, int zone,
                                                          int item) const {
  const auto it = items_.find(SlotKey(kind, yearPart, weekPart, zone, item));
  return it == items_.end() ? nullptr : it->second;
}

// Hands out the counter itself for reading or writing. Setting it creates no items and is not
// checked against the item range here; SetTempHeats and CopyOf raise an error later if it is too
// large.
Integer& InternalLoad_All_Class::DataNr(int kind, int yearPart, int weekPart, int zone) {
  return counts_[CellIndex(kind, yearPart, weekPart, zone)];
}

void InternalLoad_All_Class::CopyOf(InternalLoad_All_Class& source) {
  // Built aside and swapped in, so that a failure (a count beyond the item range) leaves this
  // store as it was.
  std::unordered_map<std::size_t, Item> items = items_;
  std::vector<Integer> counts = counts_;

  for (int kind = 1; kind <= kLastKind; ++kind)
    for (int y = 0; y <= kLastPart; ++y)
      for (int w = 0; w <= kLastPart; ++w)
        for (int zone = 0; zone <= NrOfZone; ++zone) {
          const std::size_t cell = CellIndex(kind, y, w, zone);
          // Only items below the cell's count are removed, so an item stored beyond the count
          // stays.
          for (int item = 0; item < counts[cell]; ++item) items.erase(SlotKey(kind, y, w, zone, item));
          // Zones that the source does not reach are left with count 1 and possibly an empty slot,
          // which Data fills on demand.
          counts[cell] = 1;
        }

  const Integer nrOfZone = source.NrOfZone;
  for (int kind = 1; kind <= kLastKind; ++kind)
    for (int y = 0; y <= kLastPart; ++y)
      for (int w = 0; w <= kLastPart; ++w)
        for (int zone = 0; zone <= nrOfZone; ++zone) {
          const std::size_t cell = CellIndex(kind, y, w, zone);
          const Integer count = source.counts_[cell];
          counts[cell] = count;
          for (int item = 0; item < count; ++item) {
            // A count above 256 raises an error here at item 256, before the members are replaced.
            const std::size_t key = SlotKey(kind, y, w, zone, item);
            auto copy = std::make_shared<InternalLoad_OneClass>();
            // Data may add missing items to the source, and these stay there even if the copy
            // fails later.
            copy->CopyOf(*source.Data(kind, y, w, zone, item));
            items[key] = std::move(copy);
          }
        }

  // Nothing has touched the members up to here, and moving the finished tables in is the last
  // step.
  items_ = std::move(items);
  counts_ = std::move(counts);
  NrOfZone = nrOfZone;
}

void InternalLoad_All_Class::SetTempHeats(int kind, int yearPart, int weekPart, int zone) {
  const Integer count = DataNr(kind, yearPart, weekPart, zone);
  // Item count itself is loaded too, so 255 is the largest count that fits.
  if (count > kLastItem) Raise(Err::SubscriptOutOfRange);
  TempHeatsNr = count;
  for (int i = 0; i <= TempHeatsNr; ++i) {
    Item& working = temp_[static_cast<std::size_t>(i)];
    if (!working) working = std::make_shared<InternalLoad_OneClass>();
    // Reaches the slot directly, so unlike Data it neither sets EnergyType nor raises NrOfZone.
    // With a count of 3, slots 0 to 3 are filled where empty.
    Item& slot = SlotRef(SlotKey(kind, yearPart, weekPart, zone, i));
    if (!slot) slot = std::make_shared<InternalLoad_OneClass>();
    // Copies values into the existing working item, so a pointer obtained earlier from TempHeat
    // shows the new contents, and edits do not reach the store.
    working->CopyOf(*slot);
  }
}

InternalLoad_All_Class::Item InternalLoad_All_Class::TempHeat() const {
  CheckWorkingSlot(TempHeatsActiveNr);
  return temp_[static_cast<std::size_t>(TempHeatsActiveNr)];
}

InternalLoad_All_Class::Item InternalLoad_All_Class::TempHeatAt(int i) const {
  CheckWorkingSlot(i);
  return temp_[static_cast<std::size_t>(i)];
}

void InternalLoad_All_Class::AtetchTempHeats(int kind, int yearPart, int weekPart, int zone) {
  // Called only for its subscript checks, so that a bad address raises an error even when the
  // loops do not run.
  CellIndex(kind, yearPart, weekPart, zone);
  if (TempHeatsNr > kLastItem) Raise(Err::SubscriptOutOfRange);
  // A separate pass before any copying, so a missing working item cannot leave the cell half
  // written.
  for (int i = 0; i <= TempHeatsNr; ++i)
    if (!temp_[static_cast<std::size_t>(i)]) Raise(Err::ObjectNotSet);
  for (int i = 0; i <= TempHeatsNr; ++i) {
    Item& slot = SlotRef(SlotKey(kind, yearPart, weekPart, zone, i));
    if (!slot) slot = std::make_shared<InternalLoad_OneClass>();
    slot->CopyOf(*temp_[static_cast<std::size_t>(i)]);
  }
}

void InternalLoad_All_Class::AddTempHeats() {
  if (TempHeatsNr == 32767) Raise(Err::Overflow);
  const int next = TempHeatsNr + 1;
  // Checked before the counter changes: at 255 the next index 256 raises an error and TempHeatsNr
  // stays 255.
  CheckWorkingSlot(next);
  TempHeatsNr = static_cast<Integer>(next);
  Item& slot = temp_[static_cast<std::size_t>(next)];
  if (!slot) slot = std::make_shared<InternalLoad_OneClass>();
}

// With TempHeatsNr 3 and nr 1, item 2 is copied into slot 1 and item 3 into slot 2, slot 3 is
// emptied and the number becomes 2. Removing item 0 as the only one leaves TempHeatsNr at -1, from
// which AddTempHeats starts again at slot 0.
void InternalLoad_All_Class::SubTempHeats(int nr) {
  if (TempHeatsNr == -32768) Raise(Err::Overflow);
  const int last = TempHeatsNr - 1;
  // Every index and item is checked before anything moves.
  CheckWorkingSlot(last + 1);
  // When nr is the last item there is nothing to move, so these checks are skipped.
  if (nr <= last) {
    CheckWorkingSlot(nr);
    for (int i = nr; i <= last; ++i)
      if (!temp_[static_cast<std::size_t>(i + 1)]) Raise(Err::ObjectNotSet);
  }
  TempHeatsNr = static_cast<Integer>(last);
  for (int i = nr; i <= last; ++i) {
    Item& slot = temp_[static_cast<std::size_t>(i)];
    if (!slot) slot = std::make_shared<InternalLoad_OneClass>();
    // Moves values, not pointers, so whoever holds the item of slot i afterwards sees the contents
    // of its successor. Going upwards reads each item before it is overwritten.
    slot->CopyOf(*temp_[static_cast<std::size_t>(i + 1)]);
  }
  temp_[static_cast<std::size_t>(last + 1)].reset();
}

// Looks the store up anew on each call, so it follows whichever project is current.
InternalLoad_All_Class& internalLoadStore() { return CurrentProject().internalLoads.get(); }

void resetInternalLoadStore() { CurrentProject().internalLoads.reset(); }

}  // namespace qn7
