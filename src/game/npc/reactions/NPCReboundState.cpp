/*
 * Throws an enemy backward once its state becomes active. Activation starts a routine that fixes
 * the landing point once, then each frame pulls the body toward a goal whose height above that
 * point follows one curve, while a second curve sets the strength of the pull.
 */
#include "game/npc/reactions/NPCReboundState.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void NPCReboundState::Reflect(engine::FieldList<NPCReboundState>& f) {
    f.Add("_npc", &NPCReboundState::_npc)
        .Add("_jumpCurve", &NPCReboundState::_jumpCurve)
        .Add("_reboundCurve", &NPCReboundState::_reboundCurve)
        .Add("_speed", &NPCReboundState::_speed)
        .Add("_height", &NPCReboundState::_height)
        .Add("_length", &NPCReboundState::_length);
}

void NPCReboundState::OnActivated() {
    StartRoutine(Rebound());
}

engine::Routine NPCReboundState::Rebound() {
    const NPCPrefab* npc = _npc.Get();
    if (!npc || !npc->Body()) co_return;
    const engine::Ref<engine::Transform> body = &npc->Body()->GetTransform();
    const glm::vec3 finish = body->Position() - body->Forward() * _length;
    const glm::vec3 jump = finish + glm::vec3(0.0f, _height, 0.0f);
    float i = 0.0f;
    while (body) {
        const float j = glm::clamp(_jumpCurve.Evaluate(i), 0.0f, 1.0f);
        const float r = glm::clamp(_reboundCurve.Evaluate(i), 0.0f, 1.0f);
        // The goal stays straight above the landing point, so the backward travel comes from the
        // pull alone: with _height 2 and j 0.5 the goal is 1 above it, and r 0.25 covers a quarter
        // of the remaining way.
        const glm::vec3 goal = finish + (jump - finish) * j;
        const glm::vec3 current = body->Position();
        body->SetPosition(current + (goal - current) * r);
        co_await engine::NextFrame{};
        i += engine::Time::DeltaTime() * _speed;
        if (i >= 1.0f) co_return;
    }
}

INK_REGISTER(NPCReboundState)
