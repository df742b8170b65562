/*
 * Simulates a capped pool of particles on the processor and hands each one to the picture batch as
 * a quad. `Begin` opens emission with a burst; `OnFrame` then moves the living, removes the
 * expired and emits what the rate owes. Each particle draws its values once, at birth, from the
 * system's own generator, and `AddTo` derives size, tint and fade from its age without changing
 * any state.
 */
#include "engine/world/effects/ParticleSystem.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/world/drawing/PictureBatch.h"
#include "engine/world/drawing/View.h"

namespace engine {
namespace {

constexpr int kMostParticles = 500;

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("sprite", &ParticleSystem::_sprite);
    type.Field("material", &ParticleSystem::_material);
    type.Field("order", &ParticleSystem::_order);
    type.Field("playOnEnable", &ParticleSystem::_playOnEnable);
    type.Field("duration", &ParticleSystem::_duration).Min(0);
    type.Field("rate", &ParticleSystem::_rate).Min(0).Max(1000);
    type.Field("burst", &ParticleSystem::_burst).Min(0).Max(kMostParticles);
    type.Field("follow", &ParticleSystem::_follow);
    type.Field("upright", &ParticleSystem::_upright);
    type.Field("offset", &ParticleSystem::_offset);
    type.Field("area", &ParticleSystem::_area).Min(0);
    type.Field("direction", &ParticleSystem::_direction);
    type.Field("spread", &ParticleSystem::_spread).Min(0).Max(180);
    // `AddTo` divides by the lifetime, so it has to stay above 0.
    type.Field("lifetime", &ParticleSystem::_lifetime).Min(0.01f);
    type.Field("speed", &ParticleSystem::_speed);
    type.Field("size", &ParticleSystem::_size).Min(0);
    type.Field("angle", &ParticleSystem::_angle);
    type.Field("spin", &ParticleSystem::_spin);
    type.Field("gravity", &ParticleSystem::_gravity);
    type.Field("drag", &ParticleSystem::_drag).Min(0);
    type.Field("colors", &ParticleSystem::_colors);
    type.Field("endTint", &ParticleSystem::_endTint);
    type.Field("sizeOverLife", &ParticleSystem::_sizeOverLife);
    type.Field("alphaOverLife", &ParticleSystem::_alphaOverLife);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    static std::uint32_t systemsEnabled = 0;
    // The running count gives each enabling a seed of its own, so systems that start together do
    // not look alike. It must be set before `Begin`, whose burst already draws from it.
    _random = ++systemsEnabled * 0x9E3779B9U;
    if (_playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Begin() {
    // `Play` also reaches systems that are inactive or already emitting; both are left as they
    // are. With a rate of 0 a system never counts as emitting, so each call adds another burst.
    if (_isEmitting || !IsActiveAndEnabled()) return;
    _isEmitting = _rate > 0;
    _elapsed = _owed = 0;
    Emit(_burst);
}

void ParticleSystem::OnFrame() {
    const float delta = Time::Delta();
    for (Particle& particle : _particles) {
        particle.age += delta;
        // Dividing by the drag, rather than subtracting it, cannot turn a particle around however
        // long the frame: a drag of 2 over 0.5 s halves the velocity.
        particle.velocity = (particle.velocity + _gravity * delta) / (1 + _drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    // Survivors are younger than their lifetime, which keeps `life` in `AddTo` below 1. Removal
    // also comes before emission, to make room under the cap.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_isEmitting) return;

    // Fractions carry over: 90 a second at 60 frames owes 1.5, emits 1 and keeps 0.5, so the next
    // frame emits 2.
    _owed += _rate * delta;
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(static_cast<int>(whole));
    _elapsed += delta;
    if (_duration > 0 && _elapsed >= _duration) _isEmitting = false;
}

void ParticleSystem::Emit(int count) {
    if (count == 0) return;
    // A following particle is stored relative to the object, and `AddTo` adds the object's
    // position back. The rotation is applied here only, at birth.
    const Vec3 origin = _follow ? Vec3(0) : Owner().WorldPosition();
    const Quat turn = _upright ? kNoRotation : Owner().WorldRotation();
    // With 490 alive, a request for 30 yields 10. The rest are dropped, not owed.
    for (int i = std::min(count, kMostParticles - ParticleCount()); i > 0; --i) {
        const Vec3 place{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
        const Vec3 heading = turn * DrawDirection();
        // Three colours draw from 0 up to 3, cut down to 0, 1 or 2. An empty list fails the check
        // below and gives white.
        const auto color = static_cast<size_t>(Draw({0, _colors.size()}));
        _particles.push_back({.position = origin + turn * (_offset + place * _area),
                              .velocity = heading * Draw(_speed),
                              .size = Draw(_size),
                              .angle = Draw(_angle),
                              .spin = Draw(_spin),
                              .age = 0,
                              .lifetime = Draw(_lifetime),
                              .color = color < _colors.size() ? _colors[color] : Color::White()});
    }
}

float ParticleSystem::Draw(Vec2 range) {
    // Unsigned overflow wraps, as the generator needs. The low 8 bits, its least random, are
    // dropped; the 24 that remain fit a float exactly and give a fraction below 1.
    _random = _random * 1664525U + 1013904223U;
    return glm::mix(range.x, range.y, static_cast<float>(_random >> 8U) / (1U << 24U));
}

Vec3 ParticleSystem::DrawDirection() {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of the
    // sphere instead of crowding its middle. A spread of 60 draws from 0.5 to 1, and 180 covers
    // the whole sphere.
    const float ahead = Draw({std::cos(glm::radians(_spread)), 1});
    const float aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));
    const float around = glm::radians(Draw({0, 360}));
    return LookRotation(_direction) * Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
}

void ParticleSystem::AddTo(SolidBatch&, PictureBatch& pictures, const View& view) const {
    if (_particles.empty()) return;
    const Vec3 origin = Owner().WorldPosition();
    const PictureBatch::Style style{_sprite.get(), _material.get(), _order, view.DistanceTo(origin)};
    const float aspect = _sprite ? _sprite->Size().y / _sprite->Size().x : 1;

    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float halfWidth = particle.size * _sizeOverLife.Evaluate(life) / 2;
        // The angle turns the quad in the plane of the picture: at 0 its width runs along `right`,
        // at 90 along `up`.
        const float sine = std::sin(glm::radians(particle.angle)) * halfWidth;
        const float cosine = std::cos(glm::radians(particle.angle)) * halfWidth;
        Color color = particle.color * Color::From(glm::mix(Vec4(1), _endTint.AsVec4(), life));
        color.a *= _alphaOverLife.Evaluate(life);
        pictures.AddQuad(style, particle.position + (_follow ? origin : Vec3(0)), view.right * cosine + view.up * sine,
                         (view.up * cosine - view.right * sine) * aspect, color);
    }
}

}  // namespace engine
