/*
 * Names the item "Menu" and gives it the shared menu priority.
 */
#include "game/Menu.h"

Menu::Menu() : Item(L"Menu") { SetPriority(kPriority); }
