#pragma once
// The window Indoortempcalc ("inomhustemperaturer"): the highest indoor temperature that a
// limited cooling power gives, found by repeated runs (dialogs/hvac/indoor_temp_search.h). The
// main window's item MNU_INdoortemp opens it modally. While a search runs the window's events go
// on between the runs; Cancel then stops the search after the run in progress and closes.
#include <QDialog>

#include "dialogs/hvac/indoor_temp_search.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class Indoortempcalc : public QDialog {
  Q_OBJECT

 public:
  explicit Indoortempcalc(QWidget* parent = nullptr);
  ~Indoortempcalc() override;

  // A fresh window, shown modally.
  static void ShowModal();
  static Indoortempcalc* Loaded();

  QLabel* Beskr = nullptr;
  QLabel* Label7[2] = {nullptr, nullptr};
  QLabel* Label3 = nullptr;
  QLineEdit* kylmask = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* opt1 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* indoortemp = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* aktuell_coolm = nullptr;
  QLabel* Label2 = nullptr;
  QFrame* StepG = nullptr;
  QFrame* Step = nullptr;
  QPushButton* help = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;

 signals:
  // A search begun by Bestäm has ended, however it ended.
  void searchEnded();

 public slots:
  // Cancel, the window's close and Escape: put back and close, or stop a running search.
  void reject() override;

 private:
  void opt1_Click();
  void ok_Click();
  void ShowView();

  Indoortempcalc_Dialog dialog_;
};

// The main window's item MNU_INdoortemp.
void RegisterIndoortempcalcMenuCommand();

}  // namespace qn7::gui
