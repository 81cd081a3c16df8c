// A spray of short-lived sprites: puffs, sparks, flames, falling leaves.
#pragma once

#include <vector>

#include "engine/render/blend_mode.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// Each particle draws its own value between the two. In a template: a number, or `[min, max]`.
struct FloatRange {
    float min = 0;
    float max = min;
};

template <>
struct Codec<FloatRange> {
    static void Read(FloatRange& range, const JsonValue& json, const ReadContext& context);
};

/// Lengths are units of the object's own space, angles degrees, times seconds.
class ParticleSystem : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    // These three also reach the systems on the object's descendants.
    /// Starts over. Particles that are under way stay.
    void Play();
    /// Emits no more. Particles that are under way stay.
    void Stop();
    /// Removes all particles.
    void Clear();

    /// Emitting, or with particles still under way.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float scale;
        float age;
        float lifetime;
        Color color;
        int sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate(float dt) override;

    void Restart();
    void Advance(Particle& particle, float dt) const;
    void EmitFor(float dt);
    void Emit(int count, float spanSeconds);
    Placement PlacementOf(const Particle& particle) const;

    // When particles come. A system with neither burst nor rate emits nothing.
    bool _playOnEnable = true;
    bool _loop = false;
    float _delay = 0;
    float _duration = 1;
    int _burst = 0;   // at the start of each round
    float _rate = 0;  // a second
    int _maxParticles = 200;

    // How they start.
    std::vector<SpritePtr> _sprites;  // one is picked for each
    std::vector<Color> _colors;       // likewise; white without any
    float _radius = 0;                // anywhere in this disc
    Vec2 _area{0};                    // plus anywhere in this rectangle
    FloatRange _direction{0, 360};    // counter-clockwise from the right
    FloatRange _speed{1};
    FloatRange _lifetime{0.5f};
    FloatRange _scale{1};  // of the sprite's own size
    FloatRange _rotation;
    FloatRange _spin;

    // How they go on. The lists are factors, spread evenly over a particle's life.
    bool _worldSpace = false;  // left behind when the object moves
    bool _faceVelocity = false;
    Vec2 _gravity{0};
    float _drag = 0;  // speed falls to 1/e in 1/drag seconds
    std::vector<float> _scaleOverLife;
    std::vector<Color> _colorOverLife;
    BlendMode _blend = BlendMode::Normal;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _clock = 0;  // into the round; negative during the delay
    float _owed = 0;   // the fraction of a particle that the rate has earned
};
