/*
 * Carries the identification fields between the window's view, the settings, the project and
 * header files. The settings keep labels in slots 0 to 10 and texts in slots 11 to 21, with the
 * keep flags at 11 to 21 of a parallel table, and header files are read and written through these
 * slots. Loading therefore changes the settings' labels at once, while the project's own texts and
 * flags wait for OK.
 */
#include "dialogs/common/project_identification_dialog.h"

#include <filesystem>
#include <system_error>

#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "common/app_state.h"
#include "common/path_helpers.h"
#include "common/window_state.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "platform/message_box.h"
#include "settings/form_header.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kIdentificationLabelTexts[kIdentificationFieldCount] = {832,  833,  2476, 835,  836, 983,
                                                                          2475, 7085, 7086, 7087, 7088};

bool HeaderNameHasWildcard(const std::string& name) { return name.find_first_of("?*") != std::string::npos; }

bool IsHeaderFile(const std::string& name) {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(ResolvePathNoCase(ToNativePath(name)), ec);
}

// Lines of the file after its header fields: the texts and keep flags it holds, alternately.
int HeaderDataLinesOf(const std::string& name) {
  int lines = 0;
  const int fn = FreeFile();
  Open(name, OpenMode::Input, fn);
  try {
    while (!Eof(fn)) {
      LineInput(fn);
      ++lines;
    }
  } catch (const RuntimeError&) {
    // The file number must be released before the error goes on to the caller.
    Close(fn);
    throw;
  }
  Close(fn);
  // A file shorter than the plain header lines counts as holding no data, not a negative number.
  return lines > kHeaderPlainLines ? lines - kHeaderPlainLines : 0;
}

void RefuseHeaderFile(Integer text, const std::string& name, const std::string& detail) {
  std::string prompt = popt().Language().Strings(text) + " " + name;
  if (!detail.empty()) prompt += "\n" + detail;
  MsgBox(prompt, vbExclamation);
}

void StoreHeaderFile(const IdentificationView& view, const std::string& name, bool complete) {
  ProgramSettings& s = popt();
  // Writing a header goes through the settings' own slots, so their content is kept here to be put
  // back afterwards.
  const FormHeaderTables before = FormHeaderTables::Of(s);
  for (int i = 0; i < kIdentificationFieldCount; ++i) {
    s.BlanketOriginal(i) = view.captions[i];
    // Field 3, for example, has its label in slot 3 and its text and keep flag in slot 14.
    s.BlanketOriginal(kIdentificationFieldCount + i) = view.texts[i];
    s.BlanketOriginalLog(kIdentificationFieldCount + i) = view.keep[i];
  }
  try {
    s.StoreHeader(name, complete ? 1 : 0);
  } catch (const RuntimeError& e) {
    // A failed write puts back everything saved, before the message is shown.
    before.ApplyTo(s);
    RefuseHeaderFile(kHeaderNotWrittenText, name, e.Description());
    return;
  }
  // The file holds the labels shown; the settings keep their own until the window's OK.
  for (int i = 0; i < kIdentificationFieldCount; ++i) s.BlanketOriginal(i) = before.original[i];
}

}  // namespace

IdentificationView CurrentIdentification() {
  IdentificationView view;
  const ProgramSettings& s = popt();
  for (int i = 0; i < kIdentificationFieldCount; ++i) {
    view.captions[i] = s.BlanketOriginal(i);
    view.texts[i] = Bs().Bs_beskriv.at(i);
    view.keep[i] = Bl().Bl_beskriv.at(i);
  }
  return view;
}

void set_id_okbutt_Click(const IdentificationView& view) {
  ProgramSettings& s = popt();
  for (int i = 0; i < kIdentificationFieldCount; ++i) {
    if (view.captions[i] != s.BlanketOriginal(i)) {
      s.BlanketOriginal(i) = view.captions[i];
      appState().Pl_InputChanged = true;
    }
    SetIfChanged(Bs().Bs_beskriv.at(i), Variant(view.texts[i]));
    SetIfChanged(Bl().Bl_beskriv.at(i), Variant(view.keep[i]));
  }
  // The flag is tested but not cleared here, so one that was already set before OK also marks the
  // project changed.
  if (appState().Pl_InputChanged) MarkProjectChanged();
}

// Only returns the labels; the settings keep theirs until the view is stored.
std::array<std::string, kIdentificationFieldCount> OriginalIdentificationLabels() {
  std::array<std::string, kIdentificationFieldCount> labels{};
  for (int i = 0; i < kIdentificationFieldCount; ++i) labels[i] = popt().Language().Strings(kIdentificationLabelTexts[i]);
  return labels;
}

// Wildcards are allowed here, so a pattern can be found and still be refused by loading. A search
// that raises an error counts as nothing found.
bool HeaderFileFound(const std::string& pattern) {
  if (pattern.empty()) return false;
  try {
    return !Dir(pattern).empty();
  } catch (const RuntimeError&) {
    return false;
  }
}

// True says only that the name was a file: answering no and a failed read return it as well.
bool set_id_StorLoad_load(IdentificationView& view, const std::string& name, bool complete) {
  if (HeaderNameHasWildcard(name) || !IsHeaderFile(name)) return false;
  if (MsgBox("Vill du ändra blanketthuvudet till de data som finns i filen " + name, vbYesNo,
             "Läs in data från fil ...") != vbYes)
    return true;
  ProgramSettings& s = popt();
  int dataLines = 0;
  try {
    // Counting comes before loading, so a file that fails here has not yet touched the settings.
    // Without complete the count is 0, which leaves every text and keep flag in the view as it
    // was.
    dataLines = complete ? HeaderDataLinesOf(name) : 0;
    s.LoadHeader(name, complete ? 1 : 0);
  } catch (const RuntimeError& e) {
    RefuseHeaderFile(kHeaderNotReadText, name, e.Description());
    return true;
  }
  // A file without the texts leaves what the window shows: the slots would hand back those of an
  // earlier file.
  for (int i = 0; i < kIdentificationFieldCount; ++i) {
    // Texts and flags alternate, so three data lines replace text 0, flag 0 and text 1, while flag
    // 1 and the rest stay.
    if (dataLines > 2 * i) view.texts[i] = s.BlanketOriginal(kIdentificationFieldCount + i);
    if (dataLines > 2 * i + 1) view.keep[i] = s.BlanketOriginalLog(kIdentificationFieldCount + i);
  }
  for (int i = 0; i < kIdentificationFieldCount; ++i) view.captions[i] = s.BlanketOriginal(i);
  return true;
}

void set_id_StorLoad_Store(const IdentificationView& view, const std::string& name, bool complete) {
  // The last test catches a path that names a folder but no file.
  if (name.empty() || HeaderNameHasWildcard(name) || GetFileNamePart(name).empty()) {
    RefuseHeaderFile(kHeaderBadNameText, name, {});
    return;
  }
  if (IsHeaderFile(name)) {
    if (MsgBox("Filen " + name + " existerar redan skall den överskrivas?", vbYesNo, "EXITERANDE FIL") != vbYes) return;
  }
  StoreHeaderFile(view, name, complete);
}

}  // namespace qn7
