// The window at scale 2 against the window at scale 1 magnified by two. The
// same program runs twice (see CMakeLists.txt): at scale 1 it saves what the
// screen shows of a few scenes; at scale 2 it draws the same scenes and holds
// them against the saved pictures, each pixel doubled each way. Outside the
// text cells every screen pixel must be the magnified one; inside each cell
// the text must have ink, drawn afresh at twice its size rather than
// magnified.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/window/window_fixture.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<TColor> pixels;
    TColor at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct Scene {
    std::string name;
    Picture picture;
    std::vector<simulate::TextCell> cells;
};

const char* referencePath() {
    const char* p = std::getenv("NORVANT_SCALE_REFERENCE");
    return p != nullptr ? p : "scaled_drawing_reference.bin";
}

void save(const std::vector<Scene>& scenes) {
    std::ofstream out(referencePath(), std::ios::binary);
    for (const Scene& s : scenes) {
        const int32_t size[2] = {s.picture.width, s.picture.height};
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        out.write(reinterpret_cast<const char*>(s.picture.pixels.data()),
                  static_cast<std::streamsize>(s.picture.pixels.size() * sizeof(TColor)));
    }
}

std::vector<Picture> load(size_t count) {
    std::ifstream in(referencePath(), std::ios::binary);
    std::vector<Picture> v;
    for (size_t i = 0; i < count && in; ++i) {
        int32_t size[2] = {0, 0};
        in.read(reinterpret_cast<char*>(size), sizeof size);
        Picture p{size[0], size[1], {}};
        p.pixels.resize(static_cast<size_t>(std::max(size[0], 0)) * static_cast<size_t>(std::max(size[1], 0)));
        in.read(reinterpret_cast<char*>(p.pixels.data()),
                static_cast<std::streamsize>(p.pixels.size() * sizeof(TColor)));
        if (in) v.push_back(std::move(p));
    }
    return v;
}

// Whether a colour is within a small distance of the text's colour.
bool isInk(TColor c, TColor text) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
        d += std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((text >> shift) & 0xFF));
    return d <= 48;
}

struct ScaledDrawing : MainWindow {
    ScaledDrawing() { simulate::recordTextCells(true); }
    ~ScaledDrawing() override { simulate::recordTextCells(false); }

    std::vector<Scene> scenes;
    void take(const std::string& name) {
        simulate::processEvents();
        Scene s{name, {}, simulate::textCells(form)};
        const int k = simulate::scale();
        s.picture = {form->ClientWidth() * k, form->ClientHeight() * k, simulate::screenPixels(form)};
        scenes.push_back(std::move(s));
    }
};

TEST_F(ScaledDrawing, DrawnAtTwoIsDrawnAtOneMagnifiedExceptTheText) {
    // The start window; a tree made with the mouse, its journal and a mark;
    // the drag box under the pointer in the middle of a drag.
    take("start");
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    dragOnto(3, 1);
    chooseMode(emPlaceA);
    dragOnto(4, 3);
    chooseMode(emMark);
    click(4);
    ASSERT_EQ(form->markedElement, 4u) << "the gestures did not make the tree";
    take("tree");
    chooseMode(emPlaceB);
    move(cx(5), cy(5));
    press(cx(5), cy(5));
    move(cx(5) - 150, cy(5) + 200);
    take("dragging");
    release(cx(5) - 150, cy(5) + 200);

    const int k = simulate::scale();
    if (k == 1) {
        save(scenes);
        SUCCEED() << "the pictures at scale 1 are saved to " << referencePath();
        return;
    }
    ASSERT_EQ(k, 2) << "this comparison runs at scale 1 or 2";
    const std::vector<Picture> reference = load(scenes.size());
    ASSERT_EQ(reference.size(), scenes.size()) << "no pictures at scale 1 in " << referencePath();

    for (size_t i = 0; i < scenes.size(); ++i) {
        const Scene& s = scenes[i];
        const Picture& one = reference[i];
        const Picture& two = s.picture;
        ASSERT_EQ(two.width, 2 * one.width) << s.name;
        ASSERT_EQ(two.height, 2 * one.height) << s.name;
        ASSERT_FALSE(s.cells.empty()) << s.name;

        std::vector<uint8_t> inText(two.pixels.size(), 0);
        for (const simulate::TextCell& c : s.cells) {
            // Antialiased glyphs reach a pixel or two past their cell (an
            // overhang at the sides, a descender's edge below).
            const TRect r = Rect(c.cell.left - 2, c.cell.top - 1, c.cell.right + 2, c.cell.bottom + 1);
            bool ink = false, magnified = true;
            for (int y = std::max(0, 2 * r.top); y < std::min(two.height, 2 * r.bottom); ++y)
                for (int x = std::max(0, 2 * r.left); x < std::min(two.width, 2 * r.right); ++x) {
                    inText[static_cast<size_t>(y) * two.width + x] = 1;
                    ink = ink || isInk(two.at(x, y), c.color);
                    magnified = magnified && two.at(x, y) == one.at(x / 2, y / 2);
                }
            const std::string where =
                s.name + ": the text cell at (" + std::to_string(c.cell.left) + ", " + std::to_string(c.cell.top) + ")";
            EXPECT_TRUE(ink) << where << " has no ink";
            EXPECT_FALSE(magnified) << where << " is the scale-1 text magnified, not drawn at twice its size";
        }

        int differ = 0;
        std::string first;
        for (int y = 0; y < two.height; ++y)
            for (int x = 0; x < two.width; ++x) {
                if (inText[static_cast<size_t>(y) * two.width + x] != 0 || two.at(x, y) == one.at(x / 2, y / 2))
                    continue;
                if (differ++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") of layout pixel (" +
                            std::to_string(x / 2) + ", " + std::to_string(y / 2) + ")";
            }
        EXPECT_EQ(differ, 0) << s.name << ": " << differ << " screen pixels outside the text differ from the "
                             << "magnified picture, the first at " << first;
    }
}

}  // namespace
