#pragma once
// How one request of the transport ended. Retry and Size are never produced; they keep the
// numbering of the states that callers store.
enum class NetRequestState {
    Ing = 0,
    Success = 1,
    Fail = 2,
    FailLoadImg = 3,
    TimeOut = 4,
    Retry = 5,
    Size = 6,
};
