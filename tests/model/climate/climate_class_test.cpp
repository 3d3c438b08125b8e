#include "model/climate/climate_class.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/sveby16_data_class.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ScratchFolder;
using test::WriteFile;

class ClimateClassTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    resetMyClimate();
  }
  void TearDown() override {
    CloseAll();
    resetMyClimate();
    StateTest::TearDown();
  }

  // Writes a file through file number 1 opened for Binary.
  std::string WriteBinary(const std::string& name, const std::function<void(int)>& write) {
    const std::string path = (folder_ / name).string();
    Open(path, OpenMode::Binary, 1);
    write(1);
    Close(1);
    return path;
  }
  void OpenForLoad(const std::string& path) { Open(path, OpenMode::Binary, 1, OpenAccess::Read); }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

// The header of a climate file, then a marker the loader reads on from.
void WriteHeader(int fn, bool complete = true) {
  WriteFileString(fn, "57404 Eskilstuna");
  Put(fn, 59.37f);
  Put(fn, 16.5f);
  if (!complete) return;
  Put(fn, 6.25f);
  WriteFileString(fn, "ESKILSTUNA");
  WriteFileString(fn, "Klimatdata för Eskilstuna");
  Put(fn, Integer{3});
  Put(fn, 25.0f);
  Put(fn, 0.45f);
  Put(fn, 2.0f);
  for (int i = 0; i < 3; ++i) Put(fn, 9.0f);
  Put(fn, Integer{2});
  for (int i = 0; i < 4; ++i) Put(fn, Integer{-5});
  for (int i = 0; i < 5; ++i) WriteFileString(fn, "not kept");
  Put(fn, Integer{4242});
}

// ---- Creation and header -----------------------------------------------------------------

using ClimateClassHeader = ClimateClassTest;

TEST_F(ClimateClassHeader, ANewObjectIsUnset) {
  ClimateClass c;
  EXPECT_EQ(c.Name, "Unset");
  EXPECT_EQ(c.SiteNr, -1);
  EXPECT_FALSE(c.DetaljedTemp);
  EXPECT_EQ(c.OutdoorTempDay(0, 1, 50), -999.0f);
  EXPECT_EQ(c.OutdoorTempDay(1, 370, -1), -999.0f);
  EXPECT_THROW(c.OutdoorTempDay(3, 1, 0), RuntimeError);
  EXPECT_THROW(c.OutdoorTempDay(0, 371, 0), RuntimeError);
  EXPECT_THROW(c.OutdoorTempDay(0, 1, 51, 1.0f), RuntimeError);
}

TEST_F(ClimateClassHeader, LoadsTheHeaderOfAClimateFileAndLeavesTheFileAfterIt) {
  const std::string path = WriteBinary("57404 Eskilstuna.clm", [](int fn) { WriteHeader(fn); });
  OpenForLoad(path);
  ClimateClass& c = MyClimate();
  EXPECT_EQ(c.LoadFromFile(Variant(Long{57404})), 0);
  Integer marker = 0;
  Get(1, marker);
  EXPECT_EQ(marker, 4242);
  EXPECT_EQ(c.Name, "57404 Eskilstuna");
  EXPECT_FLOAT_EQ(c.Latitude, 59.37f);
  EXPECT_FLOAT_EQ(c.Longitude, 16.5f);
  EXPECT_FLOAT_EQ(c.AverageTemperature, 6.25f);
  EXPECT_EQ(c.mvarSiteName, "ESKILSTUNA");
  EXPECT_EQ(c.Description, "Klimatdata för Eskilstuna");
  EXPECT_EQ(c.TypeCode, 3.0f);
  EXPECT_EQ(c.Altitude, 25.0f);
  EXPECT_FLOAT_EQ(c.Humidity, 0.45f);
  EXPECT_EQ(c.Station, 2.0f);
  EXPECT_EQ(c.SiteArea, 2);
  EXPECT_FLOAT_EQ(c.Fuktkompensering, 0.45f);
}

TEST_F(ClimateClassHeader, ACutHeaderRaisesAndChangesNothing) {
  const std::string path = WriteBinary("cut.clm", [](int fn) { WriteHeader(fn, false); });
  OpenForLoad(path);
  ClimateClass c;
  c.Name = "Before";
  c.Latitude = 1.5f;
  try {
    c.LoadFromFile(Variant(Long{57404}));
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 62);
  }
  EXPECT_EQ(c.Name, "Before");
  EXPECT_EQ(c.Latitude, 1.5f);
}

TEST_F(ClimateClassHeader, BuiltInSitesAndTheUnsetNumber) {
  ClimateClass c;
  c.Fuktkompensering = 0.9f;
  EXPECT_EQ(c.LoadFromFile(Variant(Integer{3})), 0);  // nothing is read: no file is open
  EXPECT_EQ(c.Name, "Stockholm");
  EXPECT_EQ(c.DescriptionSmall, "-");
  EXPECT_EQ(c.Description, popt().Language().Strings(1235));
  EXPECT_EQ(c.WMO, -1);
  EXPECT_EQ(c.Years, -1.0f);
  EXPECT_FLOAT_EQ(c.Latitude, 59.35f);
  EXPECT_FLOAT_EQ(c.Longitude, 18.07f);  // degrees east, as every other table keeps it
  EXPECT_FLOAT_EQ(c.Fuktkompensering, 0.3f);
  c.LoadFromFile(Variant(Integer{1}));
  EXPECT_EQ(c.Name, "Växjö (Kronhjorten)");
  EXPECT_EQ(c.DescriptionSmall, "87 - 88");
  EXPECT_FLOAT_EQ(c.Longitude, 14.73f);

  c.Fuktkompensering = 0.9f;
  c.LoadFromFile(Variant(Integer{-1}));
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Unset climatefile"});
  EXPECT_EQ(c.Name, "Växjö (Kronhjorten)");
  EXPECT_FLOAT_EQ(c.Fuktkompensering, 0.3f);
}

// A built-in site's sun stands where its year was made: the position the climate gives the sun
// is the one the site's year of hours (and so its curves) came from. Östersund (Torvalla) lies at
// 63.20 N 14.64 E.
TEST_F(ClimateClassHeader, BuiltInSitesStandWhereTheirYearsWereMade) {
  const std::vector<KlmClimateSite>& years = KlmClimateSites();
  ASSERT_EQ(years.size(), 6u);
  for (Integer site = 0; site <= 5; ++site) {
    ClimateClass c;
    c.LoadFromFile(Variant(site));
    const KlmClimateSite& year = years[static_cast<std::size_t>(site)];
    EXPECT_NEAR(c.Latitude, year.latitude, 1e-4) << year.name;
    EXPECT_NEAR(c.Longitude, year.longitude, 1e-4) << year.name;
  }
  ClimateClass ostersund;
  ostersund.LoadFromFile(Variant(Integer{5}));
  EXPECT_FLOAT_EQ(ostersund.Longitude, 14.64f);
}

// ---- Names ------------------------------------------------------------------------------

using ClimateClassNames = ClimateClassTest;

TEST_F(ClimateClassNames, SiteNumberOfAClimateName) {
  struct Case {
    std::string text;
    Long site;
    std::string after;
  };
  const std::vector<Case> cases = {
      {" 12345 Ort.clm", 12345, "12345 Ort.clm"}, {"Borlänge", 4, "Borlänge"}, {"Växjö", -1, "Växjö"},
      {"Vaxjö", 1, "Vaxjö"},                      {"abc.clm", 0, "abc.clm"},   {"Paris", -1, "Paris"},
      {"malmö", 0, "malmö"},                      {"Stokholm", 3, "Stokholm"}, {"ÖSTERSUND", 5, "ÖSTERSUND"},
  };
  ClimateClass c;
  for (Case k : cases) {
    std::string text = k.text;
    EXPECT_EQ(c.CheckSiteNr(text), k.site) << k.text;
    EXPECT_EQ(text, k.after) << k.text;
  }
}

TEST_F(ClimateClassNames, FileNamesAndDisplayNamesOfASiteNumber) {
  popt().Adress().Climate().Dir = folder_.path().string();
  popt().Adress().ClimateKLM().Dir = (folder_ / "old").string();
  WriteFile(folder_ / "9 Kiruna .clm", "x");
  ClimateClass c;
  c.SiteNr = 9;
  EXPECT_EQ(c.CheckFilename(Variant(Long{9})), "9 Kiruna .clm");
  EXPECT_EQ(c.CheckFilenameId(Variant(Long{9})), "Kiruna ");
  EXPECT_EQ(c.CheckFilenameId(Variant(Long{9}), "9 Kiruna .clm"), "Kiruna ");
  EXPECT_EQ(c.CheckFilenameId(Variant(Long{9}), ""), "Site 9");
  EXPECT_EQ(c.CheckFilenameId(Variant(Long{9}), "Kiruna.clm"), "Site 9");
  EXPECT_EQ(c.CheckFilenameId(Variant(Long{9}), "9 Kiruna"), "Kiruna");
  EXPECT_EQ(c.CheckFilenameId(Variant(Long{8})), "Site 8");
  EXPECT_EQ(c.CheckFilename(Variant(Long{8})), "");
  EXPECT_EQ(c.CheckFilenameId(Variant(Integer{4})), "(version 2000) Borlänge");
  EXPECT_EQ(c.CheckFilenameFull(Variant(Integer{2})), (folder_ / "old").string() + "/Goteborg.klm");
  EXPECT_EQ(c.CheckFilenameFull(Variant(Long{9})), folder_.path().string() + "/9 Kiruna .clm");
  EXPECT_TRUE(boxes_.Prompts().empty());
}

// ---- Detailed temperatures ---------------------------------------------------------------

using ClimateClassDetailedTemp = ClimateClassTest;

// One record: hour of day, then 51 temperatures (index i has value(i)).
void PutRecord(int fn, Integer h, const std::function<double(int)>& value) {
  Put(fn, h);
  for (int i = 0; i <= 50; ++i) Put(fn, value(i));
}

TEST_F(ClimateClassDetailedTemp, TwoDaysWithoutEndMarker) {
  // Hour j of the file: h = (j - 1) mod 24; temperature of index i = h + 100 x i, plus 1000 on
  // day 2.
  const std::string path = WriteBinary("x.stf", [](int fn) {
    for (int j = 1; j <= 48; ++j) {
      const int h = (j - 1) % 24;
      const double day2 = j > 24 ? 1000.0 : 0.0;
      PutRecord(fn, static_cast<Integer>(h), [&](int i) { return h + 100.0 * i + day2; });
    }
  });
  ClimateClass c;
  c.SetDetailedTemp(path);
  EXPECT_TRUE(c.DetaljedTemp);
  EXPECT_EQ(c.DetaljedTempNr, 48);
  // Day 1, index 0: whole day (0 + ... + 23) / 24; day hours 8..17: 125 / 10; night: 151 / 14.
  EXPECT_FLOAT_EQ(c.OutdoorTempDay(0, 1, 0), 276.0f / 24.0f);
  EXPECT_FLOAT_EQ(c.OutdoorTempDay(1, 1, 0), 125.0f / 10.0f);
  EXPECT_FLOAT_EQ(c.OutdoorTempDay(2, 1, 0), 151.0f / 14.0f);
  EXPECT_FLOAT_EQ(c.OutdoorTempDay(1, 2, 3), (125.0f + 10 * 1300.0f) / 10.0f);
  EXPECT_EQ(c.OutdoorTempDay(2, 2, -1), 2.0f);
  EXPECT_EQ(c.OutdoorTempDay(0, 3, 0), 0.0f);
  EXPECT_FLOAT_EQ(c.OutdoorTempDay(1, 1, 3), (125.0f + 10 * 300.0f) / 10.0f);
}

TEST_F(ClimateClassDetailedTemp, EndMarkerAndMissingFile) {
  ClimateClass c;
  c.SetDetailedTemp((folder_ / "none.stf").string());
  EXPECT_FALSE(c.DetaljedTemp);
  const std::string first = WriteBinary("end.stf", [](int fn) { PutRecord(fn, -1, [](int) { return 0.0; }); });
  c.SetDetailedTemp(first);
  EXPECT_TRUE(c.DetaljedTemp);
  EXPECT_EQ(c.DetaljedTempNr, 0);

  // Without a marker a final hour of day 0 is dropped; with one, the marker is dropped and
  // nothing after it is read.
  const std::string finalZero = WriteBinary("zero.stf", [](int fn) {
    for (int h = 0; h < 24; ++h) PutRecord(fn, static_cast<Integer>(h), [](int) { return 1.0; });
    PutRecord(fn, 0, [](int) { return 99.0; });
  });
  ClimateClass z;
  z.SetDetailedTemp(finalZero);
  EXPECT_EQ(z.DetaljedTempNr, 24);
  EXPECT_EQ(z.OutdoorTempDay(0, 1, 7), 1.0f);

  const std::string marked = WriteBinary("marked.stf", [](int fn) {
    for (int h = 0; h < 24; ++h) PutRecord(fn, static_cast<Integer>(h), [](int) { return 1.0; });
    PutRecord(fn, 0, [](int) { return 99.0; });
    PutRecord(fn, -1, [](int) { return 0.0; });
    PutRecord(fn, 5, [](int) { return 0.0; });
  });
  ClimateClass m;
  m.SetDetailedTemp(marked);
  EXPECT_EQ(m.DetaljedTempNr, 25);
  // The last hour before the marker (hour of day 0, 99 degC) makes day 2 by itself.
  EXPECT_FLOAT_EQ(m.OutdoorTempDay(0, 2, 7), 99.0f / 24.0f);
  EXPECT_EQ(m.OutdoorTempDay(1, 2, 7), 0.0f);
  EXPECT_EQ(m.OutdoorTempDay(0, 3, 7), 0.0f);
}

TEST_F(ClimateClassDetailedTemp, AFileTooLongForTheTablesChangesNothing) {
  const std::string good = WriteBinary("good.stf", [](int fn) {
    for (int h = 0; h < 24; ++h) PutRecord(fn, static_cast<Integer>(h), [](int) { return 4.0; });
  });
  const std::string tooLong = WriteBinary("long.stf", [](int fn) {
    for (int j = 0; j < 8800; ++j) PutRecord(fn, static_cast<Integer>(j % 24), [](int) { return -7.0; });
  });
  ClimateClass c;
  c.SetDetailedTemp(good);
  c.DetaljedTemp = false;
  EXPECT_THROW(c.SetDetailedTemp(tooLong), RuntimeError);
  EXPECT_FALSE(c.DetaljedTemp);
  c.DetaljedTemp = true;
  EXPECT_EQ(c.OutdoorTempDay(0, 1, 0), 4.0f);
  EXPECT_EQ(c.DetaljedTempNr, 24);
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

// A copy of the project climate (a project read over a copy, a side run) builds its standard-site
// table again, with the loaded test year's data set and radiation corrections: solar gains of a
// test-year project read without a new climate load stay those of its climate.
TEST(ClimateCopy, CarriesTheLoadedTestYearsRadiationCorrections) {
  ClimateClass original;
  original.D().Restore({3, 1.25f, 0.8f});
  const std::unique_ptr<ClimateClass> copy = original.Clone();
  // A copy of a copy that never built its table carries them on as well.
  const std::unique_ptr<ClimateClass> second = copy->Clone();
  for (ClimateClass* c : {copy.get(), second.get()}) {
    EXPECT_FLOAT_EQ(c->D().RadCorrection(1), 1.25f);
    EXPECT_FLOAT_EQ(c->D().RadCorrection(2), 0.8f);
    EXPECT_EQ(c->D().Generation, 3);
  }
  // Without a loaded test year the copy's corrections are the table's own 1.0.
  ClimateClass plain;
  EXPECT_FLOAT_EQ(plain.Clone()->D().RadCorrection(1), 1.0f);
}

}  // namespace
}  // namespace qn7
