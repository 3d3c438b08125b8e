/*
 * Gives two settings pages their data and takes it back, apart from any widget. The directory
 * table is first copied, then edited as copies, and on OK written back row by row; until then
 * resolved names still come from the stored table. The page boxes travel as four texts, and the
 * formatting, the check and the storing must agree on their index order. Reading a heat-plant
 * catalogue does not wait for OK.
 */
#include "dialogs/common/option_form_pages.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "dialogs/common/option_form_logic.h"
#include "model/supply/heat_catalogue.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The typical-climate row's description: the text numbered for it belongs to the month names.
constexpr Integer kTypicalClimateDescriptionText = 9381;

// The table must fill all 21 rows: a missing one would still compile, but with null caption and
// kind pointers that the functions below read without a test.
constexpr std::array<FileKindRow, kFileKindRows> kFileKindTable = {{
    {3900, "Program", Adress::kProgram, "Program", 3800, false},
    {3901, "Inställningsfil", Adress::kIni, "ProgramIni", 3801, false},
    {3902, "Språkfiler", Adress::kLanguage, "Language", 3802, false},
    {3904, "Klimatfiler", Adress::kClimate, "Climate", 3804, false},
    {3905, "Klimatfiler (KLM)", Adress::kClimateKLM, "ClimateKLM", 3805, false},
    {3906, "Scheman", Adress::kSchedule, "", 3806, false},
    {3907, "Projekt", Adress::kProject, "Project", 3807, false},
    {3908, "Material", Adress::kMaterial, "Material", 3808, false},
    {3909, "Fönster", Adress::kWindow, "Window", 3809, false},
    {3910, "Personer", Adress::kPeople, "People", 3810, false},
    {3911, "Myndighetskrav", Adress::kAuthority, "Authority", 3811, false},
    {3912, "Ashrae", Adress::kAshrae, "Ashrae", 3812, false},
    {3913, "Energi", Adress::kEnergy, "Energy", 3813, false},
    {3914, "Typbyggnader", Adress::kTypeBuild, "TypeBuild", 3814, false},
    {3915, "Rapporter", Adress::kReports, "", 3815, false},
    {3916, "Värmeverk", Adress::kHeatPlant, "HeatPlant", 3816, true},
    {0, "Värmesystem", Adress::kPrimenergy, "PrimEnergy", 3817, false},
    {0, "Startprojektets mapp 1", Adress::kTypeStart1, "TypeStart1", 3818, false},
    {0, "Startprojektets mapp 2", Adress::kTypeStart2, "TypeStart2", 3819, false},
    {0, "Klimathållningssystem", Adress::kClimateControl, "ClimateControl", 3820, false},
    // Its label resolves the typical year's name, so the row edits that entry.
    {0, "Typiskt klimat", Adress::kAverageYear, "AverageYear", kTypicalClimateDescriptionText, false},
}};

}  // namespace

const std::array<FileKindRow, kFileKindRows>& FileKindRows() { return kFileKindTable; }

std::string FileKindCaption(const FileKindRow& row) {
  if (row.captionText != 0) return popt().Language().Strings(row.captionText);
  // The rows without a text number.
  static constexpr std::pair<std::string_view, const char*> kEnglish[] = {
      {"Värmesystem", "Heating systems"},
      {"Startprojektets mapp 1", "Start project folder 1"},
      {"Startprojektets mapp 2", "Start project folder 2"},
      {"Klimathållningssystem", "Climate-control systems"},
      {"Typiskt klimat", "Typical climate"}};
  // The match is on the Swedish caption itself, so a caption reworded in the table must be
  // reworded here too, or the row shows Swedish in every language.
  for (const auto& [swedish, english] : kEnglish)
    if (swedish == row.caption) return CaptionByLanguage(row.caption, english);
  return row.caption;
}

DirectoryCopies CopyDirectoryTable() {
  ProgramSettings& s = popt();
  if (!s.HasAdress()) throw RuntimeError(Err::ObjectNotSet);
  Adress& table = s.Adress();
  DirectoryCopies copies{};
  for (int slot = 0; slot < Adress::kSlots; ++slot) {
    if (slot == 3) continue;
    AdressSpecRef entry = table.NamedRef(slot);
    // The named entry goes first and the numbered one is the fallback. A slot with neither gets a
    // blank entry, so after this loop only slot 3 is null.
    if (!entry) entry = table.AressReg(static_cast<Integer>(slot));
    // A whole copy: the info-file name the page does not show must survive OK.
    copies[static_cast<std::size_t>(slot)] = entry ? std::make_shared<AdressSpec>(*entry) : std::make_shared<AdressSpec>();
  }
  return copies;
}

// Without a directory table this returns silently, where the copying raises an error. A null copy
// leaves its stored entry alone.
void StoreDirectoryCopies(const DirectoryCopies& copies) {
  ProgramSettings& s = popt();
  if (!s.HasAdress()) return;
  for (const FileKindRow& row : kFileKindTable) {
    const AdressSpecRef& copy = copies[static_cast<std::size_t>(row.slot)];
    if (copy) s.Adress().Change(static_cast<Integer>(row.slot), copy);
  }
}

// Looks in the stored table, so an edit in the working copies does not show here before it is
// stored.
std::string ResolvedFileName(const FileKindRow& row) {
  if (row.kind[0] == '\0' || !popt().HasAdress()) return {};
  return popt().Adress().FileName(row.kind);
}

// Only the file name has its placeholder replaced, not the folder. Folder "C:\Data" with "Selected
// language.txt" and language "Svenska" gives "C:\Data/Svenska.txt"; a folder already ending in
// either separator gets no second one.
std::string CatalogueFilePath(std::string_view folder, std::string_view fileName, std::string_view language) {
  const std::string name = Replace(fileName, "Selected language", language);
  if (folder.empty()) return name;
  std::string path(folder);
  if (path.back() != '/' && path.back() != '\\') path += '/';
  return path + name;
}

bool ReadHeatPlantCatalogueFile(const std::string& path) {
  std::error_code error;
  // Windows found the file whatever the case of its letters; so does the page.
  const std::filesystem::path found = path.empty() ? std::filesystem::path() : ResolvePathNoCase(ToNativePath(path));
  // The error code keeps an unreadable path from throwing, so it ends in the same message as a
  // missing file.
  if (found.empty() || !std::filesystem::is_regular_file(found, error)) {
    MsgBox("Filen " + path + " finns ej!", vbOKOnly);
    return false;
  }
  Integer fn = static_cast<Integer>(FreeFile());
  Open(found.string(), OpenMode::Input, fn);
  // Reads and closes; a line the catalogue cannot take leaves it as it was, with a message.
  HeatCatalogue().ReadData(fn);
  Close(fn);
  // True means the file was opened and handed to the catalogue, even when the catalogue refused a
  // line and kept its old content.
  return true;
}

// For example, 10.5 becomes 10 and 11.5 becomes 12.
Integer PrintFontSizeOf(double points) { return CInt(points); }

std::array<std::string, kPageBoxes> PageBoxTexts() {
  const PrinterProp& p = popt().prints();
  return {Format(p.Yo, "00.0"), Format(p.Xs, "0.000"), Format(p.Xo, "00.0"), Format(p.Ys, "0.000")};
}

// Odd indexes are the scales; every other index is checked as an offset.
FieldCheck CheckPageBoxText(int index, std::string_view text, const std::string& boxName) {
  const OptionField field = index == 1 || index == 3 ? OptionField::PageScale : OptionField::PageOffset;
  return CheckOptionText(field, text, boxName);
}

// The texts are converted here without a range check, so each must have passed the page box check
// first.
void StorePageLayout(bool askForPrinter, const std::array<std::string, kPageBoxes>& texts) {
  ProgramSettings& s = popt();
  PrinterProp& p = s.prints();
  s.SelectedPrinter = askForPrinter ? 1 : 0;
  const auto read = [](const std::string& text) { return static_cast<Single>(NumValue(std::string_view(text)).ToDouble()); };
  p.Yo = read(texts[0]);
  p.Xs = read(texts[1]);
  p.Xo = read(texts[2]);
  p.Ys = read(texts[3]);
}

// Names are compared exactly, and the loop runs on after a match, so the last of several equal
// names wins. Index 0 means either the first printer or no match, which also covers a printer cut
// off by the limit; the caller cannot tell these apart.
ListedPrinters ListPrintersFor(const std::vector<std::string>& installed, std::string_view current) {
  ListedPrinters listed;
  const std::size_t count = std::min<std::size_t>(installed.size(), kMaxListedPrinters);
  listed.names.assign(installed.begin(), installed.begin() + static_cast<std::ptrdiff_t>(count));
  for (std::size_t i = 0; i < count; ++i)
    if (listed.names[i] == current) listed.index = static_cast<Integer>(i);
  return listed;
}

}  // namespace qn7
