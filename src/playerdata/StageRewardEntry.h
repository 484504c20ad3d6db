#pragma once
// One reward entry of a stage result.

class StageRewardEntry {
public:
    int Source = 0;  // StageRewardType
    int Goods = 0;   // GoodsType
    int Count = 0;

    StageRewardEntry() = default;
    StageRewardEntry(int source, int goods, int count) : Source(source), Goods(goods), Count(count) {}

    void SetAllOff() { Source = 0; Goods = 0; Count = 0; }
    bool operator==(const StageRewardEntry&) const = default;
};
