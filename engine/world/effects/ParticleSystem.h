#pragma once

#include <cstdint>

#include "engine/base/Curve.h"
#include "engine/world/drawing/Drawable.h"

namespace engine {

class Material;
class Sprite;

/// Emits little pictures that face the camera and move on game time. `Play` and `Stop` also reach the systems below it.
/// A `Vec2` setting is a range, from which each particle draws its own value.
class ParticleSystem final : public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts emitting, with the burst. A system that is already emitting just goes on.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    /// While it emits or any of its particles lives.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

private:
    struct Particle {
        Vec3 position, velocity;
        float size, angle, spin;
        float age, lifetime;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void AddTo(SolidBatch& solids, PictureBatch& pictures, const View& view) const override;

    void Begin();
    void Emit(int count);
    float Draw(Vec2 range);
    Vec3 DrawDirection();

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Material> _material;
    int _order = 1;
    bool _playOnEnable = false;
    /// Seconds of emission; 0 goes on until stopped.
    float _duration = 0;
    float _rate = 0;
    int _burst = 0;
    /// Particles move with the object, though they do not turn with it.
    bool _follow = false;
    /// Directions are the world's, not the object's.
    bool _upright = false;
    Vec3 _offset{0};
    Vec3 _area{0};
    Vec3 _direction{0, 1, 0};
    float _spread = 0;
    Vec2 _lifetime{1};
    Vec2 _speed{1};
    Vec2 _size{0.1f};
    Vec2 _angle{0};
    Vec2 _spin{0};
    Vec3 _gravity{0};
    float _drag = 0;
    std::vector<Color> _colors;
    Color _endTint;
    Curve _sizeOverLife = Curve::Parse("0 1, 1 1");
    Curve _alphaOverLife = Curve::Parse("0 1, 1 1");

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _elapsed = 0;
    float _owed = 0;
    /// A generator of its own, so that what is shown never changes a shuffle.
    std::uint32_t _random = 0;
};

}  // namespace engine
