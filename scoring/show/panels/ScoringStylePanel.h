// The style panel: it names the wanted style ("s2_style_name") and lists the style's attributes
// on the attribute labels of its three columns ("s2_column_a", "_b", "_c"), row by row from
// column c to column a; the show highlights the attributes an outfit matched and the scripts
// make them throb. Every change of Style rebuilds the lists.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/istring.h"
#include "framework/ItemRef.h"
#include "levels/styles/StyleData.h"
#include "scoring/show/ShowProperty.h"
#include "scoring/show/panels/ScoringPanel.h"

class StyleAttributeLabel;
struct OutfitScoringResult;

class ScoringStylePanel : public ScoringPanel {
 public:
  static constexpr const wchar_t* kResetScript = L"xml/scripts/ScoringMode2.xml:reset_style_panel";

  using LabelRef = zs::ItemRef<StyleAttributeLabel>;
  using ActiveAttribute = std::pair<istring, LabelRef>;

  ScoringStylePanel();
  ~ScoringStylePanel() override;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  // "throb_attributes": the listed labels throb, the last first, 100 ms apart.
  bool HandleCommand(const std::wstring& name, zs::XmlData* xml) override;

  SHOW_PROPERTY(std::wstring, Style, style_)

  // Keeps the result and rebuilds the panel even when the style is the one shown.
  void SetStyleForResult(const std::wstring& style, std::shared_ptr<OutfitScoringResult> result);
  // Highlights the listed labels whose attribute is in the set, 100 ms apart.
  void HighlightAttributes(const StyleData::IdSet& attributes);

  const std::vector<ActiveAttribute>& GetActiveAttributes() const { return active_; }
  const std::shared_ptr<OutfitScoringResult>& GetResult() const { return result_; }

 private:
  void OnStyleChanged(const std::wstring& style);
  // Collects the columns' labels on first use, then puts every label back into the pool.
  void ResetColumns();

  zs::ObservableValue<std::wstring> style_;
  std::vector<std::vector<LabelRef>> columns_;  // a, b, c; the labels are the columns' children
  std::vector<LabelRef> pool_;                  // taken from the back
  std::vector<ActiveAttribute> active_;
  std::shared_ptr<OutfitScoringResult> result_;
};
