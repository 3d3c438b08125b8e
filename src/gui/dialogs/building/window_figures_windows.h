#pragma once
// Two small windows of the window dialog: the key-figures window InfoWin ("Ledtal för fönster"),
// modal and read-only, and the window list WinList ("FÖNSTER - U-värde och solfaktor"), which
// writes a library window type's U-value and solar factor into the building's windows. The
// reading and storing is dialogs/building/window_figures.h.
#include <QPointer>

#include <array>
#include <string>

#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QCheckBox;
class QCloseEvent;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace qn7::gui {

inline constexpr char kInfoWinFormName[] = "InfoWin";
inline constexpr char kWinListFormName[] = "WinList";

class InfoWin : public QDialog {
  Q_OBJECT

 public:
  // windowAreaTexts: the typed window areas, 0 south, 1 east, 2 west, 3 north.
  InfoWin(QWidget* parent, const std::array<std::string, 4>& windowAreaTexts);

  QLineEdit* TotWinArea = nullptr;
  QLineEdit* TotWallArea = nullptr;
  QLineEdit* TotWinPart = nullptr;
  std::array<QLineEdit*, 5> Text1{};
  QPushButton* close_ = nullptr;  // the control "close"

 private:
  void Form_Load(const std::array<std::string, 4>& windowAreaTexts);
};

class WinList : public FormWindow<WinList> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit WinList(QWidget* parent = nullptr);
  ~WinList() override;

  // Loads the list when needed and shows it modeless; nullptr when the library is empty.
  static WinList* ShowModeless();
  // For the construction window `supervisor`: the chosen row's U-value and solar factor go into
  // its boxes "Uval" and "SolarFactor" 0..5, not into the building. Modal; returns once closed.
  static void ShowModal(QWidget* supervisor);

  // The window that opened the list for itself; null from the main window.
  QPointer<QWidget> Supervisor;

  static constexpr int kRowsShown = 8;

  QFrame* Picture1 = nullptr;
  std::array<QLabel*, 3> Tabellbesk{};
  std::array<QListWidget*, 3> List{};
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QScrollBar* Scroll = nullptr;
  QLabel* reftext = nullptr;
  QGroupBox* Chois_frame = nullptr;
  std::array<QCheckBox*, 5> Var{};  // 1 south, 2 east, 3 west, 4 north
  QPushButton* OK_knapp = nullptr;
  QPushButton* Chancel_knapp = nullptr;

  // The number of window types in the library.
  int TypeCount() const { return typeCount_; }

  void Scroll_Change();
  void List_Click(int index);
  void OK_knapp_Click();
  void Chancel_knapp_Click();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Fill(int first);

  int typeCount_ = 0;
};

void InstallWindowFiguresLinks();
void MNUEdit_wincalc_Click();

}  // namespace qn7::gui
