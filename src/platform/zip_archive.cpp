/*
 * Lists a zip archive's entries and copies one entry's bytes to a file through libzip. Each call
 * opens the archive for itself, so nothing is shared between calls, and a listed name can be
 * passed on to the extraction because both use raw names.
 */
#include "platform/zip_archive.h"

#include <zip.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>

namespace qn7 {

namespace {

// Discarding closes the archive without writing anything back to it.
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

ZipHandle OpenZip(const std::filesystem::path& archive) {
  int error = 0;
  return ZipHandle(zip_open(archive.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
}

}  // namespace

bool ListZipEntries(const std::filesystem::path& archive, std::vector<ZipEntryInfo>& entries) {
  ZipHandle z = OpenZip(archive);
  if (!z) return false;
  // Collected apart, so that a failure midway leaves the caller's list as it was.
  std::vector<ZipEntryInfo> read;
  const zip_int64_t count = zip_get_num_entries(z.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 || st.name == nullptr) return false;
    ZipEntryInfo e;
    e.name = st.name;
    e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    e.directory = !e.name.empty() && e.name.back() == '/';
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z.get(), static_cast<zip_uint64_t>(i), 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX)
      e.link = ((attributes >> 16) & S_IFMT) == S_IFLNK;
    read.push_back(std::move(e));
  }
  entries = std::move(read);
  return true;
}

bool ExtractZipEntry(const std::filesystem::path& archive, const std::string& name, const std::filesystem::path& target) {
  ZipHandle z = OpenZip(archive);
  if (!z) return false;
  // Declared after the archive handle and so closed before it.
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(z.get(), name.c_str(), ZIP_FL_ENC_RAW), zip_fclose);
  if (!file) return false;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  char buffer[65536];
  for (;;) {
    const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) break;
    out.write(buffer, static_cast<std::streamsize>(n));
  }
  // Closing flushes the last bytes; a failed write shows in the stream's state afterwards.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace qn7
