// The hospital scene script reader on any text: a scene inside the ranges its header
// promises, or errors that say where.
#include <string>

#include "app/skripty/scena.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zoo::skripty::PrectenaScena r = zoo::skripty::precti_scenu(text);
    for (const auto& ch : r.chyby)
        if (ch.radek < 0 || ch.zprava.empty()) fuzz::fail("an error without its line or message");
    if (!r.ok()) return 0;
    const zoo::skripty::Scena& s = r.scena;
    if (s.kroky.empty() || s.kroky.size() > 255) fuzz::fail("a scene with no or too many steps");
    if (s.pozadi < 0 || s.pozadi > 255) fuzz::fail("a background frame out of 0..255");
    for (const auto& k : s.kroky)
        if (k.snimek < 1 || k.snimek > 255 || k.trvani < 0 || k.trvani > 32767) fuzz::fail("a step out of range");
    return 0;
}
