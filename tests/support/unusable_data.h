#pragma once
// A game whose data cannot make a round: HRA in its pavilion brings the error box
// that names the data file, the game does not stay, the pavilion comes back.
#include <gtest/gtest.h>

#include <string>

#include "guide/pavilon/frm_animace.h"
#include "platform/ui/message_box.h"
#include "support/scenario.h"

namespace zoo_test {

// HRA in the pavilion of map spot `spot` (the scenario on the map): the box names
// `file` (and says `reason` when one is given); after OK `game` is not loaded and
// the pavilion is on screen.
inline void expectUnusableData(Scenario& s, int spot, const std::string& game, const std::string& file,
                               const std::string& reason = "") {
    SCOPED_TRACE(file + " " + reason);
    auto& d = s.driver();
    s.toPavilion(spot);
    s.callGuide();
    s.choose("HRA");
    ASSERT_TRUE(d.runUntil([&] { return d.messageBox().has_value(); }, 2000));
    const platform::ui::MessageBoxInfo m = *d.messageBox();
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon, platform::ui::vbCritical);
    EXPECT_NE(m.text.find(file), std::string::npos) << m.text;
    if (!reason.empty()) {
        EXPECT_NE(m.text.find(reason), std::string::npos) << m.text;
    }
    d.answer(platform::ui::vbOK);
    EXPECT_FALSE(d.isLoaded(game));
    ASSERT_TRUE(
        s.waitFor([&] { return d.isLoaded("frm_animace") && s.screen<zoo::frm_animace>().Visible(); }, 2000, 10));
}

}  // namespace zoo_test
