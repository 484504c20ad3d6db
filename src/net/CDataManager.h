#pragma once
// Holds the account commands that start-up prepares: the account check, the deletion, the
// deletion's cancel and the channel registration, each created without encryption or files when
// the manager is created. Nothing sends them yet.
#include <memory>

#include "framework/MonoSingletonDontDestory.h"
#include "net/CDataNetAccountCheck.h"
#include "net/CDataNetAccountDelete.h"
#include "net/CDataNetAccountDeleteCancel.h"
#include "net/CDataNetChannelIdRegister.h"

class CDataManager : public MonoSingletonDontDestory<CDataManager> {
public:
    std::shared_ptr<CDataNetAccountCheck> DataNetAccountCheck;
    std::shared_ptr<CDataNetAccountDelete> DataNetAccountDelete;
    std::shared_ptr<CDataNetAccountDeleteCancel> DataNetAccountDeleteCancel;
    std::shared_ptr<CDataNetChannelIdRegister> DataNetChannelIdRegister;

    void Awake() override;
};
