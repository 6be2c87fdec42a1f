/*
 * Plays sound requests on the pool channels the player holds, letting each start, wait, interrupt
 * another or be dropped. MakeRequest gives each request a positive handle and stores it in
 * requests_, which owns it. The queue, the pending list, the started-this-frame list and the slots
 * hold only raw pointers, so these are cleared before the map entry is erased: Forget clears the
 * lists, and SoundDone also clears the slot. SoundStart gives the channel the handle as text, and
 * the channel's report comes back through OnChannelCue, Cue and EndWithCue, which cues the target
 * and ends the request. Cycle runs once a frame: it ends requests on idle channels, fills free
 * slots from the queue, steps fades and resets the same-frame list.
 */
#include "sound/SoundPlayer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "shell/Event.h"
#include "shell/system/Clock.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "sound/Channel.h"
#include "sound/ChannelPool.h"
#include "sound/ResSoundAudiere.h"
#include "sound/SoundQueueMode.h"

namespace zs {

namespace {

// Removes the first occurrence, if any.
void RemoveFirst(std::vector<PlayRequest*>& list, const PlayRequest* request) {
  auto it = std::find(list.begin(), list.end(), request);
  if (it != list.end()) list.erase(it);
}

bool Contains(const std::vector<PlayRequest*>& list, const PlayRequest* request) {
  return std::find(list.begin(), list.end(), request) != list.end();
}

// Null when there is no resource manager or when the loaded resource is not a ResSoundAudiere;
// callers then play nothing.
ResSoundAudiere* LoadSoundResource(const std::wstring& id) {
  ResourceManager* resources = GetResourceManager();
  return resources ? dynamic_cast<ResSoundAudiere*>(resources->LoadSound(id, 1, true)) : nullptr;
}

// Below 9 a volume slider is off.
constexpr int kSliderFloor = 9;

}  // namespace

SoundPlayer::SoundPlayer() = default;

// The pool may already be freed (the sound system goes first at shutdown), so the channels are
// reached through the pool, never through the slots.
SoundPlayer::~SoundPlayer() { ForgetChannelListener(this); }

bool SoundPlayer::IsKindOf(int32_t typeId) const { return typeId == kTypeSoundPlayer || Item::IsKindOf(typeId); }

int32_t SoundPlayer::GetTicks() const { return static_cast<int32_t>(GetTimeMs()); }

void SoundPlayer::AddChild(Item*) {}

void SoundPlayer::Draw(const DrawContext&) {}

bool SoundPlayer::HandleCommand(const std::wstring& name, XmlData* xml) {
  if (name == L"Play") {
    std::wstring id;
    if (xml) xml->GetString(L"id", id, L"");
    // The id stays empty without XML, so xml is non-null wherever it is read below; loops defaults
    // to 1, and the volume -1 means the player's own volume.
    if (!id.empty()) {
      std::wstring cue;
      int loops = 1;
      xml->GetString(L"cue", cue, L"");
      xml->GetInt(L"loops", loops, 1);
      PlayById(id, cue, loops, -1.0f);
    }
    return true;
  }
  if (name == L"PlayRandom") {
    std::wstring id;
    if (xml) xml->GetString(L"id", id, L"");
    // Plays a random variant once, with no cue target, at the player's volume.
    if (!id.empty()) PlayRandom(id, std::wstring(), 1, -1.0f);
    return true;
  }
  return Item::HandleCommand(name, xml);
}

// Turns the channel's cue id text back into a handle and passes it in the one shape Cue accepts:
// no sender and kind 0.
void SoundPlayer::OnChannelCue(const std::wstring& id) { Cue(nullptr, 0, WideCharsToInt(id.c_str())); }

void SoundPlayer::Cue(Base* sender, int32_t kind, intptr_t data) {
  // The range check comes before the narrowing cast, so a data value outside the int range can
  // never be read as a live handle.
  if (sender != nullptr || kind != 0 || data < INT_MIN || data > INT_MAX) return;
  PlayRequest* request = FindRequest(static_cast<int>(data));
  // A handle whose request has already ended finds nothing, and the report is dropped.
  if (!request) return;
  if (Verbose()) DebugStream() << "SoundPlayer::Cue() - pData = " << static_cast<const void*>(request);
  EndWithCue(request);
}

void SoundPlayer::EndWithCue(PlayRequest* request) {
  // Kept apart: the cued item may end the request (a Stop or StopAll from inside its Cue), which
  // frees it.
  const int handle = request->handle;
  if (!request->cueTarget.empty()) {
    RootItem* root = GetRootItem();
    Item* target = root ? root->FindItem(request->cueTarget) : nullptr;
    if (target) {
      DebugStream() << "--> " << GetName() << " is cuing " << target->GetName();
      // The target gets kind 2 and the index of the request's channel, or 0 when the request holds
      // no slot.
      target->Cue(this, kCueSoundEnded, request->slot ? request->slot->index : 0);
    } else {
      DebugStream() << "Cue target not found! " << GetName() << " is trying to cue " << request->cueTarget;
    }
  }
  // Looked up again by handle: if the cue already ended the request, its pointer is gone and
  // nothing more is done.
  if (PlayRequest* live = FindRequest(handle)) SoundDone(live);
}

PlayRequest* SoundPlayer::FindRequest(int handle) const {
  auto it = requests_.find(handle);
  return it == requests_.end() ? nullptr : it->second.get();
}

void SoundPlayer::Cycle() {
  Item::Cycle();
  // Ending idle requests before starting queued ones lets a slot freed this frame take the queue's
  // front in the same frame.
  EndPendingRequests();
  StartQueued();
  StepFades();
  // Cleared last, so Play drops a second request of the same id only within one frame.
  startedThisFrame_.clear();
}

// Every pending request whose channel has gone idle ends here (a channel stopped by a finished
// fade reports nothing); a suspended channel waits for its resumption.
void SoundPlayer::EndPendingRequests() {
  // Handles are gathered first because EndWithCue changes pending_ and deletes requests, so
  // walking pending_ while ending them would walk a changing vector.
  std::vector<int> ended;
  for (PlayRequest* request : pending_) {
    const Channel* channel = request->slot ? request->slot->channel : nullptr;
    if (!channel || channel->IsPlaying() || channel->IsMarkedPaused() || channel->IsSuspended()) continue;
    ended.push_back(request->handle);
  }
  // By handle: a cue target may end or start other requests meanwhile.
  for (int handle : ended) {
    // Contains skips a request that is still live but has meanwhile left the pending list, such as
    // one put back in the queue by an interrupt.
    if (PlayRequest* request = FindRequest(handle); request && Contains(pending_, request)) EndWithCue(request);
  }
}

void SoundPlayer::StartQueued() {
  // For a free slot, SoundStart either starts the queue's front on the first free channel, taking
  // it off the queue, or has the channel refuse it and forgets it; either way the inner loop goes
  // on with the next request or the next slot.
  for (size_t i = 0; i < slots_.size(); ++i) {
    while (i < slots_.size() && !slots_[i]->request && !queue_.empty()) SoundStart(queue_.front());
  }
}

void SoundPlayer::StepFades() {
  const int now = GetTicks();
  for (const auto& slot : slots_) {
    Channel* channel = slot->channel;
    // A fade step of 0 or less is skipped, which also keeps the division below from dividing by
    // zero.
    if (!channel || !channel->IsFading() || channel->fadeStep <= 0) continue;
    // Counts the whole fade steps since fadeStart. With fadeStep 50, fadeStart 1000 and now 1170,
    // steps is 3, so three FadeStep calls run (fewer if the fade ends first). fadeStart then moves
    // to 1150, so the 20 ms left over count toward the next frame.
    const int steps = (now - channel->fadeStart) / channel->fadeStep;
    for (int i = 0; i < steps && channel->IsFading(); ++i) channel->FadeStep();
    if (steps > 0) channel->fadeStart += steps * channel->fadeStep;
  }
}

bool SoundPlayer::HandleEvent(Event& event) {
  if (event.GetEventType() == kEventSliderChanged && event.GetEventInt(kPropFrameworkP0) == volumeGroup_) {
    // The slider value is scaled by volumeScale_/1000. With the default 128, a value of 700 gives
    // 89, and 1000 gives 128, which SetVolume clamps to 100. A value of 70 gives 8, which is below
    // the floor, so the volume becomes 0.
    int volume = static_cast<int>(event.GetEventInt(kPropFrameworkP1) * volumeScale_ / 1000);
    if (volume < kSliderFloor) volume = 0;
    SetVolume(volume);
  }
  // The event always goes on to Item, whether or not it set the volume.
  return Item::HandleEvent(event);
}

int SoundPlayer::GetQueueMode() const { return queueMode_; }
int SoundPlayer::GetVolume() const { return volume_; }
void SoundPlayer::SetQueueMode(int mode) { queueMode_ = mode; }
void SoundPlayer::SetVolumeGroup(int group) { volumeGroup_ = group; }

void SoundPlayer::SetPitchShift(float shift) {
  pitchShift_ = shift;
  // The shift is stored so that Play can apply it to each newly started stream; here it goes to
  // every slot's stream, idle or not.
  for (const auto& slot : slots_) {
    if (slot->channel && slot->channel->GetStream()) slot->channel->GetStream()->setPitchShift(shift);
  }
}

bool SoundPlayer::AssignChannel(int index) {
  if (index < 0) return false;
  // The pool grows to index+1 channels when it is too short. The result is false when the pool
  // cannot grow, when a slot already holds that channel, or when the pool gives no channel.
  if (index >= ChannelCount() && !Allocate(index + 1)) return false;
  if (FindChannel(index)) {
    DebugStream() << "SoundPlayer::AssignChannel() - Channel already assigned: " << index;
    return false;
  }
  Channel* channel = GetChannel(index);
  if (!channel) return false;
  auto slot = std::make_unique<ChannelSlot>();
  slot->channel = channel;
  slot->index = index;
  slots_.push_back(std::move(slot));
  return true;
}

void SoundPlayer::ForgetCueTarget(const std::wstring& name) {
  // Requests playing or waiting for the named item lose their cue target, so their end cues no
  // one.
  for (const auto& slot : slots_) {
    if (slot->request && slot->request->cueTarget == name) slot->request->cueTarget.clear();
  }
  for (PlayRequest* request : queue_) {
    if (request->cueTarget == name) request->cueTarget.clear();
  }
}

int SoundPlayer::GetPlayingCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->request != nullptr; }));
}

void SoundPlayer::ListBusyChannels() const {
  DebugStream() << "Listing busy channels on " << GetName() << ":";
  // The number printed is the position in slots_, not the channel's pool index.
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i]->request) DebugStream() << " Channel " << static_cast<int>(i) << " = " << slots_[i]->request->id;
  }
}

bool SoundPlayer::IsPlaying() const { return GetPlayingCount() > 0; }

PlayRequest* SoundPlayer::MakeRequest(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume,
                                      Sound* sound) {
  // A handle is never 0 (an unset id text reads as 0) and never one still in use.
  while (nextHandle_ <= 0 || requests_.count(nextHandle_)) nextHandle_ = nextHandle_ <= 0 ? 1 : nextHandle_ + 1;
  auto request = std::make_unique<PlayRequest>();
  request->handle = nextHandle_++;
  lastHandle_ = request->handle;
  // INT_MAX is never handed out: once the next handle reaches it, counting starts again at 1, and
  // the loop above skips handles that are still live.
  if (nextHandle_ == INT_MAX) nextHandle_ = 1;
  request->id = id;
  request->cueTarget = cueTarget;
  request->sound = sound;
  request->loops = loops;
  // The mode and queue time are copied now, so a later SetQueueMode or Configure call leaves
  // requests already made as they are.
  request->queueMode = queueMode_;
  request->queueTimeMs = queueTimeMs_;
  // A factor scales the player's volume: 0.5 with a player volume of 80 gives 40, and a negative
  // factor takes the 80 itself.
  request->volume = volume < 0.0f ? volume_ : static_cast<int>(volume * static_cast<float>(volume_));
  PlayRequest* raw = request.get();
  // requests_ owns the request; the raw pointer stays valid until Forget erases the entry.
  requests_[raw->handle] = std::move(request);
  return raw;
}

// An id without a sound resource has been logged by the resource manager; nothing plays.
void SoundPlayer::PlayById(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume) {
  ResSoundAudiere* resource = LoadSoundResource(id);
  if (!resource) return;
  // Plays the first stored variant (index 0 here, numbered 1 by VariantFileName and
  // MarkVariantPlayed). Without a decoded sound, the file name is the resource's own for one
  // variant, or the first variant's file when there are several.
  PlayRequest* request = MakeRequest(id, cueTarget, loops, volume, resource->GetVariant(0));
  std::wstring soundName;
  if (!request->sound) {
    soundName = resource->GetVariantCount() <= 1 ? resource->GetFileName()
                                                 : ResSoundAudiere::VariantFileName(resource->GetFileName(), 1);
  }
  resource->MarkVariantPlayed(1);
  Play(request, soundName);
}

void SoundPlayer::PlayVariant(const wchar_t* operation, ResSoundAudiere* resource, const std::wstring& id, int variant,
                              const std::wstring& cueTarget, int loops, float volume) {
  // Variants are numbered from 1 here and from 0 in GetVariant.
  PlayRequest* request = MakeRequest(id, cueTarget, loops, volume, resource->GetVariant(variant - 1));
  if (Verbose()) {
    DebugStream() << "SoundPlayer::" << operation << "() - resID = " << id << " SoundData ="
                  << static_cast<const void*>(request);
  }
  // The file name is needed only when no decoded sound exists; Play then builds a Sound from it.
  const std::wstring soundName =
      request->sound ? std::wstring() : ResSoundAudiere::VariantFileName(resource->GetFileName(), variant);
  resource->MarkVariantPlayed(variant);
  Play(request, soundName);
}

namespace {

// A group operation on a sound of one variant plays it as a plain sound.
bool IsGroup(ResSoundAudiere* resource, const wchar_t* operation, const std::wstring& id, bool verbose) {
  if (resource->GetVariantCount() != 1) return true;
  if (verbose) DebugStream() << "Warning: Calling " << operation << " on non-group sound: " << id;
  return false;
}

}  // namespace

void SoundPlayer::PlayFirst(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume) {
  ResSoundAudiere* resource = LoadSoundResource(id);
  if (!resource) return;
  // A sound with a single variant goes through PlayById at the player's own volume.
  if (!IsGroup(resource, L"PlayFirst", id, Verbose())) return PlayById(id, cueTarget, loops, -1.0f);
  PlayVariant(L"PlayFirst", resource, id, 1, cueTarget, loops, volume);
}

void SoundPlayer::PlayNext(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume) {
  ResSoundAudiere* resource = LoadSoundResource(id);
  if (!resource) return;
  if (!IsGroup(resource, L"PlayNext", id, Verbose())) return PlayById(id, cueTarget, loops, -1.0f);
  // When no variant has been played yet (-1), the group starts at variant 1.
  if (resource->GetLastVariant() == -1) return PlayFirst(id, cueTarget, loops, -1.0f);
  // Past the last variant, marking 0 as played makes the next pick variant 1: with 3 variants and
  // variant 3 played last, variant 1 plays.
  if (resource->GetLastVariant() >= resource->GetVariantCount()) resource->MarkVariantPlayed(0);
  PlayVariant(L"PlayNext", resource, id, resource->GetLastVariant() + 1, cueTarget, loops, volume);
}

void SoundPlayer::PlayIndex(const std::wstring& id, int index, const std::wstring& cueTarget, int loops, float volume) {
  ResSoundAudiere* resource = LoadSoundResource(id);
  if (!resource) return;
  if (!IsGroup(resource, L"PlayIndex", id, Verbose())) return PlayById(id, cueTarget, loops, -1.0f);
  // The index counts from 1: with 4 variants, 1 to 4 play, and any other value only logs.
  if (index < 1 || index > resource->GetVariantCount()) {
    if (Verbose()) DebugStream() << "SoundPlayer::PlayIndex() - Index " << index << " out of range for " << id;
    return;
  }
  PlayVariant(L"PlayIndex", resource, id, index, cueTarget, loops, volume);
}

void SoundPlayer::PlayRandom(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume) {
  ResSoundAudiere* resource = LoadSoundResource(id);
  if (!resource) return;
  if (!IsGroup(resource, L"PlayRandom", id, Verbose())) return PlayById(id, cueTarget, loops, volume);
  PlayVariant(L"PlayRandom", resource, id, resource->PickVariant(false), cueTarget, loops, volume);
}

void SoundPlayer::PlayRandomUnique(const std::wstring& id, const std::wstring& cueTarget, int loops, float volume) {
  ResSoundAudiere* resource = LoadSoundResource(id);
  if (!resource) return;
  if (!IsGroup(resource, L"PlayRandomUnique", id, Verbose())) return PlayById(id, cueTarget, loops, -1.0f);
  PlayVariant(L"PlayRandomUnique", resource, id, resource->PickVariant(true), cueTarget, loops, volume);
}

void SoundPlayer::Play(PlayRequest* request, const std::wstring& soundName) {
  if (!request) return;
  // A player with no slots ends every request at once.
  if (slots_.empty()) return SoundDone(request);
  if (Verbose()) DebugStream() << "SoundPlayer::Play( " << request->handle << ", " << soundName << " )";
  // A second request for an id that Play started at once this frame is dropped.
  for (const PlayRequest* started : startedThisFrame_) {
    if (started->id == request->id) {
      SoundDone(request);
      if (Verbose()) DebugStream() << "sound ignored";
      return;
    }
  }
  if (request->sound) lastSoundName_ = request->sound->GetName();

  bool startNow = false;
  switch (request->queueMode) {
    case SPQM_INTERRUPT:
    case SPQM_INTERRUPT_REQUEUE: {
      ChannelSlot* slot = FindOpenChannel();
      if (!slot) {
        // With every slot busy, the first assigned slot is taken.
        slot = slots_.front().get();
        if (PlayRequest* playing = slot->request) {
          if (request->queueMode == SPQM_INTERRUPT) {
            // A plain interrupt ends the playing request without cueing its target.
            SoundDone(playing);
          } else {
            // Requeue unlinks the channel and the request, and removes the request from pending_
            // so EndPendingRequests does not end it when the stopped channel goes idle; it then
            // waits again at the queue's front.
            slot->channel->Stop();
            slot->request = nullptr;
            playing->slot = nullptr;
            RemoveFirst(pending_, playing);
            RemoveFirst(startedThisFrame_, playing);
            queue_.insert(queue_.begin(), playing);
          }
        }
      }
      request->slot = slot;
      startNow = true;
      break;
    }
    case SPQM_QUEUE_FIRST:
      queue_.insert(queue_.begin(), request);
      break;
    case SPQM_QUEUE_LAST:
      queue_.push_back(request);
      break;
    case SPQM_UNIQUE: {
      // Unique checks both the slots and the queue by id, and a duplicate is ended without a cue.
      const bool playing = std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) {
        return s->request && s->request->id == request->id;
      });
      if (playing) {
        SoundDone(request);
        DebugStream() << "SPQM_UNIQUE - was playing, not added";
        return;
      }
      const bool queued = std::any_of(queue_.begin(), queue_.end(), [&](const PlayRequest* q) { return q->id == request->id; });
      if (queued) {
        SoundDone(request);
        DebugStream() << "SPQM_UNIQUE - in queue, not added";
        return;
      }
      queue_.push_back(request);
      DebugStream() << "SPQM_UNIQUE - added";
      break;
    }
    case SPQM_IF_FREE: {
      ChannelSlot* slot = FindOpenChannel();
      // With no free slot, the request is dropped without a cue.
      if (!slot) return SoundDone(request);
      request->slot = slot;
      startNow = true;
      break;
    }
    default:
      // A mode set without a check (SetQueueMode) that no rule covers: the request would neither
      // start nor wait, so it is dropped.
      return SoundDone(request);
  }

  if (!request->sound) {
    // Queued requests get their Sound here as well, before they start; the request owns it and
    // frees it when it is forgotten.
    request->ownedSound = std::make_unique<Sound>(soundName.c_str());
    request->sound = request->ownedSound.get();
  }
  if (startNow) {
    // Recorded before SoundStart so that Forget, on a refused start, also removes it from this
    // list.
    startedThisFrame_.push_back(request);
    SoundStart(request);
    // Reapplied so the newly started stream gets the current pitch.
    SetPitchShift(pitchShift_);
  }
}

void SoundPlayer::SoundStart(PlayRequest* request) {
  // A slot picked by an interrupt is kept; otherwise the first free slot is used, and without one
  // the request stays where it is.
  if (!request->slot) request->slot = FindOpenChannel();
  ChannelSlot* slot = request->slot;
  if (!slot) return;
  if (Verbose()) {
    DebugStream() << "SoundPlayer::SoundStart() - " << request->id << " playing on channel " << slot->index;
  }
  // Added to pending_ before the channel plays; a refused start removes it again through Forget.
  AddPending(request);
  request->sound->ApplyVolume(request->volume);
  Channel* channel = slot->channel;
  // Any count of 1 or less plays once (and the data's lowest count has no count below it).
  const int repeat = request->loops > 1 ? request->loops - 1 : 0;
  // The handle's text goes to the channel as its cue id, which OnChannelCue turns back into the
  // handle; 3 loops give a repeat of 2.
  if (channel->Play({request->sound, repeat, nullptr, std::to_wstring(request->handle)})) {
    // A fade set while the request waited (by FadeOutSound or FadeOutRequest) starts together with
    // the sound.
    if (request->fadeOutMs > 0) channel->FadeOut(GetTicks(), request->fadeOutMs);
    channel->SetListener(this);
    RemoveFirst(queue_, request);
    slot->request = request;
    return;
  }
  // The channel refused the sound: the channel is stopped, the slot is released and the request is
  // deleted without any cue.
  channel->Stop();
  if (slot->request == request) slot->request = nullptr;
  Forget(request);
}

void SoundPlayer::AddPending(PlayRequest* request) {
  // A queue time of 0 keeps the request off pending_, so EndPendingRequests never ends it; only
  // Cue or a stop does.
  if (request->queueTimeMs == 0) return;
  // Loops and queue time come from the data: their product may pass the int range, and the end
  // time only orders the list, so it stops at the range's ends.
  const int64_t end = int64_t{GetTicks()} + int64_t{request->loops} * int64_t{request->queueTimeMs};
  request->endTimeMs = static_cast<int>(std::clamp<int64_t>(end, INT_MIN, INT_MAX));
  // Inserted before the first later end time, which keeps pending_ sorted in ascending order with
  // equal times in arrival order.
  auto later = std::find_if(pending_.begin(), pending_.end(),
                            [&](const PlayRequest* p) { return p->endTimeMs > request->endTimeMs; });
  pending_.insert(later, request);
}

// Ends a request without cueing its target: the channel stops and the request is deleted, so the
// pointer must not be used afterwards.
void SoundPlayer::SoundDone(PlayRequest* request) {
  if (!request) return;
  if (ChannelSlot* slot = request->slot) {
    slot->channel->Stop();
    // The slot is released only if it still holds this request.
    if (slot->request == request) slot->request = nullptr;
  }
  if (Verbose()) {
    DebugStream() << "Sound done, resID = " << request->id << ", SoundData = " << static_cast<const void*>(request);
  }
  Forget(request);
}

void SoundPlayer::Forget(PlayRequest* request) {
  // The erase comes last, because it deletes the request and the sound it owns, which the lists
  // still point to until they are cleared.
  RemoveFirst(pending_, request);
  RemoveFirst(queue_, request);
  RemoveFirst(startedThisFrame_, request);
  requests_.erase(request->handle);
}

void SoundPlayer::Configure(int queueMode, int volume, int queueTimeMs) {
  // A mode outside 0 to 5 keeps the current one, unlike SetQueueMode, which takes any value. The
  // volume is clamped to 0 to 100, and the queue time is taken as given.
  if (queueMode >= SPQM_INTERRUPT && queueMode <= SPQM_IF_FREE) queueMode_ = queueMode;
  volume_ = std::clamp(volume, 0, 100);
  queueTimeMs_ = queueTimeMs;
}

void SoundPlayer::SetVolume(int volume) {
  volume_ = std::clamp(volume, 0, 100);
  // Every playing request takes the new player volume, whatever factor it was made with; waiting
  // requests keep the volume set when they were made.
  for (const auto& slot : slots_) {
    if (!slot->request) continue;
    if (slot->request->sound) slot->request->sound->ApplyVolume(volume_);
    slot->channel->SetVolume(volume_);
  }
}

void SoundPlayer::Stop(const std::wstring& id) {
  for (const auto& slot : slots_) {
    // Only the first matching request is stopped, a playing one before a queued one, and without a
    // cue.
    if (slot->request && slot->request->id == id) return SoundDone(slot->request);
  }
  for (PlayRequest* request : queue_) {
    if (request->id != id) continue;
    if (Verbose()) {
      DebugStream() << "SoundPlayer::Stop() - Stopping sound id = " << id
                    << ", SoundData = " << static_cast<const void*>(request);
    }
    Forget(request);
    // Returning right after Forget is required, because Forget erases from queue_, which this loop
    // is walking.
    return;
  }
}

bool SoundPlayer::FadeOutSound(const std::wstring& id, int durationMs) {
  // Fades only the first playing match. When none is playing, every queued request of the id gets
  // the fade, which starts with it. The result is always true.
  for (const auto& slot : slots_) {
    if (slot->request && slot->request->id == id) {
      slot->channel->FadeOut(GetTicks(), durationMs);
      return true;
    }
  }
  for (PlayRequest* request : queue_) {
    if (request->id == id) request->fadeOutMs = durationMs;
  }
  return true;
}

bool SoundPlayer::FadeOutRequest(int handle, int durationMs) {
  PlayRequest* request = FindRequest(handle);
  if (!request) return false;
  // A request whose slot no longer holds it is treated as waiting.
  if (request->slot && request->slot->request == request) {
    request->slot->channel->FadeOut(GetTicks(), durationMs);
  } else {
    request->fadeOutMs = durationMs;
  }
  return true;
}

bool SoundPlayer::FadeOutAll(int durationMs) {
  // Only playing requests fade; queued ones get no fade. The result is always true.
  for (const auto& slot : slots_) {
    if (slot->request) slot->channel->FadeOut(GetTicks(), durationMs);
  }
  return true;
}

void SoundPlayer::StopAll() {
  // Each slot's playing request ends without a cue. The queue is swapped out first so that Forget,
  // which erases from queue_, does not change the vector being walked.
  for (size_t i = 0; i < slots_.size(); ++i) StopChannel(slots_[i]->index);
  std::vector<PlayRequest*> queued;
  queued.swap(queue_);
  for (PlayRequest* request : queued) Forget(request);
  pending_.clear();
  startedThisFrame_.clear();
}

void SoundPlayer::StopChannel(int index) {
  // The index is the channel's pool index, not a position in slots_.
  ChannelSlot* slot = FindChannel(index);
  if (!slot) {
    if (Verbose()) DebugStream() << "SoundPlayer::StopChannel() - Invalid channel: " << index;
    return;
  }
  if (slot->request) SoundDone(slot->request);
}

void SoundPlayer::UnassignChannel(int index) {
  ChannelSlot* slot = FindChannel(index);
  if (!slot) {
    if (Verbose()) DebugStream() << "SoundPlayer::UnassignChannel() - Invalid channel: " << index;
    return;
  }
  StopChannel(index);
  // The listener is cleared only when it is this player, so a channel now reporting to another
  // owner keeps that owner.
  if (slot->channel->GetListener() == this) slot->channel->SetListener(nullptr);
  // Erasing the owning pointer destroys the slot, so the raw pointer is dead afterwards.
  slots_.erase(std::find_if(slots_.begin(), slots_.end(), [&](const auto& s) { return s.get() == slot; }));
}

std::wstring SoundPlayer::GetLastSoundName() const { return lastSoundName_; }

ChannelSlot* SoundPlayer::FindChannel(int index) const {
  for (const auto& slot : slots_) {
    // Matched by the channel's own index; a slot without a channel never matches.
    if (slot->channel && slot->channel->GetIndex() == index) return slot.get();
  }
  return nullptr;
}

ChannelSlot* SoundPlayer::FindOpenChannel() const {
  for (const auto& slot : slots_) {
    // Returns the first free slot in assignment order.
    if (!slot->request) return slot.get();
  }
  if (Verbose()) {
    DebugStream() << GetName() << " SoundPlayer::FindOpenChannel() - No free channels, will interrupt a playing channel.";
  }
  return nullptr;
}

}  // namespace zs
