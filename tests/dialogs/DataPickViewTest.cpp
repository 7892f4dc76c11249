// What the console cannot see of the list picker: the overlay's own list after a confirm.
#include <gtest/gtest.h>

#include "Plugins/dialogs/UIDataPickView.h"
#include "dispatch/MainLoop.h"
#include "support/AppFixture.h"

using nlohmann::json;

class DataPickViewTest : public AppFixture {};

TEST_F(DataPickViewTest, ConfirmLeavesTheItemInTheListAsItWas) {
    const json list = {{{"value", "甲"}, {"index", "own"}}, {{"value", "乙"}}};
    auto view = alloc<UIDataPickView>()->initWithFrame_data_index(CGRectMake(0, 0, 320, 568), list, 0);
    std::vector<DialogAnswer> answers;
    view->setBlock([&](const DialogAnswer& answer) { answers.push_back(answer); });
    view->selectData();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["value"], json({{"value", "甲"}, {"index", 0}}));
    EXPECT_EQ(view->data(), list);
    MainLoop::main().advance(0.3);
    EXPECT_TRUE(view->isHidden());
}
