/*
 * Checks the built-in place table, which DvutLocalityRows returns in one piece, from three sides:
 * limits and order that hold for every row, ten rows compared value by value, and groups of rows
 * that share values. The tests keep no state between them; each fetches the rows afresh. Row
 * numbers in comments and in the Given list count from 1, while the rows are indexed from 0.
 */
#include "model/climate/dvut_locality_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/convert.h"

namespace qn7 {
namespace {

TEST(DvutLocalityTable, RowsKeepTheStatedRangesOrderAndUniqueness) {
  const auto rows = DvutLocalityRows();
  // Later lines index fixed rows such as rows[309], so a wrong size has to end the test here.
  ASSERT_EQ(rows.size(), 310u);
  std::set<int> numbers;
  std::set<std::string> folded;
  int groupSize[10] = {};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DvutLocalityRow& r = rows[i];
    SCOPED_TRACE(std::string(r.Ort));
    EXPECT_TRUE(numbers.insert(static_cast<int>(r.Ortnr)).second) << "number taken twice";
    // Folding the case first makes two names that differ only in capitals count as the same name.
    EXPECT_TRUE(folded.insert(LCase(r.Ort)).second) << "name taken twice";
    EXPECT_GE(r.Ortnr, 102001.0f);
    EXPECT_LE(r.Ortnr, 102916.0f);
    // The hundreds of the number select the group: 102701 gives 701 / 100 = 7. The two limits
    // above keep the index within 0 to 9.
    ++groupSize[(static_cast<int>(r.Ortnr) - 102000) / 100];
    EXPECT_GE(r.Latitud, 55.38f);
    EXPECT_LE(r.Latitud, 68.44f);
    EXPECT_GE(r.Longitud, 11.19f);
    EXPECT_LE(r.Longitud, 24.13f);
    EXPECT_GE(r.Graddagar, 72760.0f);
    EXPECT_LE(r.Graddagar, 161242.0f);
    for (int n = 0; n < 12; ++n) {
      EXPECT_GE(r.Dygn[n], -34.5f) << n + 1;
      EXPECT_LE(r.Dygn[n], -6.8f) << n + 1;
      if (n > 0) {
        // The value may stay level or rise with more days, but never drop: Abisko goes from -25.6
        // at 1 day to -20.2 at 12.
        EXPECT_GE(r.Dygn[n], r.Dygn[n - 1]) << "falls at " << n + 1 << " days";
      }
    }
    // Character-code order, Älvdalen (289) standing before Älmhult (290).
    if (i > 0 && i != 289) {
      // The comparison is by unsigned bytes, so Ä and Ö, which start with 0xC3 in UTF-8, sort
      // after Z. The pair left out is rows[288] with rows[289], where v stands before m.
      EXPECT_LT(std::string(rows[i - 1].Ort), std::string(r.Ort));
    }
  }
  EXPECT_EQ(rows[288].Ort, "Älvdalen");
  EXPECT_EQ(rows[289].Ort, "Älmhult");
  // The ten sizes add up to 310, so a row moved to another group shows up in two of them.
  const int sizes[10] = {18, 38, 47, 41, 22, 33, 47, 28, 20, 16};
  for (int g = 0; g < 10; ++g) EXPECT_EQ(groupSize[g], sizes[g]) << "group " << g;
}

TEST(DvutLocalityTable, GivenRowsStandExactAndHoldTheExtremes) {
  const auto rows = DvutLocalityRows();
  struct Given {
    int row;
    const char* name;
    float nr, lat, lon, d1, d4, d12, sum;
  };
  const Given given[] = {
      {1, "Abisko", 102023, 68.36f, 18.82f, -25.6f, -23.5f, -20.2f, 157396},
      {44, "Falsterbo", 102121, 55.38f, 12.82f, -9.4f, -7.8f, -6.8f, 72760},
      {96, "Jokkmokk", 102008, 66.61f, 19.84f, -34.5f, -31.5f, -27.6f, 148278},
      {102, "Karesuando", 102016, 68.44f, 22.49f, -32.5f, -30.0f, -26.4f, 161242},
      {141, "Ludvika", 102701, 60.14f, 15.20f, -20.7f, -18.6f, -15.9f, 106606},
      {142, "Luleå", 102005, 65.59f, 22.17f, -27.5f, -25.0f, -22.4f, 133215},
      {211, "Stockholm", 102612, 59.28f, 18.04f, -15.5f, -13.7f, -11.4f, 90778},
      {250, "Trelleborg", 102101, 55.38f, 13.17f, -10.3f, -8.8f, -7.4f, 75789},
      {278, "Visby", 102330, 57.63f, 18.31f, -9.4f, -8.2f, -8.0f, 87223},
      {310, "Övertorneå", 102024, 66.38f, 23.67f, -29.2f, -26.9f, -24.2f, 133215},
  };
  for (const Given& g : given) {
    // row counts from 1, so Abisko, row 1, is rows[0].
    const DvutLocalityRow& r = rows[g.row - 1];
    SCOPED_TRACE(g.name);
    EXPECT_EQ(r.Ort, g.name);
    EXPECT_EQ(r.Source, DvutRowSource::Given);
    EXPECT_EQ(r.Ortnr, g.nr);
    EXPECT_EQ(r.Latitud, g.lat);
    EXPECT_EQ(r.Longitud, g.lon);
    // Dygn[n] holds the value for n + 1 days, hence the indexes 0, 3 and 11 for 1, 4 and 12 days.
    EXPECT_EQ(r.Dygn[0], g.d1);
    EXPECT_EQ(r.Dygn[3], g.d4);
    EXPECT_EQ(r.Dygn[11], g.d12);
    EXPECT_EQ(r.Graddagar, g.sum);
  }
  // The strict comparisons below reserve each extreme for the Given rows; another row that merely
  // equalled one would fail.
  int givenCount = 0;
  for (const DvutLocalityRow& r : rows) {
    if (r.Source == DvutRowSource::Given) {
      ++givenCount;
      continue;
    }
    SCOPED_TRACE(std::string(r.Ort));
    // Jokkmokk coldest at 1 and 12 days; Falsterbo and Visby mildest at 1 day, Falsterbo at 12;
    // Falsterbo the smallest sum, Karesuando the largest and farthest north; Falsterbo and
    // Trelleborg alone the farthest south.
    EXPECT_GT(r.Dygn[0], -34.5f);
    EXPECT_GT(r.Dygn[11], -27.6f);
    EXPECT_LT(r.Dygn[0], -9.4f);
    EXPECT_LT(r.Dygn[11], -6.8f);
    EXPECT_GT(r.Graddagar, 72760.0f);
    EXPECT_LT(r.Graddagar, 161242.0f);
    EXPECT_LT(r.Latitud, 68.44f);
    EXPECT_GT(r.Latitud, 55.38f);
  }
  EXPECT_EQ(givenCount, 10);
}

TEST(DvutLocalityTable, RowsTheTableKnowsToShareValues) {
  const auto rows = DvutLocalityRows();
  // An unknown name is reported as a failure, and the first row is returned so that the caller
  // still has a valid reference.
  auto row = [&](std::string_view name) -> const DvutLocalityRow& {
    for (const DvutLocalityRow& r : rows)
      if (r.Ort == name) return r;
    ADD_FAILURE() << name;
    return rows[0];
  };
  for (const char* name : {"Boden", "Luleå", "Piteå", "Skellefteå", "Älvsbyn", "Överkalix", "Övertorneå"})
    EXPECT_EQ(row(name).Graddagar, 133215.0f) << name;
  int shared = 0;
  // Each comparison adds 0 or 1. A total of seven means that no place outside the list above has
  // this sum.
  for (const DvutLocalityRow& r : rows) shared += r.Graddagar == 133215.0f;
  EXPECT_EQ(shared, 7);
  const DvutLocalityRow& solna = row("Solna");
  for (const char* name : {"Stockholm-Bromma", "Sundbyberg"}) {
    EXPECT_EQ(row(name).Dygn, solna.Dygn) << name;
    EXPECT_NE(row(name).Ortnr, solna.Ortnr) << name;
    // Joins both coordinates in one number, as 59.28 and 18.04 give 59298.04, so a row that
    // differs in just one of them still counts as having its own position.
    EXPECT_NE(row(name).Latitud * 1000 + row(name).Longitud, solna.Latitud * 1000 + solna.Longitud) << name;
    EXPECT_NE(row(name).Graddagar, solna.Graddagar) << name;
  }
  // The two places the standard sites lack or spell otherwise have positions all the same.
  EXPECT_EQ(row("Vaxholm").Latitud, 59.40f);
  EXPECT_NEAR(row("Lidöping").Latitud, 58.5f, 0.1f);
}

}  // namespace
}  // namespace qn7
