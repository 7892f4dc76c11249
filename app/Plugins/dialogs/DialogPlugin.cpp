#include "DialogPlugin.h"

#include "UIDatePickView.h"
#include "UIKit/UIScreen.h"
#include "objc/runtime.h"
#include "Classes/shell/ShellResult.h"

static const auto registration = ObjCClassRegistration<DialogPlugin>("DialogPlugin")
                                     .method("showDatePicker:", &DialogPlugin::showDatePicker)
                                     .method("showSelectPicker:", &DialogPlugin::showSelectPicker)
                                     .method("showEditDialog:", &DialogPlugin::showEditDialog);

DialogCompletionBlock DialogPlugin::completionBlockFor(const std::shared_ptr<ShellCommand>& command) {
    auto plugin = self<DialogPlugin>();
    return [plugin, command](const DialogAnswer& answer) {
        auto result = ShellResult::resultWithStatus_messageAsDictionary(ShellStatus::OK, answer);
        if (auto delegate = plugin->commandDelegate()) delegate->sendPluginResult_callbackId(result, command->callbackId());
    };
}

void DialogPlugin::showDatePicker(std::shared_ptr<ShellCommand> command) {
    auto view = alloc<UIDatePickView>()->initWithFrame(UIScreen::mainScreen()->bounds());
    view->setBlock(completionBlockFor(command));
    // A date that is not a text reads like any text that is not a date: the wheel starts today.
    const auto date = command->argumentAtIndex(1);
    view->setDate(date.is_string() ? date.get<std::string>() : "");
    if (auto controller = viewController()) controller->view()->addSubview(view);
}

void DialogPlugin::showSelectPicker(std::shared_ptr<ShellCommand>) {}

void DialogPlugin::showEditDialog(std::shared_ptr<ShellCommand>) {}
