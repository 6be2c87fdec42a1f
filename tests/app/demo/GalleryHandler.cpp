/*
 * Builds the gallery under the root on first toggle, answers its button clicks and switches it
 * against the root's other children. Build runs the script, then adds the code-made items, then
 * the particles. Show hides the other visible root children, remembers them by reference and moves
 * the cursor actor into or out of the gallery's ownership. The destructor deletes the cursor only
 * while it has no parent.
 */
#include "tests/app/demo/GalleryHandler.h"

#include <string>

#include "framework/RootItem.h"
#include "framework/handlers/EventManager.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "widgets/controls/FixedButton.h"
#include "widgets/controls/UrlButton.h"
#include "widgets/particles/OutlineParticleModifier.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/particles/ParticleSystemInstance.h"
#include "widgets/particles/ParticleSystemTemplate.h"
#include "widgets/screen/BakedActor.h"
#include "widgets/screen/CursorActor.h"
#include "widgets/text/Label.h"

namespace {

constexpr const wchar_t* kParticleFile = L"xml/Particles.xml";
// The rising glitter, copied under a free id with a short life so that a click makes one burst.
constexpr int kGlitterTemplate = 12;
constexpr int kBurstTemplate = 900;
constexpr int kBurstLifespan = 400;
constexpr int kOutlineTemplate = 10;

// Names, positions and parents an item, making the parent its owner, and returns it typed so calls
// can chain.
template <typename T>
T* Place(zs::Item* parent, T* item, const wchar_t* name, int x, int y) {
  item->SetName(name);
  item->SetPosition(zs::Point(x, y));
  parent->AddChild(item);
  parent->AddOwnedItem(item);
  return item;
}

}  // namespace

// Out of the tree (gallery hidden) the cursor actor is this handler's to delete.
GalleryHandler::~GalleryHandler() {
  zs::Item* cursor = cursor_.Get();
  if (cursor && !cursor->GetParent()) delete cursor;
}

int GalleryHandler::GetClickCount(int clickId) const {
  const auto found = clicks_.find(clickId);
  return found == clicks_.end() ? 0 : found->second;
}

bool GalleryHandler::HandleEvent(zs::Event& event) {
  if (event.handled || event.GetEventType() != zs::kEventButtonClick) return EvtHandler::HandleEvent(event);
  const int id = static_cast<int>(event.GetEventInt(zs::kPropFrameworkP0));
  // Only ids 20 to 23 belong to the gallery; the range test depends on the four ids being
  // consecutive.
  if (id < kBackClickId || id > kFixedButtonClickId) return EvtHandler::HandleEvent(event);
  ++clicks_[id];
  if (id == kBackClickId) {
    Toggle();
  } else if (zs::ParticleRect* burst = burst_.Get(); id == kBurstClickId && burst) {
    burst->GetSystem(0, kBurstTemplate)->Reset();
  }
  ShowClicks();
  event.handled = 1;
  return true;
}

void GalleryHandler::ShowClicks() {
  zs::Item* gallery = gallery_.Get();
  auto* label = gallery ? dynamic_cast<zs::Label*>(gallery->FindItem(L"clickInfo")) : nullptr;
  if (!label) return;
  label->SetText(L"Button " + std::to_wstring(GetClickCount(kButtonClickId)) + L"  Fixed " +
                 std::to_wstring(GetClickCount(kFixedButtonClickId)) + L"  Burst " +
                 std::to_wstring(GetClickCount(kBurstClickId)));
}

void GalleryHandler::Toggle() {
  // Build leaves the gallery unset when there is no root, and then Toggle does nothing.
  if (!gallery_) Build();
  if (gallery_) Show(!showing_);
}

void GalleryHandler::Build() {
  zs::RootItem* root = zs::GetRootItem();
  if (!root) return;
  auto* gallery = new zs::Item();
  gallery_ = gallery;
  gallery->SetName(kContainerName);
  gallery->SetVisible(false);
  root->AddChild(gallery);
  root->AddOwnedItem(gallery);
  // A missing script is only logged; the code items and particles are still added.
  if (!gallery->RunScript(kScript, std::wstring())) zs::DebugStream() << "gallery: no script " << kScript;
  AddCodeItems();
  AddParticles();
}

// The items the item factory does not make from a script.
void GalleryHandler::AddCodeItems() {
  zs::Item* gallery = gallery_.Get();
  if (!gallery) return;
  auto* fixed = Place(gallery, new zs::FixedButton(), L"galleryFixedButton", 150, 60);
  fixed->SetAnimById(L"button", 0, 0);
  fixed->SetProperty(L"clickID", std::to_wstring(kFixedButtonClickId));

  auto* baked = Place(gallery, new zs::BakedActor(), L"bakedActor", 20, 430);
  baked->SetSize(zs::Point(200, 64));
  auto* bakedLabel = Place(baked, new zs::Label(), L"bakedText", 0, 0);
  bakedLabel->SetProperty(L"font", L"fontBody");
  bakedLabel->SetProperty(L"size", L"200,24");
  bakedLabel->SetProperty(L"color", L"255,220,120");
  bakedLabel->SetText(L"BakedActor: drawn once");
  Place(baked, new zs::Actor(), L"bakedPicture", 84, 28)->SetAnimById(L"cursor", 0, 0);

  Place(gallery, new zs::UrlButton(), L"distLink", 0, 0)->LoadDistLink();
  Place(gallery, new zs::UrlButton(), L"hostLink", 0, 0)->LoadHostLink();

  // The cursor is not parented here; Show puts it under the gallery only while the gallery is
  // visible.
  auto* cursor = new zs::CursorActor();
  cursor_ = cursor;
  cursor->SetName(L"galleryCursor");
  static_cast<zs::Actor*>(cursor)->SetAnimById(L"cursor", 0, 0);
  cursor->SetPriority(30000);
}

// The burst plays over its button; the outline sparkles around the gallery's outlined actor.
void GalleryHandler::AddParticles() {
  zs::Item* gallery = gallery_.Get();
  if (!gallery) return;
  zs::ParticleLibrary& library = zs::GetParticleLibrary();
  // The particle file is loaded only when the glitter template is missing; if it is still missing
  // afterwards, no burst is placed.
  if (!library.HasTemplate(kGlitterTemplate)) library.LoadParticleFile(kParticleFile);
  // An existing burst template is reused rather than copied again, and lifespan 400 is set on it
  // in either case.
  if (library.HasTemplate(kGlitterTemplate) &&
      (library.HasTemplate(kBurstTemplate) || library.DuplicateTemplate(kGlitterTemplate, kBurstTemplate))) {
    library.GetTemplate(kBurstTemplate)->lifespan = kBurstLifespan;
    auto* burst = Place(gallery, new zs::ParticleRect(), L"burstParticles", 340, 80);
    burst->SetPriority(20000);
    burst_ = burst;
  }
  zs::Item* outlined = gallery->FindItem(L"outlined");
  // The outline is added only when the script made an item named outlined and template 10 is
  // loaded.
  if (outlined && library.HasTemplate(kOutlineTemplate)) {
    outlined->AddModifier(new zs::OutlineParticleModifier(kOutlineTemplate), nullptr);
  }
}

// The cursor actor hides the system pointer while it is in the tree, so it leaves with the gallery.
void GalleryHandler::Show(bool show) {
  zs::RootItem* root = zs::GetRootItem();
  zs::Item* gallery = gallery_.Get();
  if (!root || !gallery) return;
  zs::Item* cursor = cursor_.Get();
  if (show) {
    hidden_.clear();
    for (zs::Item* child : root->GetChildren()) {
      // Root children already invisible are not recorded, so they stay hidden when the gallery
      // goes.
      if (child != gallery && child->IsVisible()) hidden_.emplace_back(child);
    }
    for (const zs::ItemRef<zs::Item>& child : hidden_) child->SetVisible(false);
    if (cursor) {
      gallery->AddChild(cursor);
      gallery->AddOwnedItem(cursor);
    }
  } else {
    // Only those still among the root's children come back.
    for (zs::Item* child : root->GetChildren()) {
      // Matching by reference means a remembered child that has left the root is never touched.
      for (const zs::ItemRef<zs::Item>& hidden : hidden_) {
        if (hidden.Is(child)) child->SetVisible(true);
      }
    }
    hidden_.clear();
    if (cursor) {
      // Released before removal so the gallery stops owning the cursor and the destructor can
      // delete it.
      gallery->ReleaseOwnedItem(cursor);
      gallery->RemoveChild(cursor);
    }
  }
  gallery->SetVisible(show);
  showing_ = show;
  // The callback runs after visibility and state are updated, so IsShowing already equals its
  // argument.
  if (onShow_) onShow_(show);
}
