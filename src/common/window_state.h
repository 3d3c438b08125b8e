#pragma once
// The program-wide window state that every window shares: which window is current, whether an
// edit changed a value, and the screen's size in twips. The window-side helpers (centring,
// locking the main window) are in gui/common.
#include <string_view>

#include "common/value_ref.h"

namespace qn7 {

class FormAccess;
struct ScreenMetrics;

// PreviousForm takes CurrentForm, then the window becomes CurrentForm.
void SetActiveForm(FormAccess* window);

// When the new value differs from the target (compared as tagged values: empty equals 0 and the
// empty text, a number never equals a text), sets Pl_InputChanged and stores the value in the
// target with the conversion of an assignment to it. Equal values change nothing.
void SetIfChanged(ValueRef target, const Variant& newValue);

// ScreenWidthTwips and ScreenHeightTwips from the screen's pixels and pixels per logical inch.
void StoreScreenSizeTwips(const ScreenMetrics& screen);

}  // namespace qn7
