#pragma once
// The window "PE faktorer" (PE_Faktor_Form): the standard factors of a regulation version beside
// the project's own primary-energy and weighting factors per energy carrier. Not modal; its
// logic is Qt-free (dialogs/regulation/pe_faktor_dialog.h). Opened with the version whose
// standard values it shows.
#include <QDialog>

#include <array>
#include <memory>

#include "runtime/types.h"
#include "dialogs/regulation/pe_faktor_dialog.h"
#include "gui/platform/qt_form_access.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class PE_Faktor_Form : public QDialog {
  Q_OBJECT

 public:
  // Loads the window for regulation version `bbrVersion` (BBRVERSION).
  explicit PE_Faktor_Form(Integer bbrVersion, QWidget* parent = nullptr);
  ~PE_Faktor_Form() override;

  // A new window for the version, shown without making it modal: the regulation options
  // dialog's "PE tal". nullptr when it could not load (the error has been shown).
  static PE_Faktor_Form* ShowModeless(Integer bbrVersion);

  QtFormAccess& form() { return *form_; }
  PE_Faktor_Dialog& logic() { return logic_; }
  bool Loaded() const { return loaded_; }

  QCheckBox* STD_Check = nullptr;
  std::array<QLabel*, kPeCarrierRows + 1> Name_Label{};
  std::array<QLabel*, 2> Head{};
  std::array<QLineEdit*, kPeCarrierRows + 1> PE_Vikt_TB{};  // elements 1..22
  std::array<QLineEdit*, kPeCarrierRows + 1> PE_Tal_TB{};   // elements 1..22
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void ok_Click();

  std::unique_ptr<QtFormAccess> form_;
  PE_Faktor_Dialog logic_;
  bool loaded_ = false;
};

}  // namespace qn7::gui
