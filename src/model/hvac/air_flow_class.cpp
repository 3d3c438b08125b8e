#include "model/hvac/air_flow_class.h"

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "model/input/bv_input.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// This class's own cubic foot per minute and foot.
constexpr double kCfm = 2.119;
constexpr double kFoot = 3.28;

double TypedNumber(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

}  // namespace

void AirFlowClass::TakeProjectQuantities() {
  if (useMyBuildingArea_ == 0) buildingArea_ = Bv().Bv_Totalyta;
  if (useMyBuildingVolume_ == 0) buildingVolume_ = Bv().Bv_VOLYM;
}

Single AirFlowClass::ToUnit(Integer sort, Single q, Single M) {
  TakeProjectQuantities();
  if (M == -1.0f) M = maxValue_;
  const double a = buildingArea_;
  const double v = buildingVolume_;
  const double x = q;
  switch (sort) {
    case 0:
      return q;
    case 1:
      return CSng(0.06 * x);
    case 2:
      return CSng(3.6 * x);
    case 3:
      return CSng(a * x);
    case 4:
      return CSng(60.0 * a * x);
    case 5:
      return CSng(a * x / 1000.0);
    case 6:
      return CSng(0.06 * a * x);
    case 7:
      return CSng(3.6 * a * x);
    case 8:
      return CSng(SafeDivide(3.6 * a * x, v));
    case 9:
      return CSng(SafeDivide(100.0 * x, M));
    case 10:
      return CSng(kCfm * a * x);
    case 11:
      return CSng(kCfm * x / kFoot / kFoot);
    default:
      return q;
  }
}

Single AirFlowClass::FromUnit(Integer sort, const std::string& text, Single M) {
  const double x = TypedNumber(text);
  TakeProjectQuantities();
  if (M == -1.0f) M = maxValue_;
  const double a = buildingArea_;
  const double v = buildingVolume_;
  switch (sort) {
    case 0:
      return CSng(x);
    case 1:
      return CSng(x / 0.06);
    case 2:
      return CSng(x / 3.6);
    case 3:
      return CSng(SafeDivide(x, a));
    case 4:
      return CSng(SafeDivide(x, 60.0 * a));
    case 5:
      return CSng(SafeDivide(x, a / 1000.0));
    case 6:
      return CSng(SafeDivide(x, 0.06 * a));
    case 7:
      return CSng(SafeDivide(x, 3.6 * a));
    case 8:
      return CSng(SafeDivide(v * x, 3.6 * a));
    case 9:
      return CSng(static_cast<double>(M) * x / 100.0);
    case 10:
      return CSng(SafeDivide(x, kCfm * a));
    case 11:
      return CSng(x / kCfm * kFoot * kFoot);
    default:
      return CSng(x);
  }
}

std::string AirFlowClass::NormToDisplayText(Single q) {
  return CStr(RoundToSignificantDigits(static_cast<double>(ToUnit(sortIndex_, q, maxValue_)), 3.0));
}

Single AirFlowClass::TextToNorm(const std::string& text) { return FromUnit(sortIndex_, text, maxValue_); }

void AirFlowClass::Norm(Single q) {
  norm_ = q;
  calcmode_ = 0;
  disp_ = sortIndex_ == 0 ? CStr(q) : CStr(ToUnit(sortIndex_, q, maxValue_));
}

void AirFlowClass::Disp(const std::string& text) {
  disp_ = text;
  calcmode_ = 1;
  norm_ = sortIndex_ == 0 ? CSng(TypedNumber(text)) : TextToNorm(text);
}

void AirFlowClass::SortIndex(Integer n) {
  sortIndex_ = n;
  calcmode_ = 0;
  disp_ = NormToDisplayText(norm_);
}

void AirFlowClass::NormInput(const std::string& text) { Norm(CSng(TypedNumber(text))); }

Single AirFlowClass::NormCheck(Single maximumFlow) const {
  if (sortIndex_ == 9) return CSng(TypedNumber(disp_) / 100.0 * maximumFlow);
  return norm_;
}

std::string AirFlowClass::Sort(Integer index) {
  switch (index) {
    case 0:
      return "l/s m²";
    case 1:
      return "m³/min m²";
    case 2:
      return "m³/h m²";
    case 3:
      return "l/s";
    case 4:
      return "l/min";
    case 5:
      return "m³/s";
    case 6:
      return "m³/min";
    case 7:
      return "m³/h";
    case 8:
      return "1/h";
    case 9:
      return "% " + popt().Language().Strings(3850);
    case 10:
      return "cfm";
    case 11:
      return "cfm/ft²";
    default:
      return "<Class:AirFlow Unknown sort:" + CStr(index) + ">";
  }
}

void AirFlowClass::CopyOf(const AirFlowClass& source) {
  maxValue_ = source.maxValue_;
  buildingArea_ = source.buildingArea_;
  buildingVolume_ = source.buildingVolume_;
  useBuildingStandard_ = source.useBuildingStandard_;
  calcmode_ = source.calcmode_;
  norm_ = source.norm_;
  disp_ = source.disp_;
  sortIndex_ = source.sortIndex_;
  useMyBuildingArea_ = source.useMyBuildingArea_;
  useMyBuildingVolume_ = source.useMyBuildingVolume_;
}

void AirFlowClass::PutFields(Integer FileNumber) const {
  Put(FileNumber, Long{0});
  Put(FileNumber, maxValue_);
  Put(FileNumber, buildingArea_);
  Put(FileNumber, buildingVolume_);
  Put(FileNumber, useBuildingStandard_);
  Put(FileNumber, calcmode_);
  Put(FileNumber, norm_);
  Put(FileNumber, disp_);
  Put(FileNumber, sortIndex_);
  Put(FileNumber, useMyBuildingArea_);
  Put(FileNumber, useMyBuildingVolume_);
}

void AirFlowClass::GetFields(Integer FileNumber) {
  Long leading = 0;
  Get(FileNumber, leading);
  Get(FileNumber, maxValue_);
  Get(FileNumber, buildingArea_);
  Get(FileNumber, buildingVolume_);
  Get(FileNumber, useBuildingStandard_);
  Get(FileNumber, calcmode_);
  Get(FileNumber, norm_);
  Get(FileNumber, disp_);
  Get(FileNumber, sortIndex_);
  Get(FileNumber, useMyBuildingArea_);
  Get(FileNumber, useMyBuildingVolume_);
}

}  // namespace qn7
