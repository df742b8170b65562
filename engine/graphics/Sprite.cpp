#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/XmlFile.h"

namespace engine {
namespace {

std::int64_t trims = 0;

struct Placed {
    std::vector<const Sprite*> withOwnTexture;
    std::vector<const Sprite*> onAtlas;
};

std::vector<const Sprite*>& WithOwnTexture() {
    return Immortal<Placed>().withOwnTexture;
}

std::vector<const Sprite*>& OnAtlas() {
    return Immortal<Placed>().onAtlas;
}

/// A picture read again, when its texture was lost, is still listed once.
void Enlist(std::vector<const Sprite*>& sprites, const Sprite* sprite) {
    if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
}

Bitmap ReadOrClear(const std::string& file, Pixels size) {
    Bitmap picture;
    Log::Guard([&] { picture = Bitmap::Read(file); });
    if (picture.Size() != size) picture = Bitmap(size);
    return picture;
}

/// Large pictures decoded beside the main thread. A decoded one waits in memory until its texture is bound, so only a
/// few are decoded ahead; one that has not been started when it is needed is decoded by whoever needs it.
class Decoder {
public:
    static constexpr int kAhead = 2;

    static std::future<Bitmap> Decode(std::string file, Pixels size) {
        auto job = std::make_shared<Job>(std::move(file), size);
        Immortal<Decoder>().Enqueue(job);
        return std::async(std::launch::deferred, [ticket = std::make_shared<Ticket>(job)] { return ticket->Take(); });
    }

private:
    enum class State { Waiting, Decoding, Dropped, Decoded, Taken };
    struct Job {
        Job(std::string file, Pixels size) : file(std::move(file)), size(size) {}
        std::string file;
        Pixels size;
        State state = State::Waiting;
        Bitmap picture;
    };
    /// Held by the consumer. Dropped untaken, it withdraws its job or frees what was decoded for it.
    struct Ticket {
        explicit Ticket(std::shared_ptr<Job> job) : job(std::move(job)) {}
        ~Ticket() { Immortal<Decoder>().Withdraw(*job); }
        Bitmap Take() { return Immortal<Decoder>().Take(*job); }
        std::shared_ptr<Job> job;
    };

    void Enqueue(const std::shared_ptr<Job>& job) {
        std::lock_guard lock(_mutex);
        _waiting.push_back(job);
        if (_workers < kAhead) {
            ++_workers;
            std::thread([this] { Work(); }).detach();
        }
        _changed.notify_all();
    }

    Bitmap Take(Job& job) {
        std::unique_lock lock(_mutex);
        if (job.state == State::Waiting) {
            std::erase_if(_waiting, [&](const auto& waiting) { return waiting.get() == &job; });
            job.state = State::Taken;
            lock.unlock();
            return ReadOrClear(job.file, job.size);
        }
        _changed.wait(lock, [&] { return job.state == State::Decoded; });
        job.state = State::Taken;
        --_ahead;
        _changed.notify_all();
        return std::move(job.picture);
    }

    void Withdraw(Job& job) {
        std::unique_lock lock(_mutex);
        if (job.state == State::Waiting) {
            std::erase_if(_waiting, [&](const auto& waiting) { return waiting.get() == &job; });
            job.state = State::Taken;
        } else if (job.state == State::Decoding) {
            job.state = State::Dropped;
        } else if (job.state == State::Decoded) {
            job.picture = {};
            job.state = State::Taken;
            --_ahead;
            _changed.notify_all();
        }
    }

    /// Decoding and decoded pictures that nobody has taken yet count against `kAhead`.
    void Work() {
        for (std::unique_lock lock(_mutex);;) {
            _changed.wait(lock, [&] { return !_waiting.empty() && _ahead < kAhead; });
            const std::shared_ptr<Job> job = _waiting.front();
            _waiting.pop_front();
            job->state = State::Decoding;
            ++_ahead;
            lock.unlock();
            Bitmap picture = ReadOrClear(job->file, job->size);
            lock.lock();
            if (job->state == State::Dropped) {
                job->state = State::Taken;
                --_ahead;
            } else {
                job->picture = std::move(picture);
                job->state = State::Decoded;
            }
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::shared_ptr<Job>> _waiting;
    int _ahead = 0;
    int _workers = 0;
};

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const AssetFile& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_file = file.file;
    const Bitmap::Header header = Bitmap::ReadHeader(file.file);
    sprite->_pixels = header.size;
    sprite->_size = header.size;
    sprite->_isOpaque = header.isOpaque;
    if (const auto source = Assets::Locate(file.path + ".svg")) sprite->ReadSourceSettings(*source);
    return sprite;
}

Sprite::~Sprite() {
    std::erase(WithOwnTexture(), this);
    std::erase(OnAtlas(), this);
}

void Sprite::TrimTextures(std::size_t bytes) {
    auto& sprites = WithOwnTexture();
    std::ranges::sort(sprites, std::greater(), &Sprite::_lastUse);
    std::size_t taken = 0;
    for (const Sprite* sprite : sprites) taken += sprite->_region.texture->Bytes();
    for (; taken > bytes && sprites.back()->_lastUse < trims; sprites.pop_back()) {
        taken -= std::exchange(sprites.back()->_region, {}).texture->Bytes();
    }
    ++trims;
}

void Sprite::StartAtlasOver() {
    for (const Sprite* sprite : std::exchange(OnAtlas(), {})) sprite->_region = {};
    Atlas::Shared() = Atlas();
}

void Sprite::ReadSourceSettings(const std::string& svgFile) {
    const XmlFile svg(svgFile);
    const auto read = [&](const char* name, auto& value) {
        const pugi::xml_attribute attribute = svg.Root().attribute(name);
        if (attribute) svg.RootSource().Located(name, [&] { ReadValue(Source(attribute.value()), value); });
    };
    float pixelsPerUnit = 1;
    read("data-scale", pixelsPerUnit);
    read("data-border", _border);
    read("data-sharp", _sharp);
    if (pixelsPerUnit <= 0) svg.Fail(svg.Root(), "data-scale must be above 0");
    _size /= pixelsPerUnit;
}

const TextureRegion& Sprite::Region() const {
    if (!_region.texture || _region.texture->IsLost()) ReadPixels();
    _lastUse = trims;
    return _region;
}

void Sprite::ReadPixels() const {
    const auto readNow = [this] {
        Bitmap picture = ReadOrClear(_file, _pixels);
        if (_border != Vec4(0)) NoteMiddleColor(picture);
        return picture;
    };
    if (!_sharp && Atlas::Takes(_pixels)) {
        _region = Atlas::Shared().Add(readNow());
        Enlist(OnAtlas(), this);
        return;
    }

    _region.texture = std::make_shared<Texture>(_pixels, Texture::Format::Rgba, _sharp ? 1 : Atlas::kLevels);
    Enlist(WithOwnTexture(), this);
    if (_border != Vec4(0)) return _region.texture->Write({0, 0}, readNow());
    // A screen that opens asks for many at once, so they are decoded side by side, a few ahead of their upload.
    _region.texture->Write({0, 0}, Decoder::Decode(_file, _pixels));
}

void Sprite::NoteMiddleColor(const Bitmap& picture) const {
    // One pixel of the border counts too, since sampling reaches into it.
    const Vec2 scale = Vec2(_pixels) / _size;
    _middleColor = picture.SoleColor(Pixels(Vec2(_border.x, _border.y) * scale) - 1,
                                     _pixels - Pixels(Vec2(_border.z, _border.w) * scale) + 1);
}

std::optional<Color> Sprite::MiddleColor() const {
    Region();
    return _middleColor ? std::optional(_middleColor->ToColor()) : std::nullopt;
}

}  // namespace engine
