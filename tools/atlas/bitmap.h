// A straight-alpha RGBA picture and the few things the packer does to one.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "atlas/pages.h"

class Bitmap {
public:
    using Texel = std::array<uint8_t, 4>;

    /// A clear picture.
    explicit Bitmap(Size size) : _size(size), _texels(static_cast<size_t>(size.width) * size.height) {}

    static Bitmap Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;
    /// Writes a texture page in the form the game uploads as it stands: a header, the texels with their
    /// colour premultiplied by alpha, and then, if asked for, those of a copy at half the size.
    void SavePage(const std::filesystem::path& page, bool withHalfSize) const;

    Size GetSize() const { return _size; }
    Texel& At(int x, int y) { return _texels[y * _size.width + x]; }
    const Texel& At(int x, int y) const { return _texels[y * _size.width + x]; }

    Bitmap Crop(int left, int top, Size size) const;

    /// Copies `sprite` in and repeats its outermost texels `kPadding` times all round.
    void PasteExtruded(const Bitmap& sprite, int left, int top);

private:
    Bitmap Premultiplied() const;
    /// Each texel the mean of four; odd last rows and columns are dropped, as the device does.
    Bitmap HalfSize() const;

    Size _size;
    std::vector<Texel> _texels;
};
