/*
 * Holds the requirement table of BBR 19 and picks its row by case code and climate zone. It is
 * built like BBR16, but with three building types, so the code's type digit is grouped
 * differently. The class also overrides Get_ÖverLuftflöde, and its frame is filled with
 * kNumbersAlways.
 */
#include "regulation/versions/bbr19.h"

#include <array>
#include <string_view>

#include "regulation/versions/old_version_frame.h"

namespace qn7 {

namespace bbr19_tables {

constexpr std::array<std::string_view, 3> kZones = {"I", "II", "III"};
// Three names here, so FindRow counts types 1 and 2 as dwellings and 3 as premises; names and
// grouping have to change together.
constexpr std::array<std::string_view, 3> kTypes = {"Småhus", "Flerbostadshus", "Lokal"};

// Dwellings, dwellings electrically heated, premises, premises electrically heated.
constexpr ZoneTableVersion::Row kRows[4] = {
    {{130, 110, 90}, 0.4f, {5.5f, 5.0f, 4.5f}, {0.035f, 0.030f, 0.025f}, {0, 0, 0}, {0, 0, 0}},
    {{95, 75, 55}, 0.4f, {5.5f, 5.0f, 4.5f}, {0.035f, 0.030f, 0.025f}, {0, 0, 0}, {0, 0, 0}},
    {{120, 100, 80}, 0.6f, {5.5f, 5.0f, 4.5f}, {0.035f, 0.030f, 0.025f}, {0.030f, 0.026f, 0.022f}, {110, 90, 70}},
    {{95, 75, 55}, 0.6f, {5.5f, 5.0f, 4.5f}, {0.035f, 0.030f, 0.025f}, {0.030f, 0.026f, 0.022f}, {65, 55, 45}},
};

// The row of a case, or nullptr when the tables do not hold it. Type 0 counts as a dwelling.
const ZoneTableVersion::Row* FindRow(Integer code, Integer zone) {
  old_bbr::CodeDigits d;
  if (!old_bbr::SplitCode(code, d) || d.type > 3 || zone < 1 || zone > 3) return nullptr;
  // Type 2 with electric 1 gives row 0 + 1 = 1, type 3 with electric 0 gives row 2. In BBR16 type
  // 2 already belongs to the premises rows.
  return &kRows[(d.type <= 2 ? 0 : 2) + d.electric];
}

}  // namespace bbr19_tables

BBR19::BBR19() : ZoneTableVersion(bbr19_tables::kZones, bbr19_tables::kTypes) {
  Namn = "SVERIGE BBR 19(2015)";
  Version = 19;
  BBRTEXTEXIST = false;
  // These limits agree with the zones FindRow accepts and with the three names in kZones.
  MaxZon = 3;
  MinZon = 1;
}

const ZoneTableVersion::Row* BBR19::Find(Integer code, Integer zone) const { return bbr19_tables::FindRow(code, zone); }

std::unique_ptr<BBRVersionData> BBR19::Clone() const { return std::make_unique<BBR19>(*this); }

Single BBR19::Get_ÖverLuftflöde(Single flow) const { return old_bbr::ÖverLuftflöde(flow); }

void BBR19::FillForm(FormAccess& window) { old_frame::FillForm(window, Owner(), old_frame::kNumbersAlways); }

void BBR19::MoveInForm_Actual(FormAccess& window, Integer Index) {
  old_frame::MoveInForm_Actual(window, Owner(), Index);
}

void BBR19::MoveInForm_Demand(FormAccess& window, Integer Index) {
  old_frame::MoveInForm_Demand(window, Owner(), Index);
}

std::unique_ptr<BBRVersionData> MakeBBR19() { return std::make_unique<BBR19>(); }

}  // namespace qn7
