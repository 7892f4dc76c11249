#pragma once
// The user's saved photos album. Its pictures are PNG files in the phone's own media folder
// (Media/DCIM/100APPLE in the sandbox, beside the app's Documents), listed in the order added.
#include <memory>
#include <string>
#include <vector>

#include "UIImage.h"
#include "objc/SEL.h"

class UISavedPhotosAlbum {
public:
    struct Picture {
        std::string path;
        std::size_t width, height;  // pixels, upright
    };

    static UISavedPhotosAlbum& shared();

    const std::vector<Picture>& pictures() const { return pictures_; }
    // False when the picture could not be stored.
    bool addPicture(const std::shared_ptr<UIImage>& image);
    // Empties the list, as on a new phone; the files stay where they are.
    void reset() { pictures_.clear(); }

private:
    std::vector<Picture> pictures_;
};

// Adds the picture to the album. A completion selector is not supported: pass a null target.
void UIImageWriteToSavedPhotosAlbum(const std::shared_ptr<UIImage>& image, const id& completionTarget,
                                    const SEL& completionSelector, void* contextInfo);
