/*
 * Builds the window dialog, fills its boxes from the pending construction set, keeps the
 * alternative entry forms of each row in step and hands the result to Kon_win_ok_Click. The
 * per-facade boxes and the four skugg ticks are the data that count; the common and pair boxes are
 * other ways of entering them, copied across when a box loses focus, when the mode changes and
 * once more on OK. Which of the three panels of a row is not hidden is the record of that row's
 * mode. Signals reach their handlers through Run, and closing goes through closeEvent to
 * Form_Unload, which gives the summary back to the user.
 */
#include "gui/dialogs/building/kon_win.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <exception>
#include <iterator>
#include <vector>

#include "app/main_window_rules.h"
#include "common/app_state.h"
#include "dialogs/building/kon_win_store.h"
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
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/climate_tables.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Sizes and positions here are layout units, which WinPlace turns into pixels. The entry panels
// end at 3060 + 4480 = 7540, inside the row frames, which are 7780 - 120 = 7660 wide.
constexpr double kWinInnerWidth = 7780;
constexpr double kWinInnerHeight = 8040;
constexpr double kWinPanelLeft = 3060;
constexpr double kWinPanelWidth = 4480;
// Text numbers of the questions that AskModeChange puts before a switch to one common value or to
// pairs merges differing values.
constexpr int kWinModeOneQuestion = 2036;
constexpr int kWinModeTwoQuestion = 2037;
constexpr char kWinModeReference[] = "fon_1";
// The edit window list and the input help write into this dialog's boxes while this bit is set.
constexpr Integer kWinOpenBit = 1;
// Form_Unload uses this bit as a mask, so it is the one bit of Ps_EditDialogs that survives
// closing this dialog.
constexpr Integer kWinSummaryOpenBit = 2;
// The preset panel waits outside the visible area until BenAd brings it in.
constexpr double kWinPresetHiddenLeft = 9000;
// Left edge once BenAd_Click has moved the panel: 1440 + 4800 = 6240 lies within the 7780 wide
// dialog, while the hidden position 9000 lies beyond it.
constexpr double kWinPresetLeft = 1440;
constexpr double kWinPresetTop = 2520;
// The behaviour-controlled external solar protection: used between 5 and 10 °C outdoors, letting
// through all radiation at the lower step and 0.71 of it at the upper.
constexpr Single kWinPresetLowTemp = 5.0f;
constexpr Single kWinPresetHighTemp = 10.0f;
constexpr Single kWinPresetLowFactor = 1.0f;
constexpr Single kWinPresetHighFactor = 0.71f;
// The facade windows are slot 1 of the solar-protection dialog.
constexpr Integer kWinShadeSlotFacades = 1;

// Width and height are held to at least one pixel, so that a small measure cannot round down to an
// empty control; left and top pass through as they are.
void WinPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

// Hands back the pointer it was given, so that a control can be created, named and assigned in one
// expression. Controls that stand alone pass index -1, members of a control array their position,
// and text number 0 goes with controls that have no caption text of their own.
template <class W>
W* WinNamed(W* w, const char* name, int index = -1, int textNumber = 0) {
  NameControl(w, name, index, textNumber);
  return w;
}

QGroupBox* WinFrame(QWidget* parent, const char* name, const char* caption, int textNumber, int index) {
  return WinNamed(new QGroupBox(QString::fromUtf8(caption), parent), name, index, textNumber);
}

QLineEdit* WinBox(QWidget* parent, const char* name, int index, double left, double top, double width = 700) {
  auto* box = WinNamed(new QLineEdit(parent), name, index);
  WinPlace(box, left, top, width, 285);
  return box;
}

QCheckBox* WinShadeBox(QWidget* parent, const char* name, int index, double left, double top) {
  auto* box = WinNamed(new QCheckBox(QStringLiteral("Yttre avskuggning"), parent), name, index, 2504);
  WinPlace(box, left, top, 1900, 285);
  return box;
}

// Each caption has a name of its own, so that translation reaches every one of them.
QLabel* WinLabel(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                 double top, double width) {
  QLabel* label = MakeLabel(parent, name, caption, textNumber);
  label->setProperty("Index", index);
  WinPlace(label, left, top, width, 255);
  return label;
}

std::string WinText(Integer n) { return popt().Language().Strings(n); }

// Derives a row's mode from its panels, 0 when all three are hidden. It asks isHidden, the panel's
// own state, because isVisible would be false for each panel as long as the dialog itself is not
// on screen.
Integer WinShownMode(const QWidget* one, const QWidget* two, const QWidget* four) {
  return !one->isHidden() ? 1 : !two->isHidden() ? 2 : !four->isHidden() ? 4 : 0;
}

}  // namespace

Kon_win::Kon_win(QWidget* parent) : FormWindow(parent) {
  OpenForm(kKonWinFormName, "Fönster", 2008, kWinInnerWidth, kWinInnerHeight);
}

// Called from this destructor because the members of Kon_win still exist here; by the time the
// base class destructor runs they are gone.
Kon_win::~Kon_win() { TearDownForm(); }

// Frame[r] must exist first, as it becomes the parent. Sharing that parent makes the three radio
// buttons exclude one another within the row, while the other rows keep their own choice.
void Kon_win::BuildOptions(int r) {
  a_val_1[r] = WinNamed(new QRadioButton(QStringLiteral("Lika för alla fasader"), Frame[r]), "a_val_1", r, 1932);
  a_val_2[r] = WinNamed(new QRadioButton(QStringLiteral("Lika för motstående fasader"), Frame[r]), "a_val_2", r, 1931);
  a_val_4[r] = WinNamed(new QRadioButton(QStringLiteral("Olika för alla fasader"), Frame[r]), "a_val_4", r, 1933);
  WinPlace(a_val_1[r], 120, 300, 2520, 255);
  WinPlace(a_val_2[r], 120, 570, 2520, 255);
  WinPlace(a_val_4[r], 120, 840, 2520, 255);
  ask[r] = MakeButton(Frame[r], "ask", "?", r);
  WinPlace(ask[r], 2700, 300, 300, 285);
}

// This frame carries two box rows: the area, index 0, and the glass share, index 3. Both sit in
// the same three panels, so showing a panel switches both, and the code that changes the mode of
// row 0 must treat row 3 along with it.
void Kon_win::BuildAreaRow() {
  Frame[0] = WinFrame(this, "Frame", "Fönsterarea (inkl.karm)", 2029, 0);
  WinPlace(Frame[0], 60, 60, kWinInnerWidth - 120, 2160);
  BuildOptions(0);
  ask[4] = MakeButton(Frame[0], "ask", "?", 4);
  WinPlace(ask[4], 2700, 1140, 300, 285);

  Panel1[0] = WinFrame(Frame[0], "Panel1", "Total Fönsteryta per fasad [m²]", 2019, 0);
  Panel2[0] = WinFrame(Frame[0], "Panel2", "Fönsteryta per fasad [m²]", 2028, 0);
  Panel4[0] = WinFrame(Frame[0], "Panel4", "Total Fönsterarea [m²]", 2024, 0);
  // The three panels lie on the same rectangle; the mode of the row decides which one is shown.
  for (QGroupBox* p : {Panel1[0], Panel2[0], Panel4[0]}) WinPlace(p, kWinPanelLeft, 240, kWinPanelWidth, 1860);

  v0[0] = WinBox(Panel1[0], "v0", 0, 240, 540);
  WinLabel(Panel1[0], "ShareText1", 0, "Glasandel [%]", 2018, 1800, 270, 2000);
  v0[3] = WinBox(Panel1[0], "v0", 3, 1800, 540);

  WinLabel(Panel2[0], "ShareText2", 0, "Glasandel %", 2025, 3240, 270, 1300);
  WinLabel(Panel2[0], "nsText", 0, "Norr Söder Fasader", 1943, 120, 570, 2280);
  vns0[0] = WinBox(Panel2[0], "vns0", 0, 2460, 540);
  vns0[3] = WinBox(Panel2[0], "vns0", 3, 3240, 540);
  WinLabel(Panel2[0], "ovText", 0, "Öster Väster Fasader", 1942, 120, 930, 2280);
  vov0[0] = WinBox(Panel2[0], "vov0", 0, 2460, 900);
  vov0[3] = WinBox(Panel2[0], "vov0", 3, 3240, 900);

  WinLabel(Panel4[0], "ShareText4", 0, "Glasandel [%]", 2018, 2460, 270, 2000);
  // South, east, west, north is the facade order used throughout: for these labels, for skugg and
  // for the columns 0 to 3 of Bvtt_Window. Reordering one of them alone would swap values between
  // facades.
  const char* names[4] = {"sText", "oText", "vText", "nText"};
  const char* captions[4] = {"Söder Fasad", "Öster Fasad", "Väster Fasad", "Norr Fasad"};
  const int texts[4] = {336, 337, 338, 339};
  for (int k = 0; k < 4; ++k) WinLabel(Panel4[0], names[k], 0, captions[k], texts[k], 120, 570 + k * 300, 1500);
  vs0[0] = WinBox(Panel4[0], "vs0", 0, 1620, 540);
  vo0[0] = WinBox(Panel4[0], "vo0", 0, 1620, 840);
  vv0[0] = WinBox(Panel4[0], "vv0", 0, 1620, 1140);
  vn0[0] = WinBox(Panel4[0], "vn0", 0, 1620, 1440);
  vs0[3] = WinBox(Panel4[0], "vs0", 3, 2460, 540);
  vo0[3] = WinBox(Panel4[0], "vo0", 3, 2460, 840);
  vv0[3] = WinBox(Panel4[0], "vv0", 3, 2460, 1140);
  vn0[3] = WinBox(Panel4[0], "vn0", 3, 2460, 1440);
}

// Row 1 alone has shading boxes, one set per panel: skugg_af for all facades, skugg_ns and
// skugg_ov for the pairs and skugg[0..3] for the single facades.
void Kon_win::BuildSolarRow() {
  Frame[1] = WinFrame(this, "Frame", "Solfaktor", 855, 1);
  WinPlace(Frame[1], 60, 2280, kWinInnerWidth - 120, 2700);
  BuildOptions(1);
  ask[3] = MakeButton(Frame[1], "ask", "Yttre avskuggning ?", 3, 2012);
  WinPlace(ask[3], 120, 1140, 2520, 285);

  Panel1[1] = WinFrame(Frame[1], "Panel1", "Solfaktor", 855, 1);
  Panel2[1] = WinFrame(Frame[1], "Panel2", "Solfaktorer", 2016, 1);
  Panel4[1] = WinFrame(Frame[1], "Panel4", "Solfaktorer", 2016, 1);
  for (QGroupBox* p : {Panel1[1], Panel2[1], Panel4[1]}) WinPlace(p, kWinPanelLeft, 240, kWinPanelWidth, 1560);

  v0[1] = WinBox(Panel1[1], "v0", 1, 240, 300);
  skugg_af = WinShadeBox(Panel1[1], "skugg_af", -1, 1200, 300);

  WinLabel(Panel2[1], "nsText", 1, "Norr Söder Fasader", 1943, 120, 330, 1900);
  vns0[1] = WinBox(Panel2[1], "vns0", 1, 2040, 300, 600);
  skugg_ns = WinShadeBox(Panel2[1], "skugg_ns", -1, 2700, 300);
  WinLabel(Panel2[1], "ovText", 1, "Öster Väster Fasader", 1942, 120, 690, 1900);
  vov0[1] = WinBox(Panel2[1], "vov0", 1, 2040, 660, 600);
  skugg_ov = WinShadeBox(Panel2[1], "skugg_ov", -1, 2700, 660);

  const char* names[4] = {"sText", "oText", "vText", "nText"};
  const char* captions[4] = {"Söder Fasad", "Öster Fasad", "Väster Fasad", "Norr Fasad"};
  const int texts[4] = {336, 337, 338, 339};
  // Addresses of the member pointers, so that the loop below fills vs0, vo0, vv0 and vn0
  // themselves and not copies of them.
  QLineEdit** boxes[4] = {&vs0[1], &vo0[1], &vv0[1], &vn0[1]};
  const char* boxNames[4] = {"vs0", "vo0", "vv0", "vn0"};
  for (int k = 0; k < 4; ++k) {
    WinLabel(Panel4[1], names[k], 1, captions[k], texts[k], 120, 330 + k * 300, 1500);
    *boxes[k] = WinBox(Panel4[1], boxNames[k], 1, 1620, 300 + k * 300, 600);
    skugg[k] = WinShadeBox(Panel4[1], "skugg", k, 2400, 300 + k * 300);
  }

  WinLabel(Frame[1], "IntShadeText", -1, "Fördragna invändiga gardiner", 3425, 120, 1890, 2880);
  intshade = WinBox(Frame[1], "intshade", -1, kWinPanelLeft, 1860, 700);
  intshade->setText(QStringLiteral("0"));
  BenAd = MakeButton(Frame[1], "BenAd", ByLanguage("Lägg till BEN 0,71 bet.st. avskärmning", "Add BEN 0.71 behavioural shading"));
  WinPlace(BenAd, 3900, 1830, 3640, 345);
  skf = MakeButton(Frame[1], "skf", "Detaljerade parametrar för solskyddens användande", -1, 2015);
  WinPlace(skf, 120, 2250, 6600, 330);
  ask[5] = MakeButton(Frame[1], "ask", "?", 5);
  WinPlace(ask[5], 6780, 2250, 300, 330);
  // A plain panel in the group's own colour: the group's background shows through it, and what it
  // covers is kept out of sight while it lies there.
  shmarkis = NamedControl(new QFrame(Frame[1]), "shmarkis");
  shmarkis->setProperty("Kind", QStringLiteral("PictureBox"));
  shmarkis->setFrameShape(QFrame::NoFrame);
  // Must enclose both controls it hides: skf spans 120 to 6720 and ask[5] 6780 to 7080, while this
  // panel spans 100 to 7120. Moving or widening either of them means adjusting this rectangle too.
  WinPlace(shmarkis, 100, 2220, 7020, 390);
  shmarkis->raise();
}

void Kon_win::BuildReflection() {
  GlasReflectionFrame = WinFrame(this, "GlasReflectionFrame", "Reflektion i fönster", 7531, -1);
  WinPlace(GlasReflectionFrame, 60, 6900, 4440, 1080);
  const char* captions[3] = {"ingen Reflektion", "Reflektion som vanligt glas", "Reflektion som glas med solskydd"};
  const int texts[3] = {7530, 7532, 7533};
  for (int i = 0; i < 3; ++i) {
    RefFak[i] = WinNamed(new QRadioButton(QString::fromUtf8(captions[i]), GlasReflectionFrame), "RefFak", i, texts[i]);
    WinPlace(RefFak[i], 120, 270 + i * 255, 4200, 255);
  }
}

// The panel's parent is the dialog and not the solar frame, so it can lie across the row frames
// when shown. It starts both outside the visible area and hidden.
void Kon_win::BuildPresetPanel() {
  BenBTSAV_Pic = MakeRaisedPanel(this, "BenBTSAV_Pic");
  WinPlace(BenBTSAV_Pic, kWinPresetHiddenLeft, kWinPresetTop, 4800, 1380);
  BenBTSAV_Label =
      MakeLabel(BenBTSAV_Pic, "BenBTSAV_Label",
                ByLanguage("Lägg till ett beteendestyrt yttre solskydd med en g-faktor på 0,71",
                           "Add a behaviour-controlled exterior solar shading with a g-factor of 0.71"));
  BenBTSAV_Label->setWordWrap(true);
  WinPlace(BenBTSAV_Label, 120, 120, 4560, 600);
  BenBTSAV_OK = MakeButton(BenBTSAV_Pic, "BenBTSAV_OK", ByLanguage("Ok", "OK"));
  WinPlace(BenBTSAV_OK, 1920, 840, 1260, 390);
  BenBTSAV_Cancel = MakeButton(BenBTSAV_Pic, "BenBTSAV_Cancel", ByLanguage("Avbryt", "Cancel"));
  WinPlace(BenBTSAV_Cancel, 3300, 840, 1260, 390);
  BenBTSAV_Pic->hide();
}

// Like the solar row but without shading boxes. It has no help button beyond the one from
// BuildOptions.
void Kon_win::BuildUValueRow() {
  Frame[2] = WinFrame(this, "Frame", "U-värden", 1934, 2);
  WinPlace(Frame[2], 60, 5040, kWinInnerWidth - 120, 1800);
  BuildOptions(2);
  Panel1[2] = WinFrame(Frame[2], "Panel1", "U-värden", 1934, 2);
  Panel2[2] = WinFrame(Frame[2], "Panel2", "U-värden [W/m2,C]", 2014, 2);
  Panel4[2] = WinFrame(Frame[2], "Panel4", "U-värden", 1934, 2);
  for (QGroupBox* p : {Panel1[2], Panel2[2], Panel4[2]}) WinPlace(p, kWinPanelLeft, 240, kWinPanelWidth, 1500);
  v0[2] = WinBox(Panel1[2], "v0", 2, 240, 300);
  WinLabel(Panel2[2], "nsText", 2, "Norr Söder Fasader", 1943, 120, 330, 2280);
  vns0[2] = WinBox(Panel2[2], "vns0", 2, 2460, 300);
  WinLabel(Panel2[2], "ovText", 2, "Öster Väster Fasader", 1942, 120, 690, 2280);
  vov0[2] = WinBox(Panel2[2], "vov0", 2, 2460, 660);
  const char* names[4] = {"sText", "oText", "vText", "nText"};
  const char* captions[4] = {"Söder Fasad", "Öster Fasad", "Väster Fasad", "Norr Fasad"};
  const int texts[4] = {336, 337, 338, 339};
  QLineEdit** boxes[4] = {&vs0[2], &vo0[2], &vv0[2], &vn0[2]};
  const char* boxNames[4] = {"vs0", "vo0", "vv0", "vn0"};
  for (int k = 0; k < 4; ++k) {
    WinLabel(Panel4[2], names[k], 2, captions[k], texts[k], 120, 330 + k * 300, 1500);
    *boxes[k] = WinBox(Panel4[2], boxNames[k], 2, 1620, 300 + k * 300);
  }
}

void Kon_win::Build() {
  BuildAreaRow();
  BuildSolarRow();
  BuildUValueRow();
  BuildReflection();
  VisaSnabbRes = MakeButton(this, "VisaSnabbRes", "VISA LEDTAL", -1, 2030);
  WinPlace(VisaSnabbRes, 4620, 6960, 3000, 420);
  ok = MakeButton(this, "ok", "&OK", -1, 286);
  WinPlace(ok, 4620, 7500, 1440, 420);
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, 287);
  WinPlace(Cancel, 6180, 7500, 1440, 420);
  BuildPresetPanel();

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  // Single shot, so each start gives one timeout after 100 ms. WaitForTimer is what starts it.
  Timer->setInterval(100);
  Timer->setSingleShot(true);
}

// The wrapper sends each handler through Run, so that an exception is reported there instead of
// passing through Qt's signal delivery. Naming this as the context object ends the connections
// when the dialog is destroyed.
void Kon_win::Connect() {
  auto on = [this](auto* sender, auto signal, auto handler) {
    connect(sender, signal, this, [this, handler] { Run(handler); });
  };
  // The signal is clicked and not toggled on purpose: setChecked does not emit it, so Form_Load
  // and a refused mode change can set a button without starting the handler again. WriteListValue
  // calls click() when it does want the handler to run.
  for (int r = 0; r < kModeRows; ++r) {
    on(a_val_1[r], &QRadioButton::clicked, [this, r] { a_val_1_Click(r); });
    on(a_val_2[r], &QRadioButton::clicked, [this, r] { a_val_2_Click(r); });
    on(a_val_4[r], &QRadioButton::clicked, [this, r] { a_val_4_Click(r); });
  }
  for (int i = 0; i < 6; ++i) on(ask[i], &QPushButton::clicked, [this, i] { ask_Click(i); });
  for (int r = 0; r < kBoxRows; ++r) {
    // The event filter reports the loss of focus, on which values are copied to the other boxes.
    // The curtain box intshade is not in this list, so it takes no part in that copying.
    for (QLineEdit* box : {v0[r], vns0[r], vov0[r], vs0[r], vo0[r], vv0[r], vn0[r]}) {
      box->installEventFilter(this);
      on(box, &QLineEdit::textChanged, [this, box] { Box_Change(box); });
    }
  }
  // These three also listen to clicked, so that setting them from code, as on load or a mode
  // change, does not write back into the skugg ticks.
  on(skugg_af, &QCheckBox::clicked, [this] { skugg_af_Click(); });
  on(skugg_ns, &QCheckBox::clicked, [this] { skugg_ns_Click(); });
  on(skugg_ov, &QCheckBox::clicked, [this] { skugg_ov_Click(); });
  // A box ticked or cleared by another control applies the cover rule as a click does.
  for (QCheckBox* box : skugg) on(box, &QCheckBox::toggled, [this] { ApplyCoverRule(); });
  on(skf, &QPushButton::clicked, [this] { skf_Click(); });
  on(BenAd, &QPushButton::clicked, [this] { BenAd_Click(); });
  on(BenBTSAV_OK, &QPushButton::clicked, [this] { BenBTSAV_OK_Click(); });
  on(BenBTSAV_Cancel, &QPushButton::clicked, [this] { BenBTSAV_Cancel_Click(); });
  on(VisaSnabbRes, &QPushButton::clicked, [this] { VisaSnabbRes_Click(); });
  on(ok, &QPushButton::clicked, [this] { ok_Click(); });
  on(Cancel, &QPushButton::clicked, [this] { Cancel_Click(); });
  // Connected before the event loop in WaitForTimer connects its quit, so timerDone_ is already
  // set when that loop ends.
  connect(Timer, &QTimer::timeout, this, [this] {
    Timer->stop();
    timerDone_ = true;
  });
}

void Kon_win::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

std::string Kon_win::Text(const QLineEdit* box) { return box->text().toStdString(); }
void Kon_win::SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

// ---- load, activation, unload ----

void Kon_win::Form_Load() {
  // Read only here. The boxes receive copies, and the set gets them back through Kon_win_ok_Click.
  const ConstructionWorkSet& w = Work();
  for (int k = 0; k <= 4; ++k) Bvtw_ShadeStandard[static_cast<size_t>(k)] = w.Bvtt_ShadeStandard[k];
  Bygg_kon::SetEnabledIfLoaded(false);
  ProgramSettings& settings = popt();
  const Integer checkChange = settings.CheckChange;
  // While CheckChange is 0, AskModeChange agrees without showing a question, so filling the dialog
  // cannot bring one up. The former value returns at the end of the load.
  settings.CheckChange = 0;

  LoadReflection();
  auto shaded = [&](int k) { return w.Bltt_Avskuggning[k] != 0; };
  // The common box and the north-south box both show the south facade's flag, the east-west box
  // the east facade's.
  skugg_af->setChecked(shaded(0));
  skugg_ns->setChecked(shaded(0));
  skugg_ov->setChecked(shaded(1));
  for (int k = 0; k < 4; ++k) skugg[k]->setChecked(shaded(k));
  SetText(intshade, CStr(w.Lvtt_InternalShade));
  // Needed although the skugg boxes call it on toggled: a box that already had the loaded state
  // emits nothing, and with no shaded facade the cover would otherwise not be set.
  ApplyCoverRule();
  BenAd->show();

  // The common and pair boxes are derived from single facades: with 6, 2, 3, 4 stored for south,
  // east, west, north, v0 and vns0 show 6 and vov0 shows 3. For a row in mode 2, a_val_2_Click
  // below fills the pair boxes again, then from south and east.
  for (int r = 0; r < kBoxRows; ++r) {
    SetText(vs0[r], CStr(w.Bvtt_Window(0, r)));
    SetText(vo0[r], CStr(w.Bvtt_Window(1, r)));
    SetText(vv0[r], CStr(w.Bvtt_Window(2, r)));
    SetText(vn0[r], CStr(w.Bvtt_Window(3, r)));
    vns0[r]->setText(vs0[r]->text());
    vov0[r]->setText(vv0[r]->text());
    v0[r]->setText(vs0[r]->text());
  }
  for (int r = 0; r < kModeRows; ++r) {
    const Integer mode = w.Bltt_Window[r];
    // A stored mode other than 1, 2 or 4 leaves the panels and buttons of the row as they were
    // built.
    if (mode != 1 && mode != 2 && mode != 4) continue;
    Panel1[r]->setVisible(mode == 1);
    Panel2[r]->setVisible(mode == 2);
    Panel4[r]->setVisible(mode == 4);
    (mode == 1 ? a_val_1[r] : mode == 2 ? a_val_2[r] : a_val_4[r])->setChecked(true);
    // setChecked runs no handler, so the pairing is called directly. It brings the pair boxes and
    // the per-facade boxes to the same values, for row 0 including the glass share.
    if (mode == 2) a_val_2_Click(r);
    if (r == 1) EnableShadingOfMode(mode);
  }
  settings.CheckChange = checkChange;
  // The focus starts on Cancel: leaving a window box counts as an edit, opening the dialog does not.
  Cancel->setFocus();
  SetMainWindowPointer(kPointerDefault);
  appState().Ps_EditDialogs |= kWinOpenBit;
}

void Kon_win::Form_Activate() {
  TranslateForm(this, "en");
  const QString notYet = QString::fromStdString(WinText(kMenuNotAvailableText));
  ApplyCoverRule();
  // An empty link means that no key figure window is installed; the button then stays visible but
  // disabled, with the reason as its tooltip.
  const bool keyFigures = static_cast<bool>(buildingWindowLinks().ShowWindowKeyFigures);
  VisaSnabbRes->setEnabled(keyFigures);
  VisaSnabbRes->setToolTip(keyFigures ? QString() : notYet);
  CenterFormInMainWindow(this);
  // Form_Load has set the bit and disabled the summary already. Both are repeated on each
  // activation and change nothing when they still hold.
  appState().Ps_EditDialogs |= kWinOpenBit;
  Bygg_kon::SetEnabledIfLoaded(false);
}

void Kon_win::Form_Unload() {
  // Set first, because closeEvent uses it to run the unload only once and a_val_1_Click checks it
  // after its wait.
  unloaded_ = true;
  Bygg_kon::SetEnabledIfLoaded(true);
  // Keeps at most bit 2 and clears the rest: a value of 3, summary and this dialog open, becomes
  // 2.
  appState().Ps_EditDialogs &= kWinSummaryOpenBit;
  // QDialog::closeEvent calls reject() for a dialog that is still visible, and reject() leads to
  // Cancel_Click here. Hiding before that point keeps the close from starting over.
  hide();
}

// Activation is passed on to Form_Activate under the condition that the dialog is loaded and not
// yet unloaded. ownMessages_ is above 0 while a message or dialog opened from here is up, so each
// place that opens one must count up and down in balance.
bool Kon_win::event(QEvent* e) {
  return EnvelopeEvent(
      e, activation_, ownMessages_, [&] { return QDialog::event(e); }, [this] { return loaded_ && !unloaded_; },
      [this] { Form_Activate(); });
}

// The title bar, Cancel and a successful OK all end here. The event is accepted even if the unload
// reported an error, so the dialog closes regardless.
void Kon_win::closeEvent(QCloseEvent* e) {
  if (!unloaded_) Run([&] { Form_Unload(); });
  e->accept();
  QDialog::closeEvent(e);
}

// Qt calls reject() when Escape is pressed. Sending it to Cancel_Click makes that a real close
// with Form_Unload, where the default would be to end the dialog by QDialog's own rules.
void Kon_win::reject() { Run([&] { Cancel_Click(); }); }

// The event still goes on to the base class, so the line edit handles its focus change as usual.
bool Kon_win::eventFilter(QObject* watched, QEvent* event) {
  EnvelopeBoxFocus(watched, event, [&](QLineEdit* box) { Run([&] { Box_LostFocus(box); }); });
  return QDialog::eventFilter(watched, event);
}

// ---- the value boxes ----

void Kon_win::Box_Change(QLineEdit* box) {
  try {
    // Only tries the conversion and drops the result: the text is left alone while the user is
    // typing. Errors other than RuntimeError go on to Run.
    static_cast<void>(CSng(CDbl(NumValue(std::string_view(Text(box))))));
  } catch (const RuntimeError&) {
    // Beyond a Single: kept as typed, so that the OK names it instead of a silent 0.
  }
}

void Kon_win::Box_LostFocus(QLineEdit* box) {
  // Set for each loss of focus, even when the text is unchanged or no number. This is why
  // Form_Load places the first focus on Cancel.
  Pv().Pl_WindowChange = -1;
  // A text that is no number stays as typed for the OK to refuse: read as 0 it would be lost.
  if (!StrictNumber(Text(box))) return;
  // Rewritten before the copying below, so that the other boxes receive the normalised text and
  // not the raw entry.
  SetText(box, NormalisedNumberText(CStr(CDbl(NumValue(std::string_view(Text(box))))), Text(box)));
  // Copies the entry to the boxes that stand for the same facades and to the common box. If a row
  // holds 5 throughout and south is changed to 6, vns0 and v0 become 6, while north, east, west
  // and vov0 stay 5. The per-facade boxes thereby hold usable values even while their panel is
  // hidden.
  for (int r = 0; r < kBoxRows; ++r) {
    const QString t = box->text();
    if (box == v0[r]) {
      vns0[r]->setText(t);
      vov0[r]->setText(t);
      vs0[r]->setText(t);
      vn0[r]->setText(t);
      vo0[r]->setText(t);
      vv0[r]->setText(t);
    } else if (box == vns0[r]) {
      vs0[r]->setText(t);
      vn0[r]->setText(t);
      v0[r]->setText(t);
    } else if (box == vov0[r]) {
      vo0[r]->setText(t);
      vv0[r]->setText(t);
      v0[r]->setText(t);
    } else if (box == vs0[r] || box == vn0[r]) {
      vns0[r]->setText(t);
      v0[r]->setText(t);
    } else if (box == vo0[r] || box == vv0[r]) {
      vov0[r]->setText(t);
      v0[r]->setText(t);
    }
  }
}

// ---- entry modes ----

void Kon_win::EnableShadingOfMode(Integer mode) {
  // Exactly the boxes belonging to the mode's panel can be used. Disabling does not clear a tick,
  // and it must not: ok_Click reads skugg in each mode.
  for (QCheckBox* box : skugg) box->setEnabled(mode == 4);
  skugg_ns->setEnabled(mode == 2);
  skugg_ov->setEnabled(mode == 2);
  skugg_af->setEnabled(mode == 1);
}

// Returns true to go ahead. Only an explicit No stops the change; closing the question with
// another answer counts as consent.
bool Kon_win::AskModeChange(Integer text, const char* reference) {
  if (popt().CheckChange == 0) return true;
  OkFormQuestion q;
  q.Info = WinText(text);
  q.Rtext = reference;
  ++ownMessages_;
  const Integer answer = AskOkForm(q);
  --ownMessages_;
  return answer != kOkAnswerNo;
}

// Runs a local event loop for about 100 ms, so queued events are handled before the caller goes
// on. Because the user can close the dialog meanwhile, a caller has to check that it still exists
// before touching its members.
void Kon_win::WaitForTimer() {
  timerDone_ = false;
  QEventLoop loop;
  connect(Timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  Timer->start();
  if (!timerDone_) loop.exec();
}

// The old mode is read from the panels, since the radio button has already moved to the new
// choice. With both other panels hidden there is nothing to convert.
void Kon_win::a_val_1_Click(int r) {
  const bool pairs = !Panel2[r]->isHidden();
  const bool single = !Panel4[r]->isHidden();
  if (!pairs && !single) return;
  if (!AskModeChange(kWinModeOneQuestion, kWinModeReference)) {
    (pairs ? a_val_2[r] : a_val_4[r])->setChecked(true);
    return;
  }
  // Handlers that the click set going (a box losing the focus) finish first.
  const QPointer<Kon_win> self(this);
  WaitForTimer();
  if (self.isNull() || unloaded_) return;
  v0[r]->setText(pairs ? vns0[r]->text() : vs0[r]->text());
  Panel1[r]->show();
  Panel2[r]->hide();
  Panel4[r]->hide();
  // The south value wins: 6, 2, 3, 4 becomes 6 for each facade. The pair boxes are not touched,
  // because pairUp fills them anew on a switch to mode 2.
  auto copySouth = [this](int row) {
    const QString south = vs0[row]->text();
    for (QLineEdit* box : {v0[row], vo0[row], vv0[row], vn0[row]}) box->setText(south);
  };
  copySouth(r);
  // The glass share has no mode of its own and must follow the area, or the shown panel would mix
  // values of two modes.
  if (r == 0) copySouth(3);
  if (r == 1) {
    skugg_af->setChecked(skugg[0]->isChecked());
    EnableShadingOfMode(1);
  }
}

// Asks only when coming from single facades, where two values of a pair may differ and one is
// lost. Form_Load also calls this for rows stored as pairs, with Panel4 already hidden, so the
// question is skipped.
void Kon_win::a_val_2_Click(int r) {
  if (!Panel4[r]->isHidden()) {
    if (!AskModeChange(kWinModeTwoQuestion, "")) {
      a_val_4[r]->setChecked(true);
      return;
    }
    // South overrides north and east overrides west: 6, 2, 3, 4 becomes 6, 2, 2, 6. The shading
    // ticks follow the same rule.
    vn0[r]->setText(vs0[r]->text());
    vv0[r]->setText(vo0[r]->text());
    if (r == 1) {
      skugg[2]->setChecked(skugg[1]->isChecked());
      skugg[3]->setChecked(skugg[0]->isChecked());
    }
  }
  // Also serves the switch from one common value, where the block above is skipped. It writes both
  // pair boxes and the north and west boxes, so the two panels agree.
  auto pairUp = [this](int row) {
    vns0[row]->setText(vs0[row]->text());
    vov0[row]->setText(vo0[row]->text());
    vn0[row]->setText(vs0[row]->text());
    vv0[row]->setText(vo0[row]->text());
  };
  pairUp(r);
  if (r == 0) pairUp(3);
  if (r == 1) {
    skugg_ns->setChecked(skugg[0]->isChecked());
    skugg_ov->setChecked(skugg[1]->isChecked());
    EnableShadingOfMode(2);
  }
  Panel1[r]->hide();
  Panel2[r]->show();
  Panel4[r]->hide();
}

// No question and no copying: the finer division loses nothing, and the per-facade boxes already
// hold the values that Box_LostFocus copied into them.
void Kon_win::a_val_4_Click(int r) {
  // A row stored in mode 4 shows its per-orientation panel as well.
  Panel1[r]->hide();
  Panel2[r]->hide();
  Panel4[r]->show();
  if (r == 1) EnableShadingOfMode(4);
}

// ---- shading ----

void Kon_win::skugg_af_Click() {
  // A hidden panel means that another mode is in force, and then this box must not overwrite the
  // ticks of the single facades.
  if (Panel1[1]->isHidden()) return;
  const bool on = skugg_af->isChecked();
  for (QCheckBox* box : skugg) box->setChecked(on);
  skugg_ns->setChecked(on);
  skugg_ov->setChecked(on);
  ApplyCoverRule();
}

void Kon_win::skugg_ns_Click() {
  if (Panel2[1]->isHidden()) return;
  // Indexes 0 and 3 are south and north; skugg_ov_Click takes the remaining pair, 1 and 2.
  skugg[0]->setChecked(skugg_ns->isChecked());
  skugg[3]->setChecked(skugg_ns->isChecked());
  ApplyCoverRule();
}

void Kon_win::skugg_ov_Click() {
  if (Panel2[1]->isHidden()) return;
  skugg[1]->setChecked(skugg_ov->isChecked());
  skugg[2]->setChecked(skugg_ov->isChecked());
  ApplyCoverRule();
}

// One ticked facade is enough to reveal the parameter button and its help. It works on skugg
// alone, so the common and pair boxes must be carried over to skugg before it is called.
void Kon_win::ApplyCoverRule() {
  bool anyShaded = false;
  for (const QCheckBox* box : skugg) anyShaded = anyShaded || box->isChecked();
  shmarkis->setVisible(!anyShaded);
  skf->setVisible(anyShaded);
  ask[5]->setVisible(anyShaded);
  // The covered button cannot be reached from the keyboard either; without the solar-protection
  // dialog it is never usable.
  const bool solarProtection = static_cast<bool>(buildingWindowLinks().ShowSolSkParModal);
  skf->setEnabled(anyShaded && solarProtection);
  skf->setToolTip(solarProtection ? QString() : QString::fromStdString(WinText(kMenuNotAvailableText)));
}

void Kon_win::skf_Click() {
  const auto& show = buildingWindowLinks().ShowSolSkParModal;
  if (!show) return;
  // The slot has to be chosen before the dialog opens, as show() takes no argument that would name
  // it.
  Bv().Bv_ShadeSlotWork = kWinShadeSlotFacades;
  ++ownMessages_;
  try {
    show();
  } catch (...) {
    // The count must come down on an exception too; otherwise it would stay above 0 for as long as
    // the dialog lives.
    --ownMessages_;
    throw;
  }
  --ownMessages_;
}

void Kon_win::BenAd_Click() {
  // Moves the panel in from its parked position. Later closing only hides it, so it stays at this
  // place and repeated clicks simply show it again.
  WinPlace(BenBTSAV_Pic, kWinPresetLeft, kWinPresetTop, 4800, 1380);
  BenBTSAV_Pic->raise();
  BenBTSAV_Pic->show();
}

void Kon_win::BenBTSAV_OK_Click() {
  ConstructionWorkSet& w = Work();
  // Facade index and surface number differ by one: south, k = 0, is surface 1 and north, k = 3, is
  // surface 4. Each surface gets two steps, 5 °C with factor 1 and 10 °C with factor 0.71, and
  // both factor tables receive the same pair.
  for (int k = 0; k <= 3; ++k) {
    skugg[k]->setChecked(true);
    const int s = k + 1;  // the facade's surface; surface 0, the roof, keeps its values
    w.Bvtt_ShadeOnTemp(s, 0) = kWinPresetLowTemp;
    w.Bvtt_ShadeOnTemp(s, 1) = kWinPresetHighTemp;
    w.Bvtt_ShadeFaktorDir(s, 0) = kWinPresetLowFactor;
    w.Bvtt_ShadeFaktorDir(s, 1) = kWinPresetHighFactor;
    w.Bvtt_ShadeFaktorDiff(s, 0) = kWinPresetLowFactor;
    w.Bvtt_ShadeFaktorDiff(s, 1) = kWinPresetHighFactor;
  }
  // Written at once into the pending set, which the summary's OK is to store even when this
  // dialog is cancelled.
  appState().Ps_InputTouched = true;
  ApplyCoverRule();
  BenBTSAV_Pic->hide();
}

// Nothing has been written before the preset's OK, so hiding the panel is all that cancelling
// takes.
void Kon_win::BenBTSAV_Cancel_Click() { BenBTSAV_Pic->hide(); }

void Kon_win::LoadReflection() {
  // Which reflection choices the climate's solar tables allow, one decimal digit each: units no
  // reflection, tens ordinary glass, hundreds glass with solar protection.
  const Integer options = climateTables().Kv_SolarTableVersion;
  // The accepted values are listed one by one, so a number with other digits, such as 112, offers
  // no choice at all. The value 101 offers the first and the third button.
  const std::array<bool, 3> offered{options == 1 || options == 11 || options == 101 || options == 111,
                                    options == 10 || options == 11 || options == 110 || options == 111,
                                    options == 100 || options == 101 || options == 110 || options == 111};
  int shown = 0;
  for (int i = 0; i < 3; ++i) {
    RefFak[i]->setVisible(offered[i]);
    if (offered[i]) ++shown;
  }
  // A single choice is no choice: with 10 only one button would remain, so the whole group is
  // hidden and no button is preselected.
  GlasReflectionFrame->setVisible(shown > 1);
  if (shown > 1) {
    const Integer set = climateTables().Kv_SolarCoefSet;
    // Sets count from 1, buttons from 0. A set outside 1 to 3 leaves the selection as it is.
    if (set >= 1 && set <= 3) RefFak[set - 1]->setChecked(true);
  }
}

void Kon_win::ask_Click(int index) {
  const std::string cr = "\r";
  std::string text;
  switch (index) {
    case 0: text = WinText(1069); break;
    case 1: text = WinText(1070); break;
    case 2: text = WinText(1071); break;
    case 3: text = WinText(1072) + cr + WinText(2038); break;
    case 4: text = WinText(2039); break;
    case 5:
      text = WinText(2040) + cr + cr + WinText(2041) + WinText(2042) + cr + WinText(2043) + cr + WinText(2044) + cr +
             WinText(2045) + cr + WinText(2046) + cr + cr + WinText(2047) + cr;
      break;
    default: text = WinText(302); break;
  }
  ShowInfobox(text);
}

// ---- closing ----

void Kon_win::Cancel_Click() {
  // close() leads through closeEvent to Form_Unload. The texts in the boxes are dropped, since
  // only ok_Click passes them on.
  Bygg_kon::SetEnabledIfLoaded(true);
  close();
}

// Works in a fixed order: finish the box being edited, check the ranges, bring the per-facade
// boxes up to date, then store. The dialog closes only after storing succeeds, so a refusal at any
// step leaves the entries on screen.
void Kon_win::ok_Click() {
  // A box the OK was reached from by its access key has not been left yet.
  if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()); focused != nullptr && focused != intshade)
    Box_LostFocus(focused);
  // Indexed by box row, so the order must stay area, solar factor, U-value, glass share.
  const RangedField fields[kBoxRows] = {RangedField::WindowArea, RangedField::WindowSolarFactor,
                                        RangedField::WindowUValue, RangedField::WindowGlassShare};
  std::vector<RangedBox> boxes;
  // Lists the seven boxes of each row whichever panel is shown: 4 x 7 = 28 entries, plus the
  // curtain box added after the loop.
  for (int r = 0; r < kBoxRows; ++r)
    for (QLineEdit* box : {v0[r], vns0[r], vov0[r], vs0[r], vo0[r], vv0[r], vn0[r]}) {
      // Both arrays have the same column order, so the position of the box in its row finds the
      // area it belongs to: vov0[2] is paired with vov0[0]. Area and glass share boxes keep a null
      // area.
      const QLineEdit* areas[] = {v0[0], vns0[0], vov0[0], vs0[0], vo0[0], vv0[0], vn0[0]};
      const QLineEdit* row[] = {v0[r], vns0[r], vov0[r], vs0[r], vo0[r], vv0[r], vn0[r]};
      const QLineEdit* area = nullptr;
      for (std::size_t c = 0; c < std::size(row); ++c)
        if (row[c] == box && (fields[r] == RangedField::WindowUValue || fields[r] == RangedField::WindowSolarFactor))
          area = areas[c];
      // The glass shares stand beside the areas under their own column caption.
      std::string name = ShownBoxName(box, Frame[r == 3 ? 0 : r]);
      // Frame[3] does not exist, so the share row borrows the area frame for its name. The caption
      // found beside the box is appended to tell a share from an area in the same panel.
      if (r == 3)
        for (const QLabel* l : box->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
          if (l->objectName().startsWith(QLatin1String("ShareText"))) name += ", " + l->text().simplified().toStdString();
      // A U-value or solar factor beside the area of its own column: 0 only where the facade has no
      // window.
      boxes.push_back(PartBox(box, fields[r], area, name));
    }
  boxes.push_back({intshade, RangedField::CurtainSolarFactor, ShownBoxName(intshade)});
  // Counted as an own message because the check may have something to show.
  ++ownMessages_;
  const bool inRange = BoxesInRange(this, boxes);
  --ownMessages_;
  if (!inRange) return;
  KonWinControls c;
  for (int r = 0; r < kModeRows; ++r) {
    // Taken from the panels, so it describes what the user sees.
    c.shownMode[r] = WinShownMode(Panel1[r], Panel2[r], Panel4[r]);
    if (c.shownMode[r] == 1) {
      // Only the per-facade boxes are read further down, so a common or pair value must be spread
      // to them first. The glass share is not in this loop; Box_LostFocus spreads it on editing.
      for (QLineEdit* box : {vs0[r], vv0[r], vn0[r], vo0[r]}) box->setText(v0[r]->text());
    } else if (c.shownMode[r] == 2) {
      vs0[r]->setText(vns0[r]->text());
      vn0[r]->setText(vns0[r]->text());
      vv0[r]->setText(vov0[r]->text());
      vo0[r]->setText(vov0[r]->text());
    }
  }
  // The order south, east, west, north has to match the columns from which Form_Load reads.
  for (int r = 0; r < kBoxRows; ++r) c.single[r] = {Text(vs0[r]), Text(vo0[r]), Text(vv0[r]), Text(vn0[r])};
  for (int k = 0; k < 4; ++k) c.skugg[k] = skugg[k]->isChecked() ? 1 : 0;
  c.intshade = Text(intshade);
  // With no button checked, as when the reflection group is hidden, refFak keeps its initial
  // value.
  for (int i = 0; i < 3; ++i)
    if (RefFak[i]->isChecked()) c.refFak = static_cast<Integer>(i);
  // The values copied in Form_Load travel back with the rest, so storing does not depend on what
  // the set holds by then.
  c.shadeStandard = Bvtw_ShadeStandard;
  ++ownMessages_;
  KonWinOkResult result;
  try {
    result = Kon_win_ok_Click(c);
  } catch (...) {
    --ownMessages_;
    throw;
  }
  --ownMessages_;
  // Any other outcome leaves the dialog open with its entries and the summary still disabled.
  if (result.outcome != KonWinOk::Stored) return;
  // The summary may be gone, hence the null check. Its Defval_fon box is cleared only if the
  // stored values really changed.
  if (Bygg_kon* summary = Bygg_kon::Loaded()) {
    if (result.changed) summary->Defval_fon->setChecked(false);
  }
  Bygg_kon::SetEnabledIfLoaded(true);
  close();
}

void Kon_win::VisaSnabbRes_Click() {
  // The key figures of the window areas as they stand in the per-facade boxes.
  const std::array<std::string, 4> areas{vs0[0]->text().toStdString(), vo0[0]->text().toStdString(),
                                         vv0[0]->text().toStdString(), vn0[0]->text().toStdString()};
  if (const auto& show = buildingWindowLinks().ShowWindowKeyFigures) show(this, areas);
}

void Kon_win::WriteListValue(int row, Single value, bool mixed, const std::array<bool, 4>& ticked, bool selectCommon) {
  const std::string text = CStr(value);
  const std::array<QLineEdit*, 4> facades{vs0[row], vo0[row], vv0[row], vn0[row]};
  if (mixed) {
    // click() runs a_val_4_Click at once, so the panel is switched before the values arrive.
    // Facades that are not ticked keep what they had.
    a_val_4[row]->click();
    for (std::size_t f = 0; f < facades.size(); ++f)
      if (ticked[f]) SetText(facades[f], text);
    return;
  }
  // click() returns only when a_val_1_Click has finished, including its question and its wait. The
  // values below are therefore written after that handler has copied the south value, and are not
  // overwritten by it.
  if (selectCommon) a_val_1[row]->click();
  SetText(v0[row], text);
  for (QLineEdit* box : facades) SetText(box, text);
}

void InstallKonWinLinks() {
  // The window list writes the chosen type into the open window dialog's U-value and solar-factor
  // rows.
  buildingWindowLinks().WinListIntoWindowDialog = [](Single u, Single g, bool mixed, const std::array<bool, 4>& ticked) {
    // Looked up at each call and not captured at installation, because the dialog comes and goes.
    // Without an open dialog the chosen values are ignored.
    Kon_win* w = Kon_win::Loaded();
    if (w == nullptr) return;
    // Row 2 takes the U-value and leaves the mode alone unless the values are mixed; row 1 takes
    // the solar factor and first switches to one common value.
    w->WriteListValue(2, u, mixed, ticked, false);
    w->WriteListValue(1, g, mixed, ticked, true);
  };
}

}  // namespace qn7::gui

#include "moc_kon_win.cpp"
