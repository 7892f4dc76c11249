#pragma once
// The image contexts that UIKit drawing goes to: a stack, the top one current.
#include <memory>

#include "CoreGraphics/CGContext.h"
#include "CoreGraphics/CGGeometry.h"

class UIImage;

// Pushes a bitmap context of the size at scale 1, not opaque, fully transparent. A size below
// 1 point, or one whose bitmap would be too large, pushes no bitmap: drawing then goes nowhere
// and no picture comes out, until the matching end.
void UIGraphicsBeginImageContext(const CGSize& size);
// Null when no context, or a failed one, is current.
CGContextRef UIGraphicsGetCurrentContext();
std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();
void UIGraphicsEndImageContext();
// Drops every context: the stack as the phone starts.
void UIGraphicsResetImageContexts();
