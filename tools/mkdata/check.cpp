// The tree check: the catalogue's files, then what the scripts and the exercise data
// name, then the rules across files (one size per group, no .WAV at the top).
#include "mkdata/check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "mkdata/avi.h"
#include "mkdata/canvas.h"
#include "mkdata/check_internal.h"
#include "mkdata/records.h"
#include "mkdata/scripts.h"
#include "mkdata/tables.h"
#include "mkdata/tree.h"
#include "mkdata/wav.h"
#include "platform/gfx/picture_io.h"

namespace mkdata {

namespace fs = std::filesystem;

namespace {

// Every file of the tree by its path in lower case: the program finds names without
// regard to letter case.
class TreeIndex {
public:
    // Walks the folder once. A folder that can't be opened is skipped, and a walk error ends the
    // loop instead of throwing. Paths that differ only in letter case share one entry, and the one
    // visited last wins.
    explicit TreeIndex(const fs::path& root) : root_(root) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // The key is relative to the root, "/" separated and in lower case, while the value
            // keeps the real path, because opening the file may depend on its true spelling.
            files_[toLower(fs::relative(it->path(), root, ec).generic_string())] = it->path();
        }
    }
    // Returns the file's real path, or nullptr when the tree has none. The pointer leads into the
    // map, which doesn't change after construction, so it holds as long as the index does.
    const fs::path* find(const std::string& treePath) const {
        auto it = files_.find(toLower(treePath));
        return it == files_.end() ? nullptr : &it->second;
    }
    // A key without "/" lies directly in the root. The names come back in their real spelling,
    // ordered by their lower-case form.
    std::vector<std::string> topLevel() const {
        std::vector<std::string> v;
        for (auto& [k, p] : files_)
            if (k.find('/') == std::string::npos) v.push_back(p.filename().string());
        return v;
    }

private:
    fs::path root_;
    std::map<std::string, fs::path> files_;
};

// Binary mode keeps every byte, line ends included, since the format checks work on the raw
// content. A file that can't be opened gives an empty string, the same as an empty file.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string sizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// The state of one run of the check. The methods append to `out`, which belongs to checkTree, and
// go on after a fault, so one run reports as much as it can. `banner` has to be set before the
// pictures are checked, and groupRules has to come after them, because picture() reads the one and
// fills `groups` for the other.
struct Checker {
    const TreeIndex& tree;
    std::vector<Fault>& out;
    // The first character of the key tells the member's part: "=" files must all have one size,
    // "<" files are those to be covered, and ">" files must be at least as large as each "<" file
    // of the same name.
    std::map<std::string, std::vector<std::pair<std::string, Rect>>> groups;  // group -> (file, size)
    // While it is empty, picture() skips the banner test.
    std::optional<Rect> banner;  // the doctor room's, which the exercises' panels lie over

    void fault(const std::string& f, const std::string& m) { out.push_back({f, m, false}); }
    void warn(const std::string& f, const std::string& m) { out.push_back({f, m, true}); }

    // Records the missing file itself, so a caller that gets nullptr just returns and adds no
    // second fault.
    const fs::path* need(const std::string& path) {
        const fs::path* p = tree.find(path);
        if (!p) fault(path, "missing");
        return p;
    }

    // Counts the pixels that come close to the key without being it. `frame` is the video frame to
    // name in the message; -1 stands for a still picture and adds nothing.
    void keyColours(const std::string& path, const Bitmap& b, Key key, int frame = -1) {
        Color want = key == Key::Entrance ? kEntranceKey : kMagenta;
        // With the magenta key, RGB(250, 10, 250) counts as near: red and blue are at least 232,
        // green at most 24, and it is not the exact key. RGB(200, 0, 200) is an ordinary colour
        // and passes.
        long near = 0, other = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                Color c = b.at(x, y);
                int r = platform::gfx::red(c), g = platform::gfx::green(c), bl = platform::gfx::blue(c);
                if (c == want) continue;
                // Tested before the near range, which plain magenta would fall into as well, so
                // that with the entrance key it gets its own message and is counted once.
                if (key == Key::Entrance && c == kMagenta) ++other;
                else if (r >= 232 && g <= 24 && bl >= 232) ++near;
            }
        std::string where = frame >= 0 ? "frame " + std::to_string(frame) + ": " : "";
        if (near)
            fault(path, where + std::to_string(near) + " pixels are nearly but not exactly the key colour, so they show");
        if (other)
            fault(path, where + std::to_string(other) +
                            " pixels are RGB(255,0,255), which the entrance keys only on displays of 70000 colours or fewer");
    }

    // Applies each rule that the catalogue entry sets; a zero, an empty string or an empty
    // optional leaves its rule out. The rules are independent, so one picture can collect several
    // faults. A missing or unreadable picture stops here and joins no size group.
    void picture(const Need& n) {
        const fs::path* p = need(n.path);
        if (!p) return;
        Bitmap b;
        try {
            b = platform::gfx::loadPicture(p->string());
        } catch (const std::exception& e) {
            fault(n.path, std::string("not a readable picture: ") + e.what());
            return;
        }
        int w = b.width(), h = b.height();
        // Width and height are fixed separately, and the message puts the actual side where none
        // is required: with w = 640 and h = 0, a 600 x 480 picture "is 600 x 480, must be 640 x
        // 480".
        if ((n.w && w != n.w) || (n.h && h != n.h))
            fault(n.path, "is " + sizeText(w, h) + ", must be " + sizeText(n.w ? n.w : w, n.h ? n.h : h));
        if ((n.maxW && w > n.maxW) || (n.maxH && h > n.maxH))
            fault(n.path, "is " + sizeText(w, h) + ", larger than " + sizeText(n.maxW ? n.maxW : w, n.maxH ? n.maxH : h));
        if (w < n.minW || h < n.minH) fault(n.path, "is " + sizeText(w, h) + ", smaller than " + sizeText(n.minW, n.minH));
        // The cells lie side by side in one row, so a remainder would shift their borders: 100
        // wide with 3 cells leaves 1 pixel over. Testing n.cells first also avoids a division by
        // zero.
        if (n.cells && w % n.cells)
            fault(n.path, "is " + std::to_string(w) + " wide, not a whole multiple of its " + std::to_string(n.cells) + " cells");
        if (n.even && (w % 2 || h % 2)) fault(n.path, "is " + sizeText(w, h) + "; both sides must be even (2 x 2 dissolve)");
        if (n.key != Key::None) keyColours(n.path, b, n.key);
        if (n.bubble) {
            long bad = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    Color c = b.at(x, y);
                    // Each comparison gives a bool, which adds 1 for a pixel that is none of the
                    // three allowed colours.
                    bad += c != kPureWhite && c != kPureBlack && c != kMagenta;
                }
            if (bad)
                fault(n.path, std::to_string(bad) +
                                  " pixels are neither pure white, pure black nor the key; a press there closes the bubble");
        }
        if (n.forbidden) {
            long hits = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) hits += b.at(x, y) == *n.forbidden;
            if (hits)
                fault(n.path, std::to_string(hits) + " pixels have the pen's exact colour, which the eraser takes for an underline");
        }
        if (n.cover) {
            // A `narrower` picture is taken as drawn without its last column: 50 wide at x = 10,
            // it covers columns 10 to 58, and a label that reaches column 59 is not covered.
            int shown = w - (n.narrower ? 1 : 0);
            Rect drawn{n.at.x, n.at.y, shown, h};
            // The intersection equals the label only when the label lies wholly inside the drawn
            // area, so a single uncovered row or column is enough for the fault.
            if (drawn.intersect(*n.cover) != *n.cover)
                fault(n.path, "drawn at (" + std::to_string(n.at.x) + ", " + std::to_string(n.at.y) + ") it does not cover its label (" +
                                  std::to_string(n.cover->x) + ", " + std::to_string(n.cover->y) + ") " +
                                  sizeText(n.cover->w, n.cover->h));
        }
        // rfind with position 0 tests for a prefix, here in exact letter case. A picture of 390
        // rows or fewer has nothing in the toolbar's area and is left alone.
        if (n.kind == Kind::Picture && n.key == Key::Magenta && n.path.rfind("HRY/HRA", 0) == 0 && h > 390) {
            bool clear = true;
            for (int y = 390; y < h && clear; ++y)
                for (int x = 0; x < w && clear; ++x) clear = b.at(x, y) == kMagenta;
            if (!clear) warn(n.path, "rows from 390 down are not all light magenta, so they hide the toolbar");
        }
        // Runs only when checkTree found a banner, which it looks for only if the HRY family is
        // being checked.
        if (banner && n.kind == Kind::Picture && n.key == Key::Magenta && n.path.rfind("HRY/HRA", 0) == 0)
            for (Fault& f : bannerFaults(n.path, b, *banner)) out.push_back(std::move(f));
        if (n.path == "ZOO/POZADI.16M")
            for (Fault& f : mapNameFaults(n.path, b)) out.push_back(std::move(f));
        // Only the sizes are kept, since the other members may not have been loaded yet;
        // groupRules compares them at the end. One picture may join all three kinds of group.
        if (!n.sameSize.empty()) groups["=" + n.sameSize].push_back({n.path, {0, 0, w, h}});
        if (!n.group.empty()) groups["<" + n.group].push_back({n.path, {0, 0, w, h}});
        if (!n.atLeastGroup.empty()) groups[">" + n.atLeastGroup].push_back({n.path, {0, 0, w, h}});
    }

    // Checks one video and returns what was read, even if it broke a rule; only a missing or
    // unreadable file gives nullopt. `why` is added to the messages for a missing file, a wrong
    // size or too few frames, to name the script that asks for the video. That is why it looks the
    // file up itself instead of calling need().
    std::optional<VideoInfo> video(const std::string& path, int w, int h, int minFrames, Key key, const std::string& why) {
        const fs::path* p = tree.find(path);
        if (!p) {
            fault(path, "missing" + why);
            return std::nullopt;
        }
        VideoInfo v;
        try {
            v = readVideo(p->string());
        } catch (const std::exception& e) {
            fault(path, std::string("not a readable video: ") + e.what());
            return std::nullopt;
        }
        // A w of 0 turns off the whole size test, height included.
        if (w && (v.width != w || v.height != h))
            fault(path, "frames are " + sizeText(v.width, v.height) + ", must be " + sizeText(w, h) + why);
        if (v.frameCount < minFrames)
            fault(path, "has " + std::to_string(v.frameCount) + " frames, needs at least " + std::to_string(minFrames) + why);
        // The half frame of tolerance lets rounded frame times through: 66 ms a frame gives about
        // 15.15 and passes.
        if (v.fps < 14.5 || v.fps > 15.5) warn(path, "plays at " + std::to_string(v.fps) + " frames a second, not 15");
        if (key != Key::None)
            for (std::size_t i = 0; i < v.frames.size(); ++i) keyColours(path, v.frames[i], key, static_cast<int>(i));
        return v;
    }

    // A video that plays over a picture: it starts where the picture already shows the
    // same pixels (no jump), and in every frame whatever does not move is the picture's
    // (no gap or stale patch around what moves). `over` (optional) is a picture shown on
    // the picture first, at its place: the video plays over both.
    struct Overlay {
        std::string path;
        int x = 0, y = 0;
    };
    // Makes two comparisons, both of which give warnings only: the chosen frame against the
    // picture under it, then the pixels that stay the same through the whole video. If a file it
    // needs is not in the tree, it returns without a message.
    void startsOn(const std::string& videoPath, const std::string& picturePath, const Rect& at, int frame = 0,
                  const std::optional<Overlay>& over = std::nullopt) {
        const fs::path* vp = tree.find(videoPath);
        const fs::path* pp = tree.find(picturePath);
        if (!vp || !pp) return;
        try {
            VideoInfo v = readVideo(vp->string());
            Bitmap pic = platform::gfx::loadPicture(pp->string());
            if (over) {
                const fs::path* op = tree.find(over->path);
                if (!op) return;
                const Bitmap top = platform::gfx::loadPicture(op->string());
                // The upper picture is copied opaque, with no key colour left out, and cut off at
                // the right and bottom edges of the lower one.
                for (int y = 0; y < top.height(); ++y)
                    for (int x = 0; x < top.width(); ++x)
                        if (over->x + x < pic.width() && over->y + y < pic.height())
                            pic.setPixel(over->x + x, over->y + y, top.pixel(x, y));
            }
            // Leaves when the video has no such frame. This also guarantees at least one frame for
            // the front() call further down.
            if (frame >= static_cast<int>(v.frames.size())) return;
            // Turns a place in the video into one on the picture. Only the corner of `at` counts;
            // the area compared is the frame's own size.
            auto under = [&](int x, int y) { return pic.pixel(at.x + x, at.y + y); };
            const Bitmap& f = v.frames[static_cast<std::size_t>(frame)];
            long diff = 0;
            for (int y = 0; y < f.height(); ++y)
                for (int x = 0; x < f.width(); ++x) diff += f.at(x, y) != under(x, y);
            if (diff)
                warn(videoPath, "frame " + std::to_string(frame) + " differs from " + picturePath + " under it in " +
                                    std::to_string(diff) + " pixels, so the picture jumps when it starts");
            // Pixels that stay the same in every frame do not move: they must be the picture's.
            long still = 0;
            for (int y = 0; y < f.height(); ++y)
                for (int x = 0; x < f.width(); ++x) {
                    // Frame 0 is the reference: a pixel moves as soon as one frame differs from
                    // it, and the search stops there. In a video of one frame no pixel moves, so
                    // all of them are compared with the picture.
                    const auto c = v.frames.front().at(x, y);
                    bool moves = false;
                    for (const Bitmap& g : v.frames)
                        if (g.at(x, y) != c) {
                            moves = true;
                            break;
                        }
                    still += !moves && c != under(x, y);
                }
            if (still)
                warn(videoPath, std::to_string(still) + " pixels that never move differ from " + picturePath +
                                    " under them, so every frame shows a patch there");
        } catch (const std::exception&) {
            // Unreadable files are reported where they are checked.
        }
    }

    // Tests each property of the sound by itself, so a stereo file at a wrong rate gets both
    // faults. A file that parseWav rejects gets the text of its exception as the fault.
    void sound(const std::string& path, const std::string& why = "") {
        const fs::path* p = tree.find(path);
        if (!p) {
            fault(path, "missing" + why);
            return;
        }
        try {
            WavInfo i = parseWav(readAll(*p), path);
            // Format code 1 in a WAV header means uncompressed PCM samples.
            if (i.format != 1) fault(path, "is not PCM");
            if (i.channels != 1) fault(path, "has " + std::to_string(i.channels) + " channels, not 1");
            if (i.rate != 22050 && i.rate != 44100) fault(path, "plays at " + std::to_string(i.rate) + " Hz, not 22050 or 44100");
            if (i.bits != 16 && i.bits != 8) fault(path, "has " + std::to_string(i.bits) + "-bit samples");
            if (i.frames == 0) fault(path, "is silent: it holds no samples");
        } catch (const std::exception& e) {
            fault(path, e.what());
        }
    }

    // A missing file gives the same empty string as an empty one, so a caller that has to tell
    // them apart must ask the tree again, as checkTree does.
    std::string text(const std::string& path) {
        const fs::path* p = need(path);
        return p ? readAll(*p) : std::string();
    }

    // Checks the script's text first, then the videos and sounds it names, each with the size and
    // length that the script's own shows require.
    void pavilionScript(const std::string& folder, const std::string& path) {
        const fs::path* p = need(path);
        if (!p) return;
        std::string t = readAll(*p);
        for (auto& f : textFileFaults(t)) fault(path, f);
        PavilionScript s = parsePavilionScript(t);
        for (auto& f : s.faults) fault(path, f);
        for (auto& w : s.warnings) warn(path, w);
        if (s.spots.empty()) warn(path, "has no hot spot: the pavilion does nothing");
        // From here to the end of the method this map hides the need() method, so a file lookup
        // added below has to go through `tree` or this->need.
        std::map<int, std::pair<Rect, int>> need;  // source -> surface, highest frame
        for (auto& sh : s.shows) {
            // A source seen for the first time starts with frame 0, which keeps the size
            // comparison from running against an empty surface.
            auto& [r, f] = need[sh.source];
            if (f && !(r.w == sh.dest.w && r.h == sh.dest.h))
                warn(path, "line " + std::to_string(sh.line) + ": source " + std::to_string(sh.source) +
                               " is shown on surfaces of two sizes");
            // The last surface decides the size required of the video, and the highest frame its
            // length: a source shown at frames 5 and 12 needs at least 12 frames.
            r = sh.dest;
            f = std::max(f, sh.frame);
        }
        for (auto& [src, rf] : need) {
            auto it = s.sources.find(src);
            // A source without a file name has no video to look for.
            if (it == s.sources.end()) continue;
            std::string name = it->second;
            while (!name.empty() && name[0] == '\\') name.erase(0, 1);
            // No dot is added before "16M", so the name in the script has to end with one:
            // "\ANIM1." in folder ZIRAFY becomes "ZIRAFY/ANIM1.16M".
            video(folder + "/" + name + "16M", rf.first.w, rf.first.h, rf.second, Key::None,
                  " (source " + std::to_string(src) + " of " + path + ")");
            // The video also has to match the pavilion's background at the place where the script
            // shows it.
            startsOn(folder + "/" + name + "16M", folder + "/POZADI.16M", rf.first);
        }
        // The set drops repeats, so a sound that several commands play is checked and reported
        // once.
        std::set<std::string> sounds(s.sounds.begin(), s.sounds.end());
        for (auto& snd : sounds) {
            std::string name = snd;
            while (!name.empty() && name[0] == '\\') name.erase(0, 1);
            sound(folder + "/" + name, " (played by " + path + ")");
        }
    }

    // A scene has one video and one sound, and the path of both comes from the scene name inside
    // the script, not from the script's own file name.
    void sceneScript(const std::string& path) {
        const fs::path* p = need(path);
        if (!p) return;
        std::string t = readAll(*p);
        for (auto& f : textFileFaults(t)) fault(path, f);
        SceneScript s = parseSceneScript(t);
        for (auto& f : s.faults) fault(path, f);
        // Without the leading backslash there is no path to build, so the video and the sound are
        // not looked for.
        if (s.name.empty() || s.name[0] != '\\') {
            fault(path, "the scene name \"" + s.name + "\" does not begin with \"\\\"");
            return;
        }
        // The script's path is compared without regard to letter case, but the scene name must
        // match to the letter.
        if (toUpper(path) == "DEKUJEM/ZAJOCH.SCR" && s.name != "\\DEKUJEM\\ZAJOCH")
            fault(path, "names \"" + s.name + "\"; it must be exactly \"\\DEKUJEM\\ZAJOCH\", the scene after which the guide leads out");
        // Drops the first backslash and turns the others round: "\DEKUJEM\ZAJOCH" gives
        // "DEKUJEM/ZAJOCH", to which ".16M" and ".WAV" are added.
        std::string tp = s.name.substr(1);
        std::replace(tp.begin(), tp.end(), '\\', '/');
        // The video is checked only if the script gives a real area and at least one frame; the
        // sound is checked either way.
        if (s.rect.w > 0 && s.rect.h > 0 && s.maxFrame() > 0)
            video(tp + ".16M", s.rect.w, s.rect.h, s.maxFrame(), Key::None, " (scene of " + path + ")");
        sound(tp + ".WAV", " (scene of " + path + ")");
    }

    // Compares the sizes that picture() collected. Keys with "<" have no branch of their own,
    // because they are only looked up from the ">" side.
    void groupRules() {
        for (auto& [key, members] : groups) {
            if (key[0] == '=') {
                // The first member sets the size. If that one is the odd one out, the faults land
                // on all the others, so read the messages together.
                for (auto& [f, r] : members)
                    if (r.w != members[0].second.w || r.h != members[0].second.h)
                        fault(f, "is " + sizeText(r.w, r.h) + ", unlike " + members[0].first + " (" +
                                     sizeText(members[0].second.w, members[0].second.h) + ")");
            } else if (key[0] == '>') {
                auto it = groups.find("<" + key.substr(1));
                // There is nothing to compare with when no covered picture was loaded, for example
                // because its family was not asked for.
                if (it == groups.end()) continue;
                for (auto& [f, r] : members)
                    for (auto& [g, q] : it->second)
                        if (r.w < q.w || r.h < q.h) {
                            // Either side being too small is enough: 100 x 40 fails against 90 x
                            // 50. The break leaves one fault for each covering picture, however
                            // many it fails to cover.
                            fault(f, "is " + sizeText(r.w, r.h) + ", smaller than " + g + " (" + sizeText(q.w, q.h) +
                                         "), which it must cover");
                            break;
                        }
            }
        }
    }
};

}  // namespace

// Prepares the file index and the banner, goes through the catalogue, then compares videos with
// the pictures under them, and closes with the rules across files.
std::vector<Fault> checkTree(const std::string& dir, const std::vector<std::string>& familiesIn) {
    std::vector<Fault> out;
    std::error_code ec;
    // Without a folder, one fault replaces a "missing" for every file of the catalogue.
    if (!fs::is_directory(dir, ec)) {
        out.push_back({dir, "is not a folder", false});
        return out;
    }
    std::vector<std::string> families = familiesIn.empty() ? allFamilies() : familiesIn;
    auto in = [&](const std::string& f) { return std::find(families.begin(), families.end(), f) != families.end(); };
    TreeIndex tree(dir);
    // The checker holds references to `tree` and `out`, so both must outlive it, and faults pushed
    // to `out` directly land in the same list in order.
    Checker ck{tree, out, {}, std::nullopt};
    // The exercises draw over the doctor's room: their backgrounds are checked against
    // the banner the room shows.
    if (const fs::path* dr = tree.find("INTRO/DR.16M"); dr && in("HRY")) try {
            // If the room shows no banner colour, or can't be read, `banner` stays empty and the
            // exercises are checked without that rule.
            ck.banner = bannerIn(platform::gfx::loadPicture(dr->string()));
        } catch (const std::exception&) {
            // An unreadable room is reported where it is checked.
        }
    for (const Need& n : catalogue()) {
        if (!in(n.family)) continue;
        switch (n.kind) {
            case Kind::Picture: ck.picture(n); break;
            case Kind::Video: ck.video(n.path, n.w, n.h, n.minFrames, n.key, ""); break;
            case Kind::Sound: ck.sound(n.path); break;
            case Kind::Data: {
                std::string t = ck.text(n.path);
                // text() has already reported a missing file. An empty file that exists must still
                // go on to the record checks, so the test is on the tree and not on `t`.
                if (!tree.find(n.path)) break;
                for (auto& f : checkDataFile(n.path, t)) out.push_back(f);
                // Cuts off the four characters of "HRY/", leaving a name such as "game8.dat".
                std::string name = toLower(n.path.substr(4));
                if (name == "game8.dat") {
                    int k = recordCountOf(n.path, t);
                    // The sounds are numbered from 1, one for each record.
                    for (int i = 1; i <= k; ++i) ck.sound("HRY/game8/" + std::to_string(i) + ".WAV", " (record " + std::to_string(i) + " of HRY/game8.dat)");
                } else if (name[0] == 'd') {
                    int lines = recordCountOf(n.path, t);
                    // Removes the leading "d" and the four characters of ".dat": "d12.dat" has 7
                    // characters, so 2 are kept, and its first line needs "HRY/dict/12_1.WAV".
                    std::string k = name.substr(1, name.size() - 5);
                    for (int i = 1; i <= lines; ++i)
                        ck.sound("HRY/dict/" + k + "_" + std::to_string(i) + ".WAV",
                                 " (line " + std::to_string(i) + " of " + n.path + ")");
                }
                break;
            }
            case Kind::Script:
                // Letter case matters here: the catalogue's paths in lower-case ".scr" are
                // pavilion scripts, and the rest, such as those in ".SCR", are scene scripts.
                if (n.path.size() > 4 && n.path.substr(n.path.size() - 4) == ".scr")
                    ck.pavilionScript(n.family, n.path);
                else
                    ck.sceneScript(n.path);
                break;
        }
    }
    if (in("INTRO")) {
        // The title's sign is revealed before the rabbit rises behind it.
        ck.startsOn("INTRO/PLOT.16M", "INTRO/INTRO.16M", {11, 144, 120, 244}, 0, Checker::Overlay{"INTRO/NADPIS.16M", 28, 48});
        ck.startsOn("INTRO/DR_ANI.16M", "INTRO/DR.16M", {206, 138, 224, 252});
        // The mouth's closed cell is where the video's last frame left the mouth.
        const fs::path* plot = tree.find("INTRO/PLOT.16M");
        const fs::path* huba = tree.find("INTRO/HUBA.16M");
        if (plot && huba) try {
                VideoInfo v = readVideo(plot->string());
                Bitmap cells = platform::gfx::loadPicture(huba->string());
                // Frame 15 is the sixteenth, and cell 0 is the 23 x 21 area at the top left of the
                // mouth picture; with less than that there is nothing to compare.
                if (v.frames.size() >= 16 && cells.width() >= 23 && cells.height() >= 21) {
                    long diff = 0;
                    for (int y = 0; y < 21; ++y)
                        for (int x = 0; x < 23; ++x) diff += cells.at(x, y) != v.frames[15].at(53 + x, 168 + y);
                    if (diff)
                        ck.warn("INTRO/HUBA.16M", "cell 0 differs from frame 15 of INTRO/PLOT.16M at (53, 168) in " +
                                                      std::to_string(diff) + " pixels");
                }
            } catch (const std::exception&) {
            }
    }
    if (in("ZOO"))
        for (int s = 0; s < 17; ++s)
            ck.startsOn("ZOO/" + std::to_string(s) + ".16M", "ZOO/POZADI.16M", kMapSpots[static_cast<std::size_t>(s)].box);
    if (in("LEKARNA")) ck.startsOn("LEKARNA/ZAJIC.16M", "LEKARNA/POZADI.16M", {533, 3, 100, 468});
    if (in("ROOT"))
        for (const std::string& f : tree.topLevel()) {
            std::string l = toLower(f);
            // The length is tested first because size() - 4 would wrap round for a shorter name.
            if (l.size() >= 4 && l.substr(l.size() - 4) == ".wav")
                ck.fault(f, "a .WAV file at the top of the tree is deleted by the program before every pavilion "
                            "animation and hospital scene; keep sounds in a folder");
        }
    // Must stay after the catalogue loop, as the groups are complete only then.
    ck.groupRules();
    return out;
}

}  // namespace mkdata
