#pragma once
// One cell of the mail list: a mail's reward, title, text, remaining lifetime and receive button.
// No mail source is connected, so no cell is ever bound to a mail.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class NetMailRecord;

class UIListItem_Mail : public engine::Component {
public:
    // The cell's object name by its list index.
    static constexpr const char* CellNameFormat = "MailItem_{0}";

    int ListIndex = -1;
    engine::Image* ImgIcon = nullptr;
    engine::Image* ImgGrade = nullptr;
    engine::Text* TxtCnt = nullptr;
    engine::Text* TxtTitle = nullptr;
    engine::Text* TxtDesc = nullptr;
    engine::Text* TxtTime = nullptr;
    engine::GameObject* GoBtnDim = nullptr;
    std::shared_ptr<NetMailRecord> Mail;

    // The list hands the cell its index.
    void ScrollCellIndex(int index);
    void RefreshTime();
    // Nothing: no mail can be received.
    void OnClickReceive() {}
};
