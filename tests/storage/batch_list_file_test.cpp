/*
 * Saves the batch list held in Bv() to a text file and loads it back, through SaveBatchList and
 * LoadBatchList. Both get the path from a file dialog, so the answer is queued in the scripted
 * dialogs before the call. The file has eight head lines, among them the two counts, followed by
 * eight lines for each entry within those counts. Loading is all or nothing: a damaged list, a
 * missing file or a cancelled dialog leaves Bv() as it was.
 */
#include "storage/batch_list_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "runtime/file_io.h"
#include "model/input/bv_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

// Fills the whole table of 8 time by 11 area entries with values that depend on their indexes, so
// an entry read from or written to the wrong place is noticed. The first index is time and the
// second area.
class BatchListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    // Gives the dialog texts recognisable values: a title "T7487" shows which text number was
    // asked for.
    for (Integer n : {7487, 7489, 7490, 7491}) popt().Language().SetStrings(n, "T" + std::to_string(n));
    path_ = (folder_ / "körning.qns").string();
    auto& bv = Bv();
    // The counts are the highest indexes in use, not amounts. Area 1 and time 2 mean indexes 0 to
    // 1 and 0 to 2, that is 2 × 3 = 6 entries.
    bv.Bv_ZonAntalArea = 1.0f;
    bv.Bv_ZonAntalTime = 2.0f;
    for (int j = 0; j <= 7; ++j)
      for (int i = 0; i <= 10; ++i) {
        BvInput::BatchFileEntry& e = bv.Bv_BatchFiler.at(j, i);
        e.Filname = "p" + std::to_string(j) + std::to_string(i) + ".QN7";
        e.AreaSort = static_cast<Integer>(i);
        e.Area = 100.5f * static_cast<float>(i);
        e.TimeSort = static_cast<Integer>(j);
        e.Time = 2.25f * static_cast<float>(j);
        e.Satt = 1;
        e.FileId = "Hus " + std::to_string(i);
        e.TotArea = 1500.0f;
      }
  }
  void TearDown() override {
    // Files are closed before the fixture's scratch folder is destroyed, which happens after
    // TearDown.
    CloseAll();
    ResetAllState();
  }

  bool Save() {
    dialogs_.QueueSave(path_);
    return SaveBatchList();
  }
  bool Load() {
    dialogs_.QueueOpen(path_);
    return LoadBatchList();
  }
  // Sets counts that differ from the saved 1 and 2 and empties the table, so that a load which
  // does nothing cannot pass for a good one.
  static void Scramble() {
    auto& bv = Bv();
    bv.Bv_ZonAntalArea = 5.0f;
    bv.Bv_ZonAntalTime = 5.0f;
    for (int j = 0; j <= 7; ++j)
      for (int i = 0; i <= 10; ++i) bv.Bv_BatchFiler.at(j, i) = {};
  }

  test::ScratchFolder folder_;
  std::string path_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
  ScriptedMessageBoxes boxes_;
};

TEST_F(BatchListFileTest, WritesHeadLinesThenEntriesTimeIndexFastest) {
  ASSERT_TRUE(Save());
  const std::string text = test::ReadFile(path_);
  std::vector<std::string> lines;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t e = text.find("\r\n", p);
    // Stops here if a line end is missing; going on with npos would put p back near the start of
    // the text.
    ASSERT_NE(e, std::string::npos) << "every line ends in CR LF";
    lines.push_back(text.substr(p, e - p));
    p = e + 2;
  }
  // Eight head lines, then (counts 1 and 2) six entries of eight lines.
  ASSERT_EQ(lines.size(), 8u + 6u * 8u);
  const std::vector<std::string> head = {"FileType\tQNS0701",     "FileDate\t00:00:00", "ProgramVersion\tQN70701",
                                         "ProgramVersionSub\t0",  "LSumArea.value\t0",  "SumArea.Text\t0",
                                         "Bv_ZonAntalArea\t1",    "Bv_ZonAntalTime\t2"};
  for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(lines[k], head[k]);
  // Time runs 0 to 2 for area 0 before area 1 begins. The order is part of the format.
  const char* order[] = {"(0,0)", "(1,0)", "(2,0)", "(0,1)", "(1,1)", "(2,1)"};
  for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(lines[8 + 8 * n].rfind("Bv_BatchFiler" + std::string(order[n]) + ".Filname\t", 0), 0u) << n;
  // Entry (2,1): time index 2, area index 1.
  const std::vector<std::string> entry = {
      "Bv_BatchFiler(2,1).Filname\tp21.QN7", "Bv_BatchFiler(2,1).AreaSort\t1", "Bv_BatchFiler(2,1).Area\t100.5",
      "Bv_BatchFiler(2,1).TimeSort\t2",      "Bv_BatchFiler(2,1).Time\t4.5",   "Bv_BatchFiler(2,1).Satt\t1",
      "Bv_BatchFiler(2,1).FileId\tHus 1",    "Bv_BatchFiler(2,1).TotArea\t1500"};
  // Entry (2,1) is the sixth, so it starts at index 8 + 5 × 8 = 48. Its area is 100.5 × 1 and its
  // time 2.25 × 2 = 4.5.
  for (std::size_t k = 0; k < entry.size(); ++k) EXPECT_EQ(lines[8 + 5 * 8 + k], entry[k]);
  // Saving also makes the chosen file's folder the project folder, where the next dialog starts.
  EXPECT_EQ(popt().Adress().Project().Dir, folder_.path().string());
}

TEST_F(BatchListFileTest, LoadGivesBackTheEntriesInsideTheCountsAndLeavesTheOthers) {
  ASSERT_TRUE(Save());
  Scramble();
  // Marks an entry far outside the saved counts after the scramble, to show that loading does not
  // clear the rest of the table.
  Bv().Bv_BatchFiler.at(7, 10).FileId = "outside";
  ASSERT_TRUE(Load());
  const auto& bv = Bv();
  EXPECT_EQ(bv.Bv_ZonAntalArea, 1.0f);
  EXPECT_EQ(bv.Bv_ZonAntalTime, 2.0f);
  const BvInput::BatchFileEntry& e = bv.Bv_BatchFiler.at(2, 1);
  EXPECT_EQ(e.Filname, "p21.QN7");
  EXPECT_EQ(e.AreaSort, 1);
  EXPECT_EQ(e.Area, 100.5f);
  EXPECT_EQ(e.TimeSort, 2);
  EXPECT_EQ(e.Time, 4.5f);
  EXPECT_EQ(e.Satt, 1);
  EXPECT_EQ(e.FileId, "Hus 1");
  EXPECT_EQ(e.TotArea, 1500.0f);
  EXPECT_EQ(bv.Bv_BatchFiler.at(0, 0).Filname, "p00.QN7");
  EXPECT_EQ(bv.Bv_BatchFiler.at(3, 1).Filname, "");  // outside the counts: as it was
  EXPECT_EQ(bv.Bv_BatchFiler.at(7, 10).FileId, "outside");
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  ASSERT_EQ(dialogs_.Records().size(), 2u);
  const FileDialogRequest& save = dialogs_.Records()[0].file;
  const FileDialogRequest& open = dialogs_.Records()[1].file;
  EXPECT_EQ(save.title, "T7487");
  EXPECT_EQ(save.flags, 2);
  EXPECT_EQ(open.title, "T7491");
  EXPECT_EQ(open.flags, 4100);
  EXPECT_EQ(open.filter, "QN7 T7489 (*.qns)|*.qns|T7490 (*.*)|*.*");
  EXPECT_EQ(open.initialFolder, folder_.path());  // the folder the save chose
  EXPECT_TRUE(open.cancelError);
}

TEST_F(BatchListFileTest, CountsZeroGiveOneEntry) {
  Bv().Bv_ZonAntalArea = 0.0f;
  Bv().Bv_ZonAntalTime = 0.0f;
  ASSERT_TRUE(Save());
  const std::string text = test::ReadFile(path_);
  std::size_t lines = 0;
  for (char ch : text) lines += ch == '\n';
  // Index 0 is still in use when both counts are 0: 8 head lines and 8 lines for entry (0,0) make
  // 16.
  EXPECT_EQ(lines, 16u);
  EXPECT_NE(text.find("Bv_BatchFiler(0,0).TotArea\t1500\r\n"), std::string::npos);
}

// A list that cannot be read whole is reported and changes nothing.
TEST_F(BatchListFileTest, UnreadableListIsReportedAndChangesNothing) {
  ASSERT_TRUE(Save());
  const std::string whole = test::ReadFile(path_);
  // Ends the file inside entry (1,1), after its head and several entries have read well.
  const std::string cut = whole.substr(0, whole.find("Bv_BatchFiler(1,1).Time"));
  std::string tooManyTimes = whole;
  // Replaces 17 characters: the 15 of the name, the tab and the digit. Time 8 is one above the
  // highest index, 7, and area 11 below is one above 10.
  tooManyTimes.replace(tooManyTimes.find("Bv_ZonAntalTime\t2"), 17, "Bv_ZonAntalTime\t8");
  std::string tooManyAreas = whole;
  tooManyAreas.replace(tooManyAreas.find("Bv_ZonAntalArea\t1"), 17, "Bv_ZonAntalArea\t11");
  for (const std::string& bytes : {cut, tooManyTimes, tooManyAreas}) {
    test::WriteFile(path_, bytes);
    Scramble();
    boxes_.Clear();
    EXPECT_FALSE(Load());
    // The scrambled values must survive, which shows that the counts and entries read before the
    // failure were not stored in Bv().
    EXPECT_EQ(Bv().Bv_ZonAntalArea, 5.0f);
    EXPECT_EQ(Bv().Bv_ZonAntalTime, 5.0f);
    EXPECT_EQ(Bv().Bv_BatchFiler.at(0, 0).Filname, "");
    // Must hold before back() is called, as back() on an empty vector is undefined.
    ASSERT_FALSE(boxes_.Records().empty());
    EXPECT_EQ(boxes_.Records().back().buttons, vbExclamation);  // a failure, reported
    EXPECT_NE(boxes_.Records().back().prompt.find(path_), std::string::npos);
  }
}

TEST_F(BatchListFileTest, MissingFileAndCancelReadNothing) {
  Scramble();
  // Nothing has been saved in this test, so the path the dialog returns names no file.
  EXPECT_FALSE(Load());
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "NoFile:" + path_);
  boxes_.Clear();
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  EXPECT_FALSE(LoadBatchList());
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
  EXPECT_FALSE(SaveBatchList());
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);  // a cancel is no failure
  EXPECT_EQ(Bv().Bv_ZonAntalArea, 5.0f);
}

TEST_F(BatchListFileTest, FailedSaveKeepsTheOldFile) {
  test::WriteFile(path_, "old");
  // The highest time index is 7. The save has to fail without emptying the file already there, and
  // to report it once.
  Bv().Bv_ZonAntalTime = 8.0f;  // beyond the table
  EXPECT_FALSE(Save());
  EXPECT_EQ(test::ReadFile(path_), "old");
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

TEST_F(BatchListFileTest, CopyStringTable2DCopiesEveryEntry) {
  BatchFileTable copy{};
  CopyStringTable2D(copy, Bv().Bv_BatchFiler);
  // The last corner of the table: "p" with time 7 and area 10. Together with (0,0) it shows that
  // both ends of the index ranges are copied.
  EXPECT_EQ(copy.at(7, 10).Filname, "p710.QN7");
  EXPECT_EQ(copy.at(0, 0).Filname, "p00.QN7");
  // Time index 3 gives 2.25 × 3 = 6.75.
  EXPECT_EQ(copy.at(3, 4).Time, 6.75f);
}

}  // namespace
}  // namespace qn7
