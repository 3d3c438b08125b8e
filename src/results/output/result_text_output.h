#pragma once
// The result window's figures handed to other programs as text (clipboard and file) and its copy
// panel's chart as a picture. Texts separate columns with a tab and end every line with a
// carriage return alone; the file gets one carriage return and line feed after the text.
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class ResultBarStore;

// The bar-chart figure table as the figures text reads it.
struct FigureTextSource {
  Integer barCount = 1;                              // bars 1..barCount are written
  std::function<std::string(int bar)> label;         // FigureLabels(bar)
  std::function<std::string(int column)> caption;    // FigureCaptions(column)
  std::function<Single(int bar, int column)> value;  // FigureValues(bar, column)
  std::string energyUnitText;                        // FigureUnitText(1), columns 1..6
  std::string powerUnitText;                         // FigureUnitText(2), columns 8..13
};

// The figures text: the energy and power figures of the bars, then the stored total, day and
// night energies and maximum powers of memory rows 1..17 (rows 16 and 17, the net need, after a
// line of their own). Units of the stored figures: StaplesPropESort and StaplesPropPSort.
std::string FiguresText(const FigureTextSource& figures, const ResultBarStore& store);

// Refreshes the energy and power figure tables and puts the figures text on the clipboard.
void SetToString();

// The result table text (OUT_Text) onto the clipboard.
void CopyClipboard_Click();

// The result table text into a text file the user chooses in a save dialog of its own (the
// dialog asks before replacing a file); the chosen folder becomes the project folder. The file is
// replaced only when the whole text was written; a failure is reported and leaves the old file.
void CopyResToFile_Click();

// The file command after the text is made: the save dialog, the project folder, the file.
void SaveResultTextToChosenFile(const std::string& text);

// The file command's own part once a file is chosen: `text`, then CR LF, in the code page of the
// language files, written through a temporary file. False, with `message` set, on a failure.
bool WriteResultTextFile(const std::filesystem::path& file, const std::string& text, std::string& message);

// The copy panel: its chart as a picture on the clipboard, drawn without bar outlines on a plain
// framed backdrop, then the panel closes; Cancel hides it.
void CopyPanelOk_Click();
void CopyPanelCancel_Click();

}  // namespace qn7
