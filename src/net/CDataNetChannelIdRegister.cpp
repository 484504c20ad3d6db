/*
 * Sorts the two channel errors from all other result codes.
 */
#include "net/CDataNetChannelIdRegister.h"

#include "net/NetClientPort.h"
#include "net/NetErrorCode.h"

bool CDataNetChannelIdRegisterRes::HandleError(bool& bRetry) {
    // Set on every path, so the caller's old value never survives.
    bRetry = false;
    if (ResultCode == static_cast<int>(NetErrorCode::ERROR_CHANNEL_ID_EXIST)) {
        NetClientPort::ShowToast(AlreadyConnectedToast, ToastSeconds);
        return true;
    }
    // True without a toast for this code; false for any other.
    return ResultCode == static_cast<int>(NetErrorCode::ERROR_CHANNEL_ID_USED);
}
