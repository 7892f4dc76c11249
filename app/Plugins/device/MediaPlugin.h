#pragma once
#include "Classes/shell/ShellCommand.h"
#include "Classes/shell/ShellPlugin.h"
#include "Foundation/NSDictionary.h"
#include "UIKit/UIActionSheet.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImagePickerController.h"

// A photo for the page as a file: from the library or the camera, stretched to the size the
// page asks for and saved below Documents; the page gets the file's path.
class MediaPlugin : public ShellPlugin,
                    public UIImagePickerControllerDelegate,
                    public UINavigationControllerDelegate,
                    public UIActionSheetDelegate {
public:
    void showSelectPicker(std::shared_ptr<ShellCommand> command);

    void actionSheet_clickedButtonAtIndex(const std::shared_ptr<UIActionSheet>& actionSheet, long buttonIndex) override;
    void selectImg();
    void camera();
    void imagePickerController_didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>& picker,
                                                             const std::shared_ptr<NSDictionary>& info) override;
    void saveImage(const std::shared_ptr<UIImage>& image);
    std::shared_ptr<UIImage> scaleFormImage_toSize(const std::shared_ptr<UIImage>& image, const CGSize& size);
    NSString imgPath();

    NSString path() const { return path_; }
    void setPath(const NSString& path) { path_ = path; }
    NSString fileName() const { return fileName_; }
    void setFileName(const NSString& fileName) { fileName_ = fileName; }
    CGSize size() const { return size_; }
    void setSize(const CGSize& size) { size_ = size; }
    std::shared_ptr<ShellCommand> command() const { return command_; }
    void setCommand(const std::shared_ptr<ShellCommand>& command) { command_ = command; }

private:
    // The picker for a source, set up as both choices share it.
    std::shared_ptr<UIImagePickerController> pickerFor(UIImagePickerControllerSourceType sourceType);
    // Presented, animated, by the hosting view controller while it lives.
    void present(const std::shared_ptr<UIImagePickerController>& picker) const;
    NSString documentsDirectory() const;
    NSString folderPath() const;

    NSString path_;
    NSString fileName_;
    CGSize size_;
    std::shared_ptr<ShellCommand> command_;
};
