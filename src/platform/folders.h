// The folders that the game reads from and writes to, and a lock on one.
#pragma once

#include <string>

namespace Folders {

/// The user's own folder for `application` (`$XDG_DATA_HOME/<application>/` on Linux), made if it
/// is missing. Ends in a separator. Throws when the system has none to give.
std::string Preferences(const std::string& application);

/// The folder of the running binary, whatever the working folder is. Ends in a separator.
std::string Binary();

}  // namespace Folders

/// A claim on a folder that only one holder has at a time. It writes nothing, so it works on a
/// full or read-only disk, and the system lifts it when the process dies.
class FolderLock {
public:
    /// Throws when the folder cannot be opened.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when someone else was first.
    bool IsHeld() const { return _isHeld; }

private:
    int _descriptor;
    bool _isHeld = false;
};
