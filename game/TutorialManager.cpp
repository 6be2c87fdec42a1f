/*
 * Queues tutorial popups, by id or by text, and shows them one at a time under this actor. Trigger
 * checks and clears the player's flag, Enqueue creates the popup, ShowNext closes the current one
 * and shows the next, and mouse clicks drive ShowNext. Waiting popups are held as raw pointers in
 * the queue; shown ones are tracked by item references so that the destructor can delete any still
 * present.
 */
#include "game/TutorialManager.h"

#include <string>

#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "game/Tutorial.h"
#include "levels/player/PlayerProfile.h"
#include "levels/player/TutorialTrigger.h"
#include "shell/Event.h"

namespace {

// The string-table key of each tutorial id, in the order of the profile's flags.
const wchar_t* const kTextKeys[TutorTrigger_Count] = {
    L"Tutorial.Basics.MatchStyle",          L"Tutorial.Basics.PickClothes",
    L"Tutorial.Basics.SendModel",           L"Tutorial.Basics.Suits",
    L"Tutorial.Basics.Accessories",         L"Tutorial.Basics.WarningTimer",
    L"Tutorial.Basics.StyleCards",          L"Tutorial.Basics.StyleChain",
    L"Tutorial.Basics.ModelChain",          L"Tutorial.Basics.SignatureOutfits",
    L"Tutorial.Basics.TooManyPowerUps",     L"Tutorial.Basics.ClosetTab",
    L"Tutorial.Basics.DesignCloset",        L"Tutorial.PowerUp.ShuffleAll",
    L"Tutorial.PowerUp.MatchPieces",        L"Tutorial.PowerUp.Dazzle",
    L"Tutorial.PowerUp.SwapStyle",          L"Tutorial.PowerUp.SuperModel",
    L"Tutorial.PowerUp.Highlight",          L"Tutorial.Challenge.ShowClimax",
    L"Tutorial.Challenge.ModelPairs",       L"Tutorial.Challenge.StyleSection",
    L"Tutorial.Challenge.DoubleTime",       L"Tutorial.ClothingDesigner.ChooseOutfit",
    L"Tutorial.ClothingDesigner.TopTab",    L"Tutorial.ClothingDesigner.BottomTab",
    L"Tutorial.ClothingDesigner.Shape",     L"Tutorial.ClothingDesigner.BaseColor",
    L"Tutorial.ClothingDesigner.Pattern",   L"Tutorial.ClothingDesigner.PatternColor",
    L"Tutorial.ClothingDesigner.AccentColor"};

}  // namespace

TutorialManager::TutorialManager() : zs::Actor(L"TutorialManager") {}

TutorialManager::~TutorialManager() {
  // Waiting popups were never added to the tree, so only this loop deletes them.
  for (Tutorial* waiting : queue_) delete waiting;
  // Popups on screen or still sliding out are children of this manager and go with it; one the
  // root has already queued for deletion drops out of that queue when deleted here.
  for (const zs::ItemRef<Tutorial>& popup : shown_) delete popup.Get();
}

void TutorialManager::Trigger(int id, const zs::Point& anchor, bool withArrow, bool vertical, bool deferred) {
  if (id < 0 || id >= TutorTrigger_Count) return;
  PlayerProfile* profile = GetCurrentProfile();
  // A set flag means the player has not seen this tutorial yet; with no profile nothing shows.
  if (!profile || !profile->GetTutorTrigger(id)) return;
  zs::ResourceManager* resources = zs::GetResourceManager();
  // Without a resource manager the popup still queues, with empty text.
  const std::wstring text = resources ? resources->GetString(kTextKeys[id], std::wstring()) : std::wstring();
  Enqueue(text, anchor, withArrow, vertical, deferred);
  profile->SetTutorTrigger(id, false);
}

void TutorialManager::Enqueue(const std::wstring& text, const zs::Point& anchor, bool withArrow, bool vertical,
                              bool deferred) {
  // Names run tutorial0, tutorial1, and so on per manager; the popup's slides are aimed at this
  // name.
  queue_.push_back(new Tutorial(L"tutorial" + std::to_wstring(popupCounter_++), text, anchor, withArrow, vertical));
  // Before the first ShowNext, while a popup is current, or when deferred, it waits for a later
  // click or ShowNext.
  if (started_ && !current_ && !deferred) ShowNext();
}

bool TutorialManager::ShowNext() {
  if (Tutorial* on = current_.Get()) {
    on->Close();
    current_ = nullptr;
  }
  bool shown = false;
  if (!queue_.empty()) {
    Tutorial* next = queue_.front();
    queue_.pop_front();
    current_ = next;
    // Drops references that no longer name a popup before adding the new one.
    std::erase_if(shown_, [](const zs::ItemRef<Tutorial>& popup) { return !popup; });
    shown_.push_back(next);
    next->Show(this, 0);
    shown = true;
  }
  // Set even when the queue is empty, so a later Enqueue shows its popup at once.
  started_ = true;
  if (shown) swallowClicks_ = true;
  return shown;
}

bool TutorialManager::IsShowing() const {
  Tutorial* on = current_.Get();
  return on && on->IsOpen();
}

bool TutorialManager::HandleEvent(zs::Event& event) {
  if (event.GetEventType() == zs::kEventButtonDown) {
    const bool wasSwallowing = swallowClicks_;
    const bool shown = ShowNext();
    // Every click steps the queue. Example: popup A is current, the queue is empty and clicks are
    // swallowed; a click closes A, shows nothing, clears swallowing and passes on to the actor,
    // and the next click skips this branch entirely. The click is consumed only when it lands on
    // the popup that is now current.
    if (wasSwallowing || shown) {
      swallowClicks_ = shown;
      Tutorial* on = current_.Get();
      if (on && on->HitTest(zs::GetEventMousePoint(event))) return true;
    }
  }
  return zs::Actor::HandleEvent(event);
}
