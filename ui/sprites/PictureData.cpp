// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureData.h"

#include <sys/mman.h>
#include <zstd.h>

#include <QResource>
#include <QSysInfo>
#include <QtEndian>
#include <memory>
#include <optional>

namespace rondelo {

namespace {

// The channel masks of a version 4 header: red, green, blue and alpha as Format_ARGB32 holds them.
bool HasArgbMasks(const uchar* data, quint32 offset) {
    constexpr int V4HeaderEnd = 14 + 108;
    if (offset < V4HeaderEnd || qFromLittleEndian<quint32>(data + 14) < 108) return false;
    const quint32 masks[] = {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u};
    for (int i = 0; i < 4; ++i) {
        if (qFromLittleEndian<quint32>(data + 54 + 4 * i) != masks[i]) return false;
    }
    return true;
}

// The size a packed resource unpacks to; nothing for anything else or a size far above the
// largest picture.
std::optional<size_t> UnpackedSize(const QResource& resource) {
    if (resource.compressionAlgorithm() != QResource::ZstdCompression) return {};
    const unsigned long long size = ZSTD_getFrameContentSize(resource.data(), resource.size());
    constexpr unsigned long long Largest = 64 << 20;
    if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR || size > Largest) {
        return {};
    }
    return size_t(size);
}

bool UnpackInto(const QResource& resource, uchar* into, size_t size) {
    // One context for every picture: a fresh one for each would be allocated and touched anew.
    static const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(),
                                                                            ZSTD_freeDCtx);
    if (!context) return false;
    const size_t unpacked =
        ZSTD_decompressDCtx(context.get(), into, size, resource.data(), size_t(resource.size()));
    return !ZSTD_isError(unpacked) && unpacked == size;
}

// A picture unpacked into memory of its own is mapped and filled with pages in one step: fresh
// memory touched page by page costs a fault per page, which on some machines outweighs the
// unpacking. The mapping's first bytes keep its length, for the image's clean-up.
constexpr size_t UnpackedHeader = 64;  // keeps the rows as aligned as the stored picture has them

void UnmapUnpacked(void* mapping) {
    munmap(mapping, *static_cast<const size_t*>(mapping));
}

}  // namespace

QImage PictureOver(const uchar* data, qint64 size) {
    constexpr int InfoHeaderEnd = 54;
    if (size < InfoHeaderEnd || data[0] != 'B' || data[1] != 'M') return {};
    const auto offset = qFromLittleEndian<quint32>(data + 10);
    const auto width = qFromLittleEndian<qint32>(data + 18);
    const auto height = qFromLittleEndian<qint32>(data + 22);
    const auto bits = qFromLittleEndian<quint16>(data + 28);
    const auto compression = qFromLittleEndian<quint32>(data + 30);
    const bool layoutFits = bits == 32 && width > 0 && height < 0 && offset >= InfoHeaderEnd &&
                            offset + qint64(width) * -qint64(height) * 4 <= size;
    const bool aligned = reinterpret_cast<quintptr>(data + offset) % alignof(quint32) == 0;
    if (!layoutFits || !aligned || QSysInfo::ByteOrder != QSysInfo::LittleEndian) return {};
    QImage::Format format = QImage::Format_Invalid;
    if (compression == 0) format = QImage::Format_RGB32;
    if (compression == 3 && HasArgbMasks(data, offset)) format = QImage::Format_ARGB32;
    if (format == QImage::Format_Invalid) return {};
    return QImage(data + offset, width, -height, width * 4, format);
}

QImage UnpackedPicture(const QResource& resource) {
    const std::optional<size_t> size = UnpackedSize(resource);
    if (!size) return {};
    const size_t length = UnpackedHeader + *size;
    void* mapping =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return {};
    // Where the system cannot fill it in advance, the pages come one fault at a time as before.
    madvise(mapping, length, MADV_POPULATE_WRITE);
    *static_cast<size_t*>(mapping) = length;
    auto* bytes = static_cast<uchar*>(mapping) + UnpackedHeader;
    const QImage over =
        UnpackInto(resource, bytes, *size) ? PictureOver(bytes, qint64(*size)) : QImage();
    if (over.isNull()) {
        UnmapUnpacked(mapping);
        return {};
    }
    return QImage(over.constBits(), over.width(), over.height(), over.bytesPerLine(), over.format(),
                  UnmapUnpacked, mapping);
}

UnpackBuffer::~UnpackBuffer() {
    if (mapping_) munmap(mapping_, length_);
}

QImage UnpackBuffer::Unpack(const QResource& resource) {
    const std::optional<size_t> size = UnpackedSize(resource);
    if (!size) return {};
    if (length_ < *size) {
        if (mapping_) munmap(mapping_, length_);
        mapping_ = mmap(nullptr, *size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        length_ = mapping_ == MAP_FAILED ? 0 : *size;
        if (!length_) {
            mapping_ = nullptr;
            return {};
        }
    }
    auto* bytes = static_cast<uchar*>(mapping_);
    return UnpackInto(resource, bytes, *size) ? PictureOver(bytes, qint64(*size)) : QImage();
}

}  // namespace rondelo
