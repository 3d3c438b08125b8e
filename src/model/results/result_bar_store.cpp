/*
 * Fills and serves a table of stored runs that is indexed by bar. StoreData takes the key figures
 * from the run summary and then calls SetAllValuesToMem, which takes powers and energies from the
 * year result; both therefore need the run to be finished first. Two constant tables decide which
 * source goes to which slot or row. Row captions are kept once for all bars, while numbers and
 * texts are kept for each bar. The two functions at the end translate default bar names between
 * storage and display.
 */
#include "model/results/result_bar_store.h"

#include <cstddef>
#include <string_view>

#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The checked position of a bar, slot, text, row or kind index.
std::size_t BarStoreIndex(Integer index, int last) {
  // Checked while still signed: a negative index cast first would become a huge position.
  CheckSubscript(index, 0, last);
  return static_cast<std::size_t>(index);
}
std::size_t BarIndex(Integer bar) { return BarStoreIndex(bar, ResultBarStore::kLastBar); }
std::size_t SlotIndex(Integer slot) { return BarStoreIndex(slot, ResultBarStore::kLastSlot); }
std::size_t RowIndex(Integer row) { return BarStoreIndex(row, ResultBarStore::kLastRow); }
std::size_t KindIndex(Integer kind) { return BarStoreIndex(kind, ResultBarStore::kLastKind); }

// Where the value slots 1..15 of a bar come from in the run summary: its column (0 the cooling
// factor of the calculated user day, 1 that of the run before, 2 maximum power, 4 energy) and
// quantity (1 total heating, 2 total cooling, 3 total electricity, 4 auxiliary electricity,
// 5 lighting, 6 extra electricity, 10 solar cells).
struct SummaryEntry {
  int column;
  int quantity;
};
// Indexed by slot: entry 8 is {4, 2}, so slot 8 receives the energy of total cooling. Entry 0 is a
// filler whose column -1 is not looked up, because StoreData starts at slot 1.
constexpr SummaryEntry kSlotSources[ResultBarStore::kLastStoredSlot + 1] = {
    {-1, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {0, 1}, {4, 1},
    {4, 2},  {4, 3}, {4, 4}, {4, 5}, {1, 1}, {2, 6}, {4, 6}, {4, 10}};

// The memory rows, in the order they are filled, with the result part and the caption's language
// text (0: the row's fixed caption). Rows 16, 17, 36, 37 and 40 are the net rows.
struct MemoryRow {
  Integer row;
  ResultPart part;
  Integer text;
};
constexpr MemoryRow kMemoryRows[] = {
    {0, ResultPart::HeatRad, 2892},          {1, ResultPart::HeatBatt, 2889},   {2, ResultPart::HotWater, 1542},
    {3, ResultPart::TotalHeat, 2872},        {4, ResultPart::HeatHX, 2891},     {5, ResultPart::CoolMachWaterEl, 7065},
    {6, ResultPart::CoolMachEl, 7066},       {7, ResultPart::LightPart, 879},   {8, ResultPart::AuxPart, 881},
    {9, ResultPart::FanPart, 1476},          {10, ResultPart::ExtraEl, 1545},   {11, ResultPart::ElTotal, 2872},
    {12, ResultPart::CoolMachWater, 2883},   {13, ResultPart::CoolBatt, 2890},  {14, ResultPart::CoolTotal, 2872},
    {15, ResultPart::CoolHX, 2891},          {16, ResultPart::BuildingCool, 1500}, {17, ResultPart::BuildingHeat, 1497},
    {40, ResultPart::SolCellPart, 0},        {36, ResultPart::PersonPart, 1500}, {37, ResultPart::SolarPart, 1497}};
// SetAllValuesToMem sends rows up to this one through set_2_rada and higher ones through
// set_2_rada_netto, so row 15 takes the first way and row 16 the second.
constexpr Integer kLastGrossRow = 15;
constexpr char kSolarCellCaption[] = "Solceller";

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

Single ResultBarStore::StoredDataMem_Pub(Integer row, Integer bar, Integer kind) const {
  const std::size_t r = RowIndex(row);
  const std::size_t b = BarIndex(bar);
  return StoredDataMem[r][b][KindIndex(kind)];
}

Variant ResultBarStore::GetStoredDataMem(Integer row, Integer bar, Integer kind) const {
  return Variant(StoredDataMem_Pub(row, bar, kind));
}

void ResultBarStore::SetStoredDataMem(Integer row, Integer bar, Integer kind, Single value) {
  // The row, bar and kind checks all run before the assignment, so a bad kind leaves the table as
  // it was.
  const std::size_t r = RowIndex(row);
  const std::size_t b = BarIndex(bar);
  StoredDataMem[r][b][KindIndex(kind)] = value;
}

const std::string& ResultBarStore::StoredRowName(Integer row) const { return StoredRowNames[RowIndex(row)]; }

void ResultBarStore::SetStoredRowName(Integer row, std::string caption) {
  StoredRowNames[RowIndex(row)] = std::move(caption);
}

// The periods change places: a quantity keeps its total in period 0, the memory row keeps it last
// in each group. Ene(0) therefore lands in kind 6 and MaxEff(0) in kind 3.
void ResultBarStore::set_2_rada(Integer row, Integer bar, const FysikalClass& quantity) {
  Kinds& k = StoredDataMem[RowIndex(row)][BarIndex(bar)];
  k[1] = quantity.MaxEff(1);
  k[2] = quantity.MaxEff(2);
  k[3] = quantity.MaxEff(0);
  k[4] = quantity.Ene(1);
  k[5] = quantity.Ene(2);
  k[6] = quantity.Ene(0);
}

// The sum mixes a factor with energies, so it serves as a sign of content, not as a quantity. With
// 100 in slot 7, 20 in slot 11, 5 in slot 14 and the rest 0 it gives 125. A bar with figures only
// in the power slots 1..5 or in slot 15 gives 0.
Single ResultBarStore::StapelValue(const Variant& bar) const {
  const Slots& s = StoredData[BarIndex(CInt(bar))];
  Single sum = 0.0f;
  for (int slot = 6; slot <= 11; ++slot) sum += s[static_cast<std::size_t>(slot)];
  return sum + s[14];
}

void ResultBarStore::StoreData(Integer bar) {
  Slots& s = StoredData[BarIndex(bar)];
  const auto& summary = runTables().Ps_RunSummary;
  for (int slot = 1; slot <= kLastStoredSlot; ++slot) {
    const SummaryEntry& e = kSlotSources[slot];
    // The summary takes the quantity first and the column second, the reverse of the order in
    // SummaryEntry.
    s[static_cast<std::size_t>(slot)] = summary(e.quantity, e.column);
  }
  SetAllValuesToMem(bar);
}

void ResultBarStore::SetAllValuesToMem(Integer bar) {
  // Called only for its check, so that a bad bar fails before the year result is asked for and
  // before any row is written.
  BarIndex(bar);
  ResultatClass& result = YearResult();
  const Language& lang = popt().Language();
  for (const MemoryRow& r : kMemoryRows) {
    const FysikalClass& quantity = result.Part(r.part);
    if (r.row <= kLastGrossRow)
      set_2_rada(r.row, bar, quantity);
    else
      set_2_rada_netto(r.row, bar, quantity);
    // A caption belongs to the row, not to the bar: storing one bar after a change of language
    // changes the captions of every bar.
    SetStoredRowName(r.row, r.text == 0 ? std::string(kSolarCellCaption) : lang.Strings(r.text));
  }
}

void ResultBarStore::CopyBar(Integer from, Integer to) {
  const std::size_t f = BarIndex(from);
  const std::size_t t = BarIndex(to);
  // Both positions have been checked by now, so a bad target cannot leave a half-made copy.
  // Captions need no copying, as all bars share them.
  StoredData[t] = StoredData[f];
  for (auto& row : StoredDataMem) row[t] = row[f];
}

void ResultBarStore::ClearFileBars() {
  for (std::size_t bar = 1; bar <= kLastFileBar; ++bar) {
    // Starts at slot 13: slots 1..12 keep their old values here and rely on the project file to
    // overwrite them.
    for (std::size_t slot = kLastFileSlot + 1; slot <= kLastStoredSlot; ++slot) StoredData[bar][slot] = 0.0f;
    for (auto& row : StoredDataMem) row[bar] = Kinds{};
  }
  // This empties the captions for bars outside 1..12 too, although their numbers stay.
  // SetAllValuesToMem fills them again.
  StoredRowNames = {};
}

ResultBarStore& ResultBars() { return appState().resultBars.get(); }

std::string ShownBarName(const std::string& stored) {
  static constexpr std::string_view kDefault = "Simulering ";
  // The prefix ends in a space and something must follow it, so "Simulering " alone is returned as
  // it is.
  if (!IsEnglishLanguage() || stored.size() <= kDefault.size() || stored.compare(0, kDefault.size(), kDefault) != 0)
    return stored;
  const std::string number = stored.substr(kDefault.size());
  // Only digits may follow: "Simulering 3" is shown as "Simulation 3", but "Simulering 3b" counts
  // as the user's own name.
  if (number.find_first_not_of("0123456789") != std::string::npos) return stored;
  return "Simulation " + number;
}

// Needs the same language setting as when the box was filled. If English showed "Simulation 3" and
// the language then changed, the comparison would fail and the translated text would replace
// "Simulering 3".
std::string StoredBarName(const std::string& typed, const std::string& stored) {
  return typed == ShownBarName(stored) ? stored : typed;
}

}  // namespace qn7
