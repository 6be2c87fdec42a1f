// One tutorial popup: its text in a frame of square cells, an optional arrow at the thing it
// explains, sliding in from off screen and back out, deleting itself once it has slid out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "widgets/text/TextBlock.h"

class TutorialManager;

class Tutorial : public zs::Actor {
 public:
  enum ArrowDirection : int { kArrowNone = 0, kArrowUp, kArrowDown, kArrowLeft, kArrowRight };
  // The frame and the text lay out on the 800 by 600 logical screen.
  static constexpr int kScreenWidth = 800;
  static constexpr int kScreenHeight = 600;
  static constexpr int kSlideMs = 500;
  // Lines wrap at this width before the frame is sized around them.
  static constexpr int kWrapWidth = 300;

  Tutorial(const std::wstring& name, const std::wstring& text, const zs::Point& anchor, bool withArrow,
           bool vertical);
  ~Tutorial() override;
  Tutorial(const Tutorial&) = delete;

  // Builds the frame, text and arrow, places the popup away under the manager and slides it in.
  virtual void Show(TutorialManager* manager, int32_t priority);
  // Slides it back out; the end of that slide deletes it.
  virtual void Close();
  virtual bool IsOpen() const { return open_; }

  void Cue(zs::Base* sender, int32_t kind, intptr_t data) override;

  std::wstring GetText() const { return text_; }
  zs::Point GetAnchor() const { return anchor_; }
  int GetArrowDirection() const { return arrowDirection_; }
  zs::Point GetAwayPosition() const { return awayPosition_; }
  zs::Point GetShownPosition() const { return shownPosition_; }
  zs::Actor* GetArrow() const { return arrow_.get(); }
  zs::TextBlock* GetTextBlock() const { return textBlock_.get(); }
  // Columns and rows of frame cells; 0 when the popup shows no frame.
  int GetColumns() const { return columns_; }
  int GetRows() const { return rows_; }
  const std::vector<std::unique_ptr<zs::Actor>>& GetPieces() const { return pieces_; }

 private:
  std::wstring text_;
  zs::Point anchor_;
  bool withArrow_;
  bool vertical_;
  bool open_ = false;
  int arrowDirection_ = kArrowNone;
  zs::Point awayPosition_;
  zs::Point shownPosition_;
  std::unique_ptr<zs::TextBlock> textBlock_;
  std::unique_ptr<zs::Actor> arrow_;
  std::vector<std::unique_ptr<zs::Actor>> pieces_;
  int columns_ = 0;
  int rows_ = 0;
};
