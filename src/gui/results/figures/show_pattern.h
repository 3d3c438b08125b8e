#pragma once
// The window ShowPattern ("Dygnsförlopp vid ett visst utetemperaturtillstånd"), not modal, from
// the main window's item MNUVisaDag: the latest run's indoor-temperature course through the day
// of one outdoor-temperature class, as up to four steps over a day and a night band, with the
// set point, the allowed limits and the day and night means; a reference copy of the steps can
// be drawn beside it.
#include <QDialog>

#include <array>
#include <memory>

#include "runtime/types.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class ShowPattern : public QDialog {
  Q_OBJECT

 public:
  explicit ShowPattern(QWidget* parent = nullptr);
  ~ShowPattern() override;
  static ShowPattern* ShowModeless();

  CanvasWidget* Graf = nullptr;
  QWidget* Picture1 = nullptr;  // the outdoor-temperature scale
  QLabel* showit = nullptr;
  QLabel* Nattkyl1 = nullptr;
  QLabel* Nattkyl2 = nullptr;
  QLineEdit* Ftempiin = nullptr;
  QLineEdit* Qtemp = nullptr;
  QLineEdit* max = nullptr;
  QLineEdit* min = nullptr;
  QLineEdit* steg1 = nullptr;
  QLineEdit* steg2 = nullptr;
  std::array<QLineEdit*, 2> Medel{}, Sttemp{};
  std::array<QLineEdit*, 4> nrtex{}, Aver{}, st{}, Starttemp{}, Stopptemp{}, totemp{}, KURVF{};
  QCheckBox* DrawRef = nullptr;
  QCheckBox* nollställ = nullptr;
  QPushButton* minska = nullptr;
  QPushButton* öka = nullptr;
  QPushButton* stega = nullptr;
  QPushButton* Store1 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  // Draws class c (rounded; -100..100).
  void rita(double c);
  void DrawBackground();
  void Ftempiin_Change();
  void Qtemp_Change();
  void stega_Click();
  void Store1_Click();

 private:
  std::unique_ptr<QtFormAccess> form_;
};

void RegisterShowPatternMenuCommand();

}  // namespace qn7::gui
