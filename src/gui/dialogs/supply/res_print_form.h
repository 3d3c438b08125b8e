#pragma once
// The energy supply result sheet ResPrint_Form: a window that is never shown, holding the picture
// box EnergySupplyInSiff with the sheet's coloured columns and labels at their design places. Its
// layout and printing are the core's (dialogs/supply/res_print.h).
#include <QWidget>

#include <memory>

#include "gui/platform/qt_form_access.h"

namespace qn7::gui {

class ResPrintForm : public QWidget {
  Q_OBJECT

 public:
  ResPrintForm();
  ~ResPrintForm() override;

  QtFormAccess& form() { return *form_; }

 private:
  std::unique_ptr<QtFormAccess> form_;
};

// The sheet of the program, made on its first use and kept.
ResPrintForm& ResPrintSheet();

// Connects the result window's supply print button to the sheet.
void InstallResPrintFormLink();

}  // namespace qn7::gui
