// A screen that is not built yet never leaves the child on an empty screen.
#include <gtest/gtest.h>

#include "obrazovky.h"
#include "platform/testing/driver.h"
#include "platform/ui/message_box.h"

namespace {

// An empty form is enough here, since the test only asks whether the map's name is loaded and
// visible.
class Mapa : public platform::ui::Form {};

TEST(UnbuiltScreen, SaysSoAndGoesBackToTheMapOrEndsForTheCredits) {
    {
        platform::testing::Driver d;
        d.screens().add<Mapa>("frm_planek", 22);
        d.screens().add<zoo::Rozpracovana<21>>("frm_lekarna", 21);
        // Only this screen is started. The map is merely registered, so finding it loaded after
        // the answer proves that the unbuilt screen opened it.
        d.start("frm_lekarna");
        auto box = d.messageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->icon, platform::ui::vbInformation);
        d.answer(platform::ui::vbOK);
        EXPECT_FALSE(d.isLoaded("frm_lekarna"));
        ASSERT_TRUE(d.isLoaded("frm_planek"));
        EXPECT_TRUE(d.screen("frm_planek").Visible());
        EXPECT_FALSE(d.ended());
    }
    {
        // A fresh driver without the map registered: this screen must end the program with no
        // message.
        platform::testing::Driver d;
        d.screens().add<zoo::Rozpracovana<18>>("frm_kredity", 18);
        d.start("frm_kredity");
        EXPECT_FALSE(d.messageBox());
        EXPECT_TRUE(d.ended());
    }
}

}  // namespace
