// A file being written. What is written becomes the file's content only when the file is
// committed (or deleted without a failed write): until then the previous content stays.
#pragma once

#include <cstddef>

namespace zs {

class FileImpl {
 public:
  virtual ~FileImpl() = default;
  // A count of 0 writes nothing and returns false.
  virtual bool Write(const void* bytes, size_t count) = 0;
  // Flushes and puts the written content in place; false when it could not (the file then
  // keeps its previous content). Nothing can be written afterwards.
  virtual bool Commit() = 0;
};

}  // namespace zs
