/*
 * Writes, edits and reads back the program's settings file, QN7.INI. SaveIniFile puts out a
 * version line and then one line per entry, name, TAB and value, in a fixed order;
 * Load_ProgramImage_ADM expects the same names in the same order. Tests therefore save known
 * settings, change single lines and load the result into a new object from Fresh(). A line out of
 * place stops the reading and keeps what came before it, a value refused by the main settings
 * discards the whole file, and a file that ends early brings a question. Message boxes are
 * scripted, so an answer must be queued before the load that asks for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/model_settings_parts.h"
#include "runtime/runtime_error.h"
#include "model/envelope/envelope_settings_links.h"
#include "settings/copy_size_class.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_file_fixture.h"

namespace qn7 {
namespace {

using test::SettingsFileTest;
namespace fs = std::filesystem;

// Shares one set of unusual values between the round-trip tests, and a way to save and get the
// file back as lines that can be looked up by name.
class SettingsFile : public SettingsFileTest {
 protected:
  // Values away from the defaults in every kind of entry.
  static void FillNonDefaults(ProgramSettings& ps) {
    // The Swedish letters also test the way through the file's Windows-1252 text and back to
    // UTF-8.
    ps.Name = "Skolan på höjden";
    ps.AnserString = "svar 1";
    ps.AnserString3 = "svar 3";
    ps.AnserLogical = 1;
    ps.PrimEnergySort = 4;
    ps.Pl_OutMem = 3;
    ps.Symetri = -3;
    ps.FirstDate = "2015/01/02";
    ps.SetProjectFileMemoryNrMax(6);
    // The newest path goes to the front: added as a, Åby b, c, they are read back as c, Åby b, a
    // at positions 1 to 3.
    ps.SetMemory("/projekt/a.qn7");
    ps.SetMemory("/projekt/Åby b.qn7");
    ps.SetMemory("/projekt/c.qn7");
    ps.Pver = 9;
    ps.Timbas = 7;
    ps.Tidskonstant = 200;
    ps.AutoCalc = 0;
    ps.prints().FontName = "Courier New";
    ps.prints().Fontsize = 11;
    // Four different values, so that two offsets swapped in writing or reading would show. Each
    // has an exact binary form and loses nothing as text.
    ps.prints().Xo = 1.25f;
    ps.prints().Xs = 0.5f;
    ps.prints().Yo = 2.75f;
    ps.prints().Ys = 0.125f;
    ps.prints().preview = true;
    ps.prints().mm_scale = 1;
    ps.prints().Status = 3;
    ps.MScale = 55;
    ps.ResPer_m2 = 0;
    ps.ResPrefixCo = 3;
    ps.FixTyp = 2;
    ps.SetLimitValue(2, 1, 27.5f);
    ps.SetLimitValue(5, 2, 120.25f);
    ps.Ps_directory(1, 2) = "/x/y";
    ps.NewStart = 0;
    ps.DiagOption_m2(4) = -1;
    ps.Grunden_Top = 1234;
    ps.Grunden_WindowStateOld = 2;
    ps.OptionTap = 4;
    ps.LineColorStore(0, 0) = 0x123456;
    ps.LineColorStore(10, 10) = 0xABCDEF;
    ps.Partdesk(1) = 1;
    ps.HourScale = false;
    ps.SelectedPrinter = 1;
    ps.Batch_minne = false;
    ps.Batch_andel_0 = 7.5f;
    ps.Batch_file_1 = "/b/batch.txt";
    ps.Count_Form_Max(20) = 37;
    ps.EkonomiFärg = 3;
    ps.ClimatInputMode = 2;
    ps.StaplesPropEMax = 250.5f;
    ps.StaplesPropPSort = 3;
    ps.EnergyCostSort = "EUR";
    ps.EnergyCostHeat = 0.85f;
    // The units' price although an own one is typed: the choice is read, not derived.
    ps.EnergyCostHeatOwn = 0;
    ps.StaplesPropMaxCol = 20;
    ps.StaplesPropAutoStoreName = "Min stapel";
    ps.StaplesPropStacking = true;
    ps.StaplesPropBW = true;
    ps.StaplesPropCool = false;
    // The number is the last index, not a count: records 0 to 5 exist after this. Record 4 is made
    // on the way and gets no values here, which is why it reads back under its standard name.
    ps.StapleSizeDataNew(5);
    ps.StapleSizeData(5)->Name = "Egen";
    ps.StapleSizeData(5)->Width = 12345;
    ps.StapleSizeData(5)->BW = true;
    ps.StapleSizeData(2)->Height = 9000;
    ps.Precentation_Mode_G = 3;
    ps.Indata_Mode = 2;
    ps.BlanketOriginal(3) = "Fastighet";
    ps.BlanketHeader(29) = "Sista";
    ps.BlanketHeaderVisible(29) = 1;
    ps.BlanketHeaderIndex(29, 2) = 7;
    ps.BlanketHeaderMLine(7) = 1;
    ps.SortIndex_low = 3;
    ps.WorkingMode = 1;
    ps.TypeStart2 = "Hyreshus";
    ps.StdPr1(7) = 1;
    // The four print choices of one index share a single line in the file, one digit each, so they
    // are given a mix of values.
    ps.StdPr2(7) = 0;
    ps.StdPr2a(7) = 1;
    ps.StdPr3(7) = 2;
    ps.StdPr2a(40) = 1;
    ps.GetBBRZone = 3;
    // Here the number is a count, so the last favourite is index 8. The graph sizes above go by
    // their last index instead.
    ps.TotalAnalys_Fav_Ant = 9;
    ps.TotalAnalys_Fav_Name(8) = "Min analys";
    ps.TotalAnalys_Fav_File(8) = "/a/min.qta";
    ps.CheckVersionStatus = 0;
    ps.ExcelExportVersion = 2;
    ps.ExcelExportToClipboard = 1;
  }

  fs::path Ini(const fs::path& folder) const { return folder / "QN7.INI"; }

  // Writes the settings into a folder and gives the file's lines.
  std::vector<std::string> Written(ProgramSettings& ps, const fs::path& folder) {
    ps.SaveIniFile(folder.string());
    return Lines(Ini(folder));
  }
};

// ---- Round trips ------------------------------------------------------------------------------

TEST_F(SettingsFile, EverySettingComesBackAndTheFileIsWrittenAgainUnchanged) {
  ProgramSettings& first = popt();
  FillNonDefaults(first);
  const fs::path a = Folder("a"), b = Folder("b");
  first.SaveIniFile(a.string());

  // Replaces the program's one settings object, so from here on first no longer stands for the
  // current settings.
  ProgramSettings& second = Fresh();
  EXPECT_EQ(second.Load_ProgramImage_ADM(Ini(a).string()), 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(second.Name, "Skolan på höjden");
  EXPECT_EQ(second.AnserLogical, 1);
  EXPECT_EQ(second.Symetri, -3);
  EXPECT_EQ(second.ProjectFileMemoryNrMax(), 6);
  // Stops the test here if the list is shorter, since the entries 1 to 3 are looked up next.
  ASSERT_EQ(second.ProjectFileMemoryNrAct, 3);
  EXPECT_EQ(second.ProjectFileMemory(1), "/projekt/c.qn7");
  EXPECT_EQ(second.ProjectFileMemory(2), "/projekt/Åby b.qn7");
  EXPECT_EQ(second.ProjectFileMemory(3), "/projekt/a.qn7");
  EXPECT_EQ(second.prints().FontName, "Courier New");
  EXPECT_FLOAT_EQ(second.prints().Xs, 0.5f);
  EXPECT_FLOAT_EQ(second.prints().Yo, 2.75f);
  EXPECT_TRUE(second.prints().preview);
  EXPECT_EQ(second.prints().Status, 3);
  EXPECT_FLOAT_EQ(second.LimitValue(2, 1), 27.5f);
  EXPECT_FLOAT_EQ(second.LimitValue(5, 2), 120.25f);
  EXPECT_EQ(second.Ps_directory(1, 2), "/x/y");
  EXPECT_EQ(second.Grunden_Top, 1234);
  EXPECT_EQ(second.LineColorStore(10, 10), 0xABCDEF);
  EXPECT_FALSE(second.HourScale);
  EXPECT_FLOAT_EQ(second.Batch_andel_0, 7.5f);
  EXPECT_EQ(second.Count_Form_Max(20), 37);
  EXPECT_EQ(second.EkonomiFärg, 3);
  EXPECT_FLOAT_EQ(second.EnergyCostHeat, 0.85f);
  EXPECT_EQ(second.EnergyCostHeatOwn, 0);
  EXPECT_TRUE(second.StaplesPropStacking);
  EXPECT_FALSE(second.StaplesPropCool);
  ASSERT_EQ(second.stapleSizeDataNrOf, 5);
  EXPECT_EQ(second.StapleSizeData(5)->Name, "Egen");
  EXPECT_FLOAT_EQ(second.StapleSizeData(5)->Width, 12345);
  EXPECT_TRUE(second.StapleSizeData(5)->BW);
  EXPECT_EQ(second.StapleSizeData(1)->Name, "Bred");
  EXPECT_FLOAT_EQ(second.StapleSizeData(2)->Height, 9000);
  // The record that was made without values keeps its standard name, spelled as the program has
  // it.
  EXPECT_EQ(second.StapleSizeData(4)->Name, "Undifined");
  EXPECT_EQ(second.BlanketHeader(29), "Sista");
  EXPECT_EQ(second.BlanketHeaderIndex(29, 2), 7);
  EXPECT_EQ(second.TypeStart2, "Hyreshus");
  EXPECT_EQ(second.StdPr3(7), 2);
  EXPECT_EQ(second.StdPr2a(40), 1);
  EXPECT_EQ(second.TotalAnalys_Fav_Ant, 9);
  EXPECT_EQ(second.TotalAnalys_Fav_File(8), "/a/min.qta");
  EXPECT_EQ(second.ExcelExportToClipboard, 1);

  // Every entry: what was read writes the same file again.
  second.SaveIniFile(b.string());
  // Covers the entries not checked one by one: a value lost in reading would be written as its
  // default and make the two files differ.
  EXPECT_EQ(test::ReadFile(Ini(b)), test::ReadFile(Ini(a)));
}

TEST_F(SettingsFile, WithEveryPartOfTheProgramTheFileStillReadsBackWhole) {
  // The parts are installed before Fresh(), so that the new object is made with them.
  InstallModelSettingsParts();
  ProgramSettings& first = Fresh();
  FillNonDefaults(first);
  const fs::path a = Folder("a"), b = Folder("b");
  first.SaveIniFile(a.string());
  const std::vector<std::string> lines = Lines(Ini(a));
  EXPECT_EQ(ValueOf(lines, "ShemaGrupp:"), "LGS");
  EXPECT_EQ(ValueOf(lines, "AdressClass:"), "LAdress");
  // The schedule block stands between two plain settings. A part that wrote one line more or less
  // than it reads would put every entry after it out of step.
  EXPECT_LT(LineOf(lines, "AnserLogical"), LineOf(lines, "ShemaGrupp:"));
  EXPECT_LT(LineOf(lines, "ShemaGrupp:"), LineOf(lines, "PrimEnergySort"));

  ProgramSettings& second = Fresh();
  EXPECT_EQ(second.Load_ProgramImage_ADM(Ini(a).string()), 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  second.SaveIniFile(b.string());
  EXPECT_EQ(test::ReadFile(Ini(b)), test::ReadFile(Ini(a)));
}

// ---- Layout -----------------------------------------------------------------------------------

TEST_F(SettingsFile, LinesFollowTheFileOrderWithTheVersionLineFirst) {
  ProgramSettings& ps = popt();
  ps.SetMemory("/p/1.qn7");
  ps.SetMemory("/p/2.qn7");
  ps.SetMemory("/p/3.qn7");
  ps.StdPr1(7) = 1;
  ps.StdPr2(7) = 0;
  ps.StdPr2a(7) = 1;
  ps.StdPr3(7) = 2;
  ps.Batch_andel_0 = 2.5f;
  const fs::path folder = Folder("ini");
  const std::vector<std::string> lines = Written(ps, folder);

  const std::string bytes = test::ReadFile(Ini(folder));
  ASSERT_GE(bytes.size(), 2u);
  // The file opens with its version code as two bytes, low byte first: 0x67 and 0x4E give 0x4E67 =
  // 20071, the number that the same line repeats as text. Read as characters the two bytes are
  // "gN".
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x67);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x4E);
  EXPECT_EQ(lines[0], "gN   Version of program:20071");
  EXPECT_EQ(lines[1], "ProgramSettings:\tQN7programsettings");
  // Every line ends in CR LF and holds a TAB after the version line.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i].find('\t'), std::string::npos) << i;

  const char* order[] = {"Name", "AnserLogical", "PrimEnergySort", "ProgramVersion", "Symetri", "AdressClass:",
                         "FirstDate", "ProjectFileMemoryNrMax", "ProjectFileMemoryNrAct", "LProjectFileMemory(1)",
                         "Pver", "ColorMeny", "PrinterPropClass:", "Raster", "FixTyp", "LLimitValue(1,1)",
                         "LLimitValue(1,2)", "lPs_directory(0,0)", "NewStart", "LDiagOption_m2(10)", "Grunden_Top",
                         "OptionTap", "LLineColor(0,0)", "LLineColor(10,10)", "LPartdesk(5)", "HourScale",
                         "Batch_file_1", "DefinedLanguage:", "LCount_Form_Max(20)", "EkonomiFärg", "ClimatInputMode",
                         "StaplesPropEMax", "StaplesPropRefName", "StaplesPropStacking", "stapleSizeDataNrOf",
                         "mvarstaplesizedata(0)Name", "mvarstaplesizedata(3)BW", "StaplesPropBW", "Indata_Mode",
                         "BOriginal(10)", "BHeader(0)", "BHeaderMLine(29)", "SortIndex_max", "TypeStart3",
                         "StandardPrint(0)", "StandardPrint(40)", "GetBBRZone", "TotalAnalys_Fav_ant",
                         "mTotalAnalys_Fav_Name(0)", "mTotalAnalys_Fav_File(6)", "CheckVersionStatus",
                         "ExcelExportToClipboard", "EnergyCostHeatOwn"};
  // LineOf gives -1 for a missing name. Starting at -1 and asking for a greater position makes a
  // missing name fail as well as a misplaced one, even for the first entry.
  int previous = -1;
  for (const char* name : order) {
    const int at = LineOf(lines, name);
    ASSERT_GT(at, previous) << name;
    previous = at;
  }
  EXPECT_EQ(lines.back(), "EnergyCostHeatOwn\t0");

  // One line is written for each file in use, not for each place up to the maximum.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("LProjectFileMemory(", 0) == 0; }), 3);
  EXPECT_EQ(ValueOf(lines, "LProjectFileMemory(1)"), "/p/3.qn7");
  EXPECT_EQ(ValueOf(lines, "ProgramVersion"), "201705");
  EXPECT_EQ(ValueOf(lines, "StaplesPropRefName"), "");
  // The digits are StdPr1, StdPr2, StdPr2a and StdPr3 in turn: 1, 0, 1, 2 as set above.
  EXPECT_EQ(ValueOf(lines, "StandardPrint(7)"), "1012");
  EXPECT_EQ(ValueOf(lines, "StaplesPropStacking"), "False");
  EXPECT_EQ(ValueOf(lines, "HourScale"), "True");
  // The system's decimal sign is a comma here; Single entries carry a point.
  EXPECT_EQ(ValueOf(lines, "Batch_andel_0"), "2.5");
  EXPECT_EQ(ValueOf(lines, "PrinterPropClass:"), "LPrints");
  EXPECT_EQ(ValueOf(lines, "mvarstaplesizedata(1)Width"), "14000");
  // The entry stands twice in a row in the file. LineOf finds the first one, and the line below it
  // must be the same, so a reader has to take both to stay in step.
  const int indata = LineOf(lines, "Indata_Mode");
  EXPECT_EQ(lines[static_cast<std::size_t>(indata + 1)], lines[static_cast<std::size_t>(indata)]);
}

TEST_F(SettingsFile, TheExitCommandsVersionCodeIsWrittenAndStillRead) {
  ProgramSettings& ps = popt();
  ps.Timbas = 8;
  const fs::path folder = Folder("prog2");
  ps.SaveIniFile(folder.string(), ProgramSettings::kIniFileExitVersion);
  const std::string bytes = test::ReadFile(Ini(folder));
  // The same two-byte form as in the other layout test: 0xCB and 0x4E give 0x4ECB = 20171.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xCB);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x4E);
  EXPECT_EQ(SettingsFileVersionCode(Ini(folder).string()), 20171);
  EXPECT_NE(bytes.find("   Version of program:20171\r\n"), std::string::npos);

  ProgramSettings& again = Fresh();
  // The reader accepts this code as well as 20071; otherwise the settings saved at the end of the
  // program would be lost at the next start.
  EXPECT_EQ(again.Load_ProgramImage_ADM(Ini(folder).string()), 1);
  EXPECT_EQ(again.Timbas, 8);
}

TEST_F(SettingsFile, WithoutAFolderItWritesToTheRememberedOneOrElseTheIniEntrysFolder) {
  ProgramSettings& ps = popt();
  const fs::path remembered = Folder("remembered");
  ps.IniFileFolder = remembered.string();
  ps.SaveIniFile();
  EXPECT_TRUE(fs::exists(Ini(remembered)));

  const fs::path entry = Folder("entry");
  // With no remembered folder the save falls back to the folder of the INI entry, and then
  // remembers that one.
  ps.IniFileFolder.clear();
  ps.Adress().Ini().Dir = entry.string();
  ps.SaveIniFile();
  EXPECT_TRUE(fs::exists(Ini(entry)));
  EXPECT_EQ(ps.IniFileFolder, entry.string());
}

TEST_F(SettingsFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path folder = Folder("keep");
  test::WriteFileMakingFolders(Ini(folder), "old settings");
  // A part that fails half-way through its block.
  settingsPartMakers().schedules = [] { return test::StandIn<ShemaGrupp>(); };
  settingsLinks().ScheduleFiling = [](ProgramSettings&, int fn, Integer, std::string&) -> Integer {
    // One line goes out before the error, so the failure comes when writing has already begun.
    Print(fn, {"ShemaGrupp:\tLGS"});
    throw RuntimeError(Err::DiskFull);
  };
  ProgramSettings& ps = Fresh();
  EXPECT_THROW(ps.SaveIniFile(folder.string()), RuntimeError);
  EXPECT_EQ(test::ReadFile(Ini(folder)), "old settings");
  // Counts everything in the folder: 1 is the old file alone, and a temporary file left behind
  // would make it 2.
  int files = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);

  // A folder that does not exist ends in an error for the caller.
  EXPECT_THROW(ps.SaveIniFile((Root() / "no such folder").string()), RuntimeError);
}

// A file of an older program ends after ExcelExportToClipboard, before the choice of an own heat
// price: a heat price set away from the standard 1 stays the user's own, the standard 1 gives way
// to the heating units' price; neither is a damaged file. A file of ours keeps the choice as it
// was, an own price of 1 included.
TEST_F(SettingsFile, TheOwnHeatPriceChoiceOfAnOlderFileFollowsItsPrice) {
  struct Case {
    Single price;
    Integer own;
    bool older;
    Integer expected;
  };
  const Case cases[] = {{0.85f, 0, true, 1}, {1.0f, 0, true, 0}, {1.0f, 1, true, 0},
                        {1.0f, 1, false, 1}, {0.85f, 0, false, 0}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    ProgramSettings& ps = Fresh();
    ps.EnergyCostHeat = c.price;
    ps.EnergyCostHeatOwn = c.own;
    // Each case has a folder of its own, so no case can read the file of another.
    const std::string name = "own" + std::to_string(n++);
    const fs::path folder = Folder(name.c_str());
    std::vector<std::string> lines = Written(ps, folder);
    ASSERT_EQ(lines.back().rfind("EnergyCostHeatOwn\t", 0), 0u);
    if (c.older) {
      // EnergyCostHeatOwn is the last entry, so dropping one line gives the shape of an older
      // file. The check after it makes sure that the expected older ending is now last.
      lines.pop_back();
      ASSERT_EQ(lines.back(), "ExcelExportToClipboard\t0");
      WriteLines(Ini(folder), lines);
    }
    // Boxes add up over the cases, so the count after the load is compared with the one just
    // before it.
    const std::size_t before = boxes.MsgBoxCount();
    ProgramSettings& read = Fresh();
    EXPECT_EQ(read.Load_ProgramImage_ADM(Ini(folder).string()), 1);
    EXPECT_EQ(boxes.MsgBoxCount(), before);
    EXPECT_FLOAT_EQ(read.EnergyCostHeat, c.price);
    EXPECT_EQ(read.EnergyCostHeatOwn, c.expected);
  }
}

// ---- Reading a hand-made file -------------------------------------------------------------------

class SettingsFileHandMade : public SettingsFile {
 protected:
  // The address maker is taken away after the base set-up has installed it, and the tests then
  // call Fresh() so that their object is made without that part. With it, the reader would look
  // for a block that this file does not have.
  void SetUp() override {
    SettingsFile::SetUp();
    // The hand-made file holds no directory-table block.
    settingsPartMakers().adress = nullptr;
    const fs::path folder = Folder("handmade");
    // Works on a copy, because answering Yes in one of the tests deletes the file.
    fs::copy_file(FixturePath("settings_ends_early.ini"), Ini(folder));
    file = Ini(folder);
  }
  fs::path file;
};

TEST_F(SettingsFileHandMade, KnownValuesAreReadAndNoKeepsThemWhenTheFileEndsEarly) {
  boxes.QueueAnswer(vbNo);
  ProgramSettings& ps = Fresh();
  EXPECT_EQ(ps.Load_ProgramImage_ADM(file.string()), 1);

  // The end of the file: one question, the recreate question.
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  // The low three bits of the button value hold the set of buttons. The mask leaves out the icon
  // and the default button, which this test does not pin down.
  EXPECT_EQ(boxes.Records()[0].buttons & 7, vbYesNo);
  EXPECT_EQ(boxes.Records()[0].prompt, ps.Language().LStrings(50));
  EXPECT_TRUE(fs::exists(file));

  EXPECT_EQ(ps.Name, "Hus Åkersberg");
  EXPECT_EQ(ps.AnserString2, "a2");
  EXPECT_EQ(ps.AnserLogical, -1);
  EXPECT_EQ(ps.PrimEnergySort, 3);
  EXPECT_EQ(ps.ProgramVersion, 201705);  // the value in the file is dropped
  EXPECT_EQ(ps.Symetri, -3);
  EXPECT_EQ(ps.FirstDate, "2016/03/01");
  EXPECT_EQ(ps.ProjectFileMemoryNrMax(), 7);
  EXPECT_EQ(ps.ProjectFileMemoryNrAct, 3);
  // Windows paths are taken over with "/" between names.
  EXPECT_EQ(ps.ProjectFileMemory(1), "C:/Projekt/Villa Åkersberg.qn7");
  EXPECT_EQ(ps.ProjectFileMemory(2), "D:/Arkiv/Skola.QN7");
  EXPECT_EQ(ps.ProjectFileMemory(3), "kontor.qn7");
  EXPECT_EQ(ps.Pver, 12);
  EXPECT_EQ(ps.Tidskonstant, 300);
  // The file's true value is -1 and not 1, so the flag is compared with that number.
  EXPECT_EQ(ps.toolbar, -1);
  const PrinterProp& p = ps.prints();
  EXPECT_EQ(p.FontName, "Times New Roman");
  EXPECT_EQ(p.Fontsize, 10);
  EXPECT_FLOAT_EQ(p.Xo, 1.5f);
  EXPECT_FLOAT_EQ(p.Xs, 0.25f);  // the file holds Xo, Xs, Yo, Ys in this order
  EXPECT_FLOAT_EQ(p.Yo, 2.0f);
  EXPECT_FLOAT_EQ(p.Ys, 0.75f);
  EXPECT_TRUE(p.preview);
  EXPECT_FLOAT_EQ(p.Max_Y, 28.7f);
  EXPECT_EQ(p.mm_scale, 1);
  EXPECT_EQ(p.Status, 4);
  EXPECT_EQ(ps.MScale, 50);
  EXPECT_EQ(ps.ResPrefixCo, 2);
  EXPECT_FLOAT_EQ(ps.LimitValue(1, 1), 29.5f);  // read with a point on a comma system
  EXPECT_FLOAT_EQ(ps.LimitValue(5, 1), 25.25f);
  EXPECT_FLOAT_EQ(ps.LimitValue(4, 2), 49.0f);
  // Directories keep their backslashes as read, unlike the project paths above, which are turned
  // to "/".
  EXPECT_EQ(ps.Ps_directory(0, 0), "C:\\Mapp00");
  EXPECT_EQ(ps.Ps_directory(0, 1), "");
  EXPECT_EQ(ps.DiagOption_m2(10), 1);
  EXPECT_EQ(ps.Grunden_Width, 12000);
  EXPECT_EQ(ps.Grunden_WindowStateOld, 1);
  EXPECT_EQ(ps.OptionTap, 3);
  // Beyond the end: the values the settings had.
  EXPECT_EQ(ps.LineColorStore(3, 1), 0xFF0000);
  EXPECT_TRUE(ps.HourScale);
  EXPECT_EQ(ps.StdPr2a(16), 1);
  EXPECT_EQ(ps.TotalAnalys_Fav_Ant, 7);
}

TEST_F(SettingsFileHandMade, YesDeletesTheFileAndSetsTheDefaults) {
  boxes.QueueAnswer(vbYes);
  ProgramSettings& ps = Fresh();
  // The result 6 tells the caller that the file was deleted and the defaults set; a load that
  // leaves the file in place gives 1.
  EXPECT_EQ(ps.Load_ProgramImage_ADM(file.string()), 6);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ps.Timbas, 5);        // set again by the defaults
  EXPECT_EQ(ps.ProjectFileMemoryNrAct, 0);
  // The defaults do not touch Name, so the value read before the end of the file stays. A caller
  // cannot count on a wholly new object after Yes.
  EXPECT_EQ(ps.Name, "Hus Åkersberg");  // not one of the defaults' fields
}

// ---- Files that are not read -----------------------------------------------------------------------

TEST_F(SettingsFile, MissingOlderOrEmptyFilesAreNotRead) {
  ProgramSettings& ps = popt();
  const fs::path folder = Folder("older");
  EXPECT_EQ(ps.Load_ProgramImage_ADM(Ini(folder).string()), 0);
  // Code 20070 is one below the 20071 that a save writes, so the file counts as older and is
  // passed over without a box. The result is still 1: it does not prove that settings were taken,
  // while 0 here means that there was no file.
  WriteIni(folder, 20070);
  EXPECT_EQ(ps.Load_ProgramImage_ADM(Ini(folder).string()), 1);
  test::WriteFileMakingFolders(Ini(folder), "");
  EXPECT_EQ(ps.Load_ProgramImage_ADM(Ini(folder).string()), 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(ps.Name, "");
}

// ---- Lines out of place ---------------------------------------------------------------------------

class SettingsFileDamaged : public SettingsFile {
 protected:
  void SetUp() override {
    SettingsFile::SetUp();
    ProgramSettings& ps = popt();
    // Neighbouring entries get different values, all away from their defaults. A value shifted by
    // one line, or one kept although it should not have been read, can then be told apart from the
    // right one.
    ps.Pl_OutMem = 3;
    ps.SKALA = 4;
    ps.Pv_Enlarge = 5;
    ps.Symetri = 6;
    ps.Timbas = 7;
    ps.Raster = 0;
    ps.MScale = 51;
    ps.prints().Xs = 1.5f;
    ps.CheckVersionStatus = 0;
    folder = Folder("damaged");
    lines = Written(ps, folder);
  }
  // Reads the file as edited into fresh settings.
  ProgramSettings& ReadBack() {
    WriteLines(Ini(folder), lines);
    // A new object, so that every entry the reading does not reach shows its default and not the
    // value saved in SetUp.
    ProgramSettings& ps = Fresh();
    result = ps.Load_ProgramImage_ADM(Ini(folder).string());
    return ps;
  }
  void Erase(const std::string& name) {
    const int at = LineOf(lines, name);
    // Leaves this helper only, not the test that called it: the test goes on with the lines
    // unchanged, though marked as failed.
    ASSERT_GE(at, 0) << name;
    lines.erase(lines.begin() + at);
  }
  fs::path folder;
  std::vector<std::string> lines;
  // Starts at a value that no load in these tests is expected to return, so a test that forgot
  // ReadBack would fail.
  Integer result = -1;
};

TEST_F(SettingsFileDamaged, AMissingLineStopsTheReadingThereWithOneReport) {
  // The reader now meets Pv_Enlarge where it expects SKALA. Without the check of names SKALA would
  // take the 5 and each later entry the value of the one after it.
  Erase("SKALA");
  ProgramSettings& ps = ReadBack();
  EXPECT_EQ(result, 1);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("\"SKALA\""), std::string::npos) << boxes.Prompts()[0];
  EXPECT_NE(boxes.Prompts()[0].find("Pv_Enlarge"), std::string::npos);
  EXPECT_EQ(ps.Pl_OutMem, 3);     // read before the gap
  EXPECT_EQ(ps.SKALA, 0);         // nothing shifted onto it
  EXPECT_EQ(ps.Pv_Enlarge, 0);
  EXPECT_EQ(ps.Timbas, 5);        // the rest keep their defaults
  EXPECT_EQ(ps.CheckVersionStatus, 1);
}

// Inside a part's block every line's name is checked too: the values after the gap never shift
// onto the settings before them.
TEST_F(SettingsFileDamaged, ALineMissingInsideAPartsBlockStopsTheReadingThere) {
  Erase("Xs");
  // The values around the gap are changed to ones the settings did not hold before, so a shift of
  // Yo onto Xs would be seen as 2.5.
  lines[static_cast<std::size_t>(LineOf(lines, "Yo"))] = "Yo\t2.5";
  lines[static_cast<std::size_t>(LineOf(lines, "Ys"))] = "Ys\t3.5";
  // The standard values are copied here because ReadBack replaces the object they come from. The
  // popt() on the next line is that same new object.
  const Single standardXs = Fresh().prints().Xs;
  const Single standardYo = popt().prints().Yo;
  ProgramSettings& ps = ReadBack();
  EXPECT_EQ(result, 1);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("a line \"Yo\" stands where \"Xs\" was expected"), std::string::npos)
      << boxes.Prompts()[0];
  EXPECT_EQ(ps.prints().Xs, standardXs);
  EXPECT_EQ(ps.prints().Yo, standardYo);
  // Timbas stands before the printer block and keeps the file's 7; MScale stands after it and has
  // its default 40, not the 51 in the file.
  EXPECT_EQ(ps.Timbas, 7);
  EXPECT_EQ(ps.MScale, 40);
}

// A line of another name in a nested block (a graph size record) is caught where it stands.
TEST_F(SettingsFileDamaged, ALineOutOfPlaceInANestedRecordIsReportedByItsName) {
  const int at = LineOf(lines, "mvarstaplesizedata(2)Height");
  ASSERT_GE(at, 0);
  // The number of lines is unchanged, so only the comparison of names can notice this one.
  lines[static_cast<std::size_t>(at)] = "mvarstaplesizedata(2)Breadth\t9000";
  ProgramSettings& ps = ReadBack();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("\"mvarstaplesizedata(2)Height\""), std::string::npos) << boxes.Prompts()[0];
  EXPECT_EQ(ps.CheckVersionStatus, 1);  // the settings after it keep their standard values
}

// Counts too large for their fields are taken as the largest count, never an overflow; the lines
// they count are then missing and stop the reading with one report.
TEST_F(SettingsFileDamaged, CountsTooLargeForTheirFieldsAreClampedNotAnOverflow) {
  struct Case {
    const char* line;
    const char* value;
  };
  // An untouched copy, from which each case starts again; without it the edits would pile up.
  const std::vector<std::string> written = lines;
  // 40000 is more than the 32767 a 16-bit number holds, and 3000000000 more than the 2147483647 of
  // a 32-bit one. The negative value checks the lower end.
  for (const Case& c : {Case{"stapleSizeDataNrOf", "40000"}, Case{"ProjectFileMemoryNrAct", "3000000000"},
                        Case{"ProjectFileMemoryNrMax", "-3000000000"}, Case{"TotalAnalys_Fav_ant", "99999"}}) {
    SCOPED_TRACE(c.line);
    lines = written;
    lines[static_cast<std::size_t>(LineOf(lines, c.line))] = std::string(c.line) + "\t" + c.value;
    boxes.Clear();
    // A pointer, because the reference from ReadBack is obtained inside the try block and needed
    // after it.
    ProgramSettings* ps = nullptr;
    try {
      ps = &ReadBack();
    } catch (const RuntimeError& e) {
      FAIL() << e.Number();
    }
    EXPECT_EQ(result, 1);
    // At most one and not exactly one: a raised count asks for lines the file lacks, while a
    // maximum brought up from below zero need not miss any.
    EXPECT_LE(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(ps->Symetri, 6);  // read before the counts
    EXPECT_GE(ps->ProjectFileMemoryNrMax(), 0);
    EXPECT_LE(ps->ProjectFileMemoryNrAct, ps->ProjectFileMemoryNrMax());
    EXPECT_LE(ps->stapleSizeDataNrOf, 100);
    EXPECT_LE(ps->TotalAnalys_Fav_Ant, 256);
  }
}

TEST_F(SettingsFileDamaged, APartThatCannotStoreALineStopsTheReadingWithAReport) {
  // The name is right but the number does not fit, so the error arises inside the printer part.
  // The report then names the block by its header line, not the entry.
  lines[static_cast<std::size_t>(LineOf(lines, "FontNr"))] = "FontNr\t99999";
  ProgramSettings& ps = ReadBack();
  EXPECT_EQ(result, 1);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("PrinterPropClass:"), std::string::npos) << boxes.Prompts()[0];
  EXPECT_EQ(ps.Timbas, 7);
  // Raster was saved as 0 and stands after the printer block, so -1 is its default. The values
  // read before the block stay, unlike the case of a refused value in the main settings further
  // down, where nothing is kept.
  EXPECT_EQ(ps.Raster, -1);
  EXPECT_EQ(ps.CheckVersionStatus, 1);
}

TEST_F(SettingsFileDamaged, AForeignOrEmptyLineIsReportedLikeAMissingOne) {
  const int at = LineOf(lines, "Timbas");
  // An empty line has no name, so it fails the same comparison as a wrong one; it is not skipped.
  lines[static_cast<std::size_t>(at)] = "";
  ProgramSettings& ps = ReadBack();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(ps.Symetri, 6);
  EXPECT_EQ(ps.Timbas, 5);
}

TEST_F(SettingsFileDamaged, AnotherHeaderValueReadsTheSame) {
  // Only the name of the header line is compared; its value may be anything.
  lines[1] = "ProgramSettings:\tsomething else";
  ProgramSettings& ps = ReadBack();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // This entry stands near the end of the file and its default is 1, so a 0 shows that the reading
  // went on that far.
  EXPECT_EQ(ps.CheckVersionStatus, 0);
}

TEST_F(SettingsFileDamaged, MoreFilesInUseThanTheMaximumReadsOnlyTheMaximum) {
  // Five in use but a maximum of three: three lines are read; the file's further lines are out
  // of place and stop the reading instead of landing on the following settings.
  lines[static_cast<std::size_t>(LineOf(lines, "ProjectFileMemoryNrMax"))] = "ProjectFileMemoryNrMax\t3";
  const int act = LineOf(lines, "ProjectFileMemoryNrAct");
  lines[static_cast<std::size_t>(act)] = "ProjectFileMemoryNrAct\t5";
  const std::vector<std::string> recent = {"LProjectFileMemory(1)\t/a", "LProjectFileMemory(2)\t/b",
                                           "LProjectFileMemory(3)\t/c", "LProjectFileMemory(4)\t/d",
                                           "LProjectFileMemory(5)\t/e"};
  // The settings of SetUp hold no recent files, so the file has no such lines yet and the five
  // must go in right after their count.
  lines.insert(lines.begin() + act + 1, recent.begin(), recent.end());
  ProgramSettings& ps = ReadBack();
  EXPECT_EQ(ps.ProjectFileMemoryNrAct, 3);
  EXPECT_EQ(ps.ProjectFileMemory(3), "/c");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  // After three files the reader goes on to the next entry, Pver, and finds LProjectFileMemory(4)
  // there. The report names the entry it was waiting for.
  EXPECT_NE(boxes.Prompts()[0].find("\"Pver\""), std::string::npos);
}

TEST_F(SettingsFileDamaged, TheStandardPrintoutsOfLinesNeverReadKeepTheirValues) {
  // The file ends before the standard-printout lines.
  lines.resize(static_cast<std::size_t>(LineOf(lines, "StandardPrint(0)")));
  // Running into the end of the file brings the question whether to recreate it, not the report of
  // a misplaced line; No keeps the values read so far.
  boxes.QueueAnswer(vbNo);
  ProgramSettings& ps = ReadBack();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  // The standard choice is 1 for these indexes. Clearing them before the lines are read would
  // leave zeros when the file has no such lines.
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(ps.StdPr2a(i), 1) << i;
}

// ---- Counts beyond their tables ------------------------------------------------------------------------

TEST_F(SettingsFileDamaged, CountsBeyondTheirTablesAreLoweredAndTheLinesAfterStayInStep) {
  // 18 recent files of a maximum of 20.
  lines[static_cast<std::size_t>(LineOf(lines, "ProjectFileMemoryNrMax"))] = "ProjectFileMemoryNrMax\t20";
  int at = LineOf(lines, "ProjectFileMemoryNrAct");
  lines[static_cast<std::size_t>(at)] = "ProjectFileMemoryNrAct\t18";
  // Each line goes in at the same place, so counting down from 18 leaves them in rising order from
  // 1 to 18.
  for (int i = 18; i >= 1; --i)
    lines.insert(lines.begin() + at + 1, "LProjectFileMemory(" + std::to_string(i) + ")\t/p/" + std::to_string(i));

  // 103 graph sizes (0..102).
  at = LineOf(lines, "stapleSizeDataNrOf");
  lines[static_cast<std::size_t>(at)] = "stapleSizeDataNrOf\t102";
  int after = LineOf(lines, "StaplesPropBW");
  std::vector<std::string> sizes;
  // The file already holds the records 0 to 3. The 99 added here, 4 to 102, have nine lines each
  // and go in front of StaplesPropBW, the entry that follows the last record.
  for (int i = 4; i <= 102; ++i) {
    const std::string pre = "mvarstaplesizedata(" + std::to_string(i) + ")";
    // The order of these names is the order in which the reader expects them. Only the name line
    // gets the index added, which gives "R4" to "R102" and lets a check tell the records apart.
    for (const char* n : {"Name\tR", "Fontsize\t12", "FontName\tArial", "FontBold\tFalse", "FontItalic\tFalse",
                          "Height\t5000", "Width\t10000", "Legend\tTrue", "BW\tFalse"})
      sizes.push_back(pre + n + (std::string(n) == "Name\tR" ? std::to_string(i) : ""));
  }
  lines.insert(lines.begin() + after, sizes.begin(), sizes.end());

  // 258 favourites.
  at = LineOf(lines, "TotalAnalys_Fav_ant");
  lines[static_cast<std::size_t>(at)] = "TotalAnalys_Fav_ant\t258";
  after = LineOf(lines, "CheckVersionStatus");
  std::vector<std::string> favourites;
  // The seven standard favourites, 0 to 6, are in the file already. A count of 258 ends at index
  // 257, so 251 pairs of lines are added.
  for (int i = 7; i < 258; ++i) {
    favourites.push_back("mTotalAnalys_Fav_Name(" + std::to_string(i) + ")\tF" + std::to_string(i));
    favourites.push_back("mTotalAnalys_Fav_File(" + std::to_string(i) + ")\tf" + std::to_string(i));
  }
  // The places were looked up again after each earlier insertion, since inserting lines moves all
  // that follow.
  lines.insert(lines.begin() + after, favourites.begin(), favourites.end());

  ProgramSettings& ps = ReadBack();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  // Maximum and files in use are both lowered to 15, but the 18 lines were announced by the file
  // and all have to be passed over. This differs from five files with a maximum of three, where
  // the surplus lines stop the reading.
  EXPECT_EQ(ps.ProjectFileMemoryNrMax(), 15);
  EXPECT_EQ(ps.ProjectFileMemoryNrAct, 15);
  EXPECT_EQ(ps.ProjectFileMemory(15), "/p/15");
  // The entry right after the recent files, so the first to suffer if the lines for 16 to 18 were
  // left unread.
  EXPECT_EQ(ps.Pver, 0);
  EXPECT_EQ(ps.Timbas, 7);
  // A last index of 102 is lowered to 100, and the records 101 and 102 are read past without being
  // kept.
  EXPECT_EQ(ps.stapleSizeDataNrOf, 100);
  EXPECT_EQ(ps.StapleSizeData(100)->Name, "R100");
  EXPECT_EQ(ps.TotalAnalys_Fav_Ant, 256);
  // A count lowered to 256 makes 255 the last index that is kept.
  EXPECT_EQ(ps.TotalAnalys_Fav_Name(255), "F255");
  EXPECT_EQ(ps.CheckVersionStatus, 0);  // the lines after the counts stayed in step
}

// ---- A value the settings cannot take -------------------------------------------------------------

// A whole settings file with one value far beyond its field, BHeaderMLine(20) at 1e30, hundreds
// of lines after values that differ from the settings in memory (tests/fixtures). The file has
// no directory-table block.
class SettingsFileRefused : public SettingsFile {
 protected:
  void SetUp() override {
    SettingsFile::SetUp();
    settingsPartMakers().adress = nullptr;
    folder = Folder("refused");
    fs::copy_file(FixturePath("settings_value_out_of_range.ini"), Ini(folder));
    file = Ini(folder);
    // The exact bytes are kept, so that a later check can tell an untouched file from one written
    // again with the same values.
    bytes = test::ReadFile(file);
    // The values below are set after Fresh() and differ from the file's, so anything taken from it
    // by mistake would show. The tests must use popt() to keep this object; another Fresh() would
    // throw the values away.
    ProgramSettings& ps = Fresh();
    ps.Name = "Före";
    ps.Timbas = 9;
    ps.MScale = 45;
    ps.prints().Xs = 3.5f;
    ps.SetProjectFileMemoryNrMax(4);
    ps.SetMemory("/före/hus.qn7");
    ps.BlanketHeaderMLine(19) = 3;
  }
  // The settings are those of SetUp, none of the file's (Name "Skolan på höjden", Timbas 7,
  // MScale 55, Xs 0.5, six recent files).
  static void ExpectTheSettingsOfBefore(ProgramSettings& ps) {
    EXPECT_EQ(ps.Name, "Före");
    EXPECT_EQ(ps.Timbas, 9);
    EXPECT_EQ(ps.MScale, 45);
    EXPECT_FLOAT_EQ(ps.prints().Xs, 3.5f);
    EXPECT_EQ(ps.ProjectFileMemoryNrMax(), 4);
    EXPECT_EQ(ps.ProjectFileMemoryNrAct, 1);
    EXPECT_EQ(ps.ProjectFileMemory(1), "/före/hus.qn7");
    EXPECT_EQ(ps.BlanketHeaderMLine(19), 3);
    // Index 20 is the one the file cannot fill; it must stay at 0 and not take some cut-down form
    // of 1e30.
    EXPECT_EQ(ps.BlanketHeaderMLine(20), 0);
  }
  fs::path folder, file;
  std::string bytes;
};

TEST_F(SettingsFileRefused, NothingOfTheFileIsTakenAndTheUserIsToldWhichSetting) {
  boxes.QueueAnswer(vbNo);
  ProgramSettings& ps = popt();
  // The load gives 1 although nothing was taken, so the caller cannot tell a refused file from a
  // read one by this result.
  EXPECT_EQ(ps.Load_ProgramImage_ADM(file.string()), 1);
  ExpectTheSettingsOfBefore(ps);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const std::string prompt = boxes.Prompts()[0];
  EXPECT_NE(prompt.find("\"BHeaderMLine(20)\""), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("(Overflow)"), std::string::npos) << prompt;
  // The second button, No, is the default: pressing Enter without reading leaves the damaged file
  // alone.
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo + vbExclamation + vbDefaultButton2);
  EXPECT_EQ(test::ReadFile(file), bytes);
}

// No: the damaged file is the user's to look at, and neither a later write nor the one at the end
// of the program goes over it; a settings file elsewhere is written as ever. Yes: it is written
// over with the settings in memory.
TEST_F(SettingsFileRefused, TheDamagedFileIsWrittenOverOnlyWhenTheUserAllowsIt) {
  {
    // The block ends the life of this ps before Fresh() below replaces the object it refers to.
    boxes.QueueAnswer(vbNo);
    ProgramSettings& ps = popt();
    ps.Load_ProgramImage_ADM(file.string());
    ps.SaveIniFile(folder.string());
    ps.SaveIniFile(folder.string(), ProgramSettings::kIniFileExitVersion);
    EXPECT_EQ(test::ReadFile(file), bytes);
    // The refusal holds for the damaged file and not for saving as such, so the same object must
    // still write to another folder.
    const fs::path other = Folder("elsewhere");
    ps.SaveIniFile(other.string());
    EXPECT_EQ(ValueOf(Lines(Ini(other)), "Timbas"), "9");
  }
  boxes.Clear();
  boxes.QueueAnswer(vbYes);
  ProgramSettings& ps = Fresh();
  // Set to 8 so that the file written later can be told from both the file's own 7 and the 9 of
  // SetUp.
  ps.Timbas = 8;
  ps.Load_ProgramImage_ADM(file.string());
  // Yes allows the file to be written over but does not make its values acceptable: memory stays
  // as it was.
  EXPECT_EQ(ps.Timbas, 8);
  ps.SaveIniFile(folder.string());
  const std::vector<std::string> lines = Lines(file);
  EXPECT_EQ(ValueOf(lines, "Timbas"), "8");
  // The entry that was refused is now written from memory, so the file can be read again at the
  // next start.
  EXPECT_EQ(ValueOf(lines, "BHeaderMLine(20)"), "0");
}

// ---- Start-up, end to end ---------------------------------------------------------------------------

TEST_F(SettingsFile, AFirstStartWritesTheDefaultsAndLaterStartsReadThem) {
  test::WriteFileMakingFolders(fs::path(Prog()) / "Language" / "svenska.cod", "1\tText\r\n");
  {
    ProgramSettings& ps = popt();
    // There is no settings file yet, so Initialize writes one with the defaults and asks nothing.
    ps.Initialize("");
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);
    // Written into the user's settings folder, none into the program folder.
    const fs::path ini = Ini(UserSettingsFolder());
    ASSERT_TRUE(fs::exists(ini));
    EXPECT_FALSE(fs::exists(Ini(ps.SROOTDIR)));
    const std::vector<std::string> lines = Lines(ini);
    EXPECT_EQ(lines[0], "gN   Version of program:20071");
    EXPECT_EQ(ValueOf(lines, "Timbas"), "5");
    EXPECT_EQ(ValueOf(lines, "ProjectFileMemoryNrMax"), "5");
    EXPECT_EQ(ValueOf(lines, "mvarstaplesizedata(3)Name"), "Liten");
    // The standard header was set after the file was written.
    EXPECT_EQ(ps.BlanketHeaderVisible(0), 1);
    ps.Timbas = 9;
    ps.SetMemory("/projekt/hus.qn7");
    // Saved without a folder, so it goes to the place the start remembered. The next start reads
    // it there, which is what the second half relies on.
    ps.SaveIniFile();
  }
  ProgramSettings& next = Fresh();
  next.Initialize("");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(next.Timbas, 9);
  EXPECT_EQ(next.ProjectFileMemory(1), "/projekt/hus.qn7");
  EXPECT_EQ(next.BlanketHeaderVisible(0), 1);
  // Initialize leaves another ProgramVersion than the 201705 that a settings object has without
  // it, so this also shows that the start ran through.
  EXPECT_EQ(next.ProgramVersion, 200301);
}

// A start on a settings file with one value beyond its field: the start goes on with the
// settings as they were (no question whether to go on, no values of the file), and the end of the
// program leaves the file as the user had it.
TEST_F(SettingsFile, AStartOnARefusedFileGoesOnWithTheSettingsAsTheyWereAndKeepsTheFile) {
  test::WriteFileMakingFolders(fs::path(Prog()) / "Language" / "svenska.cod", "1\tText\r\n");
  fs::path ini;
  {
    ProgramSettings& ps = popt();
    ps.Initialize("");
    ps.Timbas = 9;
    // The value is a valid 1 at first, so that the program itself writes a whole file; the edit
    // below then spoils this one entry and nothing else.
    ps.BlanketHeaderMLine(20) = 1;
    ps.SaveIniFile();
    ini = Ini(UserSettingsFolder());
  }
  std::vector<std::string> lines = Lines(ini);
  ASSERT_GE(LineOf(lines, "BHeaderMLine(20)"), 0);
  lines[static_cast<std::size_t>(LineOf(lines, "BHeaderMLine(20)"))] = "BHeaderMLine(20)\t1e30";
  WriteLines(ini, lines);
  // Taken after the edit: the last check compares with the damaged file and not with the one the
  // program wrote.
  const std::string damaged = test::ReadFile(ini);

  boxes.Clear();
  // A single answer is enough, because the start must ask nothing beyond the question about the
  // file.
  boxes.QueueAnswer(vbNo);
  ProgramSettings& next = Fresh();
  next.Initialize("");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("\"BHeaderMLine(20)\""), std::string::npos) << boxes.Prompts()[0];
  // The object is new, so the settings as they were are the defaults. The 9 stands in the file
  // before the damaged entry and must be dropped with the rest.
  EXPECT_EQ(next.Timbas, 5);  // the standard value, not the file's 9
  EXPECT_EQ(next.ProgramVersion, 200301);  // the rest of the start-up step ran
  // The No given at the start still holds here, so a save to the remembered folder leaves the
  // bytes as they are.
  next.SaveIniFile();
  EXPECT_EQ(test::ReadFile(ini), damaged);
}

}  // namespace
}  // namespace qn7
