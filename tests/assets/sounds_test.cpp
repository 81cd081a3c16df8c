#include <filesystem>

#include <gtest/gtest.h>

#include "assets/shell.h"
#include "platform/folders.h"

namespace {

const std::filesystem::path kSounds = Folders::Binary() + "assets/sounds";

/// The figure after `label` in what sox reports when it runs `arguments`.
double Measure(std::vector<std::string> arguments, const std::string& label) {
    arguments.insert(arguments.begin(), "sox");
    const std::string report = RunProgram(arguments).output;
    const size_t at = report.find(label);
    if (at == std::string::npos) throw std::runtime_error(report);
    return std::stod(report.substr(at + label.size()));
}

TEST(Sounds, AreHeardAndLeaveHeadroom) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(kSounds)) {
        const double peak = Measure({file.path(), "-n", "stats"}, "Pk lev dB");
        EXPECT_GT(peak, -30) << file;
        EXPECT_LT(peak, -3) << file;
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(Sounds, TunesLoopOnTheBeatWithoutAGapOrAClick) {
    const struct {
        const char* name;
        int bars;
        int tempo;
    } tunes[] = {{"menu.wav", 24, 100}, {"preparing.wav", 24, 105}, {"battle.wav", 32, 150}};
    for (const auto& [name, bars, tempo] : tunes) {
        SCOPED_TRACE(name);
        const std::string file = kSounds / name;
        const double seconds = bars * 4 * 60.0 / tempo;
        EXPECT_NEAR(Measure({file, "-n", "stats"}, "Length s"), seconds, 0.001);

        // Played twice and cut to `length` seconds from `offset` after the seam.
        const auto seam = [&](double offset, double length, const char* report, const char* label) {
            return Measure({file, file, "-n", "remix", "1", "trim", std::to_string(seconds + offset),
                            std::to_string(length), report},
                           label);
        };
        EXPECT_GT(seam(-0.02, 0.02, "stats", "RMS lev dB"), -55);
        // A performance begins in silence, so what sounds here has rung over from the end.
        EXPECT_GT(seam(0, 0.002, "stats", "RMS lev dB"), -55);
        EXPECT_LE(seam(-0.0002, 0.0004, "stat", "Maximum delta:"),
                  1.5 * seam(-0.02, 0.019, "stat", "Maximum delta:"));
    }
}

}  // namespace
