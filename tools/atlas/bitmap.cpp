/*
 * Loads and saves PNG files, cuts and pastes pictures, and writes texture pages. Pictures keep
 * straight alpha in memory; the copy made for a page is premultiplied first and halved afterwards,
 * so clear texels add no colour to the averages. Rows follow each other without gaps, which lets a
 * picture be read or written as one block. Coordinates are not checked, so callers must stay
 * inside the picture.
 */
#include "atlas/bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr char kPageMagic[4] = {'D', 'P', 'A', 'G'};

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& png) {
    Size size;
    // Asks for four channels whatever the file holds, so that the byte count copied below is
    // right.
    stbi_uc* data = stbi_load(png.c_str(), &size.width, &size.height, nullptr, kChannels);
    if (!data) throw std::runtime_error(png.string() + ": " + stbi_failure_reason());
    Bitmap bitmap(size);
    std::memcpy(bitmap._texels.data(), data, bitmap._texels.size() * kChannels);
    stbi_image_free(data);
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& png) const {
    // Flat colour shrinks well without trying every row filter, which takes twice as long.
    stbi_write_force_png_filter = 1;
    if (stbi_write_png(png.c_str(), _size.width, _size.height, kChannels, _texels.data(), 0)) return;
    throw std::runtime_error(png.string() + ": cannot be written");
}

void Bitmap::SavePage(const std::filesystem::path& page, bool withHalfSize) const {
    const Bitmap premultiplied = Premultiplied();
    std::ofstream file(page, std::ios::binary);
    file.write(kPageMagic, sizeof kPageMagic);
    // Little-endian, whatever the machine that builds it.
    for (const int number : {_size.width, _size.height, withHalfSize ? 2 : 1}) {
        const auto value = static_cast<uint32_t>(number);
        // 300 is written as the bytes 44, 1, 0, 0.
        const std::array<char, 4> bytes = {static_cast<char>(value), static_cast<char>(value >> 8),
                                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
        file.write(bytes.data(), bytes.size());
    }
    const auto writeTexels = [&](const Bitmap& level) {
        file.write(reinterpret_cast<const char*>(level._texels.data()),
                   static_cast<std::streamsize>(level._texels.size() * kChannels));
    };
    writeTexels(premultiplied);
    if (withHalfSize) writeTexels(premultiplied.HalfSize());
    // A failed open or write stays on the stream, so one check after the flush covers the whole
    // page.
    if (!file.flush()) throw std::runtime_error(page.string() + ": cannot be written");
}

Bitmap Bitmap::Premultiplied() const {
    Bitmap result = *this;
    // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
    // division would give 50.
    for (Texel& texel : result._texels) {
        for (int channel = 0; channel < kAlpha; ++channel)
            texel[channel] = static_cast<uint8_t>((texel[channel] * texel[kAlpha] + 127) / 255);
    }
    return result;
}

Bitmap Bitmap::HalfSize() const {
    Bitmap half({std::max(_size.width / 2, 1), std::max(_size.height / 2, 1)});
    for (int y = 0; y < half._size.height; ++y) {
        for (int x = 0; x < half._size.width; ++x) {
            // Matters for a side of 1, whose half is kept at 1: the one texel then stands in for
            // its missing neighbour.
            const int right = std::min(2 * x + 1, _size.width - 1);
            const int below = std::min(2 * y + 1, _size.height - 1);
            for (int channel = 0; channel < kChannels; ++channel) {
                const int sum = At(2 * x, 2 * y)[channel] + At(right, 2 * y)[channel] +
                                At(2 * x, below)[channel] + At(right, below)[channel];
                half.At(x, y)[channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Bitmap Bitmap::Crop(int left, int top, Size size) const {
    Bitmap part(size);
    for (int y = 0; y < size.height; ++y) std::copy_n(&At(left, top + y), size.width, &part.At(0, y));
    return part;
}

void Bitmap::PasteExtruded(const Bitmap& sprite, int left, int top) {
    const auto [width, height] = sprite._size;
    // The clamp takes the nearest edge texel, so x = -1 reads column 0. The spot needs kPadding
    // free texels on each side, and the sprite at least one texel each way.
    for (int y = -kPadding; y < height + kPadding; ++y) {
        for (int x = -kPadding; x < width + kPadding; ++x) {
            At(left + x, top + y) = sprite.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        }
    }
}
