// Particle rectangles in the item tree: systems by key, their clock, and pixels on the CPU device.
#include <gtest/gtest.h>

#include <cstdint>

#include "ParticleFixture.h"
#include "framework/TypeIds.h"
#include "framework/resources/ResAnim.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "render/DisplayDX.h"
#include "tests/framework/DeviceFrame.h"
#include "tests/support/ColorMatch.h"
#include "widgets/particles/Particle.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/particles/ParticleSystemInstance.h"

namespace zs::particletest {
namespace {

using ParticleRectTest = ParticleTest;

// Compares a pixel to an expected RGB value through ColorsNear with a tolerance of 4.
bool Near(uint32_t argb, uint32_t expected) { return test::ColorsNear(argb, expected, 4); }

// A rectangle holds its systems by key; asking again for key 0 with another template rebinds that
// same instance instead of making a new one.
TEST_F(ParticleRectTest, SystemsByKeyRebindWithoutLosingParticles) {
  Define(R"(<System id="7300"><PoolSize value="10"/><EmitRate base="1000"/><EmitSize base="2"/><Particle><Lifespan base="5000"/></Particle></System>
            <System id="7301"><PoolSize value="10"/></System>)",
         {7300, 7301});
  ParticleRect rect;
  EXPECT_TRUE(rect.IsKindOf(kTypeParticleRect));
  EXPECT_TRUE(rect.IsKindOf(kTypeActor));
  EXPECT_EQ(rect.FindSystem(0), nullptr);
  // GetSystem creates the system under key 0 with template 7300, whereas FindSystem above only
  // looks up and returned null.
  ParticleSystemInstance* system = rect.GetSystem(0, 7300);
  root_->AddChild(&rect);
  rect.SetPosition(Point(30, 40));
  AdvanceFrame(16);
  root_->Cycle();
  // One 16 ms cycle is expected to emit exactly the EmitSize of 2 particles.
  ASSERT_EQ(system->GetLiveParticles().size(), 2u);
  // The first particle starts at the rectangle's x of 30, which was set before the cycle.
  EXPECT_FLOAT_EQ(system->GetLiveParticles()[0]->GetParticlePosition().x, 30.0f);
  EXPECT_EQ(rect.GetSystem(0, 7301), system);
  EXPECT_EQ(system->GetTemplateId(), 7301);
  // Rebinding to 7301 kept both particles that 7300 emitted.
  EXPECT_EQ(system->GetLiveParticles().size(), 2u);
  // The item is removed from the tree before the stack object goes out of scope.
  rect.RemoveItem(true);
}

TEST_F(ParticleRectTest, AHiddenRectangleSkipsItsTimeAndAPausedClockFreezesIt) {
  Define(R"(<System id="7310"><PoolSize value="100"/><EmitRate base="100"/><EmitSize base="1"/><Particle><Lifespan base="100000"/></Particle></System>)",
         {7310});
  ParticleRect rect;
  ParticleSystemInstance* system = rect.GetSystem(0, 7310);
  root_->AddChild(&rect);
  // 10 ms at EmitRate 100 with EmitSize 1 is expected to give one particle.
  AdvanceFrame(10);
  root_->Cycle();
  EXPECT_EQ(system->GetLiveParticles().size(), 1u);
  rect.SetVisible(false);
  // While the rectangle is hidden, this 2000 ms frame is not added to the system's age.
  AdvanceFrame(2000);
  root_->Cycle();
  rect.SetVisible(true);
  AdvanceFrame(10);
  root_->Cycle();
  EXPECT_EQ(system->GetAge(), 10);  // the hidden two seconds are not caught up
  EXPECT_EQ(system->GetLiveParticles().size(), 1u);
  rect.RemoveItem(true);
}

TEST_F(ParticleRectTest, ParticlesReachTheScreenCentredTintedAndFaded) {
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  ResAnim dot;
  // An 8 by 8 opaque white texture as a single-frame animation, so colour and alpha come from the
  // particle alone.
  ASSERT_TRUE(dot.SetImage(&display, test::SolidTexture(display, 8, 8, 0xFFFFFFFFu), 1, 1));
  Define(R"(<System id="7320"><PoolSize value="1"/><EmitRate base="100000"/><EmitSize base="1"/>
              <Particle><Lifespan base="100000"/><Color><start r="255" g="0" b="0"/><end r="255" g="0" b="0"/></Color></Particle></System>
            <System id="7321"><PoolSize value="1"/><EmitRate base="100000"/><EmitSize base="1"/>
              <Particle><Lifespan base="100000"/><Alpha><start value="0.5"/><end value="0.5"/></Alpha></Particle></System>
            <System id="7322"><PoolSize value="1"/><EmitRate base="100000"/><EmitSize base="1"/>
              <Particle type="point"><Lifespan base="100000"/></Particle></System>)",
         {7320, 7321, 7322});
  // The animation is attached after loading; without it the sprite kinds would have no image to
  // draw.
  for (int32_t id : {7320, 7321, 7322}) GetParticleLibrary().GetTemplate(id)->animation = &dot;
  ParticleRect red, faded, unseen;
  // Each rectangle takes one template under key 0, and each pool of 1 with a very high emit rate
  // puts one particle at its position after the first cycle.
  red.GetSystem(0, 7320);
  faded.GetSystem(0, 7321);
  unseen.GetSystem(0, 7322);
  red.SetPosition(Point(100, 100));
  faded.SetPosition(Point(200, 100));
  unseen.SetPosition(Point(300, 100));
  for (ParticleRect* r : {&red, &faded, &unseen}) root_->AddChild(r);
  AdvanceFrame(16);
  root_->Cycle();

  d3d8test::Frame frame;
  ASSERT_TRUE(test::RenderFrame(*root_, display, frame));

  EXPECT_TRUE(Near(frame.At(100, 100), 0xFF0000)) << std::hex << frame.At(100, 100);
  // The 8 by 8 image centred on 100 covers 96 to 103, so 94 and 105 below stay black.
  EXPECT_TRUE(Near(frame.At(96, 96), 0xFF0000)) << std::hex << frame.At(96, 96);  // centred on the origin
  EXPECT_TRUE(Near(frame.At(103, 103), 0xFF0000)) << std::hex << frame.At(103, 103);
  EXPECT_TRUE(Near(frame.At(105, 100), 0x000000)) << std::hex << frame.At(105, 100);
  EXPECT_TRUE(Near(frame.At(94, 100), 0x000000)) << std::hex << frame.At(94, 100);
  EXPECT_TRUE(Near(frame.At(200, 100), 0x808080)) << std::hex << frame.At(200, 100);  // white at half alpha
  EXPECT_TRUE(Near(frame.At(300, 100), 0x000000)) << std::hex << frame.At(300, 100);  // not a sprite kind
  for (ParticleRect* r : {&red, &faded, &unseen}) r->RemoveItem(true);
}

// Two particles on one spot: a linked system's priority puts its particle beneath or above.
TEST_F(ParticleRectTest, LinkPriorityOrdersTheLinkedSystemsParticles) {
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  ResAnim dot;
  ASSERT_TRUE(dot.SetImage(&display, test::SolidTexture(display, 8, 8, 0xFFFFFFFFu), 1, 1));
  // Each system in this test holds one particle that is emitted on the first frame.
  const std::string emit = R"(<PoolSize value="1"/><EmitRate base="100000"/><EmitSize base="1"/>)";
  const std::string red = R"(<Particle><Lifespan base="100000"/><Color><start r="255"/><end r="255"/></Color></Particle>)";
  const std::string blue = R"(<Particle><Lifespan base="100000"/><Color><start b="255"/><end b="255"/></Color></Particle>)";
  // 7330 and 7331 both draw a red particle and link 7332, which draws blue at the same spot; only
  // the link priority differs, 0 for 7330 and 2 for 7331.
  Define("<System id=\"7330\">" + emit + red + R"(<Link><ParticleSystem id="7332" priority="0"/></Link></System>)" +
             "<System id=\"7331\">" + emit + red + R"(<Link><ParticleSystem id="7332" priority="2"/></Link></System>)" +
             "<System id=\"7332\">" + emit + blue + "</System>",
         {7330, 7331, 7332});
  for (int32_t id : {7330, 7331, 7332}) GetParticleLibrary().GetTemplate(id)->animation = &dot;
  ParticleRect below, above;
  below.GetSystem(0, 7330);
  above.GetSystem(0, 7331);
  below.SetPosition(Point(100, 100));
  above.SetPosition(Point(200, 100));
  root_->AddChild(&below);
  root_->AddChild(&above);
  AdvanceFrame(16);
  root_->Cycle();
  d3d8test::Frame frame;
  ASSERT_TRUE(test::RenderFrame(*root_, display, frame));
  // With priority 0 the blue particle lies beneath, so red shows.
  EXPECT_TRUE(Near(frame.At(100, 100), 0xFF0000)) << std::hex << frame.At(100, 100);
  // With priority 2 the blue particle lies above.
  EXPECT_TRUE(Near(frame.At(200, 100), 0x0000FF)) << std::hex << frame.At(200, 100);
  below.RemoveItem(true);
  above.RemoveItem(true);
}

// Particles of a system with a target live among that item's children while alive, and leave it
// when they die, so the item does not go on drawing them.
TEST_F(ParticleRectTest, TargetedParticlesJoinTheirItemWhileAlive) {
  // The target names the host item below; a lifespan of 50 ms lets the particles die within a few
  // frames.
  Define(R"(<System id="7340" target="sparkleHost"><PoolSize value="3"/><EmitRate base="100000"/><EmitSize base="2"/>
              <Particle><Lifespan base="50"/></Particle></System>)",
         {7340});
  // The host must carry the target name and be in the tree before the first cycle.
  Item host(L"sparkleHost");
  root_->AddChild(&host);
  ParticleRect rect;
  rect.GetSystem(0, 7340);
  root_->AddChild(&rect);
  AdvanceFrame(16);
  root_->Cycle();
  ParticleSystemInstance* system = rect.FindSystem(0);
  ASSERT_EQ(system->GetLiveParticles().size(), 2u);
  // Each live particle is counted among the host's children.
  EXPECT_EQ(host.GetChildren().size(), 2u);
  EXPECT_EQ(system->GetLiveParticles()[0]->GetParent(), &host);
  // Five more 16 ms frames, 96 ms in all, go past the 50 ms lifespan, after which the test expects
  // neither live particles nor children of the host.
  for (int i = 0; i < 5; ++i) {
    AdvanceFrame(16);
    root_->Cycle();
  }
  EXPECT_TRUE(system->GetLiveParticles().empty());
  EXPECT_TRUE(host.GetChildren().empty());
  // The rectangle is removed before the host.
  rect.RemoveItem(true);
  host.RemoveItem(true);
}

}  // namespace
}  // namespace zs::particletest
