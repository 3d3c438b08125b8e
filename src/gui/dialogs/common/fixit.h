#pragma once
// The chooser of the climate-control dialogs: a question and up to five answer buttons; the
// pressed button's index is the answer, whichever buttons the caller left out. It has no close
// button; Escape closes it without an answer.
#include <QDialog>

#include <array>
#include <string>

#include "dialogs/common/chooser_windows.h"

class QLabel;
class QPushButton;

namespace qn7::gui {

class Fixit : public QDialog {
  Q_OBJECT

 public:
  explicit Fixit(QWidget* parent = nullptr);

  // Asks modally; an empty answer hides its button. The index 0..4 of the pressed button, -1
  // when the box was closed without one.
  static int Ask(const std::string& question, const std::array<std::string, kFixitAnswers>& answers);

  QLabel* Texts = nullptr;
  std::array<QPushButton*, kFixitAnswers> Select{};

  int Answer() const { return answer_; }

 private:
  void Select_Click(int index);

  int answer_ = -1;
};

// The chooser the ventilation dialogs reach.
void InstallFixitWindow();

}  // namespace qn7::gui
