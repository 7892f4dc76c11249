/*
 * Turns what the user does on the device into delegate calls. A pick becomes a dictionary with the
 * original picture and, after editing, the edited one and its crop; a cancel goes to the delegate
 * or, without one, closes the picker. The content view shows only a white background and reports
 * the picker's settings to the inspector.
 */
#include "UIImagePickerController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Foundation/DeviceSettings.h"
#include "UIScreen.h"

void UIImagePickerControllerDelegate::imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>& picker) {
    picker->dismissViewControllerAnimated_completion(true, nullptr);
}

bool UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType) {
    switch (sourceType) {
        case UIImagePickerControllerSourceTypePhotoLibrary:
        case UIImagePickerControllerSourceTypeSavedPhotosAlbum:
            return true;
        case UIImagePickerControllerSourceTypeCamera:
            return !DeviceSettings::current().camera.empty();
    }
    // Reached only by a number outside the enum.
    return false;
}

void UIImagePickerController::loadView() {
    auto content = alloc<UIImagePickerContentView>();
    content->initWithFrame(UIScreen::mainScreen()->bounds());
    content->setBackgroundColor(UIColor::whiteColor());
    // Held weakly, so the view does not keep its own controller alive.
    content->picker_ = self<UIImagePickerController>();
    setView(content);
}

namespace {
// Whether the crop, rounded outward to pixels as it is cut, takes every pixel.
bool coversWhole(const CGRect& crop, const CGSize& size) {
    // For a 100 by 100 picture, a crop from 0.4 with width 99.2 ends at 99.6 and rounds out to 0
    // and 100, so it covers that side; one starting at 1 does not.
    return std::floor(crop.origin.x) <= 0 && std::floor(crop.origin.y) <= 0 &&
           std::ceil(crop.origin.x + crop.size.width) >= size.width && std::ceil(crop.origin.y + crop.size.height) >= size.height;
}
}  // namespace

void UIImagePickerController::userDidPick(const std::shared_ptr<UIImage>& picture, const std::optional<CGRect>& crop,
                                          bool edited) {
    std::map<NSString, id> info = {{UIImagePickerControllerOriginalImage, picture}};
    if (allowsEditing_ && edited && picture) {
        // size() is in points and the crop in pixels; the two agree at scale 1, which
        // imageWithData gives its pictures.
        const CGSize size = picture->size();
        const CGRect whole = CGRectMake(0, 0, size.width, size.height);
        const CGRect area = crop.value_or(whole);
        // Cropping to the whole picture leaves it as it is: a camera photo's bitmap is 48 MB.
        auto editedPicture = coversWhole(area, size) ? picture
                                                     : UIImage::imageWithCGImage_scale_orientation(
                                                           CGImageCreateWithImageInRect(picture->uprightBitmap(), area), 1,
                                                           UIImageOrientationUp);
        info[UIImagePickerControllerEditedImage] = editedPicture;
        // Reports the crop as it was asked for, before rounding, or the whole picture's rectangle
        // when none was given.
        info[UIImagePickerControllerCropRect] = NSValue::valueWithCGRect(area);
    }
    // This strong reference keeps the picker alive through the callback, even if the delegate
    // drops its own. Closing the picker after a pick is left to the delegate.
    auto picker = self<UIImagePickerController>();
    if (auto listener = delegate())
        listener->imagePickerController_didFinishPickingMediaWithInfo(picker, NSDictionary::dictionaryWithDictionary(info));
}

void UIImagePickerController::userDidCancel() {
    auto picker = self<UIImagePickerController>();
    if (auto listener = delegate())
        listener->imagePickerControllerDidCancel(picker);
    else
        dismissViewControllerAnimated_completion(true, nullptr);
}

void UIImagePickerContentView::inspectDetails(nlohmann::json& node) const {
    auto picker = picker_.lock();
    // The view can outlive its picker; it then adds nothing to the node.
    if (!picker) return;
    node["sourceType"] = picker->sourceType();
    node["modalTransitionStyle"] = picker->modalTransitionStyle();
    node["allowsEditing"] = picker->allowsEditing();
    node["showsCameraControls"] = picker->showsCameraControls();
    node["cameraDevice"] = picker->cameraDevice();
}
