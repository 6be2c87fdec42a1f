// Feeds arbitrary bytes to the JPEG 2000 stand-in library through its four entry points, as the
// image loader calls them.
#include <cstddef>
#include <cstdint>

#include "platform/j2k/J2kCodec.h"

extern "C" {
void* J2K_OpenMemory(const void* bytes, int32_t count);
int32_t J2K_GetInfoEx(void* handle, J2K_Info* info);
int32_t J2K_Decode(void* handle, uint8_t** buffer, int32_t* size, const char* options, int32_t* pitch);
void J2K_Close(void* handle);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  void* handle = J2K_OpenMemory(data, static_cast<int32_t>(size));
  if (handle == nullptr) return 0;
  J2K_Info info{};
  J2K_GetInfoEx(handle, &info);
  uint8_t* buffer = nullptr;
  int32_t bytes = 0, pitch = 0;
  if (J2K_Decode(handle, &buffer, &bytes, "", &pitch) == 0) {
    // Touch the last byte the loader would read.
    if (int64_t{pitch} * info.fields[2] > bytes) __builtin_trap();
    volatile uint8_t last = buffer[bytes - 1];
    (void)last;
  }
  J2K_Close(handle);
  return 0;
}
