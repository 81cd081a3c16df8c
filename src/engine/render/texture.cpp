#include "engine/render/texture.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/gpu.h"
#include "platform/log.h"

namespace {

constexpr std::string_view kPageExtension = ".page";

void DrainColor(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.Pixels()) pixel = pixel.Gray();
}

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
        if (texture->_isPage && !texture->_pixels && framesCounted - texture->_lastPainted > frames)
            texture->_uploaded.reset();
    }
}

int64_t Texture::HeldBytes() {
    int64_t bytes = 0;
    for (const Texture* texture : LiveTextures()) {
        if (texture->_pixels) bytes += static_cast<int64_t>(texture->_pixels->Pixels().size_bytes());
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
    return texture;
}

const Bitmap& Texture::Pixels() {
    if (_pixels) return *_pixels;
    try {
        if (!_path.empty())
            _pixels = _isPage ? PageFile(_path).Crop({0, 0, _size.x, _size.y}) : Bitmap::Load(_path);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    if (!_pixels) _pixels.emplace(_size.x, _size.y);
    if (_isGray && !_path.empty()) DrainColor(*_pixels);
    return *_pixels;
}

Bitmap Texture::Read(PixelRect area) {
    if (_pixels || !_isPage) return Pixels().Crop(area);
    try {
        Bitmap part = PageFile(_path).Crop(area);
        if (_isGray) DrainColor(part);
        return part;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return Bitmap(area.width, area.height);
    }
}

void Texture::Write(const Bitmap& patch, int x, int y) {
    Pixels();
    _path.clear();  // the file no longer tells the whole picture
    _pixels->Paste(patch, x, y);
    _gray.reset();
    _staleFrom = std::max(_staleFrom < _staleTo ? std::min(_staleFrom, y) : y, 0);
    _staleTo = std::min(std::max(_staleTo, y + patch.Height()), _size.y);
}

Texture& Texture::Gray() {
    if (_isGray) return *this;
    if (_gray) return *_gray;

    _gray.reset(new Texture(_size));
    _gray->_isGray = true;
    _gray->_path = _path;
    _gray->_isPage = _isPage;
    if (_pixels) DrainColor(_gray->_pixels.emplace(*_pixels));
    return *_gray;
}

const GpuTexture& Texture::On(Gpu& gpu) {
    _lastPainted = framesCounted;
    if (!_uploaded || !gpu.Owns(*_uploaded)) {
        _uploaded = gpu.MakeTexture(_size);
        _staleFrom = 0;
        _staleTo = _size.y;
    }
    if (_staleFrom < _staleTo && !_pixels && _isPage && !_isGray && UploadPage(gpu)) {
        _staleFrom = _staleTo = 0;
    } else if (_staleFrom < _staleTo) {
        gpu.Upload(*_uploaded, Pixels(), _staleFrom, _staleTo - _staleFrom);
        if (_isPrefiltered) gpu.Prefilter(*_uploaded);
        _staleFrom = _staleTo = 0;
        if (!_path.empty()) _pixels.reset();
    }
    return *_uploaded;
}
