#pragma once
// The advanced heat-recovery dialog "Advanced Heat exchanger": variable efficiency, reduction at
// cold exhaust air, the lowest exhaust-air temperature, and the duct-wall transmission rows with
// a live test of their temperature drops. Modeless; its OK writes the constant-air-volume
// dialog's working copies of one user day and the shared test values, nothing more.
#include <QDialog>
#include <array>

#include "runtime/types.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qn7 {
struct HeatExchangerAdvancedEntries;
}

namespace qn7::gui {

class HeatExchangerAdvanced : public QDialog {
  Q_OBJECT

 public:
  explicit HeatExchangerAdvanced(QWidget* parent = nullptr);
  ~HeatExchangerAdvanced() override;
  // The window for user day ud, loaded afresh from the working copies.
  static HeatExchangerAdvanced* ShowFor(Integer ud);
  static HeatExchangerAdvanced* Loaded();

  QCheckBox* VariVerk = nullptr;
  QCheckBox* Desi = nullptr;
  QCheckBox* FiLimit = nullptr;
  QCheckBox* FiVari = nullptr;
  QCheckBox* FullUse = nullptr;
  QCheckBox* NoHeat = nullptr;
  QCheckBox* HeatLossings = nullptr;
  QWidget* VariVerkFr = nullptr;
  QWidget* DesiFr = nullptr;
  QWidget* HeatLoss = nullptr;
  std::array<QLineEdit*, 8> VGRAD{};
  std::array<QCheckBox*, 6> Trans_If{};
  std::array<QLineEdit*, 6> Trans_Val{};
  std::array<QLineEdit*, 6> Trans_Temp{};  // 2 and 5 exist
  std::array<QLabel*, 6> V1{};
  QLineEdit* V2u = nullptr;
  std::array<QLineEdit*, 4> V1u{};
  std::array<QLabel*, 2> V2{};
  QPushButton* OK = nullptr;
  QPushButton* CANCEL = nullptr;

 private:
  void Form_Load();
  void VariVerk_Click();
  void Desi_Click();
  void HeatLossings_MouseUp();
  void Recompute();
  HeatExchangerAdvancedEntries Entries() const;
  void ok_Click();

  Integer userDay_ = 1;
  bool loading_ = false;
};

// Installs hvacWindowLinks().ShowHeatExchangerAdvanced.
void InstallHeatExchangerAdvancedLinks();

}  // namespace qn7::gui
