/*
 * Turns an item number into a name, a colour and a value for an energy picture. The lookups
 * resolve their number through ItemOf and then read one constant table, which leads to a
 * year-result part, a class-balance row or both. Item_Value chooses between these two sources and
 * scales the figure by class hours and floor area, so its result depends on the current run and
 * the building input as well as on the fields. A copy fixes the name as it reads at that moment,
 * while the binary record keeps the stored name, "UnSet" included.
 */
#include "model/results/selected_energy_class.h"

#include "common/coded_byte_string.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr const char* kUnSet = "UnSet";

// Class-balance row of an item: kNoRow gives -999, kNotSettled no value (0).
constexpr int kNoRow = -1;
// Row 0 exists in Lv_ClassBalance, but because 0 is the marker here, no item can show that row.
constexpr int kNotSettled = 0;

struct Item {
  const char* name;
  int balanceRow;
  // The year-result part whose energy the item shows, when it has one.
  ResultPart part;
  // When false, part is only a filler and the item's year-result energy is 0.
  bool hasPart;
};

// The position is the item number less 1: the third entry, balance row 8, is item 3. Moving an
// entry changes what a stored Index means and shifts it against the number ranges in
// Item_StdColor.
constexpr Item kItemTable[SelectedEnergy_Class::kItems] = {
    {"Värme", kNoRow, ResultPart::HeatRad, true},
    {"Radiatorvärme", 9, ResultPart::HeatRad, true},
    {"Ventilationvärme", 8, ResultPart::HeatBatt, true},
    {"Varmvattenvärme", 2, ResultPart::HotWater, true},
    {"Återvinning ventvärme", kNotSettled, ResultPart::HeatHX, true},
    {"Fläktel", 5, ResultPart::FanPart, true},
    {"Belysning", 3, ResultPart::LightPart, true},
    {"Belysning fastighet", 3, ResultPart::LightPart, true},
    {"Belysning brukare", 3, ResultPart::LightPart, true},
    {"Maskinel", 4, ResultPart::AuxPart, true},
    {"Maskinel fastighet", 4, ResultPart::AuxPart, true},
    {"Maskinel brukare", 4, ResultPart::AuxPart, true},
    {"Extrael", kNotSettled, ResultPart::ExtraEl, true},
    {"Extrael fastighet", kNotSettled, ResultPart::ExtraEl, true},
    {"Extrael brukare", kNotSettled, ResultPart::ExtraEl, true},
    {"Personvärme", 6, ResultPart::ExtraEl, true},
    {"Solvärme genom fönster", 7, ResultPart::ExtraEl, true},
    {"Kyla i ventilation", 10, ResultPart::ExtraEl, true},
    {"Kyla i rum", 11, ResultPart::ExtraEl, false},
    {"Frikyla", 12, ResultPart::ExtraEl, false},
    {"Kyla", kNotSettled, ResultPart::ExtraEl, false},
    {"Transmission Fasad", 13, ResultPart::ExtraEl, false},
    {"Transmission Fönster", 14, ResultPart::ExtraEl, false},
    {"Transmission Portar", 15, ResultPart::ExtraEl, false},
    {"Transmission Tak", 16, ResultPart::ExtraEl, false},
    {"Transmission Bottenplatta", 17, ResultPart::ExtraEl, false},
    {"Ventilations förluster", 18, ResultPart::ExtraEl, false},
    {"Luftläckage", 19, ResultPart::ExtraEl, false},
    {"Avloppsförluster", 20, ResultPart::ExtraEl, false},
    {"Lagring", 21, ResultPart::ExtraEl, false},
    {"Obalans", 22, ResultPart::ExtraEl, false},
};

// Null for a number outside 1..31, 0 included: ItemOf replaces only negative numbers by Index, so
// each caller has to handle the null.
const Item* ItemAt(int n) { return n >= 1 && n <= SelectedEnergy_Class::kItems ? &kItemTable[n - 1] : nullptr; }

}  // namespace

// The name follows Index for as long as "UnSet" is stored; if Index is no item either, the result
// is "UnSet" itself.
std::string SelectedEnergy_Class::Name() const { return name_ == kUnSet ? Item_Name(Index) : name_; }

std::string SelectedEnergy_Class::Item_Name_SV(Integer IDX) const {
  const Item* item = ItemAt(ItemOf(IDX));
  return item ? item->name : kUnSet;
}

// Red is the lowest byte, then green, then blue: 65535 = 255 + 65280 is red plus green. A number
// that is no item gets white.
Long SelectedEnergy_Class::Item_StdColor(Integer IDX) const {
  const int n = ItemOf(IDX);
  if (n >= 1 && n <= 5) return 255;        // red: heat
  if (n >= 6 && n <= 15) return 65280;     // green: electricity
  if (n >= 16 && n <= 31) return 65535;    // yellow: gains and losses
  return 16777215;
}

// The two markers return before the table is read, so DayP and Ftempi are checked only for items
// with a real row. Item 2 with DayP 1 and Ftempi -10 reads Lv_ClassBalance(1, 9, -10).
Single SelectedEnergy_Class::Item_TransValue_Raw(Integer IDX) const {
  const int n = ItemOf(IDX);
  // Number 32, one past the items, reads the balance's first row.
  int row = n == kItems + 1 ? 1 : kNotSettled;
  if (const Item* item = ItemAt(n)) row = item->balanceRow;
  if (row == kNoRow) return -999.0f;
  if (row == kNotSettled) return 0.0f;
  return balanceTables().Lv_ClassBalance.at(DayP, row, Ftempi);
}

Single SelectedEnergy_Class::Item_EnergyValue_Raw(Integer IDX) const {
  const int n = ItemOf(IDX);
  const Item* item = ItemAt(n);
  if (!item || !item->hasPart) return 0.0f;
  // Only item 1 follows the part of day; the others read period 0 whatever DayP is.
  return YearResult().Part(item->part).Ene(n == 1 ? DayP : 0);
}

Single SelectedEnergy_Class::Item_Value(Integer IDX) const {
  // Checked ahead of everything else, so a bad class is an error even when the value comes from
  // the year result, which does not use Ftempi.
  CheckSubscript(Ftempi, -100, 100);
  EffectiveHoursTable& hours = runTables().Kv_EffectiveHours;
  // Writes to the run's shared table although the method is const. It has to come before the
  // scaling, which reads this element when DayP is 0.
  hours.at(0, Ftempi) = hours.at(2, Ftempi) + hours.at(1, Ftempi);
  Single raw;
  if (Energy == 1)
    raw = PrimEnergyKorr == 0 ? Item_EnergyValue_Raw(IDX) : PrimEnergyKorr == 1 ? 0.0f : Item_TransValue_Raw(IDX);
  else
    raw = Item_TransValue_Raw(IDX);
  // With a floor area of 2000, area is 2: a raw value of 50 gives 100 under SortType 2, and 300000
  // under SortType 3 with 3000 class hours.
  const Single area = Bv().Bv_Totalyta / 1000.0f;
  switch (SortType) {
    case 0: return raw;
    case 1: return raw * hours.at(DayP, Ftempi);
    case 2: return raw * area;
    case 3: return raw * hours.at(DayP, Ftempi) * area;
    default: return 0.0f;
  }
}

void SelectedEnergy_Class::CopyOf(const SelectedEnergy_Class& Source) {
  Index = Source.Index;
  // Name() resolves "UnSet" to the item's name, so changing Index in the copy later no longer
  // changes its name.
  name_ = Source.Name();
  PrimEyKorr = Source.PrimEyKorr;
  PrimEnergyKorr = Source.PrimEnergyKorr;
  Color_Fore = Source.Color_Fore;
  Color_Back = Source.Color_Back;
  ColorPattern = Source.ColorPattern;
  SelectionNr = Source.SelectionNr;
  SankeyRiktning = Source.SankeyRiktning;
  Ftempi = Source.Ftempi;
  DayP = Source.DayP;
  Energy = Source.Energy;
  SortType = Source.SortType;
  Measure_Horisont_Common = Source.Measure_Horisont_Common;
  Measure_Horisont_Sep = Source.Measure_Horisont_Sep;
  Measure_InnerRadie = Source.Measure_InnerRadie;
  Measure_ArrowProp = Source.Measure_ArrowProp;
  Measure_Text_X = Source.Measure_Text_X;
  Measure_Text_Y = Source.Measure_Text_Y;
}

namespace {

// The fields behind the name, in the order of the record; the same walk writes and reads them.
template <class Self, class Io>
void ForRecordFields(Self& s, Io&& io) {
  // The order is the file format: moving, adding or dropping a field here makes existing records
  // read wrongly from that point on.
  io(s.Index);
  io(s.PrimEyKorr);
  io(s.PrimEnergyKorr);
  io(s.Color_Fore);
  io(s.Color_Back);
  io(s.ColorPattern);
  io(s.SelectionNr);
  io(s.SankeyRiktning);
  io(s.Ftempi);
  io(s.DayP);
  io(s.Energy);
  io(s.SortType);
  io(s.Measure_Horisont_Common);
  io(s.Measure_Horisont_Sep);
  io(s.Measure_InnerRadie);
  io(s.Measure_ArrowProp);
  io(s.Measure_Text_X);
  io(s.Measure_Text_Y);
}

}  // namespace

void SelectedEnergy_Class::StoreBin(int FileNr, Single FileVersion) const {
  Put(FileNr, FileVersion);
  Put(FileNr, Index);
  PutCodedString(FileNr, name_);
  // Each value is passed in its field's own type, so changing a field's type can change the
  // record's layout.
  ForRecordFields(*this, [&](auto value) { Put(FileNr, value); });
}

void SelectedEnergy_Class::LoadBin(int FileNr) {
  // Reading goes into a copy, which replaces this instance only after the end-of-file check; an
  // error on the way leaves the fields untouched.
  SelectedEnergy_Class read = *this;
  Single version = 0.0f;
  // Read to move past it; the layout read does not depend on the version.
  Get(FileNr, version);
  Get(FileNr, read.Index);
  read.name_ = GetCodedString(FileNr);
  // The second Index is the one kept.
  ForRecordFields(read, [&](auto& value) { Get(FileNr, value); });
  if (Eof(FileNr)) Raise(Err::InputPastEndOfFile);
  *this = std::move(read);
}

}  // namespace qn7
