#pragma once
// The extra energy losses dialog LossisForm ("Extra energiåtgång"), opened modeless from the
// main window's item "Energiförluster". With weekday and holiday apart the day buttons choose
// which user day's losses the boxes show. Its texts are fixed Swedish texts. The load and the
// store are model/hvac/extra_losses.h and dialogs/hvac/extra_losses_store.h.
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace qn7::gui {

class ExtraLossesPanel;

class LossisForm : public QDialog {
  Q_OBJECT

 public:
  explicit LossisForm(QWidget* parent = nullptr);

  // The open dialog brought to the front, else a new one.
  static LossisForm* ShowModeless();
  static LossisForm* Loaded();

  ExtraLossesPanel* ExtraEnergy_Picture = nullptr;
  QLabel* HelgVarL = nullptr;
  std::array<QPushButton*, 2> Week{};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();
  void Lossis_WeekSet_Click();
  void Week_Click(int index);
  void ShowDay(int day);
  void ok_Click();
};

// The main window's item "Energiförluster".
void RegisterLossisFormMenuCommand();

}  // namespace qn7::gui
