#pragma once
// The information box as a modal top-level box at the top left of the screen, headed by the
// name of the main window's active child window; Cancel closes it.
#include "gui/dialogs/common/infobox.h"

namespace qn7::gui {

class nci_box : public Infobox {
  Q_OBJECT

 public:
  explicit nci_box(QWidget* parent = nullptr) : Infobox(Kind::Modal, parent) {}
};

}  // namespace qn7::gui
