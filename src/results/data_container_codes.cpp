// Variable codes, the names of the time parts and the dump of every variable to a text file.
#include <string>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/format.h"
#include "results/data_container.h"

namespace qn7 {

namespace {

constexpr std::string_view kCodeHead = "QN7¤¤";

// The number at `start` (1-based) of `length` characters of a code: its leading digits, rounded
// to a whole number; no digits read as 0.
Integer CodePiece(std::string_view code, Long start, Long length) {
  return CInt(Val(Mid(code, start, length)));
}

}  // namespace

std::string DataContainer::TimepartString(Integer TP, Integer TypeOfVar) {
  static constexpr const char* kTimes[] = {"Day", "Night", "Max", "Total"};
  static constexpr const char* kFacades[] = {"South Facade", "East Facade", "West Facade",
                                             "North Facade", "Sum Facade",  "Average Facade"};
  if (TypeOfVar == 3) {
    if (TP >= 0 && TP <= 3) return kTimes[TP];
  } else if (TypeOfVar == 4) {
    if (TP >= 0 && TP <= 5) return kFacades[TP];
  } else {
    return "usign";
  }
  return "Error in DC.TimepartString Tp=" + CStr(TP) + "TypeOfVar=" + CStr(TypeOfVar);
}

std::string DataContainer::VariableName(Integer Index, Integer TimePart, Integer PerSqM, Integer PE,
                                        Integer SortIndex, Integer NrOfDec, Integer SortSubmitted) {
  std::string code(kCodeHead);
  code += Format(Index, "0000");
  for (Integer option : {TimePart, PerSqM, PE, SortIndex, NrOfDec, SortSubmitted}) code += Format(option, "0");
  return code;
}

std::string DataContainer::VariableValue(std::string_view code) {
  return FormatedValue(CodePiece(code, 6, 4), CodePiece(code, 10, 1), CodePiece(code, 11, 1),
                       CodePiece(code, 12, 1), CodePiece(code, 13, 1), CodePiece(code, 14, 1),
                       CodePiece(code, 15, 1));
}

void DataContainer::PrinttofileAllVariables(const std::string& FileName) {
  // The dump is made whole before the file is written: a value that fails leaves the file as it
  // was.
  std::string out;
  auto line = [&out](const std::string& text) {
    out += text;
    out += "\r\n";
  };
  // Options carry over from one variable to the next, as the codes of kinds 0..2 show.
  Integer timePart = 0;
  Integer perSqM = 0;
  Integer pe = 0;
  for (Integer t = 1; t <= DefType1Nr(); ++t) {
    const std::string groupName = DefType1Name(t);
    line(groupName);
    ActType1Nr = t;
    if (t != 1 && t != 2 && t != 3 && t != 5) continue;
    const Integer secondLevels = static_cast<Integer>(DefType2Nr());
    for (Integer g = 1; g <= (secondLevels > 0 ? secondLevels : 1); ++g) {
      const std::string groups =
          groupName + (secondLevels > 0 ? "\t" + DefType2Name(g) : std::string());
      for (Integer n = 1; n <= 1999; ++n) {
        const Slot& s = slots_[static_cast<std::size_t>(n)];
        if (s.defType[0] != t || s.defType[1] != g) continue;
        const std::string head = "\t" + groups + "\t" + s.name + "\t";
        auto value = [&](Integer tp, Integer psm, Integer p) { return FormatedValue(n, tp, psm, p, 0, 2, 1); };
        auto code = [&](Integer tp, Integer psm, Integer p) { return VariableName(n, tp, psm, p, 0, 2, 1); };
        switch (s.kind) {
          case 0:
            line(code(timePart, perSqM, pe) + head + "text = " + value(timePart, perSqM, pe));
            break;
          case 1:
            line(code(timePart, perSqM, pe) + head + "värde = " + value(timePart, perSqM, pe));
            break;
          case 2: {
            const std::string perM2 = value(timePart, 0, pe);
            line(code(timePart, 0, pe) + head + "värde(/m2) = " + perM2 + "\tvärde(tot) = " + value(timePart, 1, pe));
            perSqM = 1;
            break;
          }
          case 3: {
            static constexpr const char* kParts[] = {" energy value(/m2) = ", " energy value(tot) = ",
                                                     " power value(/m2) = ", " power value(tot) = "};
            static constexpr Integer kPe[] = {1, 1, 0, 0};
            static constexpr Integer kPerSqM[] = {0, 1, 0, 1};
            for (int block = 0; block < 4; ++block) {
              for (Integer tp = 0; tp <= 3; ++tp) {
                line(code(tp, kPerSqM[block], kPe[block]) + head + TimepartString(tp, 3) + kParts[block] +
                     value(tp, kPerSqM[block], kPe[block]));
              }
            }
            timePart = 4;
            perSqM = 1;
            pe = 0;
            break;
          }
          case 4:
            for (Integer tp = 0; tp <= 5; ++tp)
              line(code(tp, 1, pe) + head + TimepartString(tp, 4) + " value = " + value(tp, 1, pe));
            timePart = 6;
            perSqM = 1;
            break;
          default:
            line("XXX" + head + "variabletype=" + CStr(s.kind));
            break;
        }
      }
    }
  }
  const int f = FreeFile();
  Open(FileName, OpenMode::Output, f);
  try {
    Print(f, {out}, PrintEnd::None);
  } catch (...) {
    Close(f);
    throw;
  }
  Close(f);
}

}  // namespace qn7
