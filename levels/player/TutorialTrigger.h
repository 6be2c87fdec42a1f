// The tutorial popups a player sees once each: their ids and the progress-file key of each flag.
#pragma once

enum TutorialTrigger : int {
  TutorTrigger_Basics_MatchStyle = 0,
  TutorTrigger_Basics_PickClothes,
  TutorTrigger_Basics_SendModel,
  TutorTrigger_Basics_Suits,
  TutorTrigger_Basics_Accessories,
  TutorTrigger_Basics_WarningTimer,
  TutorTrigger_Basics_StyleCards,
  TutorTrigger_Basics_StyleChain,
  TutorTrigger_Basics_ModelChain,
  TutorTrigger_Basics_SignatureOutfits,
  TutorTrigger_Basics_TooManyPowerUps,
  TutorTrigger_Basics_ClosetTab,
  TutorTrigger_Basics_DesignClothes,
  TutorTrigger_PowerUp_ShuffleAll,
  TutorTrigger_PowerUp_MatchPieces,
  TutorTrigger_PowerUp_Dazzle,
  TutorTrigger_PowerUp_SwapStyle,
  TutorTrigger_PowerUp_SuperModel,
  TutorTrigger_PowerUp_Highlight,
  TutorTrigger_Challenge_ShowClimax,
  TutorTrigger_Challenge_ModelPairs,
  TutorTrigger_Challenge_StyleSection,
  TutorTrigger_Challenge_DoubleTime,
  TutorTrigger_ClothingDesigner_ChooseOutfit,
  TutorTrigger_ClothingDesigner_TopTab,
  TutorTrigger_ClothingDesigner_BottomTab,
  TutorTrigger_ClothingDesigner_Shape,
  TutorTrigger_ClothingDesigner_BaseColor,
  TutorTrigger_ClothingDesigner_Pattern,
  TutorTrigger_ClothingDesigner_PatternColor,
  TutorTrigger_ClothingDesigner_AccentColor,
  TutorTrigger_Count  // 31: ids run from 0 to 30
};

// The flag's key in the progress file ("TutorTrigger_Basics_MatchStyle" for id 0); null for an
// id outside 0 to 30.
const wchar_t* TutorialTriggerKey(int id);
