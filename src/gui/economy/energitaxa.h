#pragma once
// The electricity tariff window energitaxa ("Priser på EL & VÄRME"): the energy price of
// electricity by day and by night in summer, spring and autumn, and winter, shown and typed per
// kWh, kept per Wh in the program-wide table Pv_ElTaxa that the balance prices the cooling
// machines' electricity with. Modal. OK checks the six boxes, stores them and asks the result
// window to refresh; Cancel stores nothing. The table is in no file, so OK does not mark the
// project changed.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

inline constexpr char kEnergitaxaName[] = "energitaxa";

class Energitaxa : public QDialog {
  Q_OBJECT

 public:
  explicit Energitaxa(QWidget* parent = nullptr);

  static Energitaxa* Loaded();
  static Energitaxa* ShowModal();

  QGroupBox* Frame = nullptr;  // "EL Taxa"
  QLabel* Season[3] = {};      // summer, spring and autumn, winter
  QLabel* Dag = nullptr;
  QLabel* Natt = nullptr;
  QLabel* Unit = nullptr;
  QLineEdit* dvalue[3] = {};
  QLineEdit* nvalue[3] = {};
  QPushButton* ok = nullptr;
  QPushButton* Command3D1 = nullptr;

  void ok_Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace qn7::gui
