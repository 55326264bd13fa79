#pragma once

#include "standin/Host.h"

#include <map>
#include <optional>

namespace standin {

/// The host's global variables. A module may write them only inside an update. At first they allow parallel work on
/// all the machine's processors, without pinning.
class Globals : public Service {
public:
    enum class Color : uint32 {};

    struct Font {
        std::u16string face;
        int32 pointSize;
    };

    using Value = std::variant<bool, int32, uint32, double, Color, std::u16string, Font>;

    explicit Globals(Host& host);

    /// Thread-safe, and needs no update.
    void Set(const std::string& id, Value value);

    void Audit() override;

private:
    using Variables = std::map<std::string, Value, std::less<>>;

    /// Refuses the call when the variable is missing or has another type.
    template <typename T>
    T Read(const char* id);
    bool Write(const char* id, Value value);
    void BindUpdates();

    Host& m_host;
    std::mutex m_mutex;
    Variables m_variables;
    std::optional<Variables> m_beforeUpdate; // set while an update is open
};

} // namespace standin
