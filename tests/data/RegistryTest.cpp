// The definition registry: first definition wins, files load and unload as a whole, run-time
// definitions, factories replaced, and the failures a load must survive (a throwing factory, a
// file that includes itself).
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/TResourceHandle.h"
#include "framework/resources/XmlData.h"
#include "tests/data/DataFixture.h"

namespace {

using datatest::DataTest;
using DefinitionRegistry = DataTest;

std::optional<int> IntOf(const wchar_t* name) {
  TResourceHandle<int> handle{istring(name)};
  if (!handle) return std::nullopt;
  return *handle;
}

TEST_F(DefinitionRegistry, FirstDefinitionWinsWithinAndAcrossFiles) {
  WriteDefinitions("a.xml", R"(<int name="x" value="1"/><int name="X" value="2"/><INT name="y" value="3"/>
                               <int value="9"/><int name="" value="9"/><unknownTag name="z" value="9"/>
                               <int name="w" value="4"/>)");
  WriteDefinitions("b.xml", R"(<int name="x" value="10"/><int name="only_b" value="11"/>)");
  LoadResourceFile(L"a.xml");
  LoadResourceFile(L"b.xml");
  EXPECT_EQ(IntOf(L"x"), 1);
  EXPECT_EQ(IntOf(L"y"), 3) << "a tag in other letter case picks the same factory";
  EXPECT_FALSE(Registry().IsDefined(L"z"));
  EXPECT_EQ(IntOf(L"w"), 4) << "skipped elements do not stop the file";
  EXPECT_EQ(IntOf(L"only_b"), 11);

  // Loading A again gives the same definitions.
  LoadResourceFile(L"a.xml");
  EXPECT_EQ(IntOf(L"x"), 1);
  // Unloading A undefines x although B has it, until B loads again.
  Registry().UnloadResourceFile(L"a.xml");
  EXPECT_FALSE(Registry().IsDefined(L"x"));
  LoadResourceFile(L"b.xml");
  EXPECT_EQ(IntOf(L"x"), 10);
}

TEST_F(DefinitionRegistry, ReloadingAVanishedFileRemovesItsNames) {
  WriteDefinitions("gone.xml", R"(<int name="gone_a" value="1"/><float name="gone_b" value="2"/>)");
  LoadResourceFile(L"gone.xml");
  ASSERT_EQ(IntOf(L"gone_a"), 1);
  RemoveFile("gone.xml");
  LoadResourceFile(L"gone.xml");
  EXPECT_FALSE(Registry().IsDefined(L"gone_a"));
  EXPECT_FALSE(Registry().IsDefined(L"gone_b"));
}

TEST_F(DefinitionRegistry, LoadsASectionOfAFile) {
  WriteFile("sections.xml", R"(<root><constants><int name="in_section" value="5"/></constants>
                               <int name="outside" value="6"/></root>)");
  LoadResourceFile(L"sections.xml:constants");
  EXPECT_EQ(IntOf(L"in_section"), 5);
  EXPECT_FALSE(Registry().IsDefined(L"outside"));
}

TEST_F(DefinitionRegistry, RunTimeDefinitions) {
  const auto value = [](int v) { return std::make_shared<ZuvoResource>(v); };
  // An empty resource for an undefined name changes nothing.
  Registry().DefineResource(L"rt_undefined", nullptr);
  EXPECT_FALSE(Registry().IsDefined(L"rt_undefined"));

  // Redefined at run time, the name no longer belongs to its file.
  WriteDefinitions("rt.xml", R"(<int name="rt_x" value="1"/><int name="rt_y" value="2"/>)");
  LoadResourceFile(L"rt.xml");
  Registry().DefineResource(L"rt_x", value(7));
  Registry().UnloadResourceFile(L"rt.xml");
  EXPECT_EQ(IntOf(L"rt_x"), 7);
  EXPECT_FALSE(Registry().IsDefined(L"rt_y"));

  // Replaced, then removed.
  Registry().DefineResource(L"rt_x", value(8));
  EXPECT_EQ(IntOf(L"rt_x"), 8);
  Registry().DefineResource(L"rt_x", nullptr);
  EXPECT_FALSE(Registry().IsDefined(L"rt_x"));

  // A run-time name blocks a file's later definition of it.
  Registry().DefineResource(L"rt_y", value(9));
  LoadResourceFile(L"rt.xml");
  EXPECT_EQ(IntOf(L"rt_y"), 9);
}

// Builds every "bool" as the int 77, to tell which factory ran.
class MarkerFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData&) override { return std::make_shared<ZuvoResource>(77); }
};

TEST_F(DefinitionRegistry, ASecondFactoryForATagReplacesTheFirst) {
  WriteDefinitions("flag.xml", R"(<bool name="flag" value="1"/>)");
  Registry().RegisterFactory(L"BOOL", std::make_shared<MarkerFactory>());
  LoadResourceFile(L"flag.xml");
  EXPECT_EQ(IntOf(L"flag"), 77);
  EXPECT_FALSE(TResourceHandle<bool>(L"flag"));
}

// "boom" throws; "include" loads the file its "file" names and defines no resource.
class ThrowingFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData&) override { throw std::runtime_error("bad boom"); }
};

class IncludeFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override {
    std::wstring file;
    if (element.GetString(L"file", file, L"")) LoadResourceFile(istring(file));
    return nullptr;
  }
};

TEST_F(DefinitionRegistry, AThrowingFactoryEndsItsFileAndKeepsWhatCameBefore) {
  Registry().RegisterFactory(L"boom", std::make_shared<ThrowingFactory>());
  WriteDefinitions("boom.xml", R"(<int name="before_boom" value="1"/><boom name="the_boom"/><int name="after_boom" value="2"/>)");
  LoadResourceFile(L"boom.xml");
  EXPECT_EQ(IntOf(L"before_boom"), 1);
  EXPECT_FALSE(Registry().IsDefined(L"the_boom"));
  EXPECT_FALSE(Registry().IsDefined(L"after_boom"));
  EXPECT_TRUE(Logged(L"boom.xml")) << "the failing file is named";
  EXPECT_TRUE(Logged(L"<boom>"));
  EXPECT_TRUE(Logged(L"bad boom"));
  // Nothing stays locked, and the earlier definitions still belong to the file.
  Registry().UnloadResourceFile(L"boom.xml");
  EXPECT_FALSE(Registry().IsDefined(L"before_boom"));
}

TEST_F(DefinitionRegistry, NestedLoadsGetTheirOwnRecordAndASelfIncludeStops) {
  Registry().RegisterFactory(L"include", std::make_shared<IncludeFactory>());
  WriteDefinitions("outer.xml", R"(<int name="outer_a" value="1"/><include name="inc_inner" file="inner.xml"/>
                                   <include name="inc_self" file="outer.xml"/><int name="outer_b" value="2"/>)");
  WriteDefinitions("inner.xml", R"(<int name="inner_a" value="3"/>)");
  LoadResourceFile(L"outer.xml");
  EXPECT_EQ(IntOf(L"outer_a"), 1);
  EXPECT_EQ(IntOf(L"outer_b"), 2);
  EXPECT_EQ(IntOf(L"inner_a"), 3);
  // An include defines its name without a resource.
  EXPECT_TRUE(Registry().IsDefined(L"inc_self"));
  EXPECT_FALSE(Registry().FindResource(L"inc_self"));
  EXPECT_TRUE(Logged(L"outer.xml is already loading"));
  Registry().UnloadResourceFile(L"outer.xml");
  EXPECT_FALSE(Registry().IsDefined(L"outer_a"));
  EXPECT_EQ(IntOf(L"inner_a"), 3) << "the nested file keeps its own record";
}

using Handles = DataTest;

TEST_F(Handles, ReadOnlyTheirOwnTypeAndKeepWhatTheyBound) {
  WriteDefinitions("h.xml", R"(<float name="speed" value="1.5"/><int name="count" value="1"/>
                               <wstringarray name="list"><n value="a"/><n value="b"/></wstringarray>)");
  LoadResourceFile(L"h.xml");
  TResourceHandle<int> intOnFloat(L"speed");
  EXPECT_TRUE(intOnFloat.GetResource());
  EXPECT_FALSE(intOnFloat);
  EXPECT_EQ(*TResourceHandle<float>(L"speed"), 1.5f);

  TResourceHandle<int> count(L"count");
  std::weak_ptr<ZuvoResource> first = count.GetResource();
  WriteDefinitions("h.xml", R"(<int name="count" value="2"/>)");
  LoadResourceFile(L"h.xml");
  EXPECT_EQ(*count, 1) << "a bound handle keeps the old value";
  EXPECT_EQ(*TResourceHandle<int>(L"count"), 2);
  // Binding another name lets go of the old resource; an undefined one leaves the handle null.
  count.Bind(L"never_defined");
  EXPECT_TRUE(first.expired());
  EXPECT_FALSE(count);
  EXPECT_FALSE(count.GetResource());
}

TEST_F(Handles, TextListIndexOutsideTheListIsEmpty) {
  WriteDefinitions("l.xml", R"(<wstringarray name="images"><n value="a.png"/><n value="b.png"/></wstringarray>)");
  LoadResourceFile(L"l.xml");
  TResourceHandle<std::vector<std::wstring>> images(L"images");
  EXPECT_EQ(images.At(1), L"b.png");
  EXPECT_EQ(images.At(2), L"");
  EXPECT_EQ(images.At(-1), L"");
  EXPECT_EQ(TResourceHandle<std::vector<std::wstring>>(L"undefined_images").At(0), L"");
}

}  // namespace
