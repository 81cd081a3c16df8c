// The art half of the asset build; cmake/assets.cmake runs rsvg-convert between its steps.
#include <exception>
#include <span>

#include <fmt/core.h>

#include "atlas/atlas.h"
#include "atlas/layout.h"

namespace {

constexpr const char* kUsage = R"(usage: atlas_packer [--shared SHARED.svg] layout OUT.svg SHEET.svg
       atlas_packer [--shared SHARED.svg] contact OUT.svg SHEET.svg
       atlas_packer [--shared SHARED.svg] pack OUT.json (SHEET.svg LAYOUT.png)...
)";

/// False when the arguments make no command.
bool Run(std::span<const std::string> args) {
    std::optional<std::filesystem::path> shared;
    // Taking the option off the front leaves the command at index 0, so the checks below use the
    // same positions with or without it.
    if (args.size() >= 2 && args[0] == "--shared") {
        shared = args[1];
        args = args.subspan(2);
    }
    if (args.size() == 3 && (args[0] == "layout" || args[0] == "contact")) {
        const Sheet sheet = ReadSheet(args[2], shared);
        WriteText(args[1], args[0] == "layout" ? LayoutSvg(sheet) : ContactSvg(sheet));
        return true;
    }
    // A command, an output and whole pairs make an even count: one sheet gives 4 arguments, two
    // give 6. A layout or contact command with the wrong count also ends here, because its first
    // word is not "pack".
    if (args.empty() || args[0] != "pack" || args.size() % 2 != 0) return false;

    std::vector<DrawnSheet> sheets;
    for (size_t i = 2; i < args.size(); i += 2) {
        sheets.emplace_back(args[i], ReadSheet(args[i], shared), Bitmap::Load(args[i + 1]));
    }
    WriteAtlas(args[1], sheets);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The vector is a temporary that lives until Run returns, which is as long as the span
        // needs it.
        if (Run(std::vector<std::string>(argv + 1, argv + argc))) return 0;
        fmt::print(stderr, "{}", kUsage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
    }
    // Wrong usage and caught errors share this exit code.
    return 1;
}
