/*
 * Keeps the layering rules as a map from first kit to a shared map of second kits. Lookups go
 * first kit, then second kit, and a null inner map counts as having no rules.
 */
#include "data/catalog/SpecialCaseTable.h"

const SpecialCaseLayersInfo* SpecialCaseTable::Find(const istring& first, const istring& second) const {
  const auto rules = table_.find(first);
  if (rules == table_.end() || !rules->second) return nullptr;
  const auto rule = rules->second->find(second);
  return rule == rules->second->end() ? nullptr : &rule->second;
}

void SpecialCaseTable::Set(const istring& first, const istring& second, const SpecialCaseLayersInfo& layers) {
  // For a new first kit, operator[] inserts a null pointer, which the next line replaces with a
  // fresh map.
  std::shared_ptr<Rules>& rules = table_[first];
  if (!rules) rules = std::make_shared<Rules>();
  (*rules)[second] = layers;
}

void SpecialCaseTable::Remove(const istring& first, const istring& second) {
  const auto rules = table_.find(first);
  if (rules == table_.end()) return;
  if (rules->second) rules->second->erase(second);
  // An entry whose map pointer is null is dropped as well.
  if (!rules->second || rules->second->empty()) table_.erase(rules);
}

void SpecialCaseTable::Merge(const istring& first, const Rules& rules) {
  std::shared_ptr<Rules>& stored = table_[first];
  if (!stored) {
    stored = std::make_shared<Rules>(rules);
    return;
  }
  // Existing rules for other second kits stay; only matching second kits are overwritten.
  for (const auto& [second, layers] : rules) (*stored)[second] = layers;
}

SpecialCaseTable& GetSpecialCaseTable() {
  static SpecialCaseTable* table = new SpecialCaseTable();
  return *table;
}
