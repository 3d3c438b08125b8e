#include "dialogs/building/build_part_check.h"

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace build_part_detail {

// Number of "same as" entries at the top of a facade's list.
constexpr int kSameAsEntries = 4;

bool IsFacadeSide(Integer side) { return side >= 1 && side <= 4; }

std::string LanguageText(Integer n) { return popt().Language().Strings(n); }

void RefuseNumber() { MsgBox(LanguageText(kNumberBeyondFieldText), vbOKOnly); }

// NumValue of the text as a double; false after the message when it is beyond every field.
bool TypedNumber(std::string_view text, double& number) {
  try {
    number = NumValue(text).ToDouble();
    return true;
  } catch (const RuntimeError& e) {
    if (e.Number() != static_cast<int>(Err::Overflow)) throw;
    RefuseNumber();
    return false;
  }
}

}  // namespace build_part_detail

BuildPartValues ReadBuildPart(QN7ArchFile& document, Integer nr) {
  BuildPartValues v;
  document.Cube(nr).SetData(0, v.Name, v.FasadDataRef, v.Height, v.BaseLevel, v.UndergroundLevel, v.Xo, v.Yo, v.XL,
                            v.YL, v.Angle, v.NrFloor, v.Heavyness, v.HeavynessValue);
  return v;
}

void WriteBuildPart(QN7ArchFile& document, Integer nr, const BuildPartValues& values) {
  BuildPartValues v = values;  // SetData takes its arguments by reference
  document.Cube(nr).SetData(1, v.Name, v.FasadDataRef, v.Height, v.BaseLevel, v.UndergroundLevel, v.Xo, v.Yo, v.XL,
                            v.YL, v.Angle, v.NrFloor, v.Heavyness, v.HeavynessValue);
}

bool BuildPartUnchanged(QN7ArchFile& document, Integer nr, const BuildPartValues& v) {
  return document.Cube(nr).SameAsMe(v.Name, v.FasadDataRef, v.Height, v.BaseLevel, v.UndergroundLevel, v.Xo, v.Yo, v.XL,
                                    v.YL, v.Angle, v.NrFloor, v.Heavyness, v.HeavynessValue);
}

Integer FacadeReferenceLoopSide(const BuildPartValues& values) {
  const auto ref = [&](Integer face) -> Integer {
    const Integer r = values.FasadDataRef[static_cast<std::size_t>(face)];
    return r < 0 ? 0 : r;
  };
  for (Integer side = 1; side <= 4; ++side) {
    Integer v = ref(side);
    for (int step = 0; step < 4; ++step)
      if (v < 5) v = ref(v);  // 0 names the roof face
    if (v < 5) return side;
  }
  return 0;
}

std::string FacadeLoopMessage(Integer side) {
  return build_part_detail::LanguageText(7484) + CStr(side) + ". " + build_part_detail::LanguageText(4015) + "!";
}

std::string BuildPartSiteMessage(const BuildPartValues& v, const QN7ArchFile& document) {
  const auto inside = [] { return JoinLanguageTexts(Integer{4122}, " ", Integer{4124}, ", ", Integer{4125}, " "); };
  const auto beyondZero = [&] { return inside() + JoinLanguageTexts(Integer{4127}, " 0"); };
  const auto beyond = [&](Integer dimensionText, Single dimension) {
    return inside() + JoinLanguageTexts(Integer{4128}, " ", dimensionText, " (" + CStr(dimension) + "m)");
  };
  const Single halfX = v.XL / 2;
  const Single halfY = v.YL / 2;
  if (v.Xo - halfX < -kBuildPartSiteTolerance) return beyondZero();
  if (v.Xo + halfX > document.Lot_Width + kBuildPartSiteTolerance) return beyond(4129, document.Lot_Width);
  if (v.Yo - halfY < -kBuildPartSiteTolerance) return beyondZero();
  if (v.Yo + halfY > document.Lot_Length + kBuildPartSiteTolerance) return beyond(4130, document.Lot_Length);
  return {};
}

bool SaveBuildPart(QN7ArchFile& document, Integer nr, BuildPartValues& values) {
  MarkProjectChanged();
  if (const Integer side = FacadeReferenceLoopSide(values); side != 0) {
    MsgBox(FacadeLoopMessage(side), vbOKOnly);
    return false;
  }
  if (values.XL < kBuildPartMinLength) values.XL = kBuildPartMinLength;
  if (values.YL < kBuildPartMinLength) values.YL = kBuildPartMinLength;
  if (const std::string message = BuildPartSiteMessage(values, document); !message.empty()) {
    MsgBox(message, vbOKOnly);
    return false;
  }
  WriteBuildPart(document, nr, values);
  return true;
}

std::vector<std::string> FacadeChoiceEntries(const QN7ArchFile& document, Integer side) {
  std::vector<std::string> entries;
  if (build_part_detail::IsFacadeSide(side)) {
    const std::string same = build_part_detail::LanguageText(4094);
    for (Integer n = 1; n <= build_part_detail::kSameAsEntries; ++n) entries.push_back(same + " " + CStr(n));
  }
  // A missing record keeps its place, so that positions stay references.
  for (Integer k = 1; k <= document.FasadeDataNr(); ++k) {
    const auto record = k <= QN7ArchFile::kFasadeDataMax ? document.FasadeDataAt(k) : nullptr;
    entries.push_back(record ? record->Name : std::string());
  }
  return entries;
}

std::vector<std::string> BodyNames(const QN7ArchFile& document) {
  std::vector<std::string> names;
  for (Integer n = 1; n <= document.CubeNr && n <= QN7ArchFile::kCubeMax; ++n) {
    const auto body = document.CubeAt(n);
    names.push_back(body ? body->Name : std::string());
  }
  return names;
}

std::vector<std::string> BodyChoiceEntries(const QN7ArchFile& document) {
  std::vector<std::string> entries = BodyNames(document);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = CStr(static_cast<Long>(i + 1)) + " " + entries[i];
  return entries;
}

int FacadeChoicePosition(Integer reference, int entries, int current) {
  if (reference <= 0) return -1;
  return reference - 1 < entries ? reference - 1 : current;
}

bool FacadePositionIsRecord(int position) { return position > build_part_detail::kSameAsEntries - 1; }

int StoredRecordPosition(Integer side, Integer record) {
  if (side == 0 || side == 5) return record - 1;
  if (build_part_detail::IsFacadeSide(side)) return record + build_part_detail::kSameAsEntries - 1;
  return -1;
}

Integer FacadeSpecTypes(Integer side) {
  if (side == 0) return 0;
  return build_part_detail::IsFacadeSide(side) ? 1 : 2;
}

Integer FacadeSpecIndexToEdit(Integer side, int position) {
  if (build_part_detail::IsFacadeSide(side))
    return static_cast<Integer>(
        position < build_part_detail::kSameAsEntries ? 0 : position - (build_part_detail::kSameAsEntries - 1));
  return static_cast<Integer>(position + 1);
}

void SetHeightOfBodies(QN7ArchFile& document, std::span<const Integer> bodies, Single height) {
  bool changed = false;
  for (const Integer n : bodies) {
    if (n < 1 || n > document.CubeNr) continue;
    CubeClass& body = document.Cube(n);
    if (body.Height != height) changed = true;
    body.Height = height;
  }
  if (changed) MarkProjectChanged();
}

bool ReadSingleField(std::string_view text, Single& field) {
  double number = 0;
  if (!build_part_detail::TypedNumber(text, number)) return false;
  try {
    field = CSng(number);
    return true;
  } catch (const RuntimeError& e) {
    if (e.Number() != static_cast<int>(Err::Overflow)) throw;
  }
  build_part_detail::RefuseNumber();
  return false;
}

bool ReadIntegerField(std::string_view text, Integer& field) {
  double number = 0;
  if (!build_part_detail::TypedNumber(text, number)) return false;
  try {
    field = CInt(number);
    return true;
  } catch (const RuntimeError& e) {
    if (e.Number() != static_cast<int>(Err::Overflow)) throw;
  }
  build_part_detail::RefuseNumber();
  return false;
}

}  // namespace qn7
