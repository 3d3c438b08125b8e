// The description lines of a measure's printout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/measures/descriptions.h"
#include "model/economy/total_analys_class.h"
#include "runtime/locale_signs.h"

namespace qn7 {
namespace {

// Builds one measure at a time, has SetStrings write its description into a TotalAnalysClass, and
// compares the numbered lines read back with the exact Swedish text, trailing blanks included.
// Later tests switch on detailed input, which adds a heading and the measure's details, and the
// last one reads the standard details straight from the measure. The comparisons depend on the
// Swedish decimal comma the fixture sets. This constant is the line that ends a facade or window
// measure's description while all four facades count in full.
const char* const kShares = "Andel av fasad som ska åtgärdas. Söder:1 Öster:1 Väster:1 Norr:1";

class Descriptions : public ::testing::Test {
 protected:
  // Copies the lines out, so a later call on the shared a_ cannot change a result already taken.
  // The lines count from 1 up to UTempAntal, while the returned vector counts from 0.
  std::vector<std::string> Lines(TotalAnalysÅtgärdClass& m) {
    SetStrings(a_, m);
    std::vector<std::string> lines;
    for (int k = 1; k <= a_.UTempAntal; ++k) lines.push_back(a_.UTempString(k));
    return lines;
  }
  // The first text in the list becomes Data(1), since a measure's data count from 1. Share,
  // facades and details keep the defaults of a new measure unless the test sets them afterwards.
  TotalAnalysÅtgärdClass Measure(Integer typ, Integer sub, const std::vector<std::string>& data) {
    TotalAnalysÅtgärdClass m;
    m.typ = typ;
    m.UnderTyp = sub;
    for (std::size_t k = 0; k < data.size(); ++k) m.Data(static_cast<Integer>(k + 1), data[k]);
    return m;
  }
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  // Reused by every SetStrings call within a test, so UTempAntal and UTempString tell of the
  // latest call only.
  TotalAnalysClass a_;
};

TEST_F(Descriptions, TheShareOfTheBuildingIsNamedInTheLine) {
  TotalAnalysÅtgärdClass roof = Measure(4, 1, {"0,8"});
  EXPECT_EQ(Lines(roof), (std::vector<std::string>{
                             "Takets U-värde på hela byggnaden ändras med en faktor 0,8"}));
  // A share of 0.25 replaces "hela byggnaden" with "25% av byggnaden"; the default share gave the
  // whole-building wording above.
  roof.Andel = 0.25f;
  EXPECT_EQ(Lines(roof)[0], "Takets U-värde på 25% av byggnaden ändras med en faktor 0,8");
  // A facade measure's share is the mean of its four facades: 1, 1, 0, 0 make 50 %.
  TotalAnalysÅtgärdClass facade = Measure(2, 3, {"0,13", "10"});
  // Facades count in the order of the share line: 1 Söder, 2 Öster, 3 Väster, 4 Norr. Clearing 3
  // and 4 therefore leaves south and east.
  facade.fasad(3, 0.0f);
  facade.fasad(4, 0.0f);
  EXPECT_EQ(Lines(facade), (std::vector<std::string>{
                               "Fasaderna på 50% av byggnaden ändras så de får ett U-värde på 0,13 W/m²·°C ",
                               "Fasaderna på 50% av byggnaden tätas så läckaget blir 10 % mindre ",
                               "Andel av fasad som ska åtgärdas. Söder:1 Öster:1 Väster:0 Norr:0"}));
}

// A number the user typed with either sign is shown with the system's; a text that is no number
// (a file name, two signs, letters) stays as typed.
TEST_F(Descriptions, AParameterIsShownWithTheSystemsDecimalSign) {
  struct Case {
    const char* typed;
    const char* swedish;
    const char* english;
  };
  const Case cases[] = {
      {"0.20", "0,20", "0.20"}, {"0,45", "0,45", "0.45"}, {"-3.5", "-3,5", "-3.5"}, {".5", ",5", ".5"},
      {"12", "12", "12"},       {"1.2.3", "1.2.3", "1.2.3"}, {"fil.qn7", "fil.qn7", "fil.qn7"}, {"", "", ""},
      {".", ".", "."},          {"1,5 m", "1,5 m", "1,5 m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParameterAsShown(c.typed), c.swedish) << c.typed;
    // Puts the default signs, with a decimal point, in force for the rest of this turn only. The
    // Swedish ones return when it goes out of scope, so the next case's first check sees the comma
    // again.
    ScopedLocaleSigns point(LocaleSigns{});
    EXPECT_EQ(ParameterAsShown(c.typed), c.english) << c.typed;
  }
  // The sentences count without the detailed inputs and the shares that follow them.
  TotalAnalysÅtgärdClass windows = Measure(3, 1, {"0.45", "1.1", "30"});
  EXPECT_EQ(SetStrings(a_, windows), 4);
  EXPECT_EQ(a_.UTempString(2), "U-värde = 1,1 W/m²·°C ");
  EXPECT_EQ(a_.UTempString(3), "Solfaktor = 0,45 -");
  EXPECT_EQ(a_.UTempAntal, 5);
  // A type without sentences of its own writes only the line that says so.
  TotalAnalysÅtgärdClass water = Measure(11, 1, {"0,5"});
  // The fallback line is written but not counted in the return value, so 0 means no sentences, not
  // an empty printout.
  EXPECT_EQ(SetStrings(a_, water), 0);
  EXPECT_EQ(a_.UTempAntal, 1);
}

// A manual measure works on no facade: it tells no facade shares.
TEST_F(Descriptions, AManualMeasureHasAnEnergyLinePerCarrier) {
  // The third carrier's change of 0 gives no line. The fifth text, 1, gives the heat its MWh/år,
  // and the sixth, 7, leaves the electricity without a unit but with the blank before it.
  TotalAnalysÅtgärdClass m = Measure(1, 1, {"5", "-3", "0", "", "1", "7"});
  EXPECT_EQ(Lines(m), (std::vector<std::string>{"Värmeenergin på hela byggnaden ändras med 5 MWh/år",
                                                "Elenergin på hela byggnaden ändras med -3 "}));
  m.Data(3, "2");
  // Changing the measure does not touch lines already written: a_ holds the old two until Lines
  // runs SetStrings again.
  EXPECT_EQ(a_.UTempAntal, 2);
  EXPECT_EQ(Lines(m)[2], "Fjärrkyleenergin på hela byggnaden ändras med 2 %");
}

TEST_F(Descriptions, TypesWithoutTextsKeepTheFallbackOrTheUnknownLine) {
  TotalAnalysÅtgärdClass shade = Measure(12, 2, {"0.3"});
  EXPECT_EQ(Lines(shade)[0],
            "Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutin för åtgärd 12:2");
  // Type 6 has texts for subtypes 1 to 3, so subtype 4 gets the unknown-index line instead of the
  // missing-printout line that 12:2 gets.
  TotalAnalysÅtgärdClass sfp = Measure(6, 4, {"0.5"});
  EXPECT_EQ(Lines(sfp), (std::vector<std::string>{"Odefinierad index i Totalanalysclass:SetStrins 6:4"}));
  TotalAnalysÅtgärdClass windows = Measure(3, 1, {"0,3", "1", "80"});
  EXPECT_EQ(Lines(windows), (std::vector<std::string>{"Fönster på hela byggnaden byts till fönster med följande egenskaper",
                                                      "U-värde = 1 W/m²·°C ", "Solfaktor = 0,3 -",
                                                      "Glasandel = 80 %", kShares}));
}

TEST_F(Descriptions, EachTypeAndSubtypeHasItsLine) {
  struct Case {
    Integer typ, sub;
    const char* data1;
    const char* line;
  };
  // The lighting types 7 and 9 cover four subtypes between them: 1 a factor, 2 a new value, 3 a
  // change in W/m² and 4 a percentage.
  const Case cases[] = {
      {5, 2, "0,15", "Bottenplattan på hela byggnaden kompletteras med ett skikt som har U-värde 0,15 W/m²·°C "},
      {5, 4, "30", "Bottenplattans U-värde på hela byggnaden ändras med en procentsiffra på 30%"},
      {4, 3, "0,1", "Taket på hela byggnaden ändras så de får ett U-värde på 0,1 W/m²·°C "},
      {6, 1, "ftx.qns", "Byte av ventilationssystem. Systemet hämtas från fil:ftx.qns"},
      {6, 2, "80", "Värmeåtervinning ändras till 80 % "},
      {6, 3, "0,35", "Luftflöde ändras till 0,35 l/s.m² "},
      {7, 1, "0,5", "Belysningen på hela byggnaden ändras med en faktor 0,5"},
      {9, 2, "3", "Belysningen på hela byggnaden blir efter åtgärden 3 W/m²"},
      {7, 3, "2", "Belysningen på hela byggnaden ändras med 2 W/m²"},
      {9, 4, "50", "Belysningen på hela byggnaden ändras med en procentsiffra på 50%"},
      {8, 1, "pann.qnh", "Byte av värmeproduktion. Systemet hämtas från fil:pann.qnh"},
      {8, 2, "del.qhp", "Odefinierad index i Totalanalysclass:SetStrins 8:2"},
      {10, 1, "-1", "Innetemperaturen på hela byggnaden ändras med -1°C"},
      {10, 2, "21", "Innetemperaturen på hela byggnaden blir efter åtgärden 21°C"},
      {14, 1, "40", "Lägg till 40 m² solfångare"},
      {14, 2, "70", "Ersätt 70% av varmvattenproduktionen med solfångarvärme."},
      {15, 1, "60", "Lägg till 60 m² solceller"},
      {16, 1, "0,8", "Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutin för åtgärd 16:1"},
      {17, 1, "1", "Odefinierad index i Totalanalysclass:SetStrins 17:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TotalAnalysÅtgärdClass m = Measure(c.typ, c.sub, {c.data1});
    // Only the measures on the facades (doors here) tell their facade shares.
    if (c.typ == 17) {
      // The shares follow even the unknown-index line, so they depend on the type and not on
      // whether a sentence was found.
      EXPECT_EQ(Lines(m), (std::vector<std::string>{c.line, kShares}));
    } else {
      EXPECT_EQ(Lines(m), (std::vector<std::string>{c.line}));
    }
  }
}

TEST_F(Descriptions, DetailedInputListsTheDetails) {
  TotalAnalysÅtgärdClass m = Measure(15, 2, {"100"});
  m.Detajed_indata = 1;
  // Needs typ set first, because the type decides which details are filled in. The printout then
  // has 1 sentence, 1 heading and 6 details, 8 lines in all.
  m.SetStandardDetalj();
  EXPECT_EQ(Lines(m), (std::vector<std::string>{
                          "Ersätt 100% av elbehovet med solcellsel.", "Detaljerade indata för åtgärden",
                          "Väderstreck (söder=0,Väster=180 öster=-180) 0 grader ",
                          "Höjdvinkel (mot horisonten=90,rakt upp=0) 45 grader ",
                          "Lägsta utetemperatur för drift -99 °C ",
                          "Optisk verkningsgrad för diffus solstrålning 0,14 (0 till 1) ",
                          "Optisk verkningsgrad för direkt solstrålning 0,14 (0 till 1) ",
                          "Horisontavskärmning 0  ingen"}));
  // A measure without details has the heading alone.
  TotalAnalysÅtgärdClass heat = Measure(10, 1, {"1"});
  heat.Detajed_indata = 1;
  // Still the solar cells' count; the next call must replace those eight lines, not add to them.
  EXPECT_EQ(a_.UTempAntal, 8);
  EXPECT_EQ(Lines(heat), (std::vector<std::string>{"Innetemperaturen på hela byggnaden ändras med 1°C",
                                                   "Detaljerade indata för åtgärden"}));
}

TEST(MeasureDetails, TheSolarMeasuresStandardDetails) {
  TotalAnalysÅtgärdClass collector;
  collector.typ = 14;
  // Detail 20 lies beyond the collector's nine. Setting it first shows that SetStandardDetalj also
  // clears values outside the standard set, as the 0 read back below proves.
  collector.Detalj(20, 5.0f);
  collector.SetStandardDetalj();
  EXPECT_EQ(collector.AntalDetaljer(), 9);
  EXPECT_EQ(collector.Detalj(2), 45.0f);
  EXPECT_EQ(collector.Detalj(3), -20.0f);
  EXPECT_EQ(collector.Detalj(8), 3.0f);
  EXPECT_EQ(collector.Detalj(20), 0.0f);
  EXPECT_EQ(collector.DetaljText(6), "ingen");
  EXPECT_EQ(collector.DetaljSort(8), "W/°C.m²");
  // Past the ninth detail the name and unit fall back to texts built from the number.
  EXPECT_EQ(collector.DetaljNamn(10), "Solfångardetalj 10");
  EXPECT_EQ(collector.DetaljSort(10), "sort 10");
  TotalAnalysÅtgärdClass cell;
  cell.typ = 15;
  cell.SetStandardDetalj();
  EXPECT_EQ(cell.AntalDetaljer(), 6);
  EXPECT_EQ(cell.Detalj(3), -99.0f);
  // Compared exactly, so the literal needs its f: 0.14 as a double differs from the stored
  // single-precision value.
  EXPECT_EQ(cell.Detalj(4), 0.14f);
  EXPECT_EQ(cell.DetaljNamn(12), "Solcellsdetalj 12");
  EXPECT_EQ(cell.DetaljSort(7), "");
  TotalAnalysÅtgärdClass light;
  light.typ = 7;
  // Lighting has no standard details, yet the call still resets this 4 to 0, and names and units
  // fall back to texts that give both number and type.
  light.Detalj(2, 4.0f);
  light.SetStandardDetalj();
  EXPECT_EQ(light.AntalDetaljer(), 0);
  EXPECT_EQ(light.Detalj(2), 0.0f);
  EXPECT_EQ(light.DetaljSort(2), "sort 2 för typ 7");
  EXPECT_EQ(light.DetaljNamn(3), "Detalj 3 för typ 7");
}

}  // namespace
}  // namespace qn7
