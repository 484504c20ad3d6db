#pragma once
// A record member that stays encrypted in memory while its record asks for it (`_bEncData`):
// setting stores the value's text through the string cipher (an empty text stores the default),
// reading decrypts it; a member never set, or one whose text no longer decrypts, reads as its
// default. On the wire such a member is the plain value.
#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "net/NetCrypto.h"

template <class T>
class NetEncryptedValue {
public:
    explicit NetEncryptedValue(T defaultValue = T{}) : default_(std::move(defaultValue)) {}

    void Set(const T& value, bool encrypted) {
        std::string text = ToText(value);
        if (text.empty()) text = ToText(default_);
        if (!encrypted) {
            stored_ = std::move(text);
            return;
        }
        stored_ = NetCrypto::EncryptString(text);
        if (!stored_) engine::Log::Error("NetEncryptedValue", "a record member could not be encrypted; it reads as its default");
    }

    T Get(bool encrypted) const {
        if (!stored_) return default_;
        std::optional<std::string> text = encrypted ? NetCrypto::DecryptString(*stored_) : stored_;
        if (!text) return default_;
        return FromText(*text).value_or(default_);
    }

    const T& Default() const { return default_; }

private:
    static std::string ToText(const std::string& value) { return value; }
    static std::string ToText(int value) { return std::to_string(value); }
    static std::string ToText(bool value) { return value ? "1" : "0"; }

    static std::optional<T> FromText(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            return text == "1";
        } else {
            T value{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            return value;
        }
    }

    T default_;
    std::optional<std::string> stored_;
};
