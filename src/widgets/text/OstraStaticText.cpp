#include "widgets/text/OstraStaticText.h"

#include "engine/ui/Text.h"
#include "widgets/WidgetHostPort.h"

void OstraStaticText::SetTextIndex(int index) {
    if (!TargetText) TargetText = GetComponent<engine::Text>();
    if (!TargetText) return;
    TextIndex = index;
    // -1 names no entry: the designer's text stays instead of whatever a lookup of -1 would give.
    if (index == -1) return;
    const auto& lookup = WidgetHostPort::Main().GetText;
    if (lookup) TargetText->SetText(lookup(index));
}

void OstraStaticText::Refresh() { SetTextIndex(TextIndex); }

void OstraStaticText::OnEnable() {
    if (TextIndex != -1) SetTextIndex(TextIndex);
}

void OstraStaticText::Start() {
    if (TextIndex != -1) SetTextIndex(TextIndex);
}

void OstraStaticText::OnCloned(const engine::CloneMap& map) { TargetText = map.Map(TargetText); }
