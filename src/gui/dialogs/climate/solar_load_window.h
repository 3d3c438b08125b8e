#pragma once
// The solar-load distribution dialog "Sollastfördelning": the daytime shares of one facade
// direction and storage class over the latitude bands, the storage factor between days, and the
// figures that help to judge them. Modeless, one instance; it edits a working copy that only its
// Ok stores (then the project is recalculated).
#include <QDialog>

#include <array>

#include "dialogs/climate/solar_load_dialog.h"
#include "gui/common/ranged_boxes.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

inline constexpr char kSollastfordelningName[] = "Sollastfordelning";

class Sollastfordelning : public QDialog {
  Q_OBJECT

 public:
  explicit Sollastfordelning(QWidget* parent = nullptr);
  ~Sollastfordelning() override;

  static Sollastfordelning* ShowModeless();
  static Sollastfordelning* Loaded();

  QLabel* Head = nullptr;
  QLabel* SummerLab = nullptr;
  QLabel* WinterLab = nullptr;
  std::array<QLabel*, 7> Label3{};  // 2..6
  std::array<QLabel*, 10> LatLabel{};
  std::array<std::array<QLineEdit*, 10>, 4> Data{};  // DataSX1, DataSX2, DataVX1, DataVX2
  std::array<QLabel*, 10> MyLatRow{};  // "MyLat" (0..9): the one in the row of the site latitude shows
  QLabel* MyLat = nullptr;             // the shown one
  std::array<QLabel*, 6> InSol{};
  QLabel* Infotext = nullptr;
  QGroupBox* DirFrame = nullptr;
  std::array<QRadioButton*, 6> DirCho{};  // 1..5
  std::array<QLabel*, 6> DirInfo{};       // 1..5
  QGroupBox* BuildigTypeFrame = nullptr;
  std::array<QRadioButton*, 4> StorageCho{};
  QLabel* SolarStorageLab = nullptr;
  QLineEdit* SolarStorage = nullptr;
  QPushButton* alldirsame = nullptr;
  QPushButton* LoadOld = nullptr;
  QPushButton* Reset = nullptr;
  QPushButton* Ok_1 = nullptr;
  QPushButton* Cancel_1 = nullptr;

  SolarLoadDistributionWork work;

 private:
  void Refresh();
  void Ok_Click();
  // The box with its range and the name the window shows for it.
  RangedBox TypedBox(QLineEdit* box) const;
  bool filling_ = false;
};

// The main window's items MNUSolFlyttning, MNUData_sun and MNU_FlowSun.
void RegisterSolarMenuCommands();
// The solar-protection and orientation dialogs into the building windows' links.
void InstallSolarWindowLinks();

}  // namespace qn7::gui
