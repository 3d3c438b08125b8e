/*
 * Sets up the scale, font and text position of a canvas before a diagram is drawn on it.
 * PrepareDiagramPane hands over to an installed hook, or else lets VarakPropType decide between
 * the copy picture and a result pane; the canvas itself comes from the entries in
 * diagramPaneSurfaces(). Those entries must be filled before the first call, because an empty one
 * ends the set-up with an error that the caller never sees. Each step writes its number to
 * ProgressMark before it acts, so the mark still names the failing step afterwards.
 */
#include "calc/diagram_pane.h"

#include <exception>

#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Largest first: the caption fitting walks the list in this order and ends on the first size that
// fits.
constexpr double kPaneFontSizes[] = {18, 14, 12, 10, 8, 6, 5, 4, 3};
constexpr Integer kMissingArrayElement = 340;
constexpr Integer kControlNotFound = 730;

// The step reached, for the activation error's message.
void PaneStep(Integer mark) { appState().ProgressMark = mark; }

void ShowPicture(const char* formName, const ControlId& id) {
  FormAccess* form = Forms().Find(formName);
  if (form != nullptr && form->HasControl(id)) form->SetVisible(id, true);
}

// A closed main window or an absent menu item counts as not shown.
bool ResultsShownInFigures() {
  FormAccess* main = Forms().Find(kMainWindowFormName);
  const ControlId item("MNUHelp_ShowResInSiff");
  return main != nullptr && main->HasControl(item) && main->Value(item) != 0;
}

Canvas& ResultPane(Integer pane) {
  const auto& open = diagramPaneSurfaces().ResultPane;
  Canvas* canvas = open ? open(pane) : nullptr;
  if (canvas == nullptr) throw RuntimeError(kMissingArrayElement);
  return *canvas;
}

void PrepareCopyPane(Integer format, Integer pane) {
  PaneStep(703);
  const auto& open = diagramPaneSurfaces().CopyPane;
  Canvas* canvas = open ? open() : nullptr;
  if (canvas == nullptr) throw RuntimeError(kControlNotFound);
  Canvas& box = *canvas;

  PaneStep(704);
  // Formats 3 and 4 leave room for two diagrams in one picture. In format 3, x from 0 to 800 fills
  // about 1 to 41 percent of the width for pane 1 (20/1980 to 820/1980) and about 41 to 98 percent
  // for the other pane, so they stand side by side. Format 4 does the same with y, placing them
  // one above the other.
  if (format == 3) {
    if (pane == 1)
      box.Scale(-20, -205, 1960, 1010);
    else
      box.Scale(-8200.0 / 14, -205, 11600.0 / 14, 1010);
  } else if (format == 4) {
    if (pane == 1)
      box.Scale(-5, -270, 810, 2760);
    else
      box.Scale(-5, -16500.0 / 14, 810, 14400.0 / 14);
  } else {
    box.Scale(0, -205, 800, 1010);
    PaneStep(705);
    ShowPicture(kCopyGraphFormName, ControlId("Varak"));
  }

  const ProgramSettings& ps = popt();
  PaneStep(706);
  box.SetFontName(ps.VarakPropFontName);
  PaneStep(707);
  box.SetFontBold(ps.VarakPropFontBold);
  PaneStep(708);
  box.SetFontSize(ps.VarakPropFontsize);
  PaneStep(709);
  box.SetFontItalic(ps.VarakPropFontitalic);

  PaneStep(724);
  box.SetCurrentX(200);
  box.SetCurrentY(15);
}

void PrepareResultPane(Integer pane, Long background, Long frame) {
  PaneStep(711);
  Canvas& box = ResultPane(pane);

  PaneStep(712);
  // Each redraw starts from an empty pane: the background box would hide the last diagram, but
  // its strokes would stay in the picture and pile up redraw after redraw.
  box.Cls();
  // The short climate-temperature diagram counts y upwards.
  const bool upwards = appState().DiagramType == 4;
  const double bottom = upwards ? 1100 : 1000;
  if (upwards)
    box.Scale(0, 1100, 800, -100);
  else
    box.Scale(0, -200, 800, 1000);

  PaneStep(713);
  ShowPicture(kResultWindowFormName, ControlId("Varak", pane));

  PaneStep(714);
  box.Line(0, -200, 800, bottom, background, LineForm::FilledBox);
  PaneStep(715);
  // Drawn after the filled box, which would otherwise paint over it.
  box.Line(1, -199, 799, bottom - 1, frame, LineForm::Box);

  PaneStep(716);
  // Name and weight are set before the size, because the fitting below measures the caption in the
  // current font.
  box.SetFontName("MS Sans Serif");
  PaneStep(717);
  box.SetFontBold(false);

  if (pane == 1) {
    PaneStep(718);
    const std::string caption = popt().Language().Strings(kDiagramCaptionText);
    // Beside the figures the diagram gets less of the window's width.
    const double allowed = box.ScaleWidth() / (ResultsShownInFigures() ? 5.0 : 1.9);
    PaneStep(719);
    box.SetFontSize(24);
    PaneStep(720);
    // Once a size fits, the later ones are passed over; if none fits, 3 remains. With a scale
    // width of 800 the limit is 160 beside the figures and about 421 without them.
    for (double size : kPaneFontSizes)
      if (box.TextWidth(caption) > allowed) box.SetFontSize(size);
  } else {
    PaneStep(721);
    // Takes over the size fitted for pane 1, so pane 1 has to be prepared first.
    box.SetFontSize(ResultPane(1).FontSize());
  }

  PaneStep(724);
  box.SetCurrentX(200);
  box.SetCurrentY(15);
}

}  // namespace

PrepareDiagramPaneHook& prepareDiagramPaneHook() {
  static PrepareDiagramPaneHook hook;
  return hook;
}

DiagramPaneSurfaces& diagramPaneSurfaces() {
  static DiagramPaneSurfaces surfaces;
  return surfaces;
}

void PrepareDiagramPane(Integer first, Long background, Long frame, Long fourth) {
  // The hook runs outside the try block, so its exceptions do reach the caller.
  if (const auto& hook = prepareDiagramPaneHook()) {
    hook(first, background, frame, fourth);
    return;
  }
  PaneStep(701);
  try {
    PaneStep(702);
    const Integer format = popt().VarakPropType;
    const Integer pane = appState().Pv_DayPart;
    if (format >= 1 && format <= 6)
      PrepareCopyPane(format, pane);
    else
      PrepareResultPane(pane, background, frame);
    // Reached only when nothing threw: both preparations end on 724, which becomes 1724.
    appState().ProgressMark = static_cast<Integer>(appState().ProgressMark + 1000);
  } catch (const std::exception&) {
    // A pane that cannot be prepared stays as far as it got; the mark tells the step.
  }
}

}  // namespace qn7
