// The shared part of the outline particle modifiers: traces the owner's silhouette once, keeps the
// longest outline, thins and measures it, and owns the particle effect placed on it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/modifiers/Modifier.h"
#include "render/surfaces/Surface.h"
#include "widgets/particles/OutlineTracer.h"

namespace zs {

class ParticleRect;

class OutlineEmitterModifier : public Modifier {
 public:
  explicit OutlineEmitterModifier(int32_t emitterTemplate);
  ~OutlineEmitterModifier() override;
  OutlineEmitterModifier(const OutlineEmitterModifier&) = delete;
  OutlineEmitterModifier& operator=(const OutlineEmitterModifier&) = delete;

  void Start() override;
  // Runs until its owner removes it: finishing takes it off the owner and deletes it, without a cue.
  void Finish() override;
  // Traces the owner again (after its looks changed) and restarts the effect.
  void RetraceOutline() { Start(); }

  bool IsReady() const { return ready_; }
  ParticleRect* GetEmitter() const { return emitter_; }
  const std::vector<Outline>& GetOutlines() const { return outlines_; }
  float GetTotalLength() const { return totalLength_; }

 protected:
  // The emitter moved to a point of the outline's 0..1 space, in the owner's coordinates.
  void PlaceEmitter(const OutlinePoint& point);
  // Length of the closing segment, from the last point back to the first.
  float ClosingLength() const;

  ParticleRect* emitter_ = nullptr;
  int32_t lastTicks_ = 0;
  std::vector<Outline> outlines_;
  int32_t chosenIndex_ = 0;
  std::vector<float> outlineLengths_;
  float totalLength_ = 0.0f;
  bool ready_ = false;
  float imageWidth_ = 0.0f;
  float imageHeight_ = 0.0f;
  float travelled_ = 0.0f;
  float segmentLength_ = 0.0f;
  size_t segmentStart_ = 0;
  size_t segmentEnd_ = 1;
  int32_t emitterTemplate_;
  float traceScale_ = 1.0f;

 private:
  void ReplaceEmitter(Item& owner);
  // The image to trace: the owner's surface, or a half-size snapshot of a dressed model.
  SurfacePtr TakeImage(Item& owner);
  void TraceImage(Surface& image);
  void ChooseAndMeasure();
};

}  // namespace zs
