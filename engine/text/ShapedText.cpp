/*
 * Splits a text at its line feeds and turns each stretch into a paragraph of glyphs and words. The
 * characters first get a font face and a word number; raqm then shapes the stretch, and each glyph
 * finds its role and format again by its cluster, the index of a character in the stretch. Widths
 * are summed per word, so that lines can later be broken without shaping again.
 */
#include "engine/text/ShapedText.h"

#include <raqm.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

using Characters = std::u32string_view;

/// A character's font file, and its place among the words.
struct Role {
    const Font::Face* face;
    size_t word;
    bool isGap;
};

bool IsArabic(char32_t character) {
    return character >= 0x0600 && character <= 0x06FF;
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsGap(char32_t character) {
    return character == U' ' || character == U'\u200B';
}

/// Spaces, joiners and direction marks, which should not cut a run in two by having a face of their own.
bool IsInkless(char32_t character) {
    return character == U' ' || (character >= U'\u200B' && character <= U'\u200F');
}

bool MayBreakBefore(Characters text, size_t i) {
    // French sets these marks off with a space.
    constexpr Characters kNeverFirst = U"!?:;%»";
    if (i == 0 || IsGap(text[i]) || kNeverFirst.find(text[i]) != Characters::npos) return false;
    const char32_t beforeBreak = i >= 2 ? text[i - 2] : U' ';
    // "well-known" may break after the hyphen, but "-x" after a space and "1-2" may not.
    if (text[i - 1] == U'-') return !IsGap(beforeBreak) && !IsDigit(text[i]);
    // A number stays with what it counts.
    const bool isCounted = IsDigit(beforeBreak) && !IsDigit(text[i]);
    // "play 5 songs" makes two words, "play " and "5 songs": the break before the 's' is refused
    // because a digit stands before the space.
    return IsGap(text[i - 1]) && beforeBreak != U'«' && !isCounted;
}

std::vector<Role> AssignRoles(Characters text, std::span<const TextFormat> formats) {
    std::vector<Role> roles;
    size_t word = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (MayBreakBefore(text, i)) ++word;
        // A new style may bring another font, so the face is carried over only within one style.
        const bool follows = i > 0 && IsInkless(text[i]) && formats[i].style == formats[i - 1].style;
        roles.push_back({follows ? roles.back().face : &formats[i].style->font->FaceFor(text[i]), word, false});
    }
    // Runs backwards because a space is a gap only if nothing but gaps follows it in its word. The
    // space inside "5 songs" counts as width, one after it as gap.
    for (size_t i = text.size(); i-- > 0;) {
        const bool endsWord = i + 1 == text.size() || roles[i + 1].word != roles[i].word || roles[i + 1].isGap;
        roles[i].isGap = endsWord && IsGap(text[i]);
    }
    return roles;
}

std::vector<raqm_glyph_t> Shape(Characters text, std::span<const Role> roles, bool rightToLeft) {
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> codes(text.begin(), text.end());
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Hinting would fit the advances to one pixel size, while these have to scale to any.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    for (size_t i = 0; i < roles.size(); ++i)
        raqm_set_freetype_face_range(shaper.get(), roles[i].face->typeface->Face(), i, 1);

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    if (!glyphs) throw std::runtime_error("a text could not be shaped");
    // The glyphs belong to the shaper, so they are copied before it is destroyed.
    return {glyphs, glyphs + count};
}

ShapedText::Paragraph ShapeParagraph(Characters text, std::span<const TextFormat> formats) {
    // Going by the first letter instead would turn round every Arabic sentence that begins with a performer's name.
    ShapedText::Paragraph paragraph{.rightToLeft = std::any_of(text.begin(), text.end(), IsArabic)};
    const std::vector<Role> roles = AssignRoles(text, formats);
    // Word numbers rise from 0 without holes, so the last one gives the count. The text must not
    // be empty here.
    paragraph.words.resize(roles.back().word + 1);

    for (const raqm_glyph_t& glyph : Shape(text, roles, paragraph.rightToLeft)) {
        const Role& role = roles[glyph.cluster];
        const TextFormat& format = formats[glyph.cluster];
        const float scale = format.scale * role.face->scale;
        const float toEms = scale / Typeface::kShapingUnitsPerEm;
        const float advance = static_cast<float>(glyph.x_advance) * toEms;
        paragraph.glyphs.push_back({role.face->typeface, glyph.index, role.word, role.isGap, scale, advance,
                                    Vec2(glyph.x_offset, glyph.y_offset) * toEms, format});

        ShapedText::Word& word = paragraph.words[role.word];
        (role.isGap ? word.gap : word.width) += advance;
        // The face's own scale is left out, as it only evens out font files and lines are centred
        // by the format's scale.
        word.scale = std::max(word.scale, format.scale);
        word.lineHeight = std::max(word.lineHeight, format.scale * role.face->lineHeight);
    }
    return paragraph;
}

}  // namespace

ShapedText ShapedText::From(const RichText& text) {
    ShapedText shaped;
    const Characters characters = text.characters;
    if (characters.empty()) return shaped;

    // Includes the end itself, so a text that ends in a line feed gets one more, empty paragraph.
    for (size_t begin = 0; begin <= characters.size();) {
        const size_t length = std::min(characters.find(U'\n', begin), characters.size()) - begin;
        if (length > 0) {
            shaped.paragraphs.push_back(
                ShapeParagraph(characters.substr(begin, length), std::span(text.formats).subspan(begin, length)));
        } else {
            // An empty paragraph takes the format of its own line feed, or of the last character
            // when it stands at the end.
            const TextFormat& format = text.formats[std::min(begin, characters.size() - 1)];
            const float lineHeight = format.scale * format.style->font->FaceFor(U' ').lineHeight;
            shaped.paragraphs.push_back({.words = {{.scale = format.scale, .lineHeight = lineHeight}}});
        }
        for (const Glyph& glyph : shaped.paragraphs.back().glyphs) {
            shaped.outline = std::max(shaped.outline, glyph.format.style->outline * glyph.format.scale);
            shaped.hasMissingGlyph |= glyph.id == 0;
        }
        begin += length + 1;
    }
    return shaped;
}

}  // namespace engine
