/*
 * Pins down one energy item in four respects: the names and colours it reports, the values it
 * draws from the year result and the class balance, what a copy takes over, and its binary record.
 * The value test first writes figures into the program-wide tables and then reads them back
 * through the item, so the class and day part set on the item must match the entries written. The
 * record tests share kRecord, KnownItem and ExpectSameItem: known bytes and a known object that
 * must turn into each other.
 */
#include "model/results/selected_energy_class.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/file_io.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class SelectedEnergy : public test::StateTest {};

TEST_F(SelectedEnergy, ANewItemIsHeatAndNamedByItsItem) {
  SelectedEnergy_Class item;
  EXPECT_EQ(item.Name(), "Värme");
  EXPECT_EQ(item.Item_StdColor(), 255);
  EXPECT_EQ(item.Measure_Text_Y, -999.0f);
  EXPECT_EQ(item.SelectionNr, 31);
  item.SetName("Pump");
  EXPECT_EQ(item.Name(), "Pump");
  // Only the exact spelling "UnSet" makes Name() fall back to the text for Index. "unset" is a
  // name like "Pump" and comes back unchanged, so the comparison must stay case-sensitive.
  item.SetName("unset");
  EXPECT_EQ(item.Name(), "unset");
  item.SetName("UnSet");
  item.Index = 27;
  EXPECT_EQ(item.Name(), "Ventilations förluster");
  EXPECT_EQ(item.Item_Name_SV(), "Ventilations förluster");
  // Item numbers run from 1 to 31; on either side the lookup gives "UnSet" instead of raising an
  // error.
  EXPECT_EQ(item.Item_Name_SV(0), "UnSet");
  EXPECT_EQ(item.Item_Name_SV(32), "UnSet");
  EXPECT_EQ(item.Item_Name(29), "Avloppsförluster");
  struct Colour {
    Integer item;
    Long colour;
  } colours[] = {{5, 255}, {6, 65280}, {15, 65280}, {16, 65535}, {31, 65535}, {0, 16777215}, {32, 16777215}};
  // The pairs sit on the edges where the colour changes: 5 to 6, 15 to 16, and 31 to 32. Items 0
  // and 32 lie outside the list and share one fallback colour.
  for (const Colour& c : colours) EXPECT_EQ(item.Item_StdColor(c.item), c.colour) << c.item;
  item.SetItem_IDX(3, 7);
  EXPECT_EQ(item.Item_IDX(3), 0);
  EXPECT_EQ(item.Item_Sort(3), "");
}

TEST_F(SelectedEnergy, ValuesComeFromTheYearResultOrTheClassBalance) {
  YearResult().HeatRad().SetEne(0, 900);
  YearResult().HeatRad().SetEne(2, 300);
  YearResult().FanPart().SetEne(0, 50);
  ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  // Item numbers are not row numbers of the balance. The checks below read row 9 through item 2,
  // row 1 through item 32 and row 18 through item 27.
  balance.at(1, 9, -20) = 4.0f;   // radiators, day, -10 degC
  balance.at(1, 1, -20) = 6.0f;
  balance.at(1, 18, -20) = 8.0f;  // ventilation losses
  runTables().Kv_EffectiveHours.at(1, -20) = 10.0f;
  runTables().Kv_EffectiveHours.at(2, -20) = 5.0f;
  Bv().Bv_Totalyta = 2000.0f;

  SelectedEnergy_Class item;
  item.Ftempi = -20;
  item.DayP = 2;
  EXPECT_EQ(item.Item_EnergyValue_Raw(1), 300.0f);  // item 1: the night energy of HeatRad
  // DayP is 2 here, yet item 2 gives 900 from element 0 and not the 300 in element 2: the item's
  // day part does not narrow its year energy.
  EXPECT_EQ(item.Item_EnergyValue_Raw(2), 900.0f);
  EXPECT_EQ(item.Item_EnergyValue_Raw(6), 50.0f);
  EXPECT_EQ(item.Item_EnergyValue_Raw(19), 0.0f);
  item.DayP = 1;
  // Item 1 has no class value and answers -999, while items 5 and 33 answer 0. Code that sums or
  // draws these values has to tell the two apart.
  EXPECT_EQ(item.Item_TransValue_Raw(1), -999.0f);
  EXPECT_EQ(item.Item_TransValue_Raw(2), 4.0f);
  EXPECT_EQ(item.Item_TransValue_Raw(32), 6.0f);
  EXPECT_EQ(item.Item_TransValue_Raw(33), 0.0f);
  EXPECT_EQ(item.Item_TransValue_Raw(5), 0.0f);  // no row of its own

  // From the class balance (Energy 0): raw 8; × 10 day hours; × 2000 / 1000; both.
  item.Energy = 0;
  const Single want[] = {8, 80, 16, 160, 0};
  for (Integer sort = 0; sort <= 4; ++sort) {
    item.SortType = sort;
    EXPECT_FLOAT_EQ(item.Item_Value(27), want[sort]) << sort;
  }
  // The test set only entries 1 and 2 (10 and 5 hours). Entry 0 is their sum, filled in while
  // Item_Value ran, so this check has to follow the loop.
  EXPECT_EQ(runTables().Kv_EffectiveHours.at(0, -20), 15.0f);  // day + night hours of the class

  item.Energy = 1;
  item.SortType = 2;
  EXPECT_FLOAT_EQ(item.Item_Value(6), 100.0f);  // 50 × 2000 / 1000
  // With this flag on, item 6 drops from 100 to 0, and does so for each sort type from 0 to 4.
  item.PrimEnergyKorr = 1;
  for (Integer sort = 0; sort <= 4; ++sort) {
    item.SortType = sort;
    EXPECT_EQ(item.Item_Value(6), 0.0f);
  }

  // The highest class is 100. Energy is still 1, so a class outside the tables is an error even
  // when the value is asked from the year result.
  item.Ftempi = 101;
  EXPECT_EQ(ErrorNumberOf([&] { item.Item_Value(2); }), 9);
  item.Ftempi = 0;
  // Class 0 is valid again, which leaves the day part as the one index out of range.
  item.DayP = 3;
  EXPECT_EQ(ErrorNumberOf([&] { item.Item_TransValue_Raw(2); }), 9);
}

TEST_F(SelectedEnergy, ACopyTakesTheSourcesNameAsItReads) {
  SelectedEnergy_Class source;
  source.Index = 7;
  source.Ftempi = -4;
  source.Measure_ArrowProp = 0.5f;
  source.Color_Back = 123456;
  SelectedEnergy_Class copy;
  // The source still stores "UnSet" and only reads as "Belysning" through Index 7. The copy stores
  // that text itself, so a later change of its Index no longer changes its name.
  copy.CopyOf(source);
  EXPECT_EQ(copy.StoredName(), "Belysning");
  EXPECT_EQ(copy.Index, 7);
  EXPECT_EQ(copy.Ftempi, -4);
  EXPECT_EQ(copy.Measure_ArrowProp, 0.5f);
  EXPECT_EQ(copy.Color_Back, 123456);
}

// A record of known bytes: version 201705, Index 27, the name "ab", and the fields below.
// 'a' (97) and 'b' (98) are coded ((code - 1) × 82 + 101) mod 255 + 1: 69 and 151.
const std::string kRecord = std::string(
    "\x40\xFA\x44\x48"  // 201705.0
    "\x1B\x00"          // Index 27
    "\x45\x97\x00"      // "ab"
    "\x1B\x00"          // Index again
    "\x00\x00"          // PrimEyKorr 0
    "\x01\x00"          // PrimEnergyKorr 1
    "\xFF\x00\x00\x00"  // Color_Fore 255
    "\xFF\xFF\x00\x00"  // Color_Back 65535
    "\x03\x00"          // ColorPattern 3
    "\x1F\x00"          // SelectionNr 31
    "\xFF\xFF"          // SankeyRiktning -1
    "\xEC\xFF"          // Ftempi -20
    "\x02\x00"          // DayP 2
    "\x01\x00"          // Energy 1
    "\x03\x00"          // SortType 3
    "\x00\xC0\x79\xC4"  // -999
    "\x00\xC0\x79\xC4"  // -999
    "\x00\x00\x20\x40"  // 2.5
    "\x00\x00\x80\x3F"  // 1.0
    "\x00\xC0\x79\xC4"  // -999
    "\x00\xC0\x79\xC4", // -999
    61);

// The object that kRecord describes. Energy 1, SelectionNr 31, PrimEyKorr 0 and the four -999
// measures are not set here, so the byte comparison also holds a new item to those defaults.
SelectedEnergy_Class KnownItem() {
  SelectedEnergy_Class item;
  item.Index = 27;
  item.SetName("ab");
  item.PrimEnergyKorr = 1;
  item.Color_Fore = 255;
  item.Color_Back = 65535;
  item.ColorPattern = 3;
  item.SankeyRiktning = -1;
  item.Ftempi = -20;
  item.DayP = 2;
  item.SortType = 3;
  item.Measure_InnerRadie = 2.5f;
  item.Measure_ArrowProp = 1.0f;
  return item;
}

// Compares each field the record carries; a field added to the record needs a line here too.
// StoredName is used because Name would let an item storing "UnSet" pass for one that stores the
// same text outright.
void ExpectSameItem(const SelectedEnergy_Class& a, const SelectedEnergy_Class& b) {
  EXPECT_EQ(a.StoredName(), b.StoredName());
  EXPECT_EQ(a.Index, b.Index);
  EXPECT_EQ(a.PrimEyKorr, b.PrimEyKorr);
  EXPECT_EQ(a.PrimEnergyKorr, b.PrimEnergyKorr);
  EXPECT_EQ(a.Color_Fore, b.Color_Fore);
  EXPECT_EQ(a.Color_Back, b.Color_Back);
  EXPECT_EQ(a.ColorPattern, b.ColorPattern);
  EXPECT_EQ(a.SelectionNr, b.SelectionNr);
  EXPECT_EQ(a.SankeyRiktning, b.SankeyRiktning);
  EXPECT_EQ(a.Ftempi, b.Ftempi);
  EXPECT_EQ(a.DayP, b.DayP);
  EXPECT_EQ(a.Energy, b.Energy);
  EXPECT_EQ(a.SortType, b.SortType);
  EXPECT_EQ(a.Measure_Horisont_Common, b.Measure_Horisont_Common);
  EXPECT_EQ(a.Measure_Horisont_Sep, b.Measure_Horisont_Sep);
  EXPECT_EQ(a.Measure_InnerRadie, b.Measure_InnerRadie);
  EXPECT_EQ(a.Measure_ArrowProp, b.Measure_ArrowProp);
  EXPECT_EQ(a.Measure_Text_X, b.Measure_Text_X);
  EXPECT_EQ(a.Measure_Text_Y, b.Measure_Text_Y);
}

TEST_F(SelectedEnergy, TheBinaryRecordHasItsKnownBytesAndReadsBack) {
  test::ScratchFolder folder;
  const std::string path = (folder / "item.bin").string();
  Open(path, OpenMode::Binary, 1);
  KnownItem().StoreBin(1, 201705.0f);
  Close(1);
  EXPECT_EQ(test::ReadFile(path), kRecord);

  // Reading starts from the known bytes and not from the file just written, so a mistake made
  // alike in StoreBin and LoadBin cannot cancel out.
  test::WriteFile(folder / "known.bin", kRecord);
  Open((folder / "known.bin").string(), OpenMode::Binary, 2);
  SelectedEnergy_Class read;
  read.LoadBin(2);
  Close(2);
  ExpectSameItem(read, KnownItem());

  // A stored "UnSet" stays "UnSet" in the file: the record holds the stored name.
  SelectedEnergy_Class unnamed;
  unnamed.Index = 4;
  Open((folder / "unset.bin").string(), OpenMode::Binary, 3);
  unnamed.StoreBin(3, 1.0f);
  Close(3);
  // A record takes 59 bytes plus one for each character of the name: 61 for "ab", 64 for "UnSet".
  // Writing the text for Index 4 instead would show up as another size.
  EXPECT_EQ(test::ReadFile(folder / "unset.bin").size(), 59u + 5u);
}

TEST_F(SelectedEnergy, ARecordCutShortIsAnErrorAndChangesNothing) {
  test::ScratchFolder folder;
  // With 60 of 61 bytes, only the last field is incomplete. The item must still equal a new one
  // afterwards, so LoadBin may not leave the fields it read before the error in the item.
  test::WriteFile(folder / "short.bin", kRecord.substr(0, kRecord.size() - 1));
  Open((folder / "short.bin").string(), OpenMode::Binary, 1);
  SelectedEnergy_Class item;
  EXPECT_EQ(ErrorNumberOf([&] { item.LoadBin(1); }), 62);
  Close(1);
  ExpectSameItem(item, SelectedEnergy_Class());
}

}  // namespace
}  // namespace qn7
