#pragma once
// Number words and clock times: ten rows, a prompt on the left that stays put and
// a word on the right; the child drags words onto words (the two change places)
// until each word stands beside its prompt. frm_hra1 and frm_hra2 are this screen
// with their own data and a few layout values.
#include <string>
#include <vector>

#include "games/drag/prohazovani.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"

namespace zoo {

struct NastaveniDvojic {
    int cislo = 0;             // screen number
    int polozek = 0;           // N: entries 1..N of the item store
    std::string popisky;       // name of the prompt column: "cislice_txt", "cas_txt"
    platform::ui::Layout rozvrzeni;
};

class hra_dvojice : public hra_prohazovani {
public:
    explicit hra_dvojice(const NastaveniDvojic& n);

    // The prompt column (frm_hra1: cislice_txt, frm_hra2: cas_txt): caption the
    // prompt, tag its word, the row's expected answer.
    platform::ui::ControlArray<platform::ui::Label> popisky;

    void nacti_data() override;
    void vyber_otazky() override;

    // The item store, entries 1..N (entry 0 unused).
    const std::vector<std::string>& otazky() const { return otazka_; }
    const std::vector<std::string>& slova() const { return slovo_; }

protected:
    bool radek_je_spatne(int i) override;

private:
    const int polozek_;
    std::vector<std::string> otazka_, slovo_;
};

// The layout of the two screens: prompt column at (113, prompt_top), its width;
// word column at (413, 35), its width and alignment; the handle's label the same.
platform::ui::Layout rozvrzeni_dvojic(const std::string& popisky, int popisky_top, int popisky_sirka,
                                      int slova_sirka, int zarovnani);

}  // namespace zoo
