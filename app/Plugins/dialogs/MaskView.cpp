/*
 * Dims with a black sublayer at 20 percent opacity; the view's own alpha stays untouched, so its
 * subviews are not faded.
 */
#include "MaskView.h"

std::shared_ptr<MaskView> MaskView::initWithFrame(const CGRect& frame) {
    if (!UIView::initWithFrame(frame)) return nullptr;
    auto dim = CALayer::layer();
    dim->setFrame(frame);
    auto color = UIColor::colorWithRed_green_blue_alpha(0 / 255.0, 0 / 255.0, 0 / 255.0, 0.2);
    dim->setBackgroundColor(color->CGColor());
    layer()->addSublayer(dim);
    return self<MaskView>();
}
