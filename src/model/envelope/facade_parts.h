#pragma once
// What the facade-parts window does with the parts of one facade of the detailed wall model,
// apart from its widgets: the list line of a part, the part under a point of the drawing, moving
// a part past its neighbour and adding a part. The drawing itself is W_Facade::DrawWall.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class W_Element;
class W_Facade;

// The short name of a part's type number: 0 "CAV", 1 "VAV", 2 "Vattenburen kyla", 3 "Frånluft",
// 4 "Självdrag", 5 "Kylbafflar", 6 "Luft/Luft"; empty for any other number.
std::string ShortTypeName(Integer i);

// The part's line in the window's list: its name, a blank, the short type name and, for a part
// not used, " (Används ej!)".
std::string FacadePartLine(const W_Element& part);

// The first part (from 0, below ElementNrOf) that holds the point strictly inside it, in the
// drawing's metres (y upwards); -1 for a point on an edge or outside every part.
Integer FacadePartAt(W_Facade& facade, double x, double y);

// Moves part `a` past the first part whose right edge meets its left edge ("<"), or whose left
// edge meets its right edge (">"), within 0.1 m: the two trade places and keep their widths.
// False, and nothing moves, when there is no such neighbour or `a` is no part of the facade.
bool MovePartLeft(W_Facade& facade, Integer a);
bool MovePartRight(W_Facade& facade, Integer a);

// A facade holds at most this many parts.
inline constexpr Integer kFacadePartsMax = 256;

// Raises the part count by one, the new part made on its first read; false, and the facade as it
// was, when the facade is full.
bool AddFacadePart(W_Facade& facade);

}  // namespace qn7
