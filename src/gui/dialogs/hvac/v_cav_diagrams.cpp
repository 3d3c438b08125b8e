/*
 * Sets up the air flow diagram, the leakage diagram and the loss printout of the dialog. The
 * redraw functions are stored in handlers_, and the canvases' signals run those same functions, so
 * a redraw reads the controls as they stand at that moment. WireDiagrams must come after
 * BindControls, which supplies the picture boxes and input boxes, and after TranslateForm has been
 * set, since it wraps that handler. A print reads the controls, adds the schematic shown in the
 * advanced panel and sends the result to the page.
 */
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>

#include "dialogs/hvac/v_cav_diagrams.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/run/run_tables.h"
#include "printing/cav_loss_print.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Numbers of language texts. Frame1 gets 7534 in the caption table used by Build as well, so
// change the two together.
constexpr int kCavLeakFrameText = 7534;
constexpr int kCavLeakingText = 7535;
constexpr int kCavLeakfaktText = 7536;
constexpr int kCavPrintLText = 9561;
constexpr double kCavLeakFontPoints = 6;

void CavDiagramGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// A drawing surface over the whole of a designed picture box.
CanvasWidget* CavCanvasIn(QWidget* box) {
  // A missing box gives a null canvas, which the callers test before connecting or drawing.
  if (box == nullptr) return nullptr;
  auto* canvas = new CanvasWidget(box);
  // The layout without margins makes the canvas follow the box's size, and that in turn brings the
  // resized signal that redraws the diagram.
  auto* fill = new QVBoxLayout(box);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(canvas);
  canvas->lower();
  return canvas;
}

}  // namespace

void V_CAV::WireDiagrams() {
  // These three labels are not among those that BindControls fills, so they are looked up here.
  lowflowtext = qobject_cast<QLabel*>(Control("lowflowtext"));
  leakingexpl = qobject_cast<QLabel*>(Control("leakingexpl"));
  leakfaktexpl = qobject_cast<QLabel*>(Control("leakfaktexpl"));
  if (QWidget* frame = Control("Frame1")) SetTextNumber(frame, kCavLeakFrameText);
  if (QWidget* label = Control("leakingtext")) SetTextNumber(label, kCavLeakingText);
  if (QWidget* label = Control("leakfakttext")) SetTextNumber(label, kCavLeakfaktText);

  FanPicCanvas = CavCanvasIn(FanPic);
  // Despite its name this is the redraw of the flow diagram: a mouse release and a resize both run
  // it, and the day is read again each time.
  handlers_.FanPic_Click = [this] {
    if (FanPicCanvas == nullptr) return;
    const QtFormAccess form(this);
    const Integer ud = runTables().USERDAY_I;
    DrawCavFlowDiagram(FanPicCanvas->canvas(), CavFlowDiagramFrom(form, State, ClimateWork().Bvt_Systemval.at(ud)));
  };
  if (FanPicCanvas != nullptr) {
    connect(FanPicCanvas, &CanvasWidget::mouseReleased, this,
            [this](int, int, double, double) { CavDiagramGuarded(handlers_.FanPic_Click); });
    connect(FanPicCanvas, &CanvasWidget::resized, this, [this] { CavDiagramGuarded(handlers_.FanPic_Click); });
  }
  if (FFnatt != nullptr)
    connect(FFnatt, &QCheckBox::stateChanged, this, [this] {
      CavDiagramGuarded([this] {
        QtFormAccess form(this);
        CavFFnattClick(form, CavCopies(), handlers_);
      });
    });

  LeakingCanvas = CavCanvasIn(LeakingPicture);
  // Small figures: the lowest one has a tenth of the range below its line.
  if (LeakingCanvas != nullptr) LeakingCanvas->canvas().SetFontSize(kCavLeakFontPoints);
  handlers_.DrawLeaking = [this] {
    if (LeakingCanvas == nullptr) return;
    QtFormAccess form(this);
    CavDrawLeaking(form, LeakingCanvas->canvas());
  };
  if (LeakingCanvas != nullptr)
    connect(LeakingCanvas, &CanvasWidget::resized, this, [this] { CavDiagramGuarded(handlers_.DrawLeaking); });
  // Makes the slot for one input box and its explaining label. The names are captured as pointers,
  // not copied, so pass string literals. The label is updated before the diagram is redrawn.
  const auto leakChange = [this](const char* box, const char* label) {
    return [this, box, label] {
      CavDiagramGuarded([this, box, label] {
        QtFormAccess form(this);
        CavLeakingExplain(form, box, label);
        handlers_.DrawLeaking();
      });
    };
  };
  if (leaking != nullptr) connect(leaking, &QLineEdit::textChanged, this, leakChange("leaking", "leakingexpl"));
  if (leakfakt != nullptr) connect(leakfakt, &QLineEdit::textChanged, this, leakChange("leakfakt", "leakfaktexpl"));

  // The advanced panel's print button, made here when the panel does not bring its own.
  PrintL = qobject_cast<QPushButton*>(Control("PrintL"));
  if (PrintL == nullptr && AdvancedPic != nullptr) {
    PrintL = MakeButton(AdvancedPic, "PrintL", "Skriv ut", -1, kCavPrintLText);
    // Measured in twips, 1/1440 inch: 1140 by 330 is 76 by 22 pixels at 96 dpi. The top lies 1030
    // above kCavHeight, so the button's lower edge ends 700 above it.
    PlaceTwips(PrintL, 120, kCavHeight - 580 - 450, 1140, 330);
    // Registered like a control from the table, so that Control("PrintL") finds it from now on.
    controls_[{"PrintL", -1}] = PrintL;
  }
  if (PrintL != nullptr)
    connect(PrintL, &QPushButton::clicked, this, [this] { CavDiagramGuarded([this] { PrintL_Click(); }); });
  // The translation gives every button a tip of its own: the print button's comes after it.
  const std::function<void()> translate = handlers_.TranslateForm;
  // The earlier handler is called through its copy; calling handlers_.TranslateForm in here would
  // call this function again without end. A handler assigned after this point would drop the
  // availability step, so set TranslateForm first.
  handlers_.TranslateForm = [this, translate] {
    if (translate) translate();
    ShowLossPrintAvailability();
  };
}

void V_CAV::ShowLossPrintAvailability() {
  if (PrintL == nullptr) return;
  const bool available = CavLossPrintAvailable();
  PrintL->setEnabled(available);
  // An empty tip also clears the one that the translation has just given the button.
  PrintL->setToolTip(available ? QString()
                               : QString::fromStdString(popt().Language().Strings(kOutputNotAvailableText)));
}

void V_CAV::PrintL_Click() {
  // Tested again because the function can be called without the button, whose disabled state stops
  // clicks alone.
  if (!CavLossPrintAvailable()) return;
  // Made at the first print and kept; later prints copy their values into the same object.
  if (!PrintCAVLoss) PrintCAVLoss = std::make_shared<CavLossDiagram>(CavLossTwinDesign());
  QtFormAccess form(this);
  if (form.HasControl(ControlId("ShapeSh", 0))) form.SetVisible(ControlId("ShapeSh", 0), false);
  // The order matters: the controls fill a fresh diagram, the link adds the elements of the
  // schematic shown, and the complete result is then copied to the kept one. DrawnElements must be
  // set by now, which WireAdvancedPanel does.
  CavLossDiagram dialog;
  ReadCavLossControls(form, dialog);
  cavLossPrintLinks().DrawnElements(dialog);
  CopyCavLossDiagram(dialog, *PrintCAVLoss);
  PrintCavLossPage(*PrintCAVLoss);
}

}  // namespace qn7::gui
