#pragma once
// The result window Res: every control of the window at its design place (twips), shown in the
// main window's workspace. Its logic is Qt-free (results/window): each event of a control goes
// to DispatchResEvent by the control's name and index.
#include <QWidget>

#include <memory>

#include "gui/platform/qt_form_access.h"

class QTimer;

QT_BEGIN_NAMESPACE
class QScrollBar;
QT_END_NAMESPACE

namespace qn7::gui {

class Res : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool InResize READ InResize)

 public:
  explicit Res(QWidget* parent = nullptr);
  ~Res() override;

  QtFormAccess& form() { return *form_; }
  bool InResize() const;
  // The refresh after a run, started: it runs once control is back in the event loop, ahead of
  // the paintings the run's handler asked for and of the closed windows' deletion, and paints
  // the new figures at once.
  void RefreshAfterRun();
  // The run's backup written once the events waiting now are done: after the refresh, its
  // paintings and the closed windows' deletion.
  void WriteBackupAfterPaint();

  Q_INVOKABLE void Form_Activate();
  Q_INVOKABLE void RenameMyForm();
  Q_INVOKABLE void SETBBR();
  Q_INVOKABLE void BBR_Calc();
  Q_INVOKABLE void EnglishIt();
  Q_INVOKABLE void Form_Resize();
  Q_INVOKABLE void SetDataTo_Screen_Click();
  Q_INVOKABLE void ViewEnergyStapleSelect_Click();
  Q_INVOKABLE void ViewPowerStapleSelect_Click();
  Q_INVOKABLE void ViewSystemSelect_Click();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void CheckChoicesInForce();
  void Connect(QObject* control);
  void Dispatch(QObject* control, int kind, int button = 0, int shift = 0, double x = 0, double y = 0, int series = 0,
                int point = 0);
  void SetScrollSteps(QScrollBar* scroll);
  void ClipFigures(QWidget* figures);

  std::unique_ptr<QtFormAccess> form_;
  bool built_ = false;
};

// The result window, made on first use in the main window's workspace (a sub-window there, or a
// window of its own when no main window is open) and registered as "Res".
Res* LoadResultWindow();
// The result window loaded and in front; one the user closed is shown again.
Res* ShowResultWindow();

// Installs the links through which the core reaches the result window (its opening, its diagram
// panes, its timer around a run).
void InstallResultWindowLinks();

}  // namespace qn7::gui
