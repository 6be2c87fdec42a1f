/*
 * A cutscene character: a picture child loaded from a one-off image named by character and
 * emotion, placed at its stage slot, and balloon children keyed by index. Bubbles are made, found
 * and removed among the character's own children, and adding at an index first removes the bubble
 * there. RemoveParts, run by the destructor, removes the bubbles, then the picture and its
 * animation.
 */
#include "game/cutscene/CSCharacter.h"

#include "framework/TypeIds.h"
#include "game/cutscene/CSBubble.h"
#include "game/cutscene/CutsceneStage.h"

CSCharacter::CSCharacter() = default;

CSCharacter::~CSCharacter() { RemoveParts(); }

bool CSCharacter::IsKindOf(int32_t typeId) const { return typeId == zs::kTypeCSCharacter || zs::Actor::IsKindOf(typeId); }

void CSCharacter::LoadImage() {
  if (!picture_) {
    picture_ = std::make_unique<zs::Actor>(L"picture");
    AddChild(picture_.get());
  }
  // Name and emotion joined by an underscore give both the animation id and the file name.
  const std::wstring id = characterName + L"_" + emotion;
  std::unique_ptr<zs::ResAnim> anim =
      LoadOneOffAnim(id, L"images/modes/level_intro/cutscene_characters/" + id + L".png");
  // On a failed load the previous picture and animation stay.
  if (!anim) return;
  picture_->SetAnim(anim.get(), -1, -1);
  if (const zs::SurfacePtr surface = picture_->GetSurface())
    picture_->SetRotationPoint(zs::Point(surface->GetWidth() / 2, surface->GetHeight() / 2));
  // Mirrors horizontally about the centre rotation point set above.
  picture_->SetScaleXY(inverted ? -1.0 : 1.0, 1.0);
  // The old animation is released only after the picture has switched to the new one.
  pictureAnim_ = std::move(anim);
}

void CSCharacter::PlaceAtSlot() {
  if (stage) SetPosition(stage->GetCharacterNubPosition(slot));
}

CSBubble* CSCharacter::AddBubble(const std::wstring& text, int index, int heightPercent, int mouth, int widthPercent) {
  RemoveBubble(index);
  // Empty text just clears the index.
  if (text.empty()) return nullptr;
  auto* bubble = new CSBubble();
  bubble->character = this;
  AddChild(bubble);
  // On failure the bubble is unlinked, its parts dropped and it is deleted, so nothing half-built
  // stays.
  if (!bubble->Setup(text, index, heightPercent, mouth, widthPercent)) {
    RemoveChild(bubble);
    bubble->RemoveParts();
    delete bubble;
    return nullptr;
  }
  return bubble;
}

CSBubble* CSCharacter::FindBubble(int index) const {
  // Without a stage or container nothing is found, so FinishBubbles then does nothing.
  if (!stage || !stage->GetContainer()) return nullptr;
  for (zs::Item* child : GetChildren()) {
    if (!child->IsKindOf(zs::kTypeCSBubble)) continue;
    auto* bubble = static_cast<CSBubble*>(child);
    if (bubble->character == this && bubble->GetBubbleIndex() == index) return bubble;
  }
  return nullptr;
}

void CSCharacter::RemoveBubble(int index) {
  // Found among the children directly: a character leaving a stage that is being emptied still
  // takes its bubbles with it.
  for (zs::Item* child : GetChildren()) {
    if (!child->IsKindOf(zs::kTypeCSBubble)) continue;
    auto* bubble = static_cast<CSBubble*>(child);
    if (bubble->character != this || bubble->GetBubbleIndex() != index) continue;
    RemoveChild(bubble);
    bubble->RemoveParts();
    delete bubble;
    // Only the first match goes; AddBubble keeps one per index.
    return;
  }
}

void CSCharacter::RemoveBubbles() {
  // Indices 0 to kBubbles - 1.
  for (int i = 0; i < kBubbles; ++i) RemoveBubble(i);
}

void CSCharacter::RemoveParts() {
  RemoveBubbles();
  if (picture_) RemoveChild(picture_.get());
  picture_.reset();
  pictureAnim_.reset();
}

void CSCharacter::FinishBubbles() {
  for (int i = 0; i < kBubbles; ++i) {
    if (CSBubble* bubble = FindBubble(i)) bubble->FinishText();
  }
}
