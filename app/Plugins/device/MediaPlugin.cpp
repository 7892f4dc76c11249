#include "MediaPlugin.h"

#include "Classes/shell/ShellResult.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSLog.h"
#include "Foundation/NSNumber.h"
#include "Foundation/NSPathUtilities.h"
#include "Plugins/dialogs/DialogAnswer.h"
#include "UIKit/UIGraphics.h"
#include "UIKit/UIImageRepresentation.h"
#include "UIKit/UISavedPhotosAlbum.h"
#include "objc/runtime.h"

static const auto registration =
    ObjCClassRegistration<MediaPlugin>("MediaPlugin").method("showSelectPicker:", &MediaPlugin::showSelectPicker);

namespace {
// A missing argument, or one that is not a text, reads as the empty text.
NSString textArgument(const ShellCommand& command, std::size_t index) {
    return command.argumentAtIndex_withDefault_andClass(index, "", nlohmann::json::value_t::string).get<NSString>();
}

// A number's integer part, or a text's leading decimal integer, held to the 32-bit range; 0
// for anything else.
int integerArgument(const nlohmann::json& value) { return value.is_number() || value.is_string() ? intValue(value) : 0; }

// "." goes; ".." takes away the component before it. Symbolic links are not followed.
NSString reducedPath(const NSString& path) {
    std::vector<std::string> kept;
    for (const auto& component : pathComponents(path)) {
        if (component == ".") continue;
        if (component != "..") {
            kept.push_back(component);
        } else if (!kept.empty() && kept.back() != "/") {
            kept.pop_back();
        }
    }
    return pathWithComponents(kept);
}

// Whole components compared: the path continues the folder's components with at least one
// more, or, when the folder itself counts, with none.
bool liesInside(const NSString& path, const NSString& folder, bool folderItselfCounts) {
    const auto inner = pathComponents(path), outer = pathComponents(folder);
    if (outer.empty() || inner.size() < outer.size() + (folderItselfCounts ? 0 : 1)) return false;
    return std::equal(outer.begin(), outer.end(), inner.begin());
}

// The rule holds for the text and for where it really leads: a symbolic link among the existing
// components must not take it out of the real Documents folder. A file's own name is not
// followed, as the atomic write replaces a link standing there.
bool passesPathRule(const NSString& path, const NSString& documents, bool isFolder) {
    if (!liesInside(path, documents, isFolder)) return false;
    const NSString realDocuments = stringByResolvingSymlinksInPath(documents);
    if (isFolder) return liesInside(stringByResolvingSymlinksInPath(path), realDocuments, true);
    return liesInside(stringByResolvingSymlinksInPath(stringByDeletingLastPathComponent(path)), realDocuments, true);
}
}  // namespace

void MediaPlugin::showSelectPicker(std::shared_ptr<ShellCommand> command) {
    setCommand(command);
    setPath(textArgument(*command, 0));
    setFileName(textArgument(*command, 1));
    const int width = integerArgument(command->argumentAtIndex(2));
    const int height = integerArgument(command->argumentAtIndex(3));
    setSize(CGSizeMake(width, height));
    auto sheet = alloc<UIActionSheet>()->initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
        std::nullopt, self<MediaPlugin>(), "取消", std::nullopt, {"从照片库中选择", "拍照"});
    withViewController(*this, [&](const auto& controller) { sheet->showInView(controller->view()); });
}

void MediaPlugin::actionSheet_clickedButtonAtIndex(const std::shared_ptr<UIActionSheet>&, long buttonIndex) {
    if (buttonIndex == 0) selectImg();
    if (buttonIndex == 1) camera();
}

std::shared_ptr<UIImagePickerController> MediaPlugin::pickerFor(UIImagePickerControllerSourceType sourceType) {
    auto picker = alloc<UIImagePickerController>();
    picker->init();
    picker->setDelegate(self<MediaPlugin>());
    picker->setSourceType(sourceType);
    picker->setModalTransitionStyle(UIModalTransitionStyleCoverVertical);
    picker->setAllowsEditing(true);
    return picker;
}

void MediaPlugin::present(const std::shared_ptr<UIImagePickerController>& picker) const {
    withViewController(*this, [&](const auto& controller) {
        controller->presentViewController_animated_completion(picker, true, nullptr);
    });
}

void MediaPlugin::selectImg() {
    auto picker = pickerFor(UIImagePickerControllerSourceTypePhotoLibrary);
    present(picker);
}

// A device without a camera cannot show the camera picker; the request ends unanswered.
void MediaPlugin::camera() {
    if (!UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera)) {
        NSLog("The camera is not available on this device");
        return;
    }
    auto picker = pickerFor(UIImagePickerControllerSourceTypeCamera);
    picker->setShowsCameraControls(true);
    picker->setCameraDevice(UIImagePickerControllerCameraDeviceRear);
    present(picker);
}

void MediaPlugin::imagePickerController_didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>& picker,
                                                                      const std::shared_ptr<NSDictionary>& info) {
    NSLog("info%@", info);
    auto image = objc_cast<UIImage>(info->objectForKey(UIImagePickerControllerEditedImage));
    if (image && picker->sourceType() == UIImagePickerControllerSourceTypeCamera)
        UIImageWriteToSavedPhotosAlbum(image, nullptr, SEL{}, nullptr);
    saveImage(image);
    picker->dismissViewControllerAnimated_completion(true, nullptr);
}

void MediaPlugin::saveImage(const std::shared_ptr<UIImage>& image) {
    auto picture = scaleFormImage_toSize(image, size());
    NSString filePath = reducedPath(stringByAppendingPathExtension(imgPath(), "png"));
    auto data = UIImagePNGRepresentation(picture);
    if (!data) {
        data = UIImageJPEGRepresentation(picture, 1.0);
        filePath = reducedPath(stringByAppendingPathExtension(imgPath(), "jpg"));
    }
    const NSString documents = documentsDirectory();
    const bool allowed = passesPathRule(folderPath(), documents, true) && passesPathRule(filePath, documents, false);
    const bool written = data && allowed && data->writeToFile_atomically(filePath, true);
    const DialogAnswer answer = confirmedAnswer(written ? filePath : NSString());
    auto result = ShellResult::resultWithStatus_messageAsDictionary(ShellStatus::OK, answer);
    sendPluginResult(*this, result, command()->callbackId());
}

std::shared_ptr<UIImage> MediaPlugin::scaleFormImage_toSize(const std::shared_ptr<UIImage>& image, const CGSize& size) {
    UIGraphicsBeginImageContext(size);
    if (image) image->drawInRect(CGRectMake(0, 0, size.width, size.height));
    auto scaled = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return scaled;
}

NSString MediaPlugin::imgPath() {
    const NSString folder = folderPath();
    bool isDirectory = false;
    auto manager = NSFileManager::defaultManager();
    const bool exists = manager->fileExistsAtPath_isDirectory(folder, &isDirectory);
    if (passesPathRule(folder, documentsDirectory(), true) && !(exists && isDirectory))
        manager->createDirectoryAtPath_withIntermediateDirectories_attributes_error(folder, true, nullptr, nullptr);
    return stringByAppendingPathComponent(folder, fileName());
}

// Reduced like the paths it is compared with.
NSString MediaPlugin::documentsDirectory() const {
    const auto paths = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true);
    return paths.empty() ? NSString() : reducedPath(paths[0]);
}

NSString MediaPlugin::folderPath() const { return reducedPath(stringByAppendingPathComponent(documentsDirectory(), path())); }
