#include "platform/bitmap.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/sdl_surface.h"

namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

std::runtime_error Unreadable(const std::string& path, std::string_view reason) {
    return std::runtime_error(fmt::format("{}: cannot read the image: {}", path, reason));
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgba fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * _height, fill) {}

Bitmap Bitmap::Load(const std::string& path) {
    const Surface surface(IMG_Load(path.c_str()));
    if (!surface) throw Unreadable(path, IMG_GetError());
    return ToBitmap(*surface);
}

glm::ivec2 Bitmap::SizeOfPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Unreadable(path, "it cannot be opened");

    char start[kPngStart.size()]{};
    uint32_t size[2]{};
    file.read(start, sizeof start).read(reinterpret_cast<char*>(size), sizeof size);
    const glm::ivec2 result(SDL_SwapBE32(size[0]), SDL_SwapBE32(size[1]));
    if (!file || std::string_view(start, sizeof start) != kPngStart || result.x <= 0 || result.y <= 0) {
        throw Unreadable(path, "it is not a PNG file");
    }
    return result;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface surface(IMG_isPNG(stream) || IMG_isJPG(stream) ? IMG_Load_RW(stream, 0) : nullptr);
    SDL_RWclose(stream);
    if (!surface) return std::nullopt;
    return ToBitmap(*surface);
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (_pixels.empty() || IMG_SavePNG_RW(SurfaceOver(*this).get(), &stream, 0) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode an image of {} x {} pixels", _width, _height));
    }
    return bytes;
}

void Bitmap::SavePng(const std::string& path) const {
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error(path + ": cannot write the image");
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

Bitmap Bitmap::Crop(PixelRect area) const {
    Bitmap part(area.width, area.height);
    part.Paste(*this, -area.x, -area.y);
    return part;
}
