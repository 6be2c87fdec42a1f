// Pictures of dressed models rendered on the CPU device: their size, what they show, and the
// outline particle effect that traces them again when the model's clothes change.
#include <gtest/gtest.h>

#include <memory>

#include "framework/ItemRef.h"
#include "model/DressedModelActor.h"
#include "model/MakeDressedModelSnapshot.h"
#include "render/pixels/PixelFormat.h"
#include "tests/model/DressedModelFixture.h"
#include "widgets/particles/DressedModelServices.h"
#include "widgets/particles/OutlineParticleModifier2.h"
#include "widgets/particles/ParticleRect.h"

namespace modeltest {
namespace {

class ModelSnapshotTest : public DressedModelTest {
 protected:
  void SetUp() override {
    DressedModelTest::SetUp();
    UseDevice();
    // A 40 x 90 body with a 10-pixel clear margin on its left, and a wide top.
    WritePng("body.png", 50, 90, [](int x, int) {
      return x >= 10 ? artpaint::Rgba{230, 190, 160, 255} : artpaint::Rgba{0, 0, 0, 0};
    });
    WriteSolidPng("top.png", 70, 30, 0xFFC01020u);
    DefineImages(R"(<image id="body_image" file="body.png"/> <image id="top_image" file="top.png"/>)");
    Define("art.xml", R"(<imagelist name="wide_front"><img src="top_image"/></imagelist>
      <kit name="wide_kit" gender="female" kitType="Shirt" layer="3" front="wide_front"/>)");
    WriteFile("art_looks.xml", R"(<looks><body anim="body_image"/>
      <desc gender="female" body="art_looks.xml:body" hair="none" face="none"/></looks>)");
  }
  void TearDown() override {
    zs::InstallDressedModelServices({});
    DressedModelTest::TearDown();
  }
  // A model on the root, drawn once so that it knows its display.
  std::unique_ptr<DressedModelActor> DrawnModel() {
    auto model = std::make_unique<DressedModelActor>();
    model->SetModelDescription(L"art_looks.xml:desc");
    model->SetPosition(zs::Point(100, 50));
    root_->AddChild(model.get());
    root_->Cycle();
    d3d8test::Frame frame;
    EXPECT_TRUE(Render(frame));
    return model;
  }
};

TEST_F(ModelSnapshotTest, ASnapshotIsAsLargeAsTheVisiblePartsAtItsScale) {
  auto model = DrawnModel();
  struct Case {
    double scale, widthFactor, heightFactor;
    int width, height;
  } const cases[] = {{1.0, 1.0, 1.0, 50, 90}, {0.5, 1.0, 1.0, 25, 45}, {0.6, 1.0, 1.0, 30, 54},
                     {0.5, 2.0, 0.5, 50, 22}};
  for (const Case& c : cases) {
    zs::SurfacePtr image;
    MakeDressedModelSnapshot(image, *model, c.scale, 0.0, c.widthFactor, c.heightFactor);
    ASSERT_TRUE(image) << c.scale;
    EXPECT_EQ(image->GetWidth(), c.width) << c.scale;
    EXPECT_EQ(image->GetHeight(), c.height) << c.scale;
  }
  // What it shows: the body's margin clear, the body itself opaque, at half size.
  zs::SurfacePtr half;
  MakeDressedModelSnapshot(half, *model, 0.5, 0.0, 1.0, 1.0);
  int pitch = 0;
  void* bits = nullptr;
  half->Lock(zs::kLockRead, nullptr, pitch, bits);
  ASSERT_NE(bits, nullptr);
  const auto alphaAt = [&](int x, int y) {
    return static_cast<const uint8_t*>(bits)[static_cast<ptrdiff_t>(y) * pitch + x * 4 + 3];
  };
  EXPECT_EQ(alphaAt(2, 20), 0);
  EXPECT_EQ(alphaAt(15, 20), 255);
  half->Unlock();

  // Wearing a wider top widens the picture; the model itself is untouched by the copy.
  model->SetTop(L"wide_kit");
  model->ApplyPropertyChanges();
  zs::SurfacePtr dressed;
  MakeDressedModelSnapshot(dressed, *model, 1.0, 0.0, 1.0, 1.0);
  ASSERT_TRUE(dressed);
  EXPECT_EQ(dressed->GetWidth(), 70);
  EXPECT_EQ(model->GetTop(), L"wide_kit");
}

TEST_F(ModelSnapshotTest, AModelShowingNothingGivesNoImage) {
  DressedModelActor empty;
  root_->AddChild(&empty);
  d3d8test::Frame frame;
  ASSERT_TRUE(Render(frame));
  zs::SurfacePtr image = zs::SurfacePtr(nullptr);
  EXPECT_FALSE(MakeDressedModelSnapshot(image, empty, 0.5, 0.0, 1.0, 1.0));
  root_->RemoveChild(&empty);
}

TEST_F(ModelSnapshotTest, AnOutlineParticleEffectTracesTheModelAgainAfterAPieceChanges) {
  auto model = DrawnModel();
  ASSERT_TRUE(zs::GetDressedModelServices().isDressedModel);  // the first model installed the hooks
  EXPECT_TRUE(zs::GetDressedModelServices().isDressedModel(*model));
  EXPECT_FALSE(zs::GetDressedModelServices().isDressedModel(*root_));
  auto* outline = new zs::OutlineParticleModifier2(7400);
  model->AddModifier(outline, nullptr);
  ASSERT_TRUE(outline->IsReady());
  const float bareLength = outline->GetTotalLength();
  zs::ItemRef<zs::ParticleRect> firstEmitter(outline->GetEmitter());
  ASSERT_TRUE(firstEmitter);

  model->SetTop(L"wide_kit");
  root_->Cycle();
  EXPECT_FALSE(firstEmitter);  // the effect started again on a new trace
  ASSERT_TRUE(outline->IsReady());
  EXPECT_GT(outline->GetTotalLength(), bareLength);
}

}  // namespace
}  // namespace modeltest
