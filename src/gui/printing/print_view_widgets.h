#pragma once
// The controls of the print-selection windows made from their design lists.
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "dialogs/printing/print_view.h"

namespace qn7::gui {

// A widget of the element's kind, named, with its design caption and its text number as tag.
QWidget* MakePrintViewWidget(const PrintViewElement& e, QWidget* parent);

using PrintViewControls = std::map<std::pair<std::string, int>, QWidget*>;
// Routes the user's changes to `sink` as the logic names them: a box's change and a button's
// press "Click", a run chooser's choice "Click", a text box's change "Change".
void ConnectPrintViewControls(QObject* context, const PrintViewControls& controls,
                              const std::function<void(const std::string& name, int index, const char* event)>& sink);

}  // namespace qn7::gui
