// Settings from data that would divide by zero or index nothing: every case runs and stays finite.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleFixture.h"
#include "widgets/particles/Particle.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/particles/ParticleSystemInstance.h"

namespace zs::particletest {
namespace {

using ParticleBadDataTest = ParticleTest;

// One bad-data case: the XML in system is appended after the shared base children, and minX and
// maxX bound each live particle's x only once, right after the first 1 ms update.
struct BadCase {
  const char* what;
  const char* system;      // children of the system element
  bool emptyPointList;     // point-list mode asked for with no points
  // Bounds are inclusive and checked against the system position of 100, 100; for example,
  // "rectangle width -1" allows 99 to 100, and the 1e30 timescale case widens them so that only
  // the later finiteness checks apply.
  float minX, maxX;        // where the particles must start (position is 100, 100)
};

TEST_F(ParticleBadDataTest, ZeroAndNegativeSettingsRunSafely) {
  // Every case starts from a pool of 40, an emit rate of 0 and an emit size of 3; the case's own
  // elements come after these, so a case such as the large pool repeats an element that base
  // already set.
  const char* base = R"(<PoolSize value="40"/><EmitRate base="0"/><EmitSize base="3"/>)";
  const BadCase cases[] = {
      {"negative integer deviation", R"(<EmitRate base="10" dev="-3"/><Particle><Lifespan base="50" dev="-20"/></Particle>)", false, 100, 100},
      {"float deviation below a thousandth", R"(<EmitSpeed base="0" dev="0.0004"/><Particle/>)", false, 100, 100},
      {"rectangle width -1", R"(<Emitter type="rectangle"><Rect x="0" width="-1" height="0"/></Emitter><Particle/>)", false, 99, 100},
      {"rectangle width and height negative", R"(<Emitter type="rectangle"><Rect x="2" width="-5" height="-1"/></Emitter><Particle/>)", false, 97, 102},
      {"regular emitter without points", R"(<Emitter type="regular"><EmitPoints num="0"/></Emitter><EmitSpeed base="10"/><Particle/>)", false, 100, 100.1f},
      {"mass 0", R"(<Force id="0" type="LinearForce"><LinearForce y="50"/></Force>
                    <Force id="1" type="NonLinearForce"><NonLinearForce force="3" freq="900"/></Force><Particle><Mass base="0"/></Particle>)", false, 90, 110},
      {"lifespan 0", R"(<Particle><Lifespan base="0"/></Particle>)", false, 100, 100},
      {"negative lifespan", R"(<Particle><Lifespan base="-5"/></Particle>)", false, 100, 100},
      {"vertical period 0", R"(<Force id="2" type="VerticalOscillationForce"><VerticalOscillationForce amplitude="9" period="0"/></Force><Particle/>)", false, 100, 100},
      {"horizontal period 0", R"(<Force id="2" type="HorizontalOscillationForce"><HorizontalOscillationForce amplitude="9" period="0"/></Force><Particle/>)", false, 100, 100},
      {"empty point list", R"(<Particle/>)", true, 100, 100},
      {"emission lifespan 0 and negative size", R"(<Lifespan value="0"/><EmitSize base="-4"/><Particle/>)", false, 100, 100},
      {"pool of two thousand million", R"(<PoolSize value="2000000000"/><Particle/>)", false, 100, 100},
      {"time scale beyond any clock", R"(<Timescale value="1e30"/><Particle><Lifespan base="100000"/></Particle>)", false, -1e30f, 1e30f},
      {"negative time scale", R"(<Timescale value="-3"/><Particle><Lifespan base="2147483647"/></Particle>)", false, 100, 100},
      {"jitter frequency beyond 32 bits", R"(<Force id="0" type="NonLinearForce"><NonLinearForce force="0" freq="1e20"/></Force><Particle/>)", false, 100, 100},
  };
  // Ids start at 7200 and rise by one per case, so each case loads its own template; Define
  // records the id for removal at tear-down.
  int32_t id = 7200;
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    Define("<System id=\"" + std::to_string(id) + "\">" + base + c.system + "</System>", {id});
    ParticleSystemInstance system;
    system.SetTemplate(id++);
    system.SetPosition(100, 100);
    // The empty point list is set after SetTemplate and before the first Update, so the very first
    // emission already sees no points.
    if (c.emptyPointList) system.SetEmitPoints({});
    // A 1 ms step checks start positions before forces or speeds can carry particles away from the
    // emitter.
    system.Update(1);
    for (const Particle* p : system.GetLiveParticles()) {
      EXPECT_GE(p->GetParticlePosition().x, c.minX);
      EXPECT_LE(p->GetParticlePosition().x, c.maxX);
    }
    // Thirty 16 ms frames, 480 ms in all; because these are ASSERTs, the first non-finite value
    // ends the whole test and skips the remaining cases.
    for (int frame = 0; frame < 30; ++frame) {
      system.Update(16);
      for (const Particle* p : system.GetLiveParticles()) {
        ASSERT_TRUE(std::isfinite(p->GetParticlePosition().x) && std::isfinite(p->GetParticlePosition().y));
        ASSERT_TRUE(std::isfinite(p->GetVelocity().x) && std::isfinite(p->GetVelocity().y));
        // For the "mass 0" case this expects the particles not to carry a stored mass of 0.
        ASSERT_NE(p->GetMass(), 0);
      }
    }
  }
}

}  // namespace
}  // namespace zs::particletest
