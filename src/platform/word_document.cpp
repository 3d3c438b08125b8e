/*
 * Opens a Word package into memory, edits the XML trees of its parts and writes it back as a zip
 * archive. Open unpacks the members into State::parts, parses the document, headers, footers,
 * relationships, content types and settings into State::xml, and leaves the other members as raw
 * bytes. Paragraphs, sections and anchored shapes are numbered from 1; the paragraph and section
 * lists are cached in State, so a method that adds or removes elements in the body calls
 * StructureChanged first. Inserting a picture touches several parts at once: the media file, its
 * relationship, its content type and the run in the document. Bytes serializes the trees in the
 * order of State::parts, and SaveAs writes that result to disk atomically.
 */
#include "platform/word_document.h"

#include <zip.h>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/xml_size.h"
#include "runtime/runtime_error.h"

namespace qn7 {

// Named, not anonymous: the folder's files are compiled together.
namespace word_document_parts {

// Part names are compared byte for byte with the archive's member names, so they carry no leading
// slash; the content types part, by contrast, names parts with one.
constexpr const char* kDocumentPart = "word/document.xml";
constexpr const char* kDocumentRelsPart = "word/_rels/document.xml.rels";
constexpr const char* kContentTypesPart = "[Content_Types].xml";
constexpr const char* kImageRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
// A document larger than this once unpacked is refused rather than filling the memory.
constexpr std::uint64_t kMaxUnpackedBytes = 512ull * 1024 * 1024;
// And one of more elements, attributes and texts in its parsed parts than a tree should take
// (platform/xml_size.h): 17 million empty paragraphs packed in 151 KB once took 1.6 GB. Two
// million elements are ten times the largest report template.
constexpr std::size_t kMaxElements = kXmlMostElements;

[[noreturn]] void RaiseDocumentError(Err number, const std::string& what, const std::filesystem::path& path,
                                     const char* source) {
  throw RuntimeError(static_cast<int>(number), what + ": " + path.string(), source);
}

// The reflected CRC-32 that PNG chunks use. The inversion on entry undoes the one on return, so a
// result passed back as `crc` continues the sum: Crc32("b", Crc32("a")) equals Crc32("ab"). The
// table is built once, on the first call.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  // The cast to unsigned char matters: a byte of 0x80 or more in a signed char would spread its
  // sign bit over the upper bits of the index.
  for (const char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian32(std::string& out, std::uint32_t v) {
  out += static_cast<char>((v >> 24) & 0xFF);
  out += static_cast<char>((v >> 16) & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

// The length field counts the data alone, while the checksum covers the type and the data. `type`
// must have at least four characters, of which four are used. Empty data is allowed: IEND is a
// zero length, its name and the checksum of the name.
void PutPngChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBigEndian32(out, Crc32(typed));
}

// The caller must make sure that four bytes exist from `at` on; nothing is checked here. PngSize
// does so by asking for 24 bytes before it reads at 16 and 20.
std::uint32_t ReadBigEndian32(std::string_view bytes, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// The text of a part as it is saved, in blocks: a long text is not copied whole once more into one
// string (nor twice, through a string stream).
class SerializedPart : public pugi::xml_writer {
 public:
  // Raw format adds no indentation, which would otherwise become white space between the elements.
  // The parser settings used in Parse drop the XML declaration, and pugixml writes a new one on
  // saving when the tree has none, so parts built from scratch get one too.
  explicit SerializedPart(const pugi::xml_document& xml) { xml.save(*this, "", pugi::format_raw, pugi::encoding_utf8); }
  void write(const void* data, std::size_t size) override {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
      // A block is reserved at its full size and never filled beyond it, so appending does not
      // reallocate. A single write of 100000 bytes puts 65536 in the first block and 34464 in the
      // second.
      if (blocks_.empty() || blocks_.back().size() == kBlock) blocks_.emplace_back().reserve(kBlock);
      const std::size_t n = std::min(size, kBlock - blocks_.back().size());
      blocks_.back().append(at, n);
      at += n;
      size -= n;
    }
  }
  const std::vector<std::string>& Blocks() const { return blocks_; }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;
  std::vector<std::string> blocks_;
};

// Accepts names such as word/header1.xml. The length test asks for at least one character between
// the prefix and the extension, so word/header.xml is not taken, and the search for a slash turns
// away files in subfolders.
bool IsHeaderOrFooterPart(const std::string& name) {
  const auto named = [&](std::string_view prefix) {
    return name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - 4, 4, ".xml") == 0 && name.find('/', prefix.size()) == std::string::npos;
  };
  return named("word/header") || named("word/footer");
}

// Every paragraph under root in document order but those of text boxes, in one walk (asking each
// paragraph for its ancestors took time with the square of a damaged file's nesting).
std::vector<pugi::xml_node> ParagraphsOutsideTextBoxes(pugi::xml_node root) {
  std::vector<pugi::xml_node> paragraphs;
  std::vector<pugi::xml_node> pending;
  // Children are pushed last to first, so the first child is popped first and the list comes out
  // in document order. A paragraph nested in another follows its parent: a p1 holding p2, then p3,
  // gives p1, p2, p3.
  for (pugi::xml_node c = root.last_child(); c; c = c.previous_sibling()) pending.push_back(c);
  while (!pending.empty()) {
    const pugi::xml_node n = pending.back();
    pending.pop_back();
    // Skipping the text box content here drops its whole subtree, since its children are never
    // pushed. Paragraphs in table cells are still reached.
    if (n.type() != pugi::node_element || std::strcmp(n.name(), "w:txbxContent") == 0) continue;
    if (std::strcmp(n.name(), "w:p") == 0) paragraphs.push_back(n);
    for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling()) pending.push_back(c);
  }
  return paragraphs;
}

// The text pieces of a paragraph in reading order, not those of a paragraph nested in it: the
// walk does not enter a nested paragraph, so a document's paragraphs are read in time linear in
// its size however deeply a damaged one nests them.
std::vector<pugi::xml_node> TextNodes(pugi::xml_node paragraph) {
  std::vector<pugi::xml_node> nodes;
  std::vector<pugi::xml_node> pending;
  for (pugi::xml_node c = paragraph.last_child(); c; c = c.previous_sibling()) pending.push_back(c);
  while (!pending.empty()) {
    const pugi::xml_node n = pending.back();
    pending.pop_back();
    if (n.type() != pugi::node_element) continue;
    if (std::strcmp(n.name(), "w:t") == 0) nodes.push_back(n);
    // The starting paragraph is never pushed itself, so this stops at nested ones only. The
    // content of a text box sits in paragraphs of its own, so its text is left out as well.
    if (std::strcmp(n.name(), "w:p") == 0) continue;
    for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling()) pending.push_back(c);
  }
  return nodes;
}

// The whole text of a w:t: a processing instruction or a comment may split it into pieces, and
// the first piece alone lost the text after one.
void AppendTextOf(pugi::xml_node t, std::string& text) {
  for (pugi::xml_node c = t.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
}

std::string TextOf(pugi::xml_node t) {
  std::string text;
  AppendTextOf(t, text);
  return text;
}

// Only w:t elements give text; a line break adds nothing, so a paragraph appended as "a\nb" reads
// back as "ab". ReplaceSpan counts its byte offsets in this same text.
std::string ParagraphTextOf(pugi::xml_node paragraph) {
  std::string text;
  for (pugi::xml_node t : TextNodes(paragraph)) AppendTextOf(t, text);
  return text;
}

// The text of the pieces: where it stands in the tree when it is one piece, so that a search in a
// long paragraph copies nothing; else joined into `joined`.
std::string_view TextOfNodes(const std::vector<pugi::xml_node>& nodes, std::string& joined) {
  if (nodes.size() == 1) {
    const pugi::xml_node only = nodes.front().first_child();
    if (!only) return {};
    // The view points into the tree here and into `joined` otherwise, so it is valid only until
    // that text or `joined` changes. ReplaceInParagraph uses it for one search and fetches a new
    // one after each replacement.
    if (!only.next_sibling() && (only.type() == pugi::node_pcdata || only.type() == pugi::node_cdata)) return only.value();
  }
  joined.clear();
  for (pugi::xml_node t : nodes) AppendTextOf(t, joined);
  return joined;
}

void SetText(pugi::xml_node t, const std::string& text) {
  // The pieces go with the text they held, so the new text is the whole text.
  while (pugi::xml_node c = t.first_child()) t.remove_child(c);
  // A text node is added even for an empty string, so a piece emptied by ReplaceSpan stays in the
  // tree as an element and keeps its run.
  t.append_child(pugi::node_pcdata).set_value(text.c_str());
  // Without this attribute Word drops spaces at the start and end of the text, which matters once
  // a replacement has split words between runs.
  if (!t.attribute("xml:space")) t.append_attribute("xml:space") = "preserve";
}

// Replaces `length` bytes at `at` of the paragraph's text; the replacement joins the run where
// the replaced text begins. Returns false when the span lies outside the text.
bool ReplaceSpan(const std::vector<pugi::xml_node>& nodes, std::size_t at, std::size_t length,
                 std::string_view replacement) {
  // A span of no bytes is refused, so this cannot be used for a plain insertion.
  if (nodes.empty() || length == 0) return false;
  std::string whole;
  // starts[i] is the offset in the joined text at which piece i begins. The pieces "He", "llo "
  // and "World" give 0, 2 and 6.
  std::vector<std::size_t> starts;
  for (pugi::xml_node t : nodes) {
    starts.push_back(whole.size());
    whole += TextOf(t);
  }
  if (at + length > whole.size()) return false;
  const std::size_t end = at + length;  // one past the span
  // Finds the last piece that begins at or before the offset. The search ends without a bounds
  // check because starts[0] is 0.
  const auto nodeOf = [&](std::size_t offset) {
    std::size_t i = starts.size() - 1;
    while (starts[i] > offset) --i;
    return i;
  };
  std::size_t first = nodeOf(at);
  // An empty piece at the start shares its offset with the next: begin where the text is.
  while (first + 1 < nodes.size() && starts[first + 1] <= at) ++first;
  // Asks for the last byte of the span, not the one after it, so a span ending at a border leaves
  // the next piece alone. With starts 0, 2 and 6, replacing bytes 0 to 1 ends in piece 0, while
  // offset 2 would already be piece 1.
  const std::size_t last = nodeOf(end - 1);
  // Copied before SetText runs, because SetText removes the nodes that hold the old text.
  const std::string firstText = TextOf(nodes[first]);
  std::string head = firstText.substr(0, at - starts[first]);
  head += replacement;
  if (first == last) {
    head += firstText.substr(end - starts[first]);
    SetText(nodes[first], head);
  } else {
    SetText(nodes[first], head);
    // With "He", "llo " and "World", replacing 6 bytes at 1 by "X" leaves "HX", "" and "orld". The
    // pieces between are emptied and not removed, so the caller's node list stays usable for the
    // next replacement and the runs keep their formatting.
    for (std::size_t k = first + 1; k < last; ++k) SetText(nodes[k], std::string());
    const std::string lastText = TextOf(nodes[last]);
    SetText(nodes[last], lastText.substr(end - starts[last]));
  }
  return true;
}

// Replaces the matches from left to right and returns their number. `find` must not be empty: with
// an empty replacement as well, the loop would never end. Replace returns before calling when it
// is empty.
int ReplaceInParagraph(pugi::xml_node paragraph, std::string_view find, std::string_view replacement) {
  std::vector<pugi::xml_node> nodes = TextNodes(paragraph);
  if (nodes.empty()) return 0;
  int count = 0;
  std::size_t from = 0;
  std::string joined;
  for (;;) {
    const std::size_t at = TextOfNodes(nodes, joined).find(find, from);
    if (at == std::string::npos) break;
    ReplaceSpan(nodes, at, find.size(), replacement);
    ++count;
    // The search goes on behind the inserted text, so a replacement that contains `find` is not
    // matched again: "a" to "aa" in "aba" gives "aabaa" and a count of 2.
    from = at + replacement.size();
  }
  return count;
}

// A prefix already declared on the root keeps the address it has; no second attribute of the same
// name is added.
void EnsureNamespace(pugi::xml_node root, const char* attribute, const char* uri) {
  if (!root.attribute(attribute)) root.append_attribute(attribute) = uri;
}

// Reads every member of the archive into memory, in archive order.
bool ReadArchive(const std::filesystem::path& path, std::vector<std::pair<std::string, std::string>>& parts) {
  int error = 0;
  // ZIP_CHECKCONS makes libzip compare the archive's directory with its entries and refuse to open
  // one where they disagree.
  zip_t* z = zip_open(path.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (z == nullptr) return false;
  // zip_discard closes the archive without writing, which suits a read-only one, and runs on each
  // early return below.
  std::unique_ptr<zip_t, void (*)(zip_t*)> closer(z, zip_discard);
  std::uint64_t total = 0;
  const zip_int64_t count = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || st.name == nullptr) return false;
    std::string name = st.name;
    // Folder entries are passed over, so they do not reach `parts` and are not written again on
    // saving.
    if (name.empty() || name.back() == '/') continue;
    const std::uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    total += size;
    // Checked on the running total of the stated sizes, before memory for this member is taken.
    if (total > kMaxUnpackedBytes) return false;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0),
                                                           zip_fclose);
    if (!file) return false;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    // zip_fread may deliver less than was asked for, so it is called until the stated size is
    // reached. An end or an error before that makes the whole read fail, and `parts` may by then
    // hold earlier members.
    while (got < bytes.size()) {
      const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, bytes.size() - got);
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    parts.emplace_back(std::move(name), std::move(bytes));
  }
  return true;
}

// A member of the archive to write: its bytes in one piece or in several.
struct ArchiveMember {
  // Neither the name nor the fragments own their bytes. What they point to must live until
  // WriteArchive returns.
  std::string_view name;
  std::vector<zip_buffer_fragment_t> fragments;
};

std::string WriteArchive(std::vector<ArchiveMember>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (buffer == nullptr) throw RuntimeError(static_cast<int>(Err::OutOfMemory), "WordDocument");
  zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (z == nullptr) {
    zip_source_free(buffer);
    throw RuntimeError(static_cast<int>(Err::PathFileAccessError), "WordDocument");
  }
  // The opened archive owns the buffer and lets go of it on closing. This second reference keeps
  // the buffer readable after zip_close, and it must be given back on each path below.
  zip_source_keep(buffer);
  bool ok = true;
  for (ArchiveMember& part : parts) {
    // The last argument, 0, tells libzip not to free the fragments, which belong to the caller.
    // ZIP_FL_OVERWRITE lets a later member take the place of an earlier one of the same name,
    // where adding it would otherwise fail.
    zip_source_t* member = zip_source_buffer_fragment(z, part.fragments.data(), part.fragments.size(), 0);
    if (member == nullptr ||
        zip_file_add(z, std::string(part.name).c_str(), member, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // A source passes to the archive only when adding it succeeds; after a failure it still has
      // to be freed here.
      if (member != nullptr) zip_source_free(member);
      ok = false;
      break;
    }
  }
  // zip_close is where the members' bytes are read and packed, not zip_file_add. When it fails the
  // archive is still open, so zip_discard has to release it before the kept reference goes.
  if (!ok || zip_close(z) != 0) {
    zip_discard(z);
    zip_source_free(buffer);
    throw RuntimeError(static_cast<int>(Err::PathFileAccessError), "WordDocument");
  }
  std::string out;
  if (zip_source_open(buffer) == 0) {
    // The position at the end of the buffer is the size of the finished archive; the second seek
    // returns to the start for reading.
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    if (size > 0) {
      out.resize(static_cast<std::size_t>(size));
      if (zip_source_read(buffer, out.data(), static_cast<zip_uint64_t>(size)) != size) out.clear();
    }
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  // A buffer that cannot be opened or a read that falls short leaves `out` empty, so the failures
  // of reading back meet in this one check.
  if (out.empty()) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), "WordDocument");
  return out;
}

}  // namespace word_document_parts

using namespace word_document_parts;

// ---- PNG -------------------------------------------------------------------------------------

std::string EncodePng(const ImageData& image) {
  // Writes the pixels as an uncompressed PNG: rows, then a zlib stream of stored blocks, then the
  // chunks. An invalid image gives an empty string, which PngSize later refuses.
  if (!image.Valid()) return {};
  std::string raw;
  raw.reserve(static_cast<std::size_t>(image.height) * (static_cast<std::size_t>(image.width) * 4 + 1));
  for (int y = 0; y < image.height; ++y) {
    // Each row begins with its filter byte, so a row takes width * 4 + 1 bytes: a 200 by 200 image
    // has rows of 801 bytes and 160200 in all.
    raw += '\0';  // no filter
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.Pixel(x, y);
      PutBigEndian32(raw, p);  // 0xRRGGBBAA is R, G, B, A in the file's order
    }
  }
  std::string zlib = "\x78\x01";
  // A stored deflate block gives its length in 16 bits, so 65535 is the most it can hold. The
  // 160200 bytes of a 200 by 200 image become blocks of 65535, 65535 and 29130.
  constexpr std::size_t kBlock = 65535;
  for (std::size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
    const std::size_t n = std::min(kBlock, raw.size() - at);
    const bool last = at + n >= raw.size();
    // The lowest bit marks the last block and the two bits above it, both 0, mean stored. Stored
    // data begins on a byte boundary, so the whole header byte is simply 1 or 0.
    zlib += static_cast<char>(last ? 1 : 0);
    // The length goes low byte first, followed by its complement, which a decoder compares with
    // it. For n = 18 the four bytes are 12 00 ED FF in hexadecimal.
    zlib += static_cast<char>(n & 0xFF);
    zlib += static_cast<char>((n >> 8) & 0xFF);
    zlib += static_cast<char>(~n & 0xFF);
    zlib += static_cast<char>((~n >> 8) & 0xFF);
    zlib.append(raw, at, n);
    if (last) break;
  }
  // The Adler-32 sum that ends a zlib stream, taken over the raw rows and not over the blocks. `a`
  // starts at 1, so a single zero byte gives a = 1 and b = 1, written as 00 01 00 01.
  std::uint32_t a = 1, b = 0;
  for (const char ch : raw) {
    a = (a + static_cast<unsigned char>(ch)) % 65521u;
    b = (b + a) % 65521u;
  }
  PutBigEndian32(zlib, (b << 16) | a);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian32(header, static_cast<std::uint32_t>(image.width));
  PutBigEndian32(header, static_cast<std::uint32_t>(image.height));
  // The length is passed because the literal contains zero bytes, at the first of which a plain
  // conversion to a string would stop.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter choice, no interlace
  PutPngChunk(png, "IHDR", header);
  PutPngChunk(png, "IDAT", zlib);
  PutPngChunk(png, "IEND", std::string());
  return png;
}

// Reads the size from the fixed start of a PNG: 8 bytes of signature, 4 of chunk length, "IHDR",
// then width at 16 and height at 20. Nothing after that is examined, and the outputs are set only
// on success.
bool PngSize(std::string_view png, int& width, int& height) {
  if (png.size() < 24 || png.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) || png.substr(12, 4) != "IHDR")
    return false;
  const std::uint32_t w = ReadBigEndian32(png, 16), h = ReadBigEndian32(png, 20);
  // PNG allows sizes from 1 to 2^31 - 1, and the same limit lets both values fit an int.
  if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// ---- The document ------------------------------------------------------------------------------

struct WordSection;

namespace word_document_parts {

// Thrown by State::Parse, which does not know the file's path; Open catches it and raises the
// error that names the file.
struct TooManyElements {
  std::string what;
};

}  // namespace word_document_parts

// The whole package in memory. A member that is parsed keeps its entry in `parts` with its bytes
// emptied, and its content then lives in `xml`. Bytes walks `parts` alone, so a tree added to
// `xml` needs an entry there too or it is not saved.
struct WordDocument::State {
  XmlParseSize parsed;  // of the parts parsed so far
  // The order of these entries is the order of the saved archive. Adding an entry may move the
  // others, so a pointer obtained from Part does not outlast it.
  std::vector<std::pair<std::string, std::string>> parts;  // members not held as XML
  // The bytes the parsed members' trees lie in, which outlive the trees.
  std::vector<std::unique_ptr<std::string>> parsedBytes;
  // Declared after the bytes the trees lie in, so that the trees are destroyed first.
  std::map<std::string, std::unique_ptr<pugi::xml_document>> xml;  // parsed members, by name

  // Throws std::out_of_range when the part was not parsed. After Open the document part is there;
  // the others have to be looked up first.
  pugi::xml_document& Xml(const std::string& name) { return *xml.at(name); }
  const pugi::xml_document& Xml(const std::string& name) const { return *xml.at(name); }
  pugi::xml_node Body() const { return Xml(kDocumentPart).document_element().child("w:body"); }

  std::string* Part(const std::string& name) {
    for (auto& [n, bytes] : parts)
      if (n == name) return &bytes;
    return nullptr;
  }

  bool Parse(const std::string& name) {
    if (xml.count(name) != 0) return true;  // a member the archive names twice is read once
    std::string* bytes = Part(name);
    if (bytes == nullptr) return false;
    // Counted on the raw bytes, before a tree is built. The totals run over the whole package, so
    // several parts that each stay below the limit can still reach it together.
    const XmlParseSize part = XmlParseSizeOf(*bytes);
    parsed.elements += part.elements;
    parsed.records += part.records;
    if (parsed.elements > kMaxElements) throw TooManyElements{"more than " + std::to_string(kMaxElements) + " elements"};
    if (parsed.records > kXmlMostRecords)
      throw TooManyElements{"more than " + std::to_string(kXmlMostRecords) + " elements, attributes and texts"};
    // Parsed in its own bytes, which the tree then holds: a long text is kept once, not once more
    // in the parser's copy. The part is saved from the tree.
    auto held = std::make_unique<std::string>(std::move(*bytes));
    // A moved-from string may hold anything, so it is emptied explicitly.
    bytes->clear();
    auto doc = std::make_unique<pugi::xml_document>();
    // The tree points into the buffer, so the string is held through a unique_ptr: when
    // parsedBytes grows, the string and its characters stay where they are. The last flag keeps
    // white space that is an element's only content; without it a w:t holding a single space would
    // lose it.
    if (!doc->load_buffer_inplace(held->data(), held->size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
      return false;
    parsedBytes.push_back(std::move(held));
    xml[name] = std::move(doc);
    return true;
  }

  // The paragraph lists by part ("" the body's) and the body's sections, built once until the
  // structure changes: the reports ask for paragraph n of thousands in turn, and rebuilding the
  // list each time took time with the square of the count. Text replaced in place keeps them.
  mutable std::map<std::string, std::vector<pugi::xml_node>> paragraphLists;
  // Empty until DocumentSections builds it. WordSection is only declared at this point, which a
  // shared_ptr allows, as its deleter is fixed where the list is made.
  mutable std::shared_ptr<const std::vector<WordSection>> sections;
  // Ends the life of the references that BodyParagraphs, PartParagraphs and DocumentSections
  // returned. A node handle copied out of a list beforehand stays usable.
  void StructureChanged() {
    paragraphLists.clear();
    sections.reset();
  }
  const std::vector<pugi::xml_node>& BodyParagraphs() const {
    auto found = paragraphLists.find(std::string());
    // A map does not move its entries when it grows, so the returned reference holds until
    // StructureChanged clears the map.
    if (found == paragraphLists.end()) found = paragraphLists.emplace(std::string(), ParagraphsOutsideTextBoxes(Body())).first;
    return found->second;
  }
  const std::vector<pugi::xml_node>& PartParagraphs(const std::string& part) const {
    auto found = paragraphLists.find(part);
    if (found == paragraphLists.end()) found = paragraphLists.emplace(part, ParagraphsOutsideTextBoxes(Xml(part))).first;
    return found->second;
  }

  std::vector<pugi::xml_node> Inlines() const {
    std::vector<pugi::xml_node> inlines;
    for (pugi::xpath_node found : Body().select_nodes(".//wp:inline")) inlines.push_back(found.node());
    return inlines;
  }

  // Before the section properties that end the body, where new content goes.
  pugi::xml_node AppendToBody(const char* name) {
    pugi::xml_node body = Body();
    pugi::xml_node section = body.child("w:sectPr");
    // A body without section properties of its own simply gets the new element at its end.
    return section ? body.insert_child_before(name, section) : body.append_child(name);
  }

  pugi::xml_document& Relationships() {
    if (xml.find(kDocumentRelsPart) == xml.end()) {
      auto doc = std::make_unique<pugi::xml_document>();
      pugi::xml_node root = doc->append_child("Relationships");
      root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
      xml[kDocumentRelsPart] = std::move(doc);
      // The empty entry makes Bytes write the new part; its content is taken from the tree.
      parts.emplace_back(kDocumentRelsPart, std::string());
    }
    return Xml(kDocumentRelsPart);
  }

  pugi::xml_node PlacePictureRun(const std::string& png, std::int64_t widthEmu, std::int64_t heightEmu,
                                 pugi::xml_node paragraph, pugi::xml_node after);
  int InlineNumber(pugi::xml_node run) const;

  // An extension that is already declared keeps its type. Without a content types part nothing is
  // done.
  void DeclareDefaultType(const char* extension, const char* type) {
    if (xml.count(kContentTypesPart) == 0) return;
    pugi::xml_node types = Xml(kContentTypesPart).document_element();
    for (pugi::xml_node d : types.children("Default"))
      if (std::string(d.attribute("Extension").value()) == extension) return;
    pugi::xml_node d = types.prepend_child("Default");
    d.append_attribute("Extension") = extension;
    d.append_attribute("ContentType") = type;
  }

  // The drawing elements are added with bare prefixes, so these must be declared on the root of
  // the part before it is saved, or the saved XML would use unknown prefixes.
  static void DeclareDrawingNamespaces(pugi::xml_node root) {
    EnsureNamespace(root, "xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    EnsureNamespace(root, "xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
    EnsureNamespace(root, "xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main");
    EnsureNamespace(root, "xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture");
    EnsureNamespace(root, "xmlns:wps", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape");
    EnsureNamespace(root, "xmlns:wpg", "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup");
  }

  // Drawing ids are unique over the document's drawings and the shapes inside groups.
  unsigned NextDrawingId() const {
    // A missing id reads as 0, so a document without drawings starts at 1; ids 1, 5 and 3 give 6.
    // Only the main document part is searched.
    unsigned maxId = 0;
    const pugi::xml_node root = Xml(kDocumentPart).document_element();
    for (const char* query : {"//wp:docPr", "//wps:cNvPr", "//wpg:cNvPr", "//pic:cNvPr"})
      for (pugi::xpath_node found : root.select_nodes(query))
        maxId = std::max(maxId, found.node().attribute("id").as_uint());
    return maxId + 1;
  }
};

WordDocument::WordDocument(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here, where State is complete: the unique_ptr needs the whole type to delete it.
WordDocument::WordDocument(WordDocument&&) noexcept = default;
WordDocument::~WordDocument() = default;

WordDocument WordDocument::Open(const std::filesystem::path& path) {
  std::error_code error;
  // With an error code the check does not throw, so a missing file, a folder and a path that
  // cannot be examined end in the same error.
  if (!std::filesystem::is_regular_file(path, error))
    RaiseDocumentError(Err::FileNotFound, "File not found", path, "WordDocument.Open");
  auto state = std::make_unique<State>();
  try {
    // The order matters: Body looks up the document part, which exists only after Parse has
    // succeeded.
    if (!ReadArchive(path, state->parts) || !state->Parse(kDocumentPart) || !state->Body())
      RaiseDocumentError(Err::PathFileAccessError, "Not a readable document", path, "WordDocument.Open");
    std::vector<std::string> names;
    for (const auto& part : state->parts) names.push_back(part.first);
    // These are the parts the other methods read or change as trees. The rest, such as styles and
    // media, stay as bytes and are saved as they were read.
    for (const std::string& name : names)
      if (IsHeaderOrFooterPart(name) || name == kDocumentRelsPart || name == kContentTypesPart || name == "word/settings.xml")
        if (!state->Parse(name))
          RaiseDocumentError(Err::PathFileAccessError, "Not a readable document", path, "WordDocument.Open");
  } catch (const TooManyElements& e) {
    RaiseDocumentError(Err::PathFileAccessError, "Too large a document (" + e.what + ")", path, "WordDocument.Open");
  }
  return WordDocument(std::move(state));
}

int WordDocument::Replace(std::string_view find, std::string_view replacement) {
  if (find.empty()) return 0;
  int count = 0;
  for (auto& [name, doc] : state_->xml) {
    // Relationships, content types and settings are parsed too, but are not text the reader sees.
    if (name != kDocumentPart && !IsHeaderOrFooterPart(name)) continue;
    // Unlike the paragraph lists, this takes paragraphs in text boxes as well. TextNodes stops at
    // a nested paragraph, so each text piece is handled once, under its nearest paragraph. A match
    // has to lie within one paragraph, though it may span runs.
    for (pugi::xpath_node found : doc->select_nodes("//w:p"))
      count += ReplaceInParagraph(found.node(), find, replacement);
  }
  return count;
}

int WordDocument::ParagraphCount() const { return static_cast<int>(state_->BodyParagraphs().size()); }

// Numbers run from 1, in the order of the walk in ParagraphsOutsideTextBoxes, so paragraphs in
// table cells count along.
std::string WordDocument::ParagraphText(int n) const {
  const std::vector<pugi::xml_node>& paragraphs = state_->BodyParagraphs();
  if (n < 1 || n > static_cast<int>(paragraphs.size())) Raise(Err::SubscriptOutOfRange);
  return ParagraphTextOf(paragraphs[static_cast<std::size_t>(n - 1)]);
}

namespace word_document_parts {

// Puts the text in one run and turns each newline into a break: "a\nb" becomes the text "a", a
// w:br and the text "b". An empty text still gives one empty w:t, and a trailing newline gives a
// break followed by one.
void AddRunText(pugi::xml_node paragraph, std::string_view text) {
  pugi::xml_node run = paragraph.append_child("w:r");
  std::size_t from = 0;
  for (;;) {
    const std::size_t nl = text.find('\n', from);
    SetText(run.append_child("w:t"), std::string(text.substr(from, nl == std::string_view::npos ? nl : nl - from)));
    if (nl == std::string_view::npos) break;
    run.append_child("w:br");
    from = nl + 1;
  }
}

}  // namespace word_document_parts

void WordDocument::AppendParagraph(std::string_view text) {
  state_->StructureChanged();
  AddRunText(state_->AppendToBody("w:p"), text);
}

pugi::xml_node WordDocument::State::PlacePictureRun(const std::string& png, std::int64_t widthEmu, std::int64_t heightEmu,
                                                   pugi::xml_node paragraph, pugi::xml_node after) {
  int w = 0, h = 0;
  // Checked before anything is added, so a refused picture leaves no media file or relationship
  // behind.
  if (!PngSize(png, w, h) || widthEmu <= 0 || heightEmu <= 0)
    throw RuntimeError(static_cast<int>(Err::InvalidPropertyValue), "WordDocument.InsertPicture");

  // Takes the first free number: with image1.png and image2.png present the new file is
  // image3.png. An image1.jpeg does not count, as its name differs.
  int number = 1;
  while (Part("word/media/image" + std::to_string(number) + ".png") != nullptr) ++number;
  const std::string file = "image" + std::to_string(number) + ".png";
  parts.emplace_back("word/media/" + file, png);

  pugi::xml_node rels = Relationships().document_element();
  int rel = 1;
  // Ids must be unique within the relationships part, so a number in use from an earlier insertion
  // is passed over.
  const auto relTaken = [&](const std::string& id) {
    for (pugi::xml_node r : rels.children("Relationship"))
      if (id == r.attribute("Id").value()) return true;
    return false;
  };
  while (relTaken("rIdPicture" + std::to_string(rel))) ++rel;
  const std::string relId = "rIdPicture" + std::to_string(rel);
  pugi::xml_node r = rels.append_child("Relationship");
  r.append_attribute("Id") = relId.c_str();
  r.append_attribute("Type") = kImageRelType;
  // The target is relative to the folder of the document part, so media/image3.png stands for
  // word/media/image3.png.
  r.append_attribute("Target") = ("media/" + file).c_str();
  DeclareDefaultType("png", "image/png");

  pugi::xml_node root = Xml(kDocumentPart).document_element();
  DeclareDrawingNamespaces(root);
  // Sizes are in EMU, 914400 to the inch, so a picture two inches wide has cx 1828800. The
  // inserted values are numbers and names built above, which hold no character that XML would need
  // escaped.
  const std::string id = std::to_string(NextDrawingId()), cx = std::to_string(widthEmu), cy = std::to_string(heightEmu);
  const std::string drawing =
      "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + cx +
      "\" cy=\"" + cy + "\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:docPr id=\"" + id +
      "\" name=\"Picture " + id +
      "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr><a:graphic>"
      "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr>"
      "<pic:cNvPr id=\"0\" name=\"" + file + "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" +
      relId + "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
      "<a:ext cx=\"" + cx + "\" cy=\"" + cy +
      "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
      "</a:graphic></wp:inline></w:drawing></w:r>";
  // The run is parsed in a document of its own and copied into the paragraph, because the fragment
  // is destroyed on return.
  pugi::xml_document fragment;
  fragment.load_string(drawing.c_str());
  if (after) return paragraph.insert_copy_after(fragment.first_child(), after);
  // Paragraph properties must remain the first child, so the run goes right behind them. A second
  // picture put into the same paragraph therefore stands before the first.
  pugi::xml_node properties = paragraph.child("w:pPr");
  return properties ? paragraph.insert_copy_after(fragment.first_child(), properties)
                    : paragraph.prepend_copy(fragment.first_child());
}

// The number, from 1, of the run's picture among the inline drawings of the body. It describes the
// moment of the call: a picture inserted earlier in the text moves the later numbers up by one.
int WordDocument::State::InlineNumber(pugi::xml_node run) const {
  const std::vector<pugi::xml_node> inlines = Inlines();
  const pugi::xml_node inlineNode = run.child("w:drawing").child("wp:inline");
  for (std::size_t i = 0; i < inlines.size(); ++i)
    if (inlines[i] == inlineNode) return static_cast<int>(i + 1);
  return static_cast<int>(inlines.size());
}

int WordDocument::InsertPicture(int paragraph, const std::string& png, std::int64_t widthEmu, std::int64_t heightEmu) {
  const std::vector<pugi::xml_node>& paragraphs = state_->BodyParagraphs();
  if (paragraph < 1 || paragraph > static_cast<int>(paragraphs.size())) Raise(Err::SubscriptOutOfRange);
  // The handle is copied out first, because StructureChanged clears the list that `paragraphs`
  // refers to.
  const pugi::xml_node target = paragraphs[static_cast<std::size_t>(paragraph - 1)];
  state_->StructureChanged();
  const pugi::xml_node placed = state_->PlacePictureRun(png, widthEmu, heightEmu, target, {});
  return state_->InlineNumber(placed);
}

std::int64_t WordDocument::TextWidthEmu() const {
  // An inch has 914400 EMU and 1440 twips, which makes 635 EMU to a twip.
  constexpr std::int64_t kEmuPerTwip = 635;
  constexpr std::int64_t kA4Twips = 11906, kMarginTwips = 1417;  // 210 mm and 25 mm
  // These are the properties at the end of the body, which belong to the last section. A missing
  // element or attribute falls back to the A4 values.
  const pugi::xml_node section = state_->Body().child("w:sectPr");
  const std::int64_t page = section.child("w:pgSz").attribute("w:w").as_llong(kA4Twips);
  const pugi::xml_node margins = section.child("w:pgMar");
  const std::int64_t left = margins.attribute("w:left").as_llong(kMarginTwips);
  const std::int64_t right = margins.attribute("w:right").as_llong(kMarginTwips);
  // Word's pages are at most 22 inches wide; a template that says more, or margins outside the
  // page, gets the A4 text width (a width of 1e17 twips once overflowed the picture's EMU).
  constexpr std::int64_t kWidestPageTwips = 31680;
  // The right margin is compared with page - left, which cannot overflow once left is known to lie
  // between 0 and page. A page of 10000 with margins of 6000 and 4000 leaves no text and fails.
  // The A4 fallback is 11906 - 2834 = 9072 twips, or 5760720 EMU.
  const bool sound = page > 0 && page <= kWidestPageTwips && left >= 0 && right >= 0 && left < page && right < page - left;
  return (sound ? page - left - right : kA4Twips - 2 * kMarginTwips) * kEmuPerTwip;
}

// ---- Sections and their first-page headers and footers ----------------------------------------

namespace word_document_parts {

constexpr const char* kSettingsPart = "word/settings.xml";
constexpr const char* kSettingsRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
constexpr const char* kSettingsType = "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
constexpr const char* kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Section properties inside a paragraph mark it as the last one of its section. The result is an
// empty node for other paragraphs, since pugixml lets child be called on an empty node.
pugi::xml_node SectionPropertiesOf(pugi::xml_node paragraph) { return paragraph.child("w:pPr").child("w:sectPr"); }

// The run a drawing belongs to, taking the alternative-content wrapper along where there is one.
pugi::xml_node DrawingHolder(pugi::xml_node anchor, pugi::xml_node& run) {
  pugi::xml_node holder = anchor.parent();  // w:drawing
  // Climbs until the enclosing run. `run` is left untouched when there is none, so callers start
  // with an empty node and test it afterwards.
  for (pugi::xml_node n = anchor.parent(); n; n = n.parent()) {
    if (std::strcmp(n.name(), "mc:AlternateContent") == 0) holder = n;
    if (std::strcmp(n.name(), "w:r") == 0) {
      run = n;
      return holder;
    }
  }
  return holder;
}

// A fallback repeats, for older readers, a drawing already given in the same wrapper; counting it
// would number one shape twice.
bool InsideFallbackOrTextBox(pugi::xml_node node) {
  for (pugi::xml_node n = node.parent(); n; n = n.parent())
    if (std::strcmp(n.name(), "w:txbxContent") == 0 || std::strcmp(n.name(), "mc:Fallback") == 0) return true;
  return false;
}

// The colour has red in its lowest byte, while the XML wants red first: 0x336699 becomes "996633".
std::string Hex(std::int32_t colour) {
  static const char* digits = "0123456789ABCDEF";
  const int rgb[3] = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
  std::string out;
  for (int c : rgb) {
    out += digits[(c >> 4) & 0xF];
    out += digits[c & 0xF];
  }
  return out;
}

// Appends without looking for an attribute of the same name, so it belongs on newly made nodes; a
// second call with one name would write the attribute twice.
void SetAttr(pugi::xml_node node, const char* name, std::int64_t value) {
  node.append_attribute(name) = std::to_string(value).c_str();
}

// The smallest box around the added points. The flag lets the first point set all four sides;
// otherwise the zeros would pull the box to the origin. (500,300) and (200,900) give left 200, top
// 300, right 500, bottom 900.
struct EmuBox {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;
  void Add(std::int64_t x, std::int64_t y) {
    if (empty) {
      left = right = x;
      top = bottom = y;
      empty = false;
      return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// Widens the box by a shape and, for a group, by its children. The children's coordinates are
// taken as they stand, so nested groups share one coordinate space, whose origin is the top left
// corner of the marked shape.
void AddBounds(const DrawingShape& shape, std::int64_t markedWidth, std::int64_t markedHeight, EmuBox& box) {
  switch (shape.kind) {
    case DrawingKind::Group:
      for (const DrawingShape& child : shape.children) AddBounds(child, markedWidth, markedHeight, box);
      break;
    case DrawingKind::Freeform:
      for (const auto& [x, y] : shape.points) box.Add(x, y);
      break;
    case DrawingKind::MarkedShape:
      box.Add(0, 0);
      box.Add(markedWidth, markedHeight);
      break;
    default:
      // Both corners are added, so a negative extent does no harm: x = 500 with cx = -200 covers
      // 300 to 500.
      box.Add(shape.x, shape.y);
      box.Add(shape.x + shape.cx, shape.y + shape.cy);
  }
}

void AddTransform(pugi::xml_node properties, std::int64_t x, std::int64_t y, std::int64_t cx, std::int64_t cy,
                  bool flipH = false, bool flipV = false) {
  pugi::xml_node xfrm = properties.append_child("a:xfrm");
  if (flipH) xfrm.append_attribute("flipH") = "1";
  if (flipV) xfrm.append_attribute("flipV") = "1";
  pugi::xml_node off = xfrm.append_child("a:off");
  SetAttr(off, "x", x);
  SetAttr(off, "y", y);
  pugi::xml_node ext = xfrm.append_child("a:ext");
  SetAttr(ext, "cx", cx);
  SetAttr(ext, "cy", cy);
}

void AddPreset(pugi::xml_node properties, const char* preset) {
  pugi::xml_node geometry = properties.append_child("a:prstGeom");
  geometry.append_attribute("prst") = preset;
  geometry.append_child("a:avLst");
}

void AddFill(pugi::xml_node properties, const std::optional<std::int32_t>& colour) {
  if (colour) {
    properties.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = Hex(*colour).c_str();
  } else {
    // The absence of a colour is written out as no fill, rather than left to a default.
    properties.append_child("a:noFill");
  }
}

void AddOutline(pugi::xml_node properties, const std::optional<std::int32_t>& colour) {
  pugi::xml_node line = properties.append_child("a:ln");
  if (!colour) {
    line.append_child("a:noFill");
    return;
  }
  line.append_attribute("w") = "9525";  // 0.75 point
  line.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = Hex(*colour).c_str();
  line.append_child("a:prstDash").append_attribute("val") = "solid";
}

void AddTextBoxContent(pugi::xml_node shape, const DrawingShape& box) {
  pugi::xml_node paragraph = shape.append_child("wps:txbx").append_child("w:txbxContent").append_child("w:p");
  static const char* alignments[] = {"left", "center", "right"};
  // An alignment outside 0 to 2 takes the nearest entry: -1 is left and 5 is right.
  paragraph.append_child("w:pPr").append_child("w:jc").append_attribute("w:val") =
      alignments[std::clamp(box.alignment, 0, 2)];
  pugi::xml_node run = paragraph.append_child("w:r");
  pugi::xml_node looks = run.append_child("w:rPr");
  if (!box.fontName.empty()) {
    pugi::xml_node fonts = looks.append_child("w:rFonts");
    fonts.append_attribute("w:ascii") = box.fontName.c_str();
    fonts.append_attribute("w:hAnsi") = box.fontName.c_str();
  }
  if (box.bold) looks.append_child("w:b");
  if (box.fontSize > 0) {
    // Word keeps font sizes in half points, so 10.5 becomes 21. A size of zero or less writes no
    // element and leaves the size to the document's styles.
    const std::string halfPoints = std::to_string(std::llround(box.fontSize * 2));
    looks.append_child("w:sz").append_attribute("w:val") = halfPoints.c_str();
  }
  SetText(run.append_child("w:t"), box.text);
}

}  // namespace word_document_parts

struct WordSection {
  pugi::xml_node properties;               // may be empty for a body without any
  std::vector<pugi::xml_node> paragraphs;  // the body's paragraphs of the section
};

namespace word_document_parts {

// Splits the paragraphs at those that carry section properties; such a paragraph still belongs to
// the section it closes. With five paragraphs and properties in the second, the sections are 1 to
// 2 and 3 to 5, the latter with the body's own properties.
std::vector<WordSection> SectionsOf(const std::vector<pugi::xml_node>& paragraphs, pugi::xml_node body) {
  std::vector<WordSection> sections(1);
  for (pugi::xml_node p : paragraphs) {
    sections.back().paragraphs.push_back(p);
    if (pugi::xml_node properties = SectionPropertiesOf(p)) {
      sections.back().properties = properties;
      sections.emplace_back();
    }
  }
  sections.back().properties = body.child("w:sectPr");
  // A body ending in a paragraph with section properties, and with none of its own, would leave an
  // empty section over. The first section always stays, so the count is at least 1.
  if (sections.size() > 1 && sections.back().paragraphs.empty() && !sections.back().properties) sections.pop_back();
  return sections;
}

}  // namespace word_document_parts

namespace {

// Builds the list on first use and keeps it in the state. The reference holds until
// StructureChanged.
const std::vector<WordSection>& DocumentSections(const WordDocument::State& state) {
  if (!state.sections) state.sections = std::make_shared<const std::vector<WordSection>>(SectionsOf(state.BodyParagraphs(), state.Body()));
  return *state.sections;
}

}  // namespace

int WordDocument::SectionCount() const { return static_cast<int>(DocumentSections(*state_).size()); }

// Names the part that holds a story of a section, or gives an empty string when the section has
// none. A section number out of range raises an error for the body too, which RangeParagraphs
// relies on.
std::string WordDocument::RangePart(WordRange range) const {
  const std::vector<WordSection>& sections = DocumentSections(*state_);
  if (range.section < 1 || range.section > static_cast<int>(sections.size())) Raise(Err::SubscriptOutOfRange);
  if (range.story == WordStory::Body) return kDocumentPart;
  const char* reference = range.story == WordStory::FirstPageHeader ? "w:headerReference" : "w:footerReference";
  const auto rels = state_->xml.find(kDocumentRelsPart);
  // A section without a first-page reference of its own takes over that of the nearest earlier
  // section: when only section 1 has one, a request for section 3 tries 3, 2 and 1.
  for (int s = range.section; s >= 1; --s) {
    for (pugi::xml_node ref : sections[static_cast<std::size_t>(s - 1)].properties.children(reference)) {
      if (std::string(ref.attribute("w:type").value()) != "first") continue;
      if (rels == state_->xml.end()) return {};
      const std::string id = ref.attribute("r:id").value();
      for (pugi::xml_node r : rels->second->document_element().children("Relationship"))
        if (id == r.attribute("Id").value()) {
          const std::string target = r.attribute("Target").value();
          // A target with a leading slash counts from the root of the package, any other from the
          // word folder: "/word/header1.xml" and "header1.xml" name the same part.
          const std::string part = target.rfind('/', 0) == 0 ? target.substr(1) : "word/" + target;
          return state_->xml.count(part) != 0 ? part : std::string();
        }
      // A reference whose id has no relationship ends the search here; earlier sections are not
      // tried.
      return {};
    }
  }
  return {};
}

namespace word_document_parts {

}  // namespace word_document_parts

namespace {

const std::vector<pugi::xml_node>& RangeParagraphs(const WordDocument& doc, const WordDocument::State& state,
                                                   WordRange range) {
  static const std::vector<pugi::xml_node> kNone;
  // Must come before the section list is indexed, because this call raises the error for a section
  // number out of range.
  const std::string part = doc.RangePart(range);
  if (part.empty()) return kNone;
  if (range.story == WordStory::Body) return DocumentSections(state)[static_cast<std::size_t>(range.section - 1)].paragraphs;
  return state.PartParagraphs(part);
}

}  // namespace

// A section without a first-page header or footer counts 0 paragraphs, and asking for the text of
// one then raises an error.
int WordDocument::RangeParagraphCount(WordRange range) const {
  return static_cast<int>(RangeParagraphs(*this, *state_, range).size());
}

std::string WordDocument::RangeParagraphText(WordRange range, int paragraph) const {
  const std::vector<pugi::xml_node>& paragraphs = RangeParagraphs(*this, *state_, range);
  if (paragraph < 1 || paragraph > static_cast<int>(paragraphs.size())) Raise(Err::SubscriptOutOfRange);
  return ParagraphTextOf(paragraphs[static_cast<std::size_t>(paragraph - 1)]);
}

// `at` and `length` are bytes of the text that RangeParagraphText returns. A length of 0 or a span
// past its end raises InvalidCall. Only text changes, so the cached lists remain valid.
void WordDocument::ReplaceInRangeParagraph(WordRange range, int paragraph, std::size_t at, std::size_t length,
                                           std::string_view replacement) {
  const std::vector<pugi::xml_node>& paragraphs = RangeParagraphs(*this, *state_, range);
  if (paragraph < 1 || paragraph > static_cast<int>(paragraphs.size())) Raise(Err::SubscriptOutOfRange);
  if (!ReplaceSpan(TextNodes(paragraphs[static_cast<std::size_t>(paragraph - 1)]), at, length, replacement))
    Raise(Err::InvalidCall);
}

// ---- Anchored drawings --------------------------------------------------------------------------

namespace {

// Collected anew at each call, so shape numbers follow the current tree and may shift after
// AddDrawingAtShape.
std::vector<pugi::xml_node> Anchors(const WordDocument::State& state) {
  std::vector<pugi::xml_node> anchors;
  for (pugi::xpath_node found : state.Body().select_nodes(".//wp:anchor"))
    if (!InsideFallbackOrTextBox(found.node())) anchors.push_back(found.node());
  return anchors;
}

pugi::xml_node AnchorAt(const WordDocument::State& state, int n) {
  const std::vector<pugi::xml_node> anchors = Anchors(state);
  if (n < 1 || n > static_cast<int>(anchors.size())) Raise(Err::SubscriptOutOfRange);
  return anchors[static_cast<std::size_t>(n - 1)];
}

}  // namespace

int WordDocument::AnchoredShapeCount() const { return static_cast<int>(Anchors(*state_).size()); }

// Elements and attributes that are absent read as empty strings and zeros. A shape placed by
// alignment has no offset element, for instance, and reports 0 for that direction.
AnchoredShape WordDocument::Shape(int n) const {
  const pugi::xml_node anchor = AnchorAt(*state_, n);
  AnchoredShape shape;
  shape.name = anchor.child("wp:docPr").attribute("name").value();
  shape.description = anchor.child("wp:docPr").attribute("descr").value();
  shape.widthEmu = anchor.child("wp:extent").attribute("cx").as_llong();
  shape.heightEmu = anchor.child("wp:extent").attribute("cy").as_llong();
  shape.horizontalFrom = anchor.child("wp:positionH").attribute("relativeFrom").value();
  shape.verticalFrom = anchor.child("wp:positionV").attribute("relativeFrom").value();
  shape.leftEmu = std::atoll(anchor.child("wp:positionH").child_value("wp:posOffset"));
  shape.topEmu = std::atoll(anchor.child("wp:positionV").child_value("wp:posOffset"));
  return shape;
}

// Puts an inline picture in a run right after the shape's own. The result counts inline pictures,
// not anchored shapes.
int WordDocument::InsertPictureAfterShape(int shape, const std::string& png, std::int64_t widthEmu,
                                          std::int64_t heightEmu) {
  pugi::xml_node run;
  DrawingHolder(AnchorAt(*state_, shape), run);
  if (!run) Raise(Err::SubscriptOutOfRange);
  state_->StructureChanged();
  const pugi::xml_node placed = state_->PlacePictureRun(png, widthEmu, heightEmu, run.parent(), run);
  return state_->InlineNumber(placed);
}

namespace word_document_parts {

// Writes a drawing as XML below a parent node. The caller sets the marked shape's data and the
// first free id, and afterwards reads tookMarked to learn whether the marked shape has been copied
// into the group.
struct DrawingWriter {
  pugi::xml_node markedGraphic;  // the marked shape's own shape, taken into a group
  std::string markedName;
  std::int64_t markedWidth = 0, markedHeight = 0;
  unsigned nextId = 1;
  bool tookMarked = false;

  void NonVisual(pugi::xml_node shape, const char* element, const std::string& name) {
    pugi::xml_node nv = shape.append_child(element);
    SetAttr(nv, "id", nextId++);
    nv.append_attribute("name") = name.c_str();
  }

  // A shape; `child` when it lies in a group (which names it itself).
  void Write(pugi::xml_node parent, const DrawingShape& shape, bool child) {
    if (shape.kind == DrawingKind::Group) {
      // The outermost group has an element of its own and takes its name from the anchor's docPr;
      // a nested one carries name and id itself.
      pugi::xml_node group = parent.append_child(child ? "wpg:grpSp" : "wpg:wgp");
      if (child) NonVisual(group, "wpg:cNvPr", shape.name);
      group.append_child("wpg:cNvGrpSpPr");
      EmuBox box;
      AddBounds(shape, markedWidth, markedHeight, box);
      pugi::xml_node xfrm = group.append_child("wpg:grpSpPr").append_child("a:xfrm");
      // The frame of the group and the frame of its children's coordinates get the same values, so
      // children are neither scaled nor moved. Children from (100,50) to (400,250) give offsets of
      // 100 and 50 and extents of 300 and 200, twice.
      for (const auto& [name, size] : {std::pair{"a:off", false}, {"a:ext", true}, {"a:chOff", false}, {"a:chExt", true}}) {
        pugi::xml_node n = xfrm.append_child(name);
        SetAttr(n, size ? "cx" : "x", size ? box.right - box.left : box.left);
        SetAttr(n, size ? "cy" : "y", size ? box.bottom - box.top : box.top);
      }
      for (const DrawingShape& c : shape.children) Write(group, c, true);
      return;
    }
    if (shape.kind == DrawingKind::MarkedShape) {
      // The marked shape is taken once at most; a further mention in the drawing writes nothing,
      // as does one without a graphic to copy.
      if (!markedGraphic || tookMarked) return;
      pugi::xml_node copy = parent.append_copy(markedGraphic);
      tookMarked = true;
      // A shape directly in an anchor has its name in the anchor's docPr. Within a group it has to
      // carry name and id itself.
      if (std::strcmp(copy.name(), "wps:wsp") == 0 && !copy.child("wps:cNvPr")) {
        pugi::xml_node nv = copy.prepend_child("wps:cNvPr");
        SetAttr(nv, "id", nextId++);
        nv.append_attribute("name") = markedName.c_str();
      }
      pugi::xml_node properties = copy.child("wps:spPr") ? copy.child("wps:spPr") : copy.child("pic:spPr");
      // The old frame is replaced by one at the origin with the anchor's size, the same area that
      // AddBounds counted for the marked shape.
      properties.remove_child("a:xfrm");
      pugi::xml_node xfrm = properties.prepend_child("a:xfrm");
      pugi::xml_node off = xfrm.append_child("a:off");
      SetAttr(off, "x", 0);
      SetAttr(off, "y", 0);
      pugi::xml_node ext = xfrm.append_child("a:ext");
      SetAttr(ext, "cx", markedWidth);
      SetAttr(ext, "cy", markedHeight);
      return;
    }
    pugi::xml_node wsp = parent.append_child("wps:wsp");
    if (child) NonVisual(wsp, "wps:cNvPr", shape.name);
    pugi::xml_node nvProperties = wsp.append_child("wps:cNvSpPr");
    if (shape.kind == DrawingKind::TextBox) nvProperties.append_attribute("txBox") = "1";
    pugi::xml_node properties = wsp.append_child("wps:spPr");
    switch (shape.kind) {
      case DrawingKind::Line:
        // Extents in DrawingML cannot be negative, so a line drawn backwards is written from its
        // smaller corner and flipped: x = 500 with cx = -200 becomes offset 300, extent 200 and
        // flipH.
        AddTransform(properties, std::min(shape.x, shape.x + shape.cx), std::min(shape.y, shape.y + shape.cy),
                     std::llabs(shape.cx), std::llabs(shape.cy), shape.cx < 0, shape.cy < 0);
        AddPreset(properties, "line");
        AddOutline(properties, shape.lineColour);
        break;
      case DrawingKind::Freeform: {
        EmuBox box;
        AddBounds(shape, 0, 0, box);
        AddTransform(properties, box.left, box.top, box.right - box.left, box.bottom - box.top);
        pugi::xml_node path =
            properties.append_child("a:custGeom").append_child("a:pathLst").append_child("a:path");
        SetAttr(path, "w", box.right - box.left);
        SetAttr(path, "h", box.bottom - box.top);
        // Points are written relative to the box, and the path has the size of the frame, so they
        // are not scaled. (500,300) and (200,900) become a move to (300,0) and a line to (0,600).
        for (std::size_t i = 0; i < shape.points.size(); ++i) {
          pugi::xml_node pt = path.append_child(i == 0 ? "a:moveTo" : "a:lnTo").append_child("a:pt");
          SetAttr(pt, "x", shape.points[i].first - box.left);
          SetAttr(pt, "y", shape.points[i].second - box.top);
        }
        AddFill(properties, shape.fillColour);
        AddOutline(properties, shape.lineColour);
        break;
      }
      default:
        AddTransform(properties, shape.x, shape.y, shape.cx, shape.cy);
        AddPreset(properties, "rect");
        AddFill(properties, shape.fillColour);
        AddOutline(properties, shape.lineColour);
    }
    // The text must stand before the body properties, which is the order the format prescribes for
    // a shape.
    if (shape.kind == DrawingKind::TextBox) AddTextBoxContent(wsp, shape);
    pugi::xml_node bodyProperties = wsp.append_child("wps:bodyPr");
    // Zero insets replace the default inner margins, so the text starts at the edge of the box.
    if (shape.kind == DrawingKind::TextBox)
      for (const char* inset : {"lIns", "tIns", "rIns", "bIns"}) bodyProperties.append_attribute(inset) = "0";
  }
};

// A group counts only if a shape lies somewhere below it; a group of empty groups gives false.
bool HoldsShapes(const DrawingShape& shape) {
  if (shape.kind != DrawingKind::Group) return true;
  for (const DrawingShape& c : shape.children)
    if (HoldsShapes(c)) return true;
  return false;
}

bool HoldsMarked(const DrawingShape& shape) {
  if (shape.kind == DrawingKind::MarkedShape) return true;
  for (const DrawingShape& c : shape.children)
    if (HoldsMarked(c)) return true;
  return false;
}

}  // namespace word_document_parts

// Adds an anchored drawing whose coordinates count from the marked shape's top left corner, placed
// in a new run after that shape's. When the drawing is a group containing the marked shape, the
// shape moves into the group and its old drawing is removed.
void WordDocument::AddDrawingAtShape(int shape, const DrawingShape& drawing, bool squareWrap) {
  const pugi::xml_node anchor = AnchorAt(*state_, shape);
  if (!HoldsShapes(drawing) || drawing.kind == DrawingKind::MarkedShape)
    throw RuntimeError(static_cast<int>(Err::InvalidPropertyValue), "WordDocument.AddDrawingAtShape");
  pugi::xml_node run;
  const pugi::xml_node holder = DrawingHolder(anchor, run);
  if (!run) Raise(Err::SubscriptOutOfRange);
  state_->StructureChanged();
  pugi::xml_node root = state_->Xml(kDocumentPart).document_element();
  State::DeclareDrawingNamespaces(root);

  DrawingWriter writer;
  writer.markedWidth = anchor.child("wp:extent").attribute("cx").as_llong();
  writer.markedHeight = anchor.child("wp:extent").attribute("cy").as_llong();
  writer.markedName = anchor.child("wp:docPr").attribute("name").value();
  const bool takeMarked = drawing.kind == DrawingKind::Group && HoldsMarked(drawing);
  if (takeMarked) {
    pugi::xml_node data = anchor.child("a:graphic").child("a:graphicData");
    // Takes a single shape or a picture. When the anchor holds something else, such as a group,
    // markedGraphic stays empty, nothing is copied and the original remains in place.
    for (pugi::xml_node c : data.children())
      if (std::strcmp(c.name(), "wps:wsp") == 0 || std::strcmp(c.name(), "pic:pic") == 0) writer.markedGraphic = c;
  }
  // If the next free id is 8, docPr gets 8 and the shapes count from 9. Write advances nextId, so
  // docPr must be written before it, as nextId - 1.
  writer.nextId = state_->NextDrawingId() + 1;  // the first goes to the new drawing's docPr

  EmuBox box;
  AddBounds(drawing, writer.markedWidth, writer.markedHeight, box);
  unsigned relativeHeight = 0;
  // One more than the highest value among the counted anchors puts the new drawing in front of
  // them.
  for (pugi::xml_node a : Anchors(*state_)) relativeHeight = std::max(relativeHeight, a.attribute("relativeHeight").as_uint());

  pugi::xml_node newRun = run.parent().insert_child_after("w:r", run);
  pugi::xml_node placed = newRun.append_child("w:drawing").append_child("wp:anchor");
  for (const char* d : {"distT", "distB", "distL", "distR"}) placed.append_attribute(d) = "0";
  placed.append_attribute("simplePos") = "0";
  SetAttr(placed, "relativeHeight", relativeHeight + 1);
  for (const auto& [name, value] : {std::pair{"behindDoc", "0"}, {"locked", "0"}, {"layoutInCell", "1"}, {"allowOverlap", "1"}})
    placed.append_attribute(name) = value;
  pugi::xml_node simple = placed.append_child("wp:simplePos");
  SetAttr(simple, "x", 0);
  SetAttr(simple, "y", 0);
  const auto position = [&](const char* name, std::int64_t shift) {
    // Copying the marked shape's position keeps what it is measured from, and only the offset is
    // shifted: 1000000 with a box starting at -200000 becomes 800000. A position given by
    // alignment has no offset and is copied unchanged.
    pugi::xml_node copy = placed.append_copy(anchor.child(name));
    if (!copy) {
      copy = placed.append_child(name);
      // Character 11 is the last of "wp:positionH" or "wp:positionV" and tells the two directions
      // apart.
      copy.append_attribute("relativeFrom") = name[11] == 'H' ? "column" : "paragraph";
      copy.append_child("wp:posOffset").text().set("0");
    }
    if (pugi::xml_node offset = copy.child("wp:posOffset"))
      offset.text().set(std::to_string(offset.text().as_llong() + shift).c_str());
  };
  position("wp:positionH", box.left);
  position("wp:positionV", box.top);
  pugi::xml_node extent = placed.append_child("wp:extent");
  SetAttr(extent, "cx", box.right - box.left);
  SetAttr(extent, "cy", box.bottom - box.top);
  pugi::xml_node effect = placed.append_child("wp:effectExtent");
  for (const char* side : {"l", "t", "r", "b"}) effect.append_attribute(side) = "0";
  if (squareWrap) {
    placed.append_child("wp:wrapSquare").append_attribute("wrapText") = "bothSides";
  } else {
    placed.append_child("wp:wrapNone");
  }
  pugi::xml_node docPr = placed.append_child("wp:docPr");
  SetAttr(docPr, "id", writer.nextId - 1);
  docPr.append_attribute("name") = drawing.name.c_str();
  placed.append_child("wp:cNvGraphicFramePr");
  pugi::xml_node data = placed.append_child("a:graphic").append_child("a:graphicData");
  data.append_attribute("uri") = drawing.kind == DrawingKind::Group
                                     ? "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"
                                     : "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
  if (drawing.kind == DrawingKind::Group) {
    // The group's own frame is its anchor's: children keep offsets from the marked shape.
    writer.Write(data, drawing, false);
    // The anchor's offset already includes the start of the box, so the group begins at 0 in its
    // frame while the child offset keeps box.left. With box.left = -100, a child at 0 lies 100
    // inside the group, exactly over the marked shape's edge.
    pugi::xml_node xfrm = data.child("wpg:wgp").child("wpg:grpSpPr").child("a:xfrm");
    xfrm.child("a:off").attribute("x").set_value("0");
    xfrm.child("a:off").attribute("y").set_value("0");
  } else {
    // A single shape has no child offset to absorb the start of the box, so its coordinates and
    // points are shifted in a copy.
    DrawingShape moved = drawing;
    moved.x -= box.left;
    moved.y -= box.top;
    for (auto& [x, y] : moved.points) {
      x -= box.left;
      y -= box.top;
    }
    writer.Write(data, moved, false);
  }
  // Only after Write, which copies from the original. The holder includes an alternative-content
  // wrapper, so the fallback goes as well.
  if (writer.tookMarked) {
    holder.parent().remove_child(holder);
    bool empty = true;
    for (pugi::xml_node c : run.children())
      if (std::strcmp(c.name(), "w:rPr") != 0) empty = false;
    // A run left with nothing but its formatting is removed; one that still holds text or another
    // drawing stays.
    if (empty) run.parent().remove_child(run);
  }
}

// ---- View ----------------------------------------------------------------------------------------

void WordDocument::SetPrintLayoutView(int zoomPercent) {
  if (zoomPercent < 10 || zoomPercent > 500)
    throw RuntimeError(static_cast<int>(Err::InvalidPropertyValue), "WordDocument.SetPrintLayoutView");
  if (state_->xml.count(kSettingsPart) == 0) {
    auto doc = std::make_unique<pugi::xml_document>();
    doc->append_child("w:settings").append_attribute("xmlns:w") = kWordNamespace;
    // A new part needs four entries to be found by Word: the tree, its place in `parts`, a
    // relationship from the document and an override with its content type.
    state_->xml[kSettingsPart] = std::move(doc);
    state_->parts.emplace_back(kSettingsPart, std::string());
    pugi::xml_node rels = state_->Relationships().document_element();
    pugi::xml_node r = rels.append_child("Relationship");
    r.append_attribute("Id") = "rIdSettings";
    r.append_attribute("Type") = kSettingsRelType;
    r.append_attribute("Target") = "settings.xml";
    if (state_->xml.count(kContentTypesPart) != 0) {
      pugi::xml_node o = state_->Xml(kContentTypesPart).document_element().append_child("Override");
      o.append_attribute("PartName") = "/word/settings.xml";
      o.append_attribute("ContentType") = kSettingsType;
    }
  }
  pugi::xml_node settings = state_->Xml(kSettingsPart).document_element();
  // The old elements go first, so that repeated calls do not leave several views or zooms behind.
  settings.remove_child("w:view");
  settings.remove_child("w:zoom");
  // The view and the zoom come first, after a write protection only.
  pugi::xml_node protection = settings.child("w:writeProtection");
  pugi::xml_node view = protection ? settings.insert_child_after("w:view", protection) : settings.prepend_child("w:view");
  view.append_attribute("w:val") = "print";
  SetAttr(settings.insert_child_after("w:zoom", view), "w:percent", zoomPercent);
}

// Builds the archive in the order of `parts`. A parsed member is written from its tree, the others
// from their bytes, and an empty member gets no fragments. The document itself is not changed.
std::string WordDocument::Bytes() const {
  // The parts' bytes are not copied: the archive reads them where they are.
  std::vector<SerializedPart> serialized;
  // Reserved in full, so that adding a part never moves the earlier ones, into whose blocks the
  // fragments already point.
  serialized.reserve(state_->parts.size());
  std::vector<ArchiveMember> members;
  const auto fragment = [](std::string_view bytes) {
    // The cast only fits libzip's type; the bytes are read, not written.
    return zip_buffer_fragment_t{reinterpret_cast<zip_uint8_t*>(const_cast<char*>(bytes.data())), bytes.size()};
  };
  for (const auto& [name, bytes] : state_->parts) {
    ArchiveMember& member = members.emplace_back(ArchiveMember{name, {}});
    if (const auto found = state_->xml.find(name); found != state_->xml.end()) {
      for (const std::string& block : serialized.emplace_back(*found->second).Blocks()) member.fragments.push_back(fragment(block));
    } else if (!bytes.empty()) {
      member.fragments.push_back(fragment(bytes));
    }
  }
  return WriteArchive(members);
}

void WordDocument::SaveAs(const std::filesystem::path& path) const {
  std::error_code error;
  // A bare file name has no parent path and means the current folder.
  const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  if (!std::filesystem::is_directory(folder, error))
    RaiseDocumentError(Err::PathNotFound, "Path not found", path, "WordDocument.SaveAs");
  // Bytes runs before the write begins, so an error while packing is raised before the target file
  // is touched.
  const AtomicWriteResult written = WriteFileAtomically(path, Bytes());
  if (!written) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), written.message, "WordDocument.SaveAs");
}

}  // namespace qn7
