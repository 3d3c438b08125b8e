/*
 * Averages facades weighted by area and stores one facade as a tagged record. For a mean, Clear
 * comes first, then AddResult for each contribution, then CalcAverageMe once; in between, the
 * fields hold area-weighted sums and not usable values. FileWork writes and reads the record
 * through one shared table of tags, so both directions know the same values.
 */
#include "model/envelope/xx_wall_simple_class.h"

#include <array>
#include <cmath>
#include <string>

#include "common/coded_byte_string.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {

// A result formed as a Single; error 6 when it left the Single range or is no number.
Single Checked(Single x) {
  // Catches a quotient that overflowed as well as 0 / 0, which gives no number.
  if (!std::isfinite(x)) Raise(Err::Overflow);
  return x;
}
Single Quotient(Single a, Single b) { return Checked(a / b); }

// Four significant digits, not four decimals: 0.123456 becomes 0.1235.
Single R4(Single x) { return static_cast<Single>(RoundToSignificantDigits(static_cast<double>(x), 4.0)); }

constexpr const char* kEndTag = "GPCversEnd";
constexpr const char* kNameTag = "Name";

// The stored values in their record order.
using FloatMember = Single XX_WallSimple_Class::*;
struct FloatTag {
  const char* tag;
  FloatMember member;
};
// These strings stand in the files themselves. Renaming one makes existing records fail as
// unknown, since the reader accepts only tags listed here, the shading tags, the name tag and the
// end tag.
constexpr std::array<FloatTag, 11> kFloatTags{{
    {"SolarArea", &XX_WallSimple_Class::SolarArea},
    {"SolarShade", &XX_WallSimple_Class::SolarShade},
    {"WallArea", &XX_WallSimple_Class::WallArea},
    {"WallHeavy", &XX_WallSimple_Class::WallHeavy},
    {"WallUval", &XX_WallSimple_Class::WallUval},
    {"WindowArea", &XX_WallSimple_Class::WindowArea},
    {"WindowProp", &XX_WallSimple_Class::WindowProp},
    {"WindowSolarfactor", &XX_WallSimple_Class::WindowSolarfactor},
    {"WindowUval", &XX_WallSimple_Class::WindowUval},
    {"WindowShade", &XX_WallSimple_Class::WindowShade},
    {"WindowIndCur", &XX_WallSimple_Class::WindowIndCur},
}};
constexpr std::array<const char*, 6> kShadePropTags{"WindowShadeProp(0)", "WindowShadeProp(1)",
                                                    "WindowShadeProp(2)", "WindowShadeProp(3)",
                                                    "WindowShadeProp(4)", "WindowShadeProp(5)"};

bool IsSimpleWallSave(std::string_view direction) { return LCase(direction) == "save"; }

// sum + value x weight in double precision, stored as a Single.
Single WeightedSum(Single sum, Single value, Single weight) {
  return CSng(static_cast<double>(sum) + static_cast<double>(value) * static_cast<double>(weight));
}

}  // namespace

Integer XX_WallSimple_Class::Clear() {
  SolarArea = SolarShade = WallArea = WallHeavy = WallUval = 0.0f;
  WindowArea = WindowProp = WindowSolarfactor = WindowUval = WindowShade = WindowIndCur = 0.0f;
  WindowShadeProp_.Fill(0.0f);
  return 0;
}

// W must hold plain values, not sums. Adding 10 m² with U-value 0.2 and then 30 m² with 0.4 gives
// WallArea 40 and WallUval 2 + 12 = 14, from which CalcAverageMe makes 0.35.
void XX_WallSimple_Class::AddResult(const XX_WallSimple_Class& W) {
  WallArea = CSng(static_cast<double>(WallArea) + static_cast<double>(W.WallArea));
  WallHeavy = WeightedSum(WallHeavy, W.WallHeavy, W.WallArea);
  WallUval = WeightedSum(WallUval, W.WallUval, W.WallArea);
  WindowArea = CSng(static_cast<double>(WindowArea) + static_cast<double>(W.WindowArea));
  WindowProp = WeightedSum(WindowProp, W.WindowProp, W.WindowArea);
  WindowSolarfactor = WeightedSum(WindowSolarfactor, W.WindowSolarfactor, W.WindowArea);
  WindowUval = WeightedSum(WindowUval, W.WindowUval, W.WindowArea);
  WindowShade = WeightedSum(WindowShade, W.WindowShade, W.WindowArea);
  WindowIndCur = WeightedSum(WindowIndCur, W.WindowIndCur, W.WindowArea);
  for (Integer k = 0; k <= 5; ++k) {
    WindowShadeProp_.at(k) = WeightedSum(WindowShadeProp_.at(k), W.WindowShadeProp_.at(k), W.WindowArea);
  }
}

// The areas stay as totals while the other sums are divided by them in place. A second call would
// divide the means once more and multiply WindowProp by 100 again.
void XX_WallSimple_Class::CalcAverageMe() {
  if (WallArea > 0.0f) {
    WallHeavy = R4(Quotient(WallHeavy, WallArea));
    WallUval = R4(Quotient(WallUval, WallArea));
  } else {
    WallHeavy = 0.02f;
    WallUval = 1.0f;
  }
  if (WindowArea > 0.0f) {
    // The glass share is summed as a fraction and leaves as per cent: a mean of 0.25 becomes 25.
    // The product is checked again because it can overflow even when the quotient did not.
    WindowProp = R4(Checked(Quotient(WindowProp, WindowArea) * 100.0f));
    WindowSolarfactor = R4(Quotient(WindowSolarfactor, WindowArea));
    WindowUval = R4(Quotient(WindowUval, WindowArea));
    WindowShade = R4(Quotient(WindowShade, WindowArea));
    WindowIndCur = R4(Quotient(WindowIndCur, WindowArea));
    for (Integer k = 0; k <= 5; ++k) WindowShadeProp_.at(k) = R4(Quotient(WindowShadeProp_.at(k), WindowArea));
  } else {
    WindowProp = 100.0f;
    WindowSolarfactor = 1.0f;
    WindowUval = 1.0f;
    WindowShade = 0.0f;
    WindowIndCur = 0.0f;
    WindowShadeProp_.Fill(0.0f);
  }
}

Integer XX_WallSimple_Class::FileWork(int fileNumber, std::string_view direction, std::string& name) {
  if (IsSimpleWallSave(direction)) {
    PutCodedString(fileNumber, kNameTag);
    PutCodedString(fileNumber, name);
    // Each value is preceded by its tag, which is what lets the reader take them in any order.
    // Door values, heaviness class, glass area share and list choices are not written.
    for (const FloatTag& t : kFloatTags) {
      PutCodedString(fileNumber, t.tag);
      Put(fileNumber, this->*(t.member));
    }
    for (Integer k = 0; k <= 5; ++k) {
      PutCodedString(fileNumber, kShadePropTags[static_cast<std::size_t>(k)]);
      Put(fileNumber, WindowShadeProp_.at(k));
    }
    PutCodedString(fileNumber, kEndTag);
    return 0;
  }

  // Read into a copy, taken over only when the record reaches its end tag: a damaged record
  // raises, so that the file it stands in is refused, and leaves the facade and the name as they
  // were.
  XX_WallSimple_Class read(*this);
  // The copy and the name start from the present contents, so a value whose tag is absent from the
  // record keeps what it had.
  std::string readName = name;
  for (;;) {
    const std::string tag = GetCodedString(fileNumber);
    // Tested before the end-of-file check below, so a record whose end tag is the last thing in
    // the file is still accepted.
    if (tag == kEndTag) break;
    if (tag == kNameTag) {
      readName = GetCodedString(fileNumber);
    } else {
      Single* target = nullptr;
      for (const FloatTag& t : kFloatTags) {
        if (tag == t.tag) target = &(read.*(t.member));
      }
      // The shading tags are searched only when the first table gave no match.
      for (Integer k = 0; target == nullptr && k <= 5; ++k) {
        if (tag == kShadePropTags[static_cast<std::size_t>(k)]) target = &read.WindowShadeProp_.at(k);
      }
      // Also the empty tag that the end of the file gives.
      if (target == nullptr)
        throw RuntimeError(static_cast<int>(Err::InvalidPropertyValue), std::string(kSimpleWallUnknownTagMessage) + tag,
                           "XX_WallSimple_Class");
      // A tag that occurs twice is read twice, and the later value stays.
      Get(fileNumber, *target);
    }
    // The file ended after a value but before the end tag, so the record is incomplete.
    if (Eof(fileNumber))
      throw RuntimeError(static_cast<int>(Err::InputPastEndOfFile), kSimpleWallFileEndMessage, "XX_WallSimple_Class");
  }
  *this = read;
  // Reached only after the end tag, so the facade and its name change together or not at all.
  name = std::move(readName);
  return 0;
}

}  // namespace qn7
