#include "CGResamplingAxis.h"

#include <algorithm>

namespace {
using Wide = unsigned __int128;
}

CGResamplingAxis::CGResamplingAxis(std::size_t sourceLength, std::size_t targetLength, std::size_t begin, std::size_t end)
    : source_(sourceLength), target_(targetLength), begin_(begin), end_(end) {
    if (shrinks()) {
        tabulateShrink();
        return;
    }
    widest_ = source_ > 1 ? 2 : 1;
    Walk first(*this);
    sourceBegin_ = first.next().first;
    Walk last(*this);
    last.skipTo(end_ - 1);
    const Tap tap = last.next();
    sourceEnd_ = tap.first + tap.count;
}

// Target pixel i covers [i * S, (i + 1) * S) in units of 1/T source pixel, source pixel k covers
// [k * T, (k + 1) * T). Each weight is the difference of the rounded running coverage, so that
// rounding never piles up and the weights sum to kOne.
void CGResamplingAxis::tabulateShrink() {
    const Wide S = source_, T = target_;
    offset_.push_back(0);
    for (std::size_t i = begin_; i < end_; ++i) {
        const Wide start = Wide{i} * S, stop = start + S;
        const auto first = static_cast<std::size_t>(start / T);
        const auto last = std::min(source_, static_cast<std::size_t>((stop + T - 1) / T));
        const auto covered = [&](Wide position) {
            return static_cast<std::uint32_t>(((position - start) * (2 * kOne) + S) / (2 * S));
        };
        // Pixels whose part rounds to nothing are left out at both ends, so that a weight of
        // kOne is always a tap's only one.
        const std::size_t from = weights_.size();
        std::size_t kept = first;
        std::uint32_t before = 0;
        for (std::size_t k = first; k < last; ++k) {
            const std::uint32_t upTo = covered(std::min(Wide{k + 1} * T, stop));
            if (upTo == 0)
                kept = k + 1;
            else
                weights_.push_back(static_cast<std::uint16_t>(upTo - before));
            before = upTo;
        }
        while (weights_.size() > from + 1 && weights_.back() == 0) weights_.pop_back();
        first_.push_back(kept);
        offset_.push_back(weights_.size());
        widest_ = std::max(widest_, offset_.back() - offset_[offset_.size() - 2]);
    }
    sourceBegin_ = first_.front();
    sourceEnd_ = first_.back() + (offset_.back() - offset_[offset_.size() - 2]);
}

CGResamplingAxis::Walk::Walk(const CGResamplingAxis& axis) : axis_(axis) {
    if (axis_.shrinks()) return;
    // Centre plus a half of target pixel i: (2i + 1) * S / (2T); a step adds 2S / (2T).
    const Wide twoT = Wide{axis_.target_} * 2, twoS = Wide{axis_.source_} * 2;
    stepQuotient_ = static_cast<std::uint64_t>(twoS / twoT);
    stepRemainder_ = static_cast<std::uint64_t>(twoS % twoT);
    weightPerRemainder_ = kOne / static_cast<double>(twoT);
    skipTo(axis_.begin_);
}

void CGResamplingAxis::Walk::skipTo(std::size_t i) {
    index_ = i - axis_.begin_;
    if (axis_.shrinks()) return;
    const Wide twoT = Wide{axis_.target_} * 2, numerator = (Wide{i} * 2 + 1) * axis_.source_;
    quotient_ = static_cast<std::uint64_t>(numerator / twoT);
    remainder_ = static_cast<std::uint64_t>(numerator % twoT);
}

// The two source pixels about the centre, held to the picture at both ends.
CGResamplingAxis::Tap CGResamplingAxis::Walk::grown() {
    const std::uint64_t T = axis_.target_, twoT = 2 * T, S = axis_.source_;
    const std::uint64_t quotient = quotient_, remainder = remainder_;
    quotient_ += stepQuotient_;
    remainder_ += stepRemainder_;
    if (remainder_ >= twoT) remainder_ -= twoT, ++quotient_;
    ++index_;

    Tap tap{0, 1, pair_};
    pair_[0] = static_cast<std::uint16_t>(kOne);
    if (quotient == 0 && remainder < T) return tap;  // before the first centre
    const std::uint64_t first = remainder >= T ? quotient : quotient - 1;
    if (first >= S - 1) {
        tap.first = S - 1;
        return tap;
    }
    const std::uint64_t fraction = remainder >= T ? remainder - T : remainder + T;
    const auto upper = static_cast<std::uint32_t>(static_cast<double>(fraction) * weightPerRemainder_ + 0.5);
    tap.first = first;
    if (upper == 0) return tap;
    if (upper >= kOne) {
        tap.first = first + 1;
        return tap;
    }
    pair_[0] = static_cast<std::uint16_t>(kOne - upper);
    pair_[1] = static_cast<std::uint16_t>(upper);
    tap.count = 2;
    return tap;
}
