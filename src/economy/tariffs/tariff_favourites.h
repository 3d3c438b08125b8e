#pragma once
// Up to fifteen favourite tariffs, "Taxa_Fav_01.ftx" to "Taxa_Fav_15.ftx" in the program's folder
// of the user's data, shared by the seasonal and the manual tariff. The numbers in use are kept
// dense: a listing closes a gap by moving the files above it down, so no favourite is listed twice.
#include <filesystem>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Taxesystem_Class;
class Taxesystem_man_Class;

inline constexpr Integer kMaxFavorits = 15;

std::filesystem::path FavoritesFolder();
// n 1..15.
std::filesystem::path FavoritPath(Integer n);

// Lists the favourites into the tariff (count and names) and, when a window is given, into its
// menus: Mnu_Fav(0) "Standard", Mnu_Fav(1..count) the names, the rest hidden, Mnu_AddToFav while
// fewer than 15 exist, Mnu_DelFromFav while one exists.
void DrawFavorits(Taxesystem_Class& taxa, FormAccess* form);
void DrawFavorits(Taxesystem_man_Class& taxa, FormAccess* form);
// Stores the tariff object (not the window) as the next favourite after a fresh listing; its
// FileName becomes that file. "Max antal är 15!" and nothing written when 15 exist. False when
// nothing was added (full, or a file error, which is shown).
bool Favorits_Add(Taxesystem_Class& taxa, const std::string& name, FormAccess* form);
bool Favorits_Add(Taxesystem_man_Class& taxa, const std::string& name, FormAccess* form);
// Asks for the number to remove; only a whole number 1..count removes one.
void Favorits_Sub(Taxesystem_Class& taxa, FormAccess* form);
void Favorits_Sub(Taxesystem_man_Class& taxa, FormAccess* form);
// Removes favourite n and moves those above it down by one.
void Favorits_Remove(Taxesystem_Class& taxa, Integer n, FormAccess* form);
void Favorits_Remove(Taxesystem_man_Class& taxa, Integer n, FormAccess* form);

// "Hittar inte filen <path> som innehåller data!" when favourite n is missing (false); else
// reads it into the tariff (a damaged file is shown and changes nothing).
bool LoadFavorit(Taxesystem_Class& taxa, Integer n);
bool LoadFavorit(Taxesystem_man_Class& taxa, Integer n);

}  // namespace qn7
