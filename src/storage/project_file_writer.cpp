/*
 * Saves the current project to a file, field by field, in the order of the shared walk AllFields
 * that the reader also takes. WriteProjectFile picks the target, refuses one without a usable
 * folder and turns failures into a message box and a false result. WriteProjectFields sets the
 * format version, derives the second user day's flows from their texts and runs the walk with a
 * FieldWriter. That writer gathers plain fields in a HeldFields and lets texts and records write
 * to the file directly. The sections with a format of their own go through a table of functions
 * that serves both reading and writing.
 */
#include "storage/project_file_writer.h"

#include <cstddef>
#include <filesystem>
#include <string>

#include "common/app_state.h"
#include "common/path_helpers.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/feby12_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/storage_state.h"
#include "storage/field_io.h"
#include "storage/project_file_extension.h"
#include "storage/project_file_fields.h"
#include "storage/storage_links.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace project_file {

// One function per section handles both directions, chosen by its writing argument, so a section's
// save and load stay side by side. The first two ignore the version; the last two pass it on.
ProjectFileRecords ConnectedProjectFileRecords() {
  return {
      .MeasuresAnalysis =
          [](int fn, bool writing, Single) {
            if (writing)
              ProjectTotalAnalys().FileHandler(0, fn);
            else
              ReadProjectTotalAnalys(fn);
          },
      .PassiveHouse =
          [](int fn, bool writing, Single) {
            if (writing)
              Feby12Data().Save(fn);
            else
              Feby12Data().load(fn);
          },
      .Regulation =
          [](int fn, bool writing, Single version) {
            if (writing)
              RegulationCheck().StoreBin(fn, version);
            else
              RegulationCheck().LoadBin(fn, version);
          },
      .PrimaryEnergyFactors =
          [](int fn, bool writing, Single version) {
            PE_Faktorer_Class& own = PrimaryEnergyFactors();
            if (writing) {
              own.Save(fn, version);
              return;
            }
            own.load(fn, version);
            // A file saved with own factors before any weight was given holds 0 for every
            // carrier; the regulation record before this one names the version to weigh by.
            if (own.UseStandard != 1) SeedOwnWeights(own, RegulationCheck().Version);
          },
  };
}

ProjectFileRecords& projectFileRecords() {
  // Built at the first call and handed out by reference, so an entry replaced by a caller stays
  // replaced for later reads and writes.
  static ProjectFileRecords records = ConnectedProjectFileRecords();
  return records;
}

}  // namespace project_file

namespace {

constexpr Integer kWriteFailureTitle = 1727;
constexpr Integer kNotFiniteSaveText = 9696;
// The refusals of a save that has no place to write to.
constexpr Integer kNoFileNameText = 9894;
constexpr Integer kNoFolderInNameText = 9876;
constexpr Integer kNoSuchFolderText = 9877;

// The writing counterpart of the reader's FieldReader: a hook that puts more or fewer bytes than
// its namesake there takes shifts every field after it.
struct FieldWriter : FieldPuts {
  std::string target;
  HeldFields* held;

  static constexpr bool Writing() { return true; }
  static constexpr Single Version() { return project_file::kVersionMark; }
  void operator()(const Integer& v) const { held->Add(v); }
  void operator()(const Long& v) const { held->Add(v); }
  void operator()(const Single& v) const { held->Add(v); }
  void operator()(const double& v) const { held->Add(v); }
  void operator()(const bool& v) const { held->Add(static_cast<Integer>(v ? -1 : 0)); }
  void operator()(const std::string& v) const {
    // Held fields must reach the file before anything written directly, or this text would land
    // ahead of fields that precede it. The same holds for every Send in this struct.
    held->Send();
    FieldPuts::operator()(v);
  }
  void LongCodeText(const std::string& v) const {
    held->Send();
    FieldPuts::LongCodeText(v);
  }
  void PlainText(const std::string& v) const { held->AddText(v); }
  void Text(const std::string& v) const {
    held->Send();
    WriteFileTextMultiline(fileNumber, v);
  }
  // Stores true as 1, unlike the plain bool above, which stores -1. The reader's Flag10 takes -1
  // for damage and fails the read.
  void Flag10(bool v) const { held->Add(static_cast<Integer>(v ? 1 : 0)); }
  void Mark(Single m) const { held->Add(m); }
  void DayMark(Single m) const { held->Add(m); }
  void SoftMark(Single m) const { held->Add(m); }
  void VersionField() const { held->Add(project_file::kVersionMark); }
  // The reader compares this repeat with the file's version after user day 1 and stops with the
  // version notice when they differ.
  void VersionScratch() const { VersionField(); }
  void AlignMark() const { VersionField(); }
  void HalvesField() const { VersionField(); }
  void Separator() const { held->Add(Integer{99}); }
  // The reader takes a value below 2010 here as a sign that the user-day-2 block ended early.
  void DayBlockCheck() const { held->Add(Integer{2010}); }
  // Field 2: the writer's decimal sign and the project's own path, whatever the target.
  void HeaderText() const {
    held->Send();
    // The reader reads this text and drops it, so a backup may name the project's path rather than
    // its own.
    WriteFileString(fileNumber, popt().SDECIMAL + appState().Ps_AktuelProjectFile);
  }
  void SupplyRecord() const {
    held->Send();
    Primärenergi* supply = MyPrimEnergy();
    if (supply == nullptr) Raise(Err::ObjectNotSet);
    // WriteProjectFields has set this to the current format before the walk.
    Long version = popt().FileVersion;
    supply->FileIt(fileNumber, "Save", static_cast<Single>(version), version);
  }
  static constexpr bool Remains(std::size_t) { return true; }
  template <class T>
  void Const(const T& v) const {
    (*this)(v);
  }
  template <class Fn>
  void Record(const Fn& fn) const {
    held->Send();
    fn(fileNumber, true);
  }

  static void RederiveUserDay2Flows() { project_file::DeriveFlowsFromTexts(2); }
  void ExtensionSection() const {
    held->Send();
    project_file::WriteExtensionSection(fileNumber, Version());
  }

  // Notes kept in a formatted file go beside the project as <name>.rtf, and the file stores
  // that path.
  void StoreNotesAsFile() const {
    std::string& note = Bs().Bs_Note;
    // Without a target there is no name to derive the notes file from, and the stored path stays
    // as it is.
    if (Bv().Bv_NoteMode != 1 || note.empty() || target.empty()) return;
    const auto& save = storageLinks().SaveNotesFile;
    const auto& temp = storageLinks().NotesTempFile;
    if (!save || !temp) return;
    std::string rtf = ChangeExtension(target, "rtf");
    save(temp(), rtf);
    // note refers to Bs_Note itself, so the project keeps the new path after the save. A target
    // /p/house.abc gives /p/house.rtf.
    note = rtf;
  }
};

// A text that cannot be fetched gives an empty string, so that a failing lookup does not replace
// the message being shown.
std::string TitleText(Integer number) {
  try {
    return popt().Language().Strings(number);
  } catch (const RuntimeError&) {
    return {};
  }
}

bool HasFolderPart(const std::string& path) { return path.find_first_of("/\\") != std::string::npos; }

// The second user day's typed flows, which the file takes as its flow texts give them, in every
// field that holds them. A save writes those but leaves the project's own: the next run
// calculates on what it calculated on before, whether a backup was written in between or not.
class KeptUserDay2Flows {
 public:
  KeptUserDay2Flows()
      : bv_(Bv()), highest_(bv_.Bv_SupplyAirFlow_Max.at(2)), lowest_(bv_.Bv_MinFlow(2, 0)),
        hygienicDay_(bv_.Bv_HygienFlow(2, 1)), hygienicNight_(bv_.Bv_HygienFlow(2, 2)) {}
  // Runs on a failed save too, so an exception during the walk leaves the project's flows as they
  // were.
  ~KeptUserDay2Flows() {
    bv_.Bv_SupplyAirFlow_Max.at(2) = highest_;
    bv_.Bv_MinFlow(2, 0) = lowest_;
    bv_.Bv_HygienFlow(2, 1) = hygienicDay_;
    bv_.Bv_HygienFlow(2, 2) = hygienicNight_;
  }
  KeptUserDay2Flows(const KeptUserDay2Flows&) = delete;
  KeptUserDay2Flows& operator=(const KeptUserDay2Flows&) = delete;

 private:
  BvInput& bv_;
  Single highest_, lowest_, hygienicDay_, hygienicNight_;
};

}  // namespace

void WriteProjectFields(int fileNumber, const std::string& target) {
  // A project read from an older file still carries that file's version here, and the supply
  // record would be saved by it.
  popt().FileVersion = project_file::kFormatVersion;
  storageState().Pv_FileVersion = project_file::kFormatVersion;
  // Must stand before the derivation below, which overwrites the values it keeps.
  const KeptUserDay2Flows kept;
  project_file::DeriveFlowsFromTexts(2);
  // The reader refuses a file holding a Single or Double that is no number: such a file is not
  // written, and the one on disk stays as it was.
  const FiniteWritesOnly finite(fileNumber);
  try {
    HeldFields held(fileNumber);
    FieldWriter io{{fileNumber}, target, &held};
    // The walk does not include the first field: the reader takes it beforehand, and skips it when
    // it starts over.
    io.Mark(project_file::kVersionMark);
    project_file::AllFields(io);
    // Fields added since the last direct write are still held at this point.
    held.Send();
  } catch (const NotFiniteWrite&) {
    // Turned into a RuntimeError so that WriteProjectFile reports it like other write failures.
    throw RuntimeError(static_cast<int>(Err::Overflow), TitleText(kNotFiniteSaveText), "WriteProjectFields");
  }
}

bool WriteProjectFile() {
  if (const auto& write = storageLinks().WritePendingBackup) write();
  StorageState& st = storageState();
  // A backup takes precedence over a save elsewhere when both are set.
  const std::string target = st.Pl_BackupSave != 0    ? st.Ps_BackupFile
                             : st.Pv_SaveElsewhere == 1 ? st.Ps_SaveElsewhereFile
                                                        : appState().Ps_AktuelProjectFile;
  if (target.empty()) {
    MsgBox(TitleText(kNoFileNameText));
    return false;
  }
  if (!HasFolderPart(target)) {
    MsgBox(TitleText(kNoFolderInNameText));
    return false;
  }
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  // With ec a failing lookup throws nothing and counts as a missing folder.
  if (!std::filesystem::exists(folder, ec)) {
    MsgBox(TitleText(kNoSuchFolderText));
    return false;
  }
  try {
    WriteSystemFile(target, [&target](int fileNumber) { WriteProjectFields(fileNumber, target); });
  } catch (const RuntimeError& e) {
    MsgBox(e.Description() + "\n" + e.Description(), vbExclamation, TitleText(kWriteFailureTitle));
    // Set only when the write itself fails; the refusals above leave the earlier value.
    st.Pl_LoadAborted = -1;
    return false;
  } catch (const std::filesystem::filesystem_error& e) {
    MsgBox(e.what(), vbExclamation, TitleText(kWriteFailureTitle));
    st.Pl_LoadAborted = -1;
    return false;
  }
  st.Pl_LoadAborted = 0;
  // A backup or a save elsewhere leaves the flag, since the project's own file was not rewritten.
  if (st.Pl_BackupSave == 0 && st.Pv_SaveElsewhere != 1) st.Pl_OpenBroughtIntoRange = false;
  return true;
}

}  // namespace qn7
