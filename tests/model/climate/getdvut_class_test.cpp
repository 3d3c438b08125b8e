/*
 * Exercises the class that holds the place table in memory and answers from it. Creation fills the
 * table in two blocks, after which places are found by name, their values are put into Swedish
 * sentences, and their names are copied to a list on a form. Rows count from 1 up to AntalOrter,
 * and days from 1 to 12. The fillers depend on their order, because the first one empties the
 * table and the second adds to it.
 */
#include "model/climate/getdvut_class.h"

#include <gtest/gtest.h>

#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"

namespace qn7 {
namespace {

TEST(GetDvutClass, CreationFillsBothBlocksInTableOrder) {
  GETDVUT_Class t;
  ASSERT_EQ(t.AntalOrter, 310);
  EXPECT_EQ(t.Ort[1], "Abisko");
  EXPECT_EQ(t.Ort[141], "Ludvika");
  EXPECT_EQ(t.Ort[142], "Luleå");
  EXPECT_EQ(t.Ort[289], "Älvdalen");
  EXPECT_EQ(t.Ort[310], "Övertorneå");
  EXPECT_EQ(t.Dvut(1, 0), 0.0f);  // no value for 0 days
  EXPECT_EQ(t.Dvut(1, 4), -23.5f);
  // The first filler always starts from an empty table, the second appends.
  t.AddAllValue1();
  // Ludvika, row 141, ends the first block, and Luleå, row 142, begins the second.
  EXPECT_EQ(t.AntalOrter, 141);
  t.AddAllValue2();
  EXPECT_EQ(t.AntalOrter, 310);
  EXPECT_EQ(t.Ort[310], "Övertorneå");
}

// An exact match anywhere in the table wins over containment in an earlier row. Containment works
// both ways, text in name or name in text, and the first row that fits is taken.
TEST(GetDvutClass, NameLookUpPrefersExactThenContainment) {
  const GETDVUT_Class t;
  struct Case {
    const char* query;
    const char* row;
  };
  const Case cases[] = {
      {"Köping", "Köping"},             // not Enköping, which comes first and contains it
      {"Kil", "Kil"},                   // not Eskilstuna
      {"  ÖVERKALIX  ", "Överkalix"},   // trimmed, case ignored, Swedish letters too
      {"Hedemora stad", "Ed"},          // "ed" occurs in the text, Ed before Hedemora
      {"Stockholm Arlanda", "Stockholm"},
      {"bisk", "Abisko"},               // the text occurs inside a name
      {"Stockholm", "Stockholm"},       // not Stockholm-Bromma
      {"Bromma", "Stockholm-Bromma"},
      {"Ed", "Ed"},
      {"", "Abisko"},
      {"   ", "Abisko"},
      {"xyz", "Abisko"},                // nothing matches: row 1
  };
  for (const Case& c : cases) EXPECT_EQ(t.Ort[t.GetOrtNr(c.query)], c.row) << '"' << c.query << '"';
  EXPECT_EQ(t.GetOrtNr("Stockholm"), 211);
  EXPECT_EQ(t.GetOrtNr("Ed"), 33);
  EXPECT_EQ(t.GetOrtNr("Bromma"), 212);
}

TEST(GetDvutClass, ResultAndPositionTexts) {
  // The texts take their decimal sign from the locale signs in force; the Swedish ones give -23,5
  // and not -23.5.
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  const GETDVUT_Class t;
  EXPECT_EQ(t.VisaResultat(1, 4), "Dimensionerande utetemperatur för uppvärmning för Abisko och för 4 dagar är -23,5 °C");
  EXPECT_EQ(t.VisaResultat(1, 1), "Dimensionerande utetemperatur för uppvärmning för Abisko och för 1 dagar är -25,6 °C");
  EXPECT_EQ(t.VisaResultat(0, 4), " Ort nummer:0 och AntalDagar:4 är inte definierad");
  // With both arguments out of range the place is judged first, so the text gives its number. The
  // name appears only when the place is valid and the days are not.
  EXPECT_EQ(t.VisaResultat(0, 13), " Ort nummer:0 och AntalDagar:13 är inte definierad");
  EXPECT_EQ(t.VisaResultat(1, 13), " Ort:Abisko och AntalDagar:13 är inte definierad");
  EXPECT_EQ(t.VisaResultat(311, 0), " Ort nummer:311 och AntalDagar:0 är inte definierad");
  // Dvut(1, 0) answers 0 without an error, so this method has to refuse 0 days itself or it would
  // present 0 °C as a result.
  EXPECT_EQ(t.VisaResultat(1, 0), " Ort:Abisko och AntalDagar:0 är inte definierad");
  EXPECT_EQ(t.VisaPos(1), " Latitud:68,36 och Longitud:18,82");
  EXPECT_EQ(t.VisaPos(311), " Ort nummer:311 är inte definierad");
  EXPECT_EQ(t.VisaPos(-1), " Ort nummer:-1 är inte definierad");
}

TEST(GetDvutClass, FillOrterReplacesTheListsEntries) {
  const GETDVUT_Class t;
  MapFormAccess form("DimUtetemp_Form");
  form.Add("Orter_List", "ListBox").items = {"old 1", "old 2"};
  EXPECT_EQ(t.FillOrter(form, "Orter_List"), 310);
  // Appending to the two old entries would have given 312. The list counts from 0, so table row
  // 310 is item 309.
  ASSERT_EQ(form.ListCount("Orter_List"), 310);
  EXPECT_EQ(form.List("Orter_List", 0), "Abisko");
  EXPECT_EQ(form.List("Orter_List", 309), "Övertorneå");
}

TEST(GetDvutClass, AddMyValueAppendsAndStopsAtTheCountsLimit) {
  GETDVUT_Class t;
  const Single days[12] = {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12};
  t.AddMyValue("Extra", 1, 2, 3, days, 4);
  EXPECT_EQ(t.AntalOrter, 311);
  EXPECT_EQ(t.Dvut(311, 12), -12.0f);
  EXPECT_EQ(t.Dvut(311, 0), 0.0f);
  // The row before the new one keeps its own value for 12 days.
  EXPECT_EQ(t.Dvut(310, 12), -24.2f);
  // Setting the count directly reaches the limit without adding thousands of rows. The refused
  // call must leave the count as it was.
  t.AntalOrter = 32767;
  EXPECT_THROW(t.AddMyValue("Over", 0, 0, 0, days, 0), RuntimeError);
  EXPECT_EQ(t.AntalOrter, 32767);
}

}  // namespace
}  // namespace qn7
