#include "platform/vcl/MessageDump.h"

namespace vcl {

std::string DumpMessage(TMsgDlgType kind, const std::string& text) {
    const std::string head = "[" + MsgDlgTypeName(kind) + "] ";
    std::string out = head;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        out += '\n' + std::string(head.size(), ' ');
    }
    return out + '\n';
}

} // namespace vcl
