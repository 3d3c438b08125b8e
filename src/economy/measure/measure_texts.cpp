// The description of a measure and its rows in the measures report.
#include "economy/measure/measure_texts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/measure/parameter_string.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/descriptions.h"
#include "model/economy/measure_catalogue_names.h"
#include "model/economy/total_analys_class.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "platform/printer.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

const std::string kTextLF = "\n";

// The sentence part in the language in use.
std::string TextL(const char* swedish, const char* english) { return IsEnglishLanguage() ? english : swedish; }
constexpr std::size_t kMaxRows = 3000;

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// "2,5 och 7"; empty with fewer than two members.
std::string MemberList(TotalAnalysÅtgärdClass& m) {
  TotalAnalysClass& a = *m.Parent;
  std::vector<int> members;
  for (int i = 1; i <= a.AntalÅtgärder; ++i) {
    // An empty slot is no member, and reading it must not fill it.
    if (i == m.nr || (a.HasÅtgärd(i) && a.Åtgärd(i).EjKombinationsIndex == m.EjKombinationsIndex)) members.push_back(i);
  }
  if (members.size() < 2) return "";
  std::string list;
  for (std::size_t k = 0; k + 1 < members.size(); ++k) list += (k > 0 ? "," : "") + std::to_string(members[k]);
  return list + TextL(" och ", " and ") + std::to_string(members.back());
}

std::string Placement(TotalAnalysÅtgärdClass& m) {
  const int N = m.Parent->AntalÅtgärder;
  std::vector<std::string> texts = {TextL("Ingen fix placering", "No fixed place"), TextL("Först", "First"),
                                    TextL("Sist", "Last")};
  for (int p = 2; p <= N - 1; ++p)
    texts.push_back(TextL("på plats ", "at place ") + std::to_string(p) + TextL(" från början", " from the start"));
  for (int p = 2; p <= N - 1; ++p)
    texts.push_back(TextL("på plats ", "at place ") + std::to_string(p) + TextL(" från slutet", " from the end"));
  const double place = m.prioritet;
  if (!(place > -0.5 && place < static_cast<double>(texts.size()) - 0.5)) return "";
  return texts[static_cast<std::size_t>(CInt(place))];
}

std::string RoomList(TotalAnalysÅtgärdClass& m) {
  std::string list;
  const Long rooms = std::min<Long>(CLng(Lv().Ll_Max_rumstyper), 100);  // the room names go to 100
  for (Integer r = 1; r <= rooms; ++r) {
    const Single v = m.RumVal(r);
    if (v <= 0.0f) continue;
    const std::string& name = Ps().Ps_Typename[r];
    list += v == 1.0f ? name + ", " : name + "(" + Format(v, "0%") + "), ";
  }
  return list;
}

std::string ZoneList(TotalAnalysÅtgärdClass& m) {
  std::string list;
  for (Integer a = 1; a <= TotalAnalysÅtgärdClass::kAreaZones; ++a) {
    for (Integer t = 1; t <= TotalAnalysÅtgärdClass::kTimeZones; ++t) {
      const Single v = m.ZonVal(a, t);
      if (v <= 0.0f) continue;
      const std::string cell = TextL("Zon:", "Zone:") + std::to_string(a) + TextL(" Tid:", " Time:") + std::to_string(t);
      list += v == 1.0f ? cell + ", " : cell + "(" + Format(v, "0%") + "), ";
    }
  }
  return list;
}

// The first k characters of a UTF-8 text.
std::string Prefix(const std::string& s, std::size_t k) { return s.substr(0, Utf8Offset(s, k)); }

}  // namespace

std::string NicePrint(TotalAnalysÅtgärdClass& m) {
  std::string& g = m.GlobalString;
  g = TextL("Åtgärd nr ", "Measure no. ") + std::to_string(m.nr) + " : " + m.Namn + kTextLF;
  if (m.Parent == nullptr) return "";
  TotalAnalysClass& a = *m.Parent;
  g += TextL("Typ av åtgärd : ", "Type of measure : ") + MeasureCatalogueNameShown(a.GetÅtgärdsTypNamn(m.typ, 0)) + kTextLF;
  if (a.ÅtgärdsSubTypAntal(m.typ) != 0) g += "              : " + m.Namn + kTextLF;
  const std::string help = m.Help(3);
  const std::string trimmed = Trim(help);
  if (trimmed != "*" && !trimmed.empty()) g += help + kTextLF;
  // The sentences of what the measure does, once: SetStrings' carry the share of the building it
  // covers; the lighting and solar-cell types' parameter text is a table of its own beside them.
  const Integer sentences = SetStrings(a, m);
  const bool ownTable = m.typ == 7 || m.typ == 9 || m.typ == 15;
  if (sentences == 0 || ownTable) g += ParameterString(m) + kTextLF;
  g += TextL("Den ekonomiska livslängden på åtgärden är ", "The economic life of the measure is ") +
       CStr(a.BrukstidsTid(m.Brukstid)) + TextL(" år", " years") + kTextLF;
  if (m.KombinationsIndex > 0) {
    g += TextL("Åtgärden ingår i en kombination av åtgärder (se kombinationsgrupp ",
               "The measure is part of a combination of measures (see combination group ") +
         std::to_string(m.KombinationsIndex) + ")" + kTextLF;
  }
  if (m.SkallGrupp > 0) {
    g += TextL("Åtgärden ingår i en grupp av åtgärder där en av dessa måste åtgärdas (se skallgrupp ",
               "The measure is part of a group of measures of which one must be carried out (see required group ") +
         std::to_string(m.SkallGrupp) + ")" + kTextLF;
  }
  if (m.EjKombinationsIndex > 0) {
    const std::string list = MemberList(m);
    const std::string L =
        list.empty() ? TextL("(Endast denna åtgärd ingår i gruppen)", "(Only this measure is in the group)") : "(" + list + ")";
    g += TextL("Åtgärden ingår i en grupp av åtgärder som ej går att kombinera (se ejkombinationsgrupp ",
               "The measure is part of a group of measures that cannot be combined (see exclusive group ") +
         std::to_string(m.EjKombinationsIndex) + " " + L + ")" + kTextLF;
  }
  if (m.EfterAnnanÅtgärd > 0) {
    g += TextL("Åtgärden kan ej utföras om inte åtgärd ", "The measure cannot be carried out unless measure ") +
         std::to_string(m.EfterAnnanÅtgärd) + "(" +
         (a.HasÅtgärd(m.EfterAnnanÅtgärd) ? a.Åtgärd(m.EfterAnnanÅtgärd).Namn : std::string()) +
         TextL(") är utförd", ") is carried out") + kTextLF;
  }
  g += TextL("Kostnaden för åtgärden = ", "The cost of the measure = ") + CStr(m.kostnad) + " " +
       KostnadsLabelI(m.typ, m.KostnadSort) + kTextLF;
  if (m.KostnadSort >= 3) {
    g += TextL("Totalt ", "Total ") +
         Format(CSng(static_cast<double>(NormKostnadI(m, m.typ, m.KostnadSort)) / 1000.0), "0.0") +
         " kkr" + " (" + Format(NormAreaI(m, m.typ, m.KostnadSort), "0") + "m²)" + kTextLF;
  }
  const std::string Dl = DriftKostnadsLabelI(m.typ, m.DriftKostnadSort);
  if (m.DriftKostnad == 0.0f) {
    g += TextL("Åtgärden medför ingen förändrad driftkostnad mer än energikostnaden ",
               "The measure changes no running cost other than the energy cost ") +
         CStr(m.DriftKostnad) + " " + Dl + kTextLF;
  } else {
    const Single C = NormDriftKostnadI(m, m.typ, m.DriftKostnadSort);
    const Single A = NormDriftAreaI(m, m.typ, m.DriftKostnadSort);
    const bool more = m.DriftKostnad > 0.0f;
    if (more) {
      g += TextL("Åtgärden medför en ökad driftkostnad utanför energikostnaden på = ",
                 "The measure increases the running cost outside the energy cost by = ") +
           CStr(m.DriftKostnad) + " " + Dl + kTextLF;
    } else {
      g += kTextLF +
           TextL("Minskning av driftkostnad utanför energikostnaden pga åtgärden = ",
                 "Reduction of the running cost outside the energy cost due to the measure = ") +
           CStr(CSng(-m.DriftKostnad)) + " " + Dl + kTextLF;
    }
    if (m.DriftKostnadSort >= 5) {
      const double total = (more ? C : -static_cast<double>(C)) / 1000.0;
      g += kTextLF + TextL("Totalt ", "Total ") + Format(CSng(total), "0.0") + TextL(" kkr/år", " kkr/year") + " (" +
           Format(A, "0") + "m²)" + kTextLF;
    }
  }
  g += kTextLF;
  // Without sentences of its own the first line only says that none is available.
  for (int i = sentences == 0 ? 2 : 1; i <= a.UTempAntal; ++i) g += a.UTempString(i) + kTextLF;
  if (m.prioritet == 0.0f) {
    g += TextL("Åtgärden har ingen styrd plats", "The measure has no fixed place") + kTextLF;
  } else {
    g += TextL("Åtgärden ska placeras ", "The measure is placed ") + Placement(m) + kTextLF;
  }
  if (m.WorkDayAction == 1) {
    g += TextL("Åtgärden ska bara gälla på vardagar.", "The measure applies on working days only.") + kTextLF;
  } else if (m.WeekEndAction == 1) {
    g += TextL("Åtgärden ska bara gälla på helger.", "The measure applies at weekends only.") + kTextLF;
  }
  if (m.PartOfRoom == 1 && Lv().Ll_Max_rumstyper > 1.0f) {
    const std::string list = RoomList(m);
    if (!list.empty())
      g += TextL("Åtgärden ska bara gälla i följande rum.", "The measure applies in these rooms only.") + kTextLF + list +
           kTextLF;
  }
  if (m.PartOfBatch == 1) {
    const std::string list = ZoneList(m);
    if (!list.empty())
      g += TextL("Åtgärden ska bara gälla i följande zoner.", "The measure applies in these zones only.") + kTextLF + list +
           kTextLF;
  }
  if (m.typ == 14 || m.typ == 15) {
    switch (m.UseHorisont) {
      case 0: g += TextL("Ingen horisontavskärmning.", "No horizon shading.") + kTextLF; break;
      case 1: g += TextL("Samma horisontavskärmning som för byggnad", "The same horizon shading as the building's") + kTextLF; break;
      case 2:
        g += TextL("Egen angiven horisontavskärmning (", "Horizon shading of its own (") + m.UseHorisontFile + ")" + kTextLF;
        break;
      default: break;
    }
  }
  return g;
}

Integer NicePrintRows(TotalAnalysÅtgärdClass& m, Printer& printer, Long maxLength, Integer startRow, Integer maxRow,
                      const MeasureReportPages& pages) {
  printer.SetFontBold(false);
  std::string T = NicePrint(m);
  std::vector<std::string> rows = {std::string(56, '-')};
  auto add = [&](std::string row) {
    if (rows.size() <= kMaxRows) rows.push_back(std::move(row));
  };
  for (std::size_t lf = T.find('\n'); lf != std::string::npos && rows.size() <= kMaxRows; lf = T.find('\n')) {
    std::string line = T.substr(0, lf);
    T.erase(0, lf + 1);
    if (printer.TextWidth(line) <= maxLength) {
      add(std::move(line));
      continue;
    }
    while (!line.empty() && rows.size() <= kMaxRows) {
      std::size_t k = Utf8Length(line);
      std::string part = line;
      while (k > 1 && printer.TextWidth(part) > maxLength) {
        k = k > 6 ? k - 5 : 1;  // a single character is printed even where it is wider
        part = Prefix(line, k);
      }
      add(part);
      line.erase(0, part.size());
    }
  }
  Integer row = startRow;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    printer.SetFontBold(i == 1);
    printer.SetCurrentX(2);
    printer.SetCurrentY(1 + 0.4 * row);
    printer.Print(rows[i]);
    ++row;
    if (row > maxRow) {
      if (pages.keepAllPagesInOneDocument) {
        printer.NewPage();
      } else {
        printer.EndDoc();
      }
      if (pages.drawPageFrame) pages.drawPageFrame();
      row = 1;
    }
  }
  return row;
}

std::string GruppText(TotalAnalysÅtgärdClass& m, Integer, Integer groupNr, const std::string& startText) {
  if (groupNr < 1) return "";
  const std::string list = m.Parent != nullptr ? MemberList(m) : "";
  return list.empty() ? TextL("Endast denna åtgärd ingår i gruppen", "Only this measure is in the group") : startText + list;
}

}  // namespace qn7
