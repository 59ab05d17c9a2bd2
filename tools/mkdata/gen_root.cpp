// The five recordings at the top of the tree (.zvk: never deleted with the copied sounds).
#include "mkdata/gen.h"

namespace mkdata {

void addRootJobs(const Content& c, Jobs& j) {
    for (const char* spoken : {"pruvodce.zvk", "kralik.zvk"}) {
        std::string path = spoken;
        j.add(path, [path](Out& o) { o.speech(path, o.content().speech(path)); });
    }
    (void)c;
    j.add("piskot.zvk", [](Out& o) { o.sound("piskot.zvk", namedTone("whistle")); });
    j.add("LEKARNA.ZVK", [](Out& o) { o.sound("LEKARNA.ZVK", namedTone("pharmacy")); });
    j.add("DOKTOR.ZVK", [](Out& o) { o.sound("DOKTOR.ZVK", namedTone("doctor")); });
}

}  // namespace mkdata
