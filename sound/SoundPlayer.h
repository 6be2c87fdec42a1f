// An item that plays the sounds of one category on the pool channels assigned to it. Requests
// (by id, by variant of a sound group, or by XML command) start at once, wait in the queue,
// interrupt another or are dropped as the queue mode says; when a request that played ends, the
// item named as its cue target is cued (kind 2, the channel's index). The player also fades its
// channels out and sets their volume and pitch. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Item.h"
#include "sound/ChannelCueListener.h"
#include "sound/ChannelSlot.h"
#include "sound/PlayRequest.h"

namespace zs {

class ResSoundAudiere;

class SoundPlayer : public Item, public ChannelCueListener {
 public:
  // The cue kind a cue target receives when its sound has ended.
  static constexpr int kCueSoundEnded = 2;

  SoundPlayer();
  // Stops no channel; its channels stop telling it about their sounds.
  ~SoundPlayer() override;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  bool IsKindOf(int32_t typeId) const override;
  // The application's clock, so item clocks and their pauses never touch the player's timing.
  int32_t GetTicks() const override;
  // A player has no children.
  void AddChild(Item* child) override;
  // "Play" (id, cue, loops) and "PlayRandom" (id); both are handled even without an id.
  bool HandleCommand(const std::wstring& name, XmlData* xml) override;
  // Only the player's own channel reports (no sender, kind 0, a live request's handle) end a
  // request; any other cue is ignored.
  void Cue(Base* sender, int32_t kind, intptr_t data) override;
  void Cycle() override;
  void Draw(const DrawContext& context) override;
  // A slider's value event carrying the volume group sets the volume.
  bool HandleEvent(Event& event) override;

  void OnChannelCue(const std::wstring& id) override;

  virtual int GetQueueMode() const;
  virtual int GetVolume() const;
  virtual void SetQueueMode(int mode);
  virtual void SetVolumeGroup(int group);
  virtual void SetPitchShift(float shift);
  // Grows the pool to hold the index when needed; false when the slot exists already.
  virtual bool AssignChannel(int index);
  virtual void ForgetCueTarget(const std::wstring& name);
  virtual int GetPlayingCount() const;
  virtual void ListBusyChannels() const;
  virtual bool IsPlaying() const;
  // Takes the request; the sound name is the file to decode when the request has no sound.
  virtual void Play(PlayRequest* request, const std::wstring& soundName);
  // The volume is a factor of the player's volume; below 0 the player's volume itself.
  virtual void PlayById(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume);
  virtual void PlayFirst(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume);
  virtual void PlayNext(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume);
  virtual void PlayIndex(const std::wstring& id, int index, const std::wstring& cueTarget, int loops, float volume);
  virtual void PlayRandom(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume);
  virtual void PlayRandomUnique(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume);
  virtual void Configure(int queueMode, int volume, int queueTimeMs);
  virtual void SetVolume(int volume);
  virtual void Stop(const std::wstring& id);
  virtual bool FadeOutSound(const std::wstring& id, int durationMs);
  virtual bool FadeOutAll(int durationMs);
  virtual void StopAll();
  virtual void StopChannel(int index);
  virtual void UnassignChannel(int index);
  virtual std::wstring GetLastSoundName() const;
  virtual void AddPending(PlayRequest* request);
  virtual ChannelSlot* FindChannel(int index) const;
  virtual ChannelSlot* FindOpenChannel() const;
  virtual void SoundDone(PlayRequest* request);
  virtual void SoundStart(PlayRequest* request);

  // The handle of the request made last (it may have been dropped since).
  int GetLastRequestHandle() const { return lastHandle_; }
  // Fades out the live request of the handle: at once when it plays, from its start when it
  // waits; false when no such request lives.
  bool FadeOutRequest(int handle, int durationMs);
  // For the owner and tests: the live request of a handle, or null; the queue's length.
  PlayRequest* FindRequest(int handle) const;
  size_t GetQueueLength() const { return queue_.size(); }
  const std::vector<std::unique_ptr<ChannelSlot>>& GetSlots() const { return slots_; }

 private:
  PlayRequest* MakeRequest(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume, Sound* sound);
  // A group operation with the chosen variant (from 1) of a resource with several.
  void PlayVariant(const wchar_t* operation, ResSoundAudiere* resource, const std::wstring& id, int variant,
                   const std::wstring& cueTarget, int loops, float volume);
  // The cue target's cue, then the end of the request.
  void EndWithCue(PlayRequest* request);
  // Takes the request out of the pending list, the queue and the started-this-frame list and
  // deletes it with the sound it owns.
  void Forget(PlayRequest* request);
  void EndPendingRequests();
  void StartQueued();
  void StepFades();
  bool Verbose() const { return GetVerbose() != 0; }

  int volumeScale_ = 128;
  std::vector<PlayRequest*> pending_;
  std::vector<std::unique_ptr<ChannelSlot>> slots_;
  int queueTimeMs_ = 6000;
  std::vector<PlayRequest*> queue_;
  int queueMode_ = 0;
  int volumeGroup_ = 100;
  int volume_ = 100;
  float pitchShift_ = 1.0f;
  std::wstring lastSoundName_;
  std::vector<PlayRequest*> startedThisFrame_;
  // Every live request by its handle: a channel report names one by number, never by address.
  std::map<int, std::unique_ptr<PlayRequest>> requests_;
  int nextHandle_ = 1;
  int lastHandle_ = 0;
};

}  // namespace zs
