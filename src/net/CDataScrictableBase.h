#pragma once
// Base of a data asset of the server client that keeps its values encrypted in memory while
// `_bEncData` is set; the asset says what it releases in its Dispose(bool).
class CDataScrictableBase {
public:
    virtual ~CDataScrictableBase() = default;

    bool _bEncData = false;
    void SetEncData(bool bEncData) { _bEncData = bEncData; }

    void Dispose() { Dispose(true); }

protected:
    virtual void Dispose(bool disposing) = 0;
};
