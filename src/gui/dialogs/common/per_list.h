#pragma once
// The activity table of the people library: a row's heat emission inserted as the project's heat
// per person, after which the calculation runs again. Modeless, but the main window stays locked
// while it is open; both buttons and the close box unlock it.
#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace qn7::gui {

class PerList : public QDialog {
  Q_OBJECT

 public:
  explicit PerList(QWidget* parent = nullptr);
  ~PerList() override;

  // The open table brought to the front, or a new one; nullptr when the library has no rows.
  static PerList* ShowModeless();
  static PerList* Loaded();

  QFrame* Picture1 = nullptr;
  QLabel* reftext = nullptr;
  std::array<QLabel*, 2> Tabellbesk{};
  QLabel* Label1 = nullptr;
  std::array<QListWidget*, 2> List{};
  QScrollBar* Scroll = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QPushButton*, 1> OK_knapp{};
  QLabel* Label3 = nullptr;
  QPushButton* Chancel_knapp = nullptr;
  QFrame* Shema = nullptr;
  QLabel* ShemaText = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void FillRows(int first);
  void List_Click(int index);
  void OK_knapp_Click();

  bool locked_ = false;
};

// The main window's item that opens the table.
void InstallPerListOpener();

}  // namespace qn7::gui
