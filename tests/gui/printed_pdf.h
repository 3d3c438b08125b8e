#pragma once
// Reading back what the printer wrote to a PDF file.
#include <algorithm>
#include <iterator>
#include <regex>
#include <string>

#include "../platform/platform_test_folder.h"

namespace qn7::test {

// Page objects of a PDF ("/Type /Page", not the "/Type /Pages" tree).
inline int CountPdfPages(const std::string& pdf) {
  static const std::regex page(R"(/Type\s*/Page(?![A-Za-z]))");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

}  // namespace qn7::test

#include <array>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

namespace qn7::test {

// What pdfinfo reads from a PDF: the page count and the first page's size in points.
struct PdfFacts {
  int pages = -1;
  double widthPt = 0;
  double heightPt = 0;
};

inline std::string RunTool(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) out += buffer.data();
  pclose(pipe);
  return out;
}

inline bool ToolAvailable(const std::string& tool) {
  return RunTool("command -v " + tool + " 2>/dev/null").find(tool) != std::string::npos;
}

// Reads the PDF with pdfinfo; a missing tool fails the test (scripts/install-deps installs it).
inline PdfFacts ReadPdfInfo(const std::filesystem::path& pdf) {
  PdfFacts facts;
  EXPECT_TRUE(ToolAvailable("pdfinfo")) << "pdfinfo is missing: run scripts/install-deps";
  const std::string info = RunTool("pdfinfo '" + pdf.string() + "' 2>&1");
  std::smatch m;
  if (std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) facts.pages = std::stoi(m[1]);
  if (std::regex_search(info, m, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
    facts.widthPt = std::stod(m[1]);
    facts.heightPt = std::stod(m[2]);
  }
  return facts;
}

// The faces the printouts name and the installed face fontconfig gives each, for a message that
// says which is missing when a PDF holds no text.
inline std::string PrintFontReport() {
  std::string report;
  for (const char* face : {"Arial", "Courier New", "Times New Roman"}) {
    std::string got = RunTool(std::string("fc-match -f '%{family[0]}' '") + face + "' 2>&1");
    report += std::string(face) + " -> " + (got.empty() ? "(none)" : got) + "; ";
  }
  const std::string count = RunTool("fc-list : family 2>/dev/null | wc -l");
  return report + "installed faces: " + count.substr(0, count.find('\n')) +
         " (scripts/install-deps installs fonts-liberation for these faces)";
}

// pdftotext's text of a PDF (pages first..last where given, -layout where asked); a PDF whose
// text is empty fails the test with the faces found, as a missing face prints no text at all.
inline std::string PdfTextOf(const std::filesystem::path& pdf, int first = 0, int last = 0, bool layout = false) {
  EXPECT_TRUE(ToolAvailable("pdftotext")) << "pdftotext is missing: run scripts/install-deps";
  std::string command = "pdftotext -enc UTF-8";
  if (layout) command += " -layout";
  if (first > 0) command += " -f " + std::to_string(first);
  if (last > 0) command += " -l " + std::to_string(last);
  const std::string text = RunTool(command + " '" + pdf.string() + "' - 2>&1");
  if (text.find_first_not_of(" \t\r\n\f") == std::string::npos)
    ADD_FAILURE() << "pdftotext found no text in " << pdf << ": " << PrintFontReport();
  return text;
}

// Renders every page with pdftoppm into folder/prefix-N.png and returns the files, page order.
inline std::vector<std::filesystem::path> RenderPdfPages(const std::filesystem::path& pdf,
                                                         const std::filesystem::path& folder,
                                                         const std::string& prefix) {
  EXPECT_TRUE(ToolAvailable("pdftoppm")) << "pdftoppm is missing: run scripts/install-deps";
  std::filesystem::create_directories(folder);
  RunTool("pdftoppm -png -r 40 '" + pdf.string() + "' '" + (folder / prefix).string() + "' 2>&1");
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix + "-", 0) == 0 && entry.path().extension() == ".png") pages.push_back(entry.path());
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

}  // namespace qn7::test
