// The demo scene drawn on the CPU device from the demo data and the build's cutscene art: two
// characters on the stage background, a talk balloon with its tail, a thought balloon and a
// tutorial popup with its arrow, saved as "cutscene_demo.png" for a human look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/resources/ResourceManager.h"
#include "framework/scripts/ScriptCommandFactory.h"
#include "game/Tutorial.h"
#include "game/TutorialManager.h"
#include "game/Velas3ModifierFactory.h"
#include "game/cutscene/CSBubble.h"
#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneCommands.h"
#include "game/cutscene/CutsceneScriptManager.h"
#include "game/cutscene/CutsceneStage.h"
#include "platform/win32/Utf8.h"
#include "render/DisplayDX.h"
#include "render/images/ImageLoaderDX.h"
#include "shell/files/FileSystemWin32.h"
#include "tests/framework/DeviceFrame.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/SourceFolder.h"
#include "tools/artpaint/PngPaint.h"

namespace {

namespace fs = std::filesystem;
using zs::Point;

// The font file both font ids in fonts.xml point at; OpenGameFolder gives up when it is absent.
constexpr const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Each test builds a throwaway game folder (demo assets plus generated art), a CPU display device
// and a resource manager over it, then drives cutscene items under the fixture's root. Objects are
// held in unique_ptrs so TearDown can destroy them in dependency order.
class CutsceneShotTest : public zs::itemtest::FrameworkTest {
 protected:
  // Every test gets the game's modifier factory and the cutscene script commands; TearDown clears
  // both again, so they must not leak into other suites.
  void SetUp() override {
    FrameworkTest::SetUp();
    zs::SetModifierFactory(&modifiers_);
    RegisterCutsceneCommands();
  }
  // The order matters: the stage goes before the resources it draws from, the global resource
  // manager is unset before its object is destroyed, images go before the device they were loaded
  // on, and the device hooks are reset only when a device was made. The temp folder is removed
  // last.
  void TearDown() override {
    manager_ = nullptr;
    stage_.reset();
    zs::ClearScriptCommands();
    zs::SetResourceManager(nullptr);
    resources_.reset();
    images_.reset();
    if (device_) {
      device_.reset();
      d3d8test::ResetHooks();
    }
    files_.reset();
    zs::SetModifierFactory(nullptr);
    FrameworkTest::TearDown();
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing during teardown.
    if (!folder_.empty()) fs::remove_all(folder_, error);
  }

  // A game folder holding the demo data and the drawn art, with a resource manager on the
  // CPU device over it.
  bool OpenGameFolder(bool withBalloons = true) {
    // Any missing source makes this return false, so the test fails with its assertion message
    // instead of fs::copy throwing.
    const fs::path assets = fs::path(zs::test::SourceFolder()) / "assets";
    const fs::path art = zs::test::BuildFolder() / "generated" / "cutsceneart";
    if (!fs::exists(assets) || !fs::exists(art) || !fs::exists(kFace)) return false;
    std::string pattern = (fs::temp_directory_path() / "zs_cutshot_XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so pattern then holds the created folder's path.
    if (mkdtemp(pattern.data()) == nullptr) return false;
    folder_ = pattern;
    fs::copy(assets, folder_, fs::copy_options::recursive);
    // The art is copied after the assets with overwrite_existing, so a generated image replaces an
    // asset file of the same name.
    fs::copy(art, folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    files_ = std::make_unique<zs::FileSystemWin32>();
    files_->SetGameFolder(Utf8ToWide(folder_.string()));
    files_->SetUserFolder(nullptr);
    device_ = std::make_unique<zs::DisplayDX>();
    if (!zs::test::InitTestDevice(*device_)) return false;
    images_ = std::make_unique<zs::ImageLoaderDX>();
    images_->SetDevice(device_->GetDevice());
    // fonts.xml must exist before NewResources loads it; it defines a 14 and an 18 point bold font
    // from the same face.
    std::ofstream(folder_ / "fonts.xml") << "<resources><font id='FuturaBold14' file='" << kFace
                                         << "' size='14' bold='yes'/><font id='FuturaBold18' file='" << kFace
                                         << "' size='18' bold='yes'/></resources>";
    // With withBalloons false the level-intro resources are skipped, so the balloon-size test can
    // supply its own talkBalloon images.
    return NewResources() && (!withBalloons || resources_->LoadResources(L"xml/scripts/LevelIntroMode.xml:resources"));
  }

  // A fresh resource manager over the game folder with the fonts, the application's resources
  // and the texts.
  bool NewResources() {
    // The global pointer is cleared first so it never refers to the old manager while the new one
    // replaces it.
    zs::SetResourceManager(nullptr);
    resources_ = std::make_unique<zs::ResourceManager>(images_.get(), device_.get(), files_.get());
    zs::SetResourceManager(resources_.get());
    // The && chain stops at the first list that fails to load.
    return resources_->LoadResources(L"fonts.xml") && resources_->LoadResources(L"xml/Resources.xml:appResources") &&
           resources_->LoadResources(L"config/LocalizedText.xml:LocalizedText");
  }

  // The stage's content item with nubs for every slot and balloon size.
  zs::Item* NewContent() {
    auto* content = new zs::Item(L"content");
    root_->AddChild(content);
    root_->AddOwnedItem(content);
    // Slot n gets a character nub at (40 + 110n, 330) and three bubble nubs, one per balloon size
    // s, at (110n - 20s, 150 - 40s); for slot 1, size 2 that is (70, 70).
    for (int slot = 0; slot < CutsceneStage::kSlots; ++slot) {
      AddNub(content, L"character_nub_" + std::to_wstring(slot), Point(40 + 110 * slot, 330));
      for (int size = 0; size < 3; ++size)
        AddNub(content, L"bubble_nub_" + std::to_wstring(slot) + L"_" + std::to_wstring(size),
               Point(110 * slot - 20 * size, 150 - 40 * size));
    }
    return content;
  }

  void AddNub(zs::Item* container, const std::wstring& name, const Point& at) {
    auto* nub = new zs::Item(name);
    nub->SetPosition(at);
    container->AddChild(nub);
    container->AddOwnedItem(nub);
  }

  Velas3ModifierFactory modifiers_;
  fs::path folder_;
  std::unique_ptr<zs::FileSystemWin32> files_;
  std::unique_ptr<zs::DisplayDX> device_;
  std::unique_ptr<zs::ImageLoaderDX> images_;
  std::unique_ptr<zs::ResourceManager> resources_;
  std::unique_ptr<CutsceneStage> stage_;
  TutorialManager* manager_ = nullptr;
};

TEST_F(CutsceneShotTest, TheDemoSceneShowsCharactersBalloonsAndATutorialPopup) {
  ASSERT_TRUE(OpenGameFolder()) << "the demo data, the cutscene art or the font is missing";
  stage_ = std::make_unique<CutsceneStage>();
  stage_->Setup(NewContent());
  stage_->RunScript(L"xml/scripts/LevelIntro/cs_scene_0_0.xml");
  // As with ScriptManager, a disabled manager starts no queued script, so the scene would stay
  // empty without this.
  stage_->GetScriptManager()->SetEnabled(true);

  manager_ = new TutorialManager();
  root_->AddChild(manager_);
  root_->AddOwnedItem(manager_);
  manager_->SetPriority(100);
  manager_->Enqueue(resources_->GetString(L"Tutorial.Basics.PickClothes", L""), Point(640, 520), true, true, false);
  manager_->ShowNext();

  // Within the balloons' reading time: the slide-in is over, nothing has faded.
  for (uint32_t ms = 1000; ms <= 1700; ms += 100) {
    SetFrameTime(ms);
    root_->Cycle();
  }
  CSCharacter* ava = stage_->FindCharacterByName(L"ava");
  CSCharacter* bex = stage_->FindCharacterByName(L"bex");
  ASSERT_NE(ava, nullptr);
  ASSERT_NE(bex, nullptr);
  EXPECT_NE(ava->GetPicture()->GetSurface(), nullptr);
  ASSERT_NE(stage_->GetBackground(), nullptr);
  EXPECT_NE(stage_->GetBackground()->GetSurface(), nullptr);
  CSBubble* talk = ava->FindBubble(0);
  CSBubble* thought = bex->FindBubble(0);
  ASSERT_NE(talk, nullptr);
  ASSERT_NE(thought, nullptr);
  EXPECT_NE(talk->GetBlackArrow()->GetSurface(), nullptr);
  EXPECT_TRUE(thought->thought);
  ASSERT_NE(thought->GetBlackDot(1), nullptr);
  zs::Rect text;
  talk->GetTextBlock()->GetTextBounds(text);
  EXPECT_GT(text.height, 0);
  Tutorial* popup = manager_->GetCurrent();
  ASSERT_NE(popup, nullptr);
  // The popup standing at its shown position means its slide-in has finished.
  EXPECT_EQ(popup->GetPosition(), popup->GetShownPosition());
  EXPECT_EQ(popup->GetArrowDirection(), Tutorial::kArrowDown);
  EXPECT_FALSE(popup->GetPieces().empty());

  d3d8test::Frame frame;
  // The frame is cleared to opaque black before drawing.
  ASSERT_TRUE(zs::test::RenderFrame(*root_, *device_, frame, 0xFF000000u));
  EXPECT_TRUE(artpaint::WritePng(fs::current_path() / "cutscene_demo.png", frame.width, frame.height,
                                 [&frame](int x, int y) {
                                   // The pixel is ARGB: shifting takes out red, green and blue, so
                                   // 0xFF336699 gives 0x33, 0x66, 0x99, and alpha is forced to
                                   // 255.
                                   const uint32_t argb = frame.At(x, y);
                                   return artpaint::Rgba{static_cast<uint8_t>(argb >> 16),
                                                         static_cast<uint8_t>(argb >> 8),
                                                         static_cast<uint8_t>(argb), 255};
                                 }));
}

TEST_F(CutsceneShotTest, TutorialFramesGrowInCellsAroundTheirText) {
  ASSERT_TRUE(OpenGameFolder()) << "the demo data, the cutscene art or the font is missing";
  // The frame is laid out in 8-pixel cells.
  constexpr int kCell = 8;  // the demo frame cells
  auto* manager = new TutorialManager();
  root_->AddChild(manager);
  root_->AddOwnedItem(manager);
  // No words: the least frame.
  Tutorial shortText(L"short", L"", Point(400, 300), false, false);
  shortText.Show(manager, 0);
  EXPECT_EQ(shortText.GetColumns(), 3);
  EXPECT_EQ(shortText.GetRows(), 3);
  EXPECT_EQ(shortText.GetPieces().size(), 9u);

  Tutorial longText(L"long", resources_->GetString(L"Tutorial.Basics.DesignCloset", L""), Point(400, 300), false,
                    false);
  longText.Show(manager, 0);
  zs::Rect bounds;
  longText.GetTextBlock()->GetTextBounds(bounds);
  EXPECT_GT(bounds.height, kCell);
  // One border cell on each side: text 100 pixels wide gives 100/8 + 2 = 14 columns and a text
  // block 112 pixels wide.
  EXPECT_EQ(longText.GetColumns(), bounds.width / kCell + 2);
  EXPECT_EQ(longText.GetRows(), bounds.height / kCell + 2);
  EXPECT_EQ(longText.GetPieces().size(), static_cast<size_t>(longText.GetColumns() * longText.GetRows()));
  EXPECT_EQ(longText.GetTextBlock()->GetWidth(), longText.GetColumns() * kCell);
  EXPECT_EQ(longText.GetTextBlock()->GetHeight(), longText.GetRows() * kCell);
}

TEST_F(CutsceneShotTest, TheBalloonSizeFollowsTheTextHeightAgainstSeventyAndEightyPercent) {
  ASSERT_TRUE(OpenGameFolder(false)) << "the demo data, the cutscene art or the font is missing";
  // The laid-out height of one line in the balloon font.
  zs::TextBlock probe;
  probe.SetFont(L"FuturaBold18");
  probe.SetWidth(500);
  probe.SetText(L"Hello");
  zs::Rect line;
  probe.GetTextBounds(line);
  // H is the height of one laid-out line, the value the balloon choice is tested against.
  const int H = line.height;
  ASSERT_GT(H, 0);
  // Heights of balloons 1 and 2 whose 70 or 80 percent (truncated) is exactly a given value.
  auto heightFor = [](int value, int percent) {
    int h = 1;
    while (h * percent / 100 < value) ++h;
    return h;
  };
  struct Case {
    int h1, h2, size;
  } cases[] = {
      {heightFor(H + 1, 70), 400, 0},                 // the text is one pixel under 70 % of balloon 1
      {heightFor(H, 70), heightFor(H + 1, 80), 1},     // exactly 70 %: on to balloon 2, under its 80 %
      {heightFor(H, 70), heightFor(H, 80), 2},         // at 80 % of balloon 2 too: balloon 3, untested
  };
  // round gives each case its own image and list file names, so no file from an earlier case is
  // read again.
  int round = 0;
  for (const Case& c : cases) {
    // The stage is dropped before NewResources replaces the manager it draws from.
    stage_.reset();
    ASSERT_TRUE(NewResources());
    std::string defs = "<resources>";
    // The third balloon is always 60 pixels high; no case expects it to be measured.
    const int heights[3] = {c.h1, c.h2, 60};
    for (int i = 0; i < 3; ++i) {
      const std::string file = "b" + std::to_string(round) + "_" + std::to_string(i) + ".png";
      // Plain white 240-pixel-wide images; only their heights matter to the choice.
      ASSERT_TRUE(artpaint::WritePng(folder_ / file, 240, heights[i], [](int, int) { return artpaint::Rgba{255, 255, 255, 255}; }));
      defs += "<image id='talkBalloon_" + std::to_string(i + 1) + "' file='" + file + "'/>";
    }
    defs += "</resources>";
    const std::string list = "balloons" + std::to_string(round++) + ".xml";
    std::ofstream(folder_ / list) << defs;
    ASSERT_TRUE(resources_->LoadResources(Utf8ToWide(list)));
    stage_ = std::make_unique<CutsceneStage>();
    stage_->Setup(NewContent());
    CSCharacter* ava = stage_->AddCharacter(L"ava", 0, false);
    CSBubble* bubble = ava->AddBubble(L"Hello", 0, 0, 0, 0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetBalloonSize(), c.size) << "balloons " << c.h1 << ", " << c.h2 << " for text " << H;
    // The balloon drawn is the image written for the chosen size, so its height must match that
    // entry.
    EXPECT_EQ(bubble->GetBalloon()->GetSurface()->GetHeight(), heights[c.size]);
  }
}

}  // namespace
