/*
 * Builds a cutscene talk or thought balloon on its character. Setup loads the three balloon sizes,
 * makes the balloon and text block under the character, measures the wrapped text, picks the
 * smallest size it fits and places the balloon by stored percentages or the stage's nub. Each
 * Cycle finds the mouth point, shifts it by the character's picture and lays out either a
 * stretched, rotated tail pair or two thought dots between mouth and balloon centre. Black pieces
 * hang under this bubble and white ones inside the balloon, and the black copies the white's alpha
 * every frame so a fade reaches both.
 */
#include "game/cutscene/CSBubble.h"

#include <algorithm>
#include <cmath>

#include "framework/TypeIds.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneStage.h"
#include "shell/system/DebugStream.h"
#include "widgets/modifiers/Fader.h"

using zs::Point;

namespace {

// The area that percentage placement spreads a balloon over.
constexpr int kFreeWidth = 750;
constexpr int kFreeHeight = 475;
// Both the gap left between tail tip and mouth and the shortest tail.
constexpr int kMinTail = 15;

// An empty surface when there is no resource manager or no such animation; Setup refuses the
// bubble on it.
zs::SurfacePtr FirstCel(const std::wstring& id) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::ResAnim* anim = resources ? resources->GetAnim(id) : nullptr;
  return anim ? anim->GetCelSurface(0, 0) : zs::SurfacePtr();
}

Point SurfaceSize(const zs::Actor* actor) {
  const zs::SurfacePtr surface = actor ? actor->GetSurface() : zs::SurfacePtr();
  return surface ? Point(surface->GetWidth(), surface->GetHeight()) : Point();
}

// The caller keeps the actor in a unique_ptr, which RemoveParts resets.
std::unique_ptr<zs::Actor> PieceActor(const std::wstring& image, int32_t priority, zs::Item* parent) {
  auto actor = std::make_unique<zs::Actor>(image);
  actor->SetAnimById(image, -1, -1);
  actor->SetPriority(priority);
  parent->AddChild(actor.get());
  return actor;
}

// FadeOut and the tail layout attach this with the "accelerate" shift.
void AddFade(zs::Actor* actor, int32_t ms) {
  auto* fader = new zs::Fader(ms, std::wstring(), 0, 1, 1);
  actor->AddModifierWithShiftName(fader, L"accelerate");
}

}  // namespace

CSBubble::CSBubble() = default;

CSBubble::~CSBubble() { RemoveParts(); }

bool CSBubble::IsKindOf(int32_t typeId) const { return typeId == zs::kTypeCSBubble || zs::Actor::IsKindOf(typeId); }

// The parameters are stored first, so GetBubbleX/Y with percent 0 fall back on them; a non-zero
// mouth picks the "_a" image set.
bool CSBubble::Setup(const std::wstring& text, int index, int heightPercent, int mouth, int widthPercent) {
  text_ = text;
  bubbleIndex_ = index;
  heightPercent_ = heightPercent;
  mouth_ = mouth;
  widthPercent_ = widthPercent;

  const std::wstring suffix = mouth_ != 0 ? L"_a" : L"";
  zs::SurfacePtr cels[3];
  // All three sizes must exist because sizing compares the text with each; a missing one logs and
  // fails with nothing built.
  for (int i = 0; i < 3; ++i) {
    cels[i] = FirstCel(L"talkBalloon_" + std::to_wstring(i + 1) + suffix);
    if (!cels[i]) {
      zs::DebugStream() << L"Cutscene balloon: no image \"talkBalloon_" << (i + 1) << suffix << L"\", no bubble shown";
      return false;
    }
  }
  // Made once and only with a character; a later Setup reuses them and keeps the first start time,
  // so the read timer is not restarted.
  if (!balloon_ && character) {
    balloon_ = std::make_unique<zs::Actor>(L"balloon");
    character->AddChild(balloon_.get());
    textBlock_ = std::make_unique<zs::TextBlock>();
    textBlock_->SetPriority(10);
    balloon_->AddChild(textBlock_.get());
    startTime_ = GetTicks();
  }
  if (!balloon_) return false;

  // Text wraps at three quarters of the largest balloon's width, whatever size is chosen.
  textBlock_->SetWidth(3 * cels[2]->GetWidth() / 4);
  textBlock_->SetFont(L"FuturaBold18");
  textBlock_->SetColor(zs::Color(58, 58, 58, 255));
  textBlock_->SetAlign(2);
  textBlock_->SetVAlign(2);
  textBlock_->SetText(text_);
  zs::Rect bounds;
  textBlock_->GetTextBounds(bounds);
  textBlock_->SetSize(Point(textBlock_->GetWidth(), bounds.height));
  textBlock_->SetText(text_);

  const int H = bounds.height;
  // With cel heights 100 and 150, a 60-pixel text is under 70 and takes size 0, 100 is under 120
  // and takes size 1, 130 takes size 2; size 2 has no upper limit.
  if (H < cels[0]->GetHeight() * 70 / 100) {
    balloonSize_ = 0;
  } else if (H < cels[1]->GetHeight() * 80 / 100) {
    balloonSize_ = 1;
  } else {
    balloonSize_ = 2;
  }
  // balloonSize_ must be set before GetBubbleX/Y, which pass it to the nub lookup and measure this
  // picture.
  balloon_->SetAnimById(L"talkBalloon_" + std::to_wstring(balloonSize_ + 1) + suffix, -1, -1);

  const Point at(GetBubbleX(0), GetBubbleY(0));
  const Point size = SurfaceSize(balloon_.get());
  textBlock_->SetPosition(Point((size.x - textBlock_->GetWidth()) / 2, (size.y - textBlock_->GetHeight()) / 2));
  const Point speaker = character ? character->GetPosition() : Point();
  // Made relative to the character, whose child the balloon is, while GetBubbleX/Y give container
  // coordinates.
  balloon_->SetPosition(Point(at.x - speaker.x, at.y - speaker.y));
  return true;
}

bool CSBubble::IsReadTimeOver() const {
  // 50 ms per character with a 3000 ms floor: 40 characters give 2000, so 3000 holds; 100 give
  // 5000.
  const int32_t readMs = std::max(50 * static_cast<int32_t>(text_.size()), 3000);
  return GetTicks() > startTime_ + readMs;
}

void CSBubble::FadeOut() {
  if (!balloon_) return;
  // A balloon already invisible or fading is skipped, so repeated calls add no second fader; the
  // black tail follows the white one through the alpha copy.
  if (!thought) {
    if (balloon_->GetAlpha() == 0 || balloon_->GetModifier(zs::kTypeFader)) return;
    AddFade(balloon_.get(), 250);
    if (whiteArrow_) AddFade(whiteArrow_.get(), 100);
    return;
  }
  // A thought balloon fades only once its dots exist and the first black dot is visible, so before
  // its first Cycle nothing fades.
  if (!blackDots_[0] || blackDots_[0]->GetAlpha() == 0 || balloon_->GetModifier(zs::kTypeFader)) return;
  AddFade(balloon_.get(), 250);
  for (auto& dot : whiteDots_)
    if (dot) AddFade(dot.get(), 100);
}

void CSBubble::FinishText() {
  if (textBlock_) RefitText();
}

// Runs every frame from both layouts; the width set in Setup stays, only the height follows the
// text.
void CSBubble::RefitText() {
  textBlock_->SetText(text_);
  zs::Rect bounds;
  textBlock_->GetTextBounds(bounds);
  textBlock_->SetHeight(bounds.height);
}

int CSBubble::GetBubbleX(int percent) const {
  if (!balloon_) return 0;
  // When both the argument and the stored percent are 0, the stage's nub is used as it is; no
  // stage gives a zero nub.
  const int p = percent != 0 ? percent : widthPercent_;
  const CutsceneStage* stage = character ? character->stage : nullptr;
  const Point nub = stage ? stage->GetBubbleNubPosition(character->slot, balloonSize_) : Point();
  if (p == 0) return nub.x;
  // A 300-wide balloon leaves 450, so 50 percent gives 225; a free width below the nub's x gives
  // the nub's x.
  const int free = kFreeWidth - SurfaceSize(balloon_.get()).x;
  if (free < nub.x) return nub.x;
  return static_cast<int>(free * p / 100.0);
}

int CSBubble::GetBubbleY(int percent) const {
  if (!balloon_) return 0;
  const int p = percent != 0 ? percent : heightPercent_;
  const CutsceneStage* stage = character ? character->stage : nullptr;
  const Point nub = stage ? stage->GetBubbleNubPosition(character->slot, balloonSize_) : Point();
  if (p == 0) return nub.y;
  // The nub's y is taken off too: 475 minus a 200-high balloon minus a nub y of 50 leaves 225, and
  // 40 percent gives 90.
  const int free = kFreeHeight - SurfaceSize(balloon_.get()).y - nub.y;
  if (free < nub.y) return nub.y;
  return static_cast<int>(free * p / 100.0);
}

void CSBubble::RemoveParts() {
  // The text block and white tail, children of the balloon, go before the balloon itself.
  textBlock_.reset();
  whiteArrow_.reset();
  blackArrow_.reset();
  balloon_.reset();
  for (auto& dot : blackDots_) dot.reset();
  for (auto& dot : whiteDots_) dot.reset();
}

void CSBubble::Cycle() {
  zs::Actor::Cycle();
  if (!balloon_) return;
  balloon_->SetPriority(3);
  const CutsceneStage* stage = character ? character->stage : nullptr;
  // Shifted by the picture's position so the mouth is in the same space as the balloon's position.
  Point mouth = stage ? stage->GetMouthPosition(character, mouth_) : CutsceneStage::kDefaultMouth;
  if (const zs::Actor* picture = character ? character->GetPicture() : nullptr) {
    mouth.x += picture->GetX();
    mouth.y += picture->GetY();
  }
  const Point size = SurfaceSize(balloon_.get());
  const Point centre(balloon_->GetX() + size.x / 2, balloon_->GetY() + size.y / 2);
  if (thought) {
    LayoutThoughtDots(mouth, centre);
  } else {
    LayoutTalkTail(mouth, centre);
  }
}

void CSBubble::LayoutTalkTail(const Point& mouth, const Point& centre) {
  if (!blackArrow_) {
    const std::wstring suffix = mouth_ != 0 ? L"_a" : L"";
    blackArrow_ = PieceActor(L"talkBalloon_arrow_black" + suffix, 0, this);
    whiteArrow_ = PieceActor(L"talkBalloon_arrow_white" + suffix, 5, balloon_.get());
    // A balloon told to fade before its first frame had no tail to fade: the tail fades now, or
    // its outline, which copies the tail's own alpha, would stay on the stage.
    if (balloon_->GetAlpha() == 0 || balloon_->GetModifier(zs::kTypeFader)) AddFade(whiteArrow_.get(), 100);
  }
  // The pivot at each tail's left middle makes it stretch and turn outward from the balloon
  // centre.
  for (zs::Actor* arrow : {blackArrow_.get(), whiteArrow_.get()}) {
    const Point pivot(0, SurfaceSize(arrow).y / 2);
    arrow->SetOrigin(pivot);
    arrow->SetRotationPoint(pivot);
  }
  const Point size = SurfaceSize(balloon_.get());
  whiteArrow_->SetPosition(Point(size.x / 2, size.y / 2));
  blackArrow_->SetPosition(centre);

  // For vx 120 and vy -160, d is 200 and the length 185; a 50-wide image scales by 3.7, and cosine
  // 0.6 gives about 53.1 degrees, negated because the mouth lies above.
  const double vx = mouth.x - centre.x;
  const double vy = mouth.y - centre.y;
  const double d = std::sqrt(vx * vx + vy * vy);
  const double length = std::max(d - kMinTail, static_cast<double>(kMinTail));
  const int imageWidth = SurfaceSize(blackArrow_.get()).x;
  const double scale = imageWidth > 0 ? length / imageWidth : 1.0;
  // A mouth on the balloon centre gives no direction: the tail keeps the angle it had.
  if (d > 0.0) {
    // Keeps rounding from taking acos past its domain.
    const double cosine = std::clamp(vx / d, -1.0, 1.0);
    tailAngle_ = std::acos(cosine) * 180.0 / 3.14159;
    if (vy < 0) tailAngle_ = -tailAngle_;
  }
  for (zs::Actor* arrow : {blackArrow_.get(), whiteArrow_.get()}) {
    arrow->SetScaleXY(scale, 1.0);
    arrow->SetRotation(tailAngle_);
  }
  RefitText();
  // A fade put on the white tail, child of the balloon, thus also reaches the black outline.
  blackArrow_->SetAlpha(whiteArrow_->GetAlpha());
}

void CSBubble::LayoutThoughtDots(const Point& mouth, const Point& centre) {
  if (!blackDots_[0]) {
    for (int k = 0; k < 2; ++k) {
      // Two pairs, tinted black and white, each turning about its own centre.
      blackDots_[k] = PieceActor(L"thinkBalloon", 0, this);
      blackDots_[k]->SetColor(zs::Color(0, 0, 0, 255));
      whiteDots_[k] = PieceActor(L"thinkBalloon", 5, balloon_.get());
      whiteDots_[k]->SetColor(zs::Color(255, 255, 255, 255));
      for (zs::Actor* dot : {blackDots_[k].get(), whiteDots_[k].get()}) {
        const Point half(SurfaceSize(dot).x / 2, SurfaceSize(dot).y / 2);
        dot->SetOrigin(half);
        dot->SetRotationPoint(half);
      }
    }
  }
  const double vx = centre.x - mouth.x;
  const double vy = centre.y - mouth.y;
  // Dots sit 10 and 30 percent of the way from mouth to centre and are scaled by the same
  // fraction, so the one by the mouth is smaller.
  const double fractions[2] = {0.1, 0.3};
  for (int k = 0; k < 2; ++k) {
    const double t = fractions[k];
    const Point p(mouth.x + static_cast<int>(vx * t), mouth.y + static_cast<int>(vy * t));
    blackDots_[k]->SetPosition(p);
    blackDots_[k]->SetScale(t);
    whiteDots_[k]->SetPosition(Point(p.x - balloon_->GetX(), p.y - balloon_->GetY()));
    const int w = SurfaceSize(whiteDots_[k].get()).x;
    // A 40-wide image at 0.3 gives a black dot of 12 pixels and a white one of (12-4)/40 = 0.2, 8
    // pixels, leaving a 2-pixel black rim.
    whiteDots_[k]->SetScale(w > 0 ? (w * t - 4) / w : t);
  }
  RefitText();
  for (int k = 0; k < 2; ++k) blackDots_[k]->SetAlpha(whiteDots_[k]->GetAlpha());
}
