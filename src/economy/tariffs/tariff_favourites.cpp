/*
 * Keeps favourite tariffs as numbered files in the user's data folder, with no separate index.
 * List is the centre: it scans the numbers, moves files down to close gaps, reads each name from
 * its file and updates the menu. Adding and removing change the files and then call List, so
 * count, names and menu follow what is on disk. Both tariff types go through the same templates
 * and helpers and share one series of files, so a change made through one type also affects the
 * numbers the other sees.
 */
#include "economy/tariffs/tariff_favourites.h"

#include <cctype>
#include <fstream>
#include <system_error>

#include "economy/tariffs/tariff_text_file.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "runtime/codepage.h"
#include "runtime/runtime_error.h"

namespace qn7 {
namespace fs = std::filesystem;

fs::path FavoritesFolder() { return UserDataFolder(); }

// Numbers below 10 get a leading zero, so 3 gives "Taxa_Fav_03.ftx" and 12 gives
// "Taxa_Fav_12.ftx".
fs::path FavoritPath(Integer n) {
  const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
  return FavoritesFolder() / ("Taxa_Fav_" + number + ".ftx");
}

namespace {

using Names = FixedTable<std::string, Bounds<1, kMaxFavorits>>;

bool Exists(const fs::path& p) {
  // With the error code a path that cannot be examined counts as missing instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The favourite's name: its first line without "<Namn>" and "</>".
std::string NameInFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::string line;
  std::getline(in, line);
  // The file is opened in binary, so a CR before the line feed is still there and would otherwise
  // end up in the name.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Every occurrence is removed. The search goes on from the point of removal, as the text after
  // it has moved there. An empty or unreadable file gives an empty name.
  for (std::string_view what : {std::string_view("<Namn>"), std::string_view("</>")})
    for (std::size_t at = line.find(what); at != std::string::npos; at = line.find(what, at)) line.erase(at, what.size());
  return Cp1252ToUtf8(line);
}

void ShowFileError(const std::string& what, const fs::path& p, const std::string& why) {
  MsgBox(what + " " + p.string() + ": " + why, vbExclamation);
}

// Moves favourite `from` onto number `to`, replacing a file there.
bool MoveFavorit(Integer from, Integer to) {
  std::error_code ec;
  fs::rename(FavoritPath(from), FavoritPath(to), ec);
  if (ec) ShowFileError("Kan inte flytta favoriten", FavoritPath(from), ec.message());
  return !ec;
}

void List(Integer& count, Names& names, FormAccess* form) {
  count = 0;
  for (Integer a = 1; a <= kMaxFavorits; ++a) {
    if (!Exists(FavoritPath(a))) continue;
    // The next number in an unbroken series. With files 1, 3 and 4, file 3 moves to 2 and file 4
    // to 3, and the count ends at 3.
    const Integer at = static_cast<Integer>(count + 1);
    // A file that cannot be moved down is left out rather than listed under two numbers.
    if (a != at && !MoveFavorit(a, at)) continue;
    count = at;
    names(count) = NameInFile(FavoritPath(count));
  }
  // Names left from a longer list are cleared, so entries above the count are empty.
  for (Integer k = count + 1; k <= kMaxFavorits; ++k) names(k).clear();
  if (form == nullptr) return;
  // Entry 0 is no file but the standard tariff, matching index 0 in the editor's favourite menu
  // handler.
  form->SetCaption(ControlId("Mnu_Fav", 0), "Standard");
  for (Integer k = 1; k <= kMaxFavorits; ++k) {
    if (k <= count) form->SetCaption(ControlId("Mnu_Fav", k), names(k));
    form->SetVisible(ControlId("Mnu_Fav", k), k <= count);
  }
  form->SetEnabled("Mnu_AddToFav", count < kMaxFavorits);
  form->SetEnabled("Mnu_DelFromFav", count >= 1);
}

template <class Tariff>
bool Add(Tariff& taxa, Integer& count, Names& names, const std::string& name, FormAccess* form) {
  // Counting first closes gaps and picks up files changed elsewhere, so count + 1 below is the
  // number after the last favourite.
  List(count, names, nullptr);
  if (count > kMaxFavorits - 1) {
    MsgBox("Max antal är 15!");
    return false;
  }
  const fs::path path = FavoritPath(static_cast<Integer>(count + 1));
  std::error_code ec;
  // The error is not examined here; if the folder is still missing, the save below has to report
  // it.
  fs::create_directories(path.parent_path(), ec);
  try {
    SaveTariffFile(taxa, path);
  } catch (const RuntimeError& e) {
    ShowFileError("Kan inte spara favoriten", path, e.what());
    return false;
  }
  // The count and the tariff's file name change only after a successful save.
  ++count;
  taxa.FileName = path.string();
  names(count) = name;
  List(count, names, form);
  return true;
}

// Deletes favourite n and shifts the later ones down. With four favourites and n = 2, file 3
// becomes 2, file 4 becomes 3, and number 4 is cleared. A number outside 1 to count does nothing.
void Remove(Integer& count, Names& names, Integer n, FormAccess* form) {
  if (n < 1 || n > count) return;
  const Integer N = count;
  std::error_code ec;
  fs::remove(FavoritPath(n), ec);
  // Going upwards matters: each file moves to the number just vacated, whereas the opposite order
  // would overwrite files not yet moved.
  for (Integer i = n; i <= N - 1; ++i) {
    names(i) = names(i + 1);
    if (Exists(FavoritPath(static_cast<Integer>(i + 1)))) MoveFavorit(static_cast<Integer>(i + 1), i);
  }
  for (Integer j = N; j <= kMaxFavorits; ++j) {
    names(j).clear();
    if (Exists(FavoritPath(j))) fs::remove(FavoritPath(j), ec);
  }
  // The count is not lowered above; List sets it from the files that remain.
  List(count, names, form);
}

// A whole number from 1 to count, else 0.
Integer AskedNumber(Integer count) {
  InputBoxRequest request;
  request.prompt = "Ange index som ska tas bort!";
  request.title = "Ta bort favorit med index";
  request.defaultText = "1";
  const InputBoxAnswer answer = AskInputBox(request);
  if (answer.cancelled) return 0;
  std::string t = answer.text;
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  // Two characters at most, and digits only below, keep std::stoi from throwing. "07" is accepted
  // as 7, but "007" and "-1" give 0.
  if (t.empty() || t.size() > 2) return 0;
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  const int n = std::stoi(t);
  return n >= 1 && n <= count ? static_cast<Integer>(n) : 0;
}

template <class Tariff>
bool Load(Tariff& taxa, Integer n) {
  const fs::path path = FavoritPath(n);
  // A missing file gets its own message and the tariff is left untouched. Both failures return
  // false, which callers use to skip redrawing.
  if (!Exists(path)) {
    MsgBox("Hittar inte filen " + path.string() + " som innehåller data!");
    return false;
  }
  try {
    LoadTariffFile(taxa, path);
  } catch (const RuntimeError& e) {
    ShowFileError("Kan inte läsa favoriten", path, e.what());
    return false;
  }
  return true;
}

}  // namespace

void DrawFavorits(Taxesystem_Class& taxa, FormAccess* form) { List(taxa.StandardTaxa_Antal, taxa.FavoritNamn, form); }
void DrawFavorits(Taxesystem_man_Class& taxa, FormAccess* form) {
  List(taxa.StandardTaxa_Antal, taxa.StandardTaxa_Namn, form);
}

bool Favorits_Add(Taxesystem_Class& taxa, const std::string& name, FormAccess* form) {
  return Add(taxa, taxa.StandardTaxa_Antal, taxa.FavoritNamn, name, form);
}
bool Favorits_Add(Taxesystem_man_Class& taxa, const std::string& name, FormAccess* form) {
  return Add(taxa, taxa.StandardTaxa_Antal, taxa.StandardTaxa_Namn, name, form);
}

void Favorits_Remove(Taxesystem_Class& taxa, Integer n, FormAccess* form) {
  Remove(taxa.StandardTaxa_Antal, taxa.FavoritNamn, n, form);
}
void Favorits_Remove(Taxesystem_man_Class& taxa, Integer n, FormAccess* form) {
  Remove(taxa.StandardTaxa_Antal, taxa.StandardTaxa_Namn, n, form);
}

// Relies on the count from the latest List for this tariff object, so with a count of 0 the user
// is not asked. Cancel and invalid input come back as 0 and remove nothing.
void Favorits_Sub(Taxesystem_Class& taxa, FormAccess* form) {
  if (taxa.StandardTaxa_Antal < 1) return;
  if (const Integer n = AskedNumber(taxa.StandardTaxa_Antal); n > 0) Favorits_Remove(taxa, n, form);
}
void Favorits_Sub(Taxesystem_man_Class& taxa, FormAccess* form) {
  if (taxa.StandardTaxa_Antal < 1) return;
  if (const Integer n = AskedNumber(taxa.StandardTaxa_Antal); n > 0) Favorits_Remove(taxa, n, form);
}

bool LoadFavorit(Taxesystem_Class& taxa, Integer n) { return Load(taxa, n); }
bool LoadFavorit(Taxesystem_man_Class& taxa, Integer n) { return Load(taxa, n); }

}  // namespace qn7
