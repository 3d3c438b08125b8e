/*
 * Builds a hidden main window full of named Qt controls and checks that the form access layer
 * reaches them by name and array index, reads and sets their properties, and reports refusals as
 * numbered errors. Most checks write on one side and read on the other: through the access object
 * and then from the widget, or the reverse. Further tests follow windows in and out of the shared
 * registry, by explicit registration or by being shown. The last group checks the mapping from Qt
 * classes to control kinds, the lookup of design properties, and the helpers that make controls in
 * code.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

#include "runtime/runtime_error.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "support/error_number.h"

namespace qn7::gui {
namespace {

using test::ErrorNumberOf;

// The test framework builds a fresh fixture for each test, so a control changed by one test starts
// over in the next. The window owns the controls through Qt's parent chain; the raw pointers below
// own nothing and stay valid as long as the window does.
class GuiPlatformFormAccess : public ::testing::Test {
 protected:
  GuiPlatformFormAccess() {
    window.setObjectName("Bygg_kon");
    window.setWindowTitle("Byggnad");
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    text1 = Add(new QLineEdit(central), "Text1", layout);
    label1 = Add(new QLabel("1742", central), "Label1", layout);
    auto* frame = Add(new QGroupBox("Ram", central), "Frame1", layout);
    auto* frameLayout = new QVBoxLayout(frame);
    for (int i = 0; i < 3; ++i) {
      // The three buttons share one object name, so the "Index" property is what tells them apart.
      // Sharing the group box as parent also makes them mutually exclusive in Qt, which the value
      // test relies on.
      options[i] = Add(new QRadioButton(QString("Alt %1").arg(i), frame), "Option1", frameLayout);
      options[i]->setProperty("Index", i);
    }
    check1 = Add(new QCheckBox("Kontroll", central), "Check1", layout);
    combo1 = Add(new QComboBox(central), "Combo1", layout);
    list1 = Add(new QListWidget(central), "List1", layout);
    tabs = Add(new QTabWidget(central), "SSTab1", layout);
    // The pages are made without a parent because addTab hands them to the tab widget. The first
    // page added becomes the current one, so the control starts on "Flik 1".
    tabs->addTab(new QWidget, "Flik 1");
    tabs->addTab(new QWidget, "Flik 2");
    scroll = Add(new QScrollBar(Qt::Horizontal, central), "HScroll1", layout);
    // This range is what makes 500 a refused value and 42 an accepted one in the tests below.
    scroll->setRange(0, 100);
    // A timer is no widget and sits in no layout; being a child of the window is what ties it to
    // the form. Setting the interval does not start it, and 100 seconds keeps it from firing while
    // a test has it running.
    timer = new QTimer(&window);
    timer->setObjectName("Timer1");
    timer->setInterval(100000);
    menu = window.menuBar()->addMenu("Arkiv");
    menu->setObjectName("MNUFile");
    save = menu->addAction("Spara");
    save->setObjectName("MNUFile_save");
    // These indices start at 1 while the option buttons start at 0, so a lookup that took the
    // index for a position in the array would return the wrong entry for one of the two.
    for (int i = 1; i <= 2; ++i) {
      QAction* recent = menu->addAction(QString("Senaste %1").arg(i));
      recent->setObjectName("MNUFile_recent");
      recent->setProperty("Index", i);
    }
  }

  // Returning the pointer with its own type lets the constructor create, name and place a control
  // in one expression and still call methods of its class afterwards.
  template <class W>
  static W* Add(W* widget, const char* name, QLayout* layout) {
    widget->setObjectName(name);
    layout->addWidget(widget);
    return widget;
  }

  QMainWindow window;
  // Declared after the window because it takes the window's address; it is also destroyed before
  // it. Member initialisers run ahead of the constructor body, so this object exists before any
  // control does, and its lookups must find controls added later.
  QtFormAccess form{&window};
  QLineEdit* text1 = nullptr;
  QLabel* label1 = nullptr;
  QRadioButton* options[3] = {};
  QCheckBox* check1 = nullptr;
  QComboBox* combo1 = nullptr;
  QListWidget* list1 = nullptr;
  QTabWidget* tabs = nullptr;
  QScrollBar* scroll = nullptr;
  QTimer* timer = nullptr;
  QMenu* menu = nullptr;
  QAction* save = nullptr;
};

TEST_F(GuiPlatformFormAccess, FindsControlsByObjectNameAndArrayIndex) {
  EXPECT_EQ(form.Name(), "Bygg_kon");
  EXPECT_EQ(form.FindControl("Text1"), text1);
  EXPECT_EQ(form.FindControl({"Option1", 2}), options[2]);
  // Menu entries are actions rather than widgets, yet they are found through the same call and
  // follow the same name and index rule.
  EXPECT_EQ(form.FindControl({"MNUFile_recent", 2})->property("Index").toInt(), 2);
  EXPECT_EQ(form.FindControl("Option1"), nullptr) << "an array element is found only with its index";
  EXPECT_EQ(form.Indices("Option1"), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(form.Kind({"Option1", 1}), "OptionButton");
  EXPECT_EQ(form.Kind(""), "Form");

  // From here on the test goes through the text properties, where one call has to reach a
  // different Qt property depending on the class: a line edit's text, a button's text, a group box
  // title, a menu title or a tab label.
  form.SetText("Text1", "12,5");
  EXPECT_EQ(text1->text(), "12,5");
  EXPECT_EQ(form.Caption({"Option1", 1}), "Alt 1");
  EXPECT_EQ(form.Caption("Frame1"), "Ram");
  EXPECT_EQ(form.Caption({"MNUFile_recent", 2}), "Senaste 2");
  EXPECT_EQ(form.Caption("MNUFile"), "Arkiv");
  // The caption of a tab control is the label of its current page, so it changes with the
  // selection: "Flik 1" here, "Flik 2" once page 1 is chosen.
  EXPECT_EQ(form.Caption("SSTab1"), "Flik 1");
  form.SetCaption("", "Byggnadsdata");
  EXPECT_EQ(window.windowTitle(), "Byggnadsdata");

  // The tag is kept as a dynamic property on the widget itself, so code that reads "Tag" directly
  // sees the same value as code that goes through the form.
  form.SetTag("Label1", "1742");
  EXPECT_EQ(label1->property("Tag").toString(), "1742");
  EXPECT_EQ(form.Tag("Label1"), "1742");
  form.SetToolTipText("Label1", "Hjälp");
  EXPECT_EQ(label1->toolTip(), "Hjälp");

  const std::vector<ControlInfo> controls = form.Controls();
  ASSERT_FALSE(controls.empty());
  // An array element is listed under the shared name with its own index, so both have to match to
  // pick out one button.
  const auto option2 = std::find_if(controls.begin(), controls.end(),
                                    [](const ControlInfo& c) { return c.name == "Option1" && c.index == 2; });
  ASSERT_NE(option2, controls.end());
  EXPECT_EQ(option2->kind, "OptionButton");
  // The central widget and the tab pages were given no object name, so the listing has to leave
  // such objects out.
  for (const ControlInfo& c : controls) EXPECT_FALSE(c.name.empty());
}

TEST_F(GuiPlatformFormAccess, ErrorsAreTheToolkitOnes) {
  // Four kinds of refusal are told apart. 730: no control has the name. 340: the array exists but
  // holds indices 0 to 2, not 7. 438: the control exists but lacks the property, as a text box has
  // no caption. 380: the value does not fit, as 500 is above the maximum of 100, 5 is no check
  // state, and an empty combo box has no item 0.
  EXPECT_EQ(ErrorNumberOf([&] { form.Text("NoSuchBox"); }), 730);
  EXPECT_EQ(ErrorNumberOf([&] { form.Caption({"Option1", 7}); }), 340);
  EXPECT_EQ(ErrorNumberOf([&] { form.Caption("Text1"); }), 438);
  EXPECT_EQ(ErrorNumberOf([&] { form.Value("Label1"); }), 438);
  EXPECT_EQ(ErrorNumberOf([&] { form.SetValue("HScroll1", 500); }), 380);
  EXPECT_EQ(ErrorNumberOf([&] { form.SetValue("Check1", 5); }), 380);
  EXPECT_EQ(ErrorNumberOf([&] { form.SetListIndex("Combo1", 0); }), 380);
  // QScrollBar on its own would clamp 500 to 100. A value still at 0 shows that the range is
  // tested before the widget is touched.
  EXPECT_EQ(scroll->value(), 0) << "a refused value changes nothing";
}

TEST_F(GuiPlatformFormAccess, ValuesOfChecksOptionsScrollBarsTabsAndMenus) {
  // Check boxes use 0, 1 and 2, with 2 for the partially checked state, while option buttons and
  // menu items use -1 for on and 0 for off.
  form.SetValue("Check1", 1);
  EXPECT_TRUE(check1->isChecked());
  form.SetValue("Check1", 2);
  EXPECT_EQ(check1->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(form.Value("Check1"), 2);

  form.SetValue({"Option1", 1}, -1);
  EXPECT_EQ(form.Value({"Option1", 1}), -1);
  // Turning on element 2 turns off element 1 through Qt's exclusive grouping; nothing sets element
  // 1 directly.
  form.SetValue({"Option1", 2}, -1);
  EXPECT_EQ(form.Value({"Option1", 1}), 0);
  // Qt ignores a request to uncheck the chosen button of an exclusive group, so the access layer
  // has to lift the exclusivity for the change. The check of autoExclusive() makes sure it is put
  // back; otherwise several buttons could be on at once afterwards.
  form.SetValue({"Option1", 2}, 0);
  EXPECT_FALSE(options[2]->isChecked()) << "the program may turn the chosen option off";
  EXPECT_TRUE(options[2]->autoExclusive());

  form.SetValue("HScroll1", 42);
  EXPECT_EQ(scroll->value(), 42);
  form.SetValue("SSTab1", 1);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(form.Caption("SSTab1"), "Flik 2");
  // The fixture never makes this action checkable, so setting the value has to be enough for it to
  // show as checked.
  form.SetValue("MNUFile_save", -1);
  EXPECT_TRUE(save->isChecked());
}

TEST_F(GuiPlatformFormAccess, VisibleAndEnabledAreTheControlsOwnSettings) {
  // QWidget::isVisible() is false for a child of a hidden window, and isEnabled() is false inside
  // a disabled one. The form's answers must come from the control's own setting instead, or a
  // program would read back something it never set.
  EXPECT_TRUE(form.Visible("Text1")) << "the window is hidden, the box itself is not";
  EXPECT_FALSE(form.Visible(""));
  window.setEnabled(false);
  EXPECT_TRUE(form.Enabled("Text1"));
  window.setEnabled(true);
  form.SetEnabled("Text1", false);
  EXPECT_FALSE(text1->isEnabled());
  EXPECT_FALSE(form.Enabled("Text1"));

  // A menu is shown and hidden through its menuAction(), the entry in the menu bar. Calling
  // setVisible on the QMenu would concern the popup instead, which is why both are checked.
  form.SetVisible("MNUFile", false);
  EXPECT_FALSE(menu->menuAction()->isVisible());
  EXPECT_FALSE(menu->isVisible()) << "hiding a menu must not pop it up";
  EXPECT_FALSE(form.Visible("MNUFile"));
  form.SetEnabled("MNUFile", false);
  EXPECT_FALSE(menu->menuAction()->isEnabled());
  form.SetVisible("MNUFile_save", false);
  EXPECT_FALSE(save->isVisible());

  // For a timer, enabled means running, so the property maps to starting and stopping it. It has
  // no visibility at all, and asking for it gives 438 like other missing properties.
  form.SetEnabled("Timer1", true);
  EXPECT_TRUE(timer->isActive());
  form.SetEnabled("Timer1", false);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(ErrorNumberOf([&] { form.Visible("Timer1"); }), 438);
}

TEST_F(GuiPlatformFormAccess, BackColorUsesTheWindowsColourValue) {
  // Red is in the lowest byte of the Windows value, so 0x0000FF is pure red, QColor(255, 0, 0),
  // and not blue as in Qt's own RGB order.
  form.SetBackColor("Text1", 0x0000FF);
  EXPECT_EQ(text1->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(form.BackColor("Text1"), 0x0000FF);
  // With the high bit set the number is no plain RGB value: read as one, its low bytes would give
  // QColor(5, 0, 0). The box must go back to the Base colour of the application palette instead.
  // The cast is needed because the literal does not fit a signed 32-bit integer.
  form.SetBackColor("Text1", static_cast<std::int32_t>(0x80000005u));
  EXPECT_EQ(text1->palette().color(QPalette::Base), QApplication::palette(text1).color(QPalette::Base));
}

TEST_F(GuiPlatformFormAccess, ListEditsFireNothingWhileChoosingFiresTheHandler) {
  int changes = 0;
  QObject::connect(combo1, &QComboBox::currentIndexChanged, [&] { ++changes; });
  // Qt selects the first item by itself when one is added to an empty, non-editable combo box, and
  // signals it. AddItem has to suppress both, hence the index of -1 and the count of 0 below.
  form.AddItem("Combo1", "Stockholm");
  form.AddItem("Combo1", "Kiruna");
  // Inserting at 1 puts this item between the two others: Stockholm, Göteborg, Kiruna. The indices
  // used below follow that order.
  form.AddItem("Combo1", "Göteborg", 1);
  EXPECT_EQ(form.ListCount("Combo1"), 3);
  EXPECT_EQ(form.ListIndex("Combo1"), -1) << "adding items selects nothing";
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(form.List("Combo1", 1), "Göteborg");
  // Reading past the end gives an empty text, whereas choosing an index that does not exist raises
  // error 380.
  EXPECT_EQ(form.List("Combo1", 9), "");
  form.SetItemData("Combo1", 2, 77);
  EXPECT_EQ(form.ItemData("Combo1", 2), 77);

  form.SetListIndex("Combo1", 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form.Text("Combo1"), "Kiruna");
  // For this box, setting the text means selecting the item that matches it, so "Stockholm" moves
  // the index from 2 to 0.
  form.SetText("Combo1", "Stockholm");
  EXPECT_EQ(form.ListIndex("Combo1"), 0);
  EXPECT_EQ(ErrorNumberOf([&] { form.SetText("Combo1", "Lund"); }), 383) << "a drop-down list takes only its items";
  // The removed item is the selected one. The selection must end up empty instead of moving on to
  // a neighbouring item.
  form.RemoveItem("Combo1", 0);
  EXPECT_EQ(form.ListIndex("Combo1"), -1);
  form.Clear("Combo1");
  EXPECT_EQ(form.ListCount("Combo1"), 0);

  form.AddItem("List1", "a");
  form.AddItem("List1", "b");
  form.SetText("List1", "b");
  EXPECT_EQ(list1->currentRow(), 1);
  EXPECT_EQ(form.Text("List1"), "b");
  form.SetListIndex("List1", -1);
  EXPECT_EQ(form.Text("List1"), "");
}

TEST_F(GuiPlatformFormAccess, ProgrammaticTextChangeRunsTheChangeHandler) {
  int changes = 0;
  QObject::connect(text1, &QLineEdit::textChanged, [&] { ++changes; });
  // Unlike adding list items, setting the text of a box is meant to signal, and exactly once; a
  // second signal would run the program's handler twice for one change.
  form.SetText("Text1", "5");
  EXPECT_EQ(changes, 1);
}

TEST(GuiPlatformForms, RegistryFindsOpenWindowsByNameUntilTheyAreDestroyed) {
  QtFormsCollection forms;
  // Windows kept for the whole run (made by earlier tests) stay registered.
  const std::vector<std::string> before = forms.Names();
  auto grunden = std::make_unique<QWidget>();
  grunden->setObjectName("Grunden");
  auto* box = new QLineEdit(grunden.get());
  box->setObjectName("Text1");
  RegisterWindow(grunden.get());
  // The second registration of the same window must add nothing: the expected list below holds the
  // name once.
  RegisterWindow(grunden.get());

  // Lookup ignores case, while Name() returns the spelling the window was given.
  FormAccess* found = forms.Find("GRUNDEN");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Name(), "Grunden");
  found->SetText("Text1", "x");
  EXPECT_EQ(box->text(), "x");
  std::vector<std::string> expected = before;
  expected.push_back("Grunden");
  EXPECT_EQ(forms.Names(), expected);

  // Destroying the window is enough to take it out of the registry; no call to unregister it is
  // made. The list must then equal the one taken at the start.
  grunden.reset();
  EXPECT_EQ(forms.Find("Grunden"), nullptr);
  EXPECT_EQ(forms.Names(), before);
}

TEST(GuiPlatformForms, ShownWindowsRegisterThemselvesButMenusAndQtDialogsDoNot) {
  // Must come before the show() calls below, since showing is what triggers the registration.
  WindowRegistry::Instance().InstallAutoRegistration();
  QWidget res;
  res.setObjectName("Res");
  QWidget unnamed;
  QMenu popup;
  popup.setObjectName("MNUPopup");
  QWidget host;
  host.setObjectName("HostWindow");
  auto* inner = new QWidget(&host);
  inner->setObjectName("Infobox");
  // This widget is a child, not a window of its own. The "Form" property is what makes it count as
  // a form, both for the registry and as a border at which the outer form's control search stops.
  inner->setProperty("Form", true);
  auto* innerBox = new QLineEdit(inner);
  innerBox->setObjectName("Inner1");

  res.show();
  unnamed.show();
  popup.show();
  host.show();
  QApplication::processEvents();

  const QList<QWidget*> windows = WindowRegistry::Instance().Windows();
  EXPECT_TRUE(windows.contains(&res));
  EXPECT_TRUE(windows.contains(inner));
  EXPECT_FALSE(windows.contains(&unnamed));
  EXPECT_FALSE(windows.contains(&popup));
  // The inner form's controls belong to it, not to the window around it.
  QtFormAccess outer(&host);
  EXPECT_FALSE(outer.HasControl("Inner1"));
  EXPECT_TRUE(QtFormAccess(inner).HasControl("Inner1"));
  popup.hide();
}

TEST(GuiPlatformControlKind, OneMapFromQtClassesToKinds) {
  QWidget parent;
  struct Case {
    QObject* object;
    const char* kind;
  };
  // Without its own Q_OBJECT macro this class reports the meta-object of QLineEdit, and it must
  // still be recognised as a text box. It inherits no constructor taking a parent, so it is
  // created without one.
  class MyLineEdit : public QLineEdit {};
  auto* claimed = new QWidget(&parent);
  // A plain QWidget says nothing about its role, so the "Kind" property has to decide.
  claimed->setProperty("Kind", "Line");
  const Case cases[] = {
      {new QLabel(&parent), "Label"},
      {new QPushButton(&parent), "CommandButton"},
      {new QCheckBox(&parent), "CheckBox"},
      {new QRadioButton(&parent), "OptionButton"},
      {new QGroupBox(&parent), "Frame"},
      {new QLineEdit(&parent), "TextBox"},
      {new MyLineEdit, "TextBox"},
      {new QTextEdit(&parent), "TextBox"},
      {new QPlainTextEdit(&parent), "TextBox"},
      {new QComboBox(&parent), "ComboBox"},
      {new QListWidget(&parent), "ListBox"},
      {new QTabWidget(&parent), "SSTab"},
      {new QMenu(&parent), "Menu"},
      {new QAction(&parent), "Menu"},
      {new PictureBox(&parent), "PictureBox"},
      {new CanvasWidget(&parent), "PictureBox"},
      {new QScrollBar(Qt::Horizontal, &parent), "HScrollBar"},
      {new QScrollBar(Qt::Vertical, &parent), "VScrollBar"},
      {new QTimer(&parent), "Timer"},
      {claimed, "Line"},
  };
  for (const Case& c : cases) EXPECT_EQ(ControlKind(c.object).toStdString(), c.kind) << c.object->metaObject()->className();
  // Entry 6 is the MyLineEdit, which has no parent to delete it; the others go with the parent
  // widget. Adding a row above it means changing this index.
  delete cases[6].object;
}

// The program's own control properties read as QObject::property reads them, given or not, on
// every class its controls are made of: none of these classes declares one of the names.
TEST(GuiPlatformControlKind, DesignPropertiesReadAsPropertyReadsThem) {
  QWidget parent;
  using Make = QObject* (*)(QWidget*);
  const Make makes[] = {
      [](QWidget* p) -> QObject* { return new QLabel(p); },       [](QWidget* p) -> QObject* { return new QPushButton(p); },
      [](QWidget* p) -> QObject* { return new QCheckBox(p); },    [](QWidget* p) -> QObject* { return new QRadioButton(p); },
      [](QWidget* p) -> QObject* { return new QGroupBox(p); },    [](QWidget* p) -> QObject* { return new QLineEdit(p); },
      [](QWidget* p) -> QObject* { return new QTextEdit(p); },    [](QWidget* p) -> QObject* { return new QPlainTextEdit(p); },
      [](QWidget* p) -> QObject* { return new QComboBox(p); },    [](QWidget* p) -> QObject* { return new QListWidget(p); },
      [](QWidget* p) -> QObject* { return new QTabWidget(p); },   [](QWidget* p) -> QObject* { return new QMenu(p); },
      [](QWidget* p) -> QObject* { return new QAction(p); },      [](QWidget* p) -> QObject* { return new PictureBox(p); },
      [](QWidget* p) -> QObject* { return new CanvasWidget(p); }, [](QWidget* p) -> QObject* { return new QScrollBar(p); },
      [](QWidget* p) -> QObject* { return new QTimer(p); },       [](QWidget* p) -> QObject* { return new QFrame(p); },
      [](QWidget* p) -> QObject* { return new QDialog(p); },      [](QWidget* p) -> QObject* { return new QMainWindow(p); },
      [](QWidget* p) -> QObject* { return new QMenuBar(p); },
  };
  // Three objects of each class cover nothing set, everything set, and an index of 0 alone. Three
  // names on three objects make 9 comparisons per class, 189 for the 21 classes.
  for (const Make make : makes) {
    QObject* plain = make(&parent);
    QObject* given = make(&parent);
    given->setProperty("Kind", "Line");
    given->setProperty("Index", 3);
    given->setProperty("Form", true);
    QObject* some = make(&parent);
    some->setProperty("Index", 0);
    for (QObject* o : {plain, given, some})
      for (const char* name : {"Kind", "Index", "Form"})
        EXPECT_EQ(DesignProperty(o, name), o->property(name)) << o->metaObject()->className() << " " << name;
    EXPECT_EQ(DesignProperty(given, "Index").toInt(), 3);
    EXPECT_EQ(DesignProperty(some, "Index").toInt(), 0);
    // toInt() on an unset property also yields 0, so validity is the only thing that separates a
    // control outside any array from element 0.
    EXPECT_FALSE(DesignProperty(plain, "Index").isValid());
    EXPECT_FALSE(DesignProperty(some, "Form").isValid());
  }
}

// Translation replaces a caption only where "Tag" is set, and form access takes a control with
// "Index" for an element of an array; a button that became the dialog's default would take Enter
// from the text boxes.
TEST(GuiPlatformControlKind, ControlsMadeInCodeCarryOnlyWhatTheyAreGiven) {
  QDialog dialog;
  QPushButton* plain = MakeButton(&dialog, "plain", "Gå");
  EXPECT_EQ(plain->objectName(), "plain");
  EXPECT_EQ(plain->text(), QString::fromUtf8("Gå"));
  // Qt turns autoDefault on for push buttons inside a dialog, so the helper has to switch it off
  // explicitly.
  EXPECT_FALSE(plain->autoDefault());
  EXPECT_FALSE(plain->property("Index").isValid());
  EXPECT_FALSE(plain->property("Tag").isValid());

  // The last two arguments are the index and the tag. Index 0 must be stored as a real index, not
  // taken for "none given".
  QPushButton* element = MakeButton(&dialog, "element", "", 0, 286);
  EXPECT_EQ(element->property("Index").toInt(), 0);
  EXPECT_EQ(element->property("Tag").toString(), "286");

  QLabel* label = MakeLabel(&dialog, "label", "Text", 3008);
  EXPECT_EQ(label->property("Tag").toString(), "3008");
  EXPECT_FALSE(label->property("Index").isValid());

  // The helper also names objects that are not widgets and returns the pointer with its own type.
  auto* timer = NamedControl(new QTimer(&dialog), "Timer1", 2);
  EXPECT_EQ(timer->objectName(), "Timer1");
  EXPECT_EQ(timer->property("Index").toInt(), 2);

  QFrame* panel = MakeRaisedPanel(&dialog, "panel");
  // A bare QFrame would not identify itself as a picture box, so the helper has to mark the panel
  // as one.
  EXPECT_EQ(ControlKind(panel), "PictureBox");
  EXPECT_EQ(panel->frameShape(), QFrame::Panel);
  EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
  EXPECT_TRUE(panel->autoFillBackground());
}

}  // namespace
}  // namespace qn7::gui
