#pragma once
// The building-part dialog's work on one body of the drawn building: its working copy, the
// choice lists of the six faces, the checks that Save makes before it writes the copy into the
// body (no circle among the facades' "same as" choices, the body on the site), and the height
// given to several bodies at once. The window (gui/dialogs/building/build_part.h) hands its typed
// texts and choices over; this side decides, shows its messages and writes.
//
// Face references: faces 0 (roof) and 5 (below the body) hold a facade-data record number;
// facades 1..4 hold 1..4 for "same as facade n" and a record number + 4 for that record; 0 is
// nothing chosen. A reference equals its position in the face's choice list plus 1. A negative
// reference, which only a damaged file can hold, reads as nothing chosen.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class QN7ArchFile;

inline constexpr Integer kBuildPartFaces = 6;
// Lengths below this are raised to it on Save (metres).
inline constexpr Single kBuildPartMinLength = 0.2f;
// How far a body may reach beyond the site on any side (metres).
inline constexpr Single kBuildPartSiteTolerance = 0.1f;
// The message for a typed number that its field cannot hold.
inline constexpr Integer kNumberBeyondFieldText = 9840;

// One body's editable values, in the order of CubeClass::SetData.
struct BuildPartValues {
  std::string Name;
  std::array<Integer, kBuildPartFaces> FasadDataRef{};
  Single Height = 0;
  Single BaseLevel = 0;
  Single UndergroundLevel = 0;
  Single Xo = 0, Yo = 0;
  Single XL = 0, YL = 0;
  Single Angle = 0;
  Integer NrFloor = 0;
  Integer Heavyness = 0;
  Single HeavynessValue = 0;
};

// Body nr of the document into a working copy (the body is created when its place is empty).
BuildPartValues ReadBuildPart(QN7ArchFile& document, Integer nr);
// The working copy into body nr.
void WriteBuildPart(QN7ArchFile& document, Integer nr, const BuildPartValues& values);
// True when every value equals body nr's (names compared exactly).
bool BuildPartUnchanged(QN7ArchFile& document, Integer nr, const BuildPartValues& values);

// The first facade 1..4 whose chain of "same as" choices, followed four steps, still names a
// face rather than a record; 0 when there is none.
Integer FacadeReferenceLoopSide(const BuildPartValues& values);
// Text 7484, the side, ". ", text 4015, "!".
std::string FacadeLoopMessage(Integer side);
// The message of the first side on which the body reaches more than the tolerance beyond the
// site (its unrotated extent); empty when it lies on the site.
std::string BuildPartSiteMessage(const BuildPartValues& values, const QN7ArchFile& document);

// Save: marks the project changed, then checks the copy and writes it into body nr. Lengths below
// kBuildPartMinLength are raised in the copy before the site check. A refusal shows its message
// and writes nothing; the result says whether the body was written.
bool SaveBuildPart(QN7ArchFile& document, Integer nr, BuildPartValues& values);

// The entries of a face's choice list: for facades 1..4 first text 4094 with 1..4 (the "same as"
// entries), then for every face the name of each facade-data record in record order.
std::vector<std::string> FacadeChoiceEntries(const QN7ArchFile& document, Integer side);
// "n name" for every body 1..CubeNr, and the plain names.
std::vector<std::string> BodyChoiceEntries(const QN7ArchFile& document);
std::vector<std::string> BodyNames(const QN7ArchFile& document);

// The list position a reference selects in a list of `entries`: reference - 1, -1 (none) for 0
// or a negative reference, and `current` (left as it is) when it lies beyond the list.
int FacadeChoicePosition(Integer reference, int entries, int current);
// True when the position names a facade-data record in a facade's list (not a "same as" entry).
bool FacadePositionIsRecord(int position);
// The list position of a facade-data record stored by the facade-data window; -1 for a side
// outside 0..5. Not called for a record number of 0.
int StoredRecordPosition(Integer side, Integer record);
// What the facade-data window is opened with for a side and its list's selected position:
// the kind of records (0 roof, 1 facade, 2 below the body) and the record to open (0 none).
Integer FacadeSpecTypes(Integer side);
Integer FacadeSpecIndexToEdit(Integer side, int position);

// Gives every listed body (numbers 1..CubeNr) the height and marks the project changed when a
// height changed.
void SetHeightOfBodies(QN7ArchFile& document, std::span<const Integer> bodies, Single height);

// A typed number into a field: NumValue of the text, then the field's type. A number the type
// cannot hold is refused with a message (kNumberBeyondFieldText) and the field keeps its value;
// the result says whether the field took the number. Integers round halves to the even number.
bool ReadSingleField(std::string_view text, Single& field);
bool ReadIntegerField(std::string_view text, Integer& field);

}  // namespace qn7
