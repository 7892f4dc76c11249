/*
 * Puts an input overlay over the page for each of three calls and sends the user's choice back as
 * the result of that call. Each method builds its view at the size of the screen, gives it the
 * page's arguments and a completion block, and adds it to the hosting view last, so nobody can
 * touch an overlay that is not set up yet. The methods return at once; the result goes out later,
 * when the overlay runs its block.
 */
#include "DialogPlugin.h"

#include "Foundation/NSNumber.h"
#include "UIDataPickView.h"
#include "UIDatePickView.h"
#include "UIEditView.h"
#include "UIKit/UIScreen.h"
#include "objc/runtime.h"
#include "Classes/shell/ShellResult.h"

static const auto registration = ObjCClassRegistration<DialogPlugin>("DialogPlugin")
                                     .method("showDatePicker:", &DialogPlugin::showDatePicker)
                                     .method("showSelectPicker:", &DialogPlugin::showSelectPicker)
                                     .method("showEditDialog:", &DialogPlugin::showEditDialog);

DialogCompletionBlock DialogPlugin::completionBlockFor(const std::shared_ptr<ShellCommand>& command) {
    auto plugin = self<DialogPlugin>();
    // Both pointers are captured by value, because the user answers long after the calling method
    // has returned and the block still needs the plugin to send and the command for its callback
    // id.
    return [plugin, command](const DialogAnswer& answer) {
        auto result = ShellResult::resultWithStatus_messageAsDictionary(ShellStatus::OK, answer);
        sendPluginResult(*plugin, result, command->callbackId());
    };
}

void DialogPlugin::addToHostingView(const std::shared_ptr<UIView>& overlay) const {
    withViewController(*this, [&](const auto& controller) { controller->view()->addSubview(overlay); });
}

namespace {
// A missing, null or non-text argument counts as the empty text.
NSString textArgument(const ShellCommand& command, std::size_t index) {
    return command.argumentAtIndex_withDefault_andClass(index, "", nlohmann::json::value_t::string).get<NSString>();
}
}  // namespace

void DialogPlugin::showDatePicker(std::shared_ptr<ShellCommand> command) {
    auto view = alloc<UIDatePickView>()->initWithFrame(UIScreen::mainScreen()->bounds());
    view->setBlock(completionBlockFor(command));
    // A date that is not a text reads like any text that is not a date: the wheel starts today.
    view->setDate(textArgument(*command, 1));
    addToHostingView(view);
}

void DialogPlugin::showSelectPicker(std::shared_ptr<ShellCommand> command) {
    const CGRect frame = UIScreen::mainScreen()->bounds();
    // Anything but a list shows an empty wheel.
    auto list = command->argumentAtIndex(2);
    if (!list.is_array()) list = nlohmann::json::array();
    // Argument 1 is the starting row and argument 2 the list: with row 2 and a list of three items
    // the wheel opens on the last one.
    const std::int64_t row = intValue(command->argumentAtIndex(1));
    auto view = alloc<UIDataPickView>()->initWithFrame_data_index(frame, list, row);
    view->setBlock(completionBlockFor(command));
    addToHostingView(view);
}

void DialogPlugin::showEditDialog(std::shared_ptr<ShellCommand> command) {
    auto view = alloc<UIEditView>()->initWithFrame(UIScreen::mainScreen()->bounds());
    // The setters write straight into the label and the text field, which exist only once
    // initWithFrame has run.
    view->setTitle(textArgument(*command, 0));
    view->setType(textArgument(*command, 1));
    view->setVal(textArgument(*command, 2));
    view->setBlock(completionBlockFor(command));
    addToHostingView(view);
}
