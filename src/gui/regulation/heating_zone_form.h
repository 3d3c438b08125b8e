#pragma once
// The heating-zone window HeatingZone_Form, "Fördelning av värme från uppvärmningsenheter": every
// control at its design place (twips), shown modally from the main window's "Fördelning av värme".
// Its logic is Qt-free (dialogs/regulation/heating_zone_dialog.h). Its texts are fixed Swedish
// texts: the window is not translated.
#include <QDialog>

#include <array>
#include <memory>

#include "dialogs/regulation/heating_zone_dialog.h"
#include "gui/platform/qt_form_access.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace qn7::gui {

class PictureBox;

class HeatingZone_Form : public QDialog {
  Q_OBJECT

 public:
  explicit HeatingZone_Form(QWidget* parent = nullptr);
  ~HeatingZone_Form() override;

  // Grunden.ShowHeatingZoneForm: a fresh window, shown modally; after an Ok that stored the
  // zones, the two runs. Returns when the window has closed.
  static void ShowHeatingZoneForm();

  QtFormAccess& form() { return *form_; }
  // True once Ok has stored the zones.
  bool Stored() const { return stored_; }

  QCheckBox* UseZone_Check = nullptr;
  std::array<QRadioButton*, 4> ZoneNr_Option{};  // elements 1..3
  QPushButton* Command3 = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  PictureBox* Hide_PB = nullptr;
  PictureBox* NotOne = nullptr;
  PictureBox* Help_PB = nullptr;
  QTextEdit* Help_RichTextBox = nullptr;
  std::array<QPushButton*, 6> Command1{};
  std::array<QPushButton*, 3> Command2{};

 private:
  void Build();
  void FitHelpToTheWindow();
  void Ok_Click();
  void Cancel_Click();

  std::unique_ptr<QtFormAccess> form_;
  HeatingZone_Dialog logic_;
  bool stored_ = false;
};

// Registers the command of the main window's item "Fördelning av värme".
void RegisterHeatingZoneMenuCommand();

}  // namespace qn7::gui
