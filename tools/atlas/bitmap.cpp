#include "atlas/bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr int kBleedTexels = 3;

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& png) {
    Size size;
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

Bitmap Bitmap::Crop(int left, int top, Size size) const {
    Bitmap part(size);
    for (int y = 0; y < size.height; ++y) std::copy_n(&At(left, top + y), size.width, &part.At(0, y));
    return part;
}

void Bitmap::BleedColour() {
    std::vector<bool> coloured;
    for (const Texel& texel : _texels) coloured.push_back(texel[kAlpha] > 0);
    for (int ring = 0; ring < kBleedTexels; ++ring) {
        const std::vector<bool> before = coloured;
        for (int y = 0, index = 0; y < _size.height; ++y) {
            for (int x = 0; x < _size.width; ++x, ++index) {
                if (!before[index]) coloured[index] = BorrowColour(x, y, before);
            }
        }
    }
}

bool Bitmap::BorrowColour(int x, int y, const std::vector<bool>& coloured) {
    std::array<int, kAlpha> sum{};
    int count = 0;
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, _size.height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, _size.width - 1); ++nx) {
            if (!coloured[ny * _size.width + nx]) continue;
            for (int channel = 0; channel < kAlpha; ++channel) sum[channel] += At(nx, ny)[channel];
            ++count;
        }
    }
    if (count == 0) return false;
    for (int channel = 0; channel < kAlpha; ++channel) At(x, y)[channel] = sum[channel] / count;
    return true;
}

void Bitmap::PasteExtruded(const Bitmap& sprite, int left, int top) {
    const auto [width, height] = sprite._size;
    for (int y = -kPadding; y < height + kPadding; ++y) {
        for (int x = -kPadding; x < width + kPadding; ++x) {
            At(left + x, top + y) = sprite.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        }
    }
}
