#include "model/envelope/layer_u_value.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <utility>

#include "common/coded_byte_string.h"
#include "model/envelope/lager_material_typ.h"
#include "model/envelope/material_library.h"
#include "model/input/field_ranges.h"
#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

struct LayerUSlot {
  bool exist = false;
  Integer kind = 0;
  Single lambda = 0;
  Single thickness = 0;
};

// The working slots with their materials' kinds; a material number outside the library makes
// the slot count as empty.
std::array<LayerUSlot, kLayerSlots> LayerUSlots() {
  std::array<LayerUSlot, kLayerSlots> slots{};
  MaterialLibrary& library = Material();
  for (int i = 0; i < kLayerSlots; ++i) {
    const LagerMaterialTyp& entry = popt().LagerMaterial_T(i);
    if (!entry.Exist) continue;
    if (entry.nr < MaterialLibrary::kFirstEntry || entry.nr > MaterialLibrary::kLastEntry) continue;
    const MaterialSpec& m = library.Lists(entry.nr);
    slots[static_cast<std::size_t>(i)] = {true, m.Types, m.Lambda, entry.Tjocklek};
  }
  return slots;
}

}  // namespace

double LayerListResistance(Single airConductivity) {
  double r = 0;
  if (popt().LagerMaterial_T(-1).Exist) r = popt().LagerMaterial_T(-1).Tjocklek;
  if (popt().LagerMaterial_T(12).Exist) r += popt().LagerMaterial_T(12).Tjocklek;
  const std::array<LayerUSlot, kLayerSlots> s = LayerUSlots();
  for (int i = 0; i < kLayerSlots; ++i) {
    const LayerUSlot& slot = s[static_cast<std::size_t>(i)];
    if (!slot.exist) continue;
    switch (slot.kind) {
      case kMaterialConducting:
        if (slot.lambda <= kLayerNoLambda)
          r = kLayerBlockingResistance;
        else
          r += static_cast<double>(slot.thickness) / slot.lambda / 1000.0;
        break;
      case kMaterialFixedResistance:
        if (slot.lambda <= kLayerNoLambda)
          r = kLayerBlockingResistance;
        else
          r += slot.lambda;
        break;
      case kMaterialAirGap:
      case kMaterialPlaceholder: {
        // A gap at either face of the construction is no gap between layers.
        if (i == 0 || i == kLayerSlots - 1) break;
        int before = i - 1;
        while (before >= 0 && !s[static_cast<std::size_t>(before)].exist) --before;
        // An ordinary gap before this one began the run this slot belongs to.
        if (before < 0 || s[static_cast<std::size_t>(before)].kind == kMaterialAirGap) break;
        double run = slot.thickness;
        int last = i;
        bool complete = false;
        for (;;) {
          int next = last + 1;
          while (next < kLayerSlots && !s[static_cast<std::size_t>(next)].exist) ++next;
          if (next >= kLayerSlots) break;
          const LayerUSlot& n = s[static_cast<std::size_t>(next)];
          if (n.kind != kMaterialAirGap) {
            complete = true;
            break;
          }
          run += n.thickness;
          last = next;
          if (last == kLayerSlots - 1) break;
        }
        // Still air conducts nothing through a gap when no conductivity is given.
        if (complete && airConductivity > 0) {
          const double counted = run > kLayerAirGapCountedMm ? kLayerAirGapCountedMm : run;
          r += counted / airConductivity / 1000.0;
        }
        i = last;
        break;
      }
      default:
        MsgBox("Unknown index " + CStr(slot.kind), vbOKOnly);
        break;
    }
  }
  return r;
}

bool LayerResistanceShowsUValue(double resistance) {
  const Single u = static_cast<Single>(1.0 / resistance);
  return std::isfinite(u) && std::isfinite(u * 10.0f);
}

std::string LayerUValueText(double resistance) {
  if (resistance == 0) return kLayerNoValueText;
  const Single u = static_cast<Single>(1.0 / resistance);
  // A resistance too small for its U-value to be shown (1e-38 m²K/W: a U of 1e38 has no room for
  // its decimal) has none to show.
  if (!LayerResistanceShowsUValue(resistance)) return kLayerNoValueText;
  return CStr(CutDecimals(u, u < 1.0f ? 3 : u < 10.0f ? 2 : 1));
}

// ---- Construction-layer files ----------------------------------------------------------------

namespace {

void LayerFilePut16(std::string& out, Integer v) {
  const auto u = static_cast<std::uint16_t>(v);
  out.push_back(static_cast<char>(u & 0xFF));
  out.push_back(static_cast<char>(u >> 8));
}

void LayerFilePutSingle(std::string& out, Single v) {
  const auto u = std::bit_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}

struct LayerFileReader {
  std::span<const Byte> bytes;
  std::size_t pos = 0;
  bool ok = true;

  std::uint32_t Raw(int width) {
    if (!ok || pos + static_cast<std::size_t>(width) > bytes.size()) {
      ok = false;
      return 0;
    }
    std::uint32_t v = 0;
    for (int k = 0; k < width; ++k) v |= static_cast<std::uint32_t>(bytes[pos + k]) << (8 * k);
    pos += static_cast<std::size_t>(width);
    return v;
  }
  Integer Int16() { return static_cast<Integer>(static_cast<std::uint16_t>(Raw(2))); }
  // No writer stores a value that is not finite: such a file is damaged, and its NaN would only
  // surface later as an overflow in a U-value text.
  Single Float() {
    const Single v = std::bit_cast<Single>(Raw(4));
    if (!std::isfinite(v)) ok = false;
    return v;
  }
  std::string Text() {
    if (!ok) return {};
    // A name must end with its 0 byte: a file that stops inside one is cut short.
    std::size_t end = pos;
    while (end < bytes.size() && bytes[end] != 0) ++end;
    if (end >= bytes.size()) {
      ok = false;
      return {};
    }
    return DecodeCodedString(bytes, pos);
  }
};

}  // namespace

std::string LayerFileBytes(const LayerFileContent& content) {
  std::string out;
  LayerFilePut16(out, content.outerChecked);
  LayerFilePutSingle(out, content.outerValue);
  LayerFilePut16(out, content.innerChecked);
  LayerFilePutSingle(out, content.innerValue);
  LayerFilePut16(out, kLayerSlots);
  for (const LayerFileRow& row : content.rows) {
    out += EncodeCodedString(row.name);
    LayerFilePutSingle(out, row.thickness);
    LayerFilePut16(out, row.nr);
    LayerFilePut16(out, row.Exist ? Integer{-1} : Integer{0});
    LayerFilePut16(out, row.Editerad ? Integer{-1} : Integer{0});
    LayerFilePutSingle(out, row.Tjocklek);
  }
  return out;
}

bool ParseLayerFile(const std::string& bytes, LayerFileContent& content) {
  LayerFileReader in{std::span<const Byte>(reinterpret_cast<const Byte*>(bytes.data()), bytes.size())};
  LayerFileContent read = content;
  read.outerChecked = in.Int16();
  read.outerValue = in.Float();
  read.innerChecked = in.Int16();
  read.innerValue = in.Float();
  const Integer count = in.Int16();
  read.rowCount = count < 0 ? Integer{0} : (count > kLayerSlots ? Integer{kLayerSlots} : count);
  for (int r = 0; r < read.rowCount; ++r) {
    LayerFileRow& row = read.rows[static_cast<std::size_t>(r)];
    row.name = in.Text();
    row.thickness = in.Float();
    row.nr = in.Int16();
    row.Exist = in.Int16() != 0;
    row.Editerad = in.Int16() != 0;
    row.Tjocklek = in.Float();
  }
  // The surface resistances in their boxes' range, and none so small that its U-value cannot be shown.
  for (const auto& [field, value] : {std::pair{RangedField::OuterSurfaceResistance, read.outerValue},
                                     std::pair{RangedField::InnerSurfaceResistance, read.innerValue}})
    if (!CheckFieldValue(field, value).ok || (value > 0.0f && !LayerResistanceShowsUValue(value))) return false;
  // Every thickness in its box's range: a negative one would cancel the others' resistance and
  // leave a U-value without bound.
  for (int r = 0; r < read.rowCount; ++r) {
    const LayerFileRow& row = read.rows[static_cast<std::size_t>(r)];
    for (const Single thickness : {row.thickness, row.Tjocklek})
      if (!CheckFieldValue(RangedField::LayerThickness, thickness).ok) return false;
  }
  if (!in.ok) return false;
  content = std::move(read);
  return true;
}

bool SaveLayerFile(const std::filesystem::path& path, const LayerFileContent& content, std::string& why) {
  const AtomicWriteResult result = WriteFileAtomically(path, LayerFileBytes(content));
  why = result.message;
  return result.ok();
}

bool LoadLayerFile(const std::filesystem::path& path, LayerFileContent& content) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return false;
  return ParseLayerFile(bytes, content);
}

Integer LayerMaterialByName(const std::string& name) {
  MaterialLibrary& library = Material();
  for (int p = MaterialLibrary::kFirstEntry; p < library.NrOfMaterial && p <= MaterialLibrary::kLastEntry; ++p)
    if (library.Lists(p).Name == name) return static_cast<Integer>(p);
  return kLayerNoMaterial;
}

void PutLayerFileIntoWorkingList(const LayerFileContent& content) {
  LagerMaterialTyp& outer = popt().LagerMaterial_T(-1);
  outer.Exist = content.outerChecked == 1;
  outer.Tjocklek = outer.Exist ? content.outerValue : 0.0f;
  for (int r = 0; r < content.rowCount && r < kLayerSlots; ++r) {
    const LayerFileRow& row = content.rows[static_cast<std::size_t>(r)];
    LagerMaterialTyp& entry = popt().LagerMaterial_T(r + 1);
    entry.nr = row.nr;
    entry.Exist = row.Exist;
    entry.Editerad = row.Editerad;
    entry.Tjocklek = row.Tjocklek;
  }
  // The file has no place for the outermost slot; its row still names the material.
  LagerMaterialTyp& first = popt().LagerMaterial_T(0);
  first.Initialize();
  if (content.rowCount < 1) return;
  const LayerFileRow& row0 = content.rows[0];
  const Integer m = LayerMaterialByName(row0.name);
  if (m == kLayerNoMaterial || row0.name == "-") return;
  first.nr = m;
  first.Exist = true;
  first.Tjocklek = row0.thickness;
}

}  // namespace qn7
