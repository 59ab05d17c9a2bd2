// Saves that survive a kill. A child process runs the player list and the results
// store headless (creating and deleting players through the screen, awarding and
// curing through the store) and is killed with SIGKILL at a random instant. It logs
// every operation's start and end durably; after each kill the test checks that
// "deti.dat" and "VYSLEDKY.DAT" parse and that every player and medicine reads as
// before or as after the operation that was under way.
//
// ZOO_KILLS sets the number of kills (scripts/kill_test.sh runs a thousand).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/tabulky/pavilony.h"
#include "app/vysledky.h"
#include "platform/runtime/text.h"
#include "support/scenario.h"
#include "world/frm_jmena.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;
namespace text = platform::text;
using zoo::kPocetZvirat;

// Names the children give; no two alike without regard to case, every one of them
// taken by the name box as it is.
const char* const kNames[] = {"Ana",        "Маша",       "Tom, B",   "O'Neil = 1; x", " Ёжик",
                              "Zoë",        "a  b",       "Петя-Вася", "x=y;z",           "Lee ",
                              "ЩУКА щука",  "15 characters!"};

// What the test can tell apart about a player. The generated comparison covers every field, and a
// State is an ordered list, so a changed class, a lost medicine or two players in swapped places
// all count as a difference.
struct Player {
    std::string name;
    int cls = 0, figure = 0;
    std::array<int, kPocetZvirat> medicines{};
    std::array<bool, kPocetZvirat> cured{};
    bool operator==(const Player&) const = default;
};
using State = std::vector<Player>;

// Medicines are counts from 0 to 3 and cures 0 or 1, so each takes one character and the position
// in the row is the number of the animal.
std::string describe(const State& s) {
    std::ostringstream o;
    for (const Player& p : s) {
        o << "  \"" << p.name << "\"," << p.cls << "," << p.figure << " medicines ";
        for (int m : p.medicines) o << m;
        o << " cured ";
        for (bool c : p.cured) o << (c ? '1' : '0');
        o << "\n";
    }
    return s.empty() ? "  (no players)\n" : o.str();
}

// `a` must be a valid animal number, from 0 to kPocetZvirat - 1. The result is a string of the
// caller's own, which the store functions are then called with.
std::string pavilion(int a) { return std::string(zoo::tabulky::kPavilony[static_cast<std::size_t>(a)]); }

// rfind() with position 0 can match only at the start, so this asks for a prefix; whatever follows
// ".tmp" is accepted.
bool isTemporary(const std::string& name) {
    return name.rfind(".deti.dat.tmp", 0) == 0 || name.rfind(".VYSLEDKY.DAT.tmp", 0) == 0;
}
int temporaries(const fs::path& hd) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(hd)) n += isTemporary(e.path().filename().string());
    return n;
}

// --- the child ------------------------------------------------------------------------

// One log line, on the disk before the child goes on.
void logLine(int fd, const std::string& line) {
    // The line and its end go out in one write. The order of log and work is what the parent
    // relies on: a start must be on the disk before its operation touches a file, or a change
    // would seem to come from nowhere. _exit() skips the exit handlers inherited from the test
    // process.
    const std::string l = line + "\n";
    if (::write(fd, l.data(), l.size()) != static_cast<ssize_t>(l.size()) || ::fdatasync(fd) != 0) ::_exit(4);
}

// Never returns. With `operate` it works until it is killed; without it, it ends with 0 right
// after the start. The other exit codes tell where it broke off: 3 an exception, 4 the log, 5 the
// ready pipe.
[[noreturn]] void runChild(const fs::path& folder, int logFd, int readyFd, unsigned seed, bool operate) {
    try {
        // The instance lock of a killed child stays in the test's own folder.
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        Scenario::Options o;
        o.folder = folder;
        Scenario s(o);
        s.startOn("frm_jmena");
        // The start removed what an earlier killed save left behind.
        logLine(logFd, "R\t" + std::to_string(temporaries(s.hd())));
        // The byte is sent only after the screen is up and the "R" line is logged, so the parent's
        // delay is measured from a finished start.
        if (::write(readyFd, "r", 1) != 1) ::_exit(5);
        if (!operate) ::_exit(0);

        auto& f = s.screen<zoo::frm_jmena>();
        std::mt19937 gen(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
        // Slots count from 1. The comparison ignores case because the screen also refuses a name
        // that differs only in case.
        auto listed = [&](const std::string& name) {
            for (int i = 1; i <= f.pocet_hracu; ++i)
                if (text::equalNoCase(f.jmena_hracu[static_cast<std::size_t>(i)], name)) return true;
            return false;
        };
        // An empty text stands for "no box", which the callers take as success. A box is closed
        // here, or the next click would not reach the screen.
        auto answerBox = [&]() -> std::string {
            auto box = s.messageBox();
            if (!box) return "";
            s.answer(ui::vbOK);
            return box->text;
        };
        for (;;) {
            // The list carries over from the previous child, so `n` needn't be 0 at the start. An
            // empty list always leads to a creation, and five players allow none, which keeps all
            // of them within the five rows that can be clicked.
            const int n = f.pocet_hracu;
            int op = pick(0, 99);
            if (n == 0 || (n < 5 && op < 25)) {
                std::string name;
                // This ends because at most four players are listed when a new one is made, while
                // there are twelve names to pick from.
                do name = kNames[pick(0, static_cast<int>(std::size(kNames)) - 1)];
                while (listed(name));
                const int figure = pick(0, 11), cls = pick(1, 4);
                // A refused name stays in the box.
                s.inProgram([&] { f.jmeno_hrace.setText(""); });
                s.type(f.jmeno_hrace, name);
                s.click(f.postavicky(figure));
                s.click(f.tridy_aktiv(cls - 1));
                // The name is logged as the box holds it, since that is what gets saved. It comes
                // last, after class and figure, and the line must precede the click that starts
                // the saving.
                logLine(logFd, "B\tcreate\t" + std::to_string(cls) + "\t" + std::to_string(figure) + "\t" +
                                   f.jmeno_hrace.Text());
                s.click(f.aktivni(1));
                const std::string box = answerBox();
                logLine(logFd, box.empty() ? "E\tok" : "E\trefused\t" + box);
            } else if (op < 40) {
                const int row = pick(0, n - 1);
                const std::string name = f.jmena_hracu[static_cast<std::size_t>(row + 1)];
                s.click(f.radek_se_jmeny(row));
                s.click(f.aktivni(0));
                if (!s.messageBox()) throw Stuck("no question before deleting");
                // Nothing is deleted before the question is answered, so the operation starts here
                // and not at the button.
                logLine(logFd, "B\tdelete\t" + name);
                s.answer(ui::vbYes);
                // The question is gone after the answer; a box found now reports a failed save.
                const std::string box = answerBox();
                logLine(logFd, box.empty() ? "E\tok" : "E\trefused\t" + box);
            } else {
                // At least one player exists here, because an empty list went to the first branch.
                // These operations go to the store directly and not through the screen.
                const std::string name = f.jmena_hracu[static_cast<std::size_t>(pick(1, n))];
                // A few animals, so that some get all three medicines and can be cured.
                int a = pick(0, 4);
                bool cure = false;
                // For `op` 40 to 59 a cure is tried: the first animal with all medicines and no
                // cure yet is taken. If there is none, `cure` stays false and the randomly picked
                // animal gets a medicine, as it does for 60 to 99.
                if (op < 60) {
                    // The hospital offers an animal with all three medicines, not cured.
                    s.inProgram([&] {
                        zoo::aktualni_hrac = name;
                        for (int b = 0; b < kPocetZvirat && !cure; ++b) {
                            std::string p = pavilion(b);
                            if (zoo::ma_lek(p) && !zoo::je_vylecene(p)) {
                                a = b;
                                cure = true;
                            }
                        }
                    });
                }
                logLine(logFd, std::string("B\t") + (cure ? "cure" : "award") + "\t" + std::to_string(a) + "\t" + name);
                zoo::Zapis z{};
                s.inProgram([&] {
                    zoo::aktualni_hrac = name;
                    std::string p = pavilion(a);
                    z = cure ? zoo::vylec_zvire(p) : zoo::udel_lek(p);
                });
                // A call that had nothing to change counts as finished well. applied() agrees with
                // that, leaving a count of 3 and an existing cure as they are.
                logLine(logFd, z == zoo::Zapis::Ulozeno || z == zoo::Zapis::Beze_zmeny ? "E\tok"
                                                                                        : "E\tfailed");
            }
        }
    } catch (const std::exception& e) {
        // runOnce() looks for this "X" line and puts its text into the error it throws.
        logLine(logFd, std::string("X\t") + e.what());
        ::_exit(3);
    }
}

// --- the parent ------------------------------------------------------------------------

struct Operation {
    std::string kind, name;
    int a = 0, b = 0;  // class and figure, or the animal
    bool ended = false;
    std::string outcome;
};

// Empty fields are kept, so the positions stay fixed: "B", "delete" and "Ana" are fields 0, 1 and
// 2. Names can't upset this, as the name box takes no tabs.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> v;
    std::size_t i = 0;
    for (std::size_t t; (t = line.find('\t', i)) != std::string::npos; i = t + 1) v.push_back(line.substr(i, t - i));
    v.push_back(line.substr(i));
    return v;
}

// The state after the operation, had it finished.
State applied(State s, const Operation& op) {
    auto find = [&](const std::string& name) {
        // The name must match exactly, unlike in the child's search: the log holds the very
        // spelling that was saved.
        for (auto it = s.begin(); it != s.end(); ++it)
            if (it->name == name) return it;
        return s.end();
    };
    if (op.kind == "create") {
        Player p;
        p.name = op.name;
        p.cls = op.a;
        p.figure = op.b;
        // A new player goes to the end, as in the saved list, because the comparison of states
        // depends on the order. It starts without medicines or cures.
        s.push_back(p);
    } else if (op.kind == "delete") {
        if (auto it = find(op.name); it != s.end()) s.erase(it);
    } else if (auto it = find(op.name); it != s.end()) {
        auto& m = it->medicines[static_cast<std::size_t>(op.a)];
        // Three medicines are the most an animal gets; a further award changes nothing.
        if (op.kind == "award" && m < 3) ++m;
        if (op.kind == "cure") it->cured[static_cast<std::size_t>(op.a)] = true;
    }
    return s;
}

// Both files as the program reads them; what does not parse goes to `faults`.
State readState(const fs::path& hd, std::vector<std::string>& faults) {
    const std::string list = readFile(hd / "deti.dat");
    std::size_t lines = 0;
    // Counts the line ends, moving past both characters each time. The count is compared with the
    // players read from the same text.
    for (std::size_t i = 0; (i = list.find("\r\n", i)) != std::string::npos; i += 2) ++lines;
    if (!list.empty() && list.substr(list.size() - 2) != "\r\n") faults.push_back("deti.dat: its last line is cut");
    const auto players = zoo::precti_seznam(text::decodeFileText(list));
    // The reader passes over a line it can't use and says nothing, so fewer players than lines is
    // the only sign that one was damaged.
    if (players.size() != lines) faults.push_back("deti.dat: a line holds no whole player");

    const std::string results = readFile(hd / "VYSLEDKY.DAT");
    std::istringstream in(results);
    for (std::string l; std::getline(in, l);) {
        // getline() removes the LF only. Without dropping the CR an empty line would look like one
        // with content.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty() && l.front() != '[' && l.find('=') == std::string::npos)
            faults.push_back("VYSLEDKY.DAT: a line is neither a section nor a value: " + l);
    }
    if (!results.empty() && results.back() != '\n') faults.push_back("VYSLEDKY.DAT: its last line is cut");

    State s;
    // The store finds its file through this global, which has to be set in the parent as well: the
    // child's setting stayed in the child.
    zoo::cesta_hd = hd.string();
    const std::string path = (hd / "VYSLEDKY.DAT").string();
    for (const zoo::Hrac& h : players) {
        Player p;
        p.name = h.jmeno;
        p.cls = h.trida;
        p.figure = h.postavicka;
        // A player without a section reads as a new one; a section is whole.
        const std::string leky = platform::files::getProfileString(h.jmeno, "Leky", "", path);
        const std::string vylecena = platform::files::getProfileString(h.jmeno, "Vylecena", "", path);
        // One of the two values is enough to demand the whole section. Then both must have their
        // full length and both stored checksums must match the ones computed from the text, so a
        // cut or mixed section is noticed.
        if (!leky.empty() || !vylecena.empty()) {
            if (leky.size() != 90 || vylecena.size() != 45 ||
                platform::files::getProfileString(h.jmeno, "CRC1", "", path) != zoo::kontrolni_soucet(leky) ||
                platform::files::getProfileString(h.jmeno, "CRC2", "", path) != zoo::kontrolni_soucet(vylecena))
                faults.push_back("VYSLEDKY.DAT: the section of \"" + h.jmeno + "\" is not whole");
        }
        zoo::aktualni_hrac = h.jmeno;
        for (int a = 0; a < kPocetZvirat; ++a) {
            const int n = zoo::pocet_leku(a);
            // Medicines must be held from the first on without gaps. With n = 2 the first and
            // second are expected and the third is not; a third without a second would be
            // reported.
            for (int k = 1; k <= 3; ++k)
                if (zoo::lek_ziskan(a, k) != (k <= n))
                    faults.push_back("\"" + h.jmeno + "\": medicines of animal " + std::to_string(a) + " not in order");
            std::string pav = pavilion(a);
            // The store's own answer to "all medicines?" has to agree with the count, being true
            // for 3 and for nothing less.
            if (zoo::ma_lek(pav) != (n == 3))
                faults.push_back("\"" + h.jmeno + "\": animal " + std::to_string(a) + " marked wrongly complete");
            p.medicines[static_cast<std::size_t>(a)] = n;
            p.cured[static_cast<std::size_t>(a)] = zoo::je_vylecene(pav);
        }
        s.push_back(p);
    }
    zoo::vynuluj_spolecne();
    return s;
}

// Totals for the report at the end. Only `torn` and `staleAtStart` decide the result;
// `leftTemporaries` counts kills and not files, and `finished` includes refused creations.
struct Figures {
    int kills = 0, finished = 0, torn = 0, midOperation = 0, leftTemporaries = 0, staleAtStart = 0;
    std::map<std::string, int> interrupted;
};

// One child: started, let run for `delayUs`, killed (or, with operate false, left
// to end after its start). Returns the log.
std::vector<std::string> runOnce(const fs::path& folder, unsigned seed, int delayUs, bool operate) {
    const fs::path logPath = folder / "kill.log";
    // Truncated for every child, so the log holds one run only. It lies beside the "hd" folder and
    // is not counted among the files under test.
    const int logFd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (logFd < 0) throw std::runtime_error("cannot open " + logPath.string());
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe");
    // Text still in the buffer at the fork would be copied into the child and could be printed
    // twice.
    std::cout.flush();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ::close(ready[0]);
        runChild(folder, logFd, ready[1], seed, operate);
    }
    ::close(ready[1]);
    ::close(logFd);
    char c;
    // Waits for the child's byte. If the child dies before sending it, the read returns 0, which
    // works only because the parent has closed its own copy of the writing end.
    const bool started = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (started && operate) {
        ::usleep(static_cast<useconds_t>(delayUs));
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::vector<std::string> log;
    // Read after waitpid(), when the child can add nothing more.
    std::istringstream in(readFile(logPath));
    for (std::string l; std::getline(in, l);) log.push_back(l);
    // A child that was meant to be killed must have died of exactly that signal, and one that was
    // not must have ended with 0. Anything else is an error of the child itself and says nothing
    // about the saves.
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!started || (operate && !killed) || (!operate && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))) {
        std::string why = "the child ended by itself (status " + std::to_string(status) + ")";
        for (const auto& l : log)
            if (l.rfind("X\t", 0) == 0) why += ": " + l.substr(2);
        throw std::runtime_error(why);
    }
    return log;
}

// An unset or empty variable gives the fallback. A text that is no number gives 0, as atoi() does.
int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

TEST(SaveKills, EveryKillLeavesBothFilesAsBeforeOrAfterTheOperation) {
    const int kills = envInt("ZOO_KILLS", 30);
    // Long enough for a few operations after the start, short enough to land in the
    // first ones too.
    const int maxDelayUs = envInt("ZOO_KILL_MAX_DELAY_US", 250000);
    // One folder for all the kills: each child starts from the files its predecessor was killed
    // over.
    TempDir dir("kills");
    // The seed settles the delays and the children's choices but not the instant of the kill
    // within an operation, which depends on how fast the child runs.
    std::mt19937 gen(static_cast<unsigned>(envInt("ZOO_KILL_SEED", 15)));
    Figures fig;
    State model;
    for (int k = 0; k < kills; ++k) {
        const auto log = runOnce(dir.path(), gen(), std::uniform_int_distribution<int>(0, maxDelayUs)(gen), true);
        ++fig.kills;
        // Replay what the child finished; the last operation may be under way.
        State before = model;
        std::optional<Operation> open;
        for (const auto& line : log) {
            const auto f = split(line);
            if (f[0] == "R") {
                fig.staleAtStart += std::stoi(f[1]);
            } else if (f[0] == "B") {
                Operation op;
                op.kind = f[1];
                if (op.kind == "create") {
                    op.a = std::stoi(f[2]);
                    op.b = std::stoi(f[3]);
                    op.name = f[4];
                } else if (op.kind == "delete") {
                    op.name = f[2];
                } else {
                    op.a = std::stoi(f[2]);
                    op.name = f[3];
                }
                // An operation stays open from its "B" line until its "E" line; at most one can be
                // left at the end of the log.
                open = op;
            } else if (f[0] == "E" && open) {
                ++fig.finished;
                // Only "ok" moves the expected state on. A refused creation is accepted and
                // changes nothing, while a refused deletion or a failed award or cure fails the
                // test, as nothing here should keep the files from being saved.
                if (f[1] == "ok") {
                    before = applied(before, *open);
                } else if (f[1] != "refused" || open->kind != "create") {
                    ADD_FAILURE() << "kill " << k << ": " << open->kind << " \"" << open->name << "\" " << line;
                }
                open.reset();
            }
        }
        // The kill may fall before the first write or after the last one but ahead of the "E"
        // line, so both states are right for an open operation. With none open the two are the
        // same.
        const State after = open ? applied(before, *open) : before;
        if (open) {
            ++fig.midOperation;
            ++fig.interrupted[open->kind];
        }
        fig.leftTemporaries += temporaries(dir.path() / "hd") > 0;

        std::vector<std::string> faults;
        // Read before the next child starts, while the files are still as the kill left them.
        const State actual = readState(dir.path() / "hd", faults);
        // If Ana had one medicine and a second was being awarded, a count of 1 or 2 passes, and 0
        // or 3 is torn. A fault in the form of a file counts even when the state read from it
        // fits.
        if (!faults.empty() || (actual != before && actual != after)) {
            ++fig.torn;
            std::ostringstream o;
            o << "kill " << k << (open ? " during " + open->kind + " \"" + open->name + "\"" : " between operations")
              << ":\n";
            for (const auto& f : faults) o << "  " << f << "\n";
            o << "read:\n" << describe(actual) << "before:\n" << describe(before);
            if (open) o << "after:\n" << describe(after);
            ADD_FAILURE() << o.str();
        }
        // Going on from what was read settles whether the interrupted operation took effect. It
        // also keeps one torn state from being reported again after every later kill.
        model = actual;
    }
    // One more start, not killed: what the last kill left is gone.
    const auto log = runOnce(dir.path(), 0, 0, false);
    int staleAfterLast = 0;
    for (const auto& line : log)
        if (line.rfind("R\t", 0) == 0) staleAfterLast = std::stoi(line.substr(2));
    EXPECT_EQ(staleAfterLast, 0);
    // Counted by the parent as well, independently of the child's own log.
    EXPECT_EQ(temporaries(dir.path() / "hd"), 0);

    std::cout << "kills: " << fig.kills << ", operations finished: " << fig.finished << ", kills during an operation: " << fig.midOperation << " (";
    for (const auto& [kind, n] : fig.interrupted) std::cout << kind << " " << n << " ";
    std::cout << "), torn: " << fig.torn << ", kills that left a temporary: " << fig.leftTemporaries
              << ", temporaries still there at the next start: " << fig.staleAtStart + staleAfterLast << "\n";
    EXPECT_EQ(fig.torn, 0);
    // Adds up the "R" lines of the killed children; the extra start has its own check above.
    EXPECT_EQ(fig.staleAtStart, 0);
}

}  // namespace
}  // namespace zoo_test
