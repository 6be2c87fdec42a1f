/*
 * Maps type names to functions that each build a default-constructed object of one class.
 * CreateScoringItem scans the table from the start and returns a new item for the first exact,
 * case-sensitive name match, or null when nothing matches. The caller receives the new object, and
 * the XML argument is not read.
 */
#include "scoring/show/CreateScoringItem.h"

#include <functional>
#include <utility>

#include "framework/Actor.h"
#include "scoring/show/ScoringMode2.h"
#include "scoring/show/TScriptableItem.h"
#include "scoring/show/labels/AttributeNameLabel.h"
#include "scoring/show/labels/ComboTextBlock.h"
#include "scoring/show/labels/ScoreNumberLabel.h"
#include "scoring/show/labels/ScoringLabel.h"
#include "scoring/show/labels/StyleAttributeLabel.h"
#include "scoring/show/labels/StyleNameLabel.h"
#include "scoring/show/panels/AnimatingScoreActor.h"
#include "scoring/show/panels/ItemScorePanel.h"
#include "scoring/show/panels/LevelScorePanel.h"
#include "scoring/show/panels/OutfitScorePanel.h"
#include "scoring/show/panels/ScoringStylePanel.h"
#include "scoring/show/stage/CameraFlashAnimation.h"
#include "scoring/show/stage/ScoringBonusDisplay.h"
#include "scoring/show/stage/ScoringCommentator.h"
#include "scoring/show/stage/ScoringCrowd.h"
#include "scoring/show/stage/ScoringCrowdMember.h"
#include "scoring/show/stage/ScoringRunwayActor.h"
#include "scoring/show/stage/SpotLightAnimation.h"

namespace {

// One instantiation per table entry gives every class a plain function pointer with the same
// signature, so the table needs no captures or per-class code.
template <class T>
zs::Item* Make() {
  return new T();
}

// In the order the names are compared.
const std::pair<const wchar_t*, zs::Item* (*)()> kTypes[] = {
    {L"AttributeNameLabel", &Make<AttributeNameLabel>},
    {L"StyleAttributeLabel", &Make<StyleAttributeLabel>},
    {L"StyleNameLabel", &Make<StyleNameLabel>},
    {L"ScoringMode2", &Make<ScoringMode2>},
    {L"AnimatingScoreActor", &Make<AnimatingScoreActor>},
    {L"ScoringStylePanel", &Make<ScoringStylePanel>},
    {L"ItemScorePanel", &Make<ItemScorePanel>},
    {L"OutfitScorePanel", &Make<OutfitScorePanel>},
    {L"LevelScorePanel", &Make<LevelScorePanel>},
    {L"ScoringCrowd", &Make<ScoringCrowd>},
    {L"ScoringCrowdMember", &Make<ScoringCrowdMember>},
    {L"ScoringCommentator", &Make<ScoringCommentator>},
    {L"ScoringBonusDisplay", &Make<ScoringBonusDisplay>},
    {L"CameraFlashAnimation", &Make<CameraFlashAnimation>},
    {L"SpotLightAnimation", &Make<SpotLightAnimation>},
    {L"ScoringRunwayActor", &Make<ScoringRunwayActor>},
    {L"ScoringLabel", &Make<ScoringLabel>},
    {L"ScoreNumberLabel", &Make<ScoreNumberLabel>},
    {L"ComboTextBlock", &Make<ComboTextBlock>},
    {L"SimpleAnimation", &Make<Helpers::TScriptableItem<zs::Actor>>},
};

}  // namespace

// Matching uses std::wstring equality, so "scoringmode2" finds nothing. The names are all
// distinct, so table order only changes how many comparisons run. "SimpleAnimation" builds a
// scriptable wrapper around a plain actor, not a class of that name.
zs::Item* CreateScoringItem(const std::wstring& type, zs::XmlData*) {
  for (const auto& [name, make] : kTypes) {
    if (type == name) return make();
  }
  return nullptr;
}
