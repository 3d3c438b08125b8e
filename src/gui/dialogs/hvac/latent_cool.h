#pragma once
// The latent cooling factor dialog LatentCool ("Latent kylbehov"), modal from the main window's
// item of that name: the factor of the project climate as standard, humid or an own value. The
// load and OK are dialogs/hvac/latent_cool_dialog.h. Fixed Swedish texts.
#include <QDialog>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class QtFormAccess;

class LatentCool : public QDialog {
  Q_OBJECT

 public:
  explicit LatentCool(QWidget* parent = nullptr);
  ~LatentCool() override;

  // The dialog shown modal until it closes.
  static void ShowModal();

  std::array<QRadioButton*, 3> OptionD{};
  QLineEdit* OptionDvalue = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  // The explanation panel; nothing reads or writes it.
  QGroupBox* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QLabel*, 2> Label2{};
  std::array<QLineEdit*, 2> Text1{};

 private:
  void ok_Click();

  std::unique_ptr<QtFormAccess> form_;
};

// The main window's item "Latent kylbehov".
void RegisterLatentCoolMenuCommand();

}  // namespace qn7::gui
