#include "economy/investment/window_numbers.h"

#include "runtime/convert.h"
#include "settings/number_input.h"

namespace qn7 {

double WindowNumber(FormAccess& W, const ControlId& id) {
  if (id.index != kNoIndex && !W.HasControl(id)) return 0.0;
  const std::string kind = W.Kind(id);
  if (kind == "TextBox") return TextToDouble(W.Text(id));
  if (kind == "Label") return TextToDouble(W.Caption(id));
  if (kind == "ListBox" || kind == "ComboBox") return W.ListIndex(id);
  return W.Value(id);
}

void SetWindowNumber(FormAccess& W, const ControlId& id, double value) {
  const std::string kind = W.Kind(id);
  if (kind == "TextBox") {
    W.SetText(id, CStr(CSng(value)));
  } else if (kind == "Label") {
    W.SetCaption(id, CStr(CSng(value)));
  } else if (kind == "ListBox" || kind == "ComboBox") {
    W.SetListIndex(id, static_cast<int>(value));
  } else {
    W.SetValue(id, value);
  }
}

std::string WindowText(FormAccess& W, const ControlId& id) {
  return W.Kind(id) == "Label" ? W.Caption(id) : W.Text(id);
}

bool WindowSwitch(FormAccess& W, const ControlId& id) { return W.Value(id) != 0.0; }

}  // namespace qn7
