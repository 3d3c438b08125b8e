#pragma once
// The print preview PrePrintForm: the button row and the previewed page, painted from the
// preview page in the paper's proportion. Its logic is Qt-free (dialogs/printing/pre_print_form.h).
#include <QDialog>

#include <memory>

#include "gui/platform/qt_form_access.h"
#include "runtime/types.h"

class QResizeEvent;

namespace qn7::gui {

class PrePrintForm : public QDialog {
  Q_OBJECT

 public:
  explicit PrePrintForm(QWidget* parent = nullptr);
  ~PrePrintForm() override;

  static PrePrintForm* Loaded();
  // Opens the preview of sheet `sheet` modal to `parent` without blocking.
  static PrePrintForm* ShowSheet(Integer sheet, QWidget* parent);

  QtFormAccess& form() { return *form_; }
  QWidget* Page() const { return page_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  template <class F>
  void Run(F&& f);

  std::unique_ptr<QtFormAccess> form_;
  QWidget* page_ = nullptr;
};

}  // namespace qn7::gui
