/*
 * Loads and saves the special layering table. A read first drops any loaded copy of the path from
 * the resource manager. It prefers the user folder's copy, else loads by id, and clears the table
 * only once a valid document is in hand. Each group's first-kit names are split on the delimiters,
 * and the group's rules are merged under every one of them. A write rebuilds the whole document
 * from the table, prints it, and saves it under the user folder after creating the folders on the
 * way.
 */
#include "data/catalog/ClothingSpecialCases.h"

#include <tinyxml.h>

#include <vector>

#include "data/catalog/SpecialCaseTable.h"
#include "framework/resources/Res.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/WinMessageBox.h"
#include "shell/files/ByteBuffer.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace {

// Semicolons and whitespace, so "a; b\nc" lists a, b and c.
constexpr const wchar_t* kNameDelimiters = L"; \n\t\r";

// May return null when neither a resource manager file system nor a default exists.
zs::FileSystem* Files() {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (resources != nullptr && resources->GetFileSystem() != nullptr) return resources->GetFileSystem();
  return zs::FileSystem::GetDefault();
}

bool LoadUserCopy(zs::XmlMutableData& xml, const std::wstring& path) {
  zs::FileSystem* files = Files();
  zs::ByteBuffer bytes;
  // False for a missing file, a failed read, or a file holding only the terminator.
  if (files == nullptr || !files->ReadUserFile(bytes, path, false) || bytes.size() <= 1) return false;
  // A read gives the bytes plus a terminating 0.
  return xml.ParseNarrow(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size() - 1), std::wstring());
}

// The rules of the group the handle stands on; the handle comes back to the group.
SpecialCaseTable::Rules ReadGroupRules(zs::XmlMutableData& xml) {
  SpecialCaseTable::Rules rules;
  if (!xml.GoToFirstChild()) return rules;
  do {
    std::wstring name;
    // In a do-while loop, continue jumps to the condition, so a rule without "name" is skipped but
    // the walk still advances. A later rule with the same name replaces an earlier one.
    if (!xml.GetString(L"name", name, std::wstring())) continue;
    SpecialCaseLayersInfo layers;
    xml.GetInt(L"first_wants_layer", layers.first_wants_layer, -1);
    xml.GetInt(L"second_wants_layer", layers.second_wants_layer, -1);
    // Layer 0 is a layer like any other (the writer writes it); only -1 keeps the own layer.
    rules[istring(name)] = layers;
  } while (xml.GoToNextSibling());
  // Needed so that the caller's GoToNextSibling steps to the next group, not to a rule.
  xml.GoToParent();
  return rules;
}

// Creates the folders on the way to the file in the user folder.
void CreateUserFolders(zs::FileSystem& files, const std::wstring& path) {
  // For "config\clothing\X.xml" this creates "config", then "config\clothing"; the last segment is
  // the file and is not created.
  for (size_t slash = path.find_first_of(L"\\/"); slash != std::wstring::npos;
       slash = path.find_first_of(L"\\/", slash + 1)) {
    files.CreateDirectory(path.substr(0, slash), false);
  }
}

}  // namespace

void ReadClothingSpecialCases(const istring& path) {
  const std::wstring& text = path.GetText();
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    if (zs::Res* cached = resources->FindLoaded(text)) resources->ReleaseAndForget(cached);
  }
  zs::XmlMutableData xml;
  if (!LoadUserCopy(xml, text) && !xml.LoadFromId(text)) return;
  if (!xml.IsValid()) return;

  SpecialCaseTable& table = GetSpecialCaseTable();
  // Cleared only after a valid document is loaded, so a failed read keeps the old table. A valid
  // file with no groups leaves the table empty.
  table.Clear();
  if (!xml.GoToFirstChild()) return;
  do {
    std::wstring names;
    xml.GetString(L"names", names, std::wstring());
    const std::vector<std::wstring> firstKits = zs::SplitText(names, kNameDelimiters, false);
    // Groups with no names, or with no rules, add nothing.
    if (firstKits.empty()) continue;
    const SpecialCaseTable::Rules rules = ReadGroupRules(xml);
    if (rules.empty()) continue;
    // A first kit named in several groups gets a Merge call from each.
    for (const std::wstring& first : firstKits) table.Merge(istring(first), rules);
  } while (xml.GoToNextSibling());
}

void WriteClothingSpecialCases(const std::string& path) {
  TiXmlDocument document;
  auto* root = new TiXmlElement("resources");
  document.LinkEndChild(root);
  for (const auto& [first, rules] : GetSpecialCaseTable().GetTable()) {
    // Returns before anything is saved; the elements already linked belong to the document.
    if (first.GetText().empty()) {
      MessageBoxW(nullptr, L"Error while writing ClothingSpecialCases.xml: empty first item", L"Error", MB_OK);
      return;
    }
    auto* group = new TiXmlElement("kits");
    group->SetAttribute("names", zs::WideToNarrow(first.GetText()).c_str());
    root->LinkEndChild(group);
    // A first kit without rules is written as an empty group.
    if (!rules) continue;
    for (const auto& [second, layers] : *rules) {
      auto* rule = new TiXmlElement("kit");
      rule->SetAttribute("name", zs::WideToNarrow(second.GetText()).c_str());
      // -1 is left out, matching the default the reader applies to a missing value.
      if (layers.first_wants_layer != -1) rule->SetAttribute("first_wants_layer", layers.first_wants_layer);
      if (layers.second_wants_layer != -1) rule->SetAttribute("second_wants_layer", layers.second_wants_layer);
      group->LinkEndChild(rule);
    }
  }
  TiXmlPrinter printer;
  document.Accept(&printer);
  const std::string text = printer.Str();

  zs::FileSystem* files = Files();
  const std::wstring name = zs::NarrowToWide(path);
  if (files == nullptr) {
    zs::DebugStream() << "WriteClothingSpecialCases: no file system to write " << name;
    return;
  }
  CreateUserFolders(*files, name);
  // Saves the printed text without any terminating 0.
  if (!files->SaveWholeFile(name, text.data(), text.size(), false, false)) {
    zs::DebugStream() << "WriteClothingSpecialCases: could not write " << name;
  }
}
