#include "app/MinimalGame.h"

#include "render/Display.h"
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
  display->FinishFrame();
}

void MinimalGame::HandleEvent(const zs::Event& event) {
  if (event.GetEventType() == zs::kEventQuit) {
    application_->PostQuit();
  }
}
