/*
 * Builds the developer's description of the item tree and writes it to disk. DescribeItem writes
 * one line per item: four spaces of indent per depth, a kind word, then only the properties that
 * differ from their defaults. It then recurses into the children. Label text comes from the reader
 * the widget layer may install, held atomically. WriteItemTreeDump picks the first dump name not
 * present in the game folder, converts the text to narrow bytes, then writes and commits it
 * through the file system.
 */
#include "framework/ItemTreeDump.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <sstream>

#include "framework/Actor.h"
#include "framework/Item.h"
#include "framework/TypeIds.h"
#include "platform/win32/files/FileApi.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

std::atomic<ItemTextReader> gTextReader{nullptr};

// The first match wins, so an item of several kinds gets the earliest word in this order.
const wchar_t* TypeWord(const Item& item) {
  if (item.IsKindOf(kTypeButton)) return L"Button ";
  if (item.IsKindOf(kTypeLabel)) return L"Label ";
  if (item.IsKindOf(kTypeEdit)) return L"Edit ";
  if (item.IsKindOf(kTypeStateMachine)) return L"StateMachine ";
  if (item.IsKindOf(kTypeActor)) return L"Actor ";
  return L"Item ";
}

void DescribeActor(std::wostringstream& out, const Actor& actor) {
  // Alpha 255 and white are the defaults left out of the line.
  if (actor.GetAlpha() != 255) out << L", alpha " << actor.GetAlpha();
  const Color c = actor.GetColor();
  if (c.r != 255 || c.g != 255 || c.b != 255) out << L", color (" << c.r << L", " << c.g << L", " << c.b << L")";
}

void DescribeItem(std::wostringstream& out, const Item& item, int depth) {
  out << std::wstring(static_cast<size_t>(depth) * 4, L' ') << TypeWord(item) << L"\"" << item.GetName()
      << L"\", ticks " << item.GetTicks() << L", priority " << item.GetPriority();
  if (item.IsKindOf(kTypeLabel)) {
    const ItemTextReader reader = gTextReader.load();
    // With no reader installed, labels get no text part.
    const std::wstring text = reader ? reader(item) : std::wstring();
    if (!text.empty()) out << L", text \"" << text << L"\"";
  }
  if (item.GetClickID() != -1) out << L", clickID " << item.GetClickID();
  if (item.GetX() != 0 || item.GetY() != 0) out << L", pos (" << item.GetX() << L", " << item.GetY() << L")";
  if (item.GetWidth() > 0 || item.GetHeight() > 0) out << L", size " << item.GetWidth() << L"x" << item.GetHeight();
  if (item.IsPressed()) out << L", pressed";
  if (item.IsSelected()) out << L", selected";
  if (item.IsMouseOver()) out << L", mouseover";
  if (!item.IsEnabled()) out << L", disabled";
  if (!item.IsVisible()) out << L", invisible";
  if (const auto* actor = dynamic_cast<const Actor*>(&item)) DescribeActor(out, *actor);
  if (item.IsModal()) out << L", modal";
  if (!item.GetCueTarget().empty()) out << L", cue \"" << item.GetCueTarget() << L"\"";
  out << L"\n";
  for (const Item* child : item.GetChildren()) DescribeItem(out, *child, depth + 1);
}

// Any failure to read the attributes counts as a free name, not only a missing file.
bool FileExists(FileSystem& files, const std::wstring& name) {
  wchar_t folder[1024] = {};
  files.GetGameFolder(folder, 1024);
  return GetFileAttributesW((std::wstring(folder) + name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

void SetItemTextReader(ItemTextReader reader) { gTextReader.store(reader); }

std::wstring DescribeItemTree(const Item* root) {
  std::wostringstream out;
  if (root) {
    // The root itself gets no line; its children start at depth 0.
    for (const Item* child : root->GetChildren()) DescribeItem(out, *child, 0);
  }
  return out.str();
}

bool WriteItemTreeDump(FileSystem& files, const Item* root) {
  // An earlier dump is never overwritten.
  std::wstring name = L"dump_tree.txt";
  // If dump_tree.txt and dump_tree_2.txt exist, the loop settles on dump_tree_3.txt.
  for (int n = 2; FileExists(files, name); ++n) {
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"dump_tree_%d.txt", n);
    name = buffer;
  }
  const std::string text = WideToNarrow(DescribeItemTree(root));
  std::unique_ptr<FileImpl> file;
  if (!files.OpenForWriting(file, name, true, false) || !file) return false;
  // An empty description still creates the file and commits it empty; a failed open, write or
  // commit returns false.
  if (!text.empty() && !file->Write(text.data(), text.size())) return false;
  if (!file->Commit()) return false;
  DebugStream() << L"item tree written to " << name;
  return true;
}

}  // namespace zs
