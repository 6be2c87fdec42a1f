// The newspaper screen before a level: for the first level of a city a quote card with a random
// quotation, then, when the level has one, an article about the coming show with the level's star
// targets. From it the player goes on to the level's scene (or straight to the runway when the
// level has none) or into the choose-style screen.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameMode.h"
#include "game/LiveModeInstance.h"

class CutsceneMode : public GameMode, public LiveModeInstance<CutsceneMode> {
 public:
  static constexpr const wchar_t* kName = L"CutsceneMode";
  static constexpr int kQuotes = 14;
  // Click codes of the pages.
  static constexpr int32_t kSkip = 1990;
  static constexpr int32_t kGoOn = 2001;
  static constexpr int32_t kDesign = 2002;
  static constexpr int32_t kCloseQuoteCard = 18001;

  CutsceneMode();

  static void LoadResources();

  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;

  void OnSetup() override;
  void SetupDone() override;
  void OnShutdown() override;
  void DoState() override;
  bool HandleEvent(zs::Event& event) override;

  bool HasArticle() const { return hasArticle_; }
  bool HasNoArticle() const { return noArticle_; }
  const std::wstring& GetArticleFile() const { return articleFile_; }

 private:
  void ShowStarTargets();
  void ShowQuoteCard();
  void ShowArticleTexts();
  // The level's scene when its file exists (this mode closes), else the runway (which closes
  // this mode once it has loaded).
  void Proceed();

  bool noArticle_ = false;
  bool hasArticle_ = false;
  // Set once a click leaves the page: later clicks, even of the same frame, start nothing more.
  bool leaving_ = false;
  std::wstring articleFile_;
  // "LevelIntro.Articles.City_<s>_Screen_<l>" and "LevelIntro.ArticlesOver.City_<s>_Screen_<l>".
  std::wstring articleKey_;
  std::wstring overKey_;
};

// The live cutscene mode, or null.
inline CutsceneMode* GetCutsceneMode() { return LiveModeInstance<CutsceneMode>::GetLive(); }
