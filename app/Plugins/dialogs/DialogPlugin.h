#pragma once
#include "DialogAnswer.h"
#include "Classes/shell/ShellCommand.h"
#include "Classes/shell/ShellPlugin.h"
#include "UIKit/UIView.h"

// Native input dialogs for the pages: a date wheel, a list picker and a text entry dialog.
class DialogPlugin : public ShellPlugin {
public:
    void showDatePicker(std::shared_ptr<ShellCommand> command);
    void showSelectPicker(std::shared_ptr<ShellCommand> command);
    void showEditDialog(std::shared_ptr<ShellCommand> command);

private:
    // Holds the plugin and the command; answers the command with an OK result.
    DialogCompletionBlock completionBlockFor(const std::shared_ptr<ShellCommand>& command);
    // In front of the hosting view's other subviews, the web view among them.
    void addToHostingView(const std::shared_ptr<UIView>& overlay) const;
};
