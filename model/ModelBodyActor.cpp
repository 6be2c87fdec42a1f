/*
 * Draws a model's body as five child layers (body, two underwear layers, face, hair), each dressed
 * by XML look resources named in observable text properties, and plays enter and idle animations
 * on the body layer. Setters only record change bits; Cycle and Draw call ApplyPropertyChanges,
 * which applies the marked looks through ApplyLookResource. The description is the exception:
 * setting it at once loads its XML onto the actor and picks a concrete hair and face. Cycle runs
 * UpdateAnimations between applying changes and cycling the children, and the animation state is a
 * pending-enter flag plus a tick deadline for the next idle.
 */
#include "model/ModelBodyActor.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/TResourceHandle.h"
#include "data/catalog/ModelLooks.h"
#include "framework/TypeIds.h"
#include "framework/modifiers/Modifier.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "model/ModelFaultLog.h"
#include "platform/win32/CrtRandom.h"
#include "shell/system/DebugStream.h"
#include "widgets/modifiers/Cycler.h"
#include "widgets/modifiers/FaceMover.h"

namespace {

// StopAnimations compares a Cycler's name with these two to tell an enter animation from an idle
// one; any other Cycler is left running.
const wchar_t kEnterAnimName[] = L"EnterAnim";
const wchar_t kIdleAnimName[] = L"IdleAnim";

// Values of this form name registry lists of looks, which the description resolves into one look.
bool NamesLookList(const std::wstring& value) {
  // A case-sensitive prefix test: "FEMALE_HAIR" and "MALE_FACE" match, "female_hair" does not.
  // ApplyPropertyChanges skips matching face and hair values instead of loading them as resources.
  return value.rfind(L"FEMALE", 0) == 0 || value.rfind(L"MALE", 0) == 0;
}

void TraceText(const std::wstring& name, const wchar_t* property, const std::wstring& newValue,
               const std::wstring& oldValue) {
  // For example, "ModelBodyActor.Face = faceB(was faceA)".
  zs::DebugStream() << name << property << L" = " << newValue << L"(was " << oldValue << L")";
}

// The enter animation runs while the draw x = (r mod 32767) / 32767 is at most this.
float EnterAnimProbability() {
  // The value is looked up again on every enter attempt, so a change to the resource takes effect
  // at the next attempt.
  TResourceHandle<float> probability{istring(L"ModelEnterAnimProbability")};
  if (probability) return *probability;
  // With 0 the test x > 0 lets the animation through only when the draw is exactly 0.
  LogModelFaultOnce(L"ModelBodyActor: no float ModelEnterAnimProbability; models enter without animation");
  return 0.0f;
}

// The idle tuning values are milliseconds on the model's 32-bit clock: 0 to ten minutes.
int BoundIdleMs(const wchar_t* name, int ms) {
  constexpr int kMaxIdleMs = 600000;
  // For example, 700000 becomes 600000 and -5 becomes 0, and each case is logged once.
  if (ms >= 0 && ms <= kMaxIdleMs) return ms;
  const int bounded = ms < 0 ? 0 : kMaxIdleMs;
  LogModelFaultOnce(std::wstring(L"ModelBodyActor: ") + name + L" " + std::to_wstring(ms) + L" read as " +
                    std::to_wstring(bounded));
  return bounded;
}

// Stops a Cycler or FaceMover where it stands: both take themselves off their owner and go.
void FinishModifier(zs::Modifier* modifier) {
  // A null modifier is ignored, so callers can pass a GetModifier lookup that finds nothing.
  if (modifier != nullptr) modifier->Finish();
}

}  // namespace

// Layer priorities set the drawing order. Hair joins through SetHairParent so that its
// re-parenting rules apply from the start.
ModelBodyActor::ModelBodyActor() {
  SetName(L"ModelBodyActor");
  SetSize(zs::Point(0, 0));
  bodyLayer_.SetName(L"body");
  bodyLayer_.SetPriority(kBodyLayerPriority);
  topUnderwear_.SetName(L"topUnderwear");
  topUnderwear_.SetPriority(kTopUnderwearPriority);
  bottomUnderwear_.SetName(L"bottomUnderwear");
  bottomUnderwear_.SetPriority(kBottomUnderwearPriority);
  face_.SetName(L"face");
  face_.SetPriority(kFacePriority);
  hair_.SetName(L"hair");
  hair_.SetPriority(kHairPriority);
  // A layer without an image takes no room (the model's bounds are its visible images).
  for (zs::Actor* layer : {&bodyLayer_, &topUnderwear_, &bottomUnderwear_, &face_, &hair_}) layer->SetSize(zs::Point(0, 0));
  AddChild(&topUnderwear_);
  AddChild(&bottomUnderwear_);
  AddChild(&face_);
  AddChild(&bodyLayer_);
  SetHairParent(nullptr, kHairPriority);
}

// Runs before the member layers are destroyed, so no modifier is left pointing at a destroyed
// layer.
ModelBodyActor::~ModelBodyActor() {
  // The animations go before the layers they hold on to.
  for (zs::Actor* layer : {&bodyLayer_, &topUnderwear_, &bottomUnderwear_, &hair_, &face_}) layer->StopModifiers();
}

// ---- Properties -------------------------------------------------------------------------------

void ModelBodyActor::SetText(zs::ObservableValue<std::wstring>& property, uint32_t bit, const std::wstring& value) {
  // Setting an equal value marks nothing and notifies nothing, so the same look is not applied
  // twice.
  if (property.Get() == value) return;
  // The mark is set before the value changes. It is only applied later, in ApplyPropertyChanges.
  changes_ |= bit;
  property.Set(value);
}

void ModelBodyActor::TraceFace(const std::wstring& n, const std::wstring& o) { TraceText(GetName(), L".Face", n, o); }
boost::signals2::connection ModelBodyActor::ConnectFace(const TextSignal::slot_type& slot) {
  return faceLook_.Connect(slot);
}
const std::wstring& ModelBodyActor::GetFace() const { return faceLook_.Get(); }
void ModelBodyActor::SetFace(const std::wstring& value) { SetText(faceLook_, kChangeFace, value); }
void ModelBodyActor::ResetFace() { SetFace(std::wstring()); }

void ModelBodyActor::TraceHair(const std::wstring& n, const std::wstring& o) { TraceText(GetName(), L".Hair", n, o); }
boost::signals2::connection ModelBodyActor::ConnectHair(const TextSignal::slot_type& slot) {
  return hairLook_.Connect(slot);
}
const std::wstring& ModelBodyActor::GetHair() const { return hairLook_.Get(); }
void ModelBodyActor::SetHair(const std::wstring& value) { SetText(hairLook_, kChangeHair, value); }
void ModelBodyActor::ResetHair() { SetHair(std::wstring()); }

void ModelBodyActor::TraceGender(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".Gender", n, o);
}
boost::signals2::connection ModelBodyActor::ConnectGender(const TextSignal::slot_type& slot) {
  return gender_.Connect(slot);
}
const std::wstring& ModelBodyActor::GetGender() const { return gender_.Get(); }
void ModelBodyActor::SetGender(const std::wstring& value) { SetText(gender_, kChangeGender, value); }
void ModelBodyActor::ResetGender() { SetGender(std::wstring()); }

void ModelBodyActor::TraceExpression(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".Expression", n, o);
}
boost::signals2::connection ModelBodyActor::ConnectExpression(const TextSignal::slot_type& slot) {
  return expression_.Connect(slot);
}
const std::wstring& ModelBodyActor::GetExpression() const { return expression_.Get(); }
void ModelBodyActor::SetExpression(const std::wstring& value) { SetText(expression_, kChangeExpression, value); }
void ModelBodyActor::ResetExpression() { SetExpression(std::wstring()); }

void ModelBodyActor::TraceBody(const std::wstring& n, const std::wstring& o) { TraceText(GetName(), L".Body", n, o); }
boost::signals2::connection ModelBodyActor::ConnectBody(const TextSignal::slot_type& slot) {
  return body_.Connect(slot);
}
const std::wstring& ModelBodyActor::GetBody() const { return body_.Get(); }
void ModelBodyActor::SetBody(const std::wstring& value) { SetText(body_, kChangeBody, value); }
void ModelBodyActor::ResetBody() { SetBody(std::wstring()); }

void ModelBodyActor::TraceBodyIdle(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".BodyIdle", n, o);
}
boost::signals2::connection ModelBodyActor::ConnectBodyIdle(const TextSignal::slot_type& slot) {
  return bodyIdle_.Connect(slot);
}
const std::wstring& ModelBodyActor::GetBodyIdle() const { return bodyIdle_.Get(); }
// BodyIdle shares the Body bit, so a change to either one re-applies the body layer's look.
void ModelBodyActor::SetBodyIdle(const std::wstring& value) { SetText(bodyIdle_, kChangeBody, value); }
void ModelBodyActor::ResetBodyIdle() { SetBodyIdle(std::wstring()); }

void ModelBodyActor::TraceDescription(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".Description", n, o);
}
boost::signals2::connection ModelBodyActor::ConnectDescription(const TextSignal::slot_type& slot) {
  return descriptionChanged_.connect(slot);
}
const std::wstring& ModelBodyActor::GetDescription() const { return description_; }
void ModelBodyActor::SetDescription(const std::wstring& value) {
  // Unlike the other properties, the description is a plain field with its own signal. Its XML is
  // applied synchronously, before listeners are told, so they already see the resolved hair and
  // face.
  if (description_ == value) return;
  const std::wstring old = description_;
  description_ = value;
  changes_ |= kChangeDescription;
  OnDescriptionChanged(value);
  descriptionChanged_(description_, old);
}
void ModelBodyActor::ResetDescription() { SetDescription(std::wstring()); }

void ModelBodyActor::TraceUnderwearStyle(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".UnderwearStyle", n, o);
}
boost::signals2::connection ModelBodyActor::ConnectUnderwearStyle(const TextSignal::slot_type& slot) {
  return underwearStyle_.Connect(slot);
}
const std::wstring& ModelBodyActor::GetUnderwearStyle() const { return underwearStyle_.Get(); }
void ModelBodyActor::SetUnderwearStyle(const std::wstring& value) {
  SetText(underwearStyle_, kChangeUnderwearStyle, value);
}
void ModelBodyActor::ResetUnderwearStyle() { SetUnderwearStyle(std::wstring()); }

// Both the plain and the underscore-prefixed names are accepted. Every name is also passed on to
// OutlineableActor, whose answer is returned, so the result does not show whether one of these
// setters matched.
bool ModelBodyActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"face" || name == L"_Face") SetFace(value);
  if (name == L"hair" || name == L"_Hair") SetHair(value);
  if (name == L"gender" || name == L"_Gender") SetGender(value);
  if (name == L"expression" || name == L"_Expression") SetExpression(value);
  if (name == L"body" || name == L"_Body") SetBody(value);
  if (name == L"bodyIdle" || name == L"_BodyIdle") SetBodyIdle(value);
  if (name == L"description" || name == L"_Description") SetDescription(value);
  if (name == L"underwearStyle" || name == L"_UnderwearStyle") SetUnderwearStyle(value);
  return OutlineableActor::SetProperty(name, value);
}

bool ModelBodyActor::HandleCommand(const std::wstring& name, zs::XmlData* xml) {
  return HitTestChildrenActor::HandleCommand(name, xml);
}

// An empty description changes nothing, and the previous looks stay. Hair and face are resolved
// after the XML has set them, so a list name such as "FEMALE..." becomes one concrete look for the
// current gender.
void ModelBodyActor::OnDescriptionChanged(const std::wstring& description) {
  if (description.empty()) return;
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (zs::XmlData* xml = resources ? resources->GetXml(description) : nullptr) SetProperties(xml, this);
  const istring gender(GetGender());
  SetHair(PickRandomHairStyle(GetHair(), gender));
  SetFace(PickRandomFace(GetFace(), gender));
}

// The description goes first and is applied at once. The other model's exact face and hair then
// replace the ones the description picked at random, and they are applied at the next
// ApplyPropertyChanges.
void ModelBodyActor::CopyLookFrom(const ModelBodyActor& other) {
  if (&other == this) return;
  SetDescription(other.GetDescription());
  ApplyPropertyChanges();
  SetFace(other.GetFace());
  SetHair(other.GetHair());
  SetHairVisible(other.hair_.IsVisible());
}

// ---- Looks ------------------------------------------------------------------------------------

void ModelBodyActor::ApplyLookResource(zs::Item& target, const std::wstring& id) {
  // An empty id or an unknown resource leaves the target untouched. The script runs after the
  // properties have been set.
  if (id.empty()) return;
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::XmlData* xml = resources ? resources->GetXml(id) : nullptr;
  if (xml == nullptr) return;
  target.SetProperties(xml, &target);
  std::wstring script;
  if (xml->GetString(L"script", script, std::wstring())) target.RunScript(script, std::wstring());
}

void ModelBodyActor::ApplyPropertyChanges() {
  // The bits are copied and cleared before any look is applied, so a setter called while a
  // resource is being applied marks a change for the next application rather than being lost.
  const uint32_t bits = changes_;
  if (bits == 0) return;
  changes_ = 0;
  if ((bits & kChangeFace) && !NamesLookList(GetFace())) ApplyLookResource(face_, GetFace());
  if ((bits & kChangeHair) && !NamesLookList(GetHair())) ApplyLookResource(hair_, GetHair());
  // Expression is applied to the face after the face look, so when both changed, the expression's
  // properties win.
  if (bits & kChangeExpression) ApplyLookResource(face_, GetExpression());
  if (bits & kChangeBody) {
    ApplyLookResource(bodyLayer_, GetBody());
    // The body restarts at its first cel whenever its look is applied again.
    bodyLayer_.SetCel(0);
  }
}

void ModelBodyActor::Cycle() {
  // Looks are applied before the animations start, so an enter animation plays on the current body
  // rather than the previous one.
  ApplyPropertyChanges();
  UpdateAnimations();
  HitTestChildrenActor::Cycle();
}

void ModelBodyActor::Draw(const zs::DrawContext& context) {
  // Drawing also applies changes, so a view that is drawn without ever being cycled still shows
  // its current looks.
  ApplyPropertyChanges();
  HitTestChildrenActor::Draw(context);
}

void ModelBodyActor::SetColor(const zs::Color& color) {
  // The hair is tinted even while another parent holds it.
  HitTestChildrenActor::SetColor(color);
  for (zs::Actor* layer : {&bodyLayer_, &face_, &hair_, &topUnderwear_, &bottomUnderwear_}) layer->SetColor(color);
}

void ModelBodyActor::SetAddColor(const zs::Color& color) {
  HitTestChildrenActor::SetAddColor(color);
  for (zs::Actor* layer : {&bodyLayer_, &face_, &hair_, &topUnderwear_, &bottomUnderwear_}) layer->SetAddColor(color);
}

// ---- Layers -----------------------------------------------------------------------------------

bool ModelBodyActor::IsHairVisible() const { return hair_.IsVisible(); }
void ModelBodyActor::SetHairVisible(bool visible) { hair_.SetVisible(visible); }
void ModelBodyActor::SetTopUnderwearVisible(bool visible) { topUnderwear_.SetVisible(visible); }
void ModelBodyActor::SetBottomUnderwearVisible(bool visible) { bottomUnderwear_.SetVisible(visible); }

// A null parent always returns the hair to this actor at kHairPriority and ignores the priority
// argument. Moving to the current parent only changes the priority. Any other parent takes the
// hair from wherever it is.
void ModelBodyActor::SetHairParent(zs::Item* parent, int32_t priority) {
  zs::Item* current = hair_.GetParent();
  if (parent == nullptr) {
    if (current == this) return;
    if (current) current->RemoveChild(&hair_);
    hair_.SetPriority(kHairPriority);
    AddChild(&hair_);
    return;
  }
  if (parent == current) {
    hair_.SetPriority(priority);
    return;
  }
  if (current) current->RemoveChild(&hair_);
  hair_.SetPriority(priority);
  parent->AddChild(&hair_);
}

void ModelBodyActor::GetHairAndFacePositions(zs::Point& hair, zs::Point& face) {
  hair = hair_.GetPosition();
  face = face_.GetPosition();
}

void ModelBodyActor::SetHairAndFacePositions(const zs::Point& hair, const zs::Point& face) {
  hair_.SetPosition(hair);
  face_.SetPosition(face);
}

// ---- Animations -------------------------------------------------------------------------------

void ModelBodyActor::RequestEnterAnim() { enterPending_ = true; }

// Disabling clears the deadline. Enabling schedules a new idle only if none is already pending.
void ModelBodyActor::SetIdleAllowed(bool allowed) {
  idleAllowed_ = allowed;
  if (!allowed) {
    nextIdleTime_ = 0;
  } else if (nextIdleTime_ == 0) {
    ScheduleNextIdle();
  }
}

void ModelBodyActor::UpdateAnimations() {
  // If the enter attempt returns early, the request stays pending, so every later Cycle tries
  // again with a new draw. Idles wait until the enter request has been handled.
  if (enterPending_) PlayEnterAnim();
  if (idleAllowed_ && !enterPending_ && nextIdleTime_ > 0 && GetTicks() >= nextIdleTime_) PlayIdleAnim();
}

void ModelBodyActor::PlayEnterAnim() {
  const std::wstring& gender = GetGender();
  // Without a gender, or while any Cycler runs on the body layer, the enter request just waits.
  if (gender.empty() || bodyLayer_.GetModifier(zs::kTypeCycler) != nullptr) return;
  // x lies in [0, 1). For example, with CRT_RAND_MAX 32767, r = 16383 gives x ≈ 0.49998, which
  // plays the animation only if the probability is at least that.
  const double x = static_cast<double>(crt_rand() % CRT_RAND_MAX) / static_cast<double>(CRT_RAND_MAX);
  if (x > EnterAnimProbability()) return;
  zs::Cycler* cycler = nullptr;
  // Only "female" or "Female" select the female cycle. Any other non-empty gender gets the male
  // cycle together with the face mover.
  if (gender == L"female" || gender == L"Female") {
    cycler = new zs::Cycler(2400, std::wstring(), 1, 1, L"0*10,1,2,3,4,3,2,3,4,3,2,1,0");
  } else {
    cycler = new zs::Cycler(1600, std::wstring(), 1, 1, L"0,1,2,3,4,5,4,5,3,2,0");
    // The head leans with the body, one offset per cel step.
    auto* mover = new zs::FaceMover(1600, std::wstring());
    // There are eleven offsets, matching the eleven cel entries of the male cycle.
    for (const zs::Point& offset : {zs::Point(0, 0), zs::Point(-1, 0), zs::Point(7, 0), zs::Point(0, 0), zs::Point(6, 0),
                                    zs::Point(6, 0), zs::Point(6, 0), zs::Point(6, 0), zs::Point(0, 0), zs::Point(7, 0),
                                    zs::Point(0, 0)}) {
      mover->AddOffset(offset);
    }
    mover->SetName(kEnterAnimName);
    bodyLayer_.AddModifier(mover, nullptr);
  }
  cycler->SetName(kEnterAnimName);
  bodyLayer_.AddModifier(cycler, nullptr);
  // The first idle comes 1000 ms later than usual after an enter animation. The INT32_MAX - 1000
  // cap in ScheduleNextIdle keeps this addition from overflowing. Idles are switched on even if
  // SetIdleAllowed(false) was called earlier.
  ScheduleNextIdle();
  if (nextIdleTime_ > 0) nextIdleTime_ += 1000;
  idleAllowed_ = true;
  enterPending_ = false;
}

void ModelBodyActor::ScheduleNextIdle() {
  TResourceHandle<int> delay{istring(L"ModelIdleAnimDelay")};
  // Without a delay resource the deadline is 0, which UpdateAnimations treats as "no idle".
  if (!delay) {
    LogModelFaultOnce(L"ModelBodyActor: no int ModelIdleAnimDelay; models play no idle animations");
    nextIdleTime_ = 0;
    return;
  }
  TResourceHandle<int> spread{istring(L"ModelIdleAnimDelayRand")};
  if (!spread) LogModelFaultOnce(L"ModelBodyActor: no int ModelIdleAnimDelayRand; idles come at a fixed delay");
  const int r = crt_rand();
  // The spread is checked to be positive before it is bounded, so the modulus ranges from 1 to
  // 600000. For example, ticks 5000, delay 3000, spread 2000 and r = 12345 give 5000 + 3000 + 345
  // = 8345.
  const int random = spread && *spread > 0 ? r % BoundIdleMs(L"ModelIdleAnimDelayRand", *spread) : 0;
  // Past the clock's range the model simply never idles.
  const int64_t next = int64_t{GetTicks()} + BoundIdleMs(L"ModelIdleAnimDelay", *delay) + random;
  nextIdleTime_ = static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX - 1000));
}

void ModelBodyActor::PlayIdleAnim() {
  // The next idle is scheduled before any check, so an idle skipped because another animation is
  // running still waits a full delay.
  ScheduleNextIdle();
  if (bodyLayer_.GetModifier(zs::kTypeCycler) || bodyLayer_.GetModifier(zs::kTypeOutlineParticleModifier2) ||
      bodyLayer_.GetModifier(zs::kTypeOutlineParticleModifier)) {
    return;
  }
  // The resource is applied to the whole actor, not just the body layer. For example, Body "bodyA"
  // gives "bodyA_idle".
  ApplyLookResource(*this, GetBody() + L"_idle");
}

void ModelBodyActor::StopAnimations() {
  // Only a Cycler named as an enter or idle animation is stopped, together with any face mover on
  // the body layer.
  zs::Modifier* cycler = bodyLayer_.GetModifier(zs::kTypeCycler);
  if (cycler == nullptr) return;
  if (cycler->GetName() == kEnterAnimName) {
    FinishModifier(cycler);
    bodyLayer_.SetCel(0);
    FinishModifier(bodyLayer_.GetModifier(zs::kTypeFaceMover));
  } else if (cycler->GetName() == kIdleAnimName) {
    FinishModifier(cycler);
    FinishModifier(bodyLayer_.GetModifier(zs::kTypeFaceMover));
    // After an idle, the face, hair and body looks are marked so that the next application lays
    // them over whatever the idle left behind.
    changes_ |= kChangeFace | kChangeHair | kChangeBody;
  }
}
