// Everything that the stand-in generates from the function lists.

#include "standin/Host.h"

namespace standin {
namespace {

/// The plain function that the module calls for the member `function` of the member `group` of `Functions`.
template <auto group, auto function, typename Signature>
struct Entry;

template <auto group, auto function, typename Result, typename... Parameters>
struct Entry<group, function, Result(Parameters...)> {
    static Result Call(Parameters... arguments) { return (Host::Current().api.*group.*function)(arguments...); }
};

} // namespace

Functions::Functions() = default;
Functions::~Functions() = default;

void* Host::Resolve(const char* wanted)
{
    static const std::pair<std::string_view, void*> entries[] = {
#define OVL_HOST_FUNCTION(group, name, result, parameters)                                                             \
    {#group "/" #name,                                                                                                 \
     reinterpret_cast<void*>(&Entry<&Functions::group, &decltype(Functions::group)::name, result parameters>::Call)},
#include "abi/HostFunctions.def"
    };
    static const std::unordered_map<std::string_view, void*> index(std::begin(entries), std::end(entries));
    const auto found = index.find(wanted);
    return found != index.end() ? found->second : nullptr;
}

std::vector<FunctionBase*> Host::AllFunctions()
{
    return {
#define OVL_HOST_FUNCTION(group, name, result, parameters) &api.group.name,
#include "abi/HostFunctions.def"
    };
}

} // namespace standin
