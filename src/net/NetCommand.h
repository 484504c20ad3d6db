#pragma once
// What every server command shares, whatever its records: the record file of its last reply, the
// retry count, the completion callback and the common request members. A command is reusable:
// each send fills the common members again, replaces the reply record and consumes OnEnd.
//
// Commands derive from CDataNet (their records) through CDataNetBase (their own type for SetOnEnd).
#include <memory>
#include <optional>
#include <string>

#include "net/NetCallbacks.h"
#include "net/NetRecordFile.h"
#include "net/NetRequestBase.h"
#include "net/NetResponseBase.h"

class NetCommand {
public:
    static inline const std::string _strNoEnc = "NoEnc";

    NetCommand(const NetCommand&) = delete;
    NetCommand& operator=(const NetCommand&) = delete;
    virtual ~NetCommand() = default;

    // Replaces the reply record by the one the text gives; true when that reply is a success. A
    // text that gives no record leaves none (GetResponse is null) and returns false.
    virtual bool ParseLoadedData(const std::string& text, bool fromFile) = 0;
    // The request's JSON after the common members were filled in.
    virtual std::string Serialize() = 0;
    virtual NetRequestBase* GetRequest() = 0;
    virtual NetResponseBase* GetResponse() = 0;

    NetCommand& SetOnEnd(NetEndCallback callback);
    // Calls OnEnd once with the state and clears it (a callback may set a new one).
    void End(NetRequestState state);

    void FillCommonFields(NetRequestBase& request);
    virtual bool IsSuccess(const NetResponseBase* response, bool ignored) const;
    void DisposeRecords(bool request, bool response);

    // The record file of the command (nothing without a store or with files off). A name gets the
    // suffix "NoEnc" when the command keeps its data unencrypted.
    bool SaveFileData(const std::string& fileName, const std::string& text, const std::string& key);
    // True only when a text was found and it parsed.
    bool LoadFileData(const std::string& fileName, const std::string& key);
    void DeleteFileData(const std::string& fileName);
    bool ExistsFileData(const std::string& fileName);
    std::string StoredName(const std::string& fileName) const;

    bool _bEncData = false;
    std::unique_ptr<NetRecordFile> m_cFileIO;
    int m_nRetryCount = 0;
    NetEndCallback OnEnd;
    bool bCashed = false;

protected:
    NetCommand(bool bEncData, bool bFileIO);
};
