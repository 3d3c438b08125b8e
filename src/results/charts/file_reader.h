#pragma once
// Reads a whole file of key lines into memory and hands out values by key. A key line is a key
// followed by fields, each field preceded by a one-character separator that the caller passes
// with every request ("¤" in the chart-definition files). A key matches every line that begins
// with it, and a lookup starts at the line of the previous hit and wraps round, so reading the
// keys in the order they were written costs a comparison or two each.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qn7 {

class FileReader {
 public:
  static constexpr int kMaxLines = 9999;

  // Field 2 of the line found for the key; empty when no line begins with it.
  std::string ReadStr(std::string_view TextToSearchFor = {}, std::string_view Splitsign = {});
  std::string ReadStrA(std::string_view TextToSearchFor, int Index, std::string_view Splitsign);
  // The numbered key: Scale with 2 gives "Scale(2)".
  static std::string ArrayStr(std::string_view text, int Index);
  // Fields 2..6: name, size, effect, colour, style; no line gives Arial 10 and three zeros.
  void GetData_Font(std::string_view TextToSearchFor, std::string_view Splitsign, std::string& FontName,
                    double& Fontsize, double& FontEffekt, double& FontColor, double& FontStyle);
  // Fields 2 and 3 of the numbered key; no line leaves both as they are.
  void GetData_Index(std::string_view TextToSearchFor, int Index, std::string_view Splitsign, double& StIndex,
                     std::string& text);
  // Fields 2..5 of the numbered key; no line leaves all four as they are.
  void GetData_Scale(std::string_view TextToSearchFor, int Index, std::string_view Splitsign, double& Xmin,
                     double& Ymin, double& Xmax, double& Ymax);

  // Reads the file (Windows-1252) into the line table. A missing file shows "Cant find the
  // file:" with its name and keeps the lines held; a file of more than 9999 lines raises 9 and
  // keeps them too. False when nothing was read.
  bool load(const std::filesystem::path& file);
  // The same from lines already in memory (UTF-8, no line ends).
  void LoadLines(std::vector<std::string> lines);

  int LineCount() const { return static_cast<int>(lines_.size()) - 1; }
  const std::string& Line(int n) const { return lines_.at(static_cast<std::size_t>(n)); }
  int LastHit() const { return lastHit_; }

  // The number a field starts with, the point the only decimal sign (0 when it starts with none).
  static double FieldNumber(std::string_view field);
  // Field k (2 or more) of a line; empty when the line has fewer separators.
  static std::string Field(std::string_view line, std::string_view Splitsign, int k);

 private:
  // The line found for the key (it becomes the last hit), or -1.
  int FindLine(std::string_view key);

  std::vector<std::string> lines_ = std::vector<std::string>(1);  // line 0 stays empty
  int lastHit_ = 0;
};

}  // namespace qn7
