/*
 * Holds the parts that commands share: filling common request fields, judging a reply, telling the
 * caller how it ended, and caching replies through a record file. Without a record file, saving,
 * loading and the existence check answer false and deleting does nothing.
 */
#include "net/NetCommand.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/CUtil.h"
#include "net/CDataNetPlayerLogin.h"
#include "net/NetClientPort.h"
#include "net/NetErrorCode.h"

NetCommand::NetCommand(bool bEncData, bool bFileIO)
    : _bEncData(bEncData), m_cFileIO(NetClientPort::MakeRecordFile(bEncData, bFileIO)) {}

NetCommand& NetCommand::SetOnEnd(NetEndCallback callback) {
    OnEnd = std::move(callback);
    return *this;
}

// The callback is moved out and cleared before it runs, so it fires once per SetOnEnd and may
// itself set a new one.
void NetCommand::End(NetRequestState state) {
    NetEndCallback callback = std::move(OnEnd);
    OnEnd = nullptr;
    if (callback) callback(state);
}

// The platform text is filled once per command; the version, user id and login key on every send;
// the request id only on a first send, so a retry repeats the id of its first attempt.
void NetCommand::FillCommonFields(NetRequestBase& request) {
    if (!bCashed) {
        request.Platform = CUtil::GetPlatformName();
        bCashed = true;
    }
    request.AppVersion = engine::Application::version();
    request.Uid = NetClientPort::UserId();
    const CDataNetPlayerLogin* login = NetClientPort::LoginCommand();
    // Without login data AuthKey keeps its former value.
    if (login != nullptr && login->m_cDataRes) request.AuthKey = login->m_cDataRes->AuthKey;
    // The id is built from Uid, so this must come after Uid is set above.
    if (m_nRetryCount < 1) request.RequestId = CUtil::MakeRequestId(std::to_string(request.Uid));
}

bool NetCommand::IsSuccess(const NetResponseBase* response, bool ignored) const {
    (void)ignored;
    return response != nullptr && response->ResultCode == static_cast<int>(NetErrorCode::ERROR_OK);
}

void NetCommand::DisposeRecords(bool request, bool response) {
    if (request && GetRequest() != nullptr) {
        // The cast reaches the Dispose() without arguments, which a Dispose(bool) declared in a
        // derived class would hide.
        static_cast<CDataBase*>(GetRequest())->Dispose();
    } else if (response && GetResponse() != nullptr) {
        GetResponse()->Dispose();
    }
}

// Saving, loading, deleting and the existence check all go through this name; one that skipped it
// could look for a different file than the others.
std::string NetCommand::StoredName(const std::string& fileName) const {
    return _bEncData ? fileName : fileName + _strNoEnc;
}

bool NetCommand::SaveFileData(const std::string& fileName, const std::string& text, const std::string& key) {
    return m_cFileIO && m_cFileIO->Save(StoredName(fileName), text, key);
}

bool NetCommand::LoadFileData(const std::string& fileName, const std::string& key) {
    if (!m_cFileIO) return false;
    const std::optional<std::string> text = m_cFileIO->Load(StoredName(fileName), key);
    if (!text) return false;
    // ParseLoadedData decides whether the text is usable. Its refusal is logged below, whereas a
    // record that gives no text returns false without a message here.
    if (ParseLoadedData(*text, true)) return true;
    engine::Log::Error("NetCommand", "the cached reply does not read or is no success: " + StoredName(fileName));
    return false;
}

void NetCommand::DeleteFileData(const std::string& fileName) {
    if (m_cFileIO) m_cFileIO->Delete(StoredName(fileName));
}

bool NetCommand::ExistsFileData(const std::string& fileName) {
    return m_cFileIO && m_cFileIO->Exists(StoredName(fileName));
}
