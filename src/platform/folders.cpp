/*
 * Asks SDL for the standard folders, and holds an flock on an open folder for as long as the
 * FolderLock lives.
 */
#include "platform/folders.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Takes over a string that SDL allocated: copies it and frees it, or throws with SDL's reason when
// it is null.
std::string TakePath(char* path, const char* what) {
    if (!path) throw std::runtime_error(fmt::format("Cannot find {}: {}", what, SDL_GetError()));
    std::string copy = path;
    SDL_free(path);
    return copy;
}

}  // namespace

std::string Folders::Preferences(const std::string& application) {
    return TakePath(SDL_GetPrefPath("", application.c_str()), "a folder for saves");
}

std::string Folders::Binary() {
    return TakePath(SDL_GetBasePath(), "the game's own folder");
}

FolderLock::FolderLock(const std::string& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + folder);
    // A file system that has no locks must not keep the game from starting.
    _isHeld = flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    // Closing the descriptor drops the lock. O_CLOEXEC keeps a program started from here from
    // holding on to it.
    close(_descriptor);
}
