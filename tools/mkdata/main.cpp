// mkdata: writes the sample data tree, or checks one.
//
//   mkdata [--content DIR] [--only F,...] [--jobs N] [--no-check] OUT
//   mkdata --check [--only F,...] DIR
//
// Families are the tree's top folders (INTRO, JMENA, ZOO, ..., the fifteen
// pavilion folders), ROOT for the files at its top, NEM for the three wards,
// PAVILIONS for the fifteen pavilions.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "mkdata/check.h"
#include "mkdata/content.h"
#include "mkdata/gen.h"
#include "mkdata/tree.h"
#include "platform/backend/sdl/ttf_fonts.h"
#include "platform/gfx/font.h"

namespace {

// Returns 2, the exit status for a command line that cannot be used, so main can return the call
// itself. Status 1 is kept for a run that fails or a check that finds faults.
int usage() {
    std::cerr << "usage: mkdata [--content DIR] [--only FAMILY,...] [--jobs N] [--no-check] OUT\n"
                 "       mkdata --check [--only FAMILY,...] DIR\n";
    return 2;
}

// Empty parts are dropped: "INTRO,,ZOO," gives INTRO and ZOO. An empty string gives an empty list,
// which main takes to mean that no family was picked.
std::vector<std::string> splitComma(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        auto c = s.find(',', start);
        std::string part = s.substr(start, c == std::string::npos ? std::string::npos : c - start);
        if (!part.empty()) out.push_back(part);
        if (c == std::string::npos) return out;
        start = c + 1;
    }
}

// Prints the faults and warnings in the order given and turns them into the exit status. Only
// faults make it 1; a tree with nothing but warnings still passes with 0.
int report(const std::vector<mkdata::Fault>& faults) {
    int bad = 0, warn = 0;
    for (auto& f : faults) {
        if (f.warning) {
            ++warn;
            std::cout << "warning: " << f.file << ": " << f.message << "\n";
        } else {
            ++bad;
            std::cout << "FAULT: " << f.file << ": " << f.message << "\n";
        }
    }
    std::cout << (bad ? "check failed: " : "check passed: ") << bad << " fault(s), " << warn << " warning(s)\n";
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = MKDATA_DEFAULT_CONTENT, out, only;
    bool check = false, noCheck = false;
    // hardware_concurrency() may return 0 when the count is unknown, so there are at least two
    // jobs unless --jobs says otherwise.
    int jobs = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the current option and moves i onto it, so the loop does not
        // read it again as an option or as OUT. It exits directly because a lambda cannot return
        // from main.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "mkdata: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        // Text after --jobs that is not a number reads as 0 through atoi and is raised to 1. The
        // test for a leading "-" must follow the known options, or it would refuse them too.
        if (a == "--check") check = true;
        else if (a == "--no-check") noCheck = true;
        else if (a == "--content") content = value();
        else if (a == "--only") only = value();
        else if (a == "--jobs") jobs = std::max(1, std::atoi(value().c_str()));
        else if (!a.empty() && a[0] == '-') return usage();
        else if (out.empty()) out = a;
        else return usage();
    }
    if (out.empty()) return usage();

    std::vector<std::string> families;
    // One name may stand for several families, so names can overlap; each family is kept once, in
    // the order first met, and its jobs are added once.
    for (auto& name : splitComma(only)) {
        auto f = mkdata::familiesFor(name);
        if (f.empty()) {
            std::cerr << "mkdata: unknown family \"" << name << "\"\n";
            return 2;
        }
        for (auto& x : f)
            if (std::find(families.begin(), families.end(), x) == families.end()) families.push_back(x);
    }

    // This branch returns before anything is created, so --check leaves the tree as it is. Without
    // --only it passes an empty family list on to checkTree.
    if (check) {
        try {
            platform::gfx::setFontEngine(platform::sdl::makeTtfFontEngine());
        } catch (...) {
            // The check measures no text; the built-in metrics will do.
        }
        return report(mkdata::checkTree(out, families));
    }

    // Unlike the check, drawing needs real glyphs, so a missing font ends the run before any
    // folder is made.
    try {
        platform::gfx::setFontEngine(platform::sdl::makeTtfFontEngine());
    } catch (const std::exception& e) {
        std::cerr << "mkdata: no font for the pictures: " << e.what() << "\n";
        return 1;
    }
    // Filled in only on the writing path; the closing check therefore gets the full list of names
    // and not an empty one.
    if (families.empty()) families = mkdata::allFamilies();
    auto t0 = std::chrono::steady_clock::now();
    mkdata::Content c(content);
    for (auto& p : c.problems()) std::cerr << "mkdata: warning: content: " << p << "\n";

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::cerr << "mkdata: " << out << ": cannot make the folder: " << ec.message() << "\n";
        return 1;
    }
    // The process id keeps the scratch folders of two runs at the same time apart.
    fs::path tmp = fs::temp_directory_path() / ("mkdata-" + std::to_string(::getpid()));
    fs::create_directories(tmp, ec);

    mkdata::Jobs js;
    for (auto& f : families) mkdata::addFamilyJobs(f, c, js);
    mkdata::Out o(fs::absolute(out).string(), c, tmp.string());
    auto errors = js.run(o, jobs);
    // Scratch files go once the jobs have ended, whether or not they returned errors.
    fs::remove_all(tmp, ec);
    for (auto& e : errors) std::cerr << "mkdata: " << e << "\n";
    auto secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::cout << "mkdata: wrote " << o.written().size() << " files in " << secs << " s\n";
    // After a failed job the check is skipped: the errors printed above already decide the exit
    // status.
    if (!errors.empty()) return 1;
    if (noCheck) return 0;
    return report(mkdata::checkTree(out, families));
}
