// The developer's score inspector: a modal window over the whole screen that shows the HTML
// score report of one inspectable model and follows it as the model rescores. Closed by its
// button; it pauses nothing behind it.
#pragma once

#include <boost/signals2/connection.hpp>

#include "framework/ItemRef.h"
#include "widgets/controls/Button.h"
#include "widgets/html/SDHtmlActor.h"
#include "widgets/screen/ColorRect.h"
#include "widgets/screen/ModalItem.h"
#include "widgets/text/TextBlock.h"

namespace Development {

class InspectableDressedModelActor;

class ScoringInspector : public zs::ModalItem {
 public:
  static constexpr int32_t kViewWidth = 512;
  static constexpr int32_t kViewHeight = 480;
  static constexpr int32_t kOpenPriority = 1000000;
  static constexpr int32_t kCloseClickId = static_cast<int32_t>(0xdeadbeefu);

  ScoringInspector();
  ~ScoringInspector() override;

  // Binds the first model it is shown for (its new reports load into the view as they come),
  // loads the bound model's report and opens over the root.
  virtual void ShowFor(InspectableDressedModelActor* model);
  bool HandleEvent(zs::Event& event) override;
  // The screen behind keeps running.
  void PauseOthers(bool pause) override;

  InspectableDressedModelActor* GetBoundModel() const { return boundModel_.Get(); }
  zs::ColorRect& GetFrame() { return frame_; }
  zs::SDHtmlActor& GetView() { return view_; }
  zs::TextBlock& GetTitle() { return title_; }
  zs::Button& GetCloseButton() { return closeButton_; }

 private:
  void CreateView();

  zs::ItemRef<InspectableDressedModelActor> boundModel_;
  boost::signals2::scoped_connection reportConnection_;
  zs::ColorRect frame_;
  zs::SDHtmlActor view_;
  zs::TextBlock title_;
  zs::Button closeButton_;
};

}  // namespace Development
