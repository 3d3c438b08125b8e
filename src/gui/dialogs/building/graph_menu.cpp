/*
 * Runs the site plan editor: a modeless dialog with a button row, the plan canvas and a floating
 * menu for the selected body. The bodies, the selection and the mouse state live in the shared
 * plan model that Graph_Menu() returns, so the window mostly turns widget events into calls on
 * that model. Mouse events go to the model's handlers, and ApplyReply carries out on the widgets
 * what they answer. DrawSitePlan lays out the window and ends in DrawAll, which refreshes the view
 * settings and paints. Other windows reach the editor through the links installed at the end.
 */
#include "gui/dialogs/building/graph_menu.h"
#include "gui/dialogs/building/options_graf.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "dialogs/building/graph_menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/results/result_window_ref.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/geometry/site_plan_mouse.h"
#include "printing/building_report_print.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7::gui {

namespace {

// Both the object name and the key Open() looks the window up by, so the two uses must stay the
// same.
constexpr char kGraphMenuName[] = "Graph_Menu";
// The tool tip of a command whose window is not built yet.
constexpr Integer kGraphMenuNotAvailableText = 9780;
// The space under the site plan that holds the fill-screen scroll bar, twips.
constexpr double kGraphMenuScrollRoom = 555;

QString GraphMenuString(Integer n) { return QString::fromStdString(popt().Language().Strings(n)); }

void ShowResultsAgain() {
  if (QWidget* res = LoadedOrNewResultWindow()) res->show();
}

void HideResultWindow() {
  if (QWidget* res = ResultWindow()) res->hide();
}

// Packs Qt's int and double mouse values into the model's types. The coordinates drop to single
// precision here.
SitePlanMouse GraphMenuMouse(int button, int shift, double x, double y) {
  return SitePlanMouse{static_cast<Integer>(button), static_cast<Integer>(shift), static_cast<Single>(x),
                       static_cast<Single>(y)};
}

// The platform's standard pointers by their classic numbers.
Qt::CursorShape GraphMenuCursor(int pointer) {
  // A number without a case, 0 for example, gives the plain arrow.
  switch (pointer) {
    case 7: return Qt::SizeVerCursor;
    case 9: return Qt::SizeHorCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 15: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

// Wraps the slots and event handlers. An exception must not travel through Qt's event loop, so it
// is caught here and reported; the rest of that handler is skipped, and what it had already
// changed stays changed.
template <class F>
void GraphMenuWindow::Run(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

GraphMenuWindow::GraphMenuWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(kGraphMenuName);
  setWindowTitle(QString::fromUtf8("Ritad byggnad"));
  SetTextNumber(this, kGraphMenuCaptionText);
  setModal(false);
  setSizeGripEnabled(true);
  Build();
  // The plan model outlives this window and is shared with other code, so a newly built window
  // first sets the selection and the start values it relies on.
  PlanModel& plan = Graph_Menu();
  plan.Sida = 0;
  plan.ValdFigur = 0;
  plan.StartHBK = 4815.0f / 7695.0f;
  plan.Udx = 0.1f;
  plan.Udy = 0.1f;
  resize(LayoutPixels(10000), LayoutPixels(7500));
  RegisterWindow(this);
  // Every drawing of the site plan, also those the mouse work and the building-part dialog make,
  // keeps the view of this window.
  AttachSitePlanView(Lot->canvas(), &view_);
}

// Detaches the view while Lot still exists: the child widgets and view_ go only after this body
// has run. Without it the canvas would be left pointing at a destroyed view.
GraphMenuWindow::~GraphMenuWindow() { AttachSitePlanView(Lot->canvas(), nullptr); }

void GraphMenuWindow::Build() {
  Buttons = new QWidget(this);
  auto* row = new QHBoxLayout(Buttons);
  row->setContentsMargins(LayoutPixels(20), LayoutPixels(20), LayoutPixels(20), LayoutPixels(20));
  NewSquar = MakeButton(Buttons, "NewSquar", "Ny del", -1, 4012);
  ScrollPic = NamedControl(new CanvasWidget(Buttons), "ScrollPic");
  ScrollPic->hide();
  options = MakeButton(Buttons, "options", "Inställningar", -1, 7031);
  elPart = MakeButton(Buttons, "elPart", "SelPart");
  Side = NamedControl(new QCheckBox(QString::fromUtf8("fyll skärm"), Buttons), "Side", -1, 4095);
  Rotera = MakeLabel(Buttons, "Rotera", "Rotera", 3563);
  Turnx[0] = MakeButton(Buttons, "Turnx", "<", 0);
  Degrq = NamedControl(new QLineEdit(QStringLiteral("5"), Buttons), "Degrq");
  Degrq->setMaximumWidth(LayoutPixels(600));
  Turnx[1] = MakeButton(Buttons, "Turnx", ">", 1);
  for (QPushButton* turn : Turnx) turn->setMaximumWidth(LayoutPixels(450));
  ShowCalcs = NamedControl(new QProgressBar(Buttons), "ShowCalcs");
  ShowCalcs->setRange(0, 100);
  ShowCalcs->hide();
  Calculate = MakeButton(Buttons, "Calculate", "Beräkna", -1, kGraphMenuCalculateText);
  PrintGraph = MakeButton(Buttons, "PrintGraph", "Print", -1, 9024);
  Cancel = MakeButton(Buttons, "Cancel", "&Avbryt", -1, 287);
  // The order of this list is the order on screen from the left. The stretch after it pushes the
  // progress bar, Calculate, Print and Cancel to the right edge.
  for (QWidget* w : std::initializer_list<QWidget*>{NewSquar, ScrollPic, options, elPart, Side, Rotera, Turnx[0], Degrq,
                                                    Turnx[1]})
    row->addWidget(w);
  row->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{ShowCalcs, Calculate, PrintGraph, Cancel}) row->addWidget(w);

  Lot = NamedControl(new CanvasWidget(this), "Lot");
  PicScroll = NamedControl(new QScrollBar(Qt::Horizontal, this), "PicScroll");
  PicScroll->setRange(0, 0);
  PicScroll->hide();

  // A child of Lot, like PartSelection below, so its position counts in pixels from the canvas
  // corner. ShowPart and LotMouseMove convert on that basis.
  PartProperty = NamedControl(new QFrame(Lot), "PartProperty");
  PartProperty->setProperty("Kind", "PictureBox");
  PartProperty->setFrameShape(QFrame::Box);
  PartProperty->setAutoFillBackground(true);
  QPalette grey = PartProperty->palette();
  grey.setColor(QPalette::Window, QColor(224, 224, 224));
  PartProperty->setPalette(grey);
  // Tracking delivers move events with no button held down, which the highlight under the pointer
  // depends on. The items need it as well, since each label receives its own moves.
  PartProperty->setMouseTracking(true);
  PartProperty->installEventFilter(this);
  auto* items = new QVBoxLayout(PartProperty);
  items->setContentsMargins(2, 2, 2, 2);
  items->setSpacing(0);
  static constexpr const char* kItemCaptions[4] = {"Egenskaper", "Ändra i konstruktionsdetalj",
                                                   "Gör en ny kopia av denna", "Ta bort"};
  static constexpr int kItemTexts[4] = {4100, 4101, 4102, 4014};
  for (int i = 0; i < 4; ++i) {
    auto* item = new QLabel(QString::fromUtf8(kItemCaptions[i]), PartProperty);
    NameControl(item, "PropL", i, kItemTexts[i]);
    item->setMouseTracking(true);
    item->installEventFilter(this);
    item->setContentsMargins(4, 2, 4, 2);
    items->addWidget(item);
    PropL[static_cast<std::size_t>(i)] = item;
  }
  PartProperty->hide();

  PartSelection = NamedControl(new QComboBox(Lot), "PartSelection");
  PartSelection->setPlaceholderText(QString::fromUtf8("Välj ett objekt"));
  PartSelection->move(LayoutPixels(60), LayoutPixels(60));
  PartSelection->hide();

  // Fires once, 300 ms after ApplyReply starts it, and clears the model's WaitFlag.
  GraphTimer = NamedControl(new QTimer(this), "GraphTimer");
  GraphTimer->setInterval(300);
  GraphTimer->setSingleShot(true);
  connect(GraphTimer, &QTimer::timeout, this, [] { Graph_Menu().WaitFlag = 0; });

  connect(NewSquar, &QPushButton::clicked, this, [this] { Run([&] { NewSquar_Click(); }); });
  connect(options, &QPushButton::clicked, this, [this] { Run([&] { Options_Click(); }); });
  connect(elPart, &QPushButton::clicked, this, [this] { Run([&] { elPart_Click(); }); });
  // clicked comes from the user alone; a setChecked from code would not redraw the plan.
  connect(Side, &QCheckBox::clicked, this, [this] {
    Run([&] {
      if (Side->isChecked()) PicScroll->show();
      DrawSitePlan();
    });
  });
  connect(PicScroll, &QScrollBar::valueChanged, this, [this] { Run([&] { DrawSitePlan(); }); });
  for (int i = 0; i < 2; ++i)
    connect(Turnx[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { Run([&] { Turnx_Click(i); }); });
  connect(Calculate, &QPushButton::clicked, this, [this] { Run([&] { Calculate_Click(); }); });
  connect(PrintGraph, &QPushButton::clicked, this, [this] { Run([&] { PrintGraph_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { Run([&] { Cancel_Click(); }); });
  // activated is emitted when the user picks an entry, not when code changes the index, so
  // refilling the box in ShowPartSelection selects no body.
  connect(PartSelection, &QComboBox::activated, this, [this](int index) { Run([&] { PartSelection_Click(index); }); });
  connect(Lot, &CanvasWidget::mousePressed, this,
          [this](int b, int s, double x, double y) { Run([&] { LotMouseDown(b, s, x, y); }); });
  connect(Lot, &CanvasWidget::mouseMoved, this,
          [this](int b, int s, double x, double y) { Run([&] { LotMouseMove(b, s, x, y); }); });
  connect(Lot, &CanvasWidget::mouseReleased, this,
          [this](int b, int s, double x, double y) { Run([&] { LotMouseUp(b, s, x, y); }); });
  // The drawing is made in twips of the picture's size: a new size needs a new drawing.
  connect(Lot, &CanvasWidget::resized, this, [this] { Run([&] { DrawAll(); }); });
}

// Gives null when no such window is open; the callers test for it.
GraphMenuWindow* GraphMenuWindow::Open() { return OpenWindow<GraphMenuWindow>(kGraphMenuName); }

GraphMenuWindow* GraphMenuWindow::ShowModeless() {
  GraphMenuWindow* window = Open();
  if (window == nullptr) window = new GraphMenuWindow(MainWindow());
  // The points and lines are derived from the bodies: rebuilt, they match what the document holds
  // now (a project read or set up anew since the last showing).
  Graph_Menu().Set_all_point_and_lines();
  // A window already on screen gets no show event, so its activation is run by hand. A hidden one
  // gets it through showEvent; running it here for both would do the work twice.
  if (window->isVisible()) window->Form_Activate();
  ShowInFront(window);
  return window;
}

void GraphMenuWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimised window is restored.
  // They are passed over because Form_Activate would drop the selection.
  if (!event->spontaneous()) Run([&] { Form_Activate(); });
}

void GraphMenuWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Run([&] { DrawSitePlan(); });
}

void GraphMenuWindow::closeEvent(QCloseEvent* event) {
  // The user leaving the editor keeps it, as Avbryt does; the program's own close (an unload)
  // closes it.
  if (!event->spontaneous()) return QDialog::closeEvent(event);
  // Ignoring the event keeps the window from closing; Cancel_Click then only hides it.
  event->ignore();
  Run([&] { Cancel_Click(); });
}

// Escape ends up here, and so does QDialog's own closeEvent while the dialog is visible. The base
// version is not called, so no rejected or finished signal is sent.
void GraphMenuWindow::reject() {
  Run([&] { Cancel_Click(); });
}

// Brings the texts to the current language and the model to rest: no movement under way and no
// body selected. The selection is cleared before the drawing so that the plan is painted without
// it.
void GraphMenuWindow::Form_Activate() {
  TranslateForm(this, "en");
  setWindowTitle(GraphMenuString(kGraphMenuCaptionText));
  Degrq->setToolTip(GraphMenuString(3562));
  PlanModel& plan = Graph_Menu();
  plan.TreatMovement = 0;
  plan.Moved = 0;
  plan.ValdFigur = 0;
  DrawSitePlan();
  plan.NotFigur = 0;
}

// Measures the window in twips, lets the model's layout function decide the places and converts
// its answer back to pixels. It must run again whenever the window size, the fill-screen box or
// the scroll position changes.
void GraphMenuWindow::DrawSitePlan() {
  PlanModel& plan = Graph_Menu();
  const int rowHeight = Buttons->sizeHint().height();
  Buttons->setGeometry(0, 0, width(), rowHeight);
  SitePlanWindow frame;
  frame.Width = LayoutTwips(width(), this);
  frame.Height = LayoutTwips(height(), this);
  frame.NewSquarTop = LayoutTwips(NewSquar->y(), this);
  frame.NewSquarHeight = LayoutTwips(NewSquar->height(), this);
  frame.FillScreen = Side->isChecked();
  // The plan starts below the button row even when translated texts or a larger font make the row
  // taller. With a default of 600 and a row of 700 twips, LotTop becomes 700 and Reserved 700 +
  // 555 = 1255.
  frame.LotTop = std::max(frame.LotTop, LayoutTwips(rowHeight, this));
  frame.Reserved = frame.LotTop + kGraphMenuScrollRoom;
  const SitePlanLayout layout = qn7::DrawSitePlan(plan, frame);
  if (layout.PlaceOverview) {
    // The lower bound of one pixel, here and for Lot below, keeps a very small window from giving
    // a canvas no size.
    ScrollPic->setFixedSize(std::max(1, LayoutPixels(layout.OverviewWidth, this)),
                            std::max(1, LayoutPixels(layout.OverviewHeight, this)));
    ScrollPic->show();
    PicScroll->show();
    // A new range can clamp the bar's value and emit valueChanged, which is connected to this very
    // method. Blocking the signal stops it from calling itself.
    const QSignalBlocker quiet(PicScroll);
    PicScroll->setRange(0, static_cast<int>(layout.ScrollMax));
  }
  const SitePlanPlace& place = layout.Lot;
  Lot->setGeometry(LayoutPixels(place.Left, this), LayoutPixels(place.Top, this),
                   std::max(1, LayoutPixels(place.Width, this)), std::max(1, LayoutPixels(place.Height, this)));
  // The bar sits in the reserved strip: its top is 555 - 40 = 515 twips above the window's bottom
  // edge and it is 555 - 200 = 355 high, which leaves 160 twips beneath it.
  PicScroll->setGeometry(LayoutPixels(20, this), height() - LayoutPixels(kGraphMenuScrollRoom - 40, this),
                         std::max(1, width() - LayoutPixels(40, this)), LayoutPixels(kGraphMenuScrollRoom - 200, this));
  DrawAll();
}

// Copies the widgets' state into view_ before painting. Since the same view_ is attached to Lot's
// canvas, drawings started elsewhere use the values of the latest call.
void GraphMenuWindow::DrawAll() {
  view_.FillScreen = Side->isChecked();
  view_.ScrollPos = PicScroll->value();
  view_.ScrollMax = PicScroll->maximum();
  view_.Overview = &ScrollPic->canvas();
  qn7::DrawAll(Graph_Menu(), Lot->canvas(), view_);
}

// Shows progress while the model calculates. The editor gives way to the results only if something
// was handed over; a zero leaves it open with the bodies as they are.
void GraphMenuWindow::Calculate_Click() {
  ShowCalcs->setValue(10);
  ShowCalcs->show();
  // The bar is redrawn between the steps; the user's clicks wait, so that no edit of the bodies and
  // no second Calculate runs into the one under way.
  PumpEvents(QEventLoop::ExcludeUserInputEvents);
  const auto progress = [this](Integer percent) {
    ShowCalcs->setValue(percent);
    PumpEvents(QEventLoop::ExcludeUserInputEvents);
  };
  // The bar is taken away before the modal dialog appears. Where no such dialog is linked, the
  // step does nothing more.
  const auto approve = [this] {
    ShowCalcs->hide();
    if (const auto& show = buildingWindowLinks().ShowAccknowModal) show();
  };
  const Integer handedOver = GraphMenuCalculate(Graph_Menu(), progress, approve, &Lot->canvas());
  ShowCalcs->hide();
  PumpEvents();
  if (handedOver == 0) return;
  ShowResultsAgain();
  hide();
}

// Hides the editor instead of destroying it, so the next ShowModeless finds the same window again.
// Nothing done to the bodies is undone.
void GraphMenuWindow::Cancel_Click() {
  ShowResultsAgain();
  hide();
}

void GraphMenuWindow::elPart_Click() {
  ShowPartSelection();
  // Lowering reorders only the children of Lot: the box goes beneath the part menu but stays above
  // the plan itself.
  PartSelection->lower();
}

void GraphMenuWindow::Options_Click() { OptionsGraf::ShowModeless(); }

// Paints just the new body on top of the existing drawing; no full redraw is needed for an
// addition.
void GraphMenuWindow::NewSquar_Click() {
  PlanModel& plan = Graph_Menu();
  const Integer n = NewBodyCommand(plan);
  plan.Document().Cube(n).DrawRecs(Lot->canvas(), 0, 0);
}

// Runs the menu item on the selected body, plan.ValdFigur. Whatever the item did, the derived
// points and lines are then rebuilt, the selection released and the plan redrawn, because the
// bodies may have changed.
void GraphMenuWindow::PropL_Click(int index) {
  PartProperty->hide();
  PlanModel& plan = Graph_Menu();
  const BuildingWindowLinks& links = buildingWindowLinks();
  switch (index) {
    case 0:
      if (links.ShowBuildPart) links.ShowBuildPart(plan.ValdFigur);
      break;
    case 1:
      // No construction chosen and no supervisor; store shows once one is chosen.
      if (links.ShowConstructSpecModal) links.ShowConstructSpecModal(nullptr, -1, true);
      break;
    case 2: {
      const Integer n = CopyBodyCommand(plan, plan.ValdFigur);
      plan.Document().Cube(n).DrawRecs(Lot->canvas(), 0, 0);
      break;
    }
    case 3:
      DeleteBodyCommand(plan, plan.ValdFigur);
      break;
    default:
      break;
  }
  plan.Set_all_point_and_lines();
  // A press far outside the plan lets go of the selection and redraws.
  LotMouseDown(1, 0, 2000, 2000);
  // A deletion can leave the selection past the last body: with CubeNr down from 3 to 2, a
  // selected 3 becomes 0, no selection. This has to precede DrawAll, which reads the model.
  if (plan.ValdFigur > plan.Document().CubeNr) plan.ValdFigur = 0;
  DrawAll();
}

// The angle goes to the model as typed text, and index tells the left button (0) from the right
// (1). The project is marked as changed only when the model reports a turn.
void GraphMenuWindow::Turnx_Click(int index) {
  if (qn7::Turnx_Click(Graph_Menu(), Lot->canvas(), static_cast<Integer>(index), Degrq->text().toStdString()))
    MarkProjectChanged();
}

void GraphMenuWindow::PrintGraph_Click() { PrintBuildingReport(Graph_Menu()); }

// Places the part menu near a point given in plan coordinates, shifted where it would not fit, and
// prepares its items.
void GraphMenuWindow::ShowPart(double X, double Y) {
  const Canvas& lot = Lot->canvas();
  // The item texts change with the language, so the menu is resized before it is measured.
  PartProperty->adjustSize();
  const double tppX = lot.TwipsPerPixelX(), tppY = lot.TwipsPerPixelY();
  // The menu's pixel size expressed in plan units. Subtracting the converted zero removes the
  // plan's offset, and abs allows for an axis that runs the other way.
  const double heightOnPlan = std::abs(lot.FromTwipsY(PartProperty->height() * tppY) - lot.FromTwipsY(0));
  const double widthOnPlan = std::abs(lot.FromTwipsX(PartProperty->width() * tppX) - lot.FromTwipsX(0));
  // With a menu 4 units high, a Y of 1 is moved to 6. Below, with the right edge at 100 and a menu
  // 20 wide, an X of 90 is moved back to 80.
  if (Y < heightOnPlan) Y = 1.5 * heightOnPlan;
  const double right = lot.ScaleLeft() + lot.ScaleWidth();
  if (right - X < widthOnPlan) X = right - widthOnPlan;
  PartProperty->move(static_cast<int>(lot.ToTwipsX(X) / tppX), static_cast<int>(lot.ToTwipsY(Y) / tppY));
  // The building-part and construction dialogs come with their own windows; an item whose window
  // the program does not have yet says so.
  const BuildingWindowLinks& links = buildingWindowLinks();
  // In the order of the first two items. Copy and delete open no window and therefore stay
  // enabled.
  const bool available[2] = {static_cast<bool>(links.ShowBuildPart), static_cast<bool>(links.ShowConstructSpecModal)};
  for (int i = 0; i < 2; ++i) {
    QLabel* item = PropL[static_cast<std::size_t>(i)];
    item->setEnabled(available[i]);
    item->setToolTip(available[i] ? QString() : GraphMenuString(kGraphMenuNotAvailableText));
  }
  // Clears a highlight left from the last time the menu was open.
  HighlightItem(-1);
  PartProperty->show();
  PartProperty->lower();
  Lot->setEnabled(true);
}

// Refills the list from the model each time, since bodies may have come or gone. An index of -1
// leaves nothing chosen, so the placeholder text shows.
void GraphMenuWindow::ShowPartSelection() {
  PartSelection->clear();
  for (const std::string& item : PartSelectionItems(Graph_Menu())) PartSelection->addItem(QString::fromStdString(item));
  PartSelection->setPlaceholderText(QString::fromStdString(PartSelectionText()));
  PartSelection->setCurrentIndex(-1);
  PartSelection->adjustSize();
  PartSelection->show();
  Lot->setEnabled(true);
}

void GraphMenuWindow::PartSelection_Click(int index) {
  PlanModel& plan = Graph_Menu();
  // List positions count from 0 and bodies from 1: the first entry selects body 1. This holds only
  // while PartSelectionItems gives one entry per body in document order.
  plan.ValdFigur = static_cast<Integer>(index + 1);
  PartSelection->hide();
  DrawAll();
  PartProperty->adjustSize();
  // The menu goes directly above the box, which keeps its position although hidden. With the box
  // at 4 pixels and a menu 90 high the result would be -86, so 0 is used.
  const int top = std::max(0, PartSelection->y() - PartProperty->height());
  const Canvas& lot = Lot->canvas();
  ShowPart(lot.FromTwipsX(PartSelection->x() * lot.TwipsPerPixelX()), lot.FromTwipsY(top * lot.TwipsPerPixelY()));
}

void GraphMenuWindow::LotMouseDown(int button, int shift, double x, double y) {
  ApplyReply(Lot_MouseDown(Graph_Menu(), Lot->canvas(), GraphMenuMouse(button, shift, x, y)));
}

// Tells the model where the part menu lies, in plan coordinates, so that it can relate the pointer
// to it. A null pointer stands for a menu that is not showing.
void GraphMenuWindow::LotMouseMove(int button, int shift, double x, double y) {
  PartMenuPlace menu;
  if (PartProperty->isVisible()) {
    const Canvas& lot = Lot->canvas();
    const QRect r = PartProperty->geometry();
    menu.Left = static_cast<Single>(lot.FromTwipsX(r.left() * lot.TwipsPerPixelX()));
    menu.Top = static_cast<Single>(lot.FromTwipsY(r.top() * lot.TwipsPerPixelY()));
    menu.Width = static_cast<Single>(std::abs(lot.FromTwipsX(r.width() * lot.TwipsPerPixelX()) - lot.FromTwipsX(0)));
    menu.Height = static_cast<Single>(std::abs(lot.FromTwipsY(r.height() * lot.TwipsPerPixelY()) - lot.FromTwipsY(0)));
  }
  ApplyReply(Lot_MouseMove(Graph_Menu(), Lot->canvas(), GraphMenuMouse(button, shift, x, y),
                           PartProperty->isVisible() ? &menu : nullptr));
}

void GraphMenuWindow::LotMouseUp(int button, int shift, double x, double y) {
  ApplyReply(Lot_MouseUp(Graph_Menu(), Lot->canvas(), GraphMenuMouse(button, shift, x, y)));
}

// Carries out the model's answer to a mouse event. The hiding comes before the showing, so a reply
// that asks for both leaves the menu or box visible at its new place.
void GraphMenuWindow::ApplyReply(const SitePlanReply& reply) {
  if (reply.HidePartSelection) PartSelection->hide();
  if (reply.Changed) MarkProjectChanged();
  if (reply.HideResults) HideResultWindow();
  if (reply.HidePartMenu) PartProperty->hide();
  ApplyPointer(reply.MousePointer);
  if (reply.ShowPartMenu) ShowPart(reply.MenuX, reply.MenuY);
  if (reply.ShowPartSelection) {
    ShowPartSelection();
    PartSelection->lower();
  }
  // A running timer is left alone, because start() would begin the 300 ms anew. With requests at 0
  // and 200 ms it still fires at 300, so steady mouse movement cannot put it off.
  if (reply.StartGraphTimer && !GraphTimer->isActive()) GraphTimer->start();
}

void GraphMenuWindow::ApplyPointer(int pointer) {
  // A negative number means that the pointer stays as it is.
  if (pointer < 0) return;
  Lot->setCursor(GraphMenuCursor(pointer));
}

// Lights one item, white on blue, and puts out the others; -1 puts out all four.
void GraphMenuWindow::HighlightItem(int index) {
  for (int i = 0; i < 4; ++i) {
    QLabel* item = PropL[static_cast<std::size_t>(i)];
    const bool on = i == index;
    QPalette p = item->palette();
    p.setColor(QPalette::WindowText, on ? QColor(255, 255, 255) : QColor(0, 0, 0));
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    item->setPalette(p);
    // The blue is set for each item but painted only where the background is filled, so this
    // switch is what makes the highlight visible.
    item->setAutoFillBackground(on);
  }
}

// Handles the pointer over the part menu, whose labels have no click signal of their own.
// Returning true ends the event here; false lets the widget have it too.
bool GraphMenuWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PartProperty && event->type() == QEvent::MouseMove) {
    HighlightItem(-1);
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (watched != PropL[static_cast<std::size_t>(i)]) continue;
    // A disabled item neither lights up nor runs its command.
    if (!PropL[static_cast<std::size_t>(i)]->isEnabled()) return false;
    if (event->type() == QEvent::MouseMove) {
      // Taken here: passed on, the panel beneath would put the light out again.
      HighlightItem(i);
      return true;
    }
    if (event->type() == QEvent::Enter) {
      HighlightItem(i);
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      // The command runs on the release of the left button; other buttons fall through to the
      // label.
      Run([&] { PropL_Click(i); });
      return true;
    }
    return false;
  }
  return QDialog::eventFilter(watched, event);
}

// Gives other dialogs access to the editor without including its header. The window is looked up
// at each call, so no link holds a pointer that could go stale. ShowGraph_Menu creates the window
// if needed; the others do nothing when none is open.
void InstallGraphMenuLinks() {
  BuildingWindowLinks& links = buildingWindowLinks();
  links.ShowGraph_Menu = [] { GraphMenuWindow::ShowModeless(); };
  // Only hides the editor; unlike Cancel_Click it does not bring the results forward.
  links.HideGraph_Menu = [] {
    if (GraphMenuWindow* w = GraphMenuWindow::Open()) w->hide();
  };
  links.Graph_Menu_Form_Resize = [] {
    if (GraphMenuWindow* w = GraphMenuWindow::Open()) w->DrawSitePlan();
  };
  // In front of the other windows, without taking the focus from the dialog that asks.
  links.Graph_Menu_ToFront = [] {
    if (GraphMenuWindow* w = GraphMenuWindow::Open()) w->raise();
  };
  links.Graph_Menu_DrawAll = [] {
    if (GraphMenuWindow* w = GraphMenuWindow::Open()) w->DrawAll();
  };
  links.Graph_Menu_SelectCube = [](Integer nr, Single x, Single y) {
    if (GraphMenuWindow* w = GraphMenuWindow::Open()) SelectCube(Graph_Menu(), w->Lot->canvas(), nr, x, y);
  };
}

}  // namespace qn7::gui

#include "moc_graph_menu.cpp"
