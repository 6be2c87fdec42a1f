// Any bytes as a cutscene scene and the texts the tutorials show: the input is the scene script
// run on the cutscene stage with the game's commands (characters, balloons, moves, backgrounds,
// pauses), the mouth positions file, and resource definitions whose strings are the tutorial
// popups' texts. The scene plays and is hurried, and every tutorial popup is triggered, shown
// and closed in turn on a live root. Nothing may crash, hang, leak or read out of bounds.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/resources/ResourceManager.h"
#include "framework/scripts/ScriptCommandFactory.h"
#include "fuzz/FuzzScreen.h"
#include "game/TutorialManager.h"
#include "game/Velas3ModifierFactory.h"
#include "game/cutscene/CutsceneCommands.h"
#include "game/cutscene/CutsceneScriptManager.h"
#include "game/cutscene/CutsceneStage.h"
#include "levels/player/PlayerProfile.h"
#include "levels/player/TutorialTrigger.h"

namespace {

constexpr const char* kScene = "xml/scene.xml";
constexpr const char* kMouths = "xml/scripts/LevelIntro/mouth_positions.xml";
constexpr const char* kCharacters = "images/modes/level_intro/cutscene_characters/";

void WriteText(const std::string& name, const std::string& text) {
  zs::fuzz::WriteInput(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The balloons, tails and thought dots the bubbles take, and the demo scenes' characters, as
// small images the fuzzing screen decodes.
struct Fixture {
  Fixture() {
    zs::fuzz::Screen& screen = zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
    screen.Files().tinyMissingPictures = true;
    zs::SetModifierFactory(&modifiers);
    RegisterCutsceneCommands();
    std::filesystem::create_directories(zs::fuzz::Folder() + "/art");
    std::filesystem::create_directories(zs::fuzz::Folder() + "/" + kCharacters);
    std::filesystem::create_directories(zs::fuzz::Folder() + "/xml/scripts/LevelIntro");
    std::string defs = "<d>";
    const char* const sizes[] = {"IMG 30 20", "IMG 40 30", "IMG 50 40"};
    for (int i = 0; i < 3; ++i) {
      for (const char* suffix : {"", "_a"}) {
        const std::string id = "talkBalloon_" + std::to_string(i + 1) + suffix;
        WriteText("art/" + id + ".png", sizes[i]);
        defs += "<image id='" + id + "' file='art/" + id + ".png'/>";
      }
    }
    for (const char* id : {"talkBalloon_arrow_black", "talkBalloon_arrow_white", "talkBalloon_arrow_black_a",
                           "talkBalloon_arrow_white_a", "thinkBalloon"}) {
      WriteText(std::string("art/") + id + ".png", "IMG 8 4");
      defs += std::string("<image id='") + id + "' file='art/" + id + ".png'/>";
    }
    WriteText("defs.xml", defs + "</d>");
    for (const char* who : {"ava", "bex", "cy"}) {
      for (const char* emotion : {"neutral", "happy", "sad"}) {
        WriteText(std::string(kCharacters) + who + "_" + emotion + ".png", "IMG 30 40");
      }
    }
    WriteText("images/bg.png", "IMG 80 60");
    profile = std::make_unique<PlayerProfile>(&screen.Files());
  }
  Velas3ModifierFactory modifiers;
  std::unique_ptr<PlayerProfile> profile;
};

zs::Item* Nub(zs::fuzz::Screen& screen, zs::Item* container, const std::wstring& name, zs::Point at) {
  auto* nub = new zs::Item(name);
  nub->SetPosition(at);
  screen.Root()->AddOwnedItem(nub);
  container->AddChild(nub);
  return nub;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<Fixture>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fixture& fixture = zs::fuzz::ProcessFixture<Fixture>();
  auto& screen = zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  zs::fuzz::WriteInput(kMouths, data, size);
  screen.Begin(kScene, data, size);
  zs::ResourceManager* resources = zs::GetResourceManager();
  resources->LoadResources(L"defs.xml");
  resources->LoadResources(L"xml/scene.xml");

  auto* container = new zs::Item(L"content");
  screen.Show(container);
  for (int i = 0; i < CutsceneStage::kSlots; ++i) {
    Nub(screen, container, L"character_nub_" + std::to_wstring(i), zs::Point(100 * i, 300));
    for (int j = 0; j < 3; ++j) {
      Nub(screen, container, L"bubble_nub_" + std::to_wstring(i) + L"_" + std::to_wstring(j),
          zs::Point(100 + 10 * j, 75 + 40 * (i % 2)));
    }
  }
  {
    CutsceneStage stage;
    stage.Setup(container);
    stage.RunScript(L"xml/scene.xml");
    stage.GetScriptManager()->SetEnabled(true);
    screen.Run(20, 300);
    stage.FinishBubbles();
    screen.Run(10, 1000);

    fixture.profile->Reset();
    auto* tutorials = new TutorialManager();
    screen.Show(tutorials);
    for (int id = 0; id < TutorTrigger_Count; ++id) {
      tutorials->Trigger(id, zs::Point(40 * id - 200, 700 - 30 * id), id % 2 == 0, id % 3 == 0, id % 5 == 0);
    }
    for (int shown = 0; shown < 6; ++shown) {
      tutorials->ShowNext();
      screen.Run(3, 200);
    }
    stage.StopScripts();
  }
  screen.End();
  return 0;
}
