/*
 * Turns a request for a font and style into an opened face, shapes text and rasterises glyphs with
 * it, and finds where lines may break. A request is sorted once by fontconfig into a list of
 * candidates, and the closest scalable one is opened; a character that this one lacks is looked
 * for further down the same list. FreeType and HarfBuzz each read the same file, so the glyph
 * indices that shaping gives are the ones that rasterising takes. Sorted lists and opened faces
 * are both kept for the life of the state, so references handed out stay good.
 */
#include "engine/ui/text/font_library.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include <unicode/brkiter.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

namespace Engine {
namespace {

// A face is emboldened once it is more than half of this lighter than the request.
constexpr int BoldWeightGain = 300;
// Used both for the thickness added to the outline and for the advance, so that thickened letters
// do not crowd each other.
constexpr float SyntheticBoldEms = 0.035f;
constexpr float SyntheticSlant = 0.2f;

// Makes a C library's release function the deleter of a unique_ptr, at no cost in size.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// FreeType counts in 64ths: 12.5 becomes 800.
FT_Pos ToFixed26Dot6(float value) { return std::lround(value * 64); }

// One file can serve as several faces, since the synthetic styles are part of the key.
struct FaceKey {
    std::string file;
    int index = 0;
    bool embolden = false;
    bool slant = false;

    auto operator<=>(const FaceKey&) const = default;
};

class FileFace final : public FontFace {
public:
    FileFace(FT_Library library, const FaceKey& key) : file(key.file), embolden(key.embolden), slant(key.slant) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library, key.file.c_str(), key.index, &opened) != 0) {
            throw std::runtime_error("Cannot read the font " + key.file);
        }
        face.reset(opened);
        // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so
        // these local owners give up only their own share.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(key.file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), key.index));
        shaper.reset(hb_font_create(tables.get()));
    }

    const std::string& File() const override { return file; }

    LineMetrics Metrics() const override {
        // FreeType's descender is negative below the baseline, and its height runs from baseline
        // to baseline. With 1000 units to the em, 950, -250 and 1300 give an ascent of 0.95, a
        // descent of 0.25 and a gap of 0.1.
        return {Ems(face->ascender), Ems(-face->descender), Ems(face->height - face->ascender + face->descender)};
    }

    bool Covers(char32_t character) const override { return FT_Get_Char_Index(face.get(), character) != 0; }

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const override {
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        const int length = static_cast<int>(text.size());
        // Added as a single item from offset 0, so each cluster is an index into `text`.
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        // Fills in only what is still unset, here the script and language; the direction set above
        // stays.
        hb_buffer_guess_segment_properties(buffer.get());
        // Effects and links address letters one by one, so optional ligatures stay apart.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(shaper.get(), buffer.get(), &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
        std::vector<ShapedGlyph> glyphs(count);
        for (unsigned i = 0; i < count; ++i) {
            // Glyphs without an advance, such as combining marks, stay at zero so that they keep
            // to their base letter.
            const float widening = embolden && places[i].x_advance != 0 ? SyntheticBoldEms : 0;
            // After shaping, `codepoint` holds a glyph index and no longer a character. The font's
            // scale was left at its default of one unit per font unit, which is what Ems expects.
            glyphs[i] = {infos[i].codepoint, infos[i].cluster, Ems(places[i].x_advance) + widening,
                         Vector2(Ems(places[i].x_offset), Ems(places[i].y_offset))};
        }
        return glyphs;
    }

    // Sets the size anew on each call, because one FreeType face serves all sizes and its glyph
    // slot holds only the last glyph loaded. Every failure gives an empty bitmap, which the atlas
    // treats as a glyph that draws nothing.
    GlyphBitmap Rasterize(uint32_t glyph, float pixelSize, float shift) const override {
        // At 72 dots per inch a point is a pixel, so the size can be passed in pixels; a width of
        // 0 means the same as the height.
        if (FT_Set_Char_Size(face.get(), 0, ToFixed26Dot6(pixelSize), 72, 72) != 0) return {};
        // Embedded bitmaps are refused because the steps below need an outline. Light hinting
        // moves points only vertically, which leaves the horizontal `shift` its meaning.
        if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
        FT_GlyphSlot slot = face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
        // At 24 pixels this adds 0.84 of a pixel, passed as 54 64ths.
        if (embolden) FT_Outline_Embolden(&slot->outline, ToFixed26Dot6(pixelSize * SyntheticBoldEms));
        if (slant) {
            // In 16.16 fixed point, where 0x10000 is 1: x grows by 0.2 of y, so a point 10 pixels
            // above the baseline moves 2 to the right.
            const FT_Matrix shear{0x10000, static_cast<FT_Fixed>(SyntheticSlant * 0x10000), 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        FT_Outline_Translate(&slot->outline, ToFixed26Dot6(shift), 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

        const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
        // `bitmap_top` measures from the baseline up to the top row. With a top of 10 and 12 rows
        // the bottom edge lies at -2.
        GlyphBitmap bitmap{{slot->bitmap_left, slot->bitmap_top - size.y}, size};
        // The rows are stored from the top down and are copied in reverse. The pitch may exceed
        // the width, so each row is copied without its padding.
        for (int row = size.y - 1; row >= 0; --row) {
            const uint8_t* pixels = slot->bitmap.buffer + row * slot->bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + size.x);
        }
        return bitmap;
    }

private:
    float Ems(int fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
    std::string file;
    bool embolden;
    bool slant;
};

// A property that the pattern lacks reads as 0.
int IntegerOf(const FcPattern* pattern, const char* property) {
    int value = 0;
    FcPatternGetInteger(pattern, property, 0, &value);
    return value;
}

bool IsScalable(const FcPattern* pattern) {
    FcBool outline = FcFalse;
    FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline);
    return outline;
}

bool HasCharacter(const FcPattern* pattern, char32_t character) {
    // Stays the property of the pattern, so it is not released here.
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

// What fontconfig is asked for, with the style already folded into the weight and slant; it is
// also the key of the candidate cache.
struct Request {
    std::string family;
    int weight = 0;
    bool italic = false;

    auto operator<=>(const Request&) const = default;
};

// The installed fonts in the order of their likeness to one request.
struct Candidates {
    Owned<FcFontSet, FcFontSetDestroy> fonts;
    // Points into State::faces, which owns it; never null in a cached entry.
    const FontFace* closest = nullptr;
};

}  // namespace

// Members are destroyed in reverse order, so `faces` has to stay below `freeType`: each face must
// be closed before the FreeType library that opened it.
struct FontLibrary::State {
    // Sorts the installed fonts on the first use of a request and answers from the cache after
    // that. It throws before anything is cached if no scalable font is found.
    const Candidates& CandidatesFor(const Request& request) {
        if (const auto known = candidates.find(request); known != candidates.end()) return known->second;

        const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
        // Fontconfig has its own scale of weights, on which 400 is 80 and 700 is 200.
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(request.weight));
        FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        // Both substitutions must come before the sort: the first applies the configured aliases,
        // the second fills in whatever is still unset.
        FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());

        FcResult result;
        // The trimming flag drops fonts that add no characters to those ahead of them, which
        // shortens the search for a fallback.
        Candidates found{{FcFontSort(config.get(), pattern.get(), FcTrue, nullptr, &result), {}}};
        found.closest = FirstFace(found, request, IsScalable);
        if (!found.closest) throw std::runtime_error("No font is installed to stand for " + request.family);
        return candidates.emplace(request, std::move(found)).first->second;
    }

    // The list runs from most to least alike, so the first accepted pattern is the closest. Only
    // that one's file is opened.
    const FontFace* FirstFace(const Candidates& among, const Request& request, auto accepts) {
        if (!among.fonts) return nullptr;
        const std::span fonts(among.fonts->fonts, among.fonts->nfont);
        const auto match = std::find_if(fonts.begin(), fonts.end(), accepts);
        return match == fonts.end() ? nullptr : &Open(*match, request);
    }

    const FontFace& Open(const FcPattern* pattern, const Request& request) {
        FcChar8* file = nullptr;
        FcPatternGetString(pattern, FC_FILE, 0, &file);
        // A 400 font in bold asks for 700. If the closest file is 400, 300 is missing and it is
        // emboldened; if it is 600, only 100 is missing and it is used as it is.
        const int missingWeight = request.weight - FcWeightToOpenType(IntegerOf(pattern, FC_WEIGHT));
        const FaceKey key{file ? reinterpret_cast<const char*>(file) : "", IntegerOf(pattern, FC_INDEX),
                          missingWeight > BoldWeightGain / 2,
                          request.italic && IntegerOf(pattern, FC_SLANT) == FC_SLANT_ROMAN};
        // Constructs the face only if the key is new. Map nodes do not move, so earlier references
        // survive later insertions.
        return faces.try_emplace(key, freeType.get(), key).first->second;
    }

    static Request RequestFor(const Font& font, FontStyle style) {
        return {font.family, font.weight + (IsBold(style) ? BoldWeightGain : 0), IsItalic(style)};
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FcConfig, FcConfigDestroy> config;
    std::unique_ptr<icu::BreakIterator> lineBreaker;
    std::map<FaceKey, FileFace> faces;
    std::map<Request, Candidates> candidates;
};

FontLibrary::FontLibrary() : state(std::make_unique<State>()) {
    FT_Library freeType = nullptr;
    FT_Init_FreeType(&freeType);
    state->freeType.reset(freeType);
    state->config.reset(FcInitLoadConfigAndFonts());
    // ICU calls do nothing if handed a status that already reports failure, so it has to start at
    // zero.
    UErrorCode status = U_ZERO_ERROR;
    state->lineBreaker.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (!state->freeType || !state->config || U_FAILURE(status)) throw std::runtime_error("Cannot set up the fonts");
}

FontLibrary::~FontLibrary() = default;

const FontFace& FontLibrary::Face(const Font& font, FontStyle style) {
    return *state->CandidatesFor(State::RequestFor(font, style)).closest;
}

// The font's own face is tried first. Fallbacks are judged by the character set in their patterns,
// so no file is opened just to look.
const FontFace& FontLibrary::FaceFor(const Font& font, FontStyle style, char32_t character) {
    const Request request = State::RequestFor(font, style);
    const Candidates& candidates = state->CandidatesFor(request);
    if (candidates.closest->Covers(character)) return *candidates.closest;
    const FontFace* fallback = state->FirstFace(candidates, request, [character](const FcPattern* pattern) {
        return IsScalable(pattern) && HasCharacter(pattern, character);
    });
    return fallback ? *fallback : *candidates.closest;
}

// ICU counts in UTF-16 units and the result in characters, so `unit` tracks the offset of
// character `i`; one above U+FFFF moves it by two. For "a b" the first boundary is 2, which marks
// only the "b".
std::vector<bool> FontLibrary::BreakOpportunities(std::u32string_view text) {
    const auto units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    icu::BreakIterator& breaker = *state->lineBreaker;
    breaker.setText(units);

    std::vector<bool> opportunities(text.size());
    // Starts with the first boundary after 0, so the first character is never marked. The boundary
    // at the end of the text matches no character.
    int32_t boundary = breaker.next();
    int32_t unit = 0;
    for (size_t i = 0; i < text.size(); unit += U16_LENGTH(text[i]), ++i) {
        if (unit != boundary) continue;
        opportunities[i] = true;
        boundary = breaker.next();
    }
    return opportunities;
}

}  // namespace Engine
