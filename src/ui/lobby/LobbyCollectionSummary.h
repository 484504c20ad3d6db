#pragma once
// What the headless summary line reports of the player's collection as the lobby shows it: the worn
// pieces and the combat power of the equipment tab, and the in-use marks of the character and pet
// lists. Each field is written the first time its tab is shown and follows it from then on.
class LobbyCollectionSummary {
public:
    static void Publish();
};
