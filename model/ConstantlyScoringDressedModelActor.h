// A dressed model for the designers: it scores its own outfit against its Style whenever a piece
// or the style changes and keeps the result as an HTML score report (property HTML), which the
// score inspector shows. In developer mode a click on a main garment toggles that garment's
// outline.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/DressedModelActor.h"
#include "widgets/ObservableValue.h"

struct OutfitScoringResult;

namespace Development {

class ConstantlyScoringDressedModelActor : public DressedModelActor {
 public:
  ConstantlyScoringDressedModelActor();
  ~ConstantlyScoringDressedModelActor() override;

  // "html" and "_HTML" set the report; every key then goes on to the dressed model.
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  // Rescoring first (when asked for and the outfit is complete), then the dressed model's step.
  void ApplyPropertyChanges() override;

  virtual void TraceHTML(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectHTML(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetHTML() const;
  virtual void SetHTML(const std::wstring& value);
  virtual void ResetHTML();

  // The page for the last score; a question for the designer while there is none.
  virtual std::wstring BuildScoreReportHtml() const;
  virtual void OnOutfitChanged(const std::wstring& newValue, const std::wstring& oldValue);
  virtual void ToggleOnePieceOutline();
  virtual void ToggleTopOutline();
  virtual void ToggleBottomOutline();
  virtual void ToggleShoesOutline();
  virtual void MarkForRescoring();

  bool IsRescorePending() const { return rescorePending_; }
  const std::shared_ptr<OutfitScoringResult>& GetLastScore() const { return lastScore_; }

 private:
  // Inverts the toggle and shows it on the view, in developer mode only.
  void ToggleOutline(bool& toggle, OutlineableActor& view);
  void Rescore();

  std::shared_ptr<OutfitScoringResult> lastScore_;
  bool rescorePending_ = false;
  bool onePieceOutline_ = false;
  bool topOutline_ = false;
  bool bottomOutline_ = false;
  bool shoesOutline_ = false;
  std::wstring html_;
  TextSignal htmlChanged_;
  std::vector<boost::signals2::scoped_connection> connections_;
};

}  // namespace Development
