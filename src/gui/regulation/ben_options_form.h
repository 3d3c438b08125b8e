#pragma once
// The window "Ben" (BEN_Options): the building type of the standard use and its flats per size
// class or area shares per use part. Not modal; its logic is Qt-free
// (dialogs/regulation/ben_options_dialog.h). Its texts are fixed Swedish texts.
#include <QDialog>

#include <array>
#include <memory>

#include "dialogs/regulation/ben_options_dialog.h"
#include "gui/platform/qt_form_access.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class BEN_Options_Form : public QDialog {
  Q_OBJECT

 public:
  explicit BEN_Options_Form(QWidget* parent = nullptr);
  ~BEN_Options_Form() override;

  QtFormAccess& form() { return *form_; }
  BEN_Options_Dialog& logic() { return logic_; }

  // Takes the object OK stores into and fills the window from a copy of it.
  void SetBenClass(BEN_Class& target);
  void BType_Click();

  QComboBox* BType = nullptr;
  QComboBox* BenVariant = nullptr;
  QGroupBox* Areafördelning_Frame = nullptr;
  QGroupBox* AntalLägenheter_Frame = nullptr;
  std::array<QLineEdit*, 5> AreaAndel{};        // elements 1..4
  std::array<QLabel*, 5> Areaandel_Label{};     // elements 1..4
  std::array<QLineEdit*, 6> AntalLägenheter{};  // elements 1..5
  QPushButton* ShowBEN = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Build();
  void ShowNamesInLanguage();
  void ok_Click();
  void ShowBEN_Click();

  std::unique_ptr<QtFormAccess> form_;
  BEN_Options_Dialog logic_;
};

// Opens the standard-use window on `target` (the regulation settings dialog's "Egenskaper BEN"
// passes the BEN of its working copy), not modal; OK copies the entries into `target`. The window
// belongs to `owner` (default: the main window) and closes with it, so that it never outlives
// the object it writes to. An open window is reused and refilled.
BEN_Options_Form* ShowBenOptions(BEN_Class& target, QWidget* owner = nullptr);

}  // namespace qn7::gui
