#pragma once
// The missing-data-file window: shown when a data file the program needs is not where the
// directory table says. It shows the file sought and a list of the folder's files of that kind,
// and answers with a file (and whether its folder becomes the default), a skip, or a request to
// end the program. The program installs the window as the provider; without one (tests,
// unattended runs) the search is skipped.
#include <functional>
#include <string>

namespace qn7 {

struct MissingFileRequest {
  // Captions and texts of the window's controls, by control name.
  std::string FileNameT;        // the short name sought
  std::string DirPath;          // the folder looked in
  std::string File1Pattern;     // the file list's pattern ("*.QNI")
  std::string Missing_file_for;
  std::string Descript;
  std::string Use_this_as_the_default_directory;
  std::string Skip_this_search_Run_QN7_without_the_file;
  std::string ok;
  std::string end_program;
  std::string Change;
  std::string ListLabel;        // the label above the file list
  std::string Standard_plats_för_filer;
  // The file-open dialog behind Change.
  std::string DialogTitle;
  std::string DialogFilter;
};

struct MissingFileAnswer {
  // "¤ok", "¤Skip", "¤Unload" (closed) or "¤Terminated"; "¤End" when the user ended the program.
  std::string AnserString = "¤Skip";
  std::string AnserString2;   // the folder box
  std::string AnserString3;   // the chosen file (name or full path)
  int AnserLogical = 0;       // 1: keep the folder as the default
};

using MissingFileProvider = std::function<MissingFileAnswer(const MissingFileRequest&)>;

// Installs the window's provider and returns the previous one; an empty one restores the default.
MissingFileProvider setMissingFileProvider(MissingFileProvider provider);
// Shows the window and waits for its answer.
MissingFileAnswer ShowMissingFileDialog(const MissingFileRequest& request);

}  // namespace qn7
