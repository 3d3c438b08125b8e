// The facade-material catalogue: its three lists as created, the emissivity ranges, the Swedish
// names made word by word, the moisture series' update rules, and the bound and count errors.
#include "model/envelope/facade_materials_class.h"

#include <gtest/gtest.h>

#include <string>

#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

TEST(FacadeMaterialCatalogue, HoldsTwentyBaseMaterialsWithTheirSolarProperties) {
  FacadeMaterials_Class c;
  EXPECT_EQ(c.MaterialsNrOf(), 20);
  EXPECT_EQ(c.Emissivity_Coefficients_NrOf, 133);
  EXPECT_EQ(c.Moisture_Coefficients_NrOf, 1);

  struct Row {
    int index;
    const char* swe;
    const char* eng;
    double heatCapacity, density;
    float reflection, absorptivity;
  };
  // First, last and a few between, with the names spelled as the catalogue has them.
  const Row rows[] = {
      {1, "Klarglas", "Clear glass", 900, 900, 0.07f, 0.03f},
      {3, "Plast", "Plasic", 1500, 500, 0.75f, 0.15f},
      {7, "Tegel Svart", "Brick Black", 800, 1500, 0.01f, 0.8f},
      {9, "LättBetong", "Light-Weight Concreate", 1000, 500, 0.25f, 0.5f},
      {10, "Stål", "Steel", 500, 7800, 0.7f, 0.5f},
      {17, "Vatten", "Water", 4200, 1000, 0.06f, 0.5f},
      {18, "Is", "Ice", 2200, 917, 0.06f, 0.5f},
      {19, "Luft", "Air", 1000, 1.2f, 0.0f, 0.0f},
      {20, "Gummi", "Rubber", 800, 1500, 0.12f, 0.3f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    const FacadeMaterial_Class& m = c.Material(r.index);
    EXPECT_EQ(m.Name_Swe, r.swe);
    EXPECT_EQ(m.Name_Eng, r.eng);
    EXPECT_EQ(m.HeatCapacity, r.heatCapacity);
    // Typed at 32 bits and kept widened: 0.07 is 0.07f, not the double 0.07.
    EXPECT_EQ(m.Reflection, static_cast<double>(r.reflection));
    EXPECT_EQ(m.Absorptivity, static_cast<double>(r.absorptivity));
    EXPECT_EQ(m.Emissivity + m.ThermalConductivity + m.VoumetricCapacity + m.Permeability + m.Transmission, 0.0);
  }
  EXPECT_EQ(c.Material(19).Density, static_cast<double>(1.2f));
  EXPECT_NE(c.Material(1).Reflection, 0.07);
}

TEST(FacadeMaterialCatalogue, IndexesOutsideAListAreBoundErrors) {
  FacadeMaterials_Class c;
  EXPECT_EQ(ErrorNumberOf([&] { c.Material(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.Material(21); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.Material(20); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { c.Emissivity(134); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.Emissivity(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.Moisture(2); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.Moisture(1).Point(2); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.SetMaterials_Index(21, "x", "x", 0, 0, 0, 0, 0, 0, 0, 0, 0); }), 9);
  EXPECT_EQ(c.MaterialsNrOf(), 20);
}

TEST(FacadeMaterialCatalogue, EntriesAreHandedOutNotCopied) {
  FacadeMaterials_Class c;
  c.Material(4).Reflection = 0.5;
  EXPECT_EQ(c.Material(4).Reflection, 0.5);
  c.Emissivity(1).Emissivity_Coefficient = 0.5f;
  EXPECT_EQ(c.Emissivity(1).Emissivity_Coefficient, 0.5f);
}

TEST(FacadeMaterialCatalogue, EmissivityRowsKeepOneValueOrARange) {
  FacadeMaterials_Class c;
  struct Row {
    int index;
    const char* name;
    float min, max, value, variate;
  };
  const Row rows[] = {
      {1, "Alloy 24ST Polished", 0.09f, 0.09f, 0.09f, 0},
      // (0.2 + 0.31) / 2 = 0.255
      {6, "Aluminum Heavily Oxidized", 0.2f, 0.31f, 0.255f, 1},
      // (0.27 + 0.67) / 2 = 0.47
      {10, "Aluminum paint ", 0.27f, 0.67f, 0.47f, 1},
      {12, "Asbestos board ", 0.96f, 0.96f, 0.96f, 0},
      {14, "Asphalt", 0.93f, 0.93f, 0.93f, 0},
      {19, "Black Body Matt", 1, 1, 1, 0},
      {89, "Porcelain glazed", 0.92f, 0.92f, 0.92f, 0},
      {95, "Polytetrafluoroethylene  PTFE ", 0.92f, 0.92f, 0.92f, 0},
      {96, "Porcelain glazed", 0.93f, 0.93f, 0.93f, 0},
      // (0.032 + 0.35) / 2 = 0.191
      {126, "Tungsten aged filament", 0.032f, 0.35f, 0.191f, 1},
      {133, "Zink polished", 0.045f, 0.045f, 0.045f, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    const Emissivity_Coefficient_Class& e = c.Emissivity(r.index);
    EXPECT_EQ(e.Name, r.name);
    EXPECT_EQ(e.Name_Eng, r.name);
    EXPECT_EQ(e.Emissivity_Coefficient_Min, r.min);
    EXPECT_EQ(e.Emissivity_Coefficient_Max, r.max);
    EXPECT_FLOAT_EQ(e.Emissivity_Coefficient, r.value);
    EXPECT_EQ(e.Emissivity_Coefficient_Variate, r.variate);
  }
  // Two spellings of one sheet stay two entries.
  EXPECT_EQ(c.Emissivity(3).Name, "Aluminum Commercial sheet");
  EXPECT_EQ(c.Emissivity(5).Name, "Aluminum Commercial Sheet");

  // A name given twice is appended twice.
  FacadeMaterials_Class more;
  more.Set_One_Emissivity_Coefficient("Asphalt", 0.5f, -1);
  EXPECT_EQ(more.Emissivity_Coefficients_NrOf, 134);
  EXPECT_EQ(more.Emissivity(134).Emissivity_Coefficient, 0.5f);
  EXPECT_EQ(more.Emissivity(14).Emissivity_Coefficient, 0.93f);
}

TEST(FacadeMaterialCatalogue, SwedishNamesAreTranslatedWordByWord) {
  FacadeMaterials_Class c;
  struct Row {
    int index;
    const char* swe;
  };
  const Row rows[] = {
      {1, "aluminium 24st polerad"},
      // "brick," with its comma is no key.
      {29, "brick, röd grov"},
      {83, "oljad färger alla färger"},
      // The inner double blank stays, the trailing one goes.
      {95, "polytetrafluoroethylene  ptfe"},
      {10, "aluminum färg"},
      {46, "koppar värmd och covered med thick oxide lager"},
      {118, "rostfritt stål type 301"},
      {129, "trä ek planned"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(c.Emissivity(r.index).Name_Swe, r.swe);
  }
  EXPECT_EQ(c.Moisture(1).Name_Swe, "spruce tangential");

  EXPECT_EQ(FacadeMaterials_Class::Translate_swe(""), "");
  EXPECT_EQ(FacadeMaterials_Class::Translate_swe_One("Glass"), "Glass");
  EXPECT_EQ(FacadeMaterials_Class::Translate_swe("Glass"), "glas");
  EXPECT_EQ(FacadeMaterials_Class::Translate_swe_One("glass"), "glas");
  EXPECT_EQ(FacadeMaterials_Class::Translate_swe_One("luft"), "air");
  // A key of two words never matches a single word.
  EXPECT_EQ(FacadeMaterials_Class::Translate_swe("Lime wash"), "lime wash");
  EXPECT_EQ(FacadeMaterials_Class::Translate_swe("  Red  "), "röd");
}

TEST(FacadeMaterialCatalogue, MoisturePointsAreUpdatedByHumidityAndSeriesByName) {
  FacadeMaterials_Class c;
  Moisture_Coefficient_Class& spruce = c.Moisture(1);
  EXPECT_EQ(spruce.Name, "Spruce Tangential");
  EXPECT_EQ(spruce.Name_Eng, "Spruce Tangential");
  ASSERT_EQ(spruce.Points_NrOf, 1);
  EXPECT_EQ(spruce.Point(1).Fi_Proc, 35.0f);
  EXPECT_EQ(spruce.Point(1).W_des, 40.0f);
  EXPECT_EQ(spruce.Point(1).W_abs, 35.0f);
  EXPECT_EQ(spruce.Point(1).Rå_v, 0.3f);

  c.Set_One_Moisture_Coefficient("Spruce Tangential", 35, 41, 36, 0.4f);
  EXPECT_EQ(c.Moisture(1).Points_NrOf, 1);
  EXPECT_EQ(c.Moisture(1).Point(1).W_des, 41.0f);
  EXPECT_EQ(c.Moisture(1).Point(1).Rå_v, 0.4f);

  c.Set_One_Moisture_Coefficient("Spruce Tangential", 50, 60, 55, 0.5f);
  ASSERT_EQ(c.Moisture(1).Points_NrOf, 2);
  EXPECT_EQ(c.Moisture(1).Point(2).Fi_Proc, 50.0f);

  // The name is matched exactly: another case is another series.
  c.Set_One_Moisture_Coefficient("spruce tangential", 35, 1, 2, 3);
  ASSERT_EQ(c.Moisture_Coefficients_NrOf, 2);
  EXPECT_EQ(c.Moisture(2).Name_Swe, "spruce tangential");
  EXPECT_EQ(c.Moisture(2).Points_NrOf, 1);
  EXPECT_EQ(c.Moisture(1).Points_NrOf, 2);
}

TEST(FacadeMaterialCatalogue, CountsStopAtTheSixteenBitLimit) {
  FacadeMaterials_Class c;
  c.Emissivity_Coefficients_NrOf = 32767;
  EXPECT_EQ(ErrorNumberOf([&] { c.Set_One_Emissivity_Coefficient("x", 0.5f, -1); }), 6);
  EXPECT_EQ(c.Emissivity_Coefficients_NrOf, 32767);
  EXPECT_EQ(c.Emissivity(133).Name, "Zink polished");

  c.Moisture_Coefficients_NrOf = 32767;
  EXPECT_EQ(ErrorNumberOf([&] { c.Set_One_Moisture_Coefficient("New", 1, 1, 1, 1); }), 6);
  // An update of a known series needs no new slot.
  EXPECT_EQ(ErrorNumberOf([&] { c.Set_One_Moisture_Coefficient("Spruce Tangential", 35, 1, 1, 1); }), 0);

  Moisture_Coefficient_Class s;
  s.Points_NrOf = 32767;
  EXPECT_EQ(ErrorNumberOf([&] { s.AddPoint(1, 1, 1, 1); }), 6);
  EXPECT_EQ(s.Points_NrOf, 32767);
}

}  // namespace
}  // namespace qn7
