/*
 * Plays the splash list one entry at a time as a state machine driven by Cycle: state 0 loads the
 * image and starts a fade-in, 1 holds, 2 fades out, and any later state waits for the fade-out and
 * then drops the entry. A state moves on only once the actor carries no Fader. When the list is
 * empty, Done removes the black background, cues the cue target, sends the event and, with
 * auto-delete, detaches and deletes the player, which is why Step and Done return false.
 */
#include "widgets/screen/SplashScreenPlayer.h"

#include "framework/Actor.h"
#include "framework/LogicalScreen.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceDef.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "widgets/modifiers/Fader.h"
#include "widgets/screen/ColorRect.h"

namespace zs {

SplashScreenPlayer::SplashScreenPlayer() : Item(L"SplashScreenPlayer") {}

// Actors and images of splashes still in the list are deleted here, and so is the background.
SplashScreenPlayer::~SplashScreenPlayer() {
  for (auto& splash : splashes_) {
    delete splash->actor;
    delete splash->anim;
  }
  delete background_;
}

void SplashScreenPlayer::Load(const std::wstring& id) {
  XmlData xml;
  if (!xml.LoadFromId(id)) {
    DebugStream() << L"SplashScreenPlayer: cannot load " << id;
    return;
  }
  // Elements of other tags are skipped; each kept splash gets its actor now, but its image only
  // when it is shown.
  std::unique_ptr<XmlData> child(xml.CreateFromFirstChild(L""));
  while (child) {
    if (child->GetTagName() == L"splash") {
      auto splash = std::make_unique<Splash>();
      child->GetString(L"image", splash->image, L"");
      child->GetInt(L"fadeInTime", splash->fadeInTime, 250);
      child->GetInt(L"holdTime", splash->holdTime, 2000);
      child->GetInt(L"fadeOutTime", splash->fadeOutTime, 750);
      splash->actor = new Actor();
      splashes_.push_back(std::move(splash));
    }
    child.reset(xml.CreateFromNextChild());
  }
}

void SplashScreenPlayer::OnAddedToParent() {
  if (!background_) {
    background_ = new ColorRect();
    background_->SetSize(zs::Point(GetLogicalWidth(), GetLogicalHeight()));
    background_->SetColor(zs::Color(0, 0, 0, 255));
  }
  // A player that has already finished does not put the background back.
  if (!done_) AddChild(background_);
  SetPriority(99999);
  // The first Step runs at once, so the first fade-in starts without waiting for a Cycle; on an
  // empty list this already calls Done.
  Step();
}

void SplashScreenPlayer::Cycle() {
  // Base cycling runs only while Step returns true, which it does not once Done has removed the
  // player.
  if (Step()) Item::Cycle();
}

void SplashScreenPlayer::ShowImage(Splash& splash) {
  ResourceManager* resources = GetResourceManager();
  if (resources) {
    ResourceDef definition;
    definition.type = L"IMAGE";
    definition.id = L"splash_autoload";
    definition.file = splash.image;
    splash.anim = new ResAnim();
    if (!splash.anim->Load(resources->GetImageLoader(), resources->GetFileSystem(), resources->GetDisplay(),
                           &definition)) {
      DebugStream() << L"SplashScreenPlayer: cannot show " << splash.image;
    }
  } else {
    DebugStream() << L"SplashScreenPlayer: no resource manager to load " << splash.image;
  }
  // A failed load still hands the ResAnim to the actor, and it is deleted with the entry; without
  // a resource manager the actor gets no image.
  if (splash.anim) splash.actor->SetAnim(splash.anim, -1, -1);
  AddChild(splash.actor);
  // The alpha starts at 0, so the fade-in Fader, whose end alpha is 255, brings the image up.
  splash.actor->SetAlpha(0);
  splash.actor->SetPriority(999);
}

bool SplashScreenPlayer::Step() {
  // With nothing left, Done runs only once; later calls just report the player alive.
  if (splashes_.empty()) return done_ ? true : Done();
  if (!current_) current_ = splashes_.front().get();
  Splash& splash = *current_;
  Actor& actor = *splash.actor;
  switch (splash.state) {
    case 0:
      ShowImage(splash);
      actor.AddModifier(new Fader(splash.fadeInTime, L"", 255, 1, 1), nullptr);
      splash.state = 1;
      break;
    case 1:
      if (actor.GetModifier(kTypeFader)) break;
      // The hold is a Fader from 254 to 255 over holdTime: a timer that changes the look by one
      // step.
      actor.SetAlpha(254);
      actor.AddModifier(new Fader(splash.holdTime, L"", 255, 1, 1), nullptr);
      splash.state = 2;
      break;
    case 2:
      if (actor.GetModifier(kTypeFader)) break;
      actor.SetAlpha(255);
      actor.AddModifier(new Fader(splash.fadeOutTime, L"", 0, 2, 1), nullptr);
      splash.state = 3;
      // The last image fades out over whatever lies behind the player.
      if (splashes_.size() == 1 && background_) RemoveChild(background_);
      break;
    default:
      if (actor.GetModifier(kTypeFader)) break;
      // Once the fade-out's Fader is gone, the entry is dropped and the next Step starts the next
      // entry at state 0.
      DropCurrent();
      if (splashes_.empty()) return Done();
      break;
  }
  return true;
}

void SplashScreenPlayer::DropCurrent() {
  current_->state = 0;
  // The actor leaves the child list before it is deleted, so the tree keeps no pointer to it.
  RemoveChild(current_->actor);
  delete current_->actor;
  delete current_->anim;
  current_ = nullptr;
  // pop_front frees the Splash record that current_ pointed into, which is why current_ is cleared
  // first.
  splashes_.pop_front();
}

bool SplashScreenPlayer::Done() {
  done_ = true;
  if (background_) RemoveChild(background_);
  const std::wstring target = GetCueTarget();
  // An empty cue target cues nobody; a name not found in the root is only logged.
  if (!target.empty()) {
    RootItem* root = GetRootItem();
    if (Item* found = root ? root->FindItem(target) : nullptr) {
      found->Cue(this, 0, 0);
    } else {
      DebugStream() << L"Cue target not found! " << GetName() << L" is trying to cue " << target;
    }
  }
  if (Item* eventTarget = eventTarget_.Get()) {
    Event event;
    // The event carries only its kind: 40 unless SetEventTarget gave another.
    event.SetEventType(eventKind_);
    eventTarget->HandleEvent(event);
  }
  // Without auto-delete the empty player stays in the tree and Step keeps returning true.
  if (!autoDelete_) return true;
  if (Item* parent = GetParent()) parent->RemoveChild(this);
  // Deleted at the end of the frame, so that whoever added the player is not left holding a
  // pointer to nothing in the middle of the call.
  if (RootItem* root = GetRootItem()) {
    root->QueueDelete(this);
  } else {
    delete this;
  }
  return false;
}

}  // namespace zs
