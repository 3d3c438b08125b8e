#pragma once
// The window-opening dialog FönsteröppningarForm ("Öppningsgrad vid olika utomhustemperaturer"):
// how far the windows open by day and by night at a low and a high indoor temperature, the two
// temperatures and the airing mode. Modeless from the climate-control dialogs' airing buttons;
// the older climate-control window stays disabled while it is open. The load, checks and store
// are dialogs/hvac/window_opening_dialog.h.
#include <array>

#include "gui/platform/form_window.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

// No meta-object: the meta-object compiler cannot read the class's name.
class FönsteröppningarForm : public FormWindow<FönsteröppningarForm> {
  friend FormWindow;

 public:
  explicit FönsteröppningarForm(QWidget* parent = nullptr);
  ~FönsteröppningarForm() override;

  QLabel* Label1 = nullptr;
  // 0 and 1 the day part (high, low temperature), 2 and 3 the night part.
  std::array<QLineEdit*, 4> föd{};
  QLineEdit* TempLow = nullptr;
  QLineEdit* TempHigh = nullptr;
  QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
  QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
  std::array<QRadioButton*, 2> tmode{};
  std::array<QPushButton*, 2> ask{};
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QFrame* Shape1 = nullptr;

 private:
  void Build();
  void Form_Load();
  void TempLow_Change();
  void ok_Click();
};

}  // namespace qn7::gui
