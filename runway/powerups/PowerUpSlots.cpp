/*
 * Holds up to six power-ups in a list whose order is the slot order, shown on six fixed buttons
 * over slot backs laid out three to a row. Reset empties the list, places the buttons and adds the
 * level's initial power-ups. Add and Use change the list, then Layout rebuilds every button from
 * it and fires the tutorial tip of each held type that has one.
 */
#include "runway/powerups/PowerUpSlots.h"

#include "framework/Item.h"
#include "game/GameSoundDirector.h"
#include "runway/RunwayMode.h"
#include "runway/powerups/CreatePowerUp.h"
#include "shell/system/DebugStream.h"

namespace {

// The tips point from here (plus the button's place and half a button) at the slots.
const zs::Point kTipOrigin{686, 41};
const zs::Point kTipIntoButton{16, 16};
const zs::Point kTooManyTip{690, 85};
constexpr int kTooManyTrigger = 10;

// The tip that introduces a held power-up; -1 for the shuffles, which have none here.
int TipOf(int type) {
  switch (type) {
    case PowerUpInterface::kDazzle:
      return 15;
    case PowerUpInterface::kMatchPieces:
      return 14;
    case PowerUpInterface::kSwapStyle:
      return 16;
    case PowerUpInterface::kSuperModel:
      return 17;
    case PowerUpInterface::kHighlight:
      return 18;
    default:
      return -1;
  }
}

// Three slots per row: slot 4 gives (4 % 3 * 31 + 9, 4 / 3 * 33 + 9) = (40, 42).
zs::Point SlotPosition(int slot) { return {slot % 3 * 31 + 9, slot / 3 * 33 + 9}; }

}  // namespace

PowerUpSlots::PowerUpSlots(RunwayMode& runway) : runway_(runway) {
  // Nothing is held before the level starts.
  for (zs::Button& button : buttons_) button.SetVisible(false);
}

std::vector<int> PowerUpSlots::GetHeldTypes() const {
  std::vector<int> types;
  // Add pushes only non-null power-ups, so each held entry can be read.
  for (const auto& held : held_) types.push_back(held->GetTypeId());
  return types;
}

void PowerUpSlots::Reset() {
  // 1.
  held_.clear();
  // 2.
  for (int i = 0; i < kSlotCount; ++i) {
    // Button and back of a slot share one position, so each button lies over its back.
    zs::Button& button = GetButton(i);
    button.SetPosition(SlotPosition(i));
    button.SetPriority(kButtonPriority);
    // Slot i answers to click id 4000 + i.
    button.SetClickID(kFirstClickId + i);
    zs::Actor& back = GetSlotBack(i);
    back.SetPosition(SlotPosition(i));
    back.SetPriority(kSlotBackPriority);
    back.SetAnimById(kSlotBackImage, -1, -1);
  }
  // 3.
  const RunwayLevelData* level = runway_.GetLevel().Data();
  // Without level data the slots stay empty, though the buttons are already placed.
  if (!level) return;
  // Initial power-ups go through Add, so unknown types and any beyond six are dropped just as in
  // play.
  for (int type : level->initialPowerUps) Add(type);
}

void PowerUpSlots::AttachTo(zs::Item* content) {
  zs::Item* panel = content ? content->FindChild(kPanelName) : nullptr;
  // Without the panel the buttons never reach the screen, and the log line is the only sign.
  if (!panel) {
    zs::DebugStream() << L"PowerUpSlots: no \"" << kPanelName << L"\" on the runway screen, the power-ups stay hidden";
    return;
  }
  for (int i = 0; i < kSlotCount; ++i) {
    panel->AddChild(&GetButton(i));
    panel->AddChild(&GetSlotBack(i));
  }
}

void PowerUpSlots::Add(int type) {
  // 1.
  std::unique_ptr<PowerUpInterface> powerUp = CreatePowerUp(type, &runway_);
  // An unknown type returns before the slot count is checked, so it never triggers the tip.
  if (!powerUp) return;
  // 2. The seventh is lost.
  if (HeldCount() >= kSlotCount) {
    // The tip shows only while more than one model remains.
    if (runway_.GetScoreAndResults().ModelsRemaining() > 1) {
      runway_.GetTutorialManager().Trigger(kTooManyTrigger, kTooManyTip, true, false, runway_.IsSignatureShowcaseUp());
    }
    return;
  }
  // 3.
  held_.push_back(std::move(powerUp));
  Layout();
}

void PowerUpSlots::Use(int slot) {
  if (slot < 0 || slot >= HeldCount()) return;
  // 1. The power-up leaves the list before it acts: a target power-up given back adds a new one.
  std::unique_ptr<PowerUpInterface> powerUp = std::move(held_[static_cast<size_t>(slot)]);
  // Erasing moves the later power-ups down one slot, e.g. using slot 1 of three moves slot 2 to
  // slot 1.
  held_.erase(held_.begin() + slot);
  // 2. to 4.
  const GameSoundDirector& sound = GetGameSoundDirector();
  // The sound plays only when a play function is set, and it plays before the power-up acts.
  if (sound.play) sound.play(powerUp->GetSoundName(), -1.0f, std::wstring());
  powerUp->Use();
  // The power-up is deleted right after it acts.
  powerUp.reset();
  // 5.
  Layout();
}

void PowerUpSlots::Layout() {
  for (int i = 0; i < kSlotCount; ++i) {
    zs::Button& button = GetButton(i);
    // Buttons past the held count are hidden, so a freed last slot goes blank.
    if (i >= HeldCount()) {
      button.SetVisible(false);
      continue;
    }
    const PowerUpInterface& held = *held_[static_cast<size_t>(i)];
    button.SetVisible(true);
    button.SetAnimById(held.GetImageName(), -1, -1);
    const int tip = TipOf(held.GetTypeId());
    // Types without a tip (-1) skip the tutorial; otherwise the tip points at origin + button +
    // (16, 16), e.g. slot 0 at (9, 9) gives (711, 66).
    if (tip >= 0) {
      runway_.GetTutorialManager().Trigger(tip, kTipOrigin + button.GetPosition() + kTipIntoButton, true, true,
                                           runway_.IsSignatureShowcaseUp());
    }
  }
}
