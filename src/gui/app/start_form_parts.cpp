#include "gui/app/start_form_parts.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPolygon>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "common/program_end.h"
#include "settings/form_translation.h"
#include "gui/platform/layout_scale.h"

namespace qn7::gui::start_form_parts {

namespace {

struct StartDefaultText {
  Integer number;
  const char* swedish;
};
const StartDefaultText kStartTexts[] = {
    {4354, "Avsluta QN7"},
    {4355, "Steg i sekvens"},
    {4356, "Visa inte denna meny vid startupp"},
    {4357, "Nytt projekt"},
    {4358, "Filen"},
    {4359, " kan ej hittas! Som startvärden används inbyggd kontortyp."},
    {4361, "typkontor"},
    {4362, "typbostad"},
    {4363, "typskola"},
    {4364, "senaste sparade"},
    {4365, "kontorstyp"},
    {4366, "öppna projekt"},
    {4367, kInstructionText},
};

}  // namespace

void RegisterStartTexts() {
  for (const StartDefaultText& t : kStartTexts) SetDefaultText(t.number, t.swedish, "False");
}

void SetColours(QWidget* widget, const QColor& back, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, back);
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetBack(QWidget* widget, const QColor& back) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, back);
  widget->setPalette(palette);
}

QLabel* StartLabel(QWidget* parent, const char* name, const QString& text, const ControlRect& box, int index) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  if (index >= 0) label->setProperty("Index", index);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  message_box_parts::PlaceTwips(label, box);
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, const ControlRect& box) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  message_box_parts::PlaceTwips(button, box);
  return button;
}

QTimer* NewTimer(QObject* parent, const char* name, int interval) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(name);
  timer->setInterval(interval);
  return timer;
}

QFont StartFont(double points, QFont::Weight weight, bool italic) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setWeight(weight);
  font.setItalic(italic);
  return font;
}

QPixmap SplashPicture(int width, int height, const QString& title) {
  QPixmap picture(std::max(width, 1), std::max(height, 1));
  QPainter painter(&picture);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0.0, QColor(92, 40, 12));
  gradient.setColorAt(1.0, QColor(240, 220, 180));
  painter.fillRect(picture.rect(), gradient);
  painter.setPen(QColor(255, 248, 232));
  painter.setFont(StartFont(std::max(8, height / 8), QFont::Black));
  painter.drawText(picture.rect(), Qt::AlignCenter, title);
  return picture;
}

QPixmap HousePicture(int width, int height, bool selected, const QColor& choiceColour) {
  QPixmap picture(std::max(width, 1), std::max(height, 1));
  picture.fill(selected ? QColor(255, 255, 255) : choiceColour);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(selected ? choiceColour : QColor(255, 255, 255), 3));
  const int w = width, h = height;
  painter.drawPolyline(QPolygon({QPoint(w / 6, h / 2), QPoint(w / 2, h / 5), QPoint(5 * w / 6, h / 2)}));
  painter.drawRect(QRect(w / 4, h / 2, w / 2, h / 3));
  return picture;
}

void StartWait::Until(const std::function<bool()>& done) {
  while (!done()) {
    QEventLoop loop;
    QEventLoop* outer = loop_;
    loop_ = &loop;
    // -1: the application is ending (a handler ended the program), which leaves every loop.
    const int result = loop.exec();
    loop_ = outer;
    if (result == -1 || endRequested_) EndProgram("start form");
  }
}

void StartWait::Pump() {
  QApplication::processEvents();
  if (endRequested_) EndProgram("start form");
}

void StartWait::Wake() {
  if (loop_ != nullptr) loop_->quit();
}

void StartWait::RequestEnd() {
  endRequested_ = true;
  Wake();
}

}  // namespace qn7::gui::start_form_parts
