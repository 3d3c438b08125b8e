/*
 * Provides the calculation's progress window and connects it to the calculation through the
 * functions in calcShowLink(). The first bar width creates the window, later ones reach it through
 * calcShowWindow, and Unload deletes it. Constructor and destructor keep that pointer in step with
 * the window's life.
 */
#include "gui/dialogs/common/calc_show.h"

#include <QLabel>
#include <QLineEdit>

#include "calc/activ_cool.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/window_registry.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr int kCalcShowText = 5298;
constexpr char kCalcShowDefaultText[] = "BERÄKNING PÅGÅR";

// The window the calculation works on; kept here so that the class loop finds it without a
// search by name.
CALCSHOW* calcShowWindow = nullptr;

}  // namespace

CALCSHOW::CALCSHOW(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(kCalcShowName);
  message_box_parts::SizeTwips(this, 4335, 1095);
  descr = NamedControl(new QLabel(this), "descr");
  descr->setAlignment(Qt::AlignCenter);
  descr->setFont(message_box_parts::BoldFont(10));
  message_box_parts::PlaceTwips(descr, {120, 60, 4095, 375});
  Fr = NamedControl(new QLineEdit(this), "Fr");
  Fr->setReadOnly(true);
  Fr->setFocusPolicy(Qt::NoFocus);
  message_box_parts::PlaceTwips(Fr, {300, 540, 3735, 375});
  // The bar lies at the same place as Fr and starts with width 0. It is created after Fr and
  // therefore stacked above it, so widening it covers Fr from the left, up to Fr's width of 3735.
  FV = NamedControl(new QLineEdit(this), "FV");
  FV->setReadOnly(true);
  FV->setFocusPolicy(Qt::NoFocus);
  QPalette bar = FV->palette();
  bar.setColor(QPalette::Base, QColor(0, 0, 192));
  FV->setPalette(bar);
  message_box_parts::PlaceTwips(FV, {300, 540, 0, 375});
  RegisterWindow(this);
  calcShowWindow = this;
  Form_Load();
}

CALCSHOW::~CALCSHOW() {
  // Cleared only if it points to this window, so deleting another instance does not lose the
  // current one.
  if (calcShowWindow == this) calcShowWindow = nullptr;
  WindowRegistry::Instance().Unregister(this);
}

CALCSHOW* CALCSHOW::Loaded() { return calcShowWindow; }

// A new window has no parent, so nothing but the link's Unload deletes it here.
CALCSHOW* CALCSHOW::LoadedOrNew() { return calcShowWindow != nullptr ? calcShowWindow : new CALCSHOW; }

void CALCSHOW::Form_Load() {
  Language& texts = popt().Language();
  // A language file without the text: later requests anywhere get the built-in one.
  if (texts.StoredText(kCalcShowText) == "<" + std::to_string(kCalcShowText) + ">")
    texts.SetStrings(kCalcShowText, kCalcShowDefaultText);
  descr->setText(QString::fromStdString(texts.Strings(kCalcShowText)));
}

// The exact width is kept for BarWidth(), but the widget is resized only when the rounded pixel
// width changes. barPixels_ starts at -1, so a first width of 0 is applied too.
void CALCSHOW::SetBarWidth(double twips) {
  barWidth_ = twips;
  const int pixels = LayoutPixels(twips);
  if (pixels == barPixels_) return;
  barPixels_ = pixels;
  FV->resize(pixels, FV->height());
}

void InstallCalcShow() {
  CalcShowLink& link = calcShowLink();
  link.SetBarWidth = [](double width) { CALCSHOW::LoadedOrNew()->SetBarWidth(width); };
  // Deleting a null pointer does nothing, so Unload may come when no window is loaded.
  link.Unload = [] { delete CALCSHOW::Loaded(); };
  link.Shown = [] {
    const CALCSHOW* window = CALCSHOW::Loaded();
    return window != nullptr && window->isVisible();
  };
}

}  // namespace qn7::gui

#include "moc_calc_show.cpp"
