/*
 * Maps each TutorialTrigger id to the key its flag has in the progress file through a table
 * indexed by id. PlayerProfile reads and writes every trigger with these keys. Renaming an entry
 * here therefore makes existing files read that trigger as off.
 */
#include "levels/player/TutorialTrigger.h"

namespace {

// The array is sized by TutorTrigger_Count and listed in enum order: entry n must be the key of id
// n, so a new id needs its key at the same position.
constexpr const wchar_t* kKeys[TutorTrigger_Count] = {
    L"TutorTrigger_Basics_MatchStyle",
    L"TutorTrigger_Basics_PickClothes",
    L"TutorTrigger_Basics_SendModel",
    L"TutorTrigger_Basics_Suits",
    L"TutorTrigger_Basics_Accessories",
    L"TutorTrigger_Basics_WarningTimer",
    L"TutorTrigger_Basics_StyleCards",
    L"TutorTrigger_Basics_StyleChain",
    L"TutorTrigger_Basics_ModelChain",
    L"TutorTrigger_Basics_SignatureOutfits",
    L"TutorTrigger_Basics_TooManyPowerUps",
    L"TutorTrigger_Basics_ClosetTab",
    L"TutorTrigger_Basics_DesignClothes",
    L"TutorTrigger_PowerUp_ShuffleAll",
    L"TutorTrigger_PowerUp_MatchPieces",
    L"TutorTrigger_PowerUp_Dazzle",
    L"TutorTrigger_PowerUp_SwapStyle",
    L"TutorTrigger_PowerUp_SuperModel",
    L"TutorTrigger_PowerUp_Highlight",
    L"TutorTrigger_Challenge_ShowClimax",
    L"TutorTrigger_Challenge_ModelPairs",
    L"TutorTrigger_Challenge_StyleSection",
    L"TutorTrigger_Challenge_DoubleTime",
    L"TutorTrigger_ClothingDesigner_ChooseOutfit",
    L"TutorTrigger_ClothingDesigner_TopTab",
    L"TutorTrigger_ClothingDesigner_BottomTab",
    L"TutorTrigger_ClothingDesigner_Shape",
    L"TutorTrigger_ClothingDesigner_BaseColor",
    L"TutorTrigger_ClothingDesigner_Pattern",
    L"TutorTrigger_ClothingDesigner_PatternColor",
    L"TutorTrigger_ClothingDesigner_AccentColor",
};

}  // namespace

// The range check keeps ids such as -1 or 31 from indexing past the table.
const wchar_t* TutorialTriggerKey(int id) { return id >= 0 && id < TutorTrigger_Count ? kKeys[id] : nullptr; }
