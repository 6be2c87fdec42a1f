/*
 * Rebuilds the style panel on each change of Style: the reset script runs, ResetColumns returns
 * every column label to the pool, and a defined style sets the name label and hands each attribute
 * the next pooled label. active_ keeps the attribute and label pairs in the order handed out;
 * HighlightAttributes and "throb_attributes" walk it.
 */
#include "scoring/show/panels/ScoringStylePanel.h"

#include <algorithm>
#include <map>

#include "data/TResourceHandle.h"
#include "data/catalog/GameResourceHelpers.h"
#include "scoring/rules/OutfitScoringResult.h"
#include "scoring/show/labels/StyleAttributeLabel.h"
#include "scoring/show/labels/StyleNameLabel.h"
#include "shell/system/DebugStream.h"

namespace {

// Indexed like columns_, so column 0 is "a" and 2 is "c".
const wchar_t* const kColumnNames[] = {L"s2_column_a", L"s2_column_b", L"s2_column_c"};

}  // namespace

ScoringStylePanel::ScoringStylePanel() {
  SetName(L"ScoringStylePanel");
  // Only the first argument, the new style, is used.
  ConnectStyle([this](const std::wstring& style, const std::wstring&) { OnStyleChanged(style); });
}

ScoringStylePanel::~ScoringStylePanel() = default;

bool ScoringStylePanel::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"style" || name == L"_Style") SetStyle(value);
  return ScoringPanel::SetProperty(name, value);
}

bool ScoringStylePanel::HandleCommand(const std::wstring& name, zs::XmlData* xml) {
  if (name != L"throb_attributes") return ScoringPanel::HandleCommand(name, xml);
  // The last listed label throbs at 100 ms, the one before at 200, and so on; a deleted label
  // still takes its step.
  int32_t delay = 100;
  for (auto it = active_.rbegin(); it != active_.rend(); ++it) {
    if (StyleAttributeLabel* label = it->second.Get()) label->Throb(delay);
    delay += 100;
  }
  return true;
}

void ScoringStylePanel::SetStyleForResult(const std::wstring& style, std::shared_ptr<OutfitScoringResult> result) {
  result_ = std::move(result);
  // Clearing first makes the second set a change even when style is the one shown; an empty style
  // leaves the panel reset.
  SetStyle(std::wstring());
  SetStyle(style);
}

void ScoringStylePanel::HighlightAttributes(const StyleData::IdSet& attributes) {
  // Only highlighted labels advance the delay, so three matches get 100, 200 and 300 ms wherever
  // they sit.
  int32_t delay = 100;
  for (const ActiveAttribute& entry : active_) {
    if (attributes.count(entry.first) == 0) continue;
    StyleAttributeLabel* label = entry.second.Get();
    if (!label) continue;
    label->Highlight(delay);
    delay += 100;
  }
}

void ScoringStylePanel::OnStyleChanged(const std::wstring& style) {
  RunScript(kResetScript, std::wstring());
  ResetColumns();
  // An empty style leaves every label pooled and none listed.
  if (style.empty()) return;
  // The name as shown, without its gender word; an attribute that repeats it is not listed.
  std::wstring shownName;
  if (auto* nameLabel = FindRequiredPart<StyleNameLabel>(L"s2_style_name")) {
    nameLabel->SetText(style);
    shownName = nameLabel->GetText();
  }
  const TResourceHandle<StyleData> definition{istring(style)};
  if (!definition) {
    zs::DebugStream() << L"style panel " << GetName() << L": the style \"" << style
                      << L"\" is not defined; no attributes are shown";
    return;
  }
  // Attributes are taken in the map's key order under IStringLessOp.
  const std::map<istring, int, IStringLessOp> weights = definition->weights;
  for (const auto& [attribute, weight] : weights) {
    // Once the labels run out, the remaining attributes are not shown.
    if (pool_.empty()) break;
    const std::wstring display = GetLocalizedAttributeName(attribute);
    if (display == shownName) continue;
    StyleAttributeLabel* label = nullptr;
    while (!label && !pool_.empty()) {  // a label deleted by the screen is passed over
      label = pool_.back().Get();
      pool_.pop_back();
    }
    if (!label) break;
    active_.emplace_back(attribute, label);
    // The label treats the text as an attribute id once more.
    label->SetText(display);
  }
}

void ScoringStylePanel::ResetColumns() {
  // Labels are collected while every column is still empty, so a screen with no labels is searched
  // again on the next reset.
  const bool collected = std::any_of(columns_.begin(), columns_.end(), [](const auto& c) { return !c.empty(); });
  if (!collected) {
    columns_.assign(3, {});
    for (size_t i = 0; i < 3; ++i) {
      zs::Item* column = FindRequiredPart<zs::Item>(kColumnNames[i]);
      if (!column) continue;
      for (zs::Item* child : column->GetChildren()) {
        if (auto* label = dynamic_cast<StyleAttributeLabel*>(child)) columns_[i].emplace_back(label);
      }
    }
  }
  active_.clear();
  pool_.clear();
  // Columns of unequal length give the labels they have: the rows run as far as the longest.
  size_t rows = 0;
  for (const auto& column : columns_) rows = std::max(rows, column.size());
  // Rows are pushed last row first, columns a to c, and taken from the back. With two rows the
  // order handed out is c0, b0, a0, c1, b1, a1.
  for (size_t row = rows; row-- > 0;) {
    for (const auto& column : columns_) {
      if (row >= column.size()) continue;
      StyleAttributeLabel* label = column[row].Get();
      if (!label) continue;
      label->SetHighlighted(false);
      pool_.emplace_back(label);
    }
  }
}
