/*
 * Loads the speech and media lists once, in the constructor, into maps keyed by upper-cased tree
 * path, so lookups ignore case. Lines with too few columns are skipped and noted in problems_
 * while loading goes on. The lookups differ on a miss: speech() throws, media() gives null and
 * speechPaths() an empty list. read(), exists() and copies() go to the disk on each call.
 */
#include "mkdata/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "mkdata/records.h"
#include "mkdata/tables.h"

namespace mkdata {

namespace fs = std::filesystem;

namespace {

// Keeps empty columns, so positions hold: "a", two tabs and "b" give three entries, and an empty
// line gives one.
std::vector<std::string> splitTabs(const std::string& l) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        auto t = l.find('\t', start);
        out.push_back(l.substr(start, t == std::string::npos ? std::string::npos : t - start));
        if (t == std::string::npos) break;
        start = t + 1;
    }
    return out;
}

int numberOr(const std::string& s, int dflt) {
    auto n = numberText(s);
    return n ? std::atoi(n->c_str()) : dflt;
}

}  // namespace

Content::Content(std::string dir) : dir_(std::move(dir)) {
    std::error_code ec;
    fs::path speechDir = fs::path(dir_) / "speech";
    std::vector<fs::path> lists;
    if (fs::is_directory(speechDir, ec))
        for (auto& e : fs::directory_iterator(speechDir, ec))
            if (e.path().extension() == ".tsv") lists.push_back(e.path());
    // Directory order is unspecified. Sorting fixes the order of the messages and decides which
    // list wins when two name the same path.
    std::sort(lists.begin(), lists.end());
    for (auto& p : lists) {
        std::string name = p.filename().string();
        int n = 0;
        for (auto& l : splitLines(read("speech/" + name))) {
            ++n;
            // The trim test comes first, so l[0] is not read from an empty line.
            if (trim(l).empty() || l[0] == '#') continue;
            auto cols = splitTabs(l);
            if (cols.size() < 2 || trim(cols[0]).empty() || trim(cols[1]).empty()) {
                problems_.push_back("speech/" + name + " line " + std::to_string(n) + ": not \"path<TAB>text\"");
                continue;
            }
            std::string key = toUpper(trim(cols[0]));
            if (speech_.count(key)) problems_.push_back("speech/" + name + " line " + std::to_string(n) + ": " +
                                                        trim(cols[0]) + " is listed twice");
            // A repeated path is reported above but still stored, so the later text wins and the
            // path stands twice in the lists. Lists keep the spelling as written; the key alone is
            // upper-cased.
            speech_[key] = trim(cols[1]);
            speechLists_[name].push_back(trim(cols[0]));
        }
    }
    if (exists("media/media.tsv")) {
        int n = 0;
        for (auto& l : splitLines(read("media/media.tsv"))) {
            ++n;
            if (trim(l).empty() || l[0] == '#') continue;
            auto c = splitTabs(l);
            if (c.size() < 6) {
                problems_.push_back("media/media.tsv line " + std::to_string(n) + ": needs six tab-separated columns");
                continue;
            }
            // A size or frame count that is not a number becomes 0 and is not noted in problems_.
            MediaItem m{trim(c[0]), toUpper(trim(c[1])), numberOr(c[2], 0), numberOr(c[3], 0), numberOr(c[4], 0),
                        trim(c[5])};
            media_[toUpper(m.path)] = m;
        }
    }
}

// The reference points into the map, which does not change after construction, so it is valid as
// long as this Content.
const std::string& Content::speech(const std::string& treePath) const {
    auto it = speech_.find(toUpper(treePath));
    if (it == speech_.end())
        throw std::runtime_error(treePath + ": no text to speak in " + (fs::path(dir_) / "speech").string() + "/*.tsv");
    return it->second;
}

bool Content::hasSpeech(const std::string& treePath) const { return speech_.count(toUpper(treePath)) > 0; }

std::vector<std::string> Content::speechPaths(const std::string& list) const {
    auto it = speechLists_.find(list);
    return it == speechLists_.end() ? std::vector<std::string>{} : it->second;
}

const MediaItem* Content::media(const std::string& treePath) const {
    auto it = media_.find(toUpper(treePath));
    return it == media_.end() ? nullptr : &it->second;
}

std::string Content::read(const std::string& rel) const {
    fs::path p = fs::path(dir_) / rel;
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error(p.string() + ": missing or unreadable");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Content::exists(const std::string& rel) const {
    std::error_code ec;
    return fs::is_regular_file(fs::path(dir_) / rel, ec);
}

// Each path maps to itself, since the tree and content/ use the same layout. A missing folder or
// an unknown family gives an empty map.
std::map<std::string, std::string> Content::copies(const std::string& family) const {
    std::map<std::string, std::string> out;
    std::error_code ec;
    auto add = [&](const std::string& rel) { out[rel] = rel; };
    auto each = [&](const std::string& folder, auto&& pick) {
        fs::path d = fs::path(dir_) / folder;
        if (!fs::is_directory(d, ec)) return;
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(d, ec))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        for (auto& n : names)
            if (pick(n)) add(folder + "/" + n);
    };
    // Case-sensitive, and the name must be longer than the extension: ".dat" alone does not match.
    auto ends = [](const std::string& n, const char* ext) {
        std::string e = ext;
        return n.size() > e.size() && n.compare(n.size() - e.size(), e.size(), e) == 0;
    };
    if (family == "HRY") {
        each("HRY", [&](const std::string& n) { return ends(n, ".dat"); });
    } else if (family == "NEM1" || family == "NEM2" || family == "NEM3" || family == "DEKUJEM") {
        each(family, [&](const std::string& n) { return ends(n, ".SCR"); });
    } else {
        for (const auto& p : kPavilions)
            if (family == p.folder) {
                std::string script = std::string(p.folder) + ".scr";
                each(family, [&](const std::string& n) { return n == script; });
            }
    }
    return out;
}

}  // namespace mkdata
