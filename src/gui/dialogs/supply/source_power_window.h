#pragma once
// The window CalculateMaxPower_fromFluid ("Calculate power from fluid and gases"), modal, from the
// heat supply dialog's "calculation help". Its logic is dialogs/supply/source_power_dialog.h,
// which it hands the user's own edits; what the logic writes into the controls reaches it again
// through the logic itself, not through the controls' signals.
#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "dialogs/supply/source_power_dialog.h"
#include "gui/common/ranged_boxes.h"

class QListWidget;
class QMouseEvent;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

// The form-translation tool (Formhandler) for a window, which a right-click on the window's
// background opens; empty until that tool is in the program.
std::function<void(QWidget* window)>& SourcePowerFormhandlerLink();

class SourcePowerWindow : public QDialog, public SourcePowerHost {
  Q_OBJECT

 public:
  explicit SourcePowerWindow(QWidget* parent = nullptr);
  ~SourcePowerWindow() override;

  // Loads the window on a copy of SourcePowerTable() and shows it modally; returns when it has
  // closed. `stored` runs after an OK has replaced the table.
  static void ShowModal(std::function<void()> stored = {});
  // Loads the window on a copy of SourcePowerTable() without showing it.
  void Load();

  QtFormAccess& Form() { return *form_; }
  CanvasWidget* Picture() const { return TempCurv_; }

  // ---- SourcePowerHost
  Canvas* TempCurv() override;
  bool ListSelected(int entry) const override;
  void SetListSelected(int entry, bool on) override;
  void TableStored() override;

 protected:
  // Escape and the close box: Cancel.
  void reject() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Build();
  void Wire();
  // Runs the logic with the controls' own signals ignored; an error is reported, not thrown on,
  // and gives false.
  bool Run(const std::function<void(SourcePowerDialog&)>& work);

  std::unique_ptr<QtFormAccess> form_;
  CanvasWidget* TempCurv_ = nullptr;
  QListWidget* Brytpunktlista_ = nullptr;
  std::function<void()> stored_;
  bool quiet_ = false;
  // The break-point count was typed in and not yet taken.
  bool countEdited_ = false;
  bool closing_ = false;
  std::vector<RangedBox> typed_;  // the typed boxes with their ranges
};

}  // namespace qn7::gui
