/*
 * Builds the facade dialog's three value rows, the heaviness class and the way to the thermal
 * bridges, and runs their handlers. Form_Load fills the boxes from the pending set returned by
 * Work(); clicks and boxes losing the focus then reach the handlers through Run. The single and
 * pair boxes of a row are shortcuts whose values are copied down to its four facade boxes, and OK
 * stores from those four. A row's entry mode has no variable of its own: the panel that is not
 * hidden tells it. ok_Click checks the ranges, hands the texts to Kon_wall_ok_Click and closes
 * only when they were stored.
 */
#include "gui/dialogs/building/kon_wall.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <exception>
#include <vector>

#include "app/main_window_rules.h"
#include "common/app_state.h"
#include "dialogs/building/kon_wall_store.h"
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
#include "gui/platform/screen_fit.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/thermal_bridge_groups.h"
#include "model/envelope/um_class.h"
#include "model/input/pv_input.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Sizes and positions here are layout units; WallPlace turns them into pixels through
// LayoutPixels.
constexpr double kWallInnerWidth = 7845;
constexpr double kWallInnerHeight = 6285;
constexpr double kWallPanelLeft = 3420;
constexpr double kWallPanelWidth = 3900;
constexpr double kWallPanelHeight = 1140;
constexpr int kWallBridgesIncludedText = 9960;
constexpr int kWallBridgesAddedText = 9961;
constexpr int kWallChangeButtonText = 9964;
constexpr int kWallModeOneQuestion = 1972;
constexpr int kWallModeTwoQuestion = 1974;
constexpr char kWallModeReference[] = "fon_1";

// The lower bound of 1 keeps a control from getting an empty size when scaling rounds its width or
// height down to 0.
void WallPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

// Returns the pointer with its own type, so a control can be created, named and assigned in one
// expression. Index -1 is passed for controls that are not part of an indexed group.
template <class W>
W* WallNamed(W* w, const char* name, int index = -1, int textNumber = 0) {
  NameControl(w, name, index, textNumber);
  return w;
}

QGroupBox* WallFrame(QWidget* parent, const char* name, const char* caption, int textNumber, int index) {
  return WallNamed(new QGroupBox(QString::fromUtf8(caption), parent), name, index, textNumber);
}

QRadioButton* WallOption(QWidget* parent, const char* name, const char* caption, int textNumber, int index) {
  return WallNamed(new QRadioButton(QString::fromUtf8(caption), parent), name, index, textNumber);
}

QLineEdit* WallBox(QWidget* parent, const char* name, int index, double left, double top, double width) {
  auto* box = WallNamed(new QLineEdit(parent), name, index);
  WallPlace(box, left, top, width, 315);
  return box;
}

// Each caption has a name of its own, so that translation reaches every one of them.
QLabel* WallLabel(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                  double top, double width) {
  QLabel* label = MakeLabel(parent, name, caption, textNumber);
  label->setProperty("Index", index);
  WallPlace(label, left, top, width, 255);
  return label;
}

std::string WallText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

Kon_wall::Kon_wall(QWidget* parent) : FormWindow(parent) {
  OpenForm(kKonWallFormName, "Fasader", 1927, kWallInnerWidth, kWallInnerHeight);
}

Kon_wall::~Kon_wall() { TearDownForm(); }

// BuildRow has to run first: the controls added afterwards are children of Frame[1] and Frame[2].
// Row 2 is 1860 high against 1500 for row 0 because the thermal-bridge text and button sit below
// its options, from 1110 down.
void Kon_wall::Build() {
  BuildRow(0, 60, 1500);
  BuildRow(1, 1620, 1560);
  BuildRow(2, 3240, 1860);

  Nonsimp = WallNamed(new QCheckBox(QStringLiteral("Ange värde"), Frame[1]), "Nonsimp", -1, 3424);
  WallPlace(Nonsimp, 120, 1140, 3240, 285);
  simp_heavy = WallFrame(Frame[1], "simp_heavy", "", 0, -1);
  // Takes the same rectangle as the three panels of row 1, so the class options and the factor
  // boxes replace each other by hiding and showing.
  WallPlace(simp_heavy, kWallPanelLeft, 240, kWallPanelWidth, kWallPanelHeight);
  const char* classes[3] = {"Lätt byggnad (träbyggnad, regelverk)", "Medeltung byggnad", "Tung byggnad (betong byggnad)"};
  const int classTexts[3] = {1948, 1947, 1946};
  for (int c = 0; c < 3; ++c) {
    // Qt makes radio buttons with a common parent exclude each other. With simp_heavy as parent
    // the classes form a group apart from the a_val options, whose parent is Frame[1].
    heavyness[c] = WallOption(simp_heavy, "heavyness", classes[c], classTexts[c], c);
    WallPlace(heavyness[c], 120, 240 + c * 270, 3660, 255);
  }

  CooldBrigesWarning = MakeLabel(Frame[2], "CooldBrigesWarning");
  CooldBrigesWarning->setWordWrap(true);
  WallPlace(CooldBrigesWarning, 120, 1110, 2460, 600);
  CooldbrigeChange = MakeButton(Frame[2], "CooldbrigeChange", "Ändra", -1, kWallChangeButtonText);
  WallPlace(CooldbrigeChange, 2640, 1140, 720, 345);
  // The thermal-bridge dialog is reached through its link; without it the button waits.
  CooldbrigeChange->setEnabled(static_cast<bool>(buildingWindowLinks().ShowUmItegated));

  ok = MakeButton(this, "ok", "&OK", -1, 286);
  WallPlace(ok, 4620, 5400, 1500, 420);
  Command3D1 = MakeButton(this, "Command3D1", "&Avbryt", -1, 287);
  WallPlace(Command3D1, 6240, 5400, 1500, 420);

  // Absorptance, depth and sun-heat factor travel through the dialog unedited.
  Bvtt_Wallalfa = WallBox(this, "Bvtt_Wallalfa", -1, kWallInnerWidth + 120, 120, 600);
  Bvtt_Walldeep = WallBox(this, "Bvtt_Walldeep", -1, kWallInnerWidth + 120, 480, 600);
  Bvtt_Wallsunheat = WallBox(this, "Bvtt_Wallsunheat", -1, kWallInnerWidth + 120, 840, 600);
  // Hidden, and placed to the right of the inner width as well; Form_Load fills them and ok_Click
  // reads them back as text.
  for (QLineEdit* box : {Bvtt_Wallalfa, Bvtt_Walldeep, Bvtt_Wallsunheat}) box->hide();

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  // One shot of 100 ms, started by WaitForTimer.
  Timer->setInterval(100);
  Timer->setSingleShot(true);
}

// Builds one row: three mode options, one panel per mode and the help button. The index r is also
// the column of Bvtt_Wall that the row's boxes are loaded from.
void Kon_wall::BuildRow(int r, double top, double height) {
  const char* rowCaptions[kRows] = {"Väggarea (inkl. fönster)", "Tyngd", "U-värden"};
  const int rowTexts[kRows] = {1961, 1945, 1934};
  Frame[r] = WallFrame(this, "Frame", rowCaptions[r], rowTexts[r], r);
  WallPlace(Frame[r], 60, top, kWallInnerWidth - 120, height);

  struct OptionTexts {
    const char* caption;
    int text;
  };
  const OptionTexts modes[kRows][3] = {
      {{"Lika för alla fasader", 1932}, {"Lika för motstående fasader", 1931}, {"Olika för alla fasader", 1933}},
      {{"Samma faktorer för alla fasaderna", 1951},
       {"Samma faktorer på motstående fasader", 1949},
       {"Olika faktorer för olika fasader", 1950}},
      {{"Lika för alla fasader", 1932}, {"Lika för motstående fasader", 1931}, {"Olika för alla fasader", 1933}}};
  // The digit in a_val_1, a_val_2 and a_val_4, as in the panel names, is the mode value that
  // Bltt_Wall holds and ok_Click hands on: one value, two pairs or four facades.
  a_val_1[r] = WallOption(Frame[r], "a_val_1", modes[r][0].caption, modes[r][0].text, r);
  a_val_2[r] = WallOption(Frame[r], "a_val_2", modes[r][1].caption, modes[r][1].text, r);
  a_val_4[r] = WallOption(Frame[r], "a_val_4", modes[r][2].caption, modes[r][2].text, r);
  WallPlace(a_val_1[r], 120, 300, 3240, 255);
  WallPlace(a_val_2[r], 120, 570, 3240, 255);
  WallPlace(a_val_4[r], 120, 840, 3240, 255);

  // The first caption serves the single and the pair panel, the second the panel with four boxes.
  const OptionTexts frames[kRows][2] = {{{"Area per fasad [m²]", 1962}, {"Area [m²]", 363}},
                                        {{"Tyngdfaktor", 1952}, {"Tyngdsfaktorer", 1956}},
                                        {{"U-värde [W/m²·°C]", 1935}, {"U-värde [W/m²·°C]", 1935}}};
  Panel1[r] = WallFrame(Frame[r], "Panel1", frames[r][0].caption, frames[r][0].text, r);
  Panel2[r] = WallFrame(Frame[r], "Panel2", frames[r][0].caption, frames[r][0].text, r);
  Panel4[r] = WallFrame(Frame[r], "Panel4", frames[r][1].caption, frames[r][1].text, r);
  // The panels lie on top of each other, so a mode change has to hide the old panel as well as
  // show the new one.
  for (QGroupBox* p : {Panel1[r], Panel2[r], Panel4[r]}) WallPlace(p, kWallPanelLeft, 240, kWallPanelWidth, kWallPanelHeight);

  v0[r] = WallBox(Panel1[r], "v0", r, 240, 300, 1200);

  if (r == 0) {
    WallLabel(Panel2[r], "nsText", r, "Söder Norr Fasader", 1970, 120, 330, 2280);
  } else {
    WallLabel(Panel2[r], "nsText", r, "Norr Söder Fasader", 1943, 120, 330, 2280);
  }
  vns0[r] = WallBox(Panel2[r], "vns0", r, 2520, 300, 1200);
  WallLabel(Panel2[r], "ovText", r, "Öster Väster Fasader", 1942, 120, 720, 2280);
  vov0[r] = WallBox(Panel2[r], "vov0", r, 2520, 690, 1200);

  WallLabel(Panel4[r], "sText", r, "Söder Fasad", 336, 120, 330, 1080);
  vs0[r] = WallBox(Panel4[r], "vs0", r, 1200, 300, 660);
  WallLabel(Panel4[r], "oText", r, "Öster Fasad", 337, 120, 720, 1080);
  vo0[r] = WallBox(Panel4[r], "vo0", r, 1200, 690, 660);
  WallLabel(Panel4[r], "vText", r, "Väster Fasad", 338, 1980, 330, 1140);
  vv0[r] = WallBox(Panel4[r], "vv0", r, 3120, 300, 660);
  WallLabel(Panel4[r], "nText", r, "Norr Fasad", 339, 1980, 720, 1140);
  vn0[r] = WallBox(Panel4[r], "vn0", r, 3120, 690, 660);

  // Just right of the panels: 3420 + 3900 + 60 = 7380, and with its width of 300 it ends at 7680,
  // inside the frame's 7725.
  ask[r] = MakeButton(Frame[r], "ask", "?", r);
  WallPlace(ask[r], kWallPanelLeft + kWallPanelWidth + 60, 300, 300, 315);
}

void Kon_wall::Connect() {
  // Wraps each handler in Run. The signal used is clicked, which Qt sends for the user's click but
  // not for setChecked, so code that sets an option does not start its handler.
  auto on = [this](auto* sender, auto signal, auto handler) {
    connect(sender, signal, this, [this, handler] { Run(handler); });
  };
  for (int r = 0; r < kRows; ++r) {
    on(a_val_1[r], &QRadioButton::clicked, [this, r] { a_val_1_Click(r); });
    on(a_val_2[r], &QRadioButton::clicked, [this, r] { a_val_2_Click(r); });
    on(a_val_4[r], &QRadioButton::clicked, [this, r] { a_val_4_Click(r); });
    on(ask[r], &QPushButton::clicked, [this, r] { ask_Click(r); });
    // Leaving one of these boxes arrives in eventFilter and from there in Box_LostFocus.
    for (QLineEdit* box : {v0[r], vns0[r], vov0[r], vs0[r], vo0[r], vv0[r], vn0[r]}) box->installEventFilter(this);
  }
  for (int c = 0; c < 3; ++c) on(heavyness[c], &QRadioButton::clicked, [this, c] { heavyness_Click(c); });
  on(Nonsimp, &QCheckBox::clicked, [this] { Nonsimp_Click(); });
  on(ok, &QPushButton::clicked, [this] { ok_Click(); });
  on(Command3D1, &QPushButton::clicked, [this] { Command3D1_Click(); });
  on(CooldbrigeChange, &QPushButton::clicked, [this] { CooldbrigeChange_Click(); });
  // Connected before the quit that WaitForTimer adds. Qt calls slots in the order of connection,
  // so timerDone_ is set by the time the waiting loop ends.
  connect(Timer, &QTimer::timeout, this, [this] {
    Timer->stop();
    timerDone_ = true;
  });
}

// Stops exceptions here, since they must not travel through Qt's event handling; the error is
// reported and the dialog stays in use.
void Kon_wall::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

std::string Kon_wall::Text(const QLineEdit* box) { return box->text().toStdString(); }
void Kon_wall::SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

// ---- load, activation, unload ----

void Kon_wall::Form_Load() {
  Bygg_kon::SetEnabledIfLoaded(false);
  Pv().Pl_WallChange = 0;
  const ConstructionWorkSet& w = Work();
  // A new object filled from the pending one, so edits stay in the dialog until OK. With no
  // pending object it remains a default UmClass rather than null.
  LocalCooldbrige = std::make_shared<UmClass>();
  if (w.LocalCooldbrige) LocalCooldbrige->CopyOf(*w.LocalCooldbrige);
  if (LocalCooldbrige->Exist == 1) {
    CooldbrigeChange->hide();
    CooldBrigesWarning->setText(QString::fromStdString(WallText(kWallBridgesIncludedText)));
  } else {
    CooldbrigeChange->show();
    CooldBrigesWarning->setText(QString::fromStdString(WallText(kWallBridgesAddedText)));
  }
  SetText(Bvtt_Wallalfa, CStr(w.Bvtt_Wallalfa));
  SetText(Bvtt_Walldeep, CStr(w.Bvtt_Walldeep));
  SetText(Bvtt_Wallsunheat, CStr(w.Bvtt_Wallsunheat));
  // The first index of Bvtt_Wall is the facade: 0 south, 1 east, 2 west, 3 north. The single box
  // shows the south value, the pair boxes south and east. With 40, 30, 30, 40 stored, v0 and vns0
  // show 40 and vov0 shows 30.
  for (int r = 0; r < kRows; ++r) {
    SetText(vs0[r], CStr(w.Bvtt_Wall(0, r)));
    SetText(vo0[r], CStr(w.Bvtt_Wall(1, r)));
    SetText(vv0[r], CStr(w.Bvtt_Wall(2, r)));
    SetText(vn0[r], CStr(w.Bvtt_Wall(3, r)));
    SetText(vns0[r], CStr(w.Bvtt_Wall(0, r)));
    SetText(v0[r], CStr(w.Bvtt_Wall(0, r)));
    SetText(vov0[r], CStr(w.Bvtt_Wall(1, r)));
  }
  for (int r : {0, 2}) ShowPanelOfMode(r, w.Bltt_Wall[r]);
  // Mode 0 matches no panel and hides all three; the heaviness row gets its panel below, depending
  // on whether factors or a class are used.
  ShowPanelOfMode(1, 0);
  Nonsimp->setChecked(w.Pltt_NoSimp == 1);
  if (w.Pltt_NoSimp == 1) {
    ShowPanelOfMode(1, w.Bltt_Wall[1]);
    simp_heavy->hide();
  } else {
    simp_heavy->show();
    a_val_1[1]->setChecked(true);
    const Integer c = w.Pvtt_SimpVal;
    // A class outside 0 to 2 leaves the options unmarked and the factor boxes as loaded.
    if (c >= 0 && c <= 2) {
      heavyness[c]->setChecked(true);
      // Called by hand because setChecked sends no clicked signal. It replaces the factors loaded
      // above with the factor of the class.
      heavyness_Click(c);
    }
  }
  SetMainWindowPointer(kPointerDefault);
}

void Kon_wall::Form_Activate() {
  TranslateForm(this, "en");
  if (!CooldbrigeChange->isEnabled()) CooldbrigeChange->setToolTip(QString::fromStdString(WallText(kMenuNotAvailableText)));
  CenterFormInMainWindow(this);
  // Set to 2 while this dialog is the active one; Cancel sets it back to 1.
  appState().Ps_ActiveEnvelopeDialog = 2;
  Bygg_kon::SetEnabledIfLoaded(false);
}

// Setting unloaded_ first makes whatever still arrives, such as bridges handed back late or a mode
// change that was waiting, leave the dialog alone.
void Kon_wall::Form_Unload() {
  unloaded_ = true;
  Bygg_kon::SetEnabledIfLoaded(true);
  // Hiding matters for closeEvent: QDialog::closeEvent calls reject on a dialog that is still
  // visible, and reject here runs Cancel, which would close again.
  hide();
}

bool Kon_wall::event(QEvent* e) {
  // ownMessages_ is above 0 while a question or message opened by this dialog is showing. The
  // predicate rules out activation before loading and after unloading.
  return EnvelopeEvent(
      e, activation_, ownMessages_, [&] { return QDialog::event(e); }, [this] { return loaded_ && !unloaded_; },
      [this] { Form_Activate(); });
}

void Kon_wall::closeEvent(QCloseEvent* e) {
  // The test keeps a second close from unloading twice and enabling the summary again.
  if (!unloaded_) Run([&] { Form_Unload(); });
  e->accept();
  QDialog::closeEvent(e);
}

// Escape ends here. Going through Cancel instead of QDialog's plain hide gets the dialog unloaded
// and the summary enabled.
void Kon_wall::reject() { Run([&] { Command3D1_Click(); }); }

bool Kon_wall::eventFilter(QObject* watched, QEvent* event) {
  EnvelopeBoxFocus(watched, event, [&](QLineEdit* box) { Run([&] { Box_LostFocus(box); }); });
  return QDialog::eventFilter(watched, event);
}

// ---- the value boxes ----

void Kon_wall::CopyPairsDown(int r) {
  // North and south take the north-south box, east and west the east-west box. With 40 and 30 in
  // the pair boxes the facades become 40 south, 30 east, 30 west and 40 north.
  vn0[r]->setText(vns0[r]->text());
  vs0[r]->setText(vns0[r]->text());
  vo0[r]->setText(vov0[r]->text());
  vv0[r]->setText(vov0[r]->text());
}

// The pair boxes must be set first, since CopyPairsDown reads them. A 25 in v0 thus ends up in all
// seven boxes of the row.
void Kon_wall::CopyDown(int r) {
  vns0[r]->setText(v0[r]->text());
  vov0[r]->setText(v0[r]->text());
  CopyPairsDown(r);
}

void Kon_wall::Box_LostFocus(QLineEdit* box) {
  // A text that is no number stays as typed for the OK to refuse: read as 0 it would be lost.
  if (!StrictNumber(Text(box))) return;
  // Rewrites the text in normalised form before the copying below, so the dependent boxes receive
  // the same text.
  SetText(box, NormalisedNumberText(CStr(CDbl(NumValue(std::string_view(Text(box))))), Text(box)));
  // Values flow downwards only: a pair box changes its two facades but not v0, and a facade box
  // matches none of the tests and changes nothing else.
  for (int r = 0; r < kRows; ++r) {
    if (box == v0[r]) {
      CopyDown(r);
    } else if (box == vns0[r]) {
      vn0[r]->setText(vns0[r]->text());
      vs0[r]->setText(vns0[r]->text());
    } else if (box == vov0[r]) {
      vo0[r]->setText(vov0[r]->text());
      vv0[r]->setText(vov0[r]->text());
    }
  }
}

// ---- entry modes ----

void Kon_wall::ShowPanelOfMode(int r, Integer mode) {
  // Shows the panel and marks the option together. A mode other than 1, 2 or 4 hides the panels
  // and leaves the marks alone.
  Panel1[r]->setVisible(mode == 1);
  Panel2[r]->setVisible(mode == 2);
  Panel4[r]->setVisible(mode == 4);
  if (mode == 1) a_val_1[r]->setChecked(true);
  if (mode == 2) a_val_2[r]->setChecked(true);
  if (mode == 4) a_val_4[r]->setChecked(true);
}

bool Kon_wall::AskModeChange(Integer text) {
  // With the setting CheckChange at 0 the change counts as confirmed and no question appears.
  if (popt().CheckChange == 0) return true;
  OkFormQuestion q;
  q.Info = WallText(text);
  q.Rtext = kWallModeReference;
  ++ownMessages_;
  const Integer answer = AskOkForm(q);
  --ownMessages_;
  return answer != 0;
}

// Lets pending events run for about 100 ms in a local loop. The user can act meanwhile, even close
// the dialog, so the caller must check its state afterwards. timerDone_ is cleared before the
// start so that an earlier run does not end this wait.
void Kon_wall::WaitForTimer() {
  timerDone_ = false;
  QEventLoop loop;
  connect(Timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  Timer->start();
  if (!timerDone_) loop.exec();
}

// Needs no question: the facade boxes already hold what was copied down from the coarser mode, so
// no entry is lost.
void Kon_wall::a_val_4_Click(int r) {
  Panel1[r]->hide();
  Panel2[r]->hide();
  Panel4[r]->show();
}

void Kon_wall::a_val_2_Click(int r) {
  // isHidden tells whether the panel itself was hidden; isVisible would also be false whenever the
  // dialog is not on screen.
  if (!Panel4[r]->isHidden()) {
    if (AskModeChange(kWallModeTwoQuestion)) {
      // The facade boxes take over the pair boxes' values, which is why the user is asked first.
      // With vns0 at 40, a south of 35 and a north of 50 both become 40.
      CopyPairsDown(r);
      Panel1[r]->hide();
      Panel4[r]->hide();
      Panel2[r]->show();
    } else {
      // The click has already moved the mark, so a refusal has to move it back; the panel has not
      // changed yet.
      a_val_4[r]->setChecked(true);
    }
  } else if (!Panel1[r]->isHidden()) {
    Panel1[r]->hide();
    Panel2[r]->show();
    Panel4[r]->hide();
  }
}

void Kon_wall::a_val_1_Click(int r) {
  // Read before the question and the wait, because both the way back after a refusal and the
  // source of the value depend on the mode being left.
  const bool pairs = !Panel2[r]->isHidden();
  const bool single = !Panel4[r]->isHidden();
  // Neither panel showing means the row is already in single mode, or the heaviness row shows its
  // classes.
  if (!pairs && !single) return;
  if (!AskModeChange(kWallModeOneQuestion)) {
    (pairs ? a_val_2[r] : a_val_4[r])->setChecked(true);
    return;
  }
  // Handlers that the click set going (a box losing the focus) finish first.
  const QPointer<Kon_wall> self(this);
  WaitForTimer();
  // The dialog may have been closed or destroyed during the wait; self is tested first because
  // unloaded_ is a member.
  if (self.isNull() || unloaded_) return;
  // The south side decides: vns0 when leaving the pairs, vs0 when leaving the facades. South 30,
  // east 20, west 25 and north 35 all become 30 once CopyDown has run.
  v0[r]->setText(pairs ? vns0[r]->text() : vs0[r]->text());
  Panel2[r]->hide();
  Panel4[r]->hide();
  Panel1[r]->show();
  CopyDown(r);
}

// Puts the factor of the class into the single box of row 1 and copies it down, because OK takes
// the factors from the facade boxes even while the panels are hidden.
void Kon_wall::heavyness_Click(int c) {
  appState().Ps_InputTouched = true;
  Pv().Pl_WallChange = -1;
  SetText(v0[1], CStr(HeavinessClassFactor(static_cast<Integer>(c))));
  CopyDown(1);
}

void Kon_wall::Nonsimp_Click() {
  Panel1[1]->hide();
  Panel2[1]->hide();
  Panel4[1]->hide();
  if (Nonsimp->isChecked()) {
    // The panel follows the mode in the pending set, not the option last marked in this dialog.
    ShowPanelOfMode(1, Work().Bltt_Wall[1]);
    simp_heavy->hide();
  } else {
    simp_heavy->show();
    a_val_1[1]->setChecked(true);
  }
}

void Kon_wall::ask_Click(int index) {
  const Integer texts[kRows] = {1975, 1976, 1977};
  ShowInfobox(WallText(texts[index]));
}

// ---- closing ----

void Kon_wall::Command3D1_Click() {
  // Cancel writes none of the boxes to the pending set; the local thermal bridges are dropped with
  // the dialog.
  Bygg_kon::SetEnabledIfLoaded(true);
  appState().Ps_ActiveEnvelopeDialog = 1;
  close();
}

void Kon_wall::CooldbrigeChange_Click() {
  const auto& show = buildingWindowLinks().ShowUmItegated;
  if (!show || !LocalCooldbrige) return;
  QPointer<Kon_wall> self = this;
  // The callback may run after this dialog is closed or gone, hence the QPointer and the unloaded_
  // test before any member is used.
  show(kKonWallFormName, *LocalCooldbrige, [self](std::shared_ptr<UmClass> bridges) {
    if (self.isNull() || self->unloaded_ || !bridges) return;
    // Compared before the move below replaces the old set. The flag stays set once a differing set
    // has come back, even if a later one equals its predecessor.
    if (!self->LocalCooldbrige || !SameThermalBridges(*self->LocalCooldbrige, *bridges)) self->bridgesChanged_ = true;
    self->LocalCooldbrige = std::move(bridges);
  });
}

void Kon_wall::ok_Click() {
  // A box the OK was reached from by its access key has not been left yet: its value reaches the
  // single boxes first.
  if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()); focused != nullptr && focused->parentWidget() != ControlsParent(this))
    Box_LostFocus(focused);
  const RangedField fields[kRows] = {RangedField::WallArea, RangedField::WallHeaviness, RangedField::WallUValue};
  std::vector<RangedBox> boxes;
  for (int r = 0; r < kRows; ++r) {
    // Both arrays must list the boxes in the same order, since areas[c] is paired with row[c]: the
    // U-value in vs0[2] is judged beside the area in vs0[0]. The three rows give 21 boxes.
    const std::array<QLineEdit*, 7> row{v0[r], vns0[r], vov0[r], vs0[r], vo0[r], vv0[r], vn0[r]};
    const std::array<QLineEdit*, 7> areas{v0[0], vns0[0], vov0[0], vs0[0], vo0[0], vv0[0], vn0[0]};
    // A U-value beside the area of its own column: 0 only where the facade has no wall.
    for (std::size_t c = 0; c < row.size(); ++c)
      boxes.push_back(PartBox(row[c], fields[r], fields[r] == RangedField::WallUValue ? areas[c] : nullptr,
                              ShownBoxName(row[c], Frame[r])));
  }
  ++ownMessages_;
  const bool inRange = BoxesInRange(this, boxes);
  --ownMessages_;
  // The dialog stays open with its entries for correction, and nothing has been stored.
  if (!inRange) return;
  KonWallControls c;
  for (int r = 0; r < kRows; ++r) {
    // South, east, west, north, the same order as the first index of Bvtt_Wall in Form_Load.
    c.single[r] = {Text(vs0[r]), Text(vo0[r]), Text(vv0[r]), Text(vn0[r])};
    // 0 results when no panel of the row shows, as in the heaviness row while the class options
    // are used.
    c.shownMode[r] = !Panel1[r]->isHidden() ? 1 : !Panel2[r]->isHidden() ? 2 : !Panel4[r]->isHidden() ? 4 : 0;
  }
  c.wallAlfa = Text(Bvtt_Wallalfa);
  c.wallDeep = Text(Bvtt_Walldeep);
  c.wallSunheat = Text(Bvtt_Wallsunheat);
  c.Nonsimp = Nonsimp->isChecked() ? 1 : 0;
  for (int k = 0; k < 3; ++k)
    if (heavyness[k]->isChecked()) c.heavyness = k;
  c.localCooldbrige = LocalCooldbrige;
  ++ownMessages_;
  KonWallOkResult result;
  try {
    result = Kon_wall_ok_Click(c);
  } catch (...) {
    // The count must come down before the exception goes on to Run, or the dialog would go on
    // counting a message as open.
    --ownMessages_;
    throw;
  }
  --ownMessages_;
  // Any other outcome leaves the dialog open and the summary untouched.
  if (result.outcome != KonWallOk::Stored) return;
  // Thermal bridges edited from here are an edit the summary's OK has to store.
  if (bridgesChanged_) appState().Ps_InputTouched = true;
  // The summary is updated only if it is still loaded; its Defval_fas tick is removed when the
  // store reports a change.
  if (Bygg_kon* summary = Bygg_kon::Loaded()) {
    if (result.changed) summary->Defval_fas->setChecked(false);
    summary->ShowUa(result.uaText);
    summary->ua_text[1]->setText(QString::fromStdString(result.heavinessText));
  }
  Bygg_kon::SetEnabledIfLoaded(true);
  close();
}

}  // namespace qn7::gui

#include "moc_kon_wall.cpp"
