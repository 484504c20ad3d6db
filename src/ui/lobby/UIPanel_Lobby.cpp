#include "ui/lobby/UIPanel_Lobby.h"

void UIPanel_Lobby::Show(Counter& counter, int value, bool animated) {
    counter.Value = value;
    counter.Animated = animated;
    ++counter.Updates;
}

void UIPanel_Lobby::SetGold(int value, bool animated) { Show(gold_, value, animated); }
void UIPanel_Lobby::SetGem(int value, bool animated) { Show(gem_, value, animated); }
void UIPanel_Lobby::SetChip(int value, bool animated) { Show(chip_, value, animated); }
