// The gallery screen beside the demo screen: built from its script on first use under a container
// item of the root, completed with the items only code can make (fixed button, cursor, baked
// actor, link buttons, particle effects), and toggled against the rest of the root's items.
// It also answers the gallery's buttons: counts their clicks and plays the burst.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/ItemRef.h"
#include "framework/handlers/EvtHandler.h"

namespace zs {
class ParticleRect;
}  // namespace zs

class GalleryHandler : public zs::EvtHandler {
 public:
  static constexpr const wchar_t* kScript = L"xml/DemoGallery.xml:demoGallery";
  static constexpr const wchar_t* kContainerName = L"demoGallery";
  // Click ids the gallery's buttons post.
  static constexpr int kBackClickId = 20;
  static constexpr int kBurstClickId = 21;
  static constexpr int kButtonClickId = 22;
  static constexpr int kFixedButtonClickId = 23;

  ~GalleryHandler() override;
  bool HandleEvent(zs::Event& event) override;

  // Shows the gallery (building it the first time) or goes back to what the root showed before.
  void Toggle();
  bool IsShowing() const { return showing_; }
  // Called each time the gallery shows (true) or goes (false).
  void SetOnShow(std::function<void(bool showing)> onShow) { onShow_ = std::move(onShow); }
  zs::Item* GetGallery() const { return gallery_.Get(); }
  int GetClickCount(int clickId) const;

 private:
  void Build();
  void AddCodeItems();
  void AddParticles();
  void Show(bool show);
  void ShowClicks();

  zs::ItemRef<zs::Item> gallery_;              // a child of the root, owned by it
  zs::ItemRef<zs::Item> cursor_;               // owned by the gallery while it shows, else by this
  zs::ItemRef<zs::ParticleRect> burst_;        // in the gallery
  std::vector<zs::ItemRef<zs::Item>> hidden_;  // root children hidden while the gallery shows
  std::map<int, int> clicks_;
  bool showing_ = false;
  std::function<void(bool)> onShow_;
};
