#pragma once

#include <string>

namespace host {

struct DataFolderCheck {
    bool ok = false;      // the game may start
    std::string message;  // why not; or, when it may, a note that saving will fail
};

// Makes `folder` the writable folder with the game's subfolders in it, and checks that the
// game can write there. A folder that cannot be made or written stops the host, except a
// read-only one that already holds a game with its working files: that one is played, and
// its saves fail as they would on a full disk.
DataFolderCheck prepareDataFolder(const std::string& folder);

}  // namespace host
