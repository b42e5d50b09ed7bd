/*
 * Turns the desktop program's arguments into a HostOptions and holds the usage text.
 * parseHostOptions walks the list once: flags are set at once, while the other options take the
 * argument after them as their value. File and folder values are stored as given; frame counts and
 * sizes go through parsePositive, which accepts only a whole number in range. A repeated option
 * overwrites its earlier value.
 */
#include "host/HostOptions.h"

#include <charconv>

namespace {

constexpr long kMaxSurfaceSide = 16384;  // pixels; larger than any screen, smaller than SDL's limits

// from_chars skips no spaces and takes no plus sign, so " 5", "+5" and "" fail. Comparing ptr with
// end refuses leftovers such as "12a".
bool parsePositive(const std::string& text, long max, long& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && value > 0 && value <= max;
}

// Splits at the first x, so "1920x1080" gives 1920 and 1080, while "1x2x3" fails on its second
// part, "2x3". Neither output is written until both sides are good, so a bad size leaves the old
// one.
bool parseSize(const std::string& text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long w = 0, h = 0;
    if (!parsePositive(text.substr(0, x), kMaxSurfaceSide, w) || !parsePositive(text.substr(x + 1), kMaxSurfaceSide, h))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool parseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // Stays null for --frames and --size, whose values must be parsed rather than copied.
        std::string* text = nullptr;
        if (name == "--screenshot")
            text = &options.screenshot;
        else if (name == "--data-dir")
            text = &options.dataDir;
        else if (name == "--resources")
            text = &options.resources;
        else if (name == "--script")
            text = &options.script;
        else if (name != "--frames" && name != "--size") {
            error = "unknown option " + name;
            return false;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = name + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (text) {
            *text = value;
        } else if (name == "--frames") {
            long frames = 0;
            if (!parsePositive(value, 1L << 31, frames)) {
                error = "--frames needs a whole number above 0, not " + value;
                return false;
            }
            options.frames = static_cast<unsigned>(frames);
        } else if (!parseSize(value, options.width, options.height)) {
            error = "--size needs WIDTHxHEIGHT in pixels (for example 1920x1080), not " + value;
            return false;
        }
    }
    return true;
}

// The default size in this text repeats the initial width and height in HostOptions, so they must
// change together.
const char* hostUsage() {
    return "usage: animalrun [options]\n"
           "  --headless          no window: draw on an offscreen surface\n"
           "  --frames N          quit after N frames\n"
           "  --screenshot FILE   save the last frame as PNG at exit\n"
           "  --size WxH          screen size in pixels (default 960x640)\n"
           "  --data-dir DIR      folder of the player's data\n"
           "  --resources DIR     folder of the packaged data\n"
           "  --script FILE       replay timed touches and keys (see host/README.md)\n";
}
