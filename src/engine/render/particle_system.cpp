/*
 * Emits sprites over time, moves them and drops them when their lifetime is up. `Restart` sets the
 * clock, and each late update moves the living particles, lets `EmitFor` turn elapsed time into a
 * count for `Emit`, then removes the expired. Particles are kept in world or object space as
 * `_worldSpace` says, and `PlacementOf` brings both to the world for `Bounds` and `Draw`.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_shapes.h"

namespace {

/// Apart from the generator of the rules, so that effects cannot change a battle.
RandomGenerator chance(1);

float Pick(FloatRange range) {
    return Lerp(range.min, range.max, chance.Value());
}

int PickIndex(size_t count) {
    return chance.Range(0, static_cast<int>(count));
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

// The keys are spread evenly over a share from 0 to 1: with three keys, 0.75 is place 1.5, halfway
// between the second and the third. At exactly 1 the index is the last key, and the `min` keeps
// its neighbour inside the list.
template <class T>
T Sample(const std::vector<T>& keys, float share, T withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void Codec<FloatRange>::Read(FloatRange& range, const JsonValue& json, const ReadContext& context) {
    // A lone number fills both ends, so 2 is read as 2 to 2 and leaves nothing to chance.
    const Vec2 ends = json.IsNumber() ? Vec2(json.AsFloat()) : FromJson<Vec2>(json, context);
    range = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Base<Sortable>();
    fields.Optional("PlayOnEnable", &ParticleSystem::_playOnEnable);
    fields.Optional("Loop", &ParticleSystem::_loop);
    fields.Optional("Delay", &ParticleSystem::_delay);
    fields.Optional("Duration", &ParticleSystem::_duration);
    fields.Optional("Burst", &ParticleSystem::_burst);
    fields.Optional("Rate", &ParticleSystem::_rate);
    fields.Optional("MaxParticles", &ParticleSystem::_maxParticles);
    fields.Required("Sprites", &ParticleSystem::_sprites);
    fields.Optional("Colors", &ParticleSystem::_colors);
    fields.Optional("Radius", &ParticleSystem::_radius);
    fields.Optional("Area", &ParticleSystem::_area);
    fields.Optional("Direction", &ParticleSystem::_direction);
    fields.Optional("Speed", &ParticleSystem::_speed);
    fields.Optional("Lifetime", &ParticleSystem::_lifetime);
    fields.Optional("Scale", &ParticleSystem::_scale);
    fields.Optional("Rotation", &ParticleSystem::_rotation);
    fields.Optional("Spin", &ParticleSystem::_spin);
    fields.Optional("WorldSpace", &ParticleSystem::_worldSpace);
    fields.Optional("FaceVelocity", &ParticleSystem::_faceVelocity);
    fields.Optional("Gravity", &ParticleSystem::_gravity);
    fields.Optional("Drag", &ParticleSystem::_drag);
    fields.Optional("ScaleOverLife", &ParticleSystem::_scaleOverLife);
    fields.Optional("ColorOverLife", &ParticleSystem::_colorOverLife);
    fields.Optional("Blend", &ParticleSystem::_blend);
    fields.Handler("Play", &ParticleSystem::Play);
    fields.Handler("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    // `Restart` rather than `Play`, which would walk each descendant's own subtree again.
    for (const auto system : GetObject().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto system : GetObject().GetComponentsInChildren<ParticleSystem>())
        system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const auto system : GetObject().GetComponentsInChildren<ParticleSystem>())
        system->_particles.clear();
}

void ParticleSystem::Restart() {
    _isEmitting = _isBurstDue = true;
    // The delay is counted up to zero: after a delay of 0.5 the round begins half a second from
    // now.
    _clock = -_delay;
    _owed = 0;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    // Without `_playOnEnable`, the system stays silent when enabled again until `Play` is called.
    _isEmitting = false;
    _particles.clear();
}

// Late, so that an effect taken from a pool has been put in its place before it emits.
void ParticleSystem::OnLateUpdate(float dt) {
    // Before emitting, because `Emit` already advances its newborn particles by their own part of
    // the frame.
    for (Particle& particle : _particles) Advance(particle, dt);
    if (_isEmitting) EmitFor(dt);
    // Last, so that what is drawn has an age below its lifetime. That keeps the shares in
    // `PlacementOf` and `Draw` under 1 and rules out division by a lifetime of zero.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Advance(Particle& particle, float dt) const {
    // Dividing keeps drag from reversing the motion on a long frame: with a drag of 5 and 0.5
    // seconds the speed is divided by 3.5, where a factor of 1 - 2.5 would turn it round.
    particle.velocity = (particle.velocity + _gravity * dt) / (1 + _drag * dt);
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
    particle.age += dt;
}

void ParticleSystem::EmitFor(float dt) {
    // Time spent in the delay earns nothing: from -0.1, a step of 0.3 leaves a span of 0.2.
    const float start = std::max(_clock, 0.0f);
    _clock += dt;
    if (_clock < 0) return;
    // A span of 0 gives the whole burst the same moment of birth.
    if (std::exchange(_isBurstDue, false)) Emit(_burst, 0);

    // A single round earns only up to its end: with a duration of 1, going from 0.95 to 1.05
    // counts as 0.05. A loop counts straight on into the next round.
    const float span = (_loop ? _clock : std::min(_clock, _duration)) - start;
    _owed += _rate * span;
    Emit(TruncateToInt(_owed), span);
    // The fraction carries over: a rate of 25 over 0.1 seconds earns 2.5, so two come now and the
    // half waits. Whole particles that the limit held back are dropped, not saved up.
    _owed -= std::trunc(_owed);

    if (_clock < _duration) return;
    _isEmitting = _isBurstDue = _loop;
    // The overshoot goes into the next round, so 1.05 of 1 becomes 0.05. `fmod` by zero would give
    // NaN, hence the 0.
    _clock = _duration > 0 ? std::fmod(_clock, _duration) : 0;
}

/// They are born at odd moments of the last `spanSeconds`, or a fast stream would come in clumps.
void ParticleSystem::Emit(int count, float spanSeconds) {
    if (_sprites.empty()) return;
    // In object space particles are stored unplaced, and the object's placement is applied when
    // they are drawn.
    const Placement space = _worldSpace ? LocalToWorld() : Placement{};
    // Rounded up, so a small share still leaves one: 5 at a share of 0.5 allows 3.
    const int most = TruncateToInt(std::ceil(_maxParticles * double{Quality::Get().ParticleShare()}));
    // After a drop in quality the room can be negative. Then nothing is added, and the surplus
    // lives out its time.
    for (count = std::min(count, most - ParticleCount()); count > 0; --count) {
        // The root spreads points evenly by area: a quarter of them fall within half the radius.
        const Vec2 inDisc = Heading(Pick({0, 360})) * (_radius * std::sqrt(chance.Value()));
        const Vec2 inArea = _area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        _particles.push_back({.position = space.Point(inDisc + inArea),
                              .velocity = space.Vector(Heading(Pick(_direction)) * Pick(_speed)),
                              .rotation = Pick(_rotation),
                              .spin = Pick(_spin),
                              .scale = Pick(_scale) * space.MaxScale(),
                              .age = 0,
                              .lifetime = Pick(_lifetime),
                              .color = _colors.empty() ? kWhite : _colors[PickIndex(_colors.size())],
                              .sprite = PickIndex(_sprites.size())});
        Advance(_particles.back(), Pick({0, spanSeconds}));
    }
}

Placement ParticleSystem::PlacementOf(const Particle& particle) const {
    const float heading =
        _faceVelocity ? std::atan2(particle.velocity.y, particle.velocity.x) * kRadToDeg : 0;
    const float scale = particle.scale * Sample(_scaleOverLife, particle.age / particle.lifetime, 1.0f);
    const Vec2 right = Heading(particle.rotation + heading) * scale;
    // The y axis is the x axis turned a quarter counter-clockwise, so (0, 1) gives (-1, 0) and the
    // sprite is never mirrored here.
    const Placement placement{right, {-right.y, right.x}, particle.position};
    return _worldSpace ? placement : LocalToWorld() * placement;
}

Rect ParticleSystem::Bounds() const {
    // Starting at the object's position gives a system without particles an empty rectangle there.
    Vec2 min = GetTransform().Position(), max = min;
    for (const Particle& particle : _particles) {
        const SpritePtr& sprite = _sprites[particle.sprite];
        const Rect bounds = PlacementOf(particle).Bounds(sprite ? sprite->Bounds() : Rect{});
        min = glm::min(min, bounds.Min());
        max = glm::max(max, bounds.Max());
    }
    return Rect::Between(min, max);
}

void ParticleSystem::Draw(DrawList& list) {
    for (const Particle& particle : _particles) {
        const SpritePtr& sprite = _sprites[particle.sprite];
        const Color color = particle.color * Sample(_colorOverLife, particle.age / particle.lifetime, kWhite);
        if (sprite) DrawSprite(list, *sprite, PlacementOf(particle), sprite->Bounds(), Tint(color, _blend));
    }
}
