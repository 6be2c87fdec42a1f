/*
 * Each test gets a held frame clock installed as the time filter and a new root that is not
 * suspended, with the C runtime random generator seeded with a fixed value so particle runs
 * repeat. Define loads particle systems into the shared library and records their ids, and
 * tear-down removes exactly those templates after deleting the root. LogContains scans every log
 * line while they are locked.
 */
#include "ParticleFixture.h"

#include <list>

#include "framework/XmlData.h"
#include "platform/win32/CrtRandom.h"
#include "shell/Clock.h"
#include "shell/Log.h"
#include "widgets/ParticleLibrary.h"

namespace zs::particletest {

void ParticleTest::SetUp() {
  clock_ = new HeldFrameTime();
  InstallTimeFilter(clock_);
  root_ = new RootItem();
  SetRootItem(root_);
  root_->SetSuspended(false);
  // A fixed seed gives every run the same random sequence.
  crt_srand(12345);
}

void ParticleTest::TearDown() {
  delete root_;
  SetRootItem(nullptr);
  InstallTimeFilter(nullptr);
  // The library outlives the test, so only the templates this test defined are removed.
  for (int32_t id : defined_) GetParticleLibrary().RemoveTemplate(id);
}

void ParticleTest::Define(const std::string& systems, const std::vector<int32_t>& ids) {
  XmlMutableData document;
  ASSERT_TRUE(document.ParseNarrow("<root>" + systems + "</root>", L""));
  ASSERT_TRUE(GetParticleLibrary().LoadParticleDocument(document));
  // Ids are recorded only after the document loaded, since a failed assertion returns before this
  // line.
  defined_.insert(defined_.end(), ids.begin(), ids.end());
}

bool ParticleTest::LogContains(const std::wstring& text) const {
  bool found = false;
  // The lock is held for the whole scan and released afterwards whether or not the text was found.
  for (const std::wstring& line : LockLogLines()) found = found || line.find(text) != std::wstring::npos;
  UnlockLogLines();
  return found;
}

}  // namespace zs::particletest
