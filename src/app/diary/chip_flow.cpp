/*
 * Lays out chips in wrapping rows and keeps the chosen one lit. Each chip holds its label text as
 * data, and that text alone decides whether it is lit, both when it is added and after a tap.
 */
#include "app/diary/chip_flow.h"

#include "app/palette.h"
#include "app/tool.h"

namespace yumo::diary {
namespace {

constexpr double kPadding = 24;
constexpr const char* kChipName = "chip";

// Writes the text again from the chip's data, so that data must stay the label text.
void paint(Label& chip, bool chosen) {
    chip.setBackgroundColor(chosen ? palette::accent : palette::white);
    chip.setFontColor(chosen ? palette::white : palette::accent);
    chip.refresh();
    chip.setValue(chip.data());
}

}  // namespace

double addChips(UIComponent& panel, const ArrayList& labels, const QString& chosen, const ChipFlow& flow,
                const std::function<void(Label&)>& choose) {
    double x = flow.left;
    double y = flow.top;
    double bottom = flow.top;
    const double rowEnd = panel.width() - flow.right;
    for (const Value& text : labels) {
        Label& chip = Tool::createLabel(
            text, 0, flow.height, 0, 0,
            {prop::name = kChipName, prop::data = text, prop::background = true, prop::backgroundAlpha = 1,
             prop::border = true, prop::borderColor = palette::accent, prop::borderAlpha = 1,
             prop::cornerRadius = flow.height / 2, prop::horizontalAlign = HAlign::Center},
            nullptr);
        // The text gets 24 units on either side: 100 wide makes a chip of 148.
        chip.setWidth(chip.textWidth() + scaled(kPadding) * 2);
        // The first chip of a row never wraps, so one wider than the panel does not leave an empty
        // row above it. With the row's end at 600, a chip of 148 at x = 500 would reach 648 and
        // moves down by 56 + 16 = 72.
        if (x > flow.left && x + chip.width() > rowEnd) {
            x = flow.left;
            y += flow.height + flow.gap;
        }
        chip.moveTo(x, y);
        paint(chip, text.toString() == chosen);
        chip.setClick([&panel, choose](Label& tapped) {
            // The colours change before `choose` runs, so the callback finds the new choice
            // already lit.
            highlightChip(panel, tapped.data().toString());
            if (choose) choose(tapped);
        });
        panel.addChild(chip);
        x += chip.width() + flow.gap;
        bottom = y + flow.height;
    }
    return bottom;
}

void highlightChip(UIComponent& panel, const QString& chosen) {
    for (Label* chip : panel.childrenOf<Label>()) {
        // The name keeps other labels in the panel from being repainted. Chips with equal texts
        // light together.
        if (chip->name() == kChipName) paint(*chip, chip->data().toString() == chosen);
    }
}

}  // namespace yumo::diary
