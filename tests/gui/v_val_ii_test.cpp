// The climate-control system dialog V_VAL_II of the input version 2017 on the office type
// building: its named controls as designed, the one window kept for the run (closing hides it,
// showing puts its controls back and loads it again), the events its controls send to the core,
// the window-side functions the core calls (sizes, button bar, the dialogs it opens, the main
// window's lock) and the layouts of the two widths and heights; screenshots in Swedish and English.
#include "gui/dialogs/hvac/v_val_ii.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/common/menu_locking.h"
#include "gui/dialogs/hvac/fonsteroppningar_form.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/event_wait.h"
#include "gui/platform/window_registry.h"
#include "dialogs/hvac/climate_control_apply.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/input/lv_input.h"
#include "runtime/convert.h"
#include "v_cav_window_fixture.h"

namespace qn7::gui {
namespace {
namespace v_val_ii_window {

using Event = std::tuple<std::string, int, std::string>;

// Each test runs on one window object. Open shows it and notes the events its controls send, the
// static helpers send synthetic mouse, keyboard and enter events, and QtFormAccess reads and sets
// the controls by name and index. Since closing hides the window instead of deleting it, its state
// would reach the next test if TearDown did not delete it.
class GuiVValII : public test::VCavWindowTest {
 protected:
  GuiVValII() : VCavWindowTest(test::VCavStart{.runOnce = false}) {}
  void SetUp() override {
    VCavWindowTest::SetUp();
    // Set after the base SetUp, so nothing done there can replace it. The version decides which
    // dialog the ventilation command opens.
    appState().VentDialogVersion = 2017;
  }
  void TearDown() override {
    // Made() still gives the window after it has been closed, when Loaded() is already null, so a
    // test may end with the window open, hidden or never made; deleting null does nothing. The
    // window also has to go while the fixture is alive, because its event tap writes into the
    // fixture's events.
    delete V_VAL_II::Made();
    delete FönsteröppningarForm::Loaded();
    // Objects released with deleteLater wait for an event loop, and none runs between tests.
    // Sending the deferred deletes here removes them before the main window and the base fixture
    // go.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    // The handlers that tests register capture a counter on the test's stack by reference. The
    // command must not keep such a handler after the test body has returned.
    RegisterMenuCommand("MNUVkv", nullptr);
    VCavWindowTest::TearDown();
  }

  // The window as the ventilation command opens it, with every event its controls send noted.
  V_VAL_II& Open() {
    // The tap is set after the window is shown, so the events of the first load are not noted. It
    // stays on the kept window, so a test that shows the window again with ShowModeless does
    // record the events of that load, and clears the list first if it wants those alone.
    V_VAL_II* w = V_VAL_II::ShowModeless();
    EXPECT_NE(w, nullptr);
    w->SetEventTap([this](const std::string& c, int i, const std::string& e) { events.emplace_back(c, i, e); });
    return *w;
  }
  // The events one control sent.
  std::vector<std::string> EventsOf(const std::string& control, int index = -1) const {
    // The events come back in the order they were sent. Index -1 means a control that is not in an
    // array, and the empty name means the form itself, so EventsOf("") gives the form's own mouse
    // moves.
    std::vector<std::string> of;
    for (const auto& [c, i, e] : events)
      if (c == control && i == index) of.push_back(e);
    return of;
  }
  // The core's load fills the boxes from the project; until it is built they stay as designed.
  static bool CoreLoads(V_VAL_II& w) {
    QtFormAccess form(&w);
    // "0" is the text this box has in the design, so another text shows that a load has filled it.
    // Tests use the answer to choose between expectations or to skip.
    return form.Text(ControlId("Temp_Lowest_Day_1")) != "0";
  }

  template <class W = QWidget>
  static W* Control(QWidget& w, const char* name, int index = -1) {
    // The result is null both for a control that does not exist and for one that is not a W. Tests
    // that go on to use a member of the control therefore assert the pointer first where the kind
    // matters.
    QtFormAccess form(&w);
    return qobject_cast<W*>(form.FindControl(ControlId(name, index)));
  }
  // Near the left edge, where an option's or a box's mark is.
  static void Press(QWidget* target, QEvent::Type type) {
    // Ten pixels in, or the middle if the control is narrower than twenty: a width of 300 gives x
    // = 10, a width of 12 gives x = 6. A click in the middle of a wide option could fall outside
    // the part that reacts.
    const QPointF at(std::min(10, target->width() / 2), target->height() / 2.0);
    // Qt's buttons state is the one after the event, so the left button is held during a press and
    // no longer during its release, although it is the button that caused both.
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so when it returns the handlers have run and the test can read
    // the events without waiting.
    QApplication::sendEvent(target, &e);
  }
  static void MouseClick(QWidget* target) {
    // Press and release go to the same point of the same widget; a Qt button clicks on the
    // release, and only if it was pressed before.
    Press(target, QEvent::MouseButtonPress);
    Press(target, QEvent::MouseButtonRelease);
  }
  static void Key(QWidget* target, int key) {
    // Space carries its character as a real key press does; the other keys used here, Escape, Down
    // and Return, are sent without text.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &release);
  }
  static void Enter(QWidget* target) {
    // The pointer's arrival is sent as an event, so the real cursor is not moved and its position
    // on the screen does not matter.
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), target->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(target, &e);
  }
  // Until the window is the active one, as the keyboard needs it.
  static bool Activated(QWidget& w) {
    // Activation is a request to the window system and may take effect later. If the window is not
    // active at once, a nested event loop runs until the activation arrives or the guard time is
    // over.
    w.activateWindow();
    if (!w.isActiveWindow()) {
      struct Wait : QObject {
        QEventLoop loop;
        bool eventFilter(QObject*, QEvent* e) override {
          // The quit is queued and the filter returns false, so the window itself handles the
          // activation before the loop ends.
          if (e->type() == QEvent::WindowActivate) QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
          return false;
        }
      } wait;
      w.installEventFilter(&wait);
      // The loop is the timer's context object, so a guard that has not fired is dropped when the
      // loop is destroyed and cannot call into it later.
      QTimer::singleShot(test::kHangGuardMs, &wait.loop, &QEventLoop::quit);
      wait.loop.exec();
      w.removeEventFilter(&wait);
    }
    // The window's real state is returned, not how the loop ended, so running into the guard time
    // gives false and the caller's assertion fails instead of the test hanging.
    return w.isActiveWindow();
  }
  // The control lies wholly inside the window and is what the window shows at its centre.
  static bool Seen(QWidget& window, QWidget* w) {
    // isVisibleTo tells whether the control or a parent inside the window is hidden. It says
    // nothing of being cut off or covered, which the two checks below find.
    if (w == nullptr || !w->isVisibleTo(&window)) return false;
    const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
    if (!window.rect().contains(r)) return false;
    // childAt gives the innermost widget at the point, which for a list is its viewport and not
    // the list; hence a descendant counts as well. Another control lying over the centre makes the
    // answer false, and so does a null hit.
    QWidget* hit = window.childAt(r.center());
    return hit == w || w->isAncestorOf(hit);
  }

  // Control name, array index and event name, in the order sent. Tests clear the list before the
  // step they judge.
  std::vector<Event> events;
  // Null except in the tests that need the main window's menus; TearDown destroys it after the
  // dialogs.
  std::unique_ptr<Grunden> main_;
};

TEST_F(GuiVValII, TheDesignHoldsEveryNamedControlOfItsKind) {
  // Made directly and never shown, so no load has run and the controls still hold their designed
  // values. A window from Open could already show the project.
  V_VAL_II w;
  QtFormAccess form(&w);
  EXPECT_EQ(form.Name(), "V_VAL_II");
  EXPECT_EQ(w.windowTitle().toStdString(), "Klimathållningssystem");
  EXPECT_FALSE(w.isModal());
  EXPECT_FALSE(w.IsLoaded());

  // Index -1 marks a control outside the arrays, and a null caption one whose text is not
  // compared, such as a shape, a list or a timer.
  struct Designed {
    const char* name;
    int index;
    const char* kind;
    const char* caption;  // a text box's text
  };
  // The names, misspelt ones too, are the keys the controls are found by, so a corrected spelling
  // in the window alone would make the lookup fail here.
  const Designed controls[] = {
      {"SystemFrame_1", -1, "Frame", "Typ av system"},
      {"SystemFrame_2", -1, "Frame", "Typ av system"},
      {"SYSTEMVAL_1", 0, "OptionButton", "Inget Klimathållningssystem"},
      {"SYSTEMVAL_2", 3, "OptionButton", "System med vattenburen kyla"},
      {"SYSTEMVAL_2", 5, "OptionButton", "Självdrag"},
      {"Setting_1", -1, "CommandButton", "Ändra &Parametrar i systemet"},
      {"SettingWindows_2", -1, "CommandButton", "&Fönstervädring "},
      {"TempFrame_1", -1, "Frame", "Inomhus temperatur"},
      {"Temp_Lowest_Day_1", -1, "TextBox", "0"},
      {"Temp_Lowest_Night_2", -1, "TextBox", "0"},
      {"Temp_Highest_Day_2", -1, "TextBox", "-"},
      {"Temp_CoolSet_Night_1", -1, "TextBox", "-"},
      {"CoolDemand_Day_2", -1, "CheckBox", "Kylkrav"},
      {"CoolDemand_Night_1", -1, "CheckBox", "Kylkrav natt"},
      {"HeatOn_1", -1, "CheckBox", "Värme"},
      {"CoolSetpoint_2", -1, "OptionButton", "Reglera efter börvärde"},
      {"text", 0, "Label", "Lägsta  tillåtna "},
      {"text", 6, "Label", "Lägsta  tillåtna "},
      {"MaxLabel_1", -1, "Label", "Max temp"},
      {"SetLabel_2", -1, "Label", "Setpoint for cooling"},
      {"so", 4, "Label", "[°C]"},
      {"MaxLabel_Sort_2", -1, "Label", "[°C]"},
      {"SetLabel_Sort_1", -1, "Label", "[°C]"},
      {"Label5", -1, "Label", "Dag"},
      {"Label12", -1, "Label", "Natt"},
      {"PowerLimit", 1, "CheckBox", "Begränsa dimensionerande effekt på batterier"},
      {"PowerLimit_2", -1, "Frame", "Begränsningar i Dimensionerande effekter"},
      {"PowerLimit_On_1", 0, "CheckBox", "Begränsat effekt på uppvärmningsbatteri"},
      {"PowerLimit_On_2", 1, "CheckBox", "Begränsat effekt på kylbatteri"},
      {"PowerLimit_On_2", 2, "CheckBox", "Begränsat effekt på kylbafflar"},
      {"PowerLimit_Value_2", 2, "TextBox", "-"},
      {"LimitInfo", 5, "Label", " Dimensionerande värde är"},
      {"PowerLimit_Sort", 3, "Label", "kW"},
      {"BEN_Picture", 1, "PictureBox", nullptr},
      {"BenLabel", 0, "Label", "(BEN krav) Lägsta inomhustemperaturen 21°C"},
      {"SplitWorkdayAndHoloday", -1, "CheckBox", "Vardag/Helgdag uppdelning"},
      {"CopyWorkdayToHoloday", -1, "CommandButton", "Kopiera vardag till helg"},
      {"CopyHolodayToWorkday", -1, "CommandButton", "Kopiera helg till vardag"},
      {"DayType", 0, "Label", "V A R D A G"},
      {"DayType", 1, "Label", "   H E L G"},
      {"ShapeRed", -1, "Shape", nullptr},
      {"ShapeBlue", -1, "Shape", nullptr},
      {"ChangedValues", -1, "CheckBox", "Ändra värden till dessa nya"},
      {"ok", -1, "CommandButton", "&OK"},
      {"Cancel", -1, "CommandButton", "Avbryt"},
      {"ChPara", -1, "CommandButton", "Styr &Parametrar"},
      {"Sollast", -1, "CheckBox", "Solbelastning"},
      {"ButtonBar", -1, "PictureBox", nullptr},
      {"FileHandeling", -1, "PictureBox", nullptr},
      {"SystemFromFile", 0, "ListBox", nullptr},
      {"SystemFromFile", 1, "ListBox", nullptr},
      {"SystemFromFileLabel", -1, "Label", "System från fil"},
      {"Adm", 0, "CommandButton", "Spara"},
      {"Adm", 1, "CommandButton", "Hämta"},
      {"FilName", -1, "TextBox", "System"},
      {"FileNameT", -1, "TextBox", "System.qns"},
      {"FilNameLabel", -1, "Label", "Namn"},
      {"FileNameTLabel", -1, "Label", "Filnamn"},
      {"Command1", -1, "CommandButton", "Spara aktuella data på fil"},
      {"Command2", -1, "CommandButton", "Ta bort valda filer från lista"},
      {"Command3", -1, "CommandButton", "Hämta ett klimathållningsaggregat"},
      {"Filesearch", -1, "CommandButton", "..."},
      {"AdmCancel", -1, "CommandButton", "Avbryt"},
      {"Command_2018", 0, "CommandButton", "2017"},
      {"Command_2018", 1, "CommandButton", "Specifiera flera aggregat"},
      {"Command_2018", 2, "CommandButton", "2018"},
      {"hlp", 8, "CommandButton", "?"},
      {"HelpBox", -1, "PictureBox", nullptr},
      {"HelpBoxLabel", -1, "Label", "-"},
      {"SystemInfo", 0, "Label", ""},
      {"SystemInfo", 1, "Label", ""},
      {"Indata", -1, "TextBox", "Indata"},
      {"DelayBeforeHelp", -1, "Timer", nullptr},
      {"HelpStayUpTime", -1, "Timer", nullptr},
      {"Timer1", -1, "Timer", nullptr},
  };
  for (const Designed& c : controls) {
    SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
    const ControlId id(c.name, c.index);
    // Stops at a missing control, since the kind and the text below are asked of a control that
    // has to exist.
    ASSERT_TRUE(form.HasControl(id));
    EXPECT_EQ(form.Kind(id), c.kind);
    if (c.caption == nullptr) continue;
    // A text box has its content in Text, the other kinds in Caption: FilName is compared by Text
    // with "System", ok by Caption with "&OK", the mnemonic mark included.
    EXPECT_EQ(std::string(c.kind) == "TextBox" ? form.Text(id) : form.Caption(id), c.caption);
  }

  // The control arrays and their elements.
  const std::vector<int> six{0, 1, 2, 3, 4, 5}, three{0, 1, 2}, two{0, 1};
  // An index is part of a control's name and not a position: hlp has the single element 8 and text
  // has 0 and 6, so code that counts from 0 to the number of elements would miss them.
  EXPECT_EQ(form.Indices("SYSTEMVAL_1"), six);
  EXPECT_EQ(form.Indices("SYSTEMVAL_2"), six);
  EXPECT_EQ(form.Indices("PowerLimit_On_1"), three);
  EXPECT_EQ(form.Indices("PowerLimit_Value_2"), three);
  EXPECT_EQ(form.Indices("LimitInfo"), six);
  EXPECT_EQ(form.Indices("PowerLimit_Sort"), six);
  EXPECT_EQ(form.Indices("PowerLimit"), two);
  EXPECT_EQ(form.Indices("SystemFromFile"), two);
  EXPECT_EQ(form.Indices("Adm"), two);
  EXPECT_EQ(form.Indices("Command_2018"), three);
  EXPECT_EQ(form.Indices("hlp"), std::vector<int>{8});
  EXPECT_EQ(form.Indices("text"), (std::vector<int>{0, 6}));

  // The numbers translation puts texts in place of: captions by tag, the options' tool tips.
  const std::pair<const char*, const char*> tags[] = {
      {"TempFrame_1", "1046"}, {"TempFrame_2", "1046"}, {"SplitWorkdayAndHoloday", "7580"},
      {"ok", "286"},           {"Cancel", "287"},       {"ChPara", "3119"}};
  for (const auto& [name, number] : tags) EXPECT_EQ(form.Tag(ControlId(name)), number) << name;
  // Listed by system index 0 to 5, the same in both columns. The numbers do not run in step with
  // the index: system 4 has 3352, and system 5 has 3991.
  const char* tips[6] = {"3353", "3354", "3355", "3356", "3352", "3991"};
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(form.ToolTipText(ControlId("SYSTEMVAL_1", s)), tips[s]);
    EXPECT_EQ(form.ToolTipText(ControlId("SYSTEMVAL_2", s)), tips[s]);
  }

  // Column 1 teal, column 2 pink.
  for (const char* name : {"SystemFrame_1", "TempFrame_1", "PowerLimit_1"})
    EXPECT_EQ(form.BackColor(ControlId(name)), 0xCBC305) << name;
  // A colour number holds blue in the high byte and red in the low one: 0xABA3F5 is red F5, green
  // A3, blue AB. Read the other way round it would be another colour.
  for (const char* name : {"SystemFrame_2", "TempFrame_2", "PowerLimit_2"})
    EXPECT_EQ(form.BackColor(ControlId(name)), 0xABA3F5) << name;

  // Nothing ticked or chosen; the hidden controls hidden.
  for (QCheckBox* c : w.findChildren<QCheckBox*>()) EXPECT_EQ(c->checkState(), Qt::Unchecked) << c->objectName().toStdString();
  for (QRadioButton* r : w.findChildren<QRadioButton*>()) EXPECT_FALSE(r->isChecked()) << r->objectName().toStdString();
  for (const char* name : {"ChangedValues", "Sollast", "HeatOn_1", "HeatOn_2", "CoolSetpoint_1", "CoolSetpoint_2",
                           "FileHandeling", "PowerLimit_1", "PowerLimit_2"})
    EXPECT_FALSE(form.Visible(ControlId(name))) << name;

  // Outside both sizes of the form.
  EXPECT_EQ(form.Left(ControlId("hlp", 8)), 18120);
  EXPECT_EQ(form.Left(ControlId("Sollast")), 18840);
  // HelpBox is out of sight by its top instead of its left: 8880 lies below the greater form
  // height, 7455. The controls judged by their left lie beyond the wide form's 16020.
  EXPECT_EQ(form.Top(ControlId("HelpBox")), 8880);
  for (const ControlId& id : {ControlId("SystemInfo", 0), ControlId("SystemInfo", 1), ControlId("Indata")})
    EXPECT_GT(form.Left(id), 16020);
  // The timers are never enabled.
  const std::pair<const char*, int> timers[] = {{"DelayBeforeHelp", 200}, {"HelpStayUpTime", 1000}, {"Timer1", 2000}};
  for (const auto& [name, interval] : timers) {
    auto* t = w.findChild<QTimer*>(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_FALSE(t->isActive()) << name;
    EXPECT_EQ(t->interval(), interval) << name;
  }
  // The low narrow form with the bar at 3000.
  EXPECT_EQ(form.Width(ControlId("")), 10920);
  // The empty name addresses the form itself, in the same units as the positions of its controls.
  EXPECT_EQ(form.Height(ControlId("")), 4860);
  EXPECT_EQ(form.Top(ControlId("ButtonBar")), 3000);
}

TEST_F(GuiVValII, TheOneWindowIsKeptClosingHidesItAndShowingLoadsItAgain) {
  // Both are null before the first showing. Afterwards they part: Loaded() is the window while it
  // is open, Made() the window from its first showing on, hidden or not.
  EXPECT_EQ(V_VAL_II::Loaded(), nullptr);
  EXPECT_EQ(V_VAL_II::Made(), nullptr);
  V_VAL_II& w = Open();
  // A QPointer turns null when its object is deleted, which is how the loop below tells a hidden
  // window from a deleted one.
  QPointer<V_VAL_II> window = &w;
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isModal());
  EXPECT_EQ(V_VAL_II::Loaded(), &w);
  EXPECT_EQ(WindowRegistry::Instance().Find("V_VAL_II"), &w);
  // The memories of the library panel are the core's own: they outlive the closings.
  w.Dialog().MemoryFiles = {"Kontor.qns"};

  // Showing it again while open brings the same window to the front.
  EXPECT_EQ(V_VAL_II::ShowModeless(), &w);

  // The lambdas capture nothing, so they convert to plain function pointers and the three ways to
  // close fit in one table.
  struct Closing {
    const char* how;
    void (*close)(V_VAL_II&);
  };
  const Closing closings[] = {
      {"close box", [](V_VAL_II& v) { v.close(); }},
      {"Escape", [](V_VAL_II& v) { Key(&v, Qt::Key_Escape); }},
      {"Unload", [](V_VAL_II& v) { v.Unload(); }},
  };
  // Each round closes the window and shows it again, so the next way to close starts from an open
  // window, and the third round proves that it survives repeated closings.
  for (const Closing& c : closings) {
    SCOPED_TRACE(c.how);
    c.close(w);
    // An assertion, because w would refer to a destroyed object in the checks that follow.
    ASSERT_FALSE(window.isNull());  // hidden, not deleted
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(V_VAL_II::Loaded(), nullptr);
    EXPECT_EQ(V_VAL_II::Made(), &w);
    EXPECT_EQ(WindowRegistry::Instance().Find("V_VAL_II"), nullptr);
    EXPECT_EQ(V_VAL_II::ShowModeless(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(V_VAL_II::Loaded(), &w);
    EXPECT_EQ(w.Dialog().MemoryFiles, std::vector<std::string>{"Kontor.qns"});
  }
  int named = 0;
  // topLevelWidgets lists hidden windows too, so a second window made by one of the showings would
  // be counted even if it were not visible.
  for (QWidget* top : QApplication::topLevelWidgets()) named += top->objectName() == "V_VAL_II";
  EXPECT_EQ(named, 1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(GuiVValII, ShowingPutsBackWhatTheLastOpeningChanged) {
  V_VAL_II& w = Open();
  QtFormAccess form(&w);
  // The changes below touch different properties, among them visibility, text, list items,
  // enabling, value, position, colour and tool tip, since each has to be put back on the next
  // showing.
  form.SetVisible(ControlId("FileHandeling"), true);
  form.SetText(ControlId("FilName"), "Mitt system");
  form.SetText(ControlId("Indata"), "x");
  form.AddItem(ControlId("SystemFromFile", 1), "Annat.qns");
  form.SetEnabled(ControlId("Command2"), false);
  form.SetVisible(ControlId("ChangedValues"), true);
  form.SetValue(ControlId("ChangedValues"), 1);
  {
    // Ticked without its handler, which would compute the solar gains.
    auto* solar = Control<QCheckBox>(w, "Sollast");
    // The blocker lasts to the end of this block; the box becomes ticked without a signal, and
    // later changes to it are noted again.
    const QSignalBlocker quiet(solar);
    solar->setChecked(true);
  }
  form.SetCaption(ControlId("HelpBoxLabel"), "Hjälp");
  form.SetLeft(ControlId("hlp", 8), 120);
  form.SetBackColor(ControlId("Temp_Lowest_Day_1"), 0xFF);
  form.SetToolTipText(ControlId("Setting_1"), "Ändra detaljer i VAV System");
  // The whole window is disabled as well: closing it in that state must not leave the next opening
  // locked.
  w.SetEnabled(false);
  w.close();

  // The tap is still on the window and has noted the changes above. After this the list holds what
  // the showing itself causes.
  events.clear();
  ASSERT_EQ(V_VAL_II::ShowModeless(), &w);
  EXPECT_TRUE(w.isEnabled());
  EXPECT_FALSE(form.Visible(ControlId("FileHandeling")));
  EXPECT_EQ(form.Text(ControlId("FilName")), "System");
  EXPECT_EQ(form.Text(ControlId("FileNameT")), "System.qns");
  EXPECT_EQ(form.Text(ControlId("Indata")), "Indata");
  // The item added above is gone, so items do not pile up from one opening to the next.
  EXPECT_EQ(form.ListCount(ControlId("SystemFromFile", 1)), 0);
  EXPECT_TRUE(form.Enabled(ControlId("Command2")));
  EXPECT_FALSE(form.Visible(ControlId("ChangedValues")));
  EXPECT_EQ(form.Value(ControlId("ChangedValues")), 0);
  EXPECT_EQ(form.Value(ControlId("Sollast")), 0);
  EXPECT_EQ(form.Caption(ControlId("HelpBoxLabel")), "-");
  EXPECT_EQ(form.Left(ControlId("hlp", 8)), 18120);
  EXPECT_EQ(form.BackColor(ControlId("Temp_Lowest_Day_1")), 0xFFFFFF);
  // Putting back is not an edit: none of it reached the core. (The core's own load sets the change
  // box, so that box is judged only without it.)
  for (const char* name : {"FilName", "Indata", "Sollast"}) EXPECT_TRUE(EventsOf(name).empty()) << name;
  if (!CoreLoads(w)) {
    // Without the core's load nothing else changes the controls, so the stricter checks hold: no
    // event at all, and the tool tip as translation leaves it. That is the caption without its
    // mnemonic mark, "Ändra &Parametrar i systemet" becoming "Ändra Parametrar i systemet".
    EXPECT_TRUE(EventsOf("ChangedValues").empty());
    // Translated, a button shows its caption as its tool tip; the core's activation sets another.
    EXPECT_EQ(form.ToolTipText(ControlId("Setting_1")), "Ändra Parametrar i systemet");
    EXPECT_TRUE(events.empty());
  }
}

TEST_F(GuiVValII, ControlsSendTheirEventsAsTheUserOrTheCodeChangesThem) {
  V_VAL_II& w = Open();
  QtFormAccess form(&w);
  // What a user's click gives on a check box or an option, by mouse or by key. The order counts:
  // the Click comes between the press and the release. A change made by code gives the Click
  // alone.
  const std::vector<std::string> clicked{"MouseDown", "Click", "MouseUp"};

  // A check box: by the mouse, by the keyboard, and by the code (no press, no release).
  QCheckBox* limit = Control<QCheckBox>(w, "PowerLimit", 0);
  ASSERT_NE(limit, nullptr);
  // The load may have ticked the box, so the checks are relative to its present value: the mouse
  // click changes it and the space key brings it back.
  const double before = form.Value(ControlId("PowerLimit", 0));
  MouseClick(limit);
  EXPECT_EQ(EventsOf("PowerLimit", 0), clicked);
  EXPECT_NE(form.Value(ControlId("PowerLimit", 0)), before);
  events.clear();
  Key(limit, Qt::Key_Space);
  EXPECT_EQ(EventsOf("PowerLimit", 0), clicked);
  EXPECT_EQ(form.Value(ControlId("PowerLimit", 0)), before);
  events.clear();
  // The opposite of the present value, so that setting it is a change: 0 becomes 1, and 1 becomes
  // 0.
  form.SetValue(ControlId("PowerLimit", 0), before == 0 ? 1 : 0);
  EXPECT_EQ(EventsOf("PowerLimit", 0), std::vector<std::string>{"Click"});
  // Grey is set by the code; the user's clicks tick it and then toggle between on and off.
  form.SetValue(ControlId("PowerLimit", 0), 2);
  // From grey the three clicks give 1, 0 and 1. The third one decides: a Qt check box left with
  // three states would turn grey again there instead of ticked.
  std::vector<double> states;
  for (int clicks = 0; clicks < 3; ++clicks) {
    MouseClick(limit);
    states.push_back(form.Value(ControlId("PowerLimit", 0)));
  }
  EXPECT_EQ(states, (std::vector<double>{1, 0, 1}));

  // An option button: chosen, chosen again (still a click), moved to by the arrow key (the
  // keyboard chooses as the mouse does), chosen by the code.
  QRadioButton* cav = Control<QRadioButton>(w, "SYSTEMVAL_1", 1);
  QRadioButton* vav = Control<QRadioButton>(w, "SYSTEMVAL_1", 2);
  ASSERT_NE(cav, nullptr);
  ASSERT_NE(vav, nullptr);
  // Both options are turned off first, so the click on cav has to choose it, whatever the load had
  // chosen.
  form.SetValue(ControlId("SYSTEMVAL_1", 2), 0);
  form.SetValue(ControlId("SYSTEMVAL_1", 1), 0);
  events.clear();
  MouseClick(cav);
  EXPECT_TRUE(cav->isChecked());
  EXPECT_EQ(EventsOf("SYSTEMVAL_1", 1), clicked);
  events.clear();
  // A chosen option does not toggle when it is clicked again, so an event built on the toggle
  // would be missing here; the click itself must send it.
  MouseClick(cav);
  EXPECT_EQ(EventsOf("SYSTEMVAL_1", 1), clicked);
  events.clear();
  // Keyboard focus needs an active window, and the arrow key moves the choice from the option that
  // has the focus to the next one, here from index 1 to index 2.
  ASSERT_TRUE(Activated(w));
  cav->setFocus();
  Key(cav, Qt::Key_Down);
  EXPECT_TRUE(vav->isChecked());
  EXPECT_EQ(EventsOf("SYSTEMVAL_1", 2), clicked);
  EXPECT_TRUE(EventsOf("SYSTEMVAL_1", 1).empty());  // the one left sends nothing
  events.clear();
  // An option is turned on with -1, whereas a check box takes 0, 1 or 2.
  form.SetValue(ControlId("SYSTEMVAL_1", 1), -1);
  EXPECT_EQ(EventsOf("SYSTEMVAL_1", 1), std::vector<std::string>{"Click"});

  // A text box: focus, then every change, typed or set.
  QLineEdit* lowest = Control<QLineEdit>(w, "Temp_Lowest_Day_1");
  events.clear();
  // The focus event is sent directly, so this part does not depend on which window is active. The
  // two texts differ from each other, so each setting is a change of its own.
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(lowest, &focus);
  form.SetText(ControlId("Temp_Lowest_Day_1"), "2");
  form.SetText(ControlId("Temp_Lowest_Day_1"), "21");
  EXPECT_EQ(EventsOf("Temp_Lowest_Day_1"), (std::vector<std::string>{"GotFocus", "Change", "Change"}));

  // A button and a list pick (the file panel's list, whose click does nothing).
  events.clear();
  // A command button reports the Click alone, without the press and release that check boxes and
  // options send.
  MouseClick(Control(w, "ChPara"));
  EXPECT_EQ(EventsOf("ChPara"), std::vector<std::string>{"Click"});
  form.SetVisible(ControlId("FileHandeling"), true);
  form.AddItem(ControlId("SystemFromFile", 1), "System.qns");
  auto* list = Control<QListWidget>(w, "SystemFromFile", 1);
  ASSERT_NE(list, nullptr);
  events.clear();
  // The rectangle is in the viewport's coordinates, and a Qt list receives its mouse events on the
  // viewport, so the position and the receiver below must both be the viewport's.
  const QRect item = list->visualItemRect(list->item(0));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, item.center(), list->viewport()->mapToGlobal(item.center()), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &e);
  }
  EXPECT_EQ(EventsOf("SystemFromFile", 1), std::vector<std::string>{"Click"});
  Key(list, Qt::Key_Return);
  // The list was not cleared after the mouse click, so the first Click is the mouse's and the
  // second the Return key's.
  EXPECT_EQ(EventsOf("SystemFromFile", 1), (std::vector<std::string>{"Click", "Click"}));

  // The unit labels are clicked.
  events.clear();
  MouseClick(Control(w, "MaxLabel_Sort_2"));
  MouseClick(Control(w, "PowerLimit_Sort", 4));
  EXPECT_EQ(EventsOf("MaxLabel_Sort_2"), std::vector<std::string>{"Click"});
  EXPECT_EQ(EventsOf("PowerLimit_Sort", 4), std::vector<std::string>{"Click"});
}

TEST_F(GuiVValII, EnteringTheControlsTheHelpFollowsSendsAMouseMove) {
  V_VAL_II& w = Open();
  // A selection from both columns, of different kinds and with different indices, to show that the
  // index arrives with the event.
  const std::pair<const char*, int> followed[] = {
      {"SYSTEMVAL_2", 4}, {"CoolDemand_Day_1", -1}, {"CoolDemand_Night_2", -1}, {"PowerLimit_On_2", 1},
      {"PowerLimit_Value_1", 2}, {"Setting_2", -1}, {"SettingWindows_1", -1}, {"SystemFrame_1", -1},
      {"TempFrame_2", -1}, {"PowerLimit_1", -1}, {"SetLabel_Sort_1", -1}, {"BEN_Picture", 1},
      {"LimitInfo", 3}, {"text", 6}};
  for (const auto& [name, index] : followed) {
    events.clear();
    Enter(Control(w, name, index));
    EXPECT_EQ(EventsOf(name, index), std::vector<std::string>{"MouseMove"}) << name << "(" << index << ")";
  }
  events.clear();
  // Controls without help of this kind must stay silent; the list is cleared once before all
  // three, so an event from one of them is enough to fail.
  for (const auto& [name, index] : {std::pair<const char*, int>{"ok", -1}, {"PowerLimit", 0}, {"Temp_Lowest_Day_1", -1}})
    Enter(Control(w, name, index));
  EXPECT_TRUE(events.empty());

  // The form's own background, once each time the pointer comes back to it.
  QPoint background(1, 1);
  // The point must be bare form: if a control lay there, the move sent to the form would not stand
  // for the pointer being on the background.
  ASSERT_EQ(w.childAt(background), nullptr);
  for (int moves = 0; moves < 2; ++moves) {
    QMouseEvent move(QEvent::MouseMove, background, w.mapToGlobal(background), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
  }
  // Two moves but one event: the pointer came from a control before the first and had not left the
  // background before the second.
  EXPECT_EQ(EventsOf(""), std::vector<std::string>{"MouseMove"});
}

TEST_F(GuiVValII, EachSizeShowsItsColumnsAndPanels) {
  V_VAL_II& w = Open();
  QtFormAccess form(&w);
  // What the holiday column and the power-limit switches show, as the core does.
  for (const ControlId& id : {ControlId("SystemFrame_2"), ControlId("TempFrame_2"), ControlId("PowerLimit_1"),
                              ControlId("PowerLimit_2")})
    form.SetVisible(id, true);
  // Grouped by what has to hold for the controls to be seen: nothing, the high form for the
  // holiday column, the wide form for the power limits, and both for the holiday column's limits.
  const std::vector<ControlId> always = {
      {"SYSTEMVAL_1", 3},   {"Temp_Lowest_Night_1"}, {"Setting_1"},    {"SettingWindows_1"}, {"PowerLimit", 0},
      {"SplitWorkdayAndHoloday"}, {"Command_2018", 0}, {"Command_2018", 2}, {"ok"}, {"Cancel"}, {"ChPara"},
      {"Command_2018", 1},  {"SystemFromFile", 0},    {"Adm", 0},       {"Adm", 1},           {"CopyWorkdayToHoloday"},
      {"CopyHolodayToWorkday"}};
  const std::vector<ControlId> holiday = {{"SYSTEMVAL_2", 3}, {"Temp_Lowest_Night_2"}, {"Setting_2"},
                                          {"SettingWindows_2"}, {"PowerLimit", 1}};
  const std::vector<ControlId> limits1 = {{"PowerLimit_On_1", 0}, {"PowerLimit_Value_1", 2}, {"LimitInfo", 2},
                                          {"PowerLimit_Sort", 2}};
  const std::vector<ControlId> limits2 = {{"PowerLimit_On_2", 2}, {"PowerLimit_Value_2", 0}, {"LimitInfo", 3}};
  const std::vector<ControlId> never = {{"hlp", 8}, {"Sollast"}, {"HelpBoxLabel"}, {"Indata"}, {"SystemInfo", 0}};
  struct Size {
    int width, height, barTop;
    bool holidayShown, wide;
  };
  // The two widths combined with the two heights. The bar belongs to the height: its top is 3000
  // in the low form and 6000 in the high one, where the holiday column needs the room.
  for (const Size& s : {Size{10920, 4860, 3000, false, false}, Size{16020, 4860, 3000, false, true},
                        Size{10920, 7455, 6000, true, false}, Size{16020, 7455, 6000, true, true}}) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    w.SetFormWidth(s.width);
    w.SetFormHeight(s.height);
    w.SetButtonBarTop(s.barTop);
    QApplication::processEvents();
    EXPECT_EQ(form.Width(ControlId("")), s.width);
    EXPECT_EQ(form.Height(ControlId("")), s.height);
    EXPECT_EQ(form.Top(ControlId("ButtonBar")), s.barTop);
    // The form reports its size in the design's units, while the widget has pixels; LayoutPixels
    // converts for this window, so the check follows the scale in use.
    EXPECT_EQ(w.width(), LayoutPixels(s.width, &w));
    EXPECT_EQ(w.height(), LayoutPixels(s.height, &w));
    const auto expectSeen = [&](const std::vector<ControlId>& ids, bool seen) {
      for (const ControlId& id : ids)
        EXPECT_EQ(Seen(w, qobject_cast<QWidget*>(form.FindControl(id))), seen) << id.name << "(" << id.index << ")";
    };
    expectSeen(always, true);
    expectSeen(holiday, s.holidayShown);
    expectSeen(limits1, s.wide);
    // At 16020 x 4860 the weekday's limits are seen and the holiday's are not; at 10920 x 7455 the
    // holiday column is seen without limits; at 16020 x 7455 both are seen.
    expectSeen(limits2, s.wide && s.holidayShown);
    expectSeen(never, false);
  }
}

TEST_F(GuiVValII, TheWindowSideFunctionsDoWhatTheCoreAsks) {
  // The main window has to exist here, since the lock is read from its menus.
  main_ = std::make_unique<Grunden>();
  V_VAL_II& w = Open();
  QtFormAccess menu(main_.get());

  w.LockMainWindow(true);
  EXPECT_FALSE(menu.Enabled(ControlId("MNUBuilding")));
  EXPECT_FALSE(menu.Enabled(ControlId("MNUFile")));
  w.LockMainWindow(false);
  EXPECT_TRUE(menu.Enabled(ControlId("MNUBuilding")));
  EXPECT_TRUE(menu.Enabled(ControlId("MNUFile")));

  w.SetEnabled(false);
  EXPECT_FALSE(w.isEnabled());
  w.SetEnabled(true);
  EXPECT_TRUE(w.isEnabled());

  w.ShowWindowOpening();
  FönsteröppningarForm* opening = FönsteröppningarForm::Loaded();
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(opening->isVisible());

  // The ventilation command opens the dialog of the input version: for 2017 this window again,
  // loaded afresh (what the button "Specifiera flera aggregat" does after it has closed it).
  int commands = 0;
  RegisterMenuCommand("MNUVkv", [&commands] {
    ++commands;
    V_VAL_II::ShowModeless();
  });
  // Unloaded first, so that Loaded() being the window again further down can only come from the
  // command.
  w.Unload();
  w.OpenVentDialog();
  EXPECT_EQ(commands, 1);
  EXPECT_EQ(V_VAL_II::Loaded(), &w);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(GuiVValII, TheSystemParametersOpenForTheCoreAndCloseWithTheWindow) {
  V_VAL_II& w = Open();
  ClimateSystemRecords records;
  LoadClimateControlSystem(records);  // a working set for the parameters to show
  SystemSettingsOpening opening;
  opening.open = true;
  opening.captionText = 3385;
  w.ShowVCav(opening, "V_VAL_II_1");
  // A QPointer, because the parameter dialog may be deleted along with its opener and is looked at
  // once more afterwards.
  QPointer<V_CAV> cav = V_CAV::Loaded();
  ASSERT_FALSE(cav.isNull());
  EXPECT_TRUE(cav->isVisible());
  EXPECT_EQ(cav->windowTitle().toStdString(), popt().Language().Strings(3385));
  // The window goes (the program ends): the parameters close without storing.
  delete V_VAL_II::Made();
  // Deleted or merely hidden are both accepted; staying visible after its opener has gone is not.
  // The null test comes first so that a deleted dialog is not asked.
  EXPECT_TRUE(cav.isNull() || !cav->isVisible());
}

TEST_F(GuiVValII, ScreenshotsOfBothSizesInSwedishAndEnglish) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    // Loaded before the window is shown. The second language meets the window kept from the first,
    // so the captions checked below also prove that a showing translates it again.
    LoadLanguage(language);
    V_VAL_II& w = Open();
    QtFormAccess form(&w);
    EXPECT_EQ(form.Caption(ControlId("TempFrame_1")), popt().Language().Strings(1046));
    EXPECT_EQ(form.Caption(ControlId("ok")), popt().Language().Strings(286));
    EXPECT_EQ(form.Caption(ControlId("SplitWorkdayAndHoloday")), popt().Language().Strings(7580));
    // Compared with literal texts as well, since a comparison with the language table alone would
    // pass if the wrong language were loaded.
    EXPECT_EQ(form.Caption(ControlId("TempFrame_2")),
              std::string(language) == "english" ? "Indoor temperature" : "Inomhus temperatur");
    Shot(&w, QString("V_VAL_II_%1").arg(language));
    w.SetFormWidth(kVValIIWideWidth);
    w.SetFormHeight(7455);
    w.SetButtonBarTop(6000);
    // Shown here by hand so that the wide picture holds both columns with their limits, whatever
    // the project's own settings would show.
    for (const ControlId& id : {ControlId("SystemFrame_2"), ControlId("TempFrame_2"), ControlId("PowerLimit_1"),
                                ControlId("PowerLimit_2"), ControlId("DayType", 0), ControlId("DayType", 1),
                                ControlId("ShapeRed")})
      form.SetVisible(id, true);
    Shot(&w, QString("V_VAL_II_wide_%1").arg(language));
    // Closed so that the next language begins with a new load; showing a window that is still open
    // would just bring it to the front.
    w.close();
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Once the core is built: its load shows the project, closing unlocks the main window, and the
// button of the input version 2017 opens this window again.
TEST_F(GuiVValII, WithTheCoreTheLoadShowsTheProjectAndClosingUnlocks) {
  main_ = std::make_unique<Grunden>();
  V_VAL_II& w = Open();
  if (!CoreLoads(w)) GTEST_SKIP() << "the core's load is not built in this tree";
  QtFormAccess form(&w);
  // The box holds the stored number as CStr writes it, so the comparison is of text and not of
  // value.
  EXPECT_EQ(form.Text(ControlId("Temp_Lowest_Day_1")), CStr(Lv().Lv_MinTillatenTemp.at(1, 1)));
  int commands = 0;
  RegisterMenuCommand("MNUVkv", [&commands] {
    ++commands;
    V_VAL_II::ShowModeless();
  });
  // The button closes the window and runs the ventilation command. w stays valid through this
  // because the window is hidden and shown again, not replaced.
  MouseClick(Control(w, "Command_2018", 1));
  EXPECT_EQ(commands, 1);
  EXPECT_EQ(appState().VentDialogVersion, 2017);
  EXPECT_EQ(V_VAL_II::Loaded(), &w);
  // Locked by hand just before the closing, so that the enabled menu below is the work of the
  // closing and not a state it already had.
  gui::LockMainWindow();
  w.close();
  QtFormAccess menu(main_.get());
  EXPECT_TRUE(menu.Enabled(ControlId("MNUBuilding")));
  EXPECT_EQ(V_VAL_II::Loaded(), nullptr);
}

}  // namespace v_val_ii_window
}  // namespace
}  // namespace qn7::gui
