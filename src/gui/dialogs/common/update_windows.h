#pragma once
// The update window "Kontroll av uppdateringar" (this release, the latest one, the releases on
// offer and the update log). It is modeless, runs its whole check as it opens and, without a
// connection, closes itself.
#include <QDialog>

#include <array>

#include "app/update_check.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace qn7::gui {

class CheckUpdate : public QDialog {
  Q_OBJECT

 public:
  explicit CheckUpdate(QWidget* parent = nullptr);

  // The open window brought to the front, or a new one shown and checked.
  static CheckUpdate* ShowModeless();

  std::array<QLabel*, 14> Label{};
  QLabel* INfolab = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QPushButton*, kMaxOfferedReleases> Command1{};
  QLabel* Label2 = nullptr;
  QListWidget* ListOfUpdate = nullptr;
  QLabel* SelectedUnit = nullptr;
  QPushButton* Cancel = nullptr;
  QTimer* Timer1 = nullptr;

  const UpdateWindowData& Data() const { return data_; }

 private:
  void Form_Load();
  void Command1_Click(int index);
  void ListOfUpdate_Click();
  void Timer1_Timer();

  UpdateWindowData data_;
};

}  // namespace qn7::gui
