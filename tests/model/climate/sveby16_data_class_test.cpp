/*
 * Checks a table of climate sites: the rows it is built with, the lookups from a site to its
 * reference station and to its test-year file, and the radiation correction worked out from those
 * two files. Tests lay out files in a scratch folder first and then build the table, because the
 * constructor already looks for test years and reports the sites that have none. Site numbers
 * start at 1, while negative indexes address the reference stations. Which missing sites have been
 * reported is remembered across tables, so the fixture resets that memory around each test. The
 * correction tests write small hourly files whose yearly totals can be summed by hand.
 */
#include "model/climate/sveby16_data_class.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_site_rows.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ScratchFolder;
using test::WriteFile;

// A table over a scratch program folder; its data-set folders are made on demand. Missing test
// years are reported to the scripted message boxes.
class StandardSiteTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // What has been reported outlives a table, as later tables stay silent about the same sites.
    // Without a reset here, the number of message boxes a test sees would depend on the tests run
    // before it.
    ResetStandardSiteReports();
    ResetClimateFileReports();
  }
  void TearDown() override {
    ResetStandardSiteReports();
    ResetClimateFileReports();
    StateTest::TearDown();
  }
  std::filesystem::path DataSet(const char* folder) {
    const std::filesystem::path p = root_.path() / "Climate" / folder;
    // Succeeds when the folder already exists, so one test can put many files in the same data
    // set.
    std::filesystem::create_directories(p);
    return p;
  }
  // The one-letter default body is enough where only file names are matched. Tests that call
  // CalcCorr for a result pass real hourly lines instead.
  void Touch(const char* folder, const std::string& name, const std::string& body = "x") {
    WriteFile(DataSet(folder) / name, body);
  }
  // Each call builds a separate table over the same folder, so a test can compare a first table
  // with later ones. Files it should find must be there before the call.
  std::unique_ptr<SVEBY16_DataClass> Table() { return std::make_unique<SVEBY16_DataClass>(root_.path().string()); }

  ScratchFolder root_;
  ScriptedMessageBoxes boxes_;
};

// ---- The built-in table ---------------------------------------------------------------------

using StandardSitesTable = StandardSiteTest;

TEST_F(StandardSitesTable, HoldsTheSitesInRowOrderWithoutTheDroppedRows) {
  auto d = Table();
  EXPECT_EQ(d->NrOfSite, 310);
  EXPECT_EQ(d->NrOfRef, 11);
  EXPECT_EQ(d->Generation, 0);
  EXPECT_EQ(d->SiteName(1, 0), "Abisko");
  EXPECT_EQ(d->SiteName(211, 0), "Stockholm");
  EXPECT_EQ(d->SiteName(310, 0), "Övertorneå");
  // 311 is past the last site but still inside the spare rows, so the text is empty and nothing
  // fails. An index fails only outside the rows themselves, as with 316 or -16.
  EXPECT_EQ(d->SiteName(311, 0), "");
  EXPECT_EQ(d->SiteName(0, 0), "");
  // A set drops repeated names, so 310 sites of which two share a name leave 309 entries.
  std::set<std::string> names;
  for (int i = 1; i <= d->NrOfSite; ++i) names.insert(d->SiteName(i, 0));
  EXPECT_EQ(names.count("Boo"), 0u);
  EXPECT_EQ(names.count("Älvkarleby"), 0u);
  EXPECT_EQ(names.size(), 309u);  // the two Österåker

  EXPECT_FLOAT_EQ(d->Latitude(305), 59.467f);
  EXPECT_FLOAT_EQ(d->Longitud(306), 18.338f);
  EXPECT_FLOAT_EQ(d->Latitude(1), 68.356f);
  EXPECT_FLOAT_EQ(d->Longitud(310), 23.667f);
  EXPECT_EQ(d->Lan(63), "Västra Götalands län");
  EXPECT_EQ(d->BBR(63), 4.0f);
  EXPECT_FLOAT_EQ(d->PrimEnergyFaktor(63), 0.9f);
  EXPECT_EQ(d->Lan(1), "Norrbottens län");
  // 999 marks a site without a factor of its own. Such a site points through
  // NearPrimEnergyFaktorOrt to another site that has one.
  EXPECT_EQ(d->PrimEnergyFaktor(1), 999.0f);
  EXPECT_FLOAT_EQ(d->PrimEnergyFaktor(2), 1.0f);
  EXPECT_FLOAT_EQ(d->PrimEnergyFaktor(310), 1.6f);
}

TEST_F(StandardSitesTable, ZonesCountiesAndFactorsCoverTheirRanges) {
  auto d = Table();
  std::map<int, int> zones;
  std::set<std::string> counties;
  std::set<int> factors;
  int notGiven = 0;
  for (int i = 1; i <= d->NrOfSite; ++i) {
    ++zones[static_cast<int>(d->BBR(i))];
    counties.insert(d->Lan(i));
    const float f = d->PrimEnergyFaktor(i);
    if (f == 999.0f) {
      ++notGiven;
      const int near = static_cast<int>(d->NearPrimEnergyFaktorOrt(i));
      // An ASSERT, because the next line uses the value as a site number; a 0 here would mean that
      // no substitute site was chosen.
      ASSERT_GE(near, 1) << i;
      // The substitute must have a real factor itself, so one step is enough and no chain of
      // substitutes has to be followed.
      EXPECT_LT(d->PrimEnergyFaktor(near), 999.0f) << i;
    } else {
      // Factors are compared as whole tenths. Adding 0.5 before the cast rounds to the nearest, so
      // a product just below 9 still becomes 9 and not 8.
      factors.insert(static_cast<int>(f * 10.0f + 0.5f));
      EXPECT_EQ(d->NearPrimEnergyFaktorOrt(i), 0.0f) << i;
    }
    EXPECT_GT(d->Latitude(i), 55.0f) << i;
    EXPECT_LT(d->Latitude(i), 69.1f) << i;
    EXPECT_GT(d->Longitud(i), 11.0f) << i;
    EXPECT_LT(d->Longitud(i), 24.2f) << i;
  }
  // The four counts add up to 310 (46 + 54 + 148 + 62), so no site falls outside zones 1 to 4.
  EXPECT_EQ(zones, (std::map<int, int>{{1, 46}, {2, 54}, {3, 148}, {4, 62}}));
  EXPECT_EQ(counties.size(), 21u);
  EXPECT_EQ(notGiven, 30);
  EXPECT_EQ(factors, (std::set<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(StandardSitesTable, SiteNamesCarryTheLabelOfTheDataSet) {
  auto d = Table();
  EXPECT_EQ(d->SiteName(5, 0), "Alvesta");
  EXPECT_EQ(d->SiteName(5, 1), "Alvesta SVEBY TESTÅR 2015");
  EXPECT_EQ(d->SiteName(5, 2), "Alvesta SVEBY TESTÅR 2016");
  EXPECT_EQ(d->SiteName(5, 3), "Alvesta SVEBY 2018");
  EXPECT_EQ(d->SiteName(5, 4), "Alvesta SVEBY 2019");
  EXPECT_EQ(d->SiteName(5, 6), "Alvesta SVEBY 2021");
  // A data set number out of range gives an error text here and does not raise an error, unlike
  // FileName, which fails for -1 and 11.
  EXPECT_EQ(d->SiteName(5, 7), "ERROR in sweby 16 climate name!");
  EXPECT_EQ(d->SiteName(5, -2), "ERROR in sweby 16 climate name!");
  // -1 is the exception among the negative numbers: it gives an empty name, not the error text. It
  // is also the value Generation takes for a special site.
  EXPECT_EQ(d->SiteName(5, -1), "");
  EXPECT_EQ(d->SiteName(6, 0), "Aneby");
}

TEST_F(StandardSitesTable, FoldsNamesForFileNames) {
  // Besides folding letters and dropping blanks, the cases fix the handling of brackets: "Ort
  // (Norr)" loses its blank, turns "(" into "_" and ends before ")". A second bracket pair is cut
  // off, and a bracket that opens the name stays as it is.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Växjö", "Vaxjo"},
      {"Films Kyrkby", "FilmsKyrkby"},
      {"Sälen-Högfjällshotell", "Salen-Hogfjallshotell"},
      {"ÅÄÖ åäö", "AAOaao"},
      {"Ort (Norr)", "Ort_Norr"},
      {"Ort(a)(b)", "Ort_a"},
      {"(Ort) x", "(Ort)x"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign(in), out) << in;
  EXPECT_EQ(Sveby16TestYearFileName("Stockholm-Bromma"), "Stockholm-Bromma Sveby16.csv");
}

TEST_F(StandardSitesTable, FactorSitesArePickedInTheCountyFirst) {
  auto d = Table();
  EXPECT_EQ(d->NearPrimEnergyFaktorOrt(1), 111.0f);    // Abisko -> Kiruna
  EXPECT_EQ(d->NearPrimEnergyFaktorOrt(42), 126.0f);   // Falkenberg -> Laholm, not Båstad of Skåne
  EXPECT_EQ(d->NearPrimEnergyFaktorOrt(231), 296.0f);  // Särna -> Älvdalen
  EXPECT_EQ(d->NearPrimEnergyFaktorOrt(96), 61.0f);    // Jokkmokk -> Gällivare
  // Båstad is nearer to Falkenberg than Laholm is, by the same measure.
  auto dist = [&](int a, int b) {
    // The squared sum is left without a root, since only the order of two distances matters here.
    // This is another measure than that of GetDistance, which adds the plain degree differences.
    const double x = d->Latitude(a) - d->Latitude(b);
    const double y = d->Longitud(a) - d->Longitud(b);
    return x * x + y * y;
  };
  EXPECT_LT(dist(42, 27), dist(42, 126));
}

TEST_F(StandardSitesTable, EverySiteGetsItsNearestReferenceStation) {
  auto d = Table();
  // The stations are numbered from -1 downwards in the order of their site numbers, so each has
  // two indexes, for example -7 and 211 for Stockholm. Both must give the same data.
  const std::vector<std::pair<int, int>> refs = {{-1, 38},  {-2, 63},  {-3, 96},   {-4, 107},  {-5, 147}, {-6, 154},
                                                 {-7, 211}, {-8, 220}, {-9, 261}, {-10, 285}, {-11, 304}};
  for (const auto& [index, site] : refs) {
    EXPECT_EQ(d->SiteName(index, 0), d->SiteName(site, 0));
    EXPECT_EQ(d->Latitude(index), d->Latitude(site));
    EXPECT_EQ(d->RefFlag(site), 1);
    EXPECT_EQ(d->QN7_Name(site), d->QN7_Name(index));  // a station is nearest to itself
  }
  EXPECT_EQ(d->SiteName(-12, 0), "");
  EXPECT_EQ(d->QN7_Name(1), "57403 Jokkmokk.clm");
  // The number is the one that leads the file name: "57403 Jokkmokk.clm" gives 57403. A name
  // without a leading number gives 0 and a report.
  EXPECT_EQ(d->QN7_NR(1), 57403);
  EXPECT_EQ(d->SVEBY_Name(1), "Jokkmokk 81-10 SvebySMHI.csv");
  EXPECT_EQ(d->QN7_NR(147), 57401);
  EXPECT_EQ(d->QN7_Name(38), "57404 Eskilstuna.clm");
  EXPECT_EQ(d->QN7_Name(107), "57402 karlstad.clm");
  for (int i = 1; i <= d->NrOfSite; ++i) {
    // The range holds 11 numbers, as many as there are reference stations.
    EXPECT_GE(d->QN7_NR(i), 57401) << i;
    EXPECT_LE(d->QN7_NR(i), 57411) << i;
    EXPECT_FALSE(d->SVEBY_Name(i).empty()) << i;
  }
}

TEST_F(StandardSitesTable, DistancesAddTheDegreeDifferences) {
  auto d = Table();
  // Site 0 is no site, and it gets a huge distance instead of an error, so it can't win a search
  // for the nearest.
  EXPECT_EQ(d->GetDistance(0, 1), 1E+25f);
  // Abisko 68.356 N 18.821 E to Jokkmokk 66.606 N 19.843 E: 1.750 + 1.022.
  EXPECT_NEAR(d->GetDistance(1, 3), 2.772f, 1e-4f);
  // Borlänge 60.486 N 15.437 E from 60 N 15 E: 0.486 + 0.437.
  EXPECT_NEAR(d->GetDistanceFromLatAndLong(60.0f, 15.0f, 20), 0.923f, 1e-4f);
  EXPECT_EQ(d->SelSiteFromLatAndLong(59.404f, 18.338f), 306);
  EXPECT_EQ(d->SelSiteFromLatAndLong(59.467f, 18.317f), 305);
  EXPECT_EQ(d->SelSiteFromLatAndLong(55.6f, 13.0f), 147);  // Malmö

  // Two added sites exactly as far from the point: the lower number wins.
  d->SetData(1, "Väst", 40.0f, 0.0f, "", 3, 1.0f, 0, "unset", "unset");
  d->SetData(1, "Öst", 40.0f, 2.0f, "", 3, 1.0f, 0, "unset", "unset");
  EXPECT_EQ(d->SelSiteFromLatAndLong(40.0f, 1.0f), 311);
}

TEST_F(StandardSitesTable, IndexesOutsideTheTablesFail) {
  auto d = Table();
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"Latitude 316", [&] { d->Latitude(316); }},
      {"Lan -16", [&] { d->Lan(-16); }},
      {"FileName generation 11", [&] { d->FileName(1, 11); }},
      {"FileName generation -1", [&] { d->FileName(1, -1); }},
      {"Fileplace 11", [&] { d->Fileplace(11); }},
      {"RadCorrection 0", [&] { d->RadCorrection(0); }},
      {"RadCorrection 3", [&] { d->RadCorrection(3); }},
      {"GetDistance reference 16", [&] { d->GetDistance(1, 16); }},
  };
  for (const auto& [what, call] : calls) {
    try {
      call();
      // ADD_FAILURE records the miss without throwing, so the remaining calls are still tried.
      ADD_FAILURE() << what << " did not fail";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9) << what;
    }
  }
  // Rows fill up to site 315, then fail.
  for (int i = 311; i <= 315; ++i) d->SetData(1, "Ny", 60.0f, 15.0f, "", 3, 1.0f, 0, "unset", "unset");
  EXPECT_EQ(d->NrOfSite, 315);
  // With a first argument of 0 the row takes no site number, so the call passes even though the
  // five spare rows are used up.
  d->SetData(0, "Ingen", 60.0f, 15.0f, "", 3, 1.0f, 0, "unset", "unset");  // not a site: no failure
  try {
    d->SetData(1, "För mycket", 60.0f, 15.0f, "", 3, 1.0f, 0, "unset", "unset");
    ADD_FAILURE() << "a 316th site was added";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
  // The refused row must not have been counted. If it had been, loops up to NrOfSite would reach
  // 316, an index the accessors fail on.
  EXPECT_EQ(d->NrOfSite, 315);
}

TEST_F(StandardSitesTable, AReferenceRowWithoutAFileNumberIsReportedAndKept) {
  auto d = Table();
  // Building the table has already shown a box about missing test years, as the folder is empty.
  // Clearing it leaves only the prompt from SetData to be counted.
  boxes_.Clear();
  d->SetData(1, "Provort", 60.0f, 15.0f, "Dalarnas län", 2, 1.1f, 1, "Provort.csv", "Provort.clm");
  EXPECT_EQ(d->NrOfSite, 311);
  EXPECT_EQ(d->QN7_NR(311), 0);
  EXPECT_EQ(d->QN7_Name(311), "Provort.clm");
  EXPECT_EQ(d->RefFlag(311), 1);
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], " Not correct filenr for file Provort.clm");
}

// A copy shares the table's texts until it adds a row: the row is the copy's alone, and a copy
// of the copy made before it holds none of it either.
TEST_F(StandardSitesTable, ARowAddedToACopyStaysTheCopys) {
  auto d = Table();
  SVEBY16_DataClass copy(*d);
  // Taken before the row is added, this copy shares its texts with the one about to change. It
  // would show the new row if SetData wrote into shared storage.
  const SVEBY16_DataClass before(copy);
  // The leading 7 gives the reference row a file number, so no message box comes up in this test.
  copy.SetData(1, "Provort", 60.0f, 15.0f, "Dalarnas län", 2, 1.1f, 1, "Provort.csv", "7 Provort.clm");
  EXPECT_EQ(copy.SiteName(311, 0), "Provort");
  EXPECT_EQ(copy.Lan(311), "Dalarnas län");
  EXPECT_EQ(copy.SVEBY_Name(311), "Provort.csv");
  const SVEBY16_DataClass* original = d.get();
  for (const SVEBY16_DataClass* other : {original, &before}) {
    EXPECT_EQ(other->NrOfSite, 310);
    EXPECT_EQ(other->SiteName(311, 0), "");
    EXPECT_EQ(other->Lan(311), "");
    EXPECT_EQ(other->SVEBY_Name(311), "");
    EXPECT_EQ(other->QN7_Name(311), "");
    // Text from the built-in rows must survive in the tables left alone, not only the absence of
    // the new row.
    EXPECT_EQ(other->SiteName(211, 0), "Stockholm");
  }
  EXPECT_EQ(copy.SiteName(211, 0), "Stockholm");
}

// ---- Test-year files ------------------------------------------------------------------------

using StandardSitesFiles = StandardSiteTest;

TEST_F(StandardSitesFiles, FindsEachSitesOwnFileAndSkipsTheReferenceFileOnce) {
  Touch("Sveby16", "Stockholm 81-10 SvebySMHI.csv");
  Touch("Sveby16", "Stockholm Sveby16.csv");
  Touch("Sveby16", "Stockholm-Bromma Sveby16.csv");
  Touch("Sveby16", "Ed Sveby16.csv");
  Touch("Sveby16", "Edsbyn Sveby16.csv");
  Touch("Sveby16", "Vaxjo Sveby16.csv");
  Touch("Sveby16", "Växjö 81-10 SvebySMHI.csv");
  Touch("Sveby16", "Mora 81-10 SvebySMHI.csv");
  Touch("Sveby16", "Mora 81-10 andra.csv");  // first in the folder, so skipped
  Touch("Sveby16", "Kalix.txt");
  Touch("Sveby16", "Umea 81-10 SvebySMHI.csv");  // the only match: no test year
  Touch("Sveby15", "STOCKHOLM_2015.CSV");
  Touch("Sveby19", "FilmsKyrkby 2019.csv");

  auto d = Table();
  // The first match in the folder is the 81-10 reference file, which is passed over in favour of
  // the next. "Stockholm-Bromma" must not be taken for Stockholm, nor "Edsbyn" for Ed.
  EXPECT_EQ(d->FileName(211, 0), "Stockholm Sveby16.csv");
  EXPECT_EQ(d->FileName(212, 0), "Stockholm-Bromma Sveby16.csv");
  EXPECT_EQ(d->FileName(33, 0), "Ed Sveby16.csv");
  EXPECT_EQ(d->FileName(34, 0), "Edsbyn Sveby16.csv");
  EXPECT_EQ(d->FileName(285, 0), "Vaxjo Sveby16.csv");
  EXPECT_EQ(d->FileName(154, 0), "Mora 81-10 SvebySMHI.csv");  // the next one, without a second check
  EXPECT_EQ(d->FileName(100, 0), "");  // Kalix has no ".csv"
  EXPECT_EQ(d->FileName(261, 0), "");
  // Neither the case of the name nor that of the ending matters in the match, and the name is
  // returned as it is spelled on disk.
  EXPECT_EQ(d->FileName(211, 1), "STOCKHOLM_2015.CSV");
  EXPECT_EQ(d->FileName(211, 2), "");
  EXPECT_EQ(d->FileName(47, 4), "FilmsKyrkby 2019.csv");
  // Data set 5 has no folder until one is given to Fileplace, so no file can be found for it.
  EXPECT_EQ(d->FileName(47, 5), "");
  EXPECT_TRUE(d->HasTestYear(211, 0));
  EXPECT_FALSE(d->HasTestYear(261, 0));

  const std::string base = root_.path().string();
  // The data set number does not follow the years: 0 is the Sveby16 folder, while 1 is Sveby15.
  // Reordering them would send lookups to the wrong folder.
  EXPECT_EQ(d->Fileplace(0), base + "/Climate/Sveby16/");
  EXPECT_EQ(d->Fileplace(2), base + "/Climate/Sveby162/");
  EXPECT_EQ(d->Fileplace(4), base + "/Climate/Sveby19/");
  EXPECT_EQ(d->Fileplace(5), "");
  d->Fileplace(5, "/x/");
  EXPECT_EQ(d->Fileplace(5), "/x/");
}

TEST_F(StandardSitesFiles, MissingTestYearsAreReportedOnceAndTheProgramGoesOn) {
  Touch("Sveby16", "Abisko Sveby16.csv");
  auto first = Table();  // no exception and no end: every site is still in the table
  EXPECT_EQ(first->NrOfSite, 310);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  const std::string text = boxes_.Prompts()[0];
  EXPECT_EQ(text.find("Site Abisko"), std::string::npos);
  // The report gives folded names ("Adelso" for Adelsö), the same spelling its missing file would
  // have.
  EXPECT_NE(text.find("Site Adelso do not have any file!\r\nSite Ale do not have any file!"), std::string::npos);
  // 309 sites without a file; Habo and Håbo, and the two Österåker, share a folded name.
  EXPECT_NE(text.find("\r\n... (307)"), std::string::npos) << text;

  // Every later table (each project climate builds one) stays silent about the same sites.
  auto second = Table();
  auto third = Table();
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);

  // A site missing its test year loads nothing in a run and is not reported again.
  third->Generation = 0;
  EXPECT_FALSE(third->CalcCorr(2));
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  // The failed call did not even create the hourly year, so a table that has loaded nothing stays
  // as it was built.
  EXPECT_EQ(third->R, nullptr);
  EXPECT_EQ(third->RadCorrection(1), 1.0f);

  // After a reset (a new program run) the sites are reported again, once.
  ResetStandardSiteReports();
  auto fourth = Table();
  EXPECT_EQ(boxes_.MsgBoxCount(), 2u);
}

TEST_F(StandardSitesFiles, BuildingATableLeavesADirectorySearchUnderWay) {
  Touch("Sveby16", "Abisko Sveby16.csv");
  for (const char* name : {"a.clm", "b.clm", "c.clm"}) WriteFile(root_.path() / name, "x");
  EXPECT_EQ(Dir((root_.path() / "*.clm").string()), "a.clm");
  auto d = Table();
  EXPECT_EQ(d->FileName(1, 0), "Abisko Sveby16.csv");
  // Dir without an argument goes on with the search last started. If the constructor's own file
  // search replaced it, this call would no longer return the next .clm file.
  EXPECT_EQ(Dir(), "b.clm");
  EXPECT_EQ(Dir(), "c.clm");
}

TEST_F(StandardSitesFiles, PlacesWhoseNamesFoldAlikeFindTheirOwnTestYears) {
  EXPECT_TRUE(SharesFoldedName("Håbo"));
  EXPECT_TRUE(SharesFoldedName("Habo"));
  // Sharing means that two different names fold to one. Two rows with an identical name don't
  // count, so they keep the folded file name and use one file together.
  EXPECT_FALSE(SharesFoldedName("Österåker"));  // the same place twice
  EXPECT_FALSE(SharesFoldedName("Växjö"));
  EXPECT_EQ(Sveby16TestYearFileName("Håbo"), "Håbo Sveby16.csv");
  EXPECT_EQ(Sveby16TestYearFileName("Habo"), "Habo Sveby16.csv");
  EXPECT_EQ(Sveby16TestYearFileName("Österåker"), "Osteraker Sveby16.csv");

  Touch("Sveby16", "Habo Sveby16.csv");
  Touch("Sveby15", "Habo 2015.csv");
  Touch("Sveby16", "Håbo Sveby16.csv");
  auto d = Table();
  ASSERT_EQ(d->SiteName(65, 0), "Habo");
  ASSERT_EQ(d->SiteName(87, 0), "Håbo");
  EXPECT_EQ(d->FileName(65, 0), "Habo Sveby16.csv");
  EXPECT_EQ(d->FileName(87, 0), "Håbo Sveby16.csv");
  // A file under the site's own spelling is preferred, and only when there is none does the folded
  // name count. In data set 1 both places therefore get the same file.
  EXPECT_EQ(d->FileName(87, 1), "Habo 2015.csv");  // without a file of its own: the folded name's
}

TEST_F(StandardSitesFiles, AFewMissingSitesAreListedWhole) {
  // Leaves just two sites without a test year. Taking the file name from Sveby16TestYearFileName
  // gives Håbo and Habo a file each, where plain folding would give them one between them.
  for (const Sveby16SiteRow& row : Sveby16SiteRows())
    if (row.NrOfFile == 1 && std::string(row.Name) != "Ydre" && std::string(row.Name) != "Östhammar")
      Touch("Sveby16", Sveby16TestYearFileName(row.Name));
  auto d = Table();
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  // A short list ends with its last site: no line with a total and no trailing line break.
  EXPECT_EQ(boxes_.Prompts()[0], "Site Ydre do not have any file!\r\nSite Osthammar do not have any file!");
  EXPECT_EQ(d->FileName(286, 0), "");
  EXPECT_EQ(d->FileName(1, 0), "Abisko Sveby16.csv");
}

// ---- Radiation correction ---------------------------------------------------------------------

const std::string kSveby16Header = "Test year\r\nSite;Lat;Long\r\nname;m;d;h;a;b;T;RH;W;c;R1;R2\r\n";

// One day of hourly lines; component 1 and 2 radiation in the given hours.
std::string Day(int m, int d, const std::map<int, std::pair<int, int>>& radiation) {
  std::string s;
  // Hours missing from the map get 0 in both components, so a file's yearly totals are simply the
  // sums of the pairs given.
  for (int h = 0; h < 24; ++h) {
    const auto it = radiation.find(h);
    const int r1 = it == radiation.end() ? 0 : it->second.first;
    const int r2 = it == radiation.end() ? 0 : it->second.second;
    // The twelve fields follow the header's order, with the two radiation components last.
    // Semicolons separate them because the temperature 2,5 uses a decimal comma.
    s += "Stn;" + std::to_string(m) + ";" + std::to_string(d) + ";" + std::to_string(h) + ";x;x;2,5;80;3;x;" +
         std::to_string(r1) + ";" + std::to_string(r2) + "\r\n";
  }
  return s;
}

class RadiationCorrection : public StandardSiteTest {
 protected:
  void SetUp() override {
    StandardSiteTest::SetUp();
    resetMyClimate();
    // Abisko: component 1 totals 100 + 100 = 200, component 2 totals 50.
    Touch("Sveby16", "Abisko Sveby16.csv", kSveby16Header + Day(1, 1, {{10, {100, 0}}, {11, {100, 50}}}));
    // Adelsö: component 1 totals 600, component 2 totals 30.
    Touch("Sveby16", "Adelso Sveby16.csv", kSveby16Header + Day(1, 1, {{12, {600, 30}}}));
    // Abisko's station Jokkmokk: 400 and nothing of component 2.
    Touch("Sveby16", "Jokkmokk 81-10 SvebySMHI.csv", kSveby16Header + Day(1, 1, {{9, {300, 0}}, {12, {100, 0}}}));
    // Adelsö's station Stockholm: 300 and 60.
    Touch("Sveby16", "Stockholm 81-10 SvebySMHI.csv", kSveby16Header + Day(1, 1, {{12, {300, 60}}}));
  }
  void TearDown() override {
    resetMyClimate();
    StandardSiteTest::TearDown();
  }
};

TEST_F(RadiationCorrection, AFreshTableHasNoCorrectionAndAnEmptyHourlyYear) {
  auto d = Table();
  EXPECT_EQ(d->RadCorrection(1), 1.0f);
  EXPECT_EQ(d->RadCorrection(2), 1.0f);
  EXPECT_EQ(d->R, nullptr);
  // The first call creates the hourly year and R holds it from then on. Later calls return the
  // same object, so the reference stays usable.
  SVEBY16_ClimateClass& r = d->SVEBYFIL();
  EXPECT_EQ(&r, d->R.get());
  EXPECT_EQ(r.STRL(1), 0.0f);
  EXPECT_EQ(r.STRL(2), 0.0f);
  EXPECT_EQ(&d->SVEBYFIL(), &r);
}

TEST_F(RadiationCorrection, IsTheRatioOfTheTestYearToItsReferenceStation) {
  auto d = Table();
  // The ratios below rest on which station each site is paired with, so a wrong pairing stops the
  // test here and isn't mistaken for a wrong sum.
  ASSERT_EQ(d->SVEBY_Name(1), "Jokkmokk 81-10 SvebySMHI.csv");
  ASSERT_EQ(d->SVEBY_Name(2), "Stockholm 81-10 SvebySMHI.csv");

  EXPECT_TRUE(d->CalcCorr(1));
  EXPECT_FLOAT_EQ(d->RadCorrection(1), 0.5f);  // 200 / 400
  // The test year has 50 of component 2 and the reference 0. The factor stays 1 in place of a
  // division by zero.
  EXPECT_EQ(d->RadCorrection(2), 1.0f);        // the reference has no component 2
  EXPECT_FLOAT_EQ(d->SVEBYFIL().STRL(1), 400.0f);  // R keeps the reference year

  EXPECT_TRUE(d->CalcCorr(1));  // again: the same
  EXPECT_FLOAT_EQ(d->RadCorrection(1), 0.5f);
  EXPECT_EQ(d->RadCorrection(2), 1.0f);

  EXPECT_TRUE(d->CalcCorr(2));  // another site replaces both
  EXPECT_FLOAT_EQ(d->RadCorrection(1), 2.0f);  // 600 / 300
  EXPECT_FLOAT_EQ(d->RadCorrection(2), 0.5f);  // 30 / 60
  EXPECT_FLOAT_EQ(d->R->STRL(2), 60.0f);
}

TEST_F(RadiationCorrection, AMissingReferenceFileGivesNoCorrection) {
  std::filesystem::remove(root_.path() / "Climate" / "Sveby16" / "Jokkmokk 81-10 SvebySMHI.csv");
  auto d = Table();
  // Only a missing test year makes CalcCorr return false. Without the reference file it still
  // succeeds, with totals of 0 and hence factors of 1.
  EXPECT_TRUE(d->CalcCorr(1));
  EXPECT_EQ(d->RadCorrection(1), 1.0f);
  EXPECT_EQ(d->RadCorrection(2), 1.0f);
  EXPECT_EQ(d->R->STRL(1), 0.0f);
}

TEST_F(RadiationCorrection, ADataSetWithoutTestYearsKeepsTheReferenceRadiation) {
  auto d = Table();
  d->Generation = -1;  // a special site, loaded elsewhere
  // No test year is needed here, so the result is true although FileName would fail for -1. Only
  // the reference station, Stockholm with 300, is loaded.
  EXPECT_TRUE(d->CalcCorr(2));
  EXPECT_EQ(d->RadCorrection(1), 1.0f);
  EXPECT_EQ(d->RadCorrection(2), 1.0f);
  EXPECT_FLOAT_EQ(d->R->STRL(1), 300.0f);
}

TEST_F(RadiationCorrection, ATestYearThatVanishedLeavesEverythingAsItWas) {
  auto d = Table();
  ASSERT_TRUE(d->CalcCorr(2));
  std::filesystem::remove(root_.path() / "Climate" / "Sveby16" / "Abisko Sveby16.csv");
  // The table found this file when it was built, so the loss shows only on loading. The factors
  // and R still belong to site 2 afterwards, so a caller must check the result before using them
  // for site 1.
  EXPECT_FALSE(d->CalcCorr(1));
  EXPECT_FLOAT_EQ(d->RadCorrection(1), 2.0f);
  EXPECT_FLOAT_EQ(d->RadCorrection(2), 0.5f);
  EXPECT_FLOAT_EQ(d->R->STRL(1), 300.0f);
}

}  // namespace
}  // namespace qn7
