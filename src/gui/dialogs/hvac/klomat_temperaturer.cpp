/*
 * Shows the indoor-temperature limits as a grid of three rows by four columns and hands the typed
 * texts back when OK is pressed. KlomatTemperaturer_Load supplies the texts and says which boxes,
 * rows and holiday columns are visible. Form_Load applies that, and ok_Click relies on the same
 * visibility to decide what to check. The box number, row times four plus column, links the grid,
 * the loaded values and the texts passed on.
 */
#include "gui/dialogs/hvac/klomat_temperaturer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <vector>

#include "app/menu_commands.h"
#include "dialogs/hvac/indoor_temp_limits.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace klomat_layout {

// The row order is part of the box numbering: boxes 0 to 3 are the lowest temperatures, 4 to 7 the
// highest, and 8 to 11 the cooling set points.
constexpr const char* kRowCaptions[3] = {"Lägsta tillåtna temperatur", "Högsta tillåtna temperatur", "Börvärde kyla"};
// The columns are weekday day, weekday night, holiday day and holiday night.
constexpr int kLimitGridBoxesPerRow = 4;

constexpr CaptionPair kKlomatEnglish[] = {{"Temperaturer på inneklimat", "Indoor temperatures"},
                                          {"Lägsta tillåtna temperatur", "Lowest permitted temperature"},
                                          {"Högsta tillåtna temperatur", "Highest permitted temperature"},
                                          {"Börvärde kyla", "Cooling set point"},
                                          {"Vardag", "Workday"},
                                          {"Helg", "Holiday"},
                                          {"Dag", "Day"},
                                          {"Natt", "Night"}};

}  // namespace klomat_layout

// Form_Load comes last because it fills and hides controls created here. The window deletes itself
// on closing.
KlomatTemperaturer::KlomatTemperaturer(QWidget* parent) : QDialog(parent) {
  using namespace klomat_layout;
  setObjectName(QString::fromUtf8(kKlomatTemperaturerFormName));
  setWindowTitle(QString::fromUtf8("Temperaturer på inneklimat"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* grid = new QGridLayout;
  Label6 = MakeLabel(this, "Label6", "Vardag");
  Label7 = MakeLabel(this, "Label7", "Helg");
  Label2 = MakeLabel(this, "Label2", "Dag");
  Label4 = MakeLabel(this, "Label4", "Natt");
  Label3 = MakeLabel(this, "Label3", "Dag");
  Label5 = MakeLabel(this, "Label5", "Natt");
  for (QLabel* day : {Label6, Label7}) day->setAlignment(Qt::AlignCenter);
  grid->addWidget(Label6, 0, 1, 1, 2);
  grid->addWidget(Label7, 0, 3, 1, 2);
  grid->addWidget(Label2, 1, 1);
  grid->addWidget(Label4, 1, 2);
  grid->addWidget(Label3, 1, 3);
  grid->addWidget(Label5, 1, 4);
  for (int row = 0; row < 3; ++row) {
    Label1[row] = NamedControl(new QLabel(QString::fromUtf8(kRowCaptions[row]), this), "Label1", row);
    grid->addWidget(Label1[row], 2 + row, 0);
    for (int column = 0; column < kLimitGridBoxesPerRow; ++column) {
      // Example: row 2, column 1 gives box 9, the cooling set point for weekday nights, placed in
      // grid cell (4, 2) beside its caption and below the two heading rows.
      const int box = row * kLimitGridBoxesPerRow + column;
      Value[box] = NamedControl(new QLineEdit(QStringLiteral("-"), this), "Value", box);
      grid->addWidget(Value[box], 2 + row, 1 + column);
    }
  }
  ok = MakeButton(this, "ok", ByLanguage("Ok", "OK"));
  Cancel = MakeButton(this, "Cancel", ByLanguage("Avbryt", "Cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // Ties the window's size to the layout, so it shrinks to fit when Form_Load hides rows or
  // columns.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ShowCaptionsInEnglish(this, kKlomatEnglish);

  connect(ok, &QPushButton::clicked, this, [this] {
    try {
      ok_Click();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  Form_Load();
}

// Takes the window out of the registry, so that Loaded cannot return a destroyed one.
KlomatTemperaturer::~KlomatTemperaturer() { WindowRegistry::Instance().Unregister(this); }

KlomatTemperaturer* KlomatTemperaturer::Loaded() {
  return OpenWindow<KlomatTemperaturer>(kKlomatTemperaturerFormName);
}

KlomatTemperaturer* KlomatTemperaturer::ShowModeless() {
  return ShowSingleWindow<KlomatTemperaturer>(kKlomatTemperaturerFormName, MainWindow());
}

void KlomatTemperaturer::Form_Load() {
  const IndoorTempLimitsShown shown = KlomatTemperaturer_Load();
  for (int box = 0; box < kIndoorTempLimitBoxes; ++box) {
    Value[box]->setText(QString::fromStdString(shown.Value[box]));
    Value[box]->setVisible(shown.valueVisible[box]);
  }
  Label1[1]->setVisible(shown.highestRowVisible);
  Label1[2]->setVisible(shown.coolingRowVisible);
  // The weekday heading goes together with the holiday ones: when only one kind of day is shown,
  // the columns need no day name.
  for (QLabel* caption : {Label3, Label5, Label6, Label7}) caption->setVisible(shown.holidayColumnsVisible);
}

void KlomatTemperaturer::ok_Click() {
  using klomat_layout::kLimitGridBoxesPerRow;
  // Only the shown boxes: a hidden one holds the mark of no limit, which is no temperature.
  const QLabel* columnCaptions[kLimitGridBoxesPerRow] = {Label2, Label4, Label3, Label5};
  const QLabel* dayCaptions[2] = {Label6, Label7};
  std::vector<RangedBox> shown;
  for (int box = 0; box < kIndoorTempLimitBoxes; ++box) {
    // Visibility is asked relative to the dialog, so the answer depends on what Form_Load hid and
    // not on whether the window itself is on screen.
    if (!Value[box]->isVisibleTo(this)) continue;
    const int column = box % kLimitGridBoxesPerRow;
    // Its row, its day where the days show, and its part of the day, each as shown.
    QString name = Label1[box / kLimitGridBoxesPerRow]->text();
    // Columns 0 and 1 give the weekday caption, 2 and 3 the holiday one. Box 7 (row 1, column 3)
    // is named "Högsta tillåtna temperatur, Helg, Natt"; without holiday columns, box 1 is just
    // "Lägsta tillåtna temperatur, Natt".
    if (dayCaptions[column / 2]->isVisibleTo(this)) name += ", " + dayCaptions[column / 2]->text();
    name += ", " + columnCaptions[column]->text();
    shown.emplace_back(Value[box], RangedField::IndoorTemperatureLimit, name.toStdString());
  }
  if (!BoxesInRange(this, shown, {}, PassedText::AsTyped)) return;
  IndoorTempLimitTexts texts;
  // Hidden boxes are passed on too, with the text they were loaded with, so each position keeps
  // its meaning for the receiver.
  for (int box = 0; box < kIndoorTempLimitBoxes; ++box) texts[box] = Value[box]->text().toStdString();
  // A false result leaves the window open with the typed texts still in place.
  if (KlomatTemperaturer_ok(texts)) close();
}

void RegisterKlomatTemperaturerMenuCommand() {
  RegisterMenuCommand("MNU_INdoortemp_2", [] { KlomatTemperaturer::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_klomat_temperaturer.cpp"
