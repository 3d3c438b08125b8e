#pragma once
// Small helpers for the tagged items of the architecture block and of the records stored in it:
// a coded-text tag followed by its value, read back in any order up to an end tag.
#include <string>
#include <string_view>

#include "common/coded_byte_string.h"
#include "runtime/file_io.h"
#include "runtime/types.h"

namespace qn7::arch_io {

// Storage directions: "save" in any letter case writes, anything else reads.
bool IsSave(std::string_view direction);

inline void PutText(int fileNumber, std::string_view tag, std::string_view text) {
  PutCodedString(fileNumber, tag);
  PutCodedString(fileNumber, text);
}

template <BinaryValue T>
void PutValue(int fileNumber, std::string_view tag, T value) {
  PutCodedString(fileNumber, tag);
  Put(fileNumber, value);
}

// Whether a text read where a tag stands can be a tag: the writers' tags and the foreign ones a
// reader passes over are names (letters, digits and a few marks), never empty. Any other text is
// damage a reader meets out of step, not a tag of another build.
bool IsTagText(std::string_view text);

// A tag a record does not know, or a record the file ends inside: the drawing is damaged, and read
// on it would be another building. Raises error 380 or 62 with `message` as the description, so
// that the file it stands in is refused whole.
[[noreturn]] void RaiseUnknownTag(std::string_view message, std::string_view tag, std::string_view record);
[[noreturn]] void RaiseRecordCut(std::string_view message, std::string_view record);

// Reads tagged items: `handle(tag)` reads the value behind a tag it knows (and raises on one it
// does not). Ends after the end tag, when the file has ended, or once more than `limit` tags have
// been read (so at most limit + 1). A tag read at the very end of the file (the record was cut
// short before its end tag) ends the loop without being handled.
template <class Handler>
void ReadTaggedItems(int fileNumber, Integer limit, std::string_view endTag, Handler&& handle) {
  for (int count = 1;; ++count) {
    const std::string tag = GetCodedString(fileNumber);
    if (Eof(fileNumber)) return;
    if (tag == endTag) return;
    handle(tag);
    if (Eof(fileNumber) || count > limit) return;
  }
}

}  // namespace qn7::arch_io
