/*
 * Interns wide texts into one process-wide table and implements the case-folded order used by
 * istring. Intern looks the text up under a lock, in a hash map keyed by shared texts and hashed
 * and compared with A to Z folded. On a miss the text gets the next id and is stored in a chunk
 * slot, which TextOf reads without the lock. Only ASCII letters are folded, so equality and order
 * ignore case just for A to Z.
 */
#include "data/istring.h"

#include <atomic>
#include <unordered_map>
#include <mutex>
#include <string_view>

#include "framework/resources/XmlData.h"

namespace {

uint32_t Folded(wchar_t c) {
  const uint32_t unit = static_cast<uint32_t>(c);
  // Example: L'Q' (81) becomes L'q' (113); letters outside A to Z keep their value.
  return unit >= L'A' && unit <= L'Z' ? unit + (L'a' - L'A') : unit;
}

int Compare(std::wstring_view a, std::wstring_view b) {
  const size_t common = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < common; ++i) {
    const uint32_t x = Folded(a[i]);
    const uint32_t y = Folded(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // After an equal common prefix the shorter text sorts first, so "ab" sorts before "Abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The table's lookup hashes and compares texts with A to Z folded; it takes a plain text too,
// so that a lookup allocates nothing.
struct FoldedHash {
  using is_transparent = void;
  size_t operator()(std::wstring_view text) const {
    uint64_t hash = 1469598103934665603ull;
    // Each folded unit is mixed in, so "Name" and "NAME" hash alike and FoldedEqual can then match
    // them.
    for (wchar_t c : text) hash = (hash ^ Folded(c)) * 1099511628211ull;
    return static_cast<size_t>(hash);
  }
  size_t operator()(const std::shared_ptr<const std::wstring>& text) const { return (*this)(std::wstring_view(*text)); }
};

struct FoldedEqual {
  using is_transparent = void;
  static std::wstring_view View(std::wstring_view text) { return text; }
  static std::wstring_view View(const std::shared_ptr<const std::wstring>& text) { return *text; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return Compare(View(a), View(b)) == 0;
  }
};

// Texts live in fixed chunks that never move, so an id's text is read without the lock: the
// slot was written before the id was handed out. Interning takes the lock.
class InternTable {
  using Text = std::shared_ptr<const std::wstring>;

 public:
  // Interning the empty text first gives it id 0, which the default istring and empty() rely on.
  InternTable() { Intern(L""); }

  int Intern(std::wstring_view text) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = lookup_.find(text);
    if (found != lookup_.end()) return found->second;
    const int id = count_;
    // The high bits pick the chunk and the low 12 bits the slot: id 5000 goes to chunk 1, slot
    // 904.
    Text* chunk = chunks_[id >> kChunkBits].load(std::memory_order_relaxed);
    if (chunk == nullptr) {
      chunk = new Text[kChunkSize];
      // Stored with release, so that a reader's acquire load sees the allocated array.
      chunks_[id >> kChunkBits].store(chunk, std::memory_order_release);
    }
    auto stored = std::make_shared<const std::wstring>(text);
    chunk[id & (kChunkSize - 1)] = stored;
    // The key shares the stored text, so later lookups that differ only in case return this first
    // spelling's id.
    lookup_.emplace(std::move(stored), id);
    ++count_;
    return id;
  }

  const std::wstring& TextOf(int id) const {
    static const std::wstring kNone;
    // Negative ids, ids beyond the chunk range and ids not yet stored all give the empty text.
    if (id < 0 || (id >> kChunkBits) >= kMaxChunks) return kNone;
    const auto* chunk = chunks_[id >> kChunkBits].load(std::memory_order_acquire);
    if (chunk == nullptr || !chunk[id & (kChunkSize - 1)]) return kNone;
    return *chunk[id & (kChunkSize - 1)];
  }

 private:
  static constexpr int kChunkBits = 12;
  static constexpr int kChunkSize = 1 << kChunkBits;
  static constexpr int kMaxChunks = 1 << 14;  // 67 million names

  std::mutex lock_;
  std::unordered_map<Text, int, FoldedHash, FoldedEqual> lookup_;
  std::atomic<Text*> chunks_[kMaxChunks] = {};
  int count_ = 0;
};

// Never destroyed: names are compared until the very end of the process, static destructors
// and late loader threads included.
InternTable& Table() {
  static InternTable* table = new InternTable();
  return *table;
}

}  // namespace

int InternString(const wchar_t* text) { return Table().Intern(text ? std::wstring_view(text) : std::wstring_view()); }

istring::istring(const std::wstring& text) : id_(Table().Intern(text)) {}

istring::istring(const wchar_t* text) : id_(InternString(text)) {}

const std::wstring& istring::GetText() const { return Table().TextOf(id_); }

bool istring::operator<(const istring& other) const { return IStringLess(*this, other); }

bool istring::istring_cmp_t::operator()(const std::shared_ptr<const std::wstring>& a,
                                        const std::shared_ptr<const std::wstring>& b) const {
  return Compare(*a, *b) < 0;
}

bool IStringLess(const istring& a, const istring& b) {
  // Distinct interned ids hold texts that differ after folding, so Compare never returns 0 for
  // them.
  if (a.GetId() == b.GetId()) return false;
  return Compare(a.GetText(), b.GetText()) < 0;
}

int IStringCompare(const std::wstring& a, const std::wstring& b) { return Compare(a, b); }

bool GetIStringAttribute(zs::XmlData& element, const std::wstring& name, istring& out, const std::wstring& fallback) {
  std::wstring text;
  // A false result from GetString is passed on and out is left as it was.
  if (!element.GetString(name, text, fallback)) return false;
  out = istring(text);
  return true;
}
