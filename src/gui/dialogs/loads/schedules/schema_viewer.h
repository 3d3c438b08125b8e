#pragma once
// The schedule viewer Schema_Viewer ("Schema"), modeless from the main window's item "Schema":
// the list of every schedule the project assigns, the removal of one or of all, "Visa" opening
// the second schedule editor on a line, OK adopting and Avbryt dropping the changes. The list,
// the removals and the adoption are dialogs/loads/schedules/schedule_viewer.h.
#include "dialogs/loads/schedules/schedule_viewer.h"
#include "gui/platform/form_window.h"

class QCloseEvent;
class QEvent;
class QLabel;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class Schema_Viewer : public FormWindow<Schema_Viewer> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Schema_Viewer(QWidget* parent = nullptr);
  ~Schema_Viewer() override;

  // Rebuilds the list from the working copy.
  Q_INVOKABLE void Draw();
  // The selected line, -1 when none is.
  int SelectedLine() const;

  QLabel* SchemaListaNamn = nullptr;
  QListWidget* SchemaLista = nullptr;
  QPushButton* View_ = nullptr;
  QPushButton* Delete_ = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Avbryt = nullptr;

  const ScheduleViewer& Viewer() const { return viewer_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();
  void Form_Load();
  void Form_Activate();
  void ShowButtons();

  ScheduleViewer viewer_;
};

// The main window's item "Schema".
void RegisterSchemaViewerMenuCommand();

}  // namespace qn7::gui
