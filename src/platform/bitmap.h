// Pictures in main memory, and their PNG form.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// The same alpha, with the colour's brightness in all three channels.
    constexpr Rgba Gray() const {
        const auto level = static_cast<uint8_t>((77 * r + 150 * g + 29 * b) >> 8);
        return {level, level, level, a};
    }

    /// With the colour scaled by alpha, as the device blends it.
    constexpr Rgba Premultiplied() const {
        const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * a + 127) / 255); };
        return {scale(r), scale(g), scale(b), a};
    }

    /// Undoes `Premultiplied`, as far as the rounding allows.
    constexpr Rgba Straight() const {
        if (a == 0 || a == 255) return *this;
        const auto scale = [&](uint8_t channel) {
            return static_cast<uint8_t>(channel * 255 / a < 255 ? channel * 255 / a : 255);
        };
        return {scale(r), scale(g), scale(b), a};
    }

    constexpr bool operator==(const Rgba&) const = default;
};

/// Whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

/// Straight-alpha pixels, row by row from the top left.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {});

    /// Throws an error that names the file when it is missing or is no picture.
    static Bitmap Load(const std::string& path);
    /// Reads only the header of a PNG file. Throws like `Load`.
    static glm::ivec2 SizeOfPng(const std::string& path);
    /// Reads the bytes of a PNG or JPEG file; nothing when they are neither.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    /// The bytes of a PNG file.
    std::string EncodePng() const;
    /// Throws an error that names the file when it cannot be written.
    void SavePng(const std::string& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    glm::ivec2 Size() const { return {_width, _height}; }

    Rgba& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Rgba& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    std::span<Rgba> Pixels() { return _pixels; }
    std::span<const Rgba> Pixels() const { return _pixels; }

    /// Overwrites pixels with `source`, its top left at (x, y). What falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
    /// A copy of `area`, clear where that reaches outside.
    Bitmap Crop(PixelRect area) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba> _pixels;
};

/// A texture page as the asset build writes it: a header, the texels with their colour premultiplied by
/// alpha, row by row from the top left, and then those of a copy at half the size if it has one. So it
/// goes to the device as it stands. The file is mapped into memory, not read.
class PageFile {
public:
    struct Header {
        glm::ivec2 size{};
        bool hasHalfSize = false;
    };

    /// Reads only the header. Throws an error that names the file when it is missing or is no page.
    static Header ReadHeader(const std::string& path);

    /// How much of the page will be read: all of it is brought in at once, a part only as it is touched.
    enum class Reading { Whole, Part };

    /// Throws like `ReadHeader`, and also when the file is cut short.
    explicit PageFile(const std::string& path, Reading reading = Reading::Whole);
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    const Header& GetHeader() const { return _header; }
    std::span<const Rgba> Texels() const {
        return {_texels, static_cast<size_t>(_header.size.x) * _header.size.y};
    }
    /// Empty when it has none.
    std::span<const Rgba> HalfSize() const;
    /// A straight-alpha copy of `area`, clear where that reaches outside.
    Bitmap Crop(PixelRect area) const;

private:
    Header _header;
    void* _mapping = nullptr;
    size_t _length = 0;
    const Rgba* _texels = nullptr;
};
