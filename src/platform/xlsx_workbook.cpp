#include "platform/xlsx_workbook.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <random>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/xml_size.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr int kXlsxCellError = 1004;
// A part, or all parts together, larger than this is refused rather than read into memory (a
// packed bomb): far beyond any workbook the program reads.
constexpr zip_uint64_t kXlsxMaxPartSize = 512ull * 1024 * 1024;
// And one whose parts hold more elements, attributes and texts than a parsed tree should take
// (platform/xml_size.h): a sheet of 200 MB of empty rows packed in 409 KB once took 2.2 GB before
// it was refused.
constexpr std::size_t kXlsxMaxElements = kXmlMostElements;

constexpr const char* kXlsxRelationshipsNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kXlsxWorksheetType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* kXlsxWorksheetContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

[[noreturn]] void RaiseXlsxNotReadable(const std::filesystem::path& path, const std::string& why) {
  throw RuntimeError(kXlsxNotReadable, "The file is no readable Excel workbook (.xlsx): " + path.string() + " (" + why + ")",
                     "Workbook");
}

[[noreturn]] void RaiseXlsxCellError(const std::string& what) { throw RuntimeError(kXlsxCellError, what, "Workbook"); }

struct XlsxZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using XlsxZipHandle = std::unique_ptr<zip_t, XlsxZipCloser>;

// No DTD is read or expanded; whitespace between elements is kept so that a patched part differs
// from the saved one only where it was changed.
constexpr unsigned kXlsxParseOptions = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata;

// A part parsed in place: the tree points into the bytes, which must stay where they are.
struct XlsxTakenPart {
  std::string bytes;
  pugi::xml_document doc;
};

// The archive's parts by name, read whole.
class XlsxPackage {
 public:
  explicit XlsxPackage(const std::filesystem::path& path) : path_(path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
      throw RuntimeError(static_cast<int>(Err::FileNotFound), "File not found: " + path.string(), "Workbook");
    int error = 0;
    XlsxZipHandle z(zip_open(path.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!z) RaiseXlsxNotReadable(path, "not a zip archive");
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    // The whole is limited as each part is, from the sizes the archive declares, before anything
    // is unpacked: small parts of a huge whole would otherwise take seconds and gigabytes.
    std::uint64_t total = 0;
    XmlParseSize parsed;
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t st;
      zip_stat_init(&st);
      if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0)
        RaiseXlsxNotReadable(path, "an entry cannot be read");
      if (st.valid & ZIP_STAT_SIZE) total += st.size;
      if (total > kXlsxMaxPartSize) RaiseXlsxNotReadable(path, "its parts are too large together");
    }
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t st;
      zip_stat_init(&st);
      if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 || st.name == nullptr)
        RaiseXlsxNotReadable(path, "an entry cannot be read");
      const std::string name = st.name;
      if (name.empty() || name.back() == '/') continue;
      if (!(st.valid & ZIP_STAT_SIZE) || st.size > kXlsxMaxPartSize) RaiseXlsxNotReadable(path, "a part is too large");
      std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
          zip_fopen_index(z.get(), static_cast<zip_uint64_t>(i), 0), zip_fclose);
      if (!file) RaiseXlsxNotReadable(path, "part " + name + " cannot be unpacked");
      std::string bytes(static_cast<std::size_t>(st.size), '\0');
      zip_uint64_t got = 0;
      while (got < st.size) {
        const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, st.size - got);
        if (n <= 0) RaiseXlsxNotReadable(path, "part " + name + " is damaged");
        got += static_cast<zip_uint64_t>(n);
      }
      char probe = 0;
      if (zip_fread(file.get(), &probe, 1) != 0) RaiseXlsxNotReadable(path, "part " + name + " is damaged");
      const XmlParseSize part = XmlParseSizeOf(bytes);
      parsed.elements += part.elements;
      parsed.records += part.records;
      if (parsed.elements > kXlsxMaxElements)
        RaiseXlsxNotReadable(path, "it holds more than " + std::to_string(kXlsxMaxElements) + " cells, rows and other elements");
      if (parsed.records > kXmlMostRecords)
        RaiseXlsxNotReadable(path, "it holds more than " + std::to_string(kXmlMostRecords) +
                                       " elements, attributes and texts");
      unpacked_ += bytes.size();
      trees_[name] = XmlTreeBytes(part);
      parts_[name] = std::move(bytes);
    }
  }

  const std::filesystem::path& path() const { return path_; }
  // The bytes of all parts as unpacked, and what the tree of one of them will take.
  std::uint64_t Unpacked() const { return unpacked_; }
  std::uint64_t TreeBytes(const std::string& name) const {
    const auto it = trees_.find(name);
    return it == trees_.end() ? 0 : it->second;
  }
  bool Has(const std::string& name) const { return parts_.count(name) != 0; }
  const std::string& Part(const std::string& name) const {
    const auto it = parts_.find(name);
    if (it == parts_.end()) RaiseXlsxNotReadable(path_, "part " + name + " is missing");
    return it->second;
  }
  void Load(const std::string& name, pugi::xml_document& doc) const {
    const std::string& bytes = Part(name);
    if (!doc.load_buffer(bytes.data(), bytes.size(), kXlsxParseOptions, pugi::encoding_utf8))
      RaiseXlsxNotReadable(path_, "part " + name + " is no well-formed XML");
  }
  std::unique_ptr<pugi::xml_document> Xml(const std::string& name) const {
    auto doc = std::make_unique<pugi::xml_document>();
    Load(name, *doc);
    return doc;
  }
  // The part parsed in its own bytes, which leave the package: a reader that takes each part once
  // holds its text once, not once more in the parser's copy.
  std::unique_ptr<XlsxTakenPart> Take(const std::string& name) {
    const auto it = parts_.find(name);
    if (it == parts_.end()) RaiseXlsxNotReadable(path_, "part " + name + " is missing");
    auto taken = std::make_unique<XlsxTakenPart>();
    taken->bytes = std::move(it->second);
    parts_.erase(it);
    const pugi::xml_parse_result parsed =
        taken->doc.load_buffer_inplace(taken->bytes.data(), taken->bytes.size(), kXlsxParseOptions, pugi::encoding_utf8);
    if (!parsed) RaiseXlsxNotReadable(path_, "part " + name + " is no well-formed XML");
    return taken;
  }

 private:
  std::filesystem::path path_;
  std::map<std::string, std::string> parts_;
  std::map<std::string, std::uint64_t> trees_;
  std::uint64_t unpacked_ = 0;
};

// Sheet names are told apart regardless of case, as the workbook does.
bool XlsxSameSheetName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto fold = [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

std::string_view XlsxLocalName(const char* name) {
  const std::string_view full(name);
  const std::size_t colon = full.find(':');
  return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

std::string XlsxPrefixOf(pugi::xml_node node) {
  const std::string_view full(node.name());
  const std::size_t colon = full.find(':');
  return colon == std::string_view::npos ? std::string() : std::string(full.substr(0, colon + 1));
}

pugi::xml_node XlsxChild(pugi::xml_node parent, std::string_view local) {
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && XlsxLocalName(child.name()) == local) return child;
  return {};
}

pugi::xml_node XlsxRoot(const pugi::xml_document& doc) { return doc.document_element(); }

// An attribute by local name, such as r:id whatever prefix the file binds.
pugi::xml_attribute XlsxAttribute(pugi::xml_node node, std::string_view local) {
  for (pugi::xml_attribute a : node.attributes())
    if (XlsxLocalName(a.name()) == local && std::string_view(a.name()) != "xmlns") return a;
  return {};
}

std::string XlsxFolderOf(const std::string& part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// The part a relationship's target names, relative to the folder of the part that holds it.
std::string XlsxResolveTarget(const std::string& sourcePart, std::string target) {
  std::string joined = !target.empty() && target.front() == '/' ? target.substr(1) : XlsxFolderOf(sourcePart) + target;
  std::vector<std::string> segments;
  std::stringstream stream(joined);
  for (std::string segment; std::getline(stream, segment, '/');) {
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else {
      segments.push_back(segment);
    }
  }
  std::string resolved;
  for (const std::string& segment : segments) resolved += (resolved.empty() ? "" : "/") + segment;
  return resolved;
}

std::string XlsxRelsPartOf(const std::string& part) {
  return XlsxFolderOf(part) + "_rels/" + part.substr(XlsxFolderOf(part).size()) + ".rels";
}

struct XlsxRelation {
  std::string id;
  std::string type;
  std::string part;
};

// The relations of `part` from its parsed relations part.
std::vector<XlsxRelation> XlsxRelationsIn(const pugi::xml_document& rels, const std::string& part) {
  std::vector<XlsxRelation> relations;
  for (pugi::xml_node r : XlsxRoot(rels).children()) {
    if (XlsxLocalName(r.name()) != "Relationship") continue;
    if (std::string_view(r.attribute("TargetMode").value()) == "External") continue;
    relations.push_back({r.attribute("Id").value(), r.attribute("Type").value(),
                         XlsxResolveTarget(part, r.attribute("Target").value())});
  }
  return relations;
}

std::vector<XlsxRelation> XlsxRelationsOf(const XlsxPackage& package, const std::string& part) {
  const std::string rels = XlsxRelsPartOf(part);
  if (!package.Has(rels)) return {};
  return XlsxRelationsIn(*package.Xml(rels), part);
}

std::vector<XlsxRelation> XlsxTakeRelationsOf(XlsxPackage& package, const std::string& part) {
  const std::string rels = XlsxRelsPartOf(part);
  if (!package.Has(rels)) return {};
  return XlsxRelationsIn(package.Take(rels)->doc, part);
}

bool XlsxTypeEndsWith(const std::string& type, std::string_view tail) {
  return type.size() >= tail.size() && std::string_view(type).substr(type.size() - tail.size()) == tail;
}

std::string XlsxWorkbookPartIn(const XlsxPackage& package, const std::vector<XlsxRelation>& rootRelations) {
  for (const XlsxRelation& r : rootRelations)
    if (XlsxTypeEndsWith(r.type, "/officeDocument")) return r.part;
  if (package.Has("xl/workbook.xml")) return "xl/workbook.xml";
  RaiseXlsxNotReadable(package.path(), "it holds no workbook");
}

std::string XlsxWorkbookPart(const XlsxPackage& package) { return XlsxWorkbookPartIn(package, XlsxRelationsOf(package, "")); }

struct XlsxSheetEntry {
  std::string name;
  std::string part;  // empty for a chart sheet or a sheet whose part is missing
};

// The workbook's sheet list. Two sheets naming one part are refused: the part would be read, and
// its cells held, once for each (200 namings of a sheet of 100,000 cells once took 2.8 GB).
std::vector<XlsxSheetEntry> XlsxSheetsIn(const pugi::xml_document& workbook, const std::vector<XlsxRelation>& relations,
                                         const std::filesystem::path& path) {
  std::map<std::string_view, const std::string*> sheetParts;  // by relation id, the last of an id as it stands
  for (const XlsxRelation& r : relations)
    if (XlsxTypeEndsWith(r.type, "/worksheet")) sheetParts[r.id] = &r.part;
  std::set<std::string_view> named;
  std::vector<XlsxSheetEntry> sheets;
  for (pugi::xml_node s : XlsxChild(XlsxRoot(workbook), "sheets").children()) {
    if (XlsxLocalName(s.name()) != "sheet") continue;
    XlsxSheetEntry entry{s.attribute("name").value(), {}};
    const auto found = sheetParts.find(XlsxAttribute(s, "id").value());
    if (found != sheetParts.end()) {
      if (!named.insert(*found->second).second) RaiseXlsxNotReadable(path, "two sheets name one part");
      entry.part = *found->second;
    }
    sheets.push_back(std::move(entry));
  }
  return sheets;
}

std::vector<XlsxSheetEntry> XlsxSheetsOf(const XlsxPackage& package, const std::string& workbookPart) {
  return XlsxSheetsIn(*package.Xml(workbookPart), XlsxRelationsOf(package, workbookPart), package.path());
}

// Characters XML cannot hold are saved as _xHHHH_; a literal "_x" sequence as _x005F_x....
std::string XlsxDecodeEscapes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '_' && text.size() - i >= 7 && text[i + 1] == 'x' && text[i + 6] == '_') {
      unsigned code = 0;
      const auto [end, ec] = std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16);
      if (ec == std::errc() && end == text.data() + i + 6) {
        if (code < 0x80) {
          out += static_cast<char>(code);
        } else if (code < 0x800) {
          out += static_cast<char>(0xC0 | (code >> 6));
          out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          out += static_cast<char>(0xE0 | (code >> 12));
          out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (code & 0x3F));
        }
        i += 6;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string XlsxEncodeEscapes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    const bool literalEscape = ch == '_' && text.size() - i >= 7 && text[i + 1] == 'x' && text[i + 6] == '_';
    if ((ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') || literalEscape) {
      char code[8];
      std::snprintf(code, sizeof code, "_x%04X_", ch);
      out += code;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The format's own limit of a cell's text, in the UTF-16 units the spreadsheet program counts.
constexpr std::size_t kXlsxMostCellCharacters = 32767;
// No unit takes more than seven bytes of a part's parsed text (the escape "_x0001_"), so a text of
// more bytes than this is too long before it is joined or decoded.
constexpr std::size_t kXlsxMostCellTextBytes = 7 * kXlsxMostCellCharacters;

std::size_t XlsxUtf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (const char ch : utf8) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;  // beyond the 16-bit plane: a surrogate pair
  }
  return units;
}

[[noreturn]] void RaiseXlsxTextTooLong(const std::filesystem::path& path) {
  RaiseXlsxNotReadable(path, "a cell holds more than " + std::to_string(kXlsxMostCellCharacters) + " characters");
}

// A cell's text as the part saves it, decoded; refused beyond the format's limit.
std::string XlsxCellText(std::string_view saved, const std::filesystem::path& path) {
  if (saved.size() > kXlsxMostCellTextBytes) RaiseXlsxTextTooLong(path);
  std::string text = XlsxDecodeEscapes(saved);
  if (XlsxUtf16Length(text) > kXlsxMostCellCharacters) RaiseXlsxTextTooLong(path);
  return text;
}

// The text of a string item: its plain text, or its runs joined; phonetic hints are left out.
std::string XlsxStringItemText(pugi::xml_node item, const std::filesystem::path& path) {
  std::vector<std::string_view> pieces;
  std::size_t bytes = 0;
  for (pugi::xml_node child : item.children()) {
    const std::string_view local = XlsxLocalName(child.name());
    pugi::xml_node t = local == "t" ? child : local == "r" ? XlsxChild(child, "t") : pugi::xml_node();
    if (!t) continue;
    pieces.emplace_back(t.text().get());
    bytes += pieces.back().size();
    if (bytes > kXlsxMostCellTextBytes) RaiseXlsxTextTooLong(path);
  }
  if (pieces.size() == 1) return XlsxCellText(pieces.front(), path);
  std::string joined;
  joined.reserve(bytes);
  for (const std::string_view piece : pieces) joined += piece;
  return XlsxCellText(joined, path);
}

// What reading a workbook may take, parts, trees, shared texts and cells together: four times the
// parts' unpacked bytes and 100 MiB. A few bytes of a part can make much more in memory (a shared
// text named by every cell is copied into each; a short cell is a tree node and a stored cell of
// some 150 bytes), so each is counted as it is made and the workbook refused past the bound.
class XlsxReadBudget {
 public:
  explicit XlsxReadBudget(const XlsxPackage& package)
      : path_(package.path()), limit_(4 * package.Unpacked() + (100ull << 20)), held_(package.Unpacked()) {}
  // `more` on top of what is held, passing for a while (a part's tree).
  void Require(std::uint64_t more) const {
    if (held_ + more > limit_)
      RaiseXlsxNotReadable(path_, "reading it would take more than " + std::to_string(limit_ >> 20) +
                                      " MB, four times its unpacked size and 100 MB");
  }
  void Hold(std::uint64_t bytes, std::uint64_t passing = 0) {
    held_ += bytes;
    Require(passing);
  }
  // A stored cell and the texts it owns beyond the string's own room.
  static std::uint64_t CellBytes(const SheetCell& cell) {
    constexpr std::uint64_t kStoredCell = 160;
    const auto own = [](const std::string& t) { return t.size() > 15 ? t.size() + 1 : 0; };
    return kStoredCell + own(cell.text) + own(cell.resultText);
  }

 private:
  std::filesystem::path path_;
  std::uint64_t limit_;
  std::uint64_t held_;
};

// The shared texts of every shared-strings part the workbook names, each part once.
std::vector<std::string> XlsxSharedStrings(XlsxPackage& package, const std::vector<XlsxRelation>& relations,
                                           XlsxReadBudget& budget) {
  std::vector<std::string> strings;
  std::set<std::string> read;
  for (const XlsxRelation& r : relations) {
    if (!XlsxTypeEndsWith(r.type, "/sharedStrings") || !read.insert(r.part).second || !package.Has(r.part)) continue;
    const std::uint64_t tree = package.TreeBytes(r.part);
    budget.Require(tree);
    const auto part = package.Take(r.part);
    for (pugi::xml_node si : XlsxRoot(part->doc).children()) {
      if (XlsxLocalName(si.name()) != "si") continue;
      strings.push_back(XlsxStringItemText(si, package.path()));
      budget.Hold(sizeof(std::string) + strings.back().size(), tree);
    }
  }
  return strings;
}

bool XlsxParseNumber(std::string_view text, double& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return false;
  if (text.front() == '+') text.remove_prefix(1);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::string XlsxColumnLetters(Long column) {
  std::string letters;
  for (Long c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters;
}

std::string XlsxCellName(Long row, Long column) { return XlsxColumnLetters(column) + std::to_string(row); }

// "B12" to its row and column; false for anything else.
bool XlsxParseCellName(std::string_view text, Long& row, Long& column) {
  try {
    const CellRange range = ParseCellRange(text);
    if (range.firstRow != range.lastRow || range.firstColumn != range.lastColumn || text.find(':') != std::string_view::npos)
      return false;
    row = range.firstRow;
    column = range.firstColumn;
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

// Rows and cells may leave out their r; each then follows the one before it.
template <class Visit>
void XlsxEachCell(pugi::xml_node sheetData, const std::filesystem::path& path, Visit visit) {
  Long row = 0;
  for (pugi::xml_node r : sheetData.children()) {
    if (XlsxLocalName(r.name()) != "row") continue;
    if (pugi::xml_attribute number = r.attribute("r")) {
      double n = 0;
      if (!XlsxParseNumber(number.value(), n) || n < 1 || n > kSheetRows || n != std::floor(n))
        RaiseXlsxNotReadable(path, "a row number is wrong");
      row = static_cast<Long>(n);
    } else {
      ++row;
    }
    Long column = 0;
    for (pugi::xml_node c : r.children()) {
      if (XlsxLocalName(c.name()) != "c") continue;
      if (pugi::xml_attribute name = c.attribute("r")) {
        Long cellRow = 0;
        if (!XlsxParseCellName(name.value(), cellRow, column)) RaiseXlsxNotReadable(path, "a cell reference is wrong");
      } else {
        ++column;
      }
      if (row < 1 || column < 1 || column > kSheetColumns) RaiseXlsxNotReadable(path, "a cell lies outside the sheet");
      visit(row, column, c);
    }
  }
}

SheetCell XlsxReadCell(pugi::xml_node c, const std::vector<std::string>& shared, const std::filesystem::path& path) {
  const std::string_view type = c.attribute("t").value();
  const pugi::xml_node v = XlsxChild(c, "v");
  const std::string_view value = v ? v.text().get() : "";
  SheetCell read;  // the value alone
  if (type == "s") {
    double index = -1;
    if (!XlsxParseNumber(value, index) || index < 0 || index >= static_cast<double>(shared.size()) ||
        index != std::floor(index))
      RaiseXlsxNotReadable(path, "a cell names a shared text that is not there");
    read.kind = SheetCell::Kind::Text;
    read.text = shared[static_cast<std::size_t>(index)];
  } else if (type == "inlineStr") {
    read.kind = SheetCell::Kind::Text;
    read.text = XlsxStringItemText(XlsxChild(c, "is"), path);
  } else if (type == "str" || type == "e") {
    if (v) {
      read.kind = SheetCell::Kind::Text;
      read.text = XlsxCellText(value, path);
    }
  } else if (type == "b") {
    if (v) {
      read.kind = SheetCell::Kind::Boolean;
      read.number = value == "1" || value == "true" ? 1.0 : 0.0;
    }
  } else if (v) {
    read.kind = SheetCell::Kind::Number;
    if (!XlsxParseNumber(value, read.number)) RaiseXlsxNotReadable(path, "a cell holds no number");
  }
  const pugi::xml_node f = XlsxChild(c, "f");
  const std::string_view formula = f ? f.text().get() : "";
  if (XlsxUtf16Length(formula) >= kXlsxMostCellCharacters) RaiseXlsxTextTooLong(path);
  // A cell that follows a shared formula holds no formula text of its own: its result stands.
  if (formula.empty() || read.kind == SheetCell::Kind::Empty) {
    if (!formula.empty()) {
      SheetCell cell;
      cell.kind = SheetCell::Kind::Formula;
      cell.text = "=" + std::string(formula);
      return cell;
    }
    return read;
  }
  SheetCell cell;
  cell.kind = SheetCell::Kind::Formula;
  cell.text = "=" + std::string(formula);
  cell.resultKind = read.kind;
  cell.number = read.number;
  cell.resultText = std::move(read.text);
  return cell;
}

// The bytes of shared text the sheet's cells name, each naming counted: the cells hold a copy
// each, so these and not the shared-strings part bound what the cells take.
std::size_t XlsxNamedSharedBytes(pugi::xml_node sheetData, const std::vector<std::string>& shared) {
  std::size_t bytes = 0;
  for (pugi::xml_node r : sheetData.children()) {
    if (XlsxLocalName(r.name()) != "row") continue;
    for (pugi::xml_node c : r.children()) {
      if (XlsxLocalName(c.name()) != "c" || std::string_view(c.attribute("t").value()) != "s") continue;
      double index = -1;
      const pugi::xml_node v = XlsxChild(c, "v");
      // A wrong index is refused when the cell is read.
      if (v && XlsxParseNumber(v.text().get(), index) && index >= 0 && index < static_cast<double>(shared.size()))
        bytes += shared[static_cast<std::size_t>(index)].size();
    }
  }
  return bytes;
}

// Every part is parsed once, in its own bytes, and let go once read.
Workbook XlsxReadWorkbook(const std::filesystem::path& path, const std::optional<std::string_view>& onlySheet) {
  XlsxPackage package(path);
  const std::string workbookPart = XlsxWorkbookPartIn(package, XlsxTakeRelationsOf(package, ""));
  const std::vector<XlsxRelation> relations = XlsxTakeRelationsOf(package, workbookPart);
  std::vector<XlsxSheetEntry> sheets = XlsxSheetsIn(package.Take(workbookPart)->doc, relations, path);
  if (sheets.empty()) RaiseXlsxNotReadable(path, "it holds no sheet");
  Workbook workbook;
  // The names are checked as the whole workbook has them, also when one sheet is read.
  for (const XlsxSheetEntry& entry : sheets) {
    try {
      workbook.AddSheet(entry.name);
    } catch (const RuntimeError&) {
      RaiseXlsxNotReadable(path, "a sheet name is wrong or given twice");
    }
  }
  if (onlySheet) {
    std::erase_if(sheets, [&](const XlsxSheetEntry& entry) { return !XlsxSameSheetName(entry.name, *onlySheet); });
    Workbook chosen;
    for (const XlsxSheetEntry& entry : sheets) chosen.AddSheet(entry.name);
    workbook = std::move(chosen);
    if (sheets.empty()) return workbook;
  }
  XlsxReadBudget budget(package);
  const std::vector<std::string> shared = XlsxSharedStrings(package, relations, budget);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const XlsxSheetEntry& entry = sheets[i];
    if (entry.part.empty() || !package.Has(entry.part)) continue;
    const std::uint64_t tree = package.TreeBytes(entry.part);
    budget.Require(tree);
    const auto part = package.Take(entry.part);
    const pugi::xml_node sheetData = XlsxChild(XlsxRoot(part->doc), "sheetData");
    // The copies of shared text its cells will hold, before any cell is made.
    budget.Require(tree + XlsxNamedSharedBytes(sheetData, shared));
    MemoryWorksheet& sheet = workbook.Sheet(i + 1);
    XlsxEachCell(sheetData, path, [&](Long row, Long column, pugi::xml_node c) {
      SheetCell cell = XlsxReadCell(c, shared, path);
      budget.Hold(XlsxReadBudget::CellBytes(cell), tree);
      sheet.StoreCell(row, column, std::move(cell));
    });
  }
  return workbook;
}

}  // namespace

Workbook ReadWorkbookFromXlsx(const std::filesystem::path& path) { return XlsxReadWorkbook(path, std::nullopt); }

Workbook ReadWorkbookFromXlsx(const std::filesystem::path& path, std::string_view onlySheet) {
  return XlsxReadWorkbook(path, onlySheet);
}

namespace {

// Straight into the string, not through a stream and a copy of its whole text.
std::string XlsxSerialized(const pugi::xml_document& doc) {
  struct Appender : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
  } out;
  doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return std::move(out.text);
}

// The shortest decimal that reads back as the same double, as the file format keeps numbers.
std::string XlsxNumberText(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// What a write puts into the cell, converted as the spreadsheet program takes an entry.
SheetCell XlsxCellOfWrite(const XlsxCellWrite& write) {
  if (write.value.Type() == VbVarType::Boolean) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::Boolean;
    cell.number = write.value.GetBoolean() ? 1.0 : 0.0;
    return cell;
  }
  // The empty text stays a text cell: the memory sheet would take it as a clearing.
  if (write.asText && write.value.Type() == VbVarType::String && write.value.GetString().empty()) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::Text;
    return cell;
  }
  MemoryWorksheet scratch("scratch");
  if (write.asText && write.value.Type() == VbVarType::String)
    scratch.SetText(write.row, write.column, write.value.GetString());
  else
    scratch.SetFormula(write.row, write.column, write.value);
  SheetCell cell = scratch.Cell(write.row, write.column);
  if (cell.kind == SheetCell::Kind::Number && !std::isfinite(cell.number))
    RaiseXlsxCellError("A cell cannot hold an infinite number");
  return cell;
}

struct XlsxSheetChange {
  pugi::xml_node root;
  pugi::xml_node sheetData;
  std::string prefix;
  bool formulaRemoved = false;
  bool formulaWritten = false;
};

// Gives every row and cell of the sheet its r, so that a row or cell put between them cannot shift
// the ones that followed by position.
void XlsxNumberEveryCell(pugi::xml_node sheetData, const std::filesystem::path& path) {
  XlsxEachCell(sheetData, path, [&](Long row, Long column, pugi::xml_node c) {
    if (!c.attribute("r")) c.prepend_attribute("r") = XlsxCellName(row, column).c_str();
    pugi::xml_node rowNode = c.parent();
    if (!rowNode.attribute("r")) rowNode.prepend_attribute("r") = std::to_string(row).c_str();
  });
  Long row = 0;
  for (pugi::xml_node r : sheetData.children()) {
    if (XlsxLocalName(r.name()) != "row") continue;
    if (pugi::xml_attribute number = r.attribute("r"))
      row = static_cast<Long>(std::stol(number.value()));
    else
      r.prepend_attribute("r") = std::to_string(++row).c_str();
  }
}

Long XlsxRowNumber(pugi::xml_node row) { return static_cast<Long>(std::stol(row.attribute("r").value())); }

Long XlsxCellColumn(pugi::xml_node c) {
  Long row = 0;
  Long column = 0;
  XlsxParseCellName(c.attribute("r").value(), row, column);
  return column;
}

pugi::xml_node XlsxFindOrMakeRow(XlsxSheetChange& sheet, Long row) {
  pugi::xml_node before;
  for (pugi::xml_node r : sheet.sheetData.children()) {
    if (XlsxLocalName(r.name()) != "row") continue;
    const Long number = XlsxRowNumber(r);
    if (number == row) return r;
    if (number > row) {
      before = r;
      break;
    }
  }
  pugi::xml_node made = before ? sheet.sheetData.insert_child_before((sheet.prefix + "row").c_str(), before)
                               : sheet.sheetData.append_child((sheet.prefix + "row").c_str());
  made.append_attribute("r") = std::to_string(row).c_str();
  return made;
}

pugi::xml_node XlsxFindOrMakeCell(XlsxSheetChange& sheet, pugi::xml_node rowNode, Long row, Long column) {
  pugi::xml_node before;
  for (pugi::xml_node c : rowNode.children()) {
    if (XlsxLocalName(c.name()) != "c") continue;
    const Long at = XlsxCellColumn(c);
    if (at == column) return c;
    if (at > column) {
      before = c;
      break;
    }
  }
  // Cells stand before a row's extension list.
  if (!before) before = XlsxChild(rowNode, "extLst");
  pugi::xml_node made = before ? rowNode.insert_child_before((sheet.prefix + "c").c_str(), before)
                               : rowNode.append_child((sheet.prefix + "c").c_str());
  made.append_attribute("r") = XlsxCellName(row, column).c_str();
  // A row's spans are a hint for loading; one the new cell falls outside is dropped.
  if (pugi::xml_attribute spans = rowNode.attribute("spans")) {
    const std::string text = spans.value();
    const std::size_t colon = text.find(':');
    bool inside = false;
    if (colon != std::string::npos) {
      try {
        inside = column >= std::stol(text.substr(0, colon)) && column <= std::stol(text.substr(colon + 1));
      } catch (const std::exception&) {
        inside = false;
      }
    }
    if (!inside) rowNode.remove_attribute(spans);
  }
  return made;
}

void XlsxWidenDimension(XlsxSheetChange& sheet, Long row, Long column) {
  pugi::xml_node dimension = XlsxChild(sheet.root, "dimension");
  if (!dimension) return;
  CellRange range{row, column, row, column};
  try {
    const CellRange old = ParseCellRange(dimension.attribute("ref").value());
    range = {std::min(old.firstRow, row), std::min(old.firstColumn, column), std::max(old.lastRow, row),
             std::max(old.lastColumn, column)};
  } catch (const RuntimeError&) {
  }
  std::string ref = XlsxCellName(range.firstRow, range.firstColumn);
  if (range.firstRow != range.lastRow || range.firstColumn != range.lastColumn)
    ref += ":" + XlsxCellName(range.lastRow, range.lastColumn);
  if (pugi::xml_attribute a = dimension.attribute("ref"))
    a = ref.c_str();
  else
    dimension.append_attribute("ref") = ref.c_str();
}

void XlsxWriteCell(XlsxSheetChange& sheet, const XlsxCellWrite& write, const SheetCell& value) {
  pugi::xml_node rowNode = XlsxFindOrMakeRow(sheet, write.row);
  pugi::xml_node c = XlsxFindOrMakeCell(sheet, rowNode, write.row, write.column);
  if (pugi::xml_node f = XlsxChild(c, "f")) {
    const std::string_view kind = f.attribute("t").value();
    const std::string_view ref = f.attribute("ref").value();
    if ((kind == "shared" || kind == "array") && !ref.empty() && ref.find(':') != std::string_view::npos)
      RaiseXlsxCellError("Cell " + XlsxCellName(write.row, write.column) + " of sheet " + write.sheet +
                         " heads a formula of several cells and cannot be written");
    sheet.formulaRemoved = true;
  }
  while (pugi::xml_node child = c.first_child()) c.remove_child(child);
  for (const char* dropped : {"t", "cm", "vm", "ph"}) c.remove_attribute(dropped);
  const std::string& p = sheet.prefix;
  switch (value.kind) {
    case SheetCell::Kind::Empty:
      // A styled cell keeps its style; any other goes.
      if (!c.attribute("s")) rowNode.remove_child(c);
      return;
    case SheetCell::Kind::Number:
      c.append_child((p + "v").c_str()).text() = XlsxNumberText(value.number).c_str();
      break;
    case SheetCell::Kind::Boolean:
      c.append_attribute("t") = "b";
      c.append_child((p + "v").c_str()).text() = value.number != 0.0 ? "1" : "0";
      break;
    case SheetCell::Kind::Text: {
      // Inline, so that the shared text table stays as it was.
      c.append_attribute("t") = "inlineStr";
      pugi::xml_node t = c.append_child((p + "is").c_str()).append_child((p + "t").c_str());
      const std::string& text = value.text;
      if (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.find('\n') != std::string::npos))
        t.append_attribute("xml:space") = "preserve";
      t.text() = XlsxEncodeEscapes(text).c_str();
      break;
    }
    case SheetCell::Kind::Formula:
      c.append_child((p + "f").c_str()).text() = value.text.substr(1).c_str();
      sheet.formulaWritten = true;
      break;
  }
  XlsxWidenDimension(sheet, write.row, write.column);
}

std::string XlsxUnusedSheetPart(const XlsxPackage& package, const std::set<std::string>& taken) {
  for (int n = 1;; ++n) {
    const std::string part = "xl/worksheets/sheet" + std::to_string(n) + ".xml";
    if (!package.Has(part) && taken.count(part) == 0) return part;
  }
}

std::string XlsxRelativeTarget(const std::string& fromPart, const std::string& toPart) {
  const std::string folder = XlsxFolderOf(fromPart);
  if (toPart.compare(0, folder.size(), folder) == 0) return toPart.substr(folder.size());
  return "/" + toPart;
}

std::string XlsxNamespacePrefix(pugi::xml_node root, const char* uri) {
  for (pugi::xml_attribute a : root.attributes()) {
    const std::string_view name = a.name();
    if (name.substr(0, 6) == "xmlns:" && std::string_view(a.value()) == uri) return std::string(name.substr(6)) + ":";
  }
  return {};
}

// A part as this change has it so far: changed already, or as the file holds it.
void XlsxLoadPart(const XlsxPackage& package, const std::map<std::string, std::string>& changed, const std::string& name,
                  pugi::xml_document& doc) {
  const auto it = changed.find(name);
  if (it == changed.end()) {
    package.Load(name, doc);
    return;
  }
  doc.load_buffer(it->second.data(), it->second.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata,
                  pugi::encoding_utf8);
}

// Copies the file to a temporary one beside the target, changes the parts there and puts the
// result in place with one rename.
class XlsxTempCopy {
 public:
  XlsxTempCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::random_device random;
    const std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    path_ = folder / ("." + target.filename().string() + ".tmp-" + std::to_string(random()));
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
      throw RuntimeError(static_cast<int>(Err::PathNotFound), "Path not found: " + folder.string(), "Workbook");
    if (!std::filesystem::copy_file(source, path_, std::filesystem::copy_options::overwrite_existing, ec))
      throw RuntimeError(static_cast<int>(Err::PathFileAccessError), "The workbook cannot be written: " + target.string(),
                         "Workbook");
  }
  ~XlsxTempCopy() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
  }
  XlsxTempCopy(const XlsxTempCopy&) = delete;
  XlsxTempCopy& operator=(const XlsxTempCopy&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void MoveTo(const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::rename(path_, target, ec);
    if (ec)
      throw RuntimeError(static_cast<int>(Err::PathFileAccessError), "The workbook cannot be written: " + target.string(),
                         "Workbook");
    path_.clear();
  }

 private:
  std::filesystem::path path_;
};

// Every value of an attribute "prefix:id" in the element and below: the ids of relations the part
// names (a sheet's r:id among them). Any prefix counts, so no id is missed for its namespace's name.
void XlsxNamedRelationIds(pugi::xml_node element, std::set<std::string>& ids) {
  for (pugi::xml_node node = element; node;) {
    for (pugi::xml_attribute a : node.attributes()) {
      const std::string_view name = a.name();
      if (name.size() > 3 && name.substr(name.size() - 3) == ":id") ids.insert(a.value());
    }
    // Depth first without recursion: a deep part cannot run the stack out.
    if (pugi::xml_node child = node.first_child(); child) {
      node = child;
      continue;
    }
    while (node && node != element && !node.next_sibling()) node = node.parent();
    if (!node || node == element) break;
    node = node.next_sibling();
  }
}

}  // namespace

void WriteCellsIntoXlsx(const std::filesystem::path& source, const std::filesystem::path& target,
                        const std::vector<XlsxCellWrite>& writes) {
  const XlsxPackage package(source);
  const std::string workbookPart = XlsxWorkbookPart(package);
  // Every write is checked before anything is changed.
  std::vector<SheetCell> values;
  values.reserve(writes.size());
  for (const XlsxCellWrite& write : writes) {
    if (write.row < 1 || write.row > kSheetRows || write.column < 1 || write.column > kSheetColumns)
      RaiseXlsxCellError("The cell lies outside the worksheet");
    values.push_back(XlsxCellOfWrite(write));
  }

  std::map<std::string, std::string> changed;  // part -> new bytes
  std::vector<std::string> removed;
  auto workbookXml = package.Xml(workbookPart);
  bool workbookChanged = false;
  std::vector<XlsxSheetEntry> sheets = XlsxSheetsOf(package, workbookPart);

  // Sheets to add, in the order the writes first name them, each on a part no relation names yet:
  // one a sheet names though the file lacks it would be named twice, which the reader refuses.
  std::set<std::string> taken;
  for (const XlsxRelation& r : XlsxRelationsOf(package, workbookPart)) taken.insert(r.part);
  for (const XlsxCellWrite& write : writes) {
    bool known = false;
    for (const XlsxSheetEntry& s : sheets) known = known || XlsxSameSheetName(s.name, write.sheet);
    if (known) continue;
    try {
      Workbook check;
      for (const XlsxSheetEntry& s : sheets) check.AddSheet(s.name);
      check.AddSheet(write.sheet);
    } catch (const RuntimeError&) {
      RaiseXlsxCellError("\"" + write.sheet + "\" cannot be the name of a sheet");
    }
    const std::string part = XlsxUnusedSheetPart(package, taken);
    taken.insert(part);
    sheets.push_back({write.sheet, part});
    changed[part] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" +
        std::string(kXlsxRelationshipsNs) + "\"><dimension ref=\"A1\"/><sheetData/></worksheet>";

    // The workbook's relation to it, its entry in the sheet list and its content type.
    const std::string relsPart = XlsxRelsPartOf(workbookPart);
    if (changed.count(relsPart) == 0 && !package.Has(relsPart))
      RaiseXlsxNotReadable(source, "the workbook's relations are missing");
    pugi::xml_document rels;
    XlsxLoadPart(package, changed, relsPart, rels);
    std::set<std::string> ids;
    for (pugi::xml_node r : XlsxRoot(rels).children()) ids.insert(r.attribute("Id").value());
    // An id the workbook names for a relation the file lacks is taken as well: the new sheet's
    // relation under it would be that entry's too, and two sheets would name one part.
    XlsxNamedRelationIds(XlsxRoot(*workbookXml), ids);
    std::string id;
    for (int n = 1; id.empty() || ids.count(id) != 0; ++n) id = "rId" + std::to_string(n);
    pugi::xml_node relation = XlsxRoot(rels).append_child((XlsxPrefixOf(XlsxRoot(rels)) + "Relationship").c_str());
    relation.append_attribute("Id") = id.c_str();
    relation.append_attribute("Type") = kXlsxWorksheetType;
    relation.append_attribute("Target") = XlsxRelativeTarget(workbookPart, part).c_str();
    changed[relsPart] = XlsxSerialized(rels);

    pugi::xml_node root = XlsxRoot(*workbookXml);
    pugi::xml_node list = XlsxChild(root, "sheets");
    if (!list) RaiseXlsxNotReadable(source, "the workbook has no sheet list");
    // A sheet's id is an unsigned 32-bit number; past the largest in use where that fits, else the
    // smallest free one (an id at the top of the range once overflowed here).
    std::set<unsigned long long> sheetIds;
    for (pugi::xml_node s : list.children()) sheetIds.insert(s.attribute("sheetId").as_ullong());
    constexpr unsigned long long kLargestSheetId = 4294967295ull;
    unsigned long long sheetId = sheetIds.empty() ? 1 : *sheetIds.rbegin() + 1;
    if (sheetIds.empty() || *sheetIds.rbegin() >= kLargestSheetId) {
      sheetId = 1;
      while (sheetIds.count(sheetId) != 0) ++sheetId;
    }
    std::string rPrefix = XlsxNamespacePrefix(root, kXlsxRelationshipsNs);
    if (rPrefix.empty()) {
      rPrefix = "r:";
      root.append_attribute("xmlns:r") = kXlsxRelationshipsNs;
    }
    pugi::xml_node entry = list.append_child((XlsxPrefixOf(root) + "sheet").c_str());
    entry.append_attribute("name") = write.sheet.c_str();
    entry.append_attribute("sheetId") = std::to_string(sheetId).c_str();
    entry.append_attribute((rPrefix + "id").c_str()) = id.c_str();
    workbookChanged = true;

    const std::string typesPart = "[Content_Types].xml";
    pugi::xml_document types;
    XlsxLoadPart(package, changed, typesPart, types);
    pugi::xml_node over = XlsxRoot(types).append_child((XlsxPrefixOf(XlsxRoot(types)) + "Override").c_str());
    over.append_attribute("PartName") = ("/" + part).c_str();
    over.append_attribute("ContentType") = kXlsxWorksheetContent;
    changed[typesPart] = XlsxSerialized(types);
  }

  // The cells, sheet by sheet.
  bool formulaRemoved = false;
  bool formulaWritten = false;
  for (const XlsxSheetEntry& entry : sheets) {
    std::vector<std::size_t> mine;
    for (std::size_t i = 0; i < writes.size(); ++i)
      if (XlsxSameSheetName(entry.name, writes[i].sheet)) mine.push_back(i);
    if (mine.empty()) continue;
    if (entry.part.empty()) RaiseXlsxCellError("Sheet " + entry.name + " holds no cells (a chart sheet)");
    pugi::xml_document doc;
    XlsxLoadPart(package, changed, entry.part, doc);
    XlsxSheetChange sheet;
    sheet.root = XlsxRoot(doc);
    sheet.prefix = XlsxPrefixOf(sheet.root);
    sheet.sheetData = XlsxChild(sheet.root, "sheetData");
    if (!sheet.sheetData) RaiseXlsxNotReadable(source, "sheet " + entry.name + " has no cells part");
    XlsxNumberEveryCell(sheet.sheetData, source);
    for (const std::size_t i : mine) XlsxWriteCell(sheet, writes[i], values[i]);
    formulaRemoved = formulaRemoved || sheet.formulaRemoved;
    formulaWritten = formulaWritten || sheet.formulaWritten;
    changed[entry.part] = XlsxSerialized(doc);
  }

  // The calculation chain lists the formula cells; one that lost its formula would make the
  // spreadsheet program repair the file, so the chain goes and is rebuilt on opening.
  if (formulaRemoved) {
    const std::string relsPart = XlsxRelsPartOf(workbookPart);
    for (const XlsxRelation& r : XlsxRelationsOf(package, workbookPart)) {
      if (!XlsxTypeEndsWith(r.type, "/calcChain")) continue;
      removed.push_back(r.part);
      pugi::xml_document rels;
      XlsxLoadPart(package, changed, relsPart, rels);
      for (pugi::xml_node n : XlsxRoot(rels).children())
        if (std::string_view(n.attribute("Id").value()) == r.id) {
          XlsxRoot(rels).remove_child(n);
          break;
        }
      changed[relsPart] = XlsxSerialized(rels);
      const std::string typesPart = "[Content_Types].xml";
      pugi::xml_document types;
      XlsxLoadPart(package, changed, typesPart, types);
      for (pugi::xml_node n : XlsxRoot(types).children())
        if (std::string_view(n.attribute("PartName").value()) == "/" + r.part) {
          XlsxRoot(types).remove_child(n);
          break;
        }
      changed[typesPart] = XlsxSerialized(types);
    }
  }
  // A written formula has no saved result: the spreadsheet program calculates the whole workbook
  // when it opens it.
  if (formulaWritten) {
    pugi::xml_node root = XlsxRoot(*workbookXml);
    pugi::xml_node calc = XlsxChild(root, "calcPr");
    if (!calc) {
      pugi::xml_node after = XlsxChild(root, "definedNames");
      if (!after) after = XlsxChild(root, "sheets");
      calc = root.insert_child_after((XlsxPrefixOf(root) + "calcPr").c_str(), after);
    }
    if (pugi::xml_attribute full = calc.attribute("fullCalcOnLoad"))
      full = "1";
    else
      calc.append_attribute("fullCalcOnLoad") = "1";
    workbookChanged = true;
  }
  if (workbookChanged) changed[workbookPart] = XlsxSerialized(*workbookXml);

  XlsxTempCopy copy(source, target);
  int error = 0;
  zip_t* z = zip_open(copy.path().string().c_str(), 0, &error);
  if (z == nullptr) RaiseXlsxNotReadable(source, "not a zip archive");
  bool ok = true;
  for (const std::string& part : removed) {
    const zip_int64_t index = zip_name_locate(z, part.c_str(), ZIP_FL_ENC_RAW);
    if (index >= 0 && zip_delete(z, static_cast<zip_uint64_t>(index)) != 0) ok = false;
  }
  for (const auto& [part, bytes] : changed) {
    zip_source_t* member = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    if (member == nullptr) {
      ok = false;
      break;
    }
    const zip_int64_t index = zip_name_locate(z, part.c_str(), ZIP_FL_ENC_RAW);
    const bool placed = index >= 0 ? zip_file_replace(z, static_cast<zip_uint64_t>(index), member, 0) == 0
                                   : zip_file_add(z, part.c_str(), member, ZIP_FL_ENC_UTF_8) >= 0;
    if (!placed) {
      zip_source_free(member);
      ok = false;
      break;
    }
  }
  if (!ok || zip_close(z) != 0) {
    zip_discard(z);
    throw RuntimeError(static_cast<int>(Err::PathFileAccessError), "The workbook cannot be written: " + target.string(),
                       "Workbook");
  }
  // Nothing goes in the target's place that the reader would refuse (a text too long for a cell,
  // more than reading may take).
  try {
    XlsxReadWorkbook(copy.path(), std::nullopt);
  } catch (const RuntimeError& e) {
    RaiseXlsxCellError("The workbook is left as it was: written, it could not be read again (" +
                       Replace(e.Description(), copy.path().string(), target.string()) + ")");
  }
  copy.MoveTo(target);
}

}  // namespace qn7
