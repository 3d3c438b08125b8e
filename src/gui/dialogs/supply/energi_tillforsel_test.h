#pragma once
// EnergiTillforsel_Test: the test copy of the older heat supply window's heat-pump pages, the
// system-temperature page SysTempPic and the heating-factor page VPPic, with their data boxes
// HPtext, the live-test boxes Res(0..18), their frames and captions and the buttons VPTest(0)
// and (1). It switches the test's buttons and keeps the two outdoor-temperature boxes equal; it
// computes nothing (dialogs/supply/heat_supply_heat_pump_outdoor.h with computing off).
#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace qn7 {
class HeatPumpOutdoorTest;
}

namespace qn7::gui {

class QtFormAccess;

class EnergiTillforselTest : public QWidget {
  Q_OBJECT

 public:
  explicit EnergiTillforselTest(QWidget* parent = nullptr);
  ~EnergiTillforselTest() override;

  // The one test copy, made on first use and shown in front.
  static EnergiTillforselTest* Show(QWidget* parent);

  // Boxes of the data fields that the pages hold (the others stay empty).
  std::array<QLineEdit*, 51> HPtext{};
  std::array<QLineEdit*, 19> Res{};
  std::array<QPushButton*, 2> VPTest{};
  std::array<QPushButton*, 2> StopTestX{};

 private:
  // The frame Res_S(frame) with its outdoor-temperature box Res(box) and its "Avbryt".
  QWidget* OutdoorFrame(QWidget* page, int frame, int box);

  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<HeatPumpOutdoorTest> test_;
};

}  // namespace qn7::gui
