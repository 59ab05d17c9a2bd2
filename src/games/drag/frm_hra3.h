#pragma once
// Alphabetical order: ten words in one column; the child drags word onto word (the
// two change places) until they stand in alphabetical order.
#include <string>
#include <vector>

#include "games/drag/prohazovani.h"
#include "platform/ui/sorted_list.h"

namespace zoo {

class frm_hra3 : public hra_prohazovani {
public:
    frm_hra3();

    // The answer key: the round's words in alphabetical order, letter case ignored.
    platform::ui::SortedList seradiste{*this, "seradiste"};

    void nacti_data() override;
    void vyber_otazky() override;

protected:
    bool radek_je_spatne(int i) override;
    std::string odpoved_radku(int i) override;

private:
    std::vector<std::string> slova_;
};

}  // namespace zoo
