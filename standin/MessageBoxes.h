#pragma once

#include "standin/Host.h"

#include <utility>

namespace standin {

/// Logs each message box and closes it with its first button.
class MessageBoxes : public Service {
public:
    explicit MessageBoxes(Host& host)
    {
        host.api.Global.MessageBox = [this, &host](const char16_t* text, const char16_t* caption, int32 button1,
                                                   auto...) {
            host.RequireRootThread();
            shown.push_back(ToUTF8(caption != nullptr ? caption : u"") + ": " + ToUTF8(text != nullptr ? text : u""));
            return button1;
        };
    }

    std::vector<std::string> Take() { return std::exchange(shown, {}); }

    /// "caption: text", in UTF-8.
    std::vector<std::string> shown;
};

} // namespace standin
