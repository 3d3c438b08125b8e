#pragma once
// Building blocks the message and information boxes share: placing widgets at twips, the bold
// fonts of the boxes, coloured panels, and unloading a box once.
#include <QColor>
#include <QFont>
#include <QWidget>

#include "dialogs/common/message_windows.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/picture_box.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace qn7::gui::message_box_parts {

// The controls of the information boxes (Infobox, nci_box), built on the box with Label1 at its
// place.
struct InformationControls {
  QLabel* Label1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Ifotxt = nullptr;
  PictureBox* Picture1 = nullptr;
  QPushButton* Cancel = nullptr;
};
InformationControls BuildInformationControls(QWidget* box, const ControlRect& label1);

using qn7::gui::SetTextNumber;

void PlaceTwips(QWidget* widget, const ControlRect& r);
// A window's client area of that size, fixed.
void SizeTwips(QWidget* window, int width, int height);
QPoint TwipsToPoint(Long left, Long top);
QFont BoldFont(double points);
void FillBackground(QWidget* widget, const QColor& colour);
// Moves a status box (Message, Message_ok) to its place in the main window: the main window's
// size is the reference; without a main window the screen is.
void PlaceInMainWindow(QWidget* box, int ownWidth, int ownHeight);
// A picture box used as a coloured panel.
PictureBox* Panel(QWidget* parent, const char* name, const QColor& colour, const ControlRect& r);

// The colours of the boxes (red, green, blue).
inline const QColor kLightYellow{255, 255, 128};
inline const QColor kPaleYellow{255, 255, 192};
inline const QColor kGrey{192, 192, 192};
inline const QColor kRed{255, 0, 0};
inline const QColor kWhite{255, 255, 255};

}  // namespace qn7::gui::message_box_parts
