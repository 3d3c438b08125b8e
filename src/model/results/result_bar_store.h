#pragma once
// The result window's store of result bars: the results of earlier calculations kept side by
// side (a bar, "stapel"), each with fifteen key figures, a name, the file name of its project and
// the maximum powers and energies of the main result rows. Bars 1..12 are offered; the tables
// hold bars 0..25. Every index is checked (error 9) and nothing changes on a failure.
//
// Value slots of a bar: 1..5 maximum power of total heating, total cooling, total electricity,
// auxiliary electricity and lighting; 6 the cooling factor of the calculated user day (1 means
// district cooling, any other non-zero value divides cooling into cooling-machine electricity);
// 7..11 the energies of 1..5; 12 the cooling factor of the run before; 13, 14 maximum power and
// energy of the extra electricity; 15 solar-cell energy. Slots 0 and 16..25 stay 0.
//
// Memory kinds of a result row: 1..3 maximum power of the day part, the night part and in total,
// 4..6 the energies of the same; kind 0 is never filled.
#include <array>
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class FysikalClass;

class ResultBarStore {
 public:
  static constexpr int kLastBar = 25;
  static constexpr int kLastSlot = 25;
  static constexpr int kLastText = 3;
  static constexpr int kLastRow = 50;
  static constexpr int kLastKind = 6;
  // StoreData fills slots 1..15; the project file carries bars 1..12 with slots 1..12.
  static constexpr int kLastStoredSlot = 15;
  static constexpr int kLastFileBar = 12;
  static constexpr int kLastFileSlot = 12;
  // Bar texts: 1 the bar's name, 3 the file name of its project (0 and 2 stay empty).
  static constexpr int kNameText = 1;
  static constexpr int kFileText = 3;

  Variant GetStoredData(Integer bar, Integer slot) const;  // a Single
  void SetStoredData(Integer bar, Integer slot, Single value);
  Variant GetStaplename(Integer bar) const;  // a text
  void SetStaplename(Integer bar, std::string name);
  Variant GetFilename(Integer bar) const;  // a text
  void SetFilename(Integer bar, std::string fileName);
  Single StoredDataMem_Pub(Integer row, Integer bar, Integer kind) const;
  Variant GetStoredDataMem(Integer row, Integer bar, Integer kind) const;  // a Single
  void SetStoredDataMem(Integer row, Integer bar, Integer kind, Single value);
  // The caption of a memory row, as the last storing of a bar set it.
  const std::string& StoredRowName(Integer row) const;
  void SetStoredRowName(Integer row, std::string caption);
  // Memory row `row` of the bar from a result quantity: its maximum powers of the day part, the
  // night part and in total, then its energies of the same. The net rows take the same values.
  void set_2_rada(Integer row, Integer bar, const FysikalClass& quantity);
  void set_2_rada_netto(Integer row, Integer bar, const FysikalClass& quantity) { set_2_rada(row, bar, quantity); }
  // Slots 6..11 and 14 added: non-zero once the bar holds a result (the cooling factor of slot
  // 6 counts too, so a bar of zero energies and factor 2.5 gives 2.5).
  Single StapelValue(const Variant& bar) const;

  // The latest run as the bar: slots 1..15 from the run summary, then its memory rows. Name and
  // file name are the caller's. Error 9 outside 0..25, nothing stored.
  void StoreData(Integer bar);
  // The bar's memory rows from the year result, and the row captions in the present language.
  void SetAllValuesToMem(Integer bar);
  // Copies every slot and every memory row of bar `from` onto bar `to`; names stay with their
  // positions. Copying only a part would leave the target half one run, half another.
  void CopyBar(Integer from, Integer to);
  // Before a project file puts its bars 1..12 in: the parts the file does not carry (slots
  // 13..25, the memory rows, the row captions) would otherwise stay from the project before.
  void ClearFileBars();

 private:
  using Slots = std::array<Single, kLastSlot + 1>;
  using Kinds = std::array<Single, kLastKind + 1>;
  std::array<Slots, kLastBar + 1> StoredData{};
  // No braces: the texts start empty either way, and clang 14 crashes on a nested array of
  // strings set to {}.
  std::array<std::array<std::string, kLastText + 1>, kLastBar + 1> StoredDataId;
  std::array<std::array<Kinds, kLastBar + 1>, kLastRow + 1> StoredDataMem{};
  std::array<std::string, kLastRow + 1> StoredRowNames{};
};

// The store of the program (common/app_state.h), made on first use.
ResultBarStore& ResultBars();

// A bar's name as shown: a new project's default name ("Simulering 3") in the language in use, a
// name the user gave as it stands.
std::string ShownBarName(const std::string& stored);
// The name to store for the text of a name box that showed ShownBarName(stored): the stored name
// while the text is what it showed, so a default name stays the same whichever language showed it.
std::string StoredBarName(const std::string& typed, const std::string& stored);

}  // namespace qn7
