#include "framework/TypeNameUtil.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string TypeNameUtil::FullNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces are joined with '.' outside template arguments too; names with templates keep their form.
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

std::string TypeNameUtil::ShortNameOf(const std::string& fullName) {
    // The part after the last '.' that is not inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == '.' && depth == 0) start = i + 1;
    }
    return fullName.substr(start);
}
