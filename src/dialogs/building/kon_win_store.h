#pragma once
// The window dialog's OK, free of widgets: checks the typed window areas, solar factors, U-values
// and glass shares, then stores the four rows, their entry modes, the external shading per facade,
// the curtain factor and the kind of solar protection into the pending set (Work()), and the glass
// reflection into the climate tables' coefficient set. It never touches the project's window
// variables: the construction summary's OK does. Every value it stores counts in its change test.
//
// Every value is read and checked before any is written: a refusal, an unanswered question or a
// number beyond the range of a Single leaves the pending set exactly as it was.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

// Language texts of the window dialog's OK.
inline constexpr Integer kKonWinAreaText1 = 1978;
inline constexpr Integer kKonWinAreaText2 = 1979;
inline constexpr Integer kKonWinCheckTitle = 1980;
inline constexpr Integer kKonWinSolarText1 = 1981;
inline constexpr Integer kKonWinSolarText2 = 1982;
inline constexpr Integer kKonWinSolarQuestion = 2048;
inline constexpr Integer kKonWinUValueQuestion = 2049;
inline constexpr Integer kKonWinUValueText1 = 2050;
inline constexpr Integer kKonWinUValueText2 = 2051;
inline constexpr Integer kKonWinErrorTitle = 2007;
inline constexpr char kKonWinGlassShareQuestion[] =
    "Du har angivet att glasandelen i fönster är mindre än 10% är detta riktigt?(tryck nej för att gå tillbaka och "
    "ändra)";
inline constexpr char kKonWinGlassShareTitle[] = "Fråga";

// Rows: 0 window area, 1 solar factor, 2 U-value, 3 glass share; orientations 0 south, 1 east,
// 2 west, 3 north.
inline constexpr int kKonWinRows = 4;

// What the OK reads of the dialog.
struct KonWinControls {
  // Texts of the single boxes vs0, vo0, vv0, vn0 per row.
  std::array<std::array<std::string, 4>, kKonWinRows> single;
  // The entry mode each of rows 0..2 shows (1, 2, 4), 0 when none is visible.
  std::array<Integer, 3> shownMode{};
  // The shading boxes skugg(0..3), 0 clear or 1 ticked.
  std::array<Integer, 4> skugg{};
  std::string intshade;
  // The selected glass-reflection option 0..2, -1 none.
  Integer refFak = -1;
  // The dialog's own copy of the kind of solar protection per facade (entries 0..4).
  std::array<Single, 5> shadeStandard{};
};

enum class KonWinOk {
  StayOpen,  // a message or an unanswered question stopped it; nothing was stored
  Stored,    // stored; the dialog closes
};

struct KonWinOkResult {
  KonWinOk outcome = KonWinOk::StayOpen;
  bool changed = false;  // a window input was changed or left: the summary's Defval_fon is cleared
};

// Kon_win.ok_Click. Shows its messages itself (message box, Ok_Form).
KonWinOkResult Kon_win_ok_Click(const KonWinControls& c);

}  // namespace qn7
