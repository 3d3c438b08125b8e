#pragma once
// The facade dialog's OK, free of widgets: checks the typed wall areas, heaviness factors and
// U-values, then stores the three rows, their entry modes and the heaviness choice into the
// pending set (Work()). It never touches the project: the construction summary's OK does.
//
// Every value is read and checked before any is written: a refusal, an unanswered question or a
// number beyond the range of a Single leaves the pending set exactly as it was.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class UmClass;

// Language texts of the facade dialog's OK.
inline constexpr Integer kKonWallAreaText1 = 1978;
inline constexpr Integer kKonWallAreaText2 = 1979;
inline constexpr Integer kKonWallCheckTitle = 1980;
inline constexpr Integer kKonWallHeavinessText1 = 1981;
inline constexpr Integer kKonWallHeavinessText2 = 1982;
inline constexpr Integer kKonWallWindowQuestion = 1983;
inline constexpr Integer kKonWallWindowReference = 192;
inline constexpr Integer kKonWallErrorTitle = 2007;
inline constexpr Integer kKonWallUValueText1 = 9962;
inline constexpr Integer kKonWallUValueText2 = 9963;

// Rows of the dialog and the orientations of their single boxes (0 south, 1 east, 2 west,
// 3 north).
inline constexpr int kKonWallRows = 3;

// The heaviness factor of a heaviness class: 0 light, 1 medium, 2 heavy.
Single HeavinessClassFactor(Integer heavinessClass);

// What the OK reads of the dialog.
struct KonWallControls {
  // Texts of the single boxes vs0, vo0, vv0, vn0 per row (0 area, 1 heaviness, 2 U-value).
  std::array<std::array<std::string, 4>, kKonWallRows> single;
  // The entry mode each row's visible panel stands for (1, 2, 4), 0 when none is visible.
  std::array<Integer, kKonWallRows> shownMode{};
  // The hidden boxes that carry absorptance, depth and sun-heat factor through the dialog.
  std::string wallAlfa, wallDeep, wallSunheat;
  Integer Nonsimp = 0;     // 0 or 1
  Integer heavyness = -1;  // the selected class button, -1 none
  // The dialog's thermal-bridge object, handed to the summary on a stored OK.
  std::shared_ptr<UmClass> localCooldbrige;
};

enum class KonWallOk {
  StayOpen,  // a message or an unanswered question stopped it; nothing was stored
  Stored,    // stored; the dialog closes
};

struct KonWallOkResult {
  KonWallOk outcome = KonWallOk::StayOpen;
  bool changed = false;  // some stored value differs from the pending set's: Defval_fas is cleared
  std::string uaText;         // the summary's ua_text(0)
  std::string heavinessText;  // the summary's ua_text(1)
};

// Kon_wall.ok_Click. Shows its messages itself (message box, Ok_Form).
KonWallOkResult Kon_wall_ok_Click(const KonWallControls& c);

}  // namespace qn7
