#include "model/MakeDressedModelSnapshot.h"

#include <memory>

#include "framework/ItemTree.h"
#include "levels/player/ModelHolder.h"
#include "model/DressedModelActor.h"
#include "model/ModelRecordDressing.h"
#include "model/OnClickRandomlyDressModelActor.h"
#include "model/ModelFaultLog.h"
#include "render/Display.h"
#include "render/pixels/PixelFormat.h"
#include "shell/ApplicationWin32.h"
#include "widgets/particles/DressedModelServices.h"
#include "widgets/screen/BakedActor.h"

namespace {

// The display the model was last drawn on, else the application's.
zs::Display* SnapshotDisplay(const DressedModelActor& model) {
  if (zs::Display* display = model.GetDrawContext().display) return display;
  zs::ApplicationWin32* application = zs::GetApplication();
  return application ? application->GetDisplay() : nullptr;
}

}  // namespace

zs::SurfacePtr& MakeDressedModelSnapshot(zs::SurfacePtr& out, DressedModelActor& model, double scale, double rotation,
                                         double widthFactor, double heightFactor) {
  out = zs::SurfacePtr();
  // 1-2. A copy that looks the same; it is never cycled, so it shows its resting look.
  auto copy = std::make_unique<DressedModelActor>();
  copy->CopyLookFrom(model);
  copy->ApplyPropertyChanges();
  copy->FreezeDrawingOrder();
  // 3.
  copy->SetSize(zs::Point(0, 0));
  copy->SetScale(scale);
  copy->SetRotation(rotation);
  // 4. The image is as large as the visible parts at that scale.
  const zs::Rect bounds = zs::GetSubtreeBounds(copy.get(), false);
  const int32_t width = static_cast<int32_t>(bounds.width * widthFactor);
  const int32_t height = static_cast<int32_t>(bounds.height * heightFactor);
  if (width <= 0 || height <= 0) {
    // Nothing visible: no picture rather than a render target of no size.
    LogModelFaultOnce(L"MakeDressedModelSnapshot: the model shows nothing; no snapshot");
    return out;
  }
  zs::Display* display = SnapshotDisplay(model);
  if (display == nullptr) {
    LogModelFaultOnce(L"MakeDressedModelSnapshot: no display to render models on");
    return out;
  }
  // 5. The visible parts' corner is moved to the image's corner (bounds are of the unscaled parts).
  copy->SetPositionF(static_cast<float>(-bounds.x * scale), static_cast<float>(-bounds.y * scale));
  zs::SurfacePtr image = display->CreateTexture(width, height, zs::A8R8G8B8);
  const zs::Rect area(0, 0, width, height);
  if (!image || !zs::BakedActor::RenderIntoSurface(display, copy.get(), area, image.Get(), area)) {
    LogModelFaultOnce(L"MakeDressedModelSnapshot: the display could not render a model");
    return out;
  }
  // 6-7. The caller's reference keeps the image; the copy goes.
  out = image;
  return out;
}

void InstallDressedModelHooks() {
  zs::DressedModelServices services;
  services.isDressedModel = [](const zs::Item& item) { return dynamic_cast<const DressedModelActor*>(&item) != nullptr; };
  services.makeSnapshot = [](zs::Actor& actor, double scale, double rotation, double widthFactor,
                             double heightFactor) -> zs::SurfacePtr {
    auto* model = dynamic_cast<DressedModelActor*>(&actor);
    zs::SurfacePtr image;
    if (model != nullptr) MakeDressedModelSnapshot(image, *model, scale, rotation, widthFactor, heightFactor);
    return image;
  };
  zs::InstallDressedModelServices(services);
  // An empty slot of the gallery shows a randomly dressed woman.
  ModelHolder::SetModelActorMaker([](const ModelRecord* record) -> zs::Actor* {
    if (record == nullptr) return new Development::OnClickRandomlyDressModelActor(istring(L"female"));
    return CreateDressedModelFromRecord(record);
  });
}

void EnsureDressedModelHooks() {
  if (!zs::GetDressedModelServices().isDressedModel) InstallDressedModelHooks();
}
