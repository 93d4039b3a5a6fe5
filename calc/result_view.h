// What the recalculation writes into the window besides the fields.
#pragma once

#include <cstdint>
#include <string_view>

namespace vetrana {

// A colour as the platform keeps it: red in the lowest byte.
using Colour = std::uint32_t;
namespace colours {
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x008000;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Purple = 0x800080;
}  // namespace colours

enum class ResultLabel {
    Label2,
    Label5,
    Label6,
    Label8,
    Label9,
    Label10,
    Label11,
    Label12,
    Label14,
    Label15
};
inline constexpr int kResultLabelCount = 10;

// Wire pictures: Image5 silver and Image6 copper on the single-layer panel,
// Image7 to Image10 the four multi-layer wire kinds.
enum class Picture { Image5, Image6, Image7, Image8, Image9, Image10 };
inline constexpr int kPictureCount = 6;

class ResultView {
  public:
    virtual ~ResultView() = default;

    // Every caption in the given language; the result labels return to their bare captions.
    virtual void SetLanguageTexts(int language) = 0;
    virtual void AppendToLabel(ResultLabel label, std::string_view text) = 0;
    // The frequency unit button ("MHz"/"KHz").
    virtual void SetUnitButtonCaption(std::string_view caption) = 0;
    // The single-layer metal button ("Cu"/"Ag") and its font colour.
    virtual void SetWireButton(std::string_view caption, Colour fontColour) = 0;
    virtual void SetPictureVisible(Picture picture, bool visible) = 0;
};

}  // namespace vetrana
