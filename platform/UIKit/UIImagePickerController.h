#pragma once
#include <optional>

#include "Foundation/NSDictionary.h"
#include "UIImage.h"
#include "UIViewController.h"

enum UIImagePickerControllerSourceType : long {
    UIImagePickerControllerSourceTypePhotoLibrary = 0,
    UIImagePickerControllerSourceTypeCamera = 1,
    UIImagePickerControllerSourceTypeSavedPhotosAlbum = 2,
};

enum UIImagePickerControllerCameraDevice : long {
    UIImagePickerControllerCameraDeviceRear = 0,
    UIImagePickerControllerCameraDeviceFront = 1,
};

enum UIModalTransitionStyle : long {
    UIModalTransitionStyleCoverVertical = 0,
    UIModalTransitionStyleFlipHorizontal = 1,
    UIModalTransitionStyleCrossDissolve = 2,
};

// Keys of the info handed to the delegate when a pick finishes.
inline const NSString UIImagePickerControllerOriginalImage = "UIImagePickerControllerOriginalImage";
inline const NSString UIImagePickerControllerEditedImage = "UIImagePickerControllerEditedImage";
inline const NSString UIImagePickerControllerCropRect = "UIImagePickerControllerCropRect";

class UIImagePickerController;

class UIImagePickerControllerDelegate {
public:
    virtual ~UIImagePickerControllerDelegate() = default;
    virtual void imagePickerController_didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>& picker,
                                                                     const std::shared_ptr<NSDictionary>& info) = 0;
    // A delegate that does not handle the cancel leaves the picker to close itself, animated.
    virtual void imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>& picker);
};

class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;
};

// The system's picture picker: the photo library or the camera, with an editing step that
// crops the picture. What the user does comes from the device (userDidPick, userDidCancel).
// Made as any controller: alloc, then init.
class UIImagePickerController : public UIViewController {
public:
    void loadView() override;

    // The library always is; the camera when the device has one.
    static bool isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType);

    // Not owned.
    std::shared_ptr<UIImagePickerControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIImagePickerControllerDelegate>& delegate) { delegate_ = delegate; }
    UIImagePickerControllerSourceType sourceType() const { return sourceType_; }
    void setSourceType(UIImagePickerControllerSourceType sourceType) { sourceType_ = sourceType; }
    UIModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(UIModalTransitionStyle style) { modalTransitionStyle_ = style; }
    bool allowsEditing() const { return allowsEditing_; }
    void setAllowsEditing(bool allows) { allowsEditing_ = allows; }
    bool showsCameraControls() const { return showsCameraControls_; }
    void setShowsCameraControls(bool shows) { showsCameraControls_ = shows; }
    UIImagePickerControllerCameraDevice cameraDevice() const { return cameraDevice_; }
    void setCameraDevice(UIImagePickerControllerCameraDevice device) { cameraDevice_ = device; }

    // The user took the picture. With editing allowed and edited, the edited picture is the
    // crop (pixels of the upright picture; the whole picture as it is when none); without,
    // the info holds the original alone.
    void userDidPick(const std::shared_ptr<UIImage>& picture, const std::optional<CGRect>& crop, bool edited);
    void userDidCancel();

private:
    std::weak_ptr<UIImagePickerControllerDelegate> delegate_;
    UIImagePickerControllerSourceType sourceType_ = UIImagePickerControllerSourceTypePhotoLibrary;
    UIModalTransitionStyle modalTransitionStyle_ = UIModalTransitionStyleCoverVertical;
    bool allowsEditing_ = false;
    bool showsCameraControls_ = true;
    UIImagePickerControllerCameraDevice cameraDevice_ = UIImagePickerControllerCameraDeviceRear;
};

// What the picker shows: it tells the inspector how the picker is set.
class UIImagePickerContentView : public UIView {
public:
    void inspectDetails(nlohmann::json& node) const override;

private:
    friend class UIImagePickerController;
    std::weak_ptr<UIImagePickerController> picker_;
};
