/*
 * Queues the generator's work as jobs and runs it on a pool of threads that share one Out. The add
 * functions here put closures into Jobs, and nothing is spoken or written until Jobs::run hands
 * those closures to its workers. Out's writers encode their data, write it under root_ and then
 * record the tree path, with a mutex guarding that list because jobs append to it concurrently.
 * Queue all jobs before calling run, since the workers read jobs_ without a lock.
 */
#include "mkdata/gen.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>

#include "mkdata/avi.h"
#include "mkdata/output.h"
#include "mkdata/records.h"
#include "mkdata/speech.h"
#include "mkdata/tables.h"
#include "mkdata/tree.h"
#include "platform/gfx/picture_io.h"

namespace mkdata {

std::string Out::full(const std::string& treePath) const { return root_ + "/" + treePath; }

namespace {

// MKDATA_PREVIEW=DIR also writes every picture, and every video as a sheet of its
// frames, as PNG files for looking at.
void preview(const std::string& treePath, const std::vector<Bitmap>& frames) {
    const char* dir = std::getenv("MKDATA_PREVIEW");
    if (!dir || !*dir || frames.empty()) return;
    int w = frames[0].width(), h = frames[0].height();
    // As many columns as fit in about 1200 pixels, but at least one and no more than there are
    // frames. Sixteen frames 120 wide give 1200 / 124 = 9 columns and 2 rows. The cell size comes
    // from the first frame, so the frames are expected to share it.
    int cols = std::min<int>(static_cast<int>(frames.size()), std::max(1, 1200 / std::max(1, w + 4)));
    int rows = (static_cast<int>(frames.size()) + cols - 1) / cols;
    Bitmap sheet(cols * (w + 4), rows * (h + 4), Bitmap::Format::Color, platform::gfx::rgb(60, 60, 60));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        int x = static_cast<int>(i) % cols * (w + 4) + 2, y = static_cast<int>(i) / cols * (h + 4) + 2;
        for (int j = 0; j < h; ++j)
            for (int k = 0; k < w; ++k) sheet.setPixel(x + k, y + j, frames[i].at(k, j));
    }
    // A preview is only an aid, so a failure to encode or write it must not fail the job that
    // makes the real file.
    try {
        writeOutputFile(std::string(dir) + "/" + treePath + ".png", platform::gfx::encodePng(sheet));
    } catch (...) {
    }
}

}  // namespace

void Out::record(const std::string& treePath) {
    std::lock_guard lock(m_);
    written_.push_back(treePath);
}

// Returns a copy taken under the lock. The order is that in which writes finished, so it can
// differ from run to run.
std::vector<std::string> Out::written() const {
    std::lock_guard lock(m_);
    return written_;
}

void Out::picture(const std::string& treePath, const Bitmap& b) {
    preview(treePath, {b});
    writeOutputFile(full(treePath), platform::gfx::encodeBmp(b));
    record(treePath);
}

void Out::video(const std::string& treePath, std::vector<Bitmap> frames) {
    // The preview has to come first, because the next call moves the frames away.
    preview(treePath, frames);
    writeAvi(full(treePath), std::move(frames));
    record(treePath);
}

void Out::sound(const std::string& treePath, const Pcm& p) {
    writeOutputFile(full(treePath), encodeWav(p));
    record(treePath);
}

void Out::bytes(const std::string& treePath, const std::string& data) {
    writeOutputFile(full(treePath), data);
    record(treePath);
}

void Out::speech(const std::string& treePath, const std::string& text) {
    Pcm p = speak(text, tmp_);
    pad(p, 0.05, 0.1);
    sound(treePath, p);
}

void Out::copyText(const std::string& treePath, const std::string& contentRel) {
    std::string in = content_.read(contentRel), out;
    out.reserve(in.size() + in.size() / 20);
    for (std::size_t i = 0; i < in.size(); ++i) {
        // A CR swallows a directly following LF, so an existing CR LF stays one line end instead
        // of becoming two. For example "a\r\nb\nc\r" becomes "a\r\nb\r\nc\r\n".
        if (in[i] == '\r') {
            out += "\r\n";
            if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
        } else if (in[i] == '\n') {
            out += "\r\n";
        } else {
            out += in[i];
        }
    }
    bytes(treePath, out);
}

std::vector<std::string> Jobs::run(Out& out, int threads) {
    std::vector<std::string> errors;
    std::mutex em;
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (;;) {
            // The atomic increment gives an index to one worker only; an index past the end tells
            // that worker to stop.
            std::size_t i = next++;
            if (i >= jobs_.size()) return;
            try {
                jobs_[i].job(out);
            } catch (const std::exception& e) {
                std::lock_guard lock(em);
                errors.push_back(jobs_[i].name + ": " + e.what());
            }
        }
    };
    std::vector<std::thread> pool;
    // A count of zero or less still gets one worker; the calling thread itself just waits in join.
    int n = std::max(1, threads);
    for (int t = 0; t < n; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    // Failures arrive in whatever order the threads hit them; sorting makes the report independent
    // of that.
    std::sort(errors.begin(), errors.end());
    return errors;
}

void addSpeechJobs(const Content& c, Jobs& j, const std::string& list) {
    for (const std::string& path : c.speechPaths(list)) {
        // The path is captured by copy because the job outlives the loop. It serves both as the
        // output path and as the key of the text, which is looked up when the job runs.
        j.add(path, [path](Out& o) { o.speech(path, o.content().speech(path)); });
    }
}


std::string scenePath(const std::string& name) {
    std::string p = name;
    for (auto& ch : p)
        if (ch == '\\') ch = '/';
    while (!p.empty() && p[0] == '/') p.erase(0, 1);
    return p;
}

void addScriptSoundJobs(const Content& c, Jobs& j, const std::vector<std::string>& sounds) {
    for (const std::string& path : sounds) {
        const MediaItem* m = c.media(path);
        // Copied to a string here, so the job holds no pointer into the content. "speak: hello" is
        // spoken as "hello", "tone:" loses its five-character prefix, and text with neither prefix
        // goes to toneFor whole.
        std::string what = m ? m->what : "tone: ding";
        j.add(path, [path, what](Out& o) {
            if (what.rfind("speak:", 0) == 0)
                o.speech(path, trim(what.substr(6)));
            else
                o.sound(path, toneFor(what.rfind("tone:", 0) == 0 ? what.substr(5) : what));
        });
    }
}

void addFamilyJobs(const std::string& family, const Content& c, Jobs& j) {
    if (family == "ROOT") return addRootJobs(c, j);
    if (family == "INTRO") return addIntroJobs(c, j);
    if (family == "JMENA") return addPlayersJobs(c, j);
    if (family == "ZOO") return addMapJobs(c, j);
    if (family == "OTAZKY") return addGuideJobs(c, j);
    if (family == "TEXTY") return addTextsJobs(c, j);
    if (family == "HRY") return addGamesJobs(c, j);
    if (family == "LEKARNA") return addPharmacyJobs(c, j);
    if (family == "NEM1") return addWardJobs(1, c, j);
    if (family == "NEM2") return addWardJobs(2, c, j);
    if (family == "NEM3") return addWardJobs(3, c, j);
    if (family == "DEKUJEM") return addThanksJobs(c, j);
    if (family == "KREDITY") return addCreditsJobs(c, j);
    for (std::size_t a = 0; a < kPavilions.size(); ++a)
        if (family == kPavilions[a].folder) return addPavilionJobs(static_cast<int>(a), c, j);
    // An unknown name becomes a job that throws, so it shows up in the error list of Jobs::run
    // like any other failure.
    j.add(family, [family](Out&) { throw std::runtime_error("unknown family " + family); });
}

}  // namespace mkdata
