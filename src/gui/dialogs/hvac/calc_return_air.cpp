/*
 * Builds the return-air window by hand and links it to the logic in ReturnAirDialog, which sees
 * the controls only through QtFormAccess and their object names. A changed box, tick or unit goes
 * through Fire as a control name and an event name; the logic answers by changing the controls,
 * and the stream widths are then read back from it and painted. The diagram is placed at fixed
 * design coordinates, while the rest of the window uses layouts. The controls must exist and be
 * named before the logic is created and loaded, so the constructor does that last. OK checks the
 * boxes that count, hands the efficiency on and closes the window only when the logic reports
 * success.
 */
#include "gui/dialogs/hvac/calc_return_air.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

// Names of this window alone: the folder builds as one unit.
namespace calc_return_air_layout {

// The diagram is laid out in design pixels of 15 twips.
int Px(double design, const QWidget* w) { return LayoutPixels(design * 15.0, w); }

// Rows of the two air paths and the return-air junction, design pixels.
constexpr int kTopRow = 95;
// Both row values are centre lines, not top edges. With a band of 44 the upper path covers 73 to
// 117 and the lower one 213 to 257; the exchangers and temperature labels are placed to fit these
// figures.
constexpr int kBottomRow = 235;
// The horizontal centre of the vertical return-air line, where the streams on the left meet those
// on the right.
constexpr int kJunction = 560;
constexpr int kBuildingRight = 150;
constexpr int kOutdoorLeft = 900;
constexpr int kLineBand = 44;  // room for the widest line, 40
constexpr int kDiagramWidth = 965;
constexpr int kDiagramHeight = 335;

// Places a widget in its parent's coordinates, given in design pixels. The parent supplies the
// scale, so the widget must have been created with one. Each of the four figures is scaled by
// itself.
void RetAirPlace(QWidget* w, double left, double top, double width, double height) {
  QWidget* parent = w->parentWidget();
  w->setGeometry(Px(left, parent), Px(top, parent), Px(width, parent), Px(height, parent));
}

// Runs a handler and reports what it throws instead of letting it out. Handlers are called from
// Qt's event delivery, which an exception must not pass through.
template <class F>
void RetAirGuarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace calc_return_air_layout

// An air stream: a horizontal or vertical bar whose thickness follows the flow.
class ReturnAirStreamLine : public QWidget {
 public:
  // Lets the mouse through, so the bar takes no clicks from what lies under it. The thickness
  // starts at 0, so nothing is painted until ShowLineWidths has set a width.
  ReturnAirStreamLine(QWidget* parent, const char* name, bool vertical, QColor colour)
      : QWidget(parent), vertical_(vertical), colour_(colour) {
    NameControl(this, name);
    setProperty("Kind", QStringLiteral("Line"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // Called for the streams after each event that Fire passes on, so an unchanged width returns
  // early and costs no repaint.
  void SetThickness(int designPixels) {
    if (thickness_ == designPixels) return;
    thickness_ = designPixels;
    update();
  }
  int Thickness() const { return thickness_; }

 protected:
  // Paints the bar centred in the widget, which stays as wide as the band while only the painted
  // part grows. At one screen pixel per design pixel, a thickness of 10 in a band of 44 starts at
  // (44 - 10) / 2 = 17 and fills 17 to 26.
  void paintEvent(QPaintEvent*) override {
    if (thickness_ <= 0) return;
    QPainter p(this);
    // A flow that has a width must stay visible: at least one pixel is painted even where the
    // scale rounds the width down to 0.
    const int t = std::max(1, calc_return_air_layout::Px(thickness_, parentWidget()));
    const QRect band = vertical_ ? QRect((width() - t) / 2, 0, t, height()) : QRect(0, (height() - t) / 2, width(), t);
    p.fillRect(band, colour_);
  }

 private:
  bool vertical_;
  QColor colour_;
  int thickness_ = 0;
};

namespace calc_return_air_layout {

enum class RetAirPointing { Left, Right, Up, Down };

// The direction of a stream's flow.
class RetAirArrow : public QWidget {
 public:
  RetAirArrow(QWidget* parent, const char* name, RetAirPointing pointing) : QWidget(parent), pointing_(pointing) {
    NameControl(this, name);
    setProperty("Kind", QStringLiteral("Image"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the white outline, which is 2 wide and would otherwise be cut at
    // the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    QPainterPath tip;
    switch (pointing_) {
      case RetAirPointing::Right:
        tip.moveTo(r.left(), r.top()), tip.lineTo(r.right(), r.center().y()), tip.lineTo(r.left(), r.bottom());
        break;
      case RetAirPointing::Left:
        tip.moveTo(r.right(), r.top()), tip.lineTo(r.left(), r.center().y()), tip.lineTo(r.right(), r.bottom());
        break;
      case RetAirPointing::Down:
        tip.moveTo(r.left(), r.top()), tip.lineTo(r.center().x(), r.bottom()), tip.lineTo(r.right(), r.top());
        break;
      case RetAirPointing::Up:
        tip.moveTo(r.left(), r.bottom()), tip.lineTo(r.center().x(), r.top()), tip.lineTo(r.right(), r.bottom());
        break;
    }
    // Only two sides have been drawn so far. The fill would close the triangle by itself, but the
    // outline would lack its third side.
    tip.closeSubpath();
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::black);
    p.drawPath(tip);
  }

 private:
  RetAirPointing pointing_;
};

// A plate heat exchanger across both air paths: a box with its diagonals.
class RetAirExchanger : public QWidget {
 public:
  RetAirExchanger(QWidget* parent, const char* name) : QWidget(parent) {
    NameControl(this, name);
    setProperty("Kind", QStringLiteral("Shape"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // A pen 2 wide reaches one pixel outside the rectangle it draws. For a widget 50 wide the
    // rectangle runs from 1 to 48 and the outline from 0 to 49, so it is not cut.
    const QRect r = rect().adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(r);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
  }
};

// The building the air is supplied to and extracted from.
class RetAirBuilding : public QWidget {
 public:
  explicit RetAirBuilding(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(250, 240, 215));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
  }
};

// A control with its text in both languages. The control is a plain QObject, not owned here, so
// that the window itself, with its title, can stand in the same table as labels and buttons.
struct RetAirCaption {
  QObject* control;
  const char* swedish;
  const char* english;
};

QLabel* RetAirLabel(QWidget* parent, const char* name, const char* caption) {
  return MakeLabel(parent, name, caption);
}

// The first text is given to the box's constructor, before a signal is connected, so it raises no
// Change event.
QLineEdit* RetAirBox(QWidget* parent, const char* name, const char* text = "") {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  box->setFixedWidth(Px(55, parent));
  return box;
}

// A value label at the exchangers: centred in a fixed width that holds "-99.9°C".
QLabel* RetAirTemperature(QWidget* parent, const char* name, double left, double top) {
  QLabel* l = RetAirLabel(parent, name, "10");
  l->setAlignment(Qt::AlignCenter);
  RetAirPlace(l, left, top, 80, 18);
  return l;
}

}  // namespace calc_return_air_layout

// Builds the controls, connects them and only then creates and loads the logic. Until dialog_
// exists, Fire drops the events. While Form_Load runs, dialog_ is already set, so a box that it
// changes with signals on comes back through Fire.
Calc_ReturnAir::Calc_ReturnAir(QWidget* parent) : QDialog(parent) {
  using namespace calc_return_air_layout;
  // Loaded and ShowModeless look the window up by this name.
  setObjectName(kReturnAirFormName);
  // A closed window is deleted, so a pointer from Loaded or ShowModeless must not be kept past its
  // closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* outer = new QVBoxLayout(this);
  // The window follows its result sentence, whose length changes with the figure and the words.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  auto* unitRow = new QHBoxLayout;
  QLabel* FlowSort_Label = RetAirLabel(this, "FlowSort_Label", "Val av flödessort");
  FlowSort_Combo = NamedControl(new QComboBox(this), "FlowSort_Combo");
  FlowSort_Combo->setMinimumWidth(Px(90, this));
  unitRow->addWidget(FlowSort_Label);
  unitRow->addWidget(FlowSort_Combo);
  unitRow->addStretch(1);
  outer->addLayout(unitRow);

  auto* diagram = new QWidget(this);
  // The diagram's children are placed by coordinates and not by a layout, so no layout could work
  // out its size from them; it is fixed here.
  diagram->setFixedSize(Px(kDiagramWidth, this), Px(kDiagramHeight, this));
  BuildDiagram(diagram);
  outer->addWidget(diagram);

  auto* exchangers = new QHBoxLayout;
  // Builds the framed inputs of one exchanger and hands back the check box and the efficiency box
  // through the reference parameters, which are members of the window. The efficiency starts at 80
  // in both panels.
  const auto panel = [this](const char* name, QCheckBox*& use, const char* useName, const char* useCaption,
                            QLineEdit*& box, const char* boxName, const char* labelName) {
    auto* frame = NamedControl(new QFrame(this), name);
    frame->setProperty("Kind", QStringLiteral("PictureBox"));
    frame->setFrameShape(QFrame::StyledPanel);
    // A panel the calculation hides keeps its place.
    QSizePolicy keep = frame->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(keep);
    auto* grid = new QGridLayout(frame);
    use = NamedControl(new QCheckBox(QString::fromUtf8(useCaption), frame), useName);
    box = RetAirBox(frame, boxName, "80");
    QLabel* label = RetAirLabel(frame, labelName, "Temperaturverkningsgrad  [%]");
    grid->addWidget(use, 0, 0, 1, 2);
    grid->addWidget(label, 1, 0);
    grid->addWidget(box, 1, 1);
    // The empty third column takes the spare width, so the box stays beside its label.
    grid->setColumnStretch(2, 1);
    return frame;
  };
  // Mind the spelling: the efficiency label is named BeforeHXX_use_Label while its check box is
  // BeforeVXX_use. The caption table below and TypedInRange find the label by exactly this name.
  Picture2 = panel("Picture2", BeforeVXX_use, "BeforeVXX_use", "Mellan återluft och rum sitter VVX", Effency2,
                   "Effency2", "BeforeHXX_use_Label");
  Picture1 = panel("Picture1", AfterVXX_use, "AfterVXX_use", "Mellan återluft och ute sitter VVX", Effency3,
                   "Effency3", "AfterVXX_use_Label");
  // Room side first, so the panels stand in the same order from left to right as the exchangers in
  // the diagram, at 250 and 700.
  exchangers->addWidget(Picture2);
  exchangers->addWidget(Picture1);
  outer->addLayout(exchangers);

  ResLabel = RetAirLabel(this, "ResLabel", "Detta motsvarar en effektivitet på 0% på en värmeväxlare");
  QFont bold = ResLabel->font();
  bold.setBold(true);
  ResLabel->setFont(bold);
  outer->addWidget(ResLabel);

  auto* buttons = new QHBoxLayout;
  Ok = MakeButton(this, "Ok", "Ok");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  buttons->addStretch(1);
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);

  // The two efficiency labels have no member and are found by name; the panels above must
  // therefore exist before this table is filled.
  const RetAirCaption captions[] = {
      {this, "Återluft", "Return air"},
      {FlowSort_Label, "Val av flödessort", "Flow unit"},
      {BeforeVXX_use, "Mellan återluft och rum sitter VVX", "Heat exchanger between return air and room"},
      {AfterVXX_use, "Mellan återluft och ute sitter VVX", "Heat exchanger between return air and outdoors"},
      {findChild<QLabel*>("BeforeHXX_use_Label"), "Temperaturverkningsgrad  [%]", "Temperature efficiency [%]"},
      {findChild<QLabel*>("AfterVXX_use_Label"), "Temperaturverkningsgrad  [%]", "Temperature efficiency [%]"},
      {Ok, "Ok", "OK"},
      {Cancel, "Avbryt", "Cancel"},
  };
  for (const RetAirCaption& c : captions) SetCaptionByLanguage(c.control, c.swedish, c.english);
  // The diagram's labels lie where they are placed: each takes the size of its caption.
  for (const char* name : {"Supply_Label", "Exhaust_Label", "Outdoor_Label", "Building_Label", "OverAirLineLabel"})
    if (auto* l = diagram->findChild<QLabel*>(name)) l->adjustSize();

  // Fire gets the box's own object name, so the logic is told of a change under the name by which
  // it reaches the control.
  for (QLineEdit* box : {ExtFlow_Text, ExtTemp_Text, ReFlow_Text, InletFlow_Text, InletTemp_Text, SupFlow_Text,
                         SupTemp_Text, Effency2, Effency3}) {
    // The lambda keeps its own copy of the name, so the pointer given to Fire stays valid
    // throughout the call.
    const std::string name = box->objectName().toStdString();
    connect(box, &QLineEdit::textChanged, this, [this, name] { Fire(name.c_str(), "Change"); });
  }
  for (QCheckBox* use : {BeforeVXX_use, AfterVXX_use}) {
    const std::string name = use->objectName().toStdString();
    // stateChanged also comes when the tick is set by code, not only on a user's click; both reach
    // the logic as Click.
    connect(use, &QCheckBox::stateChanged, this, [this, name] { Fire(name.c_str(), "Click"); });
  }
  // The signal also comes when the first item is added to the empty list, because the current
  // index then goes from -1 to 0.
  connect(FlowSort_Combo, &QComboBox::currentIndexChanged, this, [this] { Fire("FlowSort_Combo", "Click"); });
  connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
  // What was typed stays in the calculator.
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);

  // The logic holds a reference to the form access, so form_ is created first. It is also declared
  // first in the class and so outlives dialog_ when the window is destroyed.
  form_ = std::make_unique<QtFormAccess>(this);
  dialog_ = std::make_unique<ReturnAirDialog>(*form_);
  RegisterWindow(this);
  // If loading throws, the error is reported and the window stays, but ShowLineWidths is skipped:
  // the widths remain as they were, 0 unless an event has set them.
  RetAirGuarded([this] {
    dialog_->Form_Load();
    ShowLineWidths();
  });
}

// Defined here because the header only forward-declares QtFormAccess, and unique_ptr needs the
// complete type to delete it.
Calc_ReturnAir::~Calc_ReturnAir() = default;

// Lays the diagram out from back to front: a child created later is painted above its earlier
// siblings, so the order of the blocks below decides what covers what. It also fills lines_, which
// ShowLineWidths and DrawnLineWidth use without a null check.
void Calc_ReturnAir::BuildDiagram(QWidget* d) {
  using namespace calc_return_air_layout;
  const int half = kLineBand / 2;
  const QColor extract(205, 70, 60), exhaust(160, 110, 80), ret(140, 80, 170), inlet(60, 110, 200),
      supply(60, 150, 80);

  // Streams first, so that the exchangers, arrows and labels lie on them.
  lines_[kRetAirExtract] = new ReturnAirStreamLine(d, "ExtLine", false, extract);
  // The line runs half a band past the junction: from 150 it is 560 + 22 - 150 = 432 wide and ends
  // at 582, the right edge of the vertical band. The corner thus stays closed however thick the
  // return line is.
  RetAirPlace(lines_[kRetAirExtract], kBuildingRight, kTopRow - half, kJunction + half - kBuildingRight, kLineBand);
  lines_[kRetAirExhaust] = new ReturnAirStreamLine(d, "ExtRestLine", false, exhaust);
  RetAirPlace(lines_[kRetAirExhaust], kJunction - half, kTopRow - half, kOutdoorLeft - kJunction + half, kLineBand);
  lines_[kRetAirReturn] = new ReturnAirStreamLine(d, "ReLine", true, ret);
  // Reaches half a band beyond both rows, from 73 to 257, so that it meets the full height of the
  // horizontal lines at each end.
  RetAirPlace(lines_[kRetAirReturn], kJunction - half, kTopRow - half, kLineBand, kBottomRow - kTopRow + kLineBand);
  lines_[kRetAirInlet] = new ReturnAirStreamLine(d, "InletLine", false, inlet);
  RetAirPlace(lines_[kRetAirInlet], kJunction - half, kBottomRow - half, kOutdoorLeft - kJunction + half, kLineBand);
  lines_[kRetAirSupply] = new ReturnAirStreamLine(d, "SupLine", false, supply);
  RetAirPlace(lines_[kRetAirSupply], kBuildingRight, kBottomRow - half, kJunction + half - kBuildingRight, kLineBand);
  // The leakage line is not in lines_, so ShowLineWidths leaves it alone and it keeps its
  // thickness of 3.
  auto* leak = new ReturnAirStreamLine(d, "OverAirLine", false, QColor(120, 120, 120));
  leak->SetThickness(3);
  RetAirPlace(leak, 8, 160, 72, 10);

  auto* building = new RetAirBuilding(d);
  RetAirPlace(building, 80, 60, kBuildingRight - 80, 210);
  auto* vvx2 = new RetAirExchanger(d, "VVX_2");
  // From 65 to 265 the box spans both bands, which run from 73 to 257, and sticks out by 8 on
  // either side. The second exchanger has the same height.
  RetAirPlace(vvx2, 250, 65, 50, 200);
  auto* vvx3 = new RetAirExchanger(d, "VVX_3");
  RetAirPlace(vvx3, 700, 65, 50, 200);

  // An arrow's name, direction and centre point; the placing below subtracts half of its size of
  // 22.
  struct ArrowAt {
    const char* name;
    RetAirPointing pointing;
    int x, y;
  };
  // Positive flows run from the building out through the exhaust and from the outdoors in
  // through the supply; the return air runs down from the extract to the supply path.
  for (const ArrowAt& a : {ArrowAt{"ExtArrowPos", RetAirPointing::Right, 200, kTopRow},
                           ArrowAt{"ExtArrowNeg", RetAirPointing::Left, 200, kTopRow},
                           ArrowAt{"ExtRestArrowPos", RetAirPointing::Right, 850, kTopRow},
                           ArrowAt{"ExtRestArrowNeg", RetAirPointing::Left, 850, kTopRow},
                           ArrowAt{"ReArrowPos", RetAirPointing::Down, kJunction, 165},
                           ArrowAt{"ReArrowNeg", RetAirPointing::Up, kJunction, 165},
                           ArrowAt{"InletArrowPos", RetAirPointing::Left, 850, kBottomRow},
                           ArrowAt{"InletArrowNeg", RetAirPointing::Right, 850, kBottomRow},
                           ArrowAt{"SupArrowPos", RetAirPointing::Left, 200, kBottomRow},
                           ArrowAt{"SupArrowNeg", RetAirPointing::Right, 200, kBottomRow},
                           ArrowAt{"OverAirLinePos", RetAirPointing::Left, 44, 165},
                           ArrowAt{"OverAirLineNeg", RetAirPointing::Right, 44, 165}}) {
    // The two arrows of a stream share one spot and point opposite ways, one for a positive and
    // one for a negative flow, so shown together they would cover each other.
    auto* arrow = new RetAirArrow(d, a.name, a.pointing);
    RetAirPlace(arrow, a.x - 11, a.y - 11, 22, 22);
  }

  QLabel* building_label = RetAirLabel(d, "Building_Label", "Byggnad");
  RetAirPlace(building_label, 84, 64, 62, 18);
  QLabel* exhaustLabel = RetAirLabel(d, "Exhaust_Label", "Frånluft");
  RetAirPlace(exhaustLabel, 155, 52, 90, 18);
  QLabel* supplyLabel = RetAirLabel(d, "Supply_Label", "Tillluft");
  RetAirPlace(supplyLabel, 155, 262, 90, 18);
  QLabel* outdoorLabel = RetAirLabel(d, "Outdoor_Label", "Ute");
  RetAirPlace(outdoorLabel, kOutdoorLeft + 6, 157, 58, 18);
  OverAirLineText = RetAirLabel(d, "OverAirLineText", "");
  OverAirLineText->setAlignment(Qt::AlignCenter);
  RetAirPlace(OverAirLineText, 0, 136, 80, 18);
  QLabel* leakLabel = RetAirLabel(d, "OverAirLineLabel", "Via läckage");
  RetAirPlace(leakLabel, 2, 180, 78, 18);
  const RetAirCaption captions[] = {{building_label, "Byggnad", "Building"},
                                    {exhaustLabel, "Frånluft", "Extract air"},
                                    {supplyLabel, "Tillluft", "Supply air"},
                                    {outdoorLabel, "Ute", "Outdoors"},
                                    {leakLabel, "Via läckage", "Via leakage"}};
  // Has to come before the constructor's adjustSize on these labels, or they would be sized for
  // the other language's words.
  for (const RetAirCaption& c : captions) SetCaptionByLanguage(c.control, c.swedish, c.english);

  // Extract air leaves the room side by side with supply air: after the room-side exchanger the
  // extract air goes on to the junction and the supply air to the room; after the outdoor-side
  // exchanger the exhaust air goes out and the inlet air on to the junction.
  RetAirTemperature(d, "TempAfterVXX_2", 305, kTopRow + 24);
  // The labels keep clear of lines and boxes. Here the label ends at 193 + 18 = 211, above the
  // lower band's top at 213, and at 165 + 80 = 245, left of the exchanger at 250. Those of the
  // upper path start at 119, below its band's end at 117.
  RetAirTemperature(d, "TempBeforeVXX_2", 165, kBottomRow - 42);
  RetAirTemperature(d, "TempBeforeVXX_3", 755, kTopRow + 24);
  RetAirTemperature(d, "TempAfterVXX_3", 615, kBottomRow - 42);
  // The exchanger boxes start clear: no exchanger is drawn until one is ticked.
  for (const char* name : {"VVX_2", "VVX_3", "TempAfterVXX_2", "TempBeforeVXX_2", "TempBeforeVXX_3", "TempAfterVXX_3"})
    d->findChild<QWidget*>(name)->hide();

  // The inputs of a stream beside its line: a row "Flöde" with the flow unit, a row "Temperatur".
  const auto group = [d](double left, double top, QLineEdit*& flow, const char* flowName, const char* flowLabel,
                         const char* unitLabel, QLineEdit** temp, const char* tempName, const char* tempLabel,
                         const char* tempUnit) {
    auto* g = new QWidget(d);
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(Px(2, d));
    QLabel* fl = RetAirLabel(g, flowLabel, "Flöde");
    flow = RetAirBox(g, flowName);
    QLabel* fu = RetAirLabel(g, unitLabel, "l/s.m²");
    grid->addWidget(fl, 0, 0);
    grid->addWidget(flow, 0, 1);
    grid->addWidget(fu, 0, 2);
    SetCaptionByLanguage(fl, "Flöde", "Flow");
    // Without a temperature pointer the second row is left out, and the three names that belong to
    // it are not used.
    if (temp != nullptr) {
      QLabel* tl = RetAirLabel(g, tempLabel, "Temperatur");
      *temp = RetAirBox(g, tempName);
      QLabel* tu = RetAirLabel(g, tempUnit, "°C");
      grid->addWidget(tl, 1, 0);
      grid->addWidget(*temp, 1, 1);
      grid->addWidget(tu, 1, 2);
      SetCaptionByLanguage(tl, "Temperatur", "Temperature");
    }
    g->move(Px(left, d), Px(top, d));
    // The group lies in no layout of the diagram, so it must take its own size, and only after its
    // rows and captions are in place.
    g->adjustSize();
  };
  group(310, 2, ExtFlow_Text, "ExtFlow_Text", "ExtFlow_Label", "ExtFlow_LabelS", &ExtTemp_Text, "ExtTemp_Text",
        "ExtTemp_Label", "ExtTemp_LabelS");
  // The return stream has a flow but no temperature to type, hence the null pointer and the empty
  // names.
  group(395, 152, ReFlow_Text, "ReFlow_Text", "ReFlow_Label", "ReFlow_LabelS", nullptr, "", "", "");
  group(310, 268, SupFlow_Text, "SupFlow_Text", "SupFlow_Label", "SupFlow_LabelS", &SupTemp_Text, "SupTemp_Text",
        "SupTemp_Label", "SupTemp_LabelS");
  group(600, 268, InletFlow_Text, "InletFlow_Text", "InletFlow_Label", "InletFlow_LabelS", &InletTemp_Text,
        "InletTemp_Text", "InletTemp_Label", "InletTemp_LabelS");
}

// Passes one event to the logic and then refreshes the drawing. Events that come before the logic
// exists, while the constructor is still at work, are dropped. If OnEvent throws, the widths stay
// as they were.
void Calc_ReturnAir::Fire(const char* control, const char* event) {
  if (!dialog_) return;
  calc_return_air_layout::RetAirGuarded([this, control, event] {
    dialog_->OnEvent(control, event);
    ShowLineWidths();
  });
}

// The logic's widths and lines_ are indexed by the same stream number, so a new stream needs its
// line in BuildDiagram before this runs.
void Calc_ReturnAir::ShowLineWidths() {
  for (int s = 0; s < kRetAirStreams; ++s) lines_[s]->SetThickness(dialog_->LineWidths()[s]);
}

// Asks isHidden rather than isVisible, so that a line counts as drawn also while the window around
// it is not on the screen; only a line that was itself hidden gives 0.
int Calc_ReturnAir::DrawnLineWidth(ReturnAirStream stream) const {
  const ReturnAirStreamLine* line = lines_[stream];
  return line->isHidden() ? 0 : line->Thickness();
}

// Pairs each box with its kind of range and a name put together from the captions on display, so a
// message uses the window's own words. In English the first box is named "Extract air, Flow".
bool Calc_ReturnAir::TypedInRange() {
  const auto caption = [this](const char* name) {
    const QLabel* label = findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text().trimmed().toStdString() : std::string();
  };
  // The flow rows share one caption and so do the temperature rows, so the extract air's labels
  // serve for the other streams too.
  const std::string flow = caption("ExtFlow_Label"), temperature = caption("ExtTemp_Label");
  // The return line has no name label in the diagram to read, so its name is given here.
  const std::string returnAir = TextByLanguage("Återluft", "Return air").toStdString();
  std::vector<RangedBox> boxes = {
      {ExtFlow_Text, RangedField::AirFlow, caption("Exhaust_Label") + ", " + flow},
      {ExtTemp_Text, RangedField::SupplyAirTemperature, caption("Exhaust_Label") + ", " + temperature},
      {ReFlow_Text, RangedField::AirFlow, returnAir + ", " + flow},
      {SupFlow_Text, RangedField::AirFlow, caption("Supply_Label") + ", " + flow},
      {SupTemp_Text, RangedField::SupplyAirTemperature, caption("Supply_Label") + ", " + temperature},
      {InletFlow_Text, RangedField::AirFlow, caption("Outdoor_Label") + ", " + flow},
      {InletTemp_Text, RangedField::SupplyAirTemperature, caption("Outdoor_Label") + ", " + temperature}};
  // An exchanger's efficiency counts only where the exchanger is in use.
  if (BeforeVXX_use->isChecked())
    boxes.emplace_back(Effency2, RangedField::HeatRecoveryEfficiency, caption("BeforeHXX_use_Label"));
  if (AfterVXX_use->isChecked())
    boxes.emplace_back(Effency3, RangedField::HeatRecoveryEfficiency, caption("AfterVXX_use_Label"));
  return BoxesInRange(this, boxes, {}, PassedText::AsTyped);
}

void Calc_ReturnAir::Ok_Click() {
  // The efficiency handed on is worked out from these boxes: nonsense in one is no efficiency.
  if (!TypedInRange()) return;
  // Stays false when the handler throws, so the window remains open with what was typed.
  bool handed = false;
  calc_return_air_layout::RetAirGuarded([this, &handed] {
    // Collected at each click and not when the window opens: the window is modeless, so other
    // windows can come and go while it is up.
    ReturnAirReceivers receivers;
    receivers.cavEfficiencyBox = hvacWindowLinks().SetCavHeatRecoveryEfficiency;
    receivers.olderDialogDay = returnAirOlderDialogDay();
    handed = dialog_->Ok_Click(receivers);
  });
  // Closing also deletes the window, so this comes last and outside the guarded handler that uses
  // dialog_.
  if (handed) close();
}

Calc_ReturnAir* Calc_ReturnAir::Loaded() { return OpenWindow<Calc_ReturnAir>(kReturnAirFormName); }

Calc_ReturnAir* Calc_ReturnAir::ShowModeless() {
  return ShowSingleWindow<Calc_ReturnAir>(kReturnAirFormName, MainWindow());
}

void RegisterCalcReturnAirMenuCommand() {
  // The key has the same unusual capitals as the menu item REturnAir and must keep them to match
  // its name.
  RegisterMenuCommand("REturnAir", [] { Calc_ReturnAir::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_calc_return_air.cpp"
