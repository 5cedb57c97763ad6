/*
 * Simulates particles in world space: Advance ages, moves and removes the live ones, then emits
 * new ones from a steady rate and from bursts. Emission has its own state, so Stop or the end of a
 * single cycle only ends emission, and live particles run out their lifetimes as long as Advance
 * is called. Removal comes before emission, which frees room under _maxParticles for the new ones.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

INK_REGISTER(engine::ParticleSystem)

void engine::ParticleSystem::Reflect(FieldList<ParticleSystem>& f) {
    f.Add("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Add("_looping", &ParticleSystem::_looping)
        .Add("_duration", &ParticleSystem::_duration)
        .Add("_burstCount", &ParticleSystem::_burstCount)
        .Add("_rateOverTime", &ParticleSystem::_rateOverTime)
        .Add("_startLifetime", &ParticleSystem::_startLifetime)
        .Add("_startSpeed", &ParticleSystem::_startSpeed)
        .Add("_startSize", &ParticleSystem::_startSize)
        .Add("_startColor", &ParticleSystem::_startColor)
        .Add("_gravityModifier", &ParticleSystem::_gravityModifier)
        .Add("_shapeAngle", &ParticleSystem::_shapeAngle)
        .Add("_maxParticles", &ParticleSystem::_maxParticles);
}

namespace engine {

void ParticleSystem::Play() {
    // A second call while playing neither restarts the cycle nor repeats the burst.
    if (_playing) return;
    _playing = true;
    _cycleTime = 0.0f;
    _emitDebt = 0.0f;
    _particles.reserve(static_cast<size_t>(std::max(_maxParticles, 0)));
    Emit(_burstCount);
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    const glm::vec3 origin = t.Position();
    const glm::quat rotation = t.Rotation();
    // Directions are spread evenly over the spherical cap within the shape angle of forward (+z).
    const float cosMax = std::cos(glm::radians(std::clamp(_shapeAngle, 0.0f, 180.0f)));
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
        // Equal steps of cosine cover equal areas of a sphere, so an even draw here avoids
        // crowding around the axis. An angle of 0 gives cosMax 1, straight forward; 180 gives -1,
        // the whole sphere.
        const float cosTheta = Random::Range(cosMax, 1.0f);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = Random::Range(0.0f, glm::two_pi<float>());
        const glm::vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * _startSpeed;
        p.color = _startColor;
        p.size = _startSize;
        p.lifetime = _startLifetime;
        _particles.push_back(p);
    }
}

void ParticleSystem::Advance(float dt, double /*now*/) {
    const glm::vec3 gravity(0.0f, -Gravity * _gravityModifier, 0.0f);
    // After a removal i stays put, because the last particle now fills that slot and still needs
    // its update.
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = _particles.back();  // order does not matter to drawing sorted by depth
            _particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!_playing) return;
    float emitTime = dt;
    _cycleTime += dt;
    if (!_looping && _cycleTime >= _duration) {
        // With a duration of 5, a cycle time of 4.9 and a dt of 0.3, time reaches 5.2 and only 0.1
        // emits.
        emitTime = std::max(0.0f, dt - (_cycleTime - _duration));  // only the part inside the cycle emits
        _playing = false;
    }
    // Carries the fraction of a particle over to the next step: at rate 10 and dt 0.25, 2.5 are
    // owed, 2 are due and 0.5 waits.
    _emitDebt += std::max(_rateOverTime, 0.0f) * emitTime;
    const int due = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Emit(due);
    // A long step can span several cycles, and each brings its burst. With a duration of 0 the
    // loop would never end.
    if (_looping && _duration > 0.0f) {
        while (_cycleTime >= _duration) {
            _cycleTime -= _duration;
            Emit(_burstCount);
        }
    }
}

engine::Bounds ParticleSystem::Bounds() const {
    if (_particles.empty()) {
        const glm::vec3 at = GetTransform().Position();
        return engine::Bounds{at, at};
    }
    engine::Bounds box{_particles.front().position, _particles.front().position};
    float size = 0.0f;
    for (const Particle& p : _particles) {
        box.Encapsulate(p.position);
        size = std::max(size, p.size);
    }
    // The positions alone leave out the particles' own extent, so the largest size is added.
    box.Expand(size);
    return box;
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (_playOnAwake) Play();
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    // Play returns early while _playing is set, so without this the next activation would start no
    // new cycle.
    Stop();
    Clear();
}

}  // namespace engine
