/*
 * Checks a combo row's style lists: a written include list restricts even when emptied, and an
 * excluded style is refused.
 */
#include "levels/styles/AttributeCombo.h"

bool AttributeCombo::AppliesToStyle(const istring& style) const {
  if ((includeGiven || !includeStyles.empty()) && includeStyles.count(style) == 0) return false;
  return excludeStyles.count(style) == 0;
}
