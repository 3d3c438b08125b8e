#pragma once
// Loading a site's climate: the climate file (".clm" with a header, or an old site's ".klm"
// table part), its companion files (".sta" month statistics, ".hum" humidity, ".stf" detailed
// temperatures), into the project climate MyClimate() and the climate tables climateTables().
// Two loaders: by site number, and of a test-year site of a data set.
//
// A load is all or nothing: it works on copies of the climate object and the climate tables and
// hands them over only when every file was read. A climate that cannot be loaded is reported
// and leaves the loaded climate, its tables and its names as they were; the program goes on
// (an unattended run is marked as failed).
#include <functional>
#include <optional>
#include <string>

#include "runtime/types.h"
#include "model/climate/climate_to_load.h"

namespace qn7 {

struct ClimateTables;

// The regulation climate-zone question (asked when the loaded climate file gives no 2008 zone
// and the settings ask for it): the window sets both zones, 0 when the user skips. Without an
// installed window the zones stay 0.
using ClimateZoneQuestion = std::function<void(Integer& zoneBBR2006, Integer& zoneBBR2008)>;
ClimateZoneQuestion setClimateZoneQuestion(ClimateZoneQuestion question);

// Makes the climate of site `SiteNr` the project's climate: 0..5 the old sites (".klm" files in
// the climate folder's "klm" folder), any other number the first "<number>*.CLM" of the climate
// folder. While a test-year site is chosen (projectInput().SVEBY16 > 0) the test-year loader does
// the work. A site that is already loaded is not loaded again. Clears Kv_HourlyClimate. Afterwards MyClimate().SiteNr and
// ClimateToBeLoad().SiteNr are SiteNr.
void LoadClimateFile(Long SiteNr);

// The data set (0..4, SVEBY16_Generation) whose label ends `climateName`, as a test year's
// climate is named (the site's name, then the label), and the site's name before it; nullopt when
// the name carries no data set's label.
std::optional<Integer> TestYearDataSetNamedIn(const std::string& climateName, std::string& siteName);

// Loads the test-year site projectInput().SVEBY16 of data set SVEBY16_Generation: its binary
// climate file by the site's program climate number from the climate folder's "Sveby16" folder,
// the data set's month statistics, humidity and detailed temperatures, and last the site's test
// year with the radiation correction it gives. A site without a readable test year is not loaded.
// MyClimate().SiteNr takes ClimateToBeLoad().SiteNr.
void LoadSvebyClimate();

// The table part of a climate file, read from the Binary file `fileNumber` at its position into
// `tables`: header values, hours per class, temperature rows, coefficient set 2, the optional
// sets 1 and 3 and the optional regulation-zone block (Kv_SolarTableVersion 10, 11 or 111).
// `step` follows the progress (0..7) for the error report; `checkWord1`, `checkWord2` get the two
// check words. A file that ends before its second check word, or inside an optional block,
// raises error 62.
void ReadClimateTablePart(int fileNumber, ClimateTables& tables, std::string& step, Integer& checkWord1,
                          Integer& checkWord2);

// The companion file of a climate file: its ".clm" (any case) replaced by `extension`; empty
// when the path holds no ".clm".
std::string ClimateCompanionPath(const std::string& climateFile, const std::string& extension);
// The month statistics of an old built-in site: its ".klm" file's name with ".sta" (any case of
// the extension); empty when the path holds no ".klm".
std::string OldSiteStatisticsPath(const std::string& klmFile);

// A climate's name as a page or window shows it: a test year's name keeps its data set's label as
// the load stored it (Swedish, the name's own part: files and lists compare it), and is shown with
// the label in the language in force, a blank before it.
std::string ShownClimateName(const std::string& name);

}  // namespace qn7
