// The screenshot gallery: the screenshot tests run once more over all eight languages when
// OSTRA_GALLERY_DIR names a folder (scripts/gallery.sh sets it), each picture landing in
// <folder>/<language>/<screen>.png. Without it the gallery instances make no tests, so the
// ordinary run keeps its few languages.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace gallery {

struct Language {
    const char* Suffix;
    int Value;
};

// In the order of the language enum.
inline constexpr Language kLanguages[] = {{"en", 0}, {"kr", 1}, {"jp", 2}, {"ar", 3},
                                          {"th", 4}, {"vi", 5}, {"tr", 6}, {"hi", 7}};

inline const char* Folder() {
    const char* folder = std::getenv("OSTRA_GALLERY_DIR");
    return folder != nullptr && *folder != '\0' ? folder : nullptr;
}

// The parameters of a gallery instance: every language while a gallery is written, none otherwise.
template <class Shot>
std::vector<Shot> Shots() {
    std::vector<Shot> shots;
    if (Folder() == nullptr) return shots;
    for (const Language& language : kLanguages) {
        shots.push_back(Shot{language.Suffix, static_cast<decltype(Shot::Language)>(language.Value)});
    }
    return shots;
}

// Where a screenshot goes: the gallery's folder for its language, or the build tree's screenshots.
inline std::string ShotPath(const std::filesystem::path& screenshots, const std::string& name, const std::string& suffix) {
    std::filesystem::path path;
    if (const char* folder = Folder()) {
        path = std::filesystem::path(folder) / suffix / (name + ".png");
    } else {
        path = screenshots / (name + "_" + suffix + ".png");
    }
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}

}  // namespace gallery
