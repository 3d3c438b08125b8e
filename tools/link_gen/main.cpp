// Writes the climate-link file the program ships from its source table:
//   qn7_link_gen <source table> <link file>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "regulation/standard_links.h"
#include "regulation/swedish_rules.h"

// Loads the whole table into memory, has BuildStandardLinks fill `rules` from it, and only then
// stores the link file, so a refused table ends the run before StoredLinkFile is called. The exit
// status is 2 for a wrong argument count and 1 for a failed step.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qn7_link_gen <source table> <link file>\n");
    return 2;
  }
  // Binary, so that line ends reach the parser as they lie in the file on every platform.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qn7_link_gen: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  qn7::Swedish_Roules_Class rules;
  std::string error;
  if (!qn7::BuildStandardLinks(text.str(), rules, error)) {
    std::fprintf(stderr, "qn7_link_gen: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::string file = argv[2];
  // Building reports failure by its return value and `error`, storing by an exception.
  try {
    rules.StoredLinkFile(file);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qn7_link_gen: cannot write %s: %s\n", file.c_str(), e.what());
    return 1;
  }
  std::printf("qn7_link_gen: %d climate links written to %s\n", rules.FileLink_NrOf, file.c_str());
  return 0;
}
