/*
 * Turns a request text into a folder and file name, makes sure the file is there and opens it. The
 * text is either a library kind, looked up in the directory table, or a KLM or CLM request that
 * carries the name itself. When nothing is found the user is asked, and the answer can change the
 * directory table for later calls. Climate files are not opened but passed on by name through
 * ClimateToBeLoad. The result is 0 for an unknown request or a skipped search, and 1 when the call
 * runs to its end.
 */
#include "model/climate/open_file_at_near.h"

#include "common/path_helpers.h"
#include "common/program_end.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "model/climate/climate_to_load.h"
#include "model/climate/startup_status.h"
#include "platform/message_box.h"
#include "platform/missing_file_dialog.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Compared with case. A kind added here needs its own line in EntryOfKind as well, or its answers
// are stored in the Window entry.
constexpr const char* kLibraryKinds[] = {"Climate",  "HeatPlant", "Energy", "AverageYear", "Ashrae",
                                         "Material", "Authority", "People", "Window"};

bool IsLibraryKind(const std::string& kind) {
  for (const char* k : kLibraryKinds)
    if (kind == k) return true;
  return false;
}

bool HasSeparator(const std::string& text) { return text.find_first_of("/\\") != std::string::npos; }

std::string FinderPath(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// The language between the first "[" and the first "]" of the name of the folder's first file,
// or "" when the folder holds no file or the name no brackets. Brackets in the folder's own path
// name no language.
std::string LanguageOfFirstFile(const std::string& folder) {
  const std::string first = Dir(FinderPath(folder, "*.*"));
  if (first.empty()) return {};
  const Long open = InStr(first, "[");
  const Long close = InStr(first, "]");
  // InStr counts from 1 and gives 0 when nothing is found. For "Lib[SW].QNI" the brackets are at 4
  // and 7, so Mid takes 2 characters from position 5: "SW".
  if (open == 0 || close == 0 || close < open) return {};
  return Mid(first, open + 1, close - open - 1);
}

AdressSpec& EntryOfKind(Adress& table, const std::string& kind) {
  if (kind == "Climate") return table.Climate();
  if (kind == "HeatPlant") return table.HeatPlant();
  if (kind == "Energy") return table.Energy();
  if (kind == "AverageYear") return table.AverageYear();
  if (kind == "Ashrae") return table.Ashrae();
  if (kind == "Material") return table.Material();
  if (kind == "Authority") return table.Authority();
  if (kind == "People") return table.People();
  // Reached for Window, the one kind not tested above; the caller has already checked that the
  // kind is in the list.
  return table.Window();
}

// The form of the request, kept after the name is built: it decides what a user's answer changes
// in the directory table and whether the name goes to the climate loader.
enum class FinderForm { Library, Klm, OneMissingClm, Clm };

// A climate file is not opened here: the climate loader takes its name and reads it itself. The
// request and the file's own name decide, never the folders above it, which may hold the letters
// "clm" as well (a temporary folder, a user's name).
bool HandsOverAClimateName(FinderForm form, const std::string& path) {
  if (form == FinderForm::Clm || form == FinderForm::OneMissingClm) return true;
  const std::string name = UCase(GetFileNamePart(path));
  // The length test asks for at least one character before the ending. The name is in upper case
  // by now, so ".clm" matches too.
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".CLM") == 0;
}

}  // namespace

Integer OpenFileAtNear(Integer& FileNumber, const std::string& FileToRead, const std::string& Mode,
                       std::string& Description) {
  ProgramSettings& settings = popt();
  Adress& table = settings.Adress();
  Language& language = settings.Language();

  std::string name, folder, status;
  FinderForm form = FinderForm::Library;
  // Runs at most twice: only a library missing on the first pass, with a language found in its
  // folder, goes round again. Every other way leaves by the break or the return.
  for (int pass = 1;; ++pass) {
    status = "File (nr " + CStr(FileNumber) + ") to open and read:" + FileToRead + " mode=" + Mode + " (" +
             Description + ")";
    ShowStartupStatus(status);
    if (IsLibraryKind(FileToRead)) {
      form = FinderForm::Library;
      name = table.FileName(FileToRead);
      folder = table.DirName(FileToRead);
      if (!FileExists(FinderPath(folder, name))) {
        const std::string found = LanguageOfFirstFile(folder);
        if (!found.empty()) {
          // This is the program's shared language setting, and it stays changed after the call.
          language.DefinedLanguage = found;
          if (pass == 1) continue;  // the table now names the file in the language found
          // Comes into play on the second pass only, when the file is still missing under the
          // language found. This one name is then replaced by a fixed file in the Ashrae folder;
          // for other names the user gets a message and then the search window.
          if (name == "Skola.QN7") {
            name = "AverageYear_SW.QNI";
            folder = table.DirName("Ashrae");
          } else {
            MsgBox("Kan inte hitta " + folder + "\\" + name, vbOKOnly);
          }
        }
      }
    } else if (InStr(FileToRead, "KLM") > 0) {
      form = FinderForm::Klm;
      name = GetFileNamePart(FileToRead);
      folder = GetPathPart(FileToRead);
      FolderOrCurrent(folder);
    } else if (Left(FileToRead, 13) == "OneMissingCLM") {
      form = FinderForm::OneMissingClm;
      // The prefix is 13 characters long, so the id starts at 14: "OneMissingCLM1234" gives "1234"
      // and the pattern "1234*.clm".
      const std::string id = Mid(FileToRead, 14);
      name = id + "*.clm";
      folder = table.DirName("Climate");
      // Replaces the caller's description, which the search window shows below.
      Description = CaptionByLanguage("Klimatfilen med idnr=", "The climate file with idnr=") + id +
                    CaptionByLanguage(" saknas. Leta upp filen eller använd en annan klimatfil.",
                                      " is missing. Find the file or use another climate file.");
    } else if (InStr(FileToRead, "CLM") > 0) {
      form = FinderForm::Clm;
      // The id follows the three letters: "CLM1234" gives "1234*.clm".
      name = Mid(FileToRead, 4) + "*.clm";
      folder = table.DirName("Climate");
    } else {
      const std::string text = "Not defined name in Modules:Global, Subroutine:OpenFileAtNear(Before),FileToRead:" + FileToRead;
      MsgBox(text, vbOKOnly);
      ShowStartupStatus(text);
      return 0;
    }
    break;
  }

  std::string shortName, path;
  // A name that holds a separator is used as a path of its own, and the folder is left out of it.
  if (!HasSeparator(name)) {
    shortName = name;
    path = FinderPath(folder, name);
  } else {
    path = name;
    shortName = GetFileNamePart(name);
  }
  const Long dot = InStrRev(path, ".");
  // The ending after the last dot becomes the search pattern, so "1234*.clm" gives "*.clm".
  const std::string pattern = "*." + (dot > 0 ? Mid(path, dot + 1) : std::string());

  // Dir accepts wildcards, so a climate pattern counts as found as soon as one file matches it.
  if (Dir(path).empty()) {
    settings.AnserString2 = folder;
    const Language& texts = language;
    MissingFileRequest request;
    request.Use_this_as_the_default_directory = texts.LStrings(14);
    request.Skip_this_search_Run_QN7_without_the_file = texts.LStrings(20);
    request.FileNameT = shortName;
    request.DirPath = folder;
    request.File1Pattern = pattern;
    request.Missing_file_for = texts.LStrings(17);
    request.Descript = texts.LStrings(21) + "\r" + Description;
    request.ok = texts.LStrings(5);
    request.end_program = texts.LStrings(15);
    request.Change = texts.LStrings(8);
    request.ListLabel = texts.LStrings(19) + "(" + pattern + ")";
    request.Standard_plats_för_filer = texts.LStrings(16);
    request.DialogTitle = texts.LStrings(13) + Description;
    request.DialogFilter = Description + "(" + pattern + ")|" + pattern + "|" + texts.LStrings(18);

    settings.AnserString = "¤seek";
    const MissingFileAnswer answer = ShowMissingFileDialog(request);
    settings.AnserString = answer.AnserString;
    settings.AnserString2 = answer.AnserString2;
    settings.AnserString3 = answer.AnserString3;
    settings.AnserLogical = static_cast<Integer>(answer.AnserLogical);
    if (answer.AnserString == "¤End") EndProgram("ended from the missing-file window");
    // Skipping leaves before the directory table is changed and before a file number is taken, so
    // the caller has nothing to close.
    if (answer.AnserString == "¤Skip") {
      ShowStartupStatus(status + " !!! SKIPPED !!!");
      return 0;
    }
    // An answer without a file name means the name that was sought, now looked for in the folder
    // of the answer.
    if (settings.AnserString3.empty()) settings.AnserString3 = shortName;
    if (HasSeparator(settings.AnserString3)) {
      // A file picked in the file-open window comes with its folder.
      name = GetFileNamePart(settings.AnserString3);
      if (settings.AnserLogical == 1) folder = GetPathPart(settings.AnserString3);
      path = settings.AnserString3;
    } else {
      // With 1 the chosen folder and name replace the ones stored below. Otherwise the folder
      // stays as it was, and the chosen one serves only for the path of this call.
      if (settings.AnserLogical == 1) {
        folder = settings.AnserString2;
        name = settings.AnserString3;
      }
      path = FinderPath(settings.AnserString2, name);
    }
    switch (form) {
      case FinderForm::Library: {
        AdressSpec& entry = EntryOfKind(table, FileToRead);
        // Later requests for this kind start from the name and folder stored here.
        entry.FileName = name;
        entry.Dir = folder;
        break;
      }
      // A KLM request brings its own path and has no entry in the table, so the choice holds for
      // this call only.
      case FinderForm::Klm:
        break;
      case FinderForm::OneMissingClm:
      case FinderForm::Clm:
        // Only the folder is kept, because the name of a climate request is built anew from its id
        // each time.
        table.Climate().Dir = folder;
        break;
    }
  }

  if (HandsOverAClimateName(form, path)) {
    // Dir turns the pattern into the name of the first matching file, without its folder. The call
    // then returns 1 with FileNumber untouched, so here 1 does not mean an open file.
    ClimateToBeLoad().FileIdText = Dir(path);
    ShowStartupStatus("");
    return 1;
  }

  const std::string mode = UCase(Mode);
  if (mode == "INPUT") {
    // The caller's number is replaced by a free one, and the caller has to close it.
    FileNumber = static_cast<Integer>(FreeFile());
    if (!Dir(path).empty()) {
      Open(path, OpenMode::Input, FileNumber, OpenAccess::Read);
    } else {
      MsgBox("No File: " + path, vbOKOnly);
    }
  } else if (mode == "BINARY") {
    FileNumber = static_cast<Integer>(FreeFile());
    Open(path, OpenMode::Binary, FileNumber);
  }
  ShowStartupStatus("");
  return 1;
}

}  // namespace qn7
