#pragma once
// A zip archive of stored (uncompressed) entries made in memory, for tests of archive readers;
// an entry may be marked a Unix symbolic link, or declare itself a deflated entry that unpacks
// to declaredSize bytes (what a packed bomb declares, without its gigabytes).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qn7::test {

struct StoredZipEntry {
  std::string name, bytes;
  bool link = false;
  std::uint32_t declaredSize = 0;
};

// A byte at a time through the table of each byte's eight steps (made once): this code is
// unoptimised, and bit by bit the suite's templates of millions of records took a second.
inline std::uint32_t StoredZipCrc32(const std::string& s) {
  static const std::array<std::uint32_t, 256> kSteps = [] {
    std::array<std::uint32_t, 256> steps{};
    for (std::uint32_t b = 0; b < 256; ++b) {
      std::uint32_t crc = b;
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
      steps[b] = crc;
    }
    return steps;
  }();
  const std::uint32_t* steps = kSteps.data();
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0, n = s.size(); i < n; ++i) crc = steps[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

inline std::string StoredZip(const std::vector<StoredZipEntry>& members) {
  std::string out, central;
  auto u16 = [](std::string& s, unsigned v) { s += static_cast<char>(v & 0xFF), s += static_cast<char>((v >> 8) & 0xFF); };
  auto u32 = [&](std::string& s, std::uint32_t v) { u16(s, v & 0xFFFF), u16(s, v >> 16); };
  for (const StoredZipEntry& m : members) {
    const std::uint32_t offset = static_cast<std::uint32_t>(out.size()), crc = StoredZipCrc32(m.bytes);
    const auto size = static_cast<std::uint32_t>(m.bytes.size());
    const std::uint32_t unpacked = m.declaredSize != 0 ? m.declaredSize : size;
    const unsigned method = m.declaredSize != 0 ? 8 : 0, needs = m.declaredSize != 0 ? 20 : 10;
    u32(out, 0x04034b50), u16(out, needs), u16(out, 0), u16(out, method), u16(out, 0), u16(out, 0);
    u32(out, crc), u32(out, size), u32(out, unpacked), u16(out, static_cast<unsigned>(m.name.size())), u16(out, 0);
    out += m.name + m.bytes;
    u32(central, 0x02014b50), u16(central, (3u << 8) | 20), u16(central, needs), u16(central, 0), u16(central, method);
    u16(central, 0), u16(central, 0), u32(central, crc), u32(central, size), u32(central, unpacked);
    u16(central, static_cast<unsigned>(m.name.size())), u16(central, 0), u16(central, 0), u16(central, 0), u16(central, 0);
    u32(central, (m.link ? 0120777u : 0100644u) << 16), u32(central, offset);
    central += m.name;
  }
  const auto at = static_cast<std::uint32_t>(out.size());
  out += central;
  u32(out, 0x06054b50), u16(out, 0), u16(out, 0), u16(out, static_cast<unsigned>(members.size()));
  u16(out, static_cast<unsigned>(members.size())), u32(out, static_cast<std::uint32_t>(central.size())), u32(out, at);
  u16(out, 0);
  return out;
}

}  // namespace qn7::test
