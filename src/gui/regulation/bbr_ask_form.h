#pragma once
// The window "Välj tillhörande zon för BBR beräkning" (BBRASK): the regulation climate zone of a
// loaded climate in the 2008 and the 2006 zoning, and whether to ask at all. Modal; its logic is
// Qt-free (dialogs/regulation/bbr_ask_dialog.h).
#include <QDialog>

#include <array>
#include <memory>

#include "dialogs/regulation/bbr_ask_dialog.h"
#include "gui/platform/qt_form_access.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class BBRASK_Form : public QDialog {
  Q_OBJECT

 public:
  // The window writes the zones it is given.
  BBRASK_Form(Integer& zone2006, Integer& zone2008, QWidget* parent = nullptr);
  ~BBRASK_Form() override;

  QtFormAccess& form() { return *form_; }

  QGroupBox* BBR2008 = nullptr;
  std::array<QRadioButton*, 3> BBR2008_Option{};
  QGroupBox* BBR2006 = nullptr;
  std::array<QRadioButton*, 2> BBR2006_Option{};
  QPushButton* Command1 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command2 = nullptr;
  QCheckBox* BBRZon = nullptr;

 private:
  void Build();

  std::unique_ptr<QtFormAccess> form_;
  BBRASK_Dialog logic_;
};

// Makes the climate loader ask with this window when a loaded climate file gives no zone and
// the settings ask for it.
void InstallClimateZoneQuestion();

}  // namespace qn7::gui
