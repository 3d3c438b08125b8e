#pragma once
// The controls of the print-selection windows made from their design lists.
#include <QWidget>

#include "dialogs/printing/print_view.h"

namespace qn7::gui {

// A widget of the element's kind, named, with its design caption and its text number as tag.
QWidget* MakePrintViewWidget(const PrintViewElement& e, QWidget* parent);

}  // namespace qn7::gui
