// The template archive of the schedule group (store, overwrite, delete, load, the panel's texts)
// and the .qsm template files: their bytes, the round trip, and damaged or cut files.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "dialogs/loads/schedules/schedule_editor_fixture.h"
#include "platform/dialogs.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

using namespace std::string_literals;

// An empty name, 2 switch points and (0, 0), (480, 1), (1080, 0), (1440, 0): 480 is 0x43F00000,
// 1 0x3F800000, 1080 0x44870000 and 1440 0x44B40000, little-endian.
const std::string kExampleBytes =
    "\x00\x00\x02\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\xF0\x43\x00\x00\x80\x3F"
    "\x00\x00\x87\x44\x00\x00\x00\x00"
    "\x00\x00\xB4\x44\x00\x00\x00\x00"s;

// Opens the editor on a schedule named "Rum 1" and gives the archive tests short ways to fill,
// list and confirm. The editor, the template group and the scripted message boxes come from the
// base fixture.
class ScheduleArchiveTest : public test::ScheduleEditorTest {
 protected:
  void SetUp() override {
    ScheduleEditorTest::SetUp();
    OpenMode("0", 2);
    editor.Edit().Namn = "Rum 1";
  }
  void AddTemplates(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      AddTemplate(name);
      // G_Antal already counts the template just added. Its number becomes the level at 08:00, so
      // Mat(1, 1) tells which template a schedule came from: the third one has level 3.
      SetPoints(group.GShema(group.G_Antal), {{0, 0}, {480, static_cast<Single>(group.G_Antal)}, {1440, 0}});
    }
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    // Templates are numbered from 1 to G_Antal, while positions in the panel's list start at 0.
    for (int n = 1; n <= group.G_Antal; ++n) names.push_back(group.GShema(n).Namn);
    return names;
  }
  // Presses the panel's OK for a list position, where -1 means nothing picked. The name goes in
  // and comes back through the last argument, since loading a template changes it. False means
  // that the panel stays open.
  bool Ok(int position, const std::string& nameBox = "Mall") {
    std::string namn = namnBox;
    const bool closed = editor.Arkiv_ok_Click(position, nameBox, namn);
    namnBox = namn;
    return closed;
  }
  std::string namnBox = "Rum 1";
};

TEST_F(ScheduleArchiveTest, StoringAsNewKeepsACopyUnderTheNameBoxsName) {
  // The template menus are off as long as the archive is empty. The first stored template turns
  // them on.
  EXPECT_FALSE(editor.TemplateMenusEnabled());
  editor.OpenArchivePanel(archive_mode::kStoreNew);
  const ScheduleArchivePanel& p = editor.ArchivePanel;
  EXPECT_EQ(p.Arkiv_info, "Antal mallar: 0 st.");
  // Storing as new needs no picked template, so OK is available at once and the list is disabled.
  EXPECT_TRUE(p.Preview && p.Arkiv_ok && p.Visible);
  EXPECT_FALSE(p.ListEnabled);
  EXPECT_EQ(p.EffekttypText, "Rum 1");
  EXPECT_TRUE(Ok(-1, "Kontor"));
  EXPECT_EQ(group.G_Antal, 1);
  EXPECT_EQ(group.GShema(1).Namn, "Kontor");
  EXPECT_FALSE(p.Visible || p.Arkiv_ok);
  EXPECT_TRUE(editor.TemplateMenusEnabled());
  // Later edits leave the template as it was stored.
  editor.Edit().Mat(1, 1) = 99;
  EXPECT_FLOAT_EQ(group.GShema(1).Mat(1, 1), 1.5f);  // the default of equal value boxes from 08:00
}

TEST_F(ScheduleArchiveTest, AFullArchiveTakesNoMoreTemplates) {
  // Only the count is raised, with no templates behind it, so the limit must be checked before any
  // template is touched.
  group.G_Antal = 100;
  editor.OpenArchivePanel(archive_mode::kStoreNew);
  // A refusal returns false and leaves the panel open and the count at 100.
  EXPECT_FALSE(Ok(-1));
  EXPECT_EQ(group.G_Antal, 100);
  EXPECT_TRUE(editor.ArchivePanel.Visible);
  EXPECT_EQ(boxes.Prompts().at(0), "Arkivet är fullt: det rymmer högst 100 mallar.");
}

TEST_F(ScheduleArchiveTest, StoringOverReplacesThePickedTemplate) {
  AddTemplates({"A", "B"});
  editor.OpenArchivePanel(archive_mode::kStoreOver);
  // Here OK must wait for a pick, as there is no template to replace until then.
  EXPECT_FALSE(editor.ArchivePanel.Arkiv_ok);
  EXPECT_EQ(editor.ArchivePanel.Effekttyp, (std::vector<std::string>{"A", "B"}));
  editor.Effekttyp_Click(1);
  EXPECT_TRUE(editor.ArchivePanel.Arkiv_ok);
  // List position 1 is shown as template number 2.
  EXPECT_EQ(editor.ArchivePanel.mall_nr, "2");
  EXPECT_EQ(editor.ArchivePanel.exempel2_namn, "B");
  // Holds the old template beyond the overwrite, to show that storing puts a new object in its
  // place and does not edit the picked one.
  const std::shared_ptr<Shema> picked = editor.PickShema;
  EXPECT_TRUE(Ok(1, "Ny B"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Ny B"}));
  EXPECT_FLOAT_EQ(group.GShema(2).Mat(1, 1), 1.5f);  // the working schedule's
  // The picked object is the old template, kept by the pick.
  EXPECT_EQ(picked->Namn, "B");
}

TEST_F(ScheduleArchiveTest, DeletingAsksAndMovesTheLaterTemplatesDown) {
  AddTemplates({"A", "B", "C", "D"});
  editor.OpenArchivePanel(archive_mode::kDelete);
  editor.Effekttyp_Click(1);
  // Answers are queued before the click, because the question is asked and answered inside it.
  boxes.QueueAnswer(vbNo);
  EXPECT_FALSE(Ok(1));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_TRUE(editor.ArchivePanel.Visible);
  boxes.QueueAnswer(vbYes);
  EXPECT_TRUE(Ok(1));
  // The second prompt, since the refused attempt has already asked once.
  EXPECT_EQ(boxes.Prompts().at(1), "Vill du ta bort mallen B?");
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "D"}));
  // C was the third template and has level 3. It now has number 2, so the points moved along with
  // the name.
  EXPECT_FLOAT_EQ(group.GShema(2).Mat(1, 1), 3);  // C kept its points

  // Leaves one template, so that deleting it empties the archive and turns the template menus off
  // again.
  group.G_Antal = 1;
  editor.OpenArchivePanel(archive_mode::kDelete);
  boxes.QueueAnswer(vbYes);
  EXPECT_TRUE(Ok(0));
  EXPECT_EQ(group.G_Antal, 0);
  EXPECT_FALSE(editor.TemplateMenusEnabled());
}

TEST_F(ScheduleArchiveTest, LoadingATemplateExtendsTheName) {
  AddTemplates({"Dag", "Kontor"});
  editor.OpenArchivePanel(archive_mode::kLoadTemplate);
  EXPECT_EQ(editor.ArchivePanel.Arkiv_text, "Välj den mall som skall hämtas och tryck Ok");
  editor.Effekttyp_Click(1);
  EXPECT_TRUE(Ok(1));
  // The template's name is added in brackets to the schedule's own name, both in the name box and
  // in the working schedule.
  EXPECT_EQ(namnBox, "Rum 1 (Kontor)");
  EXPECT_EQ(editor.Edit().Namn, "Rum 1 (Kontor)");
  EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 1), 2);
  // The loaded schedule is a copy, so this edit must not reach the template, whose level stays 2.
  editor.Edit().Mat(1, 1) = 7;
  EXPECT_FLOAT_EQ(group.GShema(2).Mat(1, 1), 2);
  EXPECT_EQ(group.GShema(2).Namn, "Kontor");
}

TEST_F(ScheduleArchiveTest, OkAfterACommandWithoutThePanelBeeps) {
  AddTemplates({"A"});
  editor.OpenArchivePanel(archive_mode::kLoadTemplate);
  // The command replaces the schedule by a flat level 1 from 0 to 1440 minutes while a load is
  // still open. The OK that follows beeps once, returns true and leaves the archive with its one
  // template.
  editor.MNU_Arch_New_Click();
  ExpectPoints(editor.Edit(), {{0, 1}, {1440, 1}});
  EXPECT_TRUE(Ok(0));
  EXPECT_EQ(boxes.Beeps().size(), 1u);
  EXPECT_FALSE(editor.ArchivePanel.Visible);
  EXPECT_EQ(group.G_Antal, 1);
}

// Adds scripted file dialogs and a scratch folder. Each test queues the path to choose, or a
// cancel, before it calls the menu command.
class ScheduleFileTest : public ScheduleArchiveTest {
 protected:
  void SetUp() override {
    ScheduleArchiveTest::SetUp();
    // The save dialog starts in this folder, as the first test below checks.
    popt().Adress().Authority().Dir = folder.path().string();
  }
  test::ScratchFolder folder;
  ScriptedDialogs dialogs;
  // Declared after the dialogs it refers to, so it is destroyed before them.
  ScopedCommonDialogs scope{dialogs};
};

// The size is 2 bytes for the end of the empty name, 2 for the count and 4 points of 8 bytes: 2 +
// 2 + 32 = 36. The count leaves out the first and last points, so 4 points are written as 2.
TEST_F(ScheduleFileTest, TheExampleScheduleWritesItsThirtySixBytes) {
  SetPoints(editor.Edit(), {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
  const auto file = folder / "dag.qsm";
  dialogs.QueueSave(file);
  editor.MNU_Arch_Stoa_Mall_file_Click("");
  EXPECT_EQ(test::ReadFile(file), kExampleBytes);
  const ScriptedDialogs::Record& r = dialogs.Records().at(0);
  EXPECT_EQ(r.file.title, "Spara schemamall");
  EXPECT_EQ(r.file.filter, "Schemamallar (*.qsm)|*.qsm");
  EXPECT_EQ(r.file.defaultExt, "qsm");
  EXPECT_EQ(r.file.initialFolder, folder.path());
  // The climate folder follows the chosen file.
  EXPECT_EQ(popt().Adress().Climate().Dir, folder.path().string());
}

TEST_F(ScheduleFileTest, ANamedFileRoundTrips) {
  // "Kök": K 75, ö the code 28, k 107, then the end code.
  const std::string bytes =
      "\x4B\x00\x1C\x00\x6B\x00\x00\x00\x01\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x40"    // 0 min, 2
      "\x00\x00\x87\x44\x00\x00\xA0\x40"    // 1080 min, 5
      "\x00\x00\xB4\x44\x00\x00\x00\x40"s;  // 1440 min, 2
  const auto in = folder / "kok.qsm";
  test::WriteFile(in, bytes);
  // Two templates share the file's name, so the returned list position shows which of them is
  // matched.
  AddTemplates({"Dag", "Kök", "Kök"});
  // Four points before loading a file of three, so a point left over from the old schedule would
  // be noticed.
  SetPoints(editor.Edit(), {{0, 9}, {100, 8}, {200, 7}, {1440, 9}});
  dialogs.QueueOpen(in);
  EXPECT_EQ(editor.MNU_Arch_Loa_Mall_file_Click(), 1);  // the first entry of that name
  EXPECT_EQ(editor.ArchivePanel.mall_nr, "2");
  ExpectPoints(editor.Edit(), {{0, 2}, {1080, 5}, {1440, 2}});
  EXPECT_EQ(editor.Edit().Namn, "Rum 1");  // the file's name does not rename the schedule

  const auto out = folder / "ut.qsm";
  dialogs.QueueSave(out);
  // The name in the file comes from this argument and not from the schedule, which is still called
  // "Rum 1".
  editor.MNU_Arch_Stoa_Mall_file_Click("Kök");
  EXPECT_EQ(test::ReadFile(out), bytes);
}

TEST_F(ScheduleFileTest, AFileOfFiveSwitchPointsReplacesTwo) {
  SetPoints(editor.Edit(), {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
  auto five = std::make_shared<Shema>();
  // Seven points are five switch points plus the start and the end of the day.
  SetPoints(*five, {{0, 1}, {60, 2}, {120, 3}, {180, 4}, {240, 5}, {300, 6}, {1440, 1}});
  WriteScheduleTemplateFile(folder / "fem.qsm", "Fem", *five);
  dialogs.QueueOpen(folder / "fem.qsm");
  // No template is called "Fem", so there is no list position to return. The points are loaded all
  // the same, so -1 alone does not mean a failed load.
  EXPECT_EQ(editor.MNU_Arch_Loa_Mall_file_Click(), -1);
  ExpectPoints(editor.Edit(), {{0, 1}, {60, 2}, {120, 3}, {180, 4}, {240, 5}, {300, 6}, {1440, 1}});
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(ScheduleFileTest, AnExistingFileIsReplacedOnlyOnYes) {
  const auto file = folder / "gammal.qsm";
  test::WriteFile(file, "old");
  dialogs.QueueSave(file);
  // The question about replacing comes after the dialog has returned the path. No must leave the
  // old bytes as they are.
  boxes.QueueAnswer(vbNo);
  editor.MNU_Arch_Stoa_Mall_file_Click("");
  EXPECT_EQ(test::ReadFile(file), "old");
  EXPECT_EQ(boxes.Prompts().at(0), "Filen finns redan. Vill du skriva över den?");
  SetPoints(editor.Edit(), {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
  dialogs.QueueSave(file);
  boxes.QueueAnswer(vbYes);
  editor.MNU_Arch_Stoa_Mall_file_Click("");
  EXPECT_EQ(test::ReadFile(file), kExampleBytes);
}

TEST_F(ScheduleFileTest, ADamagedOrCutFileIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  // The count is a signed 16-bit number: the bytes 78 00 give 120 and FF FF give -1, both outside
  // 0 to 99.
  const char* count = "Filen är ingen giltig schemamall: antalet förändringar ligger utanför 0 till 99. Schemat är oförändrat.";
  const char* cut = "Filen är ingen giltig schemamall: den tar slut före sista förändringen. Schemat är oförändrat.";
  // substr(4) drops the name's end code and the count, so only the count is wrong in the first two
  // cases. The others end too early: 35 of 36 bytes lacks just the last byte of the final level.
  const Case cases[] = {
      {"count 120", "\x00\x00\x78\x00"s + kExampleBytes.substr(4), count},
      {"count -1", "\x00\x00\xFF\xFF"s + kExampleBytes.substr(4), count},
      {"last level cut", kExampleBytes.substr(0, 35), cut},
      {"no points", kExampleBytes.substr(0, 4), cut},
      {"half a count", kExampleBytes.substr(0, 3), cut},
      {"name without its end", "\x41\x00"s, cut},
      {"empty", "", cut},
  };
  for (const Case& c : cases) {
    const auto file = folder / "skadad.qsm";
    test::WriteFile(file, c.bytes);
    // Set anew for each case. The points must be intact afterwards, so a file has to be read and
    // checked in full before the schedule is changed.
    SetPoints(editor.Edit(), {{0, 3}, {600, 4}, {1440, 3}});
    dialogs.QueueOpen(file);
    // Clears the previous case's box, so that the count of 1 and prompt 0 belong to this file.
    boxes.Clear();
    EXPECT_EQ(editor.MNU_Arch_Loa_Mall_file_Click(), -1) << c.name;
    ExpectPoints(editor.Edit(), {{0, 3}, {600, 4}, {1440, 3}});
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << c.name;
    // The message is followed by the file's path on a new line.
    EXPECT_EQ(boxes.Prompts().at(0), std::string(c.message) + "\r\n" + file.string()) << c.name;
  }
  // Bytes after the last point are not read.
  test::WriteFile(folder / "lang.qsm", kExampleBytes + "extra");
  dialogs.QueueOpen(folder / "lang.qsm");
  boxes.Clear();
  editor.MNU_Arch_Loa_Mall_file_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
}

TEST_F(ScheduleFileTest, CancelledDialogsDoNothing) {
  dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
  // A cancelled open returns -1, the same as a load without a matching template.
  EXPECT_EQ(editor.MNU_Arch_Loa_Mall_file_Click(), -1);
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  editor.MNU_Arch_Stoa_Mall_file_Click("");
  // The cancelled save must not leave even an empty file behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
