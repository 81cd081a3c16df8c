// Moves pixels between `Bitmap` and SDL's surfaces. For this floor's sources only.
#pragma once

#include <memory>

#include <SDL_surface.h>

#include "platform/bitmap.h"

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Shares the pixels of `bitmap`, which must outlive it. Only for reading.
Surface SurfaceOver(const Bitmap& bitmap);

Bitmap ToBitmap(SDL_Surface& surface);
