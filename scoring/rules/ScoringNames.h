// The names of the definitions the scoring rules read from the registry.
#pragma once

namespace scoring {

// Each name is a wide-string literal with static storage, so the pointers stay valid for the whole
// program and may be kept.
constexpr const wchar_t* kSingleComboModeOption = L"SCORING_OPTION_SingleComboMode";
constexpr const wchar_t* kNewOutfitComboModeOption = L"SCORING_OPTION_NewOutfitComboMode";
constexpr const wchar_t* kScoringGranularity = L"ScoringGranularity";
constexpr const wchar_t* kPlayerClosetItemScoreMultiplier = L"PlayerClosetItemScoreMultiplier";
constexpr const wchar_t* kModelMissingPieceMultiplier = L"ModelMissingPieceMultiplier";
constexpr const wchar_t* kClothingTypeScoringMultiplierTable = L"ClothingTypeScoringMultiplierTable";
constexpr const wchar_t* kAllAttributeCombos = L"AllAttributeCombos";
constexpr const wchar_t* kAlwaysAddRandomCombos = L"BPT_ALWAYS_ADD_RANDOM_COMBOS";
// LoadStyleAliases reads this as a list of text entries, each split on "|" with the style's own
// name first.
constexpr const wchar_t* kStyleAliasesTable = L"STYLE_ALIASES_TABLE";

}  // namespace scoring
