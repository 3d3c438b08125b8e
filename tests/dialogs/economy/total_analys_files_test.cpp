// The measures window's file commands apart from its widgets: a template written and read back
// into another working copy, a damaged template refused with the copy untouched, the cancelled
// dialogs, and the composed building's batch list written, chosen and read back.
#include "dialogs/economy/total_analys_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "economy/measures/composite_building_file.h"
#include "model/input/bv_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/file_io.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/batch_list_file.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Each test has its own scratch folder, and its file dialogs and message boxes are answered by
// scripts: an answer is queued before the call that asks, and the records then show what was asked
// and how often. The save and open commands also move the project folder, which all of them share,
// so tests set it back before checking what the next command does to it.
class AnalysisTemplateFiles : public test::StateTest {
 protected:
  // Runs while folder_ still exists, since members are destroyed only after TearDown returns;
  // files are closed before the folder goes.
  void TearDown() override {
    CloseAll();
    test::StateTest::TearDown();
  }
  // Values that differ from one another, so that a field read into the wrong place shows. The
  // floats are exact in binary, which lets the tests compare with EXPECT_EQ. The number of
  // measures is not set here, yet the reader must end up with 2.
  static void TwoMeasures(TotalAnalysClass& a) {
    a.Åtgärd(1).Namn = "Tak";
    a.Åtgärd(1).kostnad = 250.0f;
    a.Åtgärd(2).Namn = "Fönster";
    a.Åtgärd(2).Brukstid = 2;
    a.Gruppnamn(2, 1) = "Klimatskal";
    a.LägstaLönsamhet = 4.5f;
    a.AntalBrukstider = 2;
    a.BrukstidsTid(2) = 40.0f;
  }
  // Creates the folder but not the file, so a path from here can be saved to, or stand for a file
  // that does not exist.
  std::string Path(const std::string& folder, const std::string& name) {
    fs::create_directories(folder_.path() / folder);
    return (folder_.path() / folder / name).string();
  }
  test::ScratchFolder folder_;
  ScriptedDialogs dialogs_;
  // Must stay declared after dialogs_: members are built in this order and destroyed in reverse,
  // so the scope ends before the object it refers to.
  ScopedCommonDialogs dialogsScope_{dialogs_};
  ScriptedMessageBoxes boxes_;
};

TEST_F(AnalysisTemplateFiles, ATemplateWrittenIsReadBackEqualIntoAnotherWorkingCopy) {
  TotalAnalysSession writer;
  TwoMeasures(writer.Work());
  // No name yet: saving asks for one, the caption names it, a second save asks nothing.
  const std::string path = Path("mallar", "kontor.tot");
  dialogs_.QueueSave(path);
  bool written = false;
  // The return value is the new caption, or nullopt when the caption stays. A cancelled save gives
  // nullopt too, so only `written` tells it from a silent success.
  EXPECT_EQ(SaveAnalysisTemplate(writer.Work(), &written), "Totalanalys : " + path);
  EXPECT_TRUE(written);
  EXPECT_EQ(writer.Work().SparaMall_filnamn, path);
  EXPECT_EQ(popt().Adress().Project().Dir, (folder_.path() / "mallar").string());
  // Changed between the saves: "Vind" read back below proves that the second save wrote the file
  // again.
  writer.Work().Åtgärd(1).Namn = "Vind";
  EXPECT_EQ(SaveAnalysisTemplate(writer.Work(), &written), std::nullopt);
  EXPECT_TRUE(written);
  EXPECT_EQ(dialogs_.Records().size(), 1u);

  TotalAnalysSession reader;
  reader.Work().Åtgärd(1).Namn = "Annat";
  popt().Adress().Project().Dir = folder_.path().string();
  dialogs_.QueueOpen(path);
  ASSERT_TRUE(LoadAnalysisTemplate(reader));
  const FileDialogRequest& asked = dialogs_.Records().back().file;
  EXPECT_EQ(asked.title, "Hämta Totalmall");
  EXPECT_EQ(asked.initialFolder, folder_.path());
  EXPECT_EQ(asked.defaultExt, "tot");
  TotalAnalysClass& w = reader.Work();
  // No sign of success by itself: a cancelled choice sets the flag to 1 as well.
  EXPECT_EQ(reader.AnalysisRun, 1);
  EXPECT_EQ(w.SparaMall_filnamn, path);
  EXPECT_EQ(w.AntalÅtgärder, 2);
  EXPECT_EQ(w.Åtgärd(1).Namn, "Vind");
  EXPECT_EQ(w.Åtgärd(1).kostnad, 250.0f);
  EXPECT_EQ(w.Åtgärd(2).Namn, "Fönster");
  EXPECT_EQ(w.Åtgärd(2).Brukstid, 2);
  EXPECT_EQ(w.Gruppnamn(2, 1), "Klimatskal");
  EXPECT_EQ(w.LägstaLönsamhet, 4.5f);
  EXPECT_EQ(w.BrukstidsTid(2), 40.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(AnalysisTemplateFiles, ADamagedOrCancelledTemplateLeavesTheWorkingCopyAsItWas) {
  TotalAnalysSession writer;
  TwoMeasures(writer.Work());
  const std::string good = Path("m", "hel.tot");
  dialogs_.QueueSave(good);
  ASSERT_TRUE(SaveAnalysisTemplateAs(writer.Work()).has_value());
  const std::string bytes = test::ReadFile(good);
  // Guarantees that the half kept below is a real fragment of at least 50 bytes, not an empty
  // file.
  ASSERT_GT(bytes.size(), 100u);
  const std::string cut = Path("m", "halv.tot");
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // load reads them.
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);

  TotalAnalysSession reader;
  reader.Work().Åtgärd(1).Namn = "Egen";
  reader.Work().SparaMall_filnamn = "egen.tot";
  dialogs_.QueueOpen(cut);
  EXPECT_FALSE(LoadAnalysisTemplate(reader));
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_NE(boxes_.Records().back().prompt.find(cut), std::string::npos);
  EXPECT_EQ(reader.Work().AntalÅtgärder, 1);
  EXPECT_EQ(reader.Work().Åtgärd(1).Namn, "Egen");
  // The old name has to survive a failed load, because the next save writes to this name without
  // asking.
  EXPECT_EQ(reader.Work().SparaMall_filnamn, "egen.tot");
  // A cancelled choice says nothing and changes nothing but the run flag.
  reader.AnalysisRun = 0;
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  EXPECT_FALSE(LoadAnalysisTemplate(reader));
  EXPECT_EQ(reader.AnalysisRun, 1);
  EXPECT_EQ(reader.Work().Åtgärd(1).Namn, "Egen");
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
  // Starts as true, so the false expected below must come from the call.
  bool written = true;
  TotalAnalysClass unnamed;
  EXPECT_EQ(SaveAnalysisTemplate(unnamed, &written), std::nullopt);
  EXPECT_FALSE(written);
  EXPECT_EQ(unnamed.SparaMall_filnamn, "");
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

TEST_F(AnalysisTemplateFiles, AFavouritesFileIsTakenOnlyWhenItExists) {
  const std::string there = Path("fav", "paket.tot");
  // One byte is no template, yet the file is accepted: the choice tests that the file exists, not
  // what it holds.
  std::ofstream(there, std::ios::binary) << "x";
  std::string box = "gammal.tot", file = "gammal.tot";
  dialogs_.QueueOpen(Path("fav", "saknas.tot"));
  EXPECT_FALSE(ChooseFavouriteFile(box, file));
  EXPECT_EQ(box, "gammal.tot");
  EXPECT_EQ(file, "gammal.tot");
  dialogs_.QueueOpen(there);
  EXPECT_TRUE(ChooseFavouriteFile(box, file));
  EXPECT_EQ(box, there);
  EXPECT_EQ(file, there);
  EXPECT_EQ(popt().Adress().Project().Dir, (folder_.path() / "fav").string());
}

TEST_F(AnalysisTemplateFiles, TheComposedBuildingsListIsWrittenChosenAndReadBack) {
  BvInput& bv = Bv();
  bv.Bv_ZonAntalArea = 2.0f;
  bv.Bv_ZonAntalTime = 1.0f;
  // Both bounds are inclusive, as the counts 1 and 2 are highest indexes: 2 × 3 = 6 entries.
  for (int t = 0; t <= 1; ++t)
    for (int a = 0; a <= 2; ++a) {
      auto& e = bv.Bv_BatchFiler.at(t, a);
      e.Filname = "del_" + std::to_string(t) + "_" + std::to_string(a) + ".qn7";
      // Gives 0.25, 0.5 and 0.75, all exact in single precision; entry (1, 2) must come back as
      // 0.75.
      e.Area = 0.25f * static_cast<Single>(a + 1);
      e.Time = 1.0f;
    }
  const std::string list = Path("hus", "sammansatt.qns");
  dialogs_.QueueSave(list);
  ASSERT_TRUE(SaveBatchList());
  // Counts and the last entry are wiped, so the values checked after the choice can only come from
  // the file.
  bv.Bv_ZonAntalArea = 0.0f;
  bv.Bv_ZonAntalTime = 0.0f;
  bv.Bv_BatchFiler.at(1, 2) = {};
  popt().Adress().Project().Dir = folder_.path().string();

  // A cancelled choice leaves the box as it was: nothing comes back.
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  EXPECT_EQ(ChooseCompositeBuildingFile(), std::nullopt);
  EXPECT_EQ(popt().Adress().Project().Dir, folder_.path().string());

  dialogs_.QueueOpen(list);
  EXPECT_EQ(ChooseCompositeBuildingFile(), list);
  EXPECT_EQ(popt().Adress().Project().Dir, (folder_.path() / "hus").string());
  // The list is read into a copy of the project, which then takes the place of the open one.
  const BvInput& read = Bv();
  EXPECT_EQ(read.Bv_ZonAntalArea, 2.0f);
  EXPECT_EQ(read.Bv_ZonAntalTime, 1.0f);
  EXPECT_EQ(read.Bv_BatchFiler.at(1, 2).Filname, "del_1_2.qn7");
  EXPECT_EQ(read.Bv_BatchFiler.at(1, 2).Area, 0.75f);

  // The box and the check box store what they show; only the composed building without a
  // file covers the start commands.
  TotalAnalysClass w;
  w.CombinedBuilding = true;
  // True means that the start commands are to be covered.
  EXPECT_TRUE(SetCompositeFileName(w, ""));
  EXPECT_EQ(w.BatchRunDescriptionFile, "");
  EXPECT_FALSE(SetCompositeFileName(w, list));
  EXPECT_EQ(w.BatchRunDescriptionFile, list);
  // Unticking clears the flag alone; the file name is kept.
  EXPECT_FALSE(SetCompositeUseFile(w, false));
  EXPECT_EQ(w.BATCH_UseFile, 0);
  EXPECT_EQ(w.BatchRunDescriptionFile, list);
  w.CombinedBuilding = false;
  EXPECT_FALSE(SetCompositeFileName(w, ""));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
