/*
 * Tests ResourceManager's bookkeeping. It covers the string table and its '#' references, image
 * and sound definitions and when they load, and clones with generated ids. It also covers
 * unloading permanent and passing resources, reentrant and concurrent loads, and resource files
 * that mix element kinds. Definitions come from inline XML or files in the fixture's folder, and
 * images come from FakeImage files. Sounds come from small ResSound subclasses handed to
 * SetSoundFactory, because without a factory LoadSound yields nothing.
 */
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/SoundSystem.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResSound.h"
#include "framework/resources/ResourceDef.h"
#include "framework/resources/XmlData.h"
#include "tests/framework/ResourceFixture.h"

namespace zs::test {
namespace {

using ResourceManagerTest = ResourceTest;

// Reads a resource file given as text through the manager.
bool ReadDefinitionsText(ResourceManager& resources, const std::string& text) {
  XmlData xml;
  // A parse failure returns false before the manager is touched.
  if (!xml.ParseNarrow(text, L"")) return false;
  return resources.ReadDefinitions(&xml);
}

TEST_F(ResourceManagerTest, StringElementsDefineAndReplace) {
  ReadDefinitionsText(*resources_,
                      "<defs><string id='title' value='First'/><string id='title' value='Second'/>"
                      "<string id='copy' value='#title'/></defs>");
  // The second element with the same id replaces the first. '#title' names another entry, so copy
  // reads Second as well.
  EXPECT_EQ(resources_->GetString(L"title", L""), L"Second");
  EXPECT_EQ(resources_->GetString(L"copy", L""), L"Second");
  EXPECT_EQ(resources_->GetString(L"none", L"fallback"), L"fallback");

  XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow("<strings a='one' b='' c='#title'/>", L""));
  resources_->DefineStrings(&xml);
  EXPECT_EQ(resources_->GetString(L"a", L""), L"one");
  // An empty attribute defines nothing, so the fallback is returned.
  EXPECT_EQ(resources_->GetString(L"b", L"unset"), L"unset");
  EXPECT_EQ(resources_->GetString(L"c", L""), L"Second");
}

TEST_F(ResourceManagerTest, GameTextIsTheFallbackOfTheStringTable) {
  // Keys missing from the table go to the game text source. An empty answer from it counts as
  // missing, so the default is returned.
  SetGameTextSource([](const std::wstring& key) { return key == L"game" ? std::wstring(L"from game") : std::wstring(); });
  EXPECT_EQ(resources_->GetString(L"game", L"d"), L"from game");
  EXPECT_EQ(resources_->GetString(L"other", L"d"), L"d");
  // The source is process-wide, so it is cleared to keep it from reaching later tests.
  SetGameTextSource(nullptr);
}

TEST_F(ResourceManagerTest, ImageWithoutLoopsAndCelsIsOneCel) {
  WriteFile("art/logo.png", FakeImage(20, 10));
  ReadDefinitionsText(*resources_, "<defs><image id='logo' file='art/logo.png'/></defs>");
  ResourceDef* definition = resources_->FindDefinition(L"logo");
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(definition->type, L"IMAGE");
  // Both attribute 1 and attribute 2 (the cel count) default to "1", and perm defaults to "no".
  EXPECT_EQ(definition->GetAttribute(1), L"1");
  EXPECT_EQ(definition->GetAttribute(2), L"1");
  EXPECT_EQ(definition->perm, L"no");
  // Without preload the image waits until GetAnim asks for it. A second GetAnim returns the same
  // anim rather than loading again.
  EXPECT_FALSE(resources_->IsLoaded(L"logo"));
  ResAnim* anim = resources_->GetAnim(L"logo");
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->GetCelSurface(0, 0), anim->GetImage());
  EXPECT_EQ(resources_->GetAnim(L"logo"), anim);
  EXPECT_EQ(resources_->GetAnim(L"undefined"), nullptr);
}

TEST_F(ResourceManagerTest, PreloadDecidesWhenImagesLoad) {
  WriteFile("art/a.png", FakeImage(4, 4));
  // A nonzero number such as "7" counts as yes. "no", "0" and an empty value leave the image
  // unloaded until it is asked for.
  const struct {
    const char* preload;
    bool loadsAtOnce;
  } cases[] = {{"yes", true}, {"true", true}, {"1", true}, {"7", true}, {"no", false}, {"0", false}, {"", false}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string id = "img" + std::to_string(n++);
    ReadDefinitionsText(*resources_, "<d><image id='" + id + "' file='art/a.png' preload='" + c.preload + "'/></d>");
    EXPECT_EQ(resources_->IsLoaded(std::wstring(id.begin(), id.end())), c.loadsAtOnce) << "preload=" << c.preload;
  }
}

TEST_F(ResourceManagerTest, ClonesGetGeneratedIds) {
  WriteFile("art/a.png", FakeImage(4, 4));
  ReadDefinitionsText(*resources_,
                      "<d><image id='src' file='art/a.png' cels='2'/>"
                      "<image clone='src'/><image clone='src'/><image id='named' clone='src'/>"
                      "<image id='tinted' clone='src' colorTransform='1 0 0 0,0 1 0 0;0 0 1 0\t0 0 0 1'/>"
                      "<image id='ghost' clone='nothing'/></d>");
  // The two unnamed clones get src-1 and src-2 in order, named clones keep their id, and all four
  // copy src's file and cel count.
  for (const wchar_t* id : {L"src-1", L"src-2", L"named", L"tinted"}) {
    ResourceDef* definition = resources_->FindDefinition(id);
    ASSERT_NE(definition, nullptr) << id;
    EXPECT_EQ(definition->file, L"art/a.png");
    EXPECT_EQ(definition->GetAttribute(2), L"2");
  }
  // Cloning an undefined id creates no definition.
  EXPECT_FALSE(resources_->HasDefinition(L"ghost"));
  EXPECT_FALSE(resources_->IsLoaded(L"named"));
  // The clone with a colour transform is loaded when it is defined, while the plain named clone
  // waits.
  EXPECT_TRUE(resources_->IsLoaded(L"tinted"));
  // The suffixes -1 and -2 are taken, so the next generated id is src-3. An unknown source returns
  // an empty id.
  EXPECT_EQ(resources_->DuplicateDefinition(L"src", L""), L"src-3");
  EXPECT_EQ(resources_->DuplicateDefinition(L"nothing", L"x"), L"");
}

TEST_F(ResourceManagerTest, UnloadAllKeepsPermanentResourcesInOrder) {
  WriteFile("art/a.png", FakeImage(4, 4));
  ReadDefinitionsText(*resources_,
                      "<d><image id='p1' file='art/a.png' perm='yes'/><image id='t1' file='art/a.png'/>"
                      "<image id='p2' file='art/a.png' perm='1'/><image id='t2' file='art/a.png'/></d>");
  for (const wchar_t* id : {L"t1", L"p1", L"t2", L"p2"}) ASSERT_NE(resources_->GetAnim(id), nullptr);
  resources_->UnloadAll(false);
  // UnloadAll(false) frees t1 and t2 and keeps p1 and p2. perm='yes' and perm='1' count alike.
  EXPECT_EQ(resources_->GetLoadedIds(), (std::vector<std::wstring>{L"p1", L"p2"}));

  ResAnim* permanent = resources_->GetAnim(L"p1");
  resources_->Release(permanent);
  // Releasing a permanent resource, even with ReleaseAndForget, leaves it loaded and defined.
  resources_->ReleaseAndForget(permanent);
  EXPECT_TRUE(resources_->IsLoaded(L"p1"));
  EXPECT_TRUE(resources_->HasDefinition(L"p1"));

  ResAnim* passing = resources_->GetAnim(L"t1");
  // A passing resource is unloaded, and its definition is dropped as well.
  resources_->ReleaseAndForget(passing);
  EXPECT_FALSE(resources_->IsLoaded(L"t1"));
  EXPECT_FALSE(resources_->HasDefinition(L"t1"));

  // UnloadAll(true) frees the permanent resources too.
  resources_->UnloadAll(true);
  EXPECT_TRUE(resources_->GetLoadedIds().empty());
}

// A sound that loads no audio. It takes the definition's id and fails only for bad.ogg, so the
// manager's failure path can be checked.
class TestSound : public ResSound {
 public:
  bool LoadDefinition(ResourceDef* definition) override {
    SetId(definition->id);
    return definition->file != L"bad.ogg";
  }
};

Res* MakeTestSound() { return new TestSound; }

TEST_F(ResourceManagerTest, SoundsNeedAFactoryAndADefinition) {
  ReadDefinitionsText(*resources_,
                      "<d><sound id='click' file='click.ogg' preload='yes' group='3'/>"
                      "<sound id='broken' file='bad.ogg'/></d>");
  // Even with preload='yes', no sound loads while there is no factory, and LoadSound returns null
  // without logging.
  EXPECT_FALSE(resources_->IsLoaded(L"click"));
  EXPECT_EQ(resources_->LoadSound(L"click", 1, false), nullptr);
  EXPECT_FALSE(Logged(L"LoadSound"));

  resources_->SetSoundFactory(&MakeTestSound);
  ResourceDef* definition = resources_->FindDefinition(L"click");
  ASSERT_NE(definition, nullptr);
  // For a sound definition, attribute 1 holds the group.
  EXPECT_EQ(definition->GetAttribute(1), L"3");
  EXPECT_NE(resources_->LoadSound(L"click", 1, false), nullptr);
  EXPECT_EQ(resources_->LoadSound(L"nothing", 1, false), nullptr);
  // An unknown id and a failed LoadDefinition each get their own log line.
  EXPECT_TRUE(Logged(L"ResourceManager::LoadSound(nothing) did not find id."));
  EXPECT_EQ(resources_->LoadSound(L"broken", 1, false), nullptr);
  EXPECT_TRUE(Logged(L"ResourceManager::LoadSound(broken) could not create resource."));
}

// A sound whose loading asks the manager for itself again.
class ReentrantSound : public ResSound {
 public:
  // The first load asks the manager for its own id from inside LoadDefinition. The depth counter
  // stops the nesting after one level.
  bool LoadDefinition(ResourceDef* definition) override {
    SetId(definition->id);
    if (depth++ == 0) GetResourceManager()->LoadSound(definition->id, 1, false);
    return true;
  }
  // Static and shared by all instances, and not reset anywhere in this file.
  static inline int depth = 0;
};

Res* MakeReentrantSound() { return new ReentrantSound; }

TEST_F(ResourceManagerTest, ALoadAskingForItsOwnIdDoesNotWaitForItself) {
  ReadDefinitionsText(*resources_, "<d><sound id='loop' file='loop.ogg'/></d>");
  resources_->SetSoundFactory(&MakeReentrantSound);
  EXPECT_NE(resources_->LoadSound(L"loop", 1, false), nullptr);
  // A depth of 2 means the nested request ran LoadDefinition again rather than blocking on the
  // load already in progress for the same id.
  EXPECT_EQ(ReentrantSound::depth, 2);
}

TEST_F(ResourceManagerTest, NoSoundSystemPlaysNothing) {
  // With no sound system set, PlaySystemSound must return without playing anything.
  SetSoundSystem(nullptr);
  PlaySystemSound(L"click");
  struct Recorder : SoundSystem {
    void PlaySound(const wchar_t* id) override { played.push_back(id); }
    void Update() override {}
    std::vector<std::wstring> played;
  } recorder;
  SetSoundSystem(&recorder);
  PlaySystemSound(L"click");
  // Cleared while the recorder still exists, so no destroyed sound system stays set.
  SetSoundSystem(nullptr);
  EXPECT_EQ(recorder.played, (std::vector<std::wstring>{L"click"}));
}

TEST_F(ResourceManagerTest, ResourceFilesMixElementsAndIgnoreUnknownOnes) {
  WriteFile("art/a.png", FakeImage(4, 4));
  WriteFile("xml/menu.xml", "<menu><button/></menu>");
  WriteFile("xml/res.xml",
            "<all><group>"
            "<string id='name' value='Demo'/><unknown id='u'/><image id='pic' file='#picFile' preload='yes'/>"
            "<xmldata id='xml/menu.xml'/><font id='face' file='fonts/x.ttf' size='16'/>"
            "</group></all>");
  // The image's file '#picFile' is looked up in the string table, so the entry must exist before
  // LoadResources reads the section.
  resources_->DefineString(L"picFile", L"art/a.png");
  EXPECT_TRUE(resources_->LoadResources(L"xml/res.xml:group"));
  EXPECT_EQ(resources_->GetString(L"name", L""), L"Demo");
  // The unknown element gets no definition, and reading continues with the elements after it.
  EXPECT_FALSE(resources_->HasDefinition(L"u"));
  EXPECT_TRUE(resources_->IsLoaded(L"pic"));
  // An xmldata element loads the named file and registers it under its path.
  EXPECT_TRUE(resources_->IsLoaded(L"xml/menu.xml"));
  ResourceDef* font = resources_->FindDefinition(L"face");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetAttribute(1), L"fonts/x.ttf");
  EXPECT_EQ(font->GetAttribute(2), L"16");
  // Attributes 3 and 6 take "no" and "0" when the font element does not set them.
  EXPECT_EQ(font->GetAttribute(3), L"no");
  EXPECT_EQ(font->GetAttribute(6), L"0");
}

TEST_F(ResourceManagerTest, TwoThreadsAskingForOneIdGetOneResource) {
  WriteFile("art/slow.png", FakeImage(8, 8));
  ReadDefinitionsText(*resources_, "<d><image id='slow' file='art/slow.png'/></d>");
  // The 50 ms delay in the fixture's image loader keeps the first load running while the other
  // threads ask for the same id.
  images_.delayMs = 50;
  ResAnim* got[4] = {};
  std::vector<std::thread> threads;
  for (ResAnim*& slot : got) threads.emplace_back([&] { slot = resources_->GetAnim(L"slow"); });
  for (std::thread& thread : threads) thread.join();
  for (ResAnim* anim : got) EXPECT_EQ(anim, got[0]);
  EXPECT_NE(got[0], nullptr);
  // One decode and one loaded id show that the other three threads received the anim made by the
  // first load.
  EXPECT_EQ(images_.loads.load(), 1);
  EXPECT_EQ(resources_->GetLoadedIds(), (std::vector<std::wstring>{L"slow"}));
}

TEST_F(ResourceManagerTest, StringTableTakesWritersAndReadersAtOnce) {
  std::atomic<bool> stop{false};
  std::atomic<bool> reading{false};
  std::thread writer([&] {
    // On a loaded machine the writer could finish before the reader is scheduled at all.
    while (!reading) std::this_thread::yield();
    // 2000 writes cycle through 50 keys, so k7 is rewritten 40 times while the reader runs.
    for (int i = 0; i < 2000; ++i) resources_->DefineString(L"k" + std::to_wstring(i % 50), L"value" + std::to_wstring(i));
    stop = true;
  });
  int reads = 0;
  do {
    const std::wstring text = resources_->GetString(L"k7", L"value");
    // Each read must be a whole value, either the fallback or some "value<n>", and both start with
    // "value".
    EXPECT_EQ(text.rfind(L"value", 0), 0u);
    ++reads;
    // Set after the first read so the writer starts only once the reader is running. The loop then
    // runs until the writer is done.
    reading = true;
  } while (!stop);
  writer.join();
  EXPECT_GT(reads, 0);
}

TEST_F(ResourceManagerTest, AnotherKindUnderTheSameIdIsNoImage) {
  WriteFile("xml/a.xml", "<a/>");
  ASSERT_NE(resources_->GetXml(L"xml/a.xml"), nullptr);
  // An id held by an XML document gives neither an anim nor a font.
  EXPECT_EQ(resources_->GetAnim(L"xml/a.xml"), nullptr);
  EXPECT_EQ(resources_->GetFontById(L"xml/a.xml"), nullptr);
}

}  // namespace
}  // namespace zs::test
