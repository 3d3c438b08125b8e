/*
 * Builds the window for the design heating power: indoor temperature and UA value on top, three
 * scrolling frames for building, ventilation air and total, and the buttons below. The controls
 * are found by name and index, and the calculation is in the shared object from DimEffekt(), which
 * the handlers call with form_ as access to the controls. Typed texts and clicks pass through
 * Guarded; the OK button checks the ranges of the boxes first. The constructor locks the main
 * window and closeEvent unlocks it, so the window has to leave by way of close().
 */
#include "gui/dialogs/supply/power_dim_window.h"
#include "gui/platform/screen_fit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/menu_commands.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/supply/power_dim_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace power_dim_window {

constexpr int kNotAvailableText = 9780;
constexpr int kPerAreaUnitColumn = 3;

QString U(const char* s) { return QString::fromUtf8(s); }

// Places controls in a frame whose columns have fixed roles: 0 caption or choice, 1 day, 2 night,
// 3 unit, 4 help button. It holds bare pointers and owns nothing; the controls belong to owner,
// which must be the widget the grid lies on.
struct Grid {
  QWidget* owner;
  QGridLayout* grid;
  QLabel* Label(const char* name, int index, int row, int column, const char* caption = "0") {
    auto* l = NamedControl(new QLabel(U(caption), owner), name, index);
    // Columns 1 and 2 get the look of a value: centred, wide enough for "-0000,00", and with a
    // filled background, without which a colour set later would not show. Headings in these
    // columns switch the filling off again. In the two top frames the unit stands in column 2 and
    // so takes this look too.
    if (column == 1 || column == 2) {
      l->setAlignment(Qt::AlignCenter);
      l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-0000,00")));
      l->setAutoFillBackground(true);
    }
    grid->addWidget(l, row, column);
    return l;
  }
  QLineEdit* Box(const char* name, int index, int row, int column) {
    auto* b = NamedControl(new QLineEdit(QStringLiteral("0"), owner), name, index);
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("-0000,000")));
    grid->addWidget(b, row, column);
    return b;
  }
  void Caption(QWidget* w, int row) { grid->addWidget(w, row, 0); }
  QLabel* Text(const char* name, int index, int row, const char* caption, int number) {
    auto* l = MakeLabel(owner, name, caption, number);
    // A negative index leaves the label with its plain name; 0 is a real index and is kept.
    if (index >= 0) NameControl(l, name, index, number);
    grid->addWidget(l, row, 0);
    return l;
  }
  QPushButton* Help(int index, int row) {
    auto* b = MakeButton(owner, "hlp", "?", index);
    // Limits the button to the width of four question marks, so that the help column stays narrow.
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("?")) * 4);
    grid->addWidget(b, row, 4);
    return b;
  }
  QLabel* Unit(const char* name, int index, int row, const char* caption) {
    return Label(name, index, row, kPerAreaUnitColumn, caption);
  }
};

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int number) {
  auto* box = NamedControl(new QGroupBox(U(caption), parent), name, -1, number);
  return box;
}

}  // namespace power_dim_window

// Holds the action behind the button for the design outdoor temperature. The returned reference is
// there to be assigned to; until that happens the function is empty, and a window built meanwhile
// has the button disabled.
std::function<void()>& DesignOutdoorTempOpener() {
  static std::function<void()> opener;
  return opener;
}

// The order matters: all controls are made before form_ and the connections look them up, the
// connections stand before Form_Load fills the form, and the scroll area is sized last, from the
// translated texts.
PowerDimWindow::PowerDimWindow(QWidget* parent) : QDialog(parent) {
  using namespace power_dim_window;
  setObjectName(kPowerDimFormName);
  setWindowTitle(U("Beräkning av dimensionerande effekt"));
  SetTextNumber(this, 9139);
  // Removes the minimise and maximise buttons. Changing the flags hides a visible window, so this
  // is done before it is shown.
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* outer = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* inFr = Frame(this, "InTemp_fr", "Innetemperatur", 567);
  auto* inRow = new QGridLayout(inFr);
  Grid in{inFr, inRow};
  in.Caption(NamedControl(new QCheckBox(U("enligt QN7"), inFr), "I_Temp_Qn", -1, 3405), 0);
  in.Box("I_Temp", -1, 0, 1);
  in.Label("temp", 4, 0, 2, "[°C]");
  in.Help(1, 0);
  auto* uaFr = Frame(this, "UA_frame", "UA värdet", 564);
  auto* uaRow = new QGridLayout(uaFr);
  Grid ua{uaFr, uaRow};
  ua.Caption(NamedControl(new QCheckBox(U("enligt QN7"), uaFr), "UA_Qn", -1, 3405), 0);
  ua.Box("UA", -1, 0, 1);
  ua.Label("UA_ls", -1, 0, 2, "[kW/°C]");
  ua.Help(2, 0);
  top->addWidget(inFr);
  top->addWidget(uaFr);
  outer->addLayout(top);

  // The three frames are taller than many screens: they scroll inside the window, which stays on
  // the screen whole, rather than squeezing their rows over each other or cutting off the buttons.
  auto* body = new QWidget(this);
  auto* frames = new QVBoxLayout(body);
  frames->setContentsMargins(0, 0, 0, 0);
  // The frame begins as a child of the window and moves to body when it is added to the frames
  // layout; its own controls follow, as they are children of the frame.
  auto* dutFr = Frame(this, "DUT_fr", "Uppvärmning av byggnaden", 577);
  Grid d{dutFr, new QGridLayout(dutFr)};
  // The headings share their names across the frames, with index 0 here, 1 in the ventilation
  // frame and 2 in the total. TypedBoxesInRange relies on these numbers.
  d.Label("Dag_l", 0, 0, 1, "Dag")->setAutoFillBackground(false);
  d.Label("Natt_l", 0, 0, 2, "Natt")->setAutoFillBackground(false);
  // Radio buttons with the same parent exclude each other, so the three "DUT" choices form one
  // group and the two "EUT" choices in the next frame another. Choice 1 owns boxes 0 and 1, choice
  // 2 owns boxes 2 and 3, and choice 0 has none.
  d.Caption(NamedControl(new QRadioButton(U("Egen vald dimensionerande utetemperatur "), dutFr), "DUT", 1, 3564), 1);
  d.Box("TempDUT_Eg", 0, 1, 1);
  d.Box("TempDUT_Eg", 1, 1, 2);
  d.Unit("temp", 1, 1, "[°C]");
  d.Help(0, 1);
  d.Caption(NamedControl(new QRadioButton(U("Ange lägsta 1 timmes temperatur för byggnad"), dutFr), "DUT", 2, 3566), 2);
  d.Box("TempDUT_Eg", 2, 2, 1);
  d.Box("TempDUT_Eg", 3, 2, 2);
  d.Unit("temp", 0, 2, "[°C]");
  d.Help(4, 2);
  d.Caption(NamedControl(new QRadioButton(U("Enligt QN7"), dutFr), "DUT", 0, 3405), 3);
  d.Help(3, 3);
  d.Text("Dscribe", 0, 4, "Temp för UA-beräkning blir ", 3567);
  d.Label("TempDUT_Qn", 0, 4, 1);
  d.Label("TempDUT_Qn", 1, 4, 2);
  d.Unit("temp", 6, 4, "[°C]");
  // Row 5 is built but hidden; its labels can still be found and written by name.
  d.Text("Dscribe", 1, 5, "Temp för läckage-beräkning blir ", 3568)->hide();
  d.Label("TempDUT_Qn", 2, 5, 1)->hide();
  d.Label("TempDUT_Qn", 3, 5, 2)->hide();
  d.Unit("temp", 5, 5, "[°C]")->hide();
  auto* dutCommand = MakeButton(dutFr, "DUT_Command", "Dimensionerande utetemperatur", -1, 9137);
  d.grid->addWidget(dutCommand, 6, 0);
  d.Text("Label2", 3, 7, "Utetemperaturberoende effekt  (transmission + läckage)", 3569);
  d.Label("DUT_Eff", 2, 7, 1);
  d.Label("DUT_Eff", 3, 7, 2);
  d.Unit("EffL", 9, 7, "[W/m²]");
  d.Text("Label2", 4, 8, "Utetemperaturoberoende effekt för uppvärmning (transmission )", 3570);
  // One row for a heat gain: a check box, a day and a night value, a unit and perhaps a help
  // button. The field unit is the index of an "EffL" label, and a negative help means no help
  // button.
  struct FreeRow {
    int box;
    const char* label;
    const char* caption;
    int number;
    int unit;
    int help;
  };
  // Gives check box "FreeEff_EGS" 0, values "FreeEff_QnB" 0 and 1, unit label 7 and help button 5.
  const FreeRow slab{0, "FreeEff_QnB", "Värmeeffekttillskott från bottenplattan", 3571, 7, 5};
  auto freeRow = [&](const FreeRow& r, int row) {
    d.Caption(NamedControl(new QCheckBox(U(r.caption), dutFr), "FreeEff_EGS", r.box, r.number), row);
    d.Label(r.label, 0, row, 1);
    d.Label(r.label, 1, row, 2);
    d.Unit("EffL", r.unit, row, "[W/m²]");
    if (r.help >= 0) d.Help(r.help, row);
  };
  freeRow(slab, 9);
  d.Text("Label2", 5, 10, "Uppvärmningseffekt beroende av ventilationssystemets utformning.", 3572);
  freeRow({1, "FreeEff_QnL", "Värmeeffekttillskott av ventilation", 3573, 0, -1}, 11);
  d.Text("Label2", 6, 12, "Uppvärmning av byggnaden pga inre aktiviteter och sol via fönster.", 3574);
  freeRow({2, "FreeEff_QnI", "Värmeeffekttillskott från solen", 3575, 5, -1}, 13);
  freeRow({3, "FreeEff_QnU", "Värmeeffekttillskott från internvärmedata", 3576, 6, -1}, 14);
  auto* line = new QFrame(dutFr);
  line->setFrameShape(QFrame::HLine);
  d.grid->addWidget(line, 15, 1, 1, 2);
  d.Text("Label1", -1, 16, "Värmeeffekttillskott som skall medräknas", 3577)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  d.Label("FreeEff_Qn", 0, 16, 1);
  d.Label("FreeEff_Qn", 1, 16, 2);
  d.Unit("EffL", 8, 16, "[W/m²]");
  d.Help(6, 16);
  d.Caption(NamedControl(new QCheckBox(U("Eget valt värmeeffekttillskott som skall medräknas"), dutFr), "FreeEff", -1, 3578), 17);
  // These two boxes are for the user's own heat gain, day and night, in contrast to the labels of
  // the same columns in the row above, which the user cannot edit.
  d.Box("FreeEff_Eg", 0, 17, 1);
  d.Box("FreeEff_Eg", 1, 17, 2);
  d.Unit("EffL", 1, 17, "[W/m²]");
  d.Text("Label2", 0, 18, "Summa dimensionerande effekt för uppvärmning (transmission + läckage)", 3579);
  d.Label("DUT_Eff", 0, 18, 1);
  d.Label("DUT_Eff", 1, 18, 2);
  d.Unit("EffL", 2, 18, "[W/m²]");
  d.Help(7, 18);
  d.grid->setColumnStretch(0, 1);
  frames->addWidget(dutFr);

  auto* eutFr = Frame(this, "EUT_fr", "Uppvärmning av ventilationsluften med värmebatteri", 3580);
  Grid v{eutFr, new QGridLayout(eutFr)};
  v.Label("Dag_l", 1, 0, 1, "Dag")->setAutoFillBackground(false);
  v.Label("Natt_l", 1, 0, 2, "Natt")->setAutoFillBackground(false);
  v.Caption(NamedControl(new QRadioButton(U("Dimensionerande utetemperatur enligt QN7 (Odämpad)"), eutFr), "EUT", 0, 574), 1);
  v.Label("TempEUT_Qn", 0, 1, 1);
  v.Label("TempEUT_Qn", 1, 1, 2);
  v.Unit("temp", 2, 1, "[°C]");
  v.Help(8, 1);
  v.Caption(NamedControl(new QRadioButton(U("Egen vald dimensionerande utetemperatur "), eutFr), "EUT", 1, 575), 2);
  v.Box("TempEUT_Eg", 0, 2, 1);
  v.Box("TempEUT_Eg", 1, 2, 2);
  v.Unit("temp", 3, 2, "[°C]");
  v.Help(9, 2);
  // Indices 4 and 5 continue the "FreeEff_EGS" boxes 0 to 3 of the building frame, so one loop
  // further down connects all six.
  v.Caption(NamedControl(new QCheckBox(U("Temperatur höjning av återvinnare"), eutFr), "FreeEff_EGS", 4, 3581), 3);
  // "EUT_Eff" labels come in pairs, even for day and odd for night: 2 and 3 heat recovery, 4 and 5
  // friction heat, 6 and 7 the temperature before the heating coil, 8 and 9 the air flow, 0 and 1
  // the resulting power.
  v.Label("EUT_Eff", 2, 3, 1);
  v.Label("EUT_Eff", 3, 3, 2);
  v.Unit("temp", 7, 3, "[°C]");
  v.Caption(NamedControl(new QCheckBox(U("Temperaturhöjning pga friktionsvärme"), eutFr), "FreeEff_EGS", 5, 3582), 4);
  v.Label("EUT_Eff", 4, 4, 1);
  v.Label("EUT_Eff", 5, 4, 2);
  v.Unit("temp", 8, 4, "[°C]");
  v.Text("Label7", -1, 5, "Temperatur före värmebatteri", 3583);
  v.Label("EUT_Eff", 6, 5, 1);
  v.Label("EUT_Eff", 7, 5, 2);
  v.Unit("temp", 9, 5, "[°C]");
  v.Text("Label6", -1, 6, "Luftflöde", 3584);
  v.Label("EUT_Eff", 8, 6, 1);
  v.Label("EUT_Eff", 9, 6, 2);
  v.Unit("EffL", 10, 6, "[l/s.m²]");
  v.Text("Label2", 1, 7, "Dimensionerad effekt för uppvärmning av ventilationsluften", 576);
  v.Label("EUT_Eff", 0, 7, 1);
  v.Label("EUT_Eff", 1, 7, 2);
  v.Unit("EffL", 3, 7, "[W/m²]");
  v.Help(10, 7);
  v.grid->setColumnStretch(0, 1);
  frames->addWidget(eutFr);

  auto* totFr = Frame(this, "Frame1", "Total uppvärmning", 569);
  Grid t{totFr, new QGridLayout(totFr)};
  t.Label("Dag_l", 2, 0, 1, "Dag")->setAutoFillBackground(false);
  t.Label("Natt_l", 2, 0, 2, "Natt")->setAutoFillBackground(false);
  t.Text("Label2", 2, 1, "Dimensionerad effekt (Byggnad + Ventilation)", 570);
  t.Label("EffTotal", 0, 1, 1);
  t.Label("EffTotal", 1, 1, 2);
  t.Unit("EffL", 4, 1, "[W/m²]");
  t.Help(11, 1);
  t.grid->setColumnStretch(0, 1);
  frames->addWidget(totFr);

  for (const char* name : {"Dag_l", "Natt_l"})
    for (int i = 0; i <= 2; ++i) {
      // form_ does not exist yet at this point, so a temporary access object does the search.
      QtFormAccess probe(this);
      if (auto* l = qobject_cast<QLabel*>(probe.FindControl(ControlId(name, i)))) {
        // The first letter tells the two names apart: "Dag_l" gets text 481 and "Natt_l" 480. The
        // numbers have to be set before TranslateForm runs.
        SetTextNumber(l, name[0] == 'D' ? 481 : 480);
        l->hide();
      }
    }

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  // Without a horizontal bar, content that is too wide could not be reached; the minimum width set
  // at the end of the constructor makes up for that.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(body);
  outer->addWidget(scroll, 1);

  auto* bottom = new QGridLayout;
  bottom->addWidget(NamedControl(new QCheckBox(U("Ange olika värden för dag och natt"), this), "DiffDay", -1, 2422), 0, 0);
  // Created and connected like the other choices, but hidden, so the logic finds it under its
  // name.
  auto* temptyp = NamedControl(new QCheckBox(U("Statisk utetemperatur"), this), "Temptyp", -1, 2424);
  temptyp->hide();
  bottom->addWidget(temptyp, 1, 0);
  bottom->addWidget(NamedControl(new QCheckBox(U("Data presenterat för hela byggnaden"), this), "Sort", -1, 2423), 2, 0);
  auto* ok = MakeButton(this, "ok", "Lås till ovanstående värden", -1, 586);
  auto* useSt = MakeButton(this, "Use_st", "Låt QN7 beräkna dim.värmeeffekt", -1, 563);
  auto* help12 = MakeButton(this, "hlp", "?", 12);
  auto* cancel = MakeButton(this, "cancel", "&Avbryt", -1, 287);
  bottom->addWidget(ok, 0, 1);
  bottom->addWidget(useSt, 1, 1);
  bottom->addWidget(help12, 0, 2, 2, 1);
  bottom->addWidget(cancel, 0, 3, 2, 1);
  bottom->setColumnStretch(0, 1);
  outer->addLayout(bottom);

  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);
  QtFormAccess& f = *form_;
  PowerDimDialog& dlg = DimEffekt();

  // Whether the button works is decided once, while the window is built. An opener assigned later
  // does not enable it in a window already open.
  dutCommand->setEnabled(static_cast<bool>(DesignOutdoorTempOpener()));
  if (!DesignOutdoorTempOpener()) dutCommand->setToolTip(QString::fromStdString(popt().Language().Strings(kNotAvailableText)));
  connect(dutCommand, &QPushButton::clicked, this, [] {
    // Tested again at the click, because calling an empty std::function throws.
    if (DesignOutdoorTempOpener()) DesignOutdoorTempOpener()();
  });

  // Only the user's typing reaches the logic: the program's own texts leave ActiveInput elsewhere.
  struct Typed {
    const char* name;
    int index;
    Integer code;
  };
  // A box in a numbered group has the group's first code plus its index: "TempDUT_Eg" 3 has
  // kPowerDimInputOwnDut + 3. The first codes must therefore lie far enough apart, four for this
  // group and two for each of the others.
  const Typed typed[] = {{"I_Temp", -1, kPowerDimInputIndoorTemp}, {"UA", -1, kPowerDimInputUA},
                         {"TempDUT_Eg", 0, kPowerDimInputOwnDut},  {"TempDUT_Eg", 1, kPowerDimInputOwnDut + 1},
                         {"TempDUT_Eg", 2, kPowerDimInputOwnDut + 2}, {"TempDUT_Eg", 3, kPowerDimInputOwnDut + 3},
                         {"TempEUT_Eg", 0, kPowerDimInputOwnEut},  {"TempEUT_Eg", 1, kPowerDimInputOwnEut + 1},
                         {"FreeEff_Eg", 0, kPowerDimInputOwnFree}, {"FreeEff_Eg", 1, kPowerDimInputOwnFree + 1}};
  for (const Typed& t : typed) {
    auto* box = qobject_cast<QLineEdit*>(f.FindControl(ControlId(t.name, t.index)));
    // Name, index and code are copied for the handler, as the table is gone once the constructor
    // returns.
    const std::string name = t.name;
    const int index = t.index;
    const Integer code = t.code;
    connect(box, &QLineEdit::textEdited, this, [this, name, index, code] {
      Guarded([&] {
        // The code has to be set before Text_Change runs, so that the logic sees which box the
        // user is typing in.
        DimEffekt().ActiveInput = code;
        DimEffekt().Text_Change(*form_, name, index);
      });
    });
    // Sent on Enter or when the box loses the focus; 0 then means that no box is being typed in.
    connect(box, &QLineEdit::editingFinished, this, [] { DimEffekt().ActiveInput = 0; });
  }
  // Connects a button, check box or radio button found by name. f is used only during this set-up;
  // the stored handler keeps work by value and goes through form_ at the click. Since clicked is
  // not sent on setChecked, the logic can set choices without calling itself.
  auto onClick = [this, &f](const char* name, int index, std::function<void(PowerDimDialog&, QtFormAccess&)> work) {
    auto* button = qobject_cast<QAbstractButton*>(f.FindControl(ControlId(name, index)));
    connect(button, &QAbstractButton::clicked, this, [this, work] { Guarded([&] { work(DimEffekt(), *form_); }); });
  };
  onClick("DiffDay", -1, [](PowerDimDialog& w, QtFormAccess& a) { w.DiffDay_Click(a); });
  onClick("Sort", -1, [](PowerDimDialog& w, QtFormAccess& a) { w.Sort_Click(a); });
  onClick("I_Temp_Qn", -1, [](PowerDimDialog& w, QtFormAccess& a) { w.I_Temp_Qn_Click(a); });
  for (int i = 0; i <= 2; ++i)
    onClick("DUT", i, [i](PowerDimDialog& w, QtFormAccess& a) { w.DUT_Click(a, i); });
  auto choice = [](PowerDimDialog& w, QtFormAccess& a) { w.Choice_Click(a); };
  onClick("UA_Qn", -1, choice);
  onClick("FreeEff", -1, choice);
  onClick("Temptyp", -1, choice);
  for (int i = 0; i <= 1; ++i) onClick("EUT", i, choice);
  for (int i = 0; i <= 5; ++i) onClick("FreeEff_EGS", i, choice);
  // Each of the help buttons 0 to 12 was made once above, and its index is also the number handed
  // to HelpText. The information box takes the window's title as it reads at the click.
  for (int i = 0; i <= 12; ++i)
    onClick("hlp", i, [this, i](PowerDimDialog& w, QtFormAccess&) { ShowInfobox(w.HelpText(i), windowTitle().toStdString()); });
  // Values out of range stop the work before the logic sees the click. close starts as false, so
  // the window stays open both when ok_Click refuses and when it throws.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (!TypedBoxesInRange()) return;
    bool close = false;
    Guarded([&] { close = DimEffekt().ok_Click(*form_); });
    if (close) this->close();
  });
  // Closes in either case: Guarded reports an error and returns normally, so the line after it
  // still runs.
  connect(useSt, &QPushButton::clicked, this, [this] {
    Guarded([&] { DimEffekt().Use_st_Click(); });
    this->close();
  });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);

  for (const char* name : {"TempDUT_Qn", "DUT_Eff", "FreeEff_Qn", "TempEUT_Qn", "EffTotal"})
    for (const int i : f.Indices(name)) f.SetBackColor(ControlId(name, i), kPowerDimCountedColour);
  // Colours the resulting power and the temperature before the heating coil like the other counted
  // values. Labels 2 to 5, the two temperature rises, keep their plain background, and the air
  // flow gets grey.
  for (const int i : {0, 1, 6, 7}) f.SetBackColor(ControlId("EUT_Eff", i), kPowerDimCountedColour);
  for (const int i : {8, 9}) f.SetBackColor(ControlId("EUT_Eff", i), kPowerDimGreyColour);

  // Its counterpart is in closeEvent. The lock comes before the try block, so it also holds when
  // loading fails.
  LockMainWindow();
  try {
    // Translation goes first, then the logic loads the form, and the two captions set below have
    // the last word. An error in any of them is reported, and the window is still sized and usable
    // for closing.
    TranslateForm(this);
    dlg.Form_Load(f);
    // The sum row's caption comes from the language (585).
    if (auto* sum = qobject_cast<QLabel*>(f.FindControl(ControlId("Label2", 0))))
      sum->setText(QString::fromStdString(popt().Language().Strings(585)));
    if (auto* c = qobject_cast<QPushButton*>(f.FindControl("cancel")))
      c->setText(QString::fromStdString(popt().Language().Strings(287)));
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }

  // In the language shown: the frames whole where the screen has the room (beside the rows above and below them and the
  // window's frame and title), else as much of them as it holds.
  const QSize whole = body->sizeHint();
  // Makes room for the vertical bar beside the frames, so that it does not cover their right edge.
  scroll->setMinimumWidth(whole.width() + scroll->verticalScrollBar()->sizeHint().width());
  // Stays the full height of the frames if no screen is known.
  int room = whole.height();
  if (const QScreen* screen = this->screen()) {
    const QMargins m = outer->contentsMargins();
    const QMargins frame = WindowFrame(this);
    // Everything on the screen's height that is not the scroll area. The spacing counts twice,
    // because the outer layout has three parts: top row, scroll area and bottom row.
    const int around = top->sizeHint().height() + bottom->sizeHint().height() + 2 * outer->spacing() + m.top() +
                       m.bottom() + frame.top() + frame.bottom();
    // With frames 900 high, 768 available and 250 around them, room becomes 518. On a very low
    // screen it does not fall below six text lines, and it does not exceed the frames' own height.
    room = std::min(room, std::max(screen->availableGeometry().height() - around, 6 * fontMetrics().height()));
  }
  scroll->setMinimumHeight(room);
}

PowerDimWindow::~PowerDimWindow() { WindowRegistry::Instance().Unregister(this); }

// Collects the number boxes the user can reach, each with its permitted range and a readable name,
// and lets BoxesInRange judge them. The names are built from captions on the form, so they follow
// the language shown.
bool PowerDimWindow::TypedBoxesInRange() {
  QtFormAccess& f = *form_;
  // Each box named by the choice or frame of its row and, in a two-column row, by its day part.
  struct Typed {
    const char* name;
    int index;
    RangedField field;
    const char* row;
    int rowIndex;
    int dayPart;  // 0 day, 1 night, -1 none
  };
  // A row index of -1 means that the caption belongs to a control without index. The first two
  // rows take their names from frame titles, the others from the text of a radio button or check
  // box.
  const Typed typed[] = {{"I_Temp", -1, RangedField::IndoorTemperature, "InTemp_fr", -1, -1},
                         {"UA", -1, RangedField::DesignConductance, "UA_frame", -1, -1},
                         {"TempDUT_Eg", 0, RangedField::OutdoorTemperature, "DUT", 1, 0},
                         {"TempDUT_Eg", 1, RangedField::OutdoorTemperature, "DUT", 1, 1},
                         {"TempDUT_Eg", 2, RangedField::OutdoorTemperature, "DUT", 2, 0},
                         {"TempDUT_Eg", 3, RangedField::OutdoorTemperature, "DUT", 2, 1},
                         {"TempEUT_Eg", 0, RangedField::OutdoorTemperature, "EUT", 1, 0},
                         {"TempEUT_Eg", 1, RangedField::OutdoorTemperature, "EUT", 1, 1},
                         {"FreeEff_Eg", 0, RangedField::DesignHeatGain, "FreeEff", -1, 0},
                         {"FreeEff_Eg", 1, RangedField::DesignHeatGain, "FreeEff", -1, 1}};
  // Button texts lose their shortcut mark "&" and outer spaces, and a group box gives its title.
  // Any other control, or none, yields an empty name.
  const auto caption = [&](const char* name, int index) -> QString {
    QObject* w = f.FindControl(ControlId(name, index));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove('&').trimmed();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().trimmed();
    return {};
  };
  std::vector<RangedBox> boxes;
  for (const Typed& t : typed) {
    auto* box = qobject_cast<QLineEdit*>(f.FindControl(ControlId(t.name, t.index)));
    // Only the boxes the user can reach: a hidden column is none of the OK's business.
    if (box == nullptr || !ReachableBox(box, this)) continue;
    QString name = caption(t.row, t.rowIndex);
    if (t.dayPart >= 0) {
      // The ventilation frame has its own day and night headings.
      const int frame = std::string_view(t.row) == "EUT" ? 1 : 0;
      auto* part = qobject_cast<QLabel*>(f.FindControl(ControlId(t.dayPart == 0 ? "Dag_l" : "Natt_l", frame)));
      if (part != nullptr) name += " (" + part->text() + ")";
    }
    boxes.emplace_back(box, t.field, name.toStdString());
  }
  return BoxesInRange(this, boxes);
}

// Runs the work at once and reports what it throws, since an exception must not leave a Qt slot.
// The caller carries on afterwards, so a result has to be preset for the case of failure, as the
// OK handler does.
void PowerDimWindow::Guarded(FunctionRef<void()> work) {
  try {
    work();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Every button that closes the window ends up here through close(), as does the title bar, so this
// one place gives the main window back.
void PowerDimWindow::closeEvent(QCloseEvent* event) {
  UnlockMainWindow();
  QDialog::closeEvent(event);
}

PowerDimWindow* PowerDimWindow::ShowModeless() {
  return ShowSingleWindow<PowerDimWindow>(kPowerDimFormName, MainWindow());
}

// Two menu items lead to the same window; as it is shown as a single window, both use the name
// kPowerDimFormName through ShowModeless.
void RegisterPowerDimMenuCommands() {
  RegisterMenuCommand("MNU_DimEff", [] { PowerDimWindow::ShowModeless(); });
  RegisterMenuCommand("MNUData_dim", [] { PowerDimWindow::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_power_dim_window.cpp"
