#pragma once
// The window KlomatTemperaturer ("Temperaturer på inneklimat"): the lowest and highest allowed
// indoor temperatures and the cooling set points of both user days and day parts in one grid
// (dialogs/hvac/indoor_temp_limits.h). The building menu's item MNU_INdoortemp_2 shows it
// modeless. Its texts are fixed Swedish texts: the window is not translated.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class KlomatTemperaturer : public QDialog {
  Q_OBJECT

 public:
  explicit KlomatTemperaturer(QWidget* parent = nullptr);
  ~KlomatTemperaturer() override;

  // The loaded window brought to the front, or a new one.
  static KlomatTemperaturer* ShowModeless();
  static KlomatTemperaturer* Loaded();

  QLineEdit* Value[12] = {};
  QLabel* Label1[3] = {};
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();
  void ok_Click();
};

// The main window's item MNU_INdoortemp_2.
void RegisterKlomatTemperaturerMenuCommand();

}  // namespace qn7::gui
