// The architecture document as lines of plain text: the bodies with their size and the facade
// data of their faces, the facade-data records with their construction slots, and the
// constructions with their kind and values. The callers print the lines.
#include <span>
#include <string>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Each line the report touches goes through this check, so an array that is too short stops the
// report with error 9. The lines filled before that keep their text.
std::string& LineAt(std::span<std::string> lines, int L) {
  if (L < 0 || static_cast<std::size_t>(L) >= lines.size()) Raise(Err::SubscriptOutOfRange);
  return lines[static_cast<std::size_t>(L)];
}

}  // namespace

// L is the index of the last line used and moves on as the report grows. Lines left as gaps are
// not written, and some lines are only appended to, so the caller must pass empty strings. NrSign
// is set at the very end and stays unchanged when an error is raised.
void QN7ArchFile::Printme(Integer& NrSign, std::span<std::string> lines) {
  const Language& language = popt().Language();
  auto t = [&language](int n) { return language.Strings(static_cast<Integer>(n)); };
  // A record that must be there: the report creates none.
  auto facadeRecord = [this](int r) -> qn7::FasadeData& {
    auto record = FasadeDataAt(r);
    if (!record) Raise(Err::ObjectNotSet);
    return *record;
  };
  auto constructRecord = [this](int r) -> ConstructData& {
    auto record = ConstructAt(r);
    if (!record) Raise(Err::ObjectNotSet);
    return *record;
  };

  LineAt(lines, 0) = t(7365) + CStr(CubeNr) + t(7366);

  for (int k = 1; k <= CubeNr; ++k) {
    const CubeClass& body = Cube(k);
    const int b = 9 * (k - 1);
    Integer r[6];
    for (int f = 0; f <= 5; ++f) r[f] = body.FasadDataRef(f);
    LineAt(lines, b + 2) = t(7367) + CStr(static_cast<Integer>(k)) + t(7368) + body.Name;
    LineAt(lines, b + 3) = t(7369) + CStr(body.XL) + t(7370) + CStr(body.YL) + t(7371) + CStr(body.Height) +
                           t(7372) + CStr(body.Angle);
    LineAt(lines, b + 4) = t(7373) + facadeRecord(r[0]).Name + t(7374) + CStr(r[0]);
    for (int f = 1; f <= 4; ++f) {
      // Faces 1 to 4 take their labels from texts 7375 to 7378. Text 7374 stands before the record
      // number on the lines of all six faces.
      LineAt(lines, b + 4 + f) = t(7374 + f) + FasadDesc(r[f]) + t(7374) + CStr(r[f]);
    }
    LineAt(lines, b + 9) = t(7379) + facadeRecord(r[5]).Name + t(7374) + CStr(r[5]);
  }

  int L = 9 * CubeNr + 2;
  LineAt(lines, L) = t(7380) + CStr(fasadeDataNr_) + t(7381);
  for (int j = 1; j <= fasadeDataNr_; ++j) {
    const qn7::FasadeData& record = facadeRecord(j);
    const Integer m = record.MenuType;
    static constexpr int kKindText[4] = {7382, 7384, 7385, 7386};
    if (m >= 0 && m <= 3) {
      ++L;
      LineAt(lines, L) = t(kKindText[m]) + CStr(static_cast<Integer>(j)) + t(7383) + CStr(record.ConstructNr) + ")";
    }
    // A record of another kind starts no line: its name goes behind the line before.
    LineAt(lines, L) += " " + t(683) + ":" + record.Name;
    // Only kind 2 gets a temperature line. The range test leaves just TempType 3 for the default
    // branch below.
    if (m == 2 && record.TempType >= 0 && record.TempType <= 3) {
      ++L;
      std::string& line = LineAt(lines, L);
      switch (record.TempType) {
        case 0: line += t(7387); break;
        case 1: line += t(7388); break;
        case 2: line += t(7389) + ":" + CStr(record.Temp) + "°C"; break;
        default: line += t(7390) + ":" + CStr(record.TempFromZone); break;
      }
    }
    // Slots count from 1. A slot that refers to a construction the document does not hold raises
    // here.
    for (Integer s = 1; s <= record.ConstructNr; ++s) {
      ++L;
      const std::string& name = constructRecord(record.ConstructRef(s)).Name;
      LineAt(lines, L) =
          t(7391) + CStr(s) + t(7392) + CStr(record.ConstructPart(s)) + ")" + " " + t(683) + ":" + name;
    }
  }

  // Steps over one line, so that a gap parts the two lists.
  L += 2;
  LineAt(lines, L) = t(7393) + CStr(constructNr_) + t(7394);
  static constexpr int kConstructKindText[6] = {7408, 7397, 7400, 7401, 7406, 7407};
  for (int j = 1; j <= constructNr_; ++j) {
    const ConstructData& c = constructRecord(j);
    const Integer m = c.MenuType;
    ++L;
    LineAt(lines, L) = t(7391) + CStr(static_cast<Integer>(j)) + " " + t(683) + ":" + c.Name;
    ++L;
    LineAt(lines, L) = t(7396) + CStr(m) + " (" + (m >= 0 && m <= 5 ? t(kConstructKindText[m]) : std::string());
    // An unknown kind ends after its two lines. Leaving before L moves on keeps L on the last line
    // used.
    if (m < 0 || m > 5) continue;
    ++L;
    const std::string opaque = t(7398) + CStr(c.LeakageRef) + " [-]" + t(7399) + CStr(c.Uval) + "W/m²,°C";
    if (m <= 2) {
      LineAt(lines, L) = opaque;
    } else if (m == 3) {
      LineAt(lines, L) = t(7402) + CStr(c.GlasPart) + " [-]" + t(7403) + CStr(c.Shades) + " [-]" + t(7404) +
                         CStr(c.SolarFactor) + " [-]" + t(7399) + CStr(c.Uval) + "W/m²,°C";
    } else {
      // Kinds 4 and 5 print the same values as the opaque kinds, followed by a carriage return.
      LineAt(lines, L) = opaque + "\r";
    }
  }
  // L is an index from 0, so the count is one more: a last line of 40 gives 41, gaps included.
  NrSign = static_cast<Integer>(L + 1);
}

}  // namespace qn7
