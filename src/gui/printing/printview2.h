#pragma once
// The second print-selection window printview2: a box per sheet of the printing module, the
// page total, a preview button per sheet and OK printing the choice as one document. Opened by
// the File menu's print preview item; its logic is Qt-free (dialogs/printing/print_view2.h).
#include <QDialog>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "gui/platform/qt_form_access.h"

class QShowEvent;

namespace qn7::gui {

class printview2 : public QDialog {
  Q_OBJECT

 public:
  explicit printview2(QWidget* parent = nullptr);
  ~printview2() override;

  static printview2* Loaded();
  // Opens the window modal to the main window without blocking.
  static printview2* ShowModal();

  QtFormAccess& form() { return *form_; }
  QWidget* Control(const char* name, int index = -1) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Connect();
  template <class F>
  void Run(F&& f);

  std::unique_ptr<QtFormAccess> form_;
  std::map<std::pair<std::string, int>, QWidget*> controls_;  // by name and index
};

}  // namespace qn7::gui
