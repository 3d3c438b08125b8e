/*
 * Builds the sorted list of heights from the bodies' bottoms and tops, then marks which storeys a
 * body spans. SetAll feeds the bodies to AddHeight one by one and calls Create last, because an
 * inserted height renumbers the storeys above it and makes the earlier marks stale. Aktuell tells
 * whether the marks match the list.
 */
#include "model/geometry/level_class.h"

#include <cmath>
#include <string>

#include "runtime/convert.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"

namespace qn7 {

LevelClass::LevelClass() = default;

Single LevelClass::Level(Long i) const { return static_cast<Single>(level_.at(i)); }

void LevelClass::Level(Long i, Single height) { level_.at(i) = CInt(static_cast<double>(height)); }

Integer LevelClass::Exist(Long b, Long h) const { return exist_.at(b, h); }

void LevelClass::Exist(Long b, Long h, Integer value) { exist_.at(b, h) = value; }

namespace {

// Inserts `height` at place d, moving the levels from d upwards one place on.
void InsertAt(LevelClass& levels, Long d, Single height) {
  // Moving from the top down keeps a level from being overwritten before it is copied. In 0, 3, 6
  // a 4 at place 3 first moves 6 to place 4. With d at count + 1 nothing moves and the height is
  // appended.
  const Long count = static_cast<Long>(levels.LevelNr);
  for (Long k = count; k >= d; --k) levels.Level(k + 1, levels.Level(k));
  levels.Level(d, height);
  levels.LevelNr = static_cast<Single>(count + 1);
}

}  // namespace

bool LevelClass::AddHeight(Single Bottom, Single Top) {
  if (Bottom == Top) MsgBox("En enhet med höjden 0", vbOKOnly);
  if (Bottom > Top) {
    MsgBox("Error: En enhet med negativ höjd", vbOKOnly);
    return false;
  }
  if (static_cast<Long>(LevelNr) == 0) {
    Level(1, Bottom);
    Level(2, Top);
    LevelNr = 2;
  } else {
    // Bottom: in front, between two neighbours, or appended; nothing when already present.
    Long count = static_cast<Long>(LevelNr);
    if (Bottom < Level(1)) {
      InsertAt(*this, 1, Bottom);
    } else if (Bottom > Level(count)) {
      InsertAt(*this, count + 1, Bottom);
    } else {
      for (Long d = 2; d <= count; ++d) {
        if (Level(d - 1) < Bottom && Bottom < Level(d)) {
          InsertAt(*this, d, Bottom);
          break;
        }
      }
    }
    // The count is read again because Bottom may just have lengthened the list. Adding 2 to 5 to
    // the list 0, 3 gives 0, 2, 3 and then 0, 2, 3, 5.
    count = static_cast<Long>(LevelNr);
    if (Top > Level(count)) {
      InsertAt(*this, count + 1, Top);
    } else {
      for (Long d = 2; d <= count; ++d) {
        if (Level(d - 1) < Top && Top < Level(d)) {
          InsertAt(*this, d, Top);
          break;
        }
      }
    }
  }
  Aktuell = false;
  return true;
}

void LevelClass::Create(QN7ArchFile& document) {
  const Long count = static_cast<Long>(LevelNr);
  for (Integer b = 1; b <= document.CubeNr; ++b) {
    const CubeClass& body = document.Cube(b);
    for (Long h = 1; h <= count - 1; ++h) {
      // Touching both limits counts as spanning: with levels 0, 3, 6 a body from 0 to 3 gets -1
      // for storey 1 and 0 for storey 2.
      const bool spans = body.GroundLevel <= Level(h) && body.TopLevel() >= Level(h + 1);
      Exist(b, h, spans ? Integer{-1} : Integer{0});
    }
    // The highest level has no storey above it. This write also needs at least one level, since
    // place 0 is outside the table.
    Exist(b, count, 0);
  }
  Aktuell = true;
}

void LevelClass::SetAll(QN7ArchFile& document) {
  // The list is not emptied first, so heights already in it stay unless the caller has called
  // reset. A body that fails ends the run before Create, with the heights of the earlier bodies
  // already inserted.
  for (Integer b = 1; b <= document.CubeNr; ++b) {
    const CubeClass& body = document.Cube(b);
    if (!AddHeight(body.GroundLevel, body.TopLevel())) {
      MsgBox("Error in creating level for cube " + std::to_string(b), vbOKOnly);
      return;
    }
  }
  Create(document);
}

}  // namespace qn7
