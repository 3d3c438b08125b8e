#pragma once
// The developer test menu's text-file converter ("Make a"): completes a comma-separated list, one
// entry a line, with a number looked up by name in a tab-separated table. A list line gains ","
// and the second tab field of the first table line holding its second field (the quotes
// removed), decimal commas turned into points; failing that, of the first table line holding its
// fifth field, the county, with or without "s län" / " län"; failing that ",999". A list line
// with fewer than three fields is left out. The files are bytes of the Windows code page and are
// compared as such.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qn7 {

// The list's line completed, or nothing for a line that is left out.
std::optional<std::string> ConvertListLine(std::string_view line, const std::vector<std::string>& table);

struct ListConversion {
  enum class Outcome { Written, ListMissing, TableMissing, WriteFailed };
  Outcome outcome = Outcome::Written;
  std::filesystem::path file;  // the missing or unwritable file
  std::string why;             // what the failed write reported
  int linesWritten = 0;
};

// Reads the list and the table whole, then writes the output anew in one piece. A missing list
// or table writes nothing; a failed write leaves an earlier output as it was.
ListConversion ConvertListFiles(const std::filesystem::path& list, const std::filesystem::path& table,
                                const std::filesystem::path& output);

// Where the three fixed files "C:\new 2.txt" (list), "C:\new 1.txt" (table) and "C:\new 3.txt"
// (output) lie on this system.
struct ListConverterFiles {
  std::filesystem::path list;
  std::filesystem::path table;
  std::filesystem::path output;
};
ListConverterFiles FixedListConverterFiles();

}  // namespace qn7
