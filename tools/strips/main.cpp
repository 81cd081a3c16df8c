// Draws each rig into one picture for review: a row of its skins, then every animation as a strip.
#include <algorithm>
#include <exception>

#include <fmt/core.h>

#include "engine/data/resources.h"
#include "engine/render/painter.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text_layout.h"
#include "platform/window.h"

namespace {

constexpr int kFrames = 10;
constexpr float kGap = 8;
constexpr float kLabelHeight = 26;
constexpr Color kGrass{0.58f, 0.85f, 0.36f};

struct Strip {
    std::string label;
    std::vector<Skeleton> frames;
};

// Strip 0 shows one unanimated skeleton for each skin; every animation then adds a strip of
// kFrames skeletons.
std::vector<Strip> StripsOf(const RigPtr& rig) {
    std::vector<Strip> strips{{.label = "skins:"}};
    for (const RigSkin& skin : rig->skins) {
        strips[0].label += " " + skin.name;
        strips[0].frames.emplace_back(rig).SetSkin(skin.name);
    }
    for (const RigAnimation& animation : rig->animations) {
        Strip& strip = strips.emplace_back(fmt::format("{}  {} s", animation.name, animation.duration));
        for (int frame = 0; frame < kFrames; ++frame) {
            Skeleton& skeleton = strip.frames.emplace_back(rig);
            skeleton.SetAnimation(0, &animation, false);
            // Dividing by one less than the count makes the frames span both ends: 0.9 seconds
            // gives steps of 0.1, with frame 0 at the start and frame 9 at 0.9.
            skeleton.Advance(animation.duration * frame / (kFrames - 1));
        }
    }
    return strips;
}

/// The rectangle about the rig's origin that holds every frame.
Rect CellOf(const Strip& strip) {
    // Starting from zero keeps the origin inside the cell even when all the bounds lie to one side
    // of it. One cell serves the whole strip, so the rig stays in register from frame to frame.
    Vec2 min{0}, max{0};
    for (const Skeleton& frame : strip.frames) {
        const Rect bounds = frame.PoseBounds({});
        min = glm::min(min, bounds.Min());
        max = glm::max(max, bounds.Max());
    }
    // Bounds from -10.4 to 20.2 become -11 to 29, a cell 40 wide that already holds the gap to its
    // neighbour.
    return Rect::Between(glm::floor(min), glm::ceil(max) + kGap);
}

Bitmap Paint(const std::vector<Strip>& strips, Painter& painter) {
    std::vector<Rect> cells;
    Vec2 size{0};
    for (const Strip& strip : strips) {
        const Rect& cell = cells.emplace_back(CellOf(strip));
        // The widest strip sets the width: ten cells of 40 and the left gap make 408. Heights add
        // up, each with its label.
        size = {std::max(size.x, kGap + cell.width * strip.frames.size()),
                size.y + cell.height + kLabelHeight};
    }
    DrawList list;
    list.Reset(size, 1);
    list.Fill(kGrass);
    // Strips go from the top edge down to 0, label first and then the cell, using up exactly the
    // height summed above.
    float y = size.y;
    for (size_t i = 0; i < strips.size(); ++i) {
        y -= kLabelHeight;
        TextLayout(strips[i].label, {.fontSize = 18, .alignment = {0, 0.5f}}, {kGap, y, size.x, kLabelHeight})
            .Draw(list, {}, {.color = kInk});
        y -= cells[i].height;
        // Puts the cell's minimum corner at (kGap, y). With a minimum x of -11, the rig's origin
        // lands at 19.
        Vec2 origin = Vec2(kGap, y) - cells[i].Min();
        for (const Skeleton& frame : strips[i].frames) {
            frame.DrawPose(list, Placement::At(origin));
            origin.x += cells[i].width;
        }
    }
    list.Finish();
    return painter.Capture(list);
}

}  // namespace

// The try block is the whole body of main, so it also covers the setup; running off its end
// returns 0.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: rig_strips ASSET_FOLDER OUTPUT_FOLDER");
    Resources::SetFolders({argv[1]});
    Window window("Strips", Window::Mode::Offscreen);
    Gpu gpu(window);
    Painter painter(gpu);
    // The name is a copy because it is changed below, after the rig has been looked up by its real
    // name.
    for (std::string name : Rig::Names()) {
        const Bitmap picture = Paint(StripsOf(Rig::Named(name)), painter);
        // A slash would point into a subfolder, so "npc/guard" is saved as rig_npc_guard.png.
        std::ranges::replace(name, '/', '_');
        picture.SavePng(fmt::format("{}/rig_{}.png", argv[2], name));
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
