/*
 * Builds the Ben window in code and passes its events to a Qt-free logic object that works on the
 * controls through form_. ShowBenOptions finds or creates the window, and SetBenClass then gives
 * the logic its target and loads the controls. Changes of the building type, the areas and the
 * flats go to logic_; ok_Click stores the entries and closes, while closing in another way skips
 * that store. Object names and Index properties tie the controls to the logic, so renaming one
 * here breaks that tie.
 */
#include "gui/regulation/ben_options_form.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/ben_show_form.h"
#include "regulation/regulation_texts.h"

namespace qn7::gui {

namespace {

// Returns the widget itself, so creating, naming and storing fit in one expression. Without an
// index the property stays unset, which tells a single control from an element of a control array
// such as AreaAndel 1 to 4.
template <class W>
W* BenNamed(W* widget, const char* name, int index = kNoIndex) {
  widget->setObjectName(QString::fromUtf8(name));
  if (index != kNoIndex) widget->setProperty("Index", index);
  return widget;
}

constexpr double kBenBoxHeight = 285, kBenLabelHeight = 255, kBenButtonHeight = 375;
// The captions count from 1 like the boxes, so element 0 is an empty filler.
constexpr const char* kBenFlatCaptions[6] = {"", "Ettor", "Tvåor", "Treor", "Fyror",
                                             "Femmor och lägenheter med fler rum"};

// The left texts repeat captions set in Build letter for letter. Change a caption in both places,
// or its English pair no longer fits it.
constexpr CaptionPair kBenOptionsEnglish[] = {
    {"Byggnadens energianvändning vid normalt brukande och ett normalår",
     "The building's energy use at standard use and in a normal year"},
    {"Typ av byggnad", "Type of building"},
    {"Variant av BEN", "Version of BEN"},
    {"Areafördelning [%]", "Split of the area [%]"},
    {"Antal lägenheter i byggnaden", "Number of flats in the building"},
    {"Ettor", "One-room flats"},
    {"Tvåor", "Two-room flats"},
    {"Treor", "Three-room flats"},
    {"Fyror", "Four-room flats"},
    {"Femmor och lägenheter med fler rum", "Five rooms and flats with more rooms"},
    {"Visa nivåer för min byggnad", "Show the levels of my building"},
    {"Lägg in dessa värden i indata", "Put these values in the input"},
    {"Avbryt", "Cancel"},
};

}  // namespace

// The controls are built here but not filled; that waits for SetBenClass. form_ exists before
// Build because the handlers connected there dereference it, and the captions are translated once
// the widgets exist.
BEN_Options_Form::BEN_Options_Form(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kBenOptionsFormName));
  setWindowTitle(QStringLiteral("Ben"));
  // Closing also destroys the window, so a pointer returned by ShowBenOptions must not be used
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  ShowCaptionsInEnglish(this, kBenOptionsEnglish);
  RegisterWindow(this);
}

BEN_Options_Form::~BEN_Options_Form() = default;

// The list holds the building types and the area labels the use parts as the use data names
// them; the window shows them in the language in use.
void BEN_Options_Form::ShowNamesInLanguage() {
  // Changing an item's text leaves the current index alone, so this loop does not fire
  // currentIndexChanged and run BType_Click again. The texts are read back from the widgets:
  // unless the logic has refilled them, a second pass hands RegulationText what the first one
  // returned.
  for (int i = 0; i < BType->count(); ++i)
    BType->setItemText(i, QString::fromStdString(RegulationText(BType->itemText(i).toStdString())));
  // Element 0 is never created and stays null, hence the check.
  for (QLabel* label : Areaandel_Label)
    if (label != nullptr) label->setText(QString::fromStdString(RegulationText(label->text().toStdString())));
}

void BEN_Options_Form::Build() {
  PlaceTwips(this, 0, 0, 8880, 5400);
  auto* title = BenNamed(new QLabel(QStringLiteral("BEN"), this), "Label2");
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(13.5);
  title->setFont(bold);
  PlaceTwips(title, 240, 120, 1500, 375);
  auto* subtitle = BenNamed(
      new QLabel(QString::fromUtf8("Byggnadens energianvändning vid normalt brukande och ett normalår"), this), "Label9");
  subtitle->setWordWrap(true);
  PlaceTwips(subtitle, 240, 520, 4200, 480);

  PlaceTwips(BenNamed(new QLabel(QStringLiteral("Typ av byggnad"), this), "Label8"), 240, 1080, 3000, kBenLabelHeight);
  BType = BenNamed(new QComboBox(this), "BType");
  PlaceTwips(BType, 240, 1340, 3600, 315);
  PlaceTwips(BenNamed(new QLabel(QStringLiteral("Variant av BEN"), this), "Label1"), 4200, 1080, 2000, kBenLabelHeight);
  BenVariant = BenNamed(new QComboBox(this), "BenVariant");
  PlaceTwips(BenVariant, 4200, 1340, 1200, 315);

  Areafördelning_Frame = BenNamed(new QGroupBox(QStringLiteral("Areafördelning [%]"), this), "Areafördelning_Frame");
  PlaceTwips(Areafördelning_Frame, 240, 1800, 8400, 1500);
  for (int i = 1; i <= 4; ++i) {
    // Two columns filled downwards: 1 at (120, 360), 2 at (120, 840), 3 at (3960, 360), 4 at
    // (3960, 840), in twips inside the frame.
    const double left = i <= 2 ? 120 : 3960;
    const double top = 360 + ((i - 1) % 2) * 480;
    AreaAndel[static_cast<std::size_t>(i)] = BenNamed(new QLineEdit(QStringLiteral("0"), Areafördelning_Frame), "AreaAndel", i);
    PlaceTwips(AreaAndel[static_cast<std::size_t>(i)], left, top, 700, kBenBoxHeight);
    Areaandel_Label[static_cast<std::size_t>(i)] =
        BenNamed(new QLabel(QStringLiteral("Noll"), Areafördelning_Frame), "Areaandel_Label", i);
    PlaceTwips(Areaandel_Label[static_cast<std::size_t>(i)], left + 780, top, 3600, kBenLabelHeight);
  }

  AntalLägenheter_Frame =
      BenNamed(new QGroupBox(QString::fromUtf8("Antal lägenheter i byggnaden"), this), "AntalLägenheter_Frame");
  // Same rectangle as Areafördelning_Frame. This frame is created later, so it covers the other
  // one while both are visible.
  PlaceTwips(AntalLägenheter_Frame, 240, 1800, 8400, 1500);
  for (int i = 1; i <= 5; ++i) {
    // 1, 3, 5 in the upper row, 2 and 4 in the lower.
    const double left = 120 + ((i - 1) / 2) * 2520;
    const double top = 360 + ((i - 1) % 2) * 480;
    AntalLägenheter[static_cast<std::size_t>(i)] =
        BenNamed(new QLineEdit(QStringLiteral("0"), AntalLägenheter_Frame), "AntalLägenheter", i);
    PlaceTwips(AntalLägenheter[static_cast<std::size_t>(i)], left, top, 600, kBenBoxHeight);
    auto* label = BenNamed(new QLabel(QString::fromUtf8(kBenFlatCaptions[i]), AntalLägenheter_Frame), "AntalLägenheter_Label", i);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Columns are 2520 apart: label 1 runs from 780 to 2580 and box 3 starts at 2640. Label 5 has
    // no column after it and no box below, so its long caption gets 2460 by 720 to wrap in and
    // ends at 5820 + 2460 = 8280 of the frame's 8400.
    PlaceTwips(label, left + 660, top, i == 5 ? 2460 : 1800, i == 5 ? 720 : kBenLabelHeight);
  }

  ShowBEN = BenNamed(new QPushButton(QStringLiteral("Visa nivåer för min byggnad"), this), "ShowBEN");
  PlaceTwips(ShowBEN, 240, 3600, 3000, kBenButtonHeight);
  ok = BenNamed(new QPushButton(QString::fromUtf8("Lägg in dessa värden i indata"), this), "ok");
  PlaceTwips(ok, 240, 4200, 3000, kBenButtonHeight);
  Cancel = BenNamed(new QPushButton(QStringLiteral("Avbryt"), this), "Cancel");
  PlaceTwips(Cancel, 7140, 4200, 1500, kBenButtonHeight);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of the
  // number boxes would then press one.
  for (QPushButton* b : {ShowBEN, ok, Cancel}) b->setAutoDefault(false);

  // currentIndexChanged and textChanged also fire when code changes a control, so these handlers
  // can run while Form_Load fills the window. They are connected last, after the initial texts are
  // set.
  connect(BType, &QComboBox::currentIndexChanged, this, [this] { BType_Click(); });
  for (int i = 1; i <= 4; ++i)
    connect(AreaAndel[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i] { logic_.AreaAndel_Change(*form_, static_cast<Integer>(i)); });
  for (int i = 1; i <= 5; ++i)
    connect(AntalLägenheter[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i] { logic_.AntalLägenheter_Change(*form_, static_cast<Integer>(i)); });
  connect(ShowBEN, &QPushButton::clicked, this, &BEN_Options_Form::ShowBEN_Click);
  connect(ok, &QPushButton::clicked, this, &BEN_Options_Form::ok_Click);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::close);
}

// Runs for a new window and again for a reused one. The logic needs its target before Form_Load
// can fill the controls, and the names can be translated only once they are in the controls.
void BEN_Options_Form::SetBenClass(BEN_Class& target) {
  logic_.SetBenClass(target);
  try {
    logic_.Form_Load(*form_);
    ShowNamesInLanguage();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void BEN_Options_Form::BType_Click() {
  try {
    logic_.BType_Click(*form_);
    // Comes after the logic, so that labels it has just written are translated too.
    ShowNamesInLanguage();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void BEN_Options_Form::ok_Click() {
  logic_.ok_Click();
  // close() only schedules the deletion asked for by WA_DeleteOnClose, so the object stays valid
  // until this slot has returned.
  close();
}

// Shows the entries as they stand here, before OK has stored them.
void BEN_Options_Form::ShowBEN_Click() { ShowBenShow(logic_.WorkingCopy()); }

BEN_Options_Form* ShowBenOptions(BEN_Class& target, QWidget* owner) {
  auto* window = qobject_cast<BEN_Options_Form*>(WindowRegistry::Instance().Find(QString::fromUtf8(kBenOptionsFormName)));
  // The parent decides how long the window lives, so one under another owner cannot be reused.
  // Opened first from a settings dialog and then with a null owner, its parent is not
  // MainWindow(), and it is deleted and built again. ok_Click does not run, so its entries are
  // dropped.
  if (window != nullptr && window->parentWidget() != (owner != nullptr ? owner : MainWindow())) {
    delete window;
    window = nullptr;
  }
  if (window == nullptr) {
    window = new BEN_Options_Form(owner != nullptr ? owner : MainWindow());
  }
  // On a reused window this replaces entries typed but not yet stored with those of `target`.
  window->SetBenClass(target);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace qn7::gui

#include "moc_ben_options_form.cpp"
