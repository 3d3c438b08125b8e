// The measures analysis object: measure slots, the measures' link to the analysis that holds
// them, and the list operations' bounds.
#include <gtest/gtest.h>

#include "model/economy/total_analys_class.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

TEST(AnalysisObject, ReadingAnEmptySlotMakesAMeasureOfThisAnalysisAndRaisesTheCount) {
  TotalAnalysClass a;
  for (int m = 1; m <= 5; ++m) a.Åtgärd(m).Namn = "m" + std::to_string(m);
  EXPECT_EQ(a.AntalÅtgärder, 5);
  TotalAnalysÅtgärdClass& seventh = a.Åtgärd(7);
  EXPECT_EQ(a.AntalÅtgärder, 7);
  EXPECT_EQ(seventh.Parent, &a);
  EXPECT_EQ(seventh.nr, 7);
  EXPECT_FALSE(a.HasÅtgärd(6));
  // A filled slot is the same object and changes nothing.
  EXPECT_EQ(&a.Åtgärd(3), &a.Åtgärd(3));
  EXPECT_EQ(a.AntalÅtgärder, 7);
  // A lower slot leaves the count.
  a.Åtgärd(6);
  EXPECT_EQ(a.AntalÅtgärder, 7);
}

TEST(AnalysisObject, EveryMeasureBelongsToTheAnalysisThatHoldsIt) {
  TotalAnalysClass source;
  source.Åtgärd(1).Namn = "Tak";
  source.Åtgärd(2).Namn = "Fönster";
  // A project copy copies its analysis whole.
  TotalAnalysClass copied = source;
  EXPECT_EQ(copied.Åtgärd(1).Parent, &copied);
  EXPECT_EQ(copied.Åtgärd(2).Namn, "Fönster");
  EXPECT_EQ(source.Åtgärd(1).Parent, &source);
  // CopyOf, whose measure copies take the source's link.
  TotalAnalysClass working;
  working.CopyOf(source);
  EXPECT_EQ(working.Åtgärd(2).Parent, &working);
  working.Deldata(1);
  EXPECT_EQ(working.Åtgärd(1).Namn, "Fönster");
  EXPECT_EQ(working.Åtgärd(1).Parent, &working);
  working.Clone(1);
  EXPECT_EQ(working.Åtgärd(2).Parent, &working);
  // Moved, it still holds its own.
  TotalAnalysClass moved = std::move(working);
  EXPECT_EQ(moved.Åtgärd(1).Parent, &moved);
}

TEST(AnalysisObject, TheListStopsAtTheMeasuresTheRecordHolds) {
  // The record refuses more than 254 measures, so a list of 254 takes no clone.
  struct Case {
    Integer count;
    bool clones;
  };
  for (const Case& c : {Case{253, true}, Case{254, false}, Case{255, false}}) {
    SCOPED_TRACE(c.count);
    TotalAnalysClass a;
    a.AntalÅtgärder = c.count;
    a.Åtgärd(1).Namn = "först";
    const int error = test::ErrorNumberOf([&] { a.Clone(1); });
    EXPECT_EQ(error, c.clones ? 0 : 9);
    EXPECT_EQ(a.AntalÅtgärder, c.clones ? c.count + 1 : c.count);
  }
  TotalAnalysClass source;
  source.AntalÅtgärder = 255;
  TotalAnalysClass copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.AntalÅtgärder, 254);
}

}  // namespace
}  // namespace qn7
