#pragma once
// The special-character window Spcialesign of the main window, whose buttons put one character
// each on the clipboard.
#include <QWidget>

#include <array>

class QPushButton;

namespace qn7::gui {

class Spcialesign : public QWidget {
  Q_OBJECT

 public:
  explicit Spcialesign(QWidget* parent = nullptr);

  // The open window brought forward, or a new one shown modeless.
  static Spcialesign* ShowModeless();

  std::array<QPushButton*, 5> specsignz{};
  QPushButton* Cancel = nullptr;

 private:
  void specsignz_Click(int index);
};

}  // namespace qn7::gui
