// A talk or thought balloon of a cutscene character: the balloon picture sized to its text, and
// a tail (or two thought dots) pointing at the speaker's mouth, laid out again every frame.
#pragma once

#include <memory>
#include <string>

#include "framework/Actor.h"
#include "widgets/text/TextBlock.h"

class CSCharacter;

class CSBubble : public zs::Actor {
 public:
  CSBubble();
  ~CSBubble() override;
  bool IsKindOf(int32_t typeId) const override;
  void Cycle() override;

  // False when the balloon images are missing: the bubble then shows nothing.
  virtual bool Setup(const std::wstring& text, int index, int heightPercent, int mouth, int widthPercent);
  virtual std::wstring GetText() const { return text_; }
  virtual bool IsReadTimeOver() const;
  virtual void FadeOut();
  virtual void FinishText();
  // Top-left corner of the balloon in the container (percent 0 takes the stored one).
  virtual int GetBubbleX(int percent) const;
  virtual int GetBubbleY(int percent) const;
  virtual void RemoveParts();

  bool thought = false;
  CSCharacter* character = nullptr;

  int GetBubbleIndex() const { return bubbleIndex_; }
  int GetBalloonSize() const { return balloonSize_; }
  zs::Actor* GetBalloon() const { return balloon_.get(); }
  zs::Actor* GetBlackArrow() const { return blackArrow_.get(); }
  zs::Actor* GetWhiteArrow() const { return whiteArrow_.get(); }
  zs::Actor* GetBlackDot(int k) const { return blackDots_[k].get(); }
  zs::Actor* GetWhiteDot(int k) const { return whiteDots_[k].get(); }
  zs::TextBlock* GetTextBlock() const { return textBlock_.get(); }

 private:
  void RefitText();
  void LayoutTalkTail(const zs::Point& mouth, const zs::Point& centre);
  void LayoutThoughtDots(const zs::Point& mouth, const zs::Point& centre);

  int32_t startTime_ = 0;
  std::wstring text_;
  std::unique_ptr<zs::Actor> balloon_;
  std::unique_ptr<zs::Actor> whiteArrow_;
  std::unique_ptr<zs::Actor> blackArrow_;
  int balloonSize_ = 0;
  std::unique_ptr<zs::TextBlock> textBlock_;
  int heightPercent_ = 0;
  int widthPercent_ = 0;
  int bubbleIndex_ = 0;
  int mouth_ = 0;
  std::unique_ptr<zs::Actor> blackDots_[2];
  std::unique_ptr<zs::Actor> whiteDots_[2];
  // The tail keeps its last angle while the mouth sits on the balloon centre.
  double tailAngle_ = 0.0;
};
