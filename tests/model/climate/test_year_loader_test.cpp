// The test-year loader against the shipped test-year stations: a site of the typical-year data
// set loads whole, and a site whose files are damaged or missing leaves the loaded climate as it
// was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "runtime/file_io.h"
#include "runtime/format.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_files_read.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/climate_start.h"
#include "support/shipped_text_numbers.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

#ifdef QN7_BUILD_DATA_DIR

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// The typical-year data set as shipped, or a copy of it of links, one file of which a case may
// replace.
class TestYearLoad : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ResetStandardSiteReports();
    ResetClimateFileReports();
    UseDataRoot(QN7_BUILD_DATA_DIR);
    popt().Wsx = (scratch_.path() / "nowhere").string();
    // The words of a refused year, by number.
    for (Integer n = 9640; n <= 9656; ++n) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
  }
  void TearDown() override {
    if (IsFileOpen(1)) Close(1);
    ResetStandardSiteReports();
    ResetClimateFileReports();
    StateTest::TearDown();
  }
  void UseDataRoot(const fs::path& root) {
    popt().SROOTDIR = root.string();
    popt().Adress().Climate().Dir = (root / "Climate").string();
    popt().Adress().Program().Dir = root.string();
    resetMyClimate();
  }
  // A data root whose typical-year folder links to every shipped file.
  fs::path LinkedRoot() {
    const fs::path shipped = fs::path(QN7_BUILD_DATA_DIR) / "Climate" / "Sveby16";
    const fs::path own = scratch_.path() / "root" / "Climate" / "Sveby16";
    fs::create_directories(own);
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
      fs::create_symlink(fs::canonical(e.path()), own / e.path().filename());
    return scratch_.path() / "root";
  }
  static int SiteIndex(const std::string& name) {
    SVEBY16_DataClass& sites = MyClimate().D();
    for (int i = 1; i <= sites.NrOfSite; ++i)
      if (sites.SiteName(i, 0) == name) return i;
    return 0;
  }
  // Chooses `name` of data set `generation`, stored under site number `stored`.
  static void Choose(const std::string& name, int generation, int stored) {
    ProjectInput& in = projectInput();
    in.SVEBY16 = static_cast<Integer>(stored);
    in.SVEBY16_Generation = static_cast<Integer>(generation);
    in.SVEBY16_SiteName = name;
  }
  static int YearHours() {
    int hours = 0;
    for (int c = -100; c <= 100; ++c)
      hours += climateTables().Kv_TempHours.at(1, 1, c) + climateTables().Kv_TempHours.at(2, 1, c);
    return hours;
  }

  test::ScratchFolder scratch_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(TestYearLoad, ASiteLoadsItsStationsFileItsStatisticsAndItsTestYear) {
  const int lund = SiteIndex("Lund");
  ASSERT_GT(lund, 1);
  // Stored under another number: the site is found again by its name.
  Choose("Lund", 0, 1);
  ClimateToBeLoad().SiteNr = 37405;
  MyClimate().SiteNr = 0;
  climateTables().Kv_SolarTempShift[4] = 2.5f;
  climateTables().Kv_HourlyClimate = true;
  LoadSvebyClimate();
  EXPECT_TRUE(boxes_.Prompts().empty());

  const ProjectInput& in = projectInput();
  EXPECT_EQ(in.SVEBY16, lund);
  EXPECT_EQ(in.SVEBY16_GenerationPlace, "\\Sveby16\\");
  const std::string folder = popt().Adress().Climate().Dir + "/Sveby16";
  ClimateClass& c = MyClimate();
  // Lund takes the climate file of its nearest reference station, Malmö.
  EXPECT_EQ(c.D().QN7_NR(lund), 57401);
  EXPECT_EQ(ClimateToBeLoad().FileName, "57401 Malmo.clm");
  EXPECT_EQ(ClimateToBeLoad().FileNameFull, folder + "/57401 Malmo.clm");
  EXPECT_EQ(ClimateToBeLoad().FileIdText, "Malmo");
  EXPECT_EQ(c.Name, "Lund(Sveby 2016 typiskt år)");
  EXPECT_EQ(c.SiteNr, 37405);
  EXPECT_EQ(c.NrOfRead, 1);
  EXPECT_EQ(c.mvarFileName, "57401 Malmo.clm");
  EXPECT_EQ(c.FilenameFull, folder + "/57401*.CLM");
  EXPECT_EQ(popt().Adress().Climate().FileName, "57401 Malmo.clm");
  EXPECT_EQ(c.D().Generation, 0);
  EXPECT_EQ(c.D().Fileplace(0), folder + "/");
  EXPECT_EQ(c.D().Fileplace(4), popt().Adress().Climate().Dir + "/Sveby19/");

  const ClimateTables& t = climateTables();
  EXPECT_TRUE(t.SOLBELASTNING);
  EXPECT_EQ(t.Kv_SolarTableVersion, 111);
  for (const Single shift : t.Kv_SolarTempShift) EXPECT_EQ(shift, 0.0f);
  EXPECT_EQ(t.Kv_HasTempStatistics, 1);
  EXPECT_EQ(t.Kv_MonthClassHours.at(0, 101), 8760);
  // The test year's hours replaced the station's, and the radiation correction compares the two.
  EXPECT_EQ(YearHours(), 8760);
  EXPECT_GT(c.D().RadCorrection(1), 0.5f);
  EXPECT_NE(c.D().RadCorrection(1), 1.0f);
  // Not a load by site number: the flag is left as it was.
  EXPECT_TRUE(t.Kv_HourlyClimate);
}

// The stored name keeps its data set's label as the load wrote it; a page shows the label in the
// language in force, a blank before it. Other names show as they are.
TEST_F(TestYearLoad, AShownNameTakesItsDataSetsLabelInTheLanguageShown) {
  const struct {
    const char* language;
    const char* stored;
    const char* shown;
  } cases[] = {
      {"svenska", "Lund(Sveby 2016 typiskt år)", "Lund (Sveby 2016 typiskt år)"},
      {"english", "Lund(Sveby 2016 typiskt år)", "Lund (Sveby 2016 typical year)"},
      {"english", "Kiruna(Sveby år 2019)", "Kiruna (Sveby year 2019)"},
      {"english", "Göteborg", "Göteborg"},
      {"english", "(Sveby år 2015)", "(Sveby år 2015)"},  // a label alone names no site
  };
  for (const auto& c : cases) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(c.language), 2) << c.language;
    EXPECT_EQ(ShownClimateName(c.stored), c.shown) << c.language;
  }
}

TEST_F(TestYearLoad, AStoredNameNoSiteCarriesEndsTheLoadWithoutAMessage) {
  Choose("Kiruna", 0, SiteIndex("Kiruna"));
  LoadSvebyClimate();
  ASSERT_EQ(MyClimate().Name, "Kiruna(Sveby 2016 typiskt år)");
  const ClimateTables loaded = climateTables();
  const int lund = SiteIndex("Lund");
  struct Case {
    const char* what;
    const char* name;
    int generation;
  } cases[] = {
      {"a year's data set compares plain names", "Lund", 1},
      {"a name no site has", "Atlantis", 0},
  };
  for (const Case& k : cases) {
    Choose(k.name, k.generation, lund);
    LoadSvebyClimate();
    EXPECT_TRUE(boxes_.Prompts().empty()) << k.what;
    EXPECT_EQ(MyClimate().Name, "Kiruna(Sveby 2016 typiskt år)") << k.what;
    EXPECT_EQ(ClimateToBeLoad().FileIdText, "Jokkmokk") << k.what;
    EXPECT_EQ(climateTables().Kv_TempHours.cells, loaded.Kv_TempHours.cells) << k.what;
    EXPECT_EQ(projectInput().SVEBY16, lund) << k.what;
  }
}

// The mended failures: every one is reported, and the climate of the site loaded before (its
// tables, names and radiation correction) stays in force.
TEST_F(TestYearLoad, ADamagedOrMissingFileLeavesTheLoadedClimateWhole) {
  const fs::path root = LinkedRoot();
  UseDataRoot(root);
  const fs::path dataSet = root / "Climate" / "Sveby16";
  Choose("Kiruna", 0, SiteIndex("Kiruna"));
  ClimateToBeLoad().SiteNr = 37416;
  LoadSvebyClimate();
  ASSERT_TRUE(boxes_.Prompts().empty());
  ASSERT_EQ(MyClimate().Name, "Kiruna(Sveby 2016 typiskt år)");
  const ClimateTables loaded = climateTables();
  const Single correction = MyClimate().D().RadCorrection(1);
  const Single warmest = MyClimate().MaxTempDag;

  auto readAll = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The first `lines` lines and the start of the next, cut inside its fields.
  auto cutInsideLine = [](const std::string& text, int lines) {
    std::size_t at = 0;
    for (int i = 0; i < lines; ++i) at = text.find('\n', at) + 1;
    return text.substr(0, at + 6);
  };
  struct Case {
    const char* what;
    const char* file;
    int keep;  // -1 removes the file, 0 keeps half of it, n the first n lines and a part line
    const char* report;  // how the first message begins
  } cases[] = {
      {"climate file cut short", "57401 Malmo.clm", 0, "Input past end of file\nstep=3"},
      {"climate file missing", "57401 Malmo.clm", -1, "Kan inte hitta klimat med nr 57401"},
      {"statistics cut short", "57401 Malmo.sta", 0, "Input past end of file\nstep=8"},
      // Line 4001 ends after six characters.
      {"test year cut inside a line", "Lund Sveby16.csv", 4000, "<9640>Lund Sveby16.csv<9641><9642>4001<9643>\n<9655>"},
      {"test year missing", "Lund Sveby16.csv", -1, "Site Lund do not have any file!"},
  };
  for (const Case& k : cases) {
    const fs::path file = dataSet / k.file;
    const std::string whole = readAll(file);
    ASSERT_FALSE(whole.empty()) << k.what;
    fs::remove(file);
    if (k.keep >= 0) {
      std::ofstream(file, std::ios::binary) << (k.keep == 0 ? whole.substr(0, whole.size() / 2) : cutInsideLine(whole, k.keep));
    }
    boxes_.Clear();
    Choose("Lund", 0, SiteIndex("Lund"));
    ClimateToBeLoad().SiteNr = 37405;
    EXPECT_NO_THROW(LoadSvebyClimate()) << k.what;
    ASSERT_FALSE(boxes_.Prompts().empty()) << k.what;
    EXPECT_EQ(boxes_.Prompts()[0].rfind(k.report, 0), 0u) << k.what << ": " << boxes_.Prompts()[0];
    EXPECT_FALSE(IsFileOpen(1)) << k.what;
    const ClimateClass& c = MyClimate();
    EXPECT_EQ(c.Name, "Kiruna(Sveby 2016 typiskt år)") << k.what;
    EXPECT_EQ(c.SiteNr, 37416) << k.what;
    EXPECT_EQ(c.mvarFileName, "57403 Jokkmokk.clm") << k.what;
    EXPECT_EQ(ClimateToBeLoad().FileIdText, "Jokkmokk") << k.what;
    EXPECT_EQ(popt().Adress().Climate().FileName, "57403 Jokkmokk.clm") << k.what;
    EXPECT_EQ(MyClimate().D().RadCorrection(1), correction) << k.what;
    EXPECT_EQ(c.MaxTempDag, warmest) << k.what;
    const ClimateTables& t = climateTables();
    EXPECT_EQ(t.Kv_TempHours.cells, loaded.Kv_TempHours.cells) << k.what;
    EXPECT_EQ(t.Kv_SolarCoef.cells, loaded.Kv_SolarCoef.cells) << k.what;
    EXPECT_EQ(t.Kv_MonthClassHours.cells, loaded.Kv_MonthClassHours.cells) << k.what;
    EXPECT_EQ(t.Kv_MonthShare.cells, loaded.Kv_MonthShare.cells) << k.what;
    EXPECT_EQ(t.SolarDayNightShare.cells, loaded.SolarDayNightShare.cells) << k.what;
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << whole;
  }
}

// A load made again is the first one, to the bit, while every file it read is as it was; a test
// year written since is read again. The site's year with one summer night hour 10 degC warmer
// (11.7 to 21.7, class 23 to 43 in half degrees) moves that hour's count between the classes.
TEST_F(TestYearLoad, ALoadMadeAgainIsTheFirstAndAYearWrittenSinceIsReadAgain) {
  const fs::path root = LinkedRoot();
  UseDataRoot(root);
  // The folders as installed long before: a load of files written in its own moment is not kept.
  const fs::file_time_type installed = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const fs::path& folder : {root, root / "Climate", root / "Climate" / "Sveby16"}) fs::last_write_time(folder, installed);
  const auto load = [](const char* name, Long site) {
    Choose(name, 0, SiteIndex(name));
    ClimateToBeLoad().SiteNr = site;
    LoadSvebyClimate();
  };
  const auto sameClimate = [](const ClimateTables& a, const ClimateTables& b) {
    return a.Kv_TempHours.cells == b.Kv_TempHours.cells && a.Kv_TempRows.cells == b.Kv_TempRows.cells &&
           a.Kv_SolarCoef.cells == b.Kv_SolarCoef.cells && a.Kv_MonthClassHours.cells == b.Kv_MonthClassHours.cells &&
           a.Kv_MonthShare.cells == b.Kv_MonthShare.cells && a.SolarDayNightShare.cells == b.SolarDayNightShare.cells;
  };
  const test::ClimateStart start;
  const auto fromTheStart = [&] { start.Restore(); };
  load("Lund", 37405);
  ASSERT_TRUE(boxes_.Prompts().empty()) << boxes_.Prompts()[0];
  const ClimateTables first = climateTables();
  const Single correction = MyClimate().D().RadCorrection(1);
  const Single warmest = MyClimate().MaxTempDag;
  load("Kiruna", 37416);
  EXPECT_FALSE(sameClimate(climateTables(), first));
  // From the climate the first load started from: the first load, no file read.
  fromTheStart();
  {
    const ClimateFilesNoted read;
    load("Lund", 37405);
    EXPECT_TRUE(read.Files().empty()) << read.Files()[0];
  }
  EXPECT_TRUE(sameClimate(climateTables(), first));
  EXPECT_EQ(MyClimate().Name, "Lund(Sveby 2016 typiskt år)");
  EXPECT_EQ(MyClimate().D().RadCorrection(1), correction);
  EXPECT_EQ(MyClimate().MaxTempDag, warmest);
  EXPECT_EQ(MyClimate().TestYearSite, SiteIndex("Lund"));

  const fs::path year = root / "Climate" / "Sveby16" / "Lund Sveby16.csv";
  std::string text;
  {
    std::ifstream in(year, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string hour = "\n4997;7;28;4;209;32,9;11,7;";
  const std::size_t at = text.find(hour);
  ASSERT_NE(at, std::string::npos);
  fs::remove(year);
  std::ofstream(year, std::ios::binary) << text.substr(0, at) << "\n4997;7;28;4;209;32,9;21,7;"
                                       << text.substr(at + hour.size());
  fromTheStart();
  load("Lund", 37405);
  ASSERT_TRUE(boxes_.Prompts().empty()) << boxes_.Prompts()[0];
  const ClimateTables& warmer = climateTables();
  // Hour 4 is a night hour: day part 2, column 1 the hour's own temperature.
  EXPECT_EQ(warmer.Kv_TempHours.at(2, 1, 23), first.Kv_TempHours.at(2, 1, 23) - 1);
  EXPECT_EQ(warmer.Kv_TempHours.at(2, 1, 43), first.Kv_TempHours.at(2, 1, 43) + 1);
}

// One site's test year in two data sets, each loaded from the same start: each is a load of its
// own, the second time found kept. The 2015 data set's year is the typical year with one summer
// night hour 10 degC warmer (11.7 to 21.7, class 23 to 43 in half degrees).
TEST_F(TestYearLoad, ASiteInTwoDataSetsHasEachItsOwnClimate) {
  const fs::path root = LinkedRoot();
  const fs::path sveby15 = root / "Climate" / "Sveby15";
  fs::create_directories(sveby15);
  std::string text;
  {
    std::ifstream in(root / "Climate" / "Sveby16" / "Lund Sveby16.csv", std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string hour = "\n4997;7;28;4;209;32,9;11,7;";
  const std::size_t at = text.find(hour);
  ASSERT_NE(at, std::string::npos);
  std::ofstream(sveby15 / "Lund 2015.csv", std::ios::binary)
      << text.substr(0, at) << "\n4997;7;28;4;209;32,9;21,7;" << text.substr(at + hour.size());
  const fs::file_time_type installed = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(sveby15 / "Lund 2015.csv", installed);
  for (const fs::path& folder : {root, root / "Climate", root / "Climate" / "Sveby16", sveby15})
    fs::last_write_time(folder, installed);
  UseDataRoot(root);
  const int lund = SiteIndex("Lund");
  ASSERT_GT(lund, 0);
  const test::ClimateStart start;
  const ProjectInput startInput = projectInput();
  const auto load = [&](int generation) {
    start.Restore();
    projectInput() = startInput;
    // A data set's site is stored by its name in the data set; a data set without a folder of
    // its own takes the name as it is.
    Choose(generation <= 4 ? MyClimate().D().SiteName(lund, generation) : "Lund", generation, lund);
    ClimateToBeLoad().SiteNr = 37413;
    LoadSvebyClimate();
  };
  load(0);
  ASSERT_TRUE(boxes_.Prompts().empty()) << boxes_.Prompts()[0];
  const ClimateTables typical = climateTables();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const ClimateFilesNoted read;
    load(1);
    ASSERT_TRUE(boxes_.Prompts().empty()) << boxes_.Prompts()[0];
    EXPECT_EQ(read.Files().empty(), round == 1);
    EXPECT_TRUE(MyClimate().Name.starts_with("Lund")) << MyClimate().Name;
    EXPECT_TRUE(MyClimate().Name.ends_with("(Sveby år 2015)")) << MyClimate().Name;
    // Hour 4 is a night hour: day part 2, column 1 the hour's own temperature.
    EXPECT_EQ(climateTables().Kv_TempHours.at(2, 1, 23), typical.Kv_TempHours.at(2, 1, 23) - 1);
    EXPECT_EQ(climateTables().Kv_TempHours.at(2, 1, 43), typical.Kv_TempHours.at(2, 1, 43) + 1);
    load(0);
    EXPECT_EQ(MyClimate().Name, "Lund(Sveby 2016 typiskt år)");
    EXPECT_EQ(climateTables().Kv_TempHours.cells, typical.Kv_TempHours.cells);
    EXPECT_EQ(MyClimate().D().Generation, 0);
    EXPECT_NE(MyClimate().D().RadCorrection(1), 1.0f);
    // A data set without test years, of the same stored name: the radiation as it is.
    load(5);
    EXPECT_EQ(MyClimate().D().Generation, 5);
    EXPECT_EQ(MyClimate().D().RadCorrection(1), 1.0f);
  }
}

// A test year that breaks the hourly format is refused with what it breaks, in words, and the
// climate loaded before stays whole: its tables, its names, its radiation correction.
TEST_F(TestYearLoad, AYearThatBreaksTheFormatIsRefusedInWordsAndTheClimateIsKept) {
  const fs::path root = LinkedRoot();
  UseDataRoot(root);
  const fs::path testYear = root / "Climate" / "Sveby16" / "Lund Sveby16.csv";
  Choose("Kiruna", 0, SiteIndex("Kiruna"));
  ClimateToBeLoad().SiteNr = 37416;
  LoadSvebyClimate();
  ASSERT_TRUE(boxes_.Prompts().empty());
  const ClimateTables loaded = climateTables();
  const ClimateToBeLoadRecord toLoad = ClimateToBeLoad();
  const Single correction = MyClimate().D().RadCorrection(1);
  const Single warmest = MyClimate().MaxTempNatt;
  popt().Language().SetStrings(1254, "<1254>");

  // Days of 24 hours at 5 degC: every day has the daily mean 5.0 degC.
  auto year = [](auto temperatureOfHour) {
    SyntheticClimateYear y;
    for (auto* v : {&y.temperature, &y.humidity, &y.windSpeed, &y.windDirection, &y.direct, &y.diffuse})
      v->assign(kClimateYearHours, 0.0f);
    for (int i = 0; i < kClimateYearHours; ++i) y.temperature[static_cast<std::size_t>(i)] = temperatureOfHour(i);
    return TestYearFileText(y, {"Lund", 55.7, 13.2, "test", 1});
  };
  const auto constant = [](int) { return 5.0f; };
  // Forty daily means, none on more than ten days.
  const auto varied = [](int i) { return 5.0f + 0.5f * static_cast<float>((i / 24) % 40); };
  // Field `field` of the file's line `line` (counted from 1) replaced by `value`.
  auto withField = [](std::string text, int line, int field, const std::string& value) {
    std::size_t at = 0;
    for (int l = 1; l < line; ++l) at = text.find("\r\n", at) + 2;
    for (int f = 0; f < field; ++f) at = text.find(';', at) + 1;
    text.replace(at, text.find_first_of(";\r", at) - at, value);
    return text;
  };
  // Only the day hours 8..17 of the year.
  auto dayHoursOnly = [](const std::string& text) {
    std::string kept;
    std::size_t at = 0;
    for (int line = 1; at < text.size(); ++line) {
      const std::size_t end = text.find("\r\n", at) + 2;
      const int hour = line <= 3 ? 8 : (line - 4) % 24;
      if (hour >= 8 && hour <= 17) kept += text.substr(at, end - at);
      at = end;
    }
    return kept;
  };
  struct Case {
    const char* what;
    std::string text;
    std::string words;  // after "<9640>Lund Sveby16.csv<9641>"
  } cases[] = {
      // The 101st day ends on line 3 + 101 x 24.
      {"101 days of one daily mean", year(constant), "<9642>2427<9646>" + Format(5.0, "0.0") + "<9647>"},
      {"a temperature beyond 50 degC", year([](int i) { return i == 1000 ? 60.0f : 5.0f + 0.5f * ((i / 24) % 40); }),
       "<9642>1004<9645>"},
      {"no time of the year", withField(year(varied), 10, 1, "13"), "<9642>10<9644>"},
      {"a number too large", withField(year(varied), 20, 6, "99999"), "<9642>20<9649>"},
      {"no night hours", dayHoursOnly(year(varied)), "<9651>"},
      {"only the header", year(varied).substr(0, year(varied).find("\r\n1;") + 2), "<9651>"},
  };
  for (const Case& k : cases) {
    fs::remove(testYear);
    std::ofstream(testYear, std::ios::binary) << k.text;
    boxes_.Clear();
    Choose("Lund", 0, SiteIndex("Lund"));
    ClimateToBeLoad().SiteNr = 37405;
    EXPECT_NO_THROW(LoadSvebyClimate()) << k.what;
    ASSERT_EQ(boxes_.Records().size(), 1u) << k.what;
    EXPECT_EQ(boxes_.Records()[0].prompt, "<9640>Lund Sveby16.csv<9641>" + k.words + "\n<9655>") << k.what;
    EXPECT_EQ(boxes_.Records()[0].title, "<1254>") << k.what;
    EXPECT_FALSE(IsFileOpen(1)) << k.what;

    const ClimateClass& c = MyClimate();
    EXPECT_EQ(c.Name, "Kiruna(Sveby 2016 typiskt år)") << k.what;
    EXPECT_EQ(c.SiteNr, 37416) << k.what;
    EXPECT_EQ(c.mvarFileName, "57403 Jokkmokk.clm") << k.what;
    EXPECT_EQ(c.MaxTempNatt, warmest) << k.what;
    EXPECT_EQ(MyClimate().D().RadCorrection(1), correction) << k.what;
    EXPECT_EQ(ClimateToBeLoad().FileName, toLoad.FileName) << k.what;
    EXPECT_EQ(popt().Adress().Climate().FileName, "57403 Jokkmokk.clm") << k.what;
    const ClimateTables& t = climateTables();
    EXPECT_EQ(t.Kv_TempHours.cells, loaded.Kv_TempHours.cells) << k.what;
    EXPECT_EQ(t.Kv_TempRows.cells, loaded.Kv_TempRows.cells) << k.what;
    EXPECT_EQ(t.Kv_SolarCoef.cells, loaded.Kv_SolarCoef.cells) << k.what;
    EXPECT_EQ(t.Kv_MonthClassHours.cells, loaded.Kv_MonthClassHours.cells) << k.what;
    EXPECT_EQ(t.Kv_MonthShare.cells, loaded.Kv_MonthShare.cells) << k.what;
    EXPECT_EQ(t.SolarDayNightShare.cells, loaded.SolarDayNightShare.cells) << k.what;
  }
}

// The site's own climate file after a test year of the same site: the site's number, which the
// test year's climate carries, does not make the file loaded. What the file gives (its latitude,
// 57.71 in its header against the test year's station at 57.672) and what it lacks (the day and
// night split of a year's radiation) are what a load of the file alone leaves.
TEST_F(TestYearLoad, TheSitesOwnFileAfterATestYearOfTheSiteIsTheFileAlone) {
  const int gothenburg = SiteIndex("Göteborg");
  ASSERT_GT(gothenburg, 0);
  LoadClimateFile(37405);
  const ClimateTables alone = climateTables();
  const Single aloneLatitude = MyClimate().Latitude;
  EXPECT_NEAR(aloneLatitude, 57.71f, 1e-4f);
  EXPECT_FALSE(alone.SolarDayNightShareSet);

  Choose("Göteborg", 0, gothenburg);
  ClimateToBeLoad().SiteNr = 37405;
  LoadClimateFile(37405);
  ASSERT_TRUE(boxes_.Prompts().empty()) << boxes_.Prompts()[0];
  EXPECT_EQ(MyClimate().SiteNr, 37405);
  EXPECT_EQ(MyClimate().TestYearSite, gothenburg);
  EXPECT_NEAR(MyClimate().Latitude, 57.672f, 1e-4f);
  EXPECT_TRUE(climateTables().SolarDayNightShareSet);

  projectInput().SVEBY16 = 0;
  LoadClimateFile(37405);
  const ClimateClass& c = MyClimate();
  EXPECT_EQ(c.Latitude, aloneLatitude);
  EXPECT_EQ(c.Name, "Göteborg");
  EXPECT_EQ(c.TestYearSite, 0);
  const ClimateTables& t = climateTables();
  EXPECT_FALSE(t.SolarDayNightShareSet);
  EXPECT_EQ(t.SolarDayNightShare.cells, alone.SolarDayNightShare.cells);
  EXPECT_EQ(t.Kv_TempHours.cells, alone.Kv_TempHours.cells);
  EXPECT_EQ(t.Kv_TempRows.cells, alone.Kv_TempRows.cells);
  EXPECT_EQ(t.Kv_SolarCoef.cells, alone.Kv_SolarCoef.cells);
  EXPECT_EQ(t.Kv_MonthClassHours.cells, alone.Kv_MonthClassHours.cells);
  // The file in force again: a second load of the site reads nothing.
  const Long reads = c.NrOfRead;
  LoadClimateFile(37405);
  EXPECT_EQ(MyClimate().NrOfRead, reads);
}

// Both shipped languages have the words of a refused year.
TEST(TestYearLoadTexts, EveryShippedLanguageHasTheWordsOfARefusedYear) {
  for (const char* file : {"english.cod", "svenska.cod"}) {
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    for (int n = 9640; n <= 9656; ++n) EXPECT_TRUE(numbers.count(n)) << file << " " << n;
  }
}

}  // namespace
}  // namespace qn7

#endif
