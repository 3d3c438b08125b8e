#pragma once
// The page "Systemprint" of the systems dialog's Print button: the supply and return temperature
// curves on a white page, shown modeless in one shared window. The fill is
// dialogs/supply/heat_system_print.h.
#include <QDialog>

#include <memory>

namespace qn7 {
class Primärenergi;
}

namespace qn7::gui {

class QtFormAccess;

class Systemprint : public QDialog {
  Q_OBJECT

 public:
  explicit Systemprint(QWidget* parent = nullptr);
  ~Systemprint() override;
  static Systemprint* Loaded();
  // The shared page, made on first use.
  static Systemprint* Instance(QWidget* parent);
  QtFormAccess& Form() { return *form_; }

 private:
  std::unique_ptr<QtFormAccess> form_;
};

}  // namespace qn7::gui
