/*
 * Draws textured quads through SDL's OpenGL renderer, with colours premultiplied by alpha all the
 * way. Bitmaps are premultiplied on upload and pages arrive that way; Read undoes it. A frame
 * picks its target with SetTarget, which also resets the viewport and clip, then draws, and ends
 * with Present. Textures hold only a weak reference to the renderer, and their sizes add up in one
 * total for the whole process. Where SDL offers no mipmaps, the code calls OpenGL directly and
 * leaves the texture as it was if a function is not found.
 */
#include "platform/gpu.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/window.h"

namespace {

/// Bilinear filtering is sharp and smooth down to half size, so the half-size copy only takes over at 0.42.
constexpr float kPrefilterBias = -0.75f;

// Over gives source + target * (1 - alpha), with no alpha factor on the source because its colour
// already contains it. The other modes add nothing of the source and only scale the target: Keep
// by the source's alpha, the remaining case by one minus it. Colour and alpha use the same
// factors, so the target stays premultiplied.
SDL_BlendMode ToBlendMode(Gpu::Blend blend) {
    const SDL_BlendFactor source = blend == Gpu::Blend::Over ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
    const SDL_BlendFactor target =
        blend == Gpu::Blend::Keep ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

bool IsOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

constexpr int64_t kBytesPerTexel = sizeof(Rgba);

// One total shared by the textures of every renderer. It has no lock, so textures must be made and
// destroyed on one thread.
int64_t& AllTextureBytes() {
    static int64_t bytes = 0;
    return bytes;
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

GpuTexture::GpuTexture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, glm::ivec2 size)
    : _owner(std::move(owner)), _texture(texture), _size(size) {
    Count(kBytesPerTexel * size.x * size.y);
}

GpuTexture::~GpuTexture() {
    // Takes back exactly what this texture has added, its half-size copy included.
    Count(-_bytes);
    // A renderer takes its textures with it.
    if (!_owner.expired()) SDL_DestroyTexture(_texture);
}

void GpuTexture::Count(int64_t bytes) {
    _bytes += bytes;
    AllTextureBytes() += bytes;
}

Gpu::Gpu(Window& window) : _window(window) {
    // SDL reads the driver and batching hints when it creates the renderer, so they have to be set
    // before that.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window._window, -1,
                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw std::runtime_error(fmt::format("Cannot draw with OpenGL: {}", SDL_GetError()));
    // Owned before the blend check below, so that a throw there still destroys the renderer.
    _renderer.reset(renderer, SDL_DestroyRenderer);

    // SDL falls back on its software renderer, which cannot blend premultiplied colour.
    if (SDL_SetRenderDrawBlendMode(renderer, ToBlendMode(Blend::Over)) != 0) {
        throw std::runtime_error("Cannot draw with OpenGL: no driver for it was found");
    }
}

std::unique_ptr<GpuTexture> Gpu::MakeTexture(glm::ivec2 size) {
    return Make(size, SDL_TEXTUREACCESS_STATIC);
}

std::unique_ptr<GpuTexture> Gpu::MakeTarget(glm::ivec2 size) {
    return Make(size, SDL_TEXTUREACCESS_TARGET);
}

std::unique_ptr<GpuTexture> Gpu::Make(glm::ivec2 size, int access) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
    if (!texture) {
        throw std::runtime_error(
            fmt::format("Cannot make a {} x {} texture: {}", size.x, size.y, SDL_GetError()));
    }
    return std::unique_ptr<GpuTexture>(new GpuTexture(_renderer, texture, size));
}

void Gpu::Upload(GpuTexture& texture, const Bitmap& pixels, int firstRow, int rowCount) {
    // In bands, so that a large page needs no second copy of itself.
    constexpr int kBandRows = 32;
    // Rows 10 to 79 go up as bands at 10, 42 and 74, of 32, 32 and 6 rows. A row has the same
    // number in the bitmap and in the texture.
    for (int row = firstRow, end = firstRow + rowCount; row < end; row += kBandRows) {
        UploadRows(texture, pixels.Crop({0, row, pixels.Width(), std::min(kBandRows, end - row)}), row);
    }
}

// Takes its rows by value because it premultiplies them in place; the caller's bitmap stays
// straight.
void Gpu::UploadRows(GpuTexture& texture, Bitmap rows, int firstRow) {
    for (Rgba& pixel : rows.Pixels()) pixel = pixel.Premultiplied();
    const SDL_Rect area{0, firstRow, rows.Width(), rows.Height()};
    SDL_UpdateTexture(texture._texture, &area, rows.Pixels().data(), area.w * static_cast<int>(sizeof(Rgba)));
}

void Gpu::UploadPage(GpuTexture& texture, const PageFile& page) {
    // The update below reads as many texels as the texture has, so a smaller page would be read
    // past its end.
    if (page.GetHeader().size != texture._size) throw std::invalid_argument("A page must fit its texture");
    SDL_UpdateTexture(texture._texture, nullptr, page.Texels().data(),
                      texture._size.x * static_cast<int>(sizeof(Rgba)));
    if (!page.HalfSize().empty()) AddHalfSize(texture, page.HalfSize().data());
}

void Gpu::Prefilter(GpuTexture& texture) {
    AddHalfSize(texture, nullptr);
}

// Fills level 1 from `texels`, which must hold half the size rounded down and at least 1 each way,
// or has OpenGL compute it from level 0 when they are null.
void Gpu::AddHalfSize(GpuTexture& texture, const Rgba* texels) {
    // SDL has no mipmaps, so they are set up behind its back. Deeper levels would mix an atlas's sprites.
    if (!IsOpenGl(_renderer.get())) return;
    const auto setInt = GlFunction<void APIENTRY(GLenum, GLenum, GLint)>("glTexParameteri");
    const auto setFloat = GlFunction<void APIENTRY(GLenum, GLenum, GLfloat)>("glTexParameterf");
    const auto generate = GlFunction<void APIENTRY(GLenum)>("glGenerateMipmap");
    const auto store = GlFunction<void APIENTRY(GLenum, GLint)>("glPixelStorei");
    const auto define =
        GlFunction<void APIENTRY(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>(
            "glTexImage2D");
    if (!setInt || !setFloat || !generate || !store || !define) return;

    // SDL batches its draws, so those already queued have to reach OpenGL before its state is
    // changed directly.
    SDL_RenderFlush(_renderer.get());
    if (SDL_GL_BindTexture(texture._texture, nullptr, nullptr) != 0) return;
    const glm::ivec2 halfSize = glm::max(texture._size / 2, 1);
    // Without this limit OpenGL would expect the whole chain down to 1 x 1 and treat a texture
    // with two levels as incomplete.
    setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    if (texels) {
        // Unpack settings are shared by all uploads, and an earlier one may have left another row
        // length.
        store(GL_UNPACK_ROW_LENGTH, halfSize.x);
        store(GL_UNPACK_ALIGNMENT, 4);
        define(GL_TEXTURE_2D, 1, GL_RGBA8, halfSize.x, halfSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    } else {
        generate(GL_TEXTURE_2D);
    }
    // Counted only the first time, so a repeated upload does not add it again. A 100 x 60 texture
    // adds 50 * 30 * 4 = 6000 bytes.
    if (!std::exchange(texture._hasHalfSize, true)) texture.Count(kBytesPerTexel * halfSize.x * halfSize.y);
    setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // The nearest level changes over at 0.5. The bias moves that to 1.25, which is a scale of
    // 2^-1.25, or about 0.42.
    setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kPrefilterBias);
    SDL_GL_UnbindTexture(texture._texture);
}

int64_t Gpu::TextureBytes() {
    return AllTextureBytes();
}

void Gpu::SetTarget(GpuTexture* target) {
    const SDL_Rect viewport =
        target ? SDL_Rect{0, 0, target->_size.x, target->_size.y} : ToSdl(_window.Fit().viewport);
    // The target is switched first, since SDL's viewport and clip belong to the target in use.
    SDL_SetRenderTarget(_renderer.get(), target ? target->_texture : nullptr);
    SDL_RenderSetViewport(_renderer.get(), &viewport);
    SetClip(std::nullopt);
    // Read takes the size of its picture from here.
    _targetSize = {viewport.w, viewport.h};
}

void Gpu::SetClip(std::optional<PixelRect> clip) {
    const SDL_Rect rect = ToSdl(clip.value_or(PixelRect{}));
    SDL_RenderSetClipRect(_renderer.get(), clip ? &rect : nullptr);
}

// The colour goes in as it stands, so a translucent one must already be premultiplied. SDL clears
// the whole target, whatever the viewport and clip.
void Gpu::Clear(Rgba color) {
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer.get());
}

void Gpu::DrawQuads(const GpuTexture* texture, std::span<const Vertex> vertices, Blend blend) {
    if (vertices.empty()) return;
    const int vertexCount = static_cast<int>(vertices.size());
    // The index list only grows and is reused by later calls. Six indices cover four vertices: 12
    // of them reach vertex 7, so drawing 12 vertices adds 8, 9, 10 and 8, 10, 11.
    for (int first = static_cast<int>(_quadIndices.size()) / 6 * 4; first < vertexCount; first += 4) {
        _quadIndices.insert(_quadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    SDL_Texture* source = texture ? texture->_texture : nullptr;
    // SDL takes the blend mode from the texture if there is one, and from the renderer otherwise.
    if (source) {
        SDL_SetTextureBlendMode(source, ToBlendMode(blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer.get(), ToBlendMode(blend));
    }
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    // Position, colour and texture coordinate are read from the same array, one Vertex apart.
    // Twelve vertices use 18 indices; vertices beyond a multiple of four are not drawn.
    SDL_RenderGeometryRaw(_renderer.get(), source, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          vertexCount, _quadIndices.data(), vertexCount / 4 * 6, sizeof(int));
}

Bitmap Gpu::Read() {
    Bitmap picture(_targetSize.x, _targetSize.y);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                             picture.Width() * static_cast<int>(sizeof(Rgba))) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the picture back: {}", SDL_GetError()));
    }
    // The target holds premultiplied colour: a channel of 64 at alpha 128 comes back as 127.
    for (Rgba& pixel : picture.Pixels()) pixel = pixel.Straight();
    return picture;
}

void Gpu::Present() {
    // Returns to the window first, or the bars would land in whatever texture was the target.
    SetTarget(nullptr);
    SDL_Renderer* renderer = _renderer.get();
    const PixelRect shown = _window.Fit().viewport;
    const glm::ivec2 size = _window.PixelSize();
    // Left, right, top and bottom. In a 1000 x 500 window with the picture at x 100 and 800 wide,
    // the side bars cover 0 to 100 and 900 to 1000, and the other two have no height.
    const SDL_Rect bars[] = {{0, 0, shown.x, size.y},
                             {shown.x + shown.width, 0, size.x - shown.x - shown.width, size.y},
                             {0, 0, size.x, shown.y},
                             {0, shown.y + shown.height, size.x, size.y - shown.y - shown.height}};
    // The bars lie outside the picture's viewport, so it is widened to the whole window. It stays
    // so until the next SetTarget, which has to come before new drawing.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRects(renderer, bars, std::size(bars));
    SDL_RenderPresent(renderer);
}
