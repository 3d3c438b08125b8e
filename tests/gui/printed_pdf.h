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
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include "gui/shots.h"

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

// Renders every page (pages first..last where given) with pdftoppm into folder/prefix-N.png at
// `dpi` and returns the files (all of the prefix there), page order. poppler writes pixel maps,
// packed into PNGs here at the fastest level: its own PNGs cost it more than drawing the pages.
inline std::vector<std::filesystem::path> RenderPdfPages(const std::filesystem::path& pdf,
                                                         const std::filesystem::path& folder,
                                                         const std::string& prefix, int dpi = 40,
                                                         int first = 0, int last = 0) {
  EXPECT_TRUE(ToolAvailable("pdftoppm")) << "pdftoppm is missing: run scripts/install-deps";
  std::filesystem::create_directories(folder);
  std::string range = first > 0 ? " -f " + std::to_string(first) : "";
  if (last > 0) range += " -l " + std::to_string(last);
  RunTool("pdftoppm -r " + std::to_string(dpi) + range + " '" + pdf.string() + "' '" + (folder / prefix).string() +
          "' 2>&1");
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix + "-", 0) == 0 && entry.path().extension() == ".ppm") pages.push_back(entry.path());
  }
  for (std::filesystem::path& page : pages) {
    const QImage drawn(QString::fromStdString(page.string()));
    EXPECT_TRUE(SaveShot(drawn, QString::fromStdString(std::filesystem::path(page).replace_extension(".png").string())))
        << page;
    std::filesystem::remove(page);
  }
  pages.clear();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix + "-", 0) == 0 && entry.path().extension() == ".png") pages.push_back(entry.path());
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

}  // namespace qn7::test

namespace qn7::test {

// A word of a PDF page as pdftotext -bbox places it, in points from the page's top left.
struct PdfWord {
  int page = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};

struct PdfPageSize {
  double width = 0, height = 0;
};

struct PdfLayout {
  std::vector<PdfPageSize> pages;
  std::vector<PdfWord> words;
};

inline std::string UnescapeHtml(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
      text.replace(at, std::string(from).size(), to);
  }
  return text;
}

// The figures of a tag written exactly as `<head name1="figure" name2="figure"...>`, each figure
// of digits and points (and minus signs where `negative`); empty when the tag is written otherwise.
inline std::vector<double> TagFigures(std::string_view tag, std::string_view head,
                                      std::initializer_list<std::string_view> names, bool negative) {
  if (!tag.starts_with(head)) return {};
  std::size_t at = head.size();
  std::vector<double> figures;
  for (const std::string_view name : names) {
    const std::string key = " " + std::string(name) + "=\"";
    if (tag.substr(at, key.size()) != key) return {};
    at += key.size();
    const std::size_t end = tag.find_first_not_of(negative ? "0123456789.-" : "0123456789.", at);
    if (end == std::string_view::npos || end == at || tag[end] != '"') return {};
    figures.push_back(std::stod(std::string(tag.substr(at, end - at))));
    at = end + 1;
  }
  return at + 1 == tag.size() && tag[at] == '>' ? figures : std::vector<double>{};
}

// Every word of every page, by pdftotext -bbox; a missing tool fails the test. Read tag by tag:
// `<page width=".." height="..">` starts a page, `<word xMin=".." yMin=".." xMax=".." yMax="..">
// text</word>` is a word of the page last started.
inline PdfLayout ReadPdfLayout(const std::filesystem::path& pdf) {
  EXPECT_TRUE(ToolAvailable("pdftotext")) << "pdftotext is missing: run scripts/install-deps";
  const std::string html = RunTool("pdftotext -bbox -enc UTF-8 '" + pdf.string() + "' - 2>/dev/null");
  PdfLayout layout;
  const std::string_view all(html);
  for (std::size_t at = all.find('<'); at != std::string_view::npos; at = all.find('<', at + 1)) {
    const std::string_view rest = all.substr(at);
    const bool page = rest.starts_with("<page "), word = rest.starts_with("<word ");
    if (!page && !word) continue;
    const std::size_t close = rest.find('>');
    if (close == std::string_view::npos) break;
    const std::string_view tag = rest.substr(0, close + 1);
    if (page) {
      const std::vector<double> size = TagFigures(tag, "<page", {"width", "height"}, false);
      if (size.size() == 2) layout.pages.push_back({size[0], size[1]});
      continue;
    }
    const std::size_t textEnd = rest.find('<', close + 1);
    if (textEnd == std::string_view::npos || !rest.substr(textEnd).starts_with("</word>")) continue;
    const std::vector<double> box = TagFigures(tag, "<word", {"xMin", "yMin", "xMax", "yMax"}, true);
    if (box.size() == 4 && !layout.pages.empty())
      layout.words.push_back({static_cast<int>(layout.pages.size()), box[0], box[1], box[2], box[3],
                              UnescapeHtml(std::string(rest.substr(close + 1, textEnd - close - 1)))});
    at += textEnd;
  }
  return layout;
}

inline bool OneLetter(const std::string& text) {
  if (text.empty()) return false;
  const auto first = static_cast<unsigned char>(text[0]);
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  return text.size() == length;
}

// Pairs of words on one page whose boxes overlap: by more than a third of the lower one's height
// and by more than a point across. Words of neighbouring lines set close touch at their edges,
// which is no overlap a reader sees; a turned caption ("Effekt" up the axis) reads as single
// letters whose boxes lie one on the next.
inline std::vector<std::string> OverlappingWords(const PdfLayout& layout) {
  std::vector<std::string> found;
  // Words meet only on their own page: each page's words apart, in the order they were read.
  std::map<int, std::vector<const PdfWord*>> byPage;
  for (const PdfWord& w : layout.words) byPage[w.page].push_back(&w);
  for (const auto& [page, words] : byPage) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      const PdfWord& a = *words[i];
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        const PdfWord& b = *words[j];
        if (OneLetter(a.text) && OneLetter(b.text)) continue;
        const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
        const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
        const double height = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
        if (across > 1.0 && down > height / 3)
          found.push_back("page " + std::to_string(page) + ": \"" + a.text + "\" on \"" + b.text + "\"");
      }
    }
  }
  return found;
}

// A page read back has words and none on another; the failure lists the pairs.
inline void ExpectNoWordOnAnother(const PdfLayout& layout) {
  EXPECT_FALSE(layout.words.empty());
  std::string listed;
  for (const std::string& pair : OverlappingWords(layout)) listed += "\n  " + pair;
  EXPECT_TRUE(listed.empty()) << listed;
}

// Words that reach outside their page (a table or chart cut at the edge).
inline std::vector<std::string> WordsOutsideThePage(const PdfLayout& layout) {
  std::vector<std::string> found;
  for (const PdfWord& w : layout.words) {
    const PdfPageSize& p = layout.pages[static_cast<std::size_t>(w.page - 1)];
    if (w.xMin < -0.5 || w.yMin < -0.5 || w.xMax > p.width + 0.5 || w.yMax > p.height + 0.5)
      found.push_back("page " + std::to_string(w.page) + ": \"" + w.text + "\"");
  }
  return found;
}

// Words on or below the frame's footer line ("QN7 2017 sida 3 (12)" at the foot of the page) that
// are not the footer itself.
inline std::vector<std::string> WordsOverTheFooter(const PdfLayout& layout) {
  std::vector<std::string> found;
  for (std::size_t page = 1; page <= layout.pages.size(); ++page) {
    const PdfWord* footer = nullptr;
    for (const PdfWord& w : layout.words)
      if (w.page == static_cast<int>(page) && w.text == "QN7" && (footer == nullptr || w.yMin > footer->yMin)) footer = &w;
    if (footer == nullptr || footer->yMin < 0.8 * layout.pages[page - 1].height) continue;
    for (const PdfWord& w : layout.words) {
      if (w.page != static_cast<int>(page) || w.yMax < footer->yMin + 0.5) continue;
      const bool ofTheFooter = std::abs(w.yMin - footer->yMin) < 2 && w.xMin >= footer->xMin - 1;
      if (!ofTheFooter) found.push_back("page " + std::to_string(page) + ": \"" + w.text + "\"");
    }
  }
  return found;
}

// Words of an English printout that are Swedish: a Swedish letter, or one of the Swedish words
// without one that the pages use. `allowed` are names (a climate site) that keep their letters.
inline std::vector<std::string> SwedishWords(const PdfLayout& layout, const std::vector<std::string>& allowed) {
  static const std::vector<std::string> words = {"sida", "Resultat", "Energi", "Effekt", "Dag", "Natt", "Totalt",
                                                 "Summa", "SUMMA", "[st]", "[tim]", "Stapeldiagram", "Varaktighet"};
  std::vector<std::string> found;
  for (const PdfWord& w : layout.words) {
    if (std::find(allowed.begin(), allowed.end(), w.text) != allowed.end()) continue;
    const bool letter = w.text.find("\xC3\xA5") != std::string::npos || w.text.find("\xC3\xA4") != std::string::npos ||
                        w.text.find("\xC3\xB6") != std::string::npos || w.text.find("\xC3\x85") != std::string::npos ||
                        w.text.find("\xC3\x84") != std::string::npos || w.text.find("\xC3\x96") != std::string::npos;
    if (letter || std::find(words.begin(), words.end(), w.text) != words.end())
      found.push_back("page " + std::to_string(w.page) + ": \"" + w.text + "\"");
  }
  return found;
}

// The page numbers each page's footer gives ("QN7 2017 sida 3 (12)", "QN7 2017 page 3 (12)"):
// {3, 12} per page, {0, 0} for a footer without a number, {-1, -1} for a page with two footers
// that number it differently (two frames drawn on one page).
inline std::vector<std::pair<int, int>> FooterPageNumbers(const PdfLayout& layout) {
  std::vector<std::pair<int, int>> numbers(layout.pages.size(), {0, 0});
  static const std::regex total(R"(\((\d+)\))");
  for (std::size_t i = 2; i + 2 < layout.words.size(); ++i) {
    const PdfWord& w = layout.words[i];
    if (w.text != "sida" && w.text != "page") continue;
    if (w.yMin < 0.9 * layout.pages[static_cast<std::size_t>(w.page - 1)].height) continue;
    // The number belongs to the footer: "QN7 2017" before it on its line.
    const PdfWord& program = layout.words[i - 2];
    const PdfWord& year = layout.words[i - 1];
    if (program.text != "QN7" || year.text != "2017" || program.page != w.page || year.page != w.page ||
        std::abs(program.yMin - w.yMin) > 2 || std::abs(year.yMin - w.yMin) > 2)
      continue;
    const PdfWord& n = layout.words[i + 1];
    const PdfWord& of = layout.words[i + 2];
    std::smatch m;
    if (n.page != w.page || of.page != w.page || !std::regex_match(of.text, m, total)) continue;
    if (n.text.find_first_not_of("0123456789") != std::string::npos || n.text.empty()) continue;
    auto& found = numbers[static_cast<std::size_t>(w.page - 1)];
    const std::pair<int, int> number{std::stoi(n.text), std::stoi(m[1])};
    found = found == std::pair{0, 0} || found == number ? number : std::pair{-1, -1};
  }
  return numbers;
}

// The pages whose footer does not read "n (N)" with n the page's place, 1..N in order, and N the
// pages the PDF holds and `promised` (the count the window showed before printing).
inline std::vector<std::string> MisnumberedPages(const PdfLayout& layout, int promised) {
  std::vector<std::string> found;
  const int pages = static_cast<int>(layout.pages.size());
  if (pages != promised)
    found.push_back(std::to_string(pages) + " pages printed, " + std::to_string(promised) + " promised");
  const std::vector<std::pair<int, int>> numbers = FooterPageNumbers(layout);
  for (int page = 1; page <= pages; ++page) {
    const auto [n, of] = numbers[static_cast<std::size_t>(page - 1)];
    if (n != page || of != pages || of != promised)
      found.push_back("page " + std::to_string(page) + " reads " +
                      (n == 0 ? std::string("no page number")
                              : n < 0 ? std::string("two page numbers")
                                      : std::to_string(n) + " (" + std::to_string(of) + ")"));
  }
  return found;
}

}  // namespace qn7::test
