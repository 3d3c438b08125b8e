/*
 * Lets the user type a curve factor and see at once the daily response curve it gives. The
 * constructor builds the controls and connects both a text change and a canvas resize to the same
 * redraw, so factor and graph stay in step. ShowModeless looks the window up by name in the window
 * registry and builds one only when none is found. Nothing is written to the project.
 */
#include "gui/dialogs/building/ber_inre_tyngd.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/internal_heaviness_curve.h"
#include "settings/form_translation.h"

namespace qn7::gui {

namespace {

constexpr const char* kWindowName = "BerInreTyngd";
constexpr int kCaptionText = 57;
constexpr int kFrameText = 9810;
constexpr int kCancelText = 15;

QRect Twips(int left, int top, int width, int height) {
  return QRect(LayoutPixels(left), LayoutPixels(top), LayoutPixels(width), LayoutPixels(height));
}

}  // namespace

BerInreTyngd::BerInreTyngd(QWidget* parent) : QDialog(parent) {
  setObjectName(kWindowName);
  setWindowTitle(QString::fromUtf8("Beräkna inre tyngd"));
  SetTextNumber(this, kCaptionText);
  // Closing by the frame deletes the window, whose destructor then takes it out of the registry.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(8955), LayoutPixels(4635));

  SetDefaultText(kFrameText, "Kurvfaktor", "Curve factor");
  Frame1 = NamedControl(new QGroupBox(QStringLiteral("Kurvfaktor"), this), "Frame1", -1, kFrameText);
  Frame1->setGeometry(Twips(360, 240, 2055, 1095));
  kurvfaktor = NamedControl(new QLineEdit(QStringLiteral("0"), Frame1), "kurvfaktor");
  kurvfaktor->setGeometry(Twips(240, 480, 1455, 285));
  graf = NamedControl(new CanvasWidget(this), "graf");
  graf->setGeometry(Twips(360, 2400, 2055, 1455));
  Explanation = MakeLabel(this, "Explanation");
  Explanation->setWordWrap(true);
  Explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Explanation->setGeometry(Twips(2760, 360, 5880, 3360));
  // With k = 0.1 the formula in this text gives 10·e^(−1), about 3.7, after 10 hours; with k =
  // 0.01 it gives about 9.0.
  SetCaptionByLanguage(
      Explanation,
      "Grafen visar byggnadens svar under ett dygn för kurvfaktorn k [1/h]: de första 10 timmarna utan "
      "värme avtar det som 10·e^(−k·t), de följande 14 timmarna med värme återhämtar det sig lika fort. "
      "En tung byggnad har en liten kurvfaktor och en flack kurva, en lätt byggnad en stor faktor och en "
      "brant kurva. Dialogen sparar ingenting.",
      "The graph shows the building's response over a day for the curve factor k [1/h]: during the "
      "first 10 hours without heat it falls as 10·e^(−k·t), during the following 14 hours with heat it "
      "recovers as fast. A heavy building has a small curve factor and a flat curve, a light building a "
      "large factor and a steep curve. The dialog stores nothing.");
  ok = MakeButton(this, "ok", ByLanguage("Ok", "OK"));
  ok->setGeometry(Twips(6360, 3960, 975, 375));
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, kCancelText);
  Cancel->setGeometry(Twips(7440, 3960, 975, 375));

  connect(kurvfaktor, &QLineEdit::textChanged, this, [this] { kurvfaktor_Change(); });
  // An empty graph beside a bare 0 says nothing: the factor shown is drawn from the start, and
  // again at the graph's laid-out size.
  connect(graf, &CanvasWidget::resized, this, [this] { kurvfaktor_Change(); });
  // Hiding is not closing, so WA_DeleteOnClose does not act and the typed factor survives.
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::hide);
  RegisterWindow(this);
  TranslateForm(this);
  // The box got its "0" before the signal was connected, so no change event has drawn that factor
  // yet.
  kurvfaktor_Change();
}

BerInreTyngd::~BerInreTyngd() { WindowRegistry::Instance().Unregister(this); }

BerInreTyngd* BerInreTyngd::ShowModeless() {
  // The cast gives null both when no window is found and when the found one has another type; a
  // new dialog is built in either case.
  auto* window = qobject_cast<BerInreTyngd*>(WindowRegistry::Instance().Find(kWindowName));
  if (window == nullptr) window = new BerInreTyngd(MainWindow());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void BerInreTyngd::kurvfaktor_Change() {
  try {
    // The text goes on exactly as typed, so the drawing routine also receives empty and half-typed
    // input. Whatever it throws is reported here rather than passing through Qt's signal dispatch.
    DrawInternalHeavinessCurve(graf->canvas(), kurvfaktor->text().toStdString());
    graf->update();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void RegisterInternalHeavinessMenuCommand() {
  RegisterMenuCommand("MNU_tyngd", [] { BerInreTyngd::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_ber_inre_tyngd.cpp"
