#pragma once
// The start-up readers of the language's library files: window types, activities, authority
// texts (model/reference_libraries.h), the material library with the standard material list, and
// the heat-production catalogue. Each file is found through OpenFileAtNear by its kind; a file
// that is not there leaves its library as it was.
//
// Window library ("Window [language].QNI"): one type a line, name TAB U-value TAB solar factor;
// the solar factor is the rest of the line, further tabs included; missing fields are empty.
// People library ("People [language].QNI"): activity TAB heat emission (the rest of the line).
// Authority library ("Authority [language].QNI"): comma-separated fields as Input # reads them
// (quotes keep commas); a field "§n" starts section n (1..3), earlier fields go to section 1.
//
// A line a library cannot take (a people line without a tab, a section mark other than §1..§3,
// more lines than the table holds) is skipped; one message per file names the file and the
// lines, and start-up goes on.
namespace qn7 {

// Only in the interactive run mode: the window-type list serves the input windows alone.
void ReadWindowLibrary();
void ReadPeopleLibrary();
void ReadAuthorityLibrary();
// The material library "Material II [language].QNI" when the directory table names a material
// file; then the standard material list when the marker file "qn7-2018.psd" is in the
// configuration folder.
void ReadMaterialLibrary();
// The heat-production catalogue "Data [language].QN7HPData".
void ReadHeatPlantData();

}  // namespace qn7
