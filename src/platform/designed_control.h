#pragma once
// Forms drawn from a table of designed controls: one control of the table placed on a map-backed
// form.
#include <cstdint>

#include "platform/form_layout.h"

namespace qn7 {

// The element's control added at its place with its caption, fill colour and alignment (centred
// or left) and the back style given; the caller sets what only its own design holds. Element
// has kind, name, index, caption, left, top, width, height and centred.
template <class Element>
MapFormAccess::Control& AddDesignedControl(MapFormLayout& form, const Element& e, std::int32_t fillColor,
                                           int backStyle) {
  MapFormAccess::Control& c = form.Add(e.name, e.kind, e.index);
  c.caption = e.caption;
  MapFormLayout::Look& look = form.LookOf(ControlId(e.name, e.index));
  look.left = e.left;
  look.top = e.top;
  look.width = e.width;
  look.height = e.height;
  look.fillColor = fillColor;
  look.alignment = e.centred ? kAlignCenter : kAlignLeft;
  look.backStyle = backStyle;
  return c;
}

}  // namespace qn7
