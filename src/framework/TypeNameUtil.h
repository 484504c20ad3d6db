#pragma once
// Readable type names for scene-object names and messages: "GameSoundManager",
// "OstraKit.AdsManager" (namespaces joined with '.').
#include <string>
#include <typeinfo>

class TypeNameUtil {
public:
    template <class T>
    static const std::string& FullName() {
        static const std::string name = FullNameOf(typeid(T));
        return name;
    }
    // The last part of the full name.
    template <class T>
    static const std::string& ShortName() {
        static const std::string name = ShortNameOf(FullName<T>());
        return name;
    }

    static std::string FullNameOf(const std::type_info& type);
    static std::string ShortNameOf(const std::string& fullName);
};
