/*
 * Edits the roof, its windows and its thermal bridges on copies, and writes to the pending set
 * only on OK. Form_Load fills the controls and takes its own copy of the bridges, which the
 * thermal-bridge dialog may replace through a callback. RoofChanged is raised when a roof box
 * loses focus, goes to the store with the texts, and comes back as the answer that decides whether
 * the summary's Defval_tak is unchecked. ok_Click keeps a fixed order: range check, store,
 * bridges, summary, close. Each way of closing passes through Form_Unload, which enables the
 * summary and clears the open flag.
 */
#include "gui/dialogs/building/kon_roof.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/main_window_rules.h"
#include "app/menu_command_logic.h"
#include "common/app_state.h"
#include "dialogs/building/roof_door_store.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/thermal_bridge_groups.h"
#include "model/envelope/um_class.h"
#include "platform/shell.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// The right-hand frames end at 4440 + 4290 = 8730, which leaves a margin of 120 inside 8850.
constexpr double kRoofInnerWidth = 8850;
constexpr double kRoofInnerHeight = 4020;
constexpr double kRoofHiddenLeft = 9000;  // the pass-through boxes lie beyond the right edge
constexpr Integer kRoofBridgesIncludedText = 9970;
constexpr Integer kRoofBridgesAddedText = 9971;

void RoofPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

// Controls created with this frame as parent are placed relative to its corner: a box at left 120
// in a frame at 4440 appears at 4560 in the dialog.
QGroupBox* RoofFrame(QWidget* parent, int index, const char* caption, int textNumber, double left, double top,
                     double width, double height) {
  auto* frame = NamedControl(new QGroupBox(QString::fromUtf8(caption), parent), "Frame", index, textNumber);
  RoofPlace(frame, left, top, width, height);
  return frame;
}

// Height is fixed at 315, the same as the \"?\" buttons beside the boxes. Single boxes outside an
// array pass -1 as index.
QLineEdit* RoofBox(QWidget* parent, const char* name, int index, double left, double top, double width = 1200) {
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  RoofPlace(box, left, top, width, 315);
  return box;
}

std::string RoofText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

Kon_roof::Kon_roof(QWidget* parent) : FormWindow(parent) {
  OpenForm(kKonRoofFormName, "Tak", 1858, kRoofInnerWidth, kRoofInnerHeight);
}

Kon_roof::~Kon_roof() { TearDownForm(); }

void Kon_roof::Build() {
  const QString notYet = QString::fromStdString(RoofText(kMenuNotAvailableText));
  // The index chooses the help text in ask_Click and does not follow the layout: 1 is roof area, 2
  // heaviness, 4 window area, 3 solar factor and 0 the windows' U-value. Renumbering a button
  // means changing that switch too.
  auto askButton = [this](QWidget* parent, int index, double left, double top) {
    ask[static_cast<std::size_t>(index)] = MakeButton(parent, "ask", "?", index);
    RoofPlace(ask[static_cast<std::size_t>(index)], left, top, 300, 315);
  };
  // Left: the roof itself.
  frames[0] = RoofFrame(this, 0, "Takarea [m²]", 341, 120, 120, 4200, 600);
  rvarde[0] = RoofBox(frames[0], "rvarde", 0, 120, 240);
  askButton(frames[0], 1, 3780, 240);

  frames[1] = RoofFrame(this, 1, "Takkonstruktionens tyngd", 343, 120, 780, 4200, 1320);
  // The radio buttons get this panel as their common parent, which is what makes Qt treat them as
  // one exclusive group.
  simp_heavy = MakeRaisedPanel(frames[1], "simp_heavy");
  simp_heavy->setFrameShape(QFrame::NoFrame);
  RoofPlace(simp_heavy, 60, 240, 3600, 1020);
  const char* heavyCaptions[3] = {"Lätt takkonstruktion", "Medeltung takkonstruktion", "Tung takkonstruktion"};
  const int heavyNumbers[3] = {346, 345, 344};
  for (int i = 0; i < 3; ++i) {
    heavyness[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(QString::fromUtf8(heavyCaptions[i]), simp_heavy), "heavyness", i, heavyNumbers[i]);
    RoofPlace(heavyness[static_cast<std::size_t>(i)], 60, 30 + i * 330, 3500, 285);
  }
  rvarde[1] = RoofBox(frames[1], "rvarde", 1, 3000, 240);
  // Never shown, yet it carries the heaviness: Form_Load fills it, heavyness_MouseDown rewrites
  // it, and ok_Click checks and stores its text, not the state of the radio buttons.
  rvarde[1]->hide();
  askButton(frames[1], 2, 3780, 240);

  frames[2] = RoofFrame(this, 2, "U-värde [W/°C,m²]", 347, 120, 2160, 4200, 600);
  rvarde[2] = RoofBox(frames[2], "rvarde", 2, 120, 240);
  CooldbrigeChange = MakeButton(frames[2], "CooldbrigeChange", "Ändra", -1, 3625);
  RoofPlace(CooldbrigeChange, 1500, 225, 1500, 345);
  // The thermal-bridge dialog is reached through its link; without it the button waits.
  if (!buildingWindowLinks().ShowUmItegated) {
    CooldbrigeChange->setEnabled(false);
    CooldbrigeChange->setToolTip(notYet);
  }
  CooldBrigesWarning = MakeLabel(this, "CooldBrigesWarning", "Som det är valt nu tillkommer eventuella köldbryggor", 3626);
  CooldBrigesWarning->setWordWrap(true);
  RoofPlace(CooldBrigesWarning, 120, 2820, 4200, 600);

  // Right: the roof windows.
  frames[3] = RoofFrame(this, 3, "Total Takfönsteryta  [m²]", 3624, 4440, 120, 4290, 600);
  rvarde[3] = RoofBox(frames[3], "rvarde", 3, 120, 240);
  askButton(frames[3], 4, 3870, 240);
  frames[4] = RoofFrame(this, 4, "Glasandel [%]", 2018, 4440, 780, 4290, 600);
  rvarde[4] = RoofBox(frames[4], "rvarde", 4, 120, 240);
  frames[5] = RoofFrame(this, 5, "Solfaktor", 855, 4440, 1440, 4290, 1320);
  rvarde[5] = RoofBox(frames[5], "rvarde", 5, 120, 240);
  SetParasol = MakeButton(frames[5], "SetParasol", "Ändra", -1, 3625);
  RoofPlace(SetParasol, 1500, 225, 1500, 345);
  // The solar-protection dialog is not built yet.
  SetParasol->setEnabled(false);
  SetParasol->setToolTip(notYet);
  askButton(frames[5], 3, 3870, 240);
  skugg_af = NamedControl(new QCheckBox(QString::fromUtf8("Yttre avskuggning"), frames[5]), "skugg_af", -1, 2504);
  RoofPlace(skugg_af, 120, 630, 4000, 285);
  intshadeLabel = MakeLabel(frames[5], "intshadeLabel", "Fördragna invändiga gardiner", 3425);
  RoofPlace(intshadeLabel, 120, 960, 3000, 285);
  intshade = RoofBox(frames[5], "intshade", -1, 3180, 945, 900);
  intshade->setText(QStringLiteral("0"));
  frames[6] = RoofFrame(this, 6, "U-värden", 349, 4440, 2820, 4290, 600);
  rvarde[6] = RoofBox(frames[6], "rvarde", 6, 120, 240);
  askButton(frames[6], 0, 3870, 240);

  Calc = MakeButton(this, "Calc", "Miniräknare", -1, 9800);
  RoofPlace(Calc, 120, 3540, 1800, 420);
  Calc->setEnabled(!CalculatorProgram().empty());
  ok = MakeButton(this, "ok", "&Ok", -1, 596);
  RoofPlace(ok, 5640, 3540, 1440, 420);
  Command3D2 = MakeButton(this, "Command3D2", "&Avbryt", -1, 287);
  RoofPlace(Command3D2, 7290, 3540, 1440, 420);

  // These three have no visible counterpart. They take their texts at load and give them back in
  // ok_Click, so that the values survive an edit of the rest of the roof.
  Bvtt_Roofalfa = RoofBox(this, "Bvtt_Roofalfa", -1, kRoofHiddenLeft, 120);
  Bvtt_Roofdeep = RoofBox(this, "Bvtt_Roofdeep", -1, kRoofHiddenLeft, 480);
  Bvtt_Roofsunheat = RoofBox(this, "Bvtt_Roofsunheat", -1, kRoofHiddenLeft, 840);
  for (QLineEdit* hidden : {Bvtt_Roofalfa, Bvtt_Roofdeep, Bvtt_Roofsunheat}) hidden->hide();
}

void Kon_roof::Connect() {
  // Every button handler runs inside this wrapper, because an exception must not leave a Qt slot;
  // ok_Click rethrows and Calc_Click throws in the ordinary course of a failure.
  auto run = [](const std::function<void()>& handler) {
    try {
      handler();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  };
  connect(ok, &QPushButton::clicked, this, [this, run] { run([this] { ok_Click(); }); });
  connect(Command3D2, &QPushButton::clicked, this, [this, run] { run([this] { Command3D2_Click(); }); });
  connect(Calc, &QPushButton::clicked, this, [this, run] { run([this] { Calc_Click(); }); });
  connect(CooldbrigeChange, &QPushButton::clicked, this, [this, run] { run([this] { CooldbrigeChange_Click(); }); });
  for (int i = 0; i < 5; ++i)
    connect(ask[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, run, i] { run([this, i] { ask_Click(i); }); });
  // The signal is pressed and not toggled: setChecked in Form_Load emits toggled but not pressed,
  // so showing the nearest option at load does not run the handler that writes a preset into
  // rvarde[1].
  for (int i = 0; i < 3; ++i)
    connect(heavyness[static_cast<std::size_t>(i)], &QRadioButton::pressed, this,
            [this, run, i] { run([this, i] { heavyness_MouseDown(i); }); });
  // Without the filter eventFilter would not see these boxes lose focus, and RoofChanged would
  // stay false.
  for (QLineEdit* box : rvarde) box->installEventFilter(this);
}

std::string Kon_roof::Text(const QLineEdit* box) const { return box->text().toStdString(); }

// ---- load, activation, unload ----

void Kon_roof::Form_Load() {
  // Form_Unload resets this flag, so the two must stay paired.
  Bl_RoofDialogOpen() = true;
  SetDefaultText(3624, "Total Takfönsteryta  [m²]", "False");
  SetDefaultText(3625, "Ändra", "False");
  SetDefaultText(3626, "Som det är valt nu tillkommer eventuella köldbryggor", "False");
  // A fresh object is made even when the pending set has no bridges, so the pointer is not null
  // after load. Copying the contents keeps edits made here away from the pending set until OK.
  localCooldbrige_ = std::make_shared<UmClass>();
  if (Work().LocalCooldbrige) localCooldbrige_->CopyOf(*Work().LocalCooldbrige);
  // With Exist equal to 1 the bridges count as included: the button for changing them is hidden
  // and the notice says so. Any other value shows the button and the notice that bridges are
  // added.
  const bool included = localCooldbrige_->Exist == 1;
  CooldbrigeChange->setVisible(!included);
  CooldBrigesWarning->setText(QString::fromStdString(RoofText(included ? kRoofBridgesIncludedText : kRoofBridgesAddedText)));
  RoofChanged = false;
  Bygg_kon::SetEnabledIfLoaded(false);
  const RoofDialogTexts t = RoofDialogTextsOf(Work());
  // The option is derived from the pending heaviness and must come out as 0, 1 or 2, as it indexes
  // the array directly. The exact value goes into rvarde[1] in the next loop.
  heavyness[static_cast<std::size_t>(RoofHeavinessOption(Work().Bvtt_Roof[1]))]->setChecked(true);
  for (std::size_t i = 0; i < rvarde.size(); ++i) rvarde[i]->setText(QString::fromStdString(t.rvarde[i]));
  skugg_af->setChecked(t.skugg_af != 0);
  intshade->setText(QString::fromStdString(t.intshade));
  Bvtt_Roofalfa->setText(QString::fromStdString(t.Bvtt_Roofalfa));
  Bvtt_Roofdeep->setText(QString::fromStdString(t.Bvtt_Roofdeep));
  Bvtt_Roofsunheat->setText(QString::fromStdString(t.Bvtt_Roofsunheat));
  // The focus starts on Cancel: leaving a roof box counts as an edit, opening the dialog does not.
  Command3D2->setFocus();
  SetMainWindowPointer(kPointerDefault);
}

void Kon_roof::Form_Activate() {
  TranslateForm(this, "en");
  // The captions the load chose by the thermal bridges are not design texts.
  const bool included = localCooldbrige_ && localCooldbrige_->Exist == 1;
  // Recomputed from localCooldbrige_ on every activation, since the callback in
  // CooldbrigeChange_Click may have replaced the object in the meantime.
  CooldBrigesWarning->setText(QString::fromStdString(RoofText(included ? kRoofBridgesIncludedText : kRoofBridgesAddedText)));
  const QString notYet = QString::fromStdString(RoofText(kMenuNotAvailableText));
  // The hint belongs only to a button disabled for want of a link; an enabled one gets none.
  if (!CooldbrigeChange->isEnabled()) CooldbrigeChange->setToolTip(notYet);
  SetParasol->setToolTip(notYet);
  CenterFormInMainWindow(this);
  // Set to 3 at each activation of this dialog; Form_Unload puts it to 1.
  appState().Ps_ActiveEnvelopeDialog = 3;
}

void Kon_roof::Form_Unload() {
  // Comes first because others test it: from here on the activation condition in event is false,
  // and a late callback from the thermal-bridge dialog is dropped.
  unloaded_ = true;
  if (Bygg_kon* summary = Bygg_kon::Loaded()) {
    summary->setEnabled(true);
  }
  Bl_RoofDialogOpen() = false;
  appState().Ps_ActiveEnvelopeDialog = 1;
  hide();
}

bool Kon_roof::event(QEvent* e) {
  // The condition limits Form_Activate to the time between load and unload, as it relies on what
  // Form_Load has set up. ownMessages_ is passed along so the helper can take account of the
  // windows ok_Click may open.
  return EnvelopeEvent(
      e, activation_, ownMessages_, [&] { return QDialog::event(e); }, [this] { return loaded_ && !unloaded_; },
      [this] { Form_Activate(); });
}

bool Kon_roof::eventFilter(QObject* watched, QEvent* event) {
  // Leaving a box is enough, whether or not its text differs. The event is then passed on, so the
  // line edit still handles its own focus change.
  EnvelopeBoxFocus(watched, event, [&](QLineEdit* box) { RoofChanged = true; });
  return QDialog::eventFilter(watched, event);
}

void Kon_roof::closeEvent(QCloseEvent* e) {
  // Form_Unload also hides the window, which must happen before QDialog::closeEvent: for a visible
  // dialog that calls reject, and reject would call close again.
  if (!unloaded_) Form_Unload();
  e->accept();
  QDialog::closeEvent(e);
}

// Escape takes the Cancel path and thereby reaches Form_Unload.
void Kon_roof::reject() { Command3D2_Click(); }

// ---- handlers ----

void Kon_roof::heavyness_MouseDown(int index) {
  // The index is 0 for light, 1 for medium and 2 for heavy, the order in which Build creates the
  // buttons. The preset replaces whatever finer value was loaded.
  rvarde[1]->setText(QString::fromStdString(CStr(kRoofHeavinessPresets[static_cast<std::size_t>(index)])));
}

void Kon_roof::ask_Click(int index) {
  std::string text;
  switch (index) {
    case 0: text = RoofText(1071); break;
    case 1: text = RoofText(432); break;
    // The only help made of two texts, joined by a carriage return into one message.
    case 2: text = RoofText(433); break;
    case 3: text = RoofText(1070) + "\r" + RoofText(3992); break;
    case 4: text = RoofText(1069); break;
    default: text = RoofText(302); break;
  }
  ShowInfobox(text);
}

void Kon_roof::Calc_Click() {
  const std::filesystem::path calculator = CalculatorProgram();
  if (calculator.empty()) return;
  const ShellResult started = StartProgram(calculator, {});
  if (!started.ok) throw RuntimeError(75, started.error, "Calc");
}

void Kon_roof::CooldbrigeChange_Click() {
  const auto& show = buildingWindowLinks().ShowUmItegated;
  if (!show || !localCooldbrige_) return;
  // The callback may arrive after this dialog has been destroyed. The guarded pointer is then
  // null, whereas a captured this would dangle.
  QPointer<Kon_roof> self = this;
  show(kKonRoofFormName, *localCooldbrige_, [self](std::shared_ptr<UmClass> bridges) {
    // An empty result leaves the present bridges and both flags as they are.
    if (self.isNull() || self->unloaded_ || !bridges) return;
    // The comparison has to precede the move, which empties bridges and replaces the old set. The
    // flag is never lowered here, so changing something and later changing it back still counts as
    // a change.
    if (!self->localCooldbrige_ || !SameThermalBridges(*self->localCooldbrige_, *bridges)) self->bridgesChanged_ = true;
    self->localCooldbrige_ = std::move(bridges);
    self->bridgesHandedBack_ = true;
  });
}

void Kon_roof::Command3D2_Click() { close(); }

void Kon_roof::ok_Click() {
  // Runs parallel to rvarde, one field per box in the same order. The assertion below catches a
  // differing count, but not a swapped order.
  const RangedField fields[] = {RangedField::RoofArea,       RangedField::RoofHeaviness,   RangedField::RoofUValue,
                                RangedField::RoofWindowArea, RangedField::RoofGlassShare,  RangedField::RoofSolarFactor,
                                RangedField::RoofWindowUValue};
  static_assert(std::size(fields) == std::tuple_size_v<decltype(rvarde)>);
  // Takes eight entries, the seven of rvarde and then intshade. In the pairing, box 2 refers to
  // the roof area in rvarde[0], boxes 5 and 6 to the window area in rvarde[3], and the others
  // stand alone.
  std::vector<RangedBox> boxes;
  // The roof's and its windows' U-values and the windows' solar factor beside their areas: 0 only
  // without the part.
  for (std::size_t i = 0; i < rvarde.size(); ++i)
    boxes.push_back(PartBox(rvarde[i], fields[i], i == 2 ? rvarde[0] : i == 5 || i == 6 ? rvarde[3] : nullptr));
  boxes.push_back({intshade, RangedField::CurtainSolarFactor});
  // Raised while the check may show a message of its own, and lowered before the result is used.
  ++ownMessages_;
  const bool inRange = BoxesInRange(this, boxes);
  --ownMessages_;
  if (!inRange) return;
  RoofDialogTexts t;
  for (std::size_t i = 0; i < rvarde.size(); ++i) t.rvarde[i] = Text(rvarde[i]);
  t.skugg_af = skugg_af->isChecked() ? 1 : 0;
  t.intshade = Text(intshade);
  t.Bvtt_Roofalfa = Text(Bvtt_Roofalfa);
  t.Bvtt_Roofdeep = Text(Bvtt_Roofdeep);
  t.Bvtt_Roofsunheat = Text(Bvtt_Roofsunheat);
  ++ownMessages_;
  RoofOkResult result;
  try {
    result = Kon_roof_ok_Click(t, RoofChanged);
  } catch (...) {
    // The count has to come down on this path too; otherwise it would stay raised for as long as
    // the dialog remains open after the error.
    --ownMessages_;
    throw;
  }
  --ownMessages_;
  // Nothing below runs unless the roof was stored, so a refused OK leaves the pending bridges and
  // the summary untouched and the dialog open.
  if (!result.stored) return;
  // The thermal bridges edited from here go to the summary's pending set with the roof.
  if (bridgesHandedBack_) {
    // Hands over the pointer itself, so the pending set now shares the object with this dialog.
    // That suffices because the dialog closes next and makes no further edits to it.
    Work().LocalCooldbrige = localCooldbrige_;
    // Bridges handed back with the same contents are still stored, but do not mark the input as
    // touched.
    if (bridgesChanged_) appState().Ps_InputTouched = true;
  }
  RoofChanged = result.roofChanged;
  // The store's answer counts here, not the flag that was sent to it.
  if (result.roofChanged) {
    if (Bygg_kon* summary = Bygg_kon::Loaded()) summary->Defval_tak->setChecked(false);
  }
  close();
}

}  // namespace qn7::gui

#include "moc_kon_roof.cpp"
