// The read-only JSON container: any text opens or is refused with an IoError, and every value loads
// as each type the game asks for or is refused with an IoError, never a cast beyond a type's range.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/JsonContainer.h"

namespace {

template <class T>
void TryLoad(const engine::JsonContainer& container, const std::string& key) {
    try {
        (void)container.Load<T>(key);
    } catch (const engine::IoError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    try {
        const engine::JsonContainer container = engine::JsonContainer::FromText(std::string(fuzz::Text(data, size)), "fuzz");
        for (const std::string& key : container.Keys()) {
            TryLoad<int>(container, key);
            TryLoad<unsigned>(container, key);
            TryLoad<std::int64_t>(container, key);
            TryLoad<std::uint64_t>(container, key);
            TryLoad<float>(container, key);
            TryLoad<double>(container, key);
            TryLoad<bool>(container, key);
            TryLoad<std::string>(container, key);
            TryLoad<std::vector<int>>(container, key);
            TryLoad<std::vector<float>>(container, key);
            TryLoad<std::map<std::string, int>>(container, key);
            TryLoad<std::map<int, std::string>>(container, key);
            TryLoad<std::map<int, std::vector<std::int16_t>>>(container, key);
        }
    } catch (const engine::IoError&) {
    }
    return 0;
}
