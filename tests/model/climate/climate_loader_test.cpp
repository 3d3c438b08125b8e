// Climate files: the table part read from hand-made bytes, the companion files, and the two
// loaders, including loads that fail and must leave the loaded climate as it was.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "runtime/file_io.h"
#include "common/tab_fields.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_files_read.h"
#include "model/climate/climate_loader.h"
#include "model/climate/solar_curve_file.h"
#include "model/climate/temp_statistics_file.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/climate_start.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ScratchFolder;

void I16(std::string& out, int v) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  out.push_back(static_cast<char>(u & 0xFF));
  out.push_back(static_cast<char>(u >> 8));
}
void F32(std::string& out, float v) {
  const auto u = std::bit_cast<std::uint32_t>(v);
  for (int s = 0; s < 32; s += 8) out.push_back(static_cast<char>((u >> s) & 0xFF));
}

// Known values of the table part.
int HoursOf(int part, int level, int c) { return 2000 * part + 300 * level + (c + 100); }
float CoefOf(int set, int solarCase, int d, int k) { return static_cast<float>(1000 * set + 100 * solarCase + 10 * d + k); }

void AppendSet(std::string& out, int set) {
  for (int c = 1; c <= 2; ++c)
    for (int d = 0; d <= 4; ++d)
      for (int k = -4; k <= 4; ++k) F32(out, CoefOf(set, c, d, k));
}

// The basic table part, 4720 bytes: rows r stored as tenths -185 + r, 10 r, -r, 7 in the file
// order of values 0, 2, 1, 3.
std::string BasicTablePart() {
  std::string out;
  F32(out, 1.5f);
  F32(out, -2.5f);
  for (int c = -100; c <= 100; ++c)
    for (int part = 1; part <= 2; ++part)
      for (int level = 1; level <= 5; ++level) I16(out, HoursOf(part, level, c));
  for (int r = 0; r <= 40; ++r) {
    I16(out, -185 + r);  // value 0
    I16(out, 10 * r);    // value 2
    I16(out, -r);        // value 1
    I16(out, 7);         // value 3
  }
  I16(out, 1111);
  AppendSet(out, 2);
  I16(out, 2222);
  return out;
}

class ClimateFiles : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Adress().Climate().Dir = folder_.path().string();
    popt().Adress().Program().Dir = folder_.path().string();
    popt().Wsx = (folder_ / "root").string();
  }
  void TearDown() override {
    if (IsFileOpen(1)) Close(1);
    test::StateTest::TearDown();
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path p = folder_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  // A ".clm": the header (name, latitude, longitude, ...) and then `table`.
  std::string WriteClm(const std::string& name, const std::string& table, Single latitude = 59.3f) {
    const std::string path = (folder_ / name).string();
    Open(path, OpenMode::Binary, 9);
    WriteFileString(9, "Header " + name);
    Put(9, latitude);
    Put(9, 18.1f);
    Put(9, 6.5f);
    WriteFileString(9, "SITE");
    WriteFileString(9, "Description");
    Put(9, Integer{0});
    for (int i = 0; i < 6; ++i) Put(9, 0.0f);
    Put(9, Integer{0});
    for (int i = 0; i < 4; ++i) Put(9, Integer{0});
    for (int i = 0; i < 5; ++i) WriteFileString(9, "");
    Close(9);
    std::ofstream(path, std::ios::binary | std::ios::app) << table;
    return path;
  }
  // Reads `bytes` as a table part into the program's climate tables.
  void ReadTable(const std::string& bytes, std::string& step) {
    Open(Write("table.bin", bytes), OpenMode::Binary, 1, OpenAccess::Read);
    Integer c1 = 0, c2 = 0;
    ReadClimateTablePart(1, climateTables(), step, c1, c2);
    check1_ = c1;
    check2_ = c2;
  }

  // Every file and folder written as installed `ago` before: a load of files written in its own
  // moment can be written again with the same time, and is not taken for them later.
  void Installed(std::chrono::minutes ago = std::chrono::minutes(60)) {
    const auto when = std::filesystem::file_time_type::clock::now() - ago;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder_.path()))
      std::filesystem::last_write_time(e.path(), when);
    std::filesystem::last_write_time(folder_.path(), when);
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  Integer check1_ = 0, check2_ = 0;
};

// ---- Table part ------------------------------------------------------------------------------

TEST_F(ClimateFiles, BasicTablePartFillsEveryTableAndReadsOneMarkerPastItsEnd) {
  const std::string bytes = BasicTablePart();
  ASSERT_EQ(bytes.size(), 4720u);
  ClimateTables& t = climateTables();
  t.Kv_ZoneBBR2006 = 0;
  t.Kv_ZoneBBR2008 = 0;
  std::string step;
  ReadTable(bytes, step);
  EXPECT_EQ(step, "6");
  EXPECT_EQ(t.Kv_ClimateHeader[0], 1.5f);
  EXPECT_EQ(t.Kv_ClimateHeader[1], -2.5f);
  for (int c : {-100, -1, 0, 37, 100})
    for (int part = 1; part <= 2; ++part)
      for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(t.Kv_TempHours.at(part, level, c), HoursOf(part, level, c));
        EXPECT_EQ(t.Kv_TempHoursFile.at(part, level, c), HoursOf(part, level, c));
      }
  // Row 3 stored -182, 30, -3, 7: values 0, 2, 1, 3 in tenths of a degree.
  EXPECT_FLOAT_EQ(t.Kv_TempRows.at(3, 0), -18.2f);
  EXPECT_FLOAT_EQ(t.Kv_TempRows.at(3, 2), 3.0f);
  EXPECT_FLOAT_EQ(t.Kv_TempRows.at(3, 1), -0.3f);
  EXPECT_FLOAT_EQ(t.Kv_TempRows.at(3, 3), 0.7f);
  EXPECT_FLOAT_EQ(t.Kv_TempRows.at(0, 0), -18.5f);
  EXPECT_FLOAT_EQ(t.Kv_TempRowsFile.at(40, 2), 40.0f);
  EXPECT_EQ(check1_, 1111);
  EXPECT_EQ(check2_, 2222);
  EXPECT_EQ(t.Kv_SolarTableVersion, 10);
  for (int set = 1; set <= 3; ++set) {
    EXPECT_EQ(t.Kv_SolarCoef.at(set, 1, 0, -4), CoefOf(2, 1, 0, -4)) << set;
    EXPECT_EQ(t.Kv_SolarCoef.at(set, 2, 4, 4), CoefOf(2, 2, 4, 4)) << set;
  }
  EXPECT_EQ(t.Kv_ZoneBBR2006, 0);
  EXPECT_EQ(t.Kv_ZoneBBR2008, 0);
  // Exactly one marker was tried beyond the 4720 bytes: the file has ended, the position is
  // two bytes past its end.
  EXPECT_TRUE(Eof(1));
  EXPECT_EQ(Seek(1), 4720 + 1 + 2);
}

TEST_F(ClimateFiles, OptionalBlocksBehindTheSecondCheckWord) {
  struct Case {
    const char* what;
    std::string tail;
    int version;
    float set1, set3;  // coefficient (case 1, direction 0, index 0) of sets 1 and 3
    int zone2006, zone2008;
    bool endMessage;
  };
  auto with = [](auto build) {
    std::string s;
    build(s);
    return s;
  };
  const float before = -77.0f;
  const std::vector<Case> cases = {
      {"sets 1 and 3", with([](std::string& s) {
         I16(s, 20061);
         AppendSet(s, 1);
         I16(s, 20062);
         AppendSet(s, 3);
         I16(s, 0);
       }),
       111, CoefOf(1, 1, 0, 0), CoefOf(3, 1, 0, 0), 0, 0, false},
      {"set 1 only: set 3 keeps what it held", with([](std::string& s) {
         I16(s, 20061);
         AppendSet(s, 1);
       }),
       11, CoefOf(1, 1, 0, 0), before, 0, 0, false},
      {"zone block behind another marker", with([](std::string& s) {
         for (int v : {0, 20101, 2, 3, 20101}) I16(s, v);
       }),
       10, CoefOf(2, 1, 0, 0), CoefOf(2, 1, 0, 0), 2, 3, false},
      {"zone block with a wrong end marker", with([](std::string& s) {
         for (int v : {0, 20101, 2, 3, 0}) I16(s, v);
       }),
       10, CoefOf(2, 1, 0, 0), CoefOf(2, 1, 0, 0), 2, 3, true},
      {"zone block straight after the check word is not one", with([](std::string& s) {
         for (int v : {20101, 2, 3, 20101}) I16(s, v);
       }),
       10, CoefOf(2, 1, 0, 0), CoefOf(2, 1, 0, 0), 0, 0, false},
  };
  for (const Case& c : cases) {
    climateTables().Kv_SolarCoef.at(3, 1, 0, 0) = before;
    climateTables().Kv_ZoneBBR2006 = 0;
    climateTables().Kv_ZoneBBR2008 = 0;
    boxes_.Clear();
    std::string step;
    ReadTable(BasicTablePart() + c.tail, step);
    Close(1);
    const ClimateTables& t = climateTables();
    EXPECT_EQ(t.Kv_SolarTableVersion, c.version) << c.what;
    EXPECT_EQ(t.Kv_SolarCoef.at(1, 1, 0, 0), c.set1) << c.what;
    EXPECT_EQ(t.Kv_SolarCoef.at(3, 1, 0, 0), c.set3) << c.what;
    EXPECT_EQ(t.Kv_SolarCoef.at(2, 1, 0, 0), CoefOf(2, 1, 0, 0)) << c.what;
    EXPECT_EQ(t.Kv_ZoneBBR2006, c.zone2006) << c.what;
    EXPECT_EQ(t.Kv_ZoneBBR2008, c.zone2008) << c.what;
    EXPECT_EQ(boxes_.Prompts(), c.endMessage ? std::vector<std::string>{"error last part of 2010"}
                                             : std::vector<std::string>{})
        << c.what;
  }
}

TEST_F(ClimateFiles, CutTablePartsAreRefusedWithTheStepReached) {
  const std::string basic = BasicTablePart();
  std::string cutInsideSet1 = basic;
  I16(cutInsideSet1, 20061);
  cutInsideSet1 += std::string(100, '\0');
  struct Case {
    const char* what;
    std::string bytes;
    const char* step;
  } cases[] = {
      {"inside the hours", basic.substr(0, 2000), "3"},
      {"inside the rows", basic.substr(0, 4100), "5"},
      {"before the second check word", basic.substr(0, 4719), "6"},
      {"inside coefficient set 1", cutInsideSet1, "6"},
  };
  for (const Case& c : cases) {
    std::string step;
    EXPECT_EQ(test::ErrorNumberOf([&] { ReadTable(c.bytes, step); }), 62) << c.what;
    EXPECT_EQ(step, c.step) << c.what;
    Close(1);
  }
}

TEST_F(ClimateFiles, TheSolarCurveFileReadsBackAsItsTables) {
  ClimateTables& t = climateTables();
  t.Kv_ClimateHeader = {3.25f, 4.0f};
  t.Kv_TempHours.at(1, 3, -40) = 123;
  t.Kv_TempHours.at(2, 5, 61) = -7;
  t.Kv_TempRows.at(12, 1) = -12.5f;
  t.Kv_TempRows.at(40, 3) = 31.0f;
  t.Kv_SolarCoefSet = 3;
  t.Kv_SolarCoef.at(3, 2, 4, -1) = 0.0625f;
  const std::string bytes = SolarCurveFileBytes();
  ASSERT_EQ(bytes.size(), 4720u);
  resetClimateTables();
  std::string step;
  ReadTable(bytes, step);
  const ClimateTables& back = climateTables();
  EXPECT_EQ(back.Kv_ClimateHeader[0], 3.25f);
  EXPECT_EQ(back.Kv_TempHours.at(1, 3, -40), 123);
  EXPECT_EQ(back.Kv_TempHours.at(2, 5, 61), -7);
  EXPECT_FLOAT_EQ(back.Kv_TempRows.at(12, 1), -12.5f);
  EXPECT_FLOAT_EQ(back.Kv_TempRows.at(40, 3), 31.0f);
  // The set in use is written as set 2; a basic table gives every set its values.
  EXPECT_EQ(back.Kv_SolarCoef.at(2, 2, 4, -1), 0.0625f);
  EXPECT_EQ(back.Kv_SolarCoef.at(1, 2, 4, -1), 0.0625f);
  EXPECT_EQ(check1_, 1111);
  EXPECT_EQ(check2_, 2222);
}

TEST(TabFields, FieldsEndInATab) {
  const TabFields a = SplitTabFields("a\tb\tc");
  EXPECT_EQ(a[0], "2");
  EXPECT_EQ(a[1], "a");
  EXPECT_EQ(a[2], "b");
  EXPECT_EQ(a[3], "");
  const TabFields b = SplitTabFields("\t\tx\t");
  EXPECT_EQ(b[0], "3");
  EXPECT_EQ(b[2], "");
  EXPECT_EQ(b[3], "x");
  EXPECT_EQ(SplitTabFields("")[0], "0");
  EXPECT_EQ(test::ErrorNumberOf([] { SplitTabFields(std::string(256, '\t')); }), 9);
  EXPECT_EQ(SplitTabFields(std::string(255, '\t'))[0], "255");
}

// ---- Loading by site number ---------------------------------------------------------------

// One class's line of a month-statistics block: `hours` in the year and hours/12 in each month
// for the classes -10..10, none for the others.
std::string StatisticsLine(int c, int hours) {
  const bool used = c >= -10 && c <= 10;
  std::string s = std::to_string(c / 2.0) + "\t" + std::to_string(used ? hours : 0);
  for (int m = 1; m <= 12; ++m) s += "\t" + std::to_string(used ? hours / 12 : 0);
  return s + "\r\n";
}

// A month-statistics file: its three blocks, and in a file of the current kind the smoothed
// temperatures' months after them.
std::string StatisticsText(int hours, bool currentKind = true) {
  std::string s;
  for (int b = 0; b < 3; ++b)
    for (int c = -100; c <= 100; ++c) s += StatisticsLine(c, hours);
  if (!currentKind) return s;
  s += std::string(kSmoothedMonthsMarker) + "\r\n";
  for (int b = 0; b < kSmoothedMonthBlocks; ++b)
    for (int c = -100; c <= 100; ++c) s += StatisticsLine(c, hours);
  return s;
}

std::string HumidityText() {
  std::string s = "t\tcolumns\r\n";
  for (int t : {-5, 12}) {
    s += std::to_string(t) + "\t";
    for (int c = 0; c <= 100; ++c) s += std::to_string(t + c) + ",7\t";
    s += "\r\n";
  }
  return s;
}

class ClimateLoad : public ClimateFiles {
 protected:
  void SetUp() override {
    ClimateFiles::SetUp();
    setForms(&forms_);
    forms_.grunden.Add("Climate_1", "Menu");
    forms_.grunden.Add("Climate_2", "Menu");
    forms_.grunden.Add("mnuclimate_sep_0", "Menu");
    forms_.grunden.Add("mnuclimate_sep", "Menu");
  }
  void TearDown() override {
    setForms(nullptr);
    ClimateFiles::TearDown();
  }
  bool MenuVisible(const char* name) { return forms_.grunden.Visible(name); }

  struct MainOnly : FormsCollection {
    MapFormAccess grunden{"Grunden"};
    std::vector<std::string> Names() const override { return {"Grunden"}; }
    FormAccess* Find(std::string_view name) override { return name == "Grunden" ? &grunden : nullptr; }
  } forms_;
};

TEST_F(ClimateLoad, ASiteWithItsCompanionsAndThenOneWithout) {
  WriteClm("37416 Stockholm.CLM", BasicTablePart());
  Write("37416 Stockholm.sta", StatisticsText(240));
  Write("37416 Stockholm.hum", HumidityText());
  WriteClm("37403 Sundsvall.clm", BasicTablePart());
  Installed();
  MyClimate().SiteNr = 5;
  climateTables().Kv_HourlyClimate = true;

  LoadClimateFile(37416);
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_FALSE(climateTables().Kv_HourlyClimate);
  const ClimateClass& c = MyClimate();
  EXPECT_EQ(c.SiteNr, 37416);
  EXPECT_EQ(ClimateToBeLoad().SiteNr, 37416);
  EXPECT_EQ(ClimateToBeLoad().FileIdText, "Stockholm");
  EXPECT_EQ(c.Name, "Stockholm");
  EXPECT_EQ(c.mvarFileName, "37416 Stockholm.CLM");
  EXPECT_EQ(c.FilenameFull, (folder_ / "37416 Stockholm.CLM").string());
  EXPECT_FLOAT_EQ(c.Latitude, 59.3f);
  EXPECT_EQ(c.NrOfRead, 1);
  EXPECT_EQ(popt().Adress().Climate().FileName, "37416 Stockholm.CLM");
  const ClimateTables& t = climateTables();
  EXPECT_TRUE(t.SOLBELASTNING);
  EXPECT_EQ(t.Kv_TempHours.at(2, 4, 0), HoursOf(2, 4, 0));
  EXPECT_EQ(t.Kv_HasTempStatistics, 1);
  // 21 classes of 240 hours: the year's total; 20 hours a class each month. A class's share of
  // January: 20/240 x 31/365 x 5040/420 = 0.0849315.
  EXPECT_EQ(t.Kv_MonthClassHours.at(0, 101), 21 * 240);
  EXPECT_EQ(t.Kv_MonthClassHours3.at(5, 10), 20);
  EXPECT_NEAR(t.Kv_MonthShare.at(0, 1, 3), 20.0 / 240 * 31 / 365 * 5040 / 420, 1e-6);
  EXPECT_EQ(t.Kv_HasHumidity, 1);
  EXPECT_EQ(t.Kv_Humidity.at(12, 0), 12);     // "12,7": the integer part
  EXPECT_EQ(t.Kv_Humidity.at(-5, 100), 95);   // -5 + 100
  EXPECT_EQ(t.Kv_Humidity.at(0, 50), 0);
  EXPECT_TRUE(MenuVisible("Climate_1"));
  EXPECT_EQ(forms_.grunden.Caption("Climate_1"), "Information om temperaturfördelning");
  EXPECT_TRUE(MenuVisible("Climate_2"));
  EXPECT_TRUE(MenuVisible("mnuclimate_sep"));

  // Loading the loaded site again, its files as they were, touches nothing.
  climateTables().Kv_TempHours.at(1, 1, 0) = 4321;
  climateTables().Kv_HourlyClimate = true;
  LoadClimateFile(37416);
  EXPECT_EQ(climateTables().Kv_TempHours.at(1, 1, 0), 4321);
  EXPECT_FALSE(climateTables().Kv_HourlyClimate);  // the climate counts as the site's file

  // A site without companion files leaves no statistics or humidity of the previous climate.
  LoadClimateFile(37403);
  EXPECT_EQ(MyClimate().SiteNr, 37403);
  EXPECT_EQ(ClimateToBeLoad().SiteNr, 37403);
  EXPECT_EQ(MyClimate().Name, "Sundsvall");
  EXPECT_EQ(t.Kv_HasTempStatistics, 0);
  EXPECT_EQ(t.Kv_MonthClassHours.at(0, 101), 0);
  EXPECT_EQ(t.Kv_MonthClassHours3.at(5, 10), 0);
  EXPECT_EQ(t.Kv_MonthShare.at(0, 1, 3), 0.0f);
  EXPECT_EQ(t.Kv_HasHumidity, 0);
  EXPECT_EQ(t.Kv_Humidity.at(12, 0), 0);
  EXPECT_FALSE(MenuVisible("Climate_1"));
  EXPECT_FALSE(MenuVisible("Climate_2"));
  EXPECT_FALSE(MenuVisible("mnuclimate_sep"));
}

// An old site's month statistics lie beside its ".klm" file; one without them has none (its
// months took nothing of the year when the statistics beside it were passed over).
TEST_F(ClimateLoad, AnOldSiteReadsItsKlmFileAndTheStatisticsBesideIt) {
  Write("klm/Stokholm.klm", BasicTablePart());
  Write("klm/Stokholm.sta", StatisticsText(240));
  Write("klm/Malmo.klm", BasicTablePart());
  climateTables().Kv_HasTempStatistics = 1;
  LoadClimateFile(3);
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_EQ(ClimateToBeLoad().FileIdText, "Stockholm version 2000");
  EXPECT_EQ(MyClimate().SiteNr, 3);
  EXPECT_EQ(MyClimate().Name, "Stockholm version 2000");
  EXPECT_FLOAT_EQ(MyClimate().Longitude, 18.07f);
  EXPECT_EQ(climateTables().Kv_SolarTableVersion, 10);
  EXPECT_EQ(climateTables().Kv_HasTempStatistics, 1);
  LoadClimateFile(0);
  EXPECT_EQ(MyClimate().SiteNr, 0);
  EXPECT_EQ(climateTables().Kv_HasTempStatistics, 0);
}

// The mended failures: each is reported and the climate loaded before stays whole.
TEST_F(ClimateLoad, AClimateThatCannotBeLoadedLeavesTheLoadedOneWhole) {
  WriteClm("37416 Stockholm.clm", BasicTablePart());
  Write("37416 Stockholm.sta", StatisticsText(240));
  LoadClimateFile(37416);
  ASSERT_EQ(MyClimate().SiteNr, 37416);
  const ClimateTables loaded = climateTables();

  std::string badSta = StatisticsText(240, false);
  badSta.resize(badSta.size() / 2);
  WriteClm("37420 Uppsala.clm", BasicTablePart());
  Write("37420 Uppsala.sta", badSta);
  WriteClm("37421 Vasteras.clm", BasicTablePart().substr(0, 3000));
  Write("37422 Orebro.clm", "short");
  struct Case {
    const char* what;
    Long site;
    const char* firstPrompt;
  } cases[] = {
      {"cut statistics file", 37420, "Input past end of file\nstep=82"},  // the last block read whole
      {"cut table part", 37421, "Input past end of file\nstep=3"},
      {"cut header", 37422, "Input past end of file\nstep="},
      {"no file, search skipped", 37499, "Kan inte hitta klimat med nr 37499"},
      {"old site without its file", 2, ""},
  };
  for (const Case& c : cases) {
    boxes_.Clear();
    EXPECT_NO_THROW(LoadClimateFile(c.site)) << c.what;  // the program goes on
    ASSERT_FALSE(boxes_.Prompts().empty()) << c.what;
    if (*c.firstPrompt) {
      EXPECT_EQ(boxes_.Prompts()[0], c.firstPrompt) << c.what;
    }
    EXPECT_EQ(MyClimate().SiteNr, 37416) << c.what;
    EXPECT_EQ(MyClimate().Name, "Stockholm") << c.what;
    EXPECT_EQ(ClimateToBeLoad().SiteNr, 37416) << c.what;
    EXPECT_EQ(ClimateToBeLoad().FileIdText, "Stockholm") << c.what;
    EXPECT_EQ(popt().Adress().Climate().FileName, "37416 Stockholm.clm") << c.what;
    const ClimateTables& now = climateTables();
    EXPECT_EQ(now.Kv_TempHours.cells, loaded.Kv_TempHours.cells) << c.what;
    EXPECT_EQ(now.Kv_MonthClassHours.cells, loaded.Kv_MonthClassHours.cells) << c.what;
    EXPECT_EQ(now.Kv_MonthShare.cells, loaded.Kv_MonthShare.cells) << c.what;
    EXPECT_EQ(now.Kv_HasTempStatistics, 1) << c.what;
    EXPECT_FALSE(IsFileOpen(1)) << c.what;
  }
  // The site number of the last load is the one a later call compares with.
  LoadClimateFile(37420 - 4);
  EXPECT_EQ(boxes_.Prompts().size(), 1u);  // nothing new: 37416 is loaded
}

TEST_F(ClimateLoad, AMissingSiteIsFoundInTheDataRootsClimateFolder) {
  const std::string root = (folder_ / "root" / "Climate").string();
  std::filesystem::create_directories(root);
  WriteClm("root/Climate/37405 Göteborg.clm", BasicTablePart());
  LoadClimateFile(37405);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Kan inte hitta klimat med nr 37405"});
  // The file is read where it lies; the settings keep their folder for the next load.
  EXPECT_EQ(popt().Adress().Climate().Dir, folder_.path().string());
  EXPECT_EQ(MyClimate().FilenameFull, root + "/37405 Göteborg.clm");
  EXPECT_EQ(MyClimate().SiteNr, 37405);
  EXPECT_EQ(MyClimate().Name, "Göteborg");
}

// The site in force is loaded again once its file is written: a project opened over a copy of
// the start's climate finds the file as it is now, not as the program's start read it. The same
// header with another latitude (59.3 -> 63.2) is a file of the same size written later.
TEST_F(ClimateLoad, TheLoadedSiteIsReadAgainOnceItsFilesAreWritten) {
  WriteClm("37416 Stockholm.clm", BasicTablePart());
  Installed(std::chrono::minutes(60));
  LoadClimateFile(37416);
  ASSERT_TRUE(boxes_.Prompts().empty()) << boxes_.Prompts()[0];
  EXPECT_FLOAT_EQ(MyClimate().Latitude, 59.3f);
  const OwnedPart<ClimateClass> startCopy = CurrentProject().climate;
  {
    const ClimateFilesNoted read;
    LoadClimateFile(37416);
    EXPECT_TRUE(read.Files().empty()) << read.Files()[0];
  }

  WriteClm("37416 Stockholm.clm", BasicTablePart(), 63.2f);
  Installed(std::chrono::minutes(30));
  LoadClimateFile(37416);
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_FLOAT_EQ(MyClimate().Latitude, 63.2f);
  EXPECT_EQ(climateTables().Kv_HasTempStatistics, 0);
  // Over the copy made before the file was written, as an open over the start's project.
  OwnedPart<ClimateClass> before = startCopy;
  CurrentProject().climate.swap(before);
  EXPECT_FLOAT_EQ(MyClimate().Latitude, 59.3f);
  LoadClimateFile(37416);
  EXPECT_FLOAT_EQ(MyClimate().Latitude, 63.2f);

  // A companion file added since: the folder was written, and the statistics are read.
  Write("37416 Stockholm.sta", StatisticsText(240));
  Installed(std::chrono::minutes(10));
  LoadClimateFile(37416);
  EXPECT_EQ(climateTables().Kv_HasTempStatistics, 1);
  EXPECT_EQ(climateTables().Kv_MonthClassHours.at(0, 101), 21 * 240);
  // A file written in the moment of the load cannot be told from one written again in the same
  // moment: it is read at every load until it has settled.
  WriteClm("37416 Stockholm.clm", BasicTablePart(), 55.7f);
  LoadClimateFile(37416);
  EXPECT_FLOAT_EQ(MyClimate().Latitude, 55.7f);
  {
    const ClimateFilesNoted read;
    LoadClimateFile(37416);
    EXPECT_FALSE(read.Files().empty());
  }
  // Another file of the site, the first by its name, added since: the site's file is that one.
  Installed(std::chrono::minutes(8));
  LoadClimateFile(37416);
  EXPECT_EQ(MyClimate().Name, "Stockholm");
  WriteClm("37416 Arlanda.clm", BasicTablePart(), 59.6f);
  Installed(std::chrono::minutes(5));
  LoadClimateFile(37416);
  EXPECT_EQ(MyClimate().Name, "Arlanda");
  EXPECT_FLOAT_EQ(MyClimate().Latitude, 59.6f);
  EXPECT_TRUE(boxes_.Prompts().empty());
}

// A built-in site's climate carries its description in the language in force: a load of the
// same site from the same start in another language is a load of its own.
TEST_F(ClimateLoad, ABuiltInSiteInEachLanguageHasItsOwnDescription) {
  Write("klm/Stokholm.klm", BasicTablePart());
  Installed();
  const test::ClimateStart start;
  // Stockholm's description is text 1235.
  for (const char* description : {"Klimatdata för Stockholm", "Climate data of Stockholm", "Klimatdata för Stockholm"}) {
    SCOPED_TRACE(description);
    popt().Language().SetStrings(1235, description);
    start.Restore();
    LoadClimateFile(3);
    EXPECT_EQ(MyClimate().SiteNr, 3);
    EXPECT_EQ(MyClimate().Description, description);
  }
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(ClimateLoad, AnUnattendedRunIsMarkedWhenItsClimateFails) {
  appState().RunMode = 1;
  WriteClm("37421 Vasteras.clm", BasicTablePart().substr(0, 3000));
  LoadClimateFile(37421);
  EXPECT_EQ(appState().RunMode, -99);
}

// ---- The shipped climates -----------------------------------------------------------------

#ifdef QN7_BUILD_DATA_DIR
TEST_F(ClimateLoad, EveryShippedSiteLoadsWithItsStatistics) {
  const std::string climate = std::string(QN7_BUILD_DATA_DIR) + "/Climate";
  popt().Adress().Climate().Dir = climate;
  std::vector<Long> sites = {37401};
  for (Long n = 37403; n <= 37449; ++n) sites.push_back(n);
  for (const Long n : sites) {
    boxes_.Clear();
    LoadClimateFile(n);
    EXPECT_TRUE(boxes_.Prompts().empty()) << n;
    EXPECT_EQ(MyClimate().SiteNr, n);
    const ClimateTables& t = climateTables();
    EXPECT_EQ(t.Kv_HasTempStatistics, 1) << n;
    EXPECT_EQ(t.Kv_MonthClassHours.at(0, 101), 8760) << n;
    EXPECT_EQ(t.Kv_SolarTableVersion, 111) << n;
    int dayHours = 0;
    for (int c = -100; c <= 100; ++c) dayHours += t.Kv_TempHours.at(1, 1, c) + t.Kv_TempHours.at(2, 1, c);
    EXPECT_EQ(dayHours, 8760) << n;
  }
  EXPECT_EQ(MyClimate().Name, "Eskilstuna");
  LoadClimateFile(37416);
  EXPECT_EQ(MyClimate().Name, "Stockholm");
  for (Long n = 0; n <= 5; ++n) {
    boxes_.Clear();
    LoadClimateFile(n);
    EXPECT_TRUE(boxes_.Prompts().empty()) << n;
    EXPECT_EQ(MyClimate().SiteNr, n);
    // Every glass set's curves, as the project's glass choice may name any: at 0 degC (the
    // curve's constant) the bare surface takes more of the south facade's beam than ordinary
    // glass, which takes more than coated glass (both lose at slanting sun).
    const ClimateTables& t = climateTables();
    EXPECT_EQ(t.Kv_SolarTableVersion, 111) << n;
    const auto southBeam = [&t](int set) { return t.Kv_SolarCoef.at(set, 1, 1, 0); };
    EXPECT_GT(southBeam(1), southBeam(2)) << n;
    EXPECT_GT(southBeam(2), southBeam(3)) << n;
    EXPECT_EQ(climateTables().Kv_HasTempStatistics, 1) << n;
    EXPECT_EQ(climateTables().Kv_MonthClassHours.at(0, 101), 8760) << n;
  }
  // The reference stations' climate files carry their statistics beside them.
  popt().Adress().Climate().Dir = climate + "/Sveby16";
  for (Long n = 57401; n <= 57411; ++n) {
    LoadClimateFile(n);
    EXPECT_EQ(MyClimate().SiteNr, n);
    EXPECT_EQ(climateTables().Kv_MonthClassHours.at(0, 101), 8760) << n;
  }
}

// A shipped site's statistics file of the older kind, without the smoothed temperatures' months:
// the synthetic year the site's files were made from gives them, the months of the section the
// program ships for the site. Each level's months add up to the hours the climate file holds for
// that heaviness level in the day part; so for an old built-in site (3). A climate file of the
// user's own (37499) or a site's file whose hours are not the site's year (0) has none to give:
// the user is told once a file, and the heavy envelope's months go by rank.
TEST_F(ClimateLoad, AnOlderStatisticsFileTakesTheSmoothedMonthsOfTheSitesYear) {
  namespace fs = std::filesystem;
  const fs::path shipped = fs::path(QN7_BUILD_DATA_DIR) / "Climate";
  std::ifstream in(shipped / "37449 Eskilstuna.sta", std::ios::binary);
  const std::string current((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t marker = current.find(kSmoothedMonthsMarker);
  ASSERT_NE(marker, std::string::npos);
  const std::string older = current.substr(0, marker);
  fs::copy_file(shipped / "37449 Eskilstuna.clm", folder_ / "37449 Eskilstuna.clm");
  Write("37449 Eskilstuna.sta", older);
  fs::copy_file(shipped / "37449 Eskilstuna.clm", folder_ / "37499 Egen.clm");
  Write("37499 Egen.sta", older);
  fs::create_directories(folder_ / "klm");
  for (const char* klm : {"Stokholm.klm", "Malmo.klm"}) fs::copy_file(shipped / "klm" / klm, folder_ / "klm" / klm);
  std::ifstream inKlm(shipped / "klm" / "Stokholm.sta", std::ios::binary);
  const std::string klmCurrent((std::istreambuf_iterator<char>(inKlm)), std::istreambuf_iterator<char>());
  Write("klm/Stokholm.sta", klmCurrent.substr(0, klmCurrent.find(kSmoothedMonthsMarker)));
  Write("klm/Malmo.sta", StatisticsText(240, false));
  popt().Language().SetStrings(9360, "older <%1>");

  TempStatistics expected = TempStatisticsOf(climateTables());
  ReadTempStatisticsFile((shipped / "37449 Eskilstuna.sta").string(), expected);
  ASSERT_TRUE(expected.hasSmoothedMonths);
  LoadClimateFile(37449);
  EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
  const ClimateTables& t = climateTables();
  ASSERT_TRUE(t.Kv_HasSmoothedMonths);
  for (int b = 0; b < kSmoothedMonthBlocks; ++b) {
    EXPECT_EQ(t.Kv_SmoothedMonthHours[static_cast<std::size_t>(b)].cells, expected.smoothedMonths[static_cast<std::size_t>(b)].cells)
        << "block " << b;
    const int p = b / 4 + 1, level = b % 4 + 2;
    for (int c = -100; c <= 100; ++c) {
      const MonthClassHoursTable& block = t.Kv_SmoothedMonthHours[static_cast<std::size_t>(b)];
      int months = 0;
      for (int m = 1; m <= 12; ++m) months += block.at(m, c);
      ASSERT_EQ(block.at(0, c), t.Kv_TempHours.at(p, level, c)) << "day part " << p << ", level " << level << ", class " << c;
      ASSERT_EQ(months, block.at(0, c)) << "day part " << p << ", level " << level << ", class " << c;
    }
  }

  // An old built-in site's statistics beside its ".klm" file as well.
  LoadClimateFile(3);
  EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
  EXPECT_TRUE(climateTables().Kv_HasSmoothedMonths);

  const std::string own = (folder_ / "37499 Egen.sta").string();
  const std::string malmo = (folder_ / "klm" / "Malmo.sta").string();
  for (int pass = 1; pass <= 2; ++pass) {
    for (const Long site : {Long{37499}, Long{0}}) {
      boxes_.Clear();
      LoadClimateFile(site);
      ASSERT_EQ(MyClimate().SiteNr, site);
      EXPECT_FALSE(climateTables().Kv_HasSmoothedMonths) << site;
      const std::string told = "older <" + (site == 0 ? malmo : own) + ">";
      if (pass == 1)
        EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{told}) << site;
      else
        EXPECT_TRUE(boxes_.Prompts().empty()) << site << ": told once";
    }
  }
}
#endif

}  // namespace
}  // namespace qn7
