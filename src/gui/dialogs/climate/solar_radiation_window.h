#pragma once
// The view "show_sun" of the solar radiation on the facades at a typed outdoor temperature, with
// the building's angle and the ground reflection editable in place. Modal, opened from the main
// window's menu; loaded anew from the model at each opening.
#include <QDialog>

#include <array>

#include "dialogs/climate/solar_radiation_view.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

inline constexpr char kShowSunName[] = "show_sun";

class show_sun : public QDialog {
  Q_OBJECT

 public:
  explicit show_sun(QWidget* parent = nullptr);
  ~show_sun() override;
  static void ShowModal();

  QLineEdit* Inp = nullptr;   // Inp(0)
  QLineEdit* Inpa = nullptr;  // angle
  QLineEdit* Inpb = nullptr;  // ground reflection
  QLabel* TempLabel = nullptr;  // text(29)
  std::array<QLineEdit*, 72> Sol{};
  QPushButton* Command1 = nullptr;

 private:
  void Recalculate();
  void ShowView();
  SolarRadiationView view_;
};

}  // namespace qn7::gui
