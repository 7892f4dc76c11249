// The phone's pictures: the library and the camera (device settings), the user's pick in the
// image picker on screen, and the saved photos album.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "Foundation/DeviceSettings.h"
#include "Foundation/NSURL.h"
#include "ImageIO/CGImageSource.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIImagePickerController.h"
#include "UIKit/UISavedPhotosAlbum.h"
#include "UIKit/UIWindow.h"

using nlohmann::json;

namespace {
// The shift by 20 counts in MiB, so the limit is 268435456 bytes; a file of exactly that size
// still passes.
constexpr std::size_t kLargestPictureFile = std::size_t{256} << 20;

void checkFile(const std::string& path) {
    struct stat info {};
    // The size and kind come from the file system alone, before anything opens the file.
    if (::stat(path.c_str(), &info) != 0) fail(quoted(path) + " cannot be read: " + std::strerror(errno));
    // Folders, pipes and devices stop here; reading from a pipe could otherwise wait for ever.
    if (!S_ISREG(info.st_mode)) fail(quoted(path) + " is not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > kLargestPictureFile)
        fail(quoted(path) + " is larger than 256 MiB");
}

// Only the header is read here; the picture is decoded when it is picked.
void checkHeader(const std::string& path) {
    const auto source = CGImageSourceCreateWithURL(NSURL::fileURLWithPath(path), nullptr);
    if (!source) fail(quoted(path) + " cannot be read");
    const json properties = CGImageSourceCopyPropertiesAtIndex(source, 0, nullptr);
    if (properties.is_null()) fail(quoted(path) + " is not a PNG or JPEG picture");
    const std::size_t width = properties[kCGImagePropertyPixelWidth], height = properties[kCGImagePropertyPixelHeight];
    // Dividing the limit instead of multiplying the sides keeps a huge width and height in a
    // header from overflowing the product and slipping through.
    if (width > CGImage::kMaximumBytes / CGImage::kBytesPerPixel / height)
        fail(quoted(path) + " has more pixels than the phone can show");
}

// A regular, readable file of a sane size whose header is a PNG's or a JPEG's.
std::string pictureFile(const json& value, const char* what) {
    // The resolved path is both what gets checked and what is returned, so the device settings
    // hold a path that no longer depends on how the event wrote it.
    const std::string path = ConsoleEvents::resolvePath(text(value, what));
    checkFile(path);
    checkHeader(path);
    return path;
}

const ConsoleEvents::DeviceSetting photos("photos", [](const json& value) {
    if (!value.is_array()) fail("\"photos\" is a list of picture files");
    std::vector<std::string> files;
    // The files gather in a local list first: one bad file ends the event and leaves the old
    // library whole. An empty list empties the library.
    for (const auto& file : value) files.push_back(pictureFile(file, "a photo"));
    DeviceSettings::current().photoLibrary = files;
});

const ConsoleEvents::DeviceSetting camera("camera", [](const json& value) {
    // The check runs before the assignment, so a refused file leaves the earlier camera picture in
    // place.
    DeviceSettings::current().camera = pictureFile(value, "\"camera\"");
});

// The front-most picker presented over the key window's root.
std::shared_ptr<UIImagePickerController> pickerOnScreen() {
    auto window = UIApplication::sharedApplication()->keyWindow();
    std::shared_ptr<UIImagePickerController> found;
    // The walk goes on to the end of the presentation chain and each picker replaces the one found
    // before, so the last one wins. With no key window the loop never starts and the result is
    // null.
    for (auto c = window ? window->rootViewController() : nullptr; c; c = c->presentedViewController())
        if (auto picker = objc_cast<UIImagePickerController>(c)) found = picker;
    return found;
}

std::shared_ptr<UIImage> pictureFor(const UIImagePickerController& picker, const json& pick) {
    const auto& device = DeviceSettings::current();
    // The camera has a single picture, so "photo" is not looked at here; in the library it is
    // required.
    if (picker.sourceType() == UIImagePickerControllerSourceTypeCamera) {
        if (device.camera.empty()) fail("the device has no camera");
        return UIImage::imageWithContentsOfFile(device.camera);
    }
    const double index = number(member(pick, "photo"), "\"photo\"");
    // The range is tested before the cast, since casting a negative or too large double to an
    // unsigned integer is undefined. With three photos, 0, 1 and 2 pass, 3 is out of range, and
    // 1.5 is refused because it casts to 1.
    if (index < 0 || index >= static_cast<double>(device.photoLibrary.size()) || index != static_cast<std::size_t>(index))
        fail("\"photo\" is the index of one of the device's " + std::to_string(device.photoLibrary.size()) + " photos");
    return UIImage::imageWithContentsOfFile(device.photoLibrary[static_cast<std::size_t>(index)]);
}

std::optional<CGRect> cropFor(const json& pick, const UIImage& picture) {
    if (!pick.contains("crop")) return std::nullopt;
    const json& crop = pick["crop"];
    if (!crop.is_array() || crop.size() != 4) fail("\"crop\" is [x, y, width, height] in pixels");
    const CGRect rect = CGRectMake(number(crop[0], "x"), number(crop[1], "y"), number(crop[2], "width"), number(crop[3], "height"));
    const CGSize size = picture.size();
    // A crop may touch the edges: in a picture 100 wide, x 60 with width 40 ends at 100 and
    // passes, while x 61 ends at 101 and fails. A side shorter than 1 is refused too.
    if (rect.origin.x < 0 || rect.origin.y < 0 || rect.size.width < 1 || rect.size.height < 1 ||
        rect.origin.x + rect.size.width > size.width || rect.origin.y + rect.size.height > size.height)
        fail("\"crop\" must lie inside the picture");
    return rect;
}

const ConsoleEvents::Event pick("pick", [](const json& value) {
    auto picker = pickerOnScreen();
    if (!picker) fail("no image picker is on screen");
    // This comes before the look at the value, so a cancel is refused during the movement as well
    // as a pick.
    if (UIApplication::sharedApplication()->isIgnoringInteractionEvents()) fail("the image picker is still moving");
    if (value == "cancel") return picker->userDidCancel();
    if (!value.is_object()) fail("\"pick\" takes {\"photo\": n} in the library, {} at the camera, or \"cancel\"");
    // The settings keep only paths, so the file may have gone or changed since it was checked;
    // hence the null test that follows.
    auto picture = pictureFor(*picker, value);
    if (!picture) fail("the picture can no longer be read");
    // Left out, "edited" counts as true, and only a literal false turns it off. The contains test
    // must come first, because indexing a constant JSON object by a missing key is undefined.
    const bool edited = !value.contains("edited") || value["edited"] != false;
    picker->userDidPick(picture, cropFor(value, *picture), edited);
});

// Gives one object per saved picture, such as {"pixels": [640, 480], "path": "..."}. Starting from
// json::array() makes an empty album show as [] and not as null.
const ConsoleEvents::Subject album("album", [] {
    json list = json::array();
    for (const auto& picture : UISavedPhotosAlbum::shared().pictures())
        list.push_back({{"pixels", {picture.width, picture.height}}, {"path", picture.path}});
    return list;
});
}  // namespace
