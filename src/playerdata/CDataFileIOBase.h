#pragma once
// Base of every server command: the command's cached data under a file name, through one record
// store. Data kept unencrypted is stored under the name followed by "NoEnc".
#include <memory>
#include <string>

#include "playerdata/CFileIO.h"

template <class T>
class CDataFileIOBase {
public:
    static inline const std::string _strNoEnc = "NoEnc";

    virtual ~CDataFileIOBase() = default;

    // Turns a loaded text into the command's data; false when the text does not read.
    virtual bool ParseLoadedData(const std::string& text, bool fromFile) = 0;

    virtual void SaveFileData(const std::string& fileName, const std::string& text, const std::string& key) {
        if (!m_cFileIO) return;
        m_cFileIO->SaveFileData(text, std::string(), StoredName(fileName), false, key);
    }
    // True only when a text was found and it parsed: data that does not read is not data.
    virtual bool LoadFileData(const std::string& fileName, const std::string& key) {
        if (!m_cFileIO) return false;
        std::optional<std::string> text = m_cFileIO->LoadFileData(std::string(), StoredName(fileName), key);
        if (!text) return false;
        if (!ParseLoadedData(*text, true)) {
            CFileIOText::LogError("cached data does not read: " + StoredName(fileName));
            return false;
        }
        return true;
    }
    virtual void DeleteFileData(const std::string& fileName) {
        if (!m_cFileIO) return;
        m_cFileIO->DeleteFileData(StoredName(fileName), std::string());
    }
    virtual bool ExistsFileData(const std::string& fileName) {
        if (!m_cFileIO) return false;
        return m_cFileIO->ExistsFileData(std::string(), StoredName(fileName));
    }

    std::string StoredName(const std::string& fileName) const { return _bEncData ? fileName : fileName + _strNoEnc; }

protected:
    CDataFileIOBase() = default;
    // What the server commands do in their constructors: the encryption switch, and a store in file
    // mode when files are used at all.
    CDataFileIOBase(bool bEncData, bool bFileIO)
        : _bEncData(bEncData), m_cFileIO(std::make_unique<CFileIO<T>>(bEncData, bFileIO, false)) {}

    bool _bEncData = false;
    std::unique_ptr<CFileIO<T>> m_cFileIO;
};
