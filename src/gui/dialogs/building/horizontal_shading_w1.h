#pragma once
// The simple horizon dialog HorizontalShadingW1 ("Horisontavskuggning"): one elevation angle all
// around the site for the building's horizon (Mode 1) or the solar collectors' (Mode 2), edited
// in the horizon working copy; OK calculates it on this window, which shows the progress, and
// stores it. "Använd en detaljerad horisont" hands it to the detailed dialog. The stores are
// dialogs/building/horizon_w1_store.h. Also the run driver's horizon progress window
// ShowShadinCalculation, and the main window's horizon command MNUEdit_sun.
#include <string>

#include "gui/dialogs/building/horizon_progress_panel.h"
#include "gui/platform/qt_form_access.h"
#include "model/shading/horizon_window.h"
#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;

// What a horizon window holds before its HorizonWindow part is made.
struct HorizonWindowParts {
  explicit HorizonWindowParts(QWidget* window) : access(window) {}
  QtFormAccess access;
  HorizonProgressPanel panel;
};

class HorizontalShadingW1 : public FormWindow<HorizontalShadingW1>, private HorizonWindowParts, public HorizonWindow {
  Q_OBJECT
  friend FormWindow;

 public:
  HorizontalShadingW1(Integer mode, QWidget* parent = nullptr);
  ~HorizontalShadingW1() override;

  // The dialog for `mode`, made and started when none is open for that mode (one open for the
  // other mode is cancelled first); modal or not.
  static void Show(Integer mode, bool modal);
  // Closes the dialog without storing and without touching the working copy, which the
  // detailed dialog now holds.
  static void UnloadLoaded();

  Integer Mode = 1;
  std::string FocusedBox;

  QLineEdit* Hights = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Detalj = nullptr;
  QPushButton* PrintIt = nullptr;
  QPushButton* ask = nullptr;
  QCheckBox* Manual = nullptr;
  QFrame* ManualMode = nullptr;
  QWidget* AngleHelp = nullptr;
  CanvasWidget* Sketch = nullptr;

  HorizonProgressPanel& Panel() { return panel; }

  void Form_Load();
  void Hights_Change();
  void ok_Click();
  void Cancel_Click();
  void Detalj_Click();
  void PrintIt_Click();
  void Command1_Click();
  void Stop_Click();

  void SetMousePointer(Integer pointer) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Build();
  void Connect();
  void DrawSketch();
  void Unload();

  // True while OK calculates or the page prints: the working copy must stay until then.
  bool busy_ = false;
};

// The run driver's small progress window: the label NameLabel above the progress panel.
class ShowShadinCalculation : public FormWindow<ShowShadinCalculation>, private HorizonWindowParts, public HorizonWindow {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ShowShadinCalculation(QWidget* parent = nullptr);
  ~ShowShadinCalculation() override;

  QLabel* NameLabel = nullptr;
  QCheckBox* Manual = nullptr;
  QFrame* ManualMode = nullptr;
  HorizonProgressPanel& Panel() { return panel; }
};

// The horizon windows' links (the simple dialog, the print page) and the run driver's progress
// window.
void InstallHorizonW1Links();
// MNUEdit_sun: the building's horizon in the dialog its WorkingMode names, Mode 1, not modal.
void MNUEdit_sun_Click();
void RegisterHorizonMenuCommand();

}  // namespace qn7::gui
