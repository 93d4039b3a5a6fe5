#include "ui/headless/headless_form.h"

namespace vetrana {

HeadlessForm::HeadlessForm() {
    for (int i = 0; i < kComponentCount; ++i) {
        const auto c = static_cast<Component>(i);
        captions_[static_cast<std::size_t>(i)] = DesignText(c);
        hints_[static_cast<std::size_t>(i)] = HintText(c, 0);
    }
    at(colours_, Component::SpeedButton6) = colours::Purple;
    pictures_.fill(true);  // the form shows every picture until the first recalculation
}

void HeadlessForm::AppendToLabel(ResultLabel label, std::string_view text) {
    at(captions_, ComponentOf(label)) += text;
}

void HeadlessForm::SetWireButton(std::string_view caption, Colour fontColour) {
    wireCaption_ = caption;
    wireColour_ = fontColour;
}

void HeadlessForm::SetPictureVisible(Picture picture, bool visible) {
    pictures_[static_cast<std::size_t>(picture)] = visible;
}

}  // namespace vetrana
