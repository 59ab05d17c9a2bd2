#pragma once
// A test that starts on the map of the sample zoo with one child, "Eva" (class 2,
// figure 3), chosen on the player list.
#include <gtest/gtest.h>

#include <memory>

#include "support/scenario.h"

namespace zoo_test {

class OnTheMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            p_ = std::make_unique<Scenario>();
            p_->addPlayer("Eva", 2, 3);
            p_->toMap();
        } catch (const Stuck& e) {
            FAIL() << e.what();
        }
    }
    Scenario& p() { return *p_; }

    std::unique_ptr<Scenario> p_;
};

}  // namespace zoo_test
