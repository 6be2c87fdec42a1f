// What a sound player does with a request when it arrives (after the same-frame check).
#pragma once

namespace zs {

enum SoundQueueMode : int {
  // Start at once; without a free channel, end the first channel's request (no cue) and take it.
  SPQM_INTERRUPT = 0,
  // Start at once; without a free channel, put the first channel's request back at the queue's
  // front and take the channel.
  SPQM_INTERRUPT_REQUEUE = 1,
  SPQM_QUEUE_FIRST = 2,
  SPQM_QUEUE_LAST = 3,
  // Queue it unless the same id plays or waits already.
  SPQM_UNIQUE = 4,
  // Start at once on a free channel, or not at all.
  SPQM_IF_FREE = 5,
};

}  // namespace zs
