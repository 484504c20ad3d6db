#pragma once
// The migration panel: the progress line of an account being moved to this device, on a canvas of
// its own above the black curtain that the move starts behind. Hidden until the manager shows it.
class MigrationManager;

class MigrationPanelScene {
public:
    // Above the global popups' canvas and its curtain; the alert of a failed move shows once the
    // manager has hidden the panel again.
    static constexpr int CanvasSortingOrder = 120;

    static void Build(MigrationManager& migration);
};
