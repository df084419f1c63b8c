// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/png/PngWriter.h"

#include <stdexcept>

#include <zlib.h>

namespace quorvane::png {

namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// Length, type, data, and the CRC of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    PutBigEndian(out,
                 static_cast<std::uint32_t>(crc32(0L, bytes, static_cast<uInt>(data.size() + 4))));
}

} // namespace

std::string EncodePng(const Image& image) {
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header += '\x08';               // bits per sample
    header += '\x02';               // colour type: RGB
    header += std::string(3, '\0'); // deflate, adaptive filtering, no interlace

    std::string rows;
    rows.reserve(image.pixels.size() * 3 + static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows += '\0'; // filter type None
        for (int x = 0; x < image.width; ++x) {
            const Rgb p = image.At(x, y);
            rows += static_cast<char>(p.r);
            rows += static_cast<char>(p.g);
            rows += static_cast<char>(p.b);
        }
    }
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
                  6) != Z_OK)
        throw std::runtime_error("The picture could not be compressed.");
    packed.resize(size);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", "");
    return out;
}

} // namespace quorvane::png
