/*
 * Traces the owner's image into outlines and keeps a particle emitter child placed on them. Start
 * clears earlier results, replaces the emitter, takes the owner's image and traces it; dressed
 * models give a half-scale snapshot. ChooseAndMeasure keeps the outline with the most points in
 * slot 0, simplifies it, records the running lengths and sets ready_. PlaceEmitter maps an outline
 * point back into the owner's coordinates.
 */
#include "widgets/particles/OutlineEmitterModifier.h"

#include <cmath>

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "render/pixels/PixelFormat.h"
#include "shell/system/DebugStream.h"
#include "widgets/particles/DressedModelServices.h"
#include "widgets/particles/ParticleRect.h"

namespace zs {

namespace {

// The largest int32 value, used as the modifier's duration.
constexpr int32_t kForever = 2147483647;
constexpr int32_t kEmitterPriority = 20000;
constexpr double kSimplifyAngle = 0.17444444444444446;
constexpr int32_t kAlphaThreshold = 10;

float Distance(const OutlinePoint& a, const OutlinePoint& b) {
  return static_cast<float>(std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)));
}

}  // namespace

// There is no cue target, and the template number picks the emitter's particle system in
// ReplaceEmitter.
OutlineEmitterModifier::OutlineEmitterModifier(int32_t emitterTemplate)
    : Modifier(kForever, L""), emitterTemplate_(emitterTemplate) {}

OutlineEmitterModifier::~OutlineEmitterModifier() {
  if (emitter_) {
    // The emitter is taken off its parent before it is deleted.
    if (Item* parent = emitter_->GetParent()) parent->RemoveChild(emitter_);
    delete emitter_;
  }
}

void OutlineEmitterModifier::Start() {
  Modifier::Start();
  Item* owner = GetOwner();
  if (!owner) return;
  // A retrace starts from nothing: outlines of an earlier look must not compete with the new one.
  outlines_.clear();
  outlineLengths_.clear();
  chosenIndex_ = 0;
  totalLength_ = 0.0f;
  ready_ = false;
  ReplaceEmitter(*owner);
  SurfacePtr image = TakeImage(*owner);
  if (!image) return;
  TraceImage(*image);
}

void OutlineEmitterModifier::Finish() {
  finished_ = true;
  running_ = false;
  if (Item* parent = GetParent()) parent->RemoveModifier(this);
  // The object deletes itself, so it must live on the heap, and nothing may touch it after this
  // call.
  delete this;
}

void OutlineEmitterModifier::ReplaceEmitter(Item& owner) {
  delete emitter_;  // leaves its parent on the way
  emitter_ = new ParticleRect();
  emitter_->GetSystem(0, emitterTemplate_);
  emitter_->SetPosition(Point(0, 0));
  emitter_->SetPriority(kEmitterPriority);
  owner.AddChild(emitter_);
}

SurfacePtr OutlineEmitterModifier::TakeImage(Item& owner) {
  // A non-actor gives no image, so Start traces nothing and ready_ stays false.
  if (!owner.IsKindOf(kTypeActor)) return nullptr;
  Actor& actor = static_cast<Actor&>(owner);
  const DressedModelServices& models = GetDressedModelServices();
  if (models.isDressedModel && models.isDressedModel(owner)) {
    // The snapshot is made at scale 0.5, and traceScale_ remembers this so that PlaceEmitter can
    // divide by it.
    traceScale_ = 0.5f;
    return models.makeSnapshot ? models.makeSnapshot(actor, 0.5, 0.0, 1.0, 1.0) : nullptr;
  }
  traceScale_ = 1.0f;
  return actor.GetSurface();
}

void OutlineEmitterModifier::TraceImage(Surface& image) {
  imageWidth_ = static_cast<float>(image.GetWidth());
  // The sizes are kept even when no outline gets traced.
  imageHeight_ = static_cast<float>(image.GetHeight());
  // The tracer reads the alpha byte of 32-bit pixels; narrower pixels would be read past their rows.
  if (BytesPerPixel(image.GetFormat()) != 4) {
    DebugStream() << L"Outline particles: the owner's image is not 32-bit, no outline traced";
    return;
  }
  int pitch = 0;
  void* bits = nullptr;
  bool traced = false;
  image.Lock(kLockRead, nullptr, pitch, bits);
  if (bits) {
    const uint8_t border[4] = {0, 0, 0, 0};
    traced = TraceOutlines(static_cast<const uint8_t*>(bits), image.GetWidth(), image.GetHeight(), 4, border, 3,
                           outlines_, kAlphaThreshold, pitch);
  }
  image.Unlock();
  if (traced) ChooseAndMeasure();
}

void OutlineEmitterModifier::ChooseAndMeasure() {
  if (outlines_.empty()) return;
  chosenIndex_ = 0;
  for (size_t i = 1; i < outlines_.size(); ++i) {
    // Only a strictly larger count wins, so among outlines of equal size the earliest one is kept.
    if (outlines_[i].size() > outlines_[static_cast<size_t>(chosenIndex_)].size()) chosenIndex_ = static_cast<int32_t>(i);
  }
  if (chosenIndex_ != 0) outlines_[0] = outlines_[static_cast<size_t>(chosenIndex_)];
  Outline& outline = outlines_[0];
  // Two points or fewer make no path, whether before or after simplifying, and ready_ then stays
  // false.
  if (outline.size() <= 2) return;
  SimplifyOutline(outline, kSimplifyAngle);
  if (outline.size() <= 2) return;
  segmentStart_ = 0;
  segmentEnd_ = 1;
  segmentLength_ = Distance(outline[0], outline[1]);
  outlineLengths_.assign(1, 0.0f);
  float running = 0.0f;
  for (size_t i = 1; i < outline.size(); ++i) {
    running += Distance(outline[i - 1], outline[i]);
    outlineLengths_.push_back(running);
  }
  // The entries run cumulatively from 0, and then the closing segment's own length is appended.
  // For the outline (0,0),(10,0),(10,10),(0,10) that gives 0, 10, 20, 30, 10, and totalLength_ is
  // 30.
  outlineLengths_.push_back(ClosingLength());
  totalLength_ = running;
  ready_ = true;
}

float OutlineEmitterModifier::ClosingLength() const {
  const Outline& outline = outlines_[0];
  return Distance(outline.back(), outline.front());
}

void OutlineEmitterModifier::PlaceEmitter(const OutlinePoint& point) {
  if (!emitter_) return;
  // With a 200-wide image at trace scale 0.5, a point x of 0.25 gives 200 times 0.25 divided by
  // 0.5, which is 100.
  emitter_->SetPosition(Point(static_cast<int32_t>(imageWidth_ * point.x / traceScale_),
                              static_cast<int32_t>(imageHeight_ * point.y / traceScale_)));
}

}  // namespace zs
