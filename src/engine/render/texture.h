// A picture that can be drawn. It reaches the device when it is first painted, so everything up to a
// finished draw list works without a window.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "platform/bitmap.h"
#include "platform/gpu.h"

/// Always held by a `shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Reads only the header of the PNG file or texture page (`.page`) for now. Throws an error that
    /// names the file.
    static std::shared_ptr<Texture> Load(const std::string& path);
    static std::shared_ptr<Texture> From(Bitmap pixels);
    /// A clear page for white shapes that are added with `Write` as they are needed. It keeps only their
    /// alpha in main memory.
    static std::shared_ptr<Texture> MakeStencilPage(int size);
    ~Texture();

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2 Size() const { return _size; }

    /// Decodes the file when needed. A broken one is logged and reads as clear. Good until the next paint.
    const Bitmap& Pixels();
    /// The pixels of `area`, which of a page are read on their own.
    Bitmap Read(PixelRect area);
    /// Overwrites pixels with `patch`, its top left at (x, y).
    void Write(const Bitmap& patch, int x, int y);
    /// Makes a stencil page clear again. The rows that held anything go to the device at the next paint.
    void Clear();

    /// The same picture without colour, made when first asked for.
    Texture& Gray();
    /// Where what `quad` shows lies without colour, and points its texture coordinates there. Within a
    /// region, only that region is grayed, onto a page shared with others; elsewhere the whole texture is.
    Texture& Gray(std::span<Vertex, 4> quad);
    /// Marks a rectangle, such as a sprite and its padding, that is grayed on its own.
    void AddRegion(PixelRect region) { _regions.push_back(region); }
    /// For a gray copy, the texture and the coordinates that `uv` shows without colour; else nothing.
    std::optional<std::pair<std::shared_ptr<const Texture>, Vec2>> GraySource(Vec2 uv) const;

    /// The copy on `gpu`, brought up to date.
    const GpuTexture& On(Gpu& gpu);

    /// What the pixels that all textures keep in main memory take.
    static int64_t HeldBytes();
    /// Counts a frame, and lets go of the device copies of the pages that none of the last `frames`
    /// has painted. Such a page is read from its file again when it is next painted.
    static void ForgetIdlePages(int frames);

private:
    /// A region's gray copy, on one of the pages that they share.
    struct GrayCopy {
        PixelRect from;
        std::weak_ptr<const Texture> source;
        std::shared_ptr<Texture> page;
        Vec2Int at;  // its top left on the page
    };

    explicit Texture(Vec2Int size);
    const GrayCopy* GrayCopyAt(Vec2 texel);
    /// Those of a stencil page, white.
    Bitmap CoveredRows(int first, int count) const;
    /// Lets go of what was made of the pixels, and has the rows from `first` up to `end` sent anew.
    void Changed(int first, int end);
    /// False, having logged why, when the page cannot be read.
    bool UploadPage(Gpu& gpu);

    Vec2Int _size;
    std::string _path;              // where the pixels come from, if not from memory
    std::optional<Bitmap> _pixels;  // those of a file are let go after the upload
    bool _isPage = false;           // the file is a texture page, which goes to the device as it stands
    bool _isGray = false;
    bool _isPrefiltered = true;
    std::shared_ptr<Texture> _gray;
    std::weak_ptr<const Texture> _grayOf;  // of a gray twin
    std::vector<uint8_t> _coverage;        // a stencil page's alpha, which it holds instead of pixels
    std::vector<PixelRect> _regions;
    std::vector<GrayCopy> _grayCopies;  // made of its regions
    std::vector<GrayCopy> _heldCopies;  // of a gray page, those it holds, which its own writes keep
    std::unique_ptr<GpuTexture> _uploaded;
    int64_t _lastPainted = 0;  // by the count of `ForgetIdlePages`
    int _staleFrom = 0;        // the rows that the device has not seen
    int _staleTo = 0;
};
