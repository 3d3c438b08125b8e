/*
 * Builds and runs a window that draws a temperature diagram and a duration diagram for an
 * observer's place in a room. Build creates the controls, Connect wires them, and Form_Load fills
 * them from the shared settings object behind OperativTempSettings(). After that the position
 * boxes and the lists write their values back to those settings and run Calc, which reads the
 * controls and draws both diagrams. The FormLoaded flag holds the handlers back while the controls
 * are being filled. Printing uses the same Calc, with draw.PrintMode turning its output to two
 * hidden canvases.
 */
#include "gui/dialogs/building/operativ_temperatur.h"

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <string>

#include "app/menu_commands.h"
#include "calc/operativ_temp_class.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Text numbers in the program's language table. Some are attached to controls as they are built,
// others are looked up when the text is needed.
constexpr int kOtCaptionText = 9290;
constexpr int kOtLineTexts[3] = {9291, 9292, 9293};
constexpr int kOtReflectionText = 9294;
constexpr int kOtDayPartLabelText = 9295;
constexpr int kOtDayText = 9296;
constexpr int kOtNightText = 9297;
constexpr int kOtReflectionRangeText = 9298;
constexpr int kOtResetText = 9300;
constexpr int kOtStoreText = 9301;
constexpr int kOtLoadText = 9302;
constexpr int kOtFileMenuText = 30;
constexpr int kOtPrintText = 1053;
constexpr int kOtCancelText = 15;
constexpr int kOtNoPrinterText = 2762;

// The room's plan and height, 0..1000, as the scroll bars show them.
constexpr int kOtPositionMax = 1000;

// The window's area below its menu, twips.
constexpr double kOtBodyWidth = 14640;
constexpr double kOtBodyHeight = 8655;
// The diagrams end at 2940 + 5655 = 8595 twips, 60 above the body's lower edge. Side by side they
// reach 7350 + 7211 = 14561 of the 14640 twips of width, so a wider diagram needs a wider body
// too.
constexpr double kOtDiagramTop = 2940;
constexpr double kOtDiagramWidth = 7211;
constexpr double kOtDiagramHeight = 5655;

// The signal handlers and the first load run through here, so that an exception is reported
// instead of travelling out into Qt's event loop. The handler is called before this returns, so a
// temporary lambda will do as argument.
void OtSafe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

QString OtText(int n) { return QString::fromStdString(popt().Language().Strings(n)); }

// Read once the box has passed its range check.
double OtNumber(const QLineEdit* box) { return StrictNumber(box->text().toStdString()).value_or(0.0); }

// The caption is read as UTF-8, since it may hold Swedish letters or ‰. Axis letters and units
// leave textNumber at 0.
QLabel* OtLabel(QWidget* parent, const char* name, int index, const char* caption, double left, double top,
                double width, int textNumber = 0) {
  auto* label = NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, textNumber);
  PlaceTwips(label, left, top, width, 285);
  return label;
}

QLineEdit* OtBox(QWidget* parent, const char* name, int index, const char* text, double left, double top,
                 double width) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  PlaceTwips(box, left, top, width, 315);
  return box;
}

// The bar uses the same scale as the position boxes, so a thumb at 250 becomes the text "250" with
// no conversion.
QScrollBar* OtBar(QWidget* parent, const char* name, Qt::Orientation orientation) {
  auto* bar = NamedControl(new QScrollBar(orientation, parent), name);
  bar->setRange(0, kOtPositionMax);
  return bar;
}

// Sets the Window role alone, which shows on a plain widget only if it fills its own background;
// Build turns that on for the Shape frames.
void OtFill(QWidget* w, Long colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ToQColor(colour));
  w->setPalette(p);
}

}  // namespace

// The order of the steps matters: the controls must exist before they are translated, wired or
// filled. Connect comes before Form_Load, so filling the boxes does raise their signals, and the
// handlers return at once because FormLoaded is still false.
OperativTemperatur::OperativTemperatur(QWidget* parent) : QDialog(parent) {
  setObjectName(kOperativTemperaturName);
  setWindowTitle(QStringLiteral("Yt-Temperatur"));
  SetTextNumber(this, kOtCaptionText);
  // Closing destroys the object, so a pointer from Loaded or ShowModeless must not be kept beyond
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  TranslateForm(this, "en");
  // Menus take their texts by number here; the translation reads numbers from their captions.
  mnu_arkiv->setTitle(OtText(kOtFileMenuText));
  mnu_reset->setText(OtText(kOtResetText));
  mnu_store->setText(OtText(kOtStoreText));
  mnu_load->setText(OtText(kOtLoadText));
  Connect();
  // TypedBoxes copies the label texts as the boxes' names at this moment, so the call has to
  // follow the translation; earlier it would pick up the built-in captions.
  RefuseWhenLeft(this, TypedBoxes());
  RegisterWindow(this);
  // If loading throws before its end, FormLoaded stays false and the input handlers that test it
  // do nothing.
  OtSafe([this] { Form_Load(); });
}

OperativTemperatur::~OperativTemperatur() { WindowRegistry::Instance().Unregister(this); }

OperativTemperatur* OperativTemperatur::Loaded() { return OpenWindow<OperativTemperatur>(kOperativTemperaturName); }

OperativTemperatur* OperativTemperatur::ShowModeless() {
  return ShowSingleWindow<OperativTemperatur>(kOperativTemperaturName, MainWindow());
}

// Creates, names and places the controls but connects no signal and reads no setting. Positions
// are twips within body, not within the dialog, so the menu bar's height never enters into them.
void OperativTemperatur::Build() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(0);
  // The dialog takes its size from the fixed body plus the menu bar, and the user cannot resize
  // it.
  top->setSizeConstraint(QLayout::SetFixedSize);
  menuBar = new QMenuBar(this);
  top->setMenuBar(menuBar);
  mnu_arkiv = menuBar->addMenu(QStringLiteral("Arkiv"));
  // The index -1 goes to a control that stands alone; numbered members of a group get their place,
  // counted from 0.
  NameControl(mnu_arkiv, "mnu_arkiv", -1, kOtFileMenuText);
  mnu_reset = mnu_arkiv->addAction(QString::fromUtf8("Återställ utseende"));
  NameControl(mnu_reset, "mnu_reset", -1, kOtResetText);
  mnu_store = mnu_arkiv->addAction(QStringLiteral("Lagra utseende"));
  NameControl(mnu_store, "mnu_store", -1, kOtStoreText);
  mnu_load = mnu_arkiv->addAction(QString::fromUtf8("Hämta utseende"));
  NameControl(mnu_load, "mnu_load", -1, kOtLoadText);

  auto* body = new QWidget(this);
  body->setFixedSize(LayoutPixels(kOtBodyWidth), LayoutPixels(kOtBodyHeight));
  top->addWidget(body);

  // The three line groups, each on a rectangle in its line's colour.
  const char* lineCaptions[3] = {"Röd linje", "Blå linje", "Grön linje"};
  const char* comboNames[3] = {"Combo1", "Combo2", "Combo3"};
  const char* shapeNames[3] = {"Shape1", "Shape2", "Shape3"};
  for (int i = 0; i < 3; ++i) {
    // The groups start at 60, 1000 and 1940 twips. Each is 880 high, which leaves 60 between them
    // and ends the last at 2820, above the diagrams at 2940.
    const double y = 60 + 940 * i;
    // The frame is made first in its group because Qt stacks later siblings on top; made last, it
    // would cover the heading, the list and the button.
    Shape[i] = NamedControl(new QFrame(body), shapeNames[i]);
    Shape[i]->setProperty("Kind", QStringLiteral("Shape"));
    Shape[i]->setAutoFillBackground(true);
    PlaceTwips(Shape[i], 60, y, 4380, 880);
    // The first heading is the single control Label1, the other two are Label2(0) and Label2(1),
    // hence the i - 1.
    QLabel* heading = i == 0 ? OtLabel(body, "Label1", -1, lineCaptions[0], 180, y + 60, 2400, kOtLineTexts[0])
                             : OtLabel(body, "Label2", i - 1, lineCaptions[i], 180, y + 60, 2400, kOtLineTexts[i]);
    if (i == 0)
      Label1 = heading;
    else
      Label2[i - 1] = heading;
    Combo[i] = NamedControl(new QComboBox(body), comboNames[i]);
    PlaceTwips(Combo[i], 180, y + 420, 3600, 315);
    Color_Command[i] = MakeButton(body, "Color_Command", "...", i);
    PlaceTwips(Color_Command[i], 3840, y + 420, 480, 315);
  }

  // The observer's place as numbers (thousandths of the room, hence ‰), the reflection and the part of day.
  const char* axes[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    Label3[i] = OtLabel(body, "Label3", i, axes[i], 4560, 120 + 390 * i, 300);
    Text2[i] = OtBox(body, "Text2", i, "0", 4920, 90 + 390 * i, 1080);
    Label4[i] = OtLabel(body, "Label4", i, "‰", 6060, 120 + 390 * i, 500);
  }
  // Index 1 belongs to the reflection and index 0 to the part of day. TypedBoxes takes the
  // reflection's name from index 1.
  Label5[1] = OtLabel(body, "Label5", 1, "Reflektion", 4560, 1320, 1300, kOtReflectionText);
  // The starting value in percent. Form_Load does not touch this box, so a reset or a loaded file
  // keeps what is typed here.
  Text1 = OtBox(body, "Text1", -1, "50", 5900, 1290, 600);
  // Far wider than a percent sign needs, because Calc puts the range text here when the reflection
  // is outside 0 to 100.
  Label4[3] = OtLabel(body, "Label4", 3, "%", 6560, 1320, 2260);
  Label5[0] = OtLabel(body, "Label5", 0, "Tid på dygnet", 4560, 1770, 1300, kOtDayPartLabelText);
  Combo[3] = NamedControl(new QComboBox(body), "Combo4");
  PlaceTwips(Combo[3], 5900, 1740, 1560, 315);
  PrintCommand = MakeButton(body, "PrintCommand", "Skriv ut", -1, kOtPrintText);
  PlaceTwips(PrintCommand, 4560, 2340, 1300, 375);
  Command1 = MakeButton(body, "Command1", "Avbryt", -1, kOtCancelText);
  PlaceTwips(Command1, 5960, 2340, 1300, 375);

  // The side view with the height beside it, the plan view with its two positions.
  Sida = NamedControl(new CanvasWidget(body), "Sida");
  PlaceTwips(Sida, 8880, 60, 1800, 2460);
  Höjd = OtBar(body, "Höjd", Qt::Vertical);
  PlaceTwips(Höjd, 10700, 60, 255, 2460);
  Ovan = NamedControl(new CanvasWidget(body), "Ovan");
  PlaceTwips(Ovan, 11100, 60, 3000, 2160);
  Fasadnära = OtBar(body, "Fasadnära", Qt::Horizontal);
  PlaceTwips(Fasadnära, 11100, 2265, 3000, 255);
  Fasadpos = OtBar(body, "Fasadpos", Qt::Vertical);
  PlaceTwips(Fasadpos, 14120, 60, 255, 2160);

  PictureDuransP = NamedControl(new CanvasWidget(body), "PictureDuransP", 0);
  PlaceTwips(PictureDuransP, 60, kOtDiagramTop, kOtDiagramWidth, kOtDiagramHeight);
  PictureView = NamedControl(new CanvasWidget(body), "PictureView");
  PlaceTwips(PictureView, 7350, kOtDiagramTop, kOtDiagramWidth, kOtDiagramHeight);
}

void OperativTemperatur::Connect() {
  // The handler is taken as a std::function because the connection keeps its own copy, which has
  // to live on after Connect has returned.
  auto click = [this](QPushButton* b, std::function<void()> handler) {
    connect(b, &QPushButton::clicked, this, [handler] { OtSafe(handler); });
  };
  auto menu = [this](QAction* a, std::function<void()> handler) {
    connect(a, &QAction::triggered, this, [handler] { OtSafe(handler); });
  };
  for (int i = 0; i < 3; ++i) {
    // textChanged also fires when code sets a new text, and that is how a dragged bar gets its
    // value stored and drawn.
    connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { OtSafe([this, i] { Text2_Change(i); }); });
    click(Color_Command[i], [this, i] { Color_Command_Click(i); });
  }
  for (int i = 0; i < 4; ++i)
    connect(Combo[i], &QComboBox::currentIndexChanged, this, [this, i] { OtSafe([this, i] { Combo_Click(i); }); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { OtSafe([this] { Text1_Change(); }); });
  // Only a drag of the thumb moves the observer; arrows and the track move the bar alone.
  connect(Fasadnära, &QScrollBar::sliderMoved, this, [this](int v) { OtSafe([this, v] { Fasadnära_Scroll(v); }); });
  connect(Fasadpos, &QScrollBar::sliderMoved, this, [this](int v) { OtSafe([this, v] { Fasadpos_Scroll(v); }); });
  connect(Höjd, &QScrollBar::sliderMoved, this, [this](int v) { OtSafe([this, v] { Höjd_Scroll(v); }); });
  click(Command1, [this] { Command1_Click(); });
  click(PrintCommand, [this] { PrintCommand_Click(); });
  menu(mnu_reset, [this] { mnu_reset_Click(); });
  menu(mnu_store, [this] { mnu_store_Click(); });
  menu(mnu_load, [this] { mnu_load_Click(); });
  connect(PictureView, &CanvasWidget::mousePressed, this, [this](int b, int s, double x, double y) {
    OtSafe([=, this] { PictureView_MouseDown(b, s, x, y); });
  });
  connect(PictureView, &CanvasWidget::mouseMoved, this, [this](int b, int s, double x, double y) {
    OtSafe([=, this] { PictureView_MouseMove(b, s, x, y); });
  });
  connect(PictureDuransP, &CanvasWidget::mousePressed, this, [this](int b, int s, double x, double y) {
    OtSafe([=, this] { PictureDuransP_MouseDown(b, s, x, y); });
  });
  connect(PictureDuransP, &CanvasWidget::mouseMoved, this, [this](int b, int s, double x, double y) {
    OtSafe([=, this] { PictureDuransP_MouseMove(b, s, x, y); });
  });
  // A picture of a new size is drawn again at that size.
  auto redraw = [this] {
    // One function serves the four pictures, so a change of size in one of them redraws them all.
    OtSafe([this] {
      if (!FormLoaded) return;
      // Calc draws the two diagrams only, so the position views are drawn here as well.
      DrawPositionView(Ovan->canvas(), OperativTempPositionView::Plan, OperativTempSettings());
      DrawPositionView(Sida->canvas(), OperativTempPositionView::Side, OperativTempSettings());
      Calc();
    });
  };
  for (CanvasWidget* picture : {Sida, Ovan, PictureDuransP, PictureView})
    connect(picture, &CanvasWidget::resized, this, redraw);
}

void OperativTemperatur::ShowLineColour(int line) { OtFill(Shape[line - 1], draw.LineColour.at(line)); }

// Runs when the window opens and again after a reset or a loaded file, so it must bring controls
// that are already filled into step with the settings.
void OperativTemperatur::Form_Load() {
  draw.PrintMode = false;
  // Lowered again for a repeated load. Otherwise the first setText would run Text2_Change, which
  // stores all three coordinates, while the other two boxes still held their old values.
  FormLoaded = false;
  const OperativTemp_Class& s = OperativTempSettings();
  const Long colours[3] = {s.COLOR_1, s.COLOR_2, s.COLOR_3};
  for (int i = 1; i <= 3; ++i) {
    draw.LineColour.at(i) = colours[i - 1];
    ShowLineColour(i);
  }
  const double position[3] = {s.x, s.Y, s.Z};
  // Fasadnära goes with x, Fasadpos with Y and Höjd with Z; the three _Scroll handlers use the
  // same pairing in the other direction.
  QScrollBar* bars[3] = {Fasadnära, Fasadpos, Höjd};
  for (int i = 0; i < 3; ++i) {
    Text2[i]->setText(QString::fromStdString(CStr(position[i])));
    // The bar takes whole steps: 333.4 puts it at 333 while the box keeps 333.4. setValue does not
    // emit sliderMoved, so the rounded value is not written back into the box.
    bars[i]->setValue(static_cast<int>(std::lround(position[i])));
  }
  // The lists are filled quietly; the passes below draw with what they hold.
  const Integer curves[3] = {s.Kurvval_1, s.Kurvval_2, s.Kurvval_3};
  for (int i = 0; i < 3; ++i) {
    const QSignalBlocker quiet(Combo[i]);
    Combo[i]->clear();
    // Entries are added in order from 0, so an entry's index is the curve number itself.
    // Form_Load, Calc and Combo_Click rely on this and pass the index on unchanged.
    for (Integer n = 0; n <= kLastOperativTempCurve; ++n) Combo[i]->addItem(QString::fromStdString(OperativTempCurveListText(n)));
    Combo[i]->setCurrentIndex(curves[i]);
  }
  {
    const QSignalBlocker quiet(Combo[3]);
    Combo[3]->clear();
    Combo[3]->addItem(OtText(kOtDayText));
    Combo[3]->addItem(OtText(kOtNightText));
    // The setting holds the list index, 0 for day and 1 for night, not the 1 or 2 that Calc puts
    // in draw.DayPart.
    Combo[3]->setCurrentIndex(s.Kurvval_4);
  }
  // Must be raised before the loop below, whose calls would otherwise return without drawing.
  // Indexes 0 and 1 draw the plan, index 2 the side view, and each call ends in Calc.
  FormLoaded = true;
  for (int i = 0; i < 3; ++i) Text2_Change(i);
}

// The reflection must stay last: Calc and Text2_Change remove the last entry to test the place
// alone.
std::vector<RangedBox> OperativTemperatur::TypedBoxes() const {
  std::vector<RangedBox> boxes;
  for (int i = 0; i < 3; ++i) boxes.emplace_back(Text2[i], RangedField::RoomPosition, Label3[i]->text().toStdString());
  boxes.emplace_back(Text1, RangedField::SurfaceReflectance, Label5[1]->text().toStdString());
  return boxes;
}

// Makes one complete pass: it copies the controls into draw and Reflectance, then hands them to
// OperativTempDrawnPass with the two canvases to draw on.
void OperativTemperatur::Calc() {
  // The curves keep the last place in range and the last reflection that is a number (one
  // outside its range shows in red, clamped); leaving the box names either.
  std::vector<RangedBox> place = TypedBoxes();
  place.pop_back();
  // Returning here, before anything is changed, leaves the diagrams and the drawing state as the
  // previous pass left them.
  if (!BoxesQuietlyInRange(place) || !StrictNumber(Text1->text().toStdString())) return;
  // Day has index 0 and becomes 1, night has index 1 and becomes 2. An empty list reports -1,
  // which would give 0 and is raised to 1.
  draw.DayPart = static_cast<Integer>(std::max(Combo[3]->currentIndex() + 1, 1));
  double reflectance = OtNumber(Text1) / 100.0;
  // Noted before the clamp, which would hide it: a typed 120 gives 1.2, which counts as outside
  // and is then drawn as 1.0.
  const bool outside = reflectance < 0.0 || reflectance > 1.0;
  reflectance = std::clamp(reflectance, 0.0, 1.0);
  QPalette p = Text1->palette();
  p.setColor(QPalette::Text, outside ? ToQColor(draw.LineColour.at(1)) : QColor(Qt::black));
  Text1->setPalette(p);
  Label4[3]->setText(outside ? OtText(kOtReflectionRangeText) : QStringLiteral("%"));
  Reflectance = reflectance;
  // Curve numbers are stored by line, from 1, while the lists count from 0.
  for (int i = 1; i <= 3; ++i) draw.LineCurve.at(i) = static_cast<Integer>(Combo[i - 1]->currentIndex());
  draw.DayPartText = Combo[3]->currentText().toStdString();
  // Screen and printout differ only in the canvases chosen here; the values above are worked out
  // the same way for both.
  RecordingCanvas& target = draw.PrintMode ? PicturePrint : PictureView->canvas();
  RecordingCanvas& duration = draw.PrintMode ? PictureDuransPPrint : PictureDuransP->canvas();
  OperativTempDrawnPass(calc, draw, OperativTempSettings(), target, duration, OtNumber(Text2[0]), OtNumber(Text2[1]),
                        Reflectance);
}

// Stores the whole place, then redraws the view that shows the changed coordinate: Z in the side
// view, x and Y in the plan.
void OperativTemperatur::Text2_Change(int index) {
  if (!FormLoaded) return;
  // The settings keep the last place in range.
  std::vector<RangedBox> place = TypedBoxes();
  place.pop_back();
  // The three boxes are tested together, so a Y out of range also holds back a new x until Y is
  // corrected.
  if (!BoxesQuietlyInRange(place)) return;
  OperativTemp_Class& s = OperativTempSettings();
  s.x = OtNumber(Text2[0]);
  s.Y = OtNumber(Text2[1]);
  s.Z = OtNumber(Text2[2]);
  if (index == 2)
    DrawPositionView(Sida->canvas(), OperativTempPositionView::Side, s);
  else
    DrawPositionView(Ovan->canvas(), OperativTempPositionView::Plan, s);
  Calc();
}

// The three _Scroll handlers only set the text; the box's change signal then takes the value on to
// Text2_Change, which stores it and draws.
void OperativTemperatur::Fasadnära_Scroll(int value) { Text2[0]->setText(QString::number(value)); }
void OperativTemperatur::Fasadpos_Scroll(int value) { Text2[1]->setText(QString::number(value)); }
void OperativTemperatur::Höjd_Scroll(int value) { Text2[2]->setText(QString::number(value)); }

void OperativTemperatur::Text1_Change() {
  if (FormLoaded) Calc();
}

// Calc reads the choice from the list itself. The copy in the settings is what the next Form_Load
// selects again.
void OperativTemperatur::Combo_Click(int index) {
  if (!FormLoaded) return;
  Calc();
  OperativTemp_Class& s = OperativTempSettings();
  // Same order as Combo: 0 to 2 are the lines' curves, 3 is the part of day.
  Integer* choice[4] = {&s.Kurvval_1, &s.Kurvval_2, &s.Kurvval_3, &s.Kurvval_4};
  *choice[index] = static_cast<Integer>(Combo[index]->currentIndex());
}

void OperativTemperatur::Color_Command_Click(int index) {
  ColorDialogRequest request;
  request.color = draw.LineColour.at(index + 1);
  // Makes the dialog start from the colour in the request.
  request.flags = cdlCCRGBInit;
  const ColorDialogResult chosen = ShowColor(request);
  // After a cancel the old colour goes through the same assignments, which then change nothing.
  const Long colour = chosen.cancelled ? request.color : chosen.color;
  // The colour is kept twice: draw holds the one used for drawing, the settings the one Form_Load
  // reads back. Both must be set, or a later load would bring back the old colour.
  draw.LineColour.at(index + 1) = colour;
  OperativTemp_Class& s = OperativTempSettings();
  Long* field[3] = {&s.COLOR_1, &s.COLOR_2, &s.COLOR_3};
  *field[index] = colour;
  ShowLineColour(index + 1);
}

void OperativTemperatur::Command1_Click() { close(); }

// The reset changes the settings object alone; Form_Load then carries the values over to the
// controls and pictures.
void OperativTemperatur::mnu_reset_Click() {
  OperativTempSettings().reset();
  Form_Load();
}

void OperativTemperatur::mnu_store_Click() {
  const FileDialogResult chosen = ShowSave(FileDialogRequest{});
  // An empty file name counts as a cancel.
  if (chosen.cancelled || chosen.fileName.empty()) return;
  StoreOperativTempSettings(chosen.fileName.string());
}

void OperativTemperatur::mnu_load_Click() {
  const FileDialogResult chosen = ShowOpen(FileDialogRequest{});
  if (chosen.cancelled || chosen.fileName.empty()) return;
  // When the load reports failure, the controls are left as they stand.
  if (LoadOperativTempSettings(chosen.fileName.string())) Form_Load();
}

void OperativTemperatur::PrintCommand_Click() {
  // Tested before PrintMode is touched, so without a printer the user gets a message and no pass
  // is run.
  if (AvailablePrinters().names.empty()) {
    MsgBox(popt().Language().Strings(kOtNoPrinterText), vbOKOnly);
    return;
  }
  // The screen diagrams come back at the next pass, however the printout ends.
  struct ScreenAgain {
    OperativTempDrawState& draw;
    // Runs also when Calc or the printing throws. If PrintMode stayed true, later passes would
    // keep drawing on the hidden canvases and the screen would no longer follow the input.
    ~ScreenAgain() { draw.PrintMode = false; }
  } screenAgain{draw};
  draw.PrintMode = true;
  Calc();
  // The snapshots are taken after Calc has drawn on the hidden canvases. The duration diagram goes
  // first, the temperature diagram second.
  PrintOperativTempPage(PictureDuransPPrint.Snapshot(), PicturePrint.Snapshot());
}

void OperativTemperatur::DiagramMouseDown(OperativTempDiagram diagram, double x, double y) {
  // The picked label is remembered in draw until the next press, and a drag moves that one.
  draw.SelectedLabel = PickOperativTempLabel(OperativTempSettings(), diagram, x, y);
}

void OperativTemperatur::DiagramMouseMove(OperativTempDiagram diagram, int button, double x, double y) {
  // With button 1 held, the move drags the label picked at the press, and the new pass shows it in
  // its new place. No readout is drawn during a drag.
  if (button == 1) {
    MoveOperativTempLabel(OperativTempSettings(), diagram, draw.SelectedLabel, x, y);
    Calc();
    return;
  }
  // The diagram is drawn anew first, so that the readout for this mouse position lies on top of
  // it.
  Calc();
  if (diagram == OperativTempDiagram::Temperature)
    DrawTempReadout(PictureView->canvas(), draw, calc, x, y);
  else
    DrawDurationReadout(PictureDuransP->canvas(), draw, calc, x, y);
}

// The four picture handlers only add which diagram they belong to. A press does not look at the
// button, so any of them picks a label.
void OperativTemperatur::PictureView_MouseDown(int, int, double x, double y) {
  DiagramMouseDown(OperativTempDiagram::Temperature, x, y);
}
void OperativTemperatur::PictureView_MouseMove(int button, int, double x, double y) {
  DiagramMouseMove(OperativTempDiagram::Temperature, button, x, y);
}
void OperativTemperatur::PictureDuransP_MouseDown(int, int, double x, double y) {
  DiagramMouseDown(OperativTempDiagram::Duration, x, y);
}
void OperativTemperatur::PictureDuransP_MouseMove(int button, int, double x, double y) {
  DiagramMouseMove(OperativTempDiagram::Duration, button, x, y);
}

// This menu command and the link below both end in ShowModeless, so either brings an open window
// forward instead of making a second one.
void RegisterOperativTemperaturMenuCommand() {
  RegisterMenuCommand("mnutemsurf", [] { OperativTemperatur::ShowModeless(); });
}

void InstallOperativTemperaturLinks() {
  buildingWindowLinks().ShowOperativTemperatur = [] { OperativTemperatur::ShowModeless(); };
}

}  // namespace qn7::gui

#include "moc_operativ_temperatur.cpp"
