// The parameter sentences of a measure by type and subtype: the scope words, the quoted values,
// the energy units, the period tables and their layouts, and the unknown types and subtypes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/measure/parameter_string.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ParameterStrings : public test::StateTest {};

struct Case {
  const char* what;
  Integer typ, sub;
  std::vector<std::string> data;
  std::vector<Single> shares;  // south, east, west, north, roof; none: the measure's own 1
  std::string text;
};

TEST_F(ParameterStrings, SentencesByTypeAndSubtype) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  const Case cases[] = {
      {"no type", 0, 0, {}, {}, "Odefinierad första index i TotalanalysÅtgärdClass:SetStrings 0\n"},
      {"type 17", 17, 1, {}, {}, "Odefinierad första index i TotalanalysÅtgärdClass:SetStrings 17\n"},
      {"facade, unknown subtype", 2, 5, {}, {},
       "Odefinierad index i TotalanalysÅtgärdClass:SetStrings 2:5\nFasaderna på hela byggnaden har samma täthet som "
       "tidigare "},
      {"facade factor, tightened", 2, 1, {"0,5", "10"}, {},
       "Fasadernas U-värde på hela byggnaden ändras med en faktor 0,5\nFasaderna på hela byggnaden tätas så läckaget "
       "blir 10 % mindre "},
      {"facade half", 2, 3, {"0,2"}, {0.5f, 0.5f, 0.5f, 0.5f, 1},
       "Fasaderna på 50% av byggnaden ändras så de får ett U-värde på 0,2 W/m²·°C \nFasaderna på 50% av byggnaden har "
       "samma täthet som tidigare "},
      {"facade none", 2, 2, {"0,15", "0"}, {0, 0, 0, 0, 1},
       "Fasaderna för byggnaden kompletteras med ett skikt som har U-värde 0,15 W/m²·°C \nFasaderna för byggnaden har "
       "samma täthet som tidigare "},
      {"windows, no roof", 3, 1, {"0,5", "1,1", "70"}, {1, 1, 1, 1, 0},  // (4 + 0) / 5 = 80 %
       "Fönster på 80% av byggnaden byts till fönster med följande egenskaper\nSolfaktor = 0,5 -\nU-värde = 1,1 "
       "W/m²·°C \nGlasandel = 70 %"},
      // Typed with points, shown with the system's decimal comma.
      {"windows typed with points", 3, 1, {"0.45", "1.1", "70"}, {1, 1, 1, 1, 0},
       "Fönster på 80% av byggnaden byts till fönster med följande egenskaper\nSolfaktor = 0,45 -\nU-värde = 1,1 "
       "W/m²·°C \nGlasandel = 70 %"},
      {"air flow typed with a point", 6, 3, {"0.30"}, {}, "Luftflöde ändras till 0,30 l/s.m² "},
      {"roof quarter", 4, 4, {"30"}, {1, 1, 1, 1, 0.25f},
       "Takets U-värde på 25% av byggnaden ändras med en procentsiffra på 30%"},
      {"slab, no scope", 5, 2, {"0,3"}, {}, "Bottenplattan  kompletteras med ett skikt som har U-värde 0,3 W/m²·°C "},
      {"ventilation", 6, 9, {}, {}, "Odefinierad index i TotalanalysÅtgärdClass:SetStrings 6:9"},
      {"indoor", 10, 1, {"2"}, {}, "Innetemperaturen  ändras med 2°C"},
      {"hot water", 11, 3, {"20"}, {}, "Varmvattenförbrukning ändras till 20kWh/m²"},
      {"collectors", 14, 2, {"40"}, {}, "Ersätt 40% av varmvattenproduktionen med solfångarvärme."},
      {"leakage", 16, 3, {"2,5"}, {}, "Nya värden på luftläckage i byggnad 2,5oms/h"},
      {"energy, no cooling", 1, 0, {"5", "-3", "0", "", "1", "2"}, {},
       "Värmeenergin  ändras med 5 MWh/år\nElenergin  ändras med -3 kWh/m².år"},
      {"energy, cooling", 1, 3, {"5", "-3", "2", "", "3"}, {},  // unit 3 empty, 6 and 7 not stored: "%"
       "Värmeenergin  ändras med 5 \nElenergin  ändras med -3 %\nKylenergin  ändras med 2 %"},
      {"factors, summer and winter by day", 7, 1, {"1", "2", "3", "4", "5", "6", "7", "8", "", "1"}, {},
       "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)\n"
       "Faktor för sommar vardag dag = 1 Faktor för vinter vardag dag = 5\n"
       "Faktor för sommar vardag natt = 2 Faktor för vinter vardag natt = 6\n"
       "Faktor för sommar helg dag = 3 Faktor för vinter helg dag = 7\n"
       "Faktor för sommar helg natt = 4 Faktor för vinter helg natt = 8\n"},
      {"values, seasons", 9, 2, {"1", "2", "3", "4"}, {},
       "Olika förbrukningar sommar/vinter och olika vardag/helg [W/m²]\nVärde för sommar dag = 1W/m²\n"
       "Värde för sommar natt = 2W/m²\nVärde för vinter dag = 3W/m²\nVärde för vinter natt = 4W/m²\n"},
      {"percentages, days", 15, 4, {"10", "20", "30", "40", "", "", "", "", "1", "0"}, {},
       "Olika faktorer vardag/helg [%]\nFaktor för vardag dag = 10%\nFaktor för vardag natt = 20%\n"
       "Faktor för helg dag = 30%\nFaktor för helg natt = 40%\n"},
      {"percentages, both ways", 15, 4, {"1", "2", "3", "4", "5", "6", "7", "8", "", "1"}, {},
       "Olika faktorer sommar/vinter och olika vardag/helg [%]\n"
       "Faktor för sommar vardag dag = 1% Faktor för vinter vardag dag = 5%\n"
       "Faktor för sommar vardag natt = 2% Faktor för vinter vardag natt = 6%\n"
       "Faktor för sommar helg dag = 3% Faktor för vinter helg dag = 7%\n"
       "Faktor för sommar helg natt = 4% Faktor för vinter helg natt = 8%\n"},
      {"no layout", 7, 3, {"1", "2", "3", "4", "", "", "", "", "", "2"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TotalAnalysÅtgärdClass m;
    m.typ = c.typ;
    m.UnderTyp = c.sub;
    for (std::size_t k = 0; k < c.data.size(); ++k) m.Data(static_cast<Integer>(k + 1), c.data[k]);
    if (!c.shares.empty()) {
      for (Integer d = 1; d <= 4; ++d) m.fasad(d, c.shares[static_cast<std::size_t>(d - 1)]);
      m.ROOF = c.shares[4];
    }
    EXPECT_EQ(ParameterString(m), c.text);
  }
}

TEST_F(ParameterStrings, OnlyThePeriodTablesWidenTheStoredValues) {
  TotalAnalysÅtgärdClass loads;
  loads.typ = 9;
  loads.UnderTyp = 1;
  for (Integer k = 1; k <= 4; ++k) loads.Data(k, "1");
  ParameterString(loads);
  EXPECT_EQ(loads.DataAntal(), 10);
  EXPECT_EQ(loads.Data(4), "1");
  EXPECT_EQ(loads.Data(5), "");  // widened empty, not "0"
  // Values that are not stored read "0" and are not added.
  TotalAnalysÅtgärdClass facade;
  facade.typ = 2;
  facade.UnderTyp = 1;
  facade.Data(1, "0,5");
  ParameterString(facade);
  EXPECT_EQ(facade.DataAntal(), 1);
  TotalAnalysÅtgärdClass energy;
  energy.typ = 1;
  ParameterString(energy);
  EXPECT_EQ(energy.DataAntal(), 0);
}

}  // namespace
}  // namespace qn7
