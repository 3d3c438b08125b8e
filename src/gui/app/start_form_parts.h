#pragma once
// What the two start forms (Present_2017 and the older Present_2016) build their controls with,
// and the wait of a start sequence that runs inside its form's load: nested event loops that a
// handler wakes, and a program end asked for meanwhile that ends the start.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <functional>

#include "gui/dialogs/common/message_box_parts.h"

class QEventLoop;
class QLabel;
class QObject;
class QPushButton;
class QTimer;
class QWidget;

namespace qn7::gui::start_form_parts {

inline constexpr char kInstructionText[] =
    "Välj typhus att starta simuleringen med genom att klicka på någon av ovanstående val";

// The built-in texts 4354-4367 of the start forms, Swedish only (the language files give the
// English), for the numbers the language file lacks.
void RegisterStartTexts();

// Back and text colours of a text box or label, filled.
void SetColours(QWidget* widget, const QColor& back, const QColor& text);
// The back colour of a text box alone.
void SetBack(QWidget* widget, const QColor& back);

QLabel* StartLabel(QWidget* parent, const char* name, const QString& text, const ControlRect& box, int index = -1);
QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, const ControlRect& box);
// Disabled until the form starts it.
QTimer* NewTimer(QObject* parent, const char* name, int interval);
QFont StartFont(double points, QFont::Weight weight, bool italic = false);

// The splash: dark brown shading to light, the product's name and edition in the middle.
QPixmap SplashPicture(int width, int height, const QString& title);
// A start picture: a house outline on the choice colour, inverted when selected.
QPixmap HousePicture(int width, int height, bool selected, const QColor& choiceColour);

// The waits of a start sequence.
class StartWait {
 public:
  // Lets window events run until `done`; a program end asked for meanwhile (or an application
  // that is ending) ends the start.
  void Until(const std::function<bool()>& done);
  // Lets pending events run once, with the same end.
  void Pump();
  // Wakes the innermost wait so that it tests its condition again.
  void Wake();
  // Asked by a handler that ends the program: every wait ends the start.
  void RequestEnd();

 private:
  QEventLoop* loop_ = nullptr;
  bool endRequested_ = false;
};

}  // namespace qn7::gui::start_form_parts
