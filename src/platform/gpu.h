// The graphics device: it draws textured quads into the window or into a texture.
// All colour on the device is premultiplied by its alpha, so filtered edges have no dark fringe.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/bitmap.h"

class Window;
struct SDL_Renderer;
struct SDL_Texture;

struct Vertex {
    glm::vec2 position;
    /// Premultiplied. A colour with no alpha therefore adds its light to what is behind it.
    Rgba color;
    /// 0 to 1 from the texture's top left.
    glm::vec2 uv;
};

/// Pixels on the device. It may outlive its `Gpu`.
class GpuTexture {
public:
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    glm::ivec2 Size() const { return _size; }

private:
    friend class Gpu;
    GpuTexture(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, glm::ivec2 size);
    void Count(int64_t bytes);

    std::weak_ptr<SDL_Renderer> _owner;
    SDL_Texture* _texture;
    glm::ivec2 _size;
    int64_t _bytes = 0;  // what it holds on the device
    bool _hasHalfSize = false;
};

class Gpu {
public:
    enum class Blend {
        Over,
        Keep,   // what is there stays only where the source is opaque
        Erase,  // what is there stays only where the source is clear
    };

    /// Throws a one-line error when the window cannot be drawn in. `window` must outlive it.
    explicit Gpu(Window& window);

    std::unique_ptr<GpuTexture> MakeTexture(glm::ivec2 size);
    /// A texture that can also be drawn into.
    std::unique_ptr<GpuTexture> MakeTarget(glm::ivec2 size);
    bool Owns(const GpuTexture& texture) const { return texture._owner.lock() == _renderer; }
    /// What the textures of every device hold, half-size copies and drawing targets included.
    static int64_t TextureBytes();

    /// Copies `rowCount` rows of `pixels`, which is as large as the texture, from `firstRow` down.
    void Upload(GpuTexture& texture, const Bitmap& pixels, int firstRow, int rowCount);
    /// Copies `rows`, as wide as the texture, to it from `firstRow` down.
    void UploadRows(GpuTexture& texture, Bitmap rows, int firstRow);
    /// Adds a half-size copy, which is sampled where the texture is drawn too small to filter well.
    void Prefilter(GpuTexture& texture);
    /// Copies all of `page`, which is as large as the texture, with its half-size copy if it has one.
    void UploadPage(GpuTexture& texture, const PageFile& page);

    /// Later calls draw into `target`, or with null into the window between its bars. Drops the clip.
    void SetTarget(GpuTexture* target);
    glm::ivec2 TargetSize() const { return _targetSize; }
    void SetClip(std::optional<PixelRect> clip);
    void Clear(Rgba color);
    /// Four vertices a quad, in target pixels from the top left. A null texture is plain white.
    void DrawQuads(const GpuTexture* texture, std::span<const Vertex> vertices, Blend blend = Blend::Over);

    /// The pixels of the target, with straight alpha.
    Bitmap Read();
    /// Blacks out the bars and shows the frame.
    void Present();

private:
    std::unique_ptr<GpuTexture> Make(glm::ivec2 size, int access);
    /// Made on the device from the full size when `texels` is null.
    void AddHalfSize(GpuTexture& texture, const Rgba* texels);

    Window& _window;
    std::shared_ptr<SDL_Renderer> _renderer;
    glm::ivec2 _targetSize{};
    std::vector<int> _quadIndices;
};
