#pragma once
// The generator: families of jobs that draw, film, speak and copy the files of the
// tree, run on a pool of threads. Each job's output depends only on its inputs, so
// the tree is the same whatever order the jobs run in.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "mkdata/content.h"
#include "mkdata/wav.h"
#include "platform/gfx/bitmap.h"

namespace mkdata {

using platform::gfx::Bitmap;

class Out {
public:
    Out(std::string root, const Content& content, std::string tmpDir)
        : root_(std::move(root)), content_(content), tmp_(std::move(tmpDir)) {}

    void picture(const std::string& treePath, const Bitmap& b);
    void video(const std::string& treePath, std::vector<Bitmap> frames);
    void sound(const std::string& treePath, const Pcm& p);
    void bytes(const std::string& treePath, const std::string& data);
    // Speaks text (espeak-ng) into a sound file.
    void speech(const std::string& treePath, const std::string& text);
    // Copies a content text file, writing every line end as CR LF.
    void copyText(const std::string& treePath, const std::string& contentRel);

    const Content& content() const { return content_; }
    std::vector<std::string> written() const;

private:
    std::string full(const std::string& treePath) const;
    void record(const std::string& treePath);
    std::string root_;
    const Content& content_;
    std::string tmp_;
    mutable std::mutex m_;
    std::vector<std::string> written_;
};

using Job = std::function<void(Out&)>;

class Jobs {
public:
    void add(std::string name, Job j) { jobs_.push_back({std::move(name), std::move(j)}); }
    // Runs every job on `threads` threads; returns one message per failed job.
    std::vector<std::string> run(Out& out, int threads);
    std::size_t size() const { return jobs_.size(); }

private:
    struct Named {
        std::string name;
        Job job;
    };
    std::vector<Named> jobs_;
};

// Adds the jobs of one family ("INTRO", "NEM2", "ZIRAFY", ...).
void addFamilyJobs(const std::string& family, const Content& content, Jobs& jobs);

// Family generators (gen_*.cpp).
void addRootJobs(const Content& c, Jobs& j);
void addIntroJobs(const Content& c, Jobs& j);
void addPlayersJobs(const Content& c, Jobs& j);
void addMapJobs(const Content& c, Jobs& j);
void addGuideJobs(const Content& c, Jobs& j);
void addTextsJobs(const Content& c, Jobs& j);
void addGamesJobs(const Content& c, Jobs& j);
void addPharmacyJobs(const Content& c, Jobs& j);
void addWardJobs(int ward, const Content& c, Jobs& j);
void addThanksJobs(const Content& c, Jobs& j);
void addCreditsJobs(const Content& c, Jobs& j);
void addPavilionJobs(int animalIndex, const Content& c, Jobs& j);

// Speech jobs for every line of a list that lies in a family.
void addSpeechJobs(const Content& c, Jobs& j, const std::string& list);
// A job per sound a script needs (tree paths): spoken or synthesised as media.tsv
// says, a chime when it says nothing.
void addScriptSoundJobs(const Content& c, Jobs& j, const std::vector<std::string>& sounds);
// A scene script's field 1 ("\NEM1\PTAK") as a tree path without extension ("NEM1/PTAK").
std::string scenePath(const std::string& name);

}  // namespace mkdata
