#pragma once
// What the shared project and diagram helpers use of the main window (Grunden) beyond its
// controls, which they reach by name through the Forms collection. The window layer fills these
// when the main window loads; an empty entry does nothing, except End_Program_Execute, which
// then ends the program through EndProgram.
#include <functional>

#include "runtime/types.h"
#include "settings/recent_files.h"

namespace qn7 {

inline constexpr char kMainWindowFormName[] = "Grunden";
inline constexpr char kResultWindowFormName[] = "Res";

inline constexpr Integer kPointerDefault = 0;
inline constexpr Integer kPointerHourglass = 11;

struct MainWindowServices {
  // The main window's mouse pointer: 11 hourglass, 0 default.
  std::function<void(Integer pointer)> SetMousePointer;
  // Arranges the result window and the status label in the main window.
  std::function<void()> Resize;
  // The main window's activation: rebuilds its menu captions, menu visibility and title.
  std::function<void()> MDIForm_Activate;
  // Ends the program.
  std::function<void()> End_Program_Execute;
  // Shows (true) or hides the main window's project menus.
  std::function<void(bool show)> EnableMainMenus;
  // Lets pending window events run.
  std::function<void()> DoEvents;
  // The same, first sleeping until at least one event arrives: for waits on the user.
  std::function<void()> WaitForEvents;

  // The main window's table of recent-file texts that the recent-files menu is built from.
  FileMemmoryAreasTable FileMemmoryAreas;
};

MainWindowServices& mainWindowServices();

// Through the entries above.
void SetMainWindowPointer(Integer pointer);
void MainWindowResize();
void MainWindowActivate();
void MainWindowEndProgram();
void MainWindowEnableMenus(bool show);
void ProcessPendingEvents();
// A turn of a loop that waits for the user: sleeps until an event arrives, then runs the pending
// ones; without that service, as ProcessPendingEvents.
void WaitForPendingEvents();

// The main window's hourglass for as long as the object lives; the default pointer after it,
// also when an error ends the work.
class BusyPointer {
 public:
  BusyPointer() { SetMainWindowPointer(kPointerHourglass); }
  ~BusyPointer() { SetMainWindowPointer(kPointerDefault); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace qn7
