/*
 * Turns the arguments into HostOptions in two passes: the first reads options in order and stops
 * at the first bad one with error set, the second makes the paths absolute. After a false return,
 * options may be partly filled.
 */
#include "host/command_line.h"

#include <cstdlib>
#include <filesystem>

namespace host {

namespace {

// The whole text has to be a number: "2.5" passes, while "2.5s" stops at the s and is refused.
// Empty text needs its own test because strtod then ends on the terminator as well. Negative
// values and NaN fail the last comparison.
bool parseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && out >= 0;
}

// Relative to the folder the host was started in, once, so that no later lookup can read a
// path relative to something else.
void makeAbsolute(std::string& path) {
    std::error_code ec;
    // An empty path means the option was not given and must stay empty, not become the current
    // folder. If resolving fails, the path is kept as typed.
    if (!path.empty()) {
        std::string absolute = std::filesystem::absolute(path, ec).lexically_normal().string();
        if (!ec) {
            path = absolute;
        }
    }
}

}  // namespace

const char* usageText() {
    return "usage: crownband [--headless] [--data-dir DIR] [--assets DIR] [--replay FILE]\n"
           "                 [--screenshot-at SECONDS:FILE]... [--seconds N] [--server URL]\n";
}

bool parseCommandLine(int argc, char** argv, const std::string& defaultAssets, HostOptions& options,
                      std::string& error) {
    // Set first so that --assets can replace it, and so that the default is made absolute too.
    options.assets = defaultAssets;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken as it stands, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir))
                return false;
        } else if (arg == "--assets") {
            if (!value(options.assets))
                return false;
        } else if (arg == "--replay") {
            if (!value(options.replay))
                return false;
        } else if (arg == "--server") {
            if (!value(options.server))
                return false;
        } else if (arg == "--seconds") {
            if (!value(v))
                return false;
            if (!parseSeconds(v, options.seconds)) {
                error = "--seconds takes a number of seconds, not " + v;
                return false;
            }
        } else if (arg == "--screenshot-at") {
            if (!value(v))
                return false;
            // Splits at the first colon, so "2.5:a:b.png" means 2.5 seconds and the file
            // "a:b.png". Both "3:" and ":a.png" are refused.
            size_t colon = v.find(':');
            ScreenshotRequest shot;
            if (colon == std::string::npos || !parseSeconds(v.substr(0, colon), shot.seconds) ||
                colon + 1 == v.size()) {
                error = "--screenshot-at takes SECONDS:FILE, not " + v;
                return false;
            }
            shot.file = v.substr(colon + 1);
            // Each use adds a picture, whereas repeating another valued option replaces its
            // earlier value.
            options.screenshots.push_back(shot);
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    for (std::string* path : {&options.assets, &options.dataDir, &options.replay}) {
        makeAbsolute(*path);
    }
    for (ScreenshotRequest& shot : options.screenshots) {
        makeAbsolute(shot.file);
    }
    return true;
}

}  // namespace host
