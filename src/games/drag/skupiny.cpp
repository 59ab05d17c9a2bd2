#include "games/drag/skupiny.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/spolecne.h"
#include "games/data_hry.h"
#include "platform/runtime/text.h"

namespace zoo::hra9 {

using namespace platform::text;

std::vector<polozka> nacti_data(const std::string& soubor) {
    return nacti_polozky<polozka>(soubor, kPolozek, [](DatovySoubor& f) {
        std::string slovo = f.pole();
        const auto n = cele_cislo(f.pole(), 1, kSkupin);
        return n ? polozka{std::move(slovo), static_cast<int>(*n)} : polozka{};
    });
}

bool lze_rozdat(const std::vector<polozka>& polozky) {
    std::map<std::string, std::set<int>> skupiny_slova;
    for (const auto& p : polozky)
        if (!p.prazdna()) skupiny_slova[p.slovo].insert(p.skupina);
    // A prompt must differ from every pool word dealt so far: three of its own group
    // at most, and any word of another group with the same text. Words that belong to
    // this group alone are safe from the latter; four of them always leave a prompt.
    std::array<int, kSkupin + 1> vlastni{};
    for (const auto& [slovo, sk] : skupiny_slova)
        if (sk.size() == 1) ++vlastni[*sk.begin()];
    for (int g = 1; g <= kSkupin; ++g)
        if (vlastni[g] < kNejvicNaRadku + 1) return false;
    return true;
}

kolo vyber_otazky(const std::vector<polozka>& polozky) {
    zamichej();
    kolo k;
    std::array<std::string, kRadku> bazen;  // the pool slots' captions
    std::array<int, kSkupin + 1> pocet{};
    const int n = static_cast<int>(polozky.size());
    auto v_bazenu = [&](const std::string& s, int i) {
        return std::find(bazen.begin(), bazen.begin() + i + 1, s) != bazen.begin() + i + 1;
    };
    for (int i = 0; i < kRadku; ++i) {
        bazen[i].clear();
        for (;;) {
            const polozka& p = polozky[nahodne_cislo(1, n) - 1];
            if (p.prazdna() || v_bazenu(p.slovo, i)) continue;
            // The slot shows the word before the group's count refuses it, so the
            // refused word is not drawn for this slot at once.
            bazen[i] = p.slovo;
            if (++pocet[p.skupina] > kNejvicNaRadku) {
                --pocet[p.skupina];
                continue;
            }
            k.bazen[i] = p;
            break;
        }
        for (;;) {
            const polozka& p = polozky[nahodne_cislo(1, n) - 1];
            if (p.skupina == i + 1 && !p.prazdna() && !v_bazenu(p.slovo, i)) {
                k.zadani[i] = p.slovo;
                break;
            }
        }
    }
    return k;
}

std::string pridej(const std::string& radek, const std::string& slovo) {
    if (radek.empty()) return slovo + " ";
    return Left(radek, Len(radek) - 1) + ", " + slovo + " ";
}

std::vector<std::string> slova(const std::string& radek) {
    std::vector<std::string> v;
    if (radek.empty()) return v;
    std::string s = radek.back() == ' ' ? radek.substr(0, radek.size() - 1) : radek;
    std::size_t p = 0;
    for (;;) {
        std::size_t q = s.find(", ", p);
        v.push_back(s.substr(p, q == std::string::npos ? std::string::npos : q - p));
        if (q == std::string::npos) break;
        p = q + 2;
    }
    return v;
}

std::optional<vraceni> vezmi_zpet(const std::string& radek, int x, const sirka_textu& sirka) {
    if (Trim(radek).empty()) return std::nullopt;
    const std::size_t delka = Len(radek);
    // The line always ends with its one blank; the last word runs up to it.
    const std::size_t konec = radek.back() == ' ' ? delka - 1 : delka;
    std::size_t p = 1;
    for (;;) {
        std::size_t q = InStr(p, radek, ", ");
        std::string pred = Left(radek, p - 1);
        std::string skrz = Left(radek, q ? q - 1 : konec);
        if (sirka(pred) <= x && x <= sirka(skrz)) {
            vraceni v;
            v.slovo = Mid(radek, p, (q ? q : konec + 1) - p);
            std::string vlevo = p == 1 ? std::string() : Trim(Left(radek, p - 3));
            std::string vpravo = q ? Trim(Mid(radek, q + 2)) : std::string();
            if (!vlevo.empty() && !vpravo.empty())
                v.novy_radek = vlevo + ", " + vpravo + " ";
            else if (!vlevo.empty())
                v.novy_radek = vlevo + " ";
            else if (!vpravo.empty())
                v.novy_radek = vpravo + " ";
            return v;
        }
        if (!q) return std::nullopt;
        p = q + 2;
    }
}

bool radek_spravne(const std::string& radek, const kolo& k, int i) {
    const std::vector<std::string> na_radku = slova(radek);
    for (const auto& p : k.bazen)
        if (p.skupina == i + 1 && std::find(na_radku.begin(), na_radku.end(), p.slovo) == na_radku.end())
            return false;
    return true;
}

std::string spravna_odpoved(const kolo& k, int i) {
    std::string t;
    for (const auto& p : k.bazen)
        if (p.skupina == i + 1) t += " " + p.slovo + ",";
    if (!t.empty() && t.back() == ',') t.back() = ' ';
    return t;
}

}  // namespace zoo::hra9
