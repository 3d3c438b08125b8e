#pragma once
// A saved workbook as openpyxl reads it: every filled cell of every sheet, by sheet title and
// reference, a number as a number and a text as a text. The Debian package python3-openpyxl
// (scripts/install-deps) lives beside the system's python3, which may not be the first on PATH.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/file_bytes.h"
#include "support/zip_entry.h"

namespace qn7::test {

struct OpenpyxlCell {
  bool number = false;
  double value = 0;  // a number cell's value
  std::string text;  // a text cell's text; a number's as openpyxl gives it
};

struct OpenpyxlBook {
  bool read = false;  // openpyxl was found and read the file
  std::string why;    // what went wrong when not
  std::map<std::string, OpenpyxlCell> cells;  // "Sheet!E4"
  const OpenpyxlCell* At(const std::string& sheet, const std::string& ref) const {
    const auto found = cells.find(sheet + "!" + ref);
    return found == cells.end() ? nullptr : &found->second;
  }
};

// Asked once a test program, the system's python first, where install-deps puts openpyxl: a
// python3 found first on PATH may be a version manager's script that takes as long to start as
// the module to import. The module is looked for, not imported (a tenth of the time).
inline std::string OpenpyxlPython() {
  static const std::string found = [] {
    for (const char* python : {"/usr/bin/python3", "python3"}) {
      const std::string ask = std::string(python) +
                              " -c 'import importlib.util, sys; sys.exit(importlib.util.find_spec(\"openpyxl\") is None)'"
                              " >/dev/null 2>&1";
      if (std::system(ask.c_str()) == 0) return std::string(python);
    }
    return std::string();
  }();
  return found;
}

// Several workbooks read by one python process (openpyxl's start costs more than a small book):
// one book a file, in the order given; a book openpyxl could not read says why.
inline std::vector<OpenpyxlBook> ReadAllWithOpenpyxl(const std::vector<std::filesystem::path>& books) {
  std::vector<OpenpyxlBook> out(books.size());
  if (books.empty()) return out;
  const std::string python = OpenpyxlPython();
  if (python.empty()) {
    for (OpenpyxlBook& b : out) b.why = "python3 with openpyxl is missing: run scripts/install-deps";
    return out;
  }
  // One line a cell: the book's place, title, reference, n or s, the value; tabs and line ends in
  // texts escaped. A book that will not load gives one line "!", its place, the error. Read as a
  // stream (a quarter less time than with every cell kept as an object), which parses a sheet
  // only while it is walked: a book's lines are written once all its sheets are read. The sheets'
  // stated dimensions are forgotten, so that a cell outside them is read too, as the whole reader
  // reads it.
  const std::string script = R"PY(
import sys, openpyxl
for i, path in enumerate(sys.argv[1:]):
    lines = ['+\t%d\n' % i]
    add = lines.append
    try:
        wb = openpyxl.load_workbook(path, read_only=True)
        for ws in wb.worksheets:
            ws.reset_dimensions()
            title = ws.title
            for row in ws.iter_rows():
                for c in row:
                    v = c.value
                    if v is None:
                        continue
                    if isinstance(v, (int, float)) and not isinstance(v, bool):
                        kind, text = 'n', repr(float(v))
                    else:
                        kind, text = 's', str(v).replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')
                    add('%d\t%s\t%s\t%s\t%s\n' % (i, title, c.coordinate, kind, text))
        wb.close()
    except Exception as e:
        sys.stdout.write('!\t%d\t%s\n' % (i, str(e).replace('\n', ' ')))
        continue
    sys.stdout.write(''.join(lines))
)PY";
  const auto scriptPath = books.front().parent_path() / "openpyxl_cells.py";
  WriteFile(scriptPath, script);
  std::string command = python + " " + ShellQuoted(scriptPath.string());
  for (const auto& book : books) command += " " + ShellQuoted(book.string());
  for (std::size_t i = 0; i < books.size(); ++i) out[i].why = "openpyxl could not read " + books[i].string();
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    for (OpenpyxlBook& b : out) b.why = "python3 could not be started";
    return out;
  }
  std::string all;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) all.append(buffer, n);
  ::pclose(pipe);
  // Views into the reader's text, not copies: a book of the year's days is some hundred thousand
  // lines, and this code is unoptimised.
  const auto field = [](std::string_view line, std::size_t from, std::size_t to) {
    return line.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from);
  };
  std::string_view rest(all);
  std::string key;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const std::size_t t0 = line.find('\t');
    if (t0 == std::string_view::npos) continue;
    if (line[0] == '!' || line[0] == '+') {
      const std::size_t t1 = line.find('\t', t0 + 1);
      const std::size_t i = std::strtoul(std::string(field(line, t0 + 1, t1)).c_str(), nullptr, 10);
      if (i >= out.size()) continue;
      out[i].read = line[0] == '+';
      out[i].why = line[0] == '+' ? std::string()
                                  : "openpyxl could not read " + books[i].string() + ": " +
                                        std::string(field(line, t1 + 1, std::string_view::npos));
      continue;
    }
    // The book's place as the script writes it, digits alone; anything else is no book's.
    const std::string_view place = field(line, 0, t0);
    std::size_t book = out.size();
    if (std::from_chars(place.data(), place.data() + place.size(), book).ptr != place.data() + place.size()) book = out.size();
    const std::size_t t1 = line.find('\t', t0 + 1), t2 = line.find('\t', t1 + 1), t3 = line.find('\t', t2 + 1);
    if (book >= out.size() || t3 == std::string_view::npos) continue;
    OpenpyxlCell cell;
    cell.number = line.compare(t2 + 1, t3 - t2 - 1, "n") == 0;
    const std::string_view raw = line.substr(t3 + 1);
    if (raw.find('\\') == std::string_view::npos) {
      cell.text.assign(raw);
    } else {
      for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
          const char e = raw[++i];
          cell.text += e == 't' ? '\t' : e == 'n' ? '\n' : e;
        } else {
          cell.text += raw[i];
        }
      }
    }
    // The value as the C locale writes it, whatever the user's.
    if (cell.number) std::from_chars(cell.text.data(), cell.text.data() + cell.text.size(), cell.value);
    key.assign(field(line, t0 + 1, t1)).append("!").append(field(line, t1 + 1, t2));
    out[book].cells[key] = std::move(cell);
  }
  return out;
}

inline OpenpyxlBook ReadWithOpenpyxl(const std::filesystem::path& book) { return ReadAllWithOpenpyxl({book}).front(); }

}  // namespace qn7::test
