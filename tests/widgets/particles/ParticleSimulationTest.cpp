// Particles and running systems: forces, life, bursts, the pool, states, emitter kinds and links.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ParticleFixture.h"
#include "platform/win32/CrtRandom.h"
#include "widgets/particles/Particle.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/particles/ParticleSystemInstance.h"

namespace zs::particletest {
namespace {

using ParticleSimulationTest = ParticleTest;

ParticleDefinition LongLived() {
  ParticleDefinition d;
  d.lifespanBase = 100000;
  return d;
}

// Two equal linear forces sum to 200; mass 2 halves that. The x check shows that these start
// arguments carry the particle 1000 pixels along x in the one 1000 ms step.
TEST_F(ParticleSimulationTest, LinearForcesAddUpAndAreDividedByMass) {
  Particle p;
  ParticleDefinition d = LongLived();
  d.massBase = 2;
  p.Start(d, 10.0f, 20.0f, 1000.0f, 0.0f);
  p.ApplyForce({kForceLinear, 0.0f, 100.0f});
  p.ApplyForce({kForceLinear, 0.0f, 100.0f});
  // Update returns false while the particle lives; the lifespan test shows it turns true once age
  // reaches the lifespan.
  EXPECT_FALSE(p.Update(1000.0f));
  // 200 / mass 2 = 100 pixels per second per second downwards.
  EXPECT_NEAR(p.GetVelocity().y, 0.1f, 1e-6f);
  // 120 = 20 + 0.1 px/ms × 1000 ms. The step moves the whole way at the already updated velocity.
  // Averaging the old and new velocity would give 70.
  EXPECT_NEAR(p.GetParticlePosition().y, 120.0f, 1e-3f);
  EXPECT_NEAR(p.GetParticlePosition().x, 1010.0f, 1e-3f);
}

TEST_F(ParticleSimulationTest, AngularForceSpinsAndLaterJitterOrOscillationReplaceEarlier) {
  Particle p;
  p.Start(LongLived(), 0.0f, 0.0f, 0.0f, 0.0f);
  p.ApplyForce({kForceAngular, 90.0f, 0.0f});
  // The second oscillation replaces this one, so its amplitude of 50 never moves the particle.
  p.ApplyForce({kForceHorizontalOscillation, 50.0f, 1.0f});
  p.ApplyForce({kForceHorizontalOscillation, 0.0f, 1.0f});  // amplitude 0 moves nothing
  p.Update(1000.0f);
  // A 90 angular force gives a spin of 90 after one second, independent of the linear path.
  EXPECT_NEAR(p.GetSpin(), 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(p.GetParticlePosition().x, 0.0f);
}

TEST_F(ParticleSimulationTest, LifespanCountsWholeMillisecondsAndAnimationFramesAdvance) {
  Particle p;
  ParticleDefinition d;
  d.lifespanBase = 100;
  d.frameRate = 10;
  p.Start(d, 0.0f, 0.0f, 0.0f, 0.0f);
  // Lifespan 100: ages 30, 60 and 90 are still alive.
  EXPECT_FALSE(p.Update(30.0f));
  EXPECT_FALSE(p.Update(30.0f));
  EXPECT_FALSE(p.Update(30.0f));
  EXPECT_EQ(p.GetAge(), 90);
  // At 120 the age passes the lifespan, and the particle reports death on this update. The age is
  // not clamped to 100.
  EXPECT_TRUE(p.Update(30.0f));
  EXPECT_EQ(p.GetAge(), 120);

  Particle q;
  d.lifespanBase = 1000;
  q.Start(d, 0.0f, 0.0f, 0.0f, 0.0f);
  q.Update(250.0f);
  // At frameRate 10 a frame lasts 100 ms, so 250 ms gives two whole frames; the half frame is
  // dropped.
  EXPECT_EQ(q.GetFrame(), 2);
}

// EmitRate acts as the time between bursts in ms, so 7100 bursts once and then waits a full
// second. 7101 uses 0, so it would burst on every update.
TEST_F(ParticleSimulationTest, BurstsAreBoundByThePoolAndThePoolRecyclesTheDead) {
  Define(R"(<System id="7100"><PoolSize value="3"/><EmitRate base="1000"/><EmitSize base="5"/>
              <Particle type="point"><Lifespan base="50"/></Particle></System>
            <System id="7101"><EmitRate base="0"/><EmitSize base="1"/><Particle><Lifespan base="10000"/></Particle></System>)",
         {7100, 7101});
  ParticleSystemInstance pooled;
  pooled.SetTemplate(7100);
  pooled.Update(16);
  // The burst asks for 5 particles into a pool of 3.
  EXPECT_EQ(pooled.GetLiveParticles().size(), 3u);  // the rest of the burst is dropped
  // 64 more ms passes the 50 ms lifespan, and no new burst is due yet, so every slot returns to
  // the free list.
  for (int i = 0; i < 4; ++i) pooled.Update(16);
  EXPECT_EQ(pooled.GetLiveParticles().size(), 0u);
  EXPECT_EQ(pooled.GetFreeCount(), 3u);

  ParticleSystemInstance empty;  // no PoolSize: never a particle
  empty.SetTemplate(7101);
  for (int i = 0; i < 5; ++i) empty.Update(16);
  EXPECT_TRUE(empty.GetLiveParticles().empty());
  // An instance with no pool still counts as emitting; it only has nothing to emit into.
  EXPECT_EQ(empty.GetState(), kSystemEmitting);
}

TEST_F(ParticleSimulationTest, EmissionCountsWithAFixedSeedAreRepeatable) {
  Define(R"(<System id="7110"><PoolSize value="500"/><EmitRate base="30" dev="10"/><EmitSize base="4" dev="2"/>
              <EmitSpeed base="50" dev="20"/><Particle><Lifespan base="100000"/></Particle></System>)",
         {7110});
  std::vector<size_t> counts[2];
  for (auto& run : counts) {
    // Reseeding the CRT generator before each run makes both runs draw the same deviations for
    // rate, size and speed.
    crt_srand(4242);
    ParticleSystemInstance system;
    system.SetTemplate(7110);
    for (int frame = 0; frame < 40; ++frame) {
      system.Update(10);
      // Lifespan 100000 means nothing dies in 400 ms, so each count only grows.
      run.push_back(system.GetLiveParticles().size());
    }
  }
  EXPECT_EQ(counts[0], counts[1]);
  // Bursts of 2..5 every 20..39 ms over 400 ms, the first on the first frame.
  EXPECT_GE(counts[0][0], 2u);
  EXPECT_LE(counts[0][0], 5u);
  // Lower bound: 10 bursts of 2. Upper bound: 21 bursts of 5, which is the first burst plus one
  // every 20 ms. The pool of 500 never limits either bound.
  EXPECT_GE(counts[0].back(), 2u * 10u);
  EXPECT_LE(counts[0].back(), 5u * 21u);
}

TEST_F(ParticleSimulationTest, FirstParticlesTakeEveryDrawPriorityOfThePoolOnce) {
  Define(R"(<System id="7120"><PoolSize value="4"/><EmitRate base="1000"/><EmitSize base="4"/>
              <Particle><Lifespan base="100000"/></Particle></System>)",
         {7120});
  ParticleSystemInstance system;
  system.SetTemplate(7120);
  // A burst of 4 into a pool of 4 uses every slot once.
  system.Update(16);
  std::set<int32_t> priorities;
  for (Particle* p : system.GetLiveParticles()) priorities.insert(p->GetPriority());
  // Each particle takes a distinct draw priority from 0 to pool size minus 1.
  EXPECT_EQ(priorities, (std::set<int32_t>{0, 1, 2, 3}));
}

TEST_F(ParticleSimulationTest, LifespanWithTimescaleExpiresAndFinishesWhenTheLastParticleDies) {
  Define(R"(<System id="7130"><PoolSize value="50"/><Lifespan value="1000"/><Timescale value="2"/>
              <EmitRate base="100"/><EmitSize base="1"/><Particle><Lifespan base="300"/></Particle></System>)",
         {7130});
  ParticleSystemInstance system;
  system.SetTemplate(7130);
  int elapsed = 0;
  // Timescale 2 turns each 10 ms update into 20 ms of system age.
  while (system.GetState() != kSystemExpired && elapsed < 5000) {
    system.Update(10);
    elapsed += 10;
  }
  // After 50 steps the age is exactly 1000, which has not yet passed 1000, so the 51st step
  // expires the system.
  EXPECT_EQ(elapsed, 520);  // age passes 1000 after 51 steps of 20 scaled ms
  // Expiry stops emission, but living particles stay.
  EXPECT_FALSE(system.GetLiveParticles().empty());
  while (system.GetState() != kSystemFinished && elapsed < 5000) {
    system.Update(10);
    elapsed += 10;
  }
  // The last particle, born at most one burst before expiry, lives 150 ms of the clock.
  EXPECT_GE(elapsed, 520 + 150 - 50);
  // A 300 ms particle lifespan at timescale 2 takes 150 clock ms. Bursts come every 100 scaled ms,
  // which is 50 clock ms, so the last birth is up to 50 ms before expiry.
  EXPECT_LE(elapsed, 520 + 150);
  const int32_t age = system.GetAge();
  system.Update(10);
  // Once finished, the system age no longer advances.
  EXPECT_EQ(system.GetAge(), age);
}

TEST_F(ParticleSimulationTest, AHeldSystemMovesItsParticlesButEmitsNoneAndItsAgeStops) {
  Define(R"(<System id="7140"><PoolSize value="50"/><EmitRate base="0"/><EmitSize base="1"/>
              <EmitSpeed base="1000"/><Particle><Lifespan base="100"/></Particle></System>)",
         {7140});
  ParticleSystemInstance system;
  system.SetTemplate(7140);
  // EmitRate 0 emits one particle on each update, so two updates give two.
  system.Update(10);
  system.Update(10);
  ASSERT_EQ(system.GetLiveParticles().size(), 2u);
  const int32_t age = system.GetAge();
  system.HoldEmission(true);
  EXPECT_EQ(system.GetState(), kSystemHeld);
  const PointF before = system.GetLiveParticles()[0]->GetParticlePosition();
  system.Update(10);
  EXPECT_EQ(system.GetLiveParticles().size(), 2u);
  // At speed 1000 a 10 ms step visibly moves the particle even while emission is held.
  EXPECT_NE(system.GetLiveParticles()[0]->GetParticlePosition(), before);
  EXPECT_EQ(system.GetAge(), age);
  // 200 more ms passes the 100 ms lifespan of both particles.
  for (int i = 0; i < 20; ++i) system.Update(10);
  EXPECT_TRUE(system.GetLiveParticles().empty());
  EXPECT_EQ(system.GetState(), kSystemHeld);  // a held system never finishes
  system.HoldEmission(false);
  system.Update(10);
  // Releasing the hold resumes per-update emission at once.
  EXPECT_EQ(system.GetLiveParticles().size(), 1u);
}

TEST_F(ParticleSimulationTest, EmitterKindsPlaceAndAimTheirParticles) {
  Define(R"(<System id="7150"><PoolSize value="20"/><EmitRate base="1000"/><EmitSize base="8"/><EmitSpeed base="100"/>
              <Emitter type="regular"><EmitPoints num="4" initialoffset="45"/><Radius value="10"/></Emitter>
              <Particle><Lifespan base="100000"/></Particle></System>
            <System id="7151"><PoolSize value="20"/><EmitRate base="1000"/><EmitSize base="6"/><EmitSpeed base="100"/>
              <Emitter type="circle"><Angle base="90" dev="0"/></Emitter><Particle><Lifespan base="100000"/></Particle></System>
            <System id="7152"><PoolSize value="20"/><EmitRate base="1000"/><EmitSize base="6"/>
              <Emitter type="rectangle"><Rect x="7" y="-3" width="0" height="4"/></Emitter>
              <Particle><Lifespan base="100000"/></Particle></System>)",
         {7150, 7151, 7152});
  ParticleSystemInstance regular, circle, rectangle;
  regular.SetTemplate(7150);
  circle.SetTemplate(7151);
  rectangle.SetTemplate(7152);
  for (ParticleSystemInstance* s : {&regular, &circle, &rectangle}) {
    // The position is set before the first update, so emitter offsets are measured from (100,
    // 200).
    s->SetPosition(100, 200);
    s->Update(1);
  }
  ASSERT_EQ(regular.GetLiveParticles().size(), 8u);
  const float expected[4] = {45.0f, 135.0f, -135.0f, -45.0f};
  for (size_t i = 0; i < 8; ++i) {
    const PointF v = regular.GetLiveParticles()[i]->GetVelocity();
    // Burst 8 over 4 points starting at 45° cycles through 45, 135, 225 and 315 degrees. atan2
    // reports 225 and 315 as -135 and -45.
    EXPECT_NEAR(std::atan2(v.y, v.x) * 180.0f / 3.1415927f, expected[i % 4], 0.01f) << i;
  }
  for (Particle* p : circle.GetLiveParticles()) {
    EXPECT_NEAR(p->GetVelocity().x, 0.0f, 1e-4f);
    // Angle 90 with no deviation aims straight down the y axis: 100 px/s is 0.1 px/ms.
    EXPECT_NEAR(p->GetVelocity().y, 0.1f, 1e-4f);
  }
  for (Particle* p : rectangle.GetLiveParticles()) {
    // A rectangle of width 0 pins x to 100 + 7.
    EXPECT_FLOAT_EQ(p->GetParticlePosition().x, 107.0f);
    EXPECT_GE(p->GetParticlePosition().y, 197.0f);
    // y ranges over 200 - 3 to 200 - 3 + 4.
    EXPECT_LE(p->GetParticlePosition().y, 201.0f);
  }
}

TEST_F(ParticleSimulationTest, LinkedSystemsRunAlongAndALinkLoopStops) {
  // 7160 links to 7161, and 7161 links back to 7160 and on to 7162, so only 7162 actually emits.
  Define(R"(<System id="7160"><Link><ParticleSystem id="7161" priority="1"/></Link></System>
            <System id="7161"><Link><ParticleSystem id="7160"/><ParticleSystem id="7162"/></Link></System>
            <System id="7162"><PoolSize value="5"/><EmitRate base="1000"/><EmitSize base="2"/></System>)",
         {7160, 7161, 7162});
  ParticleSystemInstance system;
  system.SetTemplate(7160);
  ASSERT_EQ(system.GetLinkedSystems().size(), 1u);
  const ParticleSystemInstance& middle = *system.GetLinkedSystems()[0];
  ASSERT_EQ(middle.GetLinkedSystems().size(), 1u);  // the link back to 7160 is dropped
  EXPECT_EQ(middle.GetLinkedSystems()[0]->GetTemplateId(), 7162);
  EXPECT_TRUE(LogContains(L"Particle system 7161: link to 7160 makes a loop"));
  system.SetPosition(5, 6);
  system.Update(16);
  const auto& leaf = middle.GetLinkedSystems()[0]->GetLiveParticles();
  ASSERT_EQ(leaf.size(), 2u);
  // The root's position reaches the grandchild, whose particles start at its x of 5.
  EXPECT_FLOAT_EQ(leaf[0]->GetParticlePosition().x, 5.0f);
  system.HoldEmission(true);
  // Holding the root holds every system down the link chain.
  EXPECT_EQ(middle.GetLinkedSystems()[0]->GetState(), kSystemHeld);
}

}  // namespace
}  // namespace zs::particletest
