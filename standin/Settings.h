#pragma once

#include "standin/Host.h"

#include <map>

namespace standin {

/// The persistent store of the modules. It outlives a module, so a second load finds what the first one wrote.
class Settings : public Service {
public:
    using Bytes = std::vector<uint8>;
    using Value = std::variant<bool, int32, uint32, double, std::u16string, Bytes>;

    explicit Settings(Host& host);

    // Touch these only while no worker runs.
    std::map<std::string, Value> local, global;
    std::map<std::string, uint32> globalAccess;

private:
    /// Refuses the call when the key is missing or holds another type.
    template <typename T>
    T Read(ModuleHandle module, const char* key, bool isGlobal);
    bool Write(ModuleHandle module, const char* key, bool isGlobal, Value value);
    std::unique_lock<std::mutex> Enter(ModuleHandle module);

    Host& m_host;
    std::mutex m_mutex;
};

} // namespace standin
