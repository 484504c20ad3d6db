/*
 * Sends the index of the chosen character; the login reply has a member of the same name.
 */
#pragma once
// Selects the character.
#include "net/CDataNet.h"

class CDataNetSelectCharacterReq : public NetRequestBase {
public:
    // 0 is both the default and a possible explicit value, so the request cannot tell them apart.
    int SelectedCharacter = 0;

    CDataNetSelectCharacterReq() { CommandName = "ReqSelectCharacter"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("SelectedCharacter", self.SelectedCharacter);
    }
};

class CDataNetSelectCharacter : public CDataNet<CDataNetSelectCharacter, CDataNetSelectCharacterReq> {
public:
    CDataNetSelectCharacter(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};
