// The thirteen basic definition tags read from one file: how each value text becomes a value,
// and which definitions hold no value at all.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/TResourceHandle.h"
#include "framework/resources/ResourceManager.h"
#include "shell/geometry/VectorT3.h"
#include "tests/data/DataFixture.h"

namespace {

// Each tag defines one name, and the value texts show where reading stops (letters, a blank, an
// exponent), which separators split a Point, Rect or Vector3, and what a tag without value leaves.
constexpr const char* kValues = R"(
  <bool name="b_zero" value="0"/>  <bool name="b_two" value="2"/>  <bool name="b_minus" value="-1"/>
  <bool name="b_on" value="on"/>   <bool name="b_TRUE" value="TRUE"/> <bool name="b_yes" value="Yes"/>
  <bool name="b_none"/>
  <int name="i_letters" value="12ab"/> <int name="i_blank" value=" 7"/> <int name="i_words" value="abc"/>
  <int name="i_huge" value="99999999999"/> <int name="i_none"/> <int name="i_key" value="#VALUES_TEST_KEY"/>
  <float name="f_exp" value="2.5e1x"/>
  <Point name="p_blank" value="3 4"/> <Point name="p_semi" value="3;4"/> <Point name="p_comma" value="3,4"/>
  <Point name="p_one" value="7"/> <Point name="p_fraction" value="3.9,-4.9"/> <Point name="p_two_fraction" value="3.9 -4.9"/>
  <Point name="p_exp_one_word" value="1e2,5"/> <Point name="p_exp_two_words" value="1e2 5"/>
  <Point name="p_comma_word" value="1,2 3"/>
  <Rect name="r_two_words" value="1 2"/> <Rect name="r_one_word" value="1,2,3,4"/>
  <Vector3 name="v_two_words" value="1 2"/> <Vector3 name="v_one_word" value="0.5;1;-2"/>
  <wstring name="s_text" value="Hello runway"/> <wstring name="s_none"/>
  <intarray name="ia_gap"><n value="4"/><n/><other value="6"/></intarray>
  <intarray name="ia_empty"/>
  <floatarray name="fa"><n value="0.25"/></floatarray>
  <pointarray name="pa"><n value="1,2"/><n value="3 4"/></pointarray>
  <rectarray name="ra"><n value="1 2 3 4"/></rectarray>
  <vector3array name="va"><n value="1;2;3"/></vector3array>
  <wstringarray name="sa_gap"><n value="a"/><n/><n value="c"/></wstringarray>
)";

class BasicValues : public datatest::DataTest {
 protected:
  // VALUES_TEST_KEY is defined as a string before the file loads. i_key, whose value text is
  // "#VALUES_TEST_KEY", is expected to read 42 from it.
  void SetUp() override {
    DataTest::SetUp();
    UseResourceManager();
    resources_->DefineString(L"VALUES_TEST_KEY", L"42");
    WriteDefinitions("values.xml", kValues);
    LoadResourceFile(L"values.xml");
  }

  // Copies the value out of a typed handle and gives nullopt when the handle tests false. That
  // happens for a name defined without value, and for a definition of another type, as with s_text
  // read as a list.
  template <class T>
  std::optional<T> Value(const wchar_t* name) {
    TResourceHandle<T> handle{istring(name)};
    if (!handle) return std::nullopt;
    return *handle;
  }
};

TEST_F(BasicValues, ConstantsFollowTheirTextRules) {
  struct BoolCase {
    const wchar_t* name;
    std::optional<bool> value;
  } const bools[] = {{L"b_zero", false}, {L"b_two", true},  {L"b_minus", false},      {L"b_on", false},
                     {L"b_TRUE", true},  {L"b_yes", true},  {L"b_none", std::nullopt}};
  // 2 reads true but both 0 and -1 read false, so the rule is more than non-zero. "on" reads false
  // while "TRUE" and "Yes" read true.
  for (const BoolCase& c : bools) EXPECT_EQ(Value<bool>(c.name), c.value) << c.name;

  struct IntCase {
    const wchar_t* name;
    std::optional<int> value;
  } const ints[] = {{L"i_letters", 12}, {L"i_blank", 7}, {L"i_words", 0},
                    {L"i_huge", 0},     {L"i_none", std::nullopt}, {L"i_key", 42}};
  // Reading skips a leading blank and stops at letters: "12ab" gives 12, " 7" gives 7 and "abc"
  // gives 0. The out-of-range 99999999999 gives 0 rather than a clamped or wrapped number.
  for (const IntCase& c : ints) EXPECT_EQ(Value<int>(c.name), c.value) << c.name;
  // The exponent is applied and the trailing x is ignored: 2.5e1 is 25.
  EXPECT_EQ(Value<float>(L"f_exp"), 25.0f);

  struct PointCase {
    const wchar_t* name;
    zs::Point value;
  } const points[] = {{L"p_blank", {3, 4}},       {L"p_semi", {3, 4}},           {L"p_comma", {3, 4}},
                      {L"p_one", {7, 0}},         {L"p_fraction", {3, -4}},      {L"p_two_fraction", {3, -4}},
                      {L"p_exp_one_word", {100, 5}}, {L"p_exp_two_words", {1, 5}}, {L"p_comma_word", {1, 3}}};
  // With a blank, the text splits at blanks and each word gives its leading integer, so "1e2 5" is
  // (1, 5) and "1,2 3" is (1, 3). Without one, a comma or semicolon splits and "1e2,5" is (100,
  // 5). Fractions go toward zero (3.9 to 3, -4.9 to -4), and a missing y is 0.
  for (const PointCase& c : points) EXPECT_EQ(Value<zs::Point>(c.name), c.value) << c.name;

  // Two words fill only the first two fields and leave the rest 0; the comma form fills all four.
  EXPECT_EQ(Value<zs::Rect>(L"r_two_words"), zs::Rect(1, 2, 0, 0));
  EXPECT_EQ(Value<zs::Rect>(L"r_one_word"), zs::Rect(1, 2, 3, 4));
  EXPECT_EQ(Value<zs::VectorT3<float>>(L"v_two_words"), zs::VectorT3<float>(1, 2, 0));
  EXPECT_EQ(Value<zs::VectorT3<float>>(L"v_one_word"), zs::VectorT3<float>(0.5f, 1, -2));
  EXPECT_EQ(Value<std::wstring>(L"s_text"), L"Hello runway");
  // A text without "value" is the empty text, not nothing.
  EXPECT_EQ(Value<std::wstring>(L"s_none"), L"");
  // Defined without a value: the name is taken, the handle reads nothing.
  EXPECT_TRUE(Registry().IsDefined(L"i_none"));
  // GetResource still finds the definition, although Value<int> gives nullopt for the same name.
  EXPECT_TRUE(TResourceHandle<int>(L"i_none").GetResource());
}

TEST_F(BasicValues, ListsSkipChildrenWithoutValueExceptTexts) {
  // The value-less <n/> is dropped while <other value="6"/> counts, so children are read by their
  // value, not by their tag name.
  EXPECT_EQ(Value<std::vector<int>>(L"ia_gap"), (std::vector<int>{4, 6}));
  // A list with no children is an empty vector, not nullopt.
  EXPECT_EQ(Value<std::vector<int>>(L"ia_empty"), std::vector<int>());
  EXPECT_EQ(Value<std::vector<float>>(L"fa"), std::vector<float>{0.25f});
  EXPECT_EQ(Value<std::vector<zs::Point>>(L"pa"), (std::vector<zs::Point>{{1, 2}, {3, 4}}));
  EXPECT_EQ(Value<std::vector<zs::Rect>>(L"ra"), std::vector<zs::Rect>{zs::Rect(1, 2, 3, 4)});
  EXPECT_EQ(Value<std::vector<zs::VectorT3<float>>>(L"va"), (std::vector<zs::VectorT3<float>>{{1, 2, 3}}));
  // Text lists keep a value-less child as an empty text, so sa_gap has three entries.
  EXPECT_EQ(Value<std::vector<std::wstring>>(L"sa_gap"), (std::vector<std::wstring>{L"a", L"", L"c"}));
  // A single text is no list.
  EXPECT_EQ(Value<std::vector<std::wstring>>(L"s_text"), std::nullopt);
}

}  // namespace
