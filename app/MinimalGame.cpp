#include "app/MinimalGame.h"

#include "render/Display.h"
#include "shell/Rect.h"
#include "shell/Application2.h"
#include "shell/Event.h"

zs::Game* CreateGame() { return new MinimalGame(); }

void MinimalGame::Configure(zs::Application2* application) {
  application_ = application;
  application->CheckSingleInstance("Velas3");
  application->InitDisplay(800, 600, false, false);
  application->SetDebugOverlay(false);
  application->SetFrameRateCap(60);
  application->SetWindowTitle(L"Velas3");
}

void MinimalGame::Draw(zs::Display* display) {
  if (!display->BeginFrame(nullptr)) {
    return;
  }
  display->Clear(24, 20, 40, 255);
  // A few overlapping translucent rectangles show that blending reaches the screen.
  const int colours[][4] = {{230, 60, 60, 255}, {60, 200, 90, 160}, {70, 110, 240, 128}};
  for (int i = 0; i < 3; ++i) {
    display->SetColor(colours[i][0], colours[i][1], colours[i][2], colours[i][3]);
    display->DrawRect(zs::Rect(160 + i * 120, 140 + i * 90, 280, 200));
  }
  display->SetColor(255, 255, 255, 255);
  display->FinishFrame();
}

void MinimalGame::HandleEvent(const zs::Event& event) {
  if (event.GetEventType() == zs::kEventQuit) {
    application_->PostQuit();
  }
}
