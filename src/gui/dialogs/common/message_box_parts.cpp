/*
 * Shared building blocks for the message boxes: they turn layout measures in twips (1440 to the
 * inch) into pixels, set fonts and colours, and create ready-named controls. Controls are created
 * with a parent that owns them, so the pointers handed back must not be deleted separately.
 */
#include "gui/dialogs/common/message_box_parts.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "runtime/twips.h"
#include "gui/dialogs/common/main_window_link.h"
#include "gui/platform/layout_scale.h"

namespace qn7::gui::message_box_parts {

void PlaceTwips(QWidget* widget, const ControlRect& r) {
  widget->setGeometry(LayoutPixels(r.left), LayoutPixels(r.top), LayoutPixels(r.width), LayoutPixels(r.height));
}

// A fixed size also stops the user from resizing the window, which suits controls placed at fixed
// positions.
void SizeTwips(QWidget* window, int width, int height) {
  window->setFixedSize(LayoutPixels(width), LayoutPixels(height));
}

QPoint TwipsToPoint(Long left, Long top) { return {LayoutPixels(left), LayoutPixels(top)}; }

// Takes the application's default family; the floating-point size allows values such as 8.25.
QFont BoldFont(double points) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

// Sets two palette roles because plain widgets paint their background with Window and text fields
// with Base. Without autoFillBackground a plain child widget would show its parent through.
void FillBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// A child's position counts from its parent's corner, so inside the main window the origin stays
// 0,0. A top-level box is placed on the screen instead, and the corner of the free area is added:
// if a bar takes the top 40 pixels, the box moves down by 40.
void PlaceInMainWindow(QWidget* box, int ownWidth, int ownHeight) {
  QSize reference;
  QPoint origin;
  if (QWidget* main = MainWindowLink::Instance().Window(); main != nullptr && box->parentWidget() == main) {
    reference = main->size();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    reference = screen->availableGeometry().size();
    origin = screen->availableGeometry().topLeft();
  }
  // The place is worked out in twips, so the pixel sizes are converted on the way in and the
  // result on the way back.
  const TwipsPlace place = StatusBoxPlace(LayoutTwips(reference.width()), LayoutTwips(reference.height()),
                                          ownWidth, ownHeight);
  box->move(origin + TwipsToPoint(place.left, place.top));
}

PictureBox* Panel(QWidget* parent, const char* name, const QColor& colour, const ControlRect& r) {
  auto* panel = new PictureBox(parent);
  panel->setObjectName(name);
  FillBackground(panel, colour);
  PlaceTwips(panel, r);
  return panel;
}

// The caller chooses only where Label1 goes; the other controls have fixed places. Ifotxt is left
// empty for the caller to fill through the returned struct.
InformationControls BuildInformationControls(QWidget* box, const ControlRect& label1) {
  InformationControls c;
  c.Label1 = new QLabel("Information", box);
  c.Label1->setObjectName("Label1");
  SetTextNumber(c.Label1, 1816);
  PlaceTwips(c.Label1, label1);

  c.Frame1 = new QGroupBox("Information", box);
  c.Frame1->setObjectName("Frame1");
  SetTextNumber(c.Frame1, 1816);
  PlaceTwips(c.Frame1, {1395, 345, 6375, 4590});
  c.Ifotxt = new QLabel(c.Frame1);
  c.Ifotxt->setObjectName("Ifotxt");
  c.Ifotxt->setWordWrap(true);
  c.Ifotxt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(c.Ifotxt, {165, 225, 6105, 4245});

  // Sized to its picture, the information symbol.
  c.Picture1 = new PictureBox(box);
  c.Picture1->setObjectName("Picture1");
  const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
  auto* symbol = new QLabel(c.Picture1);
  symbol->setPixmap(icon.pixmap(32, 32));
  symbol->setGeometry(0, 0, 32, 32);
  // The position follows the layout scale, but the size stays 32 pixels to match the pixmap, which
  // is not scaled with the layout.
  c.Picture1->setGeometry(LayoutPixels(480), LayoutPixels(510), 32, 32);

  c.Cancel = new QPushButton("&Avbryt", box);
  c.Cancel->setObjectName("Cancel");
  SetTextNumber(c.Cancel, 287);
  PlaceTwips(c.Cancel, {75, 4260, 1095, 555});
  return c;
}

}  // namespace qn7::gui::message_box_parts
