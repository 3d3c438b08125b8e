#pragma once
// The user climate window UserClimate ("Användarbaserat klimat"): a fixed level or a lower limit
// applied to the last run's outdoor and fictive temperature distributions of the day and the
// night, and the diagram of those curves. It writes the run's climate tables at once; the next
// run builds them again, all but the fictive level rows. Not modal; the main window's menu
// item MNUKlimatOwn opens it.
#include <QDialog>

#include "calc/user_climate_curves.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class CanvasWidget;

class UserClimate : public QDialog {
  Q_OBJECT

 public:
  explicit UserClimate(QWidget* parent = nullptr);
  ~UserClimate() override;

  static UserClimate* ShowModeless();
  static UserClimate* Loaded();

  QGroupBox* PeriodF = nullptr;
  QRadioButton* Period[3] = {};
  QGroupBox* seldiagram = nullptr;
  QRadioButton* Diagram[3] = {};
  QGroupBox* LockTemp = nullptr;
  QRadioButton* Mode[4] = {};
  QFrame* Modescreen[4] = {};
  QLineEdit* OneLevelTemp = nullptr;
  QPushButton* DoOneLevel = nullptr;
  QLineEdit* OneLevelColdTemp = nullptr;
  QPushButton* DoOneLevelCold = nullptr;
  QLineEdit* Text3 = nullptr;
  QComboBox* nivanr = nullptr;
  QLineEdit* Text2 = nullptr;
  QLineEdit* Text4 = nullptr;
  QFrame* DontshowSelect2 = nullptr;
  QLineEdit* Text6 = nullptr;
  CanvasWidget* Kurva = nullptr;
  QRadioButton* Autoscale[2] = {};
  QLineEdit* maxv = nullptr;
  QLineEdit* minv = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* tips = nullptr;
  QPushButton* Aktivate = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* ImpK = nullptr;
  QPushButton* ExpK = nullptr;
  QPushButton* load = nullptr;
  QPushButton* store = nullptr;
  QFrame* ImpExpPic = nullptr;
  QRadioButton* ImpExportChois[4] = {};
  QPushButton* ImpExportOk = nullptr;
  QPushButton* ImpExportCancel = nullptr;

  UserClimateSelection Selection() const;
  void Rita_kurva();
  void DoOneLevel_Click();
  void DoOneLevelCold_Click();
  void Mode_Click(int index);
  void Text3_Change();
  void ImpExp_Click();
  void ImpExpClose_Click();

 private:
  void Build();
  void Connect();
  // The typed level, or none (with a message) beyond the class tables.
  bool ReadLevel(const QLineEdit* box, Single& level) const;
};

void RegisterUserClimateMenuCommand();

}  // namespace qn7::gui
