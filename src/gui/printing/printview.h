#pragma once
// The print-selection window printview: the sheets, diagrams, result tables and options to
// print, the page total and the print job. Its logic is Qt-free (dialogs/printing/print_view.h);
// the window hosts the controls and routes every change of a box to it.
#include <QDialog>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "gui/platform/qt_form_access.h"

class QShowEvent;
class QCloseEvent;

namespace qn7::gui {

class printview : public QDialog {
  Q_OBJECT

 public:
  explicit printview(QWidget* parent = nullptr);
  ~printview() override;

  // The open window, or nullptr.
  static printview* Loaded();
  // Opens the window modal to the main window without blocking (the print menu's command).
  static printview* ShowModal();

  QtFormAccess& form() { return *form_; }
  QWidget* Control(const char* name, int index = -1) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();
  void Connect();
  template <class F>
  void Run(F&& f);

  std::unique_ptr<QtFormAccess> form_;
  std::map<std::pair<std::string, int>, QWidget*> controls_;  // by name and index
  bool closing_ = false;
};

// The print menu, the standard printout and the result window's printing of table 0.
void InstallPrintViewCommands();

}  // namespace qn7::gui
