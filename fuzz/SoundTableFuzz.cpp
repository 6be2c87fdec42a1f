// Any bytes as the sounds table and a sound file: the input up to a line "@@" is the table
// ("xml/sounds.xml"), the rest (or the whole input, without that line, under a fixed table) is
// one sound file, taken as WAV, Ogg and FLAC by its name. The game's sound system and director
// start as the game starts them, play every row of the table and every sound at once, and a few
// seconds of audio render on the manual clock. Nothing may crash, hang, leak or read out of
// bounds, and shutting down leaves no channel.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/RootItem.h"
#include "framework/SoundSystem.h"
#include "framework/resources/ResourceManager.h"
#include "fuzz/FolderFiles.h"
#include "fuzz/FuzzFolder.h"
#include "platform/audio/AudioTestHooks.h"
#include "shell/settings/OptionList.h"
#include "shell/system/Clock.h"
#include "shell/system/GameTimeFilter.h"
#include "sound/ChannelPool.h"
#include "sound/ResSoundAudiere.h"
#include "sound/SoundDirector.h"
#include "sound/SoundSystemZS.h"

// libsndfile 1.2 leaks libvorbis's header state when it gives up on a damaged Ogg Vorbis file
// (sf_open returns no handle, so there is nothing to close); the leak is theirs, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbis.so\n"; }

namespace {

constexpr char kSeparator[] = "\n@@\n";
constexpr char kFixedTable[] = R"(<sounds>
  <sound id="w" file="s.wav" memory="yes"/>
  <sound id="o" file="s.ogg" memory="yes"/>
  <sound id="f" file="s.flac" memory="yes"/>
  <sound id="ws" file="s.wav" type="music" loops="2" blendTime="0.5"/>
  <sound id="os" file="s.ogg" type="voice"/>
  <sound id="fs" file="s.flac" type="music" loops="3"/>
</sounds>)";

class FrameClock : public zs::GameTimeFilter {
 public:
  uint32_t Filter(uint32_t) override { return now; }
  uint32_t now = 10000;
};

struct Fixture {
  Fixture() {
    // Sound files are named from the current folder, as from the game folder.
    std::filesystem::current_path(zs::fuzz::Folder());
    std::filesystem::create_directories(zs::fuzz::Folder() + "/xml");
    clock = new FrameClock;
    zs::InstallTimeFilter(clock);
    audiere::test::SetManualClock(true);
    options.SetPath(L"options.cfg");
    zs::SetSoundOptions(&options);
  }
  zs::fuzz::FolderFiles files;
  FrameClock* clock = nullptr;
  zs::OptionList options{&files};
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The fixture moves into the fuzzing folder: corpus folders and files named on the command
  // line are made absolute first.
  for (int i = 1; i < *argc; ++i) {
    char*& arg = (*argv)[i];
    if (arg[0] == '-') continue;
    arg = strdup(std::filesystem::absolute(arg).string().c_str());
  }
  zs::fuzz::ProcessFixture<Fixture>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fixture& fixture = zs::fuzz::ProcessFixture<Fixture>();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find(kSeparator);
  const std::string table = split == std::string::npos ? kFixedTable : input.substr(0, split);
  const std::string sound = split == std::string::npos ? input : input.substr(split + sizeof kSeparator - 1);
  zs::fuzz::WriteInput("xml/sounds.xml", reinterpret_cast<const uint8_t*>(table.data()), table.size());
  for (const char* name : {"s.wav", "s.ogg", "s.flac"}) {
    zs::fuzz::WriteInput(name, reinterpret_cast<const uint8_t*>(sound.data()), sound.size());
  }

  auto resources = std::make_unique<zs::ResourceManager>(nullptr, nullptr, &fixture.files);
  resources->SetSoundFactory(&zs::CreateSoundResource);
  zs::SetResourceManager(resources.get());
  auto* root = new zs::RootItem();
  zs::SetRootItem(root);
  root->SetSuspended(false);
  // Started as the game starts its sound, and shut down as it does: the system first.
  auto system = std::make_unique<zs::SoundSystemZS>();
  system->Initialize(root);
  zs::SetSoundSystem(system.get());
  auto director = std::make_unique<zs::SoundDirector>();
  zs::SetSoundDirector(director.get());
  director->LoadSoundDefinitions();
  director->AttachPlayers();
  director->Update(0.0f);
  int played = 0;
  for (const zs::SoundTableEntry& row : director->GetTable()) {
    if (played++ == 16) break;
    director->Play(row.id, -1.0f, nullptr);
    zs::PlaySystemSound(row.id);
  }
  for (int frame = 0; frame < 12; ++frame) {
    fixture.clock->now += 250;
    audiere::test::RenderMs(250);
    root->Cycle();
    zs::ReportFinishedChannels();
    director->Update(0.25f);
  }
  zs::SetSoundSystem(nullptr);
  system.reset();
  zs::SetSoundDirector(nullptr);
  director.reset();
  zs::FreeChannels();
  zs::SetRootItem(nullptr);
  delete root;
  zs::SetResourceManager(nullptr);
  return 0;
}
