/*
 * Runs one effect. Update ages the system, fires a burst when the emit timer falls below the
 * scaled step, advances live particles and moves dead ones to a free list for reuse, then updates
 * the linked systems. Most settings are read from the library template on each use, but forces and
 * timescale are copied when the template is bound. Linked systems are owned instances built from
 * the template's links and merged into this system's draw order by link priority. State goes from
 * New to Emitting (or Held), then Expired, then Finished; once Finished, only Reset starts it
 * again.
 */
#include "widgets/particles/ParticleSystemInstance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/RootItem.h"
#include "platform/win32/CrtRandom.h"
#include "shell/geometry/VectorT3.h"
#include "shell/system/DebugStream.h"
#include "widgets/particles/Particle.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/particles/ParticleRandom.h"

namespace zs {

namespace {

constexpr float kPi = 3.1415927f;

// rand() mod (extent + 1) from start, towards the left or up for a negative extent.
int32_t RandomAlong(int32_t start, int32_t extent) {
  // Plus one so the far edge can be reached: extent 10 gives steps 0 to 10, and extent 0 gives
  // start itself.
  const int64_t range = std::llabs(static_cast<int64_t>(extent)) + 1;
  const int64_t step = crt_rand() % range;
  return static_cast<int32_t>(extent < 0 ? start - step : start + step);
}

}  // namespace

ParticleSystemInstance::ParticleSystemInstance() : drawTransform_(Matrix4::Identity()) {}

ParticleSystemInstance::~ParticleSystemInstance() {
  for (Particle* p : liveParticles_) delete p;
  for (Particle* p : freeParticles_) delete p;
  DestroyLinkedSystems();
}

void ParticleSystemInstance::DestroyLinkedSystems() {
  for (ParticleSystemInstance* s : linkedSystems_) delete s;
  linkedSystems_.clear();
  // Priorities are cleared together with the systems so the two vectors stay aligned by index.
  linkPriorities_.clear();
}

ParticleSystemTemplate* ParticleSystemInstance::GetTemplate() const {
  return GetParticleLibrary().GetTemplate(templateId_);
}

void ParticleSystemInstance::SetTemplate(int32_t templateId) {
  std::vector<int32_t> chain;
  SetTemplateWithin(templateId, chain);
}

void ParticleSystemInstance::SetTemplateWithin(int32_t templateId, std::vector<int32_t>& chain) {
  templateId_ = templateId;
  // The library creates a default template for an unknown id, so this reference always refers to a
  // template.
  const ParticleSystemTemplate& t = *GetTemplate();
  // Copied so the instance keeps its own forces; later edits to the template's forces reach it
  // only when the template is bound again.
  std::copy(std::begin(t.forces), std::end(t.forces), std::begin(forces_));
  timescale_ = t.timescale;
  DestroyLinkedSystems();
  // The chain holds the ids from the outermost SetTemplate down to this one and is popped at the
  // end, so sibling links may reuse a template. For example, if A links B and C and B links A,
  // then B is built, B's link to A is skipped, and C is still built.
  chain.push_back(templateId);
  for (const auto& [linkedId, priority] : t.links) {
    if (std::find(chain.begin(), chain.end(), linkedId) != chain.end()) {
      // A link back up the chain would nest systems without end.
      DebugStream() << L"Particle system " << templateId << L": link to " << linkedId << L" makes a loop, ignored";
      continue;
    }
    auto* linked = new ParticleSystemInstance();
    linked->SetTemplateWithin(linkedId, chain);
    // Linked systems start at this system's position, and SetPosition keeps them there afterwards.
    linked->SetPosition(position_.x, position_.y);
    linkedSystems_.push_back(linked);
    linkPriorities_.push_back(priority);
  }
  chain.pop_back();
}

void ParticleSystemInstance::SetPosition(int32_t x, int32_t y) {
  position_ = Point(x, y);
  for (ParticleSystemInstance* s : linkedSystems_) s->SetPosition(x, y);
}

void ParticleSystemInstance::Update(int32_t elapsedMs) {
  // Expired systems keep running so their particles can die out; Finished ones do nothing, and
  // neither do their linked systems.
  if (state_ >= kSystemFinished) return;
  // The float step drives particles and the burst check, and its floor drives age and timer:
  // timescale 0.5 and 33 ms give 16.5 and 16.
  const float scaled = timescale_ * static_cast<float>(elapsedMs);
  const int32_t wholeScaled = TruncToInt(std::floor(scaled));
  bool emitting;
  // The first update only starts emission at age 0; its elapsed time is not added to the age.
  if (state_ == kSystemNew) {
    state_ = kSystemEmitting;
    age_ = 0;
    emitting = true;
  } else {
    // Held systems do not age, so their lifespan clock stops; Expired systems keep aging but no
    // longer emit.
    if (state_ != kSystemHeld) age_ = TruncToInt(static_cast<double>(age_) + wholeScaled);
    emitting = state_ == kSystemEmitting;
  }
  if (emitting) {
    const ParticleSystemTemplate& t = *GetTemplate();
    // A lifespan of 0 or less means the system emits forever. The local emitting flag stays true,
    // so the update that expires the system still fires its burst.
    if (t.lifespan > 0 && age_ > t.lifespan) state_ = kSystemExpired;
    // A burst fires when the remaining timer is below this step, and the timer restarts from a new
    // draw around emitRateBase. For example, with timer 5 and step 16 a burst fires, the timer is
    // set to, say, 100, and the line below lowers it to 84.
    if (static_cast<float>(emitTimer_) < scaled) {
      emitTimer_ = RandomAround(t.emitRateBase, t.emitRateDev);
      Emit(RandomAround(t.emitSizeBase, t.emitSizeDev));
    }
    emitTimer_ = TruncToInt(static_cast<double>(emitTimer_) - wholeScaled);
  }
  // The index only advances for particles that stay, because erase shifts the rest down; a true
  // result from Particle::Update marks a dead particle.
  for (size_t i = 0; i < liveParticles_.size();) {
    Particle* p = liveParticles_[i];
    if (!p->Update(scaled)) {
      ++i;
      continue;
    }
    liveParticles_.erase(liveParticles_.begin() + static_cast<ptrdiff_t>(i));
    // A dead particle leaves its target item, which would otherwise go on drawing it.
    if (Item* parent = p->GetParent()) parent->RemoveChild(p);
    freeParticles_.push_back(p);
  }
  // A system finishes only once it has expired and has no live particles, so one with lifespan 0
  // never finishes on its own.
  if (liveParticles_.empty() && state_ == kSystemExpired) state_ = kSystemFinished;
  // Linked systems get the raw elapsed time and apply their own timescale.
  for (ParticleSystemInstance* s : linkedSystems_) s->Update(elapsedMs);
}

void ParticleSystemInstance::Emit(int32_t count) {
  const ParticleSystemTemplate& t = *GetTemplate();
  for (int32_t i = 0; i < count; ++i) {
    PointF origin(static_cast<float>(position_.x), static_cast<float>(position_.y));
    if (usePointList_ && !emitPoints_.empty()) origin = emitPoints_[static_cast<size_t>(crt_rand()) % emitPoints_.size()];
    const float speed = RandomAroundF(t.emitSpeedBase, t.emitSpeedDev);
    const float mx = RandomAroundF(t.velocityMultiplierBase[0], t.velocityMultiplierDev[0]);
    const float my = RandomAroundF(t.velocityMultiplierBase[1], t.velocityMultiplierDev[1]);
    PointF offset;
    float theta = 0.0f;
    EmitterPlacement(t, i, offset, theta);
    const float radians = theta * kPi / 180.0f;
    // When the pool is full, the rest of the burst is dropped.
    Particle* p = TakeParticle(t);
    if (!p) return;
    // Every particle starts from the first definition, at the origin plus the placement offset.
    // Its velocity is speed along theta, scaled per axis by the multipliers.
    p->Start(t.particles[0], origin.x + offset.x, origin.y + offset.y, speed * std::cos(radians) * mx,
             speed * std::sin(radians) * my);
    p->SetPriority(NextDrawPriority(t.poolSize));
    // Sprite particles take a random entry of the animation list, or the single animation when the
    // list is empty.
    if (t.particles[0].isSprite == 1) {
      ResAnim* anim = t.animation;
      if (!t.animationList.empty()) anim = t.animationList[static_cast<size_t>(crt_rand()) % t.animationList.size()];
      p->SetParticleAnimation(anim);
    }
    // Forces come from the instance's copy, not from the template.
    for (const ParticleForce& force : forces_) p->ApplyForce(force);
    liveParticles_.push_back(p);
  }
}

void ParticleSystemInstance::EmitterPlacement(const ParticleSystemTemplate& t, int32_t i, PointF& offset,
                                              float& theta) const {
  switch (t.emitterKind) {
    case kEmitterRadial:
    case kEmitterCircle: {
      // Radial and circle emitters share a direction drawn in whole degrees. Radial places the
      // particle exactly at the radius along it; circle places it at a random fraction of the
      // radius, crt_rand over 32767.
      theta = static_cast<float>(RandomAround(t.angleBase, t.angleDev));
      // Without a positive radius, the particle starts at the origin.
      if (!(t.radius > 0.0f)) break;
      const float r = t.emitterKind == kEmitterCircle ? static_cast<float>(crt_rand()) / 32767.0f * t.radius : t.radius;
      offset = PointF(std::cos(theta * kPi / 180.0f) * r, std::sin(theta * kPi / 180.0f) * r);
      break;
    }
    case kEmitterRegular: {
      // The directions are spread over the count; no count means one direction.
      const int32_t points = std::max(1, t.emitPointCount);
      // For example, 4 points with initialOffset 45 give 45, 135, 225 and 315 degrees for i 0 to
      // 3; larger bursts pass 360 and repeat those directions.
      theta = 360.0f / static_cast<float>(points) * static_cast<float>(i) + t.initialOffset;
      if (t.radius > 0.0f) {
        offset = PointF(std::cos(theta * kPi / 180.0f) * t.radius, std::sin(theta * kPi / 180.0f) * t.radius);
      }
      break;
    }
    case kEmitterRectangle: {
      // The direction is drawn in thousandth-degree steps, and the offset is random inside
      // emitRect, counted from its x,y corner.
      theta = RandomAroundF(t.velocityAngleBase, t.velocityAngleDev);
      const int32_t x = RandomAlong(t.emitRect[0], t.emitRect[2]);
      const int32_t y = RandomAlong(t.emitRect[1], t.emitRect[3]);
      offset = PointF(static_cast<float>(x), static_cast<float>(y));
      break;
    }
    // Other kinds leave the offset at zero and theta at 0, so particles move along +x.
    default:
      break;
  }
}

Particle* ParticleSystemInstance::TakeParticle(const ParticleSystemTemplate& t) {
  Particle* p = nullptr;
  if (!freeParticles_.empty()) {
    // Recycled particles are used first, oldest freed first; the pool limit only stops the
    // creation of new ones.
    p = freeParticles_.front();
    freeParticles_.pop_front();
  } else if (static_cast<int64_t>(liveParticles_.size()) >= std::min(t.poolSize, ParticleSystemTemplate::kMaxPoolSize)) {
    return nullptr;
  } else {
    p = new Particle();
  }
  // Dead particles were removed from their parent, so recycled ones are attached to the target
  // again here. If the root or the target item is missing, the particle stays without a parent.
  if (!t.target.empty() && !p->GetParent()) {
    RootItem* root = GetRootItem();
    if (Item* item = root ? root->FindItem(t.target) : nullptr) item->AddChild(p);
  }
  return p;
}

int32_t ParticleSystemInstance::NextDrawPriority(int32_t poolSize) {
  // When the stock runs out, it is refilled with 0 to places-1 and shuffled Fisher–Yates style
  // with crt_rand. Each batch of places particles therefore gets distinct priorities in random
  // order.
  if (drawPriorities_.empty()) {
    const int32_t places = std::min(poolSize, ParticleSystemTemplate::kMaxPoolSize);
    for (int32_t i = 0; i < places; ++i) drawPriorities_.push_back(i);
    for (size_t i = drawPriorities_.size(); i > 1; --i) {
      std::swap(drawPriorities_[i - 1], drawPriorities_[static_cast<size_t>(crt_rand()) % i]);
    }
  }
  // A pool made smaller since the particle was made has no place left to hand out.
  if (drawPriorities_.empty()) return 0;
  const int32_t value = drawPriorities_.back();
  drawPriorities_.pop_back();
  return value;
}

void ParticleSystemInstance::HoldEmission(bool hold) {
  // Only New or Emitting can be held, so Expired and Finished stay as they are. A system held
  // while New resumes as Emitting and skips the first-update reset of age.
  if (hold && (state_ == kSystemNew || state_ == kSystemEmitting)) {
    state_ = kSystemHeld;
  } else if (!hold && state_ == kSystemHeld) {
    state_ = kSystemEmitting;
  }
  for (ParticleSystemInstance* s : linkedSystems_) s->HoldEmission(hold);
}

void ParticleSystemInstance::Reset() {
  // Only the state changes here; live particles, age and emit timer stay, and the next update
  // restarts age at 0.
  state_ = kSystemNew;
  for (ParticleSystemInstance* s : linkedSystems_) s->Reset();
}

void ParticleSystemInstance::SetEmitPoints(const std::vector<PointF>& points) {
  emitPoints_ = points;
  usePointList_ = !emitPoints_.empty();
}

void ParticleSystemInstance::ClearEmitPoints() {
  emitPoints_.clear();
  usePointList_ = false;
}

void ParticleSystemInstance::SetClipRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  // Width and height, not right and bottom: InClip adds them to x and y, and clipping applies only
  // in point-list mode.
  clipRect_[0] = x;
  clipRect_[1] = y;
  clipRect_[2] = width;
  clipRect_[3] = height;
}

void ParticleSystemInstance::SetDrawScale(float scale) {
  drawScale_ = scale;
  // GetDrawTransform rebuilds the cached matrix lazily on its next call.
  drawTransformDirty_ = true;
}

const Matrix4& ParticleSystemInstance::GetDrawTransform() {
  if (drawTransformDirty_) {
    const float x = static_cast<float>(position_.x);
    const float y = static_cast<float>(position_.y);
    // Combines a translation by minus the position, the scaling and a translation by the position
    // back.
    Matrix4 m = Matrix4::Translation(VectorT3<float>(-x, -y, 0.0f));
    m = Matrix4::Multiply(m, Matrix4::Scaling(VectorT3<float>(drawScale_, drawScale_, 1.0f)));
    drawTransform_ = Matrix4::Multiply(m, Matrix4::Translation(VectorT3<float>(x, y, 0.0f)));
    drawTransformDirty_ = false;
  }
  return drawTransform_;
}

bool ParticleSystemInstance::InClip(const Particle& particle) const {
  // Without a point list, every particle is drawn.
  if (!usePointList_) return true;
  const PointF p = particle.GetParticlePosition();
  const float w = static_cast<float>(particle.GetWidth());
  const float h = static_cast<float>(particle.GetHeight());
  // Overlap test of the particle's box against the clip rectangle; edges that only touch count as
  // inside.
  return p.x <= static_cast<float>(clipRect_[0] + clipRect_[2]) && p.x + w >= static_cast<float>(clipRect_[0]) &&
         p.y <= static_cast<float>(clipRect_[1] + clipRect_[3]) && p.y + h >= static_cast<float>(clipRect_[1]);
}

void ParticleSystemInstance::Draw(const DrawContext& context) {
  DrawContext copy = context;
  // With links, particles of linked systems are drawn through this list with this system's
  // transform, not their own.
  copy.transform = Matrix4::Multiply(GetDrawTransform(), context.transform);
  if (!linkedSystems_.empty()) {
    std::vector<Particle*> list;
    BuildDrawList(list);
    for (Particle* p : list) p->Draw(copy);
    return;
  }
  // Without links, particles draw in live order, not by priority.
  for (Particle* p : liveParticles_) {
    if (InClip(*p)) p->Draw(copy);
  }
}

void ParticleSystemInstance::BuildDrawList(std::vector<Particle*>& list) const {
  std::vector<Particle*> own;
  for (Particle* p : liveParticles_) {
    if (InClip(*p)) own.push_back(p);
  }
  std::stable_sort(own.begin(), own.end(),
                   [](const Particle* a, const Particle* b) { return a->GetPriority() < b->GetPriority(); });
  const int32_t poolSize = GetTemplate()->poolSize;
  // Where each linked system goes, fixed against this system's own list.
  std::vector<size_t> at(linkedSystems_.size(), own.size());
  for (size_t k = 0; k < linkedSystems_.size(); ++k) {
    const float priority = linkPriorities_[k];
    // A zero or negative priority puts the link before all own particles.
    if (priority <= 0.0f) {
      at[k] = 0;
      continue;
    }
    // For example, pool 100 and priority 0.5 give threshold 50, so the link goes before the first
    // own particle with priority 50 or more, or after all of them if none has.
    const int32_t threshold = TruncToInt(static_cast<double>(poolSize) * priority);
    for (size_t i = 0; i < own.size(); ++i) {
      if (own[i]->GetPriority() >= threshold) {
        at[k] = i;
        break;
      }
    }
  }
  // Runs up to own.size() inclusive so links placed at the end are still emitted; links at the
  // same place keep template order.
  for (size_t i = 0; i <= own.size(); ++i) {
    for (size_t k = 0; k < linkedSystems_.size(); ++k) {
      // Recursive, so each linked system merges in its own links too.
      if (at[k] == i) linkedSystems_[k]->BuildDrawList(list);
    }
    if (i < own.size()) list.push_back(own[i]);
  }
}

}  // namespace zs
