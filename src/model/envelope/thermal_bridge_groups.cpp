#include "model/envelope/thermal_bridge_groups.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "model/input/field_ranges.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kLinearNewNameText = 4142;
constexpr Integer kPointNewNameText = 4157;
constexpr Integer kAreaNewNameText = 4167;
constexpr int kTgLastDirection = UmClass::kDirections - 1;
constexpr const char* kTgRowEnd = "\n\r";

std::string TgText(Integer n) { return popt().Language().Strings(n); }

std::string TgGroupValue(UmClass& um, BridgeFamily family, Integer g) {
  switch (family) {
    case BridgeFamily::Point: return CStr(um.Point_Bridge_Uvalue(g));
    case BridgeFamily::Linear: return CStr(um.Length_Bridge_Uvalue(g));
    case BridgeFamily::Area: return CStr(um.Area_Bridge_Uvalue(g));
  }
  return {};
}

std::string TgGroupSize(UmClass& um, BridgeFamily family, Integer g) {
  if (family == BridgeFamily::Linear) return CStr(um.Length_Bridge_Length(g));
  if (family == BridgeFamily::Area) return CStr(um.Area_Bridge_Area(g));
  return {};
}

Single TgQuantity(UmClass& um, BridgeFamily family, Integer g, Integer d) {
  switch (family) {
    case BridgeFamily::Point: return um.Point_Bridge_NumberPerDirection(d, g);
    case BridgeFamily::Linear: return um.Length_Bridge_NumberPerDirection(d, g);
    case BridgeFamily::Area: return um.Area_Bridge_NumberPerDirection(d, g);
  }
  return 0;
}

}  // namespace

Integer BridgeCountFromText(UmClass& um, BridgeFamily family, const std::string& countText) {
  const double typed = CDbl(NumValue(std::string_view(countText)));
  // Beyond 16 bits the count is as good as "all of them"; the clamp below takes it in.
  const double limit = family == BridgeFamily::Point ? static_cast<double>(um.Point_Bridge_Nr())
                                                     : static_cast<double>(kBridgeMostGroups);
  const double n = std::clamp(typed, 0.0, limit);
  return CInt(n);
}

Integer BridgeGroupOfRow(Integer scrollValue, Integer row) {
  if (row < 0) return 0;
  return static_cast<Integer>(std::max<Integer>(scrollValue, 0) + row + 1);
}

std::string BridgeDirectionCell(UmClass& um, BridgeFamily family, Integer group, Integer direction) {
  const Single q = TgQuantity(um, family, group, direction);
  if (q <= 0) return " ";
  std::string cell = CStr(q);
  if (family == BridgeFamily::Point) return cell;
  const bool perSquareMetre = family == BridgeFamily::Linear ? um.Length_Bridge_Meas(group) == kBridgeCountPerSquareM
                                                             : um.Area_Bridge_Meas(group) == kBridgeCountPerSquareM;
  if (!perSquareMetre) return cell;
  const Single effective = family == BridgeFamily::Linear ? um.Length_Bridge_NumberPerDirectionC(direction, group)
                                                          : um.Area_Bridge_NumberPerDirectionC(direction, group);
  return cell + "(" + Format(effective, "0") + ")";
}

BridgeListRows BridgeRowsAt(UmClass& um, BridgeFamily family, Integer count, Integer v) {
  BridgeListRows rows;
  const Integer n = std::max<Integer>(count, 0);
  if (n > kBridgeVisibleRows) {
    rows.scrollShown = true;
    rows.scrollMax = static_cast<Integer>(n - kBridgeVisibleRows);
    rows.scrollValue = std::clamp<Integer>(v, 0, rows.scrollMax);
  }
  const Integer shown = std::min<Integer>(n, kBridgeVisibleRows);
  for (Integer r = 0; r < shown; ++r) {
    const Integer g = BridgeGroupOfRow(rows.scrollValue, r);
    rows.numbering += CStr(static_cast<Long>(g)) + kTgRowEnd;
    rows.names.push_back(BridgeGroupName(um, family, g));
    rows.values.push_back(TgGroupValue(um, family, g));
    if (family != BridgeFamily::Point) rows.sizes.push_back(TgGroupSize(um, family, g));
    for (Integer d = 0; d <= kTgLastDirection; ++d)
      rows.directions[static_cast<std::size_t>(d)].push_back(BridgeDirectionCell(um, family, g, d));
  }
  return rows;
}

BridgeListRows BridgeFamilyRows(UmClass& um, BridgeFamily family, const std::string& countText, Integer scrollValue) {
  const Integer n = BridgeCountFromText(um, family, countText);
  // The point list opens on its last page, so that its newest groups are in view.
  const Integer v = family == BridgeFamily::Point ? static_cast<Integer>(std::max<Integer>(n - kBridgeVisibleRows, 0))
                                                  : scrollValue;
  return BridgeRowsAt(um, family, n, v);
}

const BridgePanelLayout& BridgePanelLayoutOf(BridgeFamily family) {
  static const BridgePanelLayout point{4141, 4159, 0, {4160, 4161, 4162, 4163, 4164, 4165}, "[W/°C]", "", 4166};
  static const BridgePanelLayout linear{4141, 4144, 4145, {4146, 4148, 4149, 4150, 4151, 4152}, "[W/°C,m]", "[m]", 4147};
  static const BridgePanelLayout area{4141, 4168, 4169, {4170, 4171, 4172, 4173, 4174, 4175}, "[W/°C,m²]", "[m²]", 4147};
  switch (family) {
    case BridgeFamily::Point: return point;
    case BridgeFamily::Linear: return linear;
    case BridgeFamily::Area: return area;
  }
  return linear;
}

BridgePanelTexts BridgeGroupPanel(UmClass& um, BridgeFamily family, Integer group) {
  BridgePanelTexts t;
  t.name = BridgeGroupName(um, family, group);
  t.value = TgGroupValue(um, family, group);
  t.size = TgGroupSize(um, family, group);
  for (Integer d = 0; d <= kTgLastDirection; ++d) t.quantities[static_cast<std::size_t>(d)] = CStr(TgQuantity(um, family, group, d));
  return t;
}

Integer BridgeGroupCount(const UmClass& um, BridgeFamily family) {
  switch (family) {
    case BridgeFamily::Point: return um.Point_Bridge_Nr();
    case BridgeFamily::Linear: return um.Length_Bridge_Nr();
    case BridgeFamily::Area: return um.Area_Bridge_Nr();
  }
  return 0;
}

std::string BridgeGroupName(UmClass& um, BridgeFamily family, Integer group) {
  switch (family) {
    case BridgeFamily::Point: return um.Point_Bridge_Name(group);
    case BridgeFamily::Linear: return um.Length_Bridge_Name(group);
    case BridgeFamily::Area: return um.Area_Bridge_Name(group);
  }
  return {};
}

Integer AddBridgeGroup(UmClass& um, BridgeFamily family) {
  const Integer g = static_cast<Integer>(BridgeGroupCount(um, family) + 1);
  const std::string number = CStr(static_cast<Long>(g));
  switch (family) {
    case BridgeFamily::Point:
      um.Point_Bridge_Check(g);
      um.SetPoint_Bridge_Uvalue(g, 1.0f);
      for (Integer d = 0; d <= kTgLastDirection; ++d) um.SetPoint_Bridge_NumberPerDirection(d, g, 0);
      um.SetPoint_Bridge_Name(g, TgText(kPointNewNameText) + number);
      break;
    case BridgeFamily::Linear:
      um.Length_Bridge_Check(g);
      um.SetLength_Bridge_Uvalue(g, 1.0f);
      um.SetLength_Bridge_Length(g, 1.0f);
      for (Integer d = 0; d <= kTgLastDirection; ++d) um.SetLength_Bridge_NumberPerDirection(d, g, 0);
      um.SetLength_Bridge_Name(g, TgText(kLinearNewNameText) + number);
      break;
    case BridgeFamily::Area:
      um.Area_Bridge_Check(g);
      um.SetArea_Bridge_Uvalue(g, 1.0f);
      um.SetArea_Bridge_Area(g, 1.0f);
      for (Integer d = 0; d <= kTgLastDirection; ++d) um.SetArea_Bridge_NumberPerDirection(d, g, 0);
      um.SetArea_Bridge_Name(g, TgText(kAreaNewNameText) + number);
      break;
  }
  return g;
}

void DropAddedBridgeGroup(UmClass& um, BridgeFamily family, Integer group) {
  // Only the newest group can be the one Add appended; the area count never took it in.
  if (group < 1 || group != BridgeGroupCount(um, family)) return;
  if (family == BridgeFamily::Point) um.Point_Bridge_Delete(group);
  if (family == BridgeFamily::Linear) um.Length_Bridge_Delete(group);
}

Integer DeleteBridgeGroup(UmClass& um, BridgeFamily family, Integer group) {
  switch (family) {
    case BridgeFamily::Point: return um.Point_Bridge_Delete(group);
    case BridgeFamily::Linear: return um.Length_Bridge_Delete(group);
    case BridgeFamily::Area: return um.yk_Delete(group);
  }
  return 0;
}

std::string BridgeDeleteQuestion(UmClass& um, BridgeFamily family, Integer group) {
  const Integer start = family == BridgeFamily::Area ? kBridgeDeleteAreaQuestionText : kBridgeDeletePointQuestionText;
  return TgText(start) + CStr(static_cast<Long>(group)) + TgText(kBridgeDeleteQuestionMiddleText) +
         BridgeGroupName(um, family, group);
}

std::string StoreBridgeGroup(UmClass& um, BridgeFamily family, Integer group, bool newGroup,
                             const BridgePanelTexts& typed) {
  if (group < 1) return {};
  const BridgePanelLayout& layout = BridgePanelLayoutOf(family);
  InputGate gate;
  const RangedField valueField = family == BridgeFamily::Point    ? RangedField::PointBridgeValue
                                 : family == BridgeFamily::Linear ? RangedField::LinearBridgeValue
                                                                  : RangedField::AreaBridgeValue;
  const auto value = static_cast<Single>(gate.Text(valueField, typed.value, TgText(layout.valueText)));
  Single size = 0;
  if (family != BridgeFamily::Point)
    size = static_cast<Single>(gate.Text(family == BridgeFamily::Linear ? RangedField::BridgeLength : RangedField::BridgeArea,
                                         typed.size, TgText(layout.sizeText)));
  std::array<Single, UmClass::kDirections> quantities{};
  // A facade without bridges of the group may be left blank.
  for (std::size_t d = 0; d < quantities.size(); ++d) {
    const std::string& text = typed.quantities[d];
    const bool blank = text.find_first_not_of(" \t") == std::string::npos;
    quantities[d] = blank ? Single{0}
                          : static_cast<Single>(gate.Text(RangedField::BridgeQuantity, text, TgText(layout.directionTexts[d])));
  }
  if (!gate.Passed()) return gate.Refusal();

  switch (family) {
    case BridgeFamily::Point:
      if (newGroup) um.SetPoint_Bridge_Nr(group);
      um.SetPoint_Bridge_Name(group, typed.name);
      um.SetPoint_Bridge_Uvalue(group, value);
      for (Integer d = 0; d <= kTgLastDirection; ++d) um.SetPoint_Bridge_NumberPerDirection(d, group, quantities[d]);
      break;
    case BridgeFamily::Linear:
      if (newGroup) um.SetLength_Bridge_Nr(group);
      um.SetLength_Bridge_Name(group, typed.name);
      um.SetLength_Bridge_Uvalue(group, value);
      um.SetLength_Bridge_Length(group, size);
      for (Integer d = 0; d <= kTgLastDirection; ++d) um.SetLength_Bridge_NumberPerDirection(d, group, quantities[d]);
      break;
    case BridgeFamily::Area:
      if (newGroup) um.SetArea_Bridge_Nr(group);
      um.SetArea_Bridge_Name(group, typed.name);
      um.SetArea_Bridge_Uvalue(group, value);
      um.SetArea_Bridge_Area(group, size);
      for (Integer d = 0; d <= kTgLastDirection; ++d) um.SetArea_Bridge_NumberPerDirection(d, group, quantities[d]);
      break;
  }
  return {};
}

bool SameThermalBridges(const UmClass& a, const UmClass& b) {
  if (a.Exist != b.Exist) return false;
  // The point readers may raise a count, so they read copies.
  UmClass x = a;
  UmClass y = b;
  for (BridgeFamily f : {BridgeFamily::Point, BridgeFamily::Linear, BridgeFamily::Area}) {
    const Integer n = BridgeGroupCount(x, f);
    if (n != BridgeGroupCount(y, f)) return false;
    for (Integer g = 1; g <= n; ++g) {
      if (BridgeGroupName(x, f, g) != BridgeGroupName(y, f, g)) return false;
      for (Integer d = 0; d <= kTgLastDirection; ++d)
        if (TgQuantity(x, f, g, d) != TgQuantity(y, f, g, d)) return false;
    }
    for (Integer g = 1; g <= n; ++g) {
      switch (f) {
        case BridgeFamily::Point:
          if (x.Point_Bridge_Uvalue(g) != y.Point_Bridge_Uvalue(g) || x.Point_Bridge_Meas(g) != y.Point_Bridge_Meas(g) ||
              x.Point_Bridge_Detalj(g) != y.Point_Bridge_Detalj(g))
            return false;
          break;
        case BridgeFamily::Linear:
          if (x.Length_Bridge_Uvalue(g) != y.Length_Bridge_Uvalue(g) || x.Length_Bridge_Length(g) != y.Length_Bridge_Length(g) ||
              x.Length_Bridge_Meas(g) != y.Length_Bridge_Meas(g) || x.Length_Bridge_Detalj(g) != y.Length_Bridge_Detalj(g))
            return false;
          break;
        case BridgeFamily::Area:
          if (x.Area_Bridge_Uvalue(g) != y.Area_Bridge_Uvalue(g) || x.Area_Bridge_Area(g) != y.Area_Bridge_Area(g) ||
              x.Area_Bridge_Meas(g) != y.Area_Bridge_Meas(g) || x.Area_Bridge_Detalj(g) != y.Area_Bridge_Detalj(g))
            return false;
          break;
      }
    }
  }
  return true;
}

void RegisterUmItegatedTexts() {
  static const std::pair<Integer, const char*> kTexts[] = {
      {4132, "Köldbryggor är inräknade i de data som finns övriga menyer"},
      {4133, "Beskrivning"},
      {4134, "Punktformiga köldbryggor"},
      {4135, "Linjära köldbryggor"},
      {4136, "Köldbryggor med yta"},
      {4137, "Sammanfattning"},
      {4138, "Skriv ut indata"},
      {4139, "Skriv ut sammanfattning"},
      {4140, "Antal grupper av punkformiga köldbryggor"},
      {4141, "Namn"},
      {4142, "Värmegenomgångskoefficient per brygga"},
      {4143, "   Namn ''"},
      {4144, "Värmegenomgångskoefficient per meter brygga"},
      {4145, "Längd per brygga i meter"},
      {4146, "Antal linjära köldbryggor för tak"},
      {4147, "[St]"},
      {4148, "Antal linjära köldbryggor på söder fasad"},
      {4149, "Antal linjära köldbryggor på öster fasad"},
      {4150, "Antal linjära köldbryggor på väster fasad"},
      {4151, "Antal linjära köldbryggor på norr fasad"},
      {4152, "Antal linjära köldbryggor på bottenplatta"},
      {4153, "Vill du ta bort spec nr"},
      {4154, "Du måste välja någon att ta bort"},
      {4155, "kunde inte ta bort den!"},
      {4156, "Du måste välja någon att ändra i"},
      {4157, "Ny punktformig köldbrygga som nr"},
      {4158, "LÄGG TILL EN NY PUNKTFORMIG KÖLDBRYGGA"},
      {4159, "U-värde"},
      {4160, "Antal punktformiga köldbryggor för tak per yta"},
      {4161, "Antal punktformiga köldbryggor på söder fasad per yta"},
      {4162, "Antal punktformiga köldbryggor på öster fasad per yta"},
      {4163, "Antal punktformiga köldbryggor på väster fasad  per yta"},
      {4164, "Antal punktformiga köldbryggor på norr fasad per yta"},
      {4165, "Antal punktformiga köldbryggor på bottenplatta  per yta"},
      {4166, "[st/m²]"},
      {4167, "Ny ytformad köldbrygga som nr"},
      {4168, "Värmegenomgångskoefficientper m² brygga"},
      {4169, "Yta per brygga"},
      {4170, "Antal ytformade köldbryggor för tak"},
      {4171, "Antal ytformade köldbryggor på söder fasad"},
      {4172, "Antal ytformade köldbryggor på öster fasad"},
      {4173, "Antal ytformade köldbryggor på väster fasad"},
      {4174, "Antal ytformade köldbryggor på norr fasad"},
      {4175, "Antal ytformade köldbryggor på bottenplatta"},
      {4176, "Lägg till"},
      {4177, "Ta bort"},
      {4178, "Ändra"},
      {4179, "Ta bort"},
      {4180, "Tak"},
      {4181, "Söder"},
      {4182, "Öster"},
      {4183, "Väster"},
      {4184, "Norr"},
      {4185, "Bottenplatta"},
      {4186, "Antal per m² för olika fasader"},
      {4187, "Antal per fasad"},
      {4188, "Väster"},
      {4189, "indata enligt"},
      {4190, "Exportera Köldbryggedata"},
      {4191, "Importera Köldbryggedata"},
      {4192, "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!"},
      {4193, "Lägg till en ny linjär köldbrygga som nr "},
      {4194, "Antal grupper av längdformiga köldbryggor"},
      {4195, "Längd per brygga [m]"},
      {4196, "Yta per brygga [m²]"},
      {4197, "Antal grupper av längdformiga köldbryggor"},
      {4198, "Del som består av baskonstruktion [m²]"},
      {4199, "U-värde"},
      {4200, "Del som består av fönster [m²]"},
      {4201, "Antal grupper av längdformiga köldbryggor"},
      {4202, "U-värde fönster [W/m²·°C]"},
      {4369, "Del som består av portar [m²]"},
      {4370, "U-värde portar [W/m²·°C]"},
      {4371, "medel  U-värde exkl. köldbryggor   [W/m²·°C]"},
      {4372, "UA-värde (utan köldbryggor)  [W/°C]"},
      {4373, "UA för punktformiga köldbryggor  [W/°C]"},
      {4374, "UA för linjära köldbryggor  [W/°C]"},
      {4375, "del som består av köldbryggor med yta  [m²]"},
      {4376, "UA för köldbryggor MED YTA  [W/°C]"},
      {4377, "Summa UA  [W/°C]"},
      {4378, "Um  [W/m²·°C]"},
      {4379, "summa areor [m²]"},
      {4380, "Söder vägg"},
      {4381, "Öster vägg"},
      {4382, "Väster vägg"},
      {4383, "Norr vägg"},
      {4384, "Botten platta"},
      {4385, "Skriv ut indata"},
      {4386, "Skriv ut sammanfattning"},
      {4387, "Summa"},
  };
  for (const auto& [n, text] : kTexts) SetDefaultText(n, text, "False");
}

}  // namespace qn7
