// The process-wide pool of numbered channels and the audio device they play on. The pool is
// changed on the main thread; the stop handler reads it from the audio library's thread.
#pragma once

#include "platform/audio/Audiere.h"

namespace zs {

class Channel;
class ChannelCueListener;

int ChannelCount();
// Grows or shrinks the pool to n channels, numbered from 0; the last ones go first.
bool Allocate(int n);
// Null outside the pool.
Channel* GetChannel(int index);
// Pauses every playing channel and marks it suspended (the window lost activation).
void SuspendChannels();
// Resumes every suspended channel where it was paused.
void ResumeSuspendedChannels();
// Tells the listener of every channel whose sound has finished (neither playing, paused nor
// suspended), once; the count of channels told.
int ReportFinishedChannels();
void FreeChannels();
// Takes the listener off every channel of the pool that still names it (it is going away).
void ForgetChannelListener(const ChannelCueListener* listener);

// Opens the default output and registers the stop handler with it; false without one.
bool OpenAudioDevice();
void CloseAudioDevice();
// A new reference to the open device, or null.
audiere::AudioDevicePtr GetAudioDevice();
// For the stop handler: marks the pool channel that holds the stream (if any) as stopped by a
// call or at its end.
void MarkStreamStopped(const audiere::OutputStream* stream, bool byCall);

}  // namespace zs
