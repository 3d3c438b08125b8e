/*
 * Fetches the ticked climate years as signed zip archives and installs their files in the climate
 * folder. ok_Click walks the years one at a time, hands each ticked one to Dos, keeps the outcome
 * in Last and turns a failure into a label text and a message box. Dos works in a fixed order:
 * clear old downloads, fetch, verify the signature, check the whole entry list, unpack to a
 * staging folder, copy to the target. Each step relies on the ones before it, so the order must
 * stand.
 */
#include "dialogs/climate/climate_download_dialog.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/message_box.h"
#include "platform/private_folder.h"
#include "platform/signature.h"
#include "platform/zip_archive.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "settings/settings_state.h"
#include "settings/version_information.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// The row position is the element number shared by Dos, DownloadYearOf and the Check1 controls, so
// rows can't be reordered on their own. It is not an offset from the first year: element 2 is
// 2018.
constexpr DownloadYear kDownloadYearsTable[kDownloadYears] = {
    {2015, "QN7_SVEBY_2015.zip", "sveby15", "Läser ner filer för 2015."},
    {2016, "QN7_SVEBY_2016.zip", "Sveby162", "Läser ner filer för 2016."},
    {2018, "QN7_SVEBY_2018.zip", "Sveby18", "Läser ner filer för 2018."},
    {2019, "QN7_SVEBY_2019.zip", "Sveby19", "Läser ner filer för 2019."},
};
constexpr char kDownloadDone[] = "Klart!";
// Ends in a space because ok_Click appends the host name directly.
constexpr char kDownloadOldCopy[] = "Kan ej ta bort äldre uppladdningsfil. Gör uppdateringen från hemsidan ";
constexpr char kDownloadSignatureEnding[] = ".sig";
constexpr Integer kDownloadFailedText = 9903;
constexpr Integer kDownloadUnsignedText = 9904;
constexpr Integer kDownloadRefusedText = 9905;
constexpr Integer kDownloadNotWrittenText = 9906;
// Kept in lower case, since they are compared with a lowered name.
constexpr const char* kClimateFileKinds[] = {".csv", ".clm", ".sta", ".hum", ".stf", ".cod", ".txt"};

std::string DownloadText(Integer n) { return popt().Language().Strings(n); }

// The host of the maker's web site, in capitals, for the message about an old copy.
std::string DownloadHost() {
  std::string address = ProductWebAddress();
  const std::size_t scheme = address.find("://");
  // The scheme goes first; otherwise the search for a slash would stop inside "://" and the host
  // would be cut away.
  if (scheme != std::string::npos) address.erase(0, scheme + 3);
  const std::size_t slash = address.find('/');
  if (slash != std::string::npos) address.erase(slash);
  return UCase(address);
}

bool DownloadRemove(const fs::path& file) { return RemoveUpdateFile(file); }

}  // namespace

// There is no range check: element must be 0 to kDownloadYears - 1.
const DownloadYear& DownloadYearOf(int element) { return kDownloadYearsTable[element]; }

bool DownloadClimateDialog::Offered() { return !UpdateSiteAddress().empty(); }

bool ClimateArchiveEntryAllowed(const std::string& name, bool link) {
  if (link || name.empty() || name == "." || name == "..") return false;
  // The name is later joined to the staging and target paths, where a separator or a drive colon
  // could lead out of those folders.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
    return false;
  if (name.find("..") != std::string::npos || name[0] == '.') return false;
  const std::string lower = LCase(name);
  for (const char* kind : kClimateFileKinds) {
    const std::string k = kind;
    // Only the end of the name decides: "a.CSV" passes once lowered, "a.csv.exe" does not.
    if (lower.size() > k.size() && lower.compare(lower.size() - k.size(), k.size(), k) == 0) return true;
  }
  return false;
}

DownloadOutcome DownloadClimateDialog::Dos(int element) {
  const DownloadYear& y = kDownloadYearsTable[element];
  const fs::path folder = UpdateDownloadFolder();
  const fs::path archive = folder / y.archive;
  fs::path signature = archive;
  // Appended to the full name, giving QN7_SVEBY_2015.zip.sig; replacing the extension would lose
  // the ".zip".
  signature += kDownloadSignatureEnding;
  // Only a folder of the user's own: nobody may swap the archive between its check and its use.
  if (!MakePrivateFolder(folder)) return DownloadOutcome::NotWritten;
  if (!DownloadRemove(archive) || !DownloadRemove(signature)) return DownloadOutcome::OldCopyKept;

  const std::string address = UpdateReleaseAddress(y.archive);
  if (address.empty() || !DownloadUpdateFile(address, archive, InstallerTimeoutSeconds()))
    return DownloadOutcome::NotFetched;
  // The result is not tested here: with no signature file the check below fails and the outcome is
  // Unsigned.
  DownloadUpdateFile(address + kDownloadSignatureEnding, signature, UpdateTimeoutSeconds());
  const auto forget = [&] {
    DownloadRemove(archive);
    DownloadRemove(signature);
  };
  if (!VerifyDetachedSignature(archive, signature, UpdateSigningKey())) {
    forget();
    return DownloadOutcome::Unsigned;
  }

  std::vector<ZipEntryInfo> entries;
  if (!ListZipEntries(archive, entries) || entries.empty()) {
    forget();
    return DownloadOutcome::Refused;
  }
  // One unsuitable entry refuses the whole archive before anything is unpacked. Folder entries
  // count as unsuitable, so the archive has to be flat.
  for (const ZipEntryInfo& e : entries)
    if (e.directory || !ClimateArchiveEntryAllowed(e.name, e.link)) {
      forget();
      return DownloadOutcome::Refused;
    }

  // Unpacked beside the archive first; the year's folder gets the files only when all came out.
  const fs::path staging = folder / (std::string(y.folder) + ".unpacked");
  std::error_code ec;
  fs::remove_all(staging, ec);
  // create_directory also returns false when the folder already exists, so leftovers that
  // remove_all could not clear end here instead of mixing with the new files.
  if (!fs::create_directory(staging, ec)) {
    forget();
    return DownloadOutcome::NotWritten;
  }
  const auto cleanUp = [&] {
    fs::remove_all(staging, ec);
    forget();
  };
  for (const ZipEntryInfo& e : entries)
    if (!ExtractZipEntry(archive, e.name, staging / e.name)) {
      cleanUp();
      return DownloadOutcome::Refused;
    }
  const fs::path target = fs::path(popt().Adress().Climate().Dir) / y.folder;
  // An error here shows up in the copy loop: copying into a folder that does not exist sets ec,
  // and entries is known not to be empty.
  fs::create_directories(target, ec);
  for (const ZipEntryInfo& e : entries) {
    fs::copy_file(staging / e.name, target / e.name, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      cleanUp();
      return DownloadOutcome::NotWritten;
    }
  }
  cleanUp();
  return DownloadOutcome::Installed;
}

void DownloadClimateDialog::ok_Click(FormAccess& form) {
  form.SetVisible("", false);
  for (int i = 0; i < kDownloadYears; ++i) {
    // Set before the tick is tested, so an unticked year does not keep the outcome of an earlier
    // OK.
    Last[i] = DownloadOutcome::Installed;
    if (form.Value(ControlId("Check1", i)) != 1) continue;
    const DownloadYear& y = kDownloadYearsTable[i];
    form.SetCaption("Label1", y.progress);
    // Calling an empty std::function throws, hence the test.
    if (DoEvents) DoEvents();
    Last[i] = Dos(i);
    std::string failure;
    switch (Last[i]) {
      case DownloadOutcome::Installed: break;
      case DownloadOutcome::OldCopyKept: failure = kDownloadOldCopy + DownloadHost(); break;
      case DownloadOutcome::NotFetched: failure = DownloadText(kDownloadFailedText); break;
      case DownloadOutcome::Unsigned: failure = DownloadText(kDownloadUnsignedText); break;
      case DownloadOutcome::Refused: failure = DownloadText(kDownloadRefusedText); break;
      case DownloadOutcome::NotWritten: failure = DownloadText(kDownloadNotWrittenText); break;
    }
    if (Last[i] == DownloadOutcome::Installed) {
      form.SetCaption("Label1", kDownloadDone);
    } else {
      form.SetCaption("Label1", failure);
      // A failed year does not end the loop; the next ticked year is still tried.
      MsgBox(failure + " (" + std::to_string(y.year) + ")", vbOKOnly);
    }
    if (DoEvents) DoEvents();
  }
  if (RefreshSiteWindow) RefreshSiteWindow();
}

}  // namespace qn7
