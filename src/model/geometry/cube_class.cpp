/*
 * Keeps one body of the drawing: its measures, the facade-data records of its six faces, its
 * stored form and the test whether a point lies in it. A body works on the plan and document it is
 * bound to, or on the current ones when it is bound to none. Faces are referred to by record
 * number, so bodies can share facade data. FileWork writes tagged values and reads them in any
 * order. The inside test relies on corner points and limits that must have been worked out
 * beforehand.
 */
#include "model/geometry/cube_class.h"

#include <cmath>
#include <string>

#include "common/coded_byte_string.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "common/value_functions.h"
#include "model/geometry/arch_tagged_io.h"
#include "model/geometry/fasade.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"

namespace qn7 {

namespace {

// Stored in the record as the reader's limit. The writer puts out 15 items, the six face
// references counting as one.
constexpr Integer kStoredItemLimit = 500;

void CheckRef(Long i) {
  if (i < 1 || i > CubeClass::kMaxRefs) Raise(Err::SubscriptOutOfRange);
}

// The lists grow only on writing. Reading place 5 of a list with three entries gives 0 and leaves
// the list as it is; a place outside 1 to kMaxRefs raises.
Integer ReadRef(const std::vector<Integer>& list, Long i) {
  CheckRef(i);
  const auto k = static_cast<std::size_t>(i - 1);
  return k < list.size() ? list[k] : Integer{0};
}

// Writing place 5 of a list with three entries makes it five long, with 0 in place 4.
void WriteRef(std::vector<Integer>& list, Long i, Integer value) {
  CheckRef(i);
  const auto k = static_cast<std::size_t>(i - 1);
  if (k >= list.size()) list.resize(k + 1, 0);
  list[k] = value;
}

bool IsSave(std::string_view direction) {
  if (direction.size() != 4) return false;
  static constexpr char kSave[] = "save";
  for (std::size_t i = 0; i < 4; ++i) {
    char c = direction[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kSave[i]) return false;
  }
  return true;
}

// The type of the member decides how many bytes are written, so the reader has to read into the
// same type.
template <class T>
void PutTagged(int file, std::string_view tag, T value) {
  PutCodedString(file, tag);
  Put(file, value);
}

// Rounds towards the lower step, below zero as well: with step 0.5, 2.7 gives 2.5 and -0.7 gives
// -1. The step must not be 0.
Single FloorToStep(Single v, Single step) { return std::floor(v / step) * step; }

}  // namespace

CubeClass::CubeClass() {
  // Facade-data record numbers for faces 0 to 5, valid until SetData, FasadDataRef or a stored
  // record replaces them.
  const Integer defaults[6] = {1, 7, 8, 1, 2, 2};
  for (Long i = 0; i <= 5; ++i) fasadDataRef_.at(i) = defaults[i];
}

CubeClass::~CubeClass() = default;
CubeClass::CubeClass(const CubeClass&) = default;


std::shared_ptr<CubeClass> CubeClass::CopyFor(const QN7ArchFile* from, QN7ArchFile* to) const {
  std::shared_ptr<CubeClass> made(new CubeClass(*this));
  // Only a body bound to the source document is bound to the new one. Without this the copy would
  // go on working on the old document.
  if (document_ == from) made->document_ = to;
  return made;
}

PlanModel& CubeClass::Plan() const { return plan_ != nullptr ? *plan_ : Graph_Menu(); }
// An unbound body asks anew at each call, so it follows a change of the current document.
QN7ArchFile& CubeClass::Document() const { return document_ != nullptr ? *document_ : ProjectArchFile(); }

// ---- Indexed members ----------------------------------------------------------------------------

Integer CubeClass::HeightRef(Long i) const { return ReadRef(heightRef_, i); }
void CubeClass::HeightRef(Long i, Integer value) { WriteRef(heightRef_, i, value); }
// Faces count from 0, while HeightRef and LineRef count from 1.
Integer CubeClass::FasadDataRef(Long i) const { return fasadDataRef_.at(i); }
void CubeClass::FasadDataRef(Long i, Integer value) { fasadDataRef_.at(i) = value; }
void CubeClass::Corner_Int(Long i, Integer point) { corner_.at(i) = point; }
Integer CubeClass::Corner(Long i) const { return corner_.at(i); }
Integer CubeClass::LineRef(Long i) const { return ReadRef(lineRef_, i); }
void CubeClass::LineRef(Long i, Integer side) { WriteRef(lineRef_, i, side); }

Single CubeClass::MittPunkt(Long i) const {
  // The numbers go round the body: from one to the next only one of the two indexes changes, as
  // from (2, 1) for 2 to (2, 2) for 3. Any other number gives 0.
  switch (i) {
    case 1: return static_cast<Single>(MittNr.at(1, 1));
    case 2: return static_cast<Single>(MittNr.at(2, 1));
    case 3: return static_cast<Single>(MittNr.at(2, 2));
    case 4: return static_cast<Single>(MittNr.at(1, 2));
    default: return 0;
  }
}

// ---- Face references and editing ----------------------------------------------------------------

void CubeClass::SetData(Integer Mode, std::string& NamnT, std::span<Integer> FasadDataRefT, Single& HeightsT,
                        Single& BaselevelT, Single& UndergroundLevelT, Single& XoT, Single& YoT, Single& XlT,
                        Single& YlT, Single& AngleT, Integer& NrFloorT, Integer& heavynessT,
                        Single& HeavynessValueT) {
  // Checked before anything is copied, so that a span that is too short leaves both sides
  // unchanged.
  if (FasadDataRefT.size() < 6) Raise(Err::SubscriptOutOfRange);
  // Mode 1 stores the arguments in the body; any other mode fills the arguments from it. Both
  // lists must name the same members.
  if (Mode == 1) {
    Name = NamnT;
    for (Long i = 0; i <= 5; ++i) fasadDataRef_.at(i) = FasadDataRefT[static_cast<std::size_t>(i)];
    Height = HeightsT;
    Baselevel = BaselevelT;
    UndergroundLevel = UndergroundLevelT;
    Xo = XoT;
    Yo = YoT;
    XL = XlT;
    YL = YlT;
    Angle = AngleT;
    NrFloor = NrFloorT;
    heavyness = heavynessT;
    HeavynessValue = HeavynessValueT;
  } else {
    NamnT = Name;
    for (Long i = 0; i <= 5; ++i) FasadDataRefT[static_cast<std::size_t>(i)] = fasadDataRef_.at(i);
    HeightsT = Height;
    BaselevelT = Baselevel;
    UndergroundLevelT = UndergroundLevel;
    XoT = Xo;
    YoT = Yo;
    XlT = XL;
    YlT = YL;
    AngleT = Angle;
    NrFloorT = NrFloor;
    heavynessT = heavyness;
    HeavynessValueT = HeavynessValue;
  }
}

bool CubeClass::SameAsMe(const std::string& NamnT, std::span<const Integer> FasadDataRefT, Single HeightsT,
                         Single BaselevelT, Single UndergroundLevelT, Single XoT, Single YoT, Single XlT, Single YlT,
                         Single AngleT, Integer NrFloorT, Integer heavynessT, Single HeavynessValueT) const {
  // A short span raises here too, rather than counting as a difference.
  if (FasadDataRefT.size() < 6) Raise(Err::SubscriptOutOfRange);
  if (NamnT != Name) return false;
  for (Long i = 0; i <= 5; ++i)
    if (FasadDataRefT[static_cast<std::size_t>(i)] != fasadDataRef_.at(i)) return false;
  // Exact comparison: the smallest difference in a measure makes the body count as changed.
  return HeightsT == Height && BaselevelT == Baselevel && UndergroundLevelT == UndergroundLevel && XoT == Xo &&
         YoT == Yo && XlT == XL && YlT == YL && AngleT == Angle && NrFloorT == NrFloor && heavynessT == heavyness &&
         HeavynessValueT == HeavynessValue;
}

// This body is the source; the number names the body that is overwritten, which must be in the
// same document.
void CubeClass::CopyTo(Integer FromCubeNr) {
  CubeClass& to = Document().Cube(FromCubeNr);
  // The words are put in front each time, so a copy of a copy carries them twice.
  to.Name = "Kopia av " + Name;
  to.Angle = Angle;
  to.Baselevel = Baselevel;
  to.GroundLevel = GroundLevel;
  to.heavyness = heavyness;
  to.HeavynessValue = HeavynessValue;
  to.free = free;
  to.Height = Height;
  to.LineRefNr = LineRefNr;
  // Copies as many side references as LineRefNr says; places never written come over as 0.
  for (Integer i = 1; i <= LineRefNr; ++i) to.LineRef(i, LineRef(i));
  to.NrFloor = NrFloor;
  to.TopLevel(TopLevel());
  to.TypeOfFigure = TypeOfFigure;
  to.UndergroundLevel = UndergroundLevel;
  to.XL = XL;
  to.YL = YL;
  // Moved by 1 both ways, so that the copy does not lie exactly on its source.
  to.Xo = Xo + 1;
  to.Yo = Yo + 1;
  // The numbers are copied, not the records: both bodies then refer to the same facade data, and a
  // change there shows on both.
  for (Long i = 0; i <= 5; ++i) to.FasadDataRef(i, FasadDataRef(i));
}

void CubeClass::Checkcube(Single Resulution) {
  // Pointers let one rule change the seven measures in place. With step 0.5 a size of 3.7 becomes
  // 3.5; with step 0, which cannot be divided by, it is cut to three decimals.
  Single* sizes[] = {&Height, &Xo, &Yo, &XL, &YL, &Baselevel, &UndergroundLevel};
  // Cut in Single arithmetic, so that a size or angle already on the step keeps its digits.
  for (Single* v : sizes) *v = Resulution == 0 ? CutDecimals(*v, 3) : FloorToStep(*v, Resulution);
  // The angle does not follow the step and keeps one decimal.
  Angle = CutDecimals(Angle, 1);
}

// ---- Stored record ------------------------------------------------------------------------------

Integer CubeClass::FileWork(int FileNr, std::string_view Direction) {
  if (IsSave(Direction)) {
    // The same text opens the record and closes it: body 2 ends with "BPEnd2".
    const std::string number = std::to_string(MyNr);
    PutCodedString(FileNr, number);
    PutCodedString(FileNr, "Cube filer " + number);
    Put(FileNr, kStoredItemLimit);
    PutCodedString(FileNr, "Name");
    PutCodedString(FileNr, Name);
    PutTagged(FileNr, "Height", Height);
    PutTagged(FileNr, "Xo", Xo);
    PutTagged(FileNr, "Yo", Yo);
    PutTagged(FileNr, "XL", XL);
    PutTagged(FileNr, "YL", YL);
    PutTagged(FileNr, "LineRefNr", LineRefNr);
    PutTagged(FileNr, "Angle", Angle);
    PutTagged(FileNr, "RotateFromAct", RotateFromAct);
    // The tag is spelt "BaseLevel", the member Baselevel; the reader compares the tag exactly.
    PutTagged(FileNr, "BaseLevel", Baselevel);
    PutTagged(FileNr, "NrFloor", NrFloor);
    PutTagged(FileNr, "UndergroundLevel", UndergroundLevel);
    PutTagged(FileNr, "Heavyness", heavyness);
    PutTagged(FileNr, "HeavynessValue", HeavynessValue);
    // One tag covers six values: the first and last index follow it, then the values in order.
    PutCodedString(FileNr, "Multi-Steps,FasadDataRef");
    Put(FileNr, Integer{0});
    Put(FileNr, Integer{5});
    for (Long i = 0; i <= 5; ++i) Put(FileNr, fasadDataRef_.at(i));
    PutCodedString(FileNr, "BPEnd" + number);
    return 0;
  }

  // Kept as text, because the end tag is built from it just as it was read, not from the converted
  // number.
  const std::string number = GetCodedString(FileNr);
  MyNr = CInt(number);
  GetCodedString(FileNr);
  Integer NrMax = 0;
  Get(FileNr, NrMax);
  const std::string endTag = "BPEnd" + number;
  // A record the file ends inside, or one whose item limit no writer stores, is damage: the
  // drawing it stands in is refused whole.
  const auto checkNotEnded = [&]() {
    // Something must still follow at each check, as the end tag closes the record. The limit is
    // part of the test because a negative one would end the loop after the first item.
    if (Eof(FileNr) || NrMax < 0)
      arch_io::RaiseRecordCut("CubeFileLoad uncorrect file end NrMaxt=" + std::to_string(NrMax) + " Nr=0", "CubeClass");
  };
  checkNotEnded();
  // Besides the end tag and the end of the file, the item limit ends the record, so that a
  // damaged record cannot run on through the rest of the file.
  for (Long items = 1;; ++items) {
    const std::string tag = GetCodedString(FileNr);
    // Stands before the comparison, so a record whose end tag is the last text in the file is
    // refused too.
    checkNotEnded();
    if (tag == endTag) return 0;
    if (tag == "Name") {
      Name = GetCodedString(FileNr);
    } else if (tag == "Height") {
      Get(FileNr, Height);
    } else if (tag == "Xo") {
      Get(FileNr, Xo);
    } else if (tag == "Yo") {
      Get(FileNr, Yo);
    } else if (tag == "XL") {
      Get(FileNr, XL);
    } else if (tag == "YL") {
      Get(FileNr, YL);
    } else if (tag == "LineRefNr") {
      Get(FileNr, LineRefNr);
    } else if (tag == "Angle") {
      Get(FileNr, Angle);
    } else if (tag == "RotateFromAct") {
      Get(FileNr, RotateFromAct);
    } else if (tag == "BaseLevel") {
      Get(FileNr, Baselevel);
    } else if (tag == "NrFloor") {
      Get(FileNr, NrFloor);
    } else if (tag == "UndergroundLevel") {
      Get(FileNr, UndergroundLevel);
    } else if (tag == "Heavyness") {
      Get(FileNr, heavyness);
    } else if (tag == "HeavynessValue") {
      Get(FileNr, HeavynessValue);
    } else if (tag == "Multi-Steps,FasadDataRef") {
      Integer a = 0, b = 0;
      Get(FileNr, a);
      Get(FileNr, b);
      if (!Eof(FileNr)) {
        // Both limits are checked before the loop, so no index outside the six faces is used. A
        // first index above the last reads nothing.
        if (a < 0 || b > 5) Raise(Err::SubscriptOutOfRange);
        for (Integer i = a; i <= b; ++i) {
          Integer v = 0;
          Get(FileNr, v);
          // A value read as the file ends is not stored; the check after the item then raises.
          if (Eof(FileNr)) break;
          fasadDataRef_.at(i) = v;
        }
      }
    } else {
      arch_io::RaiseUnknownTag("CubeFileLoad unknown indata type", tag, "CubeClass");
    }
    checkNotEnded();
    // With a limit of 500 the record is left after item 501, without its end tag having been seen.
    if (items > NrMax) return 0;
  }
}

// ---- Fixed answers ------------------------------------------------------------------------------

// ---- Inside test --------------------------------------------------------------------------------

bool CubeClass::InSideMe(Single X, Single Yv) const {
  // Rejects points outside the bounding box cheaply. The comparison is strict, so a point on the
  // edge of the box is outside.
  if (!(MinX < X && X < MaxX && MinY < Yv && Yv < MaxY)) return false;
  const Single x11 = cX.at(1, 1), y11 = cY.at(1, 1);
  const Single x21 = cX.at(2, 1), y21 = cY.at(2, 1);
  const Single x22 = cX.at(2, 2), y22 = cY.at(2, 2);
  const Single x12 = cX.at(1, 2), y12 = cY.at(1, 2);
  // A rectangle square to the axes is its bounding box. Besides the turns by 0 and 180 degrees
  // (side 4 upright or side 1 level) this takes the turns by 90 and 270 degrees (side 4 level or
  // side 3 upright), for which the projections below would have no width or divide by zero.
  if (std::fabs(x11 - x12) < 0.01f || std::fabs(y11 - y21) < 0.01f || std::fabs(y11 - y12) < 0.01f ||
      std::fabs(x12 - x22) < 0.01f)
    return true;
  Single xa = x11, xb = x21;
  if (y12 != y11) {
    // Slides both slanted sides to the height Yv and asks whether X lies between them. One slope
    // serves both, as opposite sides are parallel. With corners (0, 0), (1, 1), (0, 2) and (-1,
    // 1), the point (0.5, 1) gives k = -1 and the limits -1 and 1.
    const Single k = (x12 - x11) / (y12 - y11);
    xa = (Yv - y11) * k + x11;
    xb = (Yv - y21) * k + x21;
  }
  if (!IsBetween(X, xa, xb)) return false;
  Single ya = y11, yb = y12;
  if (y12 != y22) {
    // The same for the other pair of sides, now at the given X. In that example m is 1 and the
    // limits are 0.5 and 2.5, so Yv = 1 is inside. The point (0.9, 0.2) passes the first test but
    // gets the limits 0.9 and 2.9 here and is outside. The early return above keeps m from being
    // 0.
    const Single m = (x12 - x22) / (y12 - y22);
    ya = (X - x11) / m + y11;
    yb = (X - x12) / m + y12;
  }
  return IsBetween(Yv, ya, yb);
}

}  // namespace qn7
