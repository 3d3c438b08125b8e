#pragma once
// The variable list window "Export fil": six quantities of the last run by four outdoor-
// temperature classes, moved by two scroll bars, and the whole list written to QN7_VAR.TXT.
// Modeless; it only reads the run's tables.
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

namespace qn7::gui {

class Export : public QDialog {
  Q_OBJECT

 public:
  explicit Export(QWidget* parent = nullptr);

  // The open window brought to the front, or a new one.
  static Export* ShowModeless();

  QPushButton* File = nullptr;
  QPushButton* COPY = nullptr;
  QPushButton* ok = nullptr;
  QScrollBar* VS = nullptr;
  QScrollBar* HS = nullptr;
  // l1 heads the rows (the corner and the class temperatures); l2, L3..L7 the six columns.
  std::array<QLabel*, 5> l1{};
  std::array<QLabel*, 5> l2{};
  std::array<QLabel*, 5> L3{};
  std::array<QLabel*, 5> L4{};
  std::array<QLabel*, 5> L5{};
  std::array<QLabel*, 5> L6{};
  std::array<QLabel*, 5> L7{};

 private:
  void Form_Load();
  void Grid();
};

// The Building menu's entry that opens the window.
void RegisterVariableListMenuCommand();

}  // namespace qn7::gui
