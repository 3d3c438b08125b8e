#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/dialogs/hvac/v_val_ii.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "common/app_state.h"
#include "dialogs/hvac/return_air_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/form_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/hvac/fonsteroppningar_form.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/vent_2017.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/vent_system_file.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace v_val_i_window {

constexpr int kWarningMs = 2000;
constexpr double kWidthTwips = 11010, kHeightTwips = 6195;

struct Option {
  const char* caption;
  int text;
};
constexpr Option kSystems[6] = {{"&Inget Klimathållningssystem", 3353}, {"&CAV System", 3354},
                                {"&VAV System", 3355},                  {"&System med vattenburen kyla", 3356},
                                {"&Frånluftssystem", 3352},             {"&Självdrag", 3991}};
// The help button beside each system option.
constexpr int kSystemHelp[6] = {0, 1, 2, 3, 4, 9};

// A control the dialog hides keeps its place, so that the grid does not move under the user.
template <class W>
W* Kept(W* control) {
  QSizePolicy policy = control->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  control->setSizePolicy(policy);
  return control;
}

QLabel* IndexedLabel(QWidget* parent, const char* name, int index, const char* caption, int textNumber = 0) {
  return Kept(NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, textNumber));
}

QGroupBox* NamedFrame(QWidget* parent, const char* name, const char* caption, int textNumber = 0) {
  return NamedControl(new QGroupBox(QString::fromUtf8(caption), parent), name, -1, textNumber);
}

QPushButton* HelpButton(QWidget* parent, int index) {
  QPushButton* button = Kept(MakeButton(parent, "hlp", "?", index));
  button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("?")) * 3 + 8);
  return button;
}

QLineEdit* TemperatureBox(QWidget* parent, int index) {
  auto* box = Kept(NamedControl(new QLineEdit(parent), "tvarde", index));
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-999.99")) + 16);
  return box;
}

// The window as the dialog sees it: the Index property of an element of a control array.
int IndexOf(const QObject* control) {
  const QVariant index = control->property("Index");
  return index.isValid() ? index.toInt() : -1;
}

// The caption or text a control shows.
QString DesignText(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return w->windowTitle();
}

}  // namespace v_val_i_window

using namespace v_val_i_window;

VentDialogWindows& ventDialogWindows() {
  static VentDialogWindows windows;
  return windows;
}

// What a control was made with, put back before each showing.
struct V_VAL_I::DesignState {
  QPointer<QWidget> widget;
  QString text;
  QString toolTip;
  Qt::CheckState check = Qt::Unchecked;
  bool hidden = false;
  bool disabled = false;
  bool autoFill = false;
  QPalette palette;
  std::optional<QFont> font;  // a font of its own
};

V_VAL_I::V_VAL_I(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(kVValIFormName));
  setWindowTitle(QString::fromUtf8("Klimathållningssystem"));
  setProperty("Tag", QStringLiteral("3336"));  // the title in the program's language
  setModal(false);
  Build();
  // The size the dialog's activation gives it, from the first showing on.
  resize(LayoutPixels(kWidthTwips, this), LayoutPixels(kHeightTwips, this));
  Connect();
  KeepDesign();
  form_ = std::make_unique<QtFormAccess>(this);
  VValIHost& host = *this;
  dialog_ = std::make_unique<VValIDialog>(*form_, host);
  RegisterWindow(this);
}

V_VAL_I::~V_VAL_I() {
  loaded_ = false;
  if (dialog_) V_CAV::CloseFor(*dialog_);
  WindowRegistry::Instance().Unregister(this);
}

void V_VAL_I::Build() {
  auto* outer = new QVBoxLayout(this);

  // The weekday/holiday split and the page shown.
  auto* splitRow = new QHBoxLayout;
  workholi = NamedControl(new QCheckBox(QString::fromUtf8("Vardag/Helgdag uppdelning"), this), "workholi", -1, 7580);
  HelgVar = Kept(NamedControl(new QFrame(this), "HelgVar"));
  HelgVar->setProperty("Kind", QStringLiteral("PictureBox"));
  HelgVar->setFrameShape(QFrame::StyledPanel);
  auto* helgRow = new QHBoxLayout(HelgVar);
  helgRow->setContentsMargins(6, 2, 6, 2);
  HelgVarL = MakeLabel(HelgVar, "HelgVarL", ByLanguage("VARDAG", "WORKDAY"));
  QFont bold = HelgVarL->font();
  bold.setBold(true);
  HelgVarL->setFont(bold);
  Week[0] = MakeButton(HelgVar, "Week", "WorkDay", 0, 7578);
  Week[1] = MakeButton(HelgVar, "Week", "Holiday", 1, 7579);
  helgRow->addWidget(HelgVarL);
  helgRow->addSpacing(12);
  helgRow->addWidget(Week[0]);
  helgRow->addWidget(Week[1]);
  HelgVar->hide();
  splitRow->addWidget(workholi);
  splitRow->addWidget(HelgVar);
  splitRow->addStretch(1);
  auto* infoColumn = new QVBoxLayout;
  for (int i = 0; i < 2; ++i) {
    SystemInfo[i] = IndexedLabel(this, "SystemInfo", i, "");
    SystemInfo[i]->hide();
    infoColumn->addWidget(SystemInfo[i]);
  }
  splitRow->addLayout(infoColumn);
  outer->addLayout(splitRow);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right, 1);
  outer->addLayout(columns, 1);

  // ---- The system type.
  Frame1 = NamedFrame(this, "Frame1", "Typ av system", 3350);
  auto* systems = new QGridLayout(Frame1);
  systems->setVerticalSpacing(2);
  for (int i = 0; i < 6; ++i) {
    SYSTEMVAL[i] = Kept(NamedControl(new QRadioButton(QString::fromUtf8(kSystems[i].caption), Frame1), "SYSTEMVAL", i,
                                     kSystems[i].text));
    hlp[kSystemHelp[i]] = HelpButton(Frame1, kSystemHelp[i]);
    systems->addWidget(SYSTEMVAL[i], i, 0);
    systems->addWidget(hlp[kSystemHelp[i]], i, 1);
  }
  WorkMode = Kept(MakeButton(Frame1, "WorkMode", "Ändra &Parametrar i systemet", 0, 3351));
  hlp[5] = HelpButton(Frame1, 5);
  systems->addWidget(WorkMode, 6, 0);
  systems->addWidget(hlp[5], 6, 1);
  systems->setColumnStretch(0, 1);
  left->addWidget(Frame1);

  // ---- The power fields and their unit.
  Frame2 = NamedFrame(this, "Frame2", "Välj sort för effekt", 3347);
  auto* units = new QHBoxLayout(Frame2);
  sort[0] = NamedControl(new QRadioButton(QString::fromUtf8("W/m²"), Frame2), "sort", 0);
  sort[1] = NamedControl(new QRadioButton(QStringLiteral("kW"), Frame2), "sort", 1);
  sort[1]->setChecked(true);
  units->addWidget(sort[0]);
  units->addWidget(sort[1]);
  units->addStretch(1);
  left->addWidget(Frame2);

  auto* powers = new QGridLayout;
  Komtext1 = IndexedLabel(this, "Komtext", 1, "Max Kyleffekt", 3349);
  komcool0 = Kept(NamedControl(new QLineEdit(QStringLiteral("10000"), this), "komcool", 0));
  sorttext[0] = IndexedLabel(this, "sorttext", 0, "kW");
  Komtext6 = IndexedLabel(this, "Komtext", 6, "Max Uppvärmningseffekt", 3348);
  komcool3 = Kept(NamedControl(new QLineEdit(QStringLiteral("10000"), this), "komcool", 3));
  sorttext[1] = IndexedLabel(this, "sorttext", 1, "kW");
  for (QLineEdit* box : {komcool0, komcool3})
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000.0")) + 16);
  powers->addWidget(Komtext1, 0, 0);
  powers->addWidget(komcool0, 0, 1);
  powers->addWidget(sorttext[0], 0, 2);
  powers->addWidget(Komtext6, 1, 0);
  powers->addWidget(komcool3, 1, 1);
  powers->addWidget(sorttext[1], 1, 2);
  powers->setColumnStretch(3, 1);
  left->addLayout(powers);

  HeatLimit = NamedControl(new QCheckBox(QString::fromUtf8("Begränsat Uppvärmningssystem"), this), "HeatLimit", -1, 3490);
  AuxCool = NamedControl(new QCheckBox(QString::fromUtf8("Extra Kyla förutom Vent.system"), this), "AuxCool", -1, 3491);

  // ---- The system library.
  auto* libraryRow = new QHBoxLayout;
  Adm[0] = MakeButton(this, "Adm", ByLanguage("Spara", "Save"), 0);
  Adm[1] = MakeButton(this, "Adm", ByLanguage("Hämta", "Load"), 1);
  libraryRow->addWidget(Adm[0]);
  libraryRow->addWidget(Adm[1]);
  libraryRow->addStretch(1);
  left->addLayout(libraryRow);
  SystemFromFile = NamedControl(new QListWidget(this), "SystemFromFile", 0);
  SystemFromFile->setMinimumHeight(SystemFromFile->fontMetrics().height() * 4);
  left->addWidget(SystemFromFile, 1);

  // ---- The indoor-temperature requirements: rows lowest, highest and set point; columns day
  // and night.
  Frame4 = NamedFrame(this, "Frame4", "Inomhus temperatur", 1046);
  auto* grid = new QGridLayout(Frame4);
  grid->setVerticalSpacing(3);
  Label5 = Kept(MakeLabel(Frame4, "Label5", ByLanguage("Dag", "Day")));
  Label6 = Kept(MakeLabel(Frame4, "Label6", ByLanguage("Natt", "Night")));
  grid->addWidget(Label5, 0, 2);
  grid->addWidget(Label6, 0, 3);
  heaton = Kept(NamedControl(new QCheckBox(TextByLanguage("Värme", "Heating"), Frame4), "heaton"));
  grid->addWidget(heaton, 1, 0, 1, 2);
  // A row of the grid: its label, the day box k and the night box k + 10, the unit, the help.
  const auto row = [&](QLabel* label, int k, int unit, int help, int at) {
    tvarde[k] = TemperatureBox(Frame4, k);
    tvarde[k + 10] = TemperatureBox(Frame4, k + 10);
    so[unit] = IndexedLabel(Frame4, "so", unit, "[°C]");
    hlp[help] = HelpButton(Frame4, help);
    grid->addWidget(label, at, 1);
    grid->addWidget(tvarde[k], at, 2);
    grid->addWidget(tvarde[k + 10], at, 3);
    grid->addWidget(so[unit], at, 4);
    grid->addWidget(hlp[help], at, 5);
  };
  text6 = IndexedLabel(Frame4, "text", 6, ByLanguage("Lägsta tillåtna ", "Lowest allowed "));
  row(text6, 0, 1, 6, 2);
  coolon = Kept(NamedControl(new QCheckBox(TextByLanguage("Krav på högsta tillåtna temperatur", "Requirement on the highest allowed temperature"), Frame4), "coolon"));
  grid->addWidget(coolon, 3, 0, 1, 5);
  MaxLabel = Kept(MakeLabel(Frame4, "MaxLabel", "Max temp"));
  row(MaxLabel, 1, 2, 7, 4);
  Setpoint_on[0] = Kept(NamedControl(new QRadioButton(TextByLanguage("Reglera efter börvärde", "Control by the set point"), Frame4), "Setpoint_on", 0));
  Setpoint_on[1] = Kept(NamedControl(
      new QRadioButton(TextByLanguage("Reglera efter högsta/lägsta tillåtna (ver98)", "Control by the highest/lowest allowed (ver98)"), Frame4), "Setpoint_on", 1));
  grid->addWidget(Setpoint_on[0], 5, 0, 1, 5);
  grid->addWidget(Setpoint_on[1], 6, 0, 1, 5);
  SetLabel = Kept(MakeLabel(Frame4, "SetLabel", "Börvärde för kyla", 9741));
  row(SetLabel, 2, 0, 10, 7);
  // The standard-use mark beside the grid.
  BEN_Picture = Kept(NamedControl(new QFrame(Frame4), "BEN_Picture"));
  BEN_Picture->setProperty("Kind", QStringLiteral("PictureBox"));
  BEN_Picture->setFrameShape(QFrame::StyledPanel);
  auto* benBox = new QVBoxLayout(BEN_Picture);
  benBox->setContentsMargins(6, 4, 6, 4);
  BenLabel = MakeLabel(BEN_Picture, "BenLabel", "21°C (BEN)");
  benBox->addWidget(BenLabel);
  grid->addWidget(BEN_Picture, 1, 7, 2, 1, Qt::AlignTop);
  grid->setColumnMinimumWidth(0, heaton->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8);
  grid->setColumnStretch(6, 1);
  right->addWidget(Frame4);

  // ---- The design powers of the last run.
  komframe = NamedFrame(this, "komframe", "Begränsningar i Dimensionerande effekter", 3340);
  auto* komBox = new QVBoxLayout(komframe);
  Frame3 = NamedFrame(komframe, "Frame3", "");
  komBox->addWidget(Frame3);
  auto* design = new QGridLayout(Frame3);
  design->setVerticalSpacing(2);
  const struct {
    const char* caption;
    int text;
    QLabel** value;
    const char* valueName;
  } designRows[3] = {{"Dimensionerande effekt för Kyla är ", 3341, &dimcool, "dimcool"},
                     {"Dimensionerande effekt för Värme är ", 3343, &dimheat, "dimheat"},
                     {"Varav effekt pga ventilation står för", 3345, &ventcool, "ventcool"}};
  for (int i = 0; i < 3; ++i) {
    Label2[i] = IndexedLabel(Frame3, "Label2", i, designRows[i].caption, designRows[i].text);
    *designRows[i].value = Kept(MakeLabel(Frame3, designRows[i].valueName, "0"));
    (*designRows[i].value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*designRows[i].value)->setMinimumWidth((*designRows[i].value)->fontMetrics().horizontalAdvance("0000000.0"));
    sorttext[2 + i] = IndexedLabel(Frame3, "sorttext", 2 + i, "kW");
    // "Of which ventilation" is a part of the cooling: it stands under the cooling's line.
    const int line = i == 0 ? 0 : i == 1 ? 2 : 1;
    design->addWidget(Label2[i], line, 0);
    design->addWidget(*designRows[i].value, line, 1);
    design->addWidget(sorttext[2 + i], line, 2);
  }
  design->setColumnStretch(3, 1);
  right->addWidget(komframe);

  auto* options = new QHBoxLayout;
  Sollast = NamedControl(new QCheckBox(QString::fromUtf8("Solbelastning"), this), "Sollast", -1, 3467);
  extrem_knapp = Kept(MakeButton(this, "extrem_knapp", "&Fönstervädring ", -1, 3253));
  hlp[8] = HelpButton(this, 8);
  options->addWidget(Sollast);
  options->addWidget(extrem_knapp);
  options->addStretch(1);
  options->addWidget(hlp[8]);
  right->addLayout(options);
  // The heating limit and the extra cooling, which the dialog does not act on.
  auto* extras = new QHBoxLayout;
  extras->addWidget(HeatLimit);
  extras->addWidget(AuxCool);
  extras->addStretch(1);
  right->addLayout(extras);
  right->addStretch(1);
  // The warning that the system's parameters changed, in a place of its own below the options.
  FrameOfWarning = Kept(MakeRaisedPanel(this, "FrameOfWarning"));
  auto* warning = new QVBoxLayout(FrameOfWarning);
  FrameOfWarning_Label = MakeLabel(FrameOfWarning, "FrameOfWarning_Label", "FrameOfWarning_Label");
  FrameOfWarning_Label->setWordWrap(true);
  FrameOfWarning_Label->setAlignment(Qt::AlignCenter);
  QFont warningFont = FrameOfWarning_Label->font();
  warningFont.setBold(true);
  FrameOfWarning_Label->setFont(warningFont);
  FrameOfWarning_Label->setMinimumHeight(FrameOfWarning_Label->fontMetrics().lineSpacing() * 2);
  warning->addWidget(FrameOfWarning_Label);
  FrameOfWarning->hide();
  right->addWidget(FrameOfWarning);

  // ---- The commands.
  auto* commands = new QHBoxLayout;
  Command_2018[1] = Kept(MakeButton(this, "Command_2018", "2018", 1));
  Command_2018[2] = Kept(MakeButton(this, "Command_2018", "2018 II", 2));
  for (int i = 1; i <= 2; ++i) {
    Command_2018[i]->hide();
    commands->addWidget(Command_2018[i]);
  }
  commands->addStretch(1);
  ChPara = MakeButton(this, "ChPara", "Styr &Parametrar", -1, 3119);
  OK = MakeButton(this, "OK", "OK");
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, 287);
  commands->addWidget(ChPara);
  commands->addWidget(OK);
  commands->addWidget(Cancel);
  outer->addLayout(commands);

  // The chooser's return channel: never seen.
  Indata = NamedControl(new QLineEdit(this), "Indata");
  Indata->hide();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(kWarningMs);
}

void V_VAL_I::Connect() {
  for (QCheckBox* box : findChildren<QCheckBox*>()) {
    connect(box, &QAbstractButton::pressed, this, [this, box] { FireOf(box, "MouseDown"); });
    connect(box, &QCheckBox::stateChanged, this, [this, box] { FireOf(box, "Click"); });
    // After the value: a toggle by the mouse or by the keyboard.
    connect(box, &QAbstractButton::clicked, this, [this, box] { FireOf(box, "MouseUp"); });
    box->installEventFilter(this);
  }
  for (QRadioButton* option : findChildren<QRadioButton*>()) {
    connect(option, &QAbstractButton::pressed, this, [this, option] {
      option->setProperty("vvalClickSeen", false);
      FireOf(option, "MouseDown");
    });
    connect(option, &QAbstractButton::toggled, this, [this, option](bool on) {
      if (!on) return;
      option->setProperty("vvalClickSeen", true);
      FireOf(option, "Click");
    });
    // A click on the option already selected is a click all the same.
    connect(option, &QAbstractButton::clicked, this, [this, option] {
      if (!option->property("vvalClickSeen").toBool()) FireOf(option, "Click");
      option->setProperty("vvalClickSeen", false);
      FireOf(option, "MouseUp");
    });
    option->installEventFilter(this);
  }
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    connect(box, &QLineEdit::textChanged, this, [this, box] { FireOf(box, "Change"); });
    box->installEventFilter(this);
  }
  for (QPushButton* button : findChildren<QPushButton*>())
    connect(button, &QPushButton::clicked, this, [this, button] { FireOf(button, "Click"); });
  connect(SystemFromFile, &QListWidget::itemClicked, this, [this] { FireOf(SystemFromFile, "Click"); });
  SystemFromFile->installEventFilter(this);
  connect(Timer1, &QTimer::timeout, this, [this] { Fire("Timer1", -1, "Click"); });
}

void V_VAL_I::KeepDesign() {
  design_.clear();
  QList<QWidget*> widgets = findChildren<QWidget*>();
  widgets.prepend(this);
  for (QWidget* w : widgets) {
    // The controls only: a list's viewport and scroll bars are its own business.
    if (w != this && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))) continue;
    DesignState d;
    d.widget = w;
    d.text = DesignText(w);
    d.toolTip = w->toolTip();
    if (auto* b = qobject_cast<QCheckBox*>(w)) d.check = b->checkState();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) d.check = b->isChecked() ? Qt::Checked : Qt::Unchecked;
    d.hidden = w->isHidden();
    d.disabled = w->testAttribute(Qt::WA_ForceDisabled);
    d.autoFill = w->autoFillBackground();
    d.palette = w->palette();
    if (w->testAttribute(Qt::WA_SetFont)) d.font = w->font();
    design_.push_back(d);
  }
}

void V_VAL_I::RestoreDesign() {
  Timer1->stop();
  SystemFromFile->clear();
  for (const DesignState& d : design_) {
    QWidget* w = d.widget.data();
    if (w == nullptr) continue;
    const QSignalBlocker quiet(w);
    if (auto* b = qobject_cast<QCheckBox*>(w)) {
      b->setCheckState(d.check);
      b->setText(d.text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      // An option the dialog cleared may be off again with the others off.
      const bool exclusive = b->autoExclusive();
      b->setAutoExclusive(false);
      b->setChecked(d.check == Qt::Checked);
      b->setAutoExclusive(exclusive);
      b->setText(d.text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(d.text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      e->setText(d.text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      g->setTitle(d.text);
    } else if (w == this) {
      setWindowTitle(d.text);
    }
    w->setToolTip(d.toolTip);
    // Colours the dialog gave (the airing button's) go; the others keep inheriting.
    if (w->palette() != d.palette) w->setPalette(d.palette);
    w->setAutoFillBackground(d.autoFill);
    if (d.font && w->font() != *d.font) w->setFont(*d.font);
    w->setEnabled(!d.disabled);
    if (w != this) w->setHidden(d.hidden);
  }
}

bool V_VAL_I::TemperaturesInRange() {
  std::vector<RangedBox> boxes;
  // Without a requirement on the highest temperature its rows hold the marker 999, no figure.
  const int rows = coolon->isChecked() ? (Setpoint_on[0]->isChecked() ? 3 : 2) : 1;
  const std::pair<QLabel*, int> captions[] = {{text6, 0}, {MaxLabel, 1}, {SetLabel, 2}};
  for (const auto& [label, k] : std::span(captions, static_cast<std::size_t>(rows))) {
    // The row's caption and the part of the day name the box better than the frame alone.
    for (const auto& [part, box] : {std::pair{Label5, tvarde[k]}, std::pair{Label6, tvarde[k + 10]}})
      boxes.push_back({box, RangedField::IndoorTemperature,
                       (Frame4->title() + ": " + label->text().trimmed() + ", " + part->text()).toStdString()});
  }
  // The largest cooling power, in the unit the choice beside it shows, and the heating power
  // beside it: nothing reads the heating power, but an OK that drops a typed -600 kW without a
  // word leaves the user believing it taken.
  boxes.push_back({komcool0, RangedField::CoolingPower, (Komtext1->text().trimmed() + " (" + sorttext[0]->text() + ")").toStdString()});
  if (komcool3->isVisibleTo(this))
    boxes.push_back({komcool3, RangedField::CoolingPower, Komtext6->text().trimmed().toStdString()});
  ++firing_;
  const bool inRange = BoxesInRange(this, boxes);
  --firing_;
  return inRange;
}

void V_VAL_I::FireOf(QObject* control, const char* event) {
  Fire(control->objectName().toStdString(), IndexOf(control), event);
}

void V_VAL_I::Fire(const std::string& control, int index, const char* event) {
  if (!loaded_ || !dialog_) return;
  const bool ok = control == "OK" && std::string_view(event) == "Click";
  // The heating power box is shown only: typing in it is no edit of the project.
  const bool shownOnly = control == "komcool" && index == 3;
  if (firing_ == 0 && !ok && !shownOnly && control != "Cancel" && control != "Timer1" &&
      std::string_view(event) != "GotFocus")
    userActed_ = true;
  if (firing_ == 0 && shownOnly && std::string_view(event) == "Change") heatingTyped_ = true;
  // An OK with nothing done leaves the project as it was, as Cancel does; a window that handed
  // its figures into the working set (the system's parameters, the return air) marked an edit.
  const bool acted = userActed_ || appState().Pl_InputChanged;
  const std::string handled = ok && !acted ? std::string("Cancel") : control;
  // A typed heating power is judged even where the OK stores nothing: dropped without a word it
  // would seem taken.
  if (ok && (acted || heatingTyped_) && !TemperaturesInRange()) return;
  QPointer<V_VAL_I> alive(this);
  ++firing_;
  RunReported([&] { dialog_->OnEvent(handled, index, event); });
  if (alive) --firing_;
}

bool V_VAL_I::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // Coming back from another window is no focus the user gave.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) FireOf(watched, "GotFocus");
  } else if (watched == SystemFromFile && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && SystemFromFile->currentRow() >= 0)
      FireOf(SystemFromFile, "Click");
  }
  return QDialog::eventFilter(watched, e);
}

bool V_VAL_I::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  if (e->type() == QEvent::WindowDeactivate && loaded_) {
    deactivated_ = true;
  } else if (e->type() == QEvent::WindowActivate && loaded_ && deactivated_) {
    deactivated_ = false;
    // Not in the middle of one of the dialog's own handlers (a message box it showed closing).
    if (firing_ == 0) Activate();
  }
  return handled;
}

void V_VAL_I::closeEvent(QCloseEvent* e) {
  // The window lives for the whole run: the close box unloads and hides it.
  e->ignore();
  Unload();
}

V_VAL_I* V_VAL_I::Loaded() { return OpenWindow<V_VAL_I>(kVValIFormName); }

V_VAL_I* V_VAL_I::VentFormWindow() {
  AppState& app = appState();
  if (auto* held = qobject_cast<V_VAL_I*>(WindowOf(app.VentForm))) return held;
  V_VAL_I* window = Loaded();
  if (window == nullptr) {
    window = new V_VAL_I(MainWindow());
    returnAirOlderDialogDay() = []() -> std::optional<ClimateDialogDay> {
      V_VAL_I* shown = Loaded();
      if (shown == nullptr || !shown->IsLoaded()) return std::nullopt;
      return ClimateDialogDay{shown->Dialog().WeekType, shown->workholi->isChecked() ? Integer{1} : Integer{0}};
    };
  }
  app.VentForm = FormRef(window);
  return window;
}

void V_VAL_I::ShowCaptionsInLanguage() {
  // The window is made once and kept, possibly before the language file is read: its captions
  // without a text number follow the language at each showing, not the one it was made in.
  const struct {
    QWidget* control;
    const char* swedish;
    const char* english;
  } captions[] = {{HelgVarL, "VARDAG", "WORKDAY"},
                  {Adm[0], "Spara", "Save"},
                  {Adm[1], "Hämta", "Load"},
                  {Label5, "Dag", "Day"},
                  {Label6, "Natt", "Night"},
                  {heaton, "Värme", "Heating"},
                  {text6, "Lägsta tillåtna ", "Lowest allowed "},
                  {coolon, "Krav på högsta tillåtna temperatur", "Requirement on the highest allowed temperature"},
                  {Setpoint_on[0], "Reglera efter börvärde", "Control by the set point"},
                  {Setpoint_on[1], "Reglera efter högsta/lägsta tillåtna (ver98)",
                   "Control by the highest/lowest allowed (ver98)"}};
  for (const auto& c : captions) {
    if (auto* label = qobject_cast<QLabel*>(c.control)) label->setText(TextByLanguage(c.swedish, c.english));
    else if (auto* button = qobject_cast<QAbstractButton*>(c.control)) button->setText(TextByLanguage(c.swedish, c.english));
  }
}

V_VAL_I* V_VAL_I::ShowModeless() {
  V_VAL_I* window = VentFormWindow();
  window->Show();
  return window;
}

void V_VAL_I::Show() {
  if (loaded_) {
    ShowInFront(this);
    return;
  }
  // Made before the main window: it stays in front of the main window from the first showing.
  if (parentWidget() == nullptr && MainWindow() != nullptr && MainWindow() != this)
    setParent(MainWindow(), windowFlags());
  RestoreDesign();
  // Windows translate their captions on loading; the dialog's activation does it again.
  TranslateForm(this);
  ShowCaptionsInLanguage();
  loaded_ = true;
  deactivated_ = false;
  userActed_ = false;
  heatingTyped_ = false;
  placed_ = false;
  QPointer<V_VAL_I> alive(this);
  ++firing_;
  RunReported([&] { dialog_->Form_Load(); });
  if (!alive) return;
  --firing_;
  if (!loaded_) return;  // the load closed it again
  ShowInFront(this);
  deactivated_ = false;
  Activate();
}

void V_VAL_I::Activate() {
  QPointer<V_VAL_I> alive(this);
  ++firing_;
  RunReported([&] { dialog_->Form_Activate(); });
  if (alive) --firing_;
}

// ---- The window side of the dialog -------------------------------------------------------------

void V_VAL_I::Unload() {
  if (!loaded_) return;
  QPointer<V_VAL_I> alive(this);
  ++firing_;
  RunReported([&] { dialog_->Form_Unload(); });
  if (!alive) return;
  --firing_;
  loaded_ = false;
  Timer1->stop();
  V_CAV::CloseFor(*dialog_);
  hide();
}

void V_VAL_I::ShowVCav(const SystemSettingsOpening& opening) { V_CAV::ShowFor(opening, *dialog_); }

void V_VAL_I::ShowWindowOpening() { FönsteröppningarForm::ShowModeless(); }

void V_VAL_I::OpenVentDialog() { ShowVentDialog(); }

void V_VAL_I::StartWarningTimer() { Timer1->start(); }

int V_VAL_I::Choose(const std::string& question, const std::array<std::string, 5>& answers) {
  const auto& chooser = ventDialogWindows().Fixit;
  return chooser ? chooser(question, answers) : -1;
}

void V_VAL_I::SetEnabled(bool enabled) { setEnabled(enabled); }

void V_VAL_I::LockMainWindow(bool lock) {
  if (lock)
    gui::LockMainWindow();
  else
    gui::UnlockMainWindow();
}

void V_VAL_I::CenterInMainWindow(int widthTwips, int heightTwips) {
  if (placed_) return;
  placed_ = true;
  CenterFormInMainWindow(this, widthTwips, heightTwips);
}

// ---- The main window's commands ----------------------------------------------------------------

void ShowVentDialog() {
  const std::string_view name = VentDialogName(appState().VentDialogVersion);
  if (name == "V_VAL_II") {
    V_VAL_II::ShowModeless();
  } else if (name == "VENT_2017") {
    VENT_2017::ShowModeless();
  } else {
    V_VAL_I::ShowModeless();
  }
  PumpEvents();
}

void RegisterVentMenuCommands() {
  RegisterMenuCommand("MNUVkv", [] { ShowVentDialog(); });
  RegisterMenuCommand("mnuLoad_Vent", [] { LoadVentSystemFile(); });
  RegisterMenuCommand("mnu_SaveVent", [] { SaveVentSystemFile(); });
}

}  // namespace qn7::gui

#include "moc_v_val_i.cpp"
