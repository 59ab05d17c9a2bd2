#include "games/drag/pero.h"

#include "platform/runtime/text.h"

namespace zoo {

using namespace platform::text;

const pravidla_pera& pero_hra13() {
    static const pravidla_pera p{true, true, false, false, platform::gfx::rgb(255, 0, 0)};
    return p;
}

const pravidla_pera& pero_hra15() {
    static const pravidla_pera p{false, false, true, true, platform::gfx::rgb(0, 0, 255)};
    return p;
}

std::optional<zasazene_slovo> slovo_na_x(const std::string& radek, int x, const sirka_textu& sirka,
                                         const pravidla_pera& p) {
    std::size_t zacatek = 1;
    for (;;) {
        std::size_t dalsi = 0;  // where the next word starts, 0 for none
        std::size_t konec = 0;  // the position in front of which the word ends
        if (p.slova_za_carkou) {
            std::size_t q = InStr(zacatek, radek, ", ");
            if (q) {
                konec = q;
                dalsi = q + 2;
            } else {
                std::size_t b = InStr(zacatek, radek, " ");
                konec = b ? b : Len(radek) + 1;
            }
        } else {
            std::size_t b = InStr(zacatek, radek, " ");
            if (!b) return std::nullopt;  // past the last word
            konec = b;
            dalsi = b + 1;
        }
        const int od = sirka(Left(radek, zacatek - 1));
        const int po = sirka(Left(radek, konec - 1));
        const bool zasah = p.vcetne_okraju ? od <= x && x <= po : od < x && x < po;
        if (zasah) return zasazene_slovo{Mid(radek, zacatek, konec - zacatek), od, po};
        if (!dalsi) return std::nullopt;
        zacatek = dalsi;
    }
}

bool je_podtrzeno(const std::string& seznam, const std::string& slovo, const pravidla_pera& p) {
    if (!p.cela_slova_v_seznamu) return InStr(1, seznam, slovo) > 0;
    return InStr(1, seznam, " " + slovo + " ") > 1 || Left(seznam, Len(slovo) + 1) == slovo + " ";
}

std::optional<std::string> bez_slova(const std::string& seznam, const std::string& slovo, const pravidla_pera& p) {
    const std::size_t delka = Len(slovo);
    if (p.cela_slova_v_seznamu) {
        // The blank in front goes with the word; the one behind it stays.
        if (std::size_t k = InStr(1, seznam, " " + slovo + " "))
            return Left(seznam, k - 1) + Mid(seznam, k + delka + 1);
        if (std::size_t k = InStr(1, seznam, slovo + " ")) return Left(seznam, k - 1) + Mid(seznam, k + delka + 1);
        return std::nullopt;
    }
    if (std::size_t k = InStr(1, seznam, slovo)) return Left(seznam, k - 1) + Mid(seznam, k + delka + 1);
    return std::nullopt;
}

podtrzeni cara(const zasazene_slovo& z, const sirka_textu& sirka, const pravidla_pera& p) {
    int x2 = z.po;
    if (p.bez_tecky && Right(z.slovo, 1) == ".") x2 -= sirka(".");
    return {z.od, x2, 2};
}

platform::gfx::Rect pruh_gumy(const zasazene_slovo& z) { return {z.od - 1, -1, z.po - z.od + 3, 5}; }

}  // namespace zoo
