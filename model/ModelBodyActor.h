// The bare fashion model inside every dressed model: body, two underwear layers, face and hair,
// each showing a look (an XML element whose attributes become the layer's properties), plus the
// enter animation a model plays when it walks in and the idle animations it plays while it waits.
// Property changes only mark bits; the looks are applied at the next cycle or draw (or at once by
// ApplyPropertyChanges), in a fixed order, so several changes in one frame apply once.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "model/HitTestChildrenActor.h"
#include "widgets/modifiers/HeadLayers.h"

class ModelBodyActor : public HitTestChildrenActor, public zs::HeadLayers {
 public:
  using TextSignal = zs::ObservableValue<std::wstring>::Signal;

  enum ChangeBit : uint32_t {
    kChangeFace = 0x01,
    kChangeHair = 0x02,
    kChangeGender = 0x04,
    kChangeExpression = 0x08,
    kChangeBody = 0x10,  // also BodyIdle
    kChangeDescription = 0x20,
    kChangeUnderwearStyle = 0x40,
  };

  // The layers' own priorities while they are the body's children.
  static constexpr int32_t kBodyLayerPriority = 50;
  static constexpr int32_t kTopUnderwearPriority = 100;
  static constexpr int32_t kBottomUnderwearPriority = 200;
  static constexpr int32_t kFacePriority = 300;
  static constexpr int32_t kHairPriority = 400;

  ModelBodyActor();
  ~ModelBodyActor() override;
  ModelBodyActor(const ModelBodyActor&) = delete;
  ModelBodyActor& operator=(const ModelBodyActor&) = delete;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  bool HandleCommand(const std::wstring& name, zs::XmlData* xml) override;
  void Cycle() override;
  void Draw(const zs::DrawContext& context) override;
  // The body's own colour goes to the body, face, hair and underwear layers too.
  void SetColor(const zs::Color& color) override;
  void SetAddColor(const zs::Color& color) override;

  virtual void TraceFace(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectFace(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetFace() const;
  virtual void SetFace(const std::wstring& value);
  virtual void ResetFace();

  virtual void TraceHair(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectHair(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetHair() const;
  virtual void SetHair(const std::wstring& value);
  virtual void ResetHair();

  virtual void TraceGender(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectGender(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetGender() const;
  virtual void SetGender(const std::wstring& value);
  virtual void ResetGender();

  virtual void TraceExpression(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectExpression(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetExpression() const;
  virtual void SetExpression(const std::wstring& value);
  virtual void ResetExpression();

  virtual void TraceBody(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectBody(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetBody() const;
  virtual void SetBody(const std::wstring& value);
  virtual void ResetBody();

  virtual void TraceBodyIdle(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectBodyIdle(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetBodyIdle() const;
  virtual void SetBodyIdle(const std::wstring& value);
  virtual void ResetBodyIdle();

  virtual void TraceDescription(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectDescription(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetDescription() const;
  // Applies the description at once (its element's properties, then a hair and a face drawn
  // from the lists it names), before the change signal fires.
  virtual void SetDescription(const std::wstring& value);
  virtual void ResetDescription();

  virtual void TraceUnderwearStyle(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectUnderwearStyle(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetUnderwearStyle() const;
  virtual void SetUnderwearStyle(const std::wstring& value);
  virtual void ResetUnderwearStyle();

  // Applies and clears the change bits: face, hair, expression, then body (cel back to 0).
  void ApplyPropertyChanges();
  // The other body's description, then its very face, hair and hair visibility.
  void CopyLookFrom(const ModelBodyActor& other);

  bool IsHairVisible() const;
  void SetHairVisible(bool visible);
  void SetTopUnderwearVisible(bool visible);
  void SetBottomUnderwearVisible(bool visible);
  // Moves the hair layer into another parent at a priority; null brings it home at 400.
  void SetHairParent(zs::Item* parent, int32_t priority);

  void GetHairAndFacePositions(zs::Point& hair, zs::Point& face) override;
  void SetHairAndFacePositions(const zs::Point& hair, const zs::Point& face) override;

  // The enter animation starts at a later cycle, once a gender is known and the draw allows it.
  void RequestEnterAnim();
  void SetIdleAllowed(bool allowed);
  // Stops the enter or the idle animation (an idle's look changes are undone at the next frame).
  void StopAnimations();

  uint32_t GetChangeBits() const { return changes_; }
  bool IsEnterPending() const { return enterPending_; }
  bool IsIdleAllowed() const { return idleAllowed_; }
  int32_t GetNextIdleTime() const { return nextIdleTime_; }

  zs::Actor& GetBodyLayer() { return bodyLayer_; }
  zs::Actor& GetTopUnderwearLayer() { return topUnderwear_; }
  zs::Actor& GetBottomUnderwearLayer() { return bottomUnderwear_; }
  zs::Actor& GetHairLayer() { return hair_; }
  zs::Actor& GetFaceLayer() { return face_; }

  // Applies the look element of the id to the target as properties and runs its "script" on it;
  // an empty or unknown id changes nothing.
  static void ApplyLookResource(zs::Item& target, const std::wstring& id);

 private:
  void SetText(zs::ObservableValue<std::wstring>& property, uint32_t bit, const std::wstring& value);
  void OnDescriptionChanged(const std::wstring& description);
  void UpdateAnimations();
  void PlayEnterAnim();
  void ScheduleNextIdle();
  void PlayIdleAnim();

  uint32_t changes_ = 0;
  zs::Actor bodyLayer_;
  zs::Actor topUnderwear_;
  zs::Actor bottomUnderwear_;
  zs::Actor hair_;
  zs::Actor face_;
  zs::ObservableValue<std::wstring> faceLook_;
  zs::ObservableValue<std::wstring> hairLook_;
  zs::ObservableValue<std::wstring> gender_;
  zs::ObservableValue<std::wstring> expression_;
  zs::ObservableValue<std::wstring> body_;
  zs::ObservableValue<std::wstring> bodyIdle_;
  // Stored before its signal fires, so that the description is applied in between.
  std::wstring description_;
  TextSignal descriptionChanged_;
  zs::ObservableValue<std::wstring> underwearStyle_;
  int32_t nextIdleTime_ = 0;
  bool idleAllowed_ = false;
  bool enterPending_ = false;
};
