/*
 * Reads the dialog's boxes as they stand and turns them into the flow diagram's inputs, the
 * leakage captions and the leakage picture. CavFlowDiagramFrom and CavDrawLeaking leave the form
 * alone, while CavFFnattClick and CavLeakingExplain write to it. After its changes CavFFnattClick
 * calls FanPic_Click, so the diagram is drawn from the new state.
 */
#include "dialogs/hvac/v_cav_diagrams.h"

#include <string_view>

#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/hvac/cav_leakage_diagram.h"
#include "model/input/bv_input.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kCavLowFlowAtNightText = 3277;
constexpr Integer kCavLowFlowText = 2584;

double CavBoxNumber(const FormAccess& f, const ControlId& box) { return CDbl(NumValue(std::string_view(f.Text(box)))); }

// A check box that the form lacks reads as 0, the same as unchecked.
Integer CavBoxValue(const FormAccess& f, const ControlId& box) {
  return f.HasControl(box) ? static_cast<Integer>(f.Value(box)) : Integer{0};
}

}  // namespace

CavFlowDiagramInputs CavFlowDiagramFrom(const FormAccess& f, const VCavFormState& state, Integer kind) {
  CavFlowDiagramInputs in;
  in.full = CavBoxNumber(f, "invalueMaxFlow");
  in.low = CavBoxNumber(f, "invalueMinFlow");
  // Index 0 is the main hygiene flow. The boxes of the same names with index 1 lie in the frame
  // STVENT and do not enter the diagram.
  in.hygDay = CavBoxNumber(f, ControlId("invalueHygDay", 0));
  in.hygNight = CavBoxNumber(f, ControlId("invalueHygNight", 0));
  in.kind = kind;
  in.percentBase = state.PercentBaseFlow;
  in.night = CavBoxValue(f, ControlId("nightfan", 0));
  in.twoSpeed = CavBoxValue(f, "TwoFS");
  in.minAtNight = CavBoxValue(f, "FFnatt");
  in.nightCool = CavBoxValue(f, "ANK");
  return in;
}

void CavFFnattClick(FormAccess& f, VCavCopies& copies, const VCavHandlers& h) {
  const double value = f.Value("FFnatt");
  if (value == 1) {
    copies.Pvts_BrytPunkt = 2;
    f.SetVisible(ControlId("Explain", 8), false);
    f.SetVisible(ControlId("nightfan", 0), false);
    f.SetVisible(ControlId("hlp", 17), false);
    f.SetCaption("lowflowtext", popt().Language().Strings(kCavLowFlowAtNightText));
  } else if (value == 0) {
    copies.Pvts_BrytPunkt = 1;
    f.SetVisible(ControlId("nightfan", 0), true);
    f.SetVisible(ControlId("hlp", 17), true);
    // With TwoFS unchecked, the caption and the break point frame Explain(8) keep the state they
    // had.
    if (f.Value("TwoFS") != 0) {
      f.SetCaption("lowflowtext", popt().Language().Strings(kCavLowFlowText));
      f.SetVisible(ControlId("Explain", 8), true);
    }
  }
  // Last, so that the handler sees the new break point kind and controls; an unset handler is
  // skipped.
  if (h.FanPic_Click) h.FanPic_Click();
}

void CavLeakingExplain(FormAccess& f, const char* box, const char* label) {
  const double n = CavBoxNumber(f, box);
  f.SetCaption(label, CavLeakageFlowText(n, Bv().Bv_VOLYM, Bv().Bv_Totalyta));
}

// Either decimal sign, without the question about it: the diagram follows every keystroke.
void CavDrawLeaking(const FormAccess& f, Canvas& picture) {
  DrawCavLeakage(picture, CavBoxNumber(f, "leaking"), CavBoxNumber(f, "leakfakt"));
}

}  // namespace qn7
