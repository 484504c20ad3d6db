/*
 * Runs the singleton base's Awake first, then fills the four command pointers, which are null
 * until then.
 */
#include "net/CDataManager.h"

void CDataManager::Awake() {
    MonoSingletonDontDestory<CDataManager>::Awake();
    DataNetAccountCheck = std::make_shared<CDataNetAccountCheck>(false, false);
    DataNetAccountDelete = std::make_shared<CDataNetAccountDelete>(false, false);
    DataNetAccountDeleteCancel = std::make_shared<CDataNetAccountDeleteCancel>(false, false);
    DataNetChannelIdRegister = std::make_shared<CDataNetChannelIdRegister>(false, false);
}
