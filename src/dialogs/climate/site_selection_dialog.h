#pragma once
// The two site selection windows over the climate-file list: the map window sel_ort and the
// list-only window sel_ort_int with its climate temperature correction. The window calls these
// handlers; the core works on it through FormAccess and asks the window to redraw its maps and
// to close through the links below.
#include <functional>
#include <string>

#include "dialogs/climate/climate_file_list.h"
#include "platform/form_access.h"

namespace qn7 {

inline constexpr char kSelOrtName[] = "sel_ort";
inline constexpr char kSelOrtIntName[] = "sel_ort_int";

class SiteSelectionDialog {
 public:
  explicit SiteSelectionDialog(bool listOnly) : listOnly_(listOnly) {}

  // Both set by the window: redraw the maps (with or without the selected site's marker), and
  // close the window.
  std::function<void(bool marker)> RedrawMaps;
  std::function<void()> CloseWindow;

  void Form_Load(FormAccess& form);
  // False when the climate folder cannot be listed: the window is to close.
  bool Form_Activate(FormAccess& form);
  void Läge_Click(FormAccess& form);
  void ShowSite(FormAccess& form);
  // OK. Commits the chosen site when it can be committed; otherwise says why and leaves the
  // window open and the project as it was.
  void Command1_Click(FormAccess& form);

  // The map pick: the listed site nearest (x, y), longitudes positive east; false when none lies
  // within 10 degrees (reported). A hit selects its list entry.
  bool PickSite(FormAccess& form, double x, double y);

  ClimateFileList list;
  Integer SelectedRow = -1;
  bool listOnly() const { return listOnly_; }

 private:
  bool listOnly_;
};

// The Estonia map extent of the map window: west, east, south, north.
struct SiteMapExtent {
  double west, east, south, north;
};
inline constexpr SiteMapExtent kEstoniaExtent{21.0, 28.5, 57.5, 59.75};

}  // namespace qn7
