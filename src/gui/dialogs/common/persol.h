#pragma once
// The last run's solar gains and persons' heat for the current user day, day-time, night-time and
// their total in kWh/m². Read-only and modeless; its texts are made once when it opens.
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace qn7::gui {

class Persol : public QDialog {
  Q_OBJECT

 public:
  explicit Persol(QWidget* parent = nullptr);

  static Persol* ShowModeless();
  static Persol* Loaded();

  // 0..2 solar, 3..5 persons' heat (day-time, night-time, total); 6 and 7 the two headings.
  std::array<QLabel*, 8> Tr{};
  QPushButton* Command1 = nullptr;

 private:
  void Form_Load();
};

}  // namespace qn7::gui
