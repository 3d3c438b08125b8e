/*
 * Creates windows and copies them for WallModelCopy; without child slots, a copy only needs its
 * Mother tied.
 */
#include "model/envelope/w_element_window.h"

namespace qn7 {

std::shared_ptr<W_Element_Window> W_Element_Window::New() { return std::make_shared<W_Element_Window>(Token{}); }

std::shared_ptr<W_Element_Window> W_Element_Window::CopyNode(WallModelCopy& copy) const {
  std::shared_ptr<W_Element_Window> made(new W_Element_Window(*this));
  copy.Rebind(made->Mother);
  return made;
}

}  // namespace qn7
