/*
 * Builds the editor for the solar-curve coefficients and keeps its picture in step with the boxes.
 * The grid loops make the boxes and also fill curveBoxes_, the list that CurvesInRange checks
 * before OK or a save. The constructor's order matters: controls, links_, form_, the load and then
 * loaded_, which lets Redraw start drawing. After that a changed text, a newly chosen option or a
 * resized canvas leads to DrawSolarCurve, with state_ shared between all the handlers.
 */
#include "gui/dialogs/climate/editsun.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/climate/climate_view_parts.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace editsun_parts {

// A caption and its language text number; the higher powers of Temp carry 0.
struct RowCaption {
  const char* text;
  int number;
};
// A row's place here is also its box index and decides its range below, so the entries cannot be
// reordered on their own.
constexpr RowCaption kRows[9] = {{"Konstant", 654}, {"Temp", 185},      {"Temp^2", 0},
                                 {"Temp^3", 0},     {"Temp^4", 0},      {"Nivå Hög", 650},
                                 {"Bryt Hög", 649}, {"Nivå Låg", 648}, {"Bryt Låg", 647}};
// Used for the column headings and for the Vstr options, so column d and option d mean the same
// direction.
constexpr RowCaption kDirections[5] = {{"Horisontell", 621}, {"Söder", 620}, {"Väster", 619}, {"Öster", 618},
                                       {"Norr", 617}};

}  // namespace editsun_parts

using namespace editsun_parts;

editsun::editsun(QWidget* parent) : QDialog(parent) {
  setObjectName(kSolarCurveEditorFormName);
  setWindowTitle(QString::fromUtf8("Editera solkurvor"));
  SetTextNumber(this, 610);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* outer = new QHBoxLayout(this);

  auto* boxes = new QGridLayout;
  // Numbers the labels straight through both blocks. Each block uses 1 + 5 + 9 = 15, so Diffus
  // gets 0 to 14 and Direkt 15 to 29.
  int label = 0;
  for (int kind = 0; kind <= 1; ++kind) {
    // A block fills ten grid rows, a heading and nine values, and the eleventh stays empty: Diffus
    // has rows 0 to 9, Direkt 11 to 20. The buttons follow in row 22.
    const int top = kind * 11;
    QLabel* kindLabel = NamedControl(new QLabel(kind == 0 ? QStringLiteral("Diffus") : QStringLiteral("Direkt"), this),
                                     "Label", label++, kind == 0 ? 614 : 615);
    boxes->addWidget(kindLabel, top, 0);
    QLabel* directionLabels[5] = {};
    for (int d = 0; d <= 4; ++d) {
      directionLabels[d] = NamedControl(new QLabel(QString::fromUtf8(kDirections[d].text), this), "Label", label++,
                                        kDirections[d].number);
      boxes->addWidget(directionLabels[d], top, 1 + d);
    }
    for (int e = 0; e <= 8; ++e) {
      QLabel* rowLabel =
          NamedControl(new QLabel(QString::fromUtf8(kRows[e].text), this), "Label", label++, kRows[e].number);
      boxes->addWidget(rowLabel, top + 1 + e, 0);
      // Rows 0..4 are the polynomial, 5 and 7 the levels, 6 and 8 the temperatures they start at.
      const RangedField field = e <= 4 ? RangedField::SolarCurveCoefficient
                                : e % 2 == 1 ? RangedField::SolarCurveLevel
                                             : RangedField::SolarCurveBreak;
      for (int d = 0; d <= 4; ++d) {
        // One array for each direction and kind, ten in all, with e as the index of the box: 90
        // boxes.
        const std::string array = SolarCurveBoxArray(d, kind);
        auto* box = ClimateBox(this, array.c_str(), e, "");
        // Measured in the box's own font, to leave room for a negative number with seven decimals.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-0,0000000")));
        boxes->addWidget(box, top + 1 + e, 1 + d);
        // Keeps the labels and not their texts, so that a message uses the captions as they read
        // after TranslateForm.
        curveBoxes_.push_back({box, field, rowLabel, directionLabels[d], kindLabel});
      }
    }
  }
  auto* buttons = new QHBoxLayout;
  // The position is the index that editsun_Command3D1_Click receives; the range check below relies
  // on OK being number 3.
  const RowCaption commands[5] = {{"Nollställ", 646}, {"Importera", 645}, {"Exportera", 644}, {"&OK", 286},
                                  {"&Återställ", 643}};
  for (int i = 0; i < 5; ++i)
    buttons->addWidget(ClimateButton(this, "Command3D1", i, commands[i].text, commands[i].number));
  boxes->addLayout(buttons, 22, 0, 1, 6);
  outer->addLayout(boxes);

  auto* right = new QVBoxLayout;
  PictureX = NamedControl(new CanvasWidget(this), "PictureX");
  PictureX->setMinimumSize(388, 316);
  right->addWidget(PictureX, 1);
  auto* choices = new QHBoxLayout;
  // Radio buttons with the same parent exclude each other. The directions get a parent of their
  // own so that choosing one leaves the kind of radiation alone.
  auto* directions = new QWidget(this);
  auto* directionRows = new QVBoxLayout(directions);
  for (int d = 0; d <= 4; ++d) {
    auto* option = ClimateOption(directions, "Vstr", d, kDirections[d].text, kDirections[d].number);
    option->setChecked(d == 0);
    directionRows->addWidget(option);
  }
  choices->addWidget(directions);
  auto* kinds = NamedControl(new QGroupBox(QString::fromUtf8("typ av strålning"), this), "Frame1", -1, 613);
  auto* kindRows = new QVBoxLayout(kinds);
  const RowCaption kindCaptions[3] = {{"Diffus", 614}, {"Direkt", 615}, {"Total", 616}};
  for (int k = 0; k < 3; ++k) {
    auto* option = ClimateOption(kinds, "typ", k, kindCaptions[k].text, kindCaptions[k].number);
    option->setChecked(k == 0);
    kindRows->addWidget(option);
  }
  choices->addWidget(kinds);
  right->addLayout(choices);
  right->addWidget(ClimateButton(this, "Command2", -1, "Lagra ändringarna på en fil", 612), 0, Qt::AlignRight);
  outer->addLayout(right, 1);

  // The links must be filled before editsun_Form_Load, which is given them.
  links_.PictureX = &PictureX->canvas();
  links_.UnloadWindow = [this] { close(); };
  links_.UnlockMainWindow = [] { qn7::gui::UnlockMainWindow(); };

  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);
  // Setting a text in code raises textChanged as well. The load therefore calls Redraw for the
  // texts it changes, and loaded_ makes those calls return at once.
  for (QLineEdit* box : findChildren<QLineEdit*>())
    connect(box, &QLineEdit::textChanged, this, [this] { Redraw(); });
  Run([this] {
    TranslateForm(this);
    editsun_Form_Load(*form_, state_, links_);
  });
  loaded_ = true;
  // Connected after the load, so an option that the load sets does not draw from here.
  for (auto* option : findChildren<QRadioButton*>(QStringLiteral("Vstr"))) {
    const int d = option->property("Index").toInt();
    connect(option, &QRadioButton::toggled, this, [this, d](bool on) {
      // A change of direction raises toggled twice, for the option left and for the one chosen;
      // only the second draws.
      if (on) Run([&] { DrawSolarCurve(*form_, state_, PictureX->canvas(), d); });
    });
  }
  for (auto* option : findChildren<QRadioButton*>(QStringLiteral("typ")))
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      // DrawSolarCurve is passed a direction and no kind, so the checked Vstr option is looked up
      // first; 0 is used if none is checked.
      int shown = 0;
      for (auto* v : findChildren<QRadioButton*>(QStringLiteral("Vstr")))
        if (v->isChecked()) shown = v->property("Index").toInt();
      Run([&] { DrawSolarCurve(*form_, state_, PictureX->canvas(), shown); });
    });
  for (auto* b : findChildren<QPushButton*>(QStringLiteral("Command3D1"))) {
    const int index = b->property("Index").toInt();
    connect(b, &QPushButton::clicked, this, [this, index] {
      // Only OK is stopped by a number out of range. The other buttons, such as Nollställ, run
      // whatever the boxes hold.
      if (index == 3 && !CurvesInRange()) return;
      Run([&] { editsun_Command3D1_Click(*form_, state_, links_, index); });
    });
  }
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] {
    if (CurvesInRange()) Run([&] { editsun_Command2_Click(*form_, state_, links_); });
  });
  connect(PictureX, &CanvasWidget::resized, this, [this] { Redraw(); });
}

editsun::~editsun() { WindowRegistry::Instance().Unregister(this); }

// Pairs each box with its range and a name such as "Temp (Söder, Diffus)" for the second row and
// second column of the first block.
bool editsun::CurvesInRange() {
  std::vector<RangedBox> boxes;
  boxes.reserve(curveBoxes_.size());
  // Named as the window shows it, in the language in use: row, direction and kind of radiation.
  for (const CurveBox& c : curveBoxes_)
    boxes.emplace_back(c.box, c.field,
                       (c.row->text() + " (" + c.direction->text() + ", " + c.kind->text() + ")").toStdString());
  return BoxesInRange(this, boxes);
}

// Draws the direction kept in state_ and does not look at the options. It returns while the window
// is still loading, when only some of the boxes may be filled.
void editsun::Redraw() {
  if (!loaded_ || form_ == nullptr) return;
  Run([this] { DrawSolarCurve(*form_, state_, PictureX->canvas(), state_.CurrentDirection); });
}

void editsun::Run(FunctionRef<void()> handler) { RunClimateHandler(handler); }

// Brings an open editor to the front, or makes one. The new window deletes itself when closed, so
// the pointer is not kept.
void editsun::ShowModeless() {
  auto* window = OpenWindow<editsun>(kSolarCurveEditorFormName);
  if (window == nullptr) window = new editsun(MainWindow());
  window->show();
  window->raise();
}

}  // namespace qn7::gui

#include "moc_editsun.cpp"
