#pragma once
// The height levels of the drawn building: the sorted heights at which bodies begin and end, and
// for every body which storeys between neighbouring heights it spans. The architecture document
// owns one and rebuilds it from its bodies.
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class QN7ArchFile;

class LevelClass {
 public:
  static constexpr Long kMax = 99;

  LevelClass();

  // Count of heights in use (a whole number held in a Single).
  Single LevelNr = 0;
  // True after Create, false again after every AddHeight that succeeds.
  bool Aktuell = false;

  // Heights 1..99, whole metres (written values rounded half to even). Error 9 outside 1..99.
  Single Level(Long i) const;
  void Level(Long i, Single height);
  // -1 when body b spans the storey from Level(h) up to Level(h + 1), else 0; (1..99, 1..99).
  Integer Exist(Long b, Long h) const;
  void Exist(Long b, Long h, Integer value);

  // Inserts both heights unless present, keeping the list ascending. Bottom above Top: message
  // "Error: En enhet med negativ höjd", false, nothing changed; equal: "En enhet med höjden 0",
  // then inserted.
  bool AddHeight(Single Bottom, Single Top);
  // Fills Exist for the bodies 1..CubeNr of the document.
  void Create(QN7ArchFile& document);
  // AddHeight for every body of the document (GroundLevel, TopLevel), then Create.
  void SetAll(QN7ArchFile& document);
  // LevelNr = 0; the tables keep their stale contents.
  void reset() { LevelNr = 0; }

 private:
  FixedArray<Integer, 1, kMax> level_;
  FixedArray2<Integer, 1, kMax, 1, kMax> exist_;
};

}  // namespace qn7
