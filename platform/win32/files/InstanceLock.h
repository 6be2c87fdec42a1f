// The single-instance check: a per-user lock file held with flock for the rest of the process.
// The lock goes away with its process, so a crashed instance never blocks the next start.
#pragma once

enum class InstanceLockResult {
  kAcquired,       // this process holds the lock (also when it already did)
  kHeldElsewhere,  // another live process holds it
  kFailed,         // no lock could be made (folder, file system): not proof of another instance
};

// The lock file is "<name>.lock" in $XDG_RUNTIME_DIR, else in ~/.cache; characters of the name
// other than letters, digits, "-", "_" and "." become "_".
InstanceLockResult AcquireInstanceLock(const char* name);
