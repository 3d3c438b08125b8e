// The typical-values helper as a user meets it: opened from the main window's tools menu on a real
// project, the person heat worked out from the flats and written into every room type, or into the
// open internal-loads window, the standard user data applied, what closing runs and remembers, and
// its tabs in both languages.
#include "gui/dialogs/common/set_indata.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/common/translate_form.h"
#include "gui/platform/qt_form_access.h"
#include "gui/dialogs/common/helper_window_links.h"
#include "gui/dialogs/loads/user.h"
#include "gui/envelope_window_fixture.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/qvv_class.h"
#include "model/reference_libraries.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::gui {
namespace {

QString PointedText(const QLabel* label) { return label->text().replace(QLatin1Char(','), QLatin1Char('.')); }

class GuiSetIndata : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    RegisterHelperWindowMenuCommands();
    Bv().Bv_Totalyta = 1000;
    runs = 0;
    // Two window types, then the library's end.
    for (int i = 0; i <= ReferenceLibraries::kLastWindow; ++i) WindowLibrary()[i] = {};
    WindowLibrary()[0] = {"Treglas", "2,8-3,0", "0,62"};
    WindowLibrary()[1] = {"Tvåglas", "1,3", "0,7"};
    WindowLibrary()[2].TypeName = popt().Language().Strings(1427);
    // Two activities, then the people library's end.
    for (int i = 0; i <= ReferenceLibraries::kLastActivity; ++i) PeopleLibrary()[i] = {};
    PeopleLibrary()[0] = {"Kontorsarbete", "100-140"};
    PeopleLibrary()[1] = {"Vila", "80"};
    PeopleLibrary()[2].Activity = "end";
    SetIndataPipes() = VVC_PIPES_Class();
  }
  void TearDown() override {
    delete SetIndata::Loaded();
    if (User* user = User::Loaded()) user->Unload();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  SetIndata* Open() {
    EXPECT_TRUE(RunMenuCommand("MNUTypeIndata"));
    return Settled(SetIndata::Loaded());
  }
  // Ten flats of "2 rum och kök" by the 3H project, 30 % of the presence by day.
  static void TenFlats(SetIndata* w) {
    w->Källa_BoendestatestikSelect->setCurrentIndex(4);
    w->AntalLägenheter[2]->setText(QStringLiteral("10"));
    w->PersonDygnsFördelning[0]->setText(QStringLiteral("30"));
    w->PersonDygnsFördelning[1]->setText(QStringLiteral("70"));
  }
};

TEST_F(GuiSetIndata, TheFlatsGiveThePersonHeatOfTheHouseAndPerSquareMetre) {
  SetIndata* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  for (int t = 0; t < w->TabMenu->count(); ++t) EXPECT_TRUE(w->TabMenu->isTabEnabled(t)) << t;
  // A new project's choices: source 3 (FEBY), no flats, 30 % by day.
  EXPECT_EQ(w->Källa_BoendestatestikSelect->currentIndex(), 3);
  EXPECT_EQ(w->PersonDygnsFördelning[0]->text(), QStringLiteral("30"));
  EXPECT_EQ(w->PersonDygnsFördelning[1]->text(), QStringLiteral("70"));
  EXPECT_EQ(w->TotAntalPerson_label[5]->text(), QString::fromUtf8("Ange ovan i tabellen hur många av resp. lägenheter huset innehåller"));
  TenFlats(w);
  // 10 × 1.63 = 16.3 persons; 16.3 × 80 × 14 / 24 = 760.67 W; / 12 × 0.30 / 1000 m² = 0.456 W/m².
  EXPECT_EQ(PointedText(w->AntalPersoner[2]), QStringLiteral("16.30"));
  EXPECT_EQ(PointedText(w->AntalPersoner[7]), QStringLiteral("16.30"));
  EXPECT_EQ(w->AntalPersoner[10]->text(), QStringLiteral("761"));
  EXPECT_EQ(PointedText(w->AntalPersoner[11]), QStringLiteral("0.46"));
  EXPECT_EQ(PointedText(w->AntalPersoner[12]), QStringLiteral("1.06"));
  EXPECT_TRUE(w->TotAntalPerson_label[5]->text().isEmpty());
  // A source without a figure for a size counts those flats as nobody.
  w->Källa_BoendestatestikSelect->setCurrentIndex(1);
  w->AntalLägenheter[0]->setText(QStringLiteral("4"));
  EXPECT_EQ(w->AntalPersoner[0]->text(), QStringLiteral("*"));
  EXPECT_EQ(PointedText(w->AntalPersoner[7]), QStringLiteral("16.20"));  // 10 × 1.62
  // Typing a day share mirrors the night share; the program's own fills did not.
  Type(w->PersonDygnsFördelning[0], QStringLiteral("40"));
  EXPECT_EQ(w->PersonDygnsFördelning[1]->text(), QStringLiteral("60"));
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    TranslateForm(w, "en");
    for (int t = 0; t <= 6; ++t) {
      w->TabMenu->setCurrentIndex(t);
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("set_indata_tab%1_%2.png").arg(t).arg(language))));
    }
  }
}

TEST_F(GuiSetIndata, TheMainWindowsTypicalValuesItemOpensTheHelperAndLocksTheMenusUntilItCloses) {
  QPointer<Grunden> main = new Grunden;
  QAction* item = main->findChild<QAction*>("MNUTypeIndata");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_NE(item->toolTip().toStdString(), popt().Language().Strings(9780));
  item->trigger();
  SetIndata* w = Settled(SetIndata::Loaded());
  ASSERT_NE(w, nullptr);
  QPointer<SetIndata> window = w;
  QtFormAccess menus(main.data());
  ASSERT_TRUE(menus.HasControl("MNUFile"));
  EXPECT_FALSE(menus.Enabled("MNUFile"));
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_TRUE(menus.Enabled("MNUFile"));
  delete main.data();
}

TEST_F(GuiSetIndata, ApplyingWritesEveryRoomTypeAndClosingRunsTwiceAndRemembersTheChoices) {
  auto& lv = Lv();
  const int rooms = static_cast<int>(lv.Ll_Max_rumstyper);
  ASSERT_GE(rooms, 1);
  SetIndata* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<SetIndata> window = w;
  TenFlats(w);
  Pv().Pv_ChangeTime = 0;
  w->PersonAntal->setChecked(true);
  w->Set_PersonHeat_1->click();
  // 16.3 persons × 14 h / 2400 = 0.095083 per percent: 2.8525 by day, 6.6558 by night.
  for (int room = 1; room <= rooms; ++room)
    for (int u = 1; u <= 2; ++u) {
      EXPECT_NEAR(lv.Lv_Load.at(u, 5, 1, 2, room), 2.8525, 1e-4);
      EXPECT_NEAR(lv.Lv_Load.at(u, 5, 2, 1, room), 6.655833, 1e-4);
    }
  EXPECT_EQ(lv.Lv_PersonAntal, 1);
  EXPECT_EQ(runs, 0);  // the calculation waits for the closing
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(runs, 2);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(Pv().Pv_SetIndataFlag2, 4);
  EXPECT_FLOAT_EQ(Pv().Pv_SetIndataValue[2], 10.0f);
  EXPECT_FLOAT_EQ(Pv().Pv_SetIndataLimit, 30.0f);
  // The next opening shows them again; closing without applying runs and marks nothing.
  w = Open();
  ASSERT_NE(w, nullptr);
  window = w;
  EXPECT_EQ(w->Källa_BoendestatestikSelect->currentIndex(), 4);
  EXPECT_EQ(w->AntalLägenheter[2]->text(), QStringLiteral("10"));
  EXPECT_EQ(PointedText(w->AntalPersoner[7]), QStringLiteral("16.30"));
  EXPECT_TRUE(w->PersonAntal->isChecked());
  runs = 0;
  Pv().Pv_ChangeTime = 0;
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(GuiSetIndata, ARefusedBoxAppliesNothing) {
  SetIndata* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<SetIndata> window = w;
  TenFlats(w);
  const float before = Lv().Lv_Load.at(1, 2, 1, 1, 1);
  for (auto [box, typed] : {std::pair{w->AntalLägenheter[3], "-2"}, {w->PersonDygnsFördelning[1], "120"}}) {
    SCOPED_TRACE(typed);
    const QString kept = box->text();
    box->setText(QString::fromUtf8(typed));
    const std::size_t shown = boxes.MsgBoxCount();
    w->Set_PersonHeat_1->click();
    EXPECT_EQ(boxes.MsgBoxCount(), shown + 1);
    EXPECT_FALSE(w->EditDone());
    EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 2, 1, 1, 1), before);
    box->setText(kept);
  }
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiSetIndata, WithTheInternalLoadsWindowOpenTheValuesGoIntoItsBoxes) {
  User* user = User::ShowModeless();
  ASSERT_NE(user, nullptr);
  SetIndata* w = Open();
  ASSERT_NE(w, nullptr);
  TenFlats(w);
  const float before = Lv().Lv_Load.at(1, 2, 1, 1, 1);
  w->PersonAntal->setChecked(false);
  w->Set_PersonHeat_1->click();
  FormAccess& form = user->Core().Form();
  EXPECT_EQ(form.Value(ControlId("vbel", 4)), 0);
  EXPECT_EQ(QString::fromStdString(form.Text(ControlId("pvarde", 0))).replace(',', '.'), QStringLiteral("0.46"));
  EXPECT_EQ(QString::fromStdString(form.Text(ControlId("pvarde", 3))).replace(',', '.'), QStringLiteral("1.06"));
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 2, 1, 1, 1), before);  // the window stores them on its OK
  // Persons per zone: 0.095083 per percent × 30 and × 70.
  w->PersonAntal->setChecked(true);
  w->Set_PersonHeat_1->click();
  EXPECT_EQ(form.Value(ControlId("vbel", 4)), 1);
  EXPECT_EQ(form.Text("LPersonVärmeVal"), "80");
  EXPECT_EQ(QString::fromStdString(form.Text(ControlId("pvarde", 1))).replace(',', '.'), QStringLiteral("6.656"));
  EXPECT_EQ(QString::fromStdString(form.Text(ControlId("pvarde", 2))).replace(',', '.'), QStringLiteral("2.853"));
}

TEST_F(GuiSetIndata, TheStandardUserDataSetTheIndoorTemperatureAndTheHotWater) {
  SetIndata* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<SetIndata> window = w;
  EXPECT_EQ(w->SelectNorm->currentText(), QString::fromUtf8("SVEBY BRUKARINDATA FÖR HYRESHUS"));
  EXPECT_EQ(w->Data[1]->text(), QStringLiteral("25"));
  QVV().SetEne(0, 40.0f);
  w->TabMenu->setCurrentIndex(1);
  w->DataSelect[1]->setChecked(true);
  w->DataSelect[2]->setChecked(true);
  w->Set_HotWater->click();
  EXPECT_FLOAT_EQ(QVV().Ene(0), 20.0f);  // 25 less 20 %
  // An unticked indoor row changes nothing but still counts as an edit.
  Lv().Lv_MinTillatenTemp(1, 2) = 18.0f;
  w->TabMenu->setCurrentIndex(2);
  w->Set_IndoorTemp->click();
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(1, 2), 18.0f);
  w->DataSelect[0]->setChecked(true);
  w->Set_IndoorTemp->click();
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(1, 2), 21.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(2, 1), 21.0f);
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiSetIndata, TheWindowTabPutsTheChosenTypeOnAFacadeAndCountsAnUnchosenSolarFactorAsAnEdit) {
  SetIndata* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<SetIndata> window = w;
  w->TabMenu->setCurrentIndex(4);
  ASSERT_EQ(w->List[1]->count(), 2);
  EXPECT_FALSE(w->Scroll->isVisibleTo(w));
  EXPECT_EQ(w->Text1->text(), QStringLiteral("0"));
  appState().Ps_EditDialogs = 0;
  const float northU = Bv().Bv_Window(3, 2);
  // Nothing chosen: U asks for a window and is no edit; the solar factor asks too but counts.
  std::size_t shown = boxes.MsgBoxCount();
  w->Set_Window_U[3]->click();
  ASSERT_EQ(boxes.MsgBoxCount(), shown + 1);
  EXPECT_EQ(boxes.Prompts().back(), "Inget fönster är valt");
  EXPECT_FALSE(w->EditDone());
  w->Set_Window_S[3]->click();
  EXPECT_EQ(boxes.MsgBoxCount(), shown + 2);
  EXPECT_TRUE(w->EditDone());
  EXPECT_FLOAT_EQ(Bv().Bv_Window(3, 2), northU);
  // A row chosen in one list is chosen in all three; its figures with the dirt's loss go north.
  w->List[0]->setCurrentRow(0);
  emit w->List[0]->itemClicked(w->List[0]->item(0));
  EXPECT_EQ(w->List[2]->currentRow(), 0);
  w->Combo1->setCurrentIndex(2);
  EXPECT_EQ(w->Text1->text(), QStringLiteral("12"));
  w->Set_Window_U[3]->click();
  w->Set_Window_S[3]->click();
  // 2,8-3,0 gives 2.9; 0.62 with 12 % lost to dirt: 0.62 × 88 / 100 = 0.5456.
  EXPECT_FLOAT_EQ(Bv().Bv_Window(3, 2), 2.9f);
  EXPECT_NEAR(Bv().Bv_Window(3, 1), 0.5456, 1e-6);
  // A loss that is no percentage is refused and stores nothing.
  Type(w->Text1, QStringLiteral("150"));
  shown = boxes.MsgBoxCount();
  Bv().Bv_Window(2, 1) = 0.3f;
  w->Set_Window_S[2]->click();
  EXPECT_EQ(boxes.MsgBoxCount(), shown + 1);
  EXPECT_FLOAT_EQ(Bv().Bv_Window(2, 1), 0.3f);
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiSetIndata, TheActivityTabPutsAnActivitysHeatIntoOneSeasonOfTheChosenRoomType) {
  auto& lv = Lv();
  ASSERT_GE(lv.Ll_Max_rumstyper, 1.0f);
  lv.Lv_PersonAntal = 0;
  SetIndata* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<SetIndata> window = w;
  w->TabMenu->setCurrentIndex(5);
  ASSERT_EQ(w->ActivityList[1]->count(), 2);
  EXPECT_FALSE(w->ActivityScroll->isVisibleTo(w));
  EXPECT_TRUE(w->ResultToRoom->text().isEmpty());
  std::size_t shown = boxes.MsgBoxCount();
  w->Set_PersonHeat_2[0]->click();
  ASSERT_EQ(boxes.MsgBoxCount(), shown + 1);
  EXPECT_EQ(boxes.Prompts().back(), "Inget personvärde är valt");
  EXPECT_FALSE(w->EditDone());
  // The first activity over 10 m² a person.
  w->ActivityList[0]->setCurrentRow(0);
  emit w->ActivityList[0]->itemClicked(w->ActivityList[0]->item(0));
  EXPECT_EQ(w->ActivityList[1]->currentRow(), 0);
  // 100-140 W a person is 120 W; over 10 m² a person 12.00 W/m², over 20 m² 6.
  EXPECT_EQ(w->ResultToRoom->text().replace(',', '.'), QString::fromUtf8("Personvärme i rummet blir 12.00 [W/m²]"));
  Type(w->PersonPerM2, QStringLiteral("20"));
  const int room = w->RoomSelection->currentIndex() + 1;
  w->Set_PersonHeat_2[0]->click();
  EXPECT_TRUE(w->EditDone());
  EXPECT_FLOAT_EQ(lv.Lv_Load.at(1, 2, 1, 1, room), 6.0f);
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiSetIndata, ThePipeTabShowsTheWaterHeatAndThePipesLossAndKeepsThePipesForTheNextOpening) {
  SetIndata* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<SetIndata> window = w;
  w->TabMenu->setCurrentIndex(6);
  // 1 l/min from 5 to 60 °C: 55 × 4190 × 1 / 60 = 3840.83 W; no pipes, no further lines.
  const auto line = [&w](int k) { return w->VVC_Label[k]->text().replace(QLatin1Char(','), QLatin1Char('.')).toStdString(); };
  EXPECT_EQ(line(11), "Värmeeffekt för uppvärmning av vatten = 3840.8W");
  EXPECT_EQ(line(13), "");
  // Without a pipe chosen, change and remove do nothing.
  w->vvc_Command_add[1]->click();
  w->vvc_Command_add[2]->click();
  EXPECT_FALSE(w->VVC_Picture->isVisibleTo(w));
  w->vvc_Command_add[0]->click();
  EXPECT_TRUE(w->VVC_Picture->isVisibleTo(w));
  EXPECT_EQ(w->VVC_Text[7]->text(), QStringLiteral("Rör typ xxx"));
  w->vvc_Command_add[3]->click();
  EXPECT_FALSE(w->VVC_Picture->isVisibleTo(w));
  ASSERT_EQ(w->vvcpipes->count(), 1);
  EXPECT_EQ(w->vvcpipes->item(0)->text(), QStringLiteral("Rör typ xxx"));
  // 25 mm pipe, 1 mm wall, 10 mm insulation, 50 m, both 1 W/(m K), water 60 °C in 20 °C:
  // wall π × 0.024 × 50 × 40 / 0.001 = 150796.4 W, insulation π × 0.035 × 50 × 40 / 0.01 = 21991.1 W,
  // in series 19192.3 W; with the water's 3840.8 W a total of 23033.1 W, 83.3 % to the building.
  EXPECT_EQ(line(13), "Värme genom isolering = 19192.3W");
  EXPECT_EQ(line(14), "Total Värme = 23033.1W");
  EXPECT_EQ(line(15), "Förlust till byggnad = 83.3%");
  // A refused dimension keeps the pipe as it was.
  w->vvc_Command_add[1]->click();
  w->VVC_Text[2]->setText(QStringLiteral("-5"));
  const std::size_t shown = boxes.MsgBoxCount();
  w->vvc_Command_add[3]->click();
  EXPECT_EQ(boxes.MsgBoxCount(), shown + 1);
  EXPECT_FLOAT_EQ(SetIndataPipes().PIPE(1)->Length, 50.0f);
  w->vvc_Command_add[4]->click();
  EXPECT_FALSE(w->VVC_Picture->isVisibleTo(w));
  // The pipes come back at the next opening; the helper stored nothing in the project.
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(runs, 0);
  w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->vvcpipes->count(), 1);
  EXPECT_EQ(w->vvcpipes->currentRow(), 0);
  EXPECT_EQ(line(13), "Värme genom isolering = 19192.3W");
  // Removing the last pipe leaves none chosen and the lines empty.
  w->vvc_Command_add[2]->click();
  EXPECT_EQ(w->vvcpipes->count(), 0);
  EXPECT_EQ(line(13), "");
}

}  // namespace
}  // namespace qn7::gui
