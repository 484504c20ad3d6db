#include "services/OstraInterstitialAdsController.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

namespace {

constexpr const char* Tag = "OstraInterstitialAdsController";

std::string ShortDateText(engine::DateTime value) { return engine::Format::DateTimePattern(value, "MM/dd/yyyy"); }

}  // namespace

void OstraInterstitialAdsController::Awake() {
    MonoSingletonDontDestory<OstraInterstitialAdsController>::Awake();
    SetUpGate();
}

void OstraInterstitialAdsController::SetUpGate() {
    if (DataList.empty()) {
        engine::Log::Error(Tag, "Invalid Interstitial Ads Controller Data!!");
        return;
    }
    ViewKey = engine::Format::String("{0}_view", ProjectKey);
    LastKey = engine::Format::String("{0}_last", ProjectKey);
    DaysKey = engine::Format::String("{0}_days", ProjectKey);
    RemainKey = engine::Format::String("{0}_remain", ProjectKey);
    // The first start counts as a view.
    if (!engine::PlayerPrefs::HasKey(ViewKey)) RecordViewNow();

    const std::string today = ShortDateText(engine::Clock::LocalNow());
    const std::string last = engine::PlayerPrefs::GetString(LastKey, "");
    const bool newDay = last.empty() || last != today;
    if (newDay) {
        engine::PlayerPrefs::SetInt(DaysKey, engine::PlayerPrefs::GetInt(DaysKey, 0) + 1);
        engine::PlayerPrefs::SetString(LastKey, today);
    }
    const int days = engine::PlayerPrefs::GetInt(DaysKey, 0);
    CurrData = AdsData{};
    for (const AdsData& row : DataList) {
        if (row.Day <= days) CurrData = row;
    }
    if (newDay || !engine::PlayerPrefs::HasKey(RemainKey)) engine::PlayerPrefs::SetInt(RemainKey, CurrData.FreeCnt);
}

void OstraInterstitialAdsController::RecordViewNow() {
    engine::PlayerPrefs::SetString(ViewKey, engine::Format::DateTimeText(engine::Clock::LocalNow()));
}

engine::DateTime OstraInterstitialAdsController::GetLastViewTime() {
    if (!engine::PlayerPrefs::HasKey(ViewKey)) RecordViewNow();
    const std::string text = engine::PlayerPrefs::GetString(ViewKey, "");
    if (std::optional<engine::DateTime> parsed = engine::Format::ParseDateTimeText(text)) return *parsed;
    // A damaged value would fail every later read too: it becomes now, and so does the answer.
    engine::Log::Warning(Tag, "unreadable last view time; taken as now");
    const engine::DateTime now = engine::Clock::LocalNow();
    engine::PlayerPrefs::SetString(ViewKey, engine::Format::DateTimeText(now));
    return now;
}

int OstraInterstitialAdsController::GetRemain() const { return engine::PlayerPrefs::GetInt(RemainKey, 0); }

void OstraInterstitialAdsController::CountDownStage() {
    const int remain = GetRemain();
    if (remain >= 0) engine::PlayerPrefs::SetInt(RemainKey, remain - 1);
}

double OstraInterstitialAdsController::SecondsSinceLastView() {
    const engine::DateTime last = GetLastViewTime();
    return engine::Clock::LocalNow().SecondsSince(last);
}

bool OstraInterstitialAdsController::IsInterstitialDue(bool count) {
    const bool timeKind = AdsType == InterstitialIntervalType::Time;
    if (!count) {
        if (timeKind) return GetRemain() < 1 && static_cast<double>(CurrData.IntervalTime) < SecondsSinceLastView();
        return GetRemain() <= 0;
    }
    CountDownStage();
    if (GetRemain() >= 0) return false;
    if (timeKind) return static_cast<double>(CurrData.IntervalTime) < SecondsSinceLastView();
    engine::PlayerPrefs::SetInt(RemainKey, CurrData.IntervalStage - 1);
    return true;
}
