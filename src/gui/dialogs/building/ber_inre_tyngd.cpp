#include "gui/dialogs/building/ber_inre_tyngd.h"

#include <QGroupBox>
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
  ok = MakeButton(this, "ok", "ok");
  ok->setGeometry(Twips(6360, 3960, 975, 375));
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, kCancelText);
  Cancel->setGeometry(Twips(7440, 3960, 975, 375));

  // The graph stays empty until the factor changes.
  connect(kurvfaktor, &QLineEdit::textChanged, this, [this] { kurvfaktor_Change(); });
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::hide);
  RegisterWindow(this);
  TranslateForm(this);
}

BerInreTyngd::~BerInreTyngd() { WindowRegistry::Instance().Unregister(this); }

BerInreTyngd* BerInreTyngd::ShowModeless() {
  auto* window = qobject_cast<BerInreTyngd*>(WindowRegistry::Instance().Find(kWindowName));
  if (window == nullptr) window = new BerInreTyngd(MainWindow());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void BerInreTyngd::kurvfaktor_Change() {
  try {
    DrawInternalHeavinessCurve(graf->canvas(), kurvfaktor->text().toStdString());
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void RegisterInternalHeavinessMenuCommand() {
  RegisterMenuCommand("MNU_tyngd", [] { BerInreTyngd::ShowModeless(); });
}

}  // namespace qn7::gui
