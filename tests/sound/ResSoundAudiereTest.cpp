// "sound" resources read through the ResourceManager: variant counts, memory groups with a
// missing file, variant names and unique picks.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "SoundFixture.h"
#include "framework/TypeIds.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "sound/ResSoundAudiere.h"
#include "sound/Sound.h"

namespace zs::soundtest {
namespace {

// The resource manager has no file system, only the sound factory, so sound files are looked up
// directly under the test folder.
class ResSoundTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    resources_ = std::make_unique<ResourceManager>(nullptr, nullptr, nullptr);
    resources_->SetSoundFactory(&CreateSoundResource);
  }
  void TearDown() override {
    resources_.reset();
    SoundFixture::TearDown();
  }

  void Define(const std::string& sounds) {
    XmlData xml;
    ASSERT_TRUE(xml.ParseNarrow("<sounds>" + sounds + "</sounds>", L""));
    resources_->ReadDefinitions(&xml);
  }
  // Loads with arguments 1 and true. The cast gives null when creation fails and LoadSound returns
  // no resource.
  ResSoundAudiere* Load(const std::wstring& id) {
    return dynamic_cast<ResSoundAudiere*>(resources_->LoadSound(id, 1, true));
  }

  std::unique_ptr<ResourceManager> resources_;
};

TEST_F(ResSoundTest, GroupCountsDecideWhatMemoryLoads) {
  Tone("sfx/click.wav", 50);
  // The file is written as "click.wav" but named "Click.wav" here, and the lookup still finds it.
  Define("<sound id='single' file='sfx\\Click.wav' memory='yes' perm='yes'/>"
         "<sound id='none' file='sfx\\click.wav' memory='yes' group='0'/>"
         "<sound id='named' file='sfx\\click.wav' group='4'/>");
  // memory='yes' opens variant 0 at load. perm='yes' makes the resource permanent.
  ResSoundAudiere* single = Load(L"single");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->GetVariantCount(), 1);
  ASSERT_NE(single->GetVariant(0), nullptr);
  EXPECT_TRUE(single->GetVariant(0)->IsLoaded());
  EXPECT_TRUE(single->IsPermanent());
  EXPECT_TRUE(single->IsKindOf(kTypeResSoundAudiere));
  EXPECT_FALSE(single->IsKindOf(kTypeRes));

  // With group 0, memory='yes' still leaves variant 0 empty.
  ResSoundAudiere* none = Load(L"none");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetVariant(0), nullptr);

  // Without memory nothing is opened, not even to look for the variants.
  ResSoundAudiere* named = Load(L"named");
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->GetVariantCount(), 4);
  EXPECT_EQ(named->GetVariant(0), nullptr);
  EXPECT_EQ(named->GetFileName(), L"sfx\\click.wav");
}

// The number goes before the last extension of the last path component. Dots in folder names are
// ignored, and a name without an extension gets the number at its end, as in "pop" to "pop5".
TEST_F(ResSoundTest, VariantNamesNumberTheLastComponent) {
  const struct {
    const wchar_t* file;
    int variant;
    const wchar_t* name;
  } cases[] = {
      {L"click.ogg", 2, L"click2.ogg"},
      {L".\\sfx\\pop.wav", 3, L".\\sfx\\pop3.wav"},
      {L"sounds.v2/pop.x.wav", 1, L"sounds.v2/pop.x1.wav"},
      {L"sounds.v2\\pop", 5, L"sounds.v2\\pop5"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResSoundAudiere::VariantFileName(c.file, c.variant), c.name) << c.file;
}

// Group 3 needs pop1, pop2 and pop3. The missing pop2 makes the load fail and is logged once, and
// the resource is not kept as loaded.
TEST_F(ResSoundTest, AMemoryGroupWithAMissingFileFailsOnceAndStaysFailed) {
  Tone("sfx/pop1.wav", 50);
  Tone("sfx/pop3.wav", 50);
  Tone("sfx/pip1.wav", 50);
  Tone("sfx/pip2.wav", 50);
  Define("<sound id='pop' file='.\\sfx\\pop.wav' memory='yes' group='3'/>"
         "<sound id='pip' file='.\\SFX\\pip.wav' memory='yes' group='2'/>");
  EXPECT_EQ(Load(L"pop"), nullptr);
  EXPECT_EQ(CountLogged(L"!!! Sound file path doesn't exist: .\\sfx\\pop2.wav\n"), 1);
  EXPECT_TRUE(LoggedLine(L"ResourceManager::LoadSound(pop) could not create resource.\n"));
  EXPECT_FALSE(resources_->IsLoaded(L"pop"));
  // The file arriving later changes nothing until the definitions are read again.
  Tone("sfx/pop2.wav", 50);
  EXPECT_EQ(Load(L"pop"), nullptr);
  EXPECT_EQ(CountLogged(L"!!! Sound file path doesn't exist: .\\sfx\\pop2.wav\n"), 1);

  // The folder is written as "SFX" in the definition and still found. Group 2 gives variants only
  // up to index 1, and index 2 answers null.
  ResSoundAudiere* pip = Load(L"pip");
  ASSERT_NE(pip, nullptr);
  ASSERT_NE(pip->GetVariant(1), nullptr);
  EXPECT_TRUE(pip->GetVariant(1)->IsLoaded());
  EXPECT_EQ(pip->GetVariant(2), nullptr);
}

// Variants are numbered from 1 to the group count. In each of twenty rounds, three unique picks,
// each marked as played, cover all three numbers.
TEST_F(ResSoundTest, UniquePicksCycleThroughEveryVariant) {
  Define("<sound id='pickup' file='sfx\\pickup.wav' group='3'/>");
  ResSoundAudiere* pickup = Load(L"pickup");
  ASSERT_NE(pickup, nullptr);
  for (int round = 0; round < 20; ++round) {
    std::set<int> seen;
    for (int i = 0; i < 3; ++i) {
      const int variant = pickup->PickVariant(true);
      EXPECT_GE(variant, 1);
      EXPECT_LE(variant, 3);
      seen.insert(variant);
      pickup->MarkVariantPlayed(variant);
      EXPECT_EQ(pickup->GetLastVariant(), variant);
    }
    EXPECT_EQ(seen.size(), 3u) << "round " << round;
  }
  // A number marked twice between picks does not leave a unique pick without a choice.
  pickup->MarkVariantPlayed(1);
  pickup->MarkVariantPlayed(2);
  pickup->MarkVariantPlayed(3);
  pickup->MarkVariantPlayed(3);
  const int next = pickup->PickVariant(true);
  EXPECT_GE(next, 1);
  EXPECT_LE(next, 3);
}

}  // namespace
}  // namespace zs::soundtest
