#pragma once
// The doors dialog Kon_Port ("Portar"): door area and U-value per facade, or one of each for all
// facades, a sub-dialog of the construction summary that edits its pending set; the summary's OK
// takes the edits into the project. Modeless; the summary is disabled while it is open. The
// store is dialogs/building/roof_door_store.h.
#include <array>

#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

inline constexpr char kKonPortFormName[] = "Kon_Port";

class Kon_Port : public FormWindow<Kon_Port> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Kon_Port(QWidget* parent = nullptr);
  ~Kon_Port() override;

  // Rows 0 south, 1 east, 2 west, 3 north.
  std::array<QLabel*, 4> rowLabels{};
  std::array<QLineEdit*, 4> Area{};
  std::array<QLineEdit*, 4> Uval{};
  QLabel* Ytlab = nullptr;
  QLabel* Uvlab = nullptr;
  QPushButton* EqYta = nullptr;
  QPushButton* EqUval = nullptr;
  QFrame* ValRuta = nullptr;
  QLabel* Valtext = nullptr;
  QPushButton* Ja = nullptr;
  QPushButton* Nej = nullptr;
  QFrame* Helpruta = nullptr;
  QLabel* Helptext = nullptr;
  std::array<QPushButton*, 3> Help{};
  QPushButton* Calc = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;

  std::array<Integer, 2> EqualFlag{};  // 0 areas, 1 U-values
  Integer QuestionKind = 0;            // 1 areas, 2 U-values

  void Form_Load();
  void EqYta_Click();
  void EqUval_Click();
  void Ja_Click();
  void Nej_Click();
  void Help_Click(int index);
  void Calc_Click();
  void ok_Click();
  void cancel_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Connect();
  void Form_Unload();
  // Boxes 1..3 of a column take box 0's text and hide, or show again.
  static void Join(std::array<QLineEdit*, 4>& boxes, bool joined);
  void SetCaption(QWidget* control, Integer text);
};

}  // namespace qn7::gui
