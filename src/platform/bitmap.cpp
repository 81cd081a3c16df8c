/*
 * Loads, decodes, encodes and cuts images, and reads texture pages straight from a mapped file. A
 * `Bitmap` owns its pixels and relies on SDL_image for the formats. A `PageFile` checks the header
 * and the exact length of the file before mapping it, and its texels stay valid until the
 * destructor unmaps them. `ReadStart` serves both PNG files and pages and returns the numbers as
 * they lie in the file, so callers put the bytes in order.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <stdexcept>

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sdl_surface.h"

namespace {

// The length is spelled out because the literal holds zero bytes, where a plain conversion would
// stop. In a PNG file the width and height come right after these 16 bytes.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kPageStart{"DPAG"};
/// The start, the width, the height and the number of sizes.
constexpr size_t kPageHeaderBytes = kPageStart.size() + 3 * sizeof(uint32_t);
/// Far more than any device takes; it keeps a broken header from asking for terabytes.
constexpr int kMaxPageSide = 1 << 14;

std::runtime_error Unreadable(const std::string& path, std::string_view reason) {
    return std::runtime_error(fmt::format("{}: cannot read the image: {}", path, reason));
}

/// The `N` numbers that follow `start` at the beginning of a file; nothing when it begins otherwise.
template <size_t N>
std::optional<std::array<uint32_t, N>> ReadStart(const std::string& path, std::string_view start) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Unreadable(path, "it cannot be opened");
    std::string found(start.size(), '\0');
    std::array<uint32_t, N> numbers{};
    file.read(found.data(), static_cast<std::streamsize>(found.size()))
        .read(reinterpret_cast<char*>(numbers.data()), sizeof numbers);
    // A file too short for the start and the numbers fails the read and counts as one that begins
    // otherwise.
    if (!file || found != start) return std::nullopt;
    return numbers;
}

size_t FullSizeTexels(const PageFile::Header& header) {
    return static_cast<size_t>(header.size.x) * header.size.y;
}

size_t HalfSizeTexels(const PageFile::Header& header) {
    if (!header.hasHalfSize) return 0;
    // Halves round down but never below 1: a 5 x 1 page has a half size of 2 x 1.
    return static_cast<size_t>(std::max(header.size.x / 2, 1)) * std::max(header.size.y / 2, 1);
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not of bytes; a smaller number would count as a
    // failure.
    return count;
}

}  // namespace

// `_pixels` is sized from the clamped members, so both must be declared before it. A negative side
// gives an empty image.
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
    const auto size = ReadStart<2>(path, kPngStart);
    const glm::ivec2 result =
        size ? glm::ivec2(SDL_SwapBE32((*size)[0]), SDL_SwapBE32((*size)[1])) : glm::ivec2();
    // A wrong start left 0 x 0 above, and a side too large for an `int` turns negative, so this
    // one check covers both.
    if (result.x <= 0 || result.y <= 0) throw Unreadable(path, "it is not a PNG file");
    return result;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // SDL takes the size as an `int`, so a longer buffer could not be passed on whole.
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Anything but PNG and JPG is refused, even if SDL_image could read it. The 0 leaves the
    // stream open, so that it is closed exactly once, below.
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
    // The stream is a local variable with only `write` filled in; the 0 keeps SDL_image from
    // closing it. An empty image is refused before a surface is made over it.
    if (_pixels.empty() || IMG_SavePNG_RW(SurfaceOver(*this).get(), &stream, 0) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode an image of {} x {} pixels", _width, _height));
    }
    return bytes;
}

void Bitmap::SavePng(const std::string& path) const {
    // Encoding comes before the file is opened, so an image that cannot be encoded leaves an
    // existing file untouched.
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    // The flush brings out write errors while they can still be reported.
    if (!(file << bytes << std::flush)) throw std::runtime_error(path + ": cannot write the image");
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        // A source 4 wide pasted at x = -1 gives `left` 0 and `right` 3: three pixels, from source
        // column 1 on.
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

// Pastes this image shifted back by the area's corner, so pixel (`area.x`, `area.y`) lands at (0,
// 0). Whatever lies outside the image keeps the initial fill.
Bitmap Bitmap::Crop(PixelRect area) const {
    Bitmap part(area.width, area.height);
    part.Paste(*this, -area.x, -area.y);
    return part;
}

PageFile::Header PageFile::ReadHeader(const std::string& path) {
    const auto fields = ReadStart<3>(path, kPageStart);
    // Without a valid start every field reads as 0, which the check below rejects.
    const auto field = [&](size_t index) { return fields ? SDL_SwapLE32((*fields)[index]) : 0; };
    const uint32_t levels = field(2);
    const Header header{{static_cast<int>(field(0)), static_cast<int>(field(1))}, levels == 2};
    if (header.size.x <= 0 || header.size.y <= 0 || header.size.x > kMaxPageSide ||
        header.size.y > kMaxPageSide || (levels != 1 && levels != 2)) {
        throw Unreadable(path, "it is not a texture page");
    }
    return header;
}

PageFile::PageFile(const std::string& path, Reading reading) : _header(ReadHeader(path)) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        // The destructor does not run when a constructor throws, so each way out must close the
        // descriptor itself.
        if (descriptor >= 0) close(descriptor);
        throw Unreadable(path, "it cannot be opened");
    }
    _length = static_cast<size_t>(status.st_size);
    // A 4 x 4 page with a half size must hold 16 + 4 = 20 texels after its 16 header bytes.
    // `HalfSize` and `Crop` rely on this when they index the mapping.
    if (_length != kPageHeaderBytes + (FullSizeTexels(_header) + HalfSizeTexels(_header)) * sizeof(Rgba)) {
        close(descriptor);
        throw Unreadable(path, "it is cut short or too long");
    }
    // A whole page is populated at once: one call is far cheaper than a fault for every few memory pages.
    const int populate = reading == Reading::Whole ? MAP_POPULATE : 0;
    _mapping = mmap(nullptr, _length, PROT_READ, MAP_PRIVATE | populate, descriptor, 0);
    // The mapping stays valid without the descriptor.
    close(descriptor);
    if (_mapping == MAP_FAILED) {
        _mapping = nullptr;
        throw Unreadable(path, "it cannot be mapped into memory");
    }
    _texels = reinterpret_cast<const Rgba*>(static_cast<const char*>(_mapping) + kPageHeaderBytes);
}

PageFile::~PageFile() {
    if (_mapping) munmap(_mapping, _length);
}

// The half size follows the full one directly. The span is empty when the page has none, and must
// not outlive the `PageFile`.
std::span<const Rgba> PageFile::HalfSize() const {
    return {_texels + FullSizeTexels(_header), HalfSizeTexels(_header)};
}

Bitmap PageFile::Crop(PixelRect area) const {
    Bitmap part(area.width, area.height);
    const int left = std::max(area.x, 0), right = std::min(area.x + area.width, _header.size.x);
    for (int row = std::max(area.y, 0); row < std::min(area.y + area.height, _header.size.y); ++row) {
        const Rgba* source = _texels + static_cast<size_t>(row) * _header.size.x;
        // Each texel goes through `Straight`, so rows cannot be copied whole as in `Paste`. With
        // `area.x` = -2 and a width of 5, page columns 0 to 2 land in columns 2 to 4.
        for (int x = left; x < right; ++x) part.At(x - area.x, row - area.y) = source[x].Straight();
    }
    return part;
}
