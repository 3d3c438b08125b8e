// A measure's description on the office: the whole text of a measure with groups, costs,
// placement and restrictions worked out by hand; the variants of its optional lines; the
// group sentence; and its rows in the measures report on the recording printer, with page
// breaks, the report frame and lines split to fit.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "economy/measure/measure_texts.h"
#include "economy/measure/type_building_fixture.h"
#include "model/economy/total_analys_class.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "platform/printer.h"
#include "runtime/codepage.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

class MeasureTexts : public test::TypeBuildingTest {
 protected:
  void SetUp() override {
    TypeBuildingTest::SetUp();
    Build(1);
    a_ = TotalAnalysClass();
    a_.SetCatalogueAndDefaults();
    a_.BrukstidsTid(1) = 20.0f;
    a_.ÅtgärdsSubTypAntal(2) = 5;
    for (int i = 1; i <= 7; ++i) a_.Åtgärd(i).Namn = "Åtgärd " + std::to_string(i);
    a_.Åtgärd(2).Namn = "Fönster";
    a_.Åtgärd(2).EjKombinationsIndex = 4;
    a_.Åtgärd(7).EjKombinationsIndex = 4;
  }
  // Measure 5: a facade measure in combination group 2 and not-combinable group 4 (with 2 and 7),
  // after measure 2, 300 kr per m² of facade, 1500 kr a year per m² of floor less to run, fixed
  // at index 4 of seven measures, workdays only.
  TotalAnalysÅtgärdClass& Rich() {
    TotalAnalysÅtgärdClass& m = a_.Åtgärd(5);
    m.Namn = "Tilläggsisolering";
    m.typ = 2;
    m.UnderTyp = 1;
    m.Brukstid = 1;
    m.Data(1, "0,5");
    m.Data(2, "10");
    m.Help(3, "  Isolera utifrån ");
    m.KombinationsIndex = 2;
    m.EjKombinationsIndex = 4;
    m.EfterAnnanÅtgärd = 2;
    m.kostnad = 300;
    m.KostnadSort = 4;
    m.DriftKostnad = -1500;
    m.DriftKostnadSort = 5;
    m.prioritet = 4;
    m.WorkDayAction = 1;
    m.WeekEndAction = 1;
    return m;
  }
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  TotalAnalysClass a_;
};

// The whole description, line for line.
const char* const kRichLines[] = {
    "Åtgärd nr 5 : Tilläggsisolering",
    "Typ av åtgärd : Fasadåtgärder",
    "              : Tilläggsisolering",
    "  Isolera utifrån ",
    // What the measure does stands once, after the costs, with the share of the building.
    "Den ekonomiska livslängden på åtgärden är 20 år",
    "Åtgärden ingår i en kombination av åtgärder (se kombinationsgrupp 2)",
    "Åtgärden ingår i en grupp av åtgärder som ej går att kombinera (se ejkombinationsgrupp 4 (2,5 och 7))",
    "Åtgärden kan ej utföras om inte åtgärd 2(Fönster) är utförd",
    "Kostnaden för åtgärden = 300 kr/m² fasadarea",
    "Totalt 154,6 kkr (515m²)",  // 300 x 515.32 m² of facade = 154 596 kr
    "",
    "Minskning av driftkostnad utanför energikostnaden pga åtgärden = 1500 kr/år·m² BTA",
    "",
    "Totalt 900,0 kkr/år (600m²)",  // 1500 x 600 m² of floor
    "",
    "Fasadernas U-värde på hela byggnaden ändras med en faktor 0,5",
    "Fasaderna på hela byggnaden tätas så läckaget blir 10 % mindre ",
    "Andel av fasad som ska åtgärdas. Söder:1 Öster:1 Väster:1 Norr:1",
    "Åtgärden ska placeras på plats 3 från början",  // 0 none, 1 first, 2 last, 3.. places 2.. from the start
    "Åtgärden ska bara gälla på vardagar.",
};

std::string Joined() {
  std::string text;
  for (const char* line : kRichLines) text += std::string(line) + "\n";
  return text;
}

TEST_F(MeasureTexts, TheWholeDescriptionOfAMeasure) {
  TotalAnalysÅtgärdClass& m = Rich();
  EXPECT_EQ(NicePrint(m), Joined());
  EXPECT_EQ(m.GlobalString, Joined());
  EXPECT_EQ(a_.AntalÅtgärder, 7);  // describing fills no slot
}

// The English program composes the same description in English, the same figures and units
// (300 x 515.32 m² of facade, 1500 x 600 m² of floor) and the names the user and the catalogue's
// help gave kept as they stand.
TEST_F(MeasureTexts, TheEnglishProgramDescribesTheMeasureInEnglish) {
  popt().Language().LanguageName = "english";
  const char* const lines[] = {
      "Measure no. 5 : Tilläggsisolering",
      "Type of measure : Facade measures",
      "              : Tilläggsisolering",
      "  Isolera utifrån ",
      "The economic life of the measure is 20 years",
      "The measure is part of a combination of measures (see combination group 2)",
      "The measure is part of a group of measures that cannot be combined (see exclusive group 4 (2,5 and 7))",
      "The measure cannot be carried out unless measure 2(Fönster) is carried out",
      "The cost of the measure = 300 kr/m² facade area",
      "Total 154,6 kkr (515m²)",
      "",
      "Reduction of the running cost outside the energy cost due to the measure = 1500 kr/year·m² floor area (gross)",
      "",
      "Total 900,0 kkr/year (600m²)",
      "",
      "The U-value of the facades on the whole building changes by a factor of 0,5",
      "The facades on the whole building are sealed so that the leakage is 10 % smaller ",
      "Share of the facades to treat. South:1 East:1 West:1 North:1",
      "The measure is placed at place 3 from the start",
      "The measure applies on working days only.",
  };
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\n";
  EXPECT_EQ(NicePrint(Rich()), text);
  popt().Language().LanguageName = "svenska";
}

TEST_F(MeasureTexts, TheOptionalLines) {
  struct Case {
    const char* what;
    std::function<void(TotalAnalysÅtgärdClass&)> set;
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {"help only an asterisk", [](TotalAnalysÅtgärdClass& m) { m.Help(3, "  *  "); }, {}, {"  *  \n"}},
      {"alone in its group", [this](TotalAnalysÅtgärdClass& m) { a_.Åtgärd(2).EjKombinationsIndex = 0, a_.Åtgärd(7).EjKombinationsIndex = 1, m.EjKombinationsIndex = 4; },
       {"(se ejkombinationsgrupp 4 (Endast denna åtgärd ingår i gruppen))\n"}, {}},
      {"investment as a sum", [](TotalAnalysÅtgärdClass& m) { m.KostnadSort = 2; },
       {"Kostnaden för åtgärden = 300 Mkr\n\nMinskning"}, {" kkr ("}},
      {"more running cost", [](TotalAnalysÅtgärdClass& m) { m.DriftKostnad = 2.5f, m.DriftKostnadSort = 0; },
       {"(515m²)\nÅtgärden medför en ökad driftkostnad utanför energikostnaden på = 2,5 kr/år\n\nFasadernas"},
       {"kkr/år"}},
      {"more running cost per m²", [](TotalAnalysÅtgärdClass& m) { m.DriftKostnad = 2; },  // 2 x 600 m²
       {"på = 2 kr/år·m² BTA\n\nTotalt 1,2 kkr/år (600m²)\n\n"}, {}},
      {"no running cost", [](TotalAnalysÅtgärdClass& m) { m.DriftKostnad = 0; },
       {"Åtgärden medför ingen förändrad driftkostnad mer än energikostnaden 0 kr/år·m² BTA\n"}, {}},
      {"no fixed place", [](TotalAnalysÅtgärdClass& m) { m.prioritet = 0; }, {"Åtgärden har ingen styrd plats\n"}, {}},
      {"first", [](TotalAnalysÅtgärdClass& m) { m.prioritet = 1; }, {"Åtgärden ska placeras Först\n"}, {}},
      {"from the end", [](TotalAnalysÅtgärdClass& m) { m.prioritet = 8; }, {"placeras på plats 2 från slutet\n"}, {}},
      {"beyond the places", [](TotalAnalysÅtgärdClass& m) { m.prioritet = 13; }, {"Åtgärden ska placeras \n"}, {}},
      {"weekends", [](TotalAnalysÅtgärdClass& m) { m.WorkDayAction = 0; }, {"gälla på helger.\n"}, {"vardagar"}},
      {"rooms",
       [](TotalAnalysÅtgärdClass& m) {
         Ps().Ps_Typename[1] = "Kontor";
         Ps().Ps_Typename[2] = "Korridor";
         Lv().Ll_Max_rumstyper = 2, m.PartOfRoom = 1, m.RumVal(1, 1), m.RumVal(2, 0.5f);
       },
       {"Åtgärden ska bara gälla i följande rum.\nKontor, Korridor(50%), \n"}, {}},
      {"one room type", [](TotalAnalysÅtgärdClass& m) { Lv().Ll_Max_rumstyper = 1, m.PartOfRoom = 1, m.RumVal(1, 1); },
       {}, {"följande rum"}},
      {"zones", [](TotalAnalysÅtgärdClass& m) { m.PartOfBatch = 1, m.ZonVal(1, 2, 1), m.ZonVal(3, 7, 0.25f); },
       {"Åtgärden ska bara gälla i följande zoner.\nZon:1 Tid:2, Zon:3 Tid:7(25%), \n"}, {}},
      {"no zone chosen", [](TotalAnalysÅtgärdClass& m) { m.PartOfBatch = 1; }, {}, {"zoner"}},
      {"cells, own horizon", [](TotalAnalysÅtgärdClass& m) { m.typ = 15, m.UseHorisont = 2, m.UseHorisontFile = "berg.hor"; },
       {"Egen angiven horisontavskärmning (berg.hor)\n"}, {}},
      {"collectors, no horizon", [](TotalAnalysÅtgärdClass& m) { m.typ = 14, m.UseHorisont = 0; },
       {"Ingen horisontavskärmning.\n"}, {}},
      {"horizon only for solar types", [](TotalAnalysÅtgärdClass& m) { m.typ = 13, m.UseHorisont = 1; }, {},
       {"horisont"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    TotalAnalysÅtgärdClass& m = Rich();
    c.set(m);
    const std::string text = NicePrint(m);
    for (const std::string& p : c.present) EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    for (const std::string& p : c.absent) EXPECT_EQ(text.find(p), std::string::npos) << p << "\n" << text;
  }
}

TEST_F(MeasureTexts, WithoutAnAnalysisOnlyTheFirstLine) {
  TotalAnalysÅtgärdClass m;
  m.nr = 3;
  m.Namn = "Tak";
  EXPECT_EQ(NicePrint(m), "");
  EXPECT_EQ(m.GlobalString, "Åtgärd nr 3 : Tak\n");
  EXPECT_EQ(GruppText(m, 2, 1, "I gruppen ingår åtgärderna "), "Endast denna åtgärd ingår i gruppen");
}

TEST_F(MeasureTexts, TheGroupSentence) {
  TotalAnalysÅtgärdClass& m = a_.Åtgärd(3);
  m.EjKombinationsIndex = 4;
  const std::string start = "I gruppen ingår åtgärderna ";
  EXPECT_EQ(GruppText(m, 2, 0, start), "");
  EXPECT_EQ(GruppText(m, 2, 4, start), start + "2,3 och 7");
  a_.Åtgärd(2).EjKombinationsIndex = 0;
  a_.Åtgärd(7).EjKombinationsIndex = 0;
  a_.Åtgärd(6).EjKombinationsIndex = 4;
  EXPECT_EQ(GruppText(m, 2, 4, start), start + "3 och 6");
  a_.Åtgärd(6).EjKombinationsIndex = 0;
  EXPECT_EQ(GruppText(m, 2, 4, start), "Endast denna åtgärd ingår i gruppen");
}

// The texts printed on a page in drawing order, with their bold flag and row (y = 1 + 0.4 row cm).
struct Printed {
  std::string text;
  bool bold;
  double yTwips;
};
std::vector<Printed> Texts(const CanvasPage& page) {
  std::vector<Printed> texts;
  for (const CanvasOp& op : page.ops) {
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back({t->text, t->font.bold, t->at.y});
  }
  return texts;
}
constexpr double kTwipsPerCm = 1440 / 2.54;
constexpr const char* kMeasureReportTitle = "Kontoret";  // the frame's own title, as the report gives it

TEST_F(MeasureTexts, ReportRowsBreakThePageAndDrawTheFrame) {
  for (bool oneDocument : {true, false}) {
    SCOPED_TRACE(oneDocument);
    SetUp();
    TotalAnalysÅtgärdClass& m = Rich();
    RecordingPrinter printer;
    printer.SetScaleMode(scale_mode::Centimetres);
    int frames = 0;
    MeasureReportPages pages{oneDocument, [&] {
                               ++frames;
                               printer.SetCurrentX(0);
                               printer.SetCurrentY(0);
                               printer.Print(kMeasureReportTitle);
                             }};
    // The hyphen row and 20 lines from row 50: rows 50..64 on the first page, 6 rows on the next.
    EXPECT_EQ(NicePrintRows(m, printer, 1000, 50, 64, pages), 7);
    EXPECT_EQ(frames, 1);
    const CanvasPage& first = oneDocument ? printer.FinishedPages().at(0) : printer.Documents().at(0).pages.at(0);
    EXPECT_EQ(oneDocument ? printer.Documents().size() : printer.FinishedPages().size(), 0u);
    // Empty lines take a row and leave no text: lines 10 and 12 on the first page, 14 on the next.
    const std::vector<Printed> one = Texts(first);
    ASSERT_EQ(one.size(), 13u);
    EXPECT_EQ(one[0].text, std::string(56, '-'));
    EXPECT_FALSE(one[0].bold);
    EXPECT_NEAR(one[0].yTwips, (1 + 0.4 * 50) * kTwipsPerCm, 1);
    EXPECT_EQ(one[1].text, kRichLines[0]);
    EXPECT_TRUE(one[1].bold);
    EXPECT_FALSE(one[2].bold);
    EXPECT_EQ(one[12].text, kRichLines[13]);
    EXPECT_NEAR(one[12].yTwips, (1 + 0.4 * 64) * kTwipsPerCm, 1);
    const std::vector<Printed> two = Texts(printer.CurrentPage());
    ASSERT_EQ(two.size(), 6u);
    EXPECT_EQ(two[0].text, kMeasureReportTitle);
    EXPECT_EQ(two[1].text, kRichLines[15]);
    EXPECT_NEAR(two[1].yTwips, (1 + 0.4 * 2) * kTwipsPerCm, 1);
    EXPECT_EQ(two[5].text, kRichLines[19]);
    EXPECT_NEAR(two[5].yTwips, (1 + 0.4 * 6) * kTwipsPerCm, 1);
  }
  // A last row that fills the page breaks it too.
  SetUp();
  RecordingPrinter printer;
  printer.SetScaleMode(scale_mode::Centimetres);
  int frames = 0;
  EXPECT_EQ(NicePrintRows(Rich(), printer, 1000, 44, 64, {true, [&] { ++frames; }}), 1);
  EXPECT_EQ(frames, 1);
}

TEST_F(MeasureTexts, WideLinesAreSplitIntoPiecesThatFit) {
  RecordingPrinter printer;
  printer.SetScaleMode(scale_mode::Centimetres);
  TotalAnalysÅtgärdClass& m = Rich();
  const std::string type = kRichLines[6];  // about 100 characters
  // Widths in the printer's scale, centimetres: the pieces under a 6 cm limit each fit and
  // rebuild the line.
  printer.KillDoc();
  const Integer next = NicePrintRows(m, printer, 6, 1, 3000, {});
  std::vector<Printed> rows = Texts(printer.CurrentPage());
  std::string rebuilt;
  std::size_t pieces = 0;
  for (const Printed& r : rows) {
    EXPECT_LE(printer.TextWidth(r.text), 6.0) << r.text;
    if (rebuilt.size() < type.size() && type.compare(0, rebuilt.size(), rebuilt) == 0 && r.text != kRichLines[0] &&
        r.text.size() > 0 && type.compare(rebuilt.size(), r.text.size(), r.text) == 0) {
      rebuilt += r.text;
      ++pieces;
    }
  }
  EXPECT_EQ(rebuilt, type);
  EXPECT_GT(pieces, 1u);
  EXPECT_EQ(next, static_cast<Integer>(rows.size() + 1 + 3));  // the three empty lines leave no text
  // A limit below any character still makes progress: one character a row.
  printer.KillDoc();
  NicePrintRows(m, printer, 0, 1, 30000, {});
  rows = Texts(printer.CurrentPage());
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[1].text, "Å");
  EXPECT_EQ(rows[2].text, "t");
  // The hyphen row and at most 3000 description rows.
  std::string many;
  for (int i = 0; i < 3100; ++i) many += "x\n";
  m.Help(3, many);
  printer.KillDoc();
  NicePrintRows(m, printer, 1000, 1, 30000, {});
  EXPECT_EQ(Texts(printer.CurrentPage()).size(), 3001u);
}

}  // namespace
}  // namespace qn7
