/*
 * Checks that the settings written by progimage_store come back through Get_ProgramImage, and what
 * happens when the image is damaged, read-only, later or older. The fixture stands in for three
 * blocks and gives the language object the message texts. A round trip runs through Fill, the
 * store to QN7.INI and Fresh, then a load whose results are compared with the filled values.
 * Message boxes are recorded in boxes, so tests queue answers before a call and count prompts
 * after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/file_io.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_file_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using test::StandIn;

// The parts' own blocks are stood in for by one marked number each.
class SettingsImage : public test::SettingsFileTest {
 protected:
  void SetUp() override {
    SettingsFileTest::SetUp();
    SettingsPartMakers& m = settingsPartMakers();
    m.layerList = [] { return StandIn<LagerMaterialTyp>(); };
    m.schedules = [] { return StandIn<ShemaGrupp>(); };
    m.uvalBase = [] { return StandIn<UvalBaseType>(); };
    SettingsLinks& l = settingsLinks();
    // Each store and load pair must move the same amount of data, here one Integer, or whatever
    // follows the block is read from the wrong place. The three marks differ, so a block read in
    // another's place fails its check.
    l.LayerListStore = [](LagerMaterialTyp&, int fn) { Put(fn, Integer{77}); };
    l.LayerListLoad = [](LagerMaterialTyp&, int fn) { return ReadMark(fn, 77); };
    l.ScheduleStore = [](ShemaGrupp&, int fn) { Put(fn, Integer{88}); };
    l.ScheduleLoad = [](ShemaGrupp&, int fn) { return ReadMark(fn, 88); };
    l.UvalBaseStore = [](UvalBaseType&, int fn) { Put(fn, Integer{99}); };
    l.UvalBaseLoad = [](UvalBaseType&, int fn) { return ReadMark(fn, 99); };
    test::WriteFileMakingFolders(fs::path(Prog()) / "Language" / "svenska.cod", "1\tText\r\n");
    Fresh();
    Texts();
  }
  static bool ReadMark(int fn, Integer mark) {
    // 0 is none of the marks, so a read that leaves v untouched counts as a failed block.
    Integer v = 0;
    Get(fn, v);
    return v == mark;
  }
  // The tests call this again after Fresh(), because prompts are compared with exactly these
  // strings. 1741 is the version message; 1738 and 1739 are the prompt and title of a failed save.
  static void Texts() {
    popt().Language().SetStrings(1741, "Annan version");
    popt().Language().SetStrings(1738, "Kunde inte spara");
    popt().Language().SetStrings(1739, "Fel vid sparande");
  }
  fs::path Image() const { return fs::path(popt().Adress().Program().Dir) / "QN7.INI"; }

  // Values must differ from those of a fresh object, or a load that does nothing would pass:
  // Timbas is 7 against 5, Grunden_Left 777 against 100.
  static void Fill(ProgramSettings& ps) {
    ps.Timbas = 7;
    ps.ColorMeny = 0;
    ps.prints().FontName = "Verdana";
    ps.prints().Xs = 1.5f;
    ps.prints().mm_scale = 1;
    // Two different paths, so ProjectFileMemoryNrAct is expected to be 2 after the load.
    ps.SetMemory("/p/a.qn7");
    ps.SetMemory("/p/b.qn7");
    ps.FixTyp = 2;
    ps.SetLimitValue(3, 2, 33.5f);
    ps.Adress().Project().Dir = "/projekt";
    ps.Adress().Climate().Update = 0;
    ps.NewStart = 0;
    ps.DiagOption_m2(9) = 1;
    ps.Grunden_Left = 777;
    ps.LineColorStore(10, 0) = 5;
    ps.Partdesk(1) = 1;
    ps.HourScale = false;
    ps.SelectedPrinter = 1;
    ps.Batch_file_0 = "/b/körning.txt";
    ps.Batch_andel_1 = 3.5f;
    ps.Count_Form_Max(3) = 9;
    ps.EkonomiMode = 2;
    ps.ClimatInputMode = 1;
  }
};

TEST_F(SettingsImage, AnImageComesBackWholeAndIsNotTakenForASettingsFile) {
  Fill(popt());
  popt().progimage_store();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  const fs::path image = Image();
  ASSERT_TRUE(fs::exists(image));
  EXPECT_EQ(SettingsFileVersionCode(image.string()), 20031);
  const std::string first = test::ReadFile(image);

  ProgramSettings& ps = Fresh();
  Texts();
  // The returned 1 does not mean that values were taken: Timbas keeps the fresh 5 instead of the
  // stored 7.
  EXPECT_EQ(ps.Load_ProgramImage_ADM(image.string()), 1);
  EXPECT_EQ(ps.Timbas, 5);  // an image is not read as a settings file

  ps.Get_ProgramImage(image.string());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  EXPECT_EQ(ps.Timbas, 7);
  EXPECT_EQ(ps.ColorMeny, 0);
  EXPECT_EQ(ps.prints().FontName, "Verdana");
  EXPECT_FLOAT_EQ(ps.prints().Xs, 1.5f);
  EXPECT_EQ(ps.prints().mm_scale, 0);  // not in the image
  EXPECT_EQ(ps.ProjectFileMemoryNrAct, 2);
  EXPECT_EQ(ps.FixTyp, 2);
  EXPECT_FLOAT_EQ(ps.LimitValue(3, 2), 33.5f);
  EXPECT_EQ(ps.Adress().Project().Dir, "/projekt");
  EXPECT_EQ(ps.Adress().Climate().Update, 0);
  EXPECT_EQ(ps.NewStart, 0);
  EXPECT_EQ(ps.DiagOption_m2(9), 1);
  EXPECT_EQ(ps.Grunden_Left, 777);
  EXPECT_EQ(ps.LineColorStore(10, 0), 5);
  EXPECT_EQ(ps.Partdesk(1), 1);
  EXPECT_FALSE(ps.HourScale);
  EXPECT_EQ(ps.SelectedPrinter, 1);
  EXPECT_EQ(ps.Batch_file_0, "/b/körning.txt");
  EXPECT_FLOAT_EQ(ps.Batch_andel_1, 3.5f);
  EXPECT_EQ(ps.Count_Form_Max(3), 9);
  EXPECT_EQ(ps.EkonomiMode, 2);
  EXPECT_EQ(ps.ClimatInputMode, 1);
  EXPECT_EQ(ps.DefinedLanguage(), "svenska");

  // What was read writes the same image again.
  fs::remove(image);
  // The old file is gone, so equal bytes must come from this store. This also catches fields that
  // are stored but have no check of their own above.
  ps.progimage_store();
  EXPECT_EQ(test::ReadFile(image), first);
}

TEST_F(SettingsImage, AnImageOutOfStepOrCutShortIsNotTaken) {
  Fill(popt());
  popt().progimage_store();
  const fs::path image = Image();
  // Kept now because the store with the longer block overwrites the good image; the cut-short case
  // is made from this copy.
  const std::string whole = test::ReadFile(image);

  // A block one number longer than its reader: the marker is not where it belongs.
  settingsLinks().UvalBaseStore = [](UvalBaseType&, int fn) {
    Put(fn, Integer{99});
    Put(fn, Integer{0});
  };
  popt().progimage_store();
  ProgramSettings& ps = Fresh();
  Texts();
  ps.Get_ProgramImage(image.string());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Annan version");
  // A refused image leaves the fresh values, not 7 and 777.
  EXPECT_EQ(ps.Timbas, 5);
  EXPECT_EQ(ps.Grunden_Left, 100);

  test::WriteFileMakingFolders(image, whole.substr(0, whole.size() - 6));
  // Without this the box from the first half would still be counted and the total would be 2.
  boxes.Clear();
  ps.Get_ProgramImage(image.string());
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(ps.Timbas, 5);
  EXPECT_FALSE(IsPathOpen(image.string()));
}

TEST_F(SettingsImage, ALaterImageIsTakenWithTheOtherVersionMessage) {
  Fill(popt());
  popt().progimage_store();
  std::string bytes = test::ReadFile(Image());
  const int later = 20040;
  // The version code lies in the first two bytes, low byte first: 20040 is 78 * 256 + 72, so the
  // bytes become 72 and 78.
  bytes[0] = static_cast<char>(later & 0xFF);
  bytes[1] = static_cast<char>(later >> 8);
  test::WriteFileMakingFolders(Image(), bytes);
  ProgramSettings& ps = Fresh();
  Texts();
  ps.Get_ProgramImage(Image().string());
  EXPECT_EQ(ps.Timbas, 7);
  // Here the message is a notice, not a refusal: Timbas has already become 7.
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST_F(SettingsImage, AReadOnlyImageIsReplacedOnlyWhenTheUserSaysYes) {
  const fs::path image = Image();
  test::WriteFileMakingFolders(image, "gammal");
  fs::permissions(image, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // The answer is queued first because the question comes up inside progimage_store.
  boxes.QueueAnswer(vbNo);
  popt().progimage_store();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Error in saving programsettings");
  EXPECT_NE(boxes.Prompts()[0].find("QN7.INI is Readonly! do You whant to change this?"), std::string::npos);
  EXPECT_EQ(test::ReadFile(image), "gammal");

  boxes.QueueAnswer(vbYes);
  popt().progimage_store();
  EXPECT_EQ(SettingsFileVersionCode(image.string()), 20031);
}

TEST_F(SettingsImage, WithoutTheWritersOfEveryBlockNothingIsWritten) {
  // One missing link out of the three is enough to stop the store before a file exists.
  settingsLinks().ScheduleStore = nullptr;
  popt().progimage_store();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Kunde inte spara");
  EXPECT_EQ(boxes.Records()[0].title, "Fel vid sparande");
  EXPECT_FALSE(fs::exists(Image()));
}

TEST_F(SettingsImage, OlderFormsAreClosedWithTheOtherVersionMessage) {
  const fs::path old = Folder("old") / "QN7.INI";
  // Low byte first, 0x02 and 0x26 make 38 * 256 + 2 = 9730, the code passed to the call below.
  test::WriteFileMakingFolders(old, std::string("\x02\x26", 2) + "rest");
  const int fn = FreeFile();
  Open(old.string(), OpenMode::Binary, fn, OpenAccess::Read);
  popt().Get_ProgramImage_OLD(fn, 9730);
  // The test opens the file, but Get_ProgramImage_OLD closes the number it is given.
  EXPECT_FALSE(IsFileOpen(fn));
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Annan version"});
}

}  // namespace
}  // namespace qn7
