/*
 * Deals and checks a round of ten prompt and word rows for screens that differ only in the
 * settings they pass in. nacti_data fills two parallel stores indexed from 1, and vyber_otazky,
 * which needs them filled, copies ten entries into the label columns. From then on the labels hold
 * the round: a prompt's Tag carries the word expected in its row, and radek_je_spatne compares it
 * with the word standing there.
 */
#include "games/drag/dvojice.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/data_hry.h"

namespace zoo {

namespace ui = platform::ui;
namespace tab = zoo::tabulky;

ui::Layout rozvrzeni_dvojic(const std::string& popisky, int popisky_top, int popisky_sirka, int slova_sirka,
                            int zarovnani) {
    ui::Layout l;
    // Rows 1..9 are placed by every round; the layout gives them row 0's pitch.
    for (int i = 0; i < 10; ++i) {
        l.push_back(ui::control(popisky, i)
                        .at(113, popisky_top + tab::kRoztecRadku * i, popisky_sirka, 25)
                        .transparent()
                        .border(1)
                        .font(ui::sansSerif(12))
                        .align(ui::kAlignLeft)
                        .caption(""));
        l.push_back(ui::control("slovicko", i)
                        .at(tab::kSlovoDvojic.x, tab::kSlovoDvojic.y + tab::kRoztecRadku * i, slova_sirka,
                            tab::kSlovoDvojic.h)
                        .transparent()
                        .border(1)
                        .font(ui::sansSerif(12))
                        .align(zarovnani)
                        .caption(""));
    }
    // The handle's label takes the word column's width, height and alignment, so both lay out a
    // word alike.
    Tahoun::rozvrzeni(l, {0, 0, 1, 1}, {0, 2, slova_sirka, tab::kSlovoDvojic.h}, zarovnani);
    return l;
}

hra_dvojice::hra_dvojice(const NastaveniDvojic& n)
    : hra_prohazovani(n.cislo), popisky(*this, n.popisky), polozek_(n.polozek) {
    ui::applyLayout(*this, n.rozvrzeni);
}

void hra_dvojice::nacti_data() {
    // One entry more than there are items, because record numbers start at 1; entry 0 stays empty.
    otazka_.assign(static_cast<std::size_t>(polozek_) + 1, std::string());
    slovo_.assign(static_cast<std::size_t>(polozek_) + 1, std::string());
    DatovySoubor f(soubor_dat());
    nacti_zaznamy(f, polozek_, [&](int k) {
        // Both fields are read before either is stored, so a record cut off after its prompt
        // leaves entry k empty and needs no undo step.
        std::string otazka = f.pole();
        std::string slovo = f.pole();
        otazka_[static_cast<std::size_t>(k)] = std::move(otazka);
        slovo_[static_cast<std::size_t>(k)] = std::move(slovo);
    });
}

void hra_dvojice::vyber_otazky() {
    // Every word of a round differs from the others and is not empty.
    over_dost_polozek(slovo_, 10, soubor_dat());
    nove_kolo();
    zamichej();
    for (int i = 0; i < 10; ++i) {
        ui::Label& s = slovicko(i);
        ui::Label& p = popisky(i);
        s.setCaption("");
        p.setCaption("");
        p.setTag("");
        int x = 0;
        for (bool znovu = true; znovu;) {
            x = nahodne_cislo(1, polozek_);
            znovu = false;
            // Row i's own caption was cleared above, so letting j reach i also rejects an empty
            // word. Rows after i may still show the last round and are not compared.
            for (int j = 0; j <= i && !znovu; ++j) znovu = slovo_[static_cast<std::size_t>(x)] == slovicko(j).Caption();
        }
        if (i > 0) {
            s.setTop(slovicko(i - 1).Top() + tab::kRoztecRadku);
            p.setTop(popisky(i - 1).Top() + tab::kRoztecRadku);
            p.setWidth(popisky(i - 1).Width());
            s.setLeft(slovicko(0).Left());
            p.setLeft(popisky(0).Left());
        }
        s.setBorderStyle(0);
        p.setBorderStyle(0);
        s.setCaption(slovo_[static_cast<std::size_t>(x)]);
        p.setCaption(otazka_[static_cast<std::size_t>(x)]);
        p.setTag(slovo_[static_cast<std::size_t>(x)]);
    }
    // Only the prompts move; a round may come out partly solved.
    for (int k = 0; k < 50; ++k) {
        const int a = nahodne_cislo(0, 9);
        const int b = nahodne_cislo(0, 9);
        // Caption and Tag move together, so a prompt keeps its expected word wherever it lands.
        // Drawing a equal to b changes nothing.
        std::string c = popisky(a).Caption(), t = popisky(a).Tag();
        popisky(a).setCaption(popisky(b).Caption());
        popisky(a).setTag(popisky(b).Tag());
        popisky(b).setCaption(std::move(c));
        popisky(b).setTag(std::move(t));
    }
}

bool hra_dvojice::radek_je_spatne(int i) { return slovicko(i).Caption() != popisky(i).Tag(); }

}  // namespace zoo
