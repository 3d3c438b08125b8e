#pragma once
// The frame of the extra energy losses that the losses dialog (LossisForm) and the
// climate-control system dialog (KlimateControl) both show: the switches and the grid of the
// sixteen boxes of one user day. The panel keeps the values of both user days, so that with
// weekday and holiday apart the boxes can show either day and nothing typed is lost.
#include <QFrame>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/common/ranged_boxes.h"
#include "model/hvac/extra_losses.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qn7::gui {

// Back colours (&H00BBGGRR) of the weekday (red 240, green 240, blue 255) and of the holiday
// (red 255, green 255, blue 240), and the system's face colour that the dialogs return to.
inline constexpr std::int32_t kWeekdayColour = 0xFFF0F0;
inline constexpr std::int32_t kHolidayColour = 0xF0FFFF;
std::int32_t UserDayColour(int day);
std::int32_t NeutralColour();

class ExtraLossesPanel : public QFrame {
  Q_OBJECT

 public:
  // `daySetHidesNight`: the day/night box hides the night column and the column headings while
  // unchecked (the losses dialog); without it they stay as laid out (the frame of
  // KlimateControl).
  ExtraLossesPanel(QWidget* parent, bool daySetHidesNight);

  // Design size of the panel in twips.
  static constexpr double kWidth = 9945;
  static constexpr double kHeight = 4740;

  // Fills the switches and the boxes of user day `day` from the losses.
  void Load(const ExtraLosses& losses, int day);
  // The boxes of the day shown are read back first, then those of `day` are shown.
  void ShowDay(int day);
  int ShownDay() const { return day_; }
  // The boxes of the day shown, each with its range and named by its row and part of the day.
  std::vector<RangedBox> RangedBoxes() const;
  // Everything the panel holds: the boxes of the day shown read back, the switches.
  ExtraLosses Fetch();

  void Lossis_Aktivated_Click();
  void Lossis_DaySet_Click();
  // Run after Lossis_WeekSet changed (by the user or by Load).
  std::function<void()> WeekSetChanged;

  QCheckBox* Lossis_Aktivated = nullptr;
  QCheckBox* Lossis_DaySet = nullptr;
  QCheckBox* Lossis_WeekSet = nullptr;
  std::array<QRadioButton*, 2> Distrub{};
  QFrame* Picture1 = nullptr;
  QFrame* ActivationPB = nullptr;
  QLabel* Actvating_Label = nullptr;
  std::array<QLabel*, 2> Head_1{};
  std::array<QLabel*, 3> HLab{};
  // Forlost[r - 1][j] is box j of row r (control array Forlost_r); Label_F / Label_FS likewise
  // with index 0 for the upper and 1 for the lower block.
  std::array<std::array<QLineEdit*, 4>, 4> Forlost{};
  std::array<std::array<QLabel*, 2>, 4> Label_F{};
  std::array<std::array<QLabel*, 2>, 4> Label_FS{};

 private:
  void ReadBoxes();
  void WriteBoxes();

  ExtraLosses losses_;
  int day_ = 1;
  bool daySetHidesNight_;
};

}  // namespace qn7::gui
