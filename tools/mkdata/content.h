#pragma once
// The hand-written input of the generator (content/): the text files copied into
// the tree, the lists of what is spoken and the list of media the scripts need.
#include <map>
#include <string>
#include <vector>

namespace mkdata {

struct MediaItem {
    std::string path;  // tree path as listed ("ZIRAFY/ANIM1.16M")
    std::string kind;  // "VID" or "WAV"
    int w = 0, h = 0, frames = 0;
    std::string what;  // what to draw, or "speak: ..." / "tone: ..."
};

class Content {
public:
    // Reads the lists; a missing or malformed list is reported when something asks for it.
    explicit Content(std::string dir);

    const std::string& dir() const { return dir_; }
    // The text spoken into a tree sound; throws std::runtime_error naming the lists when none.
    const std::string& speech(const std::string& treePath) const;
    bool hasSpeech(const std::string& treePath) const;
    // Every spoken sound of a list file ("dict.tsv"), in file order.
    std::vector<std::string> speechPaths(const std::string& list) const;
    const MediaItem* media(const std::string& treePath) const;
    // The text files of the tree that content holds for a family: tree path -> file in content/.
    std::map<std::string, std::string> copies(const std::string& family) const;
    // The raw bytes of a content file (relative path); throws naming it when missing.
    std::string read(const std::string& rel) const;
    bool exists(const std::string& rel) const;
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::string dir_;
    std::map<std::string, std::string> speech_;                   // upper-cased tree path -> text
    std::map<std::string, std::vector<std::string>> speechLists_;  // list file -> tree paths
    std::map<std::string, MediaItem> media_;                       // upper-cased tree path -> item
    std::vector<std::string> problems_;
};

}  // namespace mkdata
