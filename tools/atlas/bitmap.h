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

    Size GetSize() const { return _size; }
    Texel& At(int x, int y) { return _texels[y * _size.width + x]; }
    const Texel& At(int x, int y) const { return _texels[y * _size.width + x]; }

    Bitmap Crop(int left, int top, Size size) const;

    /// Gives clear texels near a shape the shape's colour. Filtering mixes them in, and the black
    /// that they hold at first would show as a dark fringe.
    void BleedColour();

    /// Copies `sprite` in and repeats its outermost texels `kPadding` times all round.
    void PasteExtruded(const Bitmap& sprite, int left, int top);

private:
    /// Gives a texel the mean colour of its `coloured` neighbours; false when it has none.
    bool BorrowColour(int x, int y, const std::vector<bool>& coloured);

    Size _size;
    std::vector<Texel> _texels;
};
