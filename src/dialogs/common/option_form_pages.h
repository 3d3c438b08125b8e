#pragma once
// The settings window's folder-table page and its printer, font and page-layout page, without
// widgets: the rows of the file-kind list, the working copies of the directory table that the page
// edits and OK writes back, the heat-plant catalogue read from a typed file, the print font's
// size, the page boxes' formats and checks, and the list of installed printers.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/input/field_ranges.h"
#include "runtime/types.h"
#include "settings/adress.h"

namespace qn7 {

// ---- Folders and standard files ------------------------------------------------------------

struct FileKindRow {
  Integer captionText;      // 0: the literal caption stands in every language
  const char* caption;      // the Swedish caption
  int slot;                 // the directory entry the row edits (Adress::Slot)
  const char* kind;         // the kind word of the resolved name; "" shows none
  Integer descriptionText;  // the row's description
  bool readsCatalogue;      // the row whose catalogue the read button reads
};

inline constexpr int kFileKindRows = 21;
const std::array<FileKindRow, kFileKindRows>& FileKindRows();
std::string FileKindCaption(const FileKindRow& row);

// The page's working copies, one per slot (slot 3 stays empty); what the page edits until OK.
using DirectoryCopies = std::array<AdressSpecRef, Adress::kSlots>;
// Error 91 when the settings have no directory table: there is nothing to edit.
DirectoryCopies CopyDirectoryTable();
// OK: every row's entry is replaced by its working copy; entries without a row stay as they are.
void StoreDirectoryCopies(const DirectoryCopies& copies);
// The file name the program resolves for a kind from the stored table ("" for an empty kind).
std::string ResolvedFileName(const FileKindRow& row);

// The catalogue file of a folder and standard name, "Selected language" replaced by the language.
std::string CatalogueFilePath(std::string_view folder, std::string_view fileName, std::string_view language);
// Reads the heat-plant catalogue from the file at once; a missing file gives "Filen <path> finns
// ej!" and reads nothing. True when the file was read.
bool ReadHeatPlantCatalogueFile(const std::string& path);

// ---- Printer, font and page layout ---------------------------------------------------------

// A chosen font size as the print settings keep it: whole points, halves to the even number.
Integer PrintFontSizeOf(double points);

// The four page boxes valm(0..3): Yo, Xs, Xo, Ys, the offsets with "00.0", the scales with "0.000".
inline constexpr int kPageBoxes = 4;
std::array<std::string, kPageBoxes> PageBoxTexts();
// The page boxes take -30..30 cm.
FieldCheck CheckPageBoxText(int index, std::string_view text, const std::string& boxName);
// OK: the printer question and the four page boxes (already checked) into the print settings.
void StorePageLayout(bool askForPrinter, const std::array<std::string, kPageBoxes>& texts);

// The installed printers in the platform's order, at most 513, and the position of the named one
// (0 when it is not among them).
inline constexpr int kMaxListedPrinters = 513;
struct ListedPrinters {
  std::vector<std::string> names;
  Integer index = 0;
};
ListedPrinters ListPrintersFor(const std::vector<std::string>& installed, std::string_view current);
// The printer the program prints through has settled once it reports a page at least this high.
inline constexpr double kSettledPageHeightTwips = 1000;

}  // namespace qn7
