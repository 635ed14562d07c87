// A label. It wraps and shrinks to fit its rectangle unless told otherwise, and lets the pointer through.
#pragma once

#include "engine/text/GlyphQuads.h"
#include "engine/ui/Graphic.h"

namespace qm {

class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);
    Text() { takesHits = false; }

    const std::string& GetText() const { return text; }
    /// It may hold `<b>` and `<color=...>` tags.
    void SetText(std::string value) { text = std::move(value); }
    void SetNumber(int value) { text = std::to_string(value); }
    /// As it is set in its rectangle, counted from that rectangle's bottom left corner.
    std::shared_ptr<const TextLayout> Layout() const;

    void Paint(Painter& painter) const override;
    Vec2 PreferredSize(float width) const override;

    TextStyle style{.align = TextAlign::Center, .shrink = true};
    Color shadow = kClear;
    Color outline = kClear;

private:
    void PrepareGlyphs(const Painter& painter) const;
    void PaintGlyphs(Painter& painter, Vec2 origin, std::optional<Color> silhouette) const;

    std::string text;

    struct Drawn {
        std::shared_ptr<const TextLayout> layout;
        float pixelScale = 0;
        float lastFrameScale = 0;
        GlyphQuads glyphs;
    };
    mutable Drawn drawn;
};

}  // namespace qm
