#pragma once
// A command with its request record (`m_cDataReq`) and its reply record (`m_cDataRes`, null until
// a reply was read). Cmd is the command, Req and Res its records; most replies carry the common
// members only.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "net/CDataNetBase.h"
#include "net/NetRecordJson.h"

template <class Cmd, class Req, class Res = NetResponseBase>
class CDataNet : public CDataNetBase<Cmd> {
public:
    using Request = Req;
    using Response = Res;

    Req m_cDataReq;
    std::shared_ptr<Res> m_cDataRes;

    CDataNet(bool bEncData, bool bFileIO) : CDataNetBase<Cmd>(bEncData, bFileIO) { m_cDataReq._bEncData = bEncData; }

    bool ParseLoadedData(const std::string& text, bool fromFile) override {
        if (m_cDataRes) static_cast<CDataBase&>(*m_cDataRes).Dispose();
        m_cDataRes.reset();
        auto response = std::make_shared<Res>();
        std::string error;
        if (!NetRecordJson::FromText(text, *response, &error)) {
            engine::Log::Warning("CDataNet", "the reply to " + m_cDataReq.CommandName.value_or("?") +
                                                 " does not read: " + error);
            return false;
        }
        m_cDataRes = std::move(response);
        OnResponseRead(*m_cDataRes);
        return this->IsSuccess(m_cDataRes.get(), fromFile);
    }

    std::string Serialize() override {
        this->FillCommonFields(m_cDataReq);
        ApplyOwnUserId(m_cDataReq);
        return NetRecordJson::ToText(m_cDataReq);
    }

    NetRequestBase* GetRequest() override { return &m_cDataReq; }
    NetResponseBase* GetResponse() override { return m_cDataRes.get(); }

protected:
    // The account commands that carry a user id of their own put it into the request here.
    virtual void ApplyOwnUserId(Req& request) { (void)request; }
    virtual void OnResponseRead(Res& response) { (void)response; }
};
