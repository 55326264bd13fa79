/*
 * Opens C files that close themselves, and turns a failed open into an exception.
 */
#pragma once

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace standin {

// The default is read at the call, so nothing that may change `errno` should come before it.
[[noreturn]] inline void ThrowSystemError(int error = errno)
{
    throw std::system_error(error, std::generic_category());
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

inline File OpenFile(const char* path, const char* mode)
{
    File file(std::fopen(path, mode), std::fclose);
    if (!file)
        ThrowSystemError();
    return file;
}

} // namespace standin
