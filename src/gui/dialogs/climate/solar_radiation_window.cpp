/*
 * Builds a modal dialog of solar radiation figures per facade and keeps its tables in step with
 * three typed boxes. The constructor lays out 72 numbered boxes and connects the handlers, and
 * only then fills in the values. Edits to the angle and the ground reflection are range-checked
 * and written to the model before recalculating; the third box feeds the calculation directly.
 * Results pass through view_, which RecalculateSolarRadiation works on and ShowView copies to the
 * boxes, so the box numbers here must match the indices of view_.sol.
 */
#include "gui/dialogs/climate/solar_radiation_window.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string_view>
#include <vector>

#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/geometry/omgivning.h"
#include "model/input/field_ranges.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

std::string SunText(Integer n) { return popt().Language().Strings(n); }

// Shared by all instances because it is a function-local static; the constructor sets it to 0 so
// that the numbering starts afresh each time the dialog is built.
int& SunLabelNext() {
  static int next = 0;
  return next;
}

// Captions without a name of their own form the control array "Label".
QLabel* SunLabel(QWidget* parent, const char* caption, int text = 0, const char* name = "text", int index = -1) {
  // Only "Label" captions without an explicit index draw a number, so their indices follow the
  // order of the calls: inserting a caption shifts the index of each later one.
  if (std::string_view(name) == "Label" && index < 0) index = SunLabelNext()++;
  return NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, text);
}

}  // namespace

show_sun::show_sun(QWidget* parent) : QDialog(parent) {
  SunLabelNext() = 0;
  setObjectName(kShowSunName);
  setWindowTitle(QString::fromUtf8("Solinstrålning på fasaderna"));
  SetTextNumber(this, 101);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  auto* panel = NamedControl(new QFrame(this), "Panel3D1");
  outer->addWidget(panel);
  auto* box = new QVBoxLayout(panel);
  // The grids below place each of the 72 boxes exactly once. An index left out there would remain
  // a child of the panel outside any layout.
  for (int i = 0; i < 72; ++i) {
    Sol[static_cast<size_t>(i)] = NamedControl(new QLineEdit(panel), "Sol", i);
    Sol[static_cast<size_t>(i)]->setMaximumWidth(80);
  }
  const auto sol = [this](int i) { return Sol[static_cast<size_t>(i)]; };
  const char* const kFacades[4] = {"Söder", "Öster", "Väster", "Norr"};
  constexpr int kFacadeTexts[4] = {620, 618, 619, 617};

  // Areas.
  auto* areas = new QGridLayout;
  box->addLayout(areas);
  const char* const kAreaHeads[4] = {"Fönsteryta", "Fasadyta", "Förhållande", "Förhålland"};
  constexpr int kAreaHeadTexts[4] = {2994, 2995, 2997, 2998};
  const char* const kAreaUnits[4] = {"m²", "m²", "%", "%"};
  for (int c = 0; c < 4; ++c) {
    areas->addWidget(SunLabel(panel, kAreaHeads[c], kAreaHeadTexts[c], "Label"), 0, 1 + c);
    areas->addWidget(SunLabel(panel, kAreaUnits[c], 0, "Label"), 1, 1 + c);
  }
  for (int d = 0; d < 4; ++d) {
    areas->addWidget(SunLabel(panel, kFacades[d], kFacadeTexts[d], "text", 18 + d), 2 + d, 0);
    for (int c = 0; c < 4; ++c) {
      // Each column takes four consecutive boxes, one per facade, so the block covers 29 to 44.
      // For example, c = 1 and d = 2 gives 29 + 4 + 2 = 35, the "Fasadyta" of "Väster".
      QLineEdit* cell = sol(29 + 4 * c + d);
      cell->setStyleSheet("background-color: rgb(255,255,192)");
      areas->addWidget(cell, 2 + d, 1 + c);
    }
  }
  areas->addWidget(SunLabel(panel, "SUMMA", 2573, "Label"), 6, 0);
  // The sums stand under the two percentage columns only, and in reverse order: box 14 under the
  // first and box 13 under the second.
  areas->addWidget(sol(14), 6, 3);
  areas->addWidget(sol(13), 6, 4);
  areas->addWidget(SunLabel(panel, "Total golvyta", 2996, "Label"), 7, 0);
  areas->addWidget(sol(0), 7, 1);
  areas->addWidget(SunLabel(panel, "m²", 0, "Label"), 7, 2);
  for (int i : {13, 14, 0}) sol(i)->setStyleSheet("background-color: rgb(255,255,192)");

  // Radiation, the boxes and the factors.
  auto* middle = new QHBoxLayout;
  box->addLayout(middle);
  auto* radiation = new QGridLayout;
  middle->addLayout(radiation);
  radiation->addWidget(NamedControl(new QLabel(QString::fromUtf8("Medelstrålning per timma under dagtid (10-tim)"), panel), "we", -1, 2982),
                       0, 0, 1, 4);
  radiation->addWidget(SunLabel(panel, "Direkt", 615, "Label"), 1, 1);
  radiation->addWidget(SunLabel(panel, "Diffus", 614, "Label"), 1, 2);
  for (int k = 0; k < 4; ++k) {
    radiation->addWidget(SunLabel(panel, kFacades[k], kFacadeTexts[k], "text", 11 + 2 * k), 2 + k, 0);
    // Direct values use boxes 5 to 8 and diffuse values 9 to 12, in the facade order south, east,
    // west, north.
    radiation->addWidget(sol(5 + k), 2 + k, 1);
    radiation->addWidget(sol(9 + k), 2 + k, 2);
    radiation->addWidget(SunLabel(panel, "W/m²", 0, "Label"), 2 + k, 3);
  }
  auto* inputs = new QGridLayout;
  middle->addLayout(inputs);
  Inp = NamedControl(new QLineEdit(panel), "Inp", 0);
  Inpa = NamedControl(new QLineEdit(panel), "Inpa");
  Inpb = NamedControl(new QLineEdit(panel), "Inpb");
  // Kept as a member because ShowView replaces its text with the label from the calculation.
  TempLabel = SunLabel(panel, "Temp = 0 °C", 3000, "text", 29);
  inputs->addWidget(TempLabel, 0, 0);
  inputs->addWidget(Inp, 0, 1);
  QLabel* angleLabel = SunLabel(panel, "Vinkel =", 2987, "Label");
  inputs->addWidget(angleLabel, 1, 0);
  inputs->addWidget(Inpa, 1, 1);
  QLabel* reflectionLabel = SunLabel(panel, "Markreflektion =", 2986, "Label");
  inputs->addWidget(reflectionLabel, 2, 0);
  inputs->addWidget(Inpb, 2, 1);
  auto* factors = new QGridLayout;
  middle->addLayout(factors);
  factors->addWidget(SunLabel(panel, "Skuggfaktor", 3001, "Label"), 0, 0);
  factors->addWidget(SunLabel(panel, "Faktor för flyttning", 2983, "Label"), 0, 1);
  for (int d = 0; d < 4; ++d) {
    factors->addWidget(sol(1 + d), 1 + d, 0);
    factors->addWidget(sol(68 + d), 1 + d, 1);
  }

  // Facades.
  auto* facades = new QGridLayout;
  box->addLayout(facades);
  facades->addWidget(NamedControl(new QLabel(QString::fromUtf8("Strålning från olika väderstreck under dagen !"), panel), "Label1", -1, 2993),
                     0, 0, 1, 10);
  const char* const kLower[4] = {"söder", "öster", "väster", "norr"};
  constexpr int kLowerTexts[4] = {2992, 2991, 2990, 2989};
  // Box numbers rise by 4 along a row but skip 29 to 44, which the area table uses. The first row
  // therefore goes from 27 to 47, and the third from 25 to 45. The ninth number in each row is the
  // box under "summa".
  constexpr int kCells[4][9] = {{15, 19, 23, 27, 47, 51, 55, 59, 63},
                                {16, 20, 24, 28, 48, 52, 56, 60, 64},
                                {17, 21, 25, 45, 49, 53, 57, 61, 65},
                                {18, 22, 26, 46, 50, 54, 58, 62, 66}};
  // Each heading spans two value columns: k = 0 covers columns 1 and 2, k = 3 covers 7 and 8,
  // leaving column 9 for the sum.
  for (int k = 0; k < 4; ++k) facades->addWidget(SunLabel(panel, kLower[k], kLowerTexts[k], "Label2", k), 1, 1 + 2 * k, 1, 2);
  facades->addWidget(SunLabel(panel, "summa", 2985, "Label2", 12), 1, 9);
  facades->addWidget(SunLabel(panel, "Fasader", 1927, "Label"), 2, 0);
  for (int d = 0; d < 4; ++d) {
    facades->addWidget(SunLabel(panel, kLower[d], kLowerTexts[d], "Label2", 8 + d), 3 + d, 0);
    for (int c = 0; c < 9; ++c) facades->addWidget(sol(kCells[d][c]), 3 + d, 1 + c);
  }
  facades->addWidget(sol(67), 6, 10);
  facades->addWidget(SunLabel(panel, "W/m² golvarea", 2988, "Label"), 7, 0, 1, 3);
  Command1 = MakeButton(this, "Command1", "&OK", -1, 286);
  outer->addWidget(Command1, 0, Qt::AlignLeft);

  connect(Inp, &QLineEdit::textChanged, this, [this] { Recalculate(); });
  // The angle and the reflection go into the model as typed; the tables follow.
  // Named by the caption beside the box, in the language in use.
  const auto typed = [](QLineEdit* box, RangedField field, QLabel* caption) {
    // The caption is read when the check runs, not here, so a later translation is picked up.
    // "Vinkel =" loses its equals sign and outer spaces and is passed on as "Vinkel".
    return RangedBox(box, [field, caption](std::string_view text) {
      return CheckFieldText(field, text, caption->text().remove('=').trimmed().toStdString());
    });
  };
  const std::vector<RangedBox> written = {typed(Inpa, RangedField::BuildingAngle, angleLabel),
                                          typed(Inpb, RangedField::GroundReflectance, reflectionLabel)};
  RefuseWhenLeft(this, written);
  // The connections below capture this lambda by value, since they outlive the constructor's local
  // variables.
  const auto writeThenRecalculate = [this](bool (*write)(std::string_view), QLineEdit* box, RangedField field) {
    // A text that is no number in range reaches no model (never a silent 0); leaving names it.
    if (!CheckFieldText(field, box->text().toStdString()).ok) return;
    // When the write is refused, the message is shown and the tables keep their previous figures.
    if (!write(box->text().toStdString())) {
      MsgBox(SunText(3005), vbOKOnly | vbExclamation, SunText(3006));
      return;
    }
    PumpEvents();
    Recalculate();
  };
  // textEdited fires only for changes made by the user, so the setText call further down does not
  // write the angle back. The reflection box uses textChanged and does react to setText.
  connect(Inpa, &QLineEdit::textEdited, this,
          [=, this] { writeThenRecalculate(&WriteSolarRotation, Inpa, RangedField::BuildingAngle); });
  connect(Inpb, &QLineEdit::textChanged, this,
          [=, this] { writeThenRecalculate(&WriteSolarGroundReflection, Inpb, RangedField::GroundReflectance); });
  // OK closes the dialog only when both range-checked boxes pass.
  connect(Command1, &QPushButton::clicked, this, [this, written] {
    if (BoxesInRange(this, written, {}, PassedText::AsTyped)) accept();
  });

  RegisterWindow(this);
  TranslateForm(this);
  try {
    Inpa->setText(QString::fromStdString(CStr(Omgivning().ByggnadsVinkel)));
    Inpb->setText(QString::fromStdString(CStr(projectInput().Kv_MarkReflektion)));
    // The areas must be in view_ before the 50 is set below, because that change triggers
    // Recalculate through textChanged and works on the same view_.
    FillSolarRadiationAreas(view_);
    ShowView();
    Inp->setText(QStringLiteral("50"));
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  // Ends the hourglass set in ShowModal. It stands after the catch so that a failed fill also
  // restores the pointer.
  SetMainWindowPointer(kPointerDefault);
}

show_sun::~show_sun() { WindowRegistry::Instance().Unregister(this); }

void show_sun::ShowModal() {
  SetMainWindowPointer(kPointerHourglass);
  // WA_DeleteOnClose makes exec delete the dialog when it finishes, so d is null afterwards and
  // must not be dereferenced.
  QPointer<show_sun> d = new show_sun(MainWindow());
  d->exec();
}

void show_sun::Recalculate() {
  const SolarRadiationRecalc r = RecalculateSolarRadiation(view_, Inp->text().toStdString());
  // A calculation that did not run leaves the boxes and the temperature label untouched.
  if (!r.ran) return;
  if (r.boxText) {
    // Without the blocker, setText would emit textChanged and enter Recalculate again from within
    // itself.
    QSignalBlocker block(Inp);
    Inp->setText(QString::fromStdString(*r.boxText));
    Inp->setCursorPosition(static_cast<int>(Inp->text().size()));
  }
  ShowView();
  // Shown last, so the boxes already hold the current view_ while the message is open.
  if (r.error) MsgBox(SunText(3004) + "\n" + *r.error, vbOKOnly | vbExclamation, SunText(587));
}

void show_sun::ShowView() {
  for (size_t i = 0; i < 72; ++i) Sol[i]->setText(QString::fromStdString(view_.sol[i]));
  // An empty label text leaves the previous caption standing.
  if (!view_.temperatureLabel.empty()) TempLabel->setText(QString::fromStdString(view_.temperatureLabel));
}

}  // namespace qn7::gui

#include "moc_solar_radiation_window.cpp"
