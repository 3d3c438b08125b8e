/*
 * Edits a list of panes held in Panes and shows their resulting U-value, with a layer drawing
 * beside it. The row chosen in PaneList decides which pane the boxes belong to: ShowPane writes
 * that pane into the boxes, and the change handlers write accepted text back and call Calc. The
 * drawing is a separate path, where NrOfPane_Change sets the layers, Draw paints them and
 * Pane_MouseMove marks a cell. The signal handlers connected in Build go through Run, which
 * reports exceptions.
 */
#include "gui/dialogs/building/calculate_wall.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <exception>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace calculate_wall_window {

// Window size in twips, turned into pixels by LayoutPixels like the positions in Build.
constexpr double kCalculateWallWidth = 9960;
constexpr double kCalculateWallHeight = 4440;
// Number of the language text that SetCaptions puts on AddPaneButton.
constexpr Integer kCalculateWallAddText = 9279;

// Takes twips. Width and height are kept at 1 pixel or more, so a small size cannot scale down to
// nothing.
void Place(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

QLineEdit* Box(QWidget* parent, const char* name, const char* text, double left, double top, double width) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  Place(box, left, top, width, 285);
  return box;
}

}  // namespace calculate_wall_window

// Closing deletes the window because of WA_DeleteOnClose, so a pointer to it must not be kept past
// that.
CalculateWall::CalculateWall(QWidget* parent) : QDialog(parent) {
  using namespace calculate_wall_window;
  setObjectName(QString::fromUtf8(kCalculateWallFormName));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(kCalculateWallWidth), LayoutPixels(kCalculateWallHeight));
  Build();
  SetCaptions();
  // The list's signals are blocked while it is filled, so its selection does not bring the pane
  // into the boxes; ShowPane has to be called separately.
  FillPaneList();
  // The boxes and the result show the first pane from the start, not their design texts.
  ShowPane();
  Calc();
  RegisterWindow(this);
}

// Places the controls at fixed positions and connects the signals at the end, so the starting
// texts set by Box run no change handler.
void CalculateWall::Build() {
  using namespace calculate_wall_window;
  Pane = NamedControl(new CanvasWidget(this), "Pane");
  Place(Pane, 120, 120, 3255, 3375);
  AntalSkikt = MakeLabel(this, "AntalSkikt");
  Place(AntalSkikt, 360, 3960, 1260, 285);
  NrOfPane = Box(this, "NrOfPane", "0", 1680, 3960, 1215);

  NamnL = MakeLabel(this, "NamnL");
  Place(NamnL, 4440, 1320, 2655, 240);
  NameText = Box(this, "NameText", "-", 4440, 1560, 2655);
  Label2 = MakeLabel(this, "Label2");
  Place(Label2, 4440, 1920, 2655, 240);
  UValText = Box(this, "UValText", "-", 4440, 2160, 2655);
  Label3 = MakeLabel(this, "Label3");
  Place(Label3, 4440, 2520, 2655, 240);
  AreaText = Box(this, "AreaText", "-", 4440, 2760, 2655);

  Label4 = MakeLabel(this, "Label4");
  Place(Label4, 3600, 3120, 3495, 240);
  Resulttesx = MakeLabel(this, "Resulttesx");
  Place(Resulttesx, 3600, 3360, 2040, 240);
  // Layer and segment of the marked cell; empty until the mouse marks one.
  skt = MakeLabel(this, "skt");
  Place(skt, 4920, 360, 1440, 285);
  vps = MakeLabel(this, "vps");
  Place(vps, 6480, 360, 600, 285);
  vpp = NamedControl(new CanvasWidget(this), "vpp");
  vpp->setProperty("Kind", QStringLiteral("Shape"));
  Place(vpp, 3720, 1320, 615, 1815);

  PaneList = NamedControl(new QListWidget(this), "PaneList");
  Place(PaneList, 7320, 360, 2520, 2880);
  AddPaneButton = MakeButton(this, "AddPane");
  Place(AddPaneButton, 7320, 3360, 2520, 420);
  Cancel = MakeButton(this, "Cancel");
  Place(Cancel, 5760, 3720, 855, 495);

  // Connects a signal and drops its arguments; handlers read what they need from the controls. The
  // handler is held as a std::function because the connection outlives this method, while Run
  // takes just a reference to a callable for the length of one call.
  auto on = [this](auto* sender, auto signal, std::function<void()> handler) {
    connect(sender, signal, this, [this, handler] { Run(handler); });
  };
  on(PaneList, &QListWidget::currentRowChanged, [this] { ShowPane(); });
  on(NameText, &QLineEdit::textChanged, [this] { NameText_Change(); });
  on(AreaText, &QLineEdit::textChanged, [this] { AreaText_Change(); });
  on(UValText, &QLineEdit::textChanged, [this] { UValText_Change(); });
  on(NrOfPane, &QLineEdit::textChanged, [this] { NrOfPane_Change(); });
  on(AddPaneButton, &QPushButton::clicked, [this] { AddPane(); });
  on(Cancel, &QPushButton::clicked, [this] { close(); });
  // Connected without the helper above, as this handler needs the mouse position that comes with
  // the signal.
  connect(Pane, &CanvasWidget::mouseMoved, this,
          [this](int, int, double x, double y) { Run([this, x, y] { Pane_MouseMove(x, y); }); });
  // A drawing made before the window laid the picture out would keep the wrong size.
  on(Pane, &CanvasWidget::resized, [this] { Draw(); });
}

// The texts of Label2 and Label3 also name the boxes in PaneBoxes, so this has to run before
// ShowPane sets off the first range check.
void CalculateWall::SetCaptions() {
  SetCaptionByLanguage(this, "Bestäm U-värde", "Determine U-value");
  SetCaptionByLanguage(AntalSkikt, "Antal Skikt", "Layers");
  SetCaptionByLanguage(NamnL, "Namn", "Name");
  SetCaptionByLanguage(Label2, "U-värde", "U-value");
  SetCaptionByLanguage(Label3, "Area", "Area");
  SetCaptionByLanguage(Label4, "Resulterande U-värde", "Resulting U-value");
  // The window has no OK: its one button closes it.
  SetCaptionByLanguage(Cancel, "Stäng", "Close");
  AddPaneButton->setText(QString::fromStdString(popt().Language().Strings(calculate_wall_window::kCalculateWallAddText)));
}

// Catches whatever a handler throws, as Qt does not support exceptions that leave a slot.
void CalculateWall::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// List rows count from 0 and panes from 1: row 2 is pane 3, and no row (-1) gives pane 1.
Integer CalculateWall::CurrentPane() const {
  const int row = PaneList->currentRow();
  return static_cast<Integer>(row < 0 ? 1 : row + 1);
}

void CalculateWall::FillPaneList() {
  // Without the blocker, clearing and selecting would each call ShowPane while the list is still
  // being rebuilt.
  const QSignalBlocker quiet(PaneList);
  PaneList->clear();
  for (Integer i = 1; i <= Panes.PaneCount; ++i) PaneList->addItem(QString::fromStdString(Panes.PaneName(i)));
  PaneList->setCurrentRow(PaneList->count() - 1);
}

// The text comes from Panes, not from the boxes, so it rests on the last accepted figures. As an
// area-weighted mean, areas 10 and 5 with U-values 0.2 and 0.5 give (2 + 2.5) / 15 = 0.3.
void CalculateWall::Calc() { Resulttesx->setText(QString::fromStdString(Panes.ResultText())); }

void CalculateWall::Draw() {
  Panes.Draw(Pane->canvas());
  Pane->update();
}

void CalculateWall::Message(Integer text) { MsgBox(popt().Language().Strings(text), vbOKOnly | vbExclamation); }

// The shown pane's two boxes under the names their labels give them.
std::vector<RangedBox> CalculateWall::PaneBoxes() const {
  // The order is relied on: UValText_Change takes element 0 and AreaText_Change element 1.
  return {RangedBox(UValText, RangedField::WallUValue, Label2->text().toStdString()),
          RangedBox(AreaText, RangedField::WallArea, Label3->text().toStdString())};
}

void CalculateWall::AddPane() {
  // A new row beside a pane whose box holds no number in range would leave that pane behind
  // with a figure other than the one shown.
  if (PaneList->count() > 0 && !BoxesInRange(this, PaneBoxes())) return;
  // When Panes refuses another pane, the message is shown and the list, the selection and the
  // boxes stay as they were.
  if (!Panes.AddPane()) {
    Message(kPaneWallPaneLimitText);
    return;
  }
  {
    // The blocker covers the refill only. It ends with this block, so that the selection after it
    // does raise the signal that calls ShowPane.
    const QSignalBlocker quiet(PaneList);
    PaneList->clear();
    for (Integer i = 1; i <= Panes.PaneCount; ++i) PaneList->addItem(QString::fromStdString(Panes.PaneName(i)));
  }
  // Choosing the new row shows the new pane in the boxes, as a click does.
  PaneList->setCurrentRow(PaneList->count() - 1);
  // Needed even though ShowPane fills the boxes: a box whose text stays the same raises no
  // textChanged, and then no handler would call Calc.
  Calc();
}

// Each setText that changes a text runs that box's handler, which writes to the current pane. The
// row must therefore be chosen before this is called, or the figures would go into another pane.
void CalculateWall::ShowPane() {
  const Integer pane = CurrentPane();
  AreaText->setText(QString::fromStdString(CStr(Panes.PaneArea(pane))));
  UValText->setText(QString::fromStdString(CStr(Panes.PaneUValue(pane))));
  NameText->setText(QString::fromStdString(Panes.PaneName(pane)));
}

// The name is stored as typed, with no check, so it may be empty. The list row follows it at once.
void CalculateWall::NameText_Change() {
  const Integer pane = CurrentPane();
  Panes.PaneName(pane) = NameText->text().toStdString();
  // Pane 1 is item 0. The item is null when the list has no such row, and then only the stored
  // name changes.
  if (QListWidgetItem* row = PaneList->item(pane - 1)) row->setText(NameText->text());
}

// A pane takes a typed figure only when it is a number in range; until then the result shows
// none, as a result on nonsense would be nonsense.
void CalculateWall::AreaText_Change() {
  if (!BoxesQuietlyInRange({PaneBoxes()[1]})) {
    Resulttesx->setText(QStringLiteral("-"));
    return;
  }
  // Reached only with an accepted text, so a half-typed area leaves the pane's earlier one in
  // place.
  Panes.PaneArea(CurrentPane()) = CSng(NumValue(AreaText->text().toStdString()));
  Calc();
}

void CalculateWall::UValText_Change() {
  if (!BoxesQuietlyInRange({PaneBoxes()[0]})) {
    Resulttesx->setText(QStringLiteral("-"));
    return;
  }
  Panes.PaneUValue(CurrentPane()) = CSng(NumValue(UValText->text().toStdString()));
  Calc();
}

// Asks Panes to take the typed layer count and redraws only if it does. If 4 was accepted and the
// next text is refused, the message appears and the box goes back to 4.
void CalculateWall::NrOfPane_Change() {
  // Putting the old text back raises textChanged again; this return keeps that from setting up the
  // layers a second time.
  if (restoring_) return;
  const double n = CDbl(NumValue(NrOfPane->text().toStdString()));
  if (!Panes.LayerSetUp(n)) {
    Message(kPaneWallLayerLimitText);
    // The drawing stays with the count it shows.
    restoring_ = true;
    NrOfPane->setText(acceptedLayers_);
    restoring_ = false;
    return;
  }
  // Kept as text, so a later refusal restores exactly what was typed. It starts as "0", the same
  // as the box.
  acceptedLayers_ = NrOfPane->text();
  Draw();
}

// Between or outside the cells nothing changes, so the last mark, its numbers and the swatch stay
// visible.
void CalculateWall::Pane_MouseMove(double x, double y) {
  const std::optional<PaneWall::CellRef> hit = Panes.CellAt(x, y);
  if (!hit) return;
  Panes.Mark(Pane->canvas(), *hit);
  Pane->update();
  skt->setText(QString::number(hit->layer));
  vps->setText(QString::number(hit->segment));
  // The swatch is drawn from the same cell as the two numbers, so all three describe one segment.
  DrawPaneSwatch(vpp->canvas(), Panes.Cell(hit->layer, hit->segment));
  vpp->update();
}

CalculateWall* CalculateWall::Loaded() { return OpenWindow<CalculateWall>(kCalculateWallFormName); }

CalculateWall* CalculateWall::ShowModeless() {
  return ShowSingleWindow<CalculateWall>(kCalculateWallFormName, MainWindow());
}

// The command looks for the window each time it runs and holds no pointer, since a closed window
// has been deleted.
void RegisterCalculateWallMenuCommand() {
  RegisterMenuCommand(kCalculateWallMenuItem, [] { CalculateWall::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_calculate_wall.cpp"
