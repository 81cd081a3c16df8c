/*
 * Keeps a picture as a file, as pixels in memory or as a stencil's coverage bytes, and brings it
 * to the GPU when On is called. Load reads only the size; the pixels follow when On, Pixels or
 * Read needs them. Write and Clear end in Changed, which drops the gray copies and widens the band
 * of stale rows that the next On uploads. Gray copies are whole textures or regions on shared
 * pages, and GraySource leads from them back to the colored picture.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/render/shelves.h"
#include "platform/gpu.h"
#include "platform/log.h"

namespace {

constexpr std::string_view kPageExtension = ".page";

void DrainColor(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.Pixels()) pixel = pixel.Gray();
}

/// Gray copies of single regions share pages this large. A larger region grays its whole texture.
constexpr int kGrayPageSide = 1024;

// Moves once per ForgetIdlePages call, so idle time is counted in those calls.
int64_t framesCounted = 0;

/// Never destroyed: textures in static holders outlive any static set.
std::set<Texture*>& LiveTextures() {
    static auto* const textures = new std::set<Texture*>;
    return *textures;
}

}  // namespace

Texture::Texture(Vec2Int size) : _size(size) {
    LiveTextures().insert(this);
}

Texture::~Texture() {
    LiveTextures().erase(this);
}

// After a failure On falls through to Pixels(), which finds no path, gives clear pixels and keeps
// them, so the file is not tried again at each paint.
bool Texture::UploadPage(Gpu& gpu) {
    try {
        gpu.UploadPage(*_uploaded, PageFile(_path));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        _path.clear();  // so it reads as clear
        return false;
    }
}

void Texture::ForgetIdlePages(int frames) {
    ++framesCounted;
    for (Texture* texture : LiveTextures()) {
        // With `frames` at 2, a page painted at count 5 goes at count 8. On makes it anew from its
        // file.
        if (texture->_isPage && !texture->_pixels && framesCounted - texture->_lastPainted > frames)
            texture->_uploaded.reset();
    }
}

int64_t Texture::HeldBytes() {
    int64_t bytes = 0;
    for (const Texture* texture : LiveTextures()) {
        if (texture->_pixels) bytes += static_cast<int64_t>(texture->_pixels->Pixels().size_bytes());
        bytes += static_cast<int64_t>(texture->_coverage.size());
    }
    return bytes;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    if (!path.ends_with(kPageExtension)) {
        std::shared_ptr<Texture> texture(new Texture(Bitmap::SizeOfPng(path)));
        texture->_path = path;
        return texture;
    }
    const PageFile::Header header = PageFile::ReadHeader(path);
    std::shared_ptr<Texture> texture(new Texture(header.size));
    texture->_path = path;
    texture->_isPage = true;
    texture->_isPrefiltered = header.hasHalfSize;
    return texture;
}

std::shared_ptr<Texture> Texture::From(Bitmap pixels) {
    if (pixels.Pixels().empty()) throw std::invalid_argument("A texture needs at least one pixel");
    std::shared_ptr<Texture> texture(new Texture(pixels.Size()));
    texture->_pixels = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::MakeStencilPage(int size) {
    std::shared_ptr<Texture> texture(new Texture(Vec2Int(size)));
    texture->_isGray = true;
    texture->_isPrefiltered = false;
    // Coverage that is not empty is what marks a stencil page in the other methods, so `size` must
    // be above 0.
    texture->_coverage.assign(static_cast<size_t>(size) * size, 0);
    return texture;
}

const Bitmap& Texture::Pixels() {
    if (_pixels) return *_pixels;
    // Write and Clear drop this expanded copy, or it would fall behind the coverage.
    if (!_coverage.empty()) return _pixels.emplace(CoveredRows(0, _size.y));
    try {
        if (!_path.empty())
            _pixels = _isPage ? PageFile(_path).Crop({0, 0, _size.x, _size.y}) : Bitmap::Load(_path);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    if (!_pixels) _pixels.emplace(_size.x, _size.y);
    // Only a file still holds color here: Gray and GrayCopyAt drain the pixels they hand over.
    if (_isGray && !_path.empty()) DrainColor(*_pixels);
    return *_pixels;
}

Bitmap Texture::Read(PixelRect area) {
    if (_pixels || !_isPage) return Pixels().Crop(area);
    try {
        // Reads just the part and keeps nothing, so graying one sprite does not bring its whole
        // page into memory.
        Bitmap part = PageFile(_path, PageFile::Reading::Part).Crop(area);
        if (_isGray) DrainColor(part);
        return part;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return Bitmap(area.width, area.height);
    }
}

Bitmap Texture::CoveredRows(int first, int count) const {
    Bitmap rows(_size.x, count);
    const auto coverage =
        std::span(_coverage).subspan(static_cast<size_t>(first) * _size.x, rows.Pixels().size());
    std::ranges::transform(coverage, rows.Pixels().begin(),
                           [](uint8_t alpha) { return Rgba{255, 255, 255, alpha}; });
    return rows;
}

void Texture::Write(const Bitmap& patch, int x, int y) {
    if (_coverage.empty()) {
        // The picture must be read before the path is cleared, or the patch would land on a clear
        // one.
        Pixels();
        _path.clear();  // the file no longer tells the whole picture
        _pixels->Paste(patch, x, y);
    } else {
        _pixels.reset();
        // What falls off the page is skipped: a patch at x = -3 puts its column 3 into column 0.
        // Only its alpha is kept.
        for (int row = std::max(y, 0); row < std::min(y + patch.Height(), _size.y); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + patch.Width(), _size.x); ++column)
                _coverage[static_cast<size_t>(row) * _size.x + column] = patch.At(column - x, row - y).a;
        }
    }
    Changed(y, y + patch.Height());
}

void Texture::Clear() {
    if (_coverage.empty()) throw std::logic_error("Only a stencil page can be cleared");
    const auto isCovered = [](uint8_t alpha) { return alpha != 0; };
    const auto first = std::ranges::find_if(_coverage, isCovered);
    if (first == _coverage.end()) return;
    const auto end = std::ranges::find_if(_coverage.rbegin(), _coverage.rend(), isCovered).base();
    std::fill(first, end, uint8_t{0});
    _pixels.reset();
    // `end` is one past the last covered byte. On a page 4 wide, bytes 5 to 9 give rows 1 and 2,
    // passed as 1 and 3.
    Changed(static_cast<int>((first - _coverage.begin()) / _size.x),
            static_cast<int>((end - _coverage.begin() - 1) / _size.x + 1));
}

void Texture::Changed(int first, int end) {
    _gray.reset();
    _grayCopies.clear();
    // One band spans all changes since the last upload: 2 to 5 and then 10 to 12 make 2 to 12. An
    // empty band starts afresh at `first`.
    _staleFrom = std::max(_staleFrom < _staleTo ? std::min(_staleFrom, first) : first, 0);
    _staleTo = std::min(std::max(_staleTo, end), _size.y);
}

Texture& Texture::Gray() {
    if (_isGray) return *this;
    if (_gray) return *_gray;

    _gray.reset(new Texture(_size));
    _gray->_isGray = true;
    _gray->_grayOf = weak_from_this();
    // Without pixels at hand, the copy reads the same file later and drains it then.
    _gray->_path = _path;
    _gray->_isPage = _isPage;
    if (_pixels) DrainColor(_gray->_pixels.emplace(*_pixels));
    return *_gray;
}

Texture& Texture::Gray(std::span<Vertex, 4> quad) {
    if (_isGray) return *this;
    // The center decides, since a corner can lie on the edge of a neighboring region.
    Vec2 center{};
    for (const Vertex& corner : quad) center += corner.uv / 4.0f;
    const GrayCopy* copy = GrayCopyAt(center * Size());
    if (!copy) return Gray();

    // A region from (100, 40) copied to (0, 0) moves texel (110, 50) to (10, 10). All four corners
    // take this shift, so the quad has to lie within one region.
    const Vec2 shift = copy->at - Vec2Int(copy->from.x, copy->from.y);
    for (Vertex& corner : quad) corner.uv = (corner.uv * Size() + shift) / copy->page->Size();
    return *copy->page;
}

const Texture::GrayCopy* Texture::GrayCopyAt(Vec2 texel) {
    const auto holds = [&](const PixelRect& area) {
        return texel.x >= area.x && texel.y >= area.y && texel.x < area.x + area.width &&
               texel.y < area.y + area.height;
    };
    for (const GrayCopy& copy : _grayCopies) {
        if (holds(copy.from)) return &copy;
    }
    const auto region = std::ranges::find_if(_regions, holds);
    if (region == _regions.end() || region->width > kGrayPageSide || region->height > kGrayPageSide)
        return nullptr;

    // Shelved like glyphs, at even places, so that the half-size copy keeps neighbours apart.
    static std::shared_ptr<Texture> page;
    static Shelves shelves(kGrayPageSide);
    // Rounds up to even: 33 becomes 34, and 32 stays.
    const Vec2Int cell = (Vec2Int(region->width, region->height) + 1) / 2 * 2;
    std::optional<Vec2Int> at = page ? shelves.Place(cell) : std::nullopt;
    if (!at) {
        // A full page is left to the copies on it.
        page.reset(new Texture(Vec2Int(kGrayPageSide)));
        page->_isGray = true;
        shelves.Clear();
        // This cannot fail: a region that gets here is at most 1024 on a side, and so is its even
        // cell.
        at = shelves.Place(cell);
    }
    Bitmap patch = Read(*region);
    DrainColor(patch);
    page->Write(patch, at->x, at->y);
    // The page's own record leaves out the page pointer, which would make the page keep itself
    // alive.
    page->_heldCopies.push_back({*region, weak_from_this(), nullptr, *at});
    _grayCopies.push_back({*region, weak_from_this(), page, *at});
    return &_grayCopies.back();
}

std::optional<std::pair<std::shared_ptr<const Texture>, Vec2>> Texture::GraySource(Vec2 uv) const {
    if (const auto source = _grayOf.lock()) return std::pair{source, uv};
    const Vec2 texel = uv * Size();
    for (const GrayCopy& copy : _heldCopies) {
        // Undoes the shift made in Gray: texel (70, 5), in a copy at (64, 0) taken from (100, 40),
        // is (106, 45) in the source.
        const Vec2 inCopy = texel - Vec2(copy.at);
        if (inCopy.x < 0 || inCopy.y < 0 || inCopy.x >= copy.from.width || inCopy.y >= copy.from.height)
            continue;
        if (const auto source = copy.source.lock())
            return std::pair{source, (inCopy + Vec2(copy.from.x, copy.from.y)) / source->Size()};
    }
    return std::nullopt;
}

const GpuTexture& Texture::On(Gpu& gpu) {
    _lastPainted = framesCounted;
    if (!_uploaded || !gpu.Owns(*_uploaded)) {
        _uploaded = gpu.MakeTexture(_size);
        // A new GPU texture holds none of the picture yet, so its full height is stale.
        _staleFrom = 0;
        _staleTo = _size.y;
    }
    // A page file can go straight to the GPU unless the picture was written to or must be gray,
    // which the file does not show.
    if (_staleFrom < _staleTo && !_pixels && _isPage && !_isGray && UploadPage(gpu)) {
        _staleFrom = _staleTo = 0;
    } else if (_staleFrom < _staleTo && !_coverage.empty()) {
        gpu.UploadRows(*_uploaded, CoveredRows(_staleFrom, _staleTo - _staleFrom), _staleFrom);
        _staleFrom = _staleTo = 0;
    } else if (_staleFrom < _staleTo) {
        gpu.Upload(*_uploaded, Pixels(), _staleFrom, _staleTo - _staleFrom);
        if (_isPrefiltered) gpu.Prefilter(*_uploaded);
        _staleFrom = _staleTo = 0;
        // The file can give these pixels again. Those from From or Write have no path and must
        // stay.
        if (!_path.empty()) _pixels.reset();
    }
    return *_uploaded;
}
