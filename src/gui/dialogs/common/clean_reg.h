#pragma once
// The registry clean-up window "Visa reg": the older releases that left traces in the registry
// store, one button each to remove them, and the icon of project files. Modeless; it holds one
// registry environment for its lifetime.
#include <QDialog>

#include <array>

#include "dialogs/common/registry_cleanup.h"
#include "settings/installed_versions.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CleanReg : public QDialog {
  Q_OBJECT

 public:
  explicit CleanReg(QWidget* parent = nullptr);

  // The open window brought to the front, or a new one.
  static CleanReg* ShowModeless();

  std::array<QCheckBox*, kCleanRegRows> Versiondata{};
  std::array<QPushButton*, kCleanRegRows> TakeAway{};
  QLabel* Std_icon_Label = nullptr;
  QLineEdit* Std_icon = nullptr;
  QPushButton* SetNewValue = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();

  QN7_Enviroment environment_;
};

}  // namespace qn7::gui
