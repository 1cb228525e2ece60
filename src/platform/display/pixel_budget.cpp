#include "platform/display/pixel_budget.h"

namespace platform {
namespace {

constexpr int kScreens = 4;
constexpr qsizetype kBytesPerPixel = 4;
/// A second of frames at 60 a second.
constexpr long long kAgingFrames = 60;

/// Until a stage gives the size: a phone of 1080 by 1920.
qsizetype budgetBytes = qsizetype{kScreens} * 1080 * 1920 * kBytesPerPixel;
qsizetype held = 0;
long long frame = 1;
/// The one drawn last comes first.
std::list<PixelBudget::Holder*> holders;

}  // namespace

void PixelBudget::Holder::hold(qsizetype bytes) {
    leave();
    makeRoom(bytes);
    bytes_ = bytes;
    held += bytes;
    drawnInFrame_ = frame;
    place_ = holders.insert(holders.begin(), this);
}

void PixelBudget::Holder::touch() {
    if (bytes_ == 0) return;
    drawnInFrame_ = frame;
    holders.splice(holders.begin(), holders, place_);
}

void PixelBudget::Holder::leave() {
    if (bytes_ == 0) return;
    held -= bytes_;
    bytes_ = 0;
    holders.erase(place_);
}

void PixelBudget::fitTo(QSize screen) {
    budgetBytes = qsizetype{kScreens} * screen.width() * screen.height() * kBytesPerPixel;
    makeRoom(0);
}

qsizetype PixelBudget::limit() {
    return budgetBytes;
}

qsizetype PixelBudget::heldBytes() {
    return held;
}

void PixelBudget::frameDrawn() {
    ++frame;
    // The oldest lie at the back, so the walk ends at the first that was drawn lately.
    for (auto after = holders.end(); after != holders.begin();) {
        const auto place = std::prev(after);
        Holder* holder = *place;
        if (frame - holder->drawnInFrame_ <= kAgingFrames) break;
        if (holder->agesOut()) {
            holder->leave();
            holder->giveBack();
        } else {
            after = place;
        }
    }
}

void PixelBudget::makeRoom(qsizetype bytes) {
    while (!holders.empty() && held + bytes > budgetBytes) {
        Holder* oldest = holders.back();
        oldest->leave();
        oldest->giveBack();
    }
}

}  // namespace platform
