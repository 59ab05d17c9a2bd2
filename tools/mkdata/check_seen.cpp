// The check of what a child reads on two pictures: the names on the map, and the
// doctor room's banner under the exercises' panels.
#include <algorithm>
#include <vector>

#include "mkdata/check_internal.h"
#include "mkdata/intro_art.h"
#include "mkdata/tables.h"

namespace mkdata {

namespace {

std::string where(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) + " x " +
           std::to_string(r.h);
}

// True when the two boxes share some area; the joining of patches and the name rules both rest on
// it.
bool meets(const Rect& a, const Rect& b) { return !a.intersect(b).empty(); }

// `pixels` counts the pixels of the colour itself, not the area of the box, so a thin outline with
// a large box still counts as small.
struct Patch {
    Rect box;
    long pixels = 0;
};

// The patches of one colour, a box per group: pieces closer than `gap` pixels (the
// letters of a name, its two words) join.
std::vector<Patch> colourPatches(const Bitmap& b, Color c, int gap) {
    const int w = b.width(), h = b.height();
    // One flag for each pixel, row by row, shared by all patches, so no pixel is counted in two of
    // them.
    std::vector<char> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    std::vector<Patch> boxes;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<std::size_t>(y * w + x)] || b.at(x, y) != c) continue;
            int l = x, r = x, t = y, d = y;
            long n = 0;
            // Fills the patch from its first pixel with a stack of its own rather than by
            // recursion, which a large area could drive too deep.
            stack.push_back({x, y});
            seen[static_cast<std::size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                ++n;
                l = std::min(l, px), r = std::max(r, px), t = std::min(t, py), d = std::max(d, py);
                // Diagonal neighbours count too, so a slanting stroke one pixel wide stays in one
                // piece.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        auto& s = seen[static_cast<std::size_t>(ny * w + nx)];
                        if (s || b.at(nx, ny) != c) continue;
                        // Marked when pushed, not when popped; otherwise several neighbours could
                        // push the same pixel and it would be counted more than once.
                        s = 1;
                        stack.push_back({nx, ny});
                    }
            }
            // The edges l, r, t and d are inclusive, hence the + 1: columns 10 to 14 are 5 wide.
            boxes.push_back({{l, t, r - l + 1, d - t + 1}, n});
        }
    // Starts again after each join, because the larger box may now reach pieces that neither part
    // reached, and because the erase ends the use of the references and indexes of that pass.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !joined; ++j) {
                const Rect& a = boxes[i].box;
                const Rect& o = boxes[j].box;
                // With a gap of 3, a box ending at column 9 joins one that starts at column 12 but
                // not one at 13. With a gap of 0, boxes that overlap still join, even if their
                // pixels don't touch.
                if (!meets({a.x - gap, a.y - gap, a.w + 2 * gap, a.h + 2 * gap}, o)) continue;
                int l = std::min(a.x, o.x), t = std::min(a.y, o.y);
                // The new patch is built in full before it is assigned, which matters because `a`
                // refers to the very box being replaced.
                boxes[i] = {{l, t, std::max(a.right(), o.right()) - l, std::max(a.bottom(), o.bottom()) - t},
                            boxes[i].pixels + boxes[j].pixels};
                // As j is greater than i, the erase leaves the joined patch where it is.
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
    }
    return boxes;
}

}  // namespace

std::vector<Fault> mapNameFaults(const std::string& path, const Bitmap& map) {
    std::vector<Fault> out;
    for (const Patch& p : colourPatches(map, kMapNameHalo, 3)) {
        const Rect& n = p.box;
        // A name lies clear of every spot, or wholly inside one spot's clickable area
        // and clear of the rest; anywhere else a click on it opens a neighbour, or
        // a hover video plays over half of it.
        int home = -1;
        // The intersection equals the name's box only if the whole name lies inside the clickable
        // area. -1 remains when no spot holds it.
        for (std::size_t s = 0; s < kMapSpots.size(); ++s)
            if (n.intersect(kMapSpots[s].label) == n) home = static_cast<int>(s);
        for (std::size_t s = 0; s < kMapSpots.size(); ++s) {
            const MapSpot& m = kMapSpots[s];
            std::string what;
            // The home spot is excused only for its clickable area. Its video box is still tested,
            // so a name may not lie under its own spot's video either.
            if (static_cast<int>(s) != home && meets(n, m.label)) what = "clickable area " + where(m.label);
            else if (meets(n, m.box)) what = "video box " + where(m.box);
            if (what.empty()) continue;
            out.push_back(
                {path, "the name at " + where(n) + " lies over spot " + std::to_string(s) + "'s " + what, false});
            // One fault for each name is enough, for the first spot it collides with.
            break;
        }
    }
    return out;
}

std::optional<Rect> bannerIn(const Bitmap& doctorRoom) {
    std::optional<Patch> best;
    // The winner has the most pixels of the paper colour, and the earlier patch wins a tie.
    // Without any such pixel there is no banner.
    for (const Patch& p : colourPatches(doctorRoom, kDoctorBannerFill, 0))
        if (!best || p.pixels > best->pixels) best = p;
    if (!best) return std::nullopt;
    return best->box;
}

std::vector<Fault> bannerFaults(const std::string& path, const Bitmap& background, const Rect& banner) {
    // The part of the banner beyond the background's edges can't be read, so only the overlap is
    // counted.
    const Rect ban = banner.intersect({0, 0, background.width(), background.height()});
    long covered = 0;
    for (int y = ban.y; y < ban.bottom(); ++y)
        for (int x = ban.x; x < ban.right(); ++x) covered += background.at(x, y) != kMagenta;
    // Counts the whole banner, not the overlap. A background that ends inside the banner can
    // therefore never reach `all`, and any pixel it covers there gives the fault.
    const long all = static_cast<long>(banner.w) * banner.h;
    // For a banner of 300 x 40, `all` is 12000: 0 or 12000 covered pixels pass, while 4500 leave
    // part of the text showing.
    if (covered == 0 || covered == all) return {};
    return {{path, "covers " + std::to_string(covered) + " of the " + std::to_string(all) +
                       " pixels of the doctor room's banner at " + where(banner) +
                       ", so the rest of its text shows cut beside the panel",
             false}};
}

}  // namespace mkdata
