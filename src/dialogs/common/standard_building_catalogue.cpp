#include "dialogs/common/standard_building_catalogue.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/numeric_helpers.h"
#include "model/input/bv_input.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

std::vector<std::string> CatalogueListing(const std::string& pattern) {
  std::vector<std::string> names;
  for (std::string name = Dir(pattern, vbDirectory); !name.empty(); name = Dir()) {
    if (name == "." || name == "..") continue;
    if (static_cast<int>(names.size()) == kCatalogueListLimit) break;
    names.push_back(name);
  }
  return names;
}

// The text box may hold bare LF line ends; the file has CR LF.
std::string WithCrLfLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

class DescriptionFile {
 public:
  DescriptionFile(const std::string& path, OpenMode mode) : number_(FreeFile()) { Open(path, mode, number_); }
  ~DescriptionFile() {
    try {
      if (IsFileOpen(number_)) Close(number_);
    } catch (...) {
    }
  }
  DescriptionFile(const DescriptionFile&) = delete;
  DescriptionFile& operator=(const DescriptionFile&) = delete;
  int number() const { return number_; }
  // Commits an output file; its failure reaches the caller.
  void Commit() { Close(number_); }

 private:
  int number_;
};

std::filesystem::path WithoutClosingSeparators(const std::string& folder) {
  std::string text = folder;
  while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return ToNativePath(text).lexically_normal();
}

bool SameFolder(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  const std::filesystem::path pa = WithoutClosingSeparators(a), pb = WithoutClosingSeparators(b);
  if (pa == pb) return true;
  std::error_code ec;
  return std::filesystem::equivalent(pa, pb, ec);
}

bool FolderThere(const std::string& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(ToNativePath(folder), ec);
}

// Installed files may be read-only; the user's copy is theirs to change.
void MakeWritableByOwner(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  const auto own = [](const fs::path& p) {
    std::error_code ec;
    const bool folder = fs::is_directory(p, ec);
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | (folder ? fs::perms::owner_exec : fs::perms::none),
                    fs::perm_options::add, ec);
    if (ec) throw RuntimeError(Err::PathFileAccessError);
  };
  own(root);
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) own(it->path());
  if (ec) throw RuntimeError(Err::PathFileAccessError);
}

Single FourDigits(double value) { return static_cast<Single>(RoundToSignificantDigits(value, 4)); }

}  // namespace

std::vector<std::string> ListBuildingTypes(const std::string& root) {
  if (root.empty()) return {};
  return CatalogueListing(CataloguePath(root, "*.*"));
}

std::vector<std::string> ListConstructionVariants(const std::string& typeFolder) {
  if (typeFolder.empty()) return {};
  std::vector<std::string> names = CatalogueListing(CataloguePath(typeFolder, "*.qn7"));
  for (std::string& name : names) name = VariantDisplayName(name);
  return names;
}

std::string VariantDisplayName(const std::string& fileName) {
  const std::size_t at = UCase(fileName).find(".QN7");
  return at == std::string::npos ? fileName : fileName.substr(0, at);
}

std::string CataloguePath(const std::string& folder, const std::string& name) { return folder + "/" + name; }

std::string VariantFile(const std::string& base, const std::string& extension) {
  const std::filesystem::path built = ToNativePath(base + extension);
  std::error_code ec;
  if (std::filesystem::exists(built, ec)) return built.string();
  const std::filesystem::path found = ResolvePathNoCase(built);
  return std::filesystem::exists(found, ec) ? found.string() : built.string();
}

std::optional<std::string> ReadVariantDescription(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(ToNativePath(path), ec)) return std::nullopt;
  DescriptionFile file(path, OpenMode::Input);
  std::string text;
  while (!Eof(file.number())) text += LineInput(file.number()) + "\r\n";
  return text;
}

void WriteVariantDescription(const std::string& path, const std::string& text) {
  DescriptionFile file(path, OpenMode::Output);
  Print(file.number(), {WithCrLfLineEnds(text)});
  file.Commit();
}

// ---- Where the catalogue lies -------------------------------------------------------------------

std::string CatalogueReadFolder(const CatalogueFolders& folders) {
  const bool builtIn = SameFolder(folders.named, folders.own) || SameFolder(folders.named, folders.shipped);
  if (!builtIn) return folders.named;
  if (FolderThere(folders.own) || folders.shipped.empty()) return folders.own;
  return folders.shipped;
}

bool IsShippedCatalogue(const CatalogueFolders& folders, const std::string& folder) {
  return SameFolder(folder, folders.shipped);
}

void CopyShippedCatalogue(const CatalogueFolders& folders) {
  namespace fs = std::filesystem;
  const fs::path own = WithoutClosingSeparators(folders.own);
  std::error_code ec;
  if (own.empty() || fs::exists(own, ec)) throw RuntimeError(Err::PathFileAccessError);
  fs::create_directories(own.parent_path(), ec);
  if (ec) throw RuntimeError(Err::PathFileAccessError);
  // Made beside the user's folder and renamed when whole, so that a failed copy leaves no
  // catalogue that would hide the shipped one.
  const fs::path partial = own.parent_path() / (own.filename().string() + ".partial");
  fs::remove_all(partial, ec);
  try {
    const fs::path shipped = WithoutClosingSeparators(folders.shipped);
    // Links are followed: the copy holds files of its own, never links back into the shipped data.
    if (!folders.shipped.empty() && fs::is_directory(shipped, ec))
      fs::copy(shipped, partial, fs::copy_options::recursive);
    else
      fs::create_directory(partial);
    MakeWritableByOwner(partial);
    fs::rename(partial, own);
  } catch (const fs::filesystem_error&) {
    fs::remove_all(partial, ec);
    throw RuntimeError(Err::PathFileAccessError);
  } catch (...) {
    fs::remove_all(partial, ec);
    throw;
  }
}

// ---- Rescaling ----------------------------------------------------------------------------------

bool TypedDimensionsValid(const TypedDimensions& typed) {
  auto positive = [](double v) { return std::isfinite(v) && v > 0; };
  return positive(typed.length) && positive(typed.width) && positive(typed.storeys);
}

RescaleRefusal CheckRescale(const BvInput& bv, const TypedDimensions& typed) {
  if (!TypedDimensionsValid(typed)) return RescaleRefusal::TypedDimension;
  // The storey height, the facade lengths and the area ratio divide by these.
  if (!(bv.Bv_Totalyta > 0) || !(bv.Bv_VOLYM > 0) || !(bv.Bv_Floor.at(3) > 0) || !(bv.Bv_Floor.at(0) > 0) ||
      !(bv.Bv_Wall(0, 0) > 0) || !(bv.Bv_Wall(1, 0) > 0))
    return RescaleRefusal::OldBuilding;
  return RescaleRefusal::None;
}

RescaleRefusal RescaleBuilding(BvInput& bv, const TypedDimensions& typed) {
  const RescaleRefusal refusal = CheckRescale(bv, typed);
  if (refusal != RescaleRefusal::None) return refusal;
  // The loaded values, read before any of them changes.
  const double oldWall0 = bv.Bv_Wall(0, 0), oldWall1 = bv.Bv_Wall(1, 0);
  const double oldWindow0 = bv.Bv_Window(0, 0), oldWindow1 = bv.Bv_Window(1, 0);
  const double oldFootprint = bv.Bv_Floor.at(0), oldStoreys = bv.Bv_Floor.at(3);
  const double oldRoof = bv.Bv_Roof.at(0), oldSlab = bv.Bv_Base.at(0);
  const double oldDoor0 = bv.Bv_PortArea.at(0), oldDoor1 = bv.Bv_PortArea.at(1);
  const double h = static_cast<double>(bv.Bv_VOLYM) / bv.Bv_Totalyta;
  const double L0 = oldWall0 / h / oldStoreys;
  const double L1 = oldWall1 / h / oldStoreys;
  const double b = typed.length, w = typed.width, n = typed.storeys;

  // South and north (0, 3) face each other, as do east and west (1, 2).
  bv.Bv_Wall(0, 0) = FourDigits(b * n * h);
  bv.Bv_Wall(3, 0) = bv.Bv_Wall(0, 0);
  bv.Bv_Wall(1, 0) = FourDigits(w * n * h);
  bv.Bv_Wall(2, 0) = bv.Bv_Wall(1, 0);

  bv.Bv_Window(0, 0) = FourDigits(bv.Bv_Wall(0, 0) * oldWindow0 / oldWall0);
  bv.Bv_Window(3, 0) = bv.Bv_Window(0, 0);
  bv.Bv_Window(1, 0) = FourDigits(bv.Bv_Wall(1, 0) * oldWindow1 / oldWall1);
  bv.Bv_Window(2, 0) = bv.Bv_Window(1, 0);

  const double A = b * w;
  const double r = A / oldFootprint;
  bv.Bv_Floor.at(0) = FourDigits(A);
  bv.Bv_Floor.at(3) = FourDigits(n);
  bv.Bv_Totalyta = FourDigits(n * A);
  bv.Bv_VOLYM = FourDigits(n * A * h);

  // The slab lies under the same footprint as the roof over it.
  bv.Bv_Roof.at(0) = FourDigits(r * oldRoof);
  bv.Bv_Base.at(0) = FourDigits(r * oldSlab);

  bv.Bv_PortArea.at(0) = FourDigits(oldDoor0 * b / L0);
  bv.Bv_PortArea.at(3) = bv.Bv_PortArea.at(0);
  bv.Bv_PortArea.at(1) = FourDigits(oldDoor1 * w / L1);
  bv.Bv_PortArea.at(2) = bv.Bv_PortArea.at(1);
  return RescaleRefusal::None;
}

}  // namespace qn7
