/*
 * Reads delimited records or whole lines through the runtime's numbered file table, and turns a
 * field into a bounded number. Both loaders keep the file number in a local guard object, so the
 * file is closed on a normal return and on a throw alike. Each stops at the caller's limit or at
 * the end of the file, whichever comes first.
 */
#include "games/drag/zaznamy.h"

#include "platform/files/seqfile.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace {

// Opens the file on a free number and closes it however the reading ends.
class OtevrenySoubor {
public:
    explicit OtevrenySoubor(const std::string& soubor) : cislo_(platform::files::fileTable().freeFile()) {
        // If this throws, the destructor does not run, so a number that was never opened is not
        // closed.
        platform::files::fileTable().open(cislo_, soubor, platform::files::OpenMode::Input);
    }
    ~OtevrenySoubor() {
        // The destructor may run while another exception is unwinding; one escaping here would end
        // the program.
        try {
            platform::files::fileTable().close(cislo_);
        } catch (...) {
        }
    }
    OtevrenySoubor(const OtevrenySoubor&) = delete;
    OtevrenySoubor& operator=(const OtevrenySoubor&) = delete;
    int cislo() const { return cislo_; }

private:
    int cislo_;
};

}  // namespace

std::vector<std::vector<std::string>> nacti_zaznamy(const std::string& soubor, int pocet_poli, int nejvic) {
    auto& t = platform::files::fileTable();
    OtevrenySoubor f(soubor);
    std::vector<std::vector<std::string>> zaznamy;
    while (static_cast<int>(zaznamy.size()) < nejvic && !t.eof(f.cislo())) {
        std::vector<std::string> pole;
        try {
            for (int k = 0; k < pocet_poli; ++k) pole.push_back(t.input(f.cislo()));
        } catch (const platform::RuntimeError& e) {
            if (e.number() != platform::err::InputPastEnd) throw;
            break;  // cut off by the end of the file
        }
        zaznamy.push_back(std::move(pole));
    }
    return zaznamy;
}

std::vector<std::string> nacti_radky(const std::string& soubor, int nejvic) {
    auto& t = platform::files::fileTable();
    OtevrenySoubor f(soubor);
    std::vector<std::string> radky;
    while (static_cast<int>(radky.size()) < nejvic && !t.eof(f.cislo())) radky.push_back(t.lineInput(f.cislo()));
    return radky;
}

std::optional<int> cele_cislo(std::string_view pole, int od, int po) {
    std::string s = platform::text::Trim(pole);
    // Nine digits give at most 999999999, which fits a 32-bit int, so std::stoi cannot overflow.
    if (s.empty() || s.size() > 9) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    int n = std::stoi(s);
    if (n < od || n > po) return std::nullopt;
    return n;
}

}  // namespace zoo
