#pragma once

#include <string>
#include <vector>

namespace testsupport {

// A fresh directory under the system's temporary folder, removed with everything in it
// when the object ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory with a trailing "/", as the data directory is passed around.
    const std::string& path() const { return m_path; }
    // Names of the entries directly in the directory, sorted.
    std::vector<std::string> entries() const;

private:
    std::string m_path;
};

// A temporary data directory holding a copy of the decode library, as start-up deploys it.
class DataDir : public TempDir {
public:
    DataDir();
};

} // namespace testsupport
