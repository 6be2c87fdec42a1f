/*
 * Accumulates a plain-text statistics report as bytes and writes it in one piece. Text narrows
 * wide characters, Cell appends a value and a separator, and Save writes the whole buffer through
 * the resource manager's file system, or the default one.
 */
#include "scoring/rules/ReportText.h"

#include "framework/resources/ResourceManager.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

void ReportText::Text(const std::wstring& text) {
  for (wchar_t c : text) {
    const auto code = static_cast<unsigned long>(c);
    // Characters above 255 become '?', and the rest keep their low byte, so the file is
    // single-byte text.
    bytes_ += code < 256 ? static_cast<char>(code) : '?';
  }
}

void ReportText::Cell(const std::wstring& text) {
  Text(text);
  // Every cell, including the last on a line, is followed by ", ".
  bytes_ += ", ";
}

void ReportText::Cell(int value) { Cell(zs::IntToText(value)); }

bool ReportText::Save(const std::wstring& fileName) const {
  // The game folder of the data, as the definition files are read from it.
  zs::ResourceManager* resources = zs::GetResourceManager();
  // When no resource manager or file system is available, the default file system is used.
  zs::FileSystem* files = resources && resources->GetFileSystem() ? resources->GetFileSystem() : zs::FileSystem::GetDefault();
  if (files && files->SaveWholeFile(fileName, bytes_.data(), bytes_.size(), true, false)) return true;
  zs::DebugStream() << L"scoring statistics: could not write " << fileName;
  return false;
}
