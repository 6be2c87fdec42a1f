/*
 * Gives the score panels their actor base and logging of missing parts. reported_ holds each name
 * already logged, so a name looked up every frame is logged once per panel.
 */
#include "scoring/show/panels/ScoringPanel.h"

#include "shell/system/DebugStream.h"

ScoringPanel::ScoringPanel() : Actor(L"ScoringPanel") {}
ScoringPanel::~ScoringPanel() = default;

bool ScoringPanel::SetProperty(const std::wstring& name, const std::wstring& value) {
  return Actor::SetProperty(name, value);
}

void ScoringPanel::ReportMissing(const std::wstring& what) {
  if (!reported_.insert(what).second) return;
  zs::DebugStream() << L"score panel " << GetName() << L" has no " << what << L"; it is skipped";
}
