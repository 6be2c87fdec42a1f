// The name type of the data layer: an interned wide text held as a small integer id. Two texts
// that differ only in the case of A to Z are one name; ids are given in first-intern order from
// 0 (the empty text) and stay valid for the life of the process. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zs {
class XmlData;
}

// The id of the text, interning it on first sight; the stored spelling is the first one seen.
int InternString(const wchar_t* text);

class istring {
 public:
  istring() = default;
  // Implicit: definitions and handles take names as texts too, interned on the spot.
  istring(const std::wstring& text);  // NOLINT(google-explicit-constructor)
  istring(const wchar_t* text);       // NOLINT(google-explicit-constructor)

  // The text given at the id's first intern; the reference stays valid until the process ends.
  const std::wstring& GetText() const;
  int32_t GetId() const { return id_; }
  bool empty() const { return id_ == 0; }

  bool operator==(const istring& other) const { return id_ == other.id_; }
  bool operator!=(const istring& other) const { return id_ != other.id_; }
  // By text, ignoring the case of A to Z (not by id): see IStringLess.
  bool operator<(const istring& other) const;

  // The same order over two shared texts.
  struct istring_cmp_t {
    bool operator()(const std::shared_ptr<const std::wstring>& a, const std::shared_ptr<const std::wstring>& b) const;
  };

 private:
  int32_t id_ = 0;
};

// Text order with A to Z folded to lower case and every other code unit compared by its
// unsigned value; a proper prefix sorts first. No locale is consulted.
bool IStringLess(const istring& a, const istring& b);

// The same order on plain texts: negative, zero or positive.
int IStringCompare(const std::wstring& a, const std::wstring& b);

// Map and set comparator for istring keys.
struct IStringLessOp {
  bool operator()(const istring& a, const istring& b) const { return IStringLess(a, b); }
};

// Interns the attribute's text into out when the attribute is present and not empty (a "#key"
// value resolves through the string table); otherwise returns false and leaves out as it was.
bool GetIStringAttribute(zs::XmlData& element, const std::wstring& name, istring& out, const std::wstring& fallback);

// Equal ids hash alike: unordered containers may key on istring.
template <>
struct std::hash<istring> {
  size_t operator()(const istring& s) const noexcept { return std::hash<int32_t>()(s.GetId()); }
};
