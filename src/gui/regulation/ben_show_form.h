#pragma once
// The window "BEN_Show": what the standard use prescribes for the building as entered, in plain
// sentences. Not modal, no input; its texts are composed when it opens
// (dialogs/regulation/ben_show_dialog.h).
#include <QDialog>

#include <memory>

#include "dialogs/regulation/ben_show_dialog.h"
#include "gui/platform/qt_form_access.h"

class QLabel;

namespace qn7 {
class BEN_Class;
}

namespace qn7::gui {

class BEN_Show_Form : public QDialog {
  Q_OBJECT

 public:
  explicit BEN_Show_Form(QWidget* parent = nullptr);
  ~BEN_Show_Form() override;

  QtFormAccess& form() { return *form_; }
  // Composes the texts from `ben` and the project's floor area.
  void Fill(BEN_Class& ben);

  QLabel* Minbyggnad = nullptr;
  QLabel* AntalLägenheter = nullptr;
  QLabel* Uppdelning = nullptr;
  QLabel* Innomhustemperatur = nullptr;
  QLabel* Innomhustemperatur_Of = nullptr;
  QLabel* AntalPeroner = nullptr;

 private:
  std::unique_ptr<QtFormAccess> form_;
};

// Shows the display of `ben`'s standard use, not modal. While it is open a further call only
// brings it to the front; its texts stay as they were composed.
BEN_Show_Form* ShowBenShow(BEN_Class& ben);

}  // namespace qn7::gui
