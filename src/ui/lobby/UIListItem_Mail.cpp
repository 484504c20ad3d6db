/*
 * Names a mail cell by its list index and shows its mail's remaining time; an unbound cell gets an
 * empty time and a dimmed button.
 */
#include "ui/lobby/UIListItem_Mail.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "net/NetMailRecord.h"

void UIListItem_Mail::ScrollCellIndex(int index) {
    ListIndex = index;
    gameObject()->SetName(engine::Format::String(CellNameFormat, index));
}

void UIListItem_Mail::RefreshTime() {
    if (TxtTime != nullptr) TxtTime->SetText(Mail ? Mail->GetRemainText() : std::string());
    if (GoBtnDim != nullptr) GoBtnDim->SetActive(!Mail || Mail->IsExpired());
}
