// What differs from one exercise screen to the next in the load, activation, mark
// and pop-up tables, one row per screen. A field a row leaves out keeps its
// default (hra.h); what only one game does is an override in that game's class.
#include <array>

#include "games/hra.h"

namespace zoo {

namespace {

using D = DruhOdpovedi;
using T = TvarOkenka;

// The missing-word games: frm_hra7, frm_hra10 and frm_hra12 differ only in number.
PopisHry doplnovani(int cislo) {
    return {.cislo = cislo,
            .kurzory = {"odpoved", "bublina"},
            .fokus_pred = "odpoved",
            .znacka = {.x = "text_radek", .dx = -25, .dy = 2},
            .okenko = {.pismo = "odpoved", .druh = D::Tag, .pole = "odpoved", .tvar = T::Radek_pevna_vyska}};
}

std::array<PopisHry, tabulky::kPocetCviceni> sestav() {
    return {{
        {.cislo = 1,
         .kurzory = {"slovicko"},
         .znacka = {.x = "cislice_txt", .dx = -50, .dy = -1},
         .okenko = {.pismo = "slovicko", .druh = D::Popisek_a_tag, .pole = "cislice_txt"}},
        {.cislo = 2,
         .kurzory = {"slovicko"},
         .znacka = {.x = "slovicko", .dx = -96, .dy = -1},
         .okenko = {.pismo = "slovicko", .druh = D::Popisek_a_tag, .pole = "cas_txt"}},
        {.cislo = 3,
         .kurzory = {"slovicko"},
         .znacka = {.x = "slovicko", .dx = -50, .dy = -1},
         .okenko = {.pismo = "slovicko"}},
        {.cislo = 4,  // marks by odpoved(3 i), every answer box with the hand: frm_hra4.h
         .kurzory = {"repro"},
         .fokus_pred = "odpoved",
         .reproduktory = true,
         .znacka = {.x = "odpoved", .dx = -41},
         .okenko = {.pismo = "odpoved"}},
        {.cislo = 5,
         .zaloha = true,
         .obnov_pozadi = true,
         .radku = 12,
         .znacka = {.x = "slovicko", .dx = -5, .dy = -1},
         .okenko = {.pismo = "slovicko", .druh = D::Tag, .pole = "slovicko"}},
        {.cislo = 6,  // a new dictation on DALSI_U: frm_hra6.h
         .kurzory = {"repro", "radek"},
         .fokus_pred = "radek",
         .reproduktory = true,
         .znacka = {.x = "radek", .dx = -35},
         .okenko = {.pismo = "radek", .tvar = T::Dvoudilny}},
        doplnovani(7),
        {.cislo = 8,
         .kurzory = {"odpoved", "repro"},
         .fokus_pred = "odpoved",
         .reproduktory = true,
         .znacka = {.x = "otazka", .dx = -32, .y = "odpoved"},
         .okenko = {.pismo = "odpoved"}},
        {.cislo = 9,
         .kurzory = {"zdroj_slov"},
         .znacka = {.x = "odpoved", .dx = -120},
         .okenko = {.pismo = "odpoved"}},
        doplnovani(10),
        {.cislo = 11,  // the focus after the round: frm_hra11.h
         .kurzory = {"pritomny", "minuly", "rozkazovaci", "budouci"},
         .znacka = {.x = "pritomny", .dx = -135},
         .okenko = {.pismo = "infinitiv", .tvar = T::Dvoudilny}},
        doplnovani(12),
        {.cislo = 13,  // data read last, background kept in zaloha_pozadi only: frm_hra13.h
         .kurzory = {"odpoved"},
         .obnov_pozadi = true,
         .znacka = {.x = "otazka", .dx = -35},
         .okenko = {.pismo = "odpoved"}},
        {.cislo = 14,  // the focus after the round: frm_hra14.h
         .kurzory = {"otaznik", "spisovne_txt"},
         .znacka = {.x = "nespisovne_lbl", .dx = -35, .dy = -2},
         .okenko = {.pismo = "spisovne_txt", .druh = D::Tag, .pole = "spisovne_txt"}},
        {.cislo = 15,
         .zaloha = true,
         .kurzory = {"koren_txt"},
         .obnov_pozadi = true,
         .fokus_pred = "koren_txt",
         .znacka = {.x = "text_radek", .dx = -23, .dy = -3},
         .okenko = {.pismo = "text_radek"}},
    }};
}

}  // namespace

const PopisHry& popis_hry(int cislo) {
    static const std::array<PopisHry, tabulky::kPocetCviceni> t = sestav();
    tabulky::cviceni(cislo);  // std::out_of_range for a number with no exercise
    return t[static_cast<std::size_t>(cislo - 1)];
}

}  // namespace zoo
