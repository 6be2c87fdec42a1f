// The root class of every framework object: a creation id, a name and a debug verbosity.
#pragma once

#include <cstdint>
#include <string>

namespace zs {

class Base {
 public:
  Base();
  explicit Base(const std::wstring& name);
  Base(const Base& other);
  Base& operator=(const Base&) = delete;
  virtual ~Base();

  virtual std::wstring GetName() const;
  virtual int32_t GetVerbose() const;
  virtual bool IsKindOf(int32_t typeId) const;
  virtual void SetName(const std::wstring& name);
  virtual int32_t SetVerbose(int32_t level);
  virtual std::wstring ToString() const;

  int32_t GetCreationID() const { return creationId_; }
  // Takes the next value of the process-wide counter; the first object gets 1.
  static int32_t GenCreationID();

 private:
  int32_t creationId_;
  std::wstring name_;
  int32_t verbose_ = 0;
};

}  // namespace zs
