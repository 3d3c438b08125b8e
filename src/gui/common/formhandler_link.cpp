#include "gui/common/formhandler_link.h"

namespace qn7::gui {

std::function<void(QWidget* window)>& FormhandlerLink() {
  static std::function<void(QWidget*)> link;
  return link;
}

}  // namespace qn7::gui
