// The entry points of the optional JPEG 2000 decoder library "j2k-codec.dll" (on this system
// "libj2k-codec.so" in the program's folder). The game looks them up by their decorated
// 32-bit names; the library exports the plain ones.
#pragma once

#include <cstdint>

// Filled by J2K_GetInfoEx: field 1 is the width, 2 the height, 3 the number of components.
struct J2K_Info {
  int32_t fields[16];
};

using J2kOpenMemoryFn = void* (*)(const void* bytes, int32_t count);
using J2kGetInfoExFn = int32_t (*)(void* handle, J2K_Info* info);
// Decodes into a buffer the library owns until J2K_Close; pitch is bytes per row. 0 is success.
using J2kDecodeFn = int32_t (*)(void* handle, uint8_t** buffer, int32_t* size, const char* options, int32_t* pitch);
using J2kCloseFn = void (*)(void* handle);
