#pragma once
// The test-year site window sel_ort_sveby: the sites of the standard site table with a climate
// type (the typical year or a test year whose files are present) or one of two special sites;
// its map of the sites coloured by regulation zone, the details frame and the name label under
// the pointer. The window calls these handlers and draws the map on its picture.
#include <array>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/form_access.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr char kSelOrtSvebyName[] = "sel_ort_sveby";
inline constexpr int kSvebyListRoom = 350;
// The map's user scale: left, top, right, bottom.
inline constexpr double kSvebyMapLeft = 9.6, kSvebyMapTop = 69.5, kSvebyMapRight = 26.2, kSvebyMapBottom = 55.1;

// Where the floating name label goes, in map units.
struct SvebyNameLabel {
  double left = 0, top = 0, width = 0;
  std::string caption;
};

class SvebySiteDialog {
 public:
  // Set by the window: the map picture, and the closing of the window.
  Canvas* Karta = nullptr;
  std::function<void()> CloseWindow;

  void Form_Load(FormAccess& form);
  void List_Click(FormAccess& form, int order);
  void Ortlista_Click(FormAccess& form);
  // The pointer back over the window: the selected row's site shown again.
  void Form_MouseMove(FormAccess& form);
  void ClimateTypeOption_Click(FormAccess& form, int index);
  // OK without a chosen site says so and changes nothing.
  void Ok_Click(FormAccess& form);
  void SpecialSite_Click(FormAccess& form, int index);

  void DrawSiteMap();
  void Drawdot(FormAccess& form, Integer site);
  // The hovered site shown, and where its name label goes.
  SvebyNameLabel Karta_MouseMove(FormAccess& form, double x, double y);
  void Karta_MouseDown(FormAccess& form);

  // Whether a data set's files are present: its folder in the climate folder holds a "*.csv".
  static bool YearPresent(int generation);
  static std::string YearFolder(int generation);

  std::array<Integer, kSvebyListRoom + 1> SiteListMap{};
  std::array<Integer, kSvebyListRoom + 1> SiteListPos{};
  std::array<std::string, 2> SpecialSiteNames;
  double LastX = 0, LastY = 0;

 private:
  void Commit(FormAccess& form);
};

// The colour of a regulation climate zone as the test-year map shows it.
Long BBRCOLOR(Integer zone);

}  // namespace qn7
