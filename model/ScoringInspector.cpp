#include "model/ScoringInspector.h"

#include "framework/RootItem.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "model/InspectableDressedModelActor.h"
#include "render/pixels/PixelFormat.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"

namespace Development {

namespace {

// The display the game hands its resource manager is the application's; tests hand their own.
zs::Display* ViewDisplay() {
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    if (zs::Display* display = resources->GetDisplay()) return display;
  }
  zs::ApplicationWin32* application = zs::GetApplication();
  return application ? application->GetDisplay() : nullptr;
}

}  // namespace

ScoringInspector::ScoringInspector() {
  SetName(L"ScoringInspector");
  // 2. The frame: the view with a border of 4 pixels.
  frame_.SetName(L"ScoringInspector::_frame");
  frame_.SetSize(zs::Point(kViewWidth + 8, kViewHeight + 8));
  frame_.Actor::SetColor(zs::Color(0, 0, 0, 255));
  frame_.SetColor(zs::Color(255, 255, 255, 255));
  AddChild(&frame_);
  // 3.
  view_.SetName(L"ScoringInspector::_view");
  view_.SetForcedAlpha(255);
  view_.SetSize(zs::Point(kViewWidth, kViewHeight));
  CreateView();
  view_.SetPosition(zs::Point(4, 4));
  frame_.AddChild(&view_);
  // 4. The button's centre on the frame's corner at (4, 4).
  closeButton_.SetName(L"ScoringInspector::_close");
  closeButton_.SetPriority(kOpenPriority);
  closeButton_.SetAnimById(L"s2_PowerUp_Highlight", -1, -1);
  closeButton_.SetScale(0.25);
  closeButton_.SetClickID(kCloseClickId);
  closeButton_.SetPosition(zs::Point(4 - closeButton_.GetWidth() / 2, 4 - closeButton_.GetHeight() / 2));
  frame_.AddChild(&closeButton_);
  // 5. The title line just above the frame.
  title_.SetName(L"ScoringInspector::_title");
  title_.SetAlign(1);
  title_.SetVAlign(2);
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    title_.SetFont(resources->ResolveText(L"#HUD_SCORE_FONT"));
  }
  title_.SetSize(zs::Point(kViewWidth, 20));
  title_.SetText(L"Score Stats Cheat (Press L to loop in Scoring Mode)");
  title_.SetColor(zs::Color(255, 255, 0, 255));
  title_.SetPosition(zs::Point(frame_.GetWidth() / 20, -20));
  frame_.AddChild(&title_);
  // 6. Centred on an 800 x 600 screen.
  frame_.SetPosition(zs::Point((800 - frame_.GetWidth()) / 2, (600 - frame_.GetHeight()) / 2));
}

ScoringInspector::~ScoringInspector() { reportConnection_.disconnect(); }

void ScoringInspector::CreateView() {
  if (view_.GetWebView()) return;
  view_.CreateView(ViewDisplay(), kViewWidth, kViewHeight, zs::A8R8G8B8);
  view_.SetTransparent(false);
}

void ScoringInspector::ShowFor(InspectableDressedModelActor* model) {
  // A view the web core could not make at construction is made now.
  CreateView();
  // 1. The first binding stays.
  if (!boundModel_ && model) {
    boundModel_ = model;
    zs::SDHtmlActor* view = &view_;
    reportConnection_ = model->ConnectHTML([view](const std::wstring& html, const std::wstring&) { view->SetHtml(html); });
  }
  // 2. An empty report loads as an empty page.
  if (InspectableDressedModelActor* bound = boundModel_.Get()) view_.SetHtml(bound->GetHTML());
  // 3.
  if (zs::RootItem* root = zs::GetRootItem()) Open(root, kOpenPriority);
}

bool ScoringInspector::HandleEvent(zs::Event& event) {
  if (event.GetEventType() == zs::kEventButtonClick &&
      static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0)) == kCloseClickId) {
    Close();
    event.handled = 1;
    return true;
  }
  return zs::Item::HandleEvent(event);
}

void ScoringInspector::PauseOthers(bool) {}

}  // namespace Development
