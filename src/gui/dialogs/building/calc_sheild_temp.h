#pragma once
// The facade surface temperature calculator CalcSheildTemp: for a typed outdoor and indoor
// temperature, U-value, wind and sun it shows the surface temperature of a windward, a side and
// a leeward face, sunlit and shaded, and the heat flow the sun's warming amounts to; or that
// difference summed over the project's climate year. It changes nothing in the project. Its
// texts are fixed Swedish texts. The developer test window's entry "Ytvärme på fasad" opens it.
#include <array>
#include <memory>

#include "gui/platform/form_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace qn7 {
class CalcSheildTemp_Class;
}

namespace qn7::gui {

inline constexpr char kCalcSheildTempName[] = "CalcSheildTemp";

class CalcSheildTemp : public FormWindow<CalcSheildTemp> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit CalcSheildTemp(QWidget* parent = nullptr);
  ~CalcSheildTemp() override;

  QWidget* Picture1 = nullptr;
  std::array<QRadioButton*, 3> Basmaterial{};  // base materials, surface materials, moisture series
  std::array<QRadioButton*, 2> Option1{};      // power, one year's energy
  std::array<QLineEdit*, 5> OutDoorTemp{};     // outdoor, indoor, U, wind, sun
  std::array<QLabel*, 5> OutDoorTempL{};
  QListWidget* List1 = nullptr;
  // 0..2 sunlit, 3..5 shaded (windward, side, leeward); 6..8 the result of each face.
  std::array<QLineEdit*, 9> ResText{};
  std::array<QLabel*, 6> ResLabel{};
  std::array<QLabel*, 3> Label1{};
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;

  void Form_Load();
  void List1_Click();
  void Basmaterial_Click(int Index);
  void Option1_Click(int Index);
  void OutDoorTemp_Change(int Index);

 private:
  void Build();
  // The catalogue and calculation, made on first use.
  CalcSheildTemp_Class& Physic();

  std::unique_ptr<CalcSheildTemp_Class> physic_;
};

}  // namespace qn7::gui
