// The show's labels: style names without their gender word, attribute ids shown by their
// localized names, the style attribute label's animations and the combo block's property log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/resources/ResourceManager.h"
#include "framework/scripts/StateMachineXml.h"
#include "scoring/show/labels/AttributeNameLabel.h"
#include "scoring/show/labels/ComboTextBlock.h"
#include "scoring/show/labels/ScoringLabel.h"
#include "scoring/show/labels/StyleAttributeLabel.h"
#include "scoring/show/labels/StyleNameLabel.h"
#include "tests/scoring/show/ShowFixture.h"

namespace {

using showtest::ShowTest;

class Labels : public ShowTest {};

TEST_F(Labels, StyleNamesLoseTheirFirstGenderWord) {
  const std::vector<std::pair<std::wstring, std::wstring>> cases = {
      {L"Female Casual", L"Casual"},
      {L"Male Formal", L"Formal"},
      {L"Female Male Mix", L"Male Mix"},  // once "Female " is found no "Male " is looked for
      {L"Male Female Mix", L"Male Mix"},
      {L"The Female Touch", L"The Touch"},  // anywhere in the text
      {L"female casual", L"female casual"},  // case counts
      {L"Casual", L"Casual"},
  };
  for (const auto& [given, shown] : cases) {
    StyleNameLabel label;
    label.SetProperty(L"text", given);
    EXPECT_EQ(label.GetText(), shown) << given.c_str();
  }
}

TEST_F(Labels, AttributeIdsShowTheirLocalizedNamesOrThemselves) {
  resources_->DefineString(L"attr.glam", L"Glamour");
  AttributeNameLabel label;
  label.SetProperty(L"text", L"glam");
  EXPECT_EQ(label.GetText(), L"Glamour");
  label.SetText(L"GLAM");  // ids ignore case; the table key is the id's first spelling
  EXPECT_EQ(label.GetText(), L"Glamour");
  label.SetText(L"sporty");
  EXPECT_EQ(label.GetText(), L"sporty");
}

TEST_F(Labels, ScoringLabelsPivotAboutTheirCentre) {
  auto* label = Add(new ScoringLabel());
  label->SetSize(zs::Point(101, 40));
  Frame(1000);
  EXPECT_EQ(label->GetRotationPoint(), zs::Point(50, 20));
}

// The label's animation scripts wait in their first state; the second marks the label.
const char* kLabelScripts = R"(
  <highlight_attribute_label_animation>
    <state name="wait"/>
    <state name="glow"><SetProperties target="$parent" alpha="100"/></state>
  </highlight_attribute_label_animation>
  <throb_active_attribute_label_animation>
    <state name="wait"/>
    <state name="throb"><SetProperties target="$parent" alpha="150"/></state>
  </throb_active_attribute_label_animation>
  <throb_inactive_attribute_label_animation>
    <state name="wait"/>
    <state name="throb"><SetProperties target="$parent" alpha="200"/></state>
  </throb_inactive_attribute_label_animation>)";

TEST_F(Labels, ASecondHighlightDoesNotRestartTheRunningAnimation) {
  WriteShowScripts(kLabelScripts);
  auto* label = Add(new StyleAttributeLabel());
  Frame(1000);
  label->Throb(0);
  Frame(1016);
  EXPECT_EQ(label->GetAlpha(), 200) << "a label not highlighted throbs inactive";

  // Sent on at 1116.
  zs::Item* first = label->RunAnimation(StyleAttributeLabel::kHighlightScript, 100, true);
  ASSERT_NE(first, nullptr);
  Frame(1050);
  label->Highlight(100);  // would move the switch to 1150 if it restarted
  EXPECT_EQ(label->FindItem(StyleAttributeLabel::kHighlightScript), first);
  EXPECT_TRUE(label->IsHighlighted());
  Frame(1100);
  EXPECT_EQ(label->GetAlpha(), 200);
  Frame(1120);
  EXPECT_EQ(label->GetAlpha(), 100);

  label->Throb(0);
  Frame(1140);
  EXPECT_EQ(label->GetAlpha(), 150) << "a highlighted label throbs active";
}

TEST_F(Labels, TheComboBlockLogsItsPropertiesOnlyWhenVerbose) {
  ComboTextBlock block;
  block.SetProperty(L"text", L"quiet combo");
  EXPECT_EQ(CountLogged(L"prop/value text/quiet combo"), 0);
  block.SetVerbose(1);
  EXPECT_TRUE(block.SetProperty(L"text", L"loud combo"));
  EXPECT_EQ(CountLogged(L"prop/value text/loud combo"), 1);
  EXPECT_EQ(block.GetText(), L"loud combo");
}

}  // namespace
