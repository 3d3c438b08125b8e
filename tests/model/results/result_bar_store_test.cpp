/*
 * Exercises the store of result bars by writing through its setters, or by filling it from the run
 * tables, and then reading back both the target entry and its neighbours. A bar has numbered
 * slots, a name and a file name, while the memory table is addressed by row, bar and kind.
 * StoreData draws the slots from the run summary and the memory rows from the year result, so both
 * must be filled before the call. The stores are reached through free functions instead of being
 * built in the tests, and several tests read entries they did not write as zero, so each depends
 * on starting from fresh state.
 */
#include <gtest/gtest.h>

#include "model/results/fysikal_class.h"
#include "model/results/report_free_texts.h"
#include "model/results/result_bar_store.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class ResultBarStoreTest : public test::StateTest {};

TEST_F(ResultBarStoreTest, StartsEmptyAndKeepsEachBarApart) {
  ResultBarStore& res = ResultBars();
  EXPECT_EQ(CSng(res.GetStoredData(3, 7)), 0.0f);
  EXPECT_EQ(CStr(res.GetStaplename(12)), "");
  EXPECT_EQ(CStr(res.GetFilename(0)), "");
  EXPECT_EQ(res.StoredDataMem_Pub(50, 25, 6), 0.0f);
  // StapelValue takes its bar index as a Variant; later tests also pass it as a string and as a
  // floating-point number.
  EXPECT_EQ(res.StapelValue(Variant(Integer{4})), 0.0f);

  res.SetStoredData(3, 7, 1234.5f);
  res.SetStaplename(3, "Alt B");
  res.SetFilename(3, "/projekt/villa.qn7");
  res.SetStoredDataMem(17, 3, 4, 88.0f);
  EXPECT_EQ(CSng(res.GetStoredData(3, 7)), 1234.5f);
  // The getter hands back a Variant, and a stored value must keep the type Single inside it.
  EXPECT_EQ(res.GetStoredData(3, 7).Type(), VbVarType::Single);
  EXPECT_EQ(CStr(res.GetStaplename(3)), "Alt B");
  EXPECT_EQ(CStr(res.GetFilename(3)), "/projekt/villa.qn7");
  EXPECT_EQ(CSng(res.GetStoredDataMem(17, 3, 4)), 88.0f);
  // One index is changed at a time: another bar, another slot, another bar's name, another bar in
  // the memory table. A swapped or wrongly flattened index would make one of these non-zero.
  EXPECT_EQ(CSng(res.GetStoredData(4, 7)), 0.0f);
  EXPECT_EQ(CSng(res.GetStoredData(3, 8)), 0.0f);
  EXPECT_EQ(CStr(res.GetStaplename(4)), "");
  EXPECT_EQ(res.StoredDataMem_Pub(17, 2, 4), 0.0f);
}

TEST_F(ResultBarStoreTest, StapelValueAddsSlotsSixToElevenAndFourteen) {
  ResultBarStore& res = ResultBars();
  res.SetStoredData(2, 6, 2.5f);  // a cooling factor alone makes the bar count as stored
  EXPECT_EQ(res.StapelValue(Variant("2")), 2.5f);
  // 2.5 + 7 + 8 + 9 + 10 + 11 + 14 = 61.5; slots 1..5, 12, 13 and 15 are left out.
  for (Integer slot : {7, 8, 9, 10, 11, 14}) res.SetStoredData(2, slot, static_cast<Single>(slot));
  // Each left-out slot gets 1000, so counting even one of them by mistake would lift the sum far
  // above 61.5.
  for (Integer slot : {1, 5, 12, 13, 15}) res.SetStoredData(2, slot, 1000.0f);
  EXPECT_EQ(res.StapelValue(Variant(2.0)), 61.5f);
}

// Error 9 is the Visual Basic number for a subscript out of range. The calls go one past an end:
// bars run 0 to 25, memory rows and row names 0 to 50, kinds 0 to 6, and no index may be negative.
TEST_F(ResultBarStoreTest, IndexesOutsideTheirRangesFailAndChangeNothing) {
  ResultBarStore& res = ResultBars();
  EXPECT_EQ(ErrorNumberOf([&] { res.GetStoredData(26, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.GetStoredData(0, -1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.SetStoredData(-1, 3, 1.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.SetStaplename(26, "x"); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.StoredDataMem_Pub(51, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.SetStoredDataMem(0, 0, 7, 1.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.StapelValue(Variant(Integer{26})); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.SetStoredRowName(51, "x"); }), 9);
  res.SetStoredRowName(40, "Solceller");
  EXPECT_EQ(res.StoredRowName(40), "Solceller");
}

// Kinds 1 to 3 take the maximum power and kinds 4 to 6 the energy, both in the order period 1,
// period 2, period 0. The total therefore comes last in the row although it has index 0 in the
// record.
TEST_F(ResultBarStoreTest, MemoryRowFromAResultQuantity) {
  FysikalClass q;
  q.SetMaxEff(1, 11.0);
  q.SetMaxEff(2, 12.0);
  q.SetMaxEff(0, 13.0);
  q.SetEne(1, 21.0);
  q.SetEne(2, 22.0);
  q.SetEne(0, 23.0);
  ResultBarStore& res = ResultBars();
  // The 99 is a marker in kind 0: it must still be there after the row has been written.
  res.SetStoredDataMem(40, 3, 0, 99.0f);
  res.set_2_rada_netto(40, 3, q);
  const Single expected[7] = {99, 11, 12, 13, 21, 22, 23};  // kind 0 is not written
  for (Integer kind = 0; kind <= 6; ++kind) EXPECT_EQ(res.StoredDataMem_Pub(40, 3, kind), expected[kind]) << kind;
  EXPECT_EQ(res.StoredDataMem_Pub(40, 2, 1), 0.0f);
  EXPECT_EQ(ErrorNumberOf([&] { res.set_2_rada(51, 3, q); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.set_2_rada(0, 26, q); }), 9);
}

// A run summary whose every entry tells where it came from: quantity q, column c holds 100 q + c.
void MarkRunSummary() {
  // Since c stays below 100, each entry decodes uniquely: 604 can only be quantity 6, column 4.
  // The largest value, 4005, is exact as a Single, so the tests can compare with equality.
  auto& s = runTables().Ps_RunSummary;
  for (int q = 0; q <= 40; ++q)
    for (int c = 0; c <= 5; ++c) s(q, c) = static_cast<Single>(100 * q + c);
}

// Part p of the year result gets powers p+0.1 (day), p+0.2 (night), p+0.3 (total) and energies
// 10p + 1, 10p + 2, 10p + 3, so that a row read from the wrong part shows.
void MarkYearResult(ResultPart part, int p) {
  // Only maximum power and energy are set here. A row filled from the plain power instead would
  // not show these figures.
  FysikalClass& f = YearResult().Part(part);
  f.SetMaxEff(1, p + 0.1), f.SetMaxEff(2, p + 0.2), f.SetMaxEff(0, p + 0.3);
  f.SetEne(1, 10.0 * p + 1), f.SetEne(2, 10.0 * p + 2), f.SetEne(0, 10.0 * p + 3);
}

TEST_F(ResultBarStoreTest, StoreDataTakesSlotsOneToFifteenFromTheRunSummary) {
  MarkRunSummary();
  ResultBarStore& res = ResultBars();
  // Slots 0 and 16 sit just outside the filled range and bar 4 beside the filled bar; their
  // negative markers must survive, as must the name and file name of bar 3.
  res.SetStoredData(3, 0, -1.0f);
  res.SetStoredData(3, 16, -16.0f);
  res.SetStaplename(3, "Alt C");
  res.SetFilename(3, "c.qn7");
  res.SetStoredData(4, 7, -7.0f);
  res.StoreData(3);
  // Column 2 power, 4 energy, 0 and 1 the cooling factors; quantities 1..6 and 10.
  const Single expected[26] = {-1,  102, 202, 302, 402, 502, 100, 104, 204, 304, 404, 504, 101, 602, 604, 1004,
                               -16, 0,   0,   0,   0,   0,   0,   0,   0,   0};
  // Slots 1 to 5 are the powers of quantities 1 to 5 and slots 7 to 11 their energies, for example
  // slot 9 = 304. Slots 6 and 12 are 100 and 101, both from quantity 1. Slots 13 and 14 are
  // quantity 6, and slot 15 is 1004, quantity 10. The total from StapelValue thus covers slot 6
  // and the energies of quantities 1 to 6.
  for (Integer slot = 0; slot <= 25; ++slot) EXPECT_EQ(CSng(res.GetStoredData(3, slot)), expected[slot]) << slot;
  EXPECT_EQ(CStr(res.GetStaplename(3)), "Alt C");
  EXPECT_EQ(CStr(res.GetFilename(3)), "c.qn7");
  EXPECT_EQ(CSng(res.GetStoredData(4, 7)), -7.0f);
  EXPECT_EQ(CSng(res.GetStoredData(2, 7)), 0.0f);
  EXPECT_EQ(ErrorNumberOf([&] { res.StoreData(26); }), 9);
  // The failed call must not have been redirected to the last bar.
  EXPECT_EQ(CSng(res.GetStoredData(25, 1)), 0.0f);
}

TEST_F(ResultBarStoreTest, StoreDataFillsTheListedMemoryRowsWithTheirCaptions) {
  struct Row {
    Integer row;
    ResultPart part;
  };
  // The row number is the fixed link between the memory table and a year-result part; a changed
  // row would put figures under another caption. Rows missing here, such as 18, are not touched by
  // StoreData.
  const Row rows[] = {{0, ResultPart::HeatRad},         {1, ResultPart::HeatBatt},       {2, ResultPart::HotWater},
                      {3, ResultPart::TotalHeat},       {4, ResultPart::HeatHX},         {5, ResultPart::CoolMachWaterEl},
                      {6, ResultPart::CoolMachEl},      {7, ResultPart::LightPart},      {8, ResultPart::AuxPart},
                      {9, ResultPart::FanPart},         {10, ResultPart::ExtraEl},       {11, ResultPart::ElTotal},
                      {12, ResultPart::CoolMachWater},  {13, ResultPart::CoolBatt},      {14, ResultPart::CoolTotal},
                      {15, ResultPart::CoolHX},         {16, ResultPart::BuildingCool},  {17, ResultPart::BuildingHeat},
                      {36, ResultPart::PersonPart},     {37, ResultPart::SolarPart},     {40, ResultPart::SolCellPart}};
  for (const Row& r : rows) MarkYearResult(r.part, r.row + 1);
  Language& lang = popt().Language();
  lang.SetStrings(2892, "Radiatorer");
  lang.SetStrings(2872, "Totalt");
  lang.SetStrings(1500, "Kylbehov");
  ResultBarStore& res = ResultBars();
  // Row 18 is unlisted, so both its value and its caption must outlast the call.
  res.SetStoredDataMem(18, 3, 6, -18.0f);
  res.SetStoredRowName(18, "kvar");
  res.StoreData(3);
  for (const Row& r : rows) {
    const int p = r.row + 1;
    SCOPED_TRACE(r.row);
    EXPECT_EQ(res.StoredDataMem_Pub(r.row, 3, 0), 0.0f);
    // p + 0.1 has no exact binary form, so the expected value is narrowed to Single before the
    // comparison for equality.
    EXPECT_EQ(res.StoredDataMem_Pub(r.row, 3, 1), static_cast<Single>(p + 0.1));
    EXPECT_EQ(res.StoredDataMem_Pub(r.row, 3, 2), static_cast<Single>(p + 0.2));
    EXPECT_EQ(res.StoredDataMem_Pub(r.row, 3, 3), static_cast<Single>(p + 0.3));
    EXPECT_EQ(res.StoredDataMem_Pub(r.row, 3, 4), static_cast<Single>(10 * p + 1));
    EXPECT_EQ(res.StoredDataMem_Pub(r.row, 3, 5), static_cast<Single>(10 * p + 2));
    EXPECT_EQ(res.StoredDataMem_Pub(r.row, 3, 6), static_cast<Single>(10 * p + 3));
    EXPECT_EQ(res.StoredDataMem_Pub(r.row, 2, 6), 0.0f);
  }
  EXPECT_EQ(res.StoredDataMem_Pub(18, 3, 6), -18.0f);
  EXPECT_EQ(res.StoredRowName(18), "kvar");
  EXPECT_EQ(res.StoredRowName(0), "Radiatorer");
  // Several rows share one caption, so a caption does not identify a row; only the row number
  // does.
  for (Integer row : {3, 11, 14}) EXPECT_EQ(res.StoredRowName(row), "Totalt") << row;
  for (Integer row : {16, 36}) EXPECT_EQ(res.StoredRowName(row), "Kylbehov") << row;
  EXPECT_EQ(res.StoredRowName(40), "Solceller");
}

TEST_F(ResultBarStoreTest, CopyBarTakesEverySlotAndRowAndLeavesTheNames) {
  ResultBarStore& res = ResultBars();
  // Adding 1 keeps the entry at index 0 non-zero, so that a copy loop starting at 1 would be
  // noticed.
  for (Integer slot = 0; slot <= 25; ++slot) res.SetStoredData(2, slot, static_cast<Single>(slot + 1));
  for (Integer row = 0; row <= 50; ++row) res.SetStoredDataMem(row, 2, 6, static_cast<Single>(row + 1));
  res.SetStoredDataMem(40, 4, 3, 99.0f);  // the target's own run must not survive in any row
  res.SetStoredData(4, 20, 99.0f);
  res.SetStaplename(2, "Källa");
  res.SetStaplename(4, "Mål");
  res.CopyBar(2, 4);
  for (Integer slot = 0; slot <= 25; ++slot) EXPECT_EQ(CSng(res.GetStoredData(4, slot)), slot + 1.0f) << slot;
  for (Integer row = 0; row <= 50; ++row) EXPECT_EQ(res.StoredDataMem_Pub(row, 4, 6), row + 1.0f) << row;
  // The source holds 0 here, so the copy must overwrite with zeros too and not just carry over the
  // filled entries.
  EXPECT_EQ(res.StoredDataMem_Pub(40, 4, 3), 0.0f);
  EXPECT_EQ(CSng(res.GetStoredData(2, 7)), 8.0f);
  EXPECT_EQ(CStr(res.GetStaplename(4)), "Mål");
  EXPECT_EQ(CStr(res.GetStaplename(2)), "Källa");
  // A bad target and a bad source each fail.
  EXPECT_EQ(ErrorNumberOf([&] { res.CopyBar(2, 26); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.CopyBar(-1, 4); }), 9);
}

TEST_F(ResultBarStoreTest, FreeTextsZeroToNineHundredNinetyNine) {
  ReportFreeTexts& rg = ReportFreeTextStore();
  rg.SetFreeText(0, "första");
  rg.SetFreeText(999, "sista");
  // The same index is used in both lists, which shows that FreeText and FreeTextN do not share
  // their storage.
  rg.SetFreeTextN(999, "Namn");
  EXPECT_EQ(rg.FreeText(0), "första");
  EXPECT_EQ(rg.FreeText(999), "sista");
  EXPECT_EQ(rg.FreeTextN(999), "Namn");
  EXPECT_EQ(rg.FreeText(1), "");
  EXPECT_EQ(ErrorNumberOf([&] { rg.FreeText(1000); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { rg.SetFreeText(-1, "x"); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { rg.FreeTextN(1000); }), 9);
}

// A new project's default bar name shows in the language in use and is stored as it was,
// whichever language showed it; a name the user gave is shown and stored as typed.
TEST_F(ResultBarStoreTest, ADefaultBarNameShowsInTheLanguageAndStoresUnchanged) {
  // One row is a round trip: stored is shown in the language, the user leaves or edits it as
  // typed, and storedAfter is what goes back into the store.
  struct Case {
    const char* language;
    const char* stored;
    const char* shown;
    const char* typed;
    const char* storedAfter;
  };
  const Case cases[] = {
      {"svenska", "Simulering 3", "Simulering 3", "Simulering 3", "Simulering 3"},
      {"english", "Simulering 3", "Simulation 3", "Simulation 3", "Simulering 3"},
      {"english", "Simulering 12", "Simulation 12", "Simulation 12b", "Simulation 12b"},
      // not a default name: a number must follow
      {"english", "Simulering ny", "Simulering ny", "Simulering ny", "Simulering ny"},
      {"english", "Mitt hus", "Mitt hus", "Ditt hus", "Ditt hus"},
      {"svenska", "Simulering 2", "Simulering 2", "Simulation 2", "Simulation 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.stored + " / " + c.typed);
    // The language must be set before the two calls, which get no language argument and take it
    // from the settings.
    popt().Language().LanguageName = c.language;
    EXPECT_EQ(ShownBarName(c.stored), c.shown);
    // The old stored name goes along so that an untouched text can be recognised. In English
    // "Simulation 3" is what "Simulering 3" showed, so "Simulering 3" is kept; "Simulation 12b"
    // differs from what was shown and is stored as typed.
    EXPECT_EQ(StoredBarName(c.typed, c.stored), c.storedAfter);
  }
}

}  // namespace
}  // namespace qn7
