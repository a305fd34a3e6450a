// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as the program's resources hold them: 32-bit BMPs whose rows run from the top down,
// laid out as QImage lays out its rows, stored plain or packed with zstd.
#pragma once

#include <QImage>
#include <cstddef>

class QResource;

namespace rondelo {

// The picture over `bytes` without decoding or copying: Format_RGB32, or Format_ARGB32 for a BMP
// with channel masks. The bytes must outlive the image. Null for any other layout.
QImage PictureOver(const uchar* bytes, qint64 size);

// A packed resource unpacked into memory of its own, which the image frees. Null when the
// resource is not a packed picture.
QImage UnpackedPicture(const QResource& resource);

// Memory to unpack pictures into one after another, as a picture is drawn band by band. It is
// taken from the system and given back when the buffer goes: the heap would keep it.
class UnpackBuffer {
public:
    UnpackBuffer() = default;
    ~UnpackBuffer();
    UnpackBuffer(const UnpackBuffer&) = delete;
    UnpackBuffer& operator=(const UnpackBuffer&) = delete;

    // The packed resource unpacked into the buffer, which grows as needed: the image lies over
    // it and is valid until the next Unpack. Null when the resource is not a packed picture.
    QImage Unpack(const QResource& resource);

private:
    void* mapping_ = nullptr;
    size_t length_ = 0;
};

}  // namespace rondelo
