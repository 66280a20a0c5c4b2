#pragma once

#include <string>

namespace game {

// Whether the scrambled copy of the global database still holds what its plain working file
// holds, so that closing a connection that only read asks for no rewrite of the whole file.
// The plain file's change counter (which every commit that changes it bumps, schema changes
// included) and the scrambled file itself (inode, size, time) are compared with how they
// stood when the copy was last written; anything else that touched either shows.
class ScrambledCopy {
  public:
    ScrambledCopy() = delete;

    static bool current(const std::string& plain, const std::string& scrambled);
    // After `scrambled` was written from `plain`.
    static void written(const std::string& plain, const std::string& scrambled);
    // After a write that failed or left no copy.
    static void forget();
};

}  // namespace game
