/*
 * Particles run in three stages. Start copies a definition's tracks and rolls the lifespan and
 * mass; ApplyForce folds the system's forces into per-particle rates; Update steps age, tracks,
 * animation and motion in milliseconds until the lifespan runs out. Draw then picks the current
 * cel, sets colour, alpha and transform on the display, and draws the surface. Velocity,
 * acceleration and spin are kept per millisecond, so per-second inputs are divided by 1000 or
 * 1000000 on the way in.
 */
#include "widgets/particles/Particle.h"

#include <algorithm>
#include <cmath>

#include "framework/resources/ResAnim.h"
#include "platform/win32/CrtRandom.h"
#include "render/Display.h"
#include "shell/geometry/VectorT3.h"
#include "widgets/particles/ParticleRandom.h"

namespace zs {

namespace {

constexpr float kPi = 3.1415927f;

Matrix4 Translate(float x, float y) { return Matrix4::Translation(VectorT3<float>(x, y, 0.0f)); }

Matrix4 Scale(float x, float y) { return Matrix4::Scaling(VectorT3<float>(x, y, 1.0f)); }

// Example: 300 gives 255 and -3 gives 0.
int32_t ToChannel(float value) { return std::clamp(TruncToInt(value), 0, 255); }

}  // namespace

Particle::Particle() : Actor(L"Particle") {}

Particle::~Particle() = default;

void Particle::Reset() {
  position_ = velocity_ = acceleration_ = PointF();
  spinRate_ = spin_ = 0.0f;
  age_ = lifespan_ = 0;
  mass_ = 1;
  frame_ = framesPerMs_ = 0.0f;
  animated_ = 0;
  jitterForce_ = 0.0f;
  jitterFrequency_ = 0;
  // Amplitudes of 0 keep the particle from swaying until an oscillation force sets them.
  verticalAmplitude_ = horizontalAmplitude_ = 0.0f;
  verticalPeriod_ = horizontalPeriod_ = 1.0f;
  animation_ = nullptr;
  isSprite_ = 0;
  hasColour_ = hasShear_ = false;
  drawPriority_ = 0;
  // The phase runs from 0 to about pi for draws up to 32767, so particles of one system sway out
  // of step.
  verticalPhase_ = static_cast<float>(crt_rand()) * 3.14159f / 32767.0f;
  horizontalPhase_ = static_cast<float>(crt_rand()) * 3.14159f / 32767.0f;
  angle_.Reset();
  scale_.Reset();
  alpha_.Reset();
  for (KeyframeTrack& t : colour_) t.Reset();
  for (KeyframeTrack& t : shear_) t.Reset();
  SetWidth(1);
  SetHeight(1);
}

void Particle::Start(const ParticleDefinition& definition, float x, float y, float vx, float vy) {
  Reset();
  isSprite_ = definition.isSprite;
  position_ = PointF(x, y);
  // This converts per second to per millisecond: vx 250 becomes 0.25, matching Update's dt in
  // milliseconds.
  velocity_ = PointF(vx / 1000.0f, vy / 1000.0f);
  lifespan_ = RandomAround(definition.lifespanBase, definition.lifespanDev);
  mass_ = RandomAround(definition.massBase, definition.massDev);
  // Every force is divided by the mass: a mass of 0 weighs as 1.
  if (mass_ == 0) mass_ = 1;
  angle_ = definition.angle;
  scale_ = definition.scale;
  alpha_ = definition.alpha;
  // Only the copies are reset, so each particle runs its own tracks while the definition keeps its
  // state.
  angle_.Reset();
  scale_.Reset();
  alpha_.Reset();
  if (definition.hasColour) {
    hasColour_ = true;
    for (int i = 0; i < 3; ++i) {
      colour_[i] = definition.colour[i];
      colour_[i].Reset();
    }
  }
  if (definition.hasShear) {
    hasShear_ = true;
    for (int i = 0; i < 2; ++i) {
      shear_[i] = definition.shear[i];
      shear_[i].Reset();
    }
  }
  frame_ = 0.0f;
  animationLoop_ = definition.animationLoop;
  // Example: 10 frames per second gives 0.01 frames per millisecond, or one cel every 100 ms. A
  // rate of 0 or less leaves animated_ at 0 from Reset.
  if (definition.frameRate > 0) {
    animated_ = 1;
    framesPerMs_ = static_cast<float>(definition.frameRate) / 1000.0f;
  }
}

void Particle::ApplyForce(const ParticleForce& force) {
  const float mass = static_cast<float>(mass_);
  switch (force.kind) {
    // Linear and angular forces add up over repeated calls, while the other kinds replace earlier
    // values. Example: a of 1000 px per second squared with mass 2 gives 0.0005 px per millisecond
    // squared.
    case kForceLinear:
      acceleration_.x += force.a / mass / 1000000.0f;
      acceleration_.y += force.b / mass / 1000000.0f;
      break;
    case kForceAngular:
      spinRate_ += force.a / mass / 1000.0f;
      break;
    case kForceNonLinear:
      jitterForce_ = force.a;
      // freq is floored to a whole number of kick chances per second.
      jitterFrequency_ = TruncToInt(std::floor(force.b));
      break;
    case kForceVerticalOscillation:
      verticalAmplitude_ = force.a;
      verticalPeriod_ = force.b;
      break;
    case kForceHorizontalOscillation:
      horizontalAmplitude_ = force.a;
      horizontalPeriod_ = force.b;
      break;
    default:
      break;
  }
}

bool Particle::Update(float dt) {
  // Age counts whole milliseconds of each step, so dt 16.7 adds 16.
  age_ = TruncToInt(static_cast<double>(age_) + std::trunc(static_cast<double>(dt)));
  // Whole life left, in 64 bits: ages from data may lie anywhere in the 32-bit range.
  if (static_cast<int64_t>(lifespan_) - age_ > 0) {
    // Tracks advance by this step's share of the whole life: dt 16 over a lifespan of 800 is 0.02.
    // A lifespan of 0 or less never reaches this division.
    AdvanceTracks(dt / static_cast<float>(lifespan_));
    if (animated_) frame_ += dt * framesPerMs_;
    spin_ += dt * spinRate_;
    ApplyJitter(dt);
    ApplyOscillation(dt);
    // Velocity is updated before position, so this step's acceleration already moves the particle.
    velocity_.x += dt * acceleration_.x;
    velocity_.y += dt * acceleration_.y;
    position_.x += dt * velocity_.x;
    position_.y += dt * velocity_.y;
  }
  // The particle is dead once less than one millisecond of life remains, so a lifespan of 0 dies
  // on its first update.
  return static_cast<int64_t>(lifespan_) - age_ < 1;
}

void Particle::AdvanceTracks(float fraction) {
  angle_.Advance(fraction);
  scale_.Advance(fraction);
  alpha_.Advance(fraction);
  if (hasColour_) {
    for (KeyframeTrack& t : colour_) t.Advance(fraction);
  }
  if (hasShear_) {
    for (KeyframeTrack& t : shear_) t.Advance(fraction);
  }
}

void Particle::ApplyJitter(float dt) {
  if (jitterFrequency_ <= 0) return;
  // The chance per step is dt * freq / 10 percent. Example: dt 16 at freq 50 kicks when the roll
  // of 0..99 is below 80.
  if (static_cast<float>(crt_rand() % 100) >= dt * 100.0f * static_cast<float>(jitterFrequency_) / 1000.0f) return;
  const float k = jitterForce_ / static_cast<float>(mass_);
  // Each axis gets a kick spread from -1 to just under 1 times force over mass.
  velocity_.x += (static_cast<float>(crt_rand() % 2000 - 1000) / 1000.0f) * k;
  velocity_.y += (static_cast<float>(crt_rand() % 2000 - 1000) / 1000.0f) * k;
}

void Particle::ApplyOscillation(float dt) {
  // The phase comes from age in milliseconds. The horizontal axis adds 1.57079 to its phase on top
  // of its own random one.
  const float f = static_cast<float>(age_) / 15.7f;
  // A period of 0 has no finite phase: that axis does not oscillate.
  if (horizontalPeriod_ != 0.0f) {
    // The displacement per step is dt / 1000 times twice the amplitude times the cosine, so the
    // amplitude sets the sway speed per second.
    position_.x += dt * 0.001f * std::cos(f / horizontalPeriod_ + 1.57079f + horizontalPhase_) * 2.0f *
                   horizontalAmplitude_;
  }
  if (verticalPeriod_ != 0.0f) {
    position_.y += dt * 0.001f * std::cos(f / verticalPeriod_ + verticalPhase_) * 2.0f * verticalAmplitude_;
  }
}

void Particle::Draw(const DrawContext& context) {
  // Non-sprite particles draw only their children.
  if (isSprite_ != 1) {
    Item::DrawChildren(context);
    return;
  }
  if (!animation_ || animation_->GetCelCount() < 1) return;
  // The cel wraps: frame 13.6 over 5 cels gives cel 3.
  const int64_t cel = TruncToInt(frame_) % animation_->GetCelCount();
  SetSurface(animation_->GetCelSurface(animationLoop_, static_cast<int32_t>(cel)));
  SetScale(scale_.Value());
  SetPositionF(position_.x, position_.y);
  SetRotation(angle_.Value());
  SetOrigin(Point(GetWidth() / 2, GetHeight() / 2));
  DrawContext own = context;
  // Example: an alpha track value of 0.5 at context alpha 200 gives 100.
  own.alpha = std::clamp(TruncToInt(alpha_.Value() * static_cast<float>(context.alpha)), 0, 255);
  // Without a display, only the children are drawn, with the particle's alpha.
  if (Display* display = context.display) {
    ApplyColour(context, own.alpha);
    const Matrix4 transform =
        GetParent() ? GetTargetTransform() : Matrix4::Multiply(GetParticleTransform(), context.transform);
    display->SetTransform(transform);
    display->SetBlendMode(blendMode_);
    if (surface_) surface_->Draw(*display, nullptr, GetLocalBounds());
  }
  Item::DrawChildren(own);
}

void Particle::ApplyColour(const DrawContext& context, int32_t drawAlpha) const {
  // Without colour keys the particle is drawn white, so that its alpha keys still fade it.
  if (hasColour_) {
    // Each track value is cut to 0..255 per channel.
    context.display->SetColor(ToChannel(colour_[0].Value()), ToChannel(colour_[1].Value()),
                              ToChannel(colour_[2].Value()), drawAlpha);
  } else {
    context.display->SetColor(255, 255, 255, drawAlpha);
  }
}

Matrix4 Particle::GetTargetTransform() const {
  Matrix4 m = Scale(static_cast<float>(scaleX_), static_cast<float>(scaleY_));
  // spin_ is added to the angle track; both are in degrees and converted to radians here.
  m = Matrix4::Multiply(m, Matrix4::RotationZ((angle_.Value() + spin_) * kPi / 180.0f));
  m = Matrix4::Multiply(m, Translate(position_.x, position_.y));
  return Matrix4::Multiply(m, GetParent()->GetLocalTransform());
}

Matrix4 Particle::GetParticleTransform() const {
  const float w = surface_ ? static_cast<float>(surface_->GetWidth()) : 0.0f;
  const float h = surface_ ? static_cast<float>(surface_->GetHeight()) : 0.0f;
  // The steps translate by minus half the cel size, scale, rotate, then translate back, so scaling
  // and rotation happen about the cel's centre. With no surface, w and h are 0 and it pivots at
  // the top-left.
  Matrix4 m = Translate(-w / 2.0f, -h / 2.0f);
  m = Matrix4::Multiply(m, Scale(static_cast<float>(scaleX_), static_cast<float>(scaleY_)));
  m = Matrix4::Multiply(m, Matrix4::RotationZ((angle_.Value() + spin_) * kPi / 180.0f));
  m = Matrix4::Multiply(m, Translate(w / 2.0f, h / 2.0f));
  m = Matrix4::Multiply(m, Translate(static_cast<float>(-origin_.x), static_cast<float>(-origin_.y)));
  if (hasShear_) {
    // The shear tracks apply after the origin shift and before the move to the particle's
    // position.
    const Matrix4 shear(1.0f, shear_[1].Value(), 0.0f, 0.0f, shear_[0].Value(), 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f,
                        0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    m = Matrix4::Multiply(m, shear);
  }
  return Matrix4::Multiply(m, Translate(position_.x, position_.y));
}

}  // namespace zs
