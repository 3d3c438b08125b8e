/*
 * Runs the simple horizon dialog, where one typed elevation angle becomes a whole horizon. Show
 * opens the window for a mode, Form_Load reads the stored angle into Hights, and a valid typed
 * angle goes through Hights_Change into the working copy that the dialog shares with the detailed
 * one. OK calculates on this window, stores and closes; Cancel and the window's own close drop the
 * copy, and Detalj hands it on. busy_ keeps window and copy in place during a calculation or a
 * print, and unloaded_ keeps a close from cancelling twice. The links installed at the end let
 * other code open these windows without including them.
 */
#include "gui/dialogs/building/horizontal_shading_w1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "app/main_window_rules.h"
#include "calc/run_driver.h"
#include "dialogs/building/horizon_w1_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/dialogs/building/horizontal_shading_print.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "model/shading/shading_factor.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Window sizes in twips, the unit PlaceTwips takes. A control added to Build has to end inside
// them: the OK row, for example, starts at 3480 and is 420 high, so it ends at 3900 of 4080.
constexpr double kW1Width = 7200;
constexpr double kW1Height = 4080;
constexpr double kShadinWidth = 4440;
constexpr double kShadinHeight = 1560;
// Language texts of the dialog.
constexpr int kW1CaptionText = 9020;
constexpr int kW1AngleText = 9021;
constexpr int kW1AngleHelpText = 9022;
constexpr int kW1DetailedText = 9023;
constexpr int kW1PrintText = 9024;
constexpr int kW1NoteText = 9025;
constexpr int kW1OkText = 596;
constexpr int kW1CancelText = 287;
// The switch's message when the detailed dialog cannot be shown; the error's text follows.
constexpr char kW1SwitchFailedText[] = " Cant find Dynamic Link Object cordinot.dll ";
constexpr Long kW1SkyBlue = MakeColour(200, 225, 255);
constexpr Long kW1Ground = MakeColour(120, 100, 60);
constexpr Long kW1Building = MakeColour(160, 160, 160);
constexpr Long kW1Obstruction = MakeColour(40, 110, 40);
constexpr Long kW1Ray = MakeColour(200, 0, 0);

// Runs a handler; an error it raises is reported and the window stays as it is.
void W1Safe(FunctionRef<void()> handler) {
  // Qt does not carry exceptions through its signal delivery, so an error has to end here, before
  // it reaches the event loop.
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace

// ---- HorizontalShadingW1 -----------------------------------------------------------------------

HorizontalShadingW1::HorizontalShadingW1(Integer mode, QWidget* parent)
    : FormWindow(parent), HorizonWindowParts(this), HorizonWindow(access, panel), Mode(mode) {
  // Mode is set in the initialiser list, before the form is opened, because Form_Load reads it to
  // choose which horizon to load.
  OpenForm(kHorizontalShadingW1Form, "Horisontavskuggning", kW1CaptionText, kW1Width, kW1Height);
}

HorizontalShadingW1::~HorizontalShadingW1() { ForgetInstance(); }

// At most one dialog is kept open. One open for the same mode is reused with its edits; one for
// the other mode is cancelled first, since both modes edit the same working copy. Modal calls
// return when the dialog is closed, the others at once.
void HorizontalShadingW1::Show(Integer mode, bool modal) {
  HorizontalShadingW1* window = Loaded();
  if (window != nullptr && window->Mode != mode) {
    window->Cancel_Click();
    window = nullptr;
  }
  if (window == nullptr) window = new HorizontalShadingW1(mode, MainWindow());
  if (modal) {
    window->setModal(true);
    window->exec();
  } else {
    ShowInFront(window);
  }
}

// Goes to Unload and not to Cancel_Click, as cancelling would drop the working copy under the
// detailed dialog. Without an open dialog nothing happens.
void HorizontalShadingW1::UnloadLoaded() {
  if (HorizontalShadingW1* window = Loaded()) window->Unload();
}

void HorizontalShadingW1::Build() {
  Sketch = NamedControl(new CanvasWidget(this), "Sketch");
  Sketch->setProperty("Kind", QStringLiteral("PictureBox"));
  PlaceTwips(Sketch, 120, 120, 4200, 2100);
  QLabel* building = MakeLabel(this, "BuildingLabel", "simulerad byggnad");
  SetCaptionByLanguage(building, "simulerad byggnad", "simulated building");
  PlaceTwips(building, 120, 2280, 2040, 255);
  QLabel* obstruction = MakeLabel(this, "ShadowLabel", " skuggande föremål ");
  SetCaptionByLanguage(obstruction, " skuggande föremål ", " shading obstruction ");
  obstruction->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PlaceTwips(obstruction, 2280, 2280, 2040, 255);

  QLabel* angle = MakeLabel(this, "Label1", "Vinkel", kW1AngleText);
  PlaceTwips(angle, 4560, 300, 1080, 285);
  Hights = NamedControl(new QLineEdit(QStringLiteral("0"), this), "Hights");
  PlaceTwips(Hights, 5760, 270, 1200, 315);
  // The filter keeps FocusedBox up to date, and Hights_Change stores nothing without it.
  Hights->installEventFilter(this);
  Command1 = MakeButton(this, "Command1", "Hjälp för Höjdvinklar", -1, kW1AngleHelpText);
  PlaceTwips(Command1, 4560, 720, 2400, 375);
  Detalj = MakeButton(this, "Detalj", "Använd en detaljerad horisont", -1, kW1DetailedText);
  PlaceTwips(Detalj, 4560, 1200, 2400, 375);
  PrintIt = MakeButton(this, "PrintIt", "Skriv Ut", -1, kW1PrintText);
  PlaceTwips(PrintIt, 4560, 1680, 2400, 375);
  ask = MakeButton(this, "ask", "?");
  PlaceTwips(ask, 6600, 2160, 360, 375);

  QLabel* note = MakeLabel(this, "Label2",
                           "Beräkningen av hur vald horisont påverkar solinstrålningen tar ca 10 sekunder beroende "
                           "på dator.",
                           kW1NoteText);
  note->setWordWrap(true);
  // A note of two lines stays clear of the angle help panel above it.
  note->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  PlaceTwips(note, 120, 2640, 6840, 600);

  ok = MakeButton(this, "ok", "&Ok", -1, kW1OkText);
  PlaceTwips(ok, 4440, 3480, 1200, 420);
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, kW1CancelText);
  PlaceTwips(Cancel, 5760, 3480, 1200, 420);

  // Manual and ManualMode are made but kept hidden, so the user never meets them in this dialog.
  Manual = NamedControl(new QCheckBox(this), "Manual");
  Manual->hide();
  ManualMode = MakeRaisedPanel(this, "ManualMode");
  PlaceTwips(ManualMode, 120, 120, 2400, 600);
  SetCaptionByLanguage(MakeLabel(ManualMode, "ManualModeLabel", "Manuellt läge"), "Manuellt läge", "Manual mode");
  ManualMode->hide();

  panel.Build(this);
  AngleHelp = MakeAngleHelpPanel(this);
}

// Each handler runs inside W1Safe. The lambda keeps its own copy of the handler, since the
// std::function passed to on is gone when Connect returns.
void HorizontalShadingW1::Connect() {
  auto on = [this](QPushButton* b, const std::function<void()>& handler) {
    connect(b, &QPushButton::clicked, this, [handler] { W1Safe(handler); });
  };
  on(ok, [this] { ok_Click(); });
  on(Cancel, [this] { Cancel_Click(); });
  on(Detalj, [this] { Detalj_Click(); });
  on(PrintIt, [this] { PrintIt_Click(); });
  on(Command1, [this] { Command1_Click(); });
  on(panel.Stop, [this] { Stop_Click(); });
  // The help button has no help to give.
  connect(Hights, &QLineEdit::textChanged, this, [this] { W1Safe([this] { Hights_Change(); }); });
  connect(Sketch, &CanvasWidget::resized, this, [this] { DrawSketch(); });
}

void HorizontalShadingW1::Form_Load() {
  TranslateForm(this, "en");
  CenterFormInMainWindow(this);
  // The detailed dialog goes first: its unloading must not meet this dialog's working copy.
  if (horizonWindowLinks().UnloadHorizontalShading) horizonWindowLinks().UnloadHorizontalShading();
  // With FocusedBox empty, the setText below raises Hights_Change without effect, so loading an
  // angle does not write it back into the working copy.
  FocusedBox.clear();
  const std::string angle = LoadSimpleHorizon(Mode);
  Hights->setText(QString::fromStdString(angle));
  // An empty link means that the target window is not installed. Its button is then greyed with a
  // tooltip, and the handler tests the link once more.
  const bool detailed = static_cast<bool>(horizonWindowLinks().ShowHorizontalShading);
  Detalj->setEnabled(detailed);
  Detalj->setToolTip(detailed ? QString() : QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText)));
  const bool printing = static_cast<bool>(horizonWindowLinks().PrintHorizon);
  PrintIt->setEnabled(printing);
  PrintIt->setToolTip(printing ? QString() : QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText)));
  DrawSketch();
}

// Draws in a 100 by 100 scale with y growing downwards, so the picture follows the widget's size.
// The two rays start on the building's right wall at (30, 64): one runs to the obstruction's top
// at (74, 18), the other level to x 74. The angle between them is the one typed in Hights.
void HorizontalShadingW1::DrawSketch() {
  RecordingCanvas& c = Sketch->canvas();
  c.Cls();
  // A canvas without a size has nothing to scale to; the resized signal calls this again once it
  // has one.
  if (c.WidthTwips() <= 0 || c.HeightTwips() <= 0) return;
  c.Scale(0, 0, 100, 100);
  c.Line(0, 0, 100, 88, kW1SkyBlue, LineForm::FilledBox);
  c.Line(0, 88, 100, 100, kW1Ground, LineForm::FilledBox);
  c.Line(8, 40, 30, 88, kW1Building, LineForm::FilledBox);
  c.Line(74, 18, 86, 88, kW1Obstruction, LineForm::FilledBox);
  c.SetDrawWidth(2);
  c.Line(30, 64, 74, 18, kW1Ray);
  c.Line(30, 64, 74, 64, kW1Ray);
  c.SetDrawWidth(1);
}

bool HorizontalShadingW1::eventFilter(QObject* watched, QEvent* event) {
  // The events are only noted here. The base class still gets them, so the box takes and loses
  // focus as usual.
  if (watched == Hights) {
    if (event->type() == QEvent::FocusIn) FocusedBox = "Hights";
    if (event->type() == QEvent::FocusOut) FocusedBox.clear();
  }
  return QDialog::eventFilter(watched, event);
}

void HorizontalShadingW1::Hights_Change() {
  // Only changes made while the box has the focus count as typing; text set by code is passed
  // over.
  if (FocusedBox != "Hights") return;
  // An angle that is no number in its range keeps the last one (never a silent 0); OK names it.
  const FieldCheck typed = CheckFieldText(RangedField::HorizonElevation, Hights->text().toStdString());
  if (typed.ok) SetSimpleHorizonAngle(CStr(typed.value));
}

// Checks the boxes, calculates, stores and closes, in that order. A refused box or a calculation
// that returns false leaves the dialog open with nothing stored.
void HorizontalShadingW1::ok_Click() {
  if (busy_) return;
  // The horizon is calculated and stored only on an angle in range.
  const QLabel* caption = findChild<QLabel*>(QStringLiteral("Label1"));
  std::vector<RangedBox> boxes = {
      {Hights, RangedField::HorizonElevation, caption != nullptr ? caption->text().toStdString() : std::string()}};
  // The angle help open beside it: what it holds is refused as its own leaving refuses it, and
  // nothing is calculated on a height or distance that is none.
  if (AngleHelp != nullptr && AngleHelp->isVisible()) {
    const char* helpBoxes[3] = {"Buildingheight", "Shaddowheight", "Distance"};
    // The labels share one object name, so the box's label is found by its Index property: box 0
    // takes the label with Index 0. Without a match the name stays empty, and a missing box is
    // left out of the check.
    for (int i = 0; i < 3; ++i) {
      std::string name;
      for (const QLabel* label : AngleHelp->findChildren<QLabel*>(QStringLiteral("AngleHelpLabel")))
        if (label->property("Index").toInt() == i) name = label->text().toStdString();
      if (auto* box = AngleHelp->findChild<QLineEdit*>(QString::fromLatin1(helpBoxes[i])))
        boxes.emplace_back(box, i == 2 ? RangedField::ObstructionDistance : RangedField::ObstructionHeight, name);
    }
  }
  if (!BoxesInRange(this, boxes)) return;
  // Set before the calculation because this window shows its progress and can take clicks
  // meanwhile. OK, Cancel, Detalj, print and close all turn back while it is true; Stop does not
  // test it.
  busy_ = true;
  bool calculated = false;
  try {
    calculated = CalculateSimpleHorizon(*this);
  } catch (...) {
    // Reset before the error goes on to W1Safe, otherwise the window could neither be used nor
    // closed afterwards.
    busy_ = false;
    throw;
  }
  busy_ = false;
  if (!calculated) return;
  // Mode is copied first, so that nothing of the window has to be read after Unload has closed it.
  const Integer mode = Mode;
  StoreSimpleHorizon(mode);
  Unload();
  if (mode == 2) {
    // The collectors' horizon is saved with the project: without the mark an exit would lose it.
    MarkProjectChanged();
    if (horizonWindowLinks().TestSolarcolectorkn_Click) horizonWindowLinks().TestSolarcolectorkn_Click();
    return;
  }
  RunAfterBuildingHorizon();
}

void HorizontalShadingW1::Cancel_Click() {
  if (busy_) return;
  // The working copy is dropped before the close. Unload sets unloaded_, so closeEvent does not
  // cancel a second time.
  CancelSimpleHorizon();
  Unload();
}

// Hands the edits to the detailed dialog. Two copies are taken for the way back: edited is the
// working copy with the user's changes, before is the horizon as it was ahead of the handover.
// Both are needed, since opening the other dialog can fail after the handover.
void HorizontalShadingW1::Detalj_Click() {
  if (busy_) return;
  HorizonWindowLinks& links = horizonWindowLinks();
  if (!links.ShowHorizontalShading) return;
  const Integer mode = Mode;
  const std::unique_ptr<ShadingFactor> edited = HorizonWorkCopy().Clone();
  const std::unique_ptr<ShadingFactor> before = HandSimpleHorizonToDetailed(mode);
  // The detailed dialog can close this one through UnloadLoaded while the call runs, so the
  // pointer has to notice if the window is gone.
  QPointer<HorizontalShadingW1> self(this);
  try {
    links.ShowHorizontalShading(mode, true);
  } catch (const std::exception& e) {
    // The horizon goes back as it was; this dialog stays with its edits.
    RestoreHorizon(mode, *before);
    HorizonWorkCopy().CopyOf(*edited);
    MsgBox(std::string(kW1SwitchFailedText) + "\n\r" + e.what(), vbOKOnly);
    return;
  }
  // Closes this dialog only if it still exists and has not been unloaded on the way.
  if (self && !self->unloaded_) self->Unload();
}

void HorizontalShadingW1::PrintIt_Click() {
  if (busy_) return;
  HorizonWindowLinks& links = horizonWindowLinks();
  if (!links.PrintHorizon) return;
  // The page lets window events run between its rows; the copy must stay until it is printed.
  busy_ = true;
  try {
    links.PrintHorizon(HorizonWorkCopy(), 0);
  } catch (...) {
    busy_ = false;
    throw;
  }
  busy_ = false;
  // The print link draws the page but does not end the document, so the job is finished here.
  CurrentPrinter().EndDoc();
}

void HorizontalShadingW1::Command1_Click() {
  AngleHelp->show();
  AngleHelp->raise();
}

void HorizontalShadingW1::Stop_Click() { RunV = 1; }

// Keeps the base class's handling and adds the visible cursor; every pointer other than the
// hourglass brings back the normal one.
void HorizontalShadingW1::SetMousePointer(Integer pointer) {
  HorizonWindow::SetMousePointer(pointer);
  if (pointer == kPointerHourglass) {
    setCursor(Qt::WaitCursor);
  } else {
    unsetCursor();
  }
}

void HorizontalShadingW1::Unload() {
  // unloaded_ must be set before close(), because closeEvent reads it to tell this close from one
  // made by the user.
  unloaded_ = true;
  ForgetInstance();
  close();
}

void HorizontalShadingW1::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open while a calculation or print still uses it and the
  // working copy.
  if (busy_) {
    event->ignore();
    return;
  }
  if (!unloaded_) {
    // The window's own close is its Cancel.
    W1Safe([] { CancelSimpleHorizon(); });
    unloaded_ = true;
    ForgetInstance();
  }
  // Not QDialog's close, which would run reject() and with it Cancel once more.
  QWidget::closeEvent(event);
}

// Reached through Esc, among others. It takes the same path as the Cancel button, including the
// busy_ test.
void HorizontalShadingW1::reject() { W1Safe([this] { Cancel_Click(); }); }

// ---- ShowShadinCalculation ---------------------------------------------------------------------

ShowShadinCalculation::ShowShadinCalculation(QWidget* parent)
    : FormWindow(parent), HorizonWindowParts(this), HorizonWindow(access, panel) {
  // The form is set up by hand in this constructor, and JoinForm comes last, when all its controls
  // exist.
  setObjectName(QString::fromUtf8(kShowShadinCalculationForm));
  setWindowTitle(QStringLiteral("QN7"));
  setModal(false);
  setFixedSize(LayoutPixels(kShadinWidth), LayoutPixels(kShadinHeight));
  NameLabel = MakeLabel(this, "NameLabel");
  PlaceTwips(NameLabel, 120, 60, kShadinWidth - 240, 285);
  QFrame* actvate = panel.Build(this);
  PlaceTwips(actvate, 120, 390, HorizonProgressPanel::kWidthTwips, HorizonProgressPanel::kHeightTwips);
  // The window is there for the progress alone.
  actvate->show();
  // Nothing stops the run's recalculation: stopped factors would be kept as up to date.
  panel.Stop->setEnabled(false);
  Manual = NamedControl(new QCheckBox(this), "Manual");
  Manual->hide();
  ManualMode = MakeRaisedPanel(this, "ManualMode");
  ManualMode->hide();
  TranslateForm(this, "en");
  JoinForm();
}

ShowShadinCalculation::~ShowShadinCalculation() { ForgetInstance(); }

// ---- Links and the menu command -------------------------------------------------------------

void InstallHorizonW1Links() {
  // Fills the link tables that other code calls through. Before this has run, the horizon links
  // are empty, which is why their callers test them.
  HorizonWindowLinks& links = horizonWindowLinks();
  links.ShowHorizontalShadingW1 = [](Integer mode, bool modal) { HorizontalShadingW1::Show(mode, modal); };
  links.UnloadHorizontalShadingW1 = [] { HorizontalShadingW1::UnloadLoaded(); };
  links.PrintHorizon = [](ShadingFactor& horizon, Integer coarse) {
    // The hidden form lives for one page only and is destroyed when the call returns.
    HorizontalShadingPrint page;
    page.PrintIt(horizon, coarse);
  };
  RunDriverLinks& run = runDriverLinks();
  // Reuses the window that is already open and only changes its label. The pointer returned stays
  // valid until UnloadShadingProgress deletes the window.
  run.ShowShadingProgress = [](const std::string& label) -> HorizonWindow* {
    ShowShadinCalculation* window = ShowShadinCalculation::Loaded();
    if (window == nullptr) window = new ShowShadinCalculation(MainWindow());
    window->NameLabel->setText(QString::fromStdString(label));
    CenterFormInMainWindow(window);
    window->show();
    window->raise();
    return window;
  };
  // Deleting a null pointer does nothing, so the link may be called with no window open.
  run.UnloadShadingProgress = [] { delete ShowShadinCalculation::Loaded(); };
}

// WorkingMode decides between the simple and the detailed dialog. If the link for the chosen one
// is empty, the command does nothing.
void MNUEdit_sun_Click() {
  HorizonWindowLinks& links = horizonWindowLinks();
  if (HorizonDialogName(BuildingHorizon().WorkingMode) == kHorizontalShadingW1Form) {
    if (links.ShowHorizontalShadingW1) links.ShowHorizontalShadingW1(1, false);
  } else if (links.ShowHorizontalShading) {
    links.ShowHorizontalShading(1, false);
  }
}

void RegisterHorizonMenuCommand() { RegisterMenuCommand("MNUEdit_sun", [] { MNUEdit_sun_Click(); }); }

}  // namespace qn7::gui

#include "moc_horizontal_shading_w1.cpp"
