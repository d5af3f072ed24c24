// Particle systems: play state, emission, lifetimes, gravity, colour over lifetime, determinism.
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine::testing {
namespace {

// Steps the engine in fixed 0.1 s frames and checks what particle systems emit, keep alive and
// draw. A test configures a system, starts it with play or adds particles directly with emit,
// steps some frames, then reads its state and particles. The helper's settings give one birth per
// frame and a life of ten frames, so many expected counts follow from the number of frames. State
// and particles are separate matters: a stopped system stays alive until its last particle is
// gone.
class ParticleTest : public RenderTest {
  protected:
    // A system that does not start by itself, emitting 10 per second, each living 1 s.
    ParticleSystem* make(const char* name = "Particles") {
        // Built inactive because activation is what starts a system whose playOnAwake is on.
        // Switching it off after activation would come too late.
        GameObject* go = GameObject::createInactive(name);
        auto* ps = go->addComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->startLifetime = 1.0f;
        ps->emission.rateOverTime = 10;
        ps->startSpeed = 0.0f;
        go->setActive(true);
        return ps;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(0.1f);
    }
};

TEST_F(ParticleTest, PlayPauseAndStopDriveTheState) {
    ParticleSystem* ps = make();
    EXPECT_NE(ps->getComponent<ParticleSystemRenderer>(), nullptr) << "a renderer comes with it";
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isAlive());
    EXPECT_TRUE(ps->isStopped());
    ps->play();
    EXPECT_TRUE(ps->isPlaying() && ps->isEmitting() && ps->isAlive());
    frames(5);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    frames(3);
    EXPECT_EQ(ps->particleCount(), 5) << "paused: nothing moves, nothing is born or dies";
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    // A plain stop ends emission only. Particles already born live out their time, so playing
    // turns false while alive stays true.
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isAlive()) << "its particles still live";
    // 1.1 s, one frame more than a lifetime, so even the youngest particle has expired.
    frames(11);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
    ps->play();
    frames(2);
    // Clearing takes effect at once; no frame has to pass before the count is 0.
    ps->stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, EmissionRateBurstsAndTheParticleCap) {
    ParticleSystem* ps = make();
    ps->emission.rateOverTime = 25;  // 2.5 per frame: fractions carry over
    ps->emission.bursts = {{0.0f, 3}, {0.35f, 10}};
    ps->maxParticles = 1000;
    ps->play();
    frames(1);
    // The burst at time 0 fires in the first frame. Of the 2.5 particles due from the rate, 2 are
    // born and the half is kept, which makes 5 after the second frame.
    EXPECT_EQ(ps->particleCount(), 3 + 2);
    frames(1);
    EXPECT_EQ(ps->particleCount(), 3 + 5);
    frames(2);  // t crosses 0.35
    // After 0.4 s the rate has given 10 and the bursts 3 and 10. Nothing has died yet, as the
    // lifetime is 1 s.
    EXPECT_EQ(ps->particleCount(), 3 + 10 + 10);
    // With 23 alive, the next frame would bring the count to 25; the cap leaves room for one.
    ps->maxParticles = 24;
    frames(1);
    EXPECT_EQ(ps->particleCount(), 24);
    ps->emission.enabled = false;
    ps->clear();
    frames(2);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->emit(4);
    EXPECT_EQ(ps->particleCount(), 4) << "emit works whatever the emission switch";
}

TEST_F(ParticleTest, ANonLoopingSystemStopsAfterItsDurationAndItsLastParticle) {
    ParticleSystem* ps = make();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->stopAction = ParticleSystemStopAction::Disable;
    ps->play();
    frames(5);
    // The duration covers five frames at one birth each. Emission is then over, but the stop
    // action waits for the last particle.
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isAlive());
    frames(10);
    EXPECT_FALSE(ps->isAlive());
    EXPECT_FALSE(ps->gameObject().activeSelf()) << "the stop action disabled the object";
}

TEST_F(ParticleTest, StopActionDestroyRemovesTheObject) {
    ParticleSystem* ps = make();
    ps->loop = false;
    ps->duration = 0.1f;
    ps->stopAction = ParticleSystemStopAction::Destroy;
    // The id is taken while the object exists, because ps must not be used once the object is
    // destroyed.
    const ObjectId id = ps->gameObject().id();
    ps->play();
    // Duration and lifetime add up to 1.1 s, or 11 frames; the other three are slack.
    frames(14);
    EXPECT_FALSE(Object::isAlive(id));
}

TEST_F(ParticleTest, GravitySpeedAndColourOverLifetime) {
    ParticleSystem* ps = make();
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    ps->transform().setPosition({0, 10, 0});
    ps->gravityModifier = 1;
    // Without a shape the particle starts at the object's position and moves along its forward
    // axis, so the values below can be worked out by hand.
    ps->shape.enabled = false;
    ps->startSpeed = 2.0f;  // along the object's forward
    ps->startColor = Color::white();
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::twoColors({1, 1, 1, 1}, {1, 1, 1, 0});
    ps->emit(1);
    ps->simulationSpeed = 2;
    frames(2);  // 0.4 s of simulation in two steps of 0.2
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    // Speed 2 for 0.4 s gives 0.8 along z. Gravity acts on y only and doesn't disturb it.
    EXPECT_NEAR(p.position.z, 0.8f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.4f, 1e-4f);
    // The exact drop depends on how each step integrates the fall, so this line asks only that the
    // particle went down.
    EXPECT_LT(p.position.y, 10);
    // Alpha runs from 1 to 0 over the 1 s lifetime, so at age 0.4 it is 0.6.
    EXPECT_NEAR(p.color.a, 0.6f, 1e-4f);
    EXPECT_NEAR(p.age(), 0.4f, 1e-5f);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    auto run = [&](uint32_t seed) {
        ParticleSystem* ps = make();
        // The seed and the random ranges are set before play, so that every birth draws from them.
        ps->randomSeed = seed;
        ps->startSpeed = ParticleValue(1, 5);
        ps->startSize = ParticleValue(0.5f, 1.5f);
        ps->startColor = ParticleColor(Color::red(), Color::blue());
        ps->shape.shapeType = ParticleShapeType::Sphere;
        ps->play();
        frames(6);
        std::vector<float> out;
        for (const Particle& p : ps->particles())
            out.insert(out.end(), {p.position.x, p.position.y, p.size, p.color.r});
        // The values were copied out as floats first, since the system goes away with its object.
        // Removing it also keeps it from being stepped during the next run.
        destroyImmediate(&ps->gameObject());
        return out;
    };
    const auto a = run(7), b = run(7), c = run(8);
    // Six frames give six particles, with four floats recorded for each.
    EXPECT_EQ(a.size(), 6u * 4);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, PlayOnAwakeStartsOnActivationAndDeactivationClears) {
    GameObject* go = GameObject::createInactive("Auto");
    auto* ps = go->addComponent<ParticleSystem>();
    // playOnAwake is left alone here, so the start on activation shows that it is on by default.
    ps->emission.rateOverTime = 10;
    go->setActive(true);
    EXPECT_TRUE(ps->isPlaying());
    frames(3);
    EXPECT_GT(ps->particleCount(), 0);
    go->setActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleTest, ChildrenFollowPlayAndStopAndCountForAlive) {
    ParticleSystem* parent = make("Parent");
    ParticleSystem* child = make("Child");
    child->transform().setParent(&parent->transform());
    parent->emission.enabled = false;
    parent->play();
    EXPECT_TRUE(child->isPlaying());
    frames(2);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(parent->isAlive(true));
    parent->stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isPlaying()) << "without children only the parent stops";
    // The parent has already stopped, yet the call still reaches the child, because children are
    // included by default.
    parent->stop();
    EXPECT_FALSE(child->isEmitting());
}

TEST_F(ParticleTest, ParticlesDrawAsCameraFacingSquares) {
    ParticleSystem* ps = make();
    ps->shape.enabled = false;
    ps->startSize = 2.0f;
    ps->emit(2);
    RenderView view;
    view.right = {1, 0, 0};
    view.up = {0, 1, 0};
    std::vector<GeometryBatch> batches;
    ps->getComponent<ParticleSystemRenderer>()->appendBatches(view, batches);
    ASSERT_EQ(batches.size(), 1u);
    // Both particles share one batch: four corners each make 8 positions, and two triangles each
    // make 12 indices.
    EXPECT_EQ(batches[0].positions->size(), 8u);
    EXPECT_EQ(batches[0].indices->size(), 12u);
    // Corners 0 and 2 lie diagonally opposite, so they differ by the size along both view axes: 2
    // to the right and 2 up.
    EXPECT_EQ((*batches[0].positions)[2] - (*batches[0].positions)[0], (Vector3{2, 2, 0}));
    EXPECT_EQ(batches[0].material, defaultParticleMaterial().get());
}

}  // namespace
}  // namespace engine::testing
