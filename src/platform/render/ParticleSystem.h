#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Renderer.h"

namespace engine {

/// Small sprites emitted from the object's position and simulated on the CPU in world space
/// (particles already emitted do not follow the object).
///
/// Playing runs cycles of `_duration` seconds: each cycle starts with a burst of `_burstCount`
/// particles and emits `_rateOverTime` per second; without `_looping` emission ends after one cycle.
/// Particles fly out within `_shapeAngle` degrees of the object's forward at `_startSpeed`, fall with
/// `_gravityModifier` times 9.81, and die after `_startLifetime` seconds. Simulation runs after all
/// per-frame work, in scaled game time. In data:
///     {"type": "ParticleSystem", "fields": {"_burstCount": 12, "_rateOverTime": 0, "_startLifetime": 0.6,
///      "_startSpeed": 4, "_startSize": 0.15, "_startColor": [1, 0.8, 0.2, 1], "_shapeAngle": 40,
///      "_material": {"asset": "Material/Spark"}}}
class ParticleSystem : public Renderer {
    INK_OBJECT(ParticleSystem, Renderer)

public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 1.0f;
        float age = 0.0f;       ///< Seconds since emission.
        float lifetime = 1.0f;  ///< Seconds it lives in all.
    };

    static constexpr float Gravity = 9.81f;

    static void Reflect(FieldList<ParticleSystem>& f);

    /// Starts emitting (with the first cycle's burst, at once); nothing if already playing.
    void Play();
    /// Stops emitting; particles already emitted live out their lifetime.
    void Stop();
    /// Removes every particle at once.
    void Clear() { _particles.clear(); }
    /// Emits `count` particles now, playing or not (up to the particle limit).
    void Emit(int count);

    /// Whether it is emitting.
    bool IsPlaying() const { return _playing; }
    /// Whether it is emitting or any particle still lives.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool Looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    int BurstCount() const { return _burstCount; }
    void SetBurstCount(int count) { _burstCount = count; }
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float perSecond) { _rateOverTime = perSecond; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    float StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    float StartSize() const { return _startSize; }
    void SetStartSize(float size) { _startSize = size; }
    const glm::vec4& StartColor() const { return _startColor; }
    void SetStartColor(const glm::vec4& color) { _startColor = color; }
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
    float ShapeAngle() const { return _shapeAngle; }
    void SetShapeAngle(float degrees) { _shapeAngle = degrees; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count) { _maxParticles = count; }

    /// The box around the living particles, widened by their size; the object's position when none.
    engine::Bounds Bounds() const override;

protected:
    /// Plays when it becomes active if `_playOnAwake`.
    void OnActivated() override;
    /// Stops and clears, so an effect shown again starts afresh.
    void OnDeactivated() override;
    void Advance(float dt, double now) override;

private:
    bool _playOnAwake = true;
    bool _looping = false;
    float _duration = 1.0f;
    int _burstCount = 0;
    float _rateOverTime = 10.0f;
    float _startLifetime = 1.0f;
    float _startSpeed = 5.0f;
    float _startSize = 1.0f;
    glm::vec4 _startColor{1.0f};
    float _gravityModifier = 0.0f;
    float _shapeAngle = 25.0f;
    int _maxParticles = 1000;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;  // fractional particles owed by the emission rate
};

}  // namespace engine
