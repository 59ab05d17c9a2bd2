/*
 * Reads delimited data through a numbered entry in the shared file table and turns its failures
 * into two kinds of exception. A file that cannot be opened or read raises NepouzitelnaData, which
 * passes through nacti_zaznamy to its caller. Running out of data inside a record raises
 * KonecZaznamu, which nacti_zaznamy catches to end the reading normally. The remaining helpers
 * judge what was read, before a round is dealt from it.
 */
#include "games/data_hry.h"

#include <set>

#include "app/spolecne.h"
#include "platform/files/seqfile.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace files = platform::files;

NepouzitelnaData::NepouzitelnaData(const std::string& s, const std::string& proc)
    : std::runtime_error("The exercise cannot be played: its data file " + s + " " + proc + "."), soubor(s) {}

DatovySoubor::DatovySoubor(std::string soubor) : jmeno_(std::move(soubor)) {
    files::SequentialFiles& t = files::fileTable();
    const int n = t.freeFile();
    try {
        t.open(n, jmeno_, files::OpenMode::Input);
    } catch (const platform::RuntimeError&) {
        throw NepouzitelnaData(jmeno_, "is missing or cannot be read");
    }
    // Set only after the open has succeeded, so a nonzero number means an open file that the
    // destructor has to close.
    cislo_ = n;
}

DatovySoubor::~DatovySoubor() {
    try {
        if (cislo_) files::fileTable().close(cislo_);
    } catch (const std::exception&) {
        // closing an input file frees its number whatever happens
    }
}

bool DatovySoubor::konec() const { return files::fileTable().eof(cislo_); }

std::string DatovySoubor::pole() {
    if (konec()) throw KonecZaznamu{};
    try {
        return files::fileTable().input(cislo_);
    } catch (const platform::RuntimeError& e) {
        // The end can also show up during the read itself; it then counts as a cut-off record,
        // while other read errors make the whole file unusable.
        if (e.number() == platform::err::InputPastEnd) throw KonecZaznamu{};
        throw NepouzitelnaData(jmeno_, "cannot be read");
    }
}

std::string DatovySoubor::radek() {
    if (konec()) throw KonecZaznamu{};
    try {
        return files::fileTable().lineInput(cislo_);
    } catch (const platform::RuntimeError& e) {
        if (e.number() == platform::err::InputPastEnd) throw KonecZaznamu{};
        throw NepouzitelnaData(jmeno_, "cannot be read");
    }
}

// k counts complete records only. If the file ends inside record 5, zahod(5) runs and the result
// is 4.
int nacti_zaznamy(DatovySoubor& f, int nejvic, const std::function<void(int k)>& precti,
                  const std::function<void(int k)>& zahod) {
    int k = 0;
    while (k < nejvic && !f.konec()) {
        try {
            precti(k + 1);
        } catch (const DatovySoubor::KonecZaznamu&) {
            // An empty std::function throws when called, so the optional callback is tested first.
            if (zahod) zahod(k + 1);
            break;
        }
        ++k;
    }
    return k;
}

std::optional<long long> cele_cislo(const std::string& pole, long long min, long long max) {
    const std::optional<std::string> t = files::numberText(pole);
    if (!t || t->empty()) return std::nullopt;
    // Only digits with an optional minus: "1.5" or "1E3" are not whole numbers here.
    std::size_t i = (*t)[0] == '-' ? 1 : 0;
    // Rejects a lone minus, and more than 18 digits: any 18-digit number fits in a long long, so
    // stoll below cannot overflow.
    if (i == t->size() || t->size() - i > 18) return std::nullopt;
    for (std::size_t j = i; j < t->size(); ++j)
        if ((*t)[j] < '0' || (*t)[j] > '9') return std::nullopt;
    const long long v = std::stoll(*t);
    if (v < min || v > max) return std::nullopt;
    return v;
}

// Counts distinct texts through a set: "", "one", "one", "two" count as 2. Dealing loops that
// redraw on a repeat rely on this check to be able to finish.
void over_dost_polozek(const std::vector<std::string>& texty, int kolik, const std::string& soubor) {
    std::set<std::string> ruzne;
    for (const std::string& t : texty)
        if (!t.empty()) ruzne.insert(t);
    if (static_cast<int>(ruzne.size()) < kolik)
        throw NepouzitelnaData(soubor, "holds fewer than " + std::to_string(kolik) + " different items");
}

platform::ui::Picture obrazek_nebo_nic(const std::string& soubor) {
    try {
        return nacti_obrazek(soubor);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace zoo
