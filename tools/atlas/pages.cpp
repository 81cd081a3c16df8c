/*
 * Packs rectangles one page at a time with stb_rect_pack. Each round tries many widths for
 * everything still waiting, keeps the best attempt and passes on what did not fit to the next
 * round. A rectangle's id carries its index in the caller's list through all of this, so its spot
 * lands in the right slot.
 */
#include "atlas/pages.h"

#include <algorithm>

#include <stb_rect_pack.h>

namespace {

constexpr int kWidthStep = 32;

struct Attempt {
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> left;
    Size used;

    int Area() const { return used.width * used.height; }
};

// Takes a copy because packing writes positions into the rectangles, and each width must start
// afresh.
Attempt Fill(std::vector<stbrp_rect> rects, int width) {
    // With as many nodes as columns, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kMaxPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Attempt attempt;
    for (const stbrp_rect& rect : rects) {
        (rect.was_packed ? attempt.placed : attempt.left).push_back(rect);
        if (!rect.was_packed) continue;
        attempt.used.width = std::max(attempt.used.width, rect.x + rect.w);
        attempt.used.height = std::max(attempt.used.height, rect.y + rect.h);
    }
    return attempt;
}

/// The smallest page that takes all of `rects`, or else a full one.
Attempt FillBest(const std::vector<stbrp_rect>& rects) {
    Attempt best = Fill(rects, kMaxPageSide);
    // Only an attempt that places everything can replace the full-width one; on equal areas the
    // wider page stays.
    for (int width = kMaxPageSide - kWidthStep; width > 0; width -= kWidthStep) {
        Attempt attempt = Fill(rects, width);
        if (attempt.left.empty() && (!best.left.empty() || attempt.Area() < best.Area()))
            best = std::move(attempt);
    }
    return best;
}

}  // namespace

Packing PackPages(const std::vector<Size>& sizes) {
    std::vector<stbrp_rect> waiting;
    for (const Size& size : sizes) {
        // A 10 by 6 size waits as 14 by 10.
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = size.width + 2 * kPadding,
                           .h = size.height + 2 * kPadding});
    }
    Packing packing{.spots = std::vector<Spot>(sizes.size())};
    // This ends because a padded side of at most kMaxPageSide fits an empty page, so every round
    // places something.
    while (!waiting.empty()) {
        Attempt page = FillBest(waiting);
        for (const stbrp_rect& rect : page.placed) {
            packing.spots[rect.id] = {static_cast<int>(packing.pages.size()), rect.x + kPadding,
                                      rect.y + kPadding};
        }
        packing.pages.push_back(page.used);
        waiting = std::move(page.left);
    }
    return packing;
}
