// The older climate-control system window V_VAL_I on the office type building, as the user
// reaches it: the main window's ventilation item opens the dialog of the project's input version
// (this window, the unit list VENT_2017 or the two-system dialog), the window is one for the whole
// run, closing hides it and the next showing puts its controls back as designed; its controls by
// the dialog's names and kinds; the window side the dialog works through; screenshots in Swedish
// and English. The tests marked so need the dialog's handlers and skip while they are empty.
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/shots.h"
#include "gui/dialogs/hvac/v_val_ii.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/return_air_dialog.h"
#include "envelope_window_fixture.h"
#include "event_wait.h"
#include "gui/app/grunden.h"
#include "gui/common/form_ref.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/hvac/climate_dialog_window.h"
#include "gui/dialogs/hvac/fonsteroppningar_form.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/vent_2017.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"

namespace qn7::gui {
namespace {
namespace v_val_i_window_test {

std::string VStd(const QString& s) { return s.toStdString(); }

class GuiVValI : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    windows_ = ventDialogWindows();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    appState().Pl_InputChanged = false;
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    delete V_CAV::Loaded();
    delete FönsteröppningarForm::Loaded();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "VENT_2017") delete w;
    delete V_VAL_I::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    ventDialogWindows() = windows_;
    OfficeWindowTest::TearDown();
  }
  // The main window's item, as the user chooses it; false while it is greyed.
  bool Choose(const char* item) {
    if (!main_) main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    auto* action = qobject_cast<QAction*>(menu.FindControl(item));
    if (action == nullptr || !menu.Enabled(item)) return false;
    action->setVisible(true);
    action->trigger();
    return true;
  }
  V_VAL_I* OpenFromTheMenu() {
    if (!Choose("MNUVkv")) return nullptr;
    QApplication::processEvents();
    V_VAL_I* w = V_VAL_I::Loaded();
    return w != nullptr && w->isVisible() ? w : nullptr;
  }
  // The dialog's own handlers are there: the load ends with UseMenu -1.
  static bool CoreBuilt(V_VAL_I* w) { return w->Dialog().UseMenu == -1; }
  bool MenuEnabled(const char* item) {
    QtFormAccess menu(main_.get());
    return menu.Enabled(item);
  }

  std::unique_ptr<Grunden> main_;
  ScriptedMessageBoxes boxes_;
  ScopedMessageWindows messageWindows_;
  VentDialogWindows windows_;
};

#define SKIP_WITHOUT_DIALOG_HANDLERS(w)                                     \
  if (!CoreBuilt(w)) {                                                       \
    GTEST_SKIP() << "the dialog's handlers are not built in this tree"; \
  }

TEST_F(GuiVValI, TheVentilationItemOpensTheDialogOfTheInputVersion) {
  main_ = std::make_unique<Grunden>();
  for (const char* item : {"MNUVkv", "mnuLoad_Vent", "mnu_SaveVent"}) {
    QtFormAccess menu(main_.get());
    auto* action = qobject_cast<QAction*>(menu.FindControl(item));
    ASSERT_NE(action, nullptr) << item;
    EXPECT_TRUE(menu.Enabled(item)) << item;
    EXPECT_NE(VStd(action->toolTip()), popt().Language().Strings(9780)) << item;
  }

  // No switch made yet: the older dialog, the one the program keeps in VentForm.
  appState().VentDialogVersion = 0;
  QPointer<V_VAL_I> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  EXPECT_TRUE(w->IsLoaded());
  EXPECT_EQ(WindowOf(appState().VentForm), w.data());
  EXPECT_EQ(OpenClimateDialog(), w.data());
  w->close();
  ASSERT_FALSE(Gone(w));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(OpenClimateDialog(), nullptr);

  // 2016 (the "2017" button's version) shows the same window again.
  appState().VentDialogVersion = 2016;
  EXPECT_EQ(OpenFromTheMenu(), w.data());
  w->close();

  // 2018: the unit list, whose version buttons now reopen through the item.
  appState().VentDialogVersion = 2018;
  ASSERT_TRUE(Choose("MNUVkv"));
  QPointer<VENT_2017> list = OpenWindow<VENT_2017>("VENT_2017");
  ASSERT_FALSE(list.isNull());
  EXPECT_TRUE(list->isVisible());
  EXPECT_FALSE(w->isVisible());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list->Command_2018[i]->isEnabled()) << i;
  list->Command_2018[0]->click();
  EXPECT_EQ(appState().VentDialogVersion, 2016);
  EXPECT_TRUE(Gone(list));
  EXPECT_TRUE(w->isVisible());
  w->close();

  // 2017: the two-column dialog.
  appState().VentDialogVersion = 2017;
  boxes_.Clear();
  ASSERT_TRUE(Choose("MNUVkv"));
  ASSERT_NE(V_VAL_II::Loaded(), nullptr);
  EXPECT_TRUE(V_VAL_II::Loaded()->isVisible());
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_FALSE(w->isVisible());
  V_VAL_II::Loaded()->close();
}

TEST_F(GuiVValI, TheWindowHasTheDialogsControlsByNameAndKind) {
  // Made as the start makes it: hidden, and the one VentForm holds.
  QPointer<V_VAL_I> w = V_VAL_I::VentFormWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(V_VAL_I::VentFormWindow(), w.data());
  EXPECT_EQ(OpenClimateDialog(), nullptr);
  QtFormAccess form(w.data());
  EXPECT_EQ(form.Name(), "V_VAL_I");

  struct Array {
    const char* name;
    std::vector<int> indexes;
    const char* kind;
  };
  const Array arrays[] = {
      {"SYSTEMVAL", {0, 1, 2, 3, 4, 5}, "OptionButton"},
      {"WorkMode", {0}, "CommandButton"},
      {"hlp", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "CommandButton"},
      {"tvarde", {0, 1, 2, 10, 11, 12}, "TextBox"},
      {"so", {0, 1, 2}, "Label"},
      {"text", {6}, "Label"},
      {"Setpoint_on", {0, 1}, "OptionButton"},
      {"komcool", {0, 3}, "TextBox"},
      {"Komtext", {1, 6}, "Label"},
      {"sorttext", {0, 1, 2, 3, 4}, "Label"},
      {"sort", {0, 1}, "OptionButton"},
      {"Label2", {0, 1, 2}, "Label"},
      {"Week", {0, 1}, "CommandButton"},
      {"Adm", {0, 1}, "CommandButton"},
      {"SystemFromFile", {0}, "ListBox"},
      {"Command_2018", {1, 2}, "CommandButton"},
      {"SystemInfo", {0, 1}, "Label"},
  };
  for (const Array& a : arrays) {
    EXPECT_EQ(form.Indices(a.name), a.indexes) << a.name;
    for (int i : a.indexes) EXPECT_EQ(form.Kind(ControlId(a.name, i)), a.kind) << a.name << "(" << i << ")";
  }
  struct One {
    const char* name;
    const char* kind;
  };
  const One singles[] = {
      {"heaton", "CheckBox"},          {"coolon", "CheckBox"},       {"HeatLimit", "CheckBox"},
      {"AuxCool", "CheckBox"},         {"Sollast", "CheckBox"},      {"workholi", "CheckBox"},
      {"extrem_knapp", "CommandButton"}, {"OK", "CommandButton"},    {"Cancel", "CommandButton"},
      {"ChPara", "CommandButton"},     {"Indata", "TextBox"},        {"SetLabel", "Label"},
      {"MaxLabel", "Label"},           {"Label5", "Label"},          {"Label6", "Label"},
      {"dimcool", "Label"},            {"dimheat", "Label"},         {"ventcool", "Label"},
      {"BenLabel", "Label"},           {"HelgVarL", "Label"},        {"FrameOfWarning_Label", "Label"},
      {"Frame1", "Frame"},             {"Frame2", "Frame"},          {"Frame3", "Frame"},
      {"Frame4", "Frame"},             {"komframe", "Frame"},        {"BEN_Picture", "PictureBox"},
      {"HelgVar", "PictureBox"},       {"FrameOfWarning", "PictureBox"}, {"Timer1", "Timer"},
  };
  for (const One& s : singles) EXPECT_EQ(form.Kind(ControlId(s.name)), s.kind) << s.name;

  // The numbered captions: the translation puts the language text of the number in their place.
  struct Numbered {
    const char* name;
    int index;
    const char* caption;
    int number;
  };
  const Numbered numbered[] = {
      {"Frame1", -1, "Typ av system", 3350},
      {"SYSTEMVAL", 0, "&Inget Klimathållningssystem", 3353},
      {"SYSTEMVAL", 4, "&Frånluftssystem", 3352},
      {"SYSTEMVAL", 5, "&Självdrag", 3991},
      {"WorkMode", 0, "Ändra &Parametrar i systemet", 3351},
      {"Komtext", 1, "Max Kyleffekt", 3349},
      {"Komtext", 6, "Max Uppvärmningseffekt", 3348},
      {"HeatLimit", -1, "Begränsat Uppvärmningssystem", 3490},
      {"komframe", -1, "Begränsningar i Dimensionerande effekter", 3340},
      {"Label2", 2, "Varav effekt pga ventilation står för", 3345},
      {"Frame2", -1, "Välj sort för effekt", 3347},
      {"Frame4", -1, "Inomhus temperatur", 1046},
      {"Sollast", -1, "Solbelastning", 3467},
      {"extrem_knapp", -1, "&Fönstervädring ", 3253},
      {"Week", 1, "Holiday", 7579},
      {"workholi", -1, "Vardag/Helgdag uppdelning", 7580},
      {"Cancel", -1, "&Avbryt", 287},
      {"ChPara", -1, "Styr &Parametrar", 3119},
  };
  for (const Numbered& n : numbered) {
    const ControlId id(n.name, n.index);
    EXPECT_EQ(form.Caption(id), n.caption) << n.name << "(" << n.index << ")";
    EXPECT_EQ(form.Tag(id), std::to_string(n.number)) << n.name << "(" << n.index << ")";
  }
  EXPECT_EQ(form.Caption(ControlId("text", 6)), "Lägsta tillåtna ");
  EXPECT_EQ(form.Caption(ControlId("FrameOfWarning_Label")), "FrameOfWarning_Label");
  EXPECT_EQ(form.Text(ControlId("komcool", 3)), "10000");
  EXPECT_EQ(form.Caption(ControlId("sort", 0)), "W/m²");

  // Indexes 3 to 9 of the grid are none; neither is the unused first version button.
  for (int i = 3; i <= 9; ++i) EXPECT_FALSE(form.HasControl(ControlId("tvarde", i))) << i;
  EXPECT_FALSE(form.HasControl(ControlId("Command_2018", 0)));
  // Hidden until the dialog shows them: the chooser's channel, the warning, the version buttons.
  EXPECT_TRUE(w->Indata->isHidden());
  EXPECT_TRUE(w->FrameOfWarning->isHidden());
  EXPECT_TRUE(w->Command_2018[1]->isHidden());
  EXPECT_TRUE(w->Timer1->isSingleShot());
  EXPECT_EQ(w->Timer1->interval(), 2000);
  EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(GuiVValI, ClosingHidesTheWindowAndTheNextShowingPutsItBackAsDesigned) {
  QPointer<V_VAL_I> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  const std::optional<ClimateDialogDay> day = returnAirOlderDialogDay()();
  ASSERT_TRUE(day.has_value());
  EXPECT_EQ(day->WeekType, w->Dialog().WeekType);
  EXPECT_EQ(day->workholi, w->workholi->isChecked() ? 1 : 0);

  // Left behind by the last opening: a tick, a typed text, the warning, a colour, a list entry.
  w->AuxCool->setChecked(true);
  w->komcool3->setText("5");
  w->FrameOfWarning->show();
  QtFormAccess form(w.data());
  form.SetBackColor(ControlId("extrem_knapp"), 0x80C0FF);
  w->SystemFromFile->addItem("kvar.qns");
  w->Dialog().Host().StartWarningTimer();
  EXPECT_TRUE(w->Timer1->isActive());

  w->close();
  ASSERT_FALSE(Gone(w));
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->IsLoaded());
  EXPECT_FALSE(w->Timer1->isActive());
  EXPECT_FALSE(returnAirOlderDialogDay()().has_value());
  // Kept for the whole run: VentForm still holds it.
  EXPECT_EQ(WindowOf(appState().VentForm), w.data());

  ASSERT_EQ(OpenFromTheMenu(), w.data());
  EXPECT_FALSE(w->AuxCool->isChecked());
  EXPECT_EQ(VStd(w->komcool3->text()), "10000");
  EXPECT_TRUE(w->FrameOfWarning->isHidden());
  EXPECT_TRUE(w->SystemFromFile->findItems("kvar.qns", Qt::MatchExactly).isEmpty());
  if (!CoreBuilt(w)) {
    EXPECT_EQ(form.BackColor(ControlId("extrem_knapp")), form.BackColor(ControlId("Cancel")));
  }
}

TEST_F(GuiVValI, TheWindowSideOfTheDialog) {
  QPointer<V_VAL_I> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  VValIHost& host = w->Dialog().Host();

  // The designed size, centred in the main window; the layout fits in it.
  host.CenterInMainWindow(11010, 6195);
  const TwipsRect rect = WindowRectTwips(w.data());
  const double pixel = LayoutTwipsPerPixel(w.data());
  EXPECT_NEAR(rect.width, 11010, pixel);
  EXPECT_NEAR(rect.height, 6195, pixel);
  EXPECT_LE(w->minimumSizeHint().width(), w->width());
  EXPECT_LE(w->minimumSizeHint().height(), w->height());

  // The warning timer: one shot of two seconds that tells the dialog when it ends.
  host.StartWarningTimer();
  EXPECT_TRUE(w->Timer1->isActive());
  ASSERT_TRUE(test::WaitForTimeoutNow(w->Timer1));
  EXPECT_FALSE(w->Timer1->isActive());

  // Without a chooser: closed without an answer; an installed one answers.
  const std::array<std::string, 5> answers = {"a", "b", "c", "", "e"};
  ventDialogWindows().Fixit = nullptr;
  EXPECT_EQ(host.Choose("Fråga", answers), -1);
  std::string asked;
  ventDialogWindows().Fixit = [&](const std::string& question, const std::array<std::string, 5>& offered) {
    asked = question + "|" + offered[4];
    return 2;
  };
  EXPECT_EQ(host.Choose("Fråga", answers), 2);
  EXPECT_EQ(asked, "Fråga|e");

  host.SetEnabled(false);
  EXPECT_FALSE(w->isEnabled());
  host.SetEnabled(true);
  EXPECT_TRUE(w->isEnabled());

  host.LockMainWindow(true);
  EXPECT_FALSE(MenuEnabled("MNUBuilding"));
  EXPECT_FALSE(MenuEnabled("MNUFile"));
  host.LockMainWindow(false);
  EXPECT_TRUE(MenuEnabled("MNUBuilding"));
  EXPECT_TRUE(MenuEnabled("MNUFile"));

  // The window-opening dialog greys this window while it is open.
  host.ShowWindowOpening();
  QPointer<FönsteröppningarForm> opening = FönsteröppningarForm::Loaded();
  ASSERT_FALSE(opening.isNull());
  EXPECT_TRUE(opening->isVisible());
  EXPECT_FALSE(w->isEnabled());
  delete opening.data();
  EXPECT_TRUE(w->isEnabled());

  // The ventilation command of the version: 2018 the unit list.
  appState().VentDialogVersion = 2018;
  host.OpenVentDialog();
  EXPECT_NE(OpenWindow<VENT_2017>("VENT_2017"), nullptr);

  host.Unload();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->IsLoaded());
}

TEST_F(GuiVValI, TheWindowInSwedishAndEnglish) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    main_ = std::make_unique<Grunden>();
    appState().VentDialogVersion = 2016;
    QPointer<V_VAL_I> w = OpenFromTheMenu();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(VStd(w->Frame1->title()), VStd(Text(3350)));
    EXPECT_EQ(VStd(w->SYSTEMVAL[3]->text()), VStd(Text(3356)));
    EXPECT_EQ(VStd(w->workholi->text()), VStd(Text(7580)));
    EXPECT_EQ(VStd(w->Cancel->text()), VStd(Text(287)));
    EXPECT_EQ(VStd(w->SetLabel->text()), VStd(Text(9741)));
    const bool english = std::string(language) == "english";
    EXPECT_EQ(VStd(w->Frame4->title()), english ? "Indoor temperature" : "Inomhus temperatur");
    EXPECT_EQ(VStd(w->Label2[0]->text()), english ? "Design power for cooling is " : "Dimensionerande effekt för Kyla är ");
    // The design size holds the layout in either language.
    CenterFormInMainWindow(w.data(), 11010, 6195);
    EXPECT_LE(w->minimumSizeHint().width(), w->width());
    EXPECT_LE(w->minimumSizeHint().height(), w->height());
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("V_VAL_I_%1.png").arg(language))));
    w->close();
    ASSERT_FALSE(Gone(w));
    delete w.data();
    main_.reset();
  }
}

// Coming back from a message or a sub-window (the window deactivated and activated again) keeps
// the window where it stands, also where the user moved it: the next click lands where aimed.
TEST_F(GuiVValI, AnActivationAfterAMessageKeepsTheWindowWhereItStands) {
  QPointer<V_VAL_I> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  SKIP_WITHOUT_DIALOG_HANDLERS(w);
  w->move(w->pos() + QPoint(40, 30));
  QApplication::processEvents();
  const QRect before = w->geometry();
  for (int round = 0; round < 2; ++round) {
    QEvent off(QEvent::WindowDeactivate);
    QApplication::sendEvent(w.data(), &off);
    QEvent on(QEvent::WindowActivate);
    QApplication::sendEvent(w.data(), &on);
    QApplication::processEvents();
    EXPECT_EQ(w->geometry(), before) << round;
  }
}

// The window is made once and kept: made while the program spoke Swedish and shown again after
// the English file was read, its captions without a text number are English too, and back.
TEST_F(GuiVValI, TheKeptWindowShowsTheLanguageInUseAtItsNextShowing) {
  QPointer<V_VAL_I> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  struct Caption {
    std::function<QString()> shown;
    const char* swedish;
    const char* english;
  };
  const Caption captions[] = {
      {[&] { return w->HelgVarL->text(); }, "VARDAG", "WORKDAY"},
      {[&] { return w->Adm[0]->text(); }, "Spara", "Save"},
      {[&] { return w->Adm[1]->text(); }, "Hämta", "Load"},
      {[&] { return w->Label5->text(); }, "Dag", "Day"},
      {[&] { return w->Label6->text(); }, "Natt", "Night"},
      {[&] { return w->heaton->text(); }, "Värme", "Heating"},
      {[&] { return w->text6->text(); }, "Lägsta tillåtna ", "Lowest allowed "},
      {[&] { return w->Setpoint_on[0]->text(); }, "Reglera efter börvärde", "Control by the set point"},
  };
  for (const char* language : {"english", "svenska"}) {
    SCOPED_TRACE(language);
    w->close();
    ASSERT_FALSE(Gone(w));
    LoadLanguage(language);
    ASSERT_EQ(OpenFromTheMenu(), w.data());
    const bool english = language[0] == 'e';
    for (const Caption& c : captions) EXPECT_EQ(VStd(c.shown()), english ? c.english : c.swedish);
  }
}

TEST_F(GuiVValI, TheDesignPowersAreTheRunsAsTheResultWindowShowsThem) {
  // The office as the start panel opens it, at the start's site, and really run.
  const auto countingRuns = runDriverHook();
  runDriverHook() = nullptr;
  test::StartedProgram office("Kontor.QN7", true);
  ASSERT_TRUE(office.loaded());
  ASSERT_TRUE(test::OpenFromStartPanel("Kontor.QN7"));
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  runDriverHook() = countingRuns;
  RegisterWindowMenuCommands();
  // The records per m² (the result window's cooling total, its cooling-coil and its radiator
  // rows) and what they are in kW over the floor, rounded up to a tenth: Int(10 p + 1) / 10.
  const double area = Bv().Bv_Totalyta;
  struct Line {
    QLabel* V_VAL_I::*label;
    double perSquareMetre;
  };
  const Line lines[] = {{&V_VAL_I::dimcool, YearResult().CoolTotal().MaxEff(0)},
                        {&V_VAL_I::dimheat, YearResult().HeatRad().MaxEff(0)},
                        {&V_VAL_I::ventcool, YearResult().CoolBatt().MaxEff(0)}};
  // The office cools: a cooling of 0.1 would be the room record the run leaves empty.
  ASSERT_GT(lines[0].perSquareMetre, 10.0);
  ASSERT_GT(lines[1].perSquareMetre, 5.0);
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    main_ = std::make_unique<Grunden>();
    appState().VentDialogVersion = 2016;
    QPointer<V_VAL_I> w = OpenFromTheMenu();
    ASSERT_FALSE(w.isNull());
    SKIP_WITHOUT_DIALOG_HANDLERS(w.data());
    const auto shown = [&](const Line& l) { return (w.data()->*l.label)->text().replace(',', '.').toDouble(); };
    for (const Line& l : lines) {
      const double kw = l.perSquareMetre * area / 1000.0;
      EXPECT_NEAR(shown(l), std::floor(10.0 * kw + 1.0) / 10.0, 1e-6) << kw << " kW";
    }
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(VStd(w->sorttext[i]->text()), "kW") << i;
    // The ventilation's part stands under the cooling and never above it.
    EXPECT_LE(shown(lines[2]), shown(lines[0]));
    EXPECT_LT(w->ventcool->y(), w->dimheat->y());
    EXPECT_GT(w->ventcool->y(), w->dimcool->y());
    // Per m², the records to the tenth.
    w->sort[0]->click();
    for (const Line& l : lines) EXPECT_NEAR(shown(l), std::round(10.0 * l.perSquareMetre) / 10.0, 1e-6);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(VStd(w->sorttext[i]->text()), "W/m²") << i;
    w->sort[1]->click();
    w->close();
    ASSERT_FALSE(Gone(w));
    delete w.data();
    main_.reset();
  }
}

TEST_F(GuiVValI, TheSystemFileItemsSaveAndLoadTheProjectsSystem) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scripted(dialogs);
  const std::filesystem::path file = folder_.path() / "system.qns";
  dialogs.QueueSave(file);
  ASSERT_TRUE(Choose("mnu_SaveVent"));
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  EXPECT_EQ(runs, 0);

  // The weekday's system type changed after the save comes back with the file, and two runs follow.
  const Integer saved = Bv().Bv_Systemval.at(1);
  Bv().Bv_Systemval.at(1) = saved == 1 ? 2 : 1;
  dialogs.QueueOpen(file);
  ASSERT_TRUE(Choose("mnuLoad_Vent"));
  EXPECT_EQ(Bv().Bv_Systemval.at(1), saved);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(boxes_.Prompts().empty());
}

// ---- With the dialog's handlers -----------------------------------------------------------------

TEST_F(GuiVValI, CancelAndTheCloseBoxUnloadAndUnlockTheMainMenus) {
  QPointer<V_VAL_I> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  SKIP_WITHOUT_DIALOG_HANDLERS(w);
  EXPECT_FALSE(MenuEnabled("MNUBuilding"));
  EXPECT_EQ(w->Dialog().Activated, -1);
  w->Cancel->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(MenuEnabled("MNUBuilding"));
  ASSERT_EQ(OpenFromTheMenu(), w.data());
  EXPECT_FALSE(MenuEnabled("MNUBuilding"));
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(MenuEnabled("MNUBuilding"));
}

TEST_F(GuiVValI, TheSplitToggledFromTheKeyboardMakesTheHolidayEqualAsTheMouseDoes) {
  QPointer<V_VAL_I> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  SKIP_WITHOUT_DIALOG_HANDLERS(w);
  const bool ticked = w->workholi->isChecked();
  w->workholi->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(w->workholi, &press);
  QApplication::sendEvent(w->workholi, &release);
  ASSERT_NE(w->workholi->isChecked(), ticked);
  // workholi_MouseUp ran after the value: the day-type caption follows the box.
  EXPECT_EQ(w->Dialog().DayTypeText.at(1), ticked ? "" : "Vardag");
  EXPECT_EQ(w->Week[0]->isVisible(), !ticked);
}

TEST_F(GuiVValI, TheControlsEventsReachTheDialogInTheirOrder) {
  QPointer<V_VAL_I> w = OpenFromTheMenu();
  ASSERT_FALSE(w.isNull());
  SKIP_WITHOUT_DIALOG_HANDLERS(w);
  auto& work = ClimateWork();
  // The press on the CAV option loads its defaults (70 % heat recovery) before its click records
  // the type; a click on the option already selected does both again.
  w->SYSTEMVAL[1]->click();
  EXPECT_EQ(work.Bvt_Systemval.at(1), 1);
  EXPECT_EQ(work.Bvt_Verkningsgrad.at(1), 70.0f);
  work.Bvt_Verkningsgrad.at(1) = 5.0f;
  w->SYSTEMVAL[1]->click();
  EXPECT_EQ(work.Bvt_Verkningsgrad.at(1), 70.0f);
  // After the activation a choice shows the warning until Timer1 ends it.
  EXPECT_TRUE(w->FrameOfWarning->isVisible());
  ASSERT_TRUE(test::WaitForTimeoutNow(w->Timer1));
  EXPECT_FALSE(w->FrameOfWarning->isVisible());
  // Each key typed in a temperature box reaches the page's memory.
  Type(w->tvarde[0], "19");
  EXPECT_EQ(w->Dialog().iMemory_TVarde.at(1, 0), "19");
}

}  // namespace v_val_i_window_test
}  // namespace
}  // namespace qn7::gui
