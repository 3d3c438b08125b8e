#pragma once
// The building-type dialog Byggnad: the kind of building, the number of flats of a residential
// building and the regulation climate zone, opened modeless from the main window's item
// "Byggnad". Its texts are fixed Swedish texts: the window is not translated. The load and OK are
// dialogs/building/building_type_store.h.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class Byggnad : public QDialog {
  Q_OBJECT

 public:
  explicit Byggnad(QWidget* parent = nullptr);

  // The open dialog brought to the front, else a new one.
  static Byggnad* ShowModeless();
  static Byggnad* Loaded();

  QLabel* Label1 = nullptr;
  QComboBox* TypAvByggnad = nullptr;
  QLabel* AntLgt_Label = nullptr;
  QLineEdit* AntLgt = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* BBRKlimatZon = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;

 private:
  void Form_Load();
  void TypAvByggnad_Click();
  void ok_Click();
};

// The main window's item "Byggnad".
void RegisterByggnadMenuCommand();

}  // namespace qn7::gui
