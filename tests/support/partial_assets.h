#pragma once

#include <string>
#include <vector>

namespace testing_support {

// A temporary asset root that mirrors the built sample assets through symbolic links, less the
// paths given (relative to the root, such as "image/fonts/53SeedExtended.ttf"). It goes with
// the object. Pass root() as TestHost::Options::assets.
class PartialAssets {
  public:
    explicit PartialAssets(const std::vector<std::string>& leftOut);
    ~PartialAssets();
    PartialAssets(const PartialAssets&) = delete;
    PartialAssets& operator=(const PartialAssets&) = delete;

    const std::string& root() const { return root_; }

  private:
    std::string root_;
};

}  // namespace testing_support
