#pragma once
// The screens of the program, registered by name and number in a fixed order:
// one table in obrazovky.cpp.
#include <functional>
#include <string>
#include <string_view>

#include "app/tabulky/cviceni.h"
#include "platform/ui/form.h"
#include "platform/ui/screens.h"

namespace zoo {

// The start-up screen, the pavilion, the credits, the player list, the hospital,
// the pharmacy, the map, the guide and the praise screen; and the exercises.
inline constexpr int kPocetObrazovek = 9 + tabulky::kPocetCviceni;

// A screen of the program: its name, its registry number and how it is made.
struct Obrazovka {
    std::string_view jmeno;
    int cislo;
    void (*pridej)(platform::ui::ScreenRegistry& r, const Obrazovka& o);
};

// Registers T as the screen o (under its name and number).
template <class T>
void pridej(platform::ui::ScreenRegistry& r, const Obrazovka& o) {
    r.add<T>(std::string(o.jmeno), o.cislo);
}

// A test's stand-in: registers a class of its own as the screen o and returns
// true, or returns false to keep the real screen.
using Nahrada = std::function<bool(platform::ui::ScreenRegistry& r, const Obrazovka& o)>;

// Registers every screen with the registry of the running program, or a stand-in
// where `nahrada` registers one.
void registruj_obrazovky(platform::ui::ScreenRegistry& r, const Nahrada& nahrada = {});

}  // namespace zoo
