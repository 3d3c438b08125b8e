/*
 * Builds the about box completely in its constructor, which ends by running Form_Load, so a
 * constructed box is translated, sized and registered but not yet shown. The menu command gets a
 * box through LoadedOrNew and shows it. Mouse events on the labels pass through eventFilter, while
 * keys and presses on the bare surface reach the widget's own handlers; most of these paths meet
 * in Unload. Unload does its work once, takes the box out of the window registry and leaves the
 * deletion to the event loop, so look the box up again with Loaded() rather than keep a pointer to
 * it.
 */
#include "gui/app/present_about_2017.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QTimer>

#include <string>

#include "app/menu_commands.h"
#include "runtime/twips.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"

namespace qn7::gui {

namespace {

// Used twice: as the text number of Label2 and in Form_Load, which tests whether the language has
// a text under it.
constexpr int kLinkTextNumber = 2377;
// The client width of the design; the load sets the window's height.
constexpr int kClientWidth = 11910;
// The constructor sizes the box to the design height; Form_Load then cuts the window to the loaded
// height and the picture to its own.
constexpr int kDesignHeight = 6300;
constexpr int kLoadedHeight = 5070;
constexpr int kPictureHeight = 4515;

using message_box_parts::PlaceTwips;
using message_box_parts::SetTextNumber;

int Px(int twips) { return LayoutPixels(twips); }

QFont Font(const char* family, double points, QFont::Weight weight, bool italic = false, bool underline = false) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(points);
  font.setWeight(weight);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

// Changes the one palette role a label draws its text with; the widget's other colours stay as
// they were.
void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// The parent owns the label. Siblings stack in the order they are made, so a label made later lies
// in front of the earlier ones.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, const ControlRect& box) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(label, box);
  return label;
}

// A fine square grid shaded from light beige to dark brown over the left two thirds, grey over
// the right third, with the program's mark in the top-left corner.
QPixmap AboutBackground(int widthTwips, int heightTwips) {
  const int width = Px(widthTwips);
  const int height = Px(heightTwips);
  QPixmap picture(width, height);
  picture.fill(QColor(160, 160, 160));
  QPainter painter(&picture);
  // Multiplied before dividing: a picture 771 pixels wide is shaded over 514. The grey fill made
  // first stays visible to the right of that.
  const int shaded = width * 2 / 3;
  QLinearGradient gradient(0, 0, shaded, 0);
  gradient.setColorAt(0.0, QColor(240, 226, 196));
  gradient.setColorAt(1.0, QColor(92, 52, 22));
  painter.fillRect(0, 0, shaded, height, gradient);
  // Opacity 40 of 255 lets the shading show through the grid. The grid's step and the mark are in
  // pixels, so they do not grow with the layout scale.
  painter.setPen(QColor(255, 255, 255, 40));
  for (int x = 0; x < width; x += 6) painter.drawLine(x, 0, x, height);
  for (int y = 0; y < height; y += 6) painter.drawLine(0, y, width, y);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 40, 10));
  painter.drawRoundedRect(QRect(6, 6, 64, 30), 4, 4);
  painter.setPen(QColor(255, 244, 220));
  painter.setFont(Font("Arial Black", 14, QFont::Black));
  painter.drawText(QRect(6, 6, 64, 30), Qt::AlignCenter, QStringLiteral("QN7"));
  return picture;
}

// The link's own pointer: a broad arrow pointing left.
QCursor LinkCursor() {
  QPixmap arrow(32, 32);
  arrow.fill(Qt::transparent);
  QPainter painter(&arrow);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPolygon shape({QPoint(1, 16), QPoint(14, 3), QPoint(14, 10), QPoint(30, 10), QPoint(30, 22), QPoint(14, 22),
                        QPoint(14, 29)});
  painter.setPen(QPen(Qt::white, 1.5));
  painter.setBrush(QColor(40, 20, 0));
  painter.drawPolygon(shape);
  // Painting ends before the pixmap is handed to the cursor. The hot spot (1, 16) is the tip of
  // the arrow, the polygon's first point.
  painter.end();
  return QCursor(arrow, 1, 16);
}

// Qt sends the release to the widget that took the press, even when the pointer has left it by
// then; this test lets the user drag off a text to cancel the click. Pass mouse events only, since
// the cast is unchecked.
bool ReleasedInside(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  auto* mouse = static_cast<QMouseEvent*>(event);
  return widget != nullptr && widget->rect().contains(mouse->position().toPoint());
}

}  // namespace

Present_about_2017::Present_about_2017(QWidget* parent) : QDialog(parent) {
  setObjectName(kAboutFormName);
  setWindowTitle(QString());
  setModal(false);
  resize(Px(kClientWidth), Px(kDesignHeight));

  // Made from the back to the front: Image2 behind the picture, the picture behind the texts.
  Image2 = NewLabel(this, "Image2", QString(), {0, 0, 11970, 4980});
  // Without tracking, moves arrive only while a button is held. Image2 shows as the margin around
  // the picture, and a move there gives the normal pointer back.
  Image2->setMouseTracking(true);
  Image3 = NewLabel(this, "Image3", QString(), {165, 240, 11565, 5835});
  Image3->setPixmap(AboutBackground(11565, 5835));

  Label4 = NewLabel(this, "Label4", QStringLiteral("2017"), {4560, 240, 3975, 1455});
  Label4->setFont(Font("Arial Narrow", 72, QFont::Normal));
  SetTextColour(Label4, QColor(255, 250, 240));
  VadSker = NewLabel(this, "VadSker", QStringLiteral("START AV QN7"), {1680, 600, 3450, 1035});
  SetTextNumber(VadSker, 2383);
  SetTextColour(VadSker, QColor(70, 35, 10));
  Label1 = NewLabel(this, "Label1", QStringLiteral("Version "), {840, 3000, 4335, 420});
  SetTextNumber(Label1, 2431);
  Label1->setFont(Font("Arial Black", 12, QFont::Black, true));
  SetTextColour(Label1, QColor(70, 35, 10));
  Label2 = NewLabel(this, "Label2", QString::fromStdString(ProductLinkCaption(ProductWebAddress())),
                    {3840, 3000, 3975, 315});
  SetTextNumber(Label2, kLinkTextNumber);
  Label2->setFont(Font("MS Sans Serif", 12, QFont::Bold, false, true));
  SetTextColour(Label2, QColor(255, 250, 240));
  Label2->setCursor(LinkCursor());
  Label2->setMouseTracking(true);
  for (int i = 0; i < 2; ++i) {
    QLabel* line = NewLabel(this, "Versionstext", QString(), {840, i == 0 ? 3360 : 3660, 3345, 375});
    line->setProperty("Index", i);
    line->setFont(Font("Arial Black", 9.75, QFont::Black, true));
    SetTextColour(line, QColor(70, 35, 10));
    Versionstext[i] = line;
  }
  Cancel = new QPushButton(QStringLiteral("&Avbryt"), this);
  Cancel->setObjectName("Cancel");
  SetTextNumber(Cancel, 287);
  Cancel->setAutoDefault(false);
  PlaceTwips(Cancel, {8520, 3960, 1695, 495});
  Cancel->setVisible(false);
  CheckVersionStatus = new QCheckBox(this);
  CheckVersionStatus->setObjectName("CheckVersionStatus");
  PlaceTwips(CheckVersionStatus, {4080, 4080, 255, 300});
  CheckVersionStatusL =
      NewLabel(this, "CheckVersionStatusL", TextByLanguage("Kontrollera nya versioner vid start", "Check for new versions at start"), {4560, 4080, 3855, 495});
  CheckVersionStatusL->setFont(Font("MS Sans Serif", 12, QFont::Normal));
  SetTextColour(CheckVersionStatusL, QColor(255, 250, 240));

  // The timer repeats by itself; Iconx_Timer stops it, which makes it one-shot.
  Iconx = new QTimer(this);
  Iconx->setObjectName("Iconx");
  Iconx->setInterval(5000);

  for (QLabel* label : {Image2, Image3, Label4, VadSker, Label1, Label2, Versionstext[0], Versionstext[1],
                        CheckVersionStatusL})
    label->installEventFilter(this);
  connect(Cancel, &QPushButton::clicked, this, &Present_about_2017::Unload);
  // Only the user's click writes the setting; the load's own setting of the box does not.
  connect(CheckVersionStatus, &QCheckBox::clicked, this, &Present_about_2017::CheckVersionStatus_Click);
  connect(Iconx, &QTimer::timeout, this, &Present_about_2017::Iconx_Timer);

  // Last, because the load handler uses the controls made above.
  Form_Load();
}

Present_about_2017* Present_about_2017::Loaded() {
  return qobject_cast<Present_about_2017*>(WindowRegistry::Instance().Find(QString::fromLatin1(kAboutFormName)));
}

Present_about_2017* Present_about_2017::LoadedOrNew() {
  if (Present_about_2017* box = Loaded()) return box;
  return new Present_about_2017(MainWindow());
}

void Present_about_2017::Form_Load() {
  // Kept before the translation, which can overwrite the caption built from the product address.
  const QString designedLink = Label2->text();
  TranslateForm(this);
  // The language text replaces the link's caption only where the language file has one.
  const std::string linkText = popt().Language().Strings(kLinkTextNumber);
  // A missing text comes back empty or as its number in angle brackets, here "<2377>"; both bring
  // the kept caption back.
  if (linkText.empty() || linkText == "<" + std::to_string(kLinkTextNumber) + ">") Label2->setText(designedLink);
  // The label shrinks but its pixmap is not scaled: being aligned to the top, it loses its lower
  // part.
  Image3->resize(Image3->width(), Px(kPictureHeight));

  const AboutVersionLines lines = AboutBoxVersionLines(RunningProgramVersion());
  Versionstext[0]->setText(QString::fromStdString(lines.version));
  Versionstext[1]->setText(QString::fromStdString(lines.date));

  SetWindowHeightTwips(this, kLoadedHeight);
  // Fixes the size the window has now, so the height must be set before.
  setFixedSize(size());
  // Any stored value from 1 up shows as checked; a click later stores just 1 or 0.
  CheckVersionStatus->setChecked(popt().CheckVersionStatus >= 1);
  Cancel->setVisible(true);
  RegisterWindow(this);
}

void Present_about_2017::Form_Activate() { SetActiveForm(this); }

bool Present_about_2017::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return QDialog::event(event);
}

bool Present_about_2017::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      if (watched == Label2) Label2_MouseMove();
      if (watched == Image2) Image2_MouseMove();
      break;
    case QEvent::MouseButtonPress:
      // The pictures are the box's own surface; a press on a text stays with that text.
      if (watched == Image2 || watched == Image3) {
        Unload();
      }
      // Swallowed, since an unhandled press would travel on to the box, whose mousePressEvent
      // unloads it. That is why pressing the link or another text leaves the box open until the
      // release is judged.
      return true;
    case QEvent::MouseButtonRelease:
      if (!ReleasedInside(watched, event)) return true;
      if (watched == Label2) Label2_Click();
      if (watched == Label1 || watched == Label4 || watched == VadSker) Unload();
      return true;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

// Does not call QDialog's handler, so Escape ends here like other keys the focused control leaves
// over.
void Present_about_2017::keyPressEvent(QKeyEvent* event) {
  event->accept();
  Unload();
}

void Present_about_2017::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Unload();
}

// QDialog's close handling calls reject(), so the window's close button also goes through Unload.
void Present_about_2017::reject() { Unload(); }

void Present_about_2017::Label2_Click() {
  Beep();
  const std::string address = ProductWebAddress();
  if (!address.empty()) OpenDocument(address);
}

void Present_about_2017::Label2_MouseMove() {
  // Each move starts the 5 seconds again, so they count from the last move over the link.
  Iconx->start();
  setCursor(Label2->cursor());
}

void Present_about_2017::Image2_MouseMove() { unsetCursor(); }

void Present_about_2017::Iconx_Timer() {
  Iconx->stop();
  unsetCursor();
}

void Present_about_2017::CheckVersionStatus_Click() {
  popt().CheckVersionStatus = CheckVersionStatus->checkState() != Qt::Unchecked ? 1 : 0;
}

// Can be reached again while the deletion is pending; the flag turns a second call into nothing.
void Present_about_2017::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Iconx->stop();
  // Out of the registry at once, so that Help > About right after a close loads a new box.
  WindowRegistry::Instance().Unregister(this);
  // Named with its class on purpose: a plain reject() would come back to Unload, stop at the flag
  // and never hide the box.
  QDialog::reject();
  // Unload runs inside the box's own event handlers, which still return through the object, so it
  // is deleted from the event loop.
  deleteLater();
}

void MNUHelp_aboat_Click() {
  Present_about_2017* box = Present_about_2017::LoadedOrNew();
  box->Cancel->setVisible(true);
  box->VadSker->setVisible(false);
  box->show();
  // For a box already open but behind other windows, show() alone changes nothing.
  box->raise();
  box->activateWindow();
}

void RegisterAboutMenuCommands() { RegisterMenuCommand("MNUHelp_aboat", [] { MNUHelp_aboat_Click(); }); }

}  // namespace qn7::gui

#include "moc_present_about_2017.cpp"
