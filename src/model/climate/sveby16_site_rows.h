#pragma once
// The built-in rows of the standard climate sites, in the order the site table adds them. Rows
// with file count 0 are kept here (they are part of the table as written) but never become
// sites; the 310 rows with file count 1 become sites 1..310 in row order. Eleven rows are
// reference stations: they name their hourly reference file (in the folder of data set 0) and
// their classic climate file.
//
// Plain data with no dependencies beyond the basic types, so that tools which produce the
// shipped climate files can use the same list.
#include <span>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

struct Sveby16SiteRow {
  Integer NrOfFile;           // 0: the row is not a site
  const char* Name;           // UTF-8, Swedish letters kept
  Single Latitud;             // degrees north
  Single Longitud;            // degrees east (positive east of Greenwich)
  const char* Lan;            // county, e.g. "Norrbottens län"
  Integer BBR;                // regulation climate zone 1..4
  Single PrimEnergi;          // geographic adjustment factor; 999 = not given
  Integer RefFlag;            // 1 = reference station
  const char* RefName_SVEBY;  // hourly reference file; "unset" unless a reference station
  const char* RefName_QN7;    // classic climate file "574nn Name.clm"; "unset" unless a reference
};

inline constexpr int kSveby16RowCount = 342;
inline constexpr int kSveby16SiteCount = 310;
inline constexpr int kSveby16ReferenceCount = 11;

// All 342 rows in table order.
std::span<const Sveby16SiteRow> Sveby16SiteRows();

// A site name folded for use in file names: Å Ä -> A, å ä -> a, Ö -> O, ö -> o, blanks removed;
// "Name(Part)" becomes "Name_Part" (text after a second "(" is dropped; a leading "(" is kept).
std::string RemoveSwedSign(std::string_view InStrang);

// The test-year files of a data-set folder are found by the pattern RemoveSwedSign(name) +
// "*.csv" (letter case ignored, first name in folder order; a first match holding "81-10" is
// skipped once, since the reference files lie in the same folder). The name under which our
// shipped data sets store a site's test year: the folded name, a blank, then "Sveby16.csv". The
// blank makes a site's own file sort before those of longer names that begin like it
// ("Stockholm Sveby16.csv" before "Stockholm-Bromma Sveby16.csv", "Ed ..." before "Edsbyn ...")
// and after the station's "81-10" reference file.
//
// Two places fold to the same text (Habo and Håbo); the one whose name has Swedish letters keeps
// them in its file name ("Håbo Sveby16.csv"), and the table looks for such a site's file under
// its own letters first (see SVEBY16_DataClass).
std::string Sveby16TestYearFileName(std::string_view siteName);

// True when another site of the rows folds to the same text with a different name.
bool SharesFoldedName(std::string_view siteName);
// The name with its blanks removed and its letters kept.
std::string RemoveBlanks(std::string_view siteName);

}  // namespace qn7
