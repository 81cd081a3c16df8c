/*
 * Lends a bitmap's pixels to SDL without a copy, and copies a surface back into a bitmap,
 * converting it to RGBA first if it has another format.
 */
#include "platform/sdl_surface.h"

#include <cstring>
#include <stdexcept>

Surface SurfaceOver(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.Pixels().data()),
                                                      bitmap.Width(), bitmap.Height(), 32, bitmap.Width() * 4,
                                                      SDL_PIXELFORMAT_RGBA32));
}

Bitmap ToBitmap(SDL_Surface& surface) {
    const bool isRgba = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* rgba = isRgba ? &surface : converted.get();
    if (!rgba) throw std::runtime_error(SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const char*>(rgba->pixels);
    // Rows may be padded, so the source advances by its pitch. The width test avoids asking for
    // the first pixel of a row that has none.
    for (int y = 0; y < rgba->h && rgba->w > 0; ++y, row += rgba->pitch) {
        std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Rgba));
    }
    return bitmap;
}
