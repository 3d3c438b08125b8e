// The notes window's logic: the signs, the layout on a resize, what "Ok" stores, and the
// formatting panel's rules.
#include "dialogs/common/notes_logic.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/registry_helpers.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class NotesLogic : public test::StateTest {};

TEST_F(NotesLogic, TheSpecialSignsAndAnyOtherEntry) {
  const std::vector<std::string> signs = {"\u00B0", "\u00B2", "\u00B3", "\u00B1", "\u00BD", "?", "?"};
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(NotesSpecialSign(i == 6 ? -1 : i), signs[static_cast<std::size_t>(i)]) << i;
}

TEST_F(NotesLogic, TheLayoutFollowsTheInnerAreaAndSnapsBackBelowItsLeast) {
  // 9000 x 6000: editors 8760 x 5250 from (120, 120); buttons 450 from the bottom, Ok 2620 and
  // Avbryt 1590 from the right edge.
  const NotesLayout l = NotesLayoutFor(9000, 6000);
  EXPECT_DOUBLE_EQ(l.editorWidth, 8760);
  EXPECT_DOUBLE_EQ(l.editorHeight, 5250);
  EXPECT_DOUBLE_EQ(l.buttonTop, 5550);
  EXPECT_DOUBLE_EQ(l.okLeft, 6380);
  EXPECT_DOUBLE_EQ(l.cancelLeft, 7410);
  EXPECT_DOUBLE_EQ(l.snapWidth, 0);
  EXPECT_DOUBLE_EQ(l.snapHeight, 0);
  // Each side on both sides of its least.
  EXPECT_DOUBLE_EQ(NotesLayoutFor(2619, 750).snapWidth, 2880);
  EXPECT_DOUBLE_EQ(NotesLayoutFor(2619, 750).snapHeight, 0);
  EXPECT_DOUBLE_EQ(NotesLayoutFor(2620, 749).snapWidth, 0);
  EXPECT_DOUBLE_EQ(NotesLayoutFor(2620, 749).snapHeight, 1620);
}

TEST_F(NotesLogic, OkStoresTextNotesOrNamesTheWorkingFileAndMarksTheProjectChanged) {
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime = 5;
  ASSERT_TRUE(StoreNotes(false, "a\r\nb\r\nc", nullptr));
  EXPECT_EQ(Bv().Bv_NoteMode, 0);
  EXPECT_EQ(Bs().Bs_Note, "a\r\nb\r\nc");
  EXPECT_NE(Pv().Pv_ChangeTime, 5);
  // Formatted, without a working file: a fresh name in the temporary folder.
  Ps().Ps_NotesTempFile.clear();
  std::string written;
  ASSERT_TRUE(StoreNotes(true, "", [&written](const std::string& file) {
    written = file;
    return true;
  }));
  const std::string folder = GetTempFolder();
  ASSERT_EQ(written.rfind(folder, 0), 0u) << written;
  EXPECT_TRUE(std::regex_match(written.substr(folder.size()), std::regex("QN7_Notes_Temp[0-9]{14}\\.rtf"))) << written;
  EXPECT_EQ(Ps().Ps_NotesTempFile, written);
  EXPECT_EQ(Bs().Bs_Note, written);
  EXPECT_EQ(Bv().Bv_NoteMode, 1);
  // A file that cannot be written stores nothing and leaves the project as it was.
  Bv().Bv_NoteMode = 0;
  Bs().Bs_Note = "kept";
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime = 5;
  EXPECT_FALSE(StoreNotes(true, "", [](const std::string&) { return false; }));
  EXPECT_EQ(Bv().Bv_NoteMode, 0);
  EXPECT_EQ(Bs().Bs_Note, "kept");
  EXPECT_EQ(Pv().Pv_ChangeTime, 5);
}

TEST_F(NotesLogic, ThePanelOpensAwayFromTheClick) {
  // Editor 9000 x 6000: m = 9000 - 3015 - 25 = 5960, n = 6000 - 4455 - 25 = 1520.
  struct Case {
    double x, y, left, top;
  };
  for (const Case c : {Case{5961, 100, 25, 25}, Case{5960, 100, 5960, 25}, Case{100, 1521, 5960, 1520},
                       Case{100, 1520, 5960, 25}}) {
    const NotesPanelPlace p = NotesPanelPlaceFor(c.x, c.y, 9000, 6000);
    EXPECT_DOUBLE_EQ(p.left, c.left) << c.x;
    EXPECT_DOUBLE_EQ(p.top, c.top) << c.y;
  }
}

TEST_F(NotesLogic, TheAlignmentBoxesActAsOneChoice) {
  using A = std::array<int, 3>;
  // Box 2 checked by the click clears the others; a click that clears a box keeps the others
  // unless one of them is grey.
  EXPECT_EQ(NotesAlignmentAfterClick(A{1, 0, 1}, 2), (A{0, 0, 1}));
  EXPECT_EQ(NotesAlignmentAfterClick(A{0, 1, 0}, 0), (A{0, 1, 0}));
  EXPECT_EQ(NotesAlignmentAfterClick(A{0, 2, 2}, 0), (A{0, 0, 0}));
  EXPECT_EQ(NotesAlignmentBoxes(std::nullopt), (A{2, 2, 2}));
  EXPECT_EQ(NotesAlignmentBoxes(2), (A{0, 0, 1}));
  EXPECT_EQ(NotesCheckState(std::nullopt), 2);
  EXPECT_EQ(NotesCheckState(true), 1);
  EXPECT_EQ(NotesCheckState(false), 0);
}

TEST_F(NotesLogic, TheListsAndFieldsOfThePanel) {
  EXPECT_EQ(NotesColourEntry(0xFF0000), 1);
  EXPECT_EQ(NotesColourEntry(0xFF00), 3);
  EXPECT_EQ(NotesColourEntry(0x808080), -1);
  EXPECT_EQ(NotesColourEntry(std::nullopt), -1);
  const std::vector<std::string> sizes = NotesFontSizes();
  ASSERT_EQ(sizes.size(), 33u);
  EXPECT_EQ(sizes[1], "10");
  EXPECT_EQ(sizes.back(), "72");
  EXPECT_FALSE(NotesFieldValue("").has_value());
  EXPECT_DOUBLE_EQ(*NotesFieldValue("12.5"), 12.5);
  EXPECT_DOUBLE_EQ(*NotesFieldValue("0"), 0.0);
  EXPECT_DOUBLE_EQ(*NotesFieldValue("x12"), 0.0);
}

}  // namespace
}  // namespace qn7
