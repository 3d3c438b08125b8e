#pragma once
// Report definition files damaged in each way the reader refuses, built byte by byte: separator
// "#", CR LF lines. Each holds one fault.
#include <string>
#include <vector>

namespace qn7::test {

inline std::vector<std::string> DamagedReportFiles() {
  // More lines than the fullest definition is written in.
  std::string manyLines = "#\r\n";
  for (int i = 0; i < 41000; ++i) manyLines += "x\r\n";
  std::string manyVariables = "#\r\n";
  for (int i = 0; i < 1000; ++i) manyVariables += "TemplateVariable#V" + std::to_string(i) + "#1#n#000000#\r\n";
  std::string manyEquations = "#\r\n";
  for (int i = 0; i < 1000; ++i) manyEquations += "Equation#E" + std::to_string(i) + "#1+1\r\n";
  return {
      "",                                                 // no separator line
      "\r\nMultireport#1\r\n",                            // an empty separator line
      "\x1F\r\nMultireport\x1F" "1\r\n",                  // code 31
      "\xFF\r\nMultireport\xFF" "1\r\n",                  // code 255
      manyLines,                                          // 41000 lines after line 0
      manyVariables,                                      // 1000 variables
      manyEquations,                                      // 1000 equations
      "#\r\nNrReffile#1000\r\n",                          // more files than the table holds
      "#\r\nGraphNr#1000\r\n",                            // more graphs than the table holds
      "#\r\nGraphNr#1\r\nNrOfStapesv(1)#6\r\n",          // 6 staples
      "#\r\nGraphNr#1\r\nNrOfLevelsv(1)#6\r\n",          // 6 levels
      "#\r\nGraphNr#1\r\nYax(1)#1#2#3#4\r\n",            // four axis settings
      "#\r\nMultireport#40000\r\n",                       // beyond 16 bits
      "#\r\nFreeTextNr#1000\r\n",
      "#\r\nTemplateVariable#V#2001#n#000000#\r\n",  // beyond the catalogue's numbers
  };
}

}  // namespace qn7::test
