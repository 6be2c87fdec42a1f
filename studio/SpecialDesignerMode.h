// A developer tool inside the game: one fashion model scored continuously against a chosen style,
// with its live score report in an HTML view beside it, coloured outlines per garment group, two
// random models of either gender, and a link through which an outside designer helper library
// dresses the model. Reached from the main menu in developer mode with Ctrl held; closing it
// returns to the main menu.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <boost/signals2/connection.hpp>

#include "data/istring.h"
#include "framework/ItemRef.h"
#include "game/GameMode.h"
#include "game/LiveModeInstance.h"
#include "widgets/html/SDHtmlActor.h"

class ScoringMode2;

namespace Development {
class ConstantlyScoringDressedModelActor;
}

namespace Internal {
class SDModeExtras;
}

class SpecialDesignerMode : public GameMode, public LiveModeInstance<SpecialDesignerMode> {
 public:
  static constexpr const wchar_t* kName = L"SpecialDesignerMode";
  static constexpr const wchar_t* kScriptFile = L"xml/scripts/DONOTREMOVE_SpecialDesignerMode.xml";
  enum State : int32_t { kOpened = 100, kWorking = 101, kReportToggled = 102, kBackToWork = 103 };
  enum ClickId : int32_t { kCloseClick = 2000, kReportClick = 2001, kNextStyleClick = 11492 };

  SpecialDesignerMode();
  ~SpecialDesignerMode() override;
  SpecialDesignerMode(const SpecialDesignerMode&) = delete;
  SpecialDesignerMode& operator=(const SpecialDesignerMode&) = delete;

  bool HandleEvent(zs::Event& event) override;
  // The helper's callbacks that came from another thread, then the mode's own step.
  void Cycle() override;
  void DoState() override;
  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;
  // Builds the screen: the report view, the scored model and the two random models.
  void SetupDone() override;
  // Back to the main menu, then the mode ends.
  void ShutdownDone() override;

  // Shows the four outline flags on the model, each group in its colour; again after every change
  // of the model's pieces, since new garment views start without outline.
  virtual void ApplyOutlines();

  void SelectStyle(const istring& style);
  // The style after the current one among the styles of the model's gender, wrapping round.
  void NextStyle();
  // Selects the gender's first style unless the current one is the gender's already; a gender
  // without styles keeps the current style.
  void EnsureStyleMatchesGender(const istring& gender);

  const istring& GetCurrentStyle() const { return currentStyle_; }
  // The style names of a gender ("female" or "male"), in code-unit order.
  const std::set<std::wstring>& GetStyles(const istring& gender) const;
  bool GetOutlineFlag(int group) const { return outlines_[group]; }
  Development::ConstantlyScoringDressedModelActor* GetModel() const { return model_.Get(); }
  zs::SDHtmlActor& GetReportView() { return report_; }
  ScoringMode2* GetShowObject() const { return show_.get(); }
  Internal::SDModeExtras* GetExtras() const { return extras_.get(); }

 private:
  std::unique_ptr<Internal::SDModeExtras> extras_;
  zs::SDHtmlActor report_;
  // Made so that the show's definitions are read and GetScoringMode2 answers while the designer
  // lives; never started, never in the tree.
  std::unique_ptr<ScoringMode2> show_;
  zs::ItemRef<Development::ConstantlyScoringDressedModelActor> model_;
  // Top, bottom, shoes, accessories.
  bool outlines_[4] = {false, false, false, false};
  istring currentStyle_;
  std::map<istring, std::set<std::wstring>, IStringLessOp> stylesByGender_;
  // Declared after the report view, so it is cut before the view goes.
  boost::signals2::scoped_connection reportConnection_;
};

// The live designer mode, or null.
inline SpecialDesignerMode* GetSpecialDesignerMode() { return LiveModeInstance<SpecialDesignerMode>::GetLive(); }

// Once, on the boot loader thread: the mode's resources, then the helper library.
void RegisterSpecialDesignerResources();
