/*
 * Reads records or plain lines through file number 1 of the shared file table, and deals rounds
 * from a list of keys. Both readers hold a Soubor1 while they work, so the number is released on
 * normal return, early return and exception alike; two such readings cannot overlap.
 */
#include "games/typed/zaznamy.h"

#include <set>

#include "app/spolecne.h"
#include "platform/files/seqfile.h"
#include "platform/runtime/runtime_error.h"

namespace zoo {

namespace {

namespace files = platform::files;

// File 1 is closed again however the reading ends.
class Soubor1 {
public:
    explicit Soubor1(const std::string& soubor) { files::fileTable().open(1, soubor, files::OpenMode::Input); }
    ~Soubor1() {
        if (files::fileTable().isOpen(1)) files::fileTable().close(1);
    }
    Soubor1(const Soubor1&) = delete;
    Soubor1& operator=(const Soubor1&) = delete;
};

}  // namespace

std::vector<std::vector<std::string>> nacti_zaznamy(const std::string& soubor, int pocet, int poli) {
    Soubor1 s(soubor);
    auto& t = files::fileTable();
    std::vector<std::vector<std::string>> zaznamy;
    while (static_cast<int>(zaznamy.size()) < pocet && !t.eof(1)) {
        std::vector<std::string> z;
        try {
            while (static_cast<int>(z.size()) < poli) {
                // The end is tested before each field, so only records with all their fields reach
                // the result.
                if (t.eof(1)) return zaznamy;  // cut short: dropped
                z.push_back(t.input(1));
            }
        } catch (const platform::RuntimeError& e) {
            // Running out of data inside a field counts as a normal end, and the complete records
            // are kept; other errors go on to the caller.
            if (e.number() != platform::err::InputPastEnd) throw;
            return zaznamy;
        }
        zaznamy.push_back(std::move(z));
    }
    return zaznamy;
}

std::vector<std::string> nacti_radky(const std::string& soubor, int pocet) {
    Soubor1 s(soubor);
    auto& t = files::fileTable();
    std::vector<std::string> radky;
    while (static_cast<int>(radky.size()) < pocet && !t.eof(1)) radky.push_back(t.lineInput(1));
    return radky;
}

std::optional<std::vector<int>> rozdej(const std::vector<std::string>& klice, int radku) {
    std::set<std::string> ruzne;
    for (const auto& k : klice)
        if (!k.empty()) ruzne.insert(k);
    // Keys "a", "a", "", "b" give two different ones, so a round of three returns nullopt. Passing
    // this test guarantees each row a free key, without which the draw would not end.
    if (static_cast<int>(ruzne.size()) < radku) return std::nullopt;

    const int n = static_cast<int>(klice.size());
    std::vector<int> kolo;
    std::set<std::string> rozdane;
    for (int i = 0; i < radku; ++i) {
        int x;
        do {
            x = nahodne_cislo(1, n);
        } while (klice[x - 1].empty() || rozdane.count(klice[x - 1]));
        rozdane.insert(klice[x - 1]);
        kolo.push_back(x);
    }
    return kolo;
}

}  // namespace zoo
