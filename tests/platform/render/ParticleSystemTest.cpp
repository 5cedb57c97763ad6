/*
 * Checks the life cycle of a particle system: how emission starts and ends, how long particles
 * outlive it, how they move, and what hiding or copying does to them. Playing and being alive are
 * separate states: a stopped system stays alive until its last particle has died. Times are
 * counted in world steps of a sixtieth of a second, so 30 steps make half a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Cloner.h"

using namespace engine;

namespace {

struct ParticleSystemTest : ::testing::Test {
    World world;

    ParticleSystem* MakeSystem(bool playOnAwake = false) {
        GameObject* go = GameObject::Create("Effect");
        // Play on awake takes effect when the object becomes active, so the component is added and
        // set up while the object is off. Otherwise it could wake with the default setting before
        // the requested one arrives.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetPlayOnAwake(playOnAwake);
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesFinishTheirLife) {
    struct Case {
        const char* what;
        int burst;
        float rate;
        bool looping;
    };
    const Case cases[] = {
        {"burst only", 20, 0, false},
        {"steady rate", 0, 30, true},
        {"burst and rate", 5, 12, true},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = MakeSystem();
        ps->SetBurstCount(c.burst);
        ps->SetRateOverTime(c.rate);
        ps->SetLooping(c.looping);
        // Longer than the whole test, which runs at most 150 frames or 2.5 seconds, so only Stop
        // can end the emission.
        ps->SetDuration(10);
        ps->SetStartLifetime(1.0f);
        ps->Play();
        // Half of the one-second lifetime, so nothing has died yet when the particles are counted.
        world.Step(30);
        const size_t before = ps->Particles().size();
        EXPECT_GT(before, 0u) << c.what;

        ps->Stop();
        EXPECT_FALSE(ps->IsPlaying()) << c.what;
        EXPECT_TRUE(ps->IsAlive()) << c.what;
        size_t last = before;
        int frames = 0;
        // The frame limit ends the loop even if particles never die, and the checks after it then
        // report the failure.
        while (ps->IsAlive() && frames < 120) {
            world.Step();
            ++frames;
            EXPECT_LE(ps->Particles().size(), last) << c.what << ": nothing new after Stop";
            last = ps->Particles().size();
        }
        EXPECT_FALSE(ps->IsAlive()) << c.what;
        // The newest particle was emitted before Stop, so all are gone within one lifetime, and the
        // oldest of a burst lived its whole second.
        EXPECT_LE(frames, 61) << c.what;
        // At Stop the burst is 30 frames old and has about 30 left. One frame less is allowed for
        // rounding, just as 61 above allows one more than a lifetime of 60.
        if (c.rate == 0) {
            EXPECT_GE(frames, 29) << c.what << ": the burst lived its full lifetime";
        }
    }
}

TEST_F(ParticleSystemTest, OneCycleWithoutLooping) {
    ParticleSystem* ps = MakeSystem();
    ps->SetRateOverTime(60);
    // Looping is not set here, so this also relies on it being off by default.
    ps->SetDuration(0.5f);
    ps->SetStartLifetime(0.25f);
    ps->Play();
    // 20 frames are 0.33 s, inside the cycle. The next 12 reach 0.53 s, when emission is over but
    // late particles live on. The last 16 reach 0.8 s, past 0.5 + 0.25 = 0.75, when the newest is
    // gone.
    world.Step(20);
    EXPECT_TRUE(ps->IsPlaying());
    world.Step(12);  // past 0.5 s
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    world.Step(16);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongForwardAtTheirSpeed) {
    ParticleSystem* ps = MakeSystem();
    ps->GetTransform().SetPosition({1, 2, 3});
    ps->GetTransform().SetEulerAngles({0, 90, 0});  // forward is +x
    // Without spread every particle follows forward exactly, so all four share one expected
    // position: after 0.5 s at speed 3, x is 1 + 1.5 = 2.5.
    ps->SetShapeAngle(0);
    ps->SetRateOverTime(0);
    ps->SetBurstCount(4);
    ps->SetStartSpeed(3);
    ps->SetStartLifetime(5);
    ps->SetStartSize(0.5f);
    ps->Play();
    ASSERT_EQ(ps->Particles().size(), 4u) << "the burst comes at once";
    world.Step(30);
    for (const ParticleSystem::Particle& p : ps->Particles()) {
        EXPECT_NEAR(p.position.x, 2.5f, 1e-3f);
        EXPECT_NEAR(p.position.y, 2.0f, 1e-3f);
        EXPECT_NEAR(p.position.z, 3.0f, 1e-3f);
        EXPECT_NEAR(p.age, 0.5f, 1e-4f);
    }
    // The four particles sit on one point, so the whole width of 0.5 comes from the particle size.
    const Bounds b = ps->Bounds();
    EXPECT_NEAR(b.Size().x, 0.5f, 1e-3f) << "widened by the particle size";
    EXPECT_NEAR(b.Center().x, 2.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, PlaysWhenShownAndStartsAfreshWhenShownAgain) {
    ParticleSystem* ps = MakeSystem(true);
    EXPECT_TRUE(ps->IsPlaying());
    ps->SetMaxParticles(8);
    ps->Emit(20);
    EXPECT_EQ(ps->Particles().size(), 8u) << "capped";
    // Deactivating drops the living particles, and activating starts a new play because play on
    // awake is set, without bringing the old particles back.
    ps->GetGameObject().SetActive(false);
    EXPECT_FALSE(ps->IsAlive()) << "hidden: stopped and cleared";
    ps->GetGameObject().SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(ps->Particles().empty());
    // Gives the original living particles before it is copied, so that the empty copy below means
    // something. The limit of 8 is a setting and is copied.
    ps->Emit(3);
    auto* copy = Instantiate(*ps);
    EXPECT_TRUE(copy->IsPlaying()) << "a copy of an effect plays on its own";
    EXPECT_EQ(copy->MaxParticles(), 8);
    EXPECT_TRUE(copy->Particles().empty()) << "living particles stay with the original";
}

}  // namespace
