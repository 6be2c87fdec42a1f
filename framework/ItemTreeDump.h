// The developer's description of the item tree: one line per item under the root, written to
// "dump_tree.txt" (or the first free "dump_tree_%d.txt") in the game folder.
#pragma once

#include <string>

namespace zs {

class FileSystem;
class Item;

// Reads the text a label shows; the widget layer installs it, since labels are its classes.
using ItemTextReader = std::wstring (*)(const Item& item);
void SetItemTextReader(ItemTextReader reader);

// The lines for every child of the root and its subtree, children indented by four spaces.
std::wstring DescribeItemTree(const Item* root);
// Writes the description into the first free dump file name; false when nothing was written.
bool WriteItemTreeDump(FileSystem& files, const Item* root);

}  // namespace zs
