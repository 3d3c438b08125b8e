#include "gui/shots.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdint>
#include <vector>

namespace qn7 {
namespace {

void PutBigEndian(QByteArray& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
  out.append(bytes, 4);
}

void PutChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size()));
  out.append(type, 4);
  out.append(data);
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The rows, each behind its filter byte 0 (none), deflated at the fastest level.
bool Deflated(const QImage& rgb, QByteArray& out) {
  z_stream z{};
  if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
  const auto rowBytes = static_cast<std::size_t>(rgb.bytesPerLine());
  const std::size_t used = static_cast<std::size_t>(rgb.width()) * (rgb.hasAlphaChannel() ? 4 : 3);
  std::vector<unsigned char> row(used + 1, 0);
  std::array<unsigned char, 1 << 16> buffer;
  bool ok = true;
  for (int y = 0; ok && y < rgb.height(); ++y) {
    const uchar* line = rgb.constScanLine(y);
    std::copy(line, line + std::min(used, rowBytes), row.begin() + 1);
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == rgb.height() ? Z_FINISH : Z_NO_FLUSH;
    int status = Z_OK;
    do {
      z.next_out = buffer.data();
      z.avail_out = static_cast<uInt>(buffer.size());
      status = deflate(&z, flush);
      if (status == Z_STREAM_ERROR) ok = false;
      out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<qsizetype>(buffer.size() - z.avail_out));
    } while (ok && z.avail_out == 0);
    if (flush == Z_FINISH && status != Z_STREAM_END) ok = false;
  }
  deflateEnd(&z);
  return ok;
}

}  // namespace

bool SaveShot(const QImage& image, const QString& file) {
  if (image.isNull()) return false;
  const bool alpha = image.hasAlphaChannel();
  const QImage rgb = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  QByteArray header;
  PutBigEndian(header, static_cast<std::uint32_t>(rgb.width()));
  PutBigEndian(header, static_cast<std::uint32_t>(rgb.height()));
  // 8 bits a sample, truecolour with or without alpha, deflate, no filter method beyond 0, no
  // interlace.
  header.append(static_cast<char>(8));
  header.append(static_cast<char>(alpha ? 6 : 2));
  header.append(3, '\0');
  QByteArray pixels;
  if (!Deflated(rgb, pixels)) return false;
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", pixels);
  PutChunk(png, "IEND", QByteArray());
  // Written beside the file and renamed over it, as a save file does, so that a picture is never
  // seen half written; without the save file's sync of the disk at each commit, some 1,500 a
  // window shard, for pictures that are only looked at.
  const QString part = file + QStringLiteral(".part-") + QString::number(::getpid());
  QFile out(part);
  const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(png) == png.size() && out.flush();
  out.close();
  if (written && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(file).constData()) == 0) return true;
  QFile::remove(part);
  return false;
}

bool SaveShot(const QPixmap& picture, const QString& file) { return SaveShot(picture.toImage(), file); }

}  // namespace qn7
