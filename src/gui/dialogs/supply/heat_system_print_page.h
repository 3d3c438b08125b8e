#pragma once
// The page "Systemprint" of the systems dialog's Print button: the supply and return temperature
// curves on a white page, shown modeless in one shared window. The fill is
// dialogs/supply/heat_system_print.h.
#include <QDialog>

#include <memory>

class QPushButton;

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
  // Sends the page to the printer; disabled, with the "not available yet" tip, without the
  // printing services.
  QPushButton* Print = nullptr;
  // The button's text and availability, after a translation of the page (which gives every button
  // its caption as tool tip).
  void UpdatePrintButton();

 private:

  std::unique_ptr<QtFormAccess> form_;
};

}  // namespace qn7::gui
