#pragma once
// The text of one saved record, optionally encrypted, kept as a file in the record folder or as an
// entry of the stored settings. A file that is missing falls back to the copy shipped under
// "OfflineDatas/" in the resources. Files are replaced by writing a temporary file beside them
// ("Tmp" + name), flushing it to storage and renaming it over the old one, so a crash at any point
// leaves either the old or the new record, never a broken one. No operation throws: loads return
// nothing on failure, saves return false, and each failure is logged.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/JsonFit.h"

// The parts of the store that do not depend on the record type.
class CFileIOText {
public:
    // The record folder (the device's base folder).
    static std::string BasePath();
    static std::string ResourceFolder();  // <resources>/OfflineDatas/
    static std::string TargetPath(const std::string& folder, const std::string& fileName);
    static std::string TempPath(const std::string& folder, const std::string& fileName);

    // Writes the temporary file, flushes it and renames it over the target.
    static bool ReplaceFile(const std::string& folder, const std::string& fileName, const std::string& content,
                            std::string* error);
    // Lines joined with '\n', white space trimmed at both ends.
    static std::optional<std::string> ReadRecordText(const std::string& path, std::string* error);
    static std::string NormalizeRecordText(const std::string& raw);
    static std::optional<std::string> ReadResourceText(const std::string& fileName);
    static std::optional<std::vector<std::uint8_t>> ReadResourceBytes(const std::string& fileName);

    static std::optional<std::string> Encrypt(const std::string& text, const std::string& key);
    static std::optional<std::string> Decrypt(const std::string& text, const std::string& key);
    // Stored settings; a set is flushed to storage at once.
    static void SetSetting(const std::string& key, const std::string& value);
    static std::string GetSetting(const std::string& key);
    static bool HasSetting(const std::string& key);
    static void DeleteSetting(const std::string& key);
    static bool DeleteFile(const std::string& path, std::string* error);
    static bool FileExists(const std::string& path);
    static void LogError(const std::string& text);
};

template <class T>
class CFileIO {
public:
    static inline const std::string _ResourcePath = "OfflineDatas/";

    CFileIO(bool bEnc, bool bFileIO, bool bUsingPlayerPreData)
        : _bEnc(bEnc), _bFileIO(bFileIO), _bUsingPlayerPreData(bUsingPlayerPreData) {}

    // An empty folder means the record folder. Returns whether the text was stored.
    bool SaveFileData(const std::optional<std::string>& text, const std::string& folder, const std::string& fileName,
                      bool skipEncryption, const std::string& key);
    bool SaveFileData(const std::optional<std::string>& text, const std::string& fileName, bool skipEncryption,
                      const std::string& key) {
        return SaveFileData(text, std::string(), fileName, skipEncryption, key);
    }

    // Nothing when the store is off, nothing is stored, or the text does not read or decrypt.
    std::optional<std::string> LoadFileData(const std::string& folder, const std::string& fileName,
                                            const std::string& key);
    std::optional<std::string> LoadFileData(const std::string& fileName, const std::string& key) {
        return LoadFileData(std::string(), fileName, key);
    }

    void DeleteFileData(const std::string& fileName, const std::string& folder = std::string());
    bool ExistsFileData(const std::string& folder, const std::string& fileName) const;
    bool ExistsFileData(const std::string& fileName) const { return ExistsFileData(std::string(), fileName); }

    // Object files hold T as JSON (T needs to_json/from_json). Only in file mode.
    std::optional<T> LoadObjectData(const std::string& fileName);
    bool SaveObjectData(const T& object, const std::string& fileName);

    bool IsEncrypted() const { return _bEnc; }
    bool IsActive() const { return _bFileIO; }
    bool UsesSettings() const { return _bUsingPlayerPreData; }

private:
    bool _bEnc;
    bool _bFileIO;
    bool _bUsingPlayerPreData;
};

template <class T>
bool CFileIO<T>::SaveFileData(const std::optional<std::string>& text, const std::string& folder,
                              const std::string& fileName, bool skipEncryption, const std::string& key) {
    if (!_bFileIO) return false;
    std::optional<std::string> stored = text;
    if (!skipEncryption && stored && _bEnc) {
        stored = CFileIOText::Encrypt(*stored, key);
        if (!stored) {
            CFileIOText::LogError("CEnc SaveFileData e : the text could not be encrypted");
            return false;
        }
    }
    const std::string content = stored.value_or(std::string());
    if (_bUsingPlayerPreData) {
        CFileIOText::SetSetting(fileName, content);
        return true;
    }
    std::string error;
    if (!CFileIOText::ReplaceFile(folder, fileName, content, &error)) {
        CFileIOText::LogError("CFileIO SaveFile error : " + error);
        return false;
    }
    return true;
}

template <class T>
std::optional<std::string> CFileIO<T>::LoadFileData(const std::string& folder, const std::string& fileName,
                                                    const std::string& key) {
    if (!_bFileIO) return std::nullopt;
    std::optional<std::string> text;
    if (_bUsingPlayerPreData) {
        text = CFileIOText::GetSetting(fileName);
    } else {
        const std::string path = CFileIOText::TargetPath(folder, fileName);
        if (CFileIOText::FileExists(path)) {
            std::string error;
            text = CFileIOText::ReadRecordText(path, &error);
            if (!text) {
                CFileIOText::LogError("CFileIO error strFileName : " + path + " e : " + error);
                return std::nullopt;
            }
        } else {
            text = CFileIOText::ReadResourceText(fileName);
            if (!text || text->empty()) return std::nullopt;
            // The file now holds the shipped copy as it is (encrypted when this store encrypts); the
            // text is used as a later read of that file gives it, so the first load and the next agree.
            SaveFileData(text, folder, fileName, true, std::string());
            text = CFileIOText::NormalizeRecordText(*text);
        }
    }
    if (text && _bEnc) {
        std::optional<std::string> plain = CFileIOText::Decrypt(*text, key);
        if (!plain) {
            CFileIOText::LogError("CEnc LoadFileData e : the stored text does not decrypt: " +
                                   (fileName.empty() ? std::string("(no name)") : fileName));
            return std::nullopt;
        }
        text = std::move(plain);
    }
    return text;
}

template <class T>
void CFileIO<T>::DeleteFileData(const std::string& fileName, const std::string& folder) {
    if (!_bFileIO) return;
    if (_bUsingPlayerPreData) {
        CFileIOText::DeleteSetting(fileName);
        return;
    }
    std::string error;
    if (!CFileIOText::DeleteFile(CFileIOText::TargetPath(folder, fileName), &error))
        CFileIOText::LogError("CFileIO Delete error : " + error);
}

template <class T>
bool CFileIO<T>::ExistsFileData(const std::string& folder, const std::string& fileName) const {
    if (!_bFileIO) return false;
    if (_bUsingPlayerPreData) return CFileIOText::HasSetting(fileName);
    return CFileIOText::FileExists(CFileIOText::TargetPath(folder, fileName));
}

template <class T>
std::optional<T> CFileIO<T>::LoadObjectData(const std::string& fileName) {
    if (!_bFileIO || _bUsingPlayerPreData) return std::nullopt;
    const std::string path = CFileIOText::TargetPath(std::string(), fileName);
    std::string error;
    std::optional<std::string> content;
    bool fromResource = false;
    if (CFileIOText::FileExists(path)) {
        content = CFileIOText::ReadRecordText(path, &error);
    } else if (auto bytes = CFileIOText::ReadResourceBytes(fileName)) {
        content = std::string(bytes->begin(), bytes->end());
        fromResource = true;
    } else {
        return std::nullopt;
    }
    if (!content) {
        CFileIOText::LogError("CFileIO error strFileName : " + path + " e : " + error);
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::parse(*content, nullptr, false);
    if (json.is_discarded()) {
        CFileIOText::LogError("CFileIO error strFileName : " + path + " e : the object file does not parse");
        return std::nullopt;
    }
    if (!engine::JsonFit::Fits<T>(json)) {
        CFileIOText::LogError("CFileIO error strFileName : " + path + " e : a number beyond the range of its type");
        return std::nullopt;
    }
    try {
        T object = json.get<T>();
        if (fromResource) SaveObjectData(object, fileName);
        return object;
    } catch (const std::exception& e) {
        CFileIOText::LogError("CFileIO error strFileName : " + path + " e : " + e.what());
        return std::nullopt;
    }
}

template <class T>
bool CFileIO<T>::SaveObjectData(const T& object, const std::string& fileName) {
    if (!_bFileIO || _bUsingPlayerPreData) return false;
    std::string error;
    std::string content;
    try {
        content = nlohmann::json(object).dump();
    } catch (const std::exception& e) {
        CFileIOText::LogError(std::string("CFileIO SaveFile error : ") + e.what());
        return false;
    }
    if (!CFileIOText::ReplaceFile(std::string(), fileName, content, &error)) {
        CFileIOText::LogError("CFileIO SaveFile error : " + error);
        return false;
    }
    return true;
}
