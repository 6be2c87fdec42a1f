/*
 * Builds the world for the player tests on top of SoundFixture and tears it down again. SetUp
 * installs a FrameClock as the time filter and sets a root item as the global root, not suspended.
 * It adds a file system over the test folder, a resource manager that creates sound resources, and
 * a CueRecorder under the root. TearDown clears each global before freeing what it pointed to, in
 * reverse order.
 */
#include "PlayerFixture.h"

#include "framework/resources/XmlData.h"
#include "platform/audio/AudioTestHooks.h"
#include "shell/system/Clock.h"
#include "sound/ChannelPool.h"
#include "sound/ResSoundAudiere.h"

namespace zs::soundtest {

void PlayerFixture::SetUp() {
  SoundFixture::SetUp();
  clock_ = new FrameClock();
  InstallTimeFilter(clock_);
  root_ = new RootItem();
  SetRootItem(root_);
  root_->SetSuspended(false);
  files_ = std::make_unique<FileSystemWin32>();
  files_->SetGameFolder(folder_.wstring());
  files_->SetUserFolder(nullptr);
  NewResourceManager();
  waiter_ = std::make_unique<CueRecorder>(L"waiter");
  root_->AddChild(waiter_.get());
}

void PlayerFixture::TearDown() {
  waiter_.reset();
  SetResourceManager(nullptr);
  resources_.reset();
  files_.reset();
  SetRootItem(nullptr);
  delete root_;
  InstallTimeFilter(nullptr);
  SoundFixture::TearDown();
}

void PlayerFixture::NewResourceManager() {
  // The global is cleared before the reassignment frees the old manager, so it never points at a
  // freed object.
  SetResourceManager(nullptr);
  resources_ = std::make_unique<ResourceManager>(nullptr, nullptr, files_.get());
  resources_->SetSoundFactory(&CreateSoundResource);
  SetResourceManager(resources_.get());
}

void PlayerFixture::Define(const std::string& sounds) {
  XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow("<sounds>" + sounds + "</sounds>", L""));
  resources_->ReadDefinitions(&xml);
}

// The game clock and the audio clock move by the same amount before the tree cycles. After that,
// the channels that finished during this frame report their cues.
void PlayerFixture::Frame(int ms) {
  clock_->now += static_cast<uint32_t>(ms);
  audiere::test::RenderMs(ms);
  root_->Cycle();
  ReportFinishedChannels();
}

}  // namespace zs::soundtest
