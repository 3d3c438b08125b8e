#pragma once
// The site look-up window StandardClimateFiles (dialogs/climate/site_lookup_dialog.h): one
// instance, not modal, opened by the developer test window's "StandardClimateFiles". It has no
// buttons; its close box ends it.
#include <QDialog>

#include <functional>
#include <memory>

#include "dialogs/climate/site_lookup_dialog.h"
#include "runtime/function_ref.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class StandardClimateFiles : public QDialog {
  Q_OBJECT

 public:
  explicit StandardClimateFiles(QWidget* parent = nullptr);
  ~StandardClimateFiles() override;

  static StandardClimateFiles* Loaded();
  static StandardClimateFiles* ShowModeless();

  SiteLookupDialog& logic() { return logic_; }

  QLabel* Label0 = nullptr;
  QComboBox* Combo1 = nullptr;
  QLineEdit* Text3[2] = {};
  QListWidget* List1[2] = {};
  QLabel* Label1 = nullptr;
  CanvasWidget* Picture1 = nullptr;

 private:
  void Run(FunctionRef<void()> handler);
  void FitFirstList();

  SiteLookupDialog logic_;
  std::unique_ptr<QtFormAccess> form_;
};

}  // namespace qn7::gui
