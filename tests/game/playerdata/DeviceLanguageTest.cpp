// A first start takes the device's language when the game has it, English otherwise, and saves it;
// a saved language wins over the device's on every later start.
#include "GameDataTestFixture.h"

namespace playerdata_test {
namespace {

class DeviceLanguageTest : public GameDataTest {};

TEST_F(DeviceLanguageTest, FirstStartsTakeTheDevicesLanguageOrEnglish) {
    using S = engine::SystemLanguage;
    using L = LanguageType;
    const std::pair<S, L> cases[] = {{S::Arabic, L::AR},   {S::Japanese, L::JP}, {S::Korean, L::KR},
                                     {S::Thai, L::TH},     {S::Turkish, L::TR},  {S::Vietnamese, L::VI},
                                     {S::Hindi, L::HI},    {S::English, L::EN},  {S::German, L::EN},
                                     {S::ChineseSimplified, L::EN}, {S::Unknown, L::EN}};
    int n = 0;
    for (const auto& [device, language] : cases) {
        SCOPED_TRACE(static_cast<int>(device));
        GameDataManager::SetSaveFilePath((dir_ / ("first" + std::to_string(n++) + ".db")).string());
        engine::Application::SetSystemLanguage(device);
        EXPECT_EQ(Create()->Language, static_cast<int>(language));
        engine::Application::SetSystemLanguage(S::Korean);
        EXPECT_EQ(Create()->Language, static_cast<int>(language)) << "the saved language wins";
    }
}

}  // namespace
}  // namespace playerdata_test
