// Turns a sheet into SVG documents that draw each of its sprites once.
#pragma once

#include <string>
#include <vector>

#include "atlas/sheet.h"

/// A sheet's sprites side by side at their texel sizes, to be drawn in one go and cut apart again.
struct Layout {
    struct Cell {
        int x = 0;
        int y = 0;
    };

    std::vector<Cell> cells;  // one for each sprite
    int width = 1;
    int height = 1;
};

Layout LayOut(const Sheet& sheet);
std::string LayoutSvg(const Sheet& sheet);

/// The sprites at game size on a mid-tone ground, each with its name, bounds and pivot.
std::string ContactSvg(const Sheet& sheet);
