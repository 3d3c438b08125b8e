#pragma once
// The window BBRText12 ("Specifik energianvändning", the older edition): the sheet of the
// regulation versions BBR 15 to BBR 24 and the Estonian rules. One program-wide instance, shown
// without being modal. Its logic is Qt-free (dialogs/regulation/older_energy_sheet.h); the window
// builds the designed controls, hosts the zone maps and information pages, and passes the user's
// actions to the logic's handlers. Programmatic changes of its controls run no handler.
#include <QDialog>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "dialogs/regulation/older_energy_sheet.h"
#include "runtime/bounded_array.h"
#include "gui/platform/qt_form_access.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

class BBRText12 : public QDialog {
  Q_OBJECT

 public:
  explicit BBRText12(QWidget* parent = nullptr);
  ~BBRText12() override;

  // The open sheet, or a new one; shown without being modal and brought to the front.
  static BBRText12* ShowModeless();
  // The open sheet; nullptr while it is not loaded.
  static BBRText12* Loaded();

  QtFormAccess& form() { return *form_; }
  BBRText12_Sheet& sheet() { return sheet_; }
  // A control by name and index (kNoIndex for a single control); nullptr when there is none.
  QWidget* Control(std::string_view name, int index = kNoIndex) const;

 protected:
  // The sheet stays while one of its handlers runs (the print command's wait lets other events
  // in); it goes when the handler has returned.
  void closeEvent(QCloseEvent* e) override;
  void done(int result) override;

 private:
  void Build();
  void Connect();
  void DrawPictures();
  void OpenOnTheProjectsOwnSheet();
  // Runs a handler of the logic; a failure is shown, never passed on into the event loop.
  // Returns whether it ran through.
  bool Run(const char* handler, int index, FunctionRef<void()> body);

  std::unique_ptr<QtFormAccess> form_;
  BBRText12_Sheet sheet_;
  // A project of a later regulation keeps other settings where the sheet keeps its memory: the
  // sheet works on them while open and gives them back when it goes.
  bool keptProjectMemory_ = false;
  FixedArray<Single, 1, 15> keptMinne_{};
  FixedArray<Integer, 0, 2> keptText_{};
  // The edit stamp the sheet's handlers last gave the project, and the one before their first.
  std::optional<double> sheetStamp_;
  double stampBeforeSheet_ = 0.0;
  std::map<std::pair<std::string, int>, QWidget*> controls_;
  int running_ = 0;  // handlers under way, nested ones included
  bool closeWhenDone_ = false;
};

// Tells every handler the window runs, by name and control index (kNoIndex for a single control),
// just before it runs. Empty by default; tests watch the window's wiring with it.
std::function<void(std::string_view handler, int index)>& olderSheetHandlerTrace();

// The sheet's links to the gui (printing a picture box on the current printer, the wait in the
// message loop, the two timers, closing the sheet); installed by RegisterOlderSheetCommand.
void InstallOlderSheetLinks();

// Registers the main window's command "Äldre upplaga av Specifik energianvändning"
// (MNU_OldSpecEn) and installs the sheet's links.
void RegisterOlderSheetCommand();

}  // namespace qn7::gui
