// The program's screens: registered by name and number from one table, a test's
// stand-in in place of one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "obrazovky.h"
#include "platform/testing/driver.h"

namespace {

// An empty form is enough here, since the test only asks whether the map's name is loaded and
// visible.
class Mapa : public platform::ui::Form {};

TEST(Screens, AreRegisteredByNumberAndAStandInTakesTheNameAndNumberOfOne) {
    platform::testing::Driver d;
    zoo::registruj_obrazovky(d.screens(), [](platform::ui::ScreenRegistry& r, const zoo::Obrazovka& o) {
        if (o.jmeno != "frm_planek") return false;
        zoo::pridej<Mapa>(r, o);
        return true;
    });
    const std::vector<std::string> jmena = d.screens().names();
    ASSERT_EQ(jmena.size(), 24u);
    EXPECT_EQ(jmena.front(), "frm_backgrnd");
    EXPECT_EQ(jmena[2], "frm_hra13");
    EXPECT_EQ(jmena[15], "frm_hra1");
    EXPECT_EQ(jmena.back(), "frm_bravo");
    d.start("frm_planek");
    EXPECT_NE(dynamic_cast<Mapa*>(&d.screen("frm_planek")), nullptr);
    platform::ui::Form* cislem = nullptr;
    d.call([&] { cislem = &platform::ui::screens().get(22); });
    EXPECT_EQ(cislem, &d.screen("frm_planek"));
}

}  // namespace
