/*
 * Makes a new font object at each call, carrying just its size.
 */
#include "UIFont.h"

std::shared_ptr<UIFont> UIFont::systemFontOfSize(CGFloat fontSize) {
    auto font = alloc<UIFont>();
    font->pointSize_ = fontSize;
    return font;
}
