#include "model/envelope/facade_materials_class.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace facade_materials {

struct BaseMaterialRow {
  const char* swe;
  const char* eng;
  Single heatCapacity;
  Single density;
  Single reflection;
  Single absorptivity;
};

// "Plasic" and "Concreate" are the catalogue's own English names.
constexpr std::array<BaseMaterialRow, 20> kBaseMaterials{{
    {"Klarglas", "Clear glass", 900, 900, 0.07f, 0.03f},
    {"Mjölkglas", "Prismatic glass", 900, 900, 0.12f, 0.07f},
    {"Plast", "Plasic", 1500, 500, 0.75f, 0.15f},
    {"Tegel Röd", "Brick Red", 800, 1500, 0.12f, 0.3f},
    {"Tegel Gul", "Brick Yellow", 800, 1500, 0.3f, 0.4f},
    {"Tegel Vit", "Brick White", 800, 1500, 0.45f, 0.5f},
    {"Tegel Svart", "Brick Black", 800, 1500, 0.01f, 0.8f},
    {"Betong", "Concreate", 900, 2300, 0.25f, 0.5f},
    {"LättBetong", "Light-Weight Concreate", 1000, 500, 0.25f, 0.5f},
    {"Stål", "Steel", 500, 7800, 0.7f, 0.5f},
    {"Ljust trä", "Wood Light", 1500, 500, 0.45f, 0.9f},
    {"Mörkt trä", "Wood Dark", 1500, 500, 0.12f, 0.4f},
    {"Gips", "Gypsum", 800, 900, 0.45f, 0.5f},
    {"Lösull", "Mineral wool Light-Weight", 800, 15, 0.06f, 0.5f},
    {"Mineralull", "Mineral wool Facadematerial", 800, 50, 0.06f, 0.5f},
    {"Markskiva", "Mineral wool Heavy-Weight", 800, 150, 0.06f, 0.5f},
    {"Vatten", "Water", 4200, 1000, 0.06f, 0.5f},
    {"Is", "Ice", 2200, 917, 0.06f, 0.5f},
    {"Luft", "Air", 1000, 1.2f, 0, 0},
    {"Gummi", "Rubber", 800, 1500, 0.12f, 0.3f},
}};

struct EmissivityRow {
  const char* name;
  Single in;
  Single ext;  // -1: one value
};

// The names keep their letters, commas and blanks exactly, trailing blanks included.
constexpr std::array<EmissivityRow, 133> kEmissivity{{
    {"Alloy 24ST Polished", 0.09f, -1.0f},
    {"Alumina, Flame sprayed", 0.8f, -1.0f},
    {"Aluminum Commercial sheet", 0.09f, -1.0f},
    {"Aluminum Foil", 0.04f, -1.0f},
    {"Aluminum Commercial Sheet", 0.09f, -1.0f},
    {"Aluminum Heavily Oxidized", 0.2f, 0.31f},
    {"Aluminum Highly Polished", 0.039f, 0.057f},
    {"Aluminum Anodized", 0.77f, -1.0f},
    {"Aluminum Rough", 0.07f, -1.0f},
    {"Aluminum paint ", 0.27f, 0.67f},
    {"Antimony, polished", 0.28f, 0.31f},
    {"Asbestos board ", 0.96f, -1.0f},
    {"Asbestos paper", 0.93f, 0.945f},
    {"Asphalt", 0.93f, -1.0f},
    {"Basalt", 0.72f, -1.0f},
    {"Beryllium", 0.18f, -1.0f},
    {"Beryllium, Anodized", 0.9f, -1.0f},
    {"Bismuth, bright", 0.34f, -1.0f},
    {"Black Body Matt", 1.0f, -1.0f},
    {"Black lacquer on iron", 0.875f, -1.0f},
    {"Black Parson Optical", 0.95f, -1.0f},
    {"Black Silicone Paint", 0.93f, -1.0f},
    {"Black Epoxy Paint", 0.89f, -1.0f},
    {"Black Enamel Paint", 0.8f, -1.0f},
    {"Brass Dull Plate", 0.22f, -1.0f},
    {"Brass Rolled Plate Natural Surface", 0.06f, -1.0f},
    {"Brass Polished", 0.03f, -1.0f},
    {"Brass Oxidized 600oC", 0.6f, -1.0f},
    {"Brick, red rough", 0.93f, -1.0f},
    {"Brick, fireclay", 0.75f, -1.0f},
    {"Cadmium", 0.02f, -1.0f},
    {"Carbon, not oxidized", 0.81f, -1.0f},
    {"Carbon filament", 0.77f, -1.0f},
    {"Carbon pressed filled surface", 0.98f, -1.0f},
    {"Cast Iron, newly turned", 0.44f, -1.0f},
    {"Cast Iron, turned and heated", 0.6f, 0.7f},
    {"Cement", 0.54f, -1.0f},
    {"Chromium polished", 0.058f, -1.0f},
    {"Clay", 0.91f, -1.0f},
    {"Coal", 0.8f, -1.0f},
    {"Concrete", 0.85f, -1.0f},
    {"Concrete, rough", 0.94f, -1.0f},
    {"Concrete tiles", 0.63f, -1.0f},
    {"Cotton cloth", 0.77f, -1.0f},
    {"Copper electroplated", 0.03f, -1.0f},
    {"Copper heated and covered with thick oxide layer", 0.78f, -1.0f},
    {"Copper Polished", 0.023f, 0.052f},
    {"Copper Nickel Alloy, polished", 0.059f, -1.0f},
    {"Glass smooth", 0.92f, 0.94f},
    {"Glass pyrex", 0.85f, 0.95f},
    {"Gold not polished", 0.47f, -1.0f},
    {"Gold polished", 0.025f, -1.0f},
    {"Granite", 0.45f, -1.0f},
    {"Gravel", 0.28f, -1.0f},
    {"Gypsum", 0.85f, -1.0f},
    {"Ice smooth", 0.966f, -1.0f},
    {"Ice rough", 0.985f, -1.0f},
    {"Inconel X Oxidized", 0.71f, -1.0f},
    {"Iron polished", 0.14f, 0.38f},
    {"Iron, plate rusted red", 0.61f, -1.0f},
    {"Iron, dark gray surface", 0.31f, -1.0f},
    {"Iron, rough ingot", 0.87f, 0.95f},
    {"Lampblack paint", 0.96f, -1.0f},
    {"Lead pure unoxidized", 0.057f, 0.075f},
    {"Lead Oxidized", 0.43f, -1.0f},
    {"Limestone", 0.9f, 0.93f},
    {"Lime wash", 0.91f, -1.0f},
    {"Magnesia", 0.72f, -1.0f},
    {"Magnesite", 0.38f, -1.0f},
    {"Magnesium Oxide", 0.2f, 0.55f},
    {"Magnesium Polished", 0.07f, 0.13f},
    {"Marble White", 0.95f, -1.0f},
    {"Masonry Plastered", 0.93f, -1.0f},
    {"Mercury liquid", 0.1f, -1.0f},
    {"Mild Steel", 0.2f, 0.32f},
    {"Molybdenum polished", 0.05f, 0.18f},
    {"Mortar", 0.87f, -1.0f},
    {"Nickel elctroplated", 0.03f, -1.0f},
    {"Nickel polished", 0.072f, -1.0f},
    {"Nickel oxidized", 0.59f, 0.86f},
    {"Nichrome wire bright", 0.65f, 0.79f},
    {"Oak planed", 0.89f, -1.0f},
    {"Oil paints all colors", 0.92f, 0.96f},
    {"Paper offset", 0.55f, -1.0f},
    {"Plaster", 0.98f, -1.0f},
    {"Platinum polished plate", 0.054f, 0.104f},
    {"Pine", 0.84f, -1.0f},
    {"Plaster board", 0.91f, -1.0f},
    {"Porcelain glazed", 0.92f, -1.0f},
    {"Paint", 0.96f, -1.0f},
    {"Paper", 0.93f, -1.0f},
    {"Plaster rough", 0.91f, -1.0f},
    {"Plastics", 0.9f, 0.97f},
    {"Polypropylene", 0.97f, -1.0f},
    {"Polytetrafluoroethylene  PTFE ", 0.92f, -1.0f},
    {"Porcelain glazed", 0.93f, -1.0f},
    {"Pyrex", 0.92f, -1.0f},
    {"PVC", 0.91f, 0.93f},
    {"Quartz glass", 0.93f, -1.0f},
    {"Roofing paper", 0.91f, -1.0f},
    {"Rubber foam", 0.9f, -1.0f},
    {"Rubber hard glossy plate", 0.94f, -1.0f},
    {"Rubber natural hard", 0.91f, -1.0f},
    {"Rubber natural oft", 0.86f, -1.0f},
    {"Salt", 0.34f, -1.0f},
    {"Sand", 0.76f, -1.0f},
    {"Sandstone", 0.59f, -1.0f},
    {"Sapphire", 0.48f, -1.0f},
    {"Sawdust", 0.75f, -1.0f},
    {"Silica", 0.79f, -1.0f},
    {"Silicon Carbide", 0.83f, 0.96f},
    {"Silver Polished", 0.02f, 0.03f},
    {"Soil", 0.9f, 0.95f},
    {"Steel Oxidized", 0.79f, -1.0f},
    {"Steel Polished", 0.07f, -1.0f},
    {"Stainless Steel weathered", 0.85f, -1.0f},
    {"Stainless Steel polished", 0.075f, -1.0f},
    {"Stainless Steel type 301", 0.54f, 0.63f},
    {"Steel Galvanized Old", 0.88f, -1.0f},
    {"Steel Galvanized New", 0.23f, -1.0f},
    {"Thoria", 0.28f, -1.0f},
    {"Tile", 0.97f, -1.0f},
    {"Tin unoxidized", 0.04f, -1.0f},
    {"Titanium polished", 0.19f, -1.0f},
    {"Tungsten polished", 0.04f, -1.0f},
    {"Tungsten aged filament", 0.032f, 0.35f},
    {"Water", 0.95f, 0.963f},
    {"Wood Beech planned", 0.935f, -1.0f},
    {"Wood Oak planned", 0.885f, -1.0f},
    {"Wood Pine", 0.95f, -1.0f},
    {"Wrought Iron", 0.94f, -1.0f},
    {"Zink Tarnished", 0.25f, -1.0f},
    {"Zink polished", 0.045f, -1.0f},
}};

struct WordRow {
  const char* english;
  const char* swedish;
};

// Keys are lower case and unique; the words that translate to themselves are listed so that the
// dictionary shows which words it knows.
constexpr std::array<WordRow, 172> kDictionary{{
    {"aged", "åldrad"},
    {"all", "alla"},
    {"alloy", "aluminium"},
    {"and", "och"},
    {"asbestos", "asbest"},
    {"asphalt", "asfalt"},
    {"black", "svart"},
    {"board", "skiva"},
    {"body", "kropp"},
    {"brass", "mässing"},
    {"brick", "tegel"},
    {"carbon", "kolfiber"},
    {"cast", "gjut"},
    {"chromium", "chrom"},
    {"clay", "lera"},
    {"clear", "klart"},
    {"cloth", "tyg"},
    {"coal", "kol"},
    {"colors", "färger"},
    {"commercial", "standard"},
    {"concrete", "betong"},
    {"copper", "koppar"},
    {"cotton", "bomull"},
    {"dark", "mörkt"},
    {"dull", "mörk"},
    {"foil", "folie"},
    {"galvanized", "galvanaserad"},
    {"glass", "glas"},
    {"glazed", "glasserad"},
    {"glossy", "blank"},
    {"gold", "guld"},
    {"gypsum", "gips"},
    {"heated", "värmd"},
    {"heavy-weight", "tungt"},
    {"ice", "is"},
    {"iron", "järn"},
    {"lacquer", "lacker"},
    {"lampblack", "lamp-svart"},
    {"layer", "lager"},
    {"lead", "bly"},
    {"light", "ljust"},
    {"light-weight", "lätt"},
    {"limestone", "sandsten"},
    {"luft", "air"},
    {"marble", "marmor"},
    {"mercury", "kvicksilver"},
    {"new", "ny"},
    {"oak", "ek"},
    {"oil", "oljad"},
    {"old", "gammla"},
    {"on", "på"},
    {"oxidized", "oxididerad"},
    {"paint", "färg"},
    {"paints", "färger"},
    {"paper", "papper"},
    {"plasic", "plast"},
    {"plaster", "gips"},
    {"plastered", "puttsad"},
    {"polished", "polerad"},
    {"porcelain", "porslin"},
    {"prismatic", "mjölkigt"},
    {"red", "röd"},
    {"roofing", "tak"},
    {"rough", "grov"},
    {"rubber", "gummi"},
    {"rusted", "rostad"},
    {"sandstone", "sandsten"},
    {"smooth", "opal"},
    {"stainless", "rostfritt"},
    {"steel", "stål"},
    {"surface", "yta"},
    {"tin", "ten"},
    {"unoxidized", "o-oxiderad"},
    {"water", "vatten"},
    {"white", "vit"},
    {"with", "med"},
    {"wood", "trä"},
    {"wool", "ull"},
    {"wrought", "rå"},
    {"yellow", "gul"},
    {"301", "301"},
    {"600oc", "600oc"},
    {"alumina", "alumina"},
    {"aluminum", "aluminum"},
    {"anodized", "anodized"},
    {"antimony", "antimony"},
    {"basalt", "basalt"},
    {"beech", "beech"},
    {"beryllium", "beryllium"},
    {"bismuth", "bismuth"},
    {"bright", "bright"},
    {"cadmium", "cadmium"},
    {"carbide", "carbide"},
    {"cement", "cement"},
    {"covered", "covered"},
    {"elctroplated", "elctroplated"},
    {"electroplated", "electroplated"},
    {"enamel", "enamel"},
    {"epoxy", "epoxy"},
    {"filament", "filament"},
    {"filled", "filled"},
    {"fireclay", "fireclay"},
    {"flame", "flame"},
    {"foam", "foam"},
    {"granite", "granite"},
    {"gravel", "gravel"},
    {"gray", "gray"},
    {"hard", "hard"},
    {"heavily", "heavily"},
    {"highly", "highly"},
    {"inconel", "inconel"},
    {"ingot", "ingot"},
    {"lime wash", "lime wash"},
    {"liquid", "liquid"},
    {"magnesia", "magnesia"},
    {"magnesite", "magnesite"},
    {"magnesium", "magnesium"},
    {"masonry", "masonry"},
    {"matt", "matt"},
    {"mild", "mild"},
    {"mineral", "mineral"},
    {"molybdenum", "molybdenum"},
    {"mortar", "mortar"},
    {"natural", "natural"},
    {"newly", "newly"},
    {"nichrome", "nichrome"},
    {"nickel", "nickel"},
    {"not", "not"},
    {"planed", "planed"},
    {"offset", "offset"},
    {"oft", "oft"},
    {"optical", "optical"},
    {"oxide", "oxide"},
    {"parson", "parson"},
    {"pine", "pine"},
    {"planned", "planned"},
    {"plastics", "plastics"},
    {"plate", "plate"},
    {"platinum", "platinum"},
    {"polypropylene", "polypropylene"},
    {"polytetrafluoroethylene", "polytetrafluoroethylene"},
    {"pressed", "pressed"},
    {"ptfe", "ptfe"},
    {"pure", "pure"},
    {"pvc", "pvc"},
    {"pyrex", "pyrex"},
    {"quartz", "quartz"},
    {"rolled", "rolled"},
    {"salt", "salt"},
    {"sand", "sand"},
    {"sapphire", "sapphire"},
    {"sawdust", "sawdust"},
    {"sheet", "sheet"},
    {"silica", "silica"},
    {"silicon", "silicon"},
    {"silicone", "silicone"},
    {"silver", "silver"},
    {"soil", "soil"},
    {"sprayed", "sprayed"},
    {"tarnished", "tarnished"},
    {"thick", "thick"},
    {"thoria", "thoria"},
    {"tile", "tile"},
    {"tiles", "tiles"},
    {"titanium", "titanium"},
    {"tungsten", "tungsten"},
    {"turned", "turned"},
    {"type", "type"},
    {"weathered", "weathered"},
    {"wire", "wire"},
    {"x", "x"},
    {"zink", "zink"},
}};

template <class List>
void CheckListIndex(const List& list, int index) {
  CheckSubscript(index, 1, static_cast<int>(list.size()));
}

// A count that is about to grow by one; past the 16-bit range is an overflow.
void CheckGrowable(Integer count) {
  if (count >= 32767) Raise(Err::Overflow);
}

}  // namespace facade_materials

Moisture_Coefficient_Point_Class& Moisture_Coefficient_Class::Point(int Index) {
  CheckSubscript(Index, 1, std::min<int>(Points_NrOf, static_cast<int>(points_.size())));
  return points_[static_cast<std::size_t>(Index - 1)];
}

void Moisture_Coefficient_Class::AddPoint(Single Fi_Proc, Single W_des, Single W_abs, Single Rå_v) {
  facade_materials::CheckGrowable(Points_NrOf);
  const int count = Points_NrOf + 1;
  if (points_.size() < static_cast<std::size_t>(count)) points_.resize(static_cast<std::size_t>(count));
  points_[static_cast<std::size_t>(count - 1)] = Moisture_Coefficient_Point_Class{Fi_Proc, W_des, W_abs, Rå_v};
  Points_NrOf = static_cast<Integer>(count);
}

FacadeMaterials_Class::FacadeMaterials_Class() {
  materialsNrOf_ = static_cast<Integer>(facade_materials::kBaseMaterials.size());
  materials_.resize(facade_materials::kBaseMaterials.size());
  for (std::size_t i = 0; i < facade_materials::kBaseMaterials.size(); ++i) {
    const facade_materials::BaseMaterialRow& r = facade_materials::kBaseMaterials[i];
    SetMaterials_Index(static_cast<int>(i) + 1, r.swe, r.eng, r.heatCapacity, r.density, r.reflection, r.absorptivity,
                       0, 0, 0, 0, 0);
  }
  Set_Emissivity_Coefficient();
  Set_Moisture_Coefficients();
}

FacadeMaterial_Class& FacadeMaterials_Class::Material(int Index) {
  facade_materials::CheckListIndex(materials_, Index);
  return materials_[static_cast<std::size_t>(Index - 1)];
}

Emissivity_Coefficient_Class& FacadeMaterials_Class::Emissivity(int Index) {
  facade_materials::CheckListIndex(emissivity_, Index);
  return emissivity_[static_cast<std::size_t>(Index - 1)];
}

Moisture_Coefficient_Class& FacadeMaterials_Class::Moisture(int Index) {
  facade_materials::CheckListIndex(moisture_, Index);
  return moisture_[static_cast<std::size_t>(Index - 1)];
}

void FacadeMaterials_Class::SetMaterials_Index(int Index, const std::string& Name_Swe, const std::string& Name_Eng,
                                               Single HeatCapacity, Single Density, Single Reflection,
                                               Single Absorptivity, Single Emissivity, Single ThermalConductivity,
                                               Single VoumetricCapacity, Single Permeability, Single Transmission) {
  FacadeMaterial_Class& m = Material(Index);
  m.Name_Swe = Name_Swe;
  m.Name_Eng = Name_Eng;
  m.HeatCapacity = HeatCapacity;
  m.Density = Density;
  m.Reflection = Reflection;
  m.Absorptivity = Absorptivity;
  m.Emissivity = Emissivity;
  m.ThermalConductivity = ThermalConductivity;
  m.VoumetricCapacity = VoumetricCapacity;
  m.Permeability = Permeability;
  m.Transmission = Transmission;
}

void FacadeMaterials_Class::Set_One_Emissivity_Coefficient(const std::string& Name, Single Emissivity_Coefficient_in,
                                                           Single Emissivity_Coefficient_Ext) {
  facade_materials::CheckGrowable(Emissivity_Coefficients_NrOf);
  Emissivity_Coefficient_Class e;
  e.Name = Name;
  e.Name_Eng = Name;
  e.Name_Swe = Translate_swe(Name);
  if (Emissivity_Coefficient_Ext == -1.0f) {
    e.Emissivity_Coefficient_Min = Emissivity_Coefficient_in;
    e.Emissivity_Coefficient_Max = Emissivity_Coefficient_in;
    e.Emissivity_Coefficient = Emissivity_Coefficient_in;
    e.Emissivity_Coefficient_Variate = 0.0f;
  } else {
    e.Emissivity_Coefficient_Max = Emissivity_Coefficient_Ext;
    e.Emissivity_Coefficient_Min = Emissivity_Coefficient_in;
    e.Emissivity_Coefficient = (e.Emissivity_Coefficient_Max + e.Emissivity_Coefficient_Min) / 2.0f;
    e.Emissivity_Coefficient_Variate = 1.0f;
  }
  ++Emissivity_Coefficients_NrOf;
  emissivity_.resize(static_cast<std::size_t>(Emissivity_Coefficients_NrOf));
  emissivity_.back() = std::move(e);
}

void FacadeMaterials_Class::Set_One_Moisture_Coefficient(const std::string& Name, Single Fi_Proc, Single W_des,
                                                         Single W_abs, Single Rå_v) {
  const int seriesCount = std::min<int>(Moisture_Coefficients_NrOf, static_cast<int>(moisture_.size()));
  for (int s = 0; s < seriesCount; ++s) {
    Moisture_Coefficient_Class& series = moisture_[static_cast<std::size_t>(s)];
    if (series.Name != Name) continue;
    for (int p = 1; p <= series.Points_NrOf; ++p) {
      Moisture_Coefficient_Point_Class& point = series.Point(p);
      if (point.Fi_Proc != Fi_Proc) continue;
      point.W_des = W_des;
      point.W_abs = W_abs;
      point.Rå_v = Rå_v;
      return;
    }
    series.AddPoint(Fi_Proc, W_des, W_abs, Rå_v);
    return;
  }
  facade_materials::CheckGrowable(Moisture_Coefficients_NrOf);
  Moisture_Coefficient_Class series;
  series.Name = Name;
  series.Name_Eng = Name;
  series.Name_Swe = Translate_swe(Name);
  series.AddPoint(Fi_Proc, W_des, W_abs, Rå_v);
  ++Moisture_Coefficients_NrOf;
  moisture_.resize(static_cast<std::size_t>(Moisture_Coefficients_NrOf));
  moisture_.back() = std::move(series);
}

void FacadeMaterials_Class::Set_Emissivity_Coefficient() {
  for (const facade_materials::EmissivityRow& r : facade_materials::kEmissivity)
    Set_One_Emissivity_Coefficient(r.name, r.in, r.ext);
}

void FacadeMaterials_Class::Set_Moisture_Coefficients() {
  Set_One_Moisture_Coefficient("Spruce Tangential", 35, 40, 35, 0.3f);
}

std::string FacadeMaterials_Class::Translate_swe(std::string_view text) {
  std::string joined;
  std::size_t start = 0;
  for (bool first = true;; first = false) {
    const std::size_t blank = text.find(' ', start);
    const std::string_view word =
        text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
    if (!first) joined += ' ';
    joined += Translate_swe_One(LCase(word));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return Trim(joined);
}

std::string FacadeMaterials_Class::Translate_swe_One(std::string_view word) {
  for (const facade_materials::WordRow& r : facade_materials::kDictionary)
    if (word == r.english) return r.swedish;
  return std::string(word);
}

}  // namespace qn7
