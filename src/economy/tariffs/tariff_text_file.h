#pragma once
// The district-heating tariffs as tagged text: one field a line, "<Tag>value</>", values split
// by ";", numbers with the system's decimal sign and read back with either sign. The user's
// ".xml" files and the favourites share the form; the manual tariff writes the seasonal tags
// with its twelve rows and tags of its own for the rest, which the seasonal reader passes over.
#include <filesystem>
#include <string>

namespace qn7 {

class Taxesystem_Class;
class Taxesystem_man_Class;

// At the current position of a text file opened for Output.
void SaveTextFile(const Taxesystem_Class& taxa, int fileNumber);
void SaveTextFile(const Taxesystem_man_Class& taxa, int fileNumber);
// Reads to the end of a file opened for Input. A tag the file lacks keeps the tariff's value;
// FileName stays. A line without ">" or with fewer values than its tag needs raises 62 naming
// the line, and the tariff stays as it was before the reading.
void LoadTextFile(Taxesystem_Class& taxa, int fileNumber);
void LoadTextFile(Taxesystem_man_Class& taxa, int fileNumber);

// Whole files: open, write or read, close. Errors are RuntimeErrors for the caller.
void SaveTariffFile(const Taxesystem_Class& taxa, const std::filesystem::path& path);
void SaveTariffFile(const Taxesystem_man_Class& taxa, const std::filesystem::path& path);
void LoadTariffFile(Taxesystem_Class& taxa, const std::filesystem::path& path);
void LoadTariffFile(Taxesystem_man_Class& taxa, const std::filesystem::path& path);

// A file the user chose in an editor: read into a copy, so that a damaged file changes nothing and
// says why; on success the tariff takes it with its file name and the project folder follows it.
bool LoadChosenTariffFile(Taxesystem_Class& taxa, const std::filesystem::path& path);
bool LoadChosenTariffFile(Taxesystem_man_Class& taxa, const std::filesystem::path& path);

}  // namespace qn7
