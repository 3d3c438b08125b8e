#pragma once
// The window-airing and switch-off limits dialog extrem ("Fönstervädring"): the day and night
// values of the current user day's airing at three outdoor-temperature ranges and switch-off
// above 25 degC indoors, in the climate-control working set. Modeless; the developer test
// window's entry "Fönstervädring" opens it. The load and OK are dialogs/hvac/window_airing_limits.h.
#include <array>

#include "dialogs/hvac/window_airing_limits.h"
#include "gui/platform/form_window.h"

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class extrem : public FormWindow<extrem> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit extrem(QWidget* parent = nullptr);
  ~extrem() override;

  std::array<QGroupBox*, 2> winframe{};
  std::array<QLabel*, kExtremItems> bt{};
  std::array<QLineEdit*, kExtremItems> vard{}, varn{};
  QLabel* Dag = nullptr;
  QLabel* Natt = nullptr;
  std::array<QPushButton*, 1> ask{};
  QPushButton* OK_knapp = nullptr;
  QPushButton* cancel_knapp = nullptr;

 protected:
  bool event(QEvent* event) override;

 private:
  void Build();
  void Form_Load();
  void Form_Activate();
  void OK_knapp_Click();
};

}  // namespace qn7::gui
