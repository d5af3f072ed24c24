/*
 * Sends a list of booleans through its content codec and back, then feeds it two bad inputs.
 * Errors are collected through the read context, which also carries the file name and the path
 * used to say where an entry is wrong.
 */
#include <nlohmann/json.hpp>

#include "game/util/BoolListField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BoolListFieldTest, ListsOfBooleansRoundTripAndABadEntryIsReportedWithItsPlace) {
    const std::vector<bool> states{true, false, true};
    nlohmann::json out;
    engine::codecFor<std::vector<bool>>().write(&states, out, {});
    EXPECT_EQ(out, nlohmann::json::parse("[true,false,true]"));

    std::vector<bool> read;
    std::vector<std::string> errors;
    engine::ReadContext ctx;
    ctx.file = "toggle.json";
    ctx.path = "/enabledState";
    ctx.error = [&](const std::string& e) { errors.push_back(e); };
    engine::codecFor<std::vector<bool>>().read(&read, out, ctx);
    EXPECT_EQ(read, states);
    EXPECT_TRUE(errors.empty());

    // The number 1 does not pass for a boolean and is reported under its index, 1. The second text
    // is a boolean but not a list, so it gives one more error.
    for (const char* text : {"[true, 1]", "true"})
        engine::codecFor<std::vector<bool>>().read(&read, nlohmann::json::parse(text), ctx);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("toggle.json"), std::string::npos);
    EXPECT_NE(errors[0].find("/enabledState/1"), std::string::npos);
    // The index added to the path for the bad entry must be taken off again, or later errors would
    // name the wrong place.
    EXPECT_EQ(ctx.path, "/enabledState");
}

}  // namespace
