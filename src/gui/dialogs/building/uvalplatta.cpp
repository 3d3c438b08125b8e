/*
 * Recalculates the U-value of slab and ground whenever an input box or an option changes, and
 * shows it in the same window. Form_Load fills the controls from the stored record while loading_
 * holds the handlers back, and ModeSwitch then makes the first calculation. After that an edit
 * runs Recalculate, which reads the boxes into numbers_, passes them to SlabRecalculate with the
 * chosen options and writes the returned texts. store_Click checks the ranges, saves the inputs
 * and hands the result to a target chosen from the opener. Closing in another way saves the inputs
 * in closeEvent and hands nothing over.
 */
#include "gui/dialogs/building/uvalplatta.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/kon_base.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/uval_base_type.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr double kPlattaWidth = 11040;
constexpr double kPlattaHeight = 9480;
constexpr int kPlattaCaptionText = 3171;
constexpr int kPlattaUfGivenText = 3174;
constexpr int kPlattaUfComputedText = 3206;
// The labels of the inputs in use; the others take the system's grey text.
const QColor kPlattaActiveText(12, 0, 0);

// Runs a handler at once and reports what it throws. The signal handlers and closeEvent go through
// here, because an exception must not travel out through Qt's event delivery.
void PlattaRun(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Wrapping follows from the height: labels of 390 or 480 twips hold two lines and wrap, while the
// default of 255 is a single line and does not.
QLabel* PlattaLabel(QWidget* parent, const char* name, const char* caption, int textNumber, double left, double top,
                    double width, double height = 255) {
  QLabel* label = MakeLabel(parent, name, caption, textNumber);
  label->setWordWrap(height > 300);
  PlaceTwips(label, left, top, width, height);
  return label;
}

QLineEdit* PlattaBox(QWidget* parent, const char* name, double left, double top, double width = 960) {
  auto* box = NamedControl(new QLineEdit(parent), name);
  PlaceTwips(box, left, top, width, 300);
  return box;
}

// Makes one option and adds it to its group under its array index, so the id a group reports is
// the number stored in the record. The group alone keeps the options exclusive. Rfinval and Rfval
// have the same parent, and exclusiveness by parent would make them one set.
QRadioButton* PlattaOption(QWidget* parent, QButtonGroup* group, const char* name, int index, const char* caption,
                           int textNumber, double left, double top, double width) {
  auto* option = NamedControl(new QRadioButton(QString::fromUtf8(caption), parent), name, index, textNumber);
  option->setAutoExclusive(false);
  group->addButton(option, index);
  PlaceTwips(option, left, top, width, 285);
  return option;
}

// The chosen option of an array, -1 when none is.
Integer PlattaChosen(const QButtonGroup* group) {
  // An empty group reports -1 in Qt, and the test turns other negative ids into the same -1.
  const int id = group->checkedId();
  return static_cast<Integer>(id >= 0 ? id : -1);
}

// A stored index of 10 or more leaves every option of the array unchosen.
void PlattaChoose(QButtonGroup* group, Integer index) {
  // Indexes that are negative, or below the limit but without a button, also end in the clearing
  // below. With four options, 3 checks the last one, while 5 finds no button and clears the group.
  if (index >= 0 && index < kSlabNoOption && group->button(index) != nullptr) {
    group->button(index)->setChecked(true);
    return;
  }
  // Qt refuses to uncheck the checked button of an exclusive group, so the rule is lifted while
  // the buttons are cleared and then set again for later choices.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

// Greys a label by its text colour alone and leaves its enabled state as it is. Setting the role
// without naming a colour group covers the active, inactive and disabled groups at once.
void PlattaTextColour(QWidget* w, bool active) {
  QPalette p = w->palette();
  const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
  p.setColor(QPalette::WindowText, active ? kPlattaActiveText : grey);
  w->setPalette(p);
}

}  // namespace

UvalplattaLinks& uvalplattaLinks() {
  // Created at the first call, so the setter can be installed from another source file whatever
  // the order of static initialisation.
  static UvalplattaLinks links;
  return links;
}

Uvalplatta::Uvalplatta(QWidget* parent) : FormWindow(parent) {
  OpenForm(kSlabCalculatorFormName, "Beräkning av U-värde för platta på mark", kPlattaCaptionText, kPlattaWidth,
           kPlattaHeight);
}

Uvalplatta::~Uvalplatta() {
  WindowRegistry::Instance().Unregister(this);
  ForgetInstance();
}

Uvalplatta* Uvalplatta::Show(QWidget* sender, Integer mode, Integer senderIndex, bool modal) {
  Uvalplatta* window = Loaded();
  // A window that is already loaded is used again and its opener fields are overwritten, so the
  // result goes to the latest opener. Its boxes are not filled again here.
  if (window == nullptr) window = new Uvalplatta(MainWindow());
  window->Mode = mode;
  window->SenderForm = sender;
  window->HasSender = sender != nullptr;
  window->SenderIndex = senderIndex;
  if (modal) {
    // Qt takes a changed modality only when a window is shown, so one that is already visible has
    // to be hidden first.
    window->hide();
    window->setModal(true);
    // exec returns once the dialog has been hidden again. The caller then gets nullptr, as there
    // is no open window left to work with.
    window->exec();
    return nullptr;
  }
  window->setModal(false);
  ShowInFront(window);
  return window;
}

void Uvalplatta::Build() {
  // The window's width less a margin of 120 twips on both sides: 11040 - 240 = 10800.
  const double full = kPlattaWidth - 240;
  QLabel* intro = PlattaLabel(this, "Label1",
                              "En grunds U-värde kan för mindre komplicerade konstruktioner beräknas enligt sambanden "
                              "i den europeiska normen SS-EN ISO 13370. Följande förutsättningar bör dock gälla:",
                              3172, 120, 120, full, 480);
  intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  struct Condition {
    const char* name;
    const char* text;
    int number;
  };
  const Condition conditions[6] = {
      {"Label2",
       "Värmetransporten i vertikalled i anslutning till vägg - grundplatta antas vara lika med noll (eller mycket liten)",
       3173},
      {"Label3", "Värmeflödet ut från grundplattans kant är försumbar. Det antas att kantbalken är isolerad.", 3175},
      {"Label4", "Byggmaterialens värmekonduktivitet är konstant.", 3176},
      {"Label5", "Grundvattenflödet påverkar inte värmeförlusten genom grundplattan.", 3177},
      {"Label6", "Värmeisoleringens tjocklek i grunden är konstant.", 3178},
      {"Label7", "Höjdskillnaden mellan golvytan inomhus och marknivån utomhus är mindre än 0,6 m.", 3179}};
  // The six conditions stand 390 twips apart from 660, so the last one begins at 2610 and ends at
  // 3000, just above Label8 at 3060. Their width of full - 240 = 10560 from 360 ends at 10920, the
  // same right edge as the intro text.
  for (int i = 0; i < 6; ++i) {
    QLabel* l = PlattaLabel(this, conditions[i].name, conditions[i].text, conditions[i].number, 360, 660 + i * 390,
                            full - 240, 390);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  PlattaLabel(this, "Label8", "U-värdesberäkningen inleds med att beräkna en karakteristisk bredd, B, enligt", 3180,
              120, 3060, full);
  PlattaLabel(this, "Label9", "B= golvarea (m2) / (0.5 * golvets omkrets (m))", 3181, 360, 3360, 5400);
  // The brackets are a label of their own, around the value label that Recalculate fills. Both are
  // centred on 6630: 5880 + 750 for the brackets and 6000 + 630 for the value. Moving one of them
  // means moving the other.
  QLabel* bracketB = PlattaLabel(this, "Label25", "[                    ]", 0, 5880, 3360, 1500);
  bracketB->setAlignment(Qt::AlignCenter);
  Bprim = PlattaLabel(this, "Bprim", "", 0, 6000, 3360, 1260);
  Bprim->setAlignment(Qt::AlignCenter);
  PlattaLabel(this, "Label10", "Därefter beräknas en karakteristisk längd, d, enligt", 3182, 120, 3660, full);
  PlattaLabel(this, "Label11", "d = lamda * (Ri+Rf+Ry) (m)", 3183, 360, 3960, 5400);
  QLabel* bracketD = PlattaLabel(this, "Label26", "[                    ]", 0, 5880, 3960, 1500);
  bracketD->setAlignment(Qt::AlignCenter);
  dv = PlattaLabel(this, "dv", "", 0, 6000, 3960, 1260);
  dv->setAlignment(Qt::AlignCenter);

  PlattaLabel(this, "Label12", "golvarea", 3184, 120, 4440, 1680);
  golvyta = PlattaBox(this, "golvyta", 1860, 4410);
  PlattaLabel(this, "Label13", "m²", 0, 2880, 4440, 600);
  PlattaLabel(this, "Label14", " golvets omkrets", 3185, 3600, 4440, 2100);
  golvomkrets = PlattaBox(this, "golvomkrets", 5760, 4410);
  PlattaLabel(this, "Label15", "m", 0, 6780, 4440, 600);

  Frame1 = NamedControl(new QGroupBox(QStringLiteral("lamda = underliggande marks värmekonduktivitet"), this), "Frame1",
                        -1, 3186);
  PlaceTwips(Frame1, 120, 4860, 5520, 1620);
  lamdaGroup_ = new QButtonGroup(this);
  lamda[0] = PlattaOption(Frame1, lamdaGroup_, "lamda", 0, "Lera, dränerad sand eller grus. 1,4", 3187, 120, 300, 5280);
  lamda[1] = PlattaOption(Frame1, lamdaGroup_, "lamda", 1, "Silt, icke dränerad sand och grus, morän. 2,3", 3188, 120,
                          600, 5280);
  lamda[2] = PlattaOption(Frame1, lamdaGroup_, "lamda", 2, "Sprängsten.  3,0", 3189, 120, 900, 5280);
  // The fourth option has no caption because the box beside it takes its place. Only while this
  // option is chosen does store_Click check the range of lamdaval; Rfval 3 and rf work the same
  // way.
  lamda[3] = PlattaOption(Frame1, lamdaGroup_, "lamda", 3, "", 0, 120, 1200, 300);
  lamdaval = PlattaBox(Frame1, "lamdaval", 480, 1185);
  PlattaLabel(Frame1, "Label16", " [W/m K]", 0, 1500, 1200, 1500);

  rfinvalGroup_ = new QButtonGroup(this);
  Rfinval[0] = PlattaOption(this, rfinvalGroup_, "Rfinval", 0, "Ange Värmemotstånd som indata för beräkning", 3190,
                            5880, 4860, 5040);
  Rfinval[1] = PlattaOption(this, rfinvalGroup_, "Rfinval", 1, "Ange U-värde som indata för beräkning", 3191, 5880, 5160,
                            5040);
  RLabels[0] = PlattaLabel(this, "Label17", "Ri = Inre värmemotstånd", 3192, 5880, 5580, 2940);
  ri = PlattaBox(this, "ri", 8880, 5550, 840);
  RLabels[1] = PlattaLabel(this, "Label18", "(m² K/W)", 0, 9780, 5580, 1140);
  RLabels[2] = PlattaLabel(this, "Label19", "Ry = Yttre värmemotstånd", 3193, 5880, 5940, 2940);
  ry = PlattaBox(this, "ry", 8880, 5910, 840);
  RLabels[3] = PlattaLabel(this, "Label20", "(m² K/W)", 0, 9780, 5940, 1140);

  RLabels[4] = PlattaLabel(this, "Label21", "Rf = Grundkonstruktionens värmemotstånd exklusive markens värmemotstånd",
                           3194, 120, 6600, 5520, 480);
  rfvalGroup_ = new QButtonGroup(this);
  Rfval[0] = PlattaOption(this, rfvalGroup_, "Rfval", 0, "oisolerad (0.2m betong =0.12)", 3195, 240, 7110, 5400);
  Rfval[1] = PlattaOption(this, rfvalGroup_, "Rfval", 1, "isolerad (0.2 btg + 0.05 minull = 1.0)", 3196, 240, 7410,
                          5400);
  Rfval[2] = PlattaOption(this, rfvalGroup_, "Rfval", 2, "välisolerad (0.2 btg + 0.15 cellplast = 3.9)", 3197, 240,
                          7710, 5400);
  Rfval[3] = PlattaOption(this, rfvalGroup_, "Rfval", 3, "", 0, 240, 8010, 300);
  rf = PlattaBox(this, "rf", 600, 7995);
  RLabels[5] = PlattaLabel(this, "Label22", "(m² K/W)", 0, 1620, 8010, 1140);

  Label27 = PlattaLabel(this, "Label27", "Uf = Grundkonstruktionens U-värde exklusive markens värmemotstånd",
                        kPlattaUfGivenText, 5880, 6600, 5040, 480);
  u = PlattaBox(this, "u", 5880, 7110);
  Label28 = PlattaLabel(this, "Label28", "(W/m² K)", 0, 6900, 7140, 1200);

  PlattaLabel(this, "Label23", "U-värdet för komplett bottenplatta och mark blir enligt följande ", 3198, 120, 8460,
              6900);
  Uval = PlattaBox(this, "Uval", 7080, 8430, 1200);
  PlattaLabel(this, "Label24", "(W/m² K)", 0, 8340, 8460, 1200);

  store = MakeButton(this, "store", "Lägg detta värde i indata för bottenplattans U-värde", -1, 3199);
  PlaceTwips(store, 4560, 8880, 5040, 420);
  cancel = MakeButton(this, "cancel", "avbryt", -1, 3200);
  PlaceTwips(cancel, 9720, 8880, 1200, 420);
}

void Uvalplatta::Connect() {
  // textChanged also reports texts set by the code. Form_Load therefore raises loading_, or the
  // first box it fills would start a calculation with the others still empty.
  for (QLineEdit* box : {golvyta, golvomkrets, lamdaval, ri, ry, rf, u})
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!loading_) PlattaRun([this] { Recalculate(); });
    });
  // A choice by keyboard recalculates too, so the result never shows another choice's value.
  for (QButtonGroup* group : {lamdaGroup_, rfvalGroup_})
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
      // A change of option toggles two buttons, the old one off and the new one on. Reacting only
      // to the one switched on gives one calculation, made when the new choice is in place.
      if (on && !loading_) PlattaRun([this] { Recalculate(); });
    });
  // This group has a handler of its own because the choice also decides which inputs are enabled.
  // ModeSwitch recalculates itself, so no second call is needed.
  connect(rfinvalGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on && !loading_) PlattaRun([this, id] { ModeSwitch(static_cast<Integer>(id)); });
  });
  connect(store, &QPushButton::clicked, this, [this] { PlattaRun([this] { store_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { PlattaRun([this] { cancel_Click(); }); });
}

// Collects the three choices for the calculation and for the store. A group without a choice gives
// -1, which is passed on as it is.
SlabChoices Uvalplatta::Choices() const {
  SlabChoices c;
  c.lamda = PlattaChosen(lamdaGroup_);
  c.Rfval = PlattaChosen(rfvalGroup_);
  c.Rfinval = PlattaChosen(rfinvalGroup_);
  return c;
}

void Uvalplatta::ReadBoxes() {
  // Each call gets the number from the previous reading and leaves it alone when the text holds
  // none. Emptying a box for a moment therefore calculates on with its last number instead of
  // stopping.
  SlabBoxNumber(golvyta->text().toStdString(), numbers_.golvyta);
  SlabBoxNumber(golvomkrets->text().toStdString(), numbers_.golvomkrets);
  SlabBoxNumber(lamdaval->text().toStdString(), numbers_.lamdaval);
  SlabBoxNumber(ri->text().toStdString(), numbers_.ri);
  SlabBoxNumber(ry->text().toStdString(), numbers_.ry);
  SlabBoxNumber(rf->text().toStdString(), numbers_.rf);
  SlabBoxNumber(u->text().toStdString(), numbers_.u);
}

void Uvalplatta::Form_Load() {
  TranslateForm(this, "en");
  const UvalBaseType& record = popt().UvalBase();
  // Must be set before the boxes are first read: a box whose text holds no number then falls back
  // on the stored one.
  numbers_ = SlabRecordNumbers(record);
  loading_ = true;
  golvyta->setText(QString::fromStdString(SlabBoxText(record.golvyta)));
  golvomkrets->setText(QString::fromStdString(SlabBoxText(record.golvomkrets)));
  ri->setText(QString::fromStdString(SlabBoxText(record.ri)));
  ry->setText(QString::fromStdString(SlabBoxText(record.ry)));
  rf->setText(QString::fromStdString(SlabBoxText(record.rf)));
  lamdaval->setText(QString::fromStdString(SlabBoxText(record.lamdaval)));
  u->setText(QString::fromStdString(SlabBoxText(record.u)));
  PlattaChoose(rfvalGroup_, record.Rfval);
  PlattaChoose(lamdaGroup_, record.lamda);
  // The input mode must be one of the two options, so a stored value other than 1 counts as 0. A
  // stored 7, for example, opens the window with the resistances as input.
  const Integer inputMode = record.Rfinval == 1 ? Integer(1) : Integer(0);
  PlattaChoose(rfinvalGroup_, inputMode);
  loading_ = false;
  // Called directly because loading_ kept the toggle from doing it. This makes the first
  // calculation and enables the inputs that belong to the mode.
  ModeSwitch(inputMode);
  CenterFormInMainWindow(this);
}

void Uvalplatta::Recalculate() {
  ReadBoxes();
  const SlabOutputTexts t = SlabRecalculate(numbers_, Choices());
  // Writing u fires textChanged and runs this method again from within. The inner run finds the
  // text already equal and does not write, which ends the recursion. Without the comparison the
  // box would also be rewritten at every keystroke elsewhere.
  if (t.writeU && u->text().toStdString() != t.u) u->setText(QString::fromStdString(t.u));
  Bprim->setText(QString::fromStdString(t.bPrime));
  dv->setText(QString::fromStdString(t.dv));
  Uval->setText(QString::fromStdString(t.Uval));
}

// Recalculates for the mode, then enables either u or the resistances with their options and greys
// the labels of the other side. Mode 1 means that the U-value is typed; any other mode makes it a
// computed output.
void Uvalplatta::ModeSwitch(Integer mode) {
  Recalculate();
  const bool uGiven = mode == 1;
  u->setEnabled(uGiven);
  PlattaTextColour(Label27, uGiven);
  PlattaTextColour(Label28, uGiven);
  for (QWidget* w : {static_cast<QWidget*>(ri), static_cast<QWidget*>(ry), static_cast<QWidget*>(rf)})
    w->setEnabled(!uGiven);
  for (QRadioButton* option : Rfval) option->setEnabled(!uGiven);
  for (QLabel* l : RLabels) PlattaTextColour(l, !uGiven);
  const int caption = uGiven ? kPlattaUfGivenText : kPlattaUfComputedText;
  // The number is changed together with the text, so the label does not keep the number of the
  // caption it had before.
  SetTextNumber(Label27, caption);
  Label27->setText(QString::fromStdString(popt().Language().Strings(static_cast<Integer>(caption))));
}

void Uvalplatta::StoreInputs() {
  // Reads the boxes again, so the record gets what they hold now even if the last calculation
  // failed halfway.
  ReadBoxes();
  SlabStoreInputs(popt().UvalBase(), numbers_, Choices());
}

void Uvalplatta::HandOver(const std::string& text, Single value) {
  // SenderForm turns null when the opener is destroyed, while HasSender still tells that there was
  // one. The target can thus be chosen differently for a lost opener and for the main menu, which
  // has none.
  QWidget* sender = SenderForm.data();
  const std::string senderName = sender != nullptr ? sender->objectName().toStdString() : std::string();
  const SlabTarget target =
      SlabHandOverTarget(HasSender, senderName, popt().UvalBase().Mode, Kon_base::Loaded() != nullptr);
  const QString shown = QString::fromStdString(text);
  switch (target) {
    case SlabTarget::ConstructSpec:
      // An empty link is skipped, and the result then goes nowhere.
      if (uvalplattaLinks().ConstructSpecSetUVal) uvalplattaLinks().ConstructSpecSetUVal(sender, text);
      break;
    case SlabTarget::KonBase:
    case SlabTarget::KonBase2:
      // The cast gives null for a lost opener or one of another class, and nothing is written. The
      // boxes get the text as shown, while the two stores further down get the number.
      if (auto* base = qobject_cast<Kon_base*>(sender)) {
        base->bvarde[2]->setText(shown);
        // The extended dialog also has the ground row of the cellar walls, beside the second button.
        if (target == SlabTarget::KonBase2) base->bvarde[5]->setText(shown);
      }
      break;
    case SlabTarget::OpenKonBase:
      if (Kon_base* base = Kon_base::Loaded()) base->bvarde[2]->setText(shown);
      break;
    case SlabTarget::PendingSet:
      SlabStoreIntoPendingSet(value);
      break;
    case SlabTarget::Project:
      SlabStoreIntoProject(value);
      break;
    case SlabTarget::Nothing:
      break;
  }
}

void Uvalplatta::store_Click() {
  // Each box keeps its last number while it holds none; the store takes none of them.
  std::vector<RangedBox> boxes{{golvyta, RangedField::SlabArea},
                               {golvomkrets, RangedField::SlabPerimeter},
                               {ri, RangedField::InnerSurfaceResistance},
                               {ry, RangedField::OuterSurfaceResistance},
                               {u, RangedField::SlabUValue}};
  // The typed conductivity and resistance count only where their own option is chosen.
  if (lamda[3]->isChecked()) boxes.emplace_back(lamdaval, RangedField::MaterialConductivity);
  if (Rfval[3]->isChecked()) boxes.emplace_back(rf, RangedField::FloorResistance);
  // The boxes are read with the system's decimal sign: a passing text takes its form.
  if (!BoxesInRange(this, boxes)) return;
  const std::string text = Uval->text().toStdString();
  Single value = 0;
  if (!SlabResultValue(text, value)) {
    MsgBox(popt().Language().Strings(kSlabNoValueText), vbOKOnly | vbExclamation);
    return;
  }
  // The inputs are saved only when the result has turned out to be a number, and before it is
  // handed over, so a failing hand-over does not lose them.
  StoreInputs();
  HandOver(text, value);
  // Tells closeEvent that the inputs are already saved; without it they would be stored a second
  // time.
  unloaded_ = true;
  close();
}

void Uvalplatta::cancel_Click() { close(); }

void Uvalplatta::closeEvent(QCloseEvent* e) {
  // Cancel, Escape and the title bar's close button all save the inputs here. An error while
  // saving is reported by PlattaRun, and the window still closes.
  if (!unloaded_) PlattaRun([this] { StoreInputs(); });
  unloaded_ = true;
  // Not the dialog's own close handling: it rejects, which closes again.
  e->accept();
}

// Escape reaches a dialog as reject, which by default only hides it. Sending it through close
// makes closeEvent save the inputs in that case too.
void Uvalplatta::reject() { close(); }

void MNUEdit_UcalcBase_Click() { Uvalplatta::Show(nullptr, 0, 0, false); }

void RegisterUvalplattaMenuCommand() {
  RegisterMenuCommand("MNUEdit_UcalcBase", [] { MNUEdit_UcalcBase_Click(); });
}

}  // namespace qn7::gui

#include "moc_uvalplatta.cpp"
