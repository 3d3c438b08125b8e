// The schedule viewer without its window: the lines and their order, the removals on the working
// copy, the adoption and the dropping of it, and what "Visa" hands the second schedule editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "dialogs/loads/schedules/schedule_viewer.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ScheduleViewerTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    if (!popt().HasGS()) popt().SetGS(MakePart<ShemaGrupp>());
    Pv().Pv_ChangeTime = 0;
  }
  void TearDown() override {
    scheduleViewerLinks() = {};
    StateTest::TearDown();
  }
  // A schedule of its own at the address of the project's group: 0..480 at 0, 480..1080 at
  // `level`, then 0 again.
  static void Assign(int day, int type, int part, int room, const std::string& name, Single level = 1) {
    auto s = std::make_shared<Shema>();
    s->Namn = name;
    s->Ntal = 2;
    const Single times[4] = {0, 480, 1080, 1440};
    const Single levels[4] = {0, level, 0, 0};
    for (int i = 0; i < 4; ++i) {
      s->Mat(i, 0) = times[i];
      s->Mat(i, 1) = levels[i];
    }
    popt().GS().SetLShema(day, type, part, room, s);
  }
  static std::vector<ScheduleViewerKey> Keys(std::initializer_list<ScheduleViewerKey> keys) { return keys; }

  ScriptedMessageBoxes boxes;
  ScheduleViewer viewer;
};

TEST_F(ScheduleViewerTest, LinesNameTypeDaySeasonAndRoom) {
  struct Case {
    Integer hvacDay, twoZone;
    Single rooms;
    Integer differs;  // LI_Different_in_Year at the key
    ScheduleViewerKey key;
    bool found;
    const char* line;
  };
  const Case cases[] = {
      // A fan schedule of day kind 2 without the climate system's split.
      {0, 1, 1, 0, {2, 0, 1, 1}, true, "Fläkt ERROR Helg inte satt"},
      {1, 0, 1, 0, {2, 0, 1, 1}, true, "Fläkt Helg "},
      // Day kind 1 gives " Vardag " only with the split.
      {1, 0, 1, 0, {1, 0, 1, 1}, true, "Fläkt Vardag "},
      {0, 0, 1, 0, {1, 0, 1, 1}, true, "Fläkt"},
      // Lighting, part 1, day kind 1, split, summer apart from winter, three room types, room 2.
      {0, 1, 3, 1, {1, 1, 1, 2}, true, "Belysning Vardag ,Sommar ,Rum 2 "},
      // One room type, no split, summer as winter: the type alone.
      {1, 0, 1, 0, {1, 1, 1, 2}, true, "Belysning"},
      // The second part is the winter whatever the flag; the loads follow their own split.
      {1, 0, 1, 0, {1, 2, 2, 1}, true, "Personer,Vinter "},
      {1, 0, 2, 0, {2, 3, 2, 1}, true, "Maskiner ERROR Helg inte satt,Vinter ,Rum 1 "},
      // The further kind goes by its own day kind and the climate system's split; no season.
      {1, 0, 1, 1, {2, -1, 1, 1}, true, "Minus Ett Helg "},
      {0, 1, 1, 1, {1, -1, 2, 1}, true, "Minus Ett"},
      // An assigned number with no schedule in its place.
      {0, 0, 1, 0, {1, 1, 1, 1}, false, "Error Belysning"},
  };
  for (const Case& c : cases) {
    Bl().HVACDAY = c.hvacDay;
    Bl().Bl_TwoZone = c.twoZone;
    Lv().Ll_Max_rumstyper = c.rooms;
    if (c.key.Typ >= 1) Lv().LI_Different_in_Year.at(c.key.Dag, c.key.Typ, c.key.Rum) = c.differs;
    EXPECT_EQ(ScheduleViewerLine(c.key, c.found), c.line) << c.line;
  }
}

TEST_F(ScheduleViewerTest, TheListVisitsRoomPartTypeAndDayOutermostFirstAndAddsNothing) {
  Bl().Bl_TwoZone = 1;
  Bl().HVACDAY = 1;
  Lv().Ll_Max_rumstyper = 2;
  Assign(1, 2, 1, 2, "persons room 2");
  Assign(2, 1, 1, 1, "lighting holiday");
  Assign(1, 0, 1, 1, "fan");
  Assign(1, 1, 2, 1, "lighting winter");
  Assign(1, -1, 1, 1, "further");
  Assign(1, 3, 2, 0, "appliances room 0");
  viewer.Form_Load();
  EXPECT_EQ(viewer.Lista, Keys({{1, 3, 2, 0}, {1, -1, 1, 1}, {1, 0, 1, 1}, {2, 1, 1, 1}, {1, 1, 2, 1}, {1, 2, 1, 2}}));
  EXPECT_EQ(viewer.Lines, (std::vector<std::string>{"Maskiner Vardag ,Vinter ,Rum 0 ", "Minus Ett Vardag ,Rum 1 ",
                                                    "Fläkt Vardag ,Rum 1 ", "Belysning Helg ,Rum 1 ",
                                                    "Belysning Vardag ,Vinter ,Rum 1 ", "Personer Vardag ,Rum 2 "}));
  // Five schedules of day kind 1, one of day kind 2, in the copy as in the project.
  EXPECT_EQ(viewer.GStL->L_Antal(1), 5);
  EXPECT_EQ(viewer.GStL->L_Antal(2), 1);
  EXPECT_NE(viewer.GStL.get(), &popt().GS());
  EXPECT_FALSE(viewer.ButtonsVisible);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(ScheduleViewerTest, AnEmptyProjectListsNothingAndTheCommandsDoNothingWithoutALine) {
  viewer.Form_Load();
  EXPECT_TRUE(viewer.Lines.empty());
  viewer.SchemaLista_Click(-1);
  EXPECT_FALSE(viewer.ButtonsVisible);
  scheduleViewerLinks().ShowSecondEditor = [](const SecondEditorInputs&) { FAIL() << "opened without a line"; };
  EXPECT_FALSE(viewer.Delete_Click(-1));
  EXPECT_FALSE(viewer.Delete_Click(0));
  EXPECT_FALSE(viewer.View_Click(0));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(ScheduleViewerTest, RemovingOneAsksAndChangesOnlyTheCopy) {
  Assign(1, 1, 1, 1, "a");
  Assign(1, 2, 1, 1, "b");
  viewer.Form_Load();
  viewer.SchemaLista_Click(1);
  EXPECT_TRUE(viewer.ButtonsVisible);
  boxes.QueueAnswer(vbNo);
  EXPECT_FALSE(viewer.Delete_Click(1));
  EXPECT_EQ(viewer.Lines.size(), 2u);
  boxes.QueueAnswer(vbYes);
  EXPECT_TRUE(viewer.Delete_Click(1));
  EXPECT_EQ(viewer.Lista, Keys({{1, 1, 1, 1}}));
  EXPECT_EQ(viewer.GStL->ExistShema(1, 2, 1, 1), 0);
  EXPECT_EQ(viewer.GStL->L_Antal(1), 1);
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt, popt().Language().Strings(3136));
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);
  // The project keeps both until OK.
  EXPECT_EQ(popt().GS().L_Antal(1), 2);
  EXPECT_GT(popt().GS().ExistShema(1, 2, 1, 1), 0);
}

TEST_F(ScheduleViewerTest, RemovingAllAsksAndEmptiesTheCopyArchiveIncluded) {
  popt().GS().Initialize();  // the archive "Day" and "Night"
  Assign(1, 1, 1, 1, "a");
  Assign(2, 0, 1, 1, "fan");
  viewer.Form_Load();
  boxes.QueueAnswer(vbNo);
  EXPECT_FALSE(viewer.Command3_Click());
  EXPECT_EQ(viewer.Lines.size(), 2u);
  boxes.QueueAnswer(vbYes);
  EXPECT_TRUE(viewer.Command3_Click());
  EXPECT_TRUE(viewer.Lines.empty());
  EXPECT_EQ(viewer.GStL->G_Antal, 0);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Vill du ta bort alla schema?", "Vill du ta bort alla schema?"}));
  EXPECT_EQ(popt().GS().G_Antal, 2);
  EXPECT_EQ(popt().GS().L_Antal(2), 1);
}

TEST_F(ScheduleViewerTest, OkAdoptsTheCopyItselfAndMarksTheProjectChangedOnlyWhenItDiffers) {
  Assign(1, 1, 1, 1, "a");
  Assign(1, 2, 1, 1, "b");
  int closed = 0;
  scheduleViewerLinks().CloseSecondEditor = [&] { ++closed; };

  // Nothing removed: the copy is adopted, the project stays unchanged.
  viewer.Form_Load();
  ShemaGrupp* copy = viewer.GStL.get();
  viewer.Ok_Click();
  EXPECT_EQ(&popt().GS(), copy);
  EXPECT_EQ(viewer.GStL, nullptr);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(closed, 1);

  // One removed: final, and the project counts as changed.
  viewer.Form_Load();
  boxes.QueueAnswer(vbYes);
  ASSERT_TRUE(viewer.Delete_Click(0));
  copy = viewer.GStL.get();
  viewer.Ok_Click();
  EXPECT_EQ(&popt().GS(), copy);
  EXPECT_EQ(popt().GS().ExistShema(1, 1, 1, 1), 0);
  EXPECT_GT(popt().GS().ExistShema(1, 2, 1, 1), 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(closed, 2);
}

TEST_F(ScheduleViewerTest, CancelDropsTheCopyAndLeavesTheProjectAsItWas) {
  Assign(1, 1, 1, 1, "a");
  int closed = 0;
  scheduleViewerLinks().CloseSecondEditor = [&] { ++closed; };
  ShemaGrupp* project = &popt().GS();
  viewer.Form_Load();
  boxes.QueueAnswer(vbYes);
  ASSERT_TRUE(viewer.Command3_Click());
  viewer.Avbryt_Click();
  EXPECT_EQ(viewer.GStL, nullptr);
  EXPECT_EQ(&popt().GS(), project);
  EXPECT_GT(popt().GS().ExistShema(1, 1, 1, 1), 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(closed, 1);
}

TEST_F(ScheduleViewerTest, SameGroupComparesAssignmentsContentAndArchive) {
  Assign(1, 1, 1, 1, "a", 2);
  popt().GS().Initialize();
  const auto copyOfProject = [] {
    auto copy = MakePart<ShemaGrupp>();
    popt().GS().tilldela_NyShemagrupp(*copy);
    return copy;
  };
  EXPECT_TRUE(SameScheduleGroup(popt().GS(), *copyOfProject()));
  auto level = copyOfProject();
  level->LShema(1, 1, 1, 1)->Mat(1, 1) = 2.5f;
  EXPECT_FALSE(SameScheduleGroup(popt().GS(), *level));
  auto name = copyOfProject();
  name->GShema(2).Namn = "Natt";
  EXPECT_FALSE(SameScheduleGroup(popt().GS(), *name));
  auto more = copyOfProject();
  more->LShema(2, 1, 1, 1);
  EXPECT_FALSE(SameScheduleGroup(popt().GS(), *more));
}

TEST_F(ScheduleViewerTest, VisaHandsTheEditorTheLinesKindRoomAndDay) {
  Bl().Bl_TwoZone = 1;
  Bl().HVACDAY = 0;
  Assign(1, 1, 1, 4, "lighting summer room 4");
  Assign(1, 1, 2, 4, "lighting winter room 4");
  Assign(1, 2, 2, 1, "persons winter");
  Assign(2, 3, 1, 1, "appliances summer holiday");
  Assign(2, 3, 2, 1, "appliances winter holiday");
  Assign(2, -1, 1, 1, "further");
  Assign(1, 0, 1, 1, "fan");
  viewer.Form_Load();
  ASSERT_EQ(viewer.Lista, Keys({{2, -1, 1, 1}, {1, 0, 1, 1}, {2, 3, 1, 1}, {1, 2, 2, 1}, {2, 3, 2, 1}, {1, 1, 1, 4},
                               {1, 1, 2, 4}}));
  struct Case {
    int line;
    const char* id;
    const char* zone;
    Integer room, day, split, scheNr;
  };
  // Day kind 1 holds four schedules in the project, day kind 2 three.
  const Case cases[] = {
      {5, "0", "4", 4, 1, 1, 4},  // lighting, part 1
      {6, "1", "4", 4, 1, 1, 4},
      {3, "3", "1", 1, 1, 1, 4},  // persons (type 2), part 2
      {2, "4", "1", 1, 2, 1, 3},  // appliances (type 3), part 1
      {4, "5", "1", 1, 2, 1, 3},
      {1, "9", "", 0, 1, 0, 0},   // the fan: its split is the climate system's
      {0, "9", "", 0, 2, 0, 0},   // the further kind opens the fan kind
  };
  std::vector<SecondEditorInputs> shown;
  scheduleViewerLinks().ShowSecondEditor = [&](const SecondEditorInputs& in) { shown.push_back(in); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(viewer.View_Click(c.line));
    const SecondEditorInputs& in = shown.back();
    EXPECT_EQ(in.ID, c.id);
    EXPECT_EQ(in.zone, c.zone);
    EXPECT_EQ(in.User_Rumstypsnr, c.room);
    EXPECT_EQ(in.Vardag_Helg, c.day);
    EXPECT_EQ(in.Vardag_Helg_Set, c.split);
    EXPECT_EQ(in.ScheNr, c.scheNr);
    EXPECT_FALSE(in.Show_Ok);
    EXPECT_EQ(in.GStL, viewer.GStL.get());
    EXPECT_EQ(in.User_vbel_0 + in.User_vbel_1 + in.User_vbel_2, 0);
    const bool fan = std::string(c.id) == "9";
    EXPECT_EQ(in.V_CAV_SelSortMinFlow_ListIndex, fan ? 1 : 0);
    EXPECT_FLOAT_EQ(in.V_CAV_MaxFlowExc, fan ? 50 : 0);
    EXPECT_FLOAT_EQ(in.V_CAV_invalueMinFlow, fan ? 20 : 0);
    EXPECT_FLOAT_EQ(in.V_CAV_MinFlowExc, fan ? 10 : 0);
    EXPECT_FLOAT_EQ(in.V_CAV_HygNightExc_0, fan ? 1 : 0);
  }
  // The number comes from the project's group, not from the copy the removals change.
  boxes.QueueAnswer(vbYes);
  ASSERT_TRUE(viewer.Delete_Click(5));
  ASSERT_TRUE(viewer.View_Click(3));
  EXPECT_EQ(shown.back().ScheNr, 4);
  EXPECT_EQ(viewer.GStL->L_Antal(1), 3);
}

TEST_F(ScheduleViewerTest, WithoutTheEditorsWindowVisaDoesNothing) {
  Assign(1, 1, 1, 1, "a");
  viewer.Form_Load();
  EXPECT_FALSE(viewer.View_Click(0));
}

TEST_F(ScheduleViewerTest, TheSecondEditorOpensOnTheCopysScheduleWithoutOk) {
  Bl().Bl_TwoZone = 1;
  popt().GS().Initialize();  // with templates in the archive the schedules keep their names
  Assign(1, 3, 2, 2, "appliances winter", 4);
  Assign(1, 0, 1, 1, "fan");
  viewer.Form_Load();
  viewer.GStL->LShema(1, 3, 2, 2)->Mat(1, 1) = 3;  // the copy is what the editor shows
  runTables().USERDAY_I = 1;
  PowerScheEditor editor(ScheduleEditorRole::PowerSche_2);
  ASSERT_EQ(viewer.Lista, Keys({{1, 0, 1, 1}, {1, 3, 2, 2}}));

  ScheduleEditorView view = editor.Open(SecondEditorOpening(viewer.ViewInputs(1)));
  EXPECT_FALSE(view.OkVisible);
  EXPECT_EQ(editor.TypNr, 3);
  EXPECT_EQ(editor.DelNr, 2);
  EXPECT_EQ(editor.RumNr, 2);
  EXPECT_EQ(editor.Edit().Namn, "appliances winter");
  EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 1), 3);
  EXPECT_EQ(view.Nrl, "2");  // two schedules of day kind 1 in the project
  EXPECT_EQ(view.Caption.substr(view.Caption.size() - 9), " Vardagar");

  // The fan with the viewer's flows, list index 1 and a system choice other than 3:
  // half speed the minimum box, 10; full speed the maximum, 50; hygienic 1 and 1.
  view = editor.Open(SecondEditorOpening(viewer.ViewInputs(0)));
  EXPECT_FALSE(view.OkVisible);
  EXPECT_EQ(editor.TypNr, 0);
  EXPECT_EQ(editor.Edit().Namn, "fan");
  EXPECT_FLOAT_EQ(editor.Edit().VagHalv, 10);
  EXPECT_FLOAT_EQ(editor.Edit().VagHel, 50);
  EXPECT_FLOAT_EQ(editor.Edit().VagHygDag, 1);
  EXPECT_FLOAT_EQ(editor.Edit().VagHygNatt, 1);
  EXPECT_EQ(editor.Cancel(), ScheduleEditorReturn::None);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// "Visa" shows the schedule of the line's own day kind, not the one of the user day the loads or
// climate dialogs left current.
TEST_F(ScheduleViewerTest, TheSecondEditorShowsTheLinesOwnDayKindWhateverTheCurrentUserDay) {
  Bl().Bl_TwoZone = 1;
  Bl().HVACDAY = 1;
  popt().GS().Initialize();
  Assign(1, 3, 1, 1, "appliances weekday", 2);
  Assign(2, 3, 1, 1, "appliances holiday", 5);
  Assign(1, 0, 1, 1, "fan weekday");
  Assign(2, 0, 1, 1, "fan holiday");
  viewer.Form_Load();
  ASSERT_EQ(viewer.Lista, Keys({{1, 0, 1, 1}, {2, 0, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}}));
  struct Case {
    int line;
    Integer current;
    const char* name;
    Single level;    // of the interval 480..1080
    const char* suffix;
  };
  const Case cases[] = {
      {3, 1, "appliances holiday", 5, " Helgdagar"},
      {2, 2, "appliances weekday", 2, " Vardagar"},
      {1, 1, "fan holiday", 1, ""},  // a fan caption has no day suffix
      {0, 2, "fan weekday", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runTables().USERDAY_I = c.current;
    PowerScheEditor editor(ScheduleEditorRole::PowerSche_2);
    const ScheduleEditorView view = editor.Open(SecondEditorOpening(viewer.ViewInputs(c.line)));
    EXPECT_EQ(editor.UserDay, viewer.Lista[static_cast<std::size_t>(c.line)].Dag);
    EXPECT_EQ(editor.Edit().Namn, c.name);
    EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 1), c.level);
    const std::string suffix = c.suffix;
    EXPECT_EQ(view.Caption.substr(view.Caption.size() - suffix.size()), suffix);
    EXPECT_EQ(runTables().USERDAY_I, c.current);  // the current user day stays
  }
}

}  // namespace
}  // namespace qn7
