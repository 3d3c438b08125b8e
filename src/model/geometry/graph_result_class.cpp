/*
 * Gathers the envelope and floor figures of a drawing as weighted sums, turns them into averages
 * and stores the record as tagged fields. Sums start from Clear, or from ZeroRoof and ZeroBase for
 * those parts, and AddResult adds another record weighted by its own areas. CalcAverageMe and
 * CalcAverageMe_Hor divide in place, so the same field holds a sum before and an average after,
 * and a second pass would divide again. FileWork leaves each face of Fasade_ to write and read its
 * own part.
 */
#include "model/geometry/graph_result_class.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/coded_byte_string.h"
#include "model/geometry/arch_tagged_io.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {

// Every comparison with 0.05 is made with the Single 0.05.
constexpr Single kMin = 0.05f;

// Used by CalcAverageMe; CalcAverageMe_Hor leaves its averages unrounded.
Single R4(double x) { return static_cast<Single>(RoundToSignificantDigits(x, 4.0)); }

// Outside-shading row that Clear gives faces 0 to 4, and CalcAverageMe a roof without window area.
constexpr std::array<Single, 6> kDefaultShading{1.0f, 1.0f, 0.0f, 1.0f, 10.0f, 25.0f};

constexpr const char* kGraphEndTag = "GPCverEnd";
constexpr const char* kFileEndMessage = "GraphResultClass uncorrect file end NrMaxt=0 Nr=0";

[[noreturn]] void RaiseRecordCutShort() {
  throw RuntimeError(static_cast<int>(Err::InputPastEndOfFile), kFileEndMessage, "GraphResultClass");
}

using FloatMember = Single GraphResultClass::*;
// One row serves both saving and loading. The tag is the stored key and may differ in case from
// the member, as WallUvalw does; changing it would leave values under the old tag unread. A field
// without a row is neither written nor read through this table.
struct FloatTag {
  const char* tag;
  FloatMember member;
};
// The stored float fields in their order.
constexpr std::array<FloatTag, 23> kFloatTags{{
    {"SheildArea", &GraphResultClass::SheildArea},
    {"SheildHeavy", &GraphResultClass::SheildHeavy},
    {"SheildUval", &GraphResultClass::SheildUval},
    {"WallArea", &GraphResultClass::WallArea},
    {"WallHeavy", &GraphResultClass::WallHeavy},
    {"WallUval", &GraphResultClass::WallUval},
    {"WallLeakage1", &GraphResultClass::WallLeakage1},
    {"WallLeakage2", &GraphResultClass::WallLeakage2},
    {"WallUvalw", &GraphResultClass::WallUvalW},
    {"WallUvalf", &GraphResultClass::WallUvalF},
    {"UserArea", &GraphResultClass::UserArea},
    {"Volume", &GraphResultClass::Volume},
    {"IndoorHeavy", &GraphResultClass::IndoorHeavy},
    {"BaseArea", &GraphResultClass::BaseArea},
    {"BaseUval", &GraphResultClass::BaseUval},
    {"BaseTemp", &GraphResultClass::BaseTemp},
    {"BaseHeavy", &GraphResultClass::BaseHeavy},
    {"FloorArea", &GraphResultClass::FloorArea},
    {"NrFloor", &GraphResultClass::NrFloor},
    {"RoofArea", &GraphResultClass::RoofArea},
    {"RoofHeavy", &GraphResultClass::RoofHeavy},
    {"RoofUVal", &GraphResultClass::RoofUVal},
    {"CalcArea", &GraphResultClass::CalcArea},
}};

// Highest index stored, so 26 values are written; the loader takes its bounds from the file
// instead.
constexpr Integer kRevStoredLast = 25;

// Ignores the case of ASCII letters; any other word makes FileWork load.
bool IsGraphSave(std::string_view direction) {
  if (direction.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    char c = direction[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != "save"[i]) return false;
  }
  return true;
}

std::string FasadeLabel(const std::string& name, int k) { return name + ":Fasad:" + std::to_string(k); }

}  // namespace

// MyNr, Name and RevideratData_ are left as they are.
void GraphResultClass::Clear() {
  for (XX_WallSimple_Class& f : Fasade_) f.Clear();
  CalcArea = SheildArea = SheildHeavy = SheildUval = 0.0f;
  WallArea = WallHeavy = WallUval = WallUvalF = WallUvalW = WallLeakage1 = WallLeakage2 = 0.0f;
  UserArea = Volume = IndoorHeavy = 0.0f;
  BaseArea = BaseUval = BaseTemp = BaseHeavy = 0.0f;
  FloorArea = NrFloor = 0.0f;
  RoofArea = RoofHeavy = RoofUVal = RoofSolarArea = RoofSolarShade = 0.0f;
  RoofWindowArea = RoofWindowProp = RoofWindowSolarfactor = RoofWindowUval = RoofWindowShade = 0.0f;
  RoofWindowIndCur = 0.0f;
  for (Integer f = 0; f <= 4; ++f) {
    for (Integer i = 0; i <= 5; ++i) WindowOutshadeP_.at(f, i) = kDefaultShading[static_cast<std::size_t>(i)];
  }
}

// R must hold averages while this record holds sums. WallUval 0.2 over 50 m² and 0.4 over 150 m²
// add 10 and 60, and CalcAverageMe then gets 70 / 200 = 0.35.
void GraphResultClass::AddResult(const GraphResultClass& R) {
  Fasade_.at(0).SolarArea += R.RoofArea * R.Fasade_.at(0).SolarArea;
  for (Integer k = 1; k <= 4; ++k) {
    Fasade_.at(k).SolarArea += R.Fasade_.at(k).SolarArea;
    Fasade_.at(k).AddResult(R.Fasade_.at(k));
  }
  Fasade_.at(5).SolarArea += R.BaseArea * R.Fasade_.at(5).SolarArea;

  WallArea += R.WallArea;
  WallHeavy += R.WallHeavy * R.WallArea;
  WallLeakage1 += R.WallLeakage1 * R.WallArea;
  WallLeakage2 += R.WallLeakage2 * R.WallArea;
  WallUval += R.WallUval * R.WallArea;
  WallUvalF += R.WallUvalF * R.WallArea;
  WallUvalW += R.WallUvalW * R.WallArea;

  UserArea += R.UserArea;
  Volume += R.Volume;
  IndoorHeavy += R.IndoorHeavy * R.Volume;
  FloorArea += R.FloorArea;
  NrFloor += R.NrFloor * R.FloorArea;
  BaseArea += R.BaseArea;
  BaseUval += R.BaseUval * R.BaseArea;

  if (R.SheildArea > kMin) {
    SheildHeavy += R.RoofHeavy * R.RoofArea / R.SheildArea;
    SheildUval += R.RoofUVal * R.RoofArea / R.SheildArea;
  }
}

void GraphResultClass::ZeroBase() { BaseArea = BaseUval = BaseTemp = BaseHeavy = 0.0f; }

void GraphResultClass::ZeroRoof() {
  RoofArea = RoofHeavy = RoofUVal = RoofSolarArea = RoofSolarShade = 0.0f;
  RoofWindowArea = RoofWindowProp = RoofWindowSolarfactor = RoofWindowUval = RoofWindowShade = 0.0f;
  RoofWindowIndCur = 0.0f;
  // Zeros, not the defaults Clear sets: CalcAverageMe divides this row by RoofWindowArea as a sum,
  // so a default left here would count in the average.
  for (Integer i = 0; i <= 5; ++i) WindowOutshadeP_.at(0, i) = 0.0f;
}

void GraphResultClass::CalcAverageMe_Hor() {
  // The checks run in the order floor, roof, base, and a return leaves the sums after it
  // undivided.
  if (FloorArea < kMin) return;
  NrFloor /= FloorArea;
  if (RoofArea < kMin) return;
  // Divides by the whole RoofArea, windows included, whereas CalcAverageMe separates opaque roof
  // and windows. Running both would divide the same roof sums twice.
  Fasade_.at(0).SolarArea /= RoofArea;
  RoofHeavy /= RoofArea;
  RoofUVal /= RoofArea;
  RoofSolarArea /= RoofArea;
  RoofSolarShade /= RoofArea;
  RoofWindowArea /= RoofArea;
  RoofWindowProp /= RoofArea;
  RoofWindowSolarfactor /= RoofArea;
  RoofWindowUval /= RoofArea;
  RoofWindowIndCur /= RoofArea;
  RoofWindowShade /= RoofArea;
  if (BaseArea < kMin) return;
  Fasade_.at(5).SolarArea /= BaseArea;
  BaseUval /= BaseArea;
  if (Volume >= kMin) IndoorHeavy /= Volume;
}

void GraphResultClass::CalcAverageMe() {
  // Without wall area the roof, base and shield fields also stay as they were.
  if (WallArea < kMin) return;
  for (Integer k = 1; k <= 4; ++k) {
    XX_WallSimple_Class& f = Fasade_.at(k);
    f.CalcAverageMe();
    for (Integer i = 0; i <= 5; ++i) WindowOutshadeP_.at(k, i) = R4(f.WindowShadeProp(i));
  }
  WallLeakage1 = R4(WallLeakage1 / WallArea);
  WallLeakage2 = R4(WallLeakage2 / WallArea);
  WallHeavy = R4(WallHeavy / WallArea);
  WallUval = R4(WallUval / WallArea);
  WallUvalF = R4(WallUvalF / WallArea);
  WallUvalW = R4(WallUvalW / WallArea);

  // The opaque roof: a roof that is all window has none to average over.
  const Single Ao = RoofArea - RoofWindowArea;
  // With RoofArea 100 and RoofWindowArea 20, a RoofUVal sum of 16 is divided by 80 and gives 0.2.
  if (Ao > 0.0f) {
    RoofHeavy = R4(RoofHeavy / Ao);
    RoofUVal = R4(RoofUVal / Ao);
    RoofSolarArea = R4(RoofSolarArea / Ao);
    RoofSolarShade = R4(RoofSolarShade / Ao);
  } else {
    RoofHeavy = 0.02f;
    RoofUVal = 1.0f;
    RoofSolarArea = 0.0f;
    RoofSolarShade = 0.0f;
  }
  RoofWindowArea = R4(RoofWindowArea);
  // The area just rounded is the divisor for the window sums. RoofWindowProp becomes a percentage:
  // a sum of 5 over 20 m² gives 25. Without windows fixed values avoid a division by zero.
  if (RoofWindowArea > 0.0f) {
    RoofWindowProp = R4(RoofWindowProp / RoofWindowArea * 100.0f);
    RoofWindowSolarfactor = R4(RoofWindowSolarfactor / RoofWindowArea);
    RoofWindowUval = R4(RoofWindowUval / RoofWindowArea);
    RoofWindowShade = R4(RoofWindowShade / RoofWindowArea);
    RoofWindowIndCur = R4(RoofWindowIndCur / RoofWindowArea);
    for (Integer i = 0; i <= 5; ++i) WindowOutshadeP_.at(0, i) = R4(WindowOutshadeP_.at(0, i) / RoofWindowArea);
  } else {
    RoofWindowProp = 1.0f;
    RoofWindowSolarfactor = 1.0f;
    RoofWindowUval = 1.0f;
    RoofWindowShade = 0.0f;
    RoofWindowIndCur = 0.0f;
    for (Integer i = 0; i <= 5; ++i) WindowOutshadeP_.at(0, i) = kDefaultShading[static_cast<std::size_t>(i)];
  }

  // A drawing without base area has nothing to average the base over.
  if (BaseArea > 0.0f) {
    BaseUval = R4(BaseUval / BaseArea);
    BaseTemp = R4(BaseTemp / BaseArea);
    BaseHeavy = R4(BaseHeavy / BaseArea);
  } else {
    BaseUval = 1.0f;
    BaseHeavy = 0.02f;
  }

  if (RoofArea < kMin) {
    SheildArea = WallArea;
    SheildHeavy = WallHeavy;
    SheildUval = WallUval;
  } else {
    // Needs the wall and roof averages made above. Walls of 100 m² at 0.2 and a roof of 50 m² at
    // 0.1 give 0.1333 + 0.0333, stored as 0.1666: the wall term is rounded before the sum, so the
    // last digit can differ from a single rounding.
    SheildArea = R4(RoofArea + WallArea);
    SheildHeavy = R4(R4(WallArea * WallHeavy / SheildArea) + RoofHeavy * RoofArea / SheildArea);
    SheildUval = R4(R4(WallArea * WallUval / SheildArea) + RoofUVal * RoofArea / SheildArea);
  }
}

Integer GraphResultClass::FileWork(int fileNumber, std::string_view direction) {
  if (IsGraphSave(direction)) {
    PutCodedString(fileNumber, "MyNr");
    Put(fileNumber, MyNr);
    // The name must be stored before the faces, because the loader recognises a face by a label
    // built from the name it has read.
    PutCodedString(fileNumber, "Name");
    PutCodedString(fileNumber, Name);
    for (int k = 0; k <= 5; ++k) {
      std::string label = FasadeLabel(Name, k);
      Fasade_.at(static_cast<Long>(k)).FileWork(fileNumber, "save", label);
    }
    PutCodedString(fileNumber, "Multi-Steps,RevideratData");
    Put(fileNumber, Integer{0});
    Put(fileNumber, kRevStoredLast);
    for (Integer i = 0; i <= kRevStoredLast; ++i) Put(fileNumber, RevideratData_.at(i));
    for (const FloatTag& t : kFloatTags) {
      PutCodedString(fileNumber, t.tag);
      Put(fileNumber, this->*(t.member));
    }
    PutCodedString(fileNumber, kGraphEndTag);
    return 0;
  }

  // Read into a copy, taken over only when the record is read to its end tag: a record cut off
  // by the end of the file raises, so that the file it stands in is refused, and leaves this one
  // as it was.
  GraphResultClass read(*this);
  // Other tags may come in any order, and an absent one leaves the value this record already had.
  for (;;) {
    const std::string tag = GetCodedString(fileNumber);
    if (Eof(fileNumber)) RaiseRecordCutShort();
    if (tag == kGraphEndTag) break;
    if (tag == "MyNr") {
      Get(fileNumber, read.MyNr);
    } else if (tag == "Name") {
      std::string text = GetCodedString(fileNumber);
      int facade = -1;
      // A Name tag introduces either the record or a face. Once the name A is read, the text
      // A:Fasad:3 sends the following data to face 3; a text matching no label becomes the
      // record's name.
      for (int k = 0; k <= 5 && facade < 0; ++k) {
        if (text == FasadeLabel(read.Name, k)) facade = k;
      }
      if (facade >= 0) {
        read.Fasade_.at(static_cast<Long>(facade)).FileWork(fileNumber, "load", text);
      } else {
        read.Name = std::move(text);
      }
    } else if (tag == "Multi-Steps,RevideratData") {
      Integer first = 0, last = 0;
      Get(fileNumber, first);
      Get(fileNumber, last);
      // Stops at the end of the file even when last asks for more; the check after the tag then
      // raises.
      for (int i = first; !Eof(fileNumber) && i <= last; ++i) Get(fileNumber, read.RevideratData_.at(i));
    } else {
      const auto known = std::find_if(kFloatTags.begin(), kFloatTags.end(), [&tag](const FloatTag& t) { return tag == t.tag; });
      if (known != kFloatTags.end()) {
        Get(fileNumber, read.*(known->member));
      } else if (!arch_io::IsTagText(tag)) {
        // Another tag is passed over; a text that is no tag at all is a record damaged there.
        arch_io::RaiseUnknownTag("GraphResultClass unknown indata type", {}, "GraphResultClass");
      }
    }
    if (Eof(fileNumber)) RaiseRecordCutShort();
  }
  *this = read;
  return 0;
}

}  // namespace qn7
