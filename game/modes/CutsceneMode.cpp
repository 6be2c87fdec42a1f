/*
 * Runs the intro page shown before a level: an article for the current stage and level, the
 * level's star targets and, on level 0, a random quote card. The constructor derives the text keys
 * and the article script from the profile's stage and level and decides hasArticle_. OnSetup loads
 * the article resources, and SetupDone runs the article scripts and fills the texts. In
 * kInteractive, clicks skip, close the quote card, go on or open ChooseStyleMode. Proceed starts
 * the level-intro scene when its script file exists, and the runway otherwise; leaving_ lets only
 * the first exit act.
 */
#include "game/modes/CutsceneMode.h"

#include <string>

#include "framework/Actor.h"
#include "framework/RootItem.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "game/modes/ChooseStyleMode.h"
#include "game/modes/LevelStarTargets.h"
#include "levels/player/PlayerProfile.h"
#include "platform/win32/CrtRandom.h"
#include "render/surfaces/Surface.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/Fader.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace {

constexpr int32_t kInteractive = 101;
constexpr int32_t kCardFadeMs = 300;

// Empty when there is no resource manager or no string for the key.
std::wstring Text(const std::wstring& key) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  return resources ? resources->GetString(key, std::wstring()) : std::wstring();
}

// An empty string counts as missing, so a key whose text is empty reads as absent.
bool TextExists(const std::wstring& key) { return !Text(key).empty(); }

// Labels and text blocks alike.
void SetItemText(zs::Item* item, const std::wstring& text) {
  // Items of other types, and null, are left untouched, because both casts give null.
  if (auto* label = dynamic_cast<zs::Label*>(item)) {
    label->SetText(text);
  } else if (auto* block = dynamic_cast<zs::TextBlock*>(item)) {
    block->SetText(text);
  }
}

void Show(zs::Item* item, bool visible) {
  if (item) item->SetVisible(visible);
}

void FadeIn(zs::Item* item) {
  if (!item) return;
  // Adds a Fader that uses kCardFadeMs under the shift name "accelerate"; null items are skipped.
  item->AddModifierWithShiftName(new zs::Fader(kCardFadeMs, std::wstring(), 255, 1, 1), L"accelerate");
}

}  // namespace

// For example, stage 2 and level 3 give the keys LevelIntro.Articles.City_2_Screen_3 and
// LevelIntro.ArticlesOver.City_2_Screen_3 and the script xml/scripts/articles/City_2_Screen_3.xml.
// Without a profile, both numbers are 0.
CutsceneMode::CutsceneMode() : LiveModeInstance<CutsceneMode>(this) {
  AddHandler(new zs::ClockHandler());
  SetName(kName);
  const Velas3Script* script = GetGameScript();
  const PlayerProfile* profile = script ? script->GetProfile() : nullptr;
  const std::wstring s = zs::IntToText(profile ? profile->curStage : 0);
  const std::wstring l = zs::IntToText(profile ? profile->curLevel : 0);
  articleKey_ = L"LevelIntro.Articles.City_" + s + L"_Screen_" + l;
  overKey_ = L"LevelIntro.ArticlesOver.City_" + s + L"_Screen_" + l;
  // This is decided in the constructor because OnSetup needs it to load the article resources.
  hasArticle_ = TextExists(articleKey_ + L".h1");
  articleFile_ = L"xml/scripts/articles/City_" + s + L"_Screen_" + l + L".xml";
}

void CutsceneMode::LoadResources() {
  if (zs::ResourceManager* resources = zs::GetResourceManager())
    resources->LoadResources(L"xml/scripts/CutsceneMode.xml:resources");
}

std::wstring CutsceneMode::GetSetupScriptId() const { return L"xml/scripts/CutsceneMode.xml:setup"; }
std::wstring CutsceneMode::GetOpenScriptId() const { return L"xml/scripts/CutsceneMode.xml:open"; }
std::wstring CutsceneMode::GetCloseScriptId() const { return L"xml/scripts/CutsceneMode.xml:close"; }
std::wstring CutsceneMode::GetShutdownScriptId() const { return L"xml/scripts/CutsceneMode.xml:shutdown"; }

void CutsceneMode::OnSetup() {
  // The article resources load before the base setup, so they are in place when it runs.
  if (hasArticle_) {
    if (zs::ResourceManager* resources = zs::GetResourceManager()) {
      resources->LoadResources(L"xml/scripts/ArticlesMode.xml:resources");
      resources->LoadResources(articleFile_ + L":resources");
    }
  }
  GameMode::OnSetup();
}

void CutsceneMode::SetupDone() {
  // The switch to the open phase takes effect at the next cycle, after the pages are filled.
  GameMode::SetupDone();
  if (hasArticle_) {
    // The article setup scripts run only after the base setup.
    RunScript(L"xml/scripts/ArticlesMode.xml:setup", std::wstring());
    RunScript(articleFile_ + L":setup", std::wstring());
    ShowStarTargets();
  }
  // Cleared here and set again by ShowArticleTexts when the article heading is missing.
  noArticle_ = false;
  const Velas3Script* script = GetGameScript();
  const PlayerProfile* profile = script ? script->GetProfile() : nullptr;
  const int level = profile ? profile->curLevel : 0;
  // Level 0 always shows the quote card, and when there is no article its close button is what
  // leads on.
  if (level == 0) ShowQuoteCard();
  ShowArticleTexts();
  // Past level 0, a page with no article has nothing to show and leaves at once.
  if (level != 0 && noArticle_) {
    // Requested after the open phase, so this one wins: the page never opens.
    leaving_ = true;
    GotoState(kClose, 0);
    Proceed();
  }
}

void CutsceneMode::ShowStarTargets() {
  const LevelStarTargets targets = LevelStarTargets::ForCurrentLevel();
  // The design button's enabled state is set only for a defined level.
  if (targets.levelDefined) {
    if (zs::Item* design = FindItem(L"cutscene_design_button")) design->SetEnabled(targets.editor);
  }
  // Stars 1 to targets.shown are shown, each with its inner star item.
  for (int i = 1; i <= targets.shown; ++i) {
    zs::Item* star = FindItem(L"a_level_intro_star_" + zs::IntToText(i));
    Show(star, true);
    if (star) Show(star->FindItem(L"level_intro_star_s_" + zs::IntToText(i)), true);
  }
  // Labels s3, s4 and s5 take thresholds 0, 1 and 2 with thousands separators; a missing label is
  // logged, and SetItemText then ignores the null.
  for (int i = 0; i < 3; ++i) {
    zs::Item* label = FindItem(L"lim_score_text_s" + zs::IntToText(i + 3));
    if (!label) zs::DebugStream() << L"CutsceneMode: no score label " << i + 3;
    SetItemText(label, zs::FormatThousands(targets.thresholds[i], nullptr, nullptr));
  }
  const Velas3Script* script = GetGameScript();
  const PlayerProfile* profile = script ? script->GetProfile() : nullptr;
  if (profile && profile->curStage == 0 && profile->curLevel == 1) {
    // The first article leads the player straight into the level's scene.
    for (const wchar_t* name : {L"cutscene_frame_starsback", L"flip_articles_content", L"cutscene_skip_button",
                                L"cutscene_design_button"})
      Show(FindItem(name), false);
    Show(FindItem(L"cutscene_intro_button"), true);
  }
}

void CutsceneMode::ShowQuoteCard() {
  FadeIn(FindItem(L"quotes_content"));
  // crt_rand() % kQuotes gives an index from 0 to kQuotes - 1, and the body and author texts are
  // taken with that same number.
  const int n = crt_rand() % kQuotes;
  SetItemText(FindItem(L"quotes_body_text"), Text(L"Quotes.Body." + zs::IntToText(n)));
  SetItemText(FindItem(L"quotes_author_label"), Text(L"Quotes.Author." + zs::IntToText(n)));
}

void CutsceneMode::ShowArticleTexts() {
  // Without an h1 text, noArticle_ is set and no article part is faded in or filled.
  if (!TextExists(articleKey_ + L".h1")) {
    noArticle_ = true;
    return;
  }
  FadeIn(FindItem(L"articles_content"));
  const struct {
    const wchar_t* item;
    std::wstring key;
  } parts[] = {
      {L"articles_h2_label", articleKey_ + L".h2"},       {L"articles_body_text", articleKey_ + L".body"},
      {L"articles_body_2_text", articleKey_ + L".body_2"}, {L"articles_auth_text", articleKey_ + L".auth"},
      {L"articles_h3_text", overKey_ + L".header"},        {L"articles_over_text", overKey_},
  };
  for (const auto& part : parts) {
    // Items missing from the page are skipped, and a key with no string fills in empty text.
    if (zs::Item* item = FindItem(part.item)) SetItemText(item, Text(part.key));
  }
}

void CutsceneMode::Proceed() {
  // leaving_ is set even when there is no script, so later page clicks are still swallowed.
  leaving_ = true;
  Velas3Script* script = GetGameScript();
  if (!script) return;
  // The scene script's path is cs_ plus the current scene's file name; the size lookup only tests
  // whether the file exists.
  const std::wstring scene = L"xml/scripts/LevelIntro/cs_" + CurrentSceneFileName();
  int size = 0;
  zs::FileSystem* files = zs::GetApplication()->GetFileSystem();
  // With the scene file, the page closes and the level intro starts; without it, the runway starts
  // directly.
  if (files && files->GetFileSize(scene, size)) {
    GotoState(kClose, 0);
    script->StartLevelIntro();
  } else {
    script->StartRunway();
  }
}

void CutsceneMode::DoState() {
  // The first state only cues and moves to kInteractive, so clicks count from the next state on.
  if (GetState() == kFirstModeState) {
    CueTarget(-1, 0);
    GotoState(kInteractive, 0);
    return;
  }
  GameMode::DoState();
}

bool CutsceneMode::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  if ((kind != zs::kEventButtonClick && kind != zs::kEventButtonDoubleClick) || GetState() != kInteractive)
    return GameMode::HandleEvent(event);
  const int32_t code = static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0));
  // Once leaving, the four page codes are swallowed, while other codes still reach the base mode.
  if (leaving_ && (code == kSkip || code == kCloseQuoteCard || code == kGoOn || code == kDesign)) return true;
  switch (code) {
    case kSkip:
      GotoState(kClose, 0);
      Proceed();
      return true;
    case kCloseQuoteCard:
      // With no article the quote card is the whole page, so closing it leads on; otherwise the
      // close_quote_card script runs and the page stays.
      if (noArticle_) {
        GotoState(kClose, 0);
        Proceed();
      } else {
        RunScript(L"xml/scripts/CutsceneMode.xml:close_quote_card", std::wstring());
      }
      return true;
    case kGoOn:
      // Going on relies on Proceed alone to request any state change.
      Proceed();
      return true;
    case kDesign:
      leaving_ = true;
      // The style page is started before this page's close is requested.
      if (Velas3Script* script = GetGameScript()) script->StartMode<ChooseStyleMode>();
      GotoState(kClose, 0);
      return true;
    default:
      return GameMode::HandleEvent(event);
  }
}

// The background picture is large: it is let go with the page. The actor stops showing it first,
// so nothing draws a freed picture.
void CutsceneMode::OnShutdown() {
  zs::RootItem* root = zs::GetRootItem();
  auto* background = root ? dynamic_cast<zs::Actor*>(root->FindItem(L"cutscene_bg")) : nullptr;
  // Only a background actor that still has an animation is released.
  if (background && background->GetAnim()) {
    // The animation is held aside before the actor is cleared, so it can still be handed to
    // ReleaseAndForget.
    zs::ResAnim* anim = background->GetAnim();
    background->SetAnim(nullptr, 0, 0);
    background->SetSurface(zs::SurfacePtr());
    if (zs::ResourceManager* resources = zs::GetResourceManager()) resources->ReleaseAndForget(anim);
  }
  // The base shutdown runs after the release.
  GameMode::OnShutdown();
}
