// The older internal-loads dialog User from the main window's internal-loads item on the office
// type building: the grid shows the project's loads, a typed value reaches the project through
// OK with two runs and a change stamp, Cancel stores nothing; screenshots in Swedish and English.
#include "gui/dialogs/loads/user.h"
#include "gui/shots.h"

#include <QApplication>
#include <QMouseEvent>
#include <QCheckBox>
#include <QEvent>
#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/loads/schedules/power_sche.h"
#include "gui/dialogs/loads/user_2017.h"
#include "model/input/field_ranges.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema_grupp.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "runtime/locale_signs.h"
#include "settings/formatting.h"
#include "settings/program_settings.h"
#include "settings/number_input.h"
#include "support/mistyped_numbers.h"

namespace qn7::gui {
namespace {

class GuiUser : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    if (User* open = User::Loaded()) open->Unload();
    // The window is kept while the program runs; the next test's program makes its own.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<User*>(w) != nullptr) delete w;
    OfficeWindowTest::TearDown();
  }
  void Office(const char* language) {
    LoadLanguage(language);
    OpenOffice();
    Pv().Pv_ChangeTime = 100;
    appState().LoadsDialogVersion = 0;
  }
  static User* OpenFromMenu() {
    EXPECT_TRUE(RunMenuCommand("MNUBuilding_user"));
    QApplication::processEvents();
    return Settled(User::Loaded());
  }
  static QLineEdit* BoxOf(User* w, const char* name, int index) {
    for (QLineEdit* e : w->findChildren<QLineEdit*>(name))
      if (e->property("Index").toInt() == index) return e;
    return nullptr;
  }
  static QPushButton* ButtonOf(User* w, const char* name) { return w->findChild<QPushButton*>(name); }
  // Typed into the box, then the focus moves on, as the user leaves it.
  static void TypeAndLeave(User* w, QLineEdit* box, const QString& text) {
    Type(box, text);
    ButtonOf(w, "OK_knapp")->setFocus();
    QApplication::processEvents();
  }
  static double Number(const QLineEdit* box) { return NumValue(box->text().toStdString()).ToDouble(); }
};

TEST_F(GuiUser, TheMenuItemOpensTheGridOfTheProjectsLoadsAndOkStoresATypedValue) {
  Office("svenska");
  User* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // The solar-load box is not shown; the opening set it from the project's switch.
  EXPECT_FALSE(w->findChild<QWidget*>("Sollast")->isVisible());
  // Room type 1 of the user day 1, box k = summer day (k 0) and winter night (k 3) of each kind.
  const char* rows[3] = {"bvarde", "pvarde", "mvarde"};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_FLOAT_EQ(Number(BoxOf(w, rows[j - 1], 0)), Lv().Lv_Load.at(1, j, 1, 1, 1)) << rows[j - 1];
  }
  SaveShot(w->grab(), Shots().filePath("user_sv.png"));

  // Machines in summer day and night 7 W/m²: the same value keeps every lighting question away.
  QLineEdit* day = BoxOf(w, "mvarde", 0);
  QLineEdit* night = BoxOf(w, "mvarde", 1);
  ASSERT_NE(day, nullptr);
  ASSERT_NE(night, nullptr);
  TypeAndLeave(w, day, "7");
  TypeAndLeave(w, night, "7");
  ButtonOf(w, "OK_knapp")->click();
  QApplication::processEvents();
  EXPECT_EQ(User::Loaded(), nullptr) << ::testing::PrintToString(boxes.Prompts());
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 3, 1, 1, 1), 7.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 3, 2, 1, 1), 7.0f);
  EXPECT_EQ(runs, 2);
  EXPECT_NE(Pv().Pv_ChangeTime, 100);
}

// The working days a week mean something here only with the working-day split: the box that shows
// them is greyed while the split is off and takes no typing either way; ticking and unticking the
// split greys and ungreys it, and the project's days stay as the program's settings gave them.
TEST_F(GuiUser, TheWorkingDaysBoxIsGreyedWhileTheSplitIsOff) {
  Office("english");
  const Single days = Lv().Lv_DaysPerWeek[1];
  User* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  auto* split = w->findChild<QCheckBox*>("TWOZONE");
  QLineEdit* box = w->findChild<QLineEdit*>("WorkingDayNr");
  ASSERT_NE(split, nullptr);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isReadOnly());
  const bool on = split->isChecked();
  EXPECT_EQ(box->isEnabled(), on);
  for (int click = 1; click <= 2; ++click) {
    split->click();
    EXPECT_EQ(box->isEnabled(), split->isChecked()) << click;
    EXPECT_TRUE(box->isReadOnly());
  }
  EXPECT_EQ(split->isChecked(), on);
  ButtonOf(w, "cancel_knapp")->click();
  QApplication::processEvents();
  EXPECT_EQ(Lv().Lv_DaysPerWeek[1], days);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100);
}

// Ticking the highest-temperature requirement fills the box that stands beside it, between it
// and the optimisation's tick box; the optimisation's own box keeps what it showed.
TEST_F(GuiUser, TheTemperatureRequirementFillsTheBoxBesideIt) {
  Office("svenska");
  User* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  auto* requirement = w->findChild<QCheckBox*>("coolon");
  auto* optimisation = w->findChild<QCheckBox*>("TermoCtrl");
  ASSERT_NE(requirement, nullptr);
  ASSERT_NE(optimisation, nullptr);
  if (requirement->isChecked()) requirement->setChecked(false);
  // The box whose left edge lies between the two tick boxes on their row.
  QLineEdit* beside = nullptr;
  QLineEdit* other = nullptr;
  for (QLineEdit* box : w->findChildren<QLineEdit*>("tvarde")) {
    const int x = box->mapTo(w, QPoint(0, 0)).x();
    if (x > requirement->mapTo(w, QPoint(0, 0)).x() && x < optimisation->mapTo(w, QPoint(0, 0)).x()) beside = box;
    else other = box;
  }
  ASSERT_NE(beside, nullptr);
  ASSERT_NE(other, nullptr);
  const QString otherBefore = other->text();
  const QPoint at = requirement->rect().center();
  QMouseEvent press(QEvent::MouseButtonPress, at, requirement->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(requirement, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, requirement->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(requirement, &release);
  QApplication::processEvents();
  EXPECT_TRUE(requirement->isChecked());
  EXPECT_EQ(beside->text(), QStringLiteral("22"));
  EXPECT_TRUE(beside->isVisible());
  EXPECT_EQ(other->text(), otherBefore);
  w->findChild<QPushButton*>("cancel_knapp")->click();
}

// The window is kept once made; left in Swedish and opened again after a change to English it
// shows English captions, not those it was made with.
TEST_F(GuiUser, AWindowKeptFromBeforeAChangeOfLanguageOpensInTheLanguageInForce) {
  Office("svenska");
  User* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->findChild<QPushButton*>("tid")->text().toStdString(), "Schema");
  w->Unload();
  Office("english");
  w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  for (QPushButton* b : w->findChildren<QPushButton*>("tid")) EXPECT_EQ(b->text().toStdString(), "Schedule");
  w->findChild<QPushButton*>("cancel_knapp")->click();
}

TEST_F(GuiUser, CancelStoresNothing) {
  Office("english");
  const Single before = Lv().Lv_Load.at(1, 3, 1, 1, 1);
  User* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  SaveShot(w->grab(), Shots().filePath("user_en.png"));
  // In English the schedule buttons and the local cooling's day parts read as English.
  EXPECT_EQ(w->findChildren<QPushButton*>("tid").size(), 8);
  for (QPushButton* b : w->findChildren<QPushButton*>("tid")) EXPECT_EQ(b->text().toStdString(), "Schedule");
  EXPECT_EQ(w->findChildren<QLabel*>("KYvalueL5").size(), 4);
  for (QLabel* l : w->findChildren<QLabel*>("KYvalueL5"))
    EXPECT_EQ(l->text().toStdString(), l->property("Index").toInt() % 2 == 0 ? "Day" : "Night");
  TypeAndLeave(w, BoxOf(w, "mvarde", 0), "99");
  ButtonOf(w, "cancel_knapp")->click();
  QApplication::processEvents();
  EXPECT_EQ(User::Loaded(), nullptr);
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 3, 1, 1, 1), before);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100);
}

TEST_F(GuiUser, TheScheduleButtonOpensTheEditorWhoseOkComesBackToTheDialog) {
  Office("svenska");
  User* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  // Machines in summer (slot 4 = 2 x kind index 2 + season 1 - 1) of room type 1, user day 1.
  ShemaGrupp& group = *w->Core().ProjectShemas;
  ASSERT_EQ(group.ExistShema(1, 3, 1, 1), 0);
  QPushButton* tid = nullptr;
  for (QPushButton* b : w->findChildren<QPushButton*>("tid"))
    if (b->property("Index").toInt() == 4) tid = b;
  ASSERT_NE(tid, nullptr);
  ASSERT_TRUE(tid->isEnabled());
  tid->click();
  PowerSche* editor = Settled(PowerSche::Loaded());
  ASSERT_NE(editor, nullptr);
  SaveShot(editor->grab(), Shots().filePath("user_schedule_editor_sv.png"));
  editor->ok->click();
  Settle(w);
  EXPECT_EQ(PowerSche::Loaded(), nullptr);
  EXPECT_NE(group.ExistShema(1, 3, 1, 1), 0);
  QWidget* picture = nullptr;
  for (QWidget* p : w->findChildren<QWidget*>("Shedule"))
    if (p->property("Index").toInt() == 4) picture = p;
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isVisible());
  // The pointer onto the schedule's remove label turns it yellow and the edit label white.
  QPushButton* remove = nullptr;
  QPushButton* edit = nullptr;
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->property("Index").toInt() == 4) {
      if (b->objectName() == "DelSh") remove = b;
      if (b->objectName() == "EditSh") edit = b;
    }
  ASSERT_NE(remove, nullptr);
  ASSERT_NE(edit, nullptr);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(remove, &enter);
  EXPECT_EQ(remove->palette().color(QPalette::Button), QColor(255, 255, 0));
  EXPECT_EQ(edit->palette().color(QPalette::Button), QColor(255, 255, 255));
  QApplication::sendEvent(edit, &enter);
  EXPECT_EQ(remove->palette().color(QPalette::Button), QColor(255, 255, 255));
  EXPECT_EQ(edit->palette().color(QPalette::Button), QColor(255, 255, 0));
  // Nothing reaches the project before OK.
  EXPECT_TRUE(!popt().HasGS() || popt().GS().ExistShema(1, 3, 1, 1) == 0);
  ButtonOf(w, "OK_knapp")->click();
  QApplication::processEvents();
  EXPECT_EQ(User::Loaded(), nullptr) << ::testing::PrintToString(boxes.Prompts());
  ASSERT_TRUE(popt().HasGS());
  EXPECT_NE(popt().GS().ExistShema(1, 3, 1, 1), 0);
}

// Moving to another room type stores the shown one first: a box that holds no number in its
// range, in either language, keeps the window on its room type with the bar back, names the box
// and stores nothing; a number in range moves on and is stored by OK.
TEST_F(GuiUser, AMoveToAnotherRoomTypeRefusesABoxThatHoldsNoNumberInItsRange) {
  ScopedMessageWindows questions;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const ScopedLocaleSigns signs(std::string(language) == "svenska" ? swedishLocaleSigns() : defaultLocaleSigns());
    Office(language);
    popt().SDECIMAL = std::string(language) == "svenska" ? "," : ".";
    Lv().Ll_Max_rumstyper = 2;
    Lv().Lv_diff_area[1] = 60;
    Lv().Lv_diff_area[2] = 40;
    const Single before = Lv().Lv_Load.at(1, 3, 1, 1, 1);
    runs = 0;
    User* w = OpenFromMenu();
    ASSERT_NE(w, nullptr);
    auto* scroll = w->findChild<QScrollBar*>("VScroll1");
    ASSERT_NE(scroll, nullptr);
    QLineEdit* machines = BoxOf(w, "mvarde", 0);
    for (const test::MistypedNumber& t : test::kMistypedNumbers) {
      const std::string text = t.text == nullptr ? "-1" : t.text;
      SCOPED_TRACE(std::string(t.what) + " '" + text + "'");
      ASSERT_EQ(scroll->value(), 1);
      Type(machines, QString::fromStdString(text));
      const std::size_t prompts = boxes.Prompts().size();
      scroll->setValue(2);
      if (t.stored) {
        EXPECT_EQ(w->findChild<QLineEdit*>("Rumstypsnr")->text(), "2");
        EXPECT_EQ(boxes.Prompts().size(), prompts);
        scroll->setValue(1);
        EXPECT_FLOAT_EQ(Number(machines), 1.5);
        continue;
      }
      EXPECT_EQ(scroll->value(), 1);
      EXPECT_EQ(w->findChild<QLineEdit*>("Rumstypsnr")->text(), "1");
      EXPECT_EQ(machines->text().toStdString(), text);
      EXPECT_EQ(w->focusWidget(), machines);
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      // The range in the unit shown beside the loads.
      const char* allowed = std::string(language) == "svenska" ? "från 0 till 10 000 W/m²." : "from 0 to 10 000 W/m².";
      EXPECT_NE(boxes.Prompts().back().find(allowed), std::string::npos) << boxes.Prompts().back();
    }
    ButtonOf(w, "cancel_knapp")->click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 3, 1, 1, 1), before);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Pv().Pv_ChangeTime, 100);
    // The next language's window is a new one, as at a start of the program.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<User*>(top) != nullptr) delete top;
  }
}

// Shares typed per room type: 60 + 50 + 30 = 140, so e = 40 above a hundred and R = 50 + 30 = 80
// beside room type 1; "no more checks" scales room types 2 and 3 by 1 - 40/80 = 0.5: 60, 25, 15.
TEST_F(GuiUser, SharesTypedAboveAHundredAreScaledToAHundredByOk) {
  Office("svenska");
  Lv().Ll_Max_rumstyper = 3;
  Lv().Lv_diff_area[1] = 60;
  Lv().Lv_diff_area[2] = 20;
  Lv().Lv_diff_area[3] = 20;
  ScopedMessageWindows questions;
  User* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  auto* scroll = w->findChild<QScrollBar*>("VScroll1");
  QLineEdit* share = w->findChild<QLineEdit*>("Aktyta");
  ASSERT_NE(scroll, nullptr);
  ASSERT_NE(share, nullptr);
  ASSERT_EQ(scroll->maximum(), 3);
  scroll->setValue(2);
  EXPECT_EQ(w->findChild<QLineEdit*>("Rumstypsnr")->text(), "2");
  TypeAndLeave(w, share, "50");
  scroll->setValue(3);
  TypeAndLeave(w, share, "30");
  scroll->setValue(1);
  EXPECT_FLOAT_EQ(Number(share), 60);
  questions.QueueOkAnswer(kOkAnswerNoMoreChecks);
  ButtonOf(w, "OK_knapp")->click();
  QApplication::processEvents();
  EXPECT_EQ(User::Loaded(), nullptr);
  EXPECT_FLOAT_EQ(Lv().Lv_diff_area[1], 60);
  EXPECT_FLOAT_EQ(Lv().Lv_diff_area[2], 25);
  EXPECT_FLOAT_EQ(Lv().Lv_diff_area[3], 15);
  EXPECT_EQ(runs, 2);
}


TEST_F(GuiUser, ThePrintButtonPrintsTheRoomTypesAsTheDialogShowsThem) {
  Office("svenska");
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  User* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  // Machines in summer, day, 7 W/m², typed and not stored.
  TypeAndLeave(w, BoxOf(w, "mvarde", 0), "7");
  TypeAndLeave(w, BoxOf(w, "mvarde", 1), "7");
  ButtonOf(w, "skrivut")->click();
  QApplication::processEvents();
  ASSERT_EQ(printer->Documents().size(), 1u);  // a job of its own
  std::vector<std::string> texts;
  for (const CanvasOp& op : printer->Documents().back().pages.front().ops)
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
  auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  // The office is two zones: the title names the user day.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.rfind(popt().Language().Strings(2561), 0) == 0;
  }));
  EXPECT_TRUE(has(popt().Language().Strings(2644)));
  // The typed machines' load stands on the page (the stored one is 8).
  EXPECT_TRUE(has(FormatNumberForPrint(Variant(7.0f), 2)));
  EXPECT_FALSE(w->findChild<QWidget*>("Utskrift")->isVisible());  // the panel is gone again
  EXPECT_NE(Lv().Lv_Load.at(1, 3, 1, 1, 1), 7.0f);                  // nothing stored
  SetCurrentPrinter(nullptr);
}

}  // namespace
}  // namespace qn7::gui
