#pragma once
// The editor of the architecture document's air-leakage references: rename, change the two air
// change rates, add and delete references, and see the leakage curve over the outdoor
// temperature. Modal, from the construction window's "Ändra i lista"; only Spara and ok write.
#include <QDialog>

#include "dialogs/common/set_leakage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;

class SetLeakage : public QDialog {
  Q_OBJECT

 public:
  explicit SetLeakage(QWidget* parent = nullptr);

  // Shown modally on reference actLeakage (1-based).
  static void ShowModal(Integer actLeakage);

  QLabel* Label1 = nullptr;
  QComboBox* DataLista = nullptr;
  QLineEdit* Namn = nullptr;
  QPushButton* AddFasade = nullptr;
  QPushButton* DelFasade = nullptr;
  QLabel* leakingtext = nullptr;
  QLineEdit* leaking = nullptr;
  QLabel* leakfakttext = nullptr;
  QLineEdit* leakfakt = nullptr;
  CanvasWidget* leakv = nullptr;
  QLabel* Errortext = nullptr;
  QPushButton* StorIt = nullptr;
  QPushButton* Store = nullptr;
  QPushButton* Cancel = nullptr;

  const SetLeakageWork& Work() const { return work_; }

 private:
  void Form_Load(Integer actLeakage);
  void FillList();
  void DataLista_Click(int position);
  void Namn_Change();
  void Values_Change();
  void DrawCurve();
  bool StorIt_Click();
  void Store_Click();
  void AddFasade_Click();
  void DelFasade_Click();
  double Typed(const QLineEdit* box) const;

  SetLeakageWork work_;
  bool filling_ = false;
};

void InstallSetLeakageOpener();

}  // namespace qn7::gui
