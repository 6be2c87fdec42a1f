/*
 * Shows the attributes of a style as labels in two blocks and colours each one as met or not.
 * Build reads the style's data and drops the attribute matching the style's own name with its
 * gender prefix stripped. It sorts the rest longest name first and lays out at most 20: the first
 * 12 in three columns with localized text, and the rest in two columns with the id itself. Labels
 * are created with new, added as children and kept by id in labels_; Clear removes and deletes
 * them.
 */
#include "studio/AttList.h"

#include <algorithm>
#include <vector>

#include "data/TResourceHandle.h"
#include "data/catalog/GameResourceHelpers.h"
#include "game/RunwayAccess.h"
#include "levels/styles/StyleData.h"
#include "levels/styles/StyleRegistry.h"
#include "widgets/text/Label.h"

namespace {

constexpr size_t kFirstBlock = 12;
// 12 labels fill four rows of three, and the remaining 8 of the 20 fill four rows of two.
constexpr size_t kAllBlocks = 20;
constexpr int kFirstWidth = 110;
constexpr int kFirstX = -50;
constexpr int kSecondWidth = 69;
constexpr int kSecondX = 280;

struct AttributeWeightEntry {
  int weight;
  std::wstring name;
};

bool SameColour(const zs::Color& a, const zs::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

AttList::AttList(int, int, int rowHeight, const zs::Color& normalColour, const zs::Color& metColour,
                 const std::wstring& fontName)
    : rowHeight_(rowHeight), normalColour_(normalColour), metColour_(metColour), fontName_(fontName) {
  SetName(L"AttList");
}

AttList::~AttList() { Clear(); }

void AttList::Clear() {
  // Each label leaves the child list before it is deleted, so the item keeps no dangling child.
  for (auto& [id, label] : labels_) {
    RemoveChild(label);
    delete label;
  }
  labels_.clear();
}

zs::Label* AttList::GetLabel(const std::wstring& id) const {
  const auto found = labels_.find(id);
  return found == labels_.end() ? nullptr : found->second;
}

void AttList::Build(const std::wstring& styleName) {
  // 1.
  const istring style(styleName);
  const TResourceHandle<StyleData> data{style};
  // An unknown style returns before Clear, leaving the previous labels and style name in place.
  if (!data) return;
  // 2-4.
  Clear();
  styleName_ = styleName;
  const istring own(StripStyleGenderPrefix(styleName));
  std::vector<AttributeWeightEntry> entries;
  for (const istring& id : data->attributes) {
    if (id == own) continue;  // ids compare ignoring case
    entries.push_back({GetStyleRegistry().GetAttributeWeight(id, style), id.GetText()});
  }
  // 5.
  std::stable_sort(entries.begin(), entries.end(), [](const AttributeWeightEntry& a, const AttributeWeightEntry& b) {
    // Sorts the longest name first; stable_sort keeps the data order among names of equal length.
    return a.name.size() > b.name.size();
  });
  // 6-7.
  for (size_t i = 0; i < std::min(entries.size(), kAllBlocks); ++i) {
    const std::wstring& name = entries[i].name;
    if (i < kFirstBlock) {
      const int k = static_cast<int>(i);
      // For example, k = 4 sits in column 1, row 1, at x 110 - 50 = 60 and y one row height; its
      // priority is its position.
      AddLabel(name, GetLocalizedAttributeName(istring(name)), k,
               zs::Point((k % 3) * kFirstWidth + kFirstX, (k / 3) * rowHeight_), kFirstWidth);
    } else {
      const int j = static_cast<int>(i - kFirstBlock);
      // For example, j = 3 sits at x 280 + 69 = 349 on the second row; this block shows the id
      // untranslated.
      AddLabel(name, name, j, zs::Point(kSecondX + (j % 2) * kSecondWidth, (j / 2) * rowHeight_), kSecondWidth);
    }
  }
  // 8.
  built_ = true;
}

zs::Label* AttList::AddLabel(const std::wstring& id, const std::wstring& text, int priority, const zs::Point& position,
                             int width) {
  auto* label = new zs::Label();
  label->SetPriority(priority);
  label->SetPosition(position);
  label->SetText(text);
  label->SetAlign(2, 0);
  label->SetSize(zs::Point(width, rowHeight_));
  label->SetFont(fontName_);
  label->SetColor(normalColour_);
  AddChild(label);
  // Two ids of one text but another letter case keep the first label.
  if (!labels_.emplace(id, label).second) {
    RemoveChild(label);
    delete label;
    return nullptr;
  }
  return label;
}

void AttList::MarkAttribute(const std::wstring& id, bool met) {
  // Ignored before the first successful Build; an id with no label is ignored too.
  if (!built_) return;
  if (zs::Label* label = GetLabel(id)) label->SetColor(met ? metColour_ : normalColour_);
}

void AttList::ResetMarks() {
  for (auto& [id, label] : labels_) label->SetColor(normalColour_);
}

double AttList::MetFraction() const {
  if (labels_.empty()) return 0.0;
  int met = 0;
  // Met is judged by colour: with 3 of 12 labels in the met colour, the result is 0.25, and if
  // both colours are equal, every label counts.
  for (const auto& [id, label] : labels_) met += SameColour(label->GetColor(), metColour_) ? 1 : 0;
  return static_cast<double>(met) / static_cast<double>(labels_.size());
}
