#pragma once
// Reading an exercise's data file, and what a game does with data that cannot
// make a round.
//
// The files are records of delimited fields (a field ends at a comma or the line
// end, blanks before it are skipped, a field in double quotes loses its quotes,
// a number is kept as its plain decimal text) or whole lines. A game reads at most
// its item count of records and ignores the rest; a record cut off by the end of
// the file is dropped; an entry the file does not fill stays empty and is never
// dealt.
//
//     DatovySoubor f(cesta_dat + "\\hry\\game1.dat");        // missing: NepouzitelnaData
//     nacti_zaznamy(f, 147, [&](int k) {                      // k = 1, 2, ...
//         cislo_[k] = f.pole();
//         slovo_[k] = f.pole();
//     });
//     ...
//     over_dost_polozek(slovo_, 10, f.jmeno());               // in vyber_otazky
//
// A store of items, entry k - 1 item k, reads with nacti_polozky (below).
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/picture.h"

namespace zoo {

// Data that cannot make a round. what() is the message the child's screen shows.
struct NepouzitelnaData : std::runtime_error {
    NepouzitelnaData(const std::string& soubor, const std::string& proc);
    std::string soubor;
};

class DatovySoubor {
public:
    // Opens the file for reading; a file that is missing or cannot be read raises
    // NepouzitelnaData.
    explicit DatovySoubor(std::string soubor);
    ~DatovySoubor();
    DatovySoubor(const DatovySoubor&) = delete;
    DatovySoubor& operator=(const DatovySoubor&) = delete;

    const std::string& jmeno() const { return jmeno_; }
    bool konec() const;
    // One delimited field; the end of the file inside a record raises KonecZaznamu.
    std::string pole();
    // One whole line; the same at the end.
    std::string radek();

    struct KonecZaznamu {};

private:
    std::string jmeno_;
    int cislo_ = 0;
};

// Reads records until the file ends or `nejvic` have been read: precti(k) reads
// record k (from 1) through the file. A record the end cuts off is dropped: what
// precti stored for it is undone by `zahod(k)`, if given. Returns the number read.
int nacti_zaznamy(DatovySoubor& f, int nejvic, const std::function<void(int k)>& precti,
                  const std::function<void(int k)>& zahod = {});

// Items 1..kolik of the file `soubor`, entry k - 1 holding item k: zaznam(f) reads
// one record through the file and returns its item (an empty one when the record
// makes none). Entries the file does not fill stay empty.
template <class Polozka, class Zaznam>
std::vector<Polozka> nacti_polozky(const std::string& soubor, int kolik, Zaznam&& zaznam) {
    std::vector<Polozka> polozky(static_cast<std::size_t>(kolik));
    DatovySoubor f(soubor);
    nacti_zaznamy(f, kolik, [&](int k) { polozky[static_cast<std::size_t>(k - 1)] = zaznam(f); });
    return polozky;
}

// A field as a whole number in [min, max], or nothing.
std::optional<long long> cele_cislo(const std::string& pole, long long min, long long max);

// Raises NepouzitelnaData unless `texty` holds at least `kolik` different
// non-empty texts (exact comparison): the rule of a round that draws again while
// a text repeats one already dealt or is empty.
void over_dost_polozek(const std::vector<std::string>& texty, int kolik, const std::string& soubor);

// A picture by its program path, or no picture when it is missing or unreadable:
// a screen goes on without it.
platform::ui::Picture obrazek_nebo_nic(const std::string& soubor);

}  // namespace zoo
