#pragma once
// Coded byte strings: the text form of the architecture file and the records stored beside it.
// One byte per character (its Windows-1252 code passed through a fixed substitution of the
// program's own), then a 0 byte; no length field. The substitution is one-to-one over all 256
// byte values, maps 0 to 0 and nothing else to 0, and is the same for every writer and reader.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// The stored bytes of a text, the closing 0 included. Characters the code page lacks are stored as
// "?". Error 6 for a text of more than 32767 characters; error 5 for a text holding the character
// with code 0, which would end it early and shift every field behind it.
std::string EncodeCodedString(std::string_view text);

// Reads a coded byte string from bytes[pos...] up to and including its 0 byte, or to the end of
// the bytes when the 0 is missing; moves pos behind what it read.
std::string DecodeCodedString(std::span<const Byte> bytes, std::size_t& pos);

// At the current position of a file open for Binary: writes the text's n coded bytes and the 0.
// Errors as EncodeCodedString (before anything is written) and the file errors.
void PutCodedString(int fileNumber, std::string_view text);

// Reads bytes one at a time up to the first 0 byte (consumed, not part of the text) or until a
// read finds the end of the file; the end gives the characters read so far and no error.
std::string GetCodedString(int fileNumber);

}  // namespace qn7
