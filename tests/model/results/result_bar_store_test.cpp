#include <gtest/gtest.h>

#include "model/results/fysikal_class.h"
#include "model/results/report_free_texts.h"
#include "model/results/result_bar_store.h"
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
  EXPECT_EQ(res.StapelValue(Variant(Integer{4})), 0.0f);

  res.SetStoredData(3, 7, 1234.5f);
  res.SetStaplename(3, "Alt B");
  res.SetFilename(3, "/projekt/villa.qn7");
  res.SetStoredDataMem(17, 3, 4, 88.0f);
  EXPECT_EQ(CSng(res.GetStoredData(3, 7)), 1234.5f);
  EXPECT_EQ(res.GetStoredData(3, 7).Type(), VbVarType::Single);
  EXPECT_EQ(CStr(res.GetStaplename(3)), "Alt B");
  EXPECT_EQ(CStr(res.GetFilename(3)), "/projekt/villa.qn7");
  EXPECT_EQ(CSng(res.GetStoredDataMem(17, 3, 4)), 88.0f);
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
  for (Integer slot : {1, 5, 12, 13, 15}) res.SetStoredData(2, slot, 1000.0f);
  EXPECT_EQ(res.StapelValue(Variant(2.0)), 61.5f);
}

TEST_F(ResultBarStoreTest, IdTextsReadAsNumbers) {
  ResultBarStore& res = ResultBars();
  res.SetStaplename(1, "Simulering 1");
  res.SetStaplename(2, "2");
  EXPECT_EQ(res.StoredDataId_Pub(2, 1), 2.0f);
  EXPECT_EQ(ErrorNumberOf([&] { res.StoredDataId_Pub(1, 1); }), 13);
  EXPECT_EQ(ErrorNumberOf([&] { res.StoredDataId_Pub(2, 0); }), 13);  // never filled: empty
}

TEST_F(ResultBarStoreTest, IndexesOutsideTheirRangesFailAndChangeNothing) {
  ResultBarStore& res = ResultBars();
  EXPECT_EQ(ErrorNumberOf([&] { res.GetStoredData(26, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.GetStoredData(0, -1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.SetStoredData(-1, 3, 1.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.SetStaplename(26, "x"); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.StoredDataMem_Pub(51, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.SetStoredDataMem(0, 0, 7, 1.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.StoredDataId_Pub(0, 4); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.StapelValue(Variant(Integer{26})); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.SetStoredRowName(51, "x"); }), 9);
  res.SetStoredRowName(40, "Solceller");
  EXPECT_EQ(res.StoredRowName(40), "Solceller");
}

TEST_F(ResultBarStoreTest, MemoryRowFromAResultQuantity) {
  FysikalClass q;
  q.SetMaxEff(1, 11.0);
  q.SetMaxEff(2, 12.0);
  q.SetMaxEff(0, 13.0);
  q.SetEne(1, 21.0);
  q.SetEne(2, 22.0);
  q.SetEne(0, 23.0);
  ResultBarStore& res = ResultBars();
  res.SetStoredDataMem(40, 3, 0, 99.0f);
  res.set_2_rada_netto(40, 3, q);
  const Single expected[7] = {99, 11, 12, 13, 21, 22, 23};  // kind 0 is not written
  for (Integer kind = 0; kind <= 6; ++kind) EXPECT_EQ(res.StoredDataMem_Pub(40, 3, kind), expected[kind]) << kind;
  EXPECT_EQ(res.StoredDataMem_Pub(40, 2, 1), 0.0f);
  EXPECT_EQ(ErrorNumberOf([&] { res.set_2_rada(51, 3, q); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { res.set_2_rada(0, 26, q); }), 9);
}

TEST_F(ResultBarStoreTest, FreeTextsZeroToNineHundredNinetyNine) {
  ReportFreeTexts& rg = ReportFreeTextStore();
  rg.SetFreeText(0, "första");
  rg.SetFreeText(999, "sista");
  rg.SetFreeTextN(999, "Namn");
  EXPECT_EQ(rg.FreeText(0), "första");
  EXPECT_EQ(rg.FreeText(999), "sista");
  EXPECT_EQ(rg.FreeTextN(999), "Namn");
  EXPECT_EQ(rg.FreeText(1), "");
  EXPECT_EQ(ErrorNumberOf([&] { rg.FreeText(1000); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { rg.SetFreeText(-1, "x"); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { rg.FreeTextN(1000); }), 9);
}

}  // namespace
}  // namespace qn7
