#include "gui/dialogs/common/ok_form.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "common/app_state.h"
#include "gui/dialogs/common/main_window_link.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/window_registry.h"
#include "gui/platform/escape_cancel.h"

namespace qn7::gui {

using namespace message_box_parts;

namespace {

QPushButton* Button(const char* caption, int textNumber, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  SetTextNumber(button, textNumber);
  button->setFont(BoldFont(12));
  return button;
}

// The width a button's caption takes in its font, the accelerator sign not drawn.
int CaptionWidth(const QPushButton* button) {
  QString text = button->text();
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return button->fontMetrics().horizontalAdvance(text) + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) + 4;
}

// The visible buttons keep their design places while their captions fit them. A caption that does
// not (a caller's own, a longer translation) would be cut: the row is laid out again across the
// panel, each button as wide as its caption and the rest shared out, in a smaller font where the
// panel is too narrow for the captions side by side.
void FitButtonRow(QWidget* panel, const std::vector<QPushButton*>& row) {
  std::vector<QPushButton*> shown;
  for (QPushButton* b : row)
    if (!b->isHidden()) shown.push_back(b);
  if (shown.empty()) return;
  bool fits = true;
  for (QPushButton* b : shown) fits = fits && CaptionWidth(b) <= b->width();
  if (fits) return;
  constexpr int kGap = 4;
  const int room = panel->width() - 2 * kGap - kGap * static_cast<int>(shown.size() - 1);
  const auto needed = [&shown] {
    int sum = 0;
    for (QPushButton* b : shown) sum += CaptionWidth(b);
    return sum;
  };
  for (double size = shown.front()->font().pointSizeF(); needed() > room && size > 7.0; size -= 0.5)
    for (QPushButton* b : shown) {
      QFont f = b->font();
      f.setPointSizeF(size - 0.5);
      b->setFont(f);
    }
  const int spare = std::max(0, room - needed()) / static_cast<int>(shown.size());
  int left = kGap;
  for (QPushButton* b : shown) {
    const int width = std::min(CaptionWidth(b) + spare, panel->width() - kGap - left);
    b->setGeometry(left, b->y(), width, b->height());
    left += width + kGap;
  }
}

}  // namespace

Ok_Form::Ok_Form(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  SetOwnEscape(this);
  setObjectName("Ok_Form");
  setModal(true);
  FillBackground(this, kRed);
  setFont(BoldFont(8.25));
  SizeTwips(this, kOkFormWidth, kOkFormHeight);

  // Lie under the panel and are never seen.
  Rtext = new QLineEdit(this);
  Rtext->setObjectName("Rtext");
  PlaceTwips(Rtext, {240, 240, 1500, 285});
  Tangent1 = new QCheckBox("Ingen mer kontroll", this);
  Tangent1->setObjectName("Tangent1");
  SetTextNumber(Tangent1, 3427);
  PlaceTwips(Tangent1, {240, 600, 1500, 285});

  Panel3D1 = Panel(this, "Panel3D1", kGrey, {120, 120, 5055, 2775});
  Picture1 = Panel(Panel3D1, "Picture1", kLightYellow, {120, 120, 4815, 1575});
  Info = new QTextEdit(Picture1);
  Info->setObjectName("Info");
  Info->setFrameShape(QFrame::NoFrame);
  FillBackground(Info, kLightYellow);
  PlaceTwips(Info, {120, 120, 4575, 1335});
  Timer = new QTimer(this);
  Timer->setObjectName("Timer");
  Timer->setSingleShot(true);
  Timer->setInterval(10);
  connect(Timer, &QTimer::timeout, this, &Ok_Form::Timer_Timer);

  fraga = Panel(Panel3D1, "fraga", kGrey, {120, 1800, 4815, 855});
  Command3D1 = Button("&JA ", 2069, "Command3D1", fraga);
  Command3D2 = Button("&NEJ (Återgå)", 2068, "Command3D2", fraga);
  no_check = Button("&Ingen mer kontroll !", 2067, "no_check", fraga);
  const OkFormButtonPlaces places = OkFormButtonLayout(0);
  PlaceTwips(Command3D1, places.Command3D1);
  PlaceTwips(Command3D2, places.Command3D2);
  PlaceTwips(no_check, places.no_check);
  no_check->setVisible(places.no_checkVisible);
  connect(Command3D1, &QPushButton::clicked, this, [this] { Answer(-1); });
  connect(Command3D2, &QPushButton::clicked, this, [this] { Answer(0); });
  connect(no_check, &QPushButton::clicked, this, [this] { Answer(12); });

  Form_Load();
}

void Ok_Form::Form_Load() {
  MainWindowLink::Instance().MousePointerDefault();
  RegisterWindow(this);
}

void Ok_Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void Ok_Form::Form_Activate() {
  MainWindowLink::Instance().TranslateForm(this);
  if (Tangent1->checkState() == Qt::Checked) {
    const OkFormButtonPlaces places = OkFormButtonLayout(1);
    no_check->setVisible(places.no_checkVisible);
    PlaceTwips(Command3D1, places.Command3D1);
    PlaceTwips(Command3D2, places.Command3D2);
    PlaceTwips(no_check, places.no_check);
  }
  FitButtonRow(fraga, {Command3D1, Command3D2, no_check});
}

void Ok_Form::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Ok_Form::Answer(Integer answer) {
  MainWindowLink::Instance().MousePointerDefault();
  appState().Ps_OkAnswer = answer;
  hide();  // ends the caller's modal wait
  Timer->start();
}

void Ok_Form::Timer_Timer() { Unload(); }

void Ok_Form::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Timer->stop();
  QDialog::reject();
  deleteLater();
}

}  // namespace qn7::gui

#include "moc_ok_form.cpp"
