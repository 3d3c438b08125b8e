// The template archive (the group schedules GShema 1..G_Antal of the editor's schedule group)
// and the schedule template files (.qsm).
#include <filesystem>
#include <string>
#include <system_error>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace {

std::string ArchiveText(Integer n) { return popt().Language().Strings(n); }

// Count and instruction texts of the panel by mode 1, 2, 3, 5.
struct ArchiveModeTexts {
  Integer count, instruction;
};
// Modes without a case of their own, loading a template among them, take the last pair.
ArchiveModeTexts ArchiveTextsOf(Integer mode) {
  switch (mode) {
    case archive_mode::kStoreNew: return {2338, 2357};
    case archive_mode::kStoreOver: return {2355, 2356};
    case archive_mode::kDelete: return {2338, 2339};
    default: return {2340, 2341};
  }
}

constexpr Integer kArchiveDeleteQuestionText = 2282;
constexpr Integer kArchiveDeleteQuestionEndText = 2283;
constexpr Integer kArchiveCountText = 2337;
constexpr Integer kTemplateFilterText = 2342;
constexpr Integer kTemplateOpenTitleText = 2344;
constexpr Integer kTemplateSaveTitleText = 2358;
constexpr Integer kTemplateOverwriteText = 2359;

FileDialogRequest TemplateFileRequest(Integer title) {
  FileDialogRequest r;
  r.title = ArchiveText(title);
  r.filter = ArchiveText(kTemplateFilterText);
  r.filterIndex = 1;
  r.initialFolder = popt().Adress().Authority().Dir;
  r.fileName = "*.qsm";
  r.defaultExt = "qsm";
  r.flags = cdlOFNHideReadOnly;
  return r;
}

// The climate folder follows the folder of the file the user chose.
void FollowChosenFolder(const std::filesystem::path& file) {
  AdressSpec& climate = popt().Adress().Climate();
  if (climate.Update == 1) climate.SetDir(file.string());
}

void TemplateFileMessage(Integer text, const std::filesystem::path& file, const std::string& detail) {
  std::string prompt = ArchiveText(text) + "\r\n" + file.string();
  if (!detail.empty()) prompt += "\r\n" + detail;
  MsgBox(prompt, vbOKOnly | vbExclamation);
}

// A read that went past the last byte of the file got zeros instead of the file's bytes.
void RequireWithinFile(int fileNumber) {
  // Seek gives the 1-based position of the next byte. After the last byte of a 100-byte file it is
  // 101, and 101 - 1 passes; a position of 102 raises the error.
  if (Seek(fileNumber) - 1 > Lof(fileNumber)) Raise(Err::InputPastEndOfFile);
}

}  // namespace

// ---- The archive panel ------------------------------------------------------------------------

void PowerScheEditor::OpenArchivePanel(Integer mode) {
  // Kept because Arkiv_ok_Click decides by this mode what the panel's OK does.
  ArkivMode = mode;
  ShemaGrupp& group = Group();
  ScheduleArchivePanel& p = ArchivePanel;
  const ArchiveModeTexts texts = ArchiveTextsOf(mode);
  p.Arkiv_info = ArchiveText(kArchiveCountText) + std::to_string(group.G_Antal) + ArchiveText(texts.count);
  p.Arkiv_text = ArchiveText(texts.instruction);
  p.Effekttyp.clear();
  // The list follows the archive numbers from 1, so a list position is the number less 1.
  // Effekttyp_Click and Arkiv_ok_Click count on this.
  for (int n = 1; n <= group.G_Antal; ++n) p.Effekttyp.push_back(group.GShema(n).Namn);
  p.EffekttypText.reset();
  // Storing as new needs no pick, so OK is open at once and the list is off. The other modes keep
  // OK closed until Effekttyp_Click has a valid entry.
  if (mode == archive_mode::kStoreNew) {
    p.Preview = true;
    p.exempel2_namn = EditShema->Namn;
    p.ListEnabled = false;
    p.Arkiv_ok = true;
    p.EffekttypText = EditShema->Namn;
  } else {
    p.Preview = false;
    p.ListEnabled = true;
    p.Arkiv_ok = false;
  }
  p.Visible = true;
}

void PowerScheEditor::Effekttyp_Click(int position) {
  ShemaGrupp& group = Group();
  const int n = position + 1;
  // A position of -1 gives n = 0 and leaves the pick, the preview and the OK button as they were.
  if (n < 1 || n > group.G_Antal) return;
  ScheduleArchivePanel& p = ArchivePanel;
  p.mall_nr = std::to_string(n);
  // This is the archive's own object and serves the preview; Arkiv_ok_Click makes its copy from
  // the group instead.
  PickShema = group.GShemaShared(n);
  p.exempel2_namn = PickShema->Namn;
  p.Preview = true;
  p.Arkiv_ok = true;
}

// Carries out the mode that OpenArchivePanel set. False means that the archive is unchanged and
// the panel stays open: the archive is full, or the user did not confirm the deletion. In a mode
// that needs a pick, a position outside the list changes nothing, yet the panel closes and the
// result is true.
bool PowerScheEditor::Arkiv_ok_Click(int position, const std::string& effekttypText, std::string& namnBox) {
  ShemaGrupp& group = Group();
  const int n = position + 1;
  const bool picked = n >= 1 && n <= group.G_Antal;
  switch (ArkivMode) {
    case archive_mode::kStoreNew: {
      // Tested before the count grows, so G_Antal, which is also the highest number in use, does
      // not pass kLastNumber.
      if (group.G_Antal >= ShemaGrupp::kLastNumber) {
        MsgBox(ArchiveText(kScheduleArchiveFullText), vbOKOnly | vbExclamation);
        return false;
      }
      ++group.G_Antal;
      // The name is set on a separate object, so the schedule being edited keeps its own name.
      auto copy = EditShema->Tilldela_shema();
      copy->Namn = effekttypText;
      group.SetGShema(group.G_Antal, copy);
      break;
    }
    case archive_mode::kStoreOver:
      if (picked) {
        auto copy = EditShema->Tilldela_shema();
        copy->Namn = effekttypText;
        group.SetGShema(n, copy);
      }
      break;
    case archive_mode::kDelete: {
      if (!picked) break;
      const std::string question =
          ArchiveText(kArchiveDeleteQuestionText) + group.GShema(n).Namn + ArchiveText(kArchiveDeleteQuestionEndText);
      if (MsgBox(question, vbYesNo) != vbYes) return false;
      // Closes the gap by moving the later entries down one number: deleting 2 of 4 puts 3 into 2
      // and 4 into 3. Slot 4 then still shares its object with slot 3, so it is emptied before the
      // count drops to 3.
      for (int i = n; i <= group.G_Antal - 1; ++i) group.SetGShema(i, group.GShemaShared(i + 1));
      group.SetGShema(group.G_Antal, nullptr);
      --group.G_Antal;
      break;
    }
    case archive_mode::kLoadTemplate:
      if (picked) {
        // A copy, so that later edits leave the template as it is.
        EditShema = group.GShema(n).Tilldela_shema();
        // The copy brings the template's name with it. The joined text, such as "Office
        // (Standard)", replaces it through Namn_Change, which writes to EditShema and therefore
        // has to come after the copy is in place.
        namnBox = namnBox + " (" + group.GShema(n).Namn + ")";
        Namn_Change(namnBox);
      }
      break;
    case archive_mode::kNewSchedule:
    // The menu commands that set these modes do their work themselves, so the panel's OK has
    // nothing to carry out.
    case archive_mode::kLoadFile:
    case archive_mode::kStoreFile:
      Beep();
      break;
    default:
      break;
  }
  ArchivePanel.Arkiv_ok = false;
  ArchivePanel.Visible = false;
  return true;
}

bool PowerScheEditor::TemplateMenusEnabled() { return Group().G_Antal != 0; }

void PowerScheEditor::MNU_Arch_New_Click() {
  ArkivMode = archive_mode::kNewSchedule;
  EditShema = std::make_shared<Shema>();
}

// Opens the panel only; the schedule is taken over in fr_ok_Click.
void PowerScheEditor::MNU_Arch_Loa_lok_Click() {
  ArkivMode = archive_mode::kFromProject;
  OpenCopyPanel();
}

// ---- Template files ---------------------------------------------------------------------------

void WriteScheduleTemplateFile(const std::filesystem::path& path, const std::string& name, const Shema& schedule) {
  // The file holds the name, the point count and then time and level of rows 0 to Ntal + 1, so 2
  // switch points give 4 rows. ReadScheduleTemplateFile reads the same order and types; a change
  // on one side needs the same change on the other.
  WriteSystemFile(path.string(), [&](int fileNumber) {
    WriteFileString(fileNumber, name);
    Put(fileNumber, schedule.Ntal);
    for (int i = 0; i <= schedule.Ntal + 1; ++i) {
      Put(fileNumber, schedule.Mat(i, 0));
      Put(fileNumber, schedule.Mat(i, 1));
    }
  });
}

ScheduleTemplateFile ReadScheduleTemplateFile(const std::filesystem::path& path) {
  return ReadSystemFile(path.string(), [](int fileNumber) {
    ScheduleTemplateFile file;
    file.Name = ReadFileString(fileNumber);
    // Checked before the next part is read, since the zeros from a short file would pass for a
    // valid count.
    RequireWithinFile(fileNumber);
    Get(fileNumber, file.Ntal);
    RequireWithinFile(fileNumber);
    // The count sizes the vector here and bounds the writes into the schedule's table later, so it
    // is refused before either happens.
    if (file.Ntal < 0 || file.Ntal > Shema::kMaxNtal) Raise(Err::SubscriptOutOfRange);
    file.Points.resize(static_cast<std::size_t>(file.Ntal) + 2);
    for (auto& point : file.Points) {
      Get(fileNumber, point[0]);
      Get(fileNumber, point[1]);
    }
    // One check after the loop is enough: the position only grows, so a file cut short in any row
    // ends up past its last byte.
    RequireWithinFile(fileNumber);
    return file;
  });
}

void PowerScheEditor::MNU_Arch_Stoa_Mall_file_Click(const std::string& selectedName) {
  ArkivMode = archive_mode::kStoreFile;
  const FileDialogResult chosen = ShowSave(TemplateFileRequest(kTemplateSaveTitleText));
  if (chosen.cancelled) return;
  // Done as soon as a file is chosen, even if the user then declines to overwrite it.
  FollowChosenFolder(chosen.fileName);
  std::error_code ec;
  // With an error code, exists answers false on failure instead of throwing; the write then goes
  // ahead and reports its own trouble.
  if (std::filesystem::exists(chosen.fileName, ec) && MsgBox(ArchiveText(kTemplateOverwriteText), vbYesNo) != vbYes)
    return;
  try {
    WriteScheduleTemplateFile(chosen.fileName, selectedName, *EditShema);
  } catch (const RuntimeError& e) {
    TemplateFileMessage(kScheduleFileWriteText, chosen.fileName, e.what());
  } catch (const std::exception& e) {
    TemplateFileMessage(kScheduleFileWriteText, chosen.fileName, e.what());
  }
}

// Returns the list position of the archive entry named like the loaded file. It is -1 when no
// entry has that name, and also after a cancel or a failed read.
int PowerScheEditor::MNU_Arch_Loa_Mall_file_Click() {
  ArkivMode = archive_mode::kLoadFile;
  FileDialogRequest request = TemplateFileRequest(kTemplateOpenTitleText);
  request.flags |= cdlOFNFileMustExist;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled) return -1;
  FollowChosenFolder(chosen.fileName);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chosen.fileName, ec)) {
    Beep();
    return -1;
  }
  ScheduleTemplateFile file;
  try {
    // Read into a local value first, so a file that fails halfway leaves the edited schedule
    // untouched.
    file = ReadScheduleTemplateFile(chosen.fileName);
  } catch (const RuntimeError& e) {
    // The two errors the reader raises itself have a text each. Other errors share the general
    // text, and only that one adds the error's own words.
    const Integer text = e.Number() == static_cast<int>(Err::SubscriptOutOfRange)   ? kScheduleFileCountText
                         : e.Number() == static_cast<int>(Err::InputPastEndOfFile) ? kScheduleFileShortText
                                                                                   : kScheduleFileReadText;
    TemplateFileMessage(text, chosen.fileName, text == kScheduleFileReadText ? std::string(e.what()) : std::string());
    return -1;
  }
  // Only the points change; the name selects a list entry.
  Shema& s = *EditShema;
  s.Ntal = file.Ntal;
  for (int i = 0; i <= file.Ntal + 1; ++i) {
    s.Mat(i, 0) = file.Points[i][0];
    s.Mat(i, 1) = file.Points[i][1];
  }
  ShemaGrupp& group = Group();
  for (int n = 1; n <= group.G_Antal; ++n) {
    if (group.GShema(n).Namn == file.Name) {
      // Selects the entry as a click would, with preview and PickShema. With duplicate names the
      // first one wins.
      Effekttyp_Click(n - 1);
      return n - 1;
    }
  }
  return -1;
}

}  // namespace qn7
