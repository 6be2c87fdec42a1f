// The particle definitions file: defaults, element tables, slots that cannot overflow and reloads.
#include <gtest/gtest.h>

#include "ParticleFixture.h"
#include "framework/resources/XmlData.h"
#include "widgets/particles/ParticleLibrary.h"

namespace zs::particletest {
namespace {

using ParticleLibraryTest = ParticleTest;

// GetTemplate on an id that was never defined creates and keeps a default template rather than
// returning null; the same pointer comes back on the second call.
TEST_F(ParticleLibraryTest, UndefinedIdGetsAnEmptyDefaultTemplate) {
  // The id is recorded before the lookup because the lookup itself creates the template that
  // tear-down must remove.
  defined_.push_back(7001);
  ParticleSystemTemplate* t = GetParticleLibrary().GetTemplate(7001);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t, GetParticleLibrary().GetTemplate(7001));
  EXPECT_EQ(t->id, 7001);
  EXPECT_EQ(t->poolSize, 0);
  EXPECT_EQ(t->emitterKind, kEmitterRadial);
  EXPECT_EQ(t->angleDev, 360);
  EXPECT_FLOAT_EQ(t->timescale, 1.0f);
  EXPECT_EQ(t->particles[0].lifespanBase, 100);
  // The default scale curve holds a key at t 1.0 with value 1.
  EXPECT_FLOAT_EQ(t->particles[0].scale.keys.at(1.0f), 1.0f);
}

// Elements that are present but have no attributes still set their fields: an empty PoolSize gives
// 125, EmitSize 5, Radius 15, and Angle a base and deviation of 180.
TEST_F(ParticleLibraryTest, ElementsSetTheirFieldsAndPresentElementsTakeTheirDefaults) {
  Define(R"(<System id="7010" name="sparks" target="stage">
      <PoolSize/><EmitRate base="40" dev="5"/><EmitSize/><EmitSpeed base="80.5" dev="2"/>
      <Lifespan value="900"/><Timescale/>
      <Emitter type="regular"><EmitPoints num="4" initialoffset="45"/><Radius/><Angle/>
        <VelocityMultipler><Base x="2" y="3"/><Dev x="0.5"/></VelocityMultipler></Emitter>
      <Link><ParticleSystem id="7011" priority="0.5"/><Other id="1"/></Link>
      <Force id="3" type="LinearForce"><LinearForce x="0" y="100"/></Force>
      <Force id="4" type="LinearForce"><AngularForce t="9"/></Force>
      <Force id="5" type="VerticalOscillationForce"><VerticalOscillationForce period="2" amplitude="7"/></Force>
    </System>
    <System><PoolSize value="3"/></System>)",
         {7010, -1});
  const ParticleSystemTemplate& t = *GetParticleLibrary().GetTemplate(7010);
  EXPECT_EQ(t.name, L"sparks");
  EXPECT_EQ(t.target, L"stage");
  EXPECT_EQ(t.poolSize, 125);
  EXPECT_EQ(t.emitRateBase, 40);
  EXPECT_EQ(t.emitRateDev, 5);
  EXPECT_EQ(t.emitSizeBase, 5);
  EXPECT_FLOAT_EQ(t.emitSpeedBase, 80.5f);
  EXPECT_EQ(t.lifespan, 900);
  EXPECT_FLOAT_EQ(t.timescale, 1.0f);
  EXPECT_EQ(t.emitterKind, kEmitterRegular);
  EXPECT_EQ(t.emitPointCount, 4);
  EXPECT_FLOAT_EQ(t.initialOffset, 45.0f);
  EXPECT_FLOAT_EQ(t.radius, 15.0f);
  EXPECT_EQ(t.angleBase, 180);
  EXPECT_EQ(t.angleDev, 180);
  EXPECT_FLOAT_EQ(t.velocityMultiplierBase[1], 3.0f);
  EXPECT_FLOAT_EQ(t.velocityMultiplierDev[0], 0.5f);
  // Only the ParticleSystem child of Link becomes a link; the Other child adds nothing, so there
  // is one entry.
  ASSERT_EQ(t.links.size(), 1u);
  EXPECT_EQ(t.links[0].first, 7011);
  EXPECT_EQ(t.forces[3].kind, kForceLinear);
  EXPECT_FLOAT_EQ(t.forces[3].b, 100.0f);
  EXPECT_EQ(t.forces[4].kind, kForceNone);  // the child is not named after the type
  EXPECT_EQ(t.forces[5].kind, kForceVerticalOscillation);
  EXPECT_FLOAT_EQ(t.forces[5].a, 7.0f);
  EXPECT_FLOAT_EQ(t.forces[5].b, 2.0f);
  // The second System has no id attribute, so it is stored under -1; that is why -1 is in the
  // Define list for tear-down.
  EXPECT_EQ(GetParticleLibrary().GetTemplate(-1)->poolSize, 3);  // no id reads as -1
  EXPECT_EQ(GetParticleLibrary().GetTemplate(-1)->name, L"Unnamed");
}

TEST_F(ParticleLibraryTest, ParticleKindsAndTheirKeyframes) {
  Define(R"(<System id="7020">
      <Particle type="sprite"><Mass base="2" dev="1"/><Lifespan/>
        <Alpha><start value="1"/><mid t="0.5" value="0.2"/><mid t="0.5" value="0.4"/><mid t="1" value="0"/><dev value="0.1"/></Alpha>
        <Color><start r="255" g="10" b="0"/><end r="0" g="0" b="255"/></Color>
        <Animation framerate="12" animloop="2"/></Particle>
      <Particle type="point"><Animation framerate="30"/><Shear><end x="0.5" y="-0.5"/></Shear></Particle>
    </System>)",
         {7020});
  const ParticleSystemTemplate& t = *GetParticleLibrary().GetTemplate(7020);
  ASSERT_EQ(t.particleCount, 2);
  const ParticleDefinition& sprite = t.particles[0];
  EXPECT_EQ(sprite.isSprite, 1);
  EXPECT_EQ(sprite.massBase, 2);
  // An empty Lifespan inside a Particle gives a base of 1, unlike the default template's 100.
  EXPECT_EQ(sprite.lifespanBase, 1);
  EXPECT_FLOAT_EQ(sprite.alpha.keys.at(0.5f), 0.4f);  // the second "mid" at one t wins
  EXPECT_FLOAT_EQ(sprite.alpha.keys.at(1.0f), 0.0f);  // "mid" at 1 replaces the end key
  EXPECT_FLOAT_EQ(sprite.alpha.dev, 0.1f);
  EXPECT_TRUE(sprite.hasColour);
  EXPECT_FLOAT_EQ(sprite.colour[1].keys.at(0.0f), 10.0f);
  EXPECT_FLOAT_EQ(sprite.colour[2].keys.at(1.0f), 255.0f);
  EXPECT_EQ(sprite.frameRate, 12);
  EXPECT_EQ(sprite.animationLoop, 2);
  const ParticleDefinition& point = t.particles[1];
  EXPECT_EQ(point.isSprite, 0);
  EXPECT_EQ(point.frameRate, 8);  // "Animation" is read for sprites only
  EXPECT_TRUE(point.hasShear);
  EXPECT_FLOAT_EQ(point.shear[1].keys.at(1.0f), -0.5f);
}

// Seven Particle elements exceed the five slots, and force ids 10 and -1 fall outside the slots,
// which run up to 9; each overflow is dropped and logged instead of written past an array.
TEST_F(ParticleLibraryTest, ExtraParticlesAndForceIdsOutsideTheSlotsAreIgnoredWithALogLine) {
  std::string particles;
  for (int i = 0; i < 7; ++i) particles += "<Particle><Mass base=\"" + std::to_string(i + 1) + "\"/></Particle>";
  Define("<System id=\"7030\">" + particles +
             R"(<Force id="10" type="AngularForce"><AngularForce t="5"/></Force>
                <Force id="-1" type="AngularForce"><AngularForce t="5"/></Force>
                <Force id="9" type="AngularForce"><AngularForce t="5"/></Force></System>)",
         {7030});
  const ParticleSystemTemplate& t = *GetParticleLibrary().GetTemplate(7030);
  EXPECT_EQ(t.particleCount, ParticleSystemTemplate::kMaxParticles);
  // The fifth kept element has mass 5, so elements fill the slots in order and the sixth and
  // seventh are the ones dropped.
  EXPECT_EQ(t.particles[4].massBase, 5);
  EXPECT_EQ(t.forces[9].kind, kForceAngular);
  // Slots 0 to 8 stay empty, so the rejected ids 10 and -1 wrote to no slot.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(t.forces[i].kind, kForceNone) << i;
  EXPECT_TRUE(LogContains(L"Particle system 7030: more than 5 Particle elements"));
  EXPECT_TRUE(LogContains(L"Particle system 7030: Force id 10 is not a slot"));
  EXPECT_TRUE(LogContains(L"Particle system 7030: Force id -1 is not a slot"));
}

TEST_F(ParticleLibraryTest, LoadingTheFileAgainDoesNotAddKindsLinksOrAnimationsTwice) {
  const std::string file = R"(<System id="7040"><Particle/><Particle/><Link><ParticleSystem id="7041"/></Link>
      <AnimationList><Animation rgb="a.png"/><Animation rgb="b.png"/></AnimationList><PoolSize value="9"/></System>
      <System id="7040"><Particle/></System>)";
  Define(file, {7040, 7041});
  // The ids are already recorded from the first call, so none are passed again.
  Define(file, {});
  const ParticleSystemTemplate& t = *GetParticleLibrary().GetTemplate(7040);
  // Loading twice leaves 3 rather than 6: the two elements contribute 2 and 1, and the reload does
  // not append again.
  EXPECT_EQ(t.particleCount, 3);  // two elements of one id in one file still add up
  EXPECT_EQ(t.links.size(), 1u);
  EXPECT_EQ(t.animationListRgb.size(), 2u);
  // The second 7040 element has no PoolSize, so the 9 from the first element stays.
  EXPECT_EQ(t.poolSize, 9);
}

TEST_F(ParticleLibraryTest, EmitterKindsAndTheirOwnChildren) {
  Define(R"(<System id="7050"><Emitter type="rectangle"><Rect x="-5" width="10"/><VelocityAngle base="90" dev="10"/></Emitter></System>
      <System id="7051"><Emitter type="circle"><VelocityAngle base="90"/><Rect/></Emitter></System>
      <System id="7052"><Emitter type="regular"><EmitPoints num="0"/></Emitter></System>
      <System id="7053"><Emitter type="spiral"><Angle base="10" dev="0"/><Radius value="3"/></Emitter></System>)",
         {7050, 7051, 7052, 7053});
  ParticleLibrary& library = GetParticleLibrary();
  const ParticleSystemTemplate& rect = *library.GetTemplate(7050);
  EXPECT_EQ(rect.emitterKind, kEmitterRectangle);
  EXPECT_EQ(rect.emitRect[0], -5);
  EXPECT_EQ(rect.emitRect[2], 10);
  // Height is absent from Rect, so it reads as 50.
  EXPECT_EQ(rect.emitRect[3], 50);
  EXPECT_FLOAT_EQ(rect.velocityAngleBase, 90.0f);
  const ParticleSystemTemplate& circle = *library.GetTemplate(7051);
  EXPECT_EQ(circle.emitterKind, kEmitterCircle);
  // A circle emitter does not read VelocityAngle or Rect; those are read for the rectangle kind
  // only.
  EXPECT_FLOAT_EQ(circle.velocityAngleBase, 0.0f);
  EXPECT_EQ(circle.emitRect[2], 0);
  EXPECT_EQ(library.GetTemplate(7052)->emitPointCount, 1);  // no directions to spread over
  EXPECT_TRUE(LogContains(L"Particle system 7052: EmitPoints num 0 read as 1"));
  const ParticleSystemTemplate& unknown = *library.GetTemplate(7053);
  // The unknown type "spiral" falls back to radial, but its Angle and Radius children are still
  // read.
  EXPECT_EQ(unknown.emitterKind, kEmitterRadial);
  EXPECT_EQ(unknown.angleBase, 10);
  EXPECT_FLOAT_EQ(unknown.radius, 3.0f);
  // SetEmitRect finds the template by id and succeeds only for a rectangle emitter; 7051 is a
  // circle, so it is refused.
  EXPECT_TRUE(ParticleSystemTemplate::SetEmitRect(7050, 1, 2, 3, 4));
  EXPECT_FALSE(ParticleSystemTemplate::SetEmitRect(7051, 1, 2, 3, 4));
}

TEST_F(ParticleLibraryTest, EditingOperationsRefuseTakenOrMissingIds) {
  // All three ids are recorded up front because the operations below create templates under them.
  defined_ = {7060, 7061, 7062};
  ParticleLibrary& library = GetParticleLibrary();
  EXPECT_TRUE(library.SetTemplateName(7060, L"first"));
  // 7069 does not exist, so there is nothing to rename.
  EXPECT_FALSE(library.ChangeTemplateId(7069, 7061));
  EXPECT_TRUE(library.DuplicateTemplate(7060, 7061));
  // Duplicating onto 7061 fails the second time because the first call has taken that id.
  EXPECT_FALSE(library.DuplicateTemplate(7060, 7061));
  EXPECT_FALSE(library.ChangeTemplateId(7060, 7061));
  // Renaming moves the template with its name and rewrites its id field, as the next two checks
  // show.
  EXPECT_TRUE(library.ChangeTemplateId(7061, 7062));
  EXPECT_EQ(library.GetTemplate(7062)->name, L"first");
  EXPECT_EQ(library.GetTemplate(7062)->id, 7062);
  EXPECT_TRUE(library.RemoveTemplate(7060));
  EXPECT_FALSE(library.RemoveTemplate(7060));
  // After the rename, 7061 no longer exists.
  EXPECT_FALSE(library.HasTemplate(7061));
}

TEST_F(ParticleLibraryTest, AMissingFileIsReportedAndChangesNothing) {
  // LoadParticleFile reports a missing file by returning false and writing a log line.
  EXPECT_FALSE(GetParticleLibrary().LoadParticleFile(L"xml/NoSuchParticles.xml"));
  EXPECT_TRUE(LogContains(L"Particle definitions not loaded: xml/NoSuchParticles.xml"));
}

}  // namespace
}  // namespace zs::particletest
