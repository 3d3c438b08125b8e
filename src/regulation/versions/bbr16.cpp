/*
 * Holds the requirement table of BBR 16 and picks the row that fits a case code and a climate
 * zone. The class gives its zone and type names to ZoneTableVersion and overrides Find with the
 * table lookup, while the frame methods hand the window and Owner() to the shared old_frame
 * functions.
 */
#include "regulation/versions/bbr16.h"

#include <array>
#include <string_view>

#include "regulation/versions/old_version_frame.h"

namespace qn7 {

namespace bbr16_tables {

constexpr std::array<std::string_view, 3> kZones = {"I", "II", "III"};
constexpr std::array<std::string_view, 2> kTypes = {"Bostad", "Lokal"};

// Dwellings, dwellings electrically heated, premises, premises electrically heated.
constexpr ZoneTableVersion::Row kRows[4] = {
    {{150, 130, 110}, 0.5f, {5.5f, 5.0f, 4.5f}, {0.035f, 0.030f, 0.025f}, {0, 0, 0}, {0, 0, 0}},
    {{95, 75, 55}, 0.4f, {5.5f, 5.0f, 4.5f}, {0.035f, 0.030f, 0.025f}, {0, 0, 0}, {0, 0, 0}},
    {{130, 110, 90}, 0.7f, {5.5f, 5.0f, 4.5f}, {0.035f, 0.030f, 0.025f}, {0.030f, 0.026f, 0.022f}, {110, 90, 70}},
    {{95, 75, 55}, 0.6f, {5.5f, 5.0f, 4.5f}, {0.035f, 0.030f, 0.025f}, {0.030f, 0.026f, 0.022f}, {65, 55, 45}},
};

// The row of a case, or nullptr when the tables do not hold it.
const ZoneTableVersion::Row* FindRow(Integer code, Integer zone) {
  old_bbr::CodeDigits d;
  // The digits in `d` are only used once SplitCode has succeeded. The zone does not choose the
  // row; it is limited to 1..3 because the rows hold three values per zone figure.
  if (!old_bbr::SplitCode(code, d) || d.type > 3 || zone < 1 || zone > 3) return nullptr;
  // Types 0 and 1 use the dwelling pair, 2 and 3 the premises pair: type 2 with electric 0 gives
  // row 2.
  return &kRows[(d.type <= 1 ? 0 : 2) + d.electric];
}

}  // namespace bbr16_tables

BBR16::BBR16() : ZoneTableVersion(bbr16_tables::kZones, bbr16_tables::kTypes) {
  Namn = "SVERIGE BBR 16(2015)";
  Version = 16;
  BBRTEXTEXIST = false;
  MaxZon = 3;
  MinZon = 1;
}

const ZoneTableVersion::Row* BBR16::Find(Integer code, Integer zone) const { return bbr16_tables::FindRow(code, zone); }

std::unique_ptr<BBRVersionData> BBR16::Clone() const { return std::make_unique<BBR16>(*this); }

void BBR16::FillForm(FormAccess& window) { old_frame::FillForm(window, Owner(), old_frame::kNoRequirementShown); }

void BBR16::MoveInForm_Actual(FormAccess& window, Integer Index) {
  old_frame::MoveInForm_Actual(window, Owner(), Index);
}

void BBR16::MoveInForm_Demand(FormAccess& window, Integer Index) {
  old_frame::MoveInForm_Demand(window, Owner(), Index);
}

std::unique_ptr<BBRVersionData> MakeBBR16() { return std::make_unique<BBR16>(); }

}  // namespace qn7
