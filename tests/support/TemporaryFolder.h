/*
 * Creates a uniquely named folder under the system's temporary directory, reads and writes whole
 * files in it, and deletes the tree on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ovl {

/// A new folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp fills in the six X's in place, so the pattern must be a mutable string.
        std::string pattern = std::filesystem::temp_directory_path() / "velquor-XXXXXX";
        m_path = mkdtemp(pattern.data());
    }
    // A copy's destructor would delete the folder while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    std::string Read(const std::string& name) const
    {
        return (std::ostringstream() << std::ifstream(m_path / name).rdbuf()).str();
    }
    void Write(const std::string& name, const std::string& bytes) const { std::ofstream(m_path / name) << bytes; }

private:
    std::filesystem::path m_path;
};

} // namespace ovl
