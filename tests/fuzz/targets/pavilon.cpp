// The pavilion script reader on any text: every line read, every block found, and
// what it reads inside the ranges its header promises.
#include <string>

#include "app/skripty/pavilon.h"
#include "fuzz_support.h"

using namespace zoo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const skripty::Skript s = skripty::precti_skript(text);
    const std::vector<std::string> radky = skripty::radky_textu(text);
    // Both splitters must agree on what a line is, or line numbers from one would not fit the
    // other.
    if (radky.size() != s.radky.size()) fuzz::fail("the script's lines and the text's lines differ in number");
    for (std::size_t i = 0; i < s.radky.size(); ++i) {
        const skripty::Radek& r = s.radky[i];
        if (r.komentar && !r.prikazy.empty()) fuzz::fail("a comment with commands");
        for (const skripty::Prikaz& p : r.prikazy) {
            if (p.chyba) {
                if (p.chyba->zprava.empty()) fuzz::fail("a failing command without a message");
                // Only the message of a failing command is checked; its other fields are not held
                // to any range.
                continue;
            }
            if (p.klic == skripty::Klic::Show && (p.interval < 0 || p.interval > 65535))
                fuzz::fail("a SHOW: interval out of 0..65535");
            if (p.klic == skripty::Klic::MouseClick && p.blok < -1) fuzz::fail("a block number below -1");
        }
        if (const auto b = s.blok(i)) {
            if (b->prvni != i + 1 || b->prvni + b->pocet > s.radky.size() || b->dalsi > s.radky.size() ||
                b->dalsi <= i)
                fuzz::fail("a block outside its script");
        }
    }
    // The field splitter and the block tag on the text's first line.
    const std::string first = radky.empty() ? std::string() : radky.front();
    // Asks for fields past those most lines have. The second call's result is dropped: it only has
    // to return.
    for (int n = 0; n <= 5; ++n) {
        const std::string f = zjisti_parametr(first, "=", ",", n);
        if (f.size() > first.size()) fuzz::fail("a field longer than its text");
        zjisti_parametr(first, ":", "_", n);
    }
    // The first line need not hold a tag; whatever it holds, the number must stay within -1 to
    // 32767.
    const int b = skripty::cislo_bloku(first);
    if (b < -1 || b > 32767) fuzz::fail("a block tag out of range");
    return 0;
}
