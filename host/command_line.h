#pragma once

#include <string>
#include <vector>

namespace host {

struct ScreenshotRequest {
    double seconds = 0;
    std::string file;
};

struct HostOptions {
    bool headless = false;
    std::string dataDir;  // empty: the user's data folder
    std::string assets;   // the asset root (its "image" folder is the search path)
    std::string replay;
    std::string server;  // the publisher's server base address; empty: the build's default
    std::vector<ScreenshotRequest> screenshots;
    double seconds = 0;  // 0: run until the window closes (headless: until the last screenshot)
};

// Parses the command line; false with `error` set on an unknown or malformed option. Paths come
// back absolute, resolved against the current folder.
bool parseCommandLine(int argc, char** argv, const std::string& defaultAssets, HostOptions& options,
                      std::string& error);
const char* usageText();

}  // namespace host
