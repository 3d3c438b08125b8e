// The added climate file window's logic: the folder listing, workbook mode without a
// spreadsheet application, the reference site, and OK storing only the source and the folder.
#include "dialogs/climate/added_climate_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Drives AddedClimateDialog through a map of named controls in place of a window: each test loads
// the form, calls the event methods in the order a user would set them off, and reads the controls
// and settings back. The dialog and the tests share popt(): Form_Load takes the folder, file name
// and source from it, so these must be set first, and ok_Click writes the source and folder back.
class AddedClimate : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    std::ofstream(folder / "a.csv") << "1";
    std::ofstream(folder / "b.txt") << "2";
    std::filesystem::create_directories(folder / "sub");
    for (const char* c : {"Dir_Label", "Filer_Label", "Label3", "Label4"}) form.Add(c, "Label");
    for (const char* c : {"Dir_TextBox", "Lat_TextBox", "Long_TextBox", "RefSite_TextBox"}) form.Add(c, "TextBox");
    for (const char* c : {"SelectDirectory", "FetchStandardRef_Ok"}) form.Add(c, "CommandButton");
    form.Add("FetchStandardRef", "PictureBox");
    form.Add("Filer_ListBox", "ListBox");
    form.Add("FetchStandardRef_List", "ListBox");
    for (int i = 0; i < 2; ++i) form.Add("Source_Option", "OptionButton", i);
    popt().CustomCimate_Dir = folder.path().string();
    // This must name one of the files made above, because loading selects the row whose text
    // equals it.
    popt().CustomCimate_fileName = "b.txt";
  }
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  MapFormAccess form{kSelOrtAddedName};
  AddedClimateDialog dialog;
};

TEST_F(AddedClimate, FolderListsItsFilesAndPreselectsTheSettingsFile) {
  dialog.Form_Load(form);
  ASSERT_EQ(form.ListCount("Filer_ListBox"), 2);  // the sub-folder is left out
  // The check goes by the row's text and not by its number, so it holds whatever order the folder
  // is listed in.
  EXPECT_EQ(form.List("Filer_ListBox", form.ListIndex("Filer_ListBox")), "b.txt");
  EXPECT_EQ(form.Caption("Filer_Label"), "Tillagda klimatfiler");
  EXPECT_FALSE(form.Visible("FetchStandardRef"));
  // A box that is being typed into passes through many unusable paths, so such a path empties the
  // list without a message.
  form.SetText("Dir_TextBox", (folder / "a.csv").string());  // a file, not a folder
  dialog.Dir_TextBox_Change(form);
  EXPECT_EQ(form.ListCount("Filer_ListBox"), 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(AddedClimate, WorkbookModeWithoutASpreadsheetGoesBackToFolders) {
  // Source 1 is workbook mode. Loading falls back to option 0, the folder mode, after a single
  // message.
  popt().CustomCimate_Source = 1;
  dialog.Form_Load(form);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "EXCEL applikationen med indata är inte igång!");
  EXPECT_NE(form.Value(ControlId("Source_Option", 0)), 0);
  EXPECT_EQ(form.Caption("Filer_Label"), "Tillagda klimatfiler");
  EXPECT_TRUE(form.Visible("Dir_TextBox"));
}

TEST_F(AddedClimate, ReferenceSiteIsShownAndOkStoresOnlySourceAndFolder) {
  dialog.Form_Load(form);
  dialog.FetchRef_Click(form);
  const SVEBY16_DataClass& d = MyClimate().D();
  EXPECT_EQ(form.ListCount("FetchStandardRef_List"), d.NrOfSite);
  // The button stays hidden until a row is picked, so the site cannot be confirmed without a
  // selection.
  EXPECT_FALSE(form.Visible("FetchStandardRef_Ok"));
  form.SetListIndex("FetchStandardRef_List", 2);
  dialog.FetchStandardRef_List_Click(form);
  EXPECT_TRUE(form.Visible("FetchStandardRef_Ok"));
  dialog.FetchStandardRef_Ok_Click(form);
  // List rows count from 0 and sites from 1, so row 2 is site 3.
  EXPECT_EQ(form.Text("RefSite_TextBox"), d.SiteName(3, 0));
  EXPECT_FALSE(form.Visible("FetchStandardRef"));
  {
    ScriptedDialogs dialogs;
    ScopedCommonDialogs scope(dialogs);
    // The answer has to be queued before the click that asks for it.
    dialogs.QueueCancel(ScriptedDialogs::Kind::Folder);
    dialog.SelectDirectory_Click(form);
    EXPECT_EQ(form.Text("Dir_TextBox"), folder.path().string());  // a cancelled browser changes nothing
  }
  // OK stores the text as it stands; the folder does not have to exist.
  form.SetText("Dir_TextBox", "/elsewhere");
  dialog.ok_Click(form);
  EXPECT_EQ(popt().CustomCimate_Source, 0);
  EXPECT_EQ(popt().CustomCimate_Dir, "/elsewhere");
  // The file name keeps its value from SetUp even though the folder has changed.
  EXPECT_EQ(popt().CustomCimate_fileName, "b.txt");
}

TEST(AddedClimateHover, RowUnderThePointer) {
  // Scrolled by 5 rows, the third visible line (y = 2.5 lines of 195 twips): row 5 + 2 = 7.
  EXPECT_EQ(AddedHoverRow(5, 2.5 * 195, 195), 7);
  // Cut without rounding, 194.6 / 195 would give row 0.
  EXPECT_EQ(AddedHoverRow(0, 194.6, 195), 1);  // y rounds to 195 first
  EXPECT_EQ(AddedHoverRow(0, 0, 195), 0);
}

}  // namespace
}  // namespace qn7
