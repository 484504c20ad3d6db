#pragma once
// Base of every record that the server client sends or receives. `_bEncData` travels in every
// record's JSON; records whose members stay encrypted in memory read it (NetEncryptedValue).
//
// Disposal: Dispose() releases what a record holds and marks it disposed; a record that holds
// texts of its own clears them in its override of Dispose(bool) before calling this one.
class CDataBase {
public:
    bool _bEncData = false;

    CDataBase() = default;
    CDataBase(const CDataBase&) = default;
    CDataBase& operator=(const CDataBase&) = default;
    virtual ~CDataBase() = default;

    void Dispose() { Dispose(true); }
    bool IsDisposed() const { return bDisposed; }

    // The JSON members of this base, for the record visitors (NetRecordJson).
    template <class Self, class V>
    static void Members(Self& self, V& v) {
        v("_bEncData", self._bEncData);
    }

protected:
    virtual void Dispose(bool disposing) {
        (void)disposing;
        bDisposed = true;
    }

private:
    bool bDisposed = false;
};
