#include "economy/editor/measure_scopes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "economy/editor/measure_editor_english.h"
#include "economy/editor/measure_panels.h"
#include "economy/measures/measure_ranges.h"
#include "platform/dialogs.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr const char* kNoDetailText = "ingen";

void EraseAll(std::string& s, std::string_view what) {
  for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what)) s.erase(p, what.size());
}

}  // namespace

std::string ShortName(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  EraseAll(name, ".qn7");
  EraseAll(name, ".QN7");
  return name;
}

std::vector<DetailRow> DetailRows(TotalAnalysÅtgärdClass& m) {
  std::vector<DetailRow> rows;
  const Integer n = std::min<Integer>(m.AntalDetaljer(), kDetailRows);
  for (Integer i = 1; i <= n; ++i) {
    const bool text = IsDetailTextRow(m.typ, i);
    rows.push_back({m.DetaljNamn(i), text ? m.DetaljText(i) : CStr(m.Detalj(i)), m.DetaljSort(i), text});
  }
  return rows;
}

bool StoreDetailRows(TotalAnalysÅtgärdClass& m, const std::vector<std::string>& values) {
  const Integer n = std::min<Integer>(std::min<Integer>(m.AntalDetaljer(), kDetailRows), static_cast<Integer>(values.size()));
  std::vector<Single> read(static_cast<std::size_t>(n), 0.0f);
  for (Integer i = 0; i < n; ++i) {
    const Integer row = static_cast<Integer>(i + 1);
    if (IsDetailTextRow(m.typ, row)) continue;
    const std::string& value = values[static_cast<std::size_t>(i)];
    const FieldCheck check = CheckMeasureText(DetailRowField(m.typ, row), value, MeasureEditorTextShown(m.DetaljNamn(row)));
    if (!check.ok) {
      MsgBox(check.message, vbOKOnly);
      return false;
    }
    read[static_cast<std::size_t>(i)] = CSng(check.value);
  }
  for (Integer i = 0; i < n; ++i) {
    const Integer row = static_cast<Integer>(i + 1);
    if (IsDetailTextRow(m.typ, row)) {
      const std::string& value = values[static_cast<std::size_t>(i)];
      m.DetaljText(row, value.empty() ? std::string(kNoDetailText) : value);
    } else {
      m.Detalj(row, read[static_cast<std::size_t>(i)]);
    }
  }
  return true;
}

std::optional<std::string> ChooseDetailFile() {
  FileDialogRequest request;
  request.fileName = "*.qnh";
  request.filter = "horisontbeskrivningsfil (*.qnh)|*.qnh|Alla filer (*.*)|*.*";
  request.defaultExt = "qnh";
  request.title = "Välj horisontbeskrivningsfil";
  request.flags = 4100;  // the file must exist; no read-only box
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) return std::nullopt;
  const std::string path = chosen.fileName.string();
  popt().Adress().Project().SetDir(path);
  return path;
}

void StoreInformation(TotalAnalysÅtgärdClass& m, const std::string& information, const std::string& reference,
                      MeasurePanels& panels) {
  m.Help(3, information);
  m.Help(2, reference);
  if (panels.Screen().selIndex != 13) return;
  const MeasurePanel& p = panels.Panel(13);
  for (Integer k = 1; k <= kMeasurePanelRows; ++k) m.Data(k, p.rows[static_cast<std::size_t>(k)].value.text);
  m.Data(17, std::to_string(p.check.value));
  m.Data(18, std::to_string(p.check2.value));
}

std::vector<RoomBox> RoomBoxes(const TotalAnalysÅtgärdClass& m) {
  std::vector<RoomBox> boxes;
  const double count = std::floor(static_cast<double>(Lv().Ll_Max_rumstyper));
  const int rooms = count < 0.0 ? 0 : static_cast<int>(std::min<double>(count, kMostRoomBoxes));
  int c = 0, r = 0;
  for (int k = 1; k <= rooms; ++k) {
    const int n = static_cast<int>(boxes.size());
    boxes.push_back({static_cast<Integer>(k), CaptionByLanguage("Rumstyp ", "Room type ") + std::to_string(k) + " " + Ps().Ps_Typename[k],
                     static_cast<Integer>(std::lround(m.RumVal(static_cast<Integer>(k)))), 5000 * c + 200, 400 * r + 200});
    if (n >= 20 * (c + 1)) {
      ++c;
      r = -1;
    }
    ++r;
  }
  return boxes;
}

void StoreRoomBoxes(TotalAnalysÅtgärdClass& m, const std::vector<RoomBox>& boxes) {
  for (const RoomBox& b : boxes) m.RumVal(b.roomType, static_cast<Single>(b.value));
}

ZoneGrid Zones(Integer areaZones, Integer timeZones) {
  ZoneGrid grid;
  grid.areas = std::clamp<int>(areaZones, 0, TotalAnalysÅtgärdClass::kAreaZones);
  grid.times = std::clamp<int>(timeZones, 0, TotalAnalysÅtgärdClass::kTimeZones);
  for (int n = 1; n <= grid.areas; ++n) {
    grid.areaCaptions.push_back(CaptionByLanguage("Zon area ", "Zone area ") + std::to_string(n) + " : " +
                                ShortName(Bv().Bv_BatchFiler(1, n).Filname));
  }
  return grid;
}

}  // namespace qn7
